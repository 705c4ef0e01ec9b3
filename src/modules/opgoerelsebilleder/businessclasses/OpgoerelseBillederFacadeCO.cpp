/*
 * Runs the statement pictures' calculations on the server and turns the answered values into live
 * client objects. beregnOpgoerelse and beregnBillede first ask TBundledCallsController for an
 * answer that the combined call has already fetched, and go through the stub only when none fits.
 * A failure in either empties that cache, apart from the posting refusal, which leaves as an
 * exception carrying its account. The helpers at the end own lists while they are being built and
 * put the error of a failed save on its object.
 */
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

#include <QScopeGuard>

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCOCalls.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "platform/Win1252.h"

using namespace FacadeCalls;
using namespace opgoerelsebillederfacade;

KOV_BEGIN_CLASS(TOpgoerelseBillederFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

PosteringSaveException::PosteringSaveException(TKontoNummer14CifretStateCO *Konto)
    : EKOVSaveException(nullptr)
    , FKonto(Konto)
{ }

PosteringSaveException::PosteringSaveException(const PosteringSaveException &Other)
    : EKOVSaveException(Other)
    , FKonto(Other.FKonto)
{
    // Throwing the local exception can copy it, and each copy's destructor gives up one reference.
    // Without this increment the account could be freed while a handler still reads Konto().
    if (FKonto)
        FKonto->IncRefCount();
}

PosteringSaveException::~PosteringSaveException()
{
    TKOVForretningsKlasse::Free(FKonto);
}

TOpgoerelseBillederFacadeCO::TOpgoerelseBillederFacadeCO() = default;

// Defined here, where the stub type is complete: the header only declares it forward, and
// unique_ptr cannot delete an incomplete type.
TOpgoerelseBillederFacadeCO::~TOpgoerelseBillederFacadeCO() = default;

void TOpgoerelseBillederFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<opgoerelsebilleder::TOpgoerelseBillederFacadeStub>();
}

void TOpgoerelseBillederFacadeCO::Assign(TObject *Source)
{
    // The cast gives null for a null source and for one of another class alike, so both are
    // ignored without an error.
    if (dynamic_cast<TOpgoerelseBillederFacadeCO *>(Source))
        inherited::Assign(Source);
}

opgoerelsebilleder::TOpgoerelseBillederFacadeStub &TOpgoerelseBillederFacadeCO::Stub()
{
    // Covers a facade that has not been through CreateNew; the calls in this class therefore go
    // through Stub() and do not touch FStub directly.
    if (!FStub)
        FStub = std::make_unique<opgoerelsebilleder::TOpgoerelseBillederFacadeStub>();
    return *FStub;
}

void TOpgoerelseBillederFacadeCO::HandleObjectSaveError(const std::exception &E, TKOVCorbaObject *Obj)
{
    // The base class must be named: an unqualified call would find this same function and recurse
    // without end.
    TQ27CorbaFacade::HandleObjectSaveError(E, Obj);
}

namespace {

// The server's posting refusal names the account it concerns; the picture goes to it.
[[noreturn]] void RaisePosteringSaveException(const EPosteringInvalidStateException &E)
{
    QList<QByteArray> params;
    // CreateFmtAnsi takes its parameters as bytes, so each text is converted, in the server's
    // order.
    for (const QString &text : E.additionalText())
        params.append(Win1252::FromUnicode(text));
    const std::unique_ptr<TKOVError> fejl(
        TKOVError::CreateFmtAnsi(E.propertyName(), E.errorCode(), E.errorText(), params));
    const auto konto = E.kontoNr14CifretState();
    // The reference to the account passes to the exception, which frees it. A refusal without an
    // account gives a null Konto, so handlers must test for it.
    PosteringSaveException exception(
        konto ? TQ27CorbaFacade::GetObjectFromState<TKontoNummer14CifretStateCO>(konto->id(), konto) : nullptr);
    exception.SetError(fejl.get());
    throw exception;
}

} // namespace

void TOpgoerelseBillederFacadeCO::beregnOpgoerelse(const QString &BilledKode, int BilledDele, TKOVError *&Meddelelser,
    TKOVObjectList *&Notater, TKOVObjectList *&PrimaerKonti, TKOVObjectList *&PrimaerSupplerende,
    bool PrimaerSupplerendeStedOgPgrenKunNul, TKOVObjectList *&SekundaerKonti, TKOVObjectList *&SekundaerSupplerende,
    bool SekundaerSupplerendeStedOgPgrenKunNul, bool VisAlle)
{
    // Read outside Guarded: a failure here reaches the caller unmapped and leaves the cache as it
    // is.
    const int systemNummer = MedlemSystemNummer();
    opgoerelsebilleder::OpgoerelseStateArray primaer;
    opgoerelsebilleder::OpgoerelseStateArray sekundaer;
    notater::NotatStateArray notater;
    supplerendeoplysninger::SupplerendeOplysningStateArray primaerSupplerende;
    supplerendeoplysninger::SupplerendeOplysningStateArray sekundaerSupplerende;
    generel::InvalidStateStates meddelelser;
    Guarded(
        [&](const std::exception &E) {
            // Emptied before the mapping, because HandleCallError may raise and nothing after it
            // would then run.
            TBundledCallsController::DiscardBundledCalls();
            HandleCallError(E, true);
        },
        [&] {
            const TBundledCallsOutStateCO *cached = TBundledCallsController::UsableOutStateFor(
                systemNummer, BilledKode, [&](const TBundledCallsInStateCO &In) {
                    // The cached answer may hold more parts than asked, but not fewer. Asking for
                    // 17 (primary accounts and notes) fits an answer fetched with 19, as 17 & ~19
                    // is 0; one fetched with 3 leaves 16, the notes, and is rejected. The three
                    // display settings must be equal, since they are sent along and shape the
                    // content of the answer.
                    return In.udfoerBeregnOpgoerelse() && (BilledDele & ~In.funkBeregnOpgoerelse()) == 0
                        && In.visAlle() == VisAlle
                        && In.primaerSupplerendeStedOgPgrenKunNul() == PrimaerSupplerendeStedOgPgrenKunNul
                        && In.sekundaerSupplerendeStedOgPgrenKunNul() == SekundaerSupplerendeStedOgPgrenKunNul;
                });
            if (cached) {
                primaer = cached->primaerKonti();
                sekundaer = cached->sekundaerKonti();
                notater = cached->notater();
                primaerSupplerende = cached->primaerSupplerendeOplysninger();
                sekundaerSupplerende = cached->sekundaerSupplerendeOplysninger();
                meddelelser = cached->meddelelser();
            } else {
                Stub().beregnOpgoerelse(BilledDele, BilledKode, systemNummer, VisAlle,
                    PrimaerSupplerendeStedOgPgrenKunNul, SekundaerSupplerendeStedOgPgrenKunNul, primaer, sekundaer,
                    notater, primaerSupplerende, sekundaerSupplerende, meddelelser);
            }
            // Live lines keep what the user typed into them; the others show this picture's figures, also where the
            // line of the same account is still live from another picture, which gives it the same id.
            TOwnedLists lister;
            // Each part is tested again here, because a cached answer can contain parts that were
            // not asked for. With BilledDele 3 only the two account lists are built and the other
            // three pointers stay null. Until Release the lists belong to lister, so a failure
            // while building a later one frees those before it.
            TKOVObjectList *primaerListe = (BilledDele & DelPrimaerKonti)
                ? lister.Add(
                    ListFromStates(TOpgoerelseStateCO::StaticClass(), ToStates(primaer), TRefresh::KeepChanged))
                : nullptr;
            TKOVObjectList *sekundaerListe = (BilledDele & DelSekundaerKonti)
                ? lister.Add(
                    ListFromStates(TOpgoerelseStateCO::StaticClass(), ToStates(sekundaer), TRefresh::KeepChanged))
                : nullptr;
            TKOVObjectList *notatListe = (BilledDele & DelNotater)
                ? lister.Add(ListFromStates(TNotatStateCO::StaticClass(), ToStates(notater), TRefresh::KeepLive))
                : nullptr;
            TKOVObjectList *primaerSupplListe = (BilledDele & DelPrimaerSupplerende)
                ? lister.Add(ListFromStates(
                    TSupplerendeOplysningStateCO::StaticClass(), ToStates(primaerSupplerende), TRefresh::KeepLive))
                : nullptr;
            TKOVObjectList *sekundaerSupplListe = (BilledDele & DelSekundaerSupplerende)
                ? lister.Add(ListFromStates(
                    TSupplerendeOplysningStateCO::StaticClass(), ToStates(sekundaerSupplerende), TRefresh::KeepLive))
                : nullptr;
            // Everything that can fail is done, and what follows is plain pointer assignment, so
            // the caller gets all the requested lists or none. A list already in an output
            // variable is overwritten, not freed.
            lister.Release();
            if (primaerListe)
                PrimaerKonti = primaerListe;
            if (sekundaerListe)
                SekundaerKonti = sekundaerListe;
            if (notatListe)
                Notater = notatListe;
            if (primaerSupplListe)
                PrimaerSupplerende = primaerSupplListe;
            if (sekundaerSupplListe)
                SekundaerSupplerende = sekundaerSupplListe;
        });
    // Stands after Guarded, so it is also reached when the failure handler returns instead of
    // raising.
    if (!meddelelser.isEmpty())
        Meddelelser = TMultiError::CreateFromStates(meddelelser, true);
}

void TOpgoerelseBillederFacadeCO::beregnBillede(TMultiError *&Fejl, TKontoNummer14CifretStateCO *&FoersteFejlKonto,
    int FunkBeregnBillede, TMultiError *&Meddelelser, TMultiError *&Spoergsmaal, const QString &BilledKode)
{
    const int systemNummer = MedlemSystemNummer();
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates meddelelser;
    generel::InvalidStateStates spoergsmaal;
    try {
        const TBundledCallsOutStateCO *cached = TBundledCallsController::UsableOutStateFor(
            systemNummer, BilledKode, [&](const TBundledCallsInStateCO &In) {
                // Equality, not the subset test of beregnOpgoerelse: an answer calculated with 0,
                // before the user confirmed, must not serve the repeat sent with 64.
                return In.udfoerBeregnBillede() && In.funkBeregnBillede() == FunkBeregnBillede;
            });
        posteringer::KontoNummer14CifretState konto;
        if (cached) {
            // Taken into locals at once, because the cache may be emptied further down before the
            // errors and questions are handed over.
            konto = cached->foersteFejlidentState();
            fejl = cached->fejl();
            meddelelser = cached->meddelelser();
            spoergsmaal = cached->spoergsmaal();
        } else {
            Stub().beregnBillede(systemNummer, BilledKode, FunkBeregnBillede, fejl, meddelelser, spoergsmaal, konto);
        }
        FoersteFejlKonto = konto ? GetObjectFromState<TKontoNummer14CifretStateCO>(konto->id(), konto) : nullptr;
    } catch (const EPosteringInvalidStateException &E) {
        // This handler must stand before the general one, which would lose the account. What it
        // throws is not seen by the catch below, so the cache is kept.
        RaisePosteringSaveException(E);
    } catch (const std::exception &E) {
        TBundledCallsController::DiscardBundledCalls();
        // A recalculation saves no single object, so there is none to put the error on.
        HandleObjectSaveError(E, nullptr);
    }
    SetErrors(Meddelelser, meddelelser, true);
    // The repeat after questions or errors must reach the server.
    if (!spoergsmaal.isEmpty() || !fejl.isEmpty())
        TBundledCallsController::DiscardBundledCalls();
    SetErrors(Spoergsmaal, spoergsmaal, false);
    SetErrors(Fejl, fejl, false);
}

QStringList TOpgoerelseBillederFacadeCO::hentBruttoraekkefolgeForAktuelleOpgave()
{
    const int systemNummer = MedlemSystemNummer();
    return Guarded(&HandleCallError, true, [&] { return Stub().hentBruttoraekkefolgeForAktuelleOpgave(systemNummer); });
}

bool TOpgoerelseBillederFacadeCO::aktiverBillede(
    TMultiError *&Advarsler, int AccepteredeAdvarsler, const QString &BilledKode)
{
    // Cleared before anything can fail, so that the caller cannot mistake warnings from an earlier
    // attempt for new ones.
    Advarsler = nullptr;
    const int systemNummer = MedlemSystemNummer();
    return Guarded(&HandleObjectSaveError, nullptr, [&] {
        generel::InvalidStateStates advarsler;
        const bool videre = Stub().aktiverBillede(systemNummer, BilledKode, advarsler, AccepteredeAdvarsler);
        // Handed over whatever videre is: the caller must look at both the result and the
        // warnings.
        SetErrors(Advarsler, advarsler, true);
        return videre;
    });
}

TOpgoerelseStateCO *TOpgoerelseBillederFacadeCO::danOpgoerelseStateObjekt(
    int KontoGrund, int KontoSpecifikation, const QString &BilledKode)
{
    const int systemNummer = MedlemSystemNummer();
    TSystemKlasse &system = System();
    return ReadOne<TOpgoerelseStateCO>([&] {
        // The lambda only returns the server's value; ReadOne makes the client object from it.
        return Stub().danOpgoerelseStateObjekt(systemNummer, KontoGrund, KontoSpecifikation, BilledKode,
            system.opgaveValgFradato(), system.opgaveValgTildato());
    });
}

void TOpgoerelseBillederFacadeCO::checkAfstemningPrimo(
    int KontoGrund, int KontoSpecifikation, const QString &BilledKode, TMultiError *&Meddelelser)
{
    const int systemNummer = MedlemSystemNummer();
    TSystemKlasse &system = System();
    Guarded(&HandleCallError, true, [&] {
        generel::InvalidStateStates meddelelser;
        Stub().checkAfstemningPrimo(systemNummer, KontoGrund, KontoSpecifikation, BilledKode,
            system.opgaveValgFradato(), system.opgaveValgTildato(), meddelelser);
        // Set inside the guarded part, so a failed call leaves Meddelelser untouched.
        SetErrors(Meddelelser, meddelelser, true);
    });
}

void TOpgoerelseBillederFacadeCO::DoBundledCalls(
    TBundledCallsInStateCO *&InState, TBundledCallsInOutStateCO *&InOutState, TBundledCallsOutStateCO *&OutState)
{
    const auto inValue = InState->GetState();
    auto inOutValue = InOutState->GetState();
    auto outValue = OutState->GetState();
    // Called without Guarded, so a failure leaves here unmapped, before any of the three variables
    // is assigned.
    Stub().DoBundledCalls(inValue, inOutValue, outValue);
    // The in value is the object's own and the call cannot replace it, so its id is read without a
    // test. The other two pointers can be replaced by the answer and are tested for null.
    InState = GetObjectFromState<TBundledCallsInStateCO>(inValue->id(), inValue);
    InOutState = inOutValue ? GetObjectFromState<TBundledCallsInOutStateCO>(inOutValue->id(), inOutValue) : nullptr;
    OutState = outValue ? GetObjectFromState<TBundledCallsOutStateCO>(outValue->id(), outValue) : nullptr;
}

namespace opgoerelsebillederfacade {

TOwnedLists::~TOwnedLists()
{
    for (TKOVObjectList *list : std::as_const(FLists)) {
        // FreeAndNilObjectList sets its argument to null, which the const elements of this loop do
        // not allow, hence the local copy of the pointer.
        TKOVObjectList *owned = list;
        FreeAndNilObjectList(owned);
    }
}

TKOVObjectList *TOwnedLists::Add(TKOVObjectList *List)
{
    FLists.append(List);
    // Returned as passed in, so that a list can be registered in the same expression that builds
    // it.
    return List;
}

namespace {

TKOVError *ErrorForFailure(const std::exception &E)
{
    // Goes from the most specific error to the least: the server's refusal, then the error a save
    // exception carries, then a general one. The carried error is cloned because the exception
    // keeps its own. A save exception without an error falls through to the last step. The caller
    // owns the result.
    if (const auto *invalid = dynamic_cast<const EInvalidStateException *>(&E))
        return TKOVCorbaFacade::ErrorFromException(*invalid);
    if (const auto *saveError = dynamic_cast<const EKOVSaveException *>(&E)) {
        if (const TKOVError *carried = saveError->Error())
            return carried->Clone();
    }
    return TQ27CorbaFacade::NewError(TQ27CorbaFacade::IsConnectionLost(E) ? TQ27CorbaFacade::ErrConnectionLost
                                                                          : TQ27CorbaFacade::ErrUnknownServerError);
}

} // namespace

void RaiseUnsaved(const std::exception &E, TKOVCorbaObject *Obj)
{
    // Normally raises, which ends the function here; the rest makes sure that the caller gets an
    // exception even when it returns.
    TOpgoerelseBillederFacadeCO::HandleObjectSaveError(E, Obj);
    // Only while the program closes does the mapping come back.
    std::unique_ptr<TKOVError> fejl(ErrorForFailure(E));
    // Without an object the exception itself has to carry the error.
    if (!Obj) {
        EKOVSaveException exception(nullptr);
        exception.SetError(fejl.get());
        throw exception;
    }
    // A failed save must not make a new object look stored: one that still has a new id gets
    // false, one with a server id gets true.
    Obj->SetStored(!TKOVCorbaObject::IsNewID(Obj));
    // The object takes the error over, hence release(); in the branch without an object, get()
    // leaves it with fejl, which frees it on the way out.
    Obj->SetError(fejl.release());
    throw EKOVSaveException(Obj);
}

} // namespace opgoerelsebillederfacade
