#pragma once

// The product's list box: white.

#include "kovtools/KOVPlainControls.h"

class TQ27ListBox : public TKOVListBox
{
    Q_OBJECT

public:
    explicit TQ27ListBox(QWidget *Parent = nullptr);
};
