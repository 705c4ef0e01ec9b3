#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/kontoplan/businessclasses/KontoForvalgCO.h"
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/ListKontiSoegeParamStateCO.h"
#include "modules/kontoplan/businessclasses/ListKontoOverskrifterParamStateCO.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

namespace {

// A read account takes up its supplementary text: the text object it has is brought up to date, else
// the live text of that id (made when there is none) becomes its text. A text without id changes
// nothing.
void OptagTekst(TKontoStateCO *Konto, const kontoplan::SupplerendeTeksterState &Tekst)
{
    if (!Tekst || Tekst->id().isEmpty())
        return;
    if (TSupplerendeTeksterStateCO *tekst = Konto->supplerendeTekst()) {
        TQ27CorbaFacade::UpdateFromSavedState(tekst, Tekst->id(), Tekst);
        return;
    }
    auto *tekst = TQ27CorbaFacade::GetObjectFromState<TSupplerendeTeksterStateCO>(Tekst->id(), Tekst);
    auto release = qScopeGuard([tekst] { TKOVForretningsKlasse::Free(tekst); });
    Konto->SetsupplerendeTekst(tekst);
}

// The account read, with one reference for the caller, after taking up its text; null without one.
TKontoStateCO *MedTekst(TKontoStateCO *Konto, const kontoplan::SupplerendeTeksterState &Tekst)
{
    if (!Konto)
        return nullptr;
    auto release = qScopeGuard([Konto] { Konto->Free(); });
    OptagTekst(Konto, Tekst);
    release.dismiss();
    return Konto;
}

// The accounts of an answer as the result and their texts in Tekster: the texts are listed first, so
// that each account binds to its live text at once.
TKOVObjectList *KontiMedTekster(const kontoplan::KontoStateArray &Konti,
    const kontoplan::SupplerendeTeksterStateArray &Tekster, TKOVObjectList *&TekstListe)
{
    TKOVObjectList *tekster = ListFromStates(TSupplerendeTeksterStateCO::StaticClass(), ToStates(Tekster));
    auto release = qScopeGuard([&tekster] { FreeAndNilObjectList(tekster); });
    TKOVObjectList *konti = ListFromStates(TKontoStateCO::StaticClass(), ToStates(Konti));
    release.dismiss();
    TekstListe = tekster;
    return konti;
}

int KontoNummer(const TKontoStateCO *Konto)
{
    return Konto->kontoGrundkonto() * 100 + Konto->kontoSpecifikation();
}

} // namespace

KOV_BEGIN_CLASS(TKontoplanFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TKontoplanFacadeCO::TKontoplanFacadeCO() = default;

TKontoplanFacadeCO::~TKontoplanFacadeCO() = default;

void TKontoplanFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<kontoplan::TKontoplanFacadeStub>();
}

void TKontoplanFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TKontoplanFacadeCO *>(Source))
        inherited::Assign(Source);
}

kontoplan::TKontoplanFacadeStub &TKontoplanFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<kontoplan::TKontoplanFacadeStub>();
    return *FStub;
}

void TKontoplanFacadeCO::DeleteKonto(TKontoStateCO *Konto, QChar Niveau)
{
    Guarded(&HandleSaveError, Konto, [&] {
        const int kontoNummer = Konto->kontonummer()->AsInteger();
        switch (Niveau.unicode()) {
        case u'L':
            Stub().deleteLandskonto(Konto->kontoplanNummer(), kontoNummer);
            Konto->Setslettet(true);
            break;
        case u'K':
            Stub().deleteKredskonto(Konto->kredsNummer(), Konto->kontoplanNummer(), kontoNummer);
            break;
        case u'E':
            Stub().deleteEjendomskonto(Konto->systemNummer(), kontoNummer);
            break;
        default:
            break;
        }
    });
}

bool TKontoplanFacadeCO::deleteKontoOverskrift(
    int KontoplanNummer, int KredsNummer, TKontoOverskriftStateCO *Overskrift, int SystemNummer)
{
    Guarded(&HandleSaveError, Overskrift, [&] {
        const auto svar
            = Stub().deleteKontoOverskrift(KontoplanNummer, KredsNummer, SystemNummer, Overskrift->GetState());
        TakeRemainingAnswer(Overskrift, svar);
    });
    return true;
}

TKontoStateCO *TKontoplanFacadeCO::hentEjdKonto(int KontoGrundkonto, int KontoSpecifikation, int SystemNummer)
{
    kontoplan::KontoState svar;
    kontoplan::SupplerendeTeksterState tekst;
    if (!Guarded(&HandleCallError, false,
            [&] { svar = Stub().hentEjdKonto(SystemNummer, KontoGrundkonto, KontoSpecifikation, tekst); }))
        return nullptr;
    if (!svar)
        return nullptr;
    return MedTekst(GetObjectFromState<TKontoStateCO>(svar->id(), svar), tekst);
}

TKontoStateCO *TKontoplanFacadeCO::hentKontoGennemlaest(
    QChar Niveau, int KontoNummer, int KontoplanNummer, int KredsNummer, int SystemNummer)
{
    kontoplan::KontoState svar;
    kontoplan::SupplerendeTeksterState tekst;
    const bool done = Guarded(&HandleCallError, true, [&] {
        svar = Stub().hentKontoGennemlaest(KredsNummer, SystemNummer, KontoplanNummer, KontoNummer, Niveau, tekst);
    });
    if (!done)
        return nullptr;
    if (!svar)
        return nullptr;
    TKOVObjectList *liste = ListFromStates(TKontoStateCO::StaticClass(), ToStates(kontoplan::KontoStateArray{svar}));
    auto release = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    if (liste->Count() != 1)
        return nullptr;
    auto *konto = static_cast<TKontoStateCO *>(liste->Objects(0));
    konto->IncRefCount();
    return MedTekst(konto, tekst);
}

TKOVObjectList *TKontoplanFacadeCO::listKonti(TListKontiSoegeParamStateCO *SoegeParam, TKOVObjectList *&Tekster)
{
    Tekster = nullptr;
    kontoplan::KontoStateArray konti;
    kontoplan::SupplerendeTeksterStateArray tekster;
    Guarded(
        [&](const std::exception &E) {
            HandleCallError(E, true);
            konti.clear();
            tekster.clear();
        },
        [&] { konti = Stub().listKonti(SoegeParam->GetState(), tekster); });
    return KontiMedTekster(konti, tekster, Tekster);
}

TKOVObjectList *TKontoplanFacadeCO::listKontoOverskrifter(TListKontoOverskrifterParamStateCO *Param)
{
    return ReadList<TKontoOverskriftStateCO>([&] { return Stub().listKontoOverskrifter(Param->GetState()); });
}

void TKontoplanFacadeCO::listKontiUdfraNumre(
    TKOVObjectList *Konti, int KontoplanNummer, int KredsNummer, int SystemNummer)
{
    kontoplan::KontoNumre numre;
    if (Konti) {
        for (int i = 0; i < Konti->Count(); ++i)
            numre.append(static_cast<TKontoStateCO *>(Konti->Objects(i))->kontonummer()->AsInteger());
    }
    kontoplan::KontoStateArray konti;
    if (!Guarded(&HandleCallError, false,
            [&] { konti = Stub().listKontiUdfraNumre(KontoplanNummer, KredsNummer, SystemNummer, numre); }))
        return;
    // The effect is the reload of the live accounts; the list itself is not wanted.
    TKOVObjectList *genlaest = ListFromStates(TKontoStateCO::StaticClass(), ToStates(konti));
    FreeAndNilObjectList(genlaest);
}

void TKontoplanFacadeCO::SaveKonto(
    QChar Niveau, TKontoStateCO *Konto, bool Bekraeftet, bool Aendret, TMultiError *&Fejl)
{
    Fejl = nullptr;
    if (Niveau != u'L' && Niveau != u'K' && Niveau != u'E')
        return;
    const bool videre = Guarded(&HandleObjectSaveError, Konto, [&] {
        kontoplan::SupplerendeTeksterState tekst;
        if (Niveau != u'L') {
            TSupplerendeTeksterStateCO *tekstObjekt = Konto->supplerendeTekst();
            tekst = tekstObjekt ? tekstObjekt->GetState() : std::make_shared<kontoplan::TSupplerendeTeksterState>();
        }
        // The number sent is taken after GetState, which sets the basic account and sub-account number from
        // kontonummer, so that it always matches the account sent.
        const kontoplan::KontoState konto = Konto->GetState();
        const int kontoNummer = KontoNummer(Konto);
        kontoplan::KontoState gemt;
        if (Niveau == u'E') {
            generel::InvalidStateStates advarsler;
            gemt = Stub().saveEjendomskonto(Konto->kontoplanNummer(), Konto->kredsNummer(), Konto->systemNummer(),
                kontoNummer, konto, tekst, Bekraeftet, Aendret, advarsler);
            if (!advarsler.isEmpty()) {
                Fejl = TMultiError::CreateFromStates(advarsler, true);
                return false;
            }
        } else if (Niveau == u'K') {
            gemt = Stub().saveKredskonto(Konto->kredsNummer(), Konto->kontoplanNummer(), kontoNummer, konto, tekst);
        } else {
            gemt = Stub().saveLandskonto(Konto->kontoplanNummer(), kontoNummer, konto);
        }
        // A text left without lines is deleted by the server and answered without id.
        if (tekst) {
            if (TSupplerendeTeksterStateCO *tekstObjekt = Konto->supplerendeTekst())
                UpdateFromRemainingState(tekstObjekt, tekst->id(), tekst);
        }
        TakeAnswer(Konto, gemt);
        return true;
    });
    if (!videre)
        return;
    // Outside the save's error mapping: the account is saved, and a failed reload of its sub-accounts
    // reaches the caller as the reload's own failure rather than as a failed save.
    if (Niveau != u'E' && Konto->kontoSpecifikation() == 0)
        GenindlaesUnderkonti(Konto);
}

namespace {

// The account of the number of Konto as the level sees it, with the texts the server hands out beside it.
kontoplan::KontoState KontoAfNummer(kontoplan::TKontoplanFacadeStub &Stub, QChar Niveau, const TKontoStateCO *Konto)
{
    kontoplan::SupplerendeTeksterState tekst;
    const int kreds = Niveau == u'L' ? -1 : Konto->kredsNummer();
    const int system = Niveau == u'E' ? Konto->systemNummer() : -1;
    return Stub.hentKontoGennemlaest(kreds, system, Konto->kontoplanNummer(), KontoNummer(Konto), Niveau, tekst);
}

} // namespace

QSet<QString> TKontoplanFacadeCO::KontiFoer(QChar Niveau, const TKontoStateCO *Konto)
{
    kontoplan::KontoState gemt;
    Guarded(&HandleCallError, true, [&] { gemt = KontoAfNummer(Stub(), Niveau, Konto); });
    return IdsOf(kontoplan::KontoStateArray{gemt});
}

bool TKontoplanFacadeCO::KontoGemt(QChar Niveau, TKontoStateCO *Konto, const QSet<QString> &Foer)
{
    // The server refuses a new account under a number its level sees already, so one of that number the level
    // owns is the one sent, unless it was there as the save began: a lost refusal leaves the older one, which the
    // screens saving a new account (one account, or a page of the chart) need not hold.
    kontoplan::KontoState gemt;
    Guarded(&HandleCallError, true, [&] { gemt = KontoAfNummer(Stub(), Niveau, Konto); });
    return TagGemt(Konto, kontoplan::KontoStateArray{gemt}, Foer,
        [&](const kontoplan::TKontoState &Gemt) { return Gemt.ejerNiveau() == Niveau; });
}

void TKontoplanFacadeCO::GenindlaesUnderkonti(TKontoStateCO *Grundkonto)
{
    std::unique_ptr<TKOVHint> hint(TKontoStateCO::StaticClass()->CreateHint());
    hint->SetIncludeMemObjects(true);
    hint->AddCondition(QStringLiteral("kontoGrundkonto"), Grundkonto->kontoGrundkonto(), ctEqual);
    hint->AddCondition(QStringLiteral("kontoSpecifikation"), 0, ctNotEqual);
    TKOVObjectList *underkonti = TKontoStateCO::StaticClass()->List(hint.get());
    hint.reset();
    auto release = qScopeGuard([&underkonti] { FreeAndNilObjectList(underkonti); });
    listKontiUdfraNumre(
        underkonti, Grundkonto->kontoplanNummer(), Grundkonto->kredsNummer(), Grundkonto->systemNummer());
}

void TKontoplanFacadeCO::saveKontoOverskrift(
    int KontoplanNummer, int KredsNummer, TKontoOverskriftStateCO *Overskrift, int SystemNummer)
{
    Guarded(&HandleObjectSaveError, Overskrift,
        [&] { Stub().saveKontoOverskrift(KontoplanNummer, KredsNummer, SystemNummer, Overskrift->GetState()); });
}

void TKontoplanFacadeCO::sletAlleEjendomsKontoAnvendtMarkering(int KontoplanNummer, int KredsNummer, int SystemNummer)
{
    Guarded(&HandleCallError, false,
        [&] { Stub().sletAlleEjendomsKontoAnvendtMarkering(KontoplanNummer, KredsNummer, SystemNummer); });
}

void TKontoplanFacadeCO::saetEjendomsKontoAnvendtMarkering(
    int KontoplanNummer, int KredsNummer, int SystemNummer, TKOVDate *FraDato, bool Omsaetning, bool Balance)
{
    Guarded(&HandleCallError, false, [&] {
        Stub().saetEjendomsKontoAnvendtMarkering(
            KontoplanNummer, KredsNummer, SystemNummer, FraDato->AsInteger(), Omsaetning, Balance);
    });
}

TKontoForvalgCO *TKontoplanFacadeCO::hentForvalg(
    int KredsNummer, int SystemNummer, int KontoplanNummer, int KontoGrundkonto, int KontoSpecifikation, TKOVDate *Dato)
{
    return ReadOne<TKontoForvalgCO>([&] {
        return Stub().hentForvalg(
            KredsNummer, SystemNummer, KontoplanNummer, KontoGrundkonto, KontoSpecifikation, Dato->AsInteger());
    });
}

void TKontoplanFacadeCO::listKontoPlanerLand(QList<int> &Numre)
{
    Numre.clear();
    Guarded(&HandleCallError, false, [&] { Numre = Stub().listKontoPlanerLand(); });
}

TKOVObjectList *TKontoplanFacadeCO::listNavneKontoMedlemmer(int KontoplanNummer, int KredsNummer, int KontoGrundkonto,
    int KontoSpecifikation, TKOVObjectList *&Tekster, int SystemNummer)
{
    Tekster = nullptr;
    kontoplan::KontoStateArray konti;
    kontoplan::SupplerendeTeksterStateArray tekster;
    Guarded(
        [&](const std::exception &E) {
            HandleCallError(E, true);
            konti.clear();
            tekster.clear();
        },
        [&] {
            konti = Stub().listNavneKontoMedlemmer(
                KontoplanNummer, KredsNummer, SystemNummer, KontoGrundkonto, KontoSpecifikation, tekster);
        });
    return KontiMedTekster(konti, tekster, Tekster);
}

void TKontoplanFacadeCO::listKontoPlanerKreds(int KredsNummer, QList<int> &Numre)
{
    Numre.clear();
    Guarded(&HandleCallError, false, [&] { Numre = Stub().listKontoPlanerKreds(KredsNummer); });
}
