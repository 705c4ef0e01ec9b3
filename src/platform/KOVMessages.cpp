/*
 * Wraps a message in a Qt event: a sent one lives on the stack and brings back its Result, a
 * posted one belongs to Qt's queue, and a null receiver gets neither.
 */
#include "platform/KOVMessages.h"

#include <QCoreApplication>
#include <QObject>

qintptr SendKOVMessage(QObject *Receiver, int Msg, qintptr WParam, qintptr LParam)
{
    if (!Receiver)
        return 0;
    TMessageEvent event(Msg, WParam, LParam);
    QCoreApplication::sendEvent(Receiver, &event);
    return event.Result;
}

void PostKOVMessage(QObject *Receiver, int Msg, qintptr WParam, qintptr LParam)
{
    if (Receiver)
        QCoreApplication::postEvent(Receiver, new TMessageEvent(Msg, WParam, LParam));
}
