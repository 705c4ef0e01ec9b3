#pragma once

// The product's label: the framework's with nothing added.

#include "kovtools/KOVStdCtrls.h"

class TQ27Label : public TKOVLabel
{
    Q_OBJECT

public:
    explicit TQ27Label(QWidget *Parent = nullptr)
        : TKOVLabel(Parent)
    { }
};
