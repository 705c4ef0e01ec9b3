#pragma once

// The product's rich-text edit: the framework's with nothing added.

#include "kovtools/KOVPlainControls.h"

class TQ27RichEdit : public TKOVRichEdit
{
    Q_OBJECT

public:
    explicit TQ27RichEdit(QWidget *Parent = nullptr)
        : TKOVRichEdit(Parent)
    { }
};
