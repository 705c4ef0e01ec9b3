#pragma once

// Declares TKOVRequest, TKOVFunctionRequest, TKOVDelayedFreeRequest, TKOVRequestWinControl and TKOVRequestHandler.
//
// Deferred requests: a piece of work that runs after the event being handled, from a posted event.
// A handler holds one waiting request; posting another before it ran replaces it.

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>

class TObject;
class TKOVRequestHandler;

// The deferred work; screens derive their own requests and override Execute.
class TKOVRequest
{
public:
    virtual ~TKOVRequest() = default;
    virtual void Execute() = 0;
};

// Runs a function: the deferred work of a screen that needs nothing but a call.
class TKOVFunctionRequest : public TKOVRequest
{
public:
    explicit TKOVFunctionRequest(std::function<void()> Function)
        : FFunction(std::move(Function))
    { }
    void Execute() override { FFunction(); }

private:
    std::function<void()> FFunction;
};

// Frees one object: a business object through its Free, any other framework object and any Qt
// object directly.
class TKOVDelayedFreeRequest : public TKOVRequest
{
public:
    explicit TKOVDelayedFreeRequest(TObject *Obj);
    explicit TKOVDelayedFreeRequest(QObject *Obj);
    void Execute() override;

private:
    TObject *FObject = nullptr;
    QPointer<QObject> FQObject;
};

// The hidden receiver of the handler's posted event.
class TKOVRequestWinControl : public QObject
{
public:
    explicit TKOVRequestWinControl(TKOVRequestHandler *Handler);
    bool event(QEvent *Event) override;

private:
    TKOVRequestHandler *FHandler;
};

class TKOVRequestHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool KOVFreeOnRequestHandled READ KOVFreeOnRequestHandled WRITE SetKOVFreeOnRequestHandled)

public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;

    explicit TKOVRequestHandler(QObject *Owner = nullptr);
    // A request still waiting is freed without running.
    ~TKOVRequestHandler() override;

    bool KOVFreeOnRequestHandled() const { return FKOVFreeOnRequestHandled; }
    void SetKOVFreeOnRequestHandled(bool Value) { FKOVFreeOnRequestHandled = Value; }
    // Fired first whenever the handler's event arrives, with or without a waiting request.
    void SetOnKOVExecute(TNotifyEvent Handler) { FOnKOVExecute = std::move(Handler); }

    // Takes Request as the waiting request (freeing one still waiting) and posts the handler's event.
    // GUI thread only.
    void PostRequest(TKOVRequest *Request);
    bool HasWaitingRequest() const { return FRequest != nullptr; }

    // Frees Obj once the event loop has finished the current event, through a handler of its own
    // that goes as well.
    static void delayedFree(TObject *Obj);
    static void delayedFree(QObject *Obj);

    // The event type of the handlers' posted event, registered once.
    static int MessageType();

private:
    friend class TKOVRequestWinControl;
    void HandleMessage();

    std::unique_ptr<TKOVRequest> FRequest;
    bool FKOVFreeOnRequestHandled = false;
    TNotifyEvent FOnKOVExecute;
    TKOVRequestWinControl *FWindow;
};
