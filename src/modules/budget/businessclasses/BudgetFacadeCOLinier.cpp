// TBudgetFacadeCO: the lists, line saves and corrections of the budget entry screen and of the raw trial
// balance, the production tab and the recalculations.

#include "interfaces/budget/c/BudgetFacadeStub.h"
#include "interfaces/budget/co/AfstemInternFilterGruppeStateCO.h"
#include "interfaces/budget/co/BalanceLinieStateCO.h"
#include "interfaces/budget/co/BalanceRaabalanceLinieStateCO.h"
#include "interfaces/budget/co/EgenkapitalLinieStateCO.h"
#include "interfaces/budget/co/KopiOgIndsaetStateCO.h"
#include "interfaces/budget/co/ProduktionsBudgetLinieStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "interfaces/budget/co/ResultatRaabalanceLinieStateCO.h"
#include "interfaces/budget/i/AfstemInternFilterGruppeState.h"
#include "interfaces/budget/i/BalanceLinieState.h"
#include "interfaces/budget/i/BalanceRaabalanceLinieState.h"
#include "interfaces/budget/i/EgenkapitalLinieState.h"
#include "interfaces/budget/i/KolonneOpstillingState.h"
#include "interfaces/budget/i/KopiOgIndsaetState.h"
#include "interfaces/budget/i/ProduktionsBudgetLinieState.h"
#include "interfaces/budget/i/ResultatBudgetLinieState.h"
#include "interfaces/budget/i/ResultatRaabalanceLinieState.h"
#include "kovtools/KOVDate.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCOCalls.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"

using namespace budgetfacade;

void TBudgetFacadeCO::listResultatBudget(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TResultatBudgetLinieStateCO,
        budget::ResultatBudgetLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listResultatBudget(SystemNummer, AktuelBudgetVersionNr, Kol, Lin, Fej, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, FoersteKald, KolonneOpsaetningAendret);
    });
}

void TBudgetFacadeCO::listInvesteringFinans(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TResultatBudgetLinieStateCO,
        budget::ResultatBudgetLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listInvesteringFinans(SystemNummer, AktuelBudgetVersionNr, Kol, Lin, Fej, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, FoersteKald, KolonneOpsaetningAendret);
    });
}

void TBudgetFacadeCO::listBalance(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TBalanceLinieStateCO,
        budget::BalanceLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listBalance(SystemNummer, AktuelBudgetVersionNr, Kol, Lin, Fej, Anvendte, Oversigt, KasseOmsaetning,
            InternOpstilling, Opsaetning, FoersteKald, KolonneOpsaetningAendret);
    });
}

void TBudgetFacadeCO::listEgenkapital(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TEgenkapitalLinieStateCO,
        budget::EgenkapitalLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listEgenkapital(SystemNummer, AktuelBudgetVersionNr, Kol, Lin, Fej, Anvendte, Oversigt, KasseOmsaetning,
            InternOpstilling, Opsaetning, FoersteKald, KolonneOpsaetningAendret);
    });
}

void TBudgetFacadeCO::saveResultatBudgetLinie(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatBudgetLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt,
    bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &Value, auto &Lin, auto &Fej, auto &Spg) {
        Stub().saveResultatBudgetLinie(SystemNummer, AktuelBudgetVersionNr, Value, Lin, Fej, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, Bekraeftet, Spg);
    });
}

void TBudgetFacadeCO::saveInvesteringFinansLinie(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatBudgetLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt,
    bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &Value, auto &Lin, auto &Fej, auto &Spg) {
        Stub().saveInvesteringFinansLinie(SystemNummer, AktuelBudgetVersionNr, Value, Lin, Fej, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, Bekraeftet, Spg);
    });
}

void TBudgetFacadeCO::saveBalanceLinie(int SystemNummer, int AktuelBudgetVersionNr, TBalanceLinieStateCO *Linie,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &Value, auto &Lin, auto &Fej, auto &Spg) {
        Stub().saveBalanceLinie(SystemNummer, AktuelBudgetVersionNr, Value, Lin, Fej, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, Bekraeftet, Spg);
    });
}

void TBudgetFacadeCO::deleteResultatBudgetLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatBudgetLinieStateCO *Linie, TMultiError *&Fejl, TKolonneOpstillingStateCO *Kolonne, bool Alle,
    bool InternOpstilling)
{
    CorrectionDelete(Linie, Fejl, [&](const auto &Value, auto &Fej) {
        Stub().deleteResultatBudgetLinieKorrektioner(
            SystemNummer, AktuelBudgetVersionNr, Value, Fej, Kolonne->GetState(), Alle, InternOpstilling);
    });
}

void TBudgetFacadeCO::genberegnRuderMedSupplerende(int SystemNummer, int AktuelBudgetVersionNr, bool VisAnvendte,
    bool VisOversigt, bool KasseOmsaetning, bool VisIntern, bool Beregn)
{
    BudgetRead([&] {
        Stub().genberegnRuderMedSupplerende(
            SystemNummer, AktuelBudgetVersionNr, VisAnvendte, VisOversigt, KasseOmsaetning, VisIntern, Beregn);
    });
}

void TBudgetFacadeCO::listProduktionsBudget(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool AlleLinier)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TProduktionsBudgetLinieStateCO,
        budget::ProduktionsBudgetLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listProduktionsBudget(SystemNummer, AktuelBudgetVersionNr, Kol, Lin, Fej, AlleLinier);
    });
}

void TBudgetFacadeCO::saveProduktionsOmfang(int SystemNummer, int AlternativNr, int StedNr, const TKOVDate *PeriodeFra,
    const TKOVDate *PeriodeTil, int ProduktionsgrensNr, int ReferenceNr, double Omfang)
{
    BudgetObjectSave([&] {
        Stub().saveProduktionsOmfang(SystemNummer, AlternativNr, StedNr, FacadeCalls::DatoTal(PeriodeFra),
            FacadeCalls::DatoTal(PeriodeTil), ProduktionsgrensNr, ReferenceNr, Omfang);
    });
}

void TBudgetFacadeCO::saveDBKorrektion(int SystemNummer, int AktuelBudgetVersionNr, int AlternativNr, int StedNr,
    const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, int ProduktionsgrensNr, double Db)
{
    BudgetObjectSave([&] {
        Stub().saveDBKorrektion(SystemNummer, AktuelBudgetVersionNr, AlternativNr, StedNr,
            FacadeCalls::DatoTal(PeriodeFra), FacadeCalls::DatoTal(PeriodeTil), ProduktionsgrensNr, Db);
    });
}

void TBudgetFacadeCO::deleteAlleDBKorrektioner(
    int SystemNummer, int AlternativNr, int ProduktionsgrensNr, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil)
{
    BudgetPlainSave([&] {
        Stub().deleteAlleDBKorrektioner(SystemNummer, AlternativNr, ProduktionsgrensNr,
            FacadeCalls::DatoTal(PeriodeFra), FacadeCalls::DatoTal(PeriodeTil));
    });
}

void TBudgetFacadeCO::deleteProdOmfangKorrektioner(int SystemNummer, int AlternativNr, int ProduktionsgrensNr,
    const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil, int ReferenceNr, int StedNr)
{
    BudgetPlainSave([&] {
        Stub().deleteProdOmfangKorrektioner(SystemNummer, AlternativNr, ProduktionsgrensNr,
            FacadeCalls::DatoTal(PeriodeFra), FacadeCalls::DatoTal(PeriodeTil), ReferenceNr, StedNr);
    });
}

void TBudgetFacadeCO::deleteKalkuleDB(int SystemNummer, int AlternativNr, int StedNr, const TKOVDate *PeriodeFra,
    const TKOVDate *PeriodeTil, int ProduktionsgrensNr, int ReferenceNr, bool Bekraeftet, bool Underliggende,
    TMultiError *&Spoergsmaal)
{
    generel::InvalidStateStates spoergsmaal;
    BudgetPlainSave([&] {
        Stub().deleteKalkuleDB(SystemNummer, AlternativNr, StedNr, FacadeCalls::DatoTal(PeriodeFra),
            FacadeCalls::DatoTal(PeriodeTil), ProduktionsgrensNr, ReferenceNr, Bekraeftet, Underliggende, spoergsmaal);
    });
    FacadeCalls::SetErrors(Spoergsmaal, spoergsmaal, true);
}

void TBudgetFacadeCO::initRaabalance(
    int SystemNummer, TMultiError *&Fejl, bool InternOpstilling, bool KasseOmsaetning, int AktuelBudgetVersionNr)
{
    generel::InvalidStateStates fejl;
    BudgetRead(
        [&] { Stub().initRaabalance(SystemNummer, fejl, InternOpstilling, KasseOmsaetning, AktuelBudgetVersionNr); });
    FacadeCalls::SetErrors(Fejl, fejl, false);
}

void TBudgetFacadeCO::resetVirksomhedsform(int SystemNummer)
{
    BudgetObjectSave([&] { Stub().resetVirksomhedsform(SystemNummer); });
}

void TBudgetFacadeCO::listResultatRaabalance(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool FuldBeregning, bool MedSum)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TResultatRaabalanceLinieStateCO,
        budget::ResultatRaabalanceLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listResultatRaabalance(SystemNummer, AktuelBudgetVersionNr, Kol, Lin, Fej, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, FuldBeregning, MedSum);
    });
}

void TBudgetFacadeCO::listInvesteringFinansRaabalance(int SystemNummer, int AktuelBudgetVersionNr,
    TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt,
    bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning, bool FuldBeregning, bool MedSum)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TResultatRaabalanceLinieStateCO,
        budget::ResultatRaabalanceLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listInvesteringFinansRaabalance(SystemNummer, AktuelBudgetVersionNr, Kol, Lin, Fej, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, FuldBeregning, MedSum);
    });
}

void TBudgetFacadeCO::listBalanceRaabalance(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool FuldBeregning, bool MedSum)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TBalanceRaabalanceLinieStateCO,
        budget::BalanceRaabalanceLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &Kol, auto &Lin, auto &Fej) {
        Stub().listBalanceRaabalance(SystemNummer, AktuelBudgetVersionNr, Kol, Lin, Fej, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, FuldBeregning, MedSum);
    });
}

void TBudgetFacadeCO::saveResultatRaabalanceLinie(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatRaabalanceLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt,
    bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &Value, auto &Lin, auto &Fej, auto &Spg) {
        Stub().saveResultatRaabalanceLinie(SystemNummer, AktuelBudgetVersionNr, Value, Lin, Fej, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, Bekraeftet, Spg);
    });
}

void TBudgetFacadeCO::saveInvesteringFinansRaabalanceLinie(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatRaabalanceLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt,
    bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &Value, auto &Lin, auto &Fej, auto &Spg) {
        Stub().saveInvesteringFinansRaabalanceLinie(SystemNummer, AktuelBudgetVersionNr, Value, Lin, Fej, Anvendte,
            Oversigt, KasseOmsaetning, InternOpstilling, Opsaetning, Bekraeftet, Spg);
    });
}

void TBudgetFacadeCO::saveBalanceRaabalanceLinie(int SystemNummer, int AktuelBudgetVersionNr,
    TBalanceRaabalanceLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt,
    bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &Value, auto &Lin, auto &Fej, auto &Spg) {
        Stub().saveBalanceRaabalanceLinie(SystemNummer, AktuelBudgetVersionNr, Value, Lin, Fej, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, Bekraeftet, Spg);
    });
}

void TBudgetFacadeCO::deleteBalanceLinieKorrektioner(
    int SystemNummer, TBalanceLinieStateCO *Linie, TKolonneOpstillingStateCO *Kolonne, TMultiError *&Fejl, int PostType)
{
    generel::InvalidStateStates fejl;
    BudgetObjectSave([&] {
        Stub().deleteBalanceLinieKorrektioner(
            SystemNummer, Linie->GetState(), fejl, Kolonne->GetState(), static_cast<budget::PosteringsType>(PostType));
    });
    FacadeCalls::SetErrors(Fejl, fejl, false);
}

void TBudgetFacadeCO::kopierBalanceUltimoTilPrimo(
    int SystemNummer, int AktuelBudgetVersionNr, TKolonneOpstillingStateCO *Kolonne, TMultiError *&Fejl)
{
    generel::InvalidStateStates fejl;
    BudgetObjectSave(
        [&] { Stub().kopierBalanceUltimoTilPrimo(SystemNummer, AktuelBudgetVersionNr, Kolonne->GetState(), fejl); });
    FacadeCalls::SetErrors(Fejl, fejl, false);
}

void TBudgetFacadeCO::kopierBalanceUdvalgteUltimoTilPrimo(int SystemNummer, int AktuelBudgetVersionNr,
    TKolonneOpstillingStateCO *Kolonne, const TKOVObjectList *Linier, bool Bekraeftet, TMultiError *&Spoergsmaal,
    TMultiError *&Fejl)
{
    generel::InvalidStateStates spoergsmaal;
    generel::InvalidStateStates fejl;
    const auto linier = FacadeCalls::StatesOf<TBalanceLinieStateCO>(Linier);
    BudgetObjectSave([&] {
        Stub().kopierBalanceUdvalgteUltimoTilPrimo(
            SystemNummer, AktuelBudgetVersionNr, Kolonne->GetState(), linier, Bekraeftet, spoergsmaal, fejl);
    });
    FacadeCalls::SetErrors(Spoergsmaal, spoergsmaal, false);
    FacadeCalls::SetErrors(Fejl, fejl, false);
}

TKOVObjectList *TBudgetFacadeCO::listAfstemInternGrupper(int AktuelBudgetVersionNr)
{
    return FacadeCalls::ReadList<TAfstemInternFilterGruppeStateCO>(
        [&] { return Stub().listAfstemInternGrupper(AktuelBudgetVersionNr); });
}

void TBudgetFacadeCO::kopierOgIndsaetResultatBudget(int SystemNummer, int AktuelBudgetVersionNr,
    const TKOVObjectList *Liste, TMultiError *&Fejl, TMultiError *&Advarsler, bool Bekraeftet,
    const QString &Opstilling, bool IsKontokoblingKopi)
{
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates advarsler;
    BudgetObjectSave([&] {
        Stub().kopierOgIndsaetResultatBudget(SystemNummer, AktuelBudgetVersionNr,
            FacadeCalls::StatesOf<TKopiOgIndsaetStateCO>(Liste), fejl, advarsler, Bekraeftet, Opstilling,
            IsKontokoblingKopi);
    });
    FacadeCalls::SetErrors(Fejl, fejl, false);
    FacadeCalls::SetErrors(Advarsler, advarsler, false);
}

void TBudgetFacadeCO::kopierOgIndsaetFinansieringBudget(int SystemNummer, int AktuelBudgetVersionNr,
    const TKOVObjectList *Liste, TMultiError *&Fejl, TMultiError *&Advarsler, bool Bekraeftet,
    const QString &Opstilling, bool IsKontokoblingKopi)
{
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates advarsler;
    BudgetObjectSave([&] {
        Stub().kopierOgIndsaetFinansieringBudget(SystemNummer, AktuelBudgetVersionNr,
            FacadeCalls::StatesOf<TKopiOgIndsaetStateCO>(Liste), fejl, advarsler, Bekraeftet, Opstilling,
            IsKontokoblingKopi);
    });
    FacadeCalls::SetErrors(Fejl, fejl, false);
    FacadeCalls::SetErrors(Advarsler, advarsler, false);
}

void TBudgetFacadeCO::genberegnKontrolRuderMedSupplerende(
    int SystemNummer, int AktuelBudgetVersionNr, bool VisIntern, bool KasseOmsaetning)
{
    BudgetRead([&] {
        Stub().genberegnKontrolRuderMedSupplerende(SystemNummer, AktuelBudgetVersionNr, VisIntern, KasseOmsaetning);
    });
}

void TBudgetFacadeCO::genberegnRaabalanceRuderMedSupplerende(int SystemNummer, int AktuelBudgetVersionNr,
    bool VisAnvendte, bool VisOversigt, bool KasseOmsaetning, bool VisIntern)
{
    BudgetRead([&] {
        Stub().genberegnRaabalanceRuderMedSupplerende(
            SystemNummer, AktuelBudgetVersionNr, VisAnvendte, VisOversigt, KasseOmsaetning, VisIntern);
    });
}

void TBudgetFacadeCO::listAfstemIntern(int SystemNummer, int AktuelBudgetVersionNr, int Dialog, int Gruppe, bool Alle,
    TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TKOVObjectList *&SumLinier, TMultiError *&Fejl, bool MedSum)
{
    auto linier = FacadeCalls::StatesOf<TResultatBudgetLinieStateCO>(Linier);
    budget::KolonneOpstillingStateArray kolonner;
    budget::ResultatBudgetLinieStateArray sumLinier;
    generel::InvalidStateStates fejl;
    bool svaret = false;
    BudgetRead([&] {
        Stub().listAfstemIntern(SystemNummer, AktuelBudgetVersionNr, static_cast<budget::Dialog>(Dialog), Gruppe, Alle,
            kolonner, linier, sumLinier, fejl, MedSum);
        svaret = true;
    });
    if (!svaret)
        return;
    Kolonner = FacadeCalls::ListFromStates(TKolonneOpstillingStateCO::StaticClass(), FacadeCalls::ToStates(kolonner));
    ReplaceAndWriteBack<TResultatBudgetLinieStateCO>(Linier, linier, FacadeCalls::TRefresh::Reload);
    SumLinier
        = FacadeCalls::ListFromStates(TResultatBudgetLinieStateCO::StaticClass(), FacadeCalls::ToStates(sumLinier));
    FacadeCalls::SetErrors(Fejl, fejl, false);
}

void TBudgetFacadeCO::saveAfstemInternLinie(int SystemNummer, int AktuelBudgetVersionNr, int Dialog,
    TKOVObjectList *&Linier, TKOVObjectList *&SumLinier, int Gruppe, bool Alle, TResultatBudgetLinieStateCO *Linie,
    TMultiError *&Fejl, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    Linie->SaveObject();
    auto linier = FacadeCalls::StatesOf<TResultatBudgetLinieStateCO>(Linier);
    budget::ResultatBudgetLinieStateArray sumLinier;
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates spoergsmaal;
    bool svaret = false;
    BudgetRead([&] {
        Stub().saveAfstemInternLinie(SystemNummer, AktuelBudgetVersionNr, static_cast<budget::Dialog>(Dialog), linier,
            sumLinier, Gruppe, Alle, Linie->GetState(), fejl, Bekraeftet, spoergsmaal);
        svaret = true;
    });
    if (!svaret)
        return;
    // Lines answered with questions show a save that did not happen.
    if (!spoergsmaal.isEmpty()) {
        FacadeCalls::SetErrors(Spoergsmaal, spoergsmaal, true);
        return;
    }
    ReplaceAndWriteBack<TResultatBudgetLinieStateCO>(Linier, linier, FacadeCalls::TRefresh::Reload);
    SumLinier
        = FacadeCalls::ListFromStates(TResultatBudgetLinieStateCO::StaticClass(), FacadeCalls::ToStates(sumLinier));
    FacadeCalls::SetErrors(Fejl, fejl, false);
}
