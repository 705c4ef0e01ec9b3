#pragma once

// The product's select box: the framework's with nothing added.

#include "kovtools/KOVSelectBox.h"

class TQ27SelectBox : public TKOVSelectBox
{
    Q_OBJECT

public:
    explicit TQ27SelectBox(QWidget *Parent = nullptr)
        : TKOVSelectBox(Parent)
    { }
};
