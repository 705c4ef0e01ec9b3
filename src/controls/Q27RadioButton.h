#pragma once

// The product's radio button: one click on an unfocused button both focuses and checks it.

#include "kovtools/KOVPlainControls.h"

class TQ27RadioButton : public TKOVRadioButton
{
    Q_OBJECT

public:
    explicit TQ27RadioButton(QWidget *Parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;

private:
    // True when the press was taken here: focus, then check (clicking when the state changes).
    bool FocusAndCheck(QMouseEvent *Event);
};
