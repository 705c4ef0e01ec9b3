#pragma once

// The product's status bar: the framework's with nothing added.

#include "kovtools/KOVPlainControls.h"

class TQ27StatusBar : public TKOVStatusBar
{
    Q_OBJECT

public:
    explicit TQ27StatusBar(QWidget *Parent = nullptr)
        : TKOVStatusBar(Parent)
    { }
};
