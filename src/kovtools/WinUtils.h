#pragma once

// Small window routines shared by the framework's controls and some screens.

class QWidget;

// Code of the running Windows version (1-8 for the known 9x and NT releases); 0 for any other
// platform or version.
int GetWindowsVersion();

// True when the widget can take the focus: enabled, shown within its shown window, and accepting
// focus at all.
bool CanFocus(const QWidget *Control);

// Moves the focus from Control to the next (Forward) or previous widget of Container in tab order,
// nested widgets included, that can take the focus and, with TabStopOnly, takes it by Tab. A Control
// outside Container starts at the first widget (forward) or the last one (backward). Answers the
// widget that got the focus, null when none qualifies.
QWidget *FocusNextControl(QWidget *Container, QWidget *Control, bool Forward, bool TabStopOnly);

// True when Control is the focused widget of the active window or one of its owners (an in-place
// editor's grid, for example).
bool ControlHasFocus(const QWidget *Control);
