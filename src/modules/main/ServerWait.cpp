#include "modules/main/ServerWait.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "kovtools/KOVIdlePause.h"

namespace {

// The innermost scope, the default scope and the note of the innermost TUncancellable; only the GUI
// thread touches them.
TServerWait::TScope *gScope = nullptr;
std::unique_ptr<TServerWait::TScope> gDefault;
QString gUncancellableNote;
int gNoEvents = 0;
// Lives from the first change a command sent to the command's end. Its deferred deletion is carried out once
// the GUI thread is back in the event loop that ran the command: not in a loop the command opened (a wait, a
// dialog), nor by the command's own processEvents.
QPointer<QObject> gChangingCommand;
QString gChangingCommandNote;

// A thread that runs the transfers of waits, one at a time. A new thread for every call would cost more
// than the call itself on a busy machine, so idle ones are kept for the next wait.
class TTransferThread
{
public:
    TTransferThread()
        : FThread([this] { Loop(); })
    { }
    ~TTransferThread()
    {
        {
            std::lock_guard guard(FLock);
            FStopping = true;
        }
        FChanged.notify_all();
        FThread.join();
    }
    TTransferThread(const TTransferThread &) = delete;
    TTransferThread &operator=(const TTransferThread &) = delete;

    // Runs Job on this thread; Finish waits until it has ended.
    void Start(std::function<void()> Job)
    {
        {
            std::lock_guard guard(FLock);
            FJob = std::move(Job);
            FRunning = true;
        }
        FChanged.notify_all();
    }
    void Finish()
    {
        std::unique_lock lock(FLock);
        FChanged.wait(lock, [this] { return !FRunning; });
    }

private:
    void Loop()
    {
        std::unique_lock lock(FLock);
        for (;;) {
            FChanged.wait(lock, [this] { return FStopping || FJob; });
            if (!FJob)
                return;
            std::function<void()> job = std::move(FJob);
            FJob = nullptr;
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
            FRunning = false;
            // Under the lock: the waiting Finish may free what the job used as soon as it sees the end.
            FChanged.notify_all();
        }
    }

    std::mutex FLock;
    std::condition_variable FChanged;
    std::function<void()> FJob;
    bool FRunning = false;
    bool FStopping = false;
    std::thread FThread;
};

// The idle transfer threads; only the GUI thread takes and gives them back. A wait nested in another's
// event loop takes a thread of its own.
std::vector<std::unique_ptr<TTransferThread>> &IdleTransferThreads()
{
    static std::vector<std::unique_ptr<TTransferThread>> idle;
    return idle;
}

constexpr std::size_t kMaxIdleTransferThreads = 2;

} // namespace

bool OnGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

TServerWait::TScope::TScope(IServerWaitPresenter &Presenter)
    : FPresenter(Presenter)
    , FOuter(gScope)
{
    if (OnGuiThread())
        gScope = this;
}

TServerWait::TScope::TScope(IServerWaitPresenter &Presenter, TDefault)
    : FPresenter(Presenter)
    , FOuter(nullptr)
    , FDefault(true)
{ }

TServerWait::TScope::~TScope()
{
    if (gScope == this)
        gScope = FOuter;
}

void TServerWait::TScope::Cancel()
{
    if (!FCancelled.exchange(true) && FDefault)
        EndCancelLater();
}

void TServerWait::TScope::EndCancelLater()
{
    // The default scope's cancel ends with the command it cancelled: once no wait of it is under way and
    // the GUI thread handles its events again.
    QTimer::singleShot(0, [] {
        TScope *scope = gDefault.get();
        if (!scope || !scope->Cancelled())
            return;
        if (scope->FLoops > 0)
            scope->EndCancelLater();
        else
            scope->FCancelled = false;
    });
}

TServerWait::TScope *TServerWait::Current()
{
    if (!OnGuiThread())
        return nullptr;
    return gScope ? gScope : gDefault.get();
}

void TServerWait::SetDefaultPresenter(IServerWaitPresenter *Presenter)
{
    gDefault.reset(Presenter ? new TScope(*Presenter, TScope::TDefault{}) : nullptr);
}

TServerWait::TScope *TServerWait::DefaultScope()
{
    return gDefault.get();
}

TServerWait::TUncancellable::TUncancellable(const QString &Note)
    : FOuterNote(OnGuiThread() ? gUncancellableNote : QString())
{
    if (OnGuiThread())
        gUncancellableNote = Note;
}

TServerWait::TUncancellable::~TUncancellable()
{
    if (OnGuiThread())
        gUncancellableNote = FOuterNote;
}

TServerWait::TNoEvents::TNoEvents()
    : FGuiThread(OnGuiThread())
{
    if (FGuiThread)
        ++gNoEvents;
}

TServerWait::TNoEvents::~TNoEvents()
{
    if (FGuiThread)
        --gNoEvents;
}

void TServerWait::ChangeSent(const QString &Note)
{
    if (!OnGuiThread() || gChangingCommand)
        return;
    auto *command = new QObject;
    gChangingCommand = command;
    gChangingCommandNote = Note;
    command->deleteLater();
}

void TServerWait::ConnectionLost()
{
    if (TScope *scope = OnGuiThread() ? gDefault.get() : nullptr)
        scope->FPresenter.ConnectionLost();
}

QString TServerWait::UncancellableNote()
{
    if (!OnGuiThread())
        return QString();
    if (gUncancellableNote.isEmpty() && gChangingCommand)
        return gChangingCommandNote;
    return gUncancellableNote;
}

namespace {

// The calls of this thread that ran out of their time-out, and the last one's time-out.
thread_local int tTimedOutCalls = 0;
thread_local int tLastTimedOutMs = 0;

} // namespace

void TServerWait::NoteTimedOut(int TimeoutMs)
{
    ++tTimedOutCalls;
    tLastTimedOutMs = TimeoutMs;
    if (TScope *scope = Current())
        scope->FTimedOutMs = TimeoutMs;
}

int TServerWait::TimedOutCalls()
{
    return tTimedOutCalls;
}

int TServerWait::LastTimedOutMs()
{
    return tLastTimedOutMs;
}

bool TServerWait::Run(const TTransfer &Transfer)
{
    TScope *scope = Current();
    if (scope && scope->Cancelled())
        return false;
    if (!scope || gNoEvents > 0) {
        Transfer([] { return false; });
        return true;
    }

    ++scope->FLoops;
    const TKOVWaitLoop waitLoop;
    if (scope->FDepth++ == 0) {
        scope->FLasting = false;
        scope->FPresenter.WaitStarted();
    }
    QEventLoop loop;
    QTimer moment;
    moment.setSingleShot(true);
    // A coarse timer may fire a twentieth early, and a prompt call is never to be shown.
    moment.setTimerType(Qt::PreciseTimer);
    QObject::connect(&moment, &QTimer::timeout, &loop, [scope] {
        if (!scope->FLasting) {
            scope->FLasting = true;
            scope->FPresenter.WaitLasting();
        }
    });
    moment.start(MomentMs);

    // The wait ends with its answer, not when its loop returns: a dialog that an event of the loop opened
    // holds the loop up until it closes, and meanwhile it is neither to be shown over the dialog nor to
    // keep the dialog's input (its closing among it) from it.
    std::optional<TKOVIdlePause> noIdle(std::in_place);
    bool ended = false;
    const auto endWait = [scope, &moment, &ended, &noIdle] {
        if (std::exchange(ended, true))
            return;
        noIdle.reset();
        moment.stop();
        if (--scope->FDepth == 0)
            scope->FPresenter.WaitEnded();
    };

    std::exception_ptr failure;
    // A call that may not be cancelled halfway stops only when the program ends.
    const bool mayCancel = UncancellableNote().isEmpty();
    const std::atomic<bool> &cancelled = scope->FCancelled;
    std::atomic<bool> abandoned{false};
    std::vector<std::unique_ptr<TTransferThread>> &idle = IdleTransferThreads();
    std::unique_ptr<TTransferThread> worker;
    if (idle.empty()) {
        worker = std::make_unique<TTransferThread>();
    } else {
        worker = std::move(idle.back());
        idle.pop_back();
    }
    // The transfer ends before this function returns, so it may use what lives on this stack.
    worker->Start([&] {
        try {
            Transfer(
                [mayCancel, &cancelled, &abandoned] { return (mayCancel && cancelled.load()) || abandoned.load(); });
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            &loop,
            [&loop, &endWait] {
                endWait();
                loop.quit();
            },
            Qt::QueuedConnection);
    });
    loop.exec();
    // The loop also ends when the application quits; the transfer is not waited out then.
    abandoned = true;
    worker->Finish();
    if (idle.size() < kMaxIdleTransferThreads)
        idle.push_back(std::move(worker));
    endWait();
    --scope->FLoops;
    if (failure)
        std::rethrow_exception(failure);
    return !mayCancel || !scope->Cancelled();
}
