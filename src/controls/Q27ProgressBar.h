#pragma once

// The product's progress bar: the framework's with nothing added.

#include "kovtools/KOVPlainControls.h"

class TQ27ProgressBar : public TKOVProgressBar
{
    Q_OBJECT

public:
    explicit TQ27ProgressBar(QWidget *Parent = nullptr)
        : TKOVProgressBar(Parent)
    { }
};
