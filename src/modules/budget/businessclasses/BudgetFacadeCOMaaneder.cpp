// TBudgetFacadeCO: the monthly distribution of a budget line, the distribution codes and the operating
// credit month by month.

#include "interfaces/budget/c/BudgetFacadeStub.h"
#include "interfaces/budget/co/BudgetMaanedsfordelingStateCO.h"
#include "interfaces/budget/i/BudgetMaanedsfordelingModKontoState.h"
#include "interfaces/budget/i/BudgetMaanedsfordelingSaldoState.h"
#include "interfaces/budget/i/BudgetMaanedsfordelingState.h"
#include "interfaces/budget/i/BudgetMaanedsfordelingslinieState.h"
#include "interfaces/budget/i/KolonneOpstillingState.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCOCalls.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingModKontoStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingSaldoStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingslinieStateCO.h"
#include "modules/budget/businessclasses/DriftskreditStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"

using namespace FacadeCalls;
using namespace budgetfacade;

namespace {

// The distribution of an answer as a client object; null without an answer or id.
TBudgetMaanedsfordelingStateCO *FordelingFraSvar(const budget::BudgetMaanedsfordelingState &Svar)
{
    if (!Svar || Svar->id().isEmpty())
        return nullptr;
    return TQ27CorbaFacade::GetObjectFromState<TBudgetMaanedsfordelingStateCO>(Svar->id(), Svar);
}

} // namespace

TKOVObjectList *TBudgetFacadeCO::listMaanedsFordelinger(int FordelingsKode, int EjerKode)
{
    return ReadList<TMaanedsFordelingsStateCO>([&] { return Stub().listMaanedsFordelinger(FordelingsKode, EjerKode); });
}

TKOVObjectList *TBudgetFacadeCO::listBudgetMaanedsFordelinger(int OpgType)
{
    return ReadList<TMaanedsFordelingsStateCO>(
        [&] { return Stub().listBudgetMaanedsFordelinger(static_cast<budget::OpgaveType>(OpgType)); });
}

TKOVObjectList *TBudgetFacadeCO::listAktuelMaanedsFordelinger(const TKOVObjectList *Linier)
{
    auto linier = StatesOf<TBudgetMaanedsfordelingslinieStateCO>(Linier);
    return ReadList<TMaanedsFordelingsStateCO>([&] { return Stub().listAktuelMaanedsFordelinger(linier); });
}

TBudgetMaanedsfordelingStateCO *TBudgetFacadeCO::listMaanedsfordeling(int SystemNummer, int KontoGrund, int KontoSpec,
    TKolonneOpstillingStateCO *Kolonne, int Modul, TKOVObjectList *&Linier, bool EksternOpstilling,
    TKOVObjectList *&Saldi, TKOVObjectList *&ModKonti, int ModKontoGrund, int ModKontoSpec, bool KasseOmsaetning,
    bool Opfoelgning, TKontoStateCO *&Konto, TKontoStateCO *&ModKonto, int KontoKilde, bool GenopbygLinier)
{
    budget::BudgetMaanedsfordelingslinieStateArray linier;
    budget::BudgetMaanedsfordelingSaldoStateArray saldi;
    budget::BudgetMaanedsfordelingModKontoStateArray modKonti;
    kontoplan::KontoState konto;
    kontoplan::KontoState modKonto;
    budget::BudgetMaanedsfordelingState svar;
    bool svaret = false;
    BudgetRead([&] {
        svar = Stub().listMaanedsfordeling(SystemNummer, KontoGrund, KontoSpec, Kolonne->GetState(),
            static_cast<budget::Modul>(Modul), linier, EksternOpstilling, saldi, modKonti, ModKontoGrund, ModKontoSpec,
            KasseOmsaetning, Opfoelgning, konto, modKonto, KontoKilde, AktuelVersion());
        ReplaceObject(Konto, konto);
        ReplaceObject(ModKonto, modKonto);
        if (GenopbygLinier)
            ReplaceList(Linier, ListFromStates(TBudgetMaanedsfordelingslinieStateCO::StaticClass(), ToStates(linier)));
        ReplaceList(Saldi, ListFromStates(TBudgetMaanedsfordelingSaldoStateCO::StaticClass(), ToStates(saldi)));
        ReplaceList(
            ModKonti, ListFromStates(TBudgetMaanedsfordelingModKontoStateCO::StaticClass(), ToStates(modKonti)));
        svaret = true;
    });
    if (!svaret)
        return nullptr;
    return FordelingFraSvar(svar);
}

TKOVObjectList *TBudgetFacadeCO::listDriftskreditForAktiveOpgaver(int SystemNummer)
{
    return ReadList<TDriftskreditStateCO>(
        [&] { return Stub().listDriftskreditForAktiveOpgaver(SystemNummer, AktuelVersion()); });
}

TKOVObjectList *TBudgetFacadeCO::listDriftskreditForAktivKontrolOpgave(int SystemNummer)
{
    return ReadList<TDriftskreditStateCO>([&] { return Stub().listDriftskreditForAktivKontrolOpgave(SystemNummer); });
}

TBudgetMaanedsfordelingStateCO *TBudgetFacadeCO::fordelMaanedsfordeling(int PostType, int FordelingsKode, int Metode,
    double Kvantum, double Pris, double Beloeb, TKOVObjectList *&Linier, TBudgetMaanedsfordelingStateCO *Fordeling,
    bool EksternOpstilling, TKOVObjectList *&Saldi)
{
    auto linier = StatesOf<TBudgetMaanedsfordelingslinieStateCO>(Linier);
    auto saldi = StatesOf<TBudgetMaanedsfordelingSaldoStateCO>(Saldi);
    budget::BudgetMaanedsfordelingState svar;
    bool svaret = false;
    BudgetRead([&] {
        svar = Stub().fordelMaanedsfordeling(static_cast<budget::PosteringsType>(PostType), FordelingsKode,
            static_cast<budget::FordelingsMetode>(Metode), Kvantum, Pris, Beloeb, linier, Fordeling->GetState(),
            EksternOpstilling, saldi);
        svaret = true;
    });
    if (!svaret)
        return nullptr;
    ReplaceAndWriteBack<TBudgetMaanedsfordelingslinieStateCO>(Linier, linier);
    ReplaceAndWriteBack<TBudgetMaanedsfordelingSaldoStateCO>(Saldi, saldi);
    return FordelingFraSvar(svar);
}

TBudgetMaanedsfordelingStateCO *TBudgetFacadeCO::opdaterMaanedsfordeling(TKOVObjectList *&Linier,
    TBudgetMaanedsfordelingStateCO *Fordeling, bool EksternOpstilling, TKOVObjectList *&Saldi, TKOVObjectList *ModKonti,
    int KontoGrund, int KontoSpec)
{
    auto linier = StatesOf<TBudgetMaanedsfordelingslinieStateCO>(Linier);
    auto saldi = StatesOf<TBudgetMaanedsfordelingSaldoStateCO>(Saldi);
    auto modKonti = StatesOf<TBudgetMaanedsfordelingModKontoStateCO>(ModKonti);
    budget::BudgetMaanedsfordelingState svar;
    bool svaret = false;
    BudgetRead([&] {
        svar = Stub().opdaterMaanedsfordeling(
            linier, Fordeling->GetState(), EksternOpstilling, saldi, modKonti, KontoGrund, KontoSpec);
        svaret = true;
    });
    if (!svaret)
        return nullptr;
    ReplaceAndWriteBack<TBudgetMaanedsfordelingslinieStateCO>(Linier, linier);
    ReplaceAndWriteBack<TBudgetMaanedsfordelingSaldoStateCO>(Saldi, saldi);
    WriteBack(ModKonti, modKonti);
    return FordelingFraSvar(svar);
}

TBudgetMaanedsfordelingStateCO *TBudgetFacadeCO::saveMaanedsfordeling(int SystemNummer, int KontoGrund, int KontoSpec,
    TKolonneOpstillingStateCO *Kolonne, TKOVObjectList *&Linier, TBudgetMaanedsfordelingStateCO *Fordeling,
    bool EksternOpstilling, TKOVObjectList *&Saldi, TKOVObjectList *ModKonti, int ModKontoGrund, int ModKontoSpec,
    int KontoKilde, int AktuelBudgetVersionNr)
{
    auto linier = StatesOf<TBudgetMaanedsfordelingslinieStateCO>(Linier);
    auto saldi = StatesOf<TBudgetMaanedsfordelingSaldoStateCO>(Saldi);
    auto modKonti = StatesOf<TBudgetMaanedsfordelingModKontoStateCO>(ModKonti);
    budget::BudgetMaanedsfordelingState svar;
    bool svaret = false;
    BudgetRead([&] {
        svar = Stub().saveMaanedsfordeling(SystemNummer, KontoGrund, KontoSpec, Kolonne->GetState(), linier,
            Fordeling->GetState(), EksternOpstilling, saldi, modKonti, ModKontoGrund, ModKontoSpec, KontoKilde,
            AktuelBudgetVersionNr);
        svaret = true;
    });
    if (!svaret)
        return nullptr;
    ReplaceAndWriteBack<TBudgetMaanedsfordelingslinieStateCO>(Linier, linier);
    ReplaceAndWriteBack<TBudgetMaanedsfordelingSaldoStateCO>(Saldi, saldi);
    WriteBack(ModKonti, modKonti);
    return FordelingFraSvar(svar);
}

void TBudgetFacadeCO::fordelModkonti(
    TBudgetMaanedsfordelingModKontoStateCO *ModKonto, TKOVObjectList *&Linier, TKOVObjectList *&Saldi)
{
    auto linier = StatesOf<TBudgetMaanedsfordelingslinieStateCO>(Linier);
    auto saldi = StatesOf<TBudgetMaanedsfordelingSaldoStateCO>(Saldi);
    bool svaret = false;
    BudgetRead([&] {
        Stub().fordelModkonti(ModKonto->GetState(), linier, saldi);
        svaret = true;
    });
    if (!svaret)
        return;
    ReplaceAndWriteBack<TBudgetMaanedsfordelingslinieStateCO>(Linier, linier);
    ReplaceAndWriteBack<TBudgetMaanedsfordelingSaldoStateCO>(Saldi, saldi);
}

void TBudgetFacadeCO::saveMaanedsfordelingSaldo(int SystemNummer, int KontoGrund, int KontoSpec, int Kode,
    TKolonneOpstillingStateCO *Kolonne, TBudgetMaanedsfordelingSaldoStateCO *Saldo, int AktuelBudgetVersionNr)
{
    BudgetObjectSave([&] {
        Stub().saveMaanedsfordelingSaldo(
            SystemNummer, KontoGrund, KontoSpec, Kode, Kolonne->GetState(), Saldo->GetState(), AktuelBudgetVersionNr);
    });
}

void TBudgetFacadeCO::deleteMaanedsfordelingsKorrektion(int SystemNummer, int KontoGrund, int KontoSpec,
    TKolonneOpstillingStateCO *Kolonne, const QString &MaanedTekst, bool Saldo, int PostType, int ModKontoGrund,
    int ModKontoSpec)
{
    BudgetObjectSave([&] {
        Stub().deleteMaanedsfordelingsKorrektion(SystemNummer, KontoGrund, KontoSpec, Kolonne->GetState(), MaanedTekst,
            Saldo, static_cast<budget::PosteringsType>(PostType), ModKontoGrund, ModKontoSpec);
    });
}

void TBudgetFacadeCO::deleteMaanedsfordelingStatus(
    int SystemNummer, int KontoGrund, int KontoSpec, TKolonneOpstillingStateCO *Kolonne)
{
    BudgetObjectSave(
        [&] { Stub().deleteMaanedsfordelingStatus(SystemNummer, KontoGrund, KontoSpec, Kolonne->GetState()); });
}
