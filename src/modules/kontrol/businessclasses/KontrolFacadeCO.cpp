/*
 * Carries each call of the controls facade to the server through one stub, sending the states of
 * client objects and building or reloading client objects from the states that come back. The stub
 * calls run inside Guarded, ReadList, ReadOne or SaveOne, which pass a failure to a handler;
 * udforKontroller does the same with its own try block. Two methods first look for an answer the
 * combined call already fetched, and drop that cache when they fail. Handlers may also swallow a
 * failure, so code after a guarded call must cope with results that were never filled.
 */
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"

#include <QScopeGuard>

#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_c.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionLinieStateCO.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionStateCO.h"
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsOutStateCO.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TKontrolFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TKontrolFacadeCO::TKontrolFacadeCO() = default;

// Defined here because the header only forward-declares the stub class, and the unique_ptr needs
// the complete type to delete it.
TKontrolFacadeCO::~TKontrolFacadeCO() = default;

void TKontrolFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<kontrol::TKontrolFacadeStub>();
}

void TKontrolFacadeCO::Assign(TObject *Source)
{
    // A null source or an object of another class fails the cast and is ignored without an error.
    // The stub is not copied; each facade keeps its own.
    if (dynamic_cast<TKontrolFacadeCO *>(Source))
        inherited::Assign(Source);
}

kontrol::TKontrolFacadeStub &TKontrolFacadeCO::Stub()
{
    // Creates the stub on first use, so a facade that never went through CreateNew can still make
    // calls.
    if (!FStub)
        FStub = std::make_unique<kontrol::TKontrolFacadeStub>();
    return *FStub;
}

namespace {

// The period of the chosen task, as a period object made for the call.
generel::PeriodeState OpgavePeriode()
{
    TPeriodeStateCO *periode = CreateNew<TPeriodeStateCO>();
    // Frees the helper object on every way out, also when a setter throws. On the normal way the
    // return value is made before the guard runs.
    const auto release = qScopeGuard([periode] { TKOVForretningsKlasse::Free(periode); });
    periode->fraDato()->SetAsInteger(System().opgaveValgFradato());
    periode->tilDato()->SetAsInteger(System().opgaveValgTildato());
    return periode->GetState();
}

// The combined call's usable answer for the property and picture, when it ran the step Step asks.
TBundledCallsOutStateCO *CachedCall(
    int SystemNummer, const QString &BilledKode, bool (TBundledCallsInStateCO::*Step)() const)
{
    // Step is a pointer to one of the "udfoer" getters, so one helper serves both callers. A null
    // result means the caller must ask the server itself.
    return TBundledCallsController::UsableOutStateFor(
        SystemNummer, BilledKode, [Step](const TBundledCallsInStateCO &In) { return (In.*Step)(); });
}

} // namespace

TKOVObjectList *TKontrolFacadeCO::hentKontrolUdfaldRelevante(const QString &BilledKode, int SystemNummer)
{
    return ReadList<TKontrolUdfaldStateCO>(
        [&] {
            if (const TBundledCallsOutStateCO *cached
                = CachedCall(SystemNummer, BilledKode, &TBundledCallsInStateCO::udfoerHentKontrolUdfald))
                return cached->kontrolUdfaldStateArray();
            return Stub().hentKontrolUdfaldRelevante(SystemNummer, BilledKode);
        },
        [](const std::exception &E) {
            // The cache is emptied before the handler runs, because the handler can raise and
            // nothing after it would then be reached. The next read therefore cannot meet the same
            // bundled answer again.
            TBundledCallsController::DiscardBundledCalls();
            HandleCallError(E, true);
        });
}

TKOVObjectList *TKontrolFacadeCO::hentKontrolUdfaldStamdata(int SystemNummer)
{
    // Unlike the control-information methods, this call takes the task period as two plain
    // integers, so no period object is needed.
    return ReadList<TKontrolUdfaldStateCO>([&] {
        return Stub().hentKontrolUdfaldStamdata(
            SystemNummer, System().opgaveValgFradato(), System().opgaveValgTildato());
    });
}

TKOVObjectList *TKontrolFacadeCO::hentKontrolUdfaldAlleMedUdslag(int SystemNummer)
{
    return ReadList<TKontrolUdfaldStateCO>([&] { return Stub().hentKontrolUdfaldAlleMedUdslag(SystemNummer); });
}

TKOVObjectList *TKontrolFacadeCO::hentKontrolUdfaldAlle(int SystemNummer)
{
    return ReadList<TKontrolUdfaldStateCO>([&] { return Stub().hentKontrolUdfaldAlle(SystemNummer); });
}

void TKontrolFacadeCO::gemKontrolUdfald(TKontrolUdfaldStateCO *Udfald)
{
    // The system number is that of the current member and is not taken from the outcome, so the
    // right member must be current when this is called.
    Guarded(&HandleObjectSaveError, Udfald, [&] { Stub().gemKontrolUdfald(Udfald->GetState(), MedlemSystemNummer()); });
}

void TKontrolFacadeCO::udforKontroller(const QString &BilledKode, int Kredsnr, int SystemNummer)
{
    try {
        // The combined call's answer shows that the controls have run already; returning here
        // avoids a second run on the server.
        if (CachedCall(SystemNummer, BilledKode, &TBundledCallsInStateCO::udfoerUdforKontroller))
            return;
        // The stub takes the system number before the district, the reverse of this method's own
        // parameters. Both are int, so the compiler would not notice a swap.
        Stub().udforKontroller(BilledKode, SystemNummer, Kredsnr);
    } catch (const std::exception &E) {
        TBundledCallsController::DiscardBundledCalls();
        // There is no business object to carry the error here, hence the null.
        HandleObjectSaveError(E, nullptr);
    }
}

void TKontrolFacadeCO::accepterKontroludfald(TKontrolUdfaldStateCO *Udfald, TKOVError *&Fejl, bool &Accepteret)
{
    Fejl = nullptr;
    Guarded(&HandleObjectSaveError, Udfald, [&] {
        generel::InvalidStateStates spoergsmaal;
        // The answer goes into a local first, so the caller's Accepteret changes only once the
        // call and the reload have succeeded. After a failure it keeps the value it had.
        bool accepteret = false;
        const auto udfald
            = Stub().accepterKontroludfald(MedlemSystemNummer(), Udfald->GetState(), spoergsmaal, accepteret);
        // StoredId is evaluated before the reload starts, so an answer it rejects leaves the
        // outcome as it was and Fejl null.
        UpdateFromSavedState(Udfald, StoredId(udfald, "accepterKontroludfald"), udfald);
        if (!spoergsmaal.isEmpty())
            Fejl = TMultiError::CreateFromStates(spoergsmaal, true);
        Accepteret = accepteret;
    });
}

void TKontrolFacadeCO::ophaevAcceptAfKontroludfald(TKontrolUdfaldStateCO *Udfald, TKOVError *&Fejl, int Svar)
{
    Fejl = nullptr;
    Guarded(&HandleObjectSaveError, Udfald, [&] {
        generel::InvalidStateStates spoergsmaal;
        const auto udfald
            = Stub().ophaevAcceptAfKontroludfald(MedlemSystemNummer(), Udfald->GetState(), spoergsmaal, Svar);
        // Read before Fejl is filled, so an answer without a valid id does not also leave
        // questions with the caller.
        const QString id = StoredId(udfald, "ophaevAcceptAfKontroludfald");
        if (!spoergsmaal.isEmpty())
            Fejl = TMultiError::CreateFromStates(spoergsmaal, true);
        UpdateFromSavedState(Udfald, id, udfald);
    });
}

void TKontrolFacadeCO::flytAcceptAfKontroludfald(TKontrolUdfaldStateCO *Udfald, TKontrolUdfaldStateCO *&Flyttet)
{
    Guarded(&HandleObjectSaveError, Udfald, [&] {
        const auto udfald = Stub().flytAcceptAfKontroludfald(MedlemSystemNummer(), Udfald->GetState());
        // The answer may describe another outcome than Udfald, so the object to reload is looked
        // up by the returned id. When none is live, no object is made and Flyttet becomes null; if
        // the call itself fails, Flyttet is not written at all.
        auto *live = static_cast<TKontrolUdfaldStateCO *>(Find(TKontrolUdfaldStateCO::StaticClass(), udfald->id()));
        if (live)
            UpdateFromSavedState(live, live->ObjectID(), udfald);
        Flyttet = live;
    });
}

void TKontrolFacadeCO::sletAccepteretKontroludfald(TKontrolUdfaldStateCO *Udfald)
{
    Guarded(&HandleObjectSaveError, Udfald,
        [&] { Stub().sletAccepteretKontroludfald(MedlemSystemNummer(), Udfald->GetState()); });
}

void TKontrolFacadeCO::clearCacheKontroludfald()
{
    // Uses the call handler and not the save handler, since no object is being saved that could
    // hold the error.
    Guarded(&HandleCallError, true, [&] { Stub().clearCacheKontroludfald(); });
}

TKOVObjectList *TKontrolFacadeCO::listKontrolOplysninger(int Kredsnr)
{
    return ReadList<TKontrolOplysningStateCO>([&] { return Stub().listKontrolOplysninger(Kredsnr, OpgavePeriode()); });
}

void TKontrolFacadeCO::gemKontrolOplysning(TKontrolOplysningStateCO *Oplysning, int Kredsnr)
{
    SaveOne(Oplysning, [&](const kontrol::KontrolOplysningState &Value) {
        // The period is built anew for each call, so a change of the chosen task takes effect at
        // the next save.
        return Stub().gemKontrolOplysning(Value, Kredsnr, OpgavePeriode());
    });
}

void TKontrolFacadeCO::sletKontrolOplysning(TKontrolOplysningStateCO *Oplysning, int Kredsnr)
{
    Guarded(&HandleObjectSaveError, Oplysning,
        [&] { Stub().sletKontrolOplysning(Oplysning->GetState(), Kredsnr, OpgavePeriode()); });
}

void TKontrolFacadeCO::sletAltKontrolOplysning(TKontrolOplysningStateCO *Oplysning)
{
    Guarded(&HandleObjectSaveError, Oplysning, [&] {
        Stub().sletAltKontrolOplysning(Oplysning->GetState());
        // Reached only when the server call returned normally; a refused delete leaves the client
        // object in place.
        Oplysning->DeleteObject(nullptr);
    });
}

void TKontrolFacadeCO::stopKontrolOplysning(TKontrolOplysningStateCO *Oplysning)
{
    Guarded(&HandleObjectSaveError, Oplysning,
        [&] { Stub().stopKontrolOplysning(Oplysning->GetState(), OpgavePeriode()); });
}

TKontrolTekstStateCO *TKontrolFacadeCO::hentKontroltekst(int KontrolNr, TPeriodeStateCO *Periode)
{
    // The false picks the failure handling in which anything but a server refusal counts as a lost
    // connection.
    return ReadOne<TKontrolTekstStateCO>(
        [&] { return Stub().hentKontroltekst(KontrolNr, Periode->GetState()); }, false);
}

void TKontrolFacadeCO::gemKontrolDefinition(
    int TabelType, TKOVObjectList *Linier, TKontrolDefinitionStateCO *Definition)
{
    // Runs before GetState, so the state sent is the one after SaveObject. It also stands outside
    // Guarded, so an exception raised here does not pass through HandleObjectSaveError.
    Definition->SaveObject();
    Guarded(&HandleObjectSaveError, Definition, [&] {
        Stub().gemKontrolDefinition(
            TabelType, Definition->GetState(), StatesOf<TKontrolDefinitionLinieStateCO>(Linier));
    });
}

void TKontrolFacadeCO::hentKontrolDefinition(
    int TabelType, int Retning, TKOVObjectList *&Linier, TKontrolDefinitionStateCO *&Definition, int Nummer)
{
    // Both stay empty when the handler swallows a failure. The code below then still gives the
    // caller an empty list and a null definition, never the previous ones.
    kontrol::KontrolDefinitionState hoved;
    kontrol::KontrolDefinitionLinieStateArray linier;
    // The stub wants the number before the direction, while this method takes Retning early and
    // Nummer last. For example, Nummer 12 with Retning 1 asks for definition 12 or the next one
    // after it.
    Guarded(&HandleCallError, true, [&] { Stub().hentKontrolDefinition(TabelType, Nummer, Retning, hoved, linier); });
    Linier = ListFromStates(TKontrolDefinitionLinieStateCO::StaticClass(), ToStates(linier));
    // The exchange sets the caller's pointer to null before the old object is released, so it
    // never points at a freed object, even if building the new one throws. The caller must
    // therefore pass null or a reference it can give up.
    TKOVForretningsKlasse::Free(std::exchange(Definition, nullptr));
    if (hoved)
        Definition = GetObjectFromState<TKontrolDefinitionStateCO>(hoved->id(), hoved);
}

void TKontrolFacadeCO::sletKontrolDefinition(TKontrolDefinitionStateCO *Definition)
{
    Guarded(&HandleObjectSaveError, Definition, [&] { Stub().sletKontrolDefinition(Definition->GetState()); });
}

void TKontrolFacadeCO::testUdforKontrolDefinition(int TabelType, TKOVObjectList *Linier,
    TKontrolDefinitionStateCO *Definition, TPeriodeStateCO *Periode, int Kredsnr, int SystemNummer, QString &Resultat)
{
    // Cleared outside the guarded call, so a failed test run cannot leave the text of an earlier
    // one on show.
    Resultat.clear();
    Guarded(&HandleObjectSaveError, Definition, [&] {
        // System number and district again go to the stub in the opposite order to the parameters.
        Resultat = Stub().testUdforKontrolDefinition(TabelType, Definition->GetState(),
            StatesOf<TKontrolDefinitionLinieStateCO>(Linier), Periode->GetState(), SystemNummer, Kredsnr);
    });
}

void TKontrolFacadeCO::startUdskriftKontrolDef(const QStringList &BestillingsLinier)
{
    Guarded(&HandleObjectSaveError, nullptr, [&] { Stub().startUdskriftKontrolDef(BestillingsLinier); });
}

TKOVObjectList *TKontrolFacadeCO::listKontrolDefinitionOversigt(int TabelType, int Dato)
{
    return ReadList<TKontrolDefinitionOversigtStateCO>(
        [&] { return Stub().listKontrolDefinitionOversigt(TabelType, Dato); });
}

TKOVObjectList *TKontrolFacadeCO::hentKontrolKopiList(int TabelType)
{
    return ReadList<TKontrolKopiStateCO>([&] { return Stub().hentKontrolKopiList(TabelType); });
}

void TKontrolFacadeCO::gemKontrolKopi(int TabelType, TKontrolKopiStateCO *Kopi)
{
    SaveOne(Kopi, [&](const kontrol::KontrolKopiState &Value) { return Stub().gemKontrolKopi(TabelType, Value); });
}

bool TKontrolFacadeCO::kontrolKopiGemt(int TabelType, TKontrolKopiStateCO *Kopi)
{
    // A new order is known by its range and its day of readiness among the orders of its kind; the server stores
    // one order beside another alike, and the screen shows every order of the kind, so one it holds is older.
    kontrol::KontrolKopiStateArray gemte;
    // If the handler swallows a failure, gemte stays empty and there is no stored order for Kopi
    // to match.
    Guarded(&HandleCallError, true, [&] { gemte = Stub().hentKontrolKopiList(TabelType); });
    const kontrol::KontrolKopiState sendt = Kopi->GetState();
    return TagGemt(Kopi, gemte, [&](const kontrol::TKontrolKopiState &Gemt) { return HolderSendte(Gemt, *sendt); });
}

void TKontrolFacadeCO::sletKontrolKopi(TKontrolKopiStateCO *Kopi)
{
    Guarded(&HandleObjectSaveError, Kopi, [&] {
        Stub().sletKontrolKopi(Kopi->GetState());
        // As with sletAltKontrolOplysning, the client object goes only after the server call has
        // succeeded.
        Kopi->DeleteObject(nullptr);
    });
}

void TKontrolFacadeCO::validerKontrolKopierFormelled(TKontrolKopierFormelledStateCO *Maal)
{
    // A refusal is raised through the call handler, so no error is set on Maal itself.
    Guarded(&HandleCallError, true, [&] { Stub().validerKontrolKopierFormelled(Maal->GetState()); });
}
