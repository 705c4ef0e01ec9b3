#pragma once

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "common/Vinduestilstand.h"
#include "kovtools/KOVIdlePause.h"
#include "kovtools/KOVTasterEfterVisning.h"

// What a wait for a dialog has seen of the one it met: the ticks it was free for the user, and since when it is
// there.
struct TDialogVent
{
    QPointer<QWidget> Dialog;
    int Tik = 0;
    QElapsedTimer Siden;
};

// Whether Dialog, shown, takes a user's input: no server call's wait runs, since the program holds every
// click and key from its windows until a call is answered (a deferred call of the window below may still be
// under way when a dialog shows on a loaded machine), and an action that waits on the event loop inside a
// wait's loop keeps that loop, and what the answered call goes on to do, from returning; and the dialog is
// the active window, as a user meets it: focus and keys reach its controls only then, and a loaded machine
// activates a window some ticks after it shows; and it has been on the screen long enough to be seen, as a
// question takes no key before. It asks for the activation itself and, after 25 ticks of at most half a
// second, goes on without it. A dialog that takes no input for as long as a busy machine may need fails the
// case with what the program shows, and is closed: the case ends now, not at the program's time-out.
inline bool DialogKlarTilBrugeren(QWidget *Dialog, TDialogVent &Vent)
{
    if (Vent.Dialog != Dialog) {
        Vent = {Dialog, 0, {}};
        Vent.Siden.start();
    }
    if (Vent.Siden.elapsed() >= kForventetVentMs) {
        ADD_FAILURE() << "waited " << kForventetVentMs / 1000 << " s for the dialog "
                      << Dialog->metaObject()->className()
                      << " to take input; a server call's wait runs: " << TKOVWaitLoop::Running()
                      << "; a box holds its keys: " << TKOVTasterEfterVisning::Holder() << '\n'
                      << Vinduestilstand();
        if (auto *dialog = qobject_cast<QDialog *>(Dialog))
            dialog->done(QDialog::Rejected);
        else
            Dialog->close();
        Vent = {};
        return false;
    }
    if (TKOVWaitLoop::Running() || TKOVTasterEfterVisning::Holder())
        return false;
    if (Dialog->isActiveWindow() || Vent.Tik >= 25)
        return true;
    if (Vent.Tik++ == 0)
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
    QObject::connect(timer, &QTimer::timeout, timer, [timer, Action, vent = TDialogVent()]() mutable {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            if (!DialogKlarTilBrugeren(dialog, vent))
                return;
            timer->stop();
            timer->deleteLater();
            Action(dialog);
        }
    });
    timer->start();
}
