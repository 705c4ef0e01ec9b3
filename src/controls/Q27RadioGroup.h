#pragma once

// The product's radio group: the framework's with nothing added.

#include "kovtools/KOVObjectControls.h"

class TQ27RadioGroup : public TKOVRadioGroup
{
    Q_OBJECT

public:
    explicit TQ27RadioGroup(QWidget *Parent = nullptr)
        : TKOVRadioGroup(Parent)
    { }
};
