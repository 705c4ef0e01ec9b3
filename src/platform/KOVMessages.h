#pragma once

#include <QEvent>
#include <QtGlobal>

class QObject;

// The client's private window messages. Each keeps its number as an offset from QEvent::User; a
// "sent" message is dispatched directly to the receiver (sendEvent), a "posted" one after the
// current event (postEvent).
namespace KOVMsg {
constexpr int Notify = 0x401; // business-object notice: WParam kind, LParam TNotifyMessage*
constexpr int FieldAction = 0x402; // object controller -> bound control
constexpr int ControlChanged = 0x403; // object controller -> owner form
constexpr int ValueChanged = 0x404; // typed value -> owning edit control
constexpr int GridMouseDown = 0x405;
constexpr int GridGotoCell = 0x406;
constexpr int GridNextCell = 0x40C;
constexpr int GridDiscardEdit = 0x40D;
constexpr int EmbeddedEvent = 0x464;
constexpr int ErrorPanelLines = 0x4C7;
constexpr int ControlBarApply = 0x4CA;
constexpr int ControlBarToggle = 0x4CB;
constexpr int FormDestroying = 0x4D0;
constexpr int ApplyCursor = 0x4D1;
constexpr int PreviousPicture = 0x4D2;
constexpr int NextPicture = 0x4D3;
} // namespace KOVMsg

constexpr QEvent::Type KOVMessageEventType(int Msg)
{
    return static_cast<QEvent::Type>(QEvent::User + Msg);
}

// A window message as a Qt event: the message number, its two parameters and the handler's result.
class TMessageEvent : public QEvent
{
public:
    TMessageEvent(int Msg, qintptr WParam, qintptr LParam)
        : QEvent(KOVMessageEventType(Msg))
        , Msg(Msg)
        , WParam(WParam)
        , LParam(LParam)
    { }

    int Msg;
    qintptr WParam;
    qintptr LParam;
    qintptr Result = 0;
};

// True when the event is the message 'msg' (as a TMessageEvent).
inline bool IsKOVMessage(const QEvent *Event, int Msg)
{
    return Event->type() == KOVMessageEventType(Msg);
}

// Dispatches the message directly to the receiver and answers the handler's result.
qintptr SendKOVMessage(QObject *Receiver, int Msg, qintptr WParam = 0, qintptr LParam = 0);
// Queues the message; it is delivered after the current event has been handled.
void PostKOVMessage(QObject *Receiver, int Msg, qintptr WParam = 0, qintptr LParam = 0);
