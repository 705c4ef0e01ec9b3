#pragma once

// Declares TServerWait, IServerWaitPresenter, EServerWaitCancelled and OnGuiThread.
//
// The GUI thread's server calls run their transfer on a worker thread while the GUI thread goes on
// handling events, and the wait is shown. A screen with a wait display of its own opens a scope around
// its calls; every other call of the GUI thread waits in the program's default scope, whose presenter
// the program installs once for all screens. Without a scope, and on worker threads, a call runs its
// transfer on the calling thread.

#include <atomic>
#include <functional>

#include <QString>

#include "platform/Exception.h"

// Whether the caller runs on the application's GUI thread; false while there is no application.
bool OnGuiThread();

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
    // A call of the command under way lost its connection and the session is made anew: the screens the command
    // reads again are not those the keys typed meanwhile were typed at.
    virtual void ConnectionLost() { }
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
        struct TDefault
        { };
        TScope(IServerWaitPresenter &Presenter, TDefault);
        void EndCancelLater();

        IServerWaitPresenter &FPresenter;
        TScope *FOuter;
        std::atomic<bool> FCancelled{false};
        int FTimedOutMs = 0;
        // The waits under way, and those whose event loops still run: a wait ends with its answer, its
        // loop returns once what the loop opened meanwhile (a dialog) has closed.
        int FDepth = 0;
        int FLoops = 0;
        bool FLasting = false;
        bool FDefault = false;
    };

    // While one lives, the GUI thread's calls are not cancelled halfway: the work they start on the
    // server goes on whatever the client does, so a cancel would only hide how it ended. A call is still
    // refused before it is sent when its scope was cancelled. Note says so in the wait shown.
    class TUncancellable
    {
    public:
        explicit TUncancellable(const QString &Note);
        ~TUncancellable();
        TUncancellable(const TUncancellable &) = delete;
        TUncancellable &operator=(const TUncancellable &) = delete;

    private:
        QString FOuterNote;
    };

    // While one lives on the GUI thread, its calls run their transfer on the GUI thread with no event
    // handled and no wait shown, as outside a scope: for what runs where events must not be handled
    // (a paint).
    class TNoEvents
    {
    public:
        TNoEvents();
        ~TNoEvents();
        TNoEvents(const TNoEvents &) = delete;
        TNoEvents &operator=(const TNoEvents &) = delete;

    private:
        bool FGuiThread;
    };

    // Whether the transfer is to stop; polled by the transfer from its own thread.
    using TCancelled = std::function<bool()>;
    using TTransfer = std::function<void(const TCancelled &Cancelled)>;

    // Runs Transfer: inside a scope on the GUI thread on a worker thread while the events go on, else
    // (and under TNoEvents) on the calling thread. Raises what Transfer raised; false when the scope was
    // cancelled (Transfer then either did not start or was told to stop) unless it may not be cancelled.
    static bool Run(const TTransfer &Transfer);
    // A call of the calling thread ran out of its time-out.
    static void NoteTimedOut(int TimeoutMs);
    // How many calls of the calling thread ran out of their time-out so far, in a scope or not: a screen
    // compares the count before and after a call that failed.
    static int TimedOutCalls();
    // The time-out in milliseconds of the last of them; 0 before the first.
    static int LastTimedOutMs();
    // The scope in use on the GUI thread: the innermost one opened, else the default scope; null without
    // either and on other threads.
    static TScope *Current();

    // The presenter of the default scope, for the program's lifetime (null: none, the calls outside a
    // scope run on the GUI thread as it waits). A cancel of the default scope holds for the rest of the
    // command under way: its later calls fail at once, until the GUI thread is back in its event loop.
    static void SetDefaultPresenter(IServerWaitPresenter *Presenter);
    static TScope *DefaultScope();
    // A change was sent from the GUI thread: the command that sent it goes on with what follows from the
    // change (its read-back, its reload, a dialog it opens), and a cancel of any of it would leave the
    // screen showing other than the server holds. So none of the command's later calls may be cancelled
    // either, until the GUI thread is back in the event loop that ran the command; Note says so in the wait
    // shown.
    static void ChangeSent(const QString &Note);
    // A call of the GUI thread lost its connection: tells the default scope's presenter.
    static void ConnectionLost();
    // Why the calls under way may not be cancelled (TUncancellable, or a change the command sent); empty
    // when they may.
    static QString UncancellableNote();
};
