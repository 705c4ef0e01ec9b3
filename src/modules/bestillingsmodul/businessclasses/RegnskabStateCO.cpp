/*
 * Moves a set of accounts between the object's members and the value exchanged with the server,
 * with special care for the run time. Loading keeps the raw run time beside the converted member,
 * and saving writes the raw one back into the value. A value the server saved is taken in on the
 * GUI thread, and a caller on another thread waits for it.
 */
#include "modules/bestillingsmodul/businessclasses/RegnskabStateCO.h"

#include <exception>

#include <QCoreApplication>
#include <QThread>

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTime.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/main/Q27CorbaFacade.h"

TRegnskabStateCO::TRegnskabStateCO() = default;

TRegnskabStateCO::~TRegnskabStateCO() = default;

int TRegnskabStateCO::KoerselsKlokFromServer(int Raw)
{
    // 0 is midnight while the system keeps undefined values: no run time must read as the empty time.
    if (Raw == -1)
        return TKOVTime::InitialValue();
    // Below 10000 the value is hhmm and gets two places for the seconds: 930 becomes 93000, which
    // is 09:30:00.
    return Raw >= 10000 ? Raw : Raw * 100;
}

void TRegnskabStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<bestillingsmodul::TRegnskabState>();
        MembersToValue(*value);
        // Must follow MembersToValue, so that the raw run time stands in the value whatever that
        // call put there.
        value->setKoerselsKlok(FKoerselsKlokRaw);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(*this, &TRegnskabStateCO::MembersFromServerValue,
        [this](const bestillingsmodul::TRegnskabState &Value) { FKoerselsKlokRaw = Value.koerselsKlok(); });
}

void TRegnskabStateCO::MembersFromServerValue(const bestillingsmodul::TRegnskabState &Value)
{
    // Works on a copy, so the caller's value keeps the raw run time for FKoerselsKlokRaw.
    bestillingsmodul::TRegnskabState loaded(Value);
    loaded.setKoerselsKlok(KoerselsKlokFromServer(Value.koerselsKlok()));
    MembersFromValue(loaded);
}

void TRegnskabStateCO::UpdateFromSavedState(const std::shared_ptr<bestillingsmodul::TRegnskabState> &Saved)
{
    const auto refresh
        = [this, &Saved] { TQ27CorbaFacade::UpdateFromRemainingState(this, Saved ? Saved->id() : QString(), Saved); };
    QCoreApplication *app = QCoreApplication::instance();
    // A blocking queued call to the current thread would deadlock, so the GUI thread refreshes
    // directly.
    if (!app || QThread::currentThread() == app->thread()) {
        refresh();
        return;
    }
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        app,
        [&refresh, &failure] {
            try {
                refresh();
            } catch (...) {
                // An exception must not leave through Qt's event loop. It is carried back by
                // pointer; the captured locals stay valid because the caller blocks.
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}
