/*
 * Sets colour and popup menu during construction; a later Loaded keeps a menu already there.
 */
#include "controls/Q27ComboBox.h"

#include "controls/ComponentUtility.h"

TQ27ComboBox::TQ27ComboBox(QWidget *Parent)
    : TKOVComboBox(Parent)
{
    SetQ27FieldColour(this);
    Loaded();
}

void TQ27ComboBox::Loaded()
{
    if (!PopupMenu(this))
        TQ27ComponentUtility::AddDefaultPopupMenu(this);
}
