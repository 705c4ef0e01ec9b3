#pragma once

// The product's picture: the framework's with nothing added.

#include "kovtools/KOVPlainControls.h"

class TQ27Image : public TKOVImage
{
    Q_OBJECT

public:
    explicit TQ27Image(QWidget *Parent = nullptr)
        : TKOVImage(Parent)
    { }
};
