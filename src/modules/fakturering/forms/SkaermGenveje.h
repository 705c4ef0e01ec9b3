#pragma once

// Declares TSkaermGenveje: a screen's enabled commands take their short-cuts before its text fields and cell
// editors, which would take some of them as their own editing keys (Ctrl+E and Ctrl+K move and delete in a line
// edit on this platform); copying, cutting and pasting stay the field's.

#include <functional>

#include <QObject>

class QKeyEvent;
class QWidget;

class TSkaermGenveje : public QObject
{
public:
    // Made with the screen as owner; while Tavs answers true (the screen closing) the fields keep their keys.
    explicit TSkaermGenveje(QWidget *Skaerm, std::function<bool()> Tavs = {});

    // Whether the key is the short-cut of one of the screen's enabled commands.
    static bool ErSkaermensGenvej(const QWidget *Skaerm, const QKeyEvent *Event);

    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QWidget *FSkaerm;
    std::function<bool()> FTavs;
};
