/*
 * Wires an eight-digit input mask to a TKOVSENumber created for this edit, so typed text meets a
 * validating value.
 */
#include "kovtools/KOVSENumberEdit.h"

#include "kovtools/KOVSENumber.h"

TKOVSENumberEdit::TKOVSENumberEdit(QWidget *Parent)
    : TKOVEmbeddedEdit(Parent)
{
    SetEditMask(QStringLiteral("!99999999;0;"));
    SetPreferredWidth(56);
    SetEmbeddedObject(new TKOVSENumber(static_cast<QObject *>(this)));
}

TKOVSENumber *TKOVSENumberEdit::SENumber()
{
    return static_cast<TKOVSENumber *>(CommittedValue());
}
