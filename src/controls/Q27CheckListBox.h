#pragma once

// The product's check list box: white.

#include "kovtools/KOVPlainControls.h"

class TQ27CheckListBox : public TKOVCheckListBox
{
    Q_OBJECT

public:
    explicit TQ27CheckListBox(QWidget *Parent = nullptr);
};
