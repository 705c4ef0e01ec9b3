#pragma once

#include <functional>

#include <QApplication>
#include <QTimer>

#include "kovtools/KOVIdlePause.h"
#include "kovtools/KOVTasterEfterVisning.h"

// Whether Dialog, shown, takes a user's input: no server call's wait runs, since the program holds every
// click and key from its windows until a call is answered (a deferred call of the window below may still be
// under way when a dialog shows on a loaded machine), and an action that waits on the event loop inside a
// wait's loop keeps that loop, and what the answered call goes on to do, from returning; and the dialog is
// the active window, as a user meets it: focus and keys reach its controls only then, and a loaded machine
// activates a window some ticks after it shows; and it has been on the screen long enough to be seen, as a
// question takes no key before. It asks for the activation itself and, after Ventet ticks of at most half a
// second, goes on without it.
inline bool DialogKlarTilBrugeren(QWidget *Dialog, int &Ventet)
{
    if (TKOVWaitLoop::Running() || TKOVTasterEfterVisning::Holder())
        return false;
    if (Dialog->isActiveWindow() || Ventet >= 25)
        return true;
    if (Ventet++ == 0)
        Dialog->activateWindow();
    return false;
}

// Runs Action on the next modal dialog of type T, once: a dialog that opens inside a call of the code
// under test (a message box, a dialog a command opens, the no-connection dialog during a server call's
// wait). The timer goes with Context.
template<class T>
void VedDialog(QObject *Context, std::function<void(T *)> Action)
{
    auto *timer = new QTimer(Context);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, Action, venter = 0]() mutable {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            if (!DialogKlarTilBrugeren(dialog, venter))
                return;
            timer->stop();
            timer->deleteLater();
            Action(dialog);
        }
    });
    timer->start();
}
