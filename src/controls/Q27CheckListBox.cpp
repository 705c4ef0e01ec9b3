/*
 * Applies the shared field colour once, while the control is being constructed.
 */
#include "controls/Q27CheckListBox.h"

#include "controls/ComponentUtility.h"

TQ27CheckListBox::TQ27CheckListBox(QWidget *Parent)
    : TKOVCheckListBox(Parent)
{
    SetQ27FieldColour(this);
}
