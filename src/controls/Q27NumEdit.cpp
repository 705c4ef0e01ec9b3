/*
 * Colours a new number edit and gives it the default popup menu.
 */
#include "controls/Q27NumEdit.h"

#include "controls/ComponentUtility.h"

TQ27NumEdit::TQ27NumEdit(QWidget *Parent)
    : TKOVNumEdit(Parent)
{
    SetQ27FieldColour(this);
    TQ27ComponentUtility::AddDefaultPopupMenu(this);
}
