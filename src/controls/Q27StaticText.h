#pragma once

// The product's large static text: Times New Roman, 11 point.

#include "kovtools/KOVPlainControls.h"

class TQ27StaticText : public TKOVStaticText
{
    Q_OBJECT

public:
    explicit TQ27StaticText(QWidget *Parent = nullptr);
};
