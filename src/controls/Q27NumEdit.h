#pragma once

// The product's number edit: the framework's in the product's field colour, without the standard
// context menu.

#include "kovtools/KOVNumEdit.h"

class TQ27NumEdit : public TKOVNumEdit
{
    Q_OBJECT

public:
    explicit TQ27NumEdit(QWidget *Parent = nullptr);
};
