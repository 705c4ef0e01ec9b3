#pragma once

// The product's combo box: white, and an empty popup menu in place of the edit field's standard one.

#include "kovtools/KOVComboBox.h"

class TQ27ComboBox : public TKOVComboBox
{
    Q_OBJECT

public:
    explicit TQ27ComboBox(QWidget *Parent = nullptr);

    // Gives the combo box an empty popup menu of its own unless it has one.
    void Loaded();
};
