#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"

#include <algorithm>
#include <limits>

#include <QHash>
#include <QSet>

#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_co.h"
#include "kovtools/KOVClassBuilder.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/BogfoerControlParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeStateCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeStateCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeListStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/LogoStateCO.h"
#include "modules/fakturering/businessclasses/VareSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerExceptions.h"

using namespace FacadeCalls;

namespace {

// A save the server may object to: the object is saved into its value first; objections become a
// TMultiError (as questions) on it, it takes what the server stored, and EKOVSaveException is raised for
// it. Without objections the answer goes the shared save path: without a stored value or its id the save
// fails with 1003 and the object stays as it was sent.
template<class TCO, class TCall>
TCO *GemMedIndsigelser(TCO *Obj, TCall Call)
{
    Obj->SaveObject();
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, static_cast<TKOVCorbaObject *>(Obj), [&] {
        generel::InvalidStateStates fejl;
        const auto gemt = Call(Obj->GetState(), fejl);
        if (fejl.isEmpty()) {
            TakeAnswer(Obj, gemt);
            return;
        }
        TQ27CorbaFacade::UpdateFromSaveResult(Obj, gemt ? gemt->id() : QString(), gemt, fejl);
        throw EKOVSaveException(Obj);
    });
    return Obj;
}

// The ids of the objects of List, in list order.
QList<QString> FaktureringIds(const TKOVObjectList *List)
{
    QList<QString> ids;
    for (int i = 0; List && i < List->Count(); ++i)
        ids.append(List->Objects(i)->ObjectID());
    return ids;
}

// One call with the ids, then each object deleted on the client in list order; a failure raises with the
// object being deleted, or with none when the call failed.
template<class TCall>
void SletListe(const TKOVObjectList *List, TCall Call)
{
    const QList<QString> ids = FaktureringIds(List);
    TQ27CorbaFacade::Guarded(
        &TQ27CorbaFacade::HandleSaveError, static_cast<TKOVForretningsKlasse *>(nullptr), [&] { Call(ids); });
    for (int i = 0; List && i < List->Count(); ++i) {
        TKOVForretningsKlasse *obj = List->Objects(i);
        TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleSaveError, obj, [&] { obj->DeleteObject(nullptr); });
    }
}

// A call that answers nothing; a failure raises EKOVSaveException without an object.
template<class TCall>
void Kommando(TCall Call)
{
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleObjectSaveError, static_cast<TKOVCorbaObject *>(nullptr), Call);
}

// The server's objections as errors, or null without any.
TMultiError *IndsigelserEllerIngen(const generel::InvalidStateStates &Fejl)
{
    return Fejl.isEmpty() ? nullptr : TMultiError::CreateFromStates(Fejl, false);
}

// The lines of the answer by form, each form's in the order of their running numbers.
QHash<QString, QList<TBlanketLinieStateCO *>> LinierPrBlanket(const TKOVObjectList *Linier)
{
    QList<TBlanketLinieStateCO *> sorteret;
    for (int i = 0; Linier && i < Linier->Count(); ++i)
        sorteret.append(static_cast<TBlanketLinieStateCO *>(Linier->Objects(i)));
    std::stable_sort(sorteret.begin(), sorteret.end(),
        [](const TBlanketLinieStateCO *A, const TBlanketLinieStateCO *B) { return A->loebeNr() < B->loebeNr(); });
    QHash<QString, QList<TBlanketLinieStateCO *>> prBlanket;
    for (TBlanketLinieStateCO *linie : std::as_const(sorteret))
        prBlanket[linie->blanketId()].append(linie);
    return prBlanket;
}

// The form's lines become its own of the answer, each with the form's exchange rate.
void HaengLinierPaa(TBlanketStateCO *Blanket, const QList<TBlanketLinieStateCO *> &Linier)
{
    TKOVObjectList *egne = Blanket->BlanketLinier();
    egne->ClearItems();
    for (TBlanketLinieStateCO *linie : Linier) {
        linie->SetblanketKurs(Blanket->valutakursIndtast());
        linie->IncRefCount();
        egne->Add(linie);
    }
}

// The server answers a sum as a refusal that carries the count and the sums: that refusal is the result.
// Any other failure, a lost connection above all, is no sum and goes the read's way.
template<class TCall>
TKOVError *SumSvar(TCall Call)
{
    TKOVError *sum = nullptr;
    TQ27CorbaFacade::Guarded(
        [&](const std::exception &E) {
            if (const auto *svar = dynamic_cast<const EInvalidStateException *>(&E))
                sum = TKOVCorbaFacade::ErrorFromException(*svar);
            else
                TQ27CorbaFacade::HandleCallError(E, true);
        },
        Call);
    return sum;
}

} // namespace

KOV_BEGIN_CLASS(TFaktureringFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TFaktureringFacadeCO::TFaktureringFacadeCO() = default;

TFaktureringFacadeCO::~TFaktureringFacadeCO() = default;

void TFaktureringFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<fakturering::TFaktureringFacadeStub>();
}

void TFaktureringFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TFaktureringFacadeCO *>(Source))
        inherited::Assign(Source);
}

fakturering::TFaktureringFacadeStub &TFaktureringFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<fakturering::TFaktureringFacadeStub>();
    return *FStub;
}

// An import must not look done when the server refused something it cannot place on a sent object: then
// the refusals are raised, so that the import stops and shows them.
void TFaktureringFacadeCO::RefusalsOnObject(const TKOVObjectList *Objects,
    const QList<std::shared_ptr<generel::TInvalidStateState>> &Refusals, bool OrClassName)
{
    if (Refusals.isEmpty())
        return;
    std::unique_ptr<TMultiError> fejl(TMultiError::CreateFromStates(Refusals, true));
    const generel::TInvalidStateState &foerste = *Refusals.first();
    for (int i = 0; Objects && i < Objects->Count(); ++i) {
        TKOVForretningsKlasse *obj = Objects->Objects(i);
        if (obj->ObjectID() == foerste.objectID() || (OrClassName && obj->ObjectID() == foerste.cName())) {
            obj->SetError(fejl.release());
            return;
        }
    }
    EKOVSaveException ikkePlaceret(nullptr);
    ikkePlaceret.SetError(fejl.get());
    throw ikkePlaceret;
}

bool TFaktureringFacadeCO::listBlanketter(TBlanketSoegeParamStateCO *Soeg, TKOVObjectList *&Blanketter)
{
    Soeg->SaveObject();
    fakturering::BlanketStateArray blanketter;
    fakturering::BlanketLinieStateArray linier;
    Guarded(&HandleCallError, true, [&] { Stub().listBlanketter(Soeg->GetState(), blanketter, linier); });
    Blanketter = ListFromStates(TBlanketStateCO::StaticClass(), ToStates(blanketter));
    TKOVObjectList *alleLinier = ListFromStates(TBlanketLinieStateCO::StaticClass(), ToStates(linier));
    auto frigiv = qScopeGuard([&alleLinier] { FreeAndNilObjectList(alleLinier); });
    const QHash<QString, QList<TBlanketLinieStateCO *>> prBlanket = LinierPrBlanket(alleLinier);
    for (int i = 0; i < Blanketter->Count(); ++i) {
        auto *blanket = static_cast<TBlanketStateCO *>(Blanketter->Objects(i));
        HaengLinierPaa(blanket, prBlanket.value(blanket->ObjectID()));
    }
    return true;
}

TBlanketStateCO *TFaktureringFacadeCO::saveBlanket(int SysNr, TBlanketStateCO *Blanket)
{
    return GemMedIndsigelser(
        Blanket, [&](const auto &Value, auto &Fejl) { return Stub().saveBlanket(SysNr, Value, Fejl); });
}

TBlanketLinieStateCO *TFaktureringFacadeCO::saveBlanketLinie(int SysNr, TBlanketLinieStateCO *Linie)
{
    return GemMedIndsigelser(
        Linie, [&](const auto &Value, auto &Fejl) { return Stub().saveBlanketLinie(SysNr, Value, Fejl); });
}

namespace {

// The form BlanketId of the property as the server holds it, with its lines.
void LaesBlanket(fakturering::TFaktureringFacadeStub &Stub, int SysNr, const QString &BlanketId,
    fakturering::BlanketStateArray &Blanketter, fakturering::BlanketLinieStateArray &Linier)
{
    auto soeg = std::make_shared<fakturering::TBlanketSoegeParamState>();
    soeg->setSysNr(SysNr);
    soeg->setBlanketId(BlanketId);
    soeg->setMedtagBlanketLinier(true);
    TQ27CorbaFacade::Guarded(
        &TQ27CorbaFacade::HandleCallError, true, [&] { Stub.listBlanketter(soeg, Blanketter, Linier); });
}

// The terms or methods of the answer, the highest number (the newest) first.
template<class TStates>
void NyesteFoerst(TStates &Gemte)
{
    std::stable_sort(
        Gemte.begin(), Gemte.end(), [](const auto &A, const auto &B) { return (A ? A->nr() : 0) > (B ? B->nr() : 0); });
}

} // namespace

namespace {

// The customer's forms of the form's date with their lines, as a lost answer's read-back and the read before the
// save see them.
void LaesDagensBlanketter(fakturering::TFaktureringFacadeStub &Stub, int SysNr, const TBlanketStateCO *Blanket,
    fakturering::BlanketStateArray &Blanketter, fakturering::BlanketLinieStateArray &Linier)
{
    auto soeg = std::make_shared<fakturering::TBlanketSoegeParamState>();
    soeg->setSysNr(SysNr);
    soeg->setKundeNr(Blanket->kundeNr());
    const int dato = Blanket->fakturaDato()->AsInteger();
    soeg->setDatoFra(dato);
    soeg->setDatoTil(dato);
    soeg->setMedtagBlanketLinier(true);
    TQ27CorbaFacade::Guarded(
        &TQ27CorbaFacade::HandleCallError, true, [&] { Stub.listBlanketter(soeg, Blanketter, Linier); });
}

} // namespace

QSet<QString> TFaktureringFacadeCO::blanketterFoer(int SysNr, const TBlanketStateCO *Blanket)
{
    fakturering::BlanketStateArray blanketter;
    fakturering::BlanketLinieStateArray linier;
    LaesDagensBlanketter(Stub(), SysNr, Blanket, blanketter, linier);
    return IdsOf(blanketter);
}

bool TFaktureringFacadeCO::blanketGemt(int SysNr, TBlanketStateCO *Blanket, const QSet<QString> &Foer)
{
    if (!TKOVCorbaObject::IsNewID(Blanket))
        return false;
    // The customer's forms of the form's date; a form just made has no number and no lines yet. The server stores
    // a form beside another alike and the screen holds only the form it shows, so the one form the server did
    // not list as the save began, holding every field sent, is taken; the number of an order without one, the
    // states and the marks of change are the server's.
    fakturering::BlanketStateArray blanketter;
    fakturering::BlanketLinieStateArray linier;
    LaesDagensBlanketter(Stub(), SysNr, Blanket, blanketter, linier);
    QSet<QString> medLinier;
    for (const auto &linie : std::as_const(linier))
        if (linie)
            medLinier.insert(linie->blanketId());
    std::reverse(blanketter.begin(), blanketter.end());
    const fakturering::BlanketState sendt = Blanket->GetState();
    return TagGemt(Blanket, blanketter, Foer, [&](const fakturering::TBlanketState &Gemt) {
        return !Gemt.bogfoert() && Gemt.fakturaNr() <= 0 && !medLinier.contains(Gemt.id())
            && (sendt->ordreNummer() <= 0 || Gemt.ordreNummer() == sendt->ordreNummer()) && HolderSendte(Gemt, *sendt);
    });
}

bool TFaktureringFacadeCO::blanketLinieGemt(int SysNr, TBlanketLinieStateCO *Linie)
{
    fakturering::BlanketStateArray blanketter;
    fakturering::BlanketLinieStateArray linier;
    LaesBlanket(Stub(), SysNr, Linie->blanketId(), blanketter, linier);
    // The server stores a line beside another of its running number on the form. The screen holds the form's lines
    // and gives a new one a number none of them has, so a line of the number it does not hold is the one sent only
    // when it holds every field typed (another user's line may have taken the number). The totals, the VAT amount
    // and the amounts in the form's currency are the server's.
    const fakturering::BlanketLinieState sendt = Linie->GetState();
    return TagGemt(
        Linie, linier, [&](const fakturering::TBlanketLinieState &Gemt) { return HolderSendte(Gemt, *sendt); });
}

bool TFaktureringFacadeCO::blanketBogfoert(int SysNr, const QString &BlanketId)
{
    fakturering::BlanketStateArray blanketter;
    fakturering::BlanketLinieStateArray linier;
    LaesBlanket(Stub(), SysNr, BlanketId, blanketter, linier);
    return !blanketter.isEmpty() && blanketter.first() && blanketter.first()->bogfoert();
}

TBlanketStateCO *TFaktureringFacadeCO::hentNyesteFakturaPaaFakturaNrIPeriode(
    int SysNr, int FakturaNr, int DatoFra, int DatoTil)
{
    return ReadOne<TBlanketStateCO>(
        [&] { return Stub().hentNyesteFakturaPaaFakturaNrIPeriode(SysNr, FakturaNr, DatoFra, DatoTil); }, false);
}

TBlanketStateCO *TFaktureringFacadeCO::kopiBlanket(int SysNr, TBlanketStateCO *Blanket, TMultiError *&Fejl)
{
    Blanket->SaveObject();
    fakturering::BlanketState kopi;
    fakturering::BlanketLinieStateArray linier;
    generel::InvalidStateStates fejl;
    if (!Guarded(&HandleObjectSaveError, static_cast<TKOVCorbaObject *>(nullptr),
            [&] { kopi = Stub().kopiBlanket(SysNr, Blanket->GetState(), linier, fejl); }))
        return nullptr;
    if (!fejl.isEmpty())
        Fejl = TMultiError::CreateFromStates(fejl, false);
    auto *nyBlanket = kopi ? GetObjectFromState<TBlanketStateCO>(kopi->id(), kopi) : nullptr;
    if (!nyBlanket)
        return nullptr;
    TKOVObjectList *alleLinier = ListFromStates(TBlanketLinieStateCO::StaticClass(), ToStates(linier));
    auto frigiv = qScopeGuard([&alleLinier] { FreeAndNilObjectList(alleLinier); });
    HaengLinierPaa(nyBlanket, LinierPrBlanket(alleLinier).value(nyBlanket->ObjectID()));
    return nyBlanket;
}

TBlanketStateCO *TFaktureringFacadeCO::kopiGemt(int SysNr, qint64 KundeNr, const QStringList &KladderFoer)
{
    fakturering::KladdeStateArray kladder;
    Guarded(&HandleCallError, true, [&] { kladder = Stub().listKladder(SysNr, KundeNr); });
    const auto kopi = TabtSvar::EnesteGemte(
        kladder, [](const auto &Kladde) { return Kladde ? Kladde->id() : QString(); },
        [&](const auto &Kladde) { return !KladderFoer.contains(Kladde->id()); });
    if (!kopi)
        return nullptr;
    TBlanketSoegeParamStateCO *soeg = ::CreateNew<TBlanketSoegeParamStateCO>();
    TKOVObjectList *blanketter = nullptr;
    const auto frigiv = qScopeGuard([&] {
        soeg->Free();
        FreeAndNilObjectList(blanketter);
    });
    soeg->SetsysNr(SysNr);
    soeg->SetblanketId(kopi->id());
    soeg->SetsidstOpdaterede(-1);
    soeg->SetsidstBogfoerte(-1);
    soeg->SetmedtagBlanketLinier(true);
    listBlanketter(soeg, blanketter);
    if (blanketter->Count() == 0)
        return nullptr;
    auto *blanket = static_cast<TBlanketStateCO *>(blanketter->Objects(0));
    blanket->IncRefCount();
    return blanket;
}

void TFaktureringFacadeCO::bogfoer(int SysNr, const QString &BlanketId, TBogfoerControlParamStateCO *Kontrol,
    TMultiError *&Afvist, TMultiError *&Spoergsmaal, TMultiError *&Oevrige)
{
    Guarded(&HandleObjectSaveError, static_cast<TKOVCorbaObject *>(nullptr), [&] {
        fakturering::BogfoerControlParamState kontrol = Kontrol->GetState();
        generel::InvalidStateStates afvist;
        generel::InvalidStateStates spoergsmaal;
        generel::InvalidStateStates oevrige;
        Stub().bogfoer(SysNr, BlanketId, kontrol, afvist, spoergsmaal, oevrige);
        TakeAnswer(Kontrol, kontrol);
        Afvist = TMultiError::CreateFromStates(afvist, true);
        Spoergsmaal = TMultiError::CreateFromStates(spoergsmaal, true);
        Oevrige = TMultiError::CreateFromStates(oevrige, true);
    });
}

TKOVObjectList *TFaktureringFacadeCO::renummererBlanket(int SysNr, const QString &BlanketId)
{
    return ReadList<TBlanketLinieStateCO>([&] { return Stub().renummererBlanket(SysNr, BlanketId); });
}

void TFaktureringFacadeCO::beregnTillaeg(int SysNr, TBlanketStateCO *Blanket, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    Kommando([&] { Stub().beregnTillaeg(SysNr, Blanket->GetState(), fejl); });
    Fejl = IndsigelserEllerIngen(fejl);
}

void TFaktureringFacadeCO::deleteBlanketter(const TKOVObjectList *Blanketter)
{
    SletListe(Blanketter, [&](const QList<QString> &Ids) { Stub().deleteBlanketter(Ids); });
}

void TFaktureringFacadeCO::deleteBlanketLinier(const TKOVObjectList *Linier)
{
    SletListe(Linier, [&](const QList<QString> &Ids) { Stub().deleteBlanketLinier(Ids); });
}

void TFaktureringFacadeCO::opbygOgAfsendFakturaer(const QStringList &BlanketIds)
{
    Kommando([&] { Stub().opbygOgAfsendFakturaer(BlanketIds); });
}

TKOVObjectList *TFaktureringFacadeCO::listBetalBeting(int SysNr)
{
    return ReadList<TBetalBetingStateCO>([&] { return Stub().listBetalBeting(SysNr); });
}

TBetalBetingStateCO *TFaktureringFacadeCO::saveBetalBeting(int SysNr, TBetalBetingStateCO *Beting)
{
    return SaveOne(Beting, [&](const auto &Value) { return Stub().saveBetalBeting(SysNr, Value); });
}

bool TFaktureringFacadeCO::betalBetingGemt(int SysNr, TBetalBetingStateCO *Beting)
{
    // The server numbers new terms itself where no number is typed, and refuses a number typed that it holds: the
    // one of the property's own terms alike is taken.
    fakturering::BetalBetingStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listBetalBeting(SysNr); });
    NyesteFoerst(gemte);
    return TagGemt(Beting, gemte, [&](const fakturering::TBetalBetingState &Gemt) {
        return Gemt.niveau() == fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU
            && (Beting->nr() <= 0 || Gemt.nr() == Beting->nr()) && Gemt.navn() == Beting->navn()
            && Gemt.supplerendeTekst() == Beting->supplerendeTekst() && Gemt.betalingsType() == Beting->betalingsType()
            && Gemt.betalingsDage() == Beting->betalingsDage() && qAbs(Gemt.rente() - Beting->rente()) < 0.005
            && Gemt.aktiv() == Beting->aktiv();
    });
}

void TFaktureringFacadeCO::deleteBetalBeting(TBetalBetingStateCO *Beting)
{
    DeleteOne(Beting, !TKOVCorbaObject::IsNewID(Beting), [&] { Stub().deleteBetalBeting(Beting->GetState()); });
}

TKOVObjectList *TFaktureringFacadeCO::listIndbetalMaade(int SysNr)
{
    return ReadList<TIndbetalMaadeStateCO>([&] { return Stub().listIndbetalMaade(SysNr); });
}

TIndbetalMaadeStateCO *TFaktureringFacadeCO::saveIndbetalMaade(int SysNr, TIndbetalMaadeStateCO *Maade)
{
    return SaveOne(Maade, [&](const auto &Value) { return Stub().saveIndbetalMaade(SysNr, Value); });
}

bool TFaktureringFacadeCO::indbetalMaadeGemt(int SysNr, TIndbetalMaadeStateCO *Maade)
{
    // As betalBetingGemt; a number typed is the server's key of a method of the property, none typed takes the next.
    fakturering::IndbetalMaadeStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listIndbetalMaade(SysNr); });
    NyesteFoerst(gemte);
    return TagGemt(Maade, gemte, [&](const fakturering::TIndbetalMaadeState &Gemt) {
        return (Maade->nr() <= 0 || Gemt.nr() == Maade->nr()) && Gemt.indbetalMaadeType() == Maade->indbetalMaadeType()
            && Gemt.supplerendeTekst() == Maade->supplerendeTekst() && Gemt.regNr() == Maade->regNr()
            && Gemt.kontoNr() == Maade->kontoNr() && Gemt.aktiv() == Maade->aktiv();
    });
}

void TFaktureringFacadeCO::deleteIndbetalMaade(TIndbetalMaadeStateCO *Maade)
{
    DeleteOne(Maade, !TKOVCorbaObject::IsNewID(Maade), [&] { Stub().deleteIndbetalMaade(Maade->ObjectID()); });
}

TKOVObjectList *TFaktureringFacadeCO::findKunder(TKundeSoegeParamStateCO *Soeg)
{
    return ReadList<TKundeStateCO>([&] { return Stub().findKunder(Soeg->GetState()); });
}

TKOVObjectList *TFaktureringFacadeCO::listKunder(TKundeSoegeParamStateCO *Soeg)
{
    return ReadList<TKundeListStateCO>([&] { return Stub().listKunder(Soeg->GetState()); });
}

TKundeStateCO *TFaktureringFacadeCO::saveKunde(int SysNr, TKundeStateCO *Kunde)
{
    return GemMedIndsigelser(
        Kunde, [&](const auto &Value, auto &Fejl) { return Stub().saveKunde(SysNr, Value, Fejl); });
}

namespace {

// The customer of its number over every account; without a number, every customer of the property.
fakturering::KundeStateArray LaesKunder(fakturering::TFaktureringFacadeStub &Stub, int SysNr, qint64 Nr)
{
    auto soeg = std::make_shared<fakturering::TKundeSoegeParamState>();
    soeg->setSysNr(SysNr);
    soeg->setKundeNr(Nr);
    soeg->setKontoSpecFra(-1);
    soeg->setKontoSpecTil(-1);
    soeg->setOffset(Nr > 0 ? -1 : std::numeric_limits<qint64>::max());
    soeg->setFremad(Nr > 0);
    soeg->setAntal(-1);
    fakturering::KundeStateArray gemte;
    TQ27CorbaFacade::Guarded(&TQ27CorbaFacade::HandleCallError, true, [&] { gemte = Stub.findKunder(soeg); });
    return gemte;
}

} // namespace

QSet<QString> TFaktureringFacadeCO::kunderFoer(int SysNr, const TKundeStateCO *Kunde)
{
    return IdsOf(LaesKunder(Stub(), SysNr, Kunde->kundeNr()));
}

bool TFaktureringFacadeCO::kundeGemt(int SysNr, TKundeStateCO *Kunde, const QSet<QString> &Foer)
{
    // The customer of its number, which the server holds once (an older one of the number refused the save); without
    // a number the server gives the next one and stores a customer beside another alike. The screen holds only the
    // customer it shows, so only one the server did not list as the save began, holding every field sent, is taken.
    const qint64 nr = Kunde->kundeNr();
    const fakturering::KundeStateArray gemte = LaesKunder(Stub(), SysNr, nr);
    const fakturering::KundeState sendt = Kunde->GetState();
    return TagGemt(Kunde, gemte, Foer, [&](const fakturering::TKundeState &Gemt) {
        return (nr <= 0 || Gemt.kundeNr() == nr) && HolderSendte(Gemt, *sendt);
    });
}

void TFaktureringFacadeCO::deleteKunde(const TKOVObjectList *Kunder)
{
    SletListe(Kunder, [&](const QList<QString> &Ids) { Stub().deleteKunde(Ids); });
}

int TFaktureringFacadeCO::findNaesteKundeKontoNr(int SysNr)
{
    int nummer = -1;
    Guarded(&HandleCallError, false, [&] { nummer = Stub().findNaesteKundeKontoNr(SysNr); });
    return nummer;
}

void TFaktureringFacadeCO::saveKundeListe(int SysNr, TKOVObjectList *Kunder, bool Markoer)
{
    generel::InvalidStateStates fejl;
    if (!Guarded(&HandleObjectSaveError, nullptr,
            [&] { Stub().saveKundeListe(SysNr, StatesOf<TKundeStateCO>(Kunder), Markoer, fejl); }))
        return;
    RefusalsOnObject(Kunder, fejl, false);
}

void TFaktureringFacadeCO::saveVareListe(int SysNr, bool KostprisInklMoms, bool SalgsprisInklMoms,
    TImportFilterStateCO *Filter, TKOVObjectList *Varer, bool Markoer)
{
    generel::InvalidStateStates fejl;
    const bool done = Guarded(&HandleObjectSaveError, nullptr, [&] {
        Stub().saveVareListe(SysNr, KostprisInklMoms, SalgsprisInklMoms, Filter->GetState(),
            StatesOf<TVareStateCO>(Varer), Markoer, fejl);
    });
    if (!done)
        return;
    RefusalsOnObject(Varer, fejl, true);
}

TKOVObjectList *TFaktureringFacadeCO::listVarer(TVareSoegeParamStateCO *Soeg)
{
    return ReadList<TVareStateCO>([&] { return Stub().listVarer(Soeg->GetState()); });
}

TVareStateCO *TFaktureringFacadeCO::saveVare(int SysNr, TVareStateCO *Vare, TMultiError *&Meddelelser)
{
    Guarded(&HandleObjectSaveError, static_cast<TKOVCorbaObject *>(Vare), [&] {
        generel::InvalidStateStates fejl;
        generel::InvalidStateStates meddelelser;
        const auto gemt = Stub().saveVare(SysNr, Vare->GetState(), fejl, meddelelser);
        if (!fejl.isEmpty()) {
            UpdateFromSaveResult(Vare, gemt ? gemt->id() : QString(), gemt, fejl);
            throw EKOVSaveException(Vare);
        }
        TakeAnswer(Vare, gemt);
        Meddelelser = TMultiError::CreateFromStates(meddelelser, true);
    });
    return Vare;
}

bool TFaktureringFacadeCO::vareGemt(int SysNr, TVareStateCO *Vare)
{
    auto soeg = std::make_shared<fakturering::TVareSoegeParamState>();
    soeg->setSysNr(SysNr);
    soeg->setVareNrSpecifik(Vare->vareNr());
    soeg->setFremad(true);
    soeg->setAntal(-1);
    fakturering::VareStateArray gemte;
    Guarded(&HandleCallError, true, [&] { gemte = Stub().listVarer(soeg); });
    // A stored item still under its id is saved again as it stands; under another id its number changed, and its old
    // id is gone with the old number. An item the program held as the save began is not the one it stored.
    const TKOVClass *klasse = Vare->ClassType();
    const auto gemt = TabtSvar::EnesteGemte(
        gemte, [](const auto &Gemt) { return Gemt ? Gemt->id() : QString(); },
        [&](const auto &Gemt) {
            return Gemt->vareNr() == Vare->vareNr().trimmed() && Gemt->navn() == Vare->navn()
                && Gemt->id() != Vare->ObjectID() && !TabtSvar::KendtFoerGemningen(klasse, Gemt->id());
        });
    if (!gemt)
        return false;
    TakeAnswer(Vare, gemt);
    TQ27CorbaObject::ClearError(Vare);
    return true;
}

void TFaktureringFacadeCO::saveVareListeRetKonto(int SysNr, int KontoNr, TKOVObjectList *Varer, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    auto saetFejl = qScopeGuard([&] {
        if (!fejl.isEmpty())
            Fejl = TMultiError::CreateFromStates(fejl, false);
    });
    Kommando([&] { Stub().saveVareListeRetKonto(SysNr, KontoNr, StatesOf<TVareStateCO>(Varer), fejl); });
}

void TFaktureringFacadeCO::deleteVare(const TKOVObjectList *Varer)
{
    SletListe(Varer, [&](const QList<QString> &Ids) { Stub().deleteVare(Ids); });
}

TKOVObjectList *TFaktureringFacadeCO::hentLogoer(int KredsNummer, int SystemNummer, int Nr)
{
    return ReadList<TLogoStateCO>([&] { return Stub().hentLogoer(KredsNummer, SystemNummer, Nr); });
}

void TFaktureringFacadeCO::saveLogoer(TKOVObjectList *List, int KredsNummer, int SystemNummer)
{
    Guarded(&HandleObjectSaveError, nullptr,
        [&] { Stub().saveLogoer(StatesOf<TLogoStateCO>(List), KredsNummer, SystemNummer); });
}

TKOVObjectList *TFaktureringFacadeCO::listQiroFakturaSalgsPosterTilBetalingsMatch(
    TFakturaSalgListeSoegeParamStateCO *Soeg)
{
    return ReadList<TFakturaSalgListeStateCO>(
        [&] { return Stub().listQiroFakturaSalgsPosterTilBetalingsMatch(Soeg->GetState()); });
}

bool TFaktureringFacadeCO::isPelvarSalgEnabled(int SysNr)
{
    return Guarded(&HandleCallError, false, [&] { return Stub().isPelvarSalgEnabled(SysNr); });
}

TKOVObjectList *TFaktureringFacadeCO::listFakturaListe(int SysNr, TFakturaListeSoegeParamStateCO *Soeg)
{
    Soeg->SaveObject();
    return ReadList<TFakturaListeStateCO>([&] { return Stub().listFakturaListe(SysNr, Soeg->GetState()); });
}

TKOVError *TFaktureringFacadeCO::beregnSumFakturaListe(int SysNr, TFakturaListeSoegeParamStateCO *Soeg)
{
    Soeg->SaveObject();
    return SumSvar([&] { Stub().beregnSumFakturaListe(SysNr, Soeg->GetState()); });
}

TKOVObjectList *TFaktureringFacadeCO::listKundeOpfoelgning(TKundeOpfoelgningSoegeParamStateCO *Soeg)
{
    return ReadList<TKundeOpfoelgningStateCO>([&] { return Stub().listKundeOpfoelgning(Soeg->GetState()); });
}

TKOVError *TFaktureringFacadeCO::beregnSumKundeOpfListe(TKundeOpfoelgningSoegeParamStateCO *Soeg)
{
    Soeg->SaveObject();
    return SumSvar([&] { Stub().beregnSumKundeOpfListe(Soeg->GetState()); });
}

TKOVObjectList *TFaktureringFacadeCO::listKladder(int SysNr, qint64 KundeNr)
{
    return ReadList<TKladdeStateCO>([&] { return Stub().listKladder(SysNr, KundeNr); });
}

QStringList TFaktureringFacadeCO::kladdeIder(int SysNr, qint64 KundeNr)
{
    QStringList ider;
    Guarded(&HandleCallError, true, [&] {
        for (const auto &kladde : Stub().listKladder(SysNr, KundeNr))
            if (kladde)
                ider.append(kladde->id());
    });
    return ider;
}

TKOVObjectList *TFaktureringFacadeCO::listOrdrer(int SysNr, bool Alle, qint64 KundeNr)
{
    return ReadList<TOrdreStateCO>([&] { return Stub().listOrdrer(SysNr, KundeNr, Alle); });
}

void TFaktureringFacadeCO::laasOrdre(int SysNr, const QString &BlanketId, bool Laas, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    Kommando([&] { Stub().laasOrdre(SysNr, BlanketId, Laas, fejl); });
    Fejl = IndsigelserEllerIngen(fejl);
}

TBlanketStateCO *TFaktureringFacadeCO::tilfojOrdrerTilBlanket(
    int SysNr, TBlanketStateCO *Blanket, TKOVObjectList *Ordrer, TKOVObjectList *&Linier, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    Kommando([&] {
        fakturering::BlanketLinieStateArray linier;
        const auto blanket
            = Stub().tilfojOrdrerTilBlanket(SysNr, Blanket->GetState(), StatesOf<TOrdreStateCO>(Ordrer), linier, fejl);
        UpdateFromSaveResult(Blanket, blanket ? blanket->id() : QString(), blanket, fejl);
        Linier = ListFromStates(TBlanketLinieStateCO::StaticClass(), ToStates(linier));
    });
    Fejl = IndsigelserEllerIngen(fejl);
    return Blanket;
}

QStringList TFaktureringFacadeCO::blanketLinieIder(int SysNr, const QString &BlanketId)
{
    fakturering::BlanketStateArray blanketter;
    fakturering::BlanketLinieStateArray linier;
    LaesBlanket(Stub(), SysNr, BlanketId, blanketter, linier);
    QStringList ider;
    for (const auto &linie : std::as_const(linier))
        if (linie && linie->blanketId() == BlanketId)
            ider.append(linie->id());
    return ider;
}

bool TFaktureringFacadeCO::ordrerTilfojet(int SysNr, TBlanketStateCO *Blanket, const QStringList &LinierFoer)
{
    fakturering::BlanketStateArray blanketter;
    fakturering::BlanketLinieStateArray linier;
    LaesBlanket(Stub(), SysNr, Blanket->ObjectID(), blanketter, linier);
    const bool tilfojet = std::any_of(linier.cbegin(), linier.cend(), [&](const auto &Linie) {
        return Linie && Linie->blanketId() == Blanket->ObjectID() && !LinierFoer.contains(Linie->id());
    });
    if (tilfojet && !blanketter.isEmpty() && blanketter.first()) {
        TakeAnswer(Blanket, blanketter.first());
        TQ27CorbaObject::ClearError(Blanket);
    }
    return tilfojet;
}

void TFaktureringFacadeCO::setbetalt(const QString &BlanketId, bool Betalt)
{
    Kommando([&] { Stub().setbetalt(BlanketId, Betalt); });
}

void TFaktureringFacadeCO::opdaterUdskrevet(const QString &BlanketId, bool Udskrevet)
{
    Kommando([&] { Stub().opdaterUdskrevet(BlanketId, Udskrevet); });
}

void TFaktureringFacadeCO::opdaterUdskType(const QString &BlanketId, const QString &UdskLayoutIdx)
{
    Kommando([&] { Stub().opdaterUdskType(BlanketId, UdskLayoutIdx); });
}

// Cut to 32 bits the number would name another customer, whose note the server would change.
void TFaktureringFacadeCO::opdaterNotat(int SysNr, const QString &Notat, qint64 KundeNr)
{
    if (KundeNr < std::numeric_limits<int>::min() || KundeNr > std::numeric_limits<int>::max()) {
        std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QStringLiteral("kundeNr"), 0,
            QStringLiteral("Kundens notat kan ikke gemmes: kundenummer %1 er for stort.").arg(KundeNr)));
        EKOVSaveException afvist(nullptr);
        afvist.SetError(fejl.get());
        throw afvist;
    }
    Kommando([&] { Stub().opdaterNotat(SysNr, int(KundeNr), Notat); });
}

TStamdataFaktureringStateCO *TFaktureringFacadeCO::hentStamdataFakturering(int SysNr)
{
    return ReadOne<TStamdataFaktureringStateCO>([&] { return Stub().hentStamdataFakturering(SysNr); });
}

void TFaktureringFacadeCO::saveStamdataFakturering(int SysNr, TStamdataFaktureringStateCO *Stamdata)
{
    Stamdata->SaveObject();
    Guarded(&HandleObjectSaveError, static_cast<TKOVCorbaObject *>(Stamdata),
        [&] { Stub().saveStamdataFakturering(SysNr, Stamdata->GetState()); });
}

void TFaktureringFacadeCO::setDefaultStamdataFakturering(int SysNr)
{
    Kommando([&] { Stub().setDefaultStamdataFakturering(SysNr); });
}
