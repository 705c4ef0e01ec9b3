/*
 * Carries the client's data-transfer calls to the server: objects are turned into value states,
 * sent through the one stub that Stub() hands out, and the answers turned back into objects and
 * lists. The helpers in the unnamed namespace fix how a kind of call treats failures, answers and
 * the client object, and most methods only choose a helper and name the operation. Objections from
 * the server arrive as InvalidState lists, which SetErrors hands to the caller as errors or
 * questions. The methods ending in Gemt read the server's stored values and compare them with an
 * object, to tell whether its save got through.
 */
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVTime.h"
#include "modules/dataoverforsel/businessclasses/BilagskonteringRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/DataOverforselMeddelelseStateCO.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/businessclasses/KredsPostkasseStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentKonteringStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanTilKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/LandsVaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LeverandoerStateCO.h"
#include "modules/dataoverforsel/businessclasses/LeveringsfrekevensStateCO.h"
#include "modules/dataoverforsel/businessclasses/MachinelearningKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/MangledeVaretekstStateCO.h"
#include "modules/dataoverforsel/businessclasses/MellemregningKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/TilladelseStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareTilGruppeStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaredeltekstDialogStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaredeltekstStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstDropStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstKontokoblingStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstMomsStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/main/FacadeCalls.h"

using namespace dataoverforsel;
using FacadeCalls::DatoTal;
using FacadeCalls::ListFromStates;
using FacadeCalls::ReadList;
using FacadeCalls::ReadOne;
using FacadeCalls::SetErrors;
using FacadeCalls::TagGemt;
using FacadeCalls::ToStates;

KOV_BEGIN_CLASS(TDataoverforselFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

namespace {

// A list whose operation also hands out the server's objections: any failure but a refusal reconnects.
template<class TCO, class TCall>
TKOVObjectList *DovListMedFejl(TMultiError *&Fejl, TCall Call)
{
    // Both variables live outside the guarded call so that they can be used after it. If the
    // handler returns instead of raising, states is still empty and the list is built from
    // nothing, while any objections already received are still handed over.
    generel::InvalidStateStates fejl;
    QList<std::shared_ptr<TValueState>> states;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, false, [&] { states = ToStates(Call(fejl)); });
    // The last argument tells how the objections are presented: false makes them errors, true
    // makes them questions, as DovGemRegel does with its first list.
    SetErrors(Fejl, fejl, false);
    return ListFromStates(TCO::StaticClass(), std::move(states));
}

// Sends the object's value; the answer, when there is one, is not taken into it.
template<class TCO, class TCall>
void DovGem(TCO *Obj, TCall Call)
{
    // GetState runs inside the guard, so a failure while the value is being made is also reported
    // on the object. An answer from Call is dropped, which suits operations that return nothing as
    // well.
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Obj, [&] { Call(Obj->GetState()); });
}

// Sends the object's value and reloads it from the stored value the server answers; an empty id there says
// the server stored nothing under it, and the object is deleted on the client.
template<class TCO, class TCall>
TCO *DovGemOgHent(TCO *Obj, TCall Call)
{
    // Null is the result when the save fails and the handler returns. The pointer is set last,
    // after the answer has been taken in, so a failure in that step gives null too.
    TCO *result = nullptr;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Obj, [&] {
        FacadeCalls::TakeRemainingAnswer(Obj, Call(Obj->GetState()));
        result = Obj;
    });
    return result;
}

// Deletes on the server, then on the client; a failed delete leaves the object.
template<class TCall>
void DovSlet(TKOVCorbaObject *Obj, TCall Call)
{
    // The client object is removed only after Call has returned normally. The order also matters
    // to the callers, whose lambdas read the id or the value from the same object while the call
    // is being made.
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Obj, [&] {
        Call();
        Obj->DeleteObject(nullptr);
    });
}

// A rule of automatic posting saved: reloaded only when the server asked no questions.
template<class TCO, class TCall>
TCO *DovGemRegel(TCO *Regel, TMultiError *&Spoergsmaal, TMultiError *&Fejl, TCall Call)
{
    // Questions and objections are kept apart because only questions hold back the reload. While
    // there are questions the object keeps the values that were sent. With objections alone, the
    // answer is still taken in.
    generel::InvalidStateStates spoergsmaal;
    generel::InvalidStateStates fejl;
    TCO *result = nullptr;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Regel, [&] {
        const auto gemt = Call(Regel->GetState(), spoergsmaal, fejl);
        if (spoergsmaal.isEmpty())
            FacadeCalls::TakeRemainingAnswer(Regel, gemt);
        // The rule is returned whenever the call itself went through, also when the server asked
        // questions or objected. A caller must therefore look at both lists, and not only at the
        // result, before treating the rule as stored.
        result = Regel;
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
    SetErrors(Fejl, fejl, false);
    return result;
}

// Whether the server holds the new rule Regel among Gemte, the rules of its key that List(objections) reads: the one
// stored since the save began that holds every field sent but the server's marks of use and change.
template<class TCO, class TCall>
bool DovRegelGemt(TCO *Regel, TCall List)
{
    // The list operations want somewhere to put objections, but here they are only read to settle
    // whether the rule exists. What ends up in fejl is dropped and does not reach the caller.
    generel::InvalidStateStates fejl;
    // The array type differs from rule to rule, so it is taken from what List returns. The
    // variable stands outside the guard because the comparison below needs it after the call.
    decltype(List(fejl)) gemte;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true, [&] { gemte = List(fejl); });
    // The value is made once and compared with the stored rules one by one. A stored rule that
    // shares the key but differs in another sent field, such as the account, is therefore not
    // taken for this one.
    const auto sendt = Regel->GetState();
    return TagGemt(Regel, gemte, [&](const auto &Gemt) { return FacadeCalls::HolderSendte(Gemt, *sendt); });
}

// A rule of automatic posting deleted on the server; the server's InvalidStates are questions. A failure
// raises without an object to carry its error.
template<class TCO, class TCall>
void DovSletRegel(TCO *Regel, TMultiError *&Spoergsmaal, TCall Call)
{
    // Unlike DovSlet, nothing here deletes the client object, whether or not the server asks
    // questions. The caller must read Spoergsmaal and decide what becomes of the object.
    generel::InvalidStateStates spoergsmaal;
    // The cast gives the null pointer the type the handler expects, since a bare nullptr carries
    // none for a template to pass on.
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleSaveError, static_cast<TKOVForretningsKlasse *>(nullptr),
        [&] { Call(Regel->GetState(), spoergsmaal); });
    SetErrors(Spoergsmaal, spoergsmaal, true);
}

// The id of the rule a find answers, empty for none.
template<class TCall>
QString DovFindRegel(TMultiError *&Fejl, TCall Call)
{
    // An empty id can mean that no rule was found or that the call failed and the handler
    // returned. The objections in Fejl are set in both cases. The answer is tested before its id
    // is read, because a find without a match gives an empty pointer.
    generel::InvalidStateStates fejl;
    QString id;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, false, [&] {
        if (const auto fundet = Call(fejl))
            id = fundet->id();
    });
    SetErrors(Fejl, fejl, false);
    return id;
}

// Replaces List (releasing the objects it held) by a new list of TCO from Values. The new list is made
// first, so that an object in both stays alive and is refreshed.
template<class TCO, class TValues>
void DovErstatListe(TKOVObjectList *&List, const TValues &Values)
{
    TKOVObjectList *gammel = List;
    // Should building the new list raise, List still points at the old one and nothing has been
    // released, so the caller is left with a usable list.
    List = ListFromStates(TCO::StaticClass(), ToStates(Values));
    // A null List is allowed and means that there is nothing to release, so the same call serves
    // the first fill and later replacements.
    if (gammel)
        FreeAndNilObjectList(gammel);
}

} // namespace

TDataoverforselFacadeCO::TDataoverforselFacadeCO() = default;

TDataoverforselFacadeCO::~TDataoverforselFacadeCO() = default;

void TDataoverforselFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<TDataoverforselFacadeStub>();
}

void TDataoverforselFacadeCO::Assign(TObject *Source)
{
    // A source of another type is passed over without an error, and so is null, because
    // dynamic_cast gives null for both.
    if (dynamic_cast<TDataoverforselFacadeCO *>(Source))
        inherited::Assign(Source);
}

// CreateNew makes the stub for a new object, and this makes it on first use for an object that did
// not go through CreateNew. Since CreateNew replaces the stub, a reference from here must not be
// kept across it. The methods below ask for it anew at each call.
TDataoverforselFacadeStub &TDataoverforselFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<TDataoverforselFacadeStub>();
    return *FStub;
}

// -- Consents and companies ------------------------------------------------------------------------------

TKOVObjectList *TDataoverforselFacadeCO::listTilladelserAfgiver(int SysNr)
{
    return ReadList<TTilladelseStateCO>([&] { return Stub().listTilladelserAfgiver(SysNr); });
}

TKOVObjectList *TDataoverforselFacadeCO::listTilladelserModtager(int SysNr)
{
    return ReadList<TTilladelseStateCO>([&] { return Stub().listTilladelserModtager(SysNr); });
}

void TDataoverforselFacadeCO::gemTilladelser(TTilladelseStateCO *Tilladelse, TMultiError *&Fejl)
{
    // SetErrors is called inside the guarded call, after the stub has returned. When the call
    // fails, Fejl keeps whatever the caller had in it, unlike the helpers that set it after the
    // guard.
    DovGem(Tilladelse, [&](const auto &Value) {
        generel::InvalidStateStates fejl;
        Stub().gemTilladelser(Value, fejl);
        SetErrors(Fejl, fejl, false);
    });
}

void TDataoverforselFacadeCO::gemTilladelserAgtefalle(TTilladelseStateCO *Tilladelse, TMultiError *&Fejl)
{
    // Follows the same path as gemTilladelser with the same object type. Only the server operation
    // differs, so the two should be changed together.
    DovGem(Tilladelse, [&](const auto &Value) {
        generel::InvalidStateStates fejl;
        Stub().gemTilladelserAgtefalle(Value, fejl);
        SetErrors(Fejl, fejl, false);
    });
}

bool TDataoverforselFacadeCO::skalDerOprettesTilladelseForAgtefalle(TTilladelseStateCO *Tilladelse)
{
    // Guarded gives back what the lambda returns, so a plain answer needs no list or object
    // helper. The question is put with the object's current value and can therefore be asked
    // before that value is saved.
    return Guarded(
        &HandleCallError, true, [&] { return Stub().skalDerOprettesTilladelseForAgtefalle(Tilladelse->GetState()); });
}

TBrugerRettighedForSamtykkeStateCO *TDataoverforselFacadeCO::hentBrugersRettighedForSamtykke(int SysNr)
{
    return ReadOne<TBrugerRettighedForSamtykkeStateCO>([&] { return Stub().hentBrugersRettighedForSamtykke(SysNr); });
}

void TDataoverforselFacadeCO::gemVirksomhedstilladelse(TVirksomhedsTilladelseStateCO *Virksomhed, bool Bekraeftet)
{
    // Bekraeftet is sent unchanged and no objections come back from this operation. A refusal can
    // only show as a failure, which is then reported on Virksomhed.
    DovGem(Virksomhed, [&](const auto &Value) { Stub().gemVirksomhedstilladelse(Value, Bekraeftet); });
}

TKOVObjectList *TDataoverforselFacadeCO::listVirksomhederModtager()
{
    return ReadList<TVirksomhedsTilladelseStateCO>([&] { return Stub().listVirksomhederModtager(); });
}

TKOVObjectList *TDataoverforselFacadeCO::listVirksomhederAfgiver()
{
    return ReadList<TVirksomhedsTilladelseStateCO>([&] { return Stub().listVirksomhederAfgiver(); });
}

TKOVObjectList *TDataoverforselFacadeCO::listAktiveVirksomheder()
{
    return ReadList<TVirksomhedsTilladelseStateCO>([&] { return Stub().listAktiveVirksomheder(); });
}

TKOVObjectList *TDataoverforselFacadeCO::listVirksomheder()
{
    return ReadList<TVirksomhedsTilladelseStateCO>([&] { return Stub().listVirksomheder(); });
}

TVirksomhedsTilladelseStateCO *TDataoverforselFacadeCO::findVirksomhedTilladelse(const QString &VirkId)
{
    return ReadOne<TVirksomhedsTilladelseStateCO>([&] { return Stub().findVirksomhedTilladelse(VirkId); });
}

TVirksomhedsTilladelseStateCO *TDataoverforselFacadeCO::findVirksomhedSamtykke(int ProjNr, int Virknr)
{
    return ReadOne<TVirksomhedsTilladelseStateCO>([&] { return Stub().findVirksomhedSamtykke(ProjNr, Virknr); });
}

int TDataoverforselFacadeCO::hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(int Cvr, int Dato, int ProjNr, int Virknr)
{
    return Guarded(&HandleCallError, true,
        [&] { return Stub().hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(Cvr, Dato, ProjNr, Virknr); });
}

TKOVObjectList *TDataoverforselFacadeCO::listEjendomFuldmagter(
    int Retning, int KredsNr, int EjendomNr, const QString &VirkId, qint64 DetailNr, int Suspenderet)
{
    return ReadList<TEjendomFuldmagterStateCO>(
        [&] { return Stub().listEjendomFuldmagter(Retning, KredsNr, EjendomNr, VirkId, DetailNr, Suspenderet); });
}

// -- Statistics and the status overview ------------------------------------------------------------------

TKOVObjectList *TDataoverforselFacadeCO::listAntalFuldmagterForEnKredsFordelPaVirksomheder(
    int KredsNr, qint64 &AntalIAlt)
{
    // AntalIAlt goes on to the stub by reference, so the count arrives in the caller's variable by
    // the time the list is returned.
    return ReadList<TFuldmagterPrKredsFordelPaVirksomhederStateCO>(
        [&] { return Stub().listAntalFuldmagterForEnKredsFordelPaVirksomheder(KredsNr, AntalIAlt); });
}

TKOVObjectList *TDataoverforselFacadeCO::listAntalFuldmagterFordeltPaAlleKredse(
    TVirksomhedsTilladelseStateCO *Virksomhed)
{
    return ReadList<TAntalFuldmagterFordeltPaAlleKredseStateCO>(
        [&] { return Stub().listAntalFuldmagterFordeltPaAlleKredse(Virksomhed->GetState()); });
}

TKOVObjectList *TDataoverforselFacadeCO::listAktiveEjendommeFordeltPaaKredse()
{
    return ReadList<TAktiveEjendommeFordeltPaaKredseStateCO>(
        [&] { return Stub().listAktiveEjendommeFordeltPaaKredse(); });
}

TKOVObjectList *TDataoverforselFacadeCO::listStatusOverblik(int Visning, const TKOVDate *DatoFra,
    const TKOVDate *DatoTil, const QString &Afgiver, const QString &FakturaNr, int Sortering,
    TStatusOverblikStateCO *&Overskrift1, TStatusOverblikStateCO *&Overskrift2)
{
    // Both headings are cleared before the call, so a failure leaves null and not a pointer from
    // an earlier reading.
    Overskrift1 = nullptr;
    Overskrift2 = nullptr;
    // The heading states live only inside this lambda, so their objects must be made here. The
    // rows are returned instead, and ReadList makes the objects for them.
    return ReadList<TStatusOverblikStateCO>([&] {
        StatusOverblikState foerste;
        StatusOverblikState anden;
        auto rows = Stub().listStatusOverblik(
            Visning, DatoTal(DatoFra), DatoTal(DatoTil), Afgiver, FakturaNr, Sortering, foerste, anden);
        // A heading may be missing from the answer. The state is tested before its id is read, and
        // a missing one gives the caller null.
        Overskrift1 = foerste ? GetObjectFromState<TStatusOverblikStateCO>(foerste->id(), foerste) : nullptr;
        Overskrift2 = anden ? GetObjectFromState<TStatusOverblikStateCO>(anden->id(), anden) : nullptr;
        return rows;
    });
}

// -- Deliveries and messages -----------------------------------------------------------------------------

TKOVObjectList *TDataoverforselFacadeCO::listLeveranceStatusVirksomhedDag(int Visning, int MaksLinier,
    const QString &VirkId, const TKOVDate *Dag, int &Antal1, int &Antal2, int &Antal3, int &Antal4,
    TKOVDate *HentetDato, TKOVTime *HentetKlok)
{
    // The stub delivers the fetch date and time as whole numbers, so they pass through two locals.
    // The caller's date and time objects are written only after the stub has returned and stay as
    // they were if the call fails.
    return ReadList<TLeveranceStatusStateCO>([&] {
        int dato = 0;
        int klok = 0;
        auto rows = Stub().listLeveranceStatusVirksomhedDag(
            Visning, MaksLinier, VirkId, DatoTal(Dag), Antal1, Antal2, Antal3, Antal4, dato, klok);
        // Either object may be null when the caller has no use for that part. The date and the
        // time are tested separately, so one can be asked for without the other.
        if (HentetDato)
            HentetDato->SetAsInteger(dato);
        if (HentetKlok)
            HentetKlok->SetAsInteger(klok);
        return rows;
    });
}

TKOVObjectList *TDataoverforselFacadeCO::listLeveranceFejllistePaaStatus(const QString &LeveranceId)
{
    return ReadList<TLeveranceFejllisteStateCO>([&] { return Stub().listLeveranceFejllistePaaStatus(LeveranceId); });
}

TKOVObjectList *TDataoverforselFacadeCO::findLeveringsfrekevens(const QString &VirkId)
{
    return ReadList<TLeveringsfrekevensStateCO>([&] { return Stub().findLeveringsfrekevens(VirkId); });
}

void TDataoverforselFacadeCO::gemLeveringsfrekevens(TLeveringsfrekevensStateCO *Frekvens)
{
    DovGem(Frekvens, [&](const auto &Value) { Stub().gemLeveringsfrekevens(Value); });
}

TLeveranceStatusStateCO *TDataoverforselFacadeCO::skiftStatusForLeveranceStatus(TLeveranceStatusStateCO *Status)
{
    // The row's value is sent and a single state comes back, read like any other single answer.
    // The caller should go on with the returned object, which is the one made from the server's
    // answer.
    return ReadOne<TLeveranceStatusStateCO>([&] { return Stub().skiftStatusForLeveranceStatus(Status->GetState()); });
}

void TDataoverforselFacadeCO::gemLeveranceStatus(TLeveranceStatusStateCO *Status)
{
    DovGem(Status, [&](const auto &Value) { Stub().gemLeveranceStatus(Value); });
}

void TDataoverforselFacadeCO::sletLeverance(TLeveranceStatusStateCO *Status, const QString &VirkId)
{
    // The delivery is named by its id together with VirkId and its value is not sent, so unsaved
    // changes in Status have no influence on the delete.
    DovSlet(Status, [&] { Stub().sletLeverance(Status->ObjectID(), VirkId); });
}

QString TDataoverforselFacadeCO::hentLeveranceSomXML(const QString &LeveranceId)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().hentLeveranceSomXML(LeveranceId); });
}

TKOVObjectList *TDataoverforselFacadeCO::listDataoverforselMeddelelse(
    int SystemNummer, int DatoFra, int DatoTil, TMultiError *&Fejl)
{
    // F is the objection list owned by DovListMedFejl. It is filled while the stub runs and handed
    // over to Fejl afterwards, a pattern shared by the other lists that report objections.
    return DovListMedFejl<TDataOverforselMeddelelseStateCO>(Fejl, [&](generel::InvalidStateStates &F) {
        return Stub().listDataoverforselMeddelelse(SystemNummer, DatoFra, DatoTil, F);
    });
}

// -- Goods texts, groups, help texts ---------------------------------------------------------------------

TKOVObjectList *TDataoverforselFacadeCO::listMangledeVaretekster()
{
    return ReadList<TMangledeVaretekstStateCO>([&] { return Stub().listMangledeVaretekster(); });
}

TVaredeltekstDialogStateCO *TDataoverforselFacadeCO::listVaredeltekster(
    const QString &Varetekst, const QString &KoebSalgFilter, const QString &Varedeltekst)
{
    return ReadOne<TVaredeltekstDialogStateCO>(
        [&] { return Stub().listVaredeltekster(Varetekst, KoebSalgFilter, Varedeltekst); });
}

void TDataoverforselFacadeCO::gemVaredeltekster(TVaredeltekstStateCO *Deltekst)
{
    // A failure is handled as a call error and is not recorded on Deltekst, unlike the saves
    // through DovGem. Nothing is read back, so the object keeps the values it was sent with.
    Guarded(&HandleCallError, true, [&] { Stub().gemVaredeltekster(Deltekst->GetState()); });
}

void TDataoverforselFacadeCO::sletVaredeltekster(TVaredeltekstStateCO *Deltekst)
{
    DovSlet(Deltekst, [&] { Stub().sletVaredeltekster(Deltekst->GetState()); });
}

TKOVObjectList *TDataoverforselFacadeCO::findAlleVareTilGruppeSomIndeholderVareTekst(const QString &Varetekst,
    KSKode Kode, int Hovedgruppe, bool PaaGruppe, int Undergruppe, const QString &CvrLeverandor)
{
    return ReadList<TVareTilGruppeStateCO>([&] {
        // The stub wants PaaGruppe before Hovedgruppe, the reverse of this method's own
        // parameters. A bool and an int convert to each other silently, so a swapped pair would
        // still compile and ask for the wrong group.
        return Stub().findAlleVareTilGruppeSomIndeholderVareTekst(
            Varetekst, Kode, PaaGruppe, Hovedgruppe, Undergruppe, CvrLeverandor);
    });
}

void TDataoverforselFacadeCO::gemVareTilGruppe(TVareTilGruppeStateCO *Kobling, bool PaaGruppe)
{
    // The object takes in the stored value itself, so the helper's return value is dropped. A
    // caller learns of a failure through the handler and the object, not through a result.
    DovGemOgHent(Kobling, [&](const auto &Value) { return Stub().gemVareTilGruppe(PaaGruppe, Value); });
}

bool TDataoverforselFacadeCO::vareTilGruppeGemt(TVareTilGruppeStateCO *Kobling, bool PaaGruppe)
{
    // A link is known by its company, goods text, part text and kind of trade; it names its group by the numbers
    // or by the supplier.
    dataoverforsel::VareTilGruppeStateArray gemte;
    // The read names only the goods text and the kind of trade; the group numbers are sent as null
    // and the supplier as empty text. The group, company and part text are compared below instead.
    Guarded(&HandleCallError, true, [&] {
        gemte = Stub().findAlleVareTilGruppeSomIndeholderVareTekst(Kobling->varetekst().trimmed(),
            Kobling->koebSalgKode(), true, TQ27CorbaObject::NullInt, TQ27CorbaObject::NullInt, QString());
    });
    return TagGemt(Kobling, gemte, [&](const dataoverforsel::TVareTilGruppeState &Gemt) {
        // Texts are compared without regard to case or outer blanks: a sent " Foder" matches a
        // stored "FODER". Company ids and CVR numbers are trimmed as well, but must otherwise be
        // identical.
        const auto samme = [](const QString &A, const QString &B) {
            return A.trimmed().compare(B.trimmed(), Qt::CaseInsensitive) == 0;
        };
        // Only the way of naming the group that was used for the save is compared. With PaaGruppe
        // the two numbers must agree and the supplier is ignored; without it the supplier must
        // agree and the numbers are ignored.
        const bool gruppe = PaaGruppe
            ? Gemt.hovedgruppe() == Kobling->hovedgruppe() && Gemt.undergruppe() == Kobling->undergruppe()
            : Gemt.cvrLeverandor().trimmed() == Kobling->cvrLeverandor().trimmed();
        return gruppe && Gemt.virkId().trimmed() == Kobling->virkId().trimmed()
            && samme(Gemt.varetekst(), Kobling->varetekst()) && samme(Gemt.deltekst(), Kobling->deltekst())
            && Gemt.koebSalgKode() == Kobling->koebSalgKode();
    });
}

void TDataoverforselFacadeCO::sletVirksomhedskoblingForVare(TVareTilGruppeStateCO *Kobling)
{
    // The id is read inside the lambda, which DovSlet runs before it deletes the object on the
    // client.
    DovSlet(Kobling, [&] { Stub().sletVirksomhedskoblingForVare(Kobling->ObjectID()); });
}

TKOVObjectList *TDataoverforselFacadeCO::findAlleVirksomhederSomAnvenderVaretekst(const QString &Varetekst)
{
    return ReadList<TVirksomhedsTilladelseStateCO>(
        [&] { return Stub().findAlleVirksomhederSomAnvenderVaretekst(Varetekst); });
}

TKOVObjectList *TDataoverforselFacadeCO::listGrupper(bool PaaGruppe, bool VisAlle, int Hovedgruppe, int Undergruppe,
    const QString &CvrLeverandor, const QString &GruppeTekst, int KontoGrund, int KontoSpec, int KredsNr,
    int SystemNummer)
{
    return ReadList<TGruppeStateCO>([&] {
        return Stub().listGrupper(PaaGruppe, VisAlle, Hovedgruppe, Undergruppe, CvrLeverandor, GruppeTekst, KontoGrund,
            KontoSpec, KredsNr, SystemNummer);
    });
}

void TDataoverforselFacadeCO::gemGruppe(TGruppeStateCO *Gruppe)
{
    DovGemOgHent(Gruppe, [&](const auto &Value) { return Stub().gemGruppe(Value); });
}

bool TDataoverforselFacadeCO::gruppeGemt(TGruppeStateCO *Gruppe)
{
    // A group is known by its numbers and its supplier's CVR number.
    dataoverforsel::GruppeStateArray gemte;
    // The read is narrowed to the group's two numbers, while the supplier is sent as empty text.
    // Supplier and group text are therefore compared afterwards, on the rows that come back.
    Guarded(&HandleCallError, true, [&] {
        gemte = Stub().listGrupper(true, true, Gruppe->hovedgruppe(), Gruppe->undergruppe(), QString(), QString(),
            TQ27CorbaObject::NullInt, TQ27CorbaObject::NullInt, -1, -1);
    });
    // The group text must match in case, unlike the goods texts in vareTilGruppeGemt: "Foder" and
    // "foder" are different here. Only outer blanks are disregarded.
    return TagGemt(Gruppe, gemte, [&](const dataoverforsel::TGruppeState &Gemt) {
        return Gemt.hovedgruppe() == Gruppe->hovedgruppe() && Gemt.undergruppe() == Gruppe->undergruppe()
            && Gemt.cvrLeverandor().trimmed() == Gruppe->cvrLeverandor().trimmed()
            && Gemt.huTekst().trimmed() == Gruppe->huTekst().trimmed();
    });
}

void TDataoverforselFacadeCO::sletGruppe(TGruppeStateCO *Gruppe)
{
    // A group is deleted by saving it with its slet mark set, so DovSlet does not fit: a failure
    // must also undo the mark. That is why the handler is a lambda of its own and not one of the
    // named handlers.
    Guarded(
        [&](const std::exception &E) {
            // The mark comes off before the error is handled, because HandleObjectSaveError may
            // raise and nothing after it would then run. A mark left behind would make a later
            // ordinary save of the group delete it.
            Gruppe->Setslet(false);
            HandleObjectSaveError(E, Gruppe);
        },
        [&] {
            // The mark must be set before GetState, since the value sent is what tells the server
            // to delete. The client object goes last, once the server has accepted the call.
            Gruppe->Setslet(true);
            Stub().gemGruppe(Gruppe->GetState());
            Gruppe->DeleteObject(nullptr);
        });
}

TKOVObjectList *TDataoverforselFacadeCO::listHjaelpeVaretekster(int SystemNummer)
{
    return ReadList<THjelpeVaretekstStateCO>([&] { return Stub().listHjaelpeVaretekster(SystemNummer); });
}

void TDataoverforselFacadeCO::sletHjaelpeVaretekst(THjelpeVaretekstStateCO *Tekst)
{
    FacadeCalls::DeleteOne(Tekst, false, [&] { Stub().sletHjaelpeVaretekst(Tekst->GetState()); });
}

// -- Posting rules ---------------------------------------------------------------------------------------

TKOVObjectList *TDataoverforselFacadeCO::listKonteringsreglerForOverforselsplan(
    const QString &GruppeId, int KredsNr, int SystemNummer)
{
    return ReadList<TKonteringsreglStateCO>(
        [&] { return Stub().listKonteringsreglerForOverforselsplan(GruppeId, KredsNr, SystemNummer); });
}

TKOVObjectList *TDataoverforselFacadeCO::listIndividuelKonteringsregler(
    int SystemNummer, const QString &Varetekst, int ReferenceNr)
{
    return ReadList<TKonteringsreglStateCO>(
        [&] { return Stub().listIndividuelKonteringsregler(SystemNummer, Varetekst, ReferenceNr); });
}

TKOVObjectList *TDataoverforselFacadeCO::listKonteringsregler(int SystemNummer, const QString &Varetekst)
{
    return ReadList<TKonteringsreglStateCO>([&] { return Stub().listKonteringsregler(SystemNummer, Varetekst); });
}

void TDataoverforselFacadeCO::gemKonteringsregl(bool Individuel, TKonteringsreglStateCO *Regel)
{
    // Individuel travels beside the value and is not read from the rule, so the caller must pass
    // the kind that belongs to Regel.
    DovGemOgHent(Regel, [&](const auto &Value) { return Stub().gemKonteringsregl(Individuel, Value); });
}

void TDataoverforselFacadeCO::sletIndividuelKonteringsregl(TKonteringsreglStateCO *Regel)
{
    // A rule of another level is left alone: no server call is made, no error is set and the
    // client object stays. The method returns nothing, so a caller that needs to know must test
    // the level itself.
    if (Regel->ejerNiveauKode() != NiveauKode::EJENDOMSINDIVIDUELNIVEAU)
        return;
    DovSlet(Regel, [&] { Stub().sletIndividuelKonteringsregl(Regel->GetState()); });
}

QString TDataoverforselFacadeCO::hentOvfPlanTekst(int OverforselsplanNr)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().hentOvfPlanTekst(OverforselsplanNr); });
}

// -- Loans -----------------------------------------------------------------------------------------------

TKOVObjectList *TDataoverforselFacadeCO::listLaanRegelGruppe(const QString &IsinKode)
{
    return ReadList<TLaanRegelGruppeStateCO>([&] { return Stub().listLaanRegelGruppe(IsinKode); });
}

TKOVObjectList *TDataoverforselFacadeCO::listLaanRegler(int KredsNr, int SystemNummer)
{
    return ReadList<TLaanRegelStateCO>([&] { return Stub().listLaanRegler(KredsNr, SystemNummer); });
}

void TDataoverforselFacadeCO::listLaanTilKonto(int KredsNr, int SystemNummer, TLaanRegelStateCO *Regel,
    TKOVObjectList *&Omsaetning, TKOVObjectList *&Status, TKOVObjectList *&Efterpostering)
{
    // The three lists are assigned together after the server has answered, so a failed call leaves
    // the caller's pointers untouched. Lists they pointed to are not released here, as they are in
    // gemLaanTilKonto, so the pointers should not hold lists the caller still has to free.
    Guarded(&HandleCallError, true, [&] {
        LaanTilKontoStateArray omsaetning;
        LaanTilKontoStateArray status;
        LaanTilKontoStateArray efterpostering;
        Stub().listLaanTilKonto(KredsNr, SystemNummer, Regel->GetState(), omsaetning, status, efterpostering);
        Omsaetning = ListFromStates(TLaanTilKontoStateCO::StaticClass(), ToStates(omsaetning));
        Status = ListFromStates(TLaanTilKontoStateCO::StaticClass(), ToStates(status));
        Efterpostering = ListFromStates(TLaanTilKontoStateCO::StaticClass(), ToStates(efterpostering));
    });
}

void TDataoverforselFacadeCO::gemLaanRegel(int KredsNr, int SystemNummer, TLaanRegelStateCO *Regel)
{
    // District and property are sent beside the loan's value. laanRegelGemt must be given the same
    // two numbers, because it looks for the loan in the list they select.
    DovGemOgHent(Regel, [&](const auto &Value) { return Stub().gemLaanRegel(KredsNr, SystemNummer, Value); });
}

bool TDataoverforselFacadeCO::laanRegelGemt(int KredsNr, int SystemNummer, TLaanRegelStateCO *Regel)
{
    dataoverforsel::LaanRegelStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listLaanRegler(KredsNr, SystemNummer); });
    // The server stores a new loan however like an older one it is, and the screen holds the loans of the list it
    // reads: a loan not held that holds every field sent is the one sent, a stored one holds the change when it
    // holds them. The level and the marks of change are the server's, and a loan without an id of its own takes
    // its row's; the private share is stored in hundredths.
    const dataoverforsel::LaanRegelState sendt = Regel->GetState();
    // The private share is left out of the exact comparison because rounding would make it fail. A
    // sent 33.333 stored as 33.33 differs by 0.003 and matches, while a stored 33.34 differs by
    // 0.007 and does not.
    const auto holder = [&](const dataoverforsel::TLaanRegelState &Gemt) {
        return FacadeCalls::HolderSendte(Gemt, *sendt, {"privPct"}) && qAbs(Gemt.privPct() - Regel->privPct()) < 0.005;
    };
    // A new loan has no server id to look for, so TagGemt has to find it among the rows by its
    // contents. For a stored loan the id settles which row to look at.
    if (TKOVCorbaObject::IsNewID(Regel))
        return TagGemt(Regel, gemte, holder);
    for (const auto &gemt : std::as_const(gemte)) {
        // The id alone proves nothing for a stored loan, since the row was there before the save.
        // Only when the row also holds the sent values has the change arrived. Empty entries in
        // the array are skipped.
        if (gemt && gemt->id() == Regel->ObjectID() && holder(*gemt)) {
            FacadeCalls::TakeAnswer(Regel, gemt);
            // The loan has turned out to be stored, so an error left on it by the save no longer
            // applies and is removed once the stored value has been taken in.
            TQ27CorbaObject::ClearError(Regel);
            return true;
        }
    }
    // Reached when the loan's id is not in the list or its row lacks the sent values. The object
    // and any error on it are then left as they were.
    return false;
}

void TDataoverforselFacadeCO::gemLaanTilKonto(int KredsNr, int SystemNummer, TLaanTilKontoStateCO *Linie,
    TLaanRegelStateCO *Regel, TKOVObjectList *&Omsaetning, TKOVObjectList *&Status, TKOVObjectList *&Efterpostering)
{
    // A failure is recorded on Linie. Regel only supplies its value for the call and is neither
    // reloaded nor marked.
    Guarded(&HandleObjectSaveError, Linie, [&] {
        LaanTilKontoStateArray omsaetning;
        LaanTilKontoStateArray status;
        LaanTilKontoStateArray efterpostering;
        Stub().gemLaanTilKonto(
            KredsNr, SystemNummer, Linie->GetState(), Regel->GetState(), omsaetning, status, efterpostering);
        // The lists are replaced only after the stub has returned, so a failed save leaves all
        // three old ones in place. After a save, pointers into the old lists, including Linie if
        // it came from one, are good only if something else still holds the object. The incoming
        // pointers must be null or valid lists.
        DovErstatListe<TLaanTilKontoStateCO>(Omsaetning, omsaetning);
        DovErstatListe<TLaanTilKontoStateCO>(Status, status);
        DovErstatListe<TLaanTilKontoStateCO>(Efterpostering, efterpostering);
    });
}

void TDataoverforselFacadeCO::listLaanOpsaetning(TKOVObjectList *&Forrent, TKOVObjectList *&Valuta,
    TKOVObjectList *&Princip, TKOVObjectList *&VirkPriv, TKOVObjectList *&Ejer)
{
    // One call fills all five lists, and they are assigned only after it has returned. As in
    // listLaanTilKonto, earlier lists behind the pointers are not released here.
    Guarded(&HandleCallError, true, [&] {
        LaanForrentStateArray forrent;
        LaanValutaStateArray valuta;
        LaanPrincipStateArray princip;
        LaanVirkPrivStateArray virkPriv;
        LaanEjerStateArray ejer;
        Stub().listLaanOpsaetning(forrent, valuta, princip, virkPriv, ejer);
        Forrent = ListFromStates(TLaanForrentStateCO::StaticClass(), ToStates(forrent));
        Valuta = ListFromStates(TLaanValutaStateCO::StaticClass(), ToStates(valuta));
        Princip = ListFromStates(TLaanPrincipStateCO::StaticClass(), ToStates(princip));
        VirkPriv = ListFromStates(TLaanVirkPrivStateCO::StaticClass(), ToStates(virkPriv));
        Ejer = ListFromStates(TLaanEjerStateCO::StaticClass(), ToStates(ejer));
    });
}

void TDataoverforselFacadeCO::sletLaan(TLaanRegelStateCO *Regel)
{
    DovSlet(Regel, [&] { Stub().sletLaan(Regel->ObjectID()); });
}

// -- Invoice print data ----------------------------------------------------------------------------------

void TDataoverforselFacadeCO::hentUdskDataFaktura(
    const QString &LeveranceId, TKOVObjectList *&Linier, TUdskDataoverfoerselFakturaStateCO *&Faktura)
{
    // The answer is collected in locals and converted after the guard. If the call fails and the
    // handler returns, Linier is still set, built from no lines, and Faktura becomes null, so
    // neither keeps a pointer from an earlier invoice.
    UdskDataoverfoerselFakturaState hoved;
    UdskDataoverfoerselFakturalinieStateArray linier;
    Guarded(&HandleCallError, true, [&] { Stub().hentUdskDataFaktura(LeveranceId, hoved, linier); });
    Linier = ListFromStates(TUdskDataoverfoerselFakturalinieStateCO::StaticClass(), ToStates(linier));
    // The server may answer without an invoice head. Its id can be read only when there is one,
    // and null tells the caller that there is none.
    Faktura = hoved ? GetObjectFromState<TUdskDataoverfoerselFakturaStateCO>(hoved->id(), hoved) : nullptr;
}

void TDataoverforselFacadeCO::hentUdskDataFakturaFraKassereg(int SystemNummer, const QString &Idfelt1,
    const TKOVDate *PosteringsDato, int BilagPostering, int Idfelt2, TKOVObjectList *&Linier,
    TUdskDataoverfoerselFakturaStateCO *&Faktura)
{
    UdskDataoverfoerselFakturaState hoved;
    UdskDataoverfoerselFakturalinieStateArray linier;
    // The posting is named by several fields here and not by a delivery id, but the answer has the
    // same shape as in hentUdskDataFaktura and is converted in the same way. The posting date is
    // sent as a number.
    Guarded(&HandleCallError, true, [&] {
        Stub().hentUdskDataFakturaFraKassereg(
            SystemNummer, Idfelt1, DatoTal(PosteringsDato), BilagPostering, Idfelt2, hoved, linier);
    });
    Linier = ListFromStates(TUdskDataoverfoerselFakturalinieStateCO::StaticClass(), ToStates(linier));
    Faktura = hoved ? GetObjectFromState<TUdskDataoverfoerselFakturaStateCO>(hoved->id(), hoved) : nullptr;
}

// -- Customer segments and predictions -------------------------------------------------------------------

TKOVObjectList *TDataoverforselFacadeCO::listKundesegmenterMedType(QChar SegmentType)
{
    return ReadList<TKundesegmentStateCO>([&] { return Stub().listKundesegmenterMedType(SegmentType); });
}

TKOVObjectList *TDataoverforselFacadeCO::listAlleKundesegmenter()
{
    return ReadList<TKundesegmentStateCO>([&] { return Stub().listAlleKundesegmenter(); });
}

TKOVObjectList *TDataoverforselFacadeCO::listValgteKundesegmenter(int SystemNummer)
{
    return ReadList<TKundesegmentStateCO>([&] { return Stub().listValgteKundesegmenter(SystemNummer); });
}

TKOVObjectList *TDataoverforselFacadeCO::listKundeSegmenterOgKontering(int GenerelKontogrund, int GenerelKontospec,
    int SegmentKontogrund, int SegmentKontospec, const TKOVObjectList *Kundesegmenter)
{
    // The states are taken from the client list before the guarded read begins, so a failure while
    // collecting them is not treated as a failed server call. The lambda then only refers to the
    // finished array.
    const auto segmenter = FacadeCalls::StatesOf<TKundesegmentStateCO>(Kundesegmenter);
    return ReadList<TKundesegmentKonteringStateCO>([&] {
        return Stub().listKundeSegmenterOgKontering(
            GenerelKontogrund, GenerelKontospec, SegmentKontogrund, SegmentKontospec, segmenter);
    });
}

TKundesegmentKonteringStateCO *TDataoverforselFacadeCO::saveKundesegmentKontering(
    TKundesegmentKonteringStateCO *Kontering)
{
    // The caller gets Kontering itself back, reloaded from the answer, or null when the save
    // failed and the handler returned. The pointer is not a new object to be released separately.
    return DovGemOgHent(Kontering, [&](const auto &Value) { return Stub().saveKundesegmentKontering(Value); });
}

TKundesegmentStateCO *TDataoverforselFacadeCO::saveKundesegment(TKundesegmentStateCO *Segment)
{
    return DovGemOgHent(Segment, [&](const auto &Value) { return Stub().saveKundesegment(Value); });
}

bool TDataoverforselFacadeCO::kundesegmentGemt(TKundesegmentStateCO *Segment, const TKOVObjectList *Kendte)
{
    // The server numbers a segment sent without a number itself and takes any number of segments alike, so only
    // one the screen had not read is the one sent.
    dataoverforsel::KundesegmentStateArray gemte;
    // All segments are read, since a segment sent without a number gives no key to narrow the
    // search by.
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listAlleKundesegmenter(); });
    return TagGemt(Segment, gemte, [&](const dataoverforsel::TKundesegmentState &Gemt) {
        // A number of 0 or below means that none was chosen, so any stored number is accepted:
        // sent 0 matches a stored 412, but sent 7 does not. The sent name is trimmed, and the type
        // is trimmed and upper-cased before comparison, while the stored texts are taken as they
        // are, so a sent " b" matches a stored "B".
        return (Segment->kundeSegment() <= 0 || Gemt.kundeSegment() == Segment->kundeSegment())
            && Gemt.segmentNavn() == Segment->segmentNavn().trimmed()
            && Gemt.segmentType() == Segment->segmentType().trimmed().toUpper()
            && Gemt.sortering() == Segment->sortering() && Gemt.referenceNr() == Segment->referenceNr()
            && Gemt.kanIkkeKombineres() == Segment->kanIkkeKombineres() && !FacadeCalls::ErKendt(Kendte, Gemt.id());
    });
}

void TDataoverforselFacadeCO::deleteKundesegmentKontering(TKundesegmentKonteringStateCO *Kontering)
{
    // Only the server's copy is deleted. The client object stays and the error is not recorded on
    // it, so the caller has to remove it from its own lists after a successful return.
    Guarded(&HandleSaveError, static_cast<TKOVForretningsKlasse *>(nullptr),
        [&] { Stub().deleteKundesegmentKontering(Kontering->GetState()); });
}

void TDataoverforselFacadeCO::deleteKundesegment(TKundesegmentStateCO *Segment)
{
    // Works like deleteKundesegmentKontering: the failure is raised without an object, and Segment
    // is still there on the client afterwards.
    Guarded(&HandleSaveError, static_cast<TKOVForretningsKlasse *>(nullptr),
        [&] { Stub().deleteKundesegment(Segment->GetState()); });
}

TMachinelearningKontoStateCO *TDataoverforselFacadeCO::findMachineLearningKontoOnPredId(
    const QString &PredictionId, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    // The lambda fills fejl while ReadOne runs, so the objections can be handed over only after
    // it. They reach the caller also when no account was found and konto is null.
    auto *konto = ReadOne<TMachinelearningKontoStateCO>(
        [&] { return Stub().findMachineLearningKontoOnPredId(PredictionId, fejl); }, false);
    SetErrors(Fejl, fejl, false);
    return konto;
}

// -- District mailboxes ----------------------------------------------------------------------------------

TKOVObjectList *TDataoverforselFacadeCO::ListKredsPostkasser()
{
    // The handler is passed in explicitly so that HandleCallError gets false, the same choice
    // PostkasseKald makes for the other mailbox calls.
    return ReadList<TKredsPostkasseStateCO>(
        [&] { return Stub().ListKredsPostkasser(); }, [](const std::exception &E) { HandleCallError(E, false); });
}

// Runs the mailbox operation given as a pointer to a stub member. The three public methods differ
// only in which member they pass, and an operation fits if it takes the mailbox value and a list
// for objections. The mailbox is neither reloaded nor deleted on the client, whatever the
// operation.
template<class TOperation>
void TDataoverforselFacadeCO::PostkasseKald(
    TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl, TOperation Operation)
{
    // Cleared first, so the caller cannot mistake an error object from an earlier call for an
    // answer to this one.
    Fejl = nullptr;
    generel::InvalidStateStates fejl;
    // When the call fails and the handler returns, the method ends here with Fejl still null. Null
    // therefore means that there are no objections to show, and does not by itself prove that the
    // mailbox was stored.
    if (!Guarded(&HandleCallError, false, [&] { (Stub().*Operation)(Postkasse->GetState(), fejl); }))
        return;
    // An error object is made only when there is something in it, so callers can test Fejl against
    // null. The false makes the entries errors and not questions.
    if (!fejl.isEmpty())
        Fejl = lavPosteringError(fejl, false);
}

void TDataoverforselFacadeCO::GemKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl)
{
    PostkasseKald(Postkasse, Fejl, &TDataoverforselFacadeStub::GemKredsPostkasse);
}

void TDataoverforselFacadeCO::SletKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl)
{
    PostkasseKald(Postkasse, Fejl, &TDataoverforselFacadeStub::SletKredsPostkasse);
}

void TDataoverforselFacadeCO::OpretKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl)
{
    PostkasseKald(Postkasse, Fejl, &TDataoverforselFacadeStub::OpretKredsPostkasse);
}

TPosteringError *TDataoverforselFacadeCO::lavPosteringError(
    const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions)
{
    return TPosteringError::Create(InvalidStates, AsQuestions);
}

// -- Rules of automatic posting --------------------------------------------------------------------------

TKOVObjectList *TDataoverforselFacadeCO::listVaretekstMoms(const QString &VareTekst, KSKode Kode, int KontoMomsLand,
    const QString &TekstType, const QString &VirkId, const QString &Leverandorcvr, bool FraHovedmenu,
    TMultiError *&Fejl)
{
    return DovListMedFejl<TVaretekstMomsStateCO>(Fejl, [&](generel::InvalidStateStates &F) {
        return Stub().listVaretekstMoms(
            VareTekst, Kode, KontoMomsLand, TekstType, VirkId, Leverandorcvr, FraHovedmenu, F);
    });
}

TKOVObjectList *TDataoverforselFacadeCO::listVaretekstIndividuel(const QString &VareTekst, KSKode Kode, int KontoGrund,
    int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId, int SystemNummer,
    TMultiError *&Fejl)
{
    return DovListMedFejl<TVaretekstIndividuelStateCO>(Fejl, [&](generel::InvalidStateStates &F) {
        return Stub().listVaretekstIndividuel(
            VareTekst, Kode, KontoGrund, KontoSpec, VisBlanke, TekstType, VirkId, SystemNummer, F);
    });
}

TKOVObjectList *TDataoverforselFacadeCO::listVaretekstIndividuelPeriode(const QString &VareTekst, KSKode Kode,
    int KontoGrund, int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId, int SystemNummer,
    int DatoFra, int DatoTil, TMultiError *&Fejl)
{
    return DovListMedFejl<TVaretekstIndividuelStateCO>(Fejl, [&](generel::InvalidStateStates &F) {
        return Stub().listVaretekstIndividuelPeriode(
            VareTekst, Kode, KontoGrund, KontoSpec, VisBlanke, TekstType, VirkId, SystemNummer, DatoFra, DatoTil, F);
    });
}

TKOVObjectList *TDataoverforselFacadeCO::listVaretekstIndividuelLand(const QString &VareTekst, KSKode Kode,
    int KontoGrund, int KontoSpec, bool VisBlanke, const QString &TekstType, const QString &VirkId, TMultiError *&Fejl)
{
    return DovListMedFejl<TLandsVaretekstIndividuelStateCO>(Fejl, [&](generel::InvalidStateStates &F) {
        return Stub().listVaretekstIndividuelLand(
            VareTekst, Kode, KontoGrund, KontoSpec, VisBlanke, TekstType, VirkId, F);
    });
}

TKOVObjectList *TDataoverforselFacadeCO::listVaretekstKontokobling(
    const QString &VareTekst, KSKode Kode, const QString &TekstType, const QString &VirkId, TMultiError *&Fejl)
{
    return DovListMedFejl<TVaretekstKontokoblingStateCO>(Fejl, [&](generel::InvalidStateStates &F) {
        return Stub().listVaretekstKontokobling(VareTekst, Kode, TekstType, VirkId, F);
    });
}

TKOVObjectList *TDataoverforselFacadeCO::listVaretekstDrop(
    const QString &VareTekst, KSKode Kode, const QString &VirkId, TMultiError *&Fejl)
{
    return DovListMedFejl<TVaretekstDropStateCO>(
        Fejl, [&](generel::InvalidStateStates &F) { return Stub().listVaretekstDrop(VareTekst, Kode, VirkId, F); });
}

TKOVObjectList *TDataoverforselFacadeCO::listLeverandoer(const QString &Navn, int Bilagsnr, int Cvr, TMultiError *&Fejl)
{
    return DovListMedFejl<TLeverandoerStateCO>(
        Fejl, [&](generel::InvalidStateStates &F) { return Stub().listLeverandoer(Navn, Bilagsnr, Cvr, F); });
}

TKOVObjectList *TDataoverforselFacadeCO::listMellemregningKonto(
    int KredsNr, int SystemNummer, int Bilagsnr, int Cvr, [[maybe_unused]] int Udvalg, TMultiError *&Fejl)
{
    return DovListMedFejl<TMellemregningKontoStateCO>(Fejl, [&](generel::InvalidStateStates &F) {
        // The server is sent 1 whatever Udvalg holds. mellemregningKontoGemt sends the same 1, so
        // the check after a save reads the same selection as the screen's list.
        return Stub().listMellemregningKonto(KredsNr, SystemNummer, Bilagsnr, Cvr, 1, F);
    });
}

TKOVObjectList *TDataoverforselFacadeCO::listBilagskonteringRegler(int SystemNummer, const QString &Tekst,
    const QString &VirkId, int CvrNummer, int KontoGrund, int KontoSpec, int Sted, int Prodgren)
{
    // This operation gives no objections, so the plain read is enough and the method has no Fejl
    // to fill.
    return ReadList<TBilagskonteringRegelStateCO>([&] {
        return Stub().listBilagskonteringRegler(
            SystemNummer, Tekst, VirkId, CvrNummer, KontoGrund, KontoSpec, Sted, Prodgren);
    });
}

TVaretekstMomsStateCO *TDataoverforselFacadeCO::saveVaretekstMoms(
    TVaretekstMomsStateCO *Regel, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    // S collects the questions and F the objections, in the order DovGemRegel passes them. Both
    // have the same type, so exchanging them would compile and show questions as errors, and would
    // also reload the rule while questions are open.
    return DovGemRegel(Regel, Spoergsmaal, Fejl,
        [&](const auto &Value, auto &S, auto &F) { return Stub().saveVaretekstMoms(Value, S, F); });
}

TVaretekstIndividuelStateCO *TDataoverforselFacadeCO::saveVaretekstIndividuelUdenMoms(
    TVaretekstIndividuelStateCO *Regel, int SeNr, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    // SeNr belongs to the call and not to the rule's value, so DovGemRegel knows nothing of it and
    // the lambda has to add it. The save with VAT takes the same path with another operation.
    return DovGemRegel(Regel, Spoergsmaal, Fejl,
        [&](const auto &Value, auto &S, auto &F) { return Stub().saveVaretekstIndividuelUdenMoms(Value, SeNr, S, F); });
}

TVaretekstIndividuelStateCO *TDataoverforselFacadeCO::saveVaretekstIndividuelMedMoms(
    TVaretekstIndividuelStateCO *Regel, int SeNr, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return DovGemRegel(Regel, Spoergsmaal, Fejl,
        [&](const auto &Value, auto &S, auto &F) { return Stub().saveVaretekstIndividuelMedMoms(Value, SeNr, S, F); });
}

TLandsVaretekstIndividuelStateCO *TDataoverforselFacadeCO::saveVaretekstIndividuelLand(
    TLandsVaretekstIndividuelStateCO *Regel, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return DovGemRegel(Regel, Spoergsmaal, Fejl,
        [&](const auto &Value, auto &S, auto &F) { return Stub().saveVaretekstIndividuelLand(Value, S, F); });
}

TVaretekstKontokoblingStateCO *TDataoverforselFacadeCO::saveVaretekstKontokobling(
    TVaretekstKontokoblingStateCO *Regel, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return DovGemRegel(Regel, Spoergsmaal, Fejl,
        [&](const auto &Value, auto &S, auto &F) { return Stub().saveVaretekstKontokobling(Value, S, F); });
}

TVaretekstDropStateCO *TDataoverforselFacadeCO::saveVaretekstDrop(
    TVaretekstDropStateCO *Regel, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return DovGemRegel(Regel, Spoergsmaal, Fejl,
        [&](const auto &Value, auto &S, auto &F) { return Stub().saveVaretekstDrop(Value, S, F); });
}

TLeverandoerStateCO *TDataoverforselFacadeCO::saveLeverandoer(
    TLeverandoerStateCO *Leverandoer, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return DovGemRegel(Leverandoer, Spoergsmaal, Fejl,
        [&](const auto &Value, auto &S, auto &F) { return Stub().saveLeverandoer(Value, S, F); });
}

TMellemregningKontoStateCO *TDataoverforselFacadeCO::saveMellemregningKonto(
    TMellemregningKontoStateCO *Konto, TMultiError *&Spoergsmaal, TMultiError *&Fejl)
{
    return DovGemRegel(Konto, Spoergsmaal, Fejl,
        [&](const auto &Value, auto &S, auto &F) { return Stub().saveMellemregningKonto(Value, S, F); });
}

TBilagskonteringRegelStateCO *TDataoverforselFacadeCO::saveBilagskonteringRegel(
    TBilagskonteringRegelStateCO *Regel, TMultiError *&Spoergsmaal)
{
    // The operation asks questions but gives no objections. DovGemRegel still needs somewhere to
    // put its error list, so a local pointer takes it, and the lambda leaves its third argument
    // unnamed because nothing is written there.
    TMultiError *ingen = nullptr;
    return DovGemRegel(Regel, Spoergsmaal, ingen,
        [&](const auto &Value, auto &S, auto &) { return Stub().saveBilagskonteringRegel(Value, S); });
}

bool TDataoverforselFacadeCO::varetekstMomsGemt(TVaretekstMomsStateCO *Regel)
{
    // The list operation takes the supplier's number as text. A number above 0 is written out,
    // 7654321 as "7654321", and 0 or less becomes empty text and not "0".
    const QString cvr = Regel->leverandorcvr() > 0 ? QString::number(Regel->leverandorcvr()) : QString();
    return DovRegelGemt(Regel, [&](auto &Fejl) {
        return Stub().listVaretekstMoms(
            Regel->vareTekst(), Regel->koebsalgKode(), 0, Regel->tekstType(), Regel->virkId(), cvr, false, Fejl);
    });
}

bool TDataoverforselFacadeCO::varetekstIndividuelGemt(TVaretekstIndividuelStateCO *Regel)
{
    return DovRegelGemt(Regel, [&](auto &Fejl) {
        // The account is sent as 0 and 0, not as the rule's own, and blank ones are asked for too.
        // The read thus goes by the rule's key, and the account is judged afterwards with the
        // other sent fields in DovRegelGemt.
        return Stub().listVaretekstIndividuel(Regel->vareTekst(), Regel->koebsalgKode(), 0, 0, true, Regel->tekstType(),
            Regel->virkId(), Regel->systemNummer(), Fejl);
    });
}

bool TDataoverforselFacadeCO::varetekstIndividuelLandGemt(TLandsVaretekstIndividuelStateCO *Regel)
{
    return DovRegelGemt(Regel, [&](auto &Fejl) {
        // The same reading as for the individual rules, with account 0 and 0, but without a
        // property number, which the country-wide operation does not take.
        return Stub().listVaretekstIndividuelLand(
            Regel->vareTekst(), Regel->koebsalgKode(), 0, 0, true, Regel->tekstType(), Regel->virkId(), Fejl);
    });
}

bool TDataoverforselFacadeCO::varetekstKontokoblingGemt(TVaretekstKontokoblingStateCO *Regel)
{
    return DovRegelGemt(Regel, [&](auto &Fejl) {
        // Text, kind of trade, text type and company are all the operation can search by. Whatever
        // else the rule holds is compared in DovRegelGemt.
        return Stub().listVaretekstKontokobling(
            Regel->vareTekst(), Regel->koebsalgKode(), Regel->tekstType(), Regel->virkId(), Fejl);
    });
}

bool TDataoverforselFacadeCO::varetekstDropGemt(TVaretekstDropStateCO *Regel)
{
    return DovRegelGemt(Regel, [&](auto &Fejl) {
        return Stub().listVaretekstDrop(Regel->vareTekst(), Regel->koebsalgKode(), Regel->virkId(), Fejl);
    });
}

bool TDataoverforselFacadeCO::leverandoerGemt(TLeverandoerStateCO *Leverandoer)
{
    return DovRegelGemt(Leverandoer, [&](auto &Fejl) {
        // The name is sent empty and the search goes by voucher number and CVR number. A name
        // stored differently still fails the later comparison of the sent fields.
        return Stub().listLeverandoer(QString(), Leverandoer->bilagsnr(), Leverandoer->cvr(), Fejl);
    });
}

bool TDataoverforselFacadeCO::mellemregningKontoGemt(TMellemregningKontoStateCO *Konto)
{
    return DovRegelGemt(Konto, [&](auto &Fejl) {
        return Stub().listMellemregningKonto(
            Konto->kredsnr(), Konto->systemnr(), Konto->bilagsnr(), Konto->cvrnr(), 1, Fejl);
    });
}

bool TDataoverforselFacadeCO::bilagskonteringRegelGemt(TBilagskonteringRegelStateCO *Regel)
{
    return DovRegelGemt(Regel, [&](auto &) {
        // Account 0 and 0, place -1 and production branch 0 are the server's forms of not given,
        // so the search goes by property, text, company and CVR number alone. A null CVR number is
        // sent as 0 for the same reason. The operation has no objections to give, hence the
        // unnamed argument.
        return Stub().listBilagskonteringRegler(Regel->systemNummer(), Regel->tekst(), Regel->virkId(),
            TQ27CorbaObject::IntFromNull(Regel->cvrNummer()), 0, 0, -1, 0);
    });
}

void TDataoverforselFacadeCO::deleteVaretekstMoms(TVaretekstMomsStateCO *Regel, TMultiError *&Spoergsmaal)
{
    // The client object survives the delete, as it does for the other rules deleted through
    // DovSletRegel. Questions in Spoergsmaal must be looked at before the rule is dropped from the
    // screen.
    DovSletRegel(Regel, Spoergsmaal, [&](const auto &Value, auto &S) { Stub().deleteVaretekstMoms(Value, S); });
}

void TDataoverforselFacadeCO::deleteVaretekstIndividuel(TVaretekstIndividuelStateCO *Regel, TMultiError *&Spoergsmaal)
{
    DovSletRegel(Regel, Spoergsmaal, [&](const auto &Value, auto &S) { Stub().deleteVaretekstIndividuel(Value, S); });
}

void TDataoverforselFacadeCO::deleteVaretekstIndividuelLand(
    TLandsVaretekstIndividuelStateCO *Regel, TMultiError *&Spoergsmaal)
{
    DovSletRegel(
        Regel, Spoergsmaal, [&](const auto &Value, auto &S) { Stub().deleteVaretekstIndividuelLand(Value, S); });
}

void TDataoverforselFacadeCO::deleteVaretekstKontokobling(
    TVaretekstKontokoblingStateCO *Regel, TMultiError *&Spoergsmaal)
{
    DovSletRegel(Regel, Spoergsmaal, [&](const auto &Value, auto &S) { Stub().deleteVaretekstKontokobling(Value, S); });
}

void TDataoverforselFacadeCO::deleteVaretekstDrop(TVaretekstDropStateCO *Regel, TMultiError *&Spoergsmaal)
{
    DovSletRegel(Regel, Spoergsmaal, [&](const auto &Value, auto &S) { Stub().deleteVaretekstDrop(Value, S); });
}

void TDataoverforselFacadeCO::deleteLeverandoer(TLeverandoerStateCO *Leverandoer, TMultiError *&Spoergsmaal)
{
    DovSletRegel(Leverandoer, Spoergsmaal, [&](const auto &Value, auto &S) { Stub().deleteLeverandoer(Value, S); });
}

void TDataoverforselFacadeCO::deleteMellemregningKonto(TMellemregningKontoStateCO *Konto, TMultiError *&Spoergsmaal)
{
    DovSletRegel(Konto, Spoergsmaal, [&](const auto &Value, auto &S) { Stub().deleteMellemregningKonto(Value, S); });
}

void TDataoverforselFacadeCO::deleteBilagskonteringRegel(TBilagskonteringRegelStateCO *Regel, TMultiError *&Spoergsmaal)
{
    DovSletRegel(Regel, Spoergsmaal, [&](const auto &Value, auto &S) { Stub().deleteBilagskonteringRegel(Value, S); });
}

QString TDataoverforselFacadeCO::findVaretekstMoms(const QString &VareTekst, KSKode Kode, int KontoMomsLand,
    const QString &TekstType, const QString &VirkId, int Leverandorcvr, TMultiError *&Fejl)
{
    return DovFindRegel(Fejl, [&](auto &F) {
        // The supplier's number is sent as a number here, whereas listVaretekstMoms wants it as
        // text, so the conversion in varetekstMomsGemt is not needed for a find.
        return Stub().findVaretekstMoms(VareTekst, Kode, KontoMomsLand, TekstType, VirkId, Leverandorcvr, F);
    });
}

QString TDataoverforselFacadeCO::findVaretekstIndividuel(int SystemNummer, const QString &VareTekst, KSKode Kode,
    const QString &TekstType, const QString &VirkId, TMultiError *&Fejl)
{
    return DovFindRegel(Fejl,
        [&](auto &F) { return Stub().findVaretekstIndividuel(SystemNummer, VareTekst, Kode, TekstType, VirkId, F); });
}

QString TDataoverforselFacadeCO::findVaretekstIndividuelLand(
    const QString &VareTekst, KSKode Kode, const QString &TekstType, const QString &VirkId, TMultiError *&Fejl)
{
    return DovFindRegel(
        Fejl, [&](auto &F) { return Stub().findVaretekstIndividuelLand(VareTekst, Kode, TekstType, VirkId, F); });
}

QString TDataoverforselFacadeCO::findVaretekstKontokobling(
    const QString &VareTekst, KSKode Kode, const QString &TekstType, const QString &VirkId, TMultiError *&Fejl)
{
    return DovFindRegel(
        Fejl, [&](auto &F) { return Stub().findVaretekstKontokobling(VareTekst, Kode, TekstType, VirkId, F); });
}

QString TDataoverforselFacadeCO::findVaretekstDrop(
    const QString &VareTekst, KSKode Kode, const QString &VirkId, TMultiError *&Fejl)
{
    return DovFindRegel(Fejl, [&](auto &F) { return Stub().findVaretekstDrop(VareTekst, Kode, VirkId, F); });
}

QString TDataoverforselFacadeCO::findLeverandoer(int Bilagsnr, int Cvr, TMultiError *&Fejl)
{
    // A supplier is looked for by voucher number and CVR number, the same pair leverandoerGemt
    // reads with.
    return DovFindRegel(Fejl, [&](auto &F) { return Stub().findLeverandoer(Bilagsnr, Cvr, F); });
}

QString TDataoverforselFacadeCO::findBilagskonteringRegel(
    int SystemNummer, const QString &Tekst, const QString &VirkId, int CvrNummer, [[maybe_unused]] TMultiError *&Fejl)
{
    // The operation gives no objections, so the helper's error list goes to a local pointer. The
    // caller's Fejl is not written at all and must have been given a value beforehand if it is
    // read afterwards.
    TMultiError *ingen = nullptr;
    return DovFindRegel(
        ingen, [&](auto &) { return Stub().findBilagskonteringRegel(SystemNummer, Tekst, VirkId, CvrNummer); });
}

TVaretekstIndividuelStateCO *TDataoverforselFacadeCO::findVaretekstIndividuelOnId(
    TVaretekstIndividuelStateCO *Regel, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    TVaretekstIndividuelStateCO *result = nullptr;
    // Reloads Regel itself from the stored rule with its id, so values changed on the client since
    // the last load are overwritten. A failure is recorded on Regel, and the result is null if the
    // handler returns.
    Guarded(&HandleObjectSaveError, Regel, [&] {
        FacadeCalls::TakeAnswer(Regel, Stub().findVaretekstIndividuelOnId(Regel->ObjectID(), fejl));
        result = Regel;
    });
    // Set after the guard, so objections received before a failure that the handler returns from
    // are handed over too.
    SetErrors(Fejl, fejl, false);
    return result;
}

bool TDataoverforselFacadeCO::landsVaretekstIndividelExists(
    const QString &TekstPostering, int Idfelt2, const QString &PredictionId, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    // The answer is kept in a local because the objections must be handed over before the method
    // returns. A caller should look at Fejl as well, since the answer alone does not show that the
    // server objected.
    const bool findes = Guarded(&HandleCallError, false,
        [&] { return Stub().landsVaretekstIndividelExists(TekstPostering, Idfelt2, PredictionId, fejl); });
    SetErrors(Fejl, fejl, false);
    return findes;
}
