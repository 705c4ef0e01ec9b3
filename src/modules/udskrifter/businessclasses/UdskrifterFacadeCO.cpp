/*
 * Wraps the printout server calls: arguments go out as the values of client objects, taken with
 * GetState, and answers come back as objects, lists or structs of print data. Calls run through
 * Guarded, ReadList or ReadOne, and the handler given to Guarded decides what a failure becomes.
 * UdskriftIkkeGemt and UdskriftIkkeSlettet never return, so code after a call guarded by them runs
 * only on success. HandleCallError can return, so methods using it start from empty results and go
 * on with those. One stub, held by the facade, carries the calls.
 */
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"

#include "interfaces/udskrifter/co/UdskFakturalinieStateCO.h"
#include "interfaces/udskrifter/co/UdskKontolinieStateCO.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerExceptions.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"

using namespace FacadeCalls;

namespace {

// Finds the error that describes an exception and returns it as an object the caller owns. The
// most exact source wins: an invalid state, then the error on the object that failed, then the
// error in the save exception. A save exception with neither falls through to the general choice
// between a lost connection and an unknown server error.
TKOVError *UdskrifterFejlAf(const std::exception &E)
{
    if (const auto *invalid = dynamic_cast<const EInvalidStateException *>(&E))
        return TKOVCorbaFacade::ErrorFromException(*invalid);
    if (const auto *gem = dynamic_cast<const EKOVSaveException *>(&E)) {
        // Copied, because the original stays with the object; the caller gets one of its own to
        // place elsewhere.
        if (gem->Object() && gem->Object()->Error())
            return gem->Object()->Error()->Clone();
        if (const TKOVError *fejl = gem->Error())
            return fejl->Clone();
    }
    return TQ27CorbaFacade::NewError(TQ27CorbaFacade::IsConnectionLost(E) ? TQ27CorbaFacade::ErrConnectionLost
                                                                          : TQ27CorbaFacade::ErrUnknownServerError);
}

// The delete mapping, with the same rule while the program closes; the stored mark stays as it is.
[[noreturn]] void UdskriftIkkeSlettet(const std::exception &E, TKOVForretningsKlasse *Obj)
{
    // Usually raises the error itself. The lines below run only when it returns, and make sure
    // that this function still ends in an exception.
    TQ27CorbaFacade::HandleSaveError(E, Obj);
    std::unique_ptr<TKOVError> fejl(UdskrifterFejlAf(E));
    if (!Obj) {
        // With no object to hold it, the error travels in the exception. Otherwise the object
        // takes it over and the exception points to the object.
        EKOVSaveException gem(nullptr);
        gem.SetError(fejl.get());
        throw gem;
    }
    Obj->SetError(fejl.release());
    throw EKOVSaveException(Obj);
}

// The object-save mapping: while the program closes, where that mapping stays quiet, the object gets the
// same error and EKOVSaveException is raised all the same: a save that failed never returns as done.
[[noreturn]] void UdskriftIkkeGemt(const std::exception &E, TKOVCorbaObject *Obj)
{
    // Without an object there is no stored mark to set, so the delete mapping does the whole job.
    // It does not return, and Obj is not null from here on.
    if (!Obj)
        UdskriftIkkeSlettet(E, nullptr);
    TQ27CorbaFacade::HandleObjectSaveError(E, Obj);
    std::unique_ptr<TKOVError> fejl(UdskrifterFejlAf(E));
    // An object whose id is still a new one was never stored; one with a server id keeps counting
    // as stored although this save failed.
    Obj->SetStored(!TKOVCorbaObject::IsNewID(Obj));
    Obj->SetError(fejl.release());
    throw EKOVSaveException(Obj);
}

// A row's value sent, the stored row taken into it; an empty id is the server's word that the row is
// gone, an answer without the value fails in the stub.
template<class TCall>
void GemOversigt(TOversigtStateCO *Oversigt, TCall Call)
{
    // The value is taken outside the guard, so the save mapping covers the server call and the
    // taking in of its answer, but not a failure in GetState.
    const auto raekke = Oversigt->GetState();
    TQ27CorbaFacade::Guarded(&UdskriftIkkeGemt, static_cast<TKOVCorbaObject *>(Oversigt), [&] {
        const auto gemt = Call(raekke);
        TQ27CorbaFacade::UpdateFromRemainingState(Oversigt, gemt ? gemt->id() : QString(), gemt);
    });
}

// The rows of print data: every value is one row, in the answer's order, also a value without an id or
// with the id of a row before it (a printout prints each line the server gave). Each row is a new object
// under an id of its own, loaded from its value.
template<class TCO, class TValue>
TUdskRef<TKOVObjectList> UdskriftRaekker(const QList<std::shared_ptr<TValue>> &Values)
{
    TUdskRef<TKOVObjectList> raekker(new TKOVObjectList);
    raekker->SetListClass(TCO::StaticClass());
    for (const std::shared_ptr<TValue> &value : Values) {
        TCO *raekke = CreateNew<TCO>();
        raekker->Add(raekke);
        // An empty value still leaves its blank row in the list: three values with the second one
        // empty give three rows, the middle one blank.
        if (!value)
            continue;
        // The row's own id overwrites the one in the value, so two values with the same id become
        // two separate rows. The caller's value is changed by this, and the server's id is gone
        // afterwards.
        value->setId(raekke->ObjectID());
        raekke->SetState(value);
        // Tracking is off while the value is loaded. The guard below turns it on again and
        // detaches the value, also when the copying throws.
        raekke->SetTracking(false);
        auto slip = qScopeGuard([raekke] {
            raekke->SetTracking(true);
            raekke->SetState(nullptr);
        });
        raekke->RunCopyState(false);
    }
    return raekker;
}

// Unlike a row, a single object keeps the id the server gave it. An empty value gives an empty
// reference, which the printout has to expect.
template<class TCO, class TValue>
TUdskRef<TCO> UdskriftObjekt(const std::shared_ptr<TValue> &Value)
{
    return TUdskRef<TCO>(Value ? TQ27CorbaFacade::GetObjectFromState<TCO>(Value->id(), Value) : nullptr);
}

} // namespace

KOV_BEGIN_CLASS(TUdskrifterFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TUdskrifterFacadeCO::TUdskrifterFacadeCO() = default;

TUdskrifterFacadeCO::~TUdskrifterFacadeCO() = default;

void TUdskrifterFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<udskrifter::TUdskrifterFacadeStub>();
}

// The session is not used: the result is the same as from CreateNew.
void TUdskrifterFacadeCO::CreateNewOnSession(TKOVCorbaSession * /*Session*/)
{
    CreateNew();
}

void TUdskrifterFacadeCO::Assign(TObject *Source)
{
    // A source that is null or of another class is ignored. The stub is not taken from the source
    // here.
    if (dynamic_cast<TUdskrifterFacadeCO *>(Source))
        inherited::Assign(Source);
}

udskrifter::TUdskrifterFacadeStub &TUdskrifterFacadeCO::Stub()
{
    // Makes the stub at first use where CreateNew has not done so.
    if (!FStub)
        FStub = std::make_unique<udskrifter::TUdskrifterFacadeStub>();
    return *FStub;
}

TKOVObjectList *TUdskrifterFacadeCO::listOversigt(int Kredsnr, int SystemNummer, bool KunBudget)
{
    return ReadList<TOversigtStateCO>([&] { return Stub().listOversigt(Kredsnr, SystemNummer, KunBudget); });
}

void TUdskrifterFacadeCO::saveOversigt(TOversigtStateCO *Oversigt)
{
    GemOversigt(Oversigt, [&](const auto &R) { return Stub().saveOversigt(R); });
}

// Goes the same way as a save, since the server answers with the row: Oversigt takes over the
// returned values, and a failure is reported on it as a failed save.
void TUdskrifterFacadeCO::anfPDFPrint(TOversigtStateCO *Oversigt)
{
    GemOversigt(Oversigt, [&](const auto &R) { return Stub().anfPDFPrint(R); });
}

void TUdskrifterFacadeCO::sendPDFTilArkiv(TOversigtStateCO *Oversigt)
{
    // The archive call also needs the current district and property, read before the call starts;
    // -1 stands for no current property.
    const TMedlemsoplysningerStateCO *medlem = System().aktueltMedlem();
    const int kreds = System().aktuelKredsnr();
    const int systemNummer = medlem ? medlem->systemNummer() : -1;
    GemOversigt(Oversigt, [&](const auto &R) { return Stub().sendPDFTilArkiv(kreds, systemNummer, R); });
}

void TUdskrifterFacadeCO::deleteOversigt(TOversigtStateCO *Oversigt)
{
    // Outside an edit session this sets no level marker; it only readies the value that goes.
    Oversigt->SaveObject();
    // Must follow SaveObject, so that the value sent is the readied one.
    const auto raekke = Oversigt->GetState();
    // The cast gives Guarded the exact pointer type that the handler takes.
    Guarded(&UdskriftIkkeSlettet, static_cast<TKOVForretningsKlasse *>(Oversigt),
        [&] { Stub().deleteOversigt(Oversigt->systemNummer(), raekke); });
}

TKOVObjectList *TUdskrifterFacadeCO::listUdskrift(int UdskriftID)
{
    return ReadList<TUdskriftStateCO>([&] { return Stub().listUdskrift(UdskriftID); });
}

TDialogueUdskriftStateCO *TUdskrifterFacadeCO::hentDialogueUdskrift(
    const QString &OversigtId, const QString &FilNavn, bool MedIndhold, int &Nummer)
{
    return ReadOne<TDialogueUdskriftStateCO>(
        [&] { return Stub().hentDialogueUdskrift(OversigtId, FilNavn, MedIndhold, Nummer); });
}

void TUdskrifterFacadeCO::saveDialogueUdskrift(
    TDialogueUdskriftStateCO *Udskrift, const QString &Tekst, TMultiError *&Fejl)
{
    const auto dokument = Udskrift->GetState();
    // Two names differ only in their capital: fejl collects the invalid states from the server,
    // and Fejl is the caller's pointer that SetErrors fills from them. SetErrors also runs after a
    // failed call whose handler returned, with whatever fejl holds by then.
    generel::InvalidStateStates fejl;
    Guarded(&HandleCallError, true, [&] { Stub().saveDialogueUdskrift(dokument, Tekst, fejl); });
    SetErrors(Fejl, fejl, true);
}

void TUdskrifterFacadeCO::saveDlfExport(TDLFExportStateCO *Export)
{
    const auto dokument = Export->GetState();
    Guarded(&HandleCallError, true, [&] { Stub().saveDlfExport(dokument); });
}

void TUdskrifterFacadeCO::sletDLFUdskrifter(int SystemNummer, int BestillingsNummer)
{
    // There is no client object for this delete, so the null pointer makes the exception itself
    // carry the error.
    Guarded(&UdskriftIkkeSlettet, static_cast<TKOVForretningsKlasse *>(nullptr),
        [&] { Stub().sletDLFUdskrifter(SystemNummer, BestillingsNummer); });
}

TKOVObjectList *TUdskrifterFacadeCO::listUdskriftslogningerForBM(
    int SystemNummer, TKOVDate *PeriodeStart, TKOVDate *PeriodeSlut)
{
    // The stub fills in the period together with the log rows.
    int fra = 0;
    int til = 0;
    QList<std::shared_ptr<TValueState>> logninger;
    const bool laest = Guarded(&HandleCallError, true,
        [&] { logninger = ToStates(Stub().listUdskriftslogningerForBM(SystemNummer, fra, til)); });
    // The caller's dates change only after a successful read, and either pointer may be null.
    if (laest) {
        if (PeriodeStart)
            PeriodeStart->SetAsInteger(fra);
        if (PeriodeSlut)
            PeriodeSlut->SetAsInteger(til);
    }
    // Also reached when the read failed and the handler returned. The list is then built from no
    // states, because the assignment in the call never took place.
    return ListFromStates(TUdskLogStateCO::StaticClass(), std::move(logninger));
}

TDialogueUdskriftStateCO *TUdskrifterFacadeCO::udskrivSamtykker(int SystemNummer)
{
    return ReadOne<TDialogueUdskriftStateCO>([&] { return Stub().udskrivSamtykker(SystemNummer); });
}

// The district sent is the system object's current one; the caller's number has no effect.
bool TUdskrifterFacadeCO::udskrivKredsUdskrift(int /*Kredsnr*/, int FraDato, int TilDato)
{
    return Guarded(&HandleCallError, true,
        [&] { return Stub().udskrivKredsUdskrift(System().aktuelKredsnr(), FraDato, TilDato); });
}

TDialogueUdskriftStateCO *TUdskrifterFacadeCO::udskrivMomsUdskrift(int SystemNummer, const QString &Tekst)
{
    return ReadOne<TDialogueUdskriftStateCO>([&] { return Stub().udskrivMomsUdskrift(SystemNummer, Tekst); });
}

TDialogueUdskriftStateCO *TUdskrifterFacadeCO::udskrivMomsUdskriftSum(int SystemNummer, const QString &Tekst)
{
    return ReadOne<TDialogueUdskriftStateCO>([&] { return Stub().udskrivMomsUdskriftSum(SystemNummer, Tekst); });
}

TDialogueUdskriftStateCO *TUdskrifterFacadeCO::udskrivStatusseddel(const QString &Tekst)
{
    return ReadOne<TDialogueUdskriftStateCO>([&] { return Stub().udskrivStatusseddel(Tekst); });
}

TKOVObjectList *TUdskrifterFacadeCO::listDialogueDeploy()
{
    return ReadList<TDialogueDeployStateCO>([&] { return Stub().listDialogueDeploy(); });
}

void TUdskrifterFacadeCO::saveDialogueDeploy(const QList<TDialogueDeployStateCO *> &Pakker)
{
    // All packages go in one call, in the order given, so a failure belongs to no single package
    // and is raised without an object. The packages take nothing back from the server.
    udskrifter::DialogueDeployStateArray states;
    for (TDialogueDeployStateCO *pakke : Pakker)
        states.append(pakke->GetState());
    Guarded(&UdskriftIkkeGemt, static_cast<TKOVCorbaObject *>(nullptr), [&] { Stub().saveDialogueDeploy(states); });
}

TKOVObjectList *TUdskrifterFacadeCO::listUdskriftSkabelon(TUdskriftSkabelonSoegeParamCO *SoegeParam)
{
    const auto soeg = SoegeParam->GetState();
    return ReadList<TUdskriftSkabelonStateCO>([&] { return Stub().listUdskriftSkabelon(soeg); });
}

TUdskriftSkabelonStateCO *TUdskrifterFacadeCO::saveUdskriftSkabelon(TUdskriftSkabelonStateCO *Skabelon)
{
    // Read before the call, because taking in the answer can replace the new id with the stored
    // one.
    const bool ny = TKOVCorbaObject::IsNewID(Skabelon);
    const auto skabelon = Skabelon->GetState();
    TUdskriftSkabelonStateCO *resultat = Skabelon;
    Guarded(&UdskriftIkkeGemt, static_cast<TKOVCorbaObject *>(Skabelon), [&] {
        // A template is never deleted by its save: an empty id is a faulty answer.
        const auto gemt = Stub().saveUdskriftSkabelon(skabelon);
        const QString id = StoredId(gemt, "saveUdskriftSkabelon");
        // A stored template may come back under another id. If "A" is saved and the answer is "B",
        // the caller gets an object for "B" and Skabelon is not updated. With the same id, or for
        // a new template, Skabelon takes the answer and is itself returned. Callers must therefore
        // go on with the returned pointer.
        if (!ny && id != Skabelon->ObjectID())
            resultat = GetObjectFromState<TUdskriftSkabelonStateCO>(id, gemt);
        else
            UpdateFromSavedState(Skabelon, id, gemt);
    });
    return resultat;
}

// Tells whether a new template is already among those stored on the server, by reading the owner's
// templates and matching them with the one sent.
bool TUdskrifterFacadeCO::udskriftSkabelonGemt(TUdskriftSkabelonStateCO *Skabelon, const TKOVObjectList *Kendte)
{
    // A stored template saved again by its id stores nothing twice.
    if (!TKOVCorbaObject::IsNewID(Skabelon))
        return false;
    // The server takes any number of templates of one name, so only one of its owner, kind, name and design that
    // the screen had not read is the one sent; it comes with its design, which the template keeps.
    const auto sendt = Skabelon->GetState();
    udskrifter::UdskriftSkabelonSoegeParam soeg = std::make_shared<udskrifter::TUdskriftSkabelonSoegeParam>();
    soeg->setKredsNummer(sendt->kredsNummer());
    soeg->setSystemNummer(sendt->systemNummer());
    // The design is part of the comparison below, so the search has to fetch it.
    soeg->setHentSkabelon(true);
    udskrifter::UdskriftSkabelonStateArray gemte;
    // If this read fails and the handler returns, gemte is empty and no template can match.
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listUdskriftSkabelon(soeg); });
    // Numbers of 0 or less all mean no owner at that level: -1 sent and 0 read back count as
    // equal, while 12 matches only 12.
    const auto ejer = [](int Nummer) { return Nummer > 0 ? Nummer : 0; };
    return TagGemt(Skabelon, gemte, [&](const udskrifter::TUdskriftSkabelonState &Gemt) {
        return ejer(Gemt.kredsNummer()) == ejer(sendt->kredsNummer())
            && ejer(Gemt.systemNummer()) == ejer(sendt->systemNummer()) && Gemt.skabelontype() == sendt->skabelontype()
            && Gemt.navn() == sendt->navn() && Gemt.skabelon() == sendt->skabelon() && !ErKendt(Kendte, Gemt.id());
    });
}

// Deletes on the server first, in one call for all ids, and then on the client. The handler does
// not return, so a refused call leaves every client object untouched.
void TUdskrifterFacadeCO::deleteUdskriftSkabelon(const TKOVObjectList *Skabeloner)
{
    QList<QString> ids;
    // A null list is treated as an empty one, here and in the loop below.
    for (int i = 0; Skabeloner && i < Skabeloner->Count(); ++i)
        ids.append(static_cast<TKOVForretningsKlasse *>(Skabeloner->Items(i))->ObjectID());
    Guarded(&UdskriftIkkeSlettet, static_cast<TKOVForretningsKlasse *>(nullptr),
        [&] { Stub().deleteUdskriftSkabelon(ids); });
    for (int i = 0; Skabeloner && i < Skabeloner->Count(); ++i) {
        auto *skabelon = static_cast<TKOVForretningsKlasse *>(Skabeloner->Items(i));
        // Each object is guarded by itself, so a failure is reported on the template it concerns.
        // It also ends the loop, and the templates after it are not reached.
        Guarded(&UdskriftIkkeSlettet, skabelon, [&] { skabelon->DeleteObject(nullptr); });
    }
}

TUdskFakturaData TUdskrifterFacadeCO::hentUdskFaktura(int SystemNummer, const QString &FakturaId)
{
    // The stub fills these seven values in one call. If it fails and the handler returns, they are
    // still empty, and the result has no lines and empty references.
    udskrifter::UdskEjendomState ejendom;
    udskrifter::UdskKundeState kunde;
    udskrifter::UdskLeveringsoplysningerState levering;
    udskrifter::UdskFakturaState faktura;
    udskrifter::UdskFakturalinieStateArray linier;
    udskrifter::UdskIndbetalingsmaadeState indbetalingsmaade;
    udskrifter::UdskBetalingsbetingelserState betalingsbetingelser;
    Guarded(&HandleCallError, true, [&] {
        Stub().hentUdskFaktura(SystemNummer, FakturaId, ejendom, kunde, levering, faktura, linier, indbetalingsmaade,
            betalingsbetingelser);
    });
    TUdskFakturaData data;
    // Lines go through UdskriftRaekker, which keeps repeated and empty ones; the six single parts
    // go through UdskriftObjekt and may be empty.
    data.Linier = UdskriftRaekker<TUdskFakturalinieStateCO>(linier);
    data.Ejendom = UdskriftObjekt<TUdskEjendomStateCO>(ejendom);
    data.Kunde = UdskriftObjekt<TUdskKundeStateCO>(kunde);
    data.Levering = UdskriftObjekt<TUdskLeveringsoplysningerStateCO>(levering);
    data.Faktura = UdskriftObjekt<TUdskFakturaStateCO>(faktura);
    data.Indbetalingsmaade = UdskriftObjekt<TUdskIndbetalingsmaadeStateCO>(indbetalingsmaade);
    data.Betalingsbetingelser = UdskriftObjekt<TUdskBetalingsbetingelserStateCO>(betalingsbetingelser);
    return data;
}

TUdskKundelisteData TUdskrifterFacadeCO::hentUdskKundeliste(
    int SystemNummer, const QStringList &KundeIds, TKundeSoegeParamStateCO *Soeg)
{
    const auto soeg = Soeg->GetState();
    udskrifter::UdskEjendomState ejendom;
    udskrifter::UdskKundeStateArray kunder;
    Guarded(&HandleCallError, true, [&] { Stub().hentUdskKundeliste(SystemNummer, KundeIds, soeg, ejendom, kunder); });
    TUdskKundelisteData data;
    // The customers are rows here, so each gets an id of its own. Their ids cannot be matched with
    // KundeIds, unlike the single customer of an invoice, which keeps the server's id.
    data.Kunder = UdskriftRaekker<TUdskKundeStateCO>(kunder);
    data.Ejendom = UdskriftObjekt<TUdskEjendomStateCO>(ejendom);
    return data;
}

TUdskKontoudtogData TUdskrifterFacadeCO::hentUdskKontoudtog(
    int SystemNummer, TKundeOpfoelgningStateCO *Raekke, TKundeOpfoelgningSoegeParamStateCO *Soeg)
{
    // Both values are taken before the guard, so neither Raekke nor Soeg may be null.
    const auto raekke = Raekke->GetState();
    const auto soeg = Soeg->GetState();
    udskrifter::UdskKontolinieStateArray linier;
    udskrifter::UdskKundeState kunde;
    udskrifter::UdskEjendomState ejendom;
    udskrifter::UdskKontoudtogState kontoudtog;
    udskrifter::UdskIndbetalingsmaadeState indbetalingsmaade;
    Guarded(&HandleCallError, true, [&] {
        // The order differs from the invoice call: the lines come first, and the customer stands
        // before the property.
        Stub().hentUdskKontoudtog(SystemNummer, raekke, soeg, linier, kunde, ejendom, kontoudtog, indbetalingsmaade);
    });
    TUdskKontoudtogData data;
    data.Linier = UdskriftRaekker<TUdskKontolinieStateCO>(linier);
    data.Ejendom = UdskriftObjekt<TUdskEjendomStateCO>(ejendom);
    data.Indbetalingsmaade = UdskriftObjekt<TUdskIndbetalingsmaadeStateCO>(indbetalingsmaade);
    data.Kontoudtog = UdskriftObjekt<TUdskKontoudtogStateCO>(kontoudtog);
    data.Kunde = UdskriftObjekt<TUdskKundeStateCO>(kunde);
    return data;
}
