#pragma once

// The product's group box: the framework's with nothing added.

#include "kovtools/KOVPlainControls.h"

class TQ27GroupBox : public TKOVGroupBox
{
    Q_OBJECT

public:
    explicit TQ27GroupBox(QWidget *Parent = nullptr)
        : TKOVGroupBox(Parent)
    { }
};
