#pragma once

#include <algorithm>

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

#include "common/VentPaa.h"

// Waits until no button of Vindue's window is held down any more: a mnemonic or an animated click presses
// its button and clicks it when a short timer runs out, which a loaded machine delivers late. The click's
// own handling is over by then, a server call's wait included. A window the click closed and deleted
// counts as done.
inline bool VentPaaKlik(QWidget *Vindue, int Timeout = 5000)
{
    const QPointer<QWidget> vindue = Vindue->window();
    return QTest::qWaitFor(
        [&vindue] {
            if (!vindue)
                return true;
            const auto knapper = vindue->findChildren<QAbstractButton *>();
            return std::none_of(knapper.cbegin(), knapper.cend(), [](const QAbstractButton *K) { return K->isDown(); });
        },
        std::max(Timeout, kForventetVentMs));
}
