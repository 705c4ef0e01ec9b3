#include "modules/main/ServerWait.h"

#include <exception>
#include <thread>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

// The innermost scope; only the GUI thread touches it.
TServerWait::TScope *gScope = nullptr;

bool OnGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

TServerWait::TScope::TScope(IServerWaitPresenter &Presenter)
    : FPresenter(Presenter)
    , FOuter(gScope)
{
    if (OnGuiThread())
        gScope = this;
}

TServerWait::TScope::~TScope()
{
    if (gScope == this)
        gScope = FOuter;
}

void TServerWait::TScope::Cancel()
{
    FCancelled = true;
}

TServerWait::TScope *TServerWait::Current()
{
    return OnGuiThread() ? gScope : nullptr;
}

void TServerWait::NoteTimedOut(int TimeoutMs)
{
    if (TScope *scope = Current())
        scope->FTimedOutMs = TimeoutMs;
}

bool TServerWait::Run(const TTransfer &Transfer)
{
    TScope *scope = Current();
    if (!scope) {
        Transfer([] { return false; });
        return true;
    }
    if (scope->Cancelled())
        return false;

    if (scope->FDepth++ == 0) {
        scope->FLasting = false;
        scope->FPresenter.WaitStarted();
    }
    QEventLoop loop;
    QTimer moment;
    moment.setSingleShot(true);
    QObject::connect(&moment, &QTimer::timeout, &loop, [scope] {
        if (!scope->FLasting) {
            scope->FLasting = true;
            scope->FPresenter.WaitLasting();
        }
    });
    moment.start(MomentMs);

    std::exception_ptr failure;
    const std::atomic<bool> &cancelled = scope->FCancelled;
    std::atomic<bool> abandoned{false};
    // The worker ends before this function returns, so it may use what lives on this stack.
    std::thread worker([&] {
        try {
            Transfer([&cancelled, &abandoned] { return cancelled.load() || abandoned.load(); });
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop also ends when the application quits; the transfer is not waited out then.
    abandoned = true;
    worker.join();
    moment.stop();

    if (--scope->FDepth == 0)
        scope->FPresenter.WaitEnded();
    if (failure)
        std::rethrow_exception(failure);
    return !scope->Cancelled();
}
