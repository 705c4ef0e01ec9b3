/*
 * Masks the typed CPR number and embeds a TKOVCprNr made with the edit as owner, which CprNr()
 * returns.
 */
#include "kovtools/KOVCprEdit.h"

#include "kovtools/KOVCprNr.h"

TKOVCprEdit::TKOVCprEdit(QWidget *Parent)
    : TKOVEmbeddedEdit(Parent)
{
    SetEditMask(QStringLiteral("!999999-9999;0;_"));
    SetPreferredWidth(72);
    SetEmbeddedObject(new TKOVCprNr(static_cast<QObject *>(this)));
}

TKOVCprNr *TKOVCprEdit::CprNr()
{
    return static_cast<TKOVCprNr *>(CommittedValue());
}
