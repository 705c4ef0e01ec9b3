/*
 * Hands each new list box to SetQ27FieldColour, adding nothing else.
 */
#include "controls/Q27ListBox.h"

#include "controls/ComponentUtility.h"

TQ27ListBox::TQ27ListBox(QWidget *Parent)
    : TKOVListBox(Parent)
{
    SetQ27FieldColour(this);
}
