// The master-data facade's districts and I/S partnerships.

#include <QDate>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"
#include "modules/hovedmodul/businessclasses/ISSammensaetningStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

TKOVObjectList *TStamoplysningerFacadeCO::listLegaleKredse()
{
    return ReadList<TKredsStateCO>([&] { return Stub().listLegaleKredse(); });
}

void TStamoplysningerFacadeCO::listKreds(
    int KredsNummer, TKredsStateCO *&Kreds, TKOVObjectList *&Afdelinger, TKOVObjectList *&Kontakter)
{
    Guarded(&HandleCallError, true, [&] {
        hovedmodul::KredsState kreds;
        hovedmodul::KredsAfdStateArray afdelinger;
        hovedmodul::KredsAfdKontaktStateArray kontakter;
        Stub().listKreds(KredsNummer, kreds, afdelinger, kontakter);
        TKredsStateCO *kredsObj = kreds ? GetObjectFromState<TKredsStateCO>(kreds->id(), kreds) : nullptr;
        auto releaseKreds = qScopeGuard([&kredsObj] {
            if (kredsObj)
                kredsObj->Free();
        });
        TKOVObjectList *afdList = ListFromStates(TKredsAfdStateCO::StaticClass(), ToStates(afdelinger));
        auto releaseAfd = qScopeGuard([&afdList] { FreeAndNilObjectList(afdList); });
        TKOVObjectList *kontaktList = ListFromStates(TKredsAfdKontaktStateCO::StaticClass(), ToStates(kontakter));
        releaseKreds.dismiss();
        releaseAfd.dismiss();
        Kreds = kredsObj;
        Afdelinger = afdList;
        Kontakter = kontaktList;
    });
}

TKredsStateCO *TStamoplysningerFacadeCO::saveKreds(TKredsStateCO *Obj)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveKreds(Value); });
}

TKredsAfdStateCO *TStamoplysningerFacadeCO::saveKredsAfd(TKredsAfdStateCO *Obj, int KredsNummer)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveKredsAfd(KredsNummer, Value); });
}

namespace {

// The district of its number as the server holds it, with its departments; an unknown one has no id.
void LaesKreds(hovedmodul::TStamoplysningerFacadeStub &Stub, int KredsNummer, hovedmodul::KredsState &Kreds,
    hovedmodul::KredsAfdStateArray &Afdelinger)
{
    hovedmodul::KredsAfdKontaktStateArray kontakter;
    TQ27CorbaFacade::Guarded(
        &TQ27CorbaFacade::HandleCallError, true, [&] { Stub.listKreds(KredsNummer, Kreds, Afdelinger, kontakter); });
}

} // namespace

bool TStamoplysningerFacadeCO::kredsGemt(TKredsStateCO *Obj)
{
    // A district is known by its number, which no other district may have: the server refuses a second, so the
    // district of the number holding every field sent is the one sent, and an older one a lost refusal left is not.
    hovedmodul::KredsState kreds;
    hovedmodul::KredsAfdStateArray afdelinger;
    LaesKreds(Stub(), Obj->kredsNr(), kreds, afdelinger);
    const hovedmodul::KredsState sendt = Obj->GetState();
    return TagGemt(Obj, hovedmodul::KredsStateArray{kreds},
        [&](const hovedmodul::TKredsState &Gemt) { return !Gemt.id().isEmpty() && HolderSendte(Gemt, *sendt); });
}

bool TStamoplysningerFacadeCO::kredsAfdGemt(TKredsAfdStateCO *Obj, int KredsNummer)
{
    // A department is known by its number in its district, which the server refuses twice: the one holding every
    // field sent is the one sent (its district's number and id are the server's).
    hovedmodul::KredsState kreds;
    hovedmodul::KredsAfdStateArray afdelinger;
    LaesKreds(Stub(), KredsNummer, kreds, afdelinger);
    const hovedmodul::KredsAfdState sendt = Obj->GetState();
    return TagGemt(Obj, afdelinger, [&](const hovedmodul::TKredsAfdState &Gemt) { return HolderSendte(Gemt, *sendt); });
}

TKredsAfdKontaktStateCO *TStamoplysningerFacadeCO::saveKredsAfdKontakt(TKredsAfdKontaktStateCO *Obj, int KredsNummer)
{
    return SaveOne(Obj, [&](const auto &Value) { return Stub().saveKredsAfdKontakt(KredsNummer, Value); });
}

bool TStamoplysningerFacadeCO::kredsAfdKontaktGemt(
    TKredsAfdKontaktStateCO *Obj, int KredsNummer, const TKOVObjectList *Kendte)
{
    // The server takes any number of contacts of one name, so only one the screen had not read is the one sent.
    hovedmodul::KredsState kreds;
    hovedmodul::KredsAfdStateArray afdelinger;
    hovedmodul::KredsAfdKontaktStateArray kontakter;
    Guarded(&HandleCallError, true, [&] { Stub().listKreds(KredsNummer, kreds, afdelinger, kontakter); });
    const hovedmodul::KredsAfdKontaktState sendt = Obj->GetState();
    return TagGemt(Obj, kontakter, [&](const hovedmodul::TKredsAfdKontaktState &Gemt) {
        return HolderSendte(Gemt, *sendt) && !ErKendt(Kendte, Gemt.id());
    });
}

void TStamoplysningerFacadeCO::deleteKredsAfd(bool Flag, TKredsAfdStateCO *Obj)
{
    DeleteOne(Obj, true, [&] { Stub().deleteKredsAfd(Obj->ObjectID(), Flag); });
}

void TStamoplysningerFacadeCO::deleteKredsAfdKontakt(TKredsAfdKontaktStateCO *Obj)
{
    DeleteOne(Obj, true, [&] { Stub().deleteKredsAfdKontakt(Obj->ObjectID()); });
}

void TStamoplysningerFacadeCO::deleteKredsAfdArkivMail(TKredsAfdStateCO *Obj)
{
    Guarded(&HandleSaveError, Obj, [&] { Stub().deleteKredsAfdArkivMail(Obj->ObjectID()); });
}

TKOVObjectList *TStamoplysningerFacadeCO::getPartnerShipForKreds(int KredsNummer, int Dato)
{
    return ReadList<TMedlemsoplysningerStateCO>([&] { return Stub().getPartnerShipForKreds(KredsNummer, Dato); },
        [](const std::exception &E) { HandleObjectSaveError(E, nullptr); });
}

TISSammensaetningStateCO *TStamoplysningerFacadeCO::getPartnerShip(
    int KredsNummer, int EjendomsNummer, int Dato, TMultiError *&Errors)
{
    generel::InvalidStateStates invalid;
    TISSammensaetningStateCO *result = ReadOne<TISSammensaetningStateCO>(
        [&] { return Stub().getPartnerShip(KredsNummer, EjendomsNummer, Dato, invalid); });
    SetErrors(Errors, invalid, false);
    return result;
}

void TStamoplysningerFacadeCO::savePartnerShip(TISSammensaetningStateCO *Obj, TMultiError *&Errors)
{
    generel::InvalidStateStates invalid;
    Guarded(&HandleObjectSaveError, nullptr, [&] { Stub().savePartnerShip(Obj->GetState(), invalid); });
    SetErrors(Errors, invalid, false);
}

void TStamoplysningerFacadeCO::copyPartnerShipPeriode(TISSammensaetningStateCO *Obj, int Dato, TMultiError *&Errors)
{
    generel::InvalidStateStates invalid;
    Guarded(&HandleObjectSaveError, nullptr,
        [&] { Stub().copyPartnerShipPeriode(Obj->GetState()->partnerShip(), Dato, invalid); });
    SetErrors(Errors, invalid, false);
}

bool TStamoplysningerFacadeCO::partnerShipPeriodeKopieret(TISSammensaetningStateCO *Obj, int Dato)
{
    const hovedmodul::ISOplState is = Obj->GetState()->partnerShip();
    const auto periode = [&](int Dag) {
        generel::InvalidStateStates fejl;
        const hovedmodul::ISSammensaetningState s = Stub().getPartnerShip(is->kreds(), is->ejendom(), Dag, fejl);
        return s && !s->newPartnership() ? s->partnerShip() : hovedmodul::ISOplState();
    };
    // The server copies only a period that goes on after the day, so one ending on it with the next from the
    // day after is the copy's.
    bool kopieret = false;
    Guarded(&HandleCallError, true, [&] {
        const hovedmodul::ISOplState foer = periode(Dato);
        const QDate efter = QDate(Dato / 10000, Dato / 100 % 100, Dato % 100).addDays(1);
        const int dagenEfter = efter.year() * 10000 + efter.month() * 100 + efter.day();
        const hovedmodul::ISOplState kopi = foer && foer->datoTil() == Dato ? periode(dagenEfter) : nullptr;
        kopieret = kopi && kopi->datoFra() == dagenEfter;
    });
    return kopieret;
}

void TStamoplysningerFacadeCO::deletePartnerShipPeriode(TISSammensaetningStateCO *Obj, TMultiError *&Errors)
{
    generel::InvalidStateStates invalid;
    Guarded(&HandleObjectSaveError, nullptr,
        [&] { Stub().deletePartnerShipPeriode(Obj->GetState()->partnerShip(), invalid); });
    SetErrors(Errors, invalid, false);
}

void TStamoplysningerFacadeCO::savePartner(TISOplStateCO *Partner, TMultiError *&Errors)
{
    generel::InvalidStateStates invalid;
    Guarded(&HandleObjectSaveError, nullptr, [&] { Stub().savePartner(Partner->GetState(), invalid); });
    SetErrors(Errors, invalid, false);
}

bool TStamoplysningerFacadeCO::partnerGemt(TISOplStateCO *Partner, int ISEjendomsNummer)
{
    // The server refuses a property or a number twice in a period, so the participant of both holding every field
    // sent is the one sent, and an older one a lost refusal left is not. The property's chart and name and the
    // participant's percentage are the server's, of the property and the shares.
    const hovedmodul::ISOplState sendt = Partner->GetState();
    hovedmodul::ISOplStateArray deltagere;
    Guarded(&HandleCallError, true, [&] {
        generel::InvalidStateStates fejl;
        const hovedmodul::ISSammensaetningState s
            = Stub().getPartnerShip(Partner->kreds(), ISEjendomsNummer, Partner->datoFra()->AsInteger(), fejl);
        if (s)
            deltagere = s->partner();
    });
    return TagGemt(Partner, deltagere, [&](const hovedmodul::TISOplState &Gemt) { return HolderSendte(Gemt, *sendt); });
}

void TStamoplysningerFacadeCO::deletePartner(TISOplStateCO *Partner, TMultiError *&Errors)
{
    generel::InvalidStateStates invalid;
    Guarded(&HandleObjectSaveError, nullptr, [&] { Stub().deletePartner(Partner->GetState(), invalid); });
    SetErrors(Errors, invalid, false);
}
