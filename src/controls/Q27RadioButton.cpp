#include "controls/Q27RadioButton.h"

#include <QMouseEvent>

TQ27RadioButton::TQ27RadioButton(QWidget *Parent)
    : TKOVRadioButton(Parent)
{
    // A click does not focus the button before the press reaches it: the press does that here.
    setFocusPolicy(Qt::TabFocus);
}

bool TQ27RadioButton::FocusAndCheck(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton || hasFocus())
        return false;
    // Focusing sends no click; checking does when the state changes.
    {
        const QSignalBlocker quiet(this);
        setFocus(Qt::MouseFocusReason);
    }
    if (!isChecked()) {
        setChecked(true);
        emit clicked(true);
    }
    Event->accept();
    return true;
}

void TQ27RadioButton::mousePressEvent(QMouseEvent *Event)
{
    if (!FocusAndCheck(Event))
        TKOVRadioButton::mousePressEvent(Event);
}

void TQ27RadioButton::mouseDoubleClickEvent(QMouseEvent *Event)
{
    if (!FocusAndCheck(Event))
        TKOVRadioButton::mouseDoubleClickEvent(Event);
}
