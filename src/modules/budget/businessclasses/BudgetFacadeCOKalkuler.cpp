// TBudgetFacadeCO: the calculations of a property received from the specialist modules, their import into
// a budget task, the unit calculations, the copy of chosen definitions, the import log and the
// comma-separated reports.

#include <QScopeGuard>

#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTime.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCOCalls.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/businessclasses/SOAFagmodulStateCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"

using namespace FacadeCalls;
using namespace budgetfacade;

// Passes requests about calculations to the server through Stub() and turns the states that come
// back into client objects. Object lists going out are first reduced to state arrays. The calls
// run as lambdas inside wrappers such as BudgetRead and BudgetObjectSave, so the results needed
// afterwards are locals declared outside the lambda and captured by reference. Where a missing
// answer must be told from an empty one, a flag named svaret is set as the lambda's last
// statement. The delivered modules are fetched first, and the same object type is then handed to
// the import or to the deletion of bundles.
void TBudgetFacadeCO::hentEjendomsKalkulerTilIndlaesning(int SystemNummer, int KredsNummer,
    const QString &BudgetOpgaveId, TIndlaesKalkuleEjendomStamdataStateCO *&Stamdata, TKOVObjectList *&Fagmoduler)
{
    BudgetRead([&] {
        budget::IndlaesKalkuleEjendomStamdataState stamdata;
        budget::SOAFagmodulStateArray fagmoduler;
        Stub().hentEjendomsKalkulerTilIndlaesning(SystemNummer, KredsNummer, BudgetOpgaveId, stamdata, fagmoduler);
        // A state with an empty id counts as no master data, just like a missing state, and both
        // give nullptr. The pointer is tested first, so id() is not called on an empty one. Both
        // output parameters are assigned inside the lambda, so they keep the caller's values if
        // the stub call throws.
        Stamdata = stamdata && !stamdata->id().isEmpty()
            ? GetObjectFromState<TIndlaesKalkuleEjendomStamdataStateCO>(stamdata->id(), stamdata)
            : nullptr;
        Fagmoduler = ListFromStates(TSOAFagmodulStateCO::StaticClass(), ToStates(fagmoduler), TRefresh::KeepLive);
    });
}

// Sends the chosen modules as states and returns a new list built from the modules the server
// reports as imported, not from the ones passed in. The two can therefore differ, and the returned
// list should be used for showing the outcome.
TKOVObjectList *TBudgetFacadeCO::importerEjendomsKalkuler(int SystemNummer, int AlternativNr,
    const QString &BudgetOpgaveId, const TKOVObjectList *Fagmoduler, TMultiError *&Fejl, int AktuelBudgetVersionNr)
{
    const auto fagmoduler = StatesOf<TSOAFagmodulStateCO>(Fagmoduler);
    budget::SOAFagmodulStateArray importerede;
    BudgetObjectSave([&] {
        generel::InvalidStateStates fejl;
        importerede = Stub().importerEjendomsKalkuler(
            SystemNummer, AlternativNr, BudgetOpgaveId, fagmoduler, fejl, AktuelBudgetVersionNr);
        // This stays inside the lambda because fejl is local to it, so Fejl is set only when the
        // stub call has returned. The last argument is false for errors;
        // deleteUdvalgteKorrektioner passes true for questions.
        SetErrors(Fejl, fejl, false);
    });
    return ListFromStates(TSOAFagmodulStateCO::StaticClass(), ToStates(importerede));
}

// Deletes on the server first and in the client afterwards, so the module objects survive when the
// server call does not complete. Temporary bundle objects carry area, date and time for the call,
// while the modules themselves are remembered in a separate list. A null Fagmoduler gives empty
// lists, but the server is still called.
void TBudgetFacadeCO::sletEjendomsKalkuleBundter(
    int SystemNummer, const QString &BudgetOpgaveId, TKOVObjectList *Fagmoduler)
{
    // The server knows a bundle by its area and time of receipt, not by the delivery's id.
    QList<TKOVForretningsKlasse *> moduler;
    QList<TSOAKalkuleBundtStateCO *> bundter;
    // Must be declared after bundter: locals are destroyed in reverse order, so the guard runs
    // while the list still exists. It frees the temporary bundles on every way out, including the
    // early return and an exception. Each bundle is appended right after it is created, so one
    // whose setters throw is covered too.
    const auto frigiv = qScopeGuard([&] {
        for (TSOAKalkuleBundtStateCO *bundt : std::as_const(bundter))
            TKOVForretningsKlasse::Free(bundt);
    });
    budget::SOAKalkuleBundtStateArray values;
    for (int i = 0; Fagmoduler && i < Fagmoduler->Count(); ++i) {
        auto *modul = static_cast<TSOAFagmodulStateCO *>(Fagmoduler->Objects(i));
        auto *bundt = ::CreateNew<TSOAKalkuleBundtStateCO>();
        bundter.append(bundt);
        bundt->Setfagomraade(modul->fagOmraade());
        bundt->SetmodtagetDato(modul->modtagetDato());
        bundt->SetmodtagetKlok(modul->modtagetKlok());
        values.append(bundt->GetState());
        moduler.append(modul);
    }
    bool svaret = false;
    BudgetRead([&] {
        Stub().sletEjendomsKalkuleBundter(SystemNummer, BudgetOpgaveId, values);
        svaret = true;
    });
    // svaret is false if the stub call threw and BudgetRead returned normally. Leaving here keeps
    // the client's modules in step with the bundles the server may still hold.
    if (!svaret)
        return;
    // Walks the remembered pointers and not Fagmoduler, so the loop does not depend on what
    // DeleteObject does to the caller's list. With modules A, B and C collected in that order,
    // they are deleted as C, B, A.
    for (auto modul = moduler.crbegin(); modul != moduler.crend(); ++modul)
        (*modul)->DeleteObject(nullptr);
}

// Builds one copy order per chosen definition and sends them together with the target described by
// Til, then returns the server's number. Til must not be null, even when Definitioner is null or
// empty, because its state is read in any case.
int TBudgetFacadeCO::kopierUdvalgteKalkuler(const TKOVObjectList *Definitioner, TKalkuleKopiStateCO *Til)
{
    // The copy orders live only for the call; each value carries the id of the definition it copies.
    QList<TKalkuleKopiStateCO *> kopier;
    // The return expression is evaluated before locals are destroyed, so the orders are freed only
    // after the server call. As in sletEjendomsKalkuleBundter, the guard has to come after the
    // list it reads.
    const auto frigiv = qScopeGuard([&] {
        for (TKalkuleKopiStateCO *kopi : std::as_const(kopier))
            TKOVForretningsKlasse::Free(kopi);
    });
    budget::KalkuleKopiStateArray values;
    for (int i = 0; Definitioner && i < Definitioner->Count(); ++i) {
        auto *definition = static_cast<TKalkuledefinitionStateCO *>(Definitioner->Objects(i));
        auto *kopi = ::CreateNew<TKalkuleKopiStateCO>();
        kopier.append(kopi);
        // Each order takes its period from its own definition. Two definitions for different years
        // thus give two orders with different dates, and no common period is formed.
        kopi->SetfraDato(definition->periodeFra());
        kopi->SettilDato(definition->periodeTil());
        kopi->SetkopiMetode(QStringLiteral("Udvalgte kalkuler"));
        // The definitions are chosen one by one, so the from and to fields for line number and
        // production branch are given NullInt instead of a range. A 0 would be an ordinary number
        // here.
        kopi->SetfraLinieNr(TQ27CorbaObject::NullInt);
        kopi->SettilLinieNr(TQ27CorbaObject::NullInt);
        kopi->SetfraProduktionsgren(TQ27CorbaObject::NullInt);
        kopi->SettilProduktionsgren(TQ27CorbaObject::NullInt);
        auto value = kopi->GetState();
        // The id is put on the state after GetState() and not on the copy object. Moving this line
        // before GetState() is impossible, and leaving it out would send an order that does not
        // say which definition it copies.
        value->setId(definition->ObjectID());
        values.append(value);
    }
    const auto til = Til->GetState();
    return BudgetScalar<int>([&] { return Stub().kopierUdvalgteKalkuler(values, til); });
}

// Fetches the unit calculation together with its lines and the selection criteria that belong to
// the answer. Linier and Kriterier are replaced even when the call gave no answer, provided
// BudgetRead returns; the lists are then built from the local arrays as they stand. Callers must
// look at the returned pointer, not the lists, to see whether there was an answer.
TEnhedsKalkuleStateCO *TBudgetFacadeCO::listEnhedsKalkule(TKOVObjectList *&Linier, const TKOVDate *PeriodeFra,
    const TKOVDate *PeriodeTil, const QString &KalkuledefinitionId, TKOVObjectList *&Kriterier, bool AlleLinier)
{
    budget::EnhedsKalkuleLinieStateArray linier;
    budget::UdvaelgelsesKriterieStateArray kriterier;
    budget::EnhedsKalkuleState svar;
    bool svaret = false;
    BudgetRead([&] {
        svar = Stub().listEnhedsKalkule(
            DatoTal(PeriodeFra), DatoTal(PeriodeTil), KalkuledefinitionId, AlleLinier, linier, kriterier);
        svaret = true;
    });
    Linier = ListFromStates(TEnhedsKalkuleLinieStateCO::StaticClass(), ToStates(linier), TRefresh::KeepLive);
    Kriterier = ListFromStates(TUdvaelgelsesKriterieStateCO::StaticClass(), ToStates(kriterier), TRefresh::KeepLive);
    return svaret ? ObjectFromAnswer<TEnhedsKalkuleStateCO>(svar) : nullptr;
}

// Counterpart of listEnhedsKalkule for criteria the caller already has: they go to the server as
// input and are not replaced. A typical order is to fetch the criteria there, let them be changed,
// and send them back here.
TEnhedsKalkuleStateCO *TBudgetFacadeCO::listEnhedsKalkuleMedKriterier(TKOVObjectList *&Linier,
    const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, const QString &KalkuledefinitionId,
    const TKOVObjectList *Kriterier, bool AlleLinier)
{
    const auto kriterier = StatesOf<TUdvaelgelsesKriterieStateCO>(Kriterier);
    budget::EnhedsKalkuleLinieStateArray linier;
    budget::EnhedsKalkuleState svar;
    bool svaret = false;
    BudgetRead([&] {
        svar = Stub().listEnhedsKalkuleMedKriterier(
            DatoTal(PeriodeFra), DatoTal(PeriodeTil), KalkuledefinitionId, AlleLinier, kriterier, linier);
        svaret = true;
    });
    Linier = ListFromStates(TEnhedsKalkuleLinieStateCO::StaticClass(), ToStates(linier), TRefresh::KeepLive);
    return svaret ? ObjectFromAnswer<TEnhedsKalkuleStateCO>(svar) : nullptr;
}

// Looks up by production branch and period where listEnhedsKalkule uses a definition id.
// AlleLinier and AlternativNr come last in this call, and since bool and int convert into each
// other, swapping them would compile without an error.
TEnhedsKalkuleLandStateCO *TBudgetFacadeCO::listEnhedsKalkuleLand(int SystemNummer, int ProduktionsgrensNr,
    const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, TKOVObjectList *&Linier, TKOVObjectList *&Kriterier,
    bool AlleLinier, int AlternativNr)
{
    budget::EnhedsKalkuleLinieStateArray linier;
    budget::UdvaelgelsesKriterieStateArray kriterier;
    budget::EnhedsKalkuleLandState svar;
    bool svaret = false;
    BudgetRead([&] {
        svar = Stub().listEnhedsKalkuleLand(SystemNummer, ProduktionsgrensNr, DatoTal(PeriodeFra), DatoTal(PeriodeTil),
            linier, kriterier, AlleLinier, AlternativNr);
        svaret = true;
    });
    Linier = ListFromStates(TEnhedsKalkuleLinieStateCO::StaticClass(), ToStates(linier), TRefresh::KeepLive);
    Kriterier = ListFromStates(TUdvaelgelsesKriterieStateCO::StaticClass(), ToStates(kriterier), TRefresh::KeepLive);
    return svaret ? ObjectFromAnswer<TEnhedsKalkuleLandStateCO>(svar) : nullptr;
}

// Sends the caller's criteria in place of receiving them, so only Linier is an output list. The
// criteria are converted before BudgetRead, which puts a failure in that conversion outside the
// wrapper's handling.
TEnhedsKalkuleLandStateCO *TBudgetFacadeCO::listEnhedsKalkuleLandMedKriterier(int SystemNummer, int ProduktionsgrensNr,
    const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, TKOVObjectList *&Linier, const TKOVObjectList *Kriterier,
    bool AlleLinier, int AlternativNr)
{
    const auto kriterier = StatesOf<TUdvaelgelsesKriterieStateCO>(Kriterier);
    budget::EnhedsKalkuleLinieStateArray linier;
    budget::EnhedsKalkuleLandState svar;
    bool svaret = false;
    BudgetRead([&] {
        svar = Stub().listEnhedsKalkuleLandMedKriterier(SystemNummer, ProduktionsgrensNr, DatoTal(PeriodeFra),
            DatoTal(PeriodeTil), kriterier, linier, AlleLinier, AlternativNr);
        svaret = true;
    });
    Linier = ListFromStates(TEnhedsKalkuleLinieStateCO::StaticClass(), ToStates(linier), TRefresh::KeepLive);
    return svaret ? ObjectFromAnswer<TEnhedsKalkuleLandStateCO>(svar) : nullptr;
}

// Writes the national calculation to a property, so it runs through BudgetObjectSave and not
// BudgetRead. LandsKalkule must not be null, since its state is taken during the call. Overskriv
// is passed on unchanged; whether something is overwritten is decided on the server.
TEnhedsKalkuleEjendomStateCO *TBudgetFacadeCO::overfoerEnhedsKalkuleLandTilEjendom(int SystemNummer, int AlternativNr,
    int StedNr, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, TEnhedsKalkuleLandStateCO *LandsKalkule,
    const TKOVObjectList *Kriterier, bool Overskriv)
{
    const auto kriterier = StatesOf<TUdvaelgelsesKriterieStateCO>(Kriterier);
    budget::EnhedsKalkuleEjendomState svar;
    BudgetObjectSave([&] {
        svar = Stub().overfoerEnhedsKalkuleLandTilEjendom(SystemNummer, AlternativNr, StedNr, DatoTal(PeriodeFra),
            DatoTal(PeriodeTil), LandsKalkule->GetState(), kriterier, Overskriv);
    });
    return ObjectFromAnswer<TEnhedsKalkuleEjendomStateCO>(svar);
}

// AlternativNr comes before ProduktionsgrensNr here, whereas listEnhedsKalkuleLand has the branch
// second and the alternative last. All are plain integers, so a call copied from one to the other
// compiles even with the numbers swapped.
TEnhedsKalkuleEjendomStateCO *TBudgetFacadeCO::listEnhedsKalkuleEjendom(int SystemNummer, int AlternativNr,
    int ProduktionsgrensNr, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, TKOVObjectList *&Linier,
    bool AlleLinier)
{
    budget::EnhedsKalkuleLinieStateArray linier;
    budget::EnhedsKalkuleEjendomState svar;
    bool svaret = false;
    BudgetRead([&] {
        svar = Stub().listEnhedsKalkuleEjendom(SystemNummer, AlternativNr, ProduktionsgrensNr, DatoTal(PeriodeFra),
            DatoTal(PeriodeTil), linier, AlleLinier);
        svaret = true;
    });
    Linier = ListFromStates(TEnhedsKalkuleLinieStateCO::StaticClass(), ToStates(linier), TRefresh::KeepLive);
    return svaret ? ObjectFromAnswer<TEnhedsKalkuleEjendomStateCO>(svar) : nullptr;
}

TEnhedsKalkuleEjendomStateCO *TBudgetFacadeCO::saveEnhedsKalkuleEjendom(int SystemNummer, int VersionNr,
    int AlternativNr, int StedNr, int ProduktionsgrensNr, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil,
    TEnhedsKalkuleLinieStateCO *Linie, TKOVObjectList *&Linier, bool AlleLinier)
{
    // Runs before GetState() below, so the state sent is the one the line has after SaveObject().
    // It also lies outside Guarded, so an exception from it does not reach HandleObjectSaveError
    // through that wrapper.
    Linie->SaveObject();
    budget::EnhedsKalkuleLinieStateArray linier;
    budget::EnhedsKalkuleEjendomState svar;
    bool svaret = false;
    Guarded(&HandleObjectSaveError, static_cast<TKOVCorbaObject *>(Linie), [&] {
        svar = Stub().saveEnhedsKalkuleEjendom(SystemNummer, VersionNr, AlternativNr, StedNr, ProduktionsgrensNr,
            DatoTal(PeriodeFra), DatoTal(PeriodeTil), Linie->GetState(), linier, AlleLinier);
        svaret = true;
    });
    // Unlike the list methods above, a save without an answer leaves Linier as it was, so the
    // caller keeps the lines it had before the attempt.
    if (!svaret)
        return nullptr;
    Linier = ListFromStates(TEnhedsKalkuleLinieStateCO::StaticClass(), ToStates(linier));
    return ObjectFromAnswer<TEnhedsKalkuleEjendomStateCO>(svar);
}

TKOVObjectList *TBudgetFacadeCO::listEjdProduktionsgreneMedEjendomskalkule(
    int SystemNummer, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil)
{
    return ReadList<TProduktionsgrenStateCO>([&] {
        return Stub().listEjdProduktionsgreneMedEjendomskalkule(SystemNummer, DatoTal(PeriodeFra), DatoTal(PeriodeTil));
    });
}

// Same result type and period handling as the method above, but it asks a separate server method
// for the branches in use. The choice is made on the server; nothing is filtered here.
TKOVObjectList *TBudgetFacadeCO::listEjdAnvendteProduktionsgreneMedEjendomskalkule(
    int SystemNummer, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil)
{
    return ReadList<TProduktionsgrenStateCO>([&] {
        return Stub().listEjdAnvendteProduktionsgreneMedEjendomskalkule(
            SystemNummer, DatoTal(PeriodeFra), DatoTal(PeriodeTil));
    });
}

TKOVObjectList *TBudgetFacadeCO::listIndlaesBasisoplysningerLog(TStamdataBasisoplStateCO *Stamdata)
{
    budget::StamdataBasisoplState stamdata;
    // The log is the return value, while stamdata is filled as a side result of the same call.
    // ReadList must therefore run before stamdata is tested.
    TKOVObjectList *log
        = ReadList<TIndlaesBasisoplysningerLogStateCO>([&] { return Stub().listIndlaesBasisoplysningerLog(stamdata); });
    // The caller's object is updated in place and not replaced, so pointers to it stay valid. Only
    // these four values are copied, and without a state from the server the object is left
    // untouched.
    if (stamdata) {
        Stamdata->SetinitialDirBasisoplysninger(stamdata->initialDirBasisoplysninger());
        Stamdata->SetinitialDirEmner(stamdata->initialDirEmner());
        Stamdata->SetinitialDirEmnegrupper(stamdata->initialDirEmnegrupper());
        Stamdata->Setmiljoe(stamdata->miljoe());
    }
    return log;
}

void TBudgetFacadeCO::hentKommasepareretRapport(int RapportType,
    const std::shared_ptr<budget::TKommasepareretRapportSoegeParamState> &SoegeParam, QByteArray &Rapport)
{
    BudgetRead([&] {
        const budget::KommasepareretRapport svar = Stub().hentKommasepareretRapport(RapportType, SoegeParam);
        // Rapport is written only when a report came back. A caller that reuses a byte array must
        // clear it first, or an old report will look like a new one.
        if (svar)
            Rapport = svar->rapport();
    });
}
