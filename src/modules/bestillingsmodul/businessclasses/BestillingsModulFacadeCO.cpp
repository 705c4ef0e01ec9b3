/*
 * Carries the order module's calls to the server through one stub and brings the answers back into
 * client objects. Lists and single values are read with ReadList and ReadOne; a save sends the
 * object's GetState value and takes over what the server stored. The two failure handlers at the
 * top never return, so code after a call guarded by them runs on success alone. The methods ending
 * in Gemt, KoerslerBestilt and regnskabAfsendt read a list afresh to learn whether something sent
 * earlier reached the server. Parameters often stand in another order than the stub's.
 */
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"

#include <algorithm>
#include <memory>

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_c.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/bestillingsmodul/businessclasses/BestillingOpsaetningStateCO.h"
#include "modules/bestillingsmodul/businessclasses/OverfoertRegnskabStateCO.h"
#include "modules/bestillingsmodul/businessclasses/RegnskabStateCO.h"
#include "modules/bestillingsmodul/businessclasses/TekstSumLinierStateCO.h"
#include "modules/bestillingsmodul/businessclasses/UdgaveStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"

using namespace FacadeCalls;

namespace {

// Builds the error that describes a failure, trying the most telling source first: the server's
// own refusal, then the error held by a save exception, then the one on that exception's object.
// Anything else becomes a lost connection or an unknown server error. The caller owns the result.
TKOVError *BestillingFejlAf(const std::exception &E)
{
    if (const auto *invalid = dynamic_cast<const EInvalidStateException *>(&E))
        return TKOVCorbaFacade::ErrorFromException(*invalid);
    // Cloned because the caller takes ownership of what it gets, while the exception and its
    // object go on using their own error.
    if (const auto *gem = dynamic_cast<const EKOVSaveException *>(&E)) {
        if (const TKOVError *fejl = gem->Error())
            return fejl->Clone();
        if (gem->Object() && gem->Object()->Error())
            return gem->Object()->Error()->Clone();
    }
    return TQ27CorbaFacade::NewError(TQ27CorbaFacade::IsConnectionLost(E) ? TQ27CorbaFacade::ErrConnectionLost
                                                                          : TQ27CorbaFacade::ErrUnknownServerError);
}

// The object-save mapping; while the program closes, where that mapping stays quiet, the line gets the
// same error and EKOVSaveException is raised all the same: a save that failed never returns as done.
[[noreturn]] void BestillingIkkeGemt(const std::exception &E, TKOVCorbaObject *Linie)
{
    // If this throws, the function ends here; the lines below run only when it returns quietly.
    TQ27CorbaFacade::HandleObjectSaveError(E, Linie);
    std::unique_ptr<TKOVError> fejl(BestillingFejlAf(E));
    // Stored follows the id, whatever the failed save had set: a line with a new id counts as not
    // stored, one with any other id as stored.
    Linie->SetStored(!TKOVCorbaObject::IsNewID(Linie));
    // Ownership passes to the line here; until then the unique_ptr frees the error if something
    // throws.
    Linie->SetError(fejl.release());
    throw EKOVSaveException(Linie);
}

// The delete mapping (Obj null allowed); while the program closes the failure is raised all the same, its
// error on the object or, without one, carried by the exception.
[[noreturn]] void BestillingIkkeSlettet(const std::exception &E, TKOVForretningsKlasse *Obj)
{
    TQ27CorbaFacade::HandleSaveError(E, Obj);
    std::unique_ptr<TKOVError> fejl(BestillingFejlAf(E));
    if (!Obj) {
        EKOVSaveException fejlet(nullptr);
        // Passed with get, not release: the error stays owned by this function and is freed when
        // the throw leaves it, unlike below, where the object takes it over.
        fejlet.SetError(fejl.get());
        throw fejlet;
    }
    // The object outlives the failed delete, so it must no longer count as being deleted.
    Obj->SetDeleting(false);
    Obj->SetError(fejl.release());
    throw EKOVSaveException(Obj);
}

// A call that changes nothing of a client object: the delete mapping without an object.
template<class TCall>
void BestillingSlet(TCall Call)
{
    // The cast gives the null pointer the parameter type of the handler.
    TQ27CorbaFacade::Guarded(&BestillingIkkeSlettet, static_cast<TKOVForretningsKlasse *>(nullptr), Call);
}

// The save shape: the object's value sent, the stored value taken back (an empty id: removed).
template<class TCO, class TCall>
void GemBestilling(TCO *Obj, TCall Call)
{
    // Taken before the guarded call, so a failure to build the value reaches the caller as it is
    // and is not reported as a failed save.
    const auto vaerdi = Obj->GetState();
    TQ27CorbaFacade::Guarded(
        &BestillingIkkeGemt, static_cast<TKOVCorbaObject *>(Obj), [&] { TakeRemainingAnswer(Obj, Call(vaerdi)); });
}

// A save answered with questions stored nothing new when its answer carries no stored value: the object
// stays as it was sent, for the repeat once the questions are accepted.
template<class TValue>
void TagRegnskabSvar(
    TRegnskabStateCO *Regnskab, const std::shared_ptr<TValue> &Gemt, const generel::InvalidStateStates &Spoergsmaal)
{
    // Questions alone do not hold the answer back: if it carries an id, the value was stored and
    // is taken over. An answer without questions is passed on even when it is empty.
    if (!Spoergsmaal.isEmpty() && (!Gemt || Gemt->id().isEmpty()))
        return;
    Regnskab->UpdateFromSavedState(Gemt);
}

// Shared by the text sum line saves at land, district and property level. Call makes the server
// call for its level, and the stored value it returns is put back into the line under the id the
// server gave.
template<class TCall>
void GemTekstSumLinie(TTekstSumLinierStateCO *Linie, TCall Call)
{
    // Outside the mapping: a failure to build the value reaches the caller as it is.
    Linie->SaveObject();
    // Read only after SaveObject has run, so that the value sent includes what SaveObject does to
    // the line.
    const auto linie = Linie->GetState();
    TQ27CorbaFacade::Guarded(&BestillingIkkeGemt, static_cast<TKOVCorbaObject *>(Linie), [&] {
        const auto gemt = Call(linie);
        // Inside the guard, so that a failure while taking over the answer is also raised as a
        // failed save of this line.
        TQ27CorbaFacade::UpdateFromSavedState(Linie, StoredId(gemt, "saveTekstSumLinie"), gemt);
    });
}

} // namespace

KOV_BEGIN_CLASS(TBestillingsModulFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TBestillingsModulFacadeCO::TBestillingsModulFacadeCO() = default;

// Defined here because a unique_ptr needs the stub's complete type when it is destroyed.
TBestillingsModulFacadeCO::~TBestillingsModulFacadeCO() = default;

void TBestillingsModulFacadeCO::CreateNew()
{
    inherited::CreateNew();
    // Replaces a stub that an earlier call may have built; references got from Stub() before this
    // are no longer valid.
    FStub = std::make_unique<bestillingsmodul::TBestillingsModulFacadeStub>();
}

void TBestillingsModulFacadeCO::Assign(TObject *Source)
{
    // A null source or an object of another class gives null in the cast and is silently ignored.
    // The stub is not copied here, as Stub() builds one when it is needed.
    if (dynamic_cast<TBestillingsModulFacadeCO *>(Source))
        inherited::Assign(Source);
}

// Builds the stub at first use, so the calls also work on a facade on which CreateNew has not run.
bestillingsmodul::TBestillingsModulFacadeStub &TBestillingsModulFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<bestillingsmodul::TBestillingsModulFacadeStub>();
    return *FStub;
}

int TBestillingsModulFacadeCO::hentPrimoDrift(int SystemNummer)
{
    // Guarded hands on what the lambda returns. Where the lambda returns nothing, as in
    // hentUdskriftNavn, its result instead tells whether the call went through.
    return Guarded(&HandleCallError, true, [&] { return Stub().hentPrimoDrift(SystemNummer); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listAarsOpgoerelseLinier(
    int SystemNummer, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil)
{
    // Both dates are dereferenced, so neither may be null. They travel as whole numbers of year,
    // month and day: 31 December 2023 goes out as 20231231.
    return ReadList<TAarsopgoerelseSkatStateCO>([&] {
        return Stub().listAarsOpgoerelseLinier(SystemNummer, PeriodeFra->AsInteger(), PeriodeTil->AsInteger());
    });
}

bool TBestillingsModulFacadeCO::maaKontrolOplysningerHentes(int SystemNummer)
{
    return Guarded(&HandleCallError, true, [&] { return Stub().maaKontrolOplysningerHentes(SystemNummer); });
}

void TBestillingsModulFacadeCO::hentKontrolOplysningerFraSkat(int SystemNummer, TMultiError *&Fejl)
{
    // The server reports its findings in this list and not by an exception, so they are turned
    // into the caller's TMultiError once the call is over.
    generel::InvalidStateStates fejl;
    Guarded(&HandleCallError, true, [&] { Stub().hentKontrolOplysningerFraSkat(SystemNummer, fejl); });
    SetErrors(Fejl, fejl, true);
}

TKOVObjectList *TBestillingsModulFacadeCO::listTekstSumLinierLand(int BestillingsNummer, QChar Udgave)
{
    return ReadList<TTekstSumLinierStateCO>([&] { return Stub().listTekstSumLinierLand(BestillingsNummer, Udgave); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listTekstSumLinierKreds(int BestillingsNummer, int KredsNummer, QChar Udgave)
{
    // The stub takes the district before the order number, the reverse of this method. Both are
    // int, so a swap would compile and ask for the wrong lines.
    return ReadList<TTekstSumLinierStateCO>(
        [&] { return Stub().listTekstSumLinierKreds(KredsNummer, BestillingsNummer, Udgave); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listTekstSumLinierEjendom(
    int BestillingsNummer, int KredsNummer, int SystemNummer, QChar Udgave)
{
    // The three numbers go out in exactly the reverse order of the parameters.
    return ReadList<TTekstSumLinierStateCO>(
        [&] { return Stub().listTekstSumLinierEjendom(SystemNummer, KredsNummer, BestillingsNummer, Udgave); });
}

void TBestillingsModulFacadeCO::saveTekstSumLinieLand(
    int BestillingsNummer, TTekstSumLinierStateCO *Linie, QChar Udgave)
{
    GemTekstSumLinie(Linie, [&](const auto &L) { return Stub().saveTekstSumLinieLand(BestillingsNummer, Udgave, L); });
}

// Tells whether a line sent earlier is stored at land level, by reading that level's lines again
// and handing them to TagGemt with the test for a match.
bool TBestillingsModulFacadeCO::TekstSumLinieGemt(int BestillingsNummer, TTekstSumLinierStateCO *Linie, QChar Udgave)
{
    // The server keeps one line per group and number of an order.
    bestillingsmodul::TekstSumLinierStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listTekstSumLinierLand(BestillingsNummer, Udgave); });
    // Matched by group and number text and not by id, since a line whose save was never answered
    // may not know the id the server gave it.
    return TagGemt(Linie, gemte, [&](const bestillingsmodul::TTekstSumLinierState &Gemt) {
        return Gemt.gruppe() == Linie->gruppe() && Gemt.numTxt() == Linie->numTxt();
    });
}

void TBestillingsModulFacadeCO::saveTekstSumLinieKreds(
    int BestillingsNummer, int KredsNummer, TTekstSumLinierStateCO *Linie, QChar Udgave)
{
    GemTekstSumLinie(
        Linie, [&](const auto &L) { return Stub().saveTekstSumLinieKreds(KredsNummer, BestillingsNummer, Udgave, L); });
}

void TBestillingsModulFacadeCO::saveTekstSumLinieEjendom(
    int BestillingsNummer, int KredsNummer, int SystemNummer, TTekstSumLinierStateCO *Linie, QChar Udgave)
{
    GemTekstSumLinie(Linie, [&](const auto &L) {
        return Stub().saveTekstSumLinieEjendom(SystemNummer, KredsNummer, BestillingsNummer, Udgave, L);
    });
}

void TBestillingsModulFacadeCO::deleteTekstSumLinieLand(int BestillingsNummer, TTekstSumLinierStateCO *Linie)
{
    const auto linie = Linie->GetState();
    // Uses the save handler although this is a delete, so that a failure is set on the line
    // itself.
    Guarded(&BestillingIkkeGemt, static_cast<TKOVCorbaObject *>(Linie),
        [&] { Stub().deleteTekstSumLinieLand(BestillingsNummer, linie); });
    // Reached only after the server has deleted the line; a failure leaves the client's line in
    // place.
    Linie->DeleteObject(nullptr);
}

void TBestillingsModulFacadeCO::hentUdskriftNavn(int BestillingsNummer, QString &Navn)
{
    // Read into a local first, so that a failed call leaves the caller's name as it was.
    QString navn;
    if (Guarded(&HandleCallError, true, [&] { navn = Stub().hentUdskriftNavn(BestillingsNummer); }))
        Navn = navn;
}

void TBestillingsModulFacadeCO::hentUdgaveNavn(int BestillingsNummer, int KredsNummer, QChar Udgave, QString &Navn)
{
    QString navn;
    if (Guarded(&HandleCallError, true, [&] { navn = Stub().hentUdgaveNavn(KredsNummer, BestillingsNummer, Udgave); }))
        Navn = navn;
}

TKOVObjectList *TBestillingsModulFacadeCO::findLandmandsBestNumre(int Brugertype)
{
    return ReadList<TLandmandsUdskriftStateCO>([&] { return Stub().findLandmandsBestNumre(Brugertype); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listKoerselsTyper()
{
    // Brings its own handler in place of ReadList's default and passes false to HandleCallError,
    // where the direct guards in this class pass true. The list of ordered runs below does the
    // same.
    return ReadList<TKoerselsTypeStateCO>(
        [&] { return Stub().listKoerselsTyper(); }, [](const std::exception &E) { HandleCallError(E, false); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listKoerselsBestillinger()
{
    return ReadList<TKoerselsBestillingStateCO>(
        [&] { return Stub().listKoerselsBestillinger(); }, [](const std::exception &E) { HandleCallError(E, false); });
}

void TBestillingsModulFacadeCO::saveKoerselsType(TKoerselsTypeStateCO *KoerselsType)
{
    // The value is sent as it stands; unlike GemTekstSumLinie, this does not call SaveObject
    // first, so a caller that needs it must have done so.
    const auto type = KoerselsType->GetState();
    Guarded(&BestillingIkkeGemt, static_cast<TKOVCorbaObject *>(KoerselsType), [&] {
        const auto gemt = Stub().saveKoerselsType(type);
        UpdateFromSavedState(KoerselsType, StoredId(gemt, "saveKoerselsType"), gemt);
    });
}

bool TBestillingsModulFacadeCO::KoerselsTypeGemt(TKoerselsTypeStateCO *KoerselsType)
{
    // The server keeps one run type per number, whatever its case, so one of that number is the one sent.
    bestillingsmodul::KoerselsTypeStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listKoerselsTyper(); });
    // Only the number sent is trimmed; the stored ones are compared as they come, without regard
    // to case. Thus " ab1 " finds a stored "AB1".
    const QString nr = KoerselsType->nr().trimmed();
    // The save's answer carries the order flag sent; the list knows none.
    for (const auto &gemt : std::as_const(gemte))
        if (gemt)
            gemt->setBestil(KoerselsType->bestil());
    return TagGemt(KoerselsType, gemte, [&](const bestillingsmodul::TKoerselsTypeState &Gemt) {
        return Gemt.nr().compare(nr, Qt::CaseInsensitive) == 0;
    });
}

void TBestillingsModulFacadeCO::sletKoerselsType(TKoerselsTypeStateCO *KoerselsType)
{
    // GetState runs inside the guard here, so a failure to build the value also counts as a failed
    // delete. The client object is not deleted on success; that is left to the caller.
    Guarded(&BestillingIkkeSlettet, static_cast<TKOVForretningsKlasse *>(KoerselsType),
        [&] { Stub().sletKoerselsType(KoerselsType->GetState()); });
}

// Orders all the run types in one server call. One object has to carry a failure of the whole
// order, and that is the first run type in the list. A missing or empty list is still sent, and
// its failure then goes through the delete mapping, which needs no object.
void TBestillingsModulFacadeCO::bestilKoersel(const TKOVObjectList *KoerselsTyper)
{
    // The count is checked before Items(0), so neither a null nor an empty list is asked for its
    // first element.
    auto *foerste = KoerselsTyper && KoerselsTyper->Count() > 0
        ? static_cast<TKoerselsTypeStateCO *>(KoerselsTyper->Items(0))
        : nullptr;
    const auto typer = StatesOf<TKoerselsTypeStateCO>(KoerselsTyper);
    if (foerste)
        Guarded(&BestillingIkkeGemt, static_cast<TKOVCorbaObject *>(foerste), [&] { Stub().bestilKoersel(typer); });
    else
        BestillingSlet([&] { Stub().bestilKoersel(typer); });
}

// Tells whether an order sent by bestilKoersel was placed after all. Kendte holds the ids of the
// runs the screen knew before the order, so a run of an ordered type with an id outside it is
// taken as new.
bool TBestillingsModulFacadeCO::KoerslerBestilt(const TKOVObjectList *KoerselsTyper, const QStringList &Kendte)
{
    // The server places as many runs of a run type as it was ordered; one of each that the screen had not
    // listed is this order's.
    bestillingsmodul::KoerselsBestillingStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listKoerselsBestillinger(); });
    TKoerselsTypeStateCO *foerste = nullptr;
    for (int i = 0; KoerselsTyper && i < KoerselsTyper->Count(); ++i) {
        auto *type = static_cast<TKoerselsTypeStateCO *>(KoerselsTyper->Items(i));
        // Kept whether or not this type is ordered, because bestilKoersel puts the error of a
        // failed order on the first type in the list.
        foerste = foerste ? foerste : type;
        // A type without the order flag needs no run to be found.
        if (!type->bestil())
            continue;
        // Two runs of a type beside those listed cannot be told apart: either may be another log-on's order.
        const auto bestilt = TabtSvar::EnesteGemte(
            gemte, [](const auto &Gemt) { return Gemt ? Gemt->id() : QString(); },
            [&](const auto &Gemt) { return Gemt->nr() == type->nr() && !Kendte.contains(Gemt->id()); });
        // With 7 and 8 known, a single further run 9 of this type confirms the order, while 9 and
        // 10 together settle nothing. One type left unconfirmed makes the whole answer false.
        if (!bestilt)
            return false;
    }
    // Without a run type there was nothing to confirm and no object to clear.
    if (!foerste)
        return false;
    // Every ordered type has its run, so the error that the order left on the first type no longer
    // holds.
    TQ27CorbaObject::ClearError(foerste);
    return true;
}

void TBestillingsModulFacadeCO::sletKoerselBestilling(TKoerselsBestillingStateCO *Bestilling)
{
    Guarded(&BestillingIkkeSlettet, static_cast<TKOVForretningsKlasse *>(Bestilling),
        [&] { Stub().sletKoerselBestilling(Bestilling->GetState()); });
}

TBestillingOpsaetningStateCO *TBestillingsModulFacadeCO::opsaetBestilling(int SystemNummer)
{
    return ReadOne<TBestillingOpsaetningStateCO>([&] { return Stub().opsaetBestilling(SystemNummer); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listAabneBestillingsNumre(int KredsNummer, int SystemNummer, int Valg)
{
    // Valg is cast to the enumeration without a check, so the caller must pass one of its values.
    return ReadList<TBestillingStateCO>([&] {
        return Stub().listAabneBestillingsNumre(
            KredsNummer, SystemNummer, static_cast<bestillingsmodul::AabneBestillingerValg>(Valg));
    });
}

TKOVObjectList *TBestillingsModulFacadeCO::listValgteUdskrifter(int KredsNummer, bool Flag, int SystemNummer)
{
    // Flag goes last to the stub though it stands in the middle here; bool and int convert into
    // each other silently, so the compiler would not catch a mix-up.
    return ReadList<TBestillingStateCO>([&] { return Stub().listValgteUdskrifter(KredsNummer, SystemNummer, Flag); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listUdgaver(int BestillingsNummer, int KredsNummer, int SystemNummer)
{
    // Order 12, district 3 and SystemNummer 450 go out as 3, 450, 12.
    return ReadList<TUdgaveStateCO>([&] { return Stub().listUdgaver(KredsNummer, SystemNummer, BestillingsNummer); });
}

void TBestillingsModulFacadeCO::opdaterValgtUdskrift(int KredsNummer, TBestillingStateCO *Bestilling, int SystemNummer)
{
    // The screen reads the server's refusal itself; a lost connection goes to the reconnect.
    Guarded(&PassUnlessConnectionLost,
        [&] { Stub().opdaterValgtUdskrift(KredsNummer, SystemNummer, Bestilling->GetState()); });
}

void TBestillingsModulFacadeCO::sletValgtUdskrift(int KredsNummer, TBestillingStateCO *Bestilling, int SystemNummer)
{
    // The handler is given no object, so this method sets no error on Bestilling when the delete
    // fails.
    BestillingSlet([&] { Stub().sletValgtUdskrift(KredsNummer, SystemNummer, Bestilling->GetState()); });
    // The client's object goes only after the server's, so a refused delete leaves it on the
    // screen's list.
    Bestilling->DeleteObject(nullptr);
}

void TBestillingsModulFacadeCO::sletValgteUdskrifter(int KredsNummer, int SystemNummer)
{
    BestillingSlet([&] { Stub().sletValgteUdskrifter(KredsNummer, SystemNummer); });
}

void TBestillingsModulFacadeCO::aflusBestilling(TBestillingStateCO *Bestilling, int KredsNummer, int SystemNummer)
{
    // A failure is set on Bestilling as a failed save. The call brings back no value, so on
    // success the object keeps what it held.
    Guarded(&BestillingIkkeGemt, static_cast<TKOVCorbaObject *>(Bestilling),
        [&] { Stub().aflusBestilling(KredsNummer, SystemNummer, Bestilling->GetState()); });
}

void TBestillingsModulFacadeCO::overfoerBestillinger(TMultiError *&Spoergsmaal, const TKOVObjectList *Bestillinger,
    bool Bekraeftet, TMultiError *&Meddelelser, int KredsNummer, int SystemNummer)
{
    // Questions and messages come back in separate lists, so the caller can tell what needs an
    // answer from what is only to be shown. Both are filled during the call and must be converted
    // after it.
    generel::InvalidStateStates spoergsmaal;
    generel::InvalidStateStates meddelelser;
    Guarded(&HandleCallError, true, [&] {
        Stub().overfoerBestillinger(KredsNummer, SystemNummer, StatesOf<TBestillingStateCO>(Bestillinger), Bekraeftet,
            spoergsmaal, meddelelser);
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
    SetErrors(Meddelelser, meddelelser, true);
}

void TBestillingsModulFacadeCO::startBestillinger(TMultiError *&Spoergsmaal, bool Bekraeftet, TMultiError *&Meddelelser,
    int KredsNummer, int SystemNummer, int Version, bool MedDriverfil, const QString &OutputFormat)
{
    // No orders are sent along, unlike in overfoerBestillinger and startLandmandBestillinger, so
    // which orders are started is settled on the server.
    generel::InvalidStateStates spoergsmaal;
    generel::InvalidStateStates meddelelser;
    Guarded(&HandleCallError, true, [&] {
        Stub().startBestillinger(
            KredsNummer, SystemNummer, Bekraeftet, spoergsmaal, meddelelser, Version, MedDriverfil, OutputFormat);
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
    SetErrors(Meddelelser, meddelelser, true);
}

void TBestillingsModulFacadeCO::nulstilStatusPaaKoersler(int KredsNummer, int SystemNummer)
{
    Guarded(&HandleCallError, true, [&] { Stub().nulstilStatusPaaKoersler(KredsNummer, SystemNummer); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listLandmandBestillingsNumre(int SystemNummer)
{
    return ReadList<TBestillingStateCO>([&] { return Stub().listLandmandBestillingsNumre(SystemNummer); });
}

void TBestillingsModulFacadeCO::startLandmandBestillinger(TMultiError *&Spoergsmaal, const TKOVObjectList *Bestillinger,
    bool Bekraeftet, TMultiError *&Meddelelser, int KredsNummer, int SystemNummer, int BudgetVersion)
{
    generel::InvalidStateStates spoergsmaal;
    generel::InvalidStateStates meddelelser;
    // StatesOf runs inside the guard, so a failure to read an order from the list is handled like
    // a failure of the call itself.
    Guarded(&HandleCallError, true, [&] {
        Stub().startLandmandBestillinger(KredsNummer, SystemNummer, StatesOf<TBestillingStateCO>(Bestillinger),
            Bekraeftet, spoergsmaal, meddelelser, BudgetVersion);
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
    SetErrors(Meddelelser, meddelelser, true);
}

void TBestillingsModulFacadeCO::startEksternBestilling(TMultiError *&Spoergsmaal, TBestillingStateCO *Bestilling,
    bool Bekraeftet, TMultiError *&Meddelelser, int KredsNummer, int SystemNummer)
{
    generel::InvalidStateStates spoergsmaal;
    generel::InvalidStateStates meddelelser;
    // The same exchange for a single order, whose value is read inside the guard.
    Guarded(&HandleCallError, true, [&] {
        Stub().startEksternBestilling(
            KredsNummer, SystemNummer, Bestilling->GetState(), Bekraeftet, spoergsmaal, meddelelser);
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
    SetErrors(Meddelelser, meddelelser, true);
}

TKOVObjectList *TBestillingsModulFacadeCO::listAfsnit(
    int BestillingsNummer, int KredsNummer, int SystemNummer, QChar Udgave)
{
    return ReadList<TAfsnitStateCO>(
        [&] { return Stub().listAfsnit(SystemNummer, KredsNummer, BestillingsNummer, Udgave); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listNoter(int AfsnitNummer, int BestillingsNummer, int DelAfsnitNummer,
    int KredsNummer, int SystemNummer, QChar Udgave, bool LandNiveau)
{
    // The five int parameters go out in a quite different order, which the compiler cannot check;
    // compare names with the stub when changing either side.
    return ReadList<TNoteStateCO>([&] {
        return Stub().listNoter(
            SystemNummer, KredsNummer, BestillingsNummer, Udgave, AfsnitNummer, DelAfsnitNummer, LandNiveau);
    });
}

void TBestillingsModulFacadeCO::saveAfsnit(TAfsnitStateCO *Afsnit, int AfsnitNummer, int BestillingsNummer,
    int DelAfsnitNummer, int KredsNummer, int SystemNummer, QChar Udgave, int AlleUdgaver)
{
    // The section's own value goes along with the numbers that name the section, and AlleUdgaver
    // must be a value of RetUdgaver, as the cast does not check it.
    GemBestilling(Afsnit, [&](const auto &A) {
        return Stub().saveAfsnit(SystemNummer, KredsNummer, BestillingsNummer, Udgave, AfsnitNummer, DelAfsnitNummer, A,
            static_cast<bestillingsmodul::RetUdgaver>(AlleUdgaver));
    });
}

bool TBestillingsModulFacadeCO::AfsnitGemt(
    TAfsnitStateCO *Afsnit, int BestillingsNummer, int KredsNummer, int SystemNummer, QChar Udgave)
{
    // The server keeps one section per number and sub-number of an order.
    bestillingsmodul::AfsnitStateArray gemte;
    Guarded(&HandleCallError, true,
        [&] { gemte = Stub().listAfsnit(SystemNummer, KredsNummer, BestillingsNummer, Udgave); });
    // Both numbers must agree: section 3 with sub-number 1 is not confirmed by a stored section 3
    // with sub-number 2.
    return TagGemt(Afsnit, gemte, [&](const bestillingsmodul::TAfsnitState &Gemt) {
        return Gemt.afsnitNummer() == Afsnit->afsnitNummer() && Gemt.delAfsnitNummer() == Afsnit->delAfsnitNummer();
    });
}

// Saves a note, which the server can refuse without an exception by returning errors beside the
// note. Without errors the answer is taken over as in GemBestilling. With errors the note is
// loaded with the returned content but keeps its own id and stored mark, and the save is then
// raised as failed.
void TBestillingsModulFacadeCO::saveNote(int AfsnitNummer, int BestillingsNummer, int DelAfsnitNummer, int KredsNummer,
    TNoteStateCO *Note, int SystemNummer, QChar Udgave, int AlleUdgaver)
{
    const auto note = Note->GetState();
    Guarded(&BestillingIkkeGemt, static_cast<TKOVCorbaObject *>(Note), [&] {
        generel::InvalidStateStates fejl;
        const auto gemt = Stub().saveNote(SystemNummer, KredsNummer, BestillingsNummer, Udgave, AfsnitNummer,
            DelAfsnitNummer, note, static_cast<bestillingsmodul::RetUdgaver>(AlleUdgaver), fejl);
        if (fejl.isEmpty()) {
            TakeRemainingAnswer(Note, gemt);
            return;
        }
        // Refused: the note shows what the server sent back, under the id it had (the answer's may be
        // empty or new), with the server's errors as its error.
        const QString id = Note->ObjectID();
        // Worked out from the old id before the note is reloaded, for the stored mark set further
        // down.
        const bool ny = TKOVCorbaObject::IsNewID(id);
        Note->SetError(TMultiError::CreateFromStates(fejl, false));
        // A copy, so the id can be changed without altering the server's answer. The answer is
        // dereferenced, so a refusal has to bring a note with it.
        auto vist = std::make_shared<bestillingsmodul::TNoteState>(*gemt);
        vist->setId(id);
        // The value is lent to the note only while LoadObject reads it and is taken away again
        // right after, so the refused content does not stay behind as its state.
        Note->SetState(vist);
        Note->LoadObject();
        Note->SetState(nullptr);
        // Set after loading: a refused new note is still new, and a refused change leaves an
        // existing note stored.
        Note->SetStored(!ny);
        // Raised inside the guard. BestillingFejlAf has a branch for this type that keeps the
        // error already on the note, where it would otherwise turn into an unknown server error.
        throw EKOVSaveException(Note);
    });
}

bool TBestillingsModulFacadeCO::noteGemt(int AfsnitNummer, int BestillingsNummer, int DelAfsnitNummer, int KredsNummer,
    TNoteStateCO *Note, int SystemNummer, QChar Udgave)
{
    // An existing note is in the server's list whether or not its latest change was saved, so
    // finding it there would prove nothing.
    if (!TKOVCorbaObject::IsNewID(Note))
        return false;
    // A new note is made at land level only, and its number, alternative and part name one note of the section.
    bestillingsmodul::NoteStateArray gemte;
    Guarded(&HandleCallError, true, [&] {
        gemte = Stub().listNoter(
            SystemNummer, KredsNummer, BestillingsNummer, Udgave, AfsnitNummer, DelAfsnitNummer, true);
    });
    // Trimmed here and on the stored side below, so "4 " and " 4" name the same note.
    const QString nummer = Note->note().trimmed();
    return TagGemt(Note, gemte, [&](const bestillingsmodul::TNoteState &Gemt) {
        return Gemt.note().trimmed() == nummer && Gemt.altNote() == Note->altNote()
            && Gemt.delNote() == Note->delNote();
    });
}

void TBestillingsModulFacadeCO::deleteAfsnit(
    int BestillingsNummer, int KredsNummer, int AfsnitNummer, int DelAfsnitNummer)
{
    // Only numbers are sent, so no client object is changed; a caller that shows the section has
    // to remove it itself.
    BestillingSlet([&] { Stub().deleteAfsnit(KredsNummer, BestillingsNummer, AfsnitNummer, DelAfsnitNummer); });
}

void TBestillingsModulFacadeCO::deleteNote(int BestillingsNummer, int KredsNummer, int AfsnitNummer,
    int DelAfsnitNummer, const QString &Note, int AltNote, int DelNote)
{
    BestillingSlet([&] {
        Stub().deleteNote(KredsNummer, BestillingsNummer, AfsnitNummer, DelAfsnitNummer, Note, AltNote, DelNote);
    });
}

TKOVObjectList *TBestillingsModulFacadeCO::listOverfoerteRegnskaber(
    int IndberetningsAar, int KredsNummer, int Dato, int OverfoertTil)
{
    return ReadList<TOverfoertRegnskabStateCO>([&] {
        return Stub().listOverfoerteRegnskaber(
            KredsNummer, static_cast<bestillingsmodul::OverfoertTilTyper>(OverfoertTil), Dato, IndberetningsAar);
    });
}

TSummerOverfoertRegnskabStateCO *TBestillingsModulFacadeCO::summerOverfoerteRegnskaber(
    int IndberetningsAar, int KredsNummer)
{
    return ReadOne<TSummerOverfoertRegnskabStateCO>(
        [&] { return Stub().summerOverfoerteRegnskaber(KredsNummer, IndberetningsAar); });
}

// Returns null when the call failed and an empty list when the server has no dates, so callers
// must test for null before reading the count.
TKOVList *TBestillingsModulFacadeCO::listOverfoerselsDatoer(int IndberetningsAar, int OverfoertTil)
{
    QList<int> datoer;
    if (!Guarded(&HandleCallError, true, [&] {
            datoer = Stub().listOverfoerselsDatoer(
                static_cast<bestillingsmodul::OverfoertTilTyper>(OverfoertTil), IndberetningsAar);
        }))
        return nullptr;
    // The list and its dates are created here and no pointer to them is kept, so they belong to
    // the caller from the return on.
    auto *liste = new TKOVList;
    for (const int dato : std::as_const(datoer)) {
        auto *ny = new TKOVDate;
        // The server's whole number becomes a date object, 20240315 for 15 March 2024.
        ny->SetAsInteger(dato);
        liste->Add(ny);
    }
    return liste;
}

void TBestillingsModulFacadeCO::gemOverfoertRegnskab(TOverfoertRegnskabStateCO *Regnskab)
{
    GemBestilling(Regnskab, [&](const auto &R) { return Stub().gemOverfoertRegnskab(R); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listRegnskaber(int EjendomsNummer, const QString &Hold, int KredsNummer,
    int ListType, int ProjektFra, int ProjektTil, int Aar, TMultiError *&Spoergsmaal, bool MedAdvarsler)
{
    generel::InvalidStateStates spoergsmaal;
    TKOVObjectList *liste = ReadList<TRegnskabStateCO>([&] {
        return Stub().listRegnskaber(KredsNummer, EjendomsNummer, Hold, Aar,
            static_cast<bestillingsmodul::listTyper>(ListType), ProjektFra, ProjektTil, spoergsmaal, MedAdvarsler);
    });
    // Converted after the read, since the list call is what fills in the questions. The accounts
    // are returned whether or not there are any.
    SetErrors(Spoergsmaal, spoergsmaal, true);
    return liste;
}

// Saves an account that the server may answer with questions instead of storing it. The account
// then stays as sent, and the caller can repeat the call with Bekraeftet set once the questions
// are accepted.
void TBestillingsModulFacadeCO::saveRegnskab(
    TMultiError *&Spoergsmaal, bool Bekraeftet, const QString &EmailAdresse, TRegnskabStateCO *Regnskab)
{
    generel::InvalidStateStates spoergsmaal;
    const auto regnskab = Regnskab->GetState();
    Guarded(&BestillingIkkeGemt, static_cast<TKOVCorbaObject *>(Regnskab), [&] {
        // The questions are passed on by reference, so TagRegnskabSvar sees what the stub filled
        // in, whichever argument is evaluated first.
        TagRegnskabSvar(Regnskab, Stub().saveRegnskab(regnskab, Bekraeftet, EmailAdresse, spoergsmaal), spoergsmaal);
    });
    // Not reached after a failed save, so Spoergsmaal is then left untouched.
    SetErrors(Spoergsmaal, spoergsmaal, true);
}

void TBestillingsModulFacadeCO::acceptRegnskabSaxen(
    TMultiError *&Spoergsmaal, bool Bekraeftet, TRegnskabStateCO *Regnskab)
{
    generel::InvalidStateStates spoergsmaal;
    const auto regnskab = Regnskab->GetState();
    Guarded(&BestillingIkkeGemt, static_cast<TKOVCorbaObject *>(Regnskab), [&] {
        // The stub's method has another name than this one; questions and answer are handled just
        // as in saveRegnskab, only without an e-mail address.
        TagRegnskabSvar(Regnskab, Stub().acceptRegnskabVirkdk(regnskab, Bekraeftet, spoergsmaal), spoergsmaal);
    });
    SetErrors(Spoergsmaal, spoergsmaal, true);
}

// Tells whether the server now holds a send date for this account and, if so, brings the account
// up to date from the stored row.
bool TBestillingsModulFacadeCO::regnskabAfsendt(TRegnskabStateCO *Regnskab, int KredsNummer)
{
    // The list narrowed to the row's property, year and receiver, without the list's warnings.
    bestillingsmodul::RegnskabStateArray liste;
    // The stub needs somewhere to put its questions, but they have no bearing on the answer and
    // are not read.
    generel::InvalidStateStates spoergsmaal;
    const int projekt = Regnskab->modtagerProjekt();
    // Integer division leaves the year: 20231231 / 10000 is 2023.
    const int aar = Regnskab->periodeTil()->AsInteger() / 10000;
    Guarded(&HandleCallError, true, [&] {
        liste = Stub().listRegnskaber(KredsNummer, Regnskab->ejendomsNummer(), QString(), aar,
            bestillingsmodul::listTyper::ALLE_REGNSKABER, projekt, projekt, spoergsmaal, false);
    });
    for (const bestillingsmodul::RegnskabState &r : liste) {
        // An empty row is passed over before it is read. A send date of 0 means not sent, so an
        // account that is stored but not yet sent does not count.
        if (!r || r->id() != Regnskab->ObjectID() || r->afsendDato() == 0)
            continue;
        // The row's values are taken over first, and then the error from the earlier attempt is
        // removed.
        Regnskab->UpdateFromSavedState(r);
        TQ27CorbaObject::ClearError(Regnskab);
        return true;
    }
    // No row qualified, so the account keeps its values and its error.
    return false;
}

TRegnskabSummerStateCO *TBestillingsModulFacadeCO::summerRegnskaber(
    const QString &Hold, int KredsNummer, int ListType, int ProjektFra, int ProjektTil, int Aar)
{
    return ReadOne<TRegnskabSummerStateCO>([&] {
        return Stub().summerRegnskaber(
            KredsNummer, Hold, Aar, static_cast<bestillingsmodul::listTyper>(ListType), ProjektFra, ProjektTil);
    });
}

void TBestillingsModulFacadeCO::hentUBXURL(int SystemNummer, int AccepteretNiveau, QString &Adresse)
{
    // Cleared first, so a failed call leaves an empty address; hentUdskriftNavn, by contrast,
    // keeps the old value.
    Adresse.clear();
    QString adresse;
    if (Guarded(&HandleCallError, true, [&] { adresse = Stub().hentUBXURL(SystemNummer, AccepteretNiveau); }))
        Adresse = adresse;
}

void TBestillingsModulFacadeCO::overfoerTilUBX(int SystemNummer, int AccepteretNiveau, const TKOVDate *PeriodeFra,
    const TKOVDate *PeriodeTil, const QString &Tekst, QString &Meddelelse)
{
    // Cleared so that no text from an earlier transfer is left standing; the call itself fills in
    // none.
    Meddelelse.clear();
    Guarded(&HandleCallError, true, [&] {
        Stub().overfoerTilUBX(SystemNummer, AccepteretNiveau, DatoTal(PeriodeFra), DatoTal(PeriodeTil), Tekst);
    });
}

void TBestillingsModulFacadeCO::listSkatSvar(int SystemNummer, QString &Tekst)
{
    // The caller's text is replaced only when the call went through.
    QString tekst;
    if (Guarded(&HandleCallError, true, [&] { tekst = Stub().listSkatSvar(SystemNummer); }))
        Tekst = tekst;
}

TKOVObjectList *TBestillingsModulFacadeCO::listBestillingsnumreLand(bool IkkeLandNiveau)
{
    return ReadList<TBestillingsnummerStateCO>([&] { return Stub().listBestillingsnumreLand(IkkeLandNiveau); });
}

void TBestillingsModulFacadeCO::saveBestillingsnummerLand(TBestillingsnummerStateCO *Bestillingsnummer)
{
    // GemBestilling takes the stored value back, so a new order number gets its server id here.
    GemBestilling(Bestillingsnummer, [&](const auto &B) { return Stub().saveBestillingsnummerLand(B); });
}

void TBestillingsModulFacadeCO::deleteBestillingsnummerLand(int BestillingsNummer)
{
    BestillingSlet([&] { Stub().deleteBestillingsnummerLand(BestillingsNummer); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listUdgaverLandKreds(int KredsNummer, int BestillingsNummer)
{
    return ReadList<TUdgaveLandKredsStateCO>(
        [&] { return Stub().listUdgaverLandKreds(KredsNummer, BestillingsNummer); });
}

void TBestillingsModulFacadeCO::saveUdgavenavn(
    int BestillingsNummer, int KredsNummer, TUdgaveLandKredsStateCO *Udgavenavn)
{
    // Here the order number comes before the district, while the stub's listUdgaverLandKreds has
    // them the other way round. deleteUdgavenavn follows the order used here.
    GemBestilling(Udgavenavn, [&](const auto &U) { return Stub().saveUdgavenavn(BestillingsNummer, KredsNummer, U); });
}

void TBestillingsModulFacadeCO::deleteUdgavenavn(int BestillingsNummer, int KredsNummer, QChar Udgave)
{
    BestillingSlet([&] { Stub().deleteUdgavenavn(BestillingsNummer, KredsNummer, Udgave); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listBestillingsnumreMedUdgavenavne(int KredsNummer)
{
    return ReadList<TBestillingsnummerMedUdgStateCO>(
        [&] { return Stub().listBestillingsnumreMedUdgavenavne(KredsNummer); });
}

TKOVObjectList *TBestillingsModulFacadeCO::listSamlebestillinger(int KredsNummer)
{
    return ReadList<TSamlebestillingsnummerStateCO>([&] { return Stub().listSamlebestillinger(KredsNummer); });
}

void TBestillingsModulFacadeCO::saveSamlebestillingsnummer(
    int KredsNummer, TSamlebestillingsnummerStateCO *Samlebestilling)
{
    GemBestilling(Samlebestilling, [&](const auto &S) { return Stub().saveSamlebestillingsnummer(KredsNummer, S); });
}

// The counterpart of saveSamlebestillingsnummer for a save whose answer did not arrive: it reads
// the district's collective orders again and returns TagGemt's verdict on the one sent.
bool TBestillingsModulFacadeCO::SamlebestillingGemt(int KredsNummer, TSamlebestillingsnummerStateCO *Samlebestilling)
{
    // The server keeps one collective order per number in a district, so one of that number is the one sent.
    bestillingsmodul::SamlebestillingsnummerStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listSamlebestillinger(KredsNummer); });
    return TagGemt(Samlebestilling, gemte, [&](const bestillingsmodul::TSamlebestillingsnummerState &Gemt) {
        return Gemt.samlebestillingsnr() == Samlebestilling->samlebestillingsnr();
    });
}

void TBestillingsModulFacadeCO::deleteSamlebestillingsnummer(int KredsNummer, int Samlebestillingsnr)
{
    // The number names the order only within its district, so both must be sent.
    BestillingSlet([&] { Stub().deleteSamlebestillingsnummer(KredsNummer, Samlebestillingsnr); });
}
