#include "modules/main/Q27CorbaFacade.h"

#include <QScopeGuard>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"

KOV_BEGIN_CLASS(TQ27CorbaFacade, TKOVCorbaFacade);
KOV_END_CLASS

namespace {

// The lost connection's error; when the lost call may have stored its change, its text says so.
TKOVError *LostConnectionError(bool MaybeKept)
{
    if (MaybeKept)
        return TabtSvar::MuligvisGemtFejl();
    return TQ27CorbaFacade::NewError(TQ27CorbaFacade::ErrConnectionLost);
}

// The object's error becomes a new error of that code.
void SetNewError(TKOVForretningsKlasse *Obj, int Code)
{
    Obj->SetError(TQ27CorbaFacade::NewError(Code));
}

// An object whose id still starts with "[NEW]" does not exist on the server.
void SetStoredFromID(TKOVCorbaObject *Obj)
{
    Obj->SetStored(!TKOVCorbaObject::IsNewID(Obj));
}

[[noreturn]] void RaiseSaveException(TKOVForretningsKlasse *Obj, const TKOVError *Carried)
{
    EKOVSaveException exception(Obj);
    if (Carried)
        exception.SetError(Carried);
    throw exception;
}

// Runs the system object's reconnect; false when there is no system object.
bool ReconnectSession()
{
    TSystemKlasse *system = SystemKlasse();
    return system && system->Reconnect();
}

// The reconnect after the failure E of a call, told which call lost its answer when the transport gave it up.
void ReconnectAfter(const std::exception &E)
{
    const TabtSvar::TTabt tabt = TJson_Controller::IsNoAnswer(E) ? TabtSvar::TagTabt() : TabtSvar::TTabt();
    TQ27CorbaFacade::HandleConnectionError(tabt.Kald, tabt.Tidsudloeb);
}

} // namespace

TQ27CorbaFacade::TQ27CorbaFacade() = default;

TKOVError *TQ27CorbaFacade::NewError(int Code)
{
    const QString text = Code == ErrConnectionLost
        ? QStringLiteral("Forbindelsen til serveren har været afbrudt - prøv igen.")
        : QStringLiteral("Der opstod en ukendt serverfejl");
    return TKOVError::CreateCode(QString(), Code, text);
}

QString TQ27CorbaFacade::ReconnectedText()
{
    return QStringLiteral("Forbindelsen til serveren blev genoprettet - prøv igen.");
}

TQ27CorbaFacade::~TQ27CorbaFacade() = default;

void TQ27CorbaFacade::CreateNewOnSession(TKOVCorbaSession *)
{
    throw EKOVFrameworkError(
        QStringLiteral("TQ27CorbaFacade.CreateNewOnSession: %1 cannot be bound to a session").arg(KOVClass()));
}

TQ27CorbaFacade *TQ27CorbaFacade::CreateOnSession(const TKOVClass *Class, TKOVCorbaSession *Session)
{
    TObject *made = Class->Create();
    auto *facade = dynamic_cast<TQ27CorbaFacade *>(made);
    if (!facade) {
        delete made;
        throw EKOVFrameworkError(
            QStringLiteral("TQ27CorbaFacade.CreateOnSession: %1 is not a facade class").arg(Class->ClassName()));
    }
    try {
        facade->CreateNewOnSession(Session);
    } catch (...) {
        if (facade->IsRegistered())
            facade->Free();
        else
            facade->DestroyUnregistered();
        throw;
    }
    return facade;
}

bool TQ27CorbaFacade::IsConnectionLost(const std::exception &E)
{
    if (dynamic_cast<const EExternalException *>(&E) || dynamic_cast<const ESystemException *>(&E))
        return true;
    // A call the transport gave up on without an answer (status 0) lost the session's server as well;
    // before there is a session (starting, logging on) it is the call's own failure.
    const TSystemKlasse *system = SystemKlasse();
    return TJson_Controller::IsNoAnswer(E) && system && !system->GetSessionCookie().isEmpty();
}

std::uint64_t TQ27CorbaFacade::AnsweredCalls()
{
    return TabtSvar::Besvarede();
}

bool TQ27CorbaFacade::IsNewSession(const std::exception &E, std::uint64_t Before)
{
    return TabtSvar::ErNySession(E, Before);
}

namespace {

thread_local int tNoReadAgain = 0;
// Whether the last lost connection that a save's handler told as its error (1002) was followed by a new session.
thread_local bool tReconnectedAfterLoss = false;

} // namespace

std::uint64_t TQ27CorbaFacade::ChangesSent()
{
    return TabtSvar::AendringerSendt();
}

TQ27CorbaFacade::TNoReadAgain::TNoReadAgain()
{
    ++tNoReadAgain;
}

TQ27CorbaFacade::TNoReadAgain::~TNoReadAgain()
{
    --tNoReadAgain;
}

bool TQ27CorbaFacade::ReadAgainAfterReconnect(const std::exception &E, std::uint64_t Sent, bool Again)
{
    const auto *reconnected = dynamic_cast<const EReconnected *>(&E);
    // A read behind a save's handler tells its lost connection as the error 1002, the session opened again: it goes
    // once more too, and where it lost that as well, the error is the screen's to show.
    const auto *lost = dynamic_cast<const EKOVSaveException *>(&E);
    const bool readLost = lost && TabtSvar::ErTabt(*lost) && std::exchange(tReconnectedAfterLoss, false);
    // A change's lost answer is settled by its rule, and a change sent beside the read may be kept: repeating the
    // body could store it twice.
    if ((!reconnected && !readLost) || (reconnected && (dynamic_cast<const ETabtSvar *>(&E) || reconnected->Gentaget()))
        || tNoReadAgain > 0 || TabtSvar::AendringerSendt() != Sent || IsClosing())
        return false;
    if (!Again) {
        if (readLost && lost->Object())
            lost->Object()->SetError(nullptr);
        return true;
    }
    if (!reconnected)
        return false;
    EReconnected marked(*reconnected);
    marked.SetGentaget();
    throw marked;
}

bool TQ27CorbaFacade::IsClosing()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && (system->vedAtAfslutte() || system->opdateringStartet());
}

namespace {

// A failed save of Obj (null allowed) raised as EKOVSaveException unless the program is closing: the server's
// refusal as Obj's error, a lost connection through Lost, a carried save failure as it came, anything else as
// the unknown server error on Obj. Reset readies Obj for its error.
template<class TObj, class TReset, class TLost>
void RaiseSaveFailure(const std::exception &E, TObj *Obj, TReset Reset, TLost Lost)
{
    if (TQ27CorbaFacade::IsClosing())
        return;
    if (const auto *invalid = dynamic_cast<const EInvalidStateException *>(&E)) {
        std::unique_ptr<TKOVError> error(TQ27CorbaFacade::ErrorFromException(*invalid));
        if (!Obj)
            RaiseSaveException(nullptr, error.get());
        Reset(Obj);
        Obj->SetError(error.release());
        RaiseSaveException(Obj, nullptr);
    }
    if (TQ27CorbaFacade::IsConnectionLost(E)) {
        const TabtSvar::TTabt tabt = TJson_Controller::IsNoAnswer(E) ? TabtSvar::TagTabt() : TabtSvar::TTabt();
        TabtSvar::NoterTabtGem(tabt);
        Lost(Obj, !TabtSvar::MaaGentages(tabt));
        return;
    }
    if (const auto *saveError = dynamic_cast<const EKOVSaveException *>(&E)) {
        const TKOVError *carried = saveError->Error();
        if (!carried && saveError->Object())
            carried = saveError->Object()->Error();
        RaiseSaveException(saveError->Object(), carried);
    }
    if (!Obj) {
        RaiseSaveException(nullptr,
            std::unique_ptr<TKOVError>(TQ27CorbaFacade::NewError(TQ27CorbaFacade::ErrUnknownServerError)).get());
    }
    Reset(Obj);
    SetNewError(Obj, TQ27CorbaFacade::ErrUnknownServerError);
    RaiseSaveException(Obj, nullptr);
}

} // namespace

void TQ27CorbaFacade::HandleSaveError(const std::exception &E, TKOVForretningsKlasse *Obj)
{
    RaiseSaveFailure(
        E, Obj, [](TKOVForretningsKlasse *O) { O->SetDeleting(false); },
        [](TKOVForretningsKlasse *O, bool MaybeKept) { TQ27CorbaFacade::RaiseConnectionLost(O, MaybeKept); });
}

void TQ27CorbaFacade::HandleObjectSaveError(const std::exception &E, TKOVCorbaObject *Obj)
{
    RaiseSaveFailure(E, Obj, SetStoredFromID,
        [](TKOVCorbaObject *O, bool MaybeKept) { TQ27CorbaFacade::HandleObjectConnectionLost(O, MaybeKept); });
}

void TQ27CorbaFacade::HandleCallError(const std::exception &E, bool Reraise)
{
    if (IsClosing())
        return;
    if (const auto *invalid = dynamic_cast<const EInvalidStateException *>(&E)) {
        std::unique_ptr<TKOVError> error(ErrorFromException(*invalid));
        RaiseSaveException(nullptr, error.get());
    }
    if (IsConnectionLost(E) || !Reraise) {
        ReconnectAfter(E);
        return;
    }
    throw;
}

void TQ27CorbaFacade::PassUnlessConnectionLost(const std::exception &E)
{
    if (!IsConnectionLost(E))
        throw;
    ReconnectAfter(E);
}

void TQ27CorbaFacade::HandleConnectionError(const std::string &Lost, bool TimedOut)
{
    if (IsClosing())
        return;
    if (ReconnectSession()) {
        const TabtSvar::TTabt tabt{Lost, TimedOut};
        const TabtSvar::TRegel *regel = Lost.empty() ? nullptr : TabtSvar::RegelFor(Lost);
        // A change that cannot be told is not to be repeated by any caller: it fails as a save that the
        // server may have kept, also where no call wrapper stands around it.
        if (TabtSvar::Uafgjort(tabt)) {
            TabtSvar::NoterTabtGem(tabt);
            TabtSvar::RaiseMuligvisGemt();
        }
        if (regel)
            throw ETabtSvar(ReconnectedText(), Lost);
        throw EReconnected(ReconnectedText());
    }
    if (!IsClosing())
        throw ENoConnection(QStringLiteral("Kunne ikke få forbindelse til serveren"));
}

void TQ27CorbaFacade::RaiseConnectionLost(TKOVForretningsKlasse *Obj, bool MaybeKept)
{
    tReconnectedAfterLoss = ReconnectSession();
    if (!Obj)
        RaiseSaveException(nullptr, std::unique_ptr<TKOVError>(LostConnectionError(MaybeKept)).get());
    Obj->SetDeleting(false);
    Obj->SetError(LostConnectionError(MaybeKept));
    RaiseSaveException(Obj, nullptr);
}

void TQ27CorbaFacade::HandleObjectConnectionLost(TKOVCorbaObject *Obj, bool MaybeKept)
{
    if (IsClosing())
        return;
    tReconnectedAfterLoss = ReconnectSession();
    EKOVSaveException exception(Obj);
    if (Obj) {
        SetStoredFromID(Obj);
        Obj->SetError(LostConnectionError(MaybeKept));
    } else {
        exception.SetError(std::unique_ptr<TKOVError>(LostConnectionError(MaybeKept)).get());
    }
    if (!IsClosing())
        throw exception;
}

TKOVForretningsKlasse *TQ27CorbaFacade::GetObjectFromState(
    const TKOVClass *Class, const QString &ObjectID, const std::shared_ptr<TValueState> &State)
{
    if (ObjectID.isEmpty())
        return nullptr;
    std::unique_ptr<TKOVHint> hint(Class->CreateHint());
    auto *corbaHint = dynamic_cast<TKOVCorbaHint *>(hint.get());
    if (!corbaHint)
        throw EKOVFrameworkError(QStringLiteral("TQ27CorbaFacade.GetObjectFromState: %1 is not a server-bound class")
                                     .arg(Class->ClassName()));
    corbaHint->SetRefresh(true);
    corbaHint->SetState(State);
    TKOVObjectList *list = Class->List(hint.get());
    auto release = qScopeGuard([&list] { FreeAndNilObjectList(list); });
    hint.reset();
    if (list->IsEmpty())
        return nullptr;
    TKOVForretningsKlasse *first = list->Objects(0);
    first->IncRefCount();
    return first;
}

void TQ27CorbaFacade::UpdateFromSavedState(
    TKOVCorbaObject *Obj, const QString &NewID, const std::shared_ptr<TValueState> &State)
{
    if (!State || NewID.isEmpty())
        throw EFaultyAnswer(
            QStringLiteral("The answer to the save of %1 holds no id of the stored object").arg(Obj->KOVClass()));
    if (NewID != Obj->ObjectID())
        TaskBroker()->ChangeObjectID(Obj, NewID);
    // A new object found on the server after a lost answer was marked as not stored by the failed save, and
    // an object not stored takes no state: it is stored now, under the server's id.
    Obj->SetStored(true);
    Obj->SetState(State);
    Obj->RefreshObject();
}

void TQ27CorbaFacade::UpdateFromRemainingState(
    TKOVCorbaObject *Obj, const QString &NewID, const std::shared_ptr<TValueState> &State)
{
    if (!State || NewID.isEmpty()) {
        Obj->DeleteObject(nullptr);
        return;
    }
    UpdateFromSavedState(Obj, NewID, State);
}

void TQ27CorbaFacade::UpdateFromSaveResult(TKOVCorbaObject *Obj, const QString &NewID,
    const std::shared_ptr<TValueState> &State, const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates)
{
    if (!InvalidStates.isEmpty()) {
        Obj->SetError(TMultiError::CreateFromStates(InvalidStates, true));
        // Objections with nothing stored: the object stays as it was sent, for the repeat.
        if (!State || NewID.isEmpty())
            return;
    }
    UpdateFromSavedState(Obj, NewID, State);
}
