#include "kovtools/KOVRequestHandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>

#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVIdlePause.h"

// ---------------------------------------------------------------------------------------------------
// TKOVDelayedFreeRequest

TKOVDelayedFreeRequest::TKOVDelayedFreeRequest(TObject *Obj)
    : FObject(Obj)
{ }

TKOVDelayedFreeRequest::TKOVDelayedFreeRequest(QObject *Obj)
    : FQObject(Obj)
{ }

void TKOVDelayedFreeRequest::Execute()
{
    if (TObject *obj = FObject) {
        FObject = nullptr;
        if (auto *business = dynamic_cast<TKOVForretningsKlasse *>(obj))
            TKOVForretningsKlasse::Free(business);
        else
            delete obj;
    }
    delete FQObject.data();
}

// ---------------------------------------------------------------------------------------------------
// TKOVRequestWinControl

TKOVRequestWinControl::TKOVRequestWinControl(TKOVRequestHandler *Handler)
    : FHandler(Handler)
{ }

bool TKOVRequestWinControl::event(QEvent *Event)
{
    if (Event->type() == TKOVRequestHandler::MessageType()) {
        FHandler->HandleMessage();
        return true;
    }
    return QObject::event(Event);
}

// ---------------------------------------------------------------------------------------------------
// TKOVRequestHandler

int TKOVRequestHandler::MessageType()
{
    static const int type = QEvent::registerEventType();
    return type;
}

TKOVRequestHandler::TKOVRequestHandler(QObject *Owner)
    : QObject(Owner)
    , FWindow(new TKOVRequestWinControl(this))
{ }

TKOVRequestHandler::~TKOVRequestHandler()
{
    // Nothing may escape a destructor; a request still waiting goes unrun.
    try {
        delete FWindow;
        FWindow = nullptr;
        FRequest.reset();
    } catch (const std::exception &E) {
        qWarning().noquote() << "TKOVRequestHandler: freeing failed:" << E.what();
    }
}

void TKOVRequestHandler::PostRequest(TKOVRequest *Request)
{
    FRequest.reset(Request);
    QCoreApplication::postEvent(FWindow, new QEvent(static_cast<QEvent::Type>(MessageType())));
}

void TKOVRequestHandler::HandleMessage()
{
    // The work may free the handler (its form closes, say); nothing is touched after that.
    QPointer<TKOVRequestHandler> self(this);
    // A request met in a server call's wait runs after the call's answer, as the work that posted it
    // expects: that work (a property being opened, say) may be the one waiting, halfway through.
    if (TKOVIdlePause::Held()) {
        TKOVIdlePause::AfterPause([self] {
            if (self)
                QCoreApplication::postEvent(self->FWindow, new QEvent(static_cast<QEvent::Type>(MessageType())));
        });
        return;
    }
    try {
        if (FOnKOVExecute)
            FOnKOVExecute(this);
        if (self) {
            if (std::unique_ptr<TKOVRequest> request = std::move(FRequest))
                request->Execute();
        }
    } catch (const std::exception &E) {
        HandleApplicationException(E);
    }
    if (self && FKOVFreeOnRequestHandled)
        deleteLater();
}

void TKOVRequestHandler::delayedFree(TObject *Obj)
{
    auto *handler = new TKOVRequestHandler(nullptr);
    handler->SetKOVFreeOnRequestHandled(true);
    handler->PostRequest(new TKOVDelayedFreeRequest(Obj));
}

void TKOVRequestHandler::delayedFree(QObject *Obj)
{
    auto *handler = new TKOVRequestHandler(nullptr);
    handler->SetKOVFreeOnRequestHandled(true);
    handler->PostRequest(new TKOVDelayedFreeRequest(Obj));
}
