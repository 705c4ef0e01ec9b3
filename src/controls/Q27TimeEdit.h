#pragma once

// The product's time edit: the framework's in the product's field colour.

#include "kovtools/KOVTimeEdit.h"

class TQ27TimeEdit : public TKOVTimeEdit
{
    Q_OBJECT

public:
    explicit TQ27TimeEdit(QWidget *Parent = nullptr);
};
