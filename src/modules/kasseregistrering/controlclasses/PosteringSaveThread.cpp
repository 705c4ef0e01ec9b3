#include "modules/kasseregistrering/controlclasses/PosteringSaveThread.h"

#include <optional>

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QMetaObject>
#include <QScopeGuard>
#include <QSet>

#include "controls/Q27Grid.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCOSave.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"
#include "platform/KOVMessages.h"
#include "platform/Kalender.h"

namespace {

using kasseregistrering::EksternposteringState;
using kasseregistrering::TEksternposteringState;

// Both are asked on the worker thread too, so they never read the system object.
bool Closing()
{
    return TSystemKlasse::ClosingForWorkers();
}

bool UpdatePending()
{
    return TSystemKlasse::ClientUpdatePendingForWorkers();
}

// The reconnect logic starts no client update while a background call runs.
void SetBackgroundCallRunning(bool Running)
{
    if (TSystemKlasse *system = SystemKlasse())
        system->SetopdaterVedKonflikt(Running);
}

// The transport gave up on the call without an answer: the request may have reached the server.
bool NoAnswer(const std::exception &E)
{
    return TQ27CorbaFacade::IsConnectionLost(E) || dynamic_cast<const EWrongReconnectThread *>(&E)
        || TJson_Controller::IsNoAnswer(E);
}

// How often one save is made again in a session the server handed out anew.
constexpr int kNyeSessionerPrGemning = 3;

// The posting takes Values under the identity that Identity has on the server: its id, running number,
// the date the server holds it by and the update stamp.
void TakeIdentity(TEksternposteringStateCO *Postering, EksternposteringState Values,
    const TEksternposteringState &Identity, QSet<QString> &StoredIds)
{
    Values->setId(Identity.id());
    Values->setLobenummerPostering(Identity.lobenummerPostering());
    Values->setGammelPosteringsDato(Identity.gammelPosteringsDato());
    Values->setAjourfoertDato(Identity.ajourfoertDato());
    Values->setAjourfoertInitialer(Identity.ajourfoertInitialer());
    TQ27CorbaFacade::UpdateFromSavedState(Postering, Identity.id(), Values);
    if (!TKOVCorbaObject::IsNewID(Identity.id()))
        StoredIds.insert(Identity.id());
}

// The save of the posting may have been kept: its error says so, and it is saved no more until the user has looked.
void MuligvisGemt(TEksternposteringStateCO *Postering, bool WasNew)
{
    Postering->SetError(TabtSvar::MuligvisGemtFejl());
    Postering->SetStored(!WasNew);
}

// The error of the save on the posting: a new error of that code, the stored flag from the id it had.
void HandleError(TEksternposteringStateCO *Postering, int Code, bool WasNew)
{
    Postering->SetError(Code == TQ27CorbaFacade::ErrConnectionLost ? TQ27CorbaFacade::NewError(Code)
                                                                   : TKOVError::CreateCode(QString(), Code, QString()));
    Postering->SetStored(!WasNew);
}

} // namespace

// One call waiting for the GUI thread. When the event that carries it is dropped unrun (the
// application goes), the waiter is released all the same.
struct TPosteringSaveThread::TSyncCall
{
    std::mutex Lock;
    std::condition_variable Done;
    bool Finished = false;
    bool Ran = false;
    std::exception_ptr Failure;

    void Finish(bool HasRun)
    {
        const std::lock_guard<std::mutex> lock(Lock);
        if (Finished)
            return;
        Finished = true;
        Ran = HasRun;
        Done.notify_all();
    }
    ~TSyncCall() = default;
};

namespace {

// The key a posting is numbered under: property, date, type, reporter code and subtype.
QString Noegle(const TEksternposteringState &P)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(P.systemNummer())
        .arg(P.posteringsDato())
        .arg(KodeTegn(P.posteringsType()))
        .arg(KodeTegn(P.indberetterKode()))
        .arg(P.posteringsundertype());
}

} // namespace

// What the thread knows of saves whose answer was lost; GUI thread only. Unanswered: the new postings
// whose last save may have been stored without its answer coming back (object id -> value sent, and the newest
// posting the server held when the save began). StoredIds: the postings this thread stored, which a lost save
// can never be.
//
// A save begins when its posting is queued. The server numbers its postings as it stores them, so an id it
// named after a posting was queued marks what it held before that posting's save: the id of a new posting it
// stored from a request built after that (the newest of the property then), or the newest under the posting's
// key read after that. Each mark keeps the count of postings queued when it was taken and serves the postings
// queued up to it; the server is read only for a posting that no mark serves.
struct TPosteringSaveThread::TLostAnswers
{
    struct TSent
    {
        EksternposteringState Value;
        TabtSvar::TFoerGemning Foer;
    };
    struct TMark
    {
        QString Newest;
        quint64 Queued = 0;
    };
    QHash<QString, TSent> Unanswered;
    QSet<QString> StoredIds;
    // The postings queued so far, and the count each queued posting was queued at.
    quint64 Queued = 0;
    QHash<const TEksternposteringStateCO *, quint64> QueuedAs;
    // Per property, from the last answer of a new posting's save.
    QHash<int, TMark> Stored;
    // The last read under a key.
    QString ReadKey;
    TMark Read;

    void Queue(const TEksternposteringStateCO *Postering) { QueuedAs.insert(Postering, ++Queued); }
    quint64 QueuedAt(const TEksternposteringStateCO *Postering) const { return QueuedAs.value(Postering, Queued); }
    void NoteRead(const TEksternposteringState &Sent, const QList<EksternposteringState> &UnderKey, quint64 At)
    {
        ReadKey = Noegle(Sent);
        Read = {QString(), At};
        for (const EksternposteringState &p : UnderKey)
            if (p && TabtSvar::SenereId(p->id(), Read.Newest))
                Read.Newest = p->id();
    }
    // The mark of a save of Sent whose posting was queued at the count At; none when no mark serves it.
    std::optional<TabtSvar::TFoerGemning> Before(const TEksternposteringState &Sent, quint64 At) const
    {
        std::optional<TabtSvar::TFoerGemning> foer;
        const auto note = [&foer](const TMark &Mark) {
            if (!foer)
                foer.emplace();
            foer->Noter(Mark.Newest);
        };
        if (const auto stored = Stored.constFind(Sent.systemNummer()); stored != Stored.cend() && stored->Queued >= At)
            note(*stored);
        if (ReadKey == Noegle(Sent) && Read.Queued >= At)
            note(Read);
        return foer;
    }
};

TPosteringSaveThread *TPosteringSaveThread::Create(QObject *Frame, TQ27Grid *Grid)
{
    return new TPosteringSaveThread(Frame, Grid);
}

TPosteringSaveThread::TPosteringSaveThread(QObject *Frame, TQ27Grid *Grid)
    : FFrame(Frame)
    , FGrid(Grid)
    , FLost(std::make_unique<TLostAnswers>())
{
    setObjectName(QStringLiteral("PosteringSaveThread"));
    // The notice and the deletion run on the GUI thread, where the thread object lives.
    connect(this, &QThread::finished, this, [this] {
        if (!Closing())
            emit Terminated();
        deleteLater();
    });
    QThread::start();
}

TPosteringSaveThread::~TPosteringSaveThread()
{
    wait();
    if (Closing())
        return;
    for (TEksternposteringStateCO *postering : std::as_const(FQueue))
        TKOVForretningsKlasse::Free(postering);
}

void TPosteringSaveThread::Enqueue(TEksternposteringStateCO *Postering)
{
    if (!Postering)
        return;
    bool added = false;
    {
        const std::lock_guard<std::mutex> lock(FQueueLock);
        if (!FQueue.contains(Postering)) {
            // A thread that has ended saves nothing more; the posting must not look saved.
            if (FEnded) {
                HandleError(Postering, TQ27CorbaFacade::ErrConnectionLost, TKOVCorbaObject::IsNewID(Postering));
                return;
            }
            Postering->IncRefCount();
            FQueue.append(Postering);
            FWorkSignalled = true;
            added = true;
        }
    }
    // The save of the values committed now begins now, also for a posting that waits already.
    FLost->Queue(Postering);
    if (added)
        FWorkEvent.notify_one();
}

bool TPosteringSaveThread::IsQueued(const TEksternposteringStateCO *Postering) const
{
    const std::lock_guard<std::mutex> lock(FQueueLock);
    return FQueue.contains(const_cast<TEksternposteringStateCO *>(Postering));
}

int TPosteringSaveThread::QueuedCount() const
{
    const std::lock_guard<std::mutex> lock(FQueueLock);
    return int(FQueue.size());
}

bool TPosteringSaveThread::WaitUntilSaved(int Ms)
{
    std::unique_lock<std::mutex> lock(FQueueLock);
    if (FQueue.isEmpty())
        return true;
    FFinishSignalled = false;
    const bool signalled
        = FFinishEvent.wait_for(lock, std::chrono::milliseconds(Ms), [this] { return FFinishSignalled; });
    // Auto-reset: one waiter per signal.
    FFinishSignalled = false;
    return signalled;
}

void TPosteringSaveThread::Stop()
{
    {
        const std::lock_guard<std::mutex> lock(FQueueLock);
        FStopRequested = true;
        FWorkSignalled = true;
    }
    FWorkEvent.notify_all();
}

bool TPosteringSaveThread::ShouldEnd() const
{
    {
        // A stopped thread still saves what was committed before: its frame is gone, and the user
        // would never learn that those postings were not stored.
        const std::lock_guard<std::mutex> lock(FQueueLock);
        if (FStopRequested && FQueue.isEmpty())
            return true;
    }
    return UpdatePending() || Closing();
}

TEksternposteringStateCO *TPosteringSaveThread::Head()
{
    const std::lock_guard<std::mutex> lock(FQueueLock);
    return FQueue.isEmpty() ? nullptr : FQueue.first();
}

void TPosteringSaveThread::WaitForWork()
{
    std::unique_lock<std::mutex> lock(FQueueLock);
    FWorkEvent.wait(lock, [this] { return FWorkSignalled; });
    FWorkSignalled = false;
}

bool TPosteringSaveThread::Synchronize(const std::function<void()> &Action)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (QThread::currentThread() == app->thread()) {
        Action();
        return true;
    }
    auto call = std::make_shared<TSyncCall>();
    // Released with the last copy of the queued functor: a call dropped unrun frees its waiter.
    std::shared_ptr<void> unrun(nullptr, [call](void *) { call->Finish(false); });
    QMetaObject::invokeMethod(
        app,
        [call, unrun, &Action] {
            try {
                Action();
            } catch (...) {
                call->Failure = std::current_exception();
            }
            call->Finish(true);
        },
        Qt::QueuedConnection);
    unrun.reset();
    std::unique_lock<std::mutex> lock(call->Lock);
    call->Done.wait(lock, [&] { return call->Finished; });
    if (call->Ran && call->Failure)
        std::rethrow_exception(call->Failure);
    return call->Ran;
}

void TPosteringSaveThread::run()
{
    while (!ShouldEnd()) {
        TEksternposteringStateCO *postering = Head();
        if (!postering) {
            WaitForWork();
            continue;
        }
        SavePosting(postering);
    }
    if (Closing())
        return;
    Synchronize([this] { EndQueue(); });
}

// One save of a posting: made again in a new session or after a reconnect, each time in the same steps.
struct TPosteringSaveThread::TSaveRun
{
    TEksternposteringStateCO *Postering = nullptr;
    std::shared_ptr<TKasseregistreringFacadeCO> Facade;
    // Whether the posting was new when its request was last built.
    bool WasNew = false;
    // The user changed values during the save: the posting is queued again.
    bool SaveAgain = false;
    int NyeSessioner = 0;

    // This attempt: the value whose answer an earlier save lost and what the server held before it, the request
    // and its answer, and the postings queued when it began and when its request was built.
    TPosteringSave Lost;
    TabtSvar::TFoerGemning LostFoer;
    TPosteringSave Save;
    bool Prepared = false;
    quint64 QueuedAtStart = 0;
    quint64 QueuedAtRequest = 0;
    // The request of a new posting waits for the mark its save is read back by.
    bool MarkMissing = false;
    // More than one posting like the one whose answer was lost was stored since its mark.
    bool Uafklaret = false;
};

void TPosteringSaveThread::SavePosting(TEksternposteringStateCO *Postering)
{
    TSaveRun run;
    run.Postering = Postering;
    try {
        bool again = true;
        while (again && !Closing())
            again = SaveOnce(run);
    } catch (const EKOVSaveException &) {
        // The facade has put the reason on the posting.
    } catch (const ENoConnection &) {
        if (!Closing())
            Synchronize([&] { HandleError(Postering, TQ27CorbaFacade::ErrConnectionLost, run.WasNew); });
    } catch (const std::exception &E) {
        if (Closing())
            return;
        HandleException(Postering, E);
    }
    if (Closing())
        return;
    try {
        Synchronize([&] { FinishSave(Postering, run.SaveAgain); });
    } catch (const std::exception &E) {
        if (!Closing())
            HandleException(Postering, E);
    }
}

bool TPosteringSaveThread::SaveOnce(TSaveRun &Run)
{
    if (!StartAttempt(Run))
        return false;
    const std::uint64_t tidsudloebFoer = TabtSvar::Tidsudloeb();
    try {
        RecoverLostAnswer(Run);
        if (Run.Uafklaret || !Prepare(Run) || Closing())
            return false;
        if (Run.MarkMissing)
            ReadMark(Run);
        Run.Facade->SendSave(Run.Save);
    } catch (const EReconnected &) {
        // The server knew the session no more and carried out nothing: the save is made again in the
        // new session once the property is open there, a few times at most.
        if (++Run.NyeSessioner > kNyeSessionerPrGemning)
            throw;
        ReopenProperty(Run);
        return true;
    } catch (const std::exception &E) {
        if (!NoAnswer(E)) {
            if (Run.Prepared)
                RejectSave(Run, E);
            throw;
        }
        if (TabtSvar::Tidsudloeb() == tidsudloebFoer)
            return Reconnect(Run);
        // The time-out gave the save up while the server may still be carrying it out: a reading finds nothing yet,
        // and a second save would be stored beside it.
        if (Reconnect(Run))
            Synchronize([&] {
                FLost->Unanswered.remove(Run.Postering->ObjectID());
                MuligvisGemt(Run.Postering, Run.WasNew);
            });
        return false;
    }
    ApplyAnswer(Run);
    return false;
}

bool TPosteringSaveThread::StartAttempt(TSaveRun &Run)
{
    Run.Lost = TPosteringSave();
    Synchronize([&] {
        Run.Facade = SystemKlasse()->kasseregistreringFacade();
        const TLostAnswers::TSent sent = FLost->Unanswered.value(Run.Postering->ObjectID());
        Run.Lost.Sent = sent.Value;
        Run.LostFoer = sent.Foer;
        Run.Lost.KontoChanged = Run.Postering->kontoChanged();
        Run.QueuedAtStart = FLost->Queued;
    });
    Run.Save = TPosteringSave();
    Run.Prepared = false;
    return bool(Run.Facade);
}

void TPosteringSaveThread::RecoverLostAnswer(TSaveRun &Run)
{
    // Whether the save whose answer was lost stored the posting; then it is saved again as that
    // posting, else as a new one.
    if (!Run.Lost.Sent)
        return;
    const auto underKey = Run.Facade->ReadUnderKey(Run.Lost, TKasseregistreringFacadeCO::SenesteUnderNoegle);
    Synchronize([&] {
        FLost->Unanswered.remove(Run.Postering->ObjectID());
        FLost->NoteRead(*Run.Lost.Sent, underKey, Run.QueuedAtStart);
        if (const EksternposteringState stored = GemtPostering(
                *Run.Lost.Sent, Run.Lost.KontoChanged, underKey, Run.LostFoer, FLost->StoredIds, &Run.Uafklaret))
            TakeIdentity(Run.Postering, Run.Postering->GetState(), *stored, FLost->StoredIds);
        // Neither look-alike is the line's for sure: the line is not saved again, and the user is told to look at
        // what the voucher holds now, which the grid reads again (PosteringGemt).
        if (Run.Uafklaret)
            MuligvisGemt(Run.Postering, true);
    });
}

bool TPosteringSaveThread::Prepare(TSaveRun &Run)
{
    // The request is built from the posting on the GUI thread, where the grid edits it.
    Synchronize([&] {
        Run.WasNew = TKOVCorbaObject::IsNewID(Run.Postering);
        try {
            Run.Facade->PrepareSave(Run.Postering, Run.Postering->kontoChanged(), Run.Save);
        } catch (const std::exception &E) {
            Run.Facade->ApplySaveFailure(Run.Postering, E);
        }
        Run.Prepared = true;
        Run.QueuedAtRequest = FLost->Queued;
        Run.MarkMissing = false;
        if (Run.WasNew) {
            if (const auto foer = FLost->Before(*Run.Save.Sent, FLost->QueuedAt(Run.Postering)))
                FLost->Unanswered.insert(Run.Postering->ObjectID(), {Run.Save.Sent, *foer});
            else
                Run.MarkMissing = true;
        }
        SetBackgroundCallRunning(false);
    });
    return Run.Prepared;
}

void TPosteringSaveThread::ReadMark(TSaveRun &Run)
{
    // Read after the request was built, and so after the posting was queued. As many as a lost save is looked for
    // among: a posting moved into the key under an older id takes the key's last running number.
    const auto last = Run.Facade->ReadUnderKey(Run.Save, TKasseregistreringFacadeCO::SenesteUnderNoegle);
    Synchronize([&] {
        FLost->NoteRead(*Run.Save.Sent, last, Run.QueuedAtRequest);
        TabtSvar::TFoerGemning foer;
        foer.Noter(FLost->Read.Newest);
        FLost->Unanswered.insert(Run.Postering->ObjectID(), {Run.Save.Sent, foer});
    });
}

void TPosteringSaveThread::ReopenProperty(TSaveRun &Run)
{
    Synchronize([&] {
        FLost->Unanswered.remove(Run.Postering->ObjectID());
        SystemKlasse()->GenaabnVentendeEjendom();
    });
}

void TPosteringSaveThread::RejectSave(TSaveRun &Run, const std::exception &E)
{
    Synchronize([&] {
        FLost->Unanswered.remove(Run.Postering->ObjectID());
        Run.Facade->ApplySaveFailure(Run.Postering, E);
    });
}

bool TPosteringSaveThread::Reconnect(TSaveRun &Run)
{
    if (Closing())
        return false;
    // The reconnect dialog runs on the GUI thread only.
    bool reconnected = false;
    try {
        Synchronize([&] { reconnected = SystemKlasse()->Reconnect(); });
    } catch (const EUnknownReconnectError &) {
        Synchronize([] { SystemKlasse()->Reconnect(); });
    }
    if (!reconnected && !Closing())
        Synchronize([&] { HandleError(Run.Postering, TQ27CorbaFacade::ErrConnectionLost, Run.WasNew); });
    return reconnected;
}

void TPosteringSaveThread::ApplyAnswer(TSaveRun &Run)
{
    Synchronize([&] {
        TEksternposteringStateCO *postering = Run.Postering;
        FLost->Unanswered.remove(postering->ObjectID());
        // Values the user changed during the save were committed while the posting was queued; they
        // stay and are saved next.
        const EksternposteringState now = postering->GetState();
        const bool edited = !SameValues(*Run.Save.Sent, *now, false);
        std::exception_ptr failure;
        try {
            Run.Facade->ApplySave(postering, Run.Save);
            FLost->StoredIds.insert(postering->ObjectID());
            // A new posting the server stored without a question is its newest.
            if (Run.WasNew && Run.Save.Messages.isEmpty() && !TKOVCorbaObject::IsNewID(postering->ObjectID()))
                FLost->Stored.insert(Run.Save.Sent->systemNummer(), {postering->ObjectID(), Run.QueuedAtRequest});
        } catch (...) {
            failure = std::current_exception();
        }
        if (edited) {
            postering->SetError(nullptr);
            TakeIdentity(postering, now, *postering->GetState(), FLost->StoredIds);
            Run.SaveAgain = true;
        }
        if (failure)
            std::rethrow_exception(failure);
    });
}

void TPosteringSaveThread::HandleException(TEksternposteringStateCO *Postering, const std::exception &E)
{
    Synchronize([&] {
        const bool wasNew = TKOVCorbaObject::IsNewID(Postering);
        HandleApplicationException(E);
        HandleError(Postering, ErrUventetFejl, wasNew);
    });
}

void TPosteringSaveThread::FinishSave(TEksternposteringStateCO *Postering, bool SaveAgain)
{
    SetBackgroundCallRunning(true);
    {
        const std::lock_guard<std::mutex> lock(FQueueLock);
        FQueue.removeOne(Postering);
        if (SaveAgain)
            FQueue.append(Postering);
    }
    if (SaveAgain)
        FLost->Queue(Postering);
    else
        FLost->QueuedAs.remove(Postering);
    const auto release = qScopeGuard([Postering, SaveAgain] {
        if (!SaveAgain)
            TKOVForretningsKlasse::Free(Postering);
    });
    if (FGrid) {
        const int row = FGrid->RowOfObject(Postering);
        if (row >= 0)
            FGrid->RedrawRow(row - FGrid->FixedRows());
        // A line the reconnect's re-read has taken off the grid is told all the same where it may have been kept.
        if (FFrame && (row >= 0 || TabtSvar::ErMuligvisGemt(Postering->Error())))
            SendKOVMessage(FFrame, PosteringGemt, row, reinterpret_cast<qintptr>(Postering));
    }
    {
        const std::lock_guard<std::mutex> lock(FQueueLock);
        if (FQueue.isEmpty()) {
            FFinishSignalled = true;
            FFinishEvent.notify_one();
        }
    }
    if (!Postering->Error())
        Postering->SetkontoChanged(false);
}

void TPosteringSaveThread::EndQueue()
{
    QList<TEksternposteringStateCO *> rest;
    {
        const std::lock_guard<std::mutex> lock(FQueueLock);
        rest.swap(FQueue);
        FEnded = true;
        FFinishSignalled = true;
        FFinishEvent.notify_all();
    }
    // A posting that was not saved must not look saved.
    for (TEksternposteringStateCO *postering : std::as_const(rest)) {
        HandleError(postering, TQ27CorbaFacade::ErrConnectionLost, TKOVCorbaObject::IsNewID(postering));
        if (FGrid) {
            const int row = FGrid->RowOfObject(postering);
            if (row >= 0)
                FGrid->RedrawRow(row - FGrid->FixedRows());
        }
    }
    if (!rest.isEmpty() && UpdatePending()) {
        std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), 0,
            QStringLiteral("%1 posteringer blev ikke gemt, fordi programmet skal opdateres. Indtast dem igen "
                           "efter opdateringen.")
                .arg(rest.size())));
        besked->SetStyle(48);
        SystemKlasse()->ShowError(besked.get(), nullptr);
    }
    for (TEksternposteringStateCO *postering : std::as_const(rest)) {
        FLost->QueuedAs.remove(postering);
        TKOVForretningsKlasse::Free(postering);
    }
}
