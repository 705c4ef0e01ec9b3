#pragma once

// Declares TKOVComboBox.
//
// The framework's published incremental-search combo over item strings. It allows an empty text and
// asks for a new item (OnNewItem) when the user leaves it with a text that matches no item.

#include "kovtools/IncCombo.h"

class TKOVComboBox : public TCustomIncListBoxCombo
{
    Q_OBJECT

public:
    explicit TKOVComboBox(QWidget *Parent = nullptr);

protected:
    void DoExit() override;
};
