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
    return !Text().isEmpty() && TKOVDateEdit::IsComplete();
}

bool TQ27DateEdit::TryStore()
{
    try {
        StoreText();
        return true;
    } catch (const EKOVInvalidValue &E) {
        ShowInvalidValue(E);
        return false;
    }
}

void TQ27DateEdit::AutoSkip()
{
    if (TryStore())
        TKOVDateEdit::AutoSkip();
}

void TQ27DateEdit::DoExit()
{
    if (TryStore())
        TKOVDateEdit::DoExit();
}
