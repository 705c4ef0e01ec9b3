/*
 * Carries the client's statement-administration calls to the server through the stub in FStub and
 * turns the answers into live objects. Saves send an object's state and take the stored state back
 * into the same object, for a range together with its condition. When the answer to a save was
 * lost, the methods ending in Gemt read the stored rows again and look for the one that matches
 * what was sent. Deletes go by object id. The look-ups at the end return plain values, set to a
 * default before the call so that a failure that does not raise still leaves a defined result.
 */
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"

#include <algorithm>

#include "controls/Q27KontoNr.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_c.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/opgoerelseadmin/businessclasses/BetingelseStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/IntervalStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/KontrolStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpsamlingsnummerStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/ReferencenummerStateCO.h"

KOV_BEGIN_CLASS(TOpgoerelseAdminFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

namespace {

using namespace FacadeCalls;

// Fixes the second argument of HandleCallError to false, so that the handler takes the exception
// alone, as the list readers need it. The methods that look for a stored row pass true instead.
void AdminListeFejl(const std::exception &E)
{
    TQ27CorbaFacade::HandleCallError(E, false);
}

// TCO is the class of the objects made from the rows, and Call the stub call that returns the
// rows.
template<class TCO, class TCall>
TKOVObjectList *AdminListe(TCall Call)
{
    return ReadList<TCO>(Call, &AdminListeFejl);
}

// The conditions become live objects first, so that each range finds its own by its id; the list of them
// is given back once the ranges hold them.
template<class TCO, class TCall>
TKOVObjectList *AdminListeMedBetingelser(TCall Call)
{
    // Both lists are declared outside the guarded call: if it fails without raising, they are
    // still empty and the code below builds an empty result from them.
    QList<std::shared_ptr<TValueState>> raekker;
    QList<std::shared_ptr<TValueState>> betingelser;
    TQ27CorbaFacade::Guarded(&AdminListeFejl, [&] {
        opgoerelseadmin::BetingelseStateArray svar;
        // The call returns the ranges and fills svar with their conditions, so svar can be read
        // only after it.
        raekker = ToStates(Call(svar));
        betingelser = ToStates(svar);
    });
    TKOVObjectList *levende = ListFromStates(TBetingelseStateCO::StaticClass(), std::move(betingelser));
    // The guard also frees the conditions when building the ranges throws. On the normal path it
    // runs after the return value has been built, so the ranges can still look up their conditions
    // in the line below.
    auto frigiv = qScopeGuard([&levende] { FreeAndNilObjectList(levende); });
    return ListFromStates(TCO::StaticClass(), std::move(raekker));
}

// The condition goes in and out beside the range; a range without one sends an empty condition and takes
// nothing back into one.
template<class TCO, class TCall>
void GemMedBetingelse(TCO *Obj, TCall Call)
{
    // Reading the states, the call and taking the answers all run inside the guard, so an
    // exception in one of these steps reaches HandleObjectSaveError together with Obj.
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, Obj, [&] {
        TBetingelseStateCO *betingelse = Obj->betingelse();
        // The condition travels by reference and comes back in the same variable, so the call
        // needs a value here even when the range has no condition object.
        auto betingelseVaerdi
            = betingelse ? betingelse->GetState() : std::make_shared<opgoerelseadmin::TBetingelseState>();
        // Cleared before the call, so that an error found on Obj afterwards belongs to this save
        // and not to an earlier one.
        Obj->SetError(nullptr);
        const auto gemt = Call(Obj->GetState(), betingelseVaerdi);
        if (betingelse)
            TakeAnswer(betingelse, betingelseVaerdi);
        TakeAnswer(Obj, gemt);
    });
}

// After a lost answer: whether Gemte, the picture's ranges as stored, hold the new range Obj (Samme) under the
// condition it sent, one the screen had not read (Kendte), for the server takes any number alike; the one such row
// is taken into Obj and its condition.
template<class TCO, class TStates, class TSamme>
bool MedBetingelseGemt(TCO *Obj, const TKOVObjectList *Kendte, const TStates &Gemte,
    const opgoerelseadmin::BetingelseStateArray &Betingelser, TSamme Samme)
{
    // An object that already has its server id was stored before, so there is no unknown row to
    // look for.
    if (!TKOVCorbaObject::IsNewID(Obj))
        return false;
    TBetingelseStateCO *betingelse = Obj->betingelse();
    const auto sendt = betingelse ? betingelse->GetState() : nullptr;
    // Gives the condition that a stored range names by its betingelseid, or null when the list has
    // none with that id. The loop runs to the end, so the last match would count if an id came
    // twice.
    const auto betingelseAf = [&](const auto &Gemt) {
        opgoerelseadmin::BetingelseState fundet;
        for (const auto &b : Betingelser)
            if (b && b->id() == Gemt.betingelseid())
                fundet = b;
        return fundet;
    };
    // A row without a value gets an empty id here and is refused by the test that follows.
    const auto gemt = TabtSvar::EnesteGemte(
        Gemte, [](const auto &Gemt) { return Gemt ? Gemt->id() : QString(); },
        [&](const auto &Gemt) {
            // The null test must come first, since the other two read the row. If rows 7 and 9
            // both match what was sent and 7 is in Kendte, only 9 gets past this line.
            if (!Gemt || !Samme(*Gemt) || ErKendt(Kendte, Gemt->id()))
                return false;
            // If Obj has no condition, sendt is null and the row is accepted whatever condition it
            // names. If Obj has one, a row whose condition is not in the list is refused, as is
            // one whose condition differs from what was sent.
            const auto b = betingelseAf(*Gemt);
            // The condition's ids of its rows are the server's.
            return !sendt || (b && HolderSendte(*b, *sendt));
        });
    if (!gemt)
        return false;
    // With a condition sent, the row was accepted only because its own condition was found, so the
    // same search finds it again here.
    if (betingelse)
        TakeAnswer(betingelse, betingelseAf(*gemt));
    TakeAnswer(Obj, gemt);
    // The save whose answer was lost may have left its error on Obj; the row is now known to be
    // stored, so the error no longer applies.
    TQ27CorbaObject::ClearError(Obj);
    return true;
}

} // namespace

TOpgoerelseAdminFacadeCO::TOpgoerelseAdminFacadeCO() = default;

TOpgoerelseAdminFacadeCO::~TOpgoerelseAdminFacadeCO() = default;

void TOpgoerelseAdminFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<opgoerelseadmin::TOpgoerelseAdminFacadeStub>();
}

void TOpgoerelseAdminFacadeCO::Assign(TObject *Source)
{
    // A null source or one of another class is ignored without an error. FStub is not copied: each
    // facade keeps its own.
    if (dynamic_cast<TOpgoerelseAdminFacadeCO *>(Source))
        inherited::Assign(Source);
}

opgoerelseadmin::TOpgoerelseAdminFacadeStub &TOpgoerelseAdminFacadeCO::Stub()
{
    // A facade that has not been through CreateNew has no stub yet; it gets one at first use and
    // keeps it.
    if (!FStub)
        FStub = std::make_unique<opgoerelseadmin::TOpgoerelseAdminFacadeStub>();
    return *FStub;
}

TKOVObjectList *TOpgoerelseAdminFacadeCO::listBilledPlaceringer()
{
    return AdminListe<TBilledPlaceringStateCO>([this] { return Stub().listBilledPlaceringer(); });
}

TKOVObjectList *TOpgoerelseAdminFacadeCO::listBilleder()
{
    return AdminListe<TBilledStateCO>([this] { return Stub().listBilleder(); });
}

TKOVObjectList *TOpgoerelseAdminFacadeCO::listIntervaller(int Anvendelseskode, const QString &Billedid)
{
    // The stub takes the picture id before the usage code, the reverse of this method's own
    // parameters. The same holds for the reference numbers below.
    return AdminListe<TIntervalStateCO>([&] { return Stub().listIntervaller(Billedid, Anvendelseskode); });
}

TKOVObjectList *TOpgoerelseAdminFacadeCO::listReferenceNummer(int Anvendelseskode, const QString &Billedid)
{
    return AdminListeMedBetingelser<TReferencenummerStateCO>([&](opgoerelseadmin::BetingelseStateArray &Betingelser) {
        return Stub().listReferenceNummer(Billedid, Anvendelseskode, Betingelser);
    });
}

TKOVObjectList *TOpgoerelseAdminFacadeCO::listKontroller(int, const QString &Billedid)
{
    return AdminListeMedBetingelser<TKontrolStateCO>([&](opgoerelseadmin::BetingelseStateArray &Betingelser) {
        return Stub().listKontroller(Billedid, Betingelser);
    });
}

TKOVObjectList *TOpgoerelseAdminFacadeCO::listOpsamlingsnummer(int, const QString &Billedid)
{
    return AdminListeMedBetingelser<TOpsamlingsnummerStateCO>([&](opgoerelseadmin::BetingelseStateArray &Betingelser) {
        return Stub().listOpsamlingsnummer(Billedid, Betingelser);
    });
}

TBilledPlaceringStateCO *TOpgoerelseAdminFacadeCO::gemBilledPlacering(TBilledPlaceringStateCO *Obj)
{
    return SaveOne(
        Obj, [this](const opgoerelseadmin::BilledPlaceringState &Value) { return Stub().gemBilledPlacering(Value); });
}

bool TOpgoerelseAdminFacadeCO::billedPlaceringGemt(TBilledPlaceringStateCO *Obj)
{
    opgoerelseadmin::BilledPlaceringStateArray gemte;
    // If the read fails without raising, gemte stays empty and there is no row that Obj could
    // take.
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listBilledPlaceringer(); });
    // The server numbers a new placement itself and stores one beside another alike; the screen holds every
    // placement there was before the save.
    const opgoerelseadmin::BilledPlaceringState sendt = Obj->GetState();
    return TagGemt(
        Obj, gemte, [&](const opgoerelseadmin::TBilledPlaceringState &Gemt) { return HolderSendte(Gemt, *sendt); });
}

void TOpgoerelseAdminFacadeCO::gemInterval(TIntervalStateCO *Obj)
{
    Obj->SetError(nullptr);
    SaveOne(Obj, [this](const opgoerelseadmin::IntervalState &Value) { return Stub().gemInterval(Value); });
}

bool TOpgoerelseAdminFacadeCO::intervalGemt(TIntervalStateCO *Obj, const TKOVObjectList *Kendte)
{
    opgoerelseadmin::IntervalStateArray gemte;
    // The rows are read for the picture and usage that the interval itself carries, so both must
    // be set on Obj before this is called.
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listIntervaller(Obj->billedid(), Obj->anvendelseskode()); });
    // Not every usage keeps an interval's running number: its ends tell it.
    const auto sendt = Obj->GetState();
    // All four numbers must agree. If 1000/10 to 1999/90 was sent, a stored row 1000/10 to 1999/80
    // is not taken for it, and neither is an equal row whose id is in Kendte.
    return TagGemt(Obj, gemte, [&](const opgoerelseadmin::TIntervalState &Gemt) {
        return Gemt.kontogrundfra() == sendt->kontogrundfra() && Gemt.kontospecfra() == sendt->kontospecfra()
            && Gemt.kontogrundtil() == sendt->kontogrundtil() && Gemt.kontospectil() == sendt->kontospectil()
            && !ErKendt(Kendte, Gemt.id());
    });
}

void TOpgoerelseAdminFacadeCO::gemReferenceNummer(TReferencenummerStateCO *Obj)
{
    // Betingelse is handed on to the stub by reference; what it holds after the call is what
    // GemMedBetingelse takes into the range's condition object.
    GemMedBetingelse(
        Obj, [this](const opgoerelseadmin::ReferenceNummerState &Value, opgoerelseadmin::BetingelseState &Betingelse) {
            return Stub().gemReferenceNummer(Value, Betingelse);
        });
}

bool TOpgoerelseAdminFacadeCO::referenceNummerGemt(TReferencenummerStateCO *Obj, const TKOVObjectList *Kendte)
{
    opgoerelseadmin::ReferenceNummerStateArray gemte;
    opgoerelseadmin::BetingelseStateArray betingelser;
    // Ranges and conditions come from one and the same call, so the condition ids in gemte can be
    // looked up in betingelser.
    Guarded(&HandleCallError, true,
        [&] { gemte = Stub().listReferenceNummer(Obj->billedid(), Obj->anvendelseskode(), betingelser); });
    const auto sendt = Obj->GetState();
    // Only the range's own values are compared here; MedBetingelseGemt checks the condition and
    // the known ids. If 100 to 199 was sent with running number 2, a stored 100 to 199 with
    // running number 1 does not match.
    return MedBetingelseGemt(Obj, Kendte, gemte, betingelser, [&](const opgoerelseadmin::TReferenceNummerState &Gemt) {
        return Gemt.refnrfra() == sendt->refnrfra() && Gemt.refnrtil() == sendt->refnrtil()
            && Gemt.loebenr() == sendt->loebenr();
    });
}

void TOpgoerelseAdminFacadeCO::gemKontrol(TKontrolStateCO *Obj)
{
    GemMedBetingelse(
        Obj, [this](const opgoerelseadmin::KontrolState &Value, opgoerelseadmin::BetingelseState &Betingelse) {
            return Stub().gemKontrol(Value, Betingelse);
        });
}

bool TOpgoerelseAdminFacadeCO::kontrolGemt(TKontrolStateCO *Obj, const TKOVObjectList *Kendte)
{
    opgoerelseadmin::KontrolStateArray gemte;
    opgoerelseadmin::BetingelseStateArray betingelser;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listKontroller(Obj->billedid(), betingelser); });
    const auto sendt = Obj->GetState();
    // The two flags count as much as the numbers: a range 10 to 20 checked per line and one 10 to
    // 20 checked per picture are different rows, and only the one sent as such may be taken.
    return MedBetingelseGemt(Obj, Kendte, gemte, betingelser, [&](const opgoerelseadmin::TKontrolState &Gemt) {
        return Gemt.kontrolnrFra() == sendt->kontrolnrFra() && Gemt.kontrolnrTil() == sendt->kontrolnrTil()
            && Gemt.prlinie() == sendt->prlinie() && Gemt.prbillede() == sendt->prbillede()
            && Gemt.loebenr() == sendt->loebenr();
    });
}

void TOpgoerelseAdminFacadeCO::gemOpsamlingsnummer(TOpsamlingsnummerStateCO *Obj)
{
    GemMedBetingelse(
        Obj, [this](const opgoerelseadmin::OpsamlingsnummerState &Value, opgoerelseadmin::BetingelseState &Betingelse) {
            return Stub().gemOpsamlingsnummer(Value, Betingelse);
        });
}

bool TOpgoerelseAdminFacadeCO::opsamlingsnummerGemt(TOpsamlingsnummerStateCO *Obj, const TKOVObjectList *Kendte)
{
    opgoerelseadmin::OpsamlingsnummerStateArray gemte;
    opgoerelseadmin::BetingelseStateArray betingelser;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listOpsamlingsnummer(Obj->billedid(), betingelser); });
    const auto sendt = Obj->GetState();
    // As for the controls, one differing value among the five is enough to refuse a row. A field
    // added to the range that can tell two rows apart belongs in this test too.
    return MedBetingelseGemt(Obj, Kendte, gemte, betingelser, [&](const opgoerelseadmin::TOpsamlingsnummerState &Gemt) {
        return Gemt.opsnrFra() == sendt->opsnrFra() && Gemt.opsnrTil() == sendt->opsnrTil()
            && Gemt.prlinie() == sendt->prlinie() && Gemt.prbillede() == sendt->prbillede()
            && Gemt.loebenr() == sendt->loebenr();
    });
}

void TOpgoerelseAdminFacadeCO::sletBilledPlacering(TBilledPlaceringStateCO *Obj)
{
    // The server call is handed over as a function, so that DeleteOne can leave it out for a new
    // object, which the server does not know. The other deletes work the same way.
    DeleteOne(Obj, false, [&] { Stub().sletBilledPlacering(Obj->ObjectID()); });
}

void TOpgoerelseAdminFacadeCO::sletInterval(TIntervalStateCO *Obj)
{
    DeleteOne(Obj, false, [&] { Stub().sletInterval(Obj->ObjectID()); });
}

void TOpgoerelseAdminFacadeCO::sletReferenceNummer(TReferencenummerStateCO *Obj)
{
    DeleteOne(Obj, false, [&] { Stub().sletReferenceNummer(Obj->ObjectID()); });
}

void TOpgoerelseAdminFacadeCO::sletKontrol(TKontrolStateCO *Obj)
{
    DeleteOne(Obj, false, [&] { Stub().sletKontrol(Obj->ObjectID()); });
}

void TOpgoerelseAdminFacadeCO::sletOpsamlingsnummer(TOpsamlingsnummerStateCO *Obj)
{
    DeleteOne(Obj, false, [&] { Stub().sletOpsamlingsnummer(Obj->ObjectID()); });
}

bool TOpgoerelseAdminFacadeCO::erKontoIIntervaller(
    int Anvendelseskode, const QString &Billedkode, const TQ27KontoNr *Konto)
{
    // Assigned only when the call returns, so a failure that does not raise leaves true and the
    // account is not turned down because of it.
    bool svar = true;
    // There is no object here that could carry the error, so the handler gets null in its place.
    // The two look-ups below do the same.
    Guarded(&HandleObjectSaveError, nullptr, [&] {
        // Konto must not be null: its two parts are read here and sent as separate numbers.
        svar = Stub().erKontoIIntervaller(
            Billedkode, Konto->GetGrundkonto(), Konto->GetSpecifikation(), Anvendelseskode);
    });
    return svar;
}

void TOpgoerelseAdminFacadeCO::findUndertypeViaKonto(
    int Grundkonto, int Specifikation, QString &Undertype, QString &Billedkode)
{
    // Emptied outside the guard, so that text from an earlier look-up cannot pass for this answer
    // when the call fails.
    Undertype.clear();
    Billedkode.clear();
    Guarded(&HandleObjectSaveError, nullptr, [&] {
        // The name is taken only from a whole answer.
        QString navn;
        Undertype = Stub().findUndertypeViaKonto(Grundkonto, Specifikation, navn);
        Billedkode = navn;
    });
}

void TOpgoerelseAdminFacadeCO::findBilledeUndertypeViaKontrolnummer(int Kontrolnummer, QString &Undertype)
{
    // Filled again only when the call returns; after a failure it stays empty.
    Undertype.clear();
    Guarded(&HandleObjectSaveError, nullptr,
        [&] { Undertype = Stub().findBilledeUndertypeViaKontrolnummer(Kontrolnummer); });
}
