/*
 * Leaving the field and skipping onwards both depend on TryStoreText: when it returns false, the
 * base class's handling does not run.
 */
#include "controls/Q27DateEdit.h"

#include "controls/ComponentUtility.h"
#include "kovtools/KOVEmbeddedClass.h"

TQ27DateEdit::TQ27DateEdit(QWidget *Parent)
    : TKOVDateEdit(Parent)
{
    SetQ27FieldColour(this);
    KOVYearAttr()->SetFourDigits(false);
    TQ27ComponentUtility::AddDefaultPopupMenu(this);
    SetKOVAutoCompleteDate(false);
}

bool TQ27DateEdit::IsComplete()
{
    // The emptiness test comes first, so the base is not asked about empty text.
    return !Text().isEmpty() && TKOVDateEdit::IsComplete();
}

void TQ27DateEdit::AutoSkip()
{
    if (TryStoreText())
        TKOVDateEdit::AutoSkip();
}

void TQ27DateEdit::DoExit()
{
    if (TryStoreText())
        TKOVDateEdit::DoExit();
}
