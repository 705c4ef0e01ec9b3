#pragma once

#include <functional>

#include <QEventLoop>
#include <QTimer>

// Runs the event loop as the program's does until Betingelse holds or Ms milliseconds have passed, and
// answers Betingelse. Unlike QTest's waits, the loop sleeps between its events, so the forms' idle steps
// (the enabling of commands and menus, what a screen does once it is idle) run as they do for the user.
inline bool VentPaaLoekken(const std::function<bool()> &Betingelse, int Ms = 5000)
{
    if (Betingelse())
        return true;
    QEventLoop loop;
    QTimer kig;
    kig.setInterval(10);
    QObject::connect(&kig, &QTimer::timeout, &loop, [&] {
        if (Betingelse())
            loop.quit();
    });
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, &loop, &QEventLoop::quit);
    kig.start();
    frist.start(Ms);
    loop.exec();
    return Betingelse();
}
