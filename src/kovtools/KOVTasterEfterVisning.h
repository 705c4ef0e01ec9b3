#pragma once

#include <QObject>

class QWidget;

// Keys typed while the program was busy wait in the window system's queue, or are given back once a server call
// ends, and reach the next box that opens: a double Enter on a question would answer the notice after it unseen.
// A box held here takes keys only once it is on the screen (its window exposed) and has been for its hold; until
// then they are swallowed. One filter on the application holds them for every box.
class TKOVTasterEfterVisning : public QObject
{
public:
    // The hold of a question or notice: past the second of two Enters typed 15 to 80 ms apart (the first brought
    // the box up), short of the quickest deliberate answer to a box that was seen.
    static constexpr int kSetMs = 120;
    // Box, about to be shown, takes keys once it has been on the screen for SetMs; the message boxes and notices
    // hold kSetMs, every other product dialog run modally takes keys once it is exposed.
    static void Hold(QWidget *Box, int SetMs = 0);
    // Whether a box shown now still lets its keys go unanswered: not on the screen yet, or not long enough.
    static bool Holder();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    using QObject::QObject;
    static TKOVTasterEfterVisning *Filter();
};
