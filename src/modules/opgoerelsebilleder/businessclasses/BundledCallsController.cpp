/*
 * Sends a posting save and the recalculation after it to the server as one call and keeps the
 * answer for later reads. ExecuteBundledCalls empties the cache, stores a fresh call object in it,
 * fills the in and in-out values, and replaces the prepared out value with the server's. Readers
 * go through UsableOutState or UsableOutStateFor, which give null unless the call ended with the
 * OK status. A failure puts the postings' ids and stored marks back and empties the cache, so a
 * read never meets a half-finished call.
 */
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"

#include <memory>
#include <optional>

#include <QScopeGuard>

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_decl.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_decl.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseSvarCache.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"

TBundledCallsObject::TBundledCallsObject()
    : FInState(CreateNew<TBundledCallsInStateCO>())
    , FInOutState(CreateNew<TBundledCallsInOutStateCO>())
    , FOutState(CreateNew<TBundledCallsOutStateCO>())
{ }

TBundledCallsObject::~TBundledCallsObject()
{
    // Releases this object's reference to each value, so a value that is also referenced elsewhere
    // lives on.
    TKOVForretningsKlasse::Free(FInState);
    TKOVForretningsKlasse::Free(FInOutState);
    TKOVForretningsKlasse::Free(FOutState);
}

void TBundledCallsObject::SetInState(TBundledCallsInStateCO *Value)
{
    TKOVForretningsKlasse::Free(FInState);
    FInState = Value;
}

void TBundledCallsObject::SetInOutState(TBundledCallsInOutStateCO *Value)
{
    TKOVForretningsKlasse::Free(FInOutState);
    FInOutState = Value;
}

void TBundledCallsObject::SetOutState(TBundledCallsOutStateCO *Value)
{
    TKOVForretningsKlasse::Free(FOutState);
    FOutState = Value;
}

TCacheController *TSystemKlasse::CacheController()
{
    // The cache is made on first demand. Its deleter is supplied here, where TCacheController is a
    // complete type.
    if (!FCacheController)
        FCacheController = std::unique_ptr<TCacheController, TCacheControllerDeleter>(
            new TCacheController, {[](TCacheController *Cache) { delete Cache; }});
    return FCacheController.get();
}

TCacheController::~TCacheController()
{
    delete FBundledCallsObject;
}

void TCacheController::Discard()
{
    // The pointer is cleared before the delete, so the cache already reads as empty while the
    // call's destructor runs.
    TBundledCallsObject *held = FBundledCallsObject;
    FBundledCallsObject = nullptr;
    delete held;
}

void TBundledCallsController::DiscardBundledCalls()
{
    // Without a system object there is no cache to empty, and asking for the cache creates it if
    // needed.
    if (TSystemKlasse *system = SystemKlasse())
        system->CacheController()->Discard();
}

bool TBundledCallsController::IsBundledCallsUsable()
{
    return UsableOutState() != nullptr;
}

TBundledCallsOutStateCO *TBundledCallsController::UsableOutState()
{
    TSystemKlasse *system = SystemKlasse();
    const TBundledCallsObject *call = system ? system->CacheController()->BundledCallsObject() : nullptr;
    if (!call || !call->InState() || !call->InOutState() || !call->OutState())
        return nullptr;
    // ExecuteBundledCalls sets PRE_SAVEPOSTERING before it calls the server, so a prepared but
    // unanswered call is rejected here.
    if (call->OutState()->bundledCallStat() != opgoerelsebilleder::BundledCallStatus::BUNDLEDCALLSTATUS_OK)
        return nullptr;
    return call->OutState();
}

TBundledCallsOutStateCO *TBundledCallsController::UsableOutStateFor(
    int SysNummer, const QString &BilledKode, const std::function<bool(const TBundledCallsInStateCO &)> &Settings)
{
    TBundledCallsOutStateCO *out = UsableOutState();
    if (!out)
        return nullptr;
    // The chain needs no null checks, because UsableOutState has just found the system object, the
    // call and its in value present.
    const TBundledCallsInStateCO &in = *SystemKlasse()->CacheController()->BundledCallsObject()->InState();
    if (in.sysNummer() != SysNummer || in.billedUndertype() != BilledKode)
        return nullptr;
    // An empty Settings is tested first, since calling an empty std::function throws; without it
    // the property and picture are enough.
    return !Settings || Settings(in) ? out : nullptr;
}

namespace {

// The steps a caller asks for, in the in value's order of flags.
struct TSteps
{
    bool SavePostering = true;
    bool ErBilledeBerort = true;
    bool BeregnBillede = true;
    bool UdforKontroller = true;
};

// Chooses the four optional steps by exact caller name. StatusEfterposteringerOK, for example,
// drops only the posting save, which with the three steps ExecuteBundledCalls always requests
// leaves six of seven.
TSteps StepsOf(const QString &CallerName)
{
    if (CallerName == TBundledCallsController::IndlaesData)
        return {false, false, false, false};
    if (CallerName == TBundledCallsController::StatusEfterposteringerOK)
        return {false, true, true, true};
    return {};
}

// A posting's id and stored mark before the call, put back after a failure or questions.
struct TRememberedPosting
{
    TPosteringStateCO *Postering = nullptr;
    QString ObjectID;

    // Does nothing for a posting the caller did not pass, and may run twice, because the second
    // run finds the id already back.
    void Restore() const
    {
        if (!Postering)
            return;
        // The id is changed through the broker, and only when it differs from the remembered one.
        if (Postering->ObjectID() != ObjectID)
            TaskBroker()->ChangeObjectID(Postering, ObjectID);
        // The stored mark is derived from the old id instead of being remembered: a posting that
        // had a new id becomes not stored again, one with a server id stays stored.
        Postering->SetStored(!TKOVCorbaObject::IsNewID(ObjectID));
    }
};

// The statement's reads answered from the usable cache, each only for the property, picture and step
// its call was made with; installed once, with the first call.
void InstallStatementReader()
{
    // A function-local static is initialised once, so the lambda installs the readers on the first
    // pass and later calls skip it.
    [[maybe_unused]] static const bool installed = [] {
        TOpgoerelseSvarCache::Install({
            [](int SysNummer, const QString &BilledKode) -> std::optional<opgoerelse::StatusoplysningerState> {
                const TBundledCallsOutStateCO *cached = TBundledCallsController::UsableOutStateFor(SysNummer,
                    BilledKode, [](const TBundledCallsInStateCO &In) { return In.udfoerHentStatusOplysninger(); });
                if (!cached)
                    return std::nullopt;
                return cached->statusOplysninger();
            },
            [](int SysNummer, const QString &BilledKode) -> std::optional<bool> {
                // An empty optional means that the cache cannot answer, which has to stay distinct
                // from false, a genuine answer of this step.
                const TBundledCallsOutStateCO *cached = TBundledCallsController::UsableOutStateFor(
                    SysNummer, BilledKode, [](const TBundledCallsInStateCO &In) { return In.udfoerErBilledeBerort(); });
                if (!cached)
                    return std::nullopt;
                return cached->erBilledeBeroertTidlBeregnet();
            },
            [] { TBundledCallsController::DiscardBundledCalls(); },
        });
        return true;
    }();
}

// The value of a new, blank client object of class T.
template<class T>
auto BlankValue()
{
    T *blank = CreateNew<T>();
    // The guard releases the object after the return value has been built, so reading the state in
    // the return statement is in order.
    auto release = qScopeGuard([blank] { TKOVForretningsKlasse::Free(blank); });
    return blank->GetState();
}

} // namespace

void TBundledCallsController::ExecuteBundledCalls(const QString &CallerName, int FunkSavePostering,
    int FunkBeregnBillede, int FunkBeregnOpgoerelse, TPosteringStateCO *ModPostering, TPosteringStateCO *Postering,
    const QString &BilledUndertype, bool VisAlle, bool PrimaerSupplerendeStedOgPgrenKunNul,
    bool SekundaerSupplerendeStedOgPgrenKunNul, TMultiError *&Questions)
{
    TSystemKlasse &system = FacadeCalls::System();
    const int sysNummer = FacadeCalls::MedlemSystemNummer();
    InstallStatementReader();
    // The old call must be freed first, because SetBundledCallsObject only overwrites the pointer
    // and would leak it.
    DiscardBundledCalls();
    system.CacheController()->SetBundledCallsObject(new TBundledCallsObject);
    TBundledCallsObject *call = system.CacheController()->BundledCallsObject();
    TBundledCallsInStateCO *in = call->InState();
    TBundledCallsInOutStateCO *inOut = call->InOutState();
    TBundledCallsOutStateCO *out = call->OutState();

    in->SetsysNummer(sysNummer);
    in->SetaktuelKredsnr(system.aktuelKredsnr());
    in->SetaktuelKontoplan(system.aktuelKontoplan());
    in->SetbilledUndertype(BilledUndertype);
    in->SetfunkSavePostering(FunkSavePostering);
    in->SetfunkBeregnBillede(FunkBeregnBillede);
    in->SetfunkBeregnOpgoerelse(FunkBeregnOpgoerelse);
    in->SetvisAlle(VisAlle);
    in->SetprimaerSupplerendeStedOgPgrenKunNul(PrimaerSupplerendeStedOgPgrenKunNul);
    in->SetsekundaerSupplerendeStedOgPgrenKunNul(SekundaerSupplerendeStedOgPgrenKunNul);
    const TSteps steps = StepsOf(CallerName);
    in->SetudfoerSavePostering(steps.SavePostering);
    in->SetudfoerErBilledeBerort(steps.ErBilledeBerort);
    in->SetudfoerBeregnBillede(steps.BeregnBillede);
    in->SetudfoerUdforKontroller(steps.UdforKontroller);
    // These last three steps are requested whatever the caller; the status reader, for one,
    // answers only from a call that had its step set.
    in->SetudfoerBeregnOpgoerelse(true);
    in->SetudfoerHentKontrolUdfald(true);
    in->SetudfoerHentStatusOplysninger(true);

    // One blank posting stands in for each missing one; it is released on every path.
    TPosteringStateCO *blank = nullptr;
    // The guard captures by reference, so it sees the blank posting that is created after it.
    auto releaseBlank = qScopeGuard([&blank] { TKOVForretningsKlasse::Free(blank); });
    if (!Postering || !ModPostering)
        blank = CreateNew<TPosteringStateCO>();
    TPosteringStateCO *postering = Postering ? Postering : blank;
    TPosteringStateCO *modPostering = ModPostering ? ModPostering : blank;
    // The ids are taken before the call, while they are still the ones to go back to after a
    // failure or questions.
    const TRememberedPosting huskPostering{Postering, Postering ? Postering->ObjectID() : QString()};
    const TRememberedPosting huskModPostering{ModPostering, ModPostering ? ModPostering->ObjectID() : QString()};
    const auto sendtPostering = postering->GetState();
    inOut->Setpostering(sendtPostering);
    // When both postings are missing they share the one blank object, and its value is then reused
    // instead of being read a second time.
    inOut->SetmodPostering(modPostering == postering ? sendtPostering : modPostering->GetState());

    // The out value is given complete, empty content before it is sent.
    out->SeterBilledeBeroertTidlBeregnet(false);
    out->SetfoersteFejlidentState(BlankValue<TKontoNummer14CifretStateCO>());
    out->SetstatusOplysninger(BlankValue<TStatusoplysningerStateCO>());
    out->SetbundledCallStat(opgoerelsebilleder::BundledCallStatus::PRE_SAVEPOSTERING);

    try {
        // The call gets its own pointer variables, so in, inOut and out still name the cached
        // objects if it puts others in their place.
        TBundledCallsInStateCO *returnedIn = in;
        TBundledCallsInOutStateCO *returnedInOut = inOut;
        TBundledCallsOutStateCO *returnedOut = out;
        system.opgoerelseBillederFacade()->DoBundledCalls(returnedIn, returnedInOut, returnedOut);
        // The postings as the server returns them; the cache keeps the in and in-out objects it sent.
        auto gemtPostering = returnedInOut ? returnedInOut->postering() : nullptr;
        // Both posting values are fetched before the returned in-out object is released; they are
        // shared pointers and outlive it.
        auto gemtModPostering = returnedInOut ? returnedInOut->modPostering() : nullptr;
        TKOVForretningsKlasse::Free(returnedIn);
        TKOVForretningsKlasse::Free(returnedInOut);
        if (!returnedOut)
            throw EKOVFrameworkError(QStringLiteral("DoBundledCalls answered without its out value"));
        // Storing the answer releases the prepared out object, so the local pointer must move to
        // the new one before it is used again.
        call->SetOutState(returnedOut);
        out = returnedOut;

        // Questions count against success too: an answer with no errors but one question gives
        // false, and neither posting is handled as saved without errors.
        const bool noErrors = out->fejl().isEmpty() && out->fejlModpost().isEmpty() && out->spoergsmaal().isEmpty();
        TPosteringerFacadeCO *posteringer = system.posteringerFacade();
        // Both results are collected before anything is thrown, so the counter-posting gets its
        // own errors even when the posting failed.
        std::unique_ptr<EKOVSaveException> fejlPostering;
        std::unique_ptr<EKOVSaveException> fejlModPostering;
        if (Postering)
            fejlPostering = posteringer->behandlGemResultat(
                Postering, {}, out->fejl(), gemtPostering ? gemtPostering : sendtPostering, noErrors);
        if (ModPostering)
            fejlModPostering = posteringer->behandlGemResultat(ModPostering, {}, out->fejlModpost(),
                gemtModPostering ? gemtModPostering : inOut->modPostering(), noErrors);
        if (fejlPostering || fejlModPostering) {
            huskPostering.Restore();
            huskModPostering.Restore();
            // If both failed, the posting's error is the one raised. A copy is thrown because the
            // originals are destroyed as the block unwinds, and the handler below then empties the
            // cache.
            throw EKOVSaveException(fejlPostering ? *fejlPostering : *fejlModPostering);
        }
        // Questions are no failure: the postings return to their old ids for the repeat, but the
        // cached call is not discarded here.
        if (!out->spoergsmaal().isEmpty()) {
            Questions = TMultiError::CreateFromStates(out->spoergsmaal(), true);
            for (const TRememberedPosting &husk : {huskPostering, huskModPostering}) {
                if (!husk.Postering)
                    continue;
                husk.Restore();
                husk.Postering->SetKeepSavedCopy(false);
                // The error is cleared because the questions reach the user through Questions and
                // not through the posting.
                husk.Postering->SetError(nullptr);
            }
        } else if (out->meddelelser().isEmpty() && out->meddelelserModpost().isEmpty()) {
            TQ27CorbaObject::ClearError(Postering);
            TQ27CorbaObject::ClearError(ModPostering);
        }
        // Reached with or without questions, but not after save errors, which have already left
        // the block.
        if (Postering)
            Postering->TakeSavedCopy();
        if (ModPostering)
            ModPostering->TakeSavedCopy();
    } catch (const std::exception &E) {
        // The postings are put back and the cache emptied before the mapping, which may raise and
        // would otherwise skip both. If it does not raise, the method returns normally with an
        // empty cache.
        huskPostering.Restore();
        huskModPostering.Restore();
        DiscardBundledCalls();
        TQ27CorbaFacade::HandleObjectSaveError(E, Postering);
    }
}
