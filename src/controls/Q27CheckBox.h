#pragma once

// The product's check box: the framework's with nothing added.

#include "kovtools/KOVCheckBox.h"

class TQ27CheckBox : public TKOVCheckBox
{
    Q_OBJECT

public:
    explicit TQ27CheckBox(QWidget *Parent = nullptr)
        : TKOVCheckBox(Parent)
    { }
};
