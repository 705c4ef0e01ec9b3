/*
 * Sets the field colour only, and no popup menu.
 */
#include "controls/Q27TimeEdit.h"

#include "controls/ComponentUtility.h"

TQ27TimeEdit::TQ27TimeEdit(QWidget *Parent)
    : TKOVTimeEdit(Parent)
{
    SetQ27FieldColour(this);
}
