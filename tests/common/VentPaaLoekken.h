#pragma once

#include <algorithm>
#include <functional>

#include <QEventLoop>
#include <QTimer>

#include "common/VentPaa.h"

// Runs the event loop as the program's does until Betingelse holds or Ms milliseconds have passed, and
// answers Betingelse. Unlike QTest's waits, the loop sleeps between its events, so the forms' idle steps
// (the enabling of commands and menus, what a screen does once it is idle) run as they do for the user.
// For what must not happen within Ms, or a spell of the loop.
inline bool KoerLoekkenTil(const std::function<bool()> &Betingelse, int Ms)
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

// The same for what is to happen: as long as a busy machine may need (VentPaa).
inline bool VentPaaLoekken(const std::function<bool()> &Betingelse, int Ms = 5000)
{
    return KoerLoekkenTil(Betingelse, std::max(Ms, kForventetVentMs));
}

// Runs Kommando from an event the loop delivers, as the program's loop runs a command given by a key or a click,
// and answers once it has run. A key or click of QTest's from the test's own body reaches its widget outside any
// event loop: what lasts to the end of the command that is under way would end at the command's first wait.
inline bool KoerKommando(const std::function<void()> &Kommando, int Ms = 5000)
{
    QObject kontekst;
    bool koert = false;
    QTimer::singleShot(0, &kontekst, [&] {
        Kommando();
        koert = true;
    });
    return VentPaa([&koert] { return koert; }, Ms);
}
