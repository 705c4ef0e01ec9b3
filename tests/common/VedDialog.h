#pragma once

#include <functional>

#include <QApplication>
#include <QTimer>

// Runs Action on the next modal dialog of type T, once: a dialog that opens inside a call of the code
// under test (a message box, a dialog a command opens, the no-connection dialog during a server call's
// wait). The timer goes with Context.
template<class T>
void VedDialog(QObject *Context, std::function<void(T *)> Action)
{
    auto *timer = new QTimer(Context);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, Action] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            Action(dialog);
        }
    });
    timer->start();
}
