// The screen-cursor stack and the fetch thread of the paging grid controllers.

#include "controls/ListThread.h"

#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>

#include "controls/AbstraktGridController.h"
#include "controls/Q27Grid.h"
#include "controls/Q27SystemInterface.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "platform/Exception.h"
#include "platform/KOVMessages.h"

namespace {

// Answers false when there is no application object.
bool OnGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The cursors in force before each SetCursor; no cursor is the platform's default.
class TCursorController
{
public:
    // Qt's own override stack gets a new entry only when it is empty; otherwise its top is
    // replaced. Two pushes from no override store "none" and then the first shape, so the first
    // Pop changes back to that shape and the second removes the override.
    void Push(Qt::CursorShape Cursor)
    {
        const QCursor *current = QGuiApplication::overrideCursor();
        FCursors.push_back(current ? std::optional<Qt::CursorShape>(current->shape()) : std::nullopt);
        if (current)
            QGuiApplication::changeOverrideCursor(QCursor(Cursor));
        else
            QGuiApplication::setOverrideCursor(QCursor(Cursor));
    }
    void Pop()
    {
        if (FCursors.empty())
            throw Exception(QStringLiteral("Ubalancerede kald til SetCursor/RestoreCursor"));
        const std::optional<Qt::CursorShape> previous = FCursors.back();
        FCursors.pop_back();
        if (previous)
            QGuiApplication::changeOverrideCursor(QCursor(*previous));
        else
            QGuiApplication::restoreOverrideCursor();
    }

private:
    std::vector<std::optional<Qt::CursorShape>> FCursors;
};

TCursorController &CursorController()
{
    static TCursorController controller;
    return controller;
}

void ApplyCursor()
{
    if (QWidget *mainForm = ApplicationMainForm())
        SendKOVMessage(mainForm, KOVMsg::ApplyCursor, 0, 0);
}

// Runs Action on the GUI thread and waits, passing on what it raised.
void OnGui(const std::function<void()> &Action)
{
    // Run directly here, because a blocking queued call to the thread's own event loop would
    // deadlock.
    if (OnGuiThread()) {
        Action();
        return;
    }
    // An exception must not escape into Qt's event loop, so it is carried back and raised again in
    // the calling thread.
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            try {
                Action();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void SetCursor(Qt::CursorShape Cursor)
{
    OnGui([Cursor] {
        CursorController().Push(Cursor);
        ApplyCursor();
    });
}

void RestoreCursor()
{
    OnGui([] {
        CursorController().Pop();
        ApplyCursor();
    });
}

// The state of one queued call, shared by the waiting thread and the queued function, so that the
// lock still exists if the function runs after the waiter has left.
struct TGuiKald::TKald
{
    std::mutex Lock;
    std::condition_variable Done;
    bool Koert = false;
    bool Opgivet = false;
};

// Queues Action to the GUI thread and waits until it has run or Opgiv gives the call up. Answers
// whether it ran, and raises again what Action threw. Unlike OnGui, the wait can be broken off, so
// a thread being stopped does not hang on a GUI thread that is itself waiting for it.
bool TGuiKald::Koer(const std::function<void()> &Action)
{
    auto kald = std::make_shared<TKald>();
    {
        const std::lock_guard<std::mutex> lock(FLock);
        if (FOpgivet)
            return false;
        // Published under the same lock as the test above, so Opgiv either is seen by that test or
        // finds this call.
        FVentende = kald;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [kald, &Action, &failure] {
            {
                const std::lock_guard<std::mutex> lock(kald->Lock);
                // Tested before Action and failure are touched: both are references into the
                // caller's frame, which may be gone once the call is given up.
                if (kald->Opgivet)
                    return;
            }
            try {
                Action();
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard<std::mutex> lock(kald->Lock);
            kald->Koert = true;
            kald->Done.notify_all();
        },
        Qt::QueuedConnection);
    bool koert;
    {
        std::unique_lock<std::mutex> lock(kald->Lock);
        kald->Done.wait(lock, [&] { return kald->Koert || kald->Opgivet; });
        koert = kald->Koert;
        // From here on a late run on the GUI thread does nothing.
        kald->Opgivet = true;
    }
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FVentende.reset();
    }
    if (koert && failure)
        std::rethrow_exception(failure);
    return koert;
}

// Gives up the call in progress and, for good, all later ones: Koer then answers false at once.
// The pointer is copied out first so that the two locks are never held together.
void TGuiKald::Opgiv()
{
    std::shared_ptr<TKald> kald;
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FOpgivet = true;
        kald = FVentende;
    }
    if (kald) {
        const std::lock_guard<std::mutex> lock(kald->Lock);
        kald->Opgivet = true;
        kald->Done.notify_all();
    }
}

TFetchParams::TFetchParams(std::unique_ptr<TGridKeyItem> Noegle, int Antal, bool Fremad)
    : noegle(std::move(Noegle))
    , antal(Antal)
    , fremad(Fremad)
{ }

TFetchParams::~TFetchParams() = default;

TListThread::TListThread(const QString &Name, TQ27Grid *Grid, THent Hent)
    : FHent(std::move(Hent))
    , FGrid(Grid)
{
    // Each controller has an event of its own, so one controller's signal never wakes another's thread.
    setObjectName(Name + QStringLiteral("Event"));
    QThread::start();
}

TListThread::~TListThread()
{
    // The order matters: Stop wakes the thread and breaks off its GUI calls, wait lets run finish,
    // and only then is a cursor that the last pass left behind given back.
    Stop();
    wait();
    GivCursorTilbage();
}

void TListThread::GivCursorTilbage()
{
    // The exchange lets just one caller restore the cursor, be it the end of a pass or the
    // destructor, which keeps SetCursor and RestoreCursor balanced.
    if (FCursorSat.exchange(false))
        RestoreCursor();
}

// Orders a fetch, replacing one the thread has not yet taken, so only the newest waiting order is
// run. While suspended, the order is dropped. The grid's keys are off until a pass ends.
void TListThread::Bestil(int Generation, std::unique_ptr<TFetchParams> Params, TParams::TLever Lever)
{
    if (FSuspenderet)
        return;
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FGeneration = Generation;
        Params->generation = Generation;
        Params->lever = std::move(Lever);
        FVentende = std::move(Params);
    }
    FGrid->SettasterAktive(false);
    FGrid->SetbipVedAfvisning(false);
    Signal();
}

void TListThread::Start()
{
    FSuspenderet = false;
    Signal();
}

void TListThread::Stop()
{
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FAfsluttet = true;
        // Set as well as the end flag, since the wait looks only at this one.
        FSignaleret = true;
    }
    FEvent.notify_all();
    FGuiKald.Opgiv();
}

void TListThread::Signal()
{
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FSignaleret = true;
    }
    FEvent.notify_one();
}

bool TListThread::VentPaaEvent()
{
    // A signal given before the wait begins is not lost, as the flag is already set; several
    // signals before the wake-up count as one.
    std::unique_lock<std::mutex> lock(FLock);
    FEvent.wait(lock, [this] { return FSignaleret; });
    // Auto-reset: one wake-up per signal.
    FSignaleret = false;
    return !FAfsluttet;
}

bool TListThread::Synchronize(const std::function<void()> &Action)
{
    return FGuiKald.Koer(Action);
}

bool TListThread::UpdatePending() const
{
    IQ27System *system = Q27System();
    return system && system->ClientUpdatePending();
}

void TListThread::ShowError(const QString &Text)
{
    Synchronize([&Text] { ShowKOVMessageBox(Text, QString(), KOVMessageBox::MB_OK); });
}

void TListThread::run()
{
    while (!FAfsluttet && !UpdatePending()) {
        if (!VentPaaEvent())
            break;
        try {
            Pass();
        } catch (const std::exception &E) {
            IQ27System *system = Q27System();
            // While the program is closing down, the error is not shown and the thread just ends.
            if (!SystemObject() || (system && system->QuittingForClientUpdate()))
                break;
            if (FAfsluttet)
                break;
            const auto *exception = dynamic_cast<const Exception *>(&E);
            const QString className = exception ? exception->ClassName() : QStringLiteral("std::exception");
            const QString message = exception ? exception->Message() : QString::fromLocal8Bit(E.what());
            ShowError(
                QStringLiteral("Undtagelse under udførelse af baggrundstråd: \"%1, %2\"").arg(className, message));
            break;
        }
    }
    FAfsluttet = true;
}

// Runs one fetch: takes the waiting order, calls FHent on this thread, and delivers the list on
// the GUI thread if no newer order has come in the meantime.
void TListThread::Pass()
{
    // The hourglass and the grid's keys are set on the GUI thread; a pass given up by Stop leaves the
    // cursor to the destructor.
    Synchronize([this] {
        SetCursor(Qt::WaitCursor);
        // Set in the same GUI call as the cursor, so the flag is true only when there is a cursor
        // to give back.
        FCursorSat = true;
    });
    struct TPassEnd
    {
        TListThread *Thread;
        // Runs on every way out of the pass, early returns and exceptions included.
        ~TPassEnd()
        {
            Thread->Synchronize([this] {
                Thread->FGrid->SettasterAktive(true);
                Thread->GivCursorTilbage();
            });
        }
    } passEnd{this};

    {
        const std::lock_guard<std::mutex> lock(FLock);
        // The move empties the waiting slot, so an order that arrives during this pass is kept for
        // the next.
        FAktuel = std::move(FVentende);
    }
    if (!FAktuel || !FAktuel->lever || FAfsluttet)
        return;

    IQ27System *system = Q27System();
    struct TTilladelse
    {
        IQ27System *System;
        bool Foer;
        ~TTilladelse()
        {
            // A system object let go of while the pass ran (the program ending) is not touched again.
            if (System && Q27System() == System)
                System->SetopdaterVedKonflikt(Foer);
        }
    } tilladelse{system, system ? system->opdaterVedKonflikt() : false};
    // Turned off for the fetch; the guard above puts the earlier value back.
    if (system)
        system->SetopdaterVedKonflikt(false);

    std::unique_ptr<TKOVObjectList> hentet;
    bool igen = true;
    while (igen) {
        igen = false;
        try {
            hentet.reset(FHent(FAktuel.get()));
        } catch (const Exception &E) {
            // Without a connection the pass ends quietly: there is no list, so nothing is
            // delivered.
            if (E.ClassName() == QLatin1String("ENoConnection"))
                break;
            if (E.ClassName() != QLatin1String("EWrongReconnectThread") || !system)
                throw;
            // The reconnect dialog can only run on the GUI thread.
            FGenforbundet = false;
            // If Stop gives this call up, the answer stays false and the fetch is not tried again.
            Synchronize([this, system] { FGenforbundet = system->ReconnectSession(); });
            igen = FGenforbundet;
        }
    }

    if (!FAfsluttet && !UpdatePending() && hentet) {
        Synchronize([this, &hentet] {
            int nyeste;
            {
                const std::lock_guard<std::mutex> lock(FLock);
                nyeste = FGeneration;
            }
            // Compared on the GUI thread just before delivery: if order 5 was fetched while order
            // 6 came in, the result of 5 is discarded.
            if (FAktuel->generation == nyeste)
                FAktuel->lever(FAktuel.get(), hentet.get());
        });
    }
    if (hentet)
        hentet->ClearItems();
    // The list is deleted here whether delivered or not, so the receiver may not keep the pointer
    // after the call.
    hentet.reset();
    FAktuel.reset();
}
