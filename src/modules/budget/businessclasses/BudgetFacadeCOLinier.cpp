// TBudgetFacadeCO: the lists and line saves of the budget entry screen's tabs.

#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCOCalls.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"

using namespace budgetfacade;

void TBudgetFacadeCO::listResultatBudget(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TResultatBudgetLinieStateCO,
        budget::ResultatBudgetLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &kolonner, auto &linier, auto &fejl) {
        Stub().listResultatBudget(SystemNummer, AktuelBudgetVersionNr, kolonner, linier, fejl, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, FoersteKald, KolonneOpsaetningAendret);
    });
}

void TBudgetFacadeCO::listInvesteringFinans(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TResultatBudgetLinieStateCO,
        budget::ResultatBudgetLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &kolonner, auto &linier, auto &fejl) {
        Stub().listInvesteringFinans(SystemNummer, AktuelBudgetVersionNr, kolonner, linier, fejl, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, FoersteKald, KolonneOpsaetningAendret);
    });
}

void TBudgetFacadeCO::listBalance(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TBalanceLinieStateCO,
        budget::BalanceLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &kolonner, auto &linier, auto &fejl) {
        Stub().listBalance(SystemNummer, AktuelBudgetVersionNr, kolonner, linier, fejl, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, FoersteKald, KolonneOpsaetningAendret);
    });
}

void TBudgetFacadeCO::listEgenkapital(int SystemNummer, int AktuelBudgetVersionNr, TKOVObjectList *&Kolonner,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool FoersteKald, bool KolonneOpsaetningAendret)
{
    ScreenList<TKolonneOpstillingStateCO, budget::KolonneOpstillingStateArray, TEgenkapitalLinieStateCO,
        budget::EgenkapitalLinieStateArray>(Kolonner, Linier, Fejl, [&](auto &kolonner, auto &linier, auto &fejl) {
        Stub().listEgenkapital(SystemNummer, AktuelBudgetVersionNr, kolonner, linier, fejl, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, FoersteKald, KolonneOpsaetningAendret);
    });
}

void TBudgetFacadeCO::saveResultatBudgetLinie(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatBudgetLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt,
    bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &linie, auto &linier, auto &fejl, auto &spoergsmaal) {
        Stub().saveResultatBudgetLinie(SystemNummer, AktuelBudgetVersionNr, linie, linier, fejl, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, Bekraeftet, spoergsmaal);
    });
}

void TBudgetFacadeCO::saveInvesteringFinansLinie(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatBudgetLinieStateCO *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt,
    bool KasseOmsaetning, bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &linie, auto &linier, auto &fejl, auto &spoergsmaal) {
        Stub().saveInvesteringFinansLinie(SystemNummer, AktuelBudgetVersionNr, linie, linier, fejl, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, Bekraeftet, spoergsmaal);
    });
}

void TBudgetFacadeCO::saveBalanceLinie(int SystemNummer, int AktuelBudgetVersionNr, TBalanceLinieStateCO *Linie,
    TKOVObjectList *&Linier, TMultiError *&Fejl, bool Anvendte, bool Oversigt, bool KasseOmsaetning,
    bool InternOpstilling, const QString &Opsaetning, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    LineSave(Linie, Linier, Fejl, Spoergsmaal, [&](const auto &linie, auto &linier, auto &fejl, auto &spoergsmaal) {
        Stub().saveBalanceLinie(SystemNummer, AktuelBudgetVersionNr, linie, linier, fejl, Anvendte, Oversigt,
            KasseOmsaetning, InternOpstilling, Opsaetning, Bekraeftet, spoergsmaal);
    });
}

void TBudgetFacadeCO::deleteResultatBudgetLinieKorrektioner(int SystemNummer, int AktuelBudgetVersionNr,
    TResultatBudgetLinieStateCO *Linie, TMultiError *&Fejl, TKolonneOpstillingStateCO *Kolonne, bool Alle,
    bool InternOpstilling)
{
    Linie->SaveObject();
    generel::InvalidStateStates fejl;
    BudgetRead([&] {
        Stub().deleteResultatBudgetLinieKorrektioner(
            SystemNummer, AktuelBudgetVersionNr, Linie->GetState(), fejl, Kolonne->GetState(), Alle, InternOpstilling);
    });
    FacadeCalls::SetErrors(Fejl, fejl, false);
}

void TBudgetFacadeCO::genberegnRuderMedSupplerende(int SystemNummer, int AktuelBudgetVersionNr, bool VisAnvendte,
    bool VisOversigt, bool KasseOmsaetning, bool VisIntern, bool Beregn)
{
    BudgetRead([&] {
        Stub().genberegnRuderMedSupplerende(
            SystemNummer, AktuelBudgetVersionNr, VisAnvendte, VisOversigt, KasseOmsaetning, VisIntern, Beregn);
    });
}
