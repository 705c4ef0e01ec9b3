#pragma once

// Declares TSkaermGenveje: the short-cut a screen's menu item or button names runs its command from whichever
// field of the screen has the focus, whatever the platform's key scheme gives the field for its own editing (a
// cell editor's and a line edit's Ctrl+Y, Ctrl+Z and Ctrl+Del redo, undo and delete a word on one platform,
// Ctrl+K and Ctrl+E delete and move in a line edit on another), also a copying, cutting or pasting key a screen
// names for a command of its own. A key no enabled command names stays the field's (its copy, cut and paste among
// them), and so does every plain key (a letter, Delete, Enter) whatever a command names. The screens' key preview
// asks it for every key before the focused control sees the key (controls/Q27Form.cpp), so no screen hands its
// short-cuts on by itself.

#include <QPointer>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QWidget;

class TSkaermGenveje
{
public:
    // The enabled command whose short-cut Key is, of the screen Felt is in, else of the screens around it, the
    // nearest first; a command bound to a part of the screen only where Felt is in that part.
    TSkaermGenveje(QWidget *Felt, const QKeyEvent *Key);

    explicit operator bool() const { return FPunkt || FKnap; }
    // Runs the command.
    void Koer() const;

private:
    QPointer<QAction> FPunkt;
    QPointer<QAbstractButton> FKnap;
};
