#include "kovtools/KOVComboBox.h"

TKOVComboBox::TKOVComboBox(QWidget *Parent)
    : TCustomIncListBoxCombo(Parent)
{
    SetAllowEmpty(true);
}

void TKOVComboBox::DoExit()
{
    if (!Matched() && (!AllowEmpty() || !text().isEmpty())) {
        // A failing new-item handler must not keep the focus from moving on.
        try {
            DoNewItem();
        } catch (...) { }
    }
    TCustomIncListBoxCombo::DoExit();
}
