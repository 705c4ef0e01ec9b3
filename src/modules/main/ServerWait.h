#pragma once

// Declares TServerWait, IServerWaitPresenter and EServerWaitCancelled.
//
// A screen that must stay usable while the server is slow opens a wait scope around its server
// calls: inside it the GUI thread's calls run their transfer on a worker thread while the GUI
// thread goes on handling events, and the screen shows the wait. Outside a scope, and on worker
// threads, a call runs its transfer on the calling thread as before.

#include <atomic>
#include <functional>

#include "platform/Exception.h"

// A call given up because its scope was cancelled while it waited or before it was sent.
class EServerWaitCancelled : public Exception
{
    Q27_EXCEPTION_CLASS(EServerWaitCancelled)
public:
    using Exception::Exception;
};

// What a screen shows of the waits of its scope. Nested waits (a call made from an event handled
// while another waits) are shown as one.
class IServerWaitPresenter
{
public:
    virtual ~IServerWaitPresenter() = default;
    // At once: the screen shuts what must not run while the call is under way.
    virtual void WaitStarted() = 0;
    // The wait lasts past a moment: the screen shows that it waits and how to stop waiting.
    virtual void WaitLasting() = 0;
    virtual void WaitEnded() = 0;
};

class TServerWait
{
public:
    // The moment a wait may last before it is shown.
    static constexpr int MomentMs = 400;

    // One scope on the GUI thread; scopes nest, the innermost is the one in use.
    class TScope
    {
    public:
        explicit TScope(IServerWaitPresenter &Presenter);
        ~TScope();
        TScope(const TScope &) = delete;
        TScope &operator=(const TScope &) = delete;

        // Ends the wait under way at once and makes every later call of the scope fail before it is
        // sent.
        void Cancel();
        bool Cancelled() const { return FCancelled.load(); }
        // The time-out in milliseconds of the last call of the scope that ran out of time; 0 when none
        // did.
        int TimedOutMs() const { return FTimedOutMs; }

    private:
        friend class TServerWait;
        IServerWaitPresenter &FPresenter;
        TScope *FOuter;
        std::atomic<bool> FCancelled{false};
        int FTimedOutMs = 0;
        int FDepth = 0;
        bool FLasting = false;
    };

    // Whether the transfer is to stop; polled by the transfer from its own thread.
    using TCancelled = std::function<bool()>;
    using TTransfer = std::function<void(const TCancelled &Cancelled)>;

    // Runs Transfer: inside a scope on the GUI thread on a worker thread while the events go on, else on
    // the calling thread. Raises what Transfer raised; false when the scope was cancelled (Transfer then
    // either did not start or was told to stop).
    static bool Run(const TTransfer &Transfer);
    // A call of the calling thread ran out of its time-out.
    static void NoteTimedOut(int TimeoutMs);
    // How many calls of the calling thread ran out of their time-out so far, in a scope or not: a screen
    // compares the count before and after a call that failed.
    static int TimedOutCalls();
    // The time-out in milliseconds of the last of them; 0 before the first.
    static int LastTimedOutMs();
    // The scope in use on the GUI thread; null outside one and on other threads.
    static TScope *Current();
};
