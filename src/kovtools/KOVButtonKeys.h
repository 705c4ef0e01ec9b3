#pragma once

#include <QObject>

class QWidget;

// A button's key clicks it at once. Qt answers a button's mnemonic (Alt and the underlined letter) and a
// message box's bare letter ("n" for "&Nej") with an animated click, which shows the button pressed for
// 100 ms before the click runs: the user waits that long for every question answered and every "N&æste"
// by keyboard. One filter on the application, installed with the first framework form, clicks instead.
class TKOVButtonKeys : public QObject
{
public:
    // Installs the filter on the running application once; a later application gets one of its own.
    static void Install();
    // How long a question or notice is on the screen before it takes a key: long enough to be seen, so that
    // a second Enter typed right after the one that brought it up answers nothing unseen.
    static constexpr int kSetMs = 400;
    // Keys typed while the program was busy wait in the window system's queue and are read as the next box
    // opens: a double Enter on a question would acknowledge the notice after it unseen. Box, about to be
    // shown, takes keys only once it is on the screen (its window exposed) and has been for SetMs; the
    // queue reaches it before. The message boxes and notices hold kSetMs; every other product dialog run
    // modally takes keys once it is exposed.
    static void KunEfterVisning(QWidget *Box, int SetMs = 0);
    // Whether a box shown now still lets its keys go unanswered: not on the screen yet, or not long enough.
    static bool HolderTaster();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    using QObject::QObject;
};
