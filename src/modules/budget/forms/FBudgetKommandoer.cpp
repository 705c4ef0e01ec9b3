// The budget screen's commands: the deletes of property calculations and of production corrections, the
// recalculations and the switch of automatic calculation, the copies and dialogs of "Kopier" and
// "&Funktioner", the account source of investment lines and the main window's two printouts.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27BitBtn.h"
#include "controls/Q27Button.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/EnhedsKalkuleEjendomStateCO.h"
#include "interfaces/budget/co/ProduktionsBudgetLinieStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/BudgetFocusController.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/FRegnskabOpgave.h"
#include "modules/budget/forms/dialoger/FAlternativ.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/budget/forms/kalkuler/FEnhedsKalkuleEjendom.h"
#include "modules/budget/forms/kalkuler/FEnhedsKalkuleLand.h"
#include "modules/budget/forms/kalkuler/FIndlaesEjendomsKalkuler.h"
#include "modules/budget/forms/kopier/FBudgetIndlaesAndenEjendom.h"
#include "modules/budget/forms/kopier/FBudgetKopi.h"
#include "modules/budget/forms/kopier/FBudgetKopiAndenEjendom.h"
#include "modules/budget/forms/kopier/FBudgetKopiKasseregistrering.h"
#include "modules/budget/forms/kopier/FHentSidsteAarsPrimo.h"
#include "modules/budget/forms/opfoelgning/FBudgetAfstem.h"
#include "modules/budget/forms/opsaetning/FBudgetKtoKobl.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetning.h"
#include "modules/budget/forms/opsaetning/FVaelgNavnekonto.h"
#include "modules/budget/forms/udskrifter/FUdskrivBudgetDialog.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

int KommandoTal(TKOVForretningsKlasse *Linie, const char *Navn)
{
    return Linie ? Linie->GetPropertyByName(QString::fromLatin1(Navn)).toInt() : 0;
}

// The questions of a call, owned.
using TSpoergsmaal = std::unique_ptr<TMultiError>;

} // namespace

bool TfrmBudget::advarselJaNej(int Kode)
{
    return AdvarselMedParametre(Kode, {});
}

// Errors of a walk over lines, shown after the refresh that follows it (a listing clears the panel).
void TfrmBudget::HuskFejl(const TKOVError *Fejl)
{
    if (!Fejl)
        return;
    if (const auto *liste = dynamic_cast<const TMultiError *>(Fejl)) {
        for (int i = 0; i < liste->Count(); ++i)
            HuskFejl(liste->GetError(i));
        return;
    }
    FHuskedeFejl.emplace_back(Fejl->Clone());
}

void TfrmBudget::VisHuskedeFejl()
{
    std::vector<std::unique_ptr<TKOVError>> fejl = std::move(FHuskedeFejl);
    FHuskedeFejl.clear();
    for (const auto &f : fejl)
        VisFejlIPanel(f.get(), false);
}

bool TfrmBudget::GemAktuelRaekke(TQ27TreeGrid *Grid)
{
    // The row's own error is shown by the grid's store.
    return Grid->UpdateCurrentRow();
}

// The value pair of the current production column, highlighted over the data rows Fra..Til.
void TfrmBudget::MarkerVaerdiPar(int Fra, int Til)
{
    const int kol = gridProduktion->Col();
    const bool db = Celle(gridProduktion, kol).Underoverskrift == QLatin1String("DB");
    gridProduktion->MarkerOmraade(Fra, Til, QColor(0xFF, 0xFF, 0x00), db ? kol : kol + 1, db ? kol - 1 : kol);
}

// Deleting property calculations ------------------------------------------------------------------------------

void TfrmBudget::mniSletUdvalgtKalkuleClick()
{
    TQ27TreeGrid *grid = gridProduktion;
    TKOVForretningsKlasse *linie = grid->GetCurrentObject();
    if (!linie || !GemAktuelRaekke(grid) || !ErVaerdiKolonne())
        return;
    ClearFejlPanel();
    TKOVForretningsKlasse *start = grid->FindParentLine(linie);
    grid->Expand(start);
    grid->OpdaterVisning();
    MarkerVaerdiPar(grid->GetObjectList()->IndexOf(start), grid->LastChildRow(start));
    const auto fjern = qScopeGuard([grid] { grid->FjernMarkering(); });
    if (!advarselJaNej(1840002))
        return;
    bool slettet = false;
    {
        TTimeglas timeglas;
        TSystemKlasse *system = SystemKlasse();
        const int systemNummer = system->aktueltMedlemSystemNummer();
        TKOVObjectList *alle = grid->listeAlle();
        const int niveau = KommandoTal(start, "niveau");
        for (int i = alle->IndexOf(start); i >= 0 && i < alle->Count(); ++i) {
            TKOVForretningsKlasse *l = alle->Objects(i);
            if (l != start && KommandoTal(l, "niveau") <= niveau)
                break;
            const int gren = KommandoTal(l, "produktionsgrensNr");
            const TKolonneOpstillingStateCO *kolonne = Kolonne(KolonneNrPaaFane(fProduktion));
            if (gren == 0 || !kolonne)
                continue;
            const auto slet = [&](bool Bekraeftet) {
                TMultiError *spoergsmaal = nullptr;
                MedGenforsoeg([&] {
                    system->BudgetFacade()->deleteKalkuleDB(systemNummer, kolonne->alternativNr(), kolonne->stedNr(),
                        kolonne->budgetPeriodeFra(), kolonne->budgetPeriodeTil(), gren, KommandoTal(l, "referenceNr"),
                        Bekraeftet, l != start, spoergsmaal);
                });
                return TSpoergsmaal(spoergsmaal);
            };
            try {
                const TSpoergsmaal spoergsmaal = slet(false);
                if (spoergsmaal && spoergsmaal->Count() > 0) {
                    if (!TAdvarselFremviser::VisAdvarsler(spoergsmaal.get(), 0, QStringLiteral("Advarsel")))
                        break;
                    slet(true);
                }
                slettet = true;
            } catch (const EKOVSaveException &E) {
                HuskFejl(KaldetsFejl(E));
                grid->CancelCellEdit();
                break;
            }
        }
    }
    if (slettet)
        OpdaterAktivSide(this);
    VisHuskedeFejl();
}

void TfrmBudget::mniSletKolonnensKalkulerClick()
{
    ClearFejlPanel();
    TQ27TreeGrid *grid = gridProduktion;
    TKOVObjectList *alle = grid->listeAlle();
    if (!alle || alle->Count() == 0)
        return;
    grid->ExpandAll();
    grid->OpdaterVisning();
    MarkerVaerdiPar(0, grid->GetObjectList()->Count() - 1);
    const auto fjern = qScopeGuard([grid] { grid->FjernMarkering(); });
    if (advarselJaNej(1840002) && ErVaerdiKolonne()) {
        TTimeglas timeglas;
        TSystemKlasse *system = SystemKlasse();
        const int systemNummer = system->aktueltMedlemSystemNummer();
        const int n = KolonneNrPaaFane(fProduktion);
        const TKolonneOpstillingStateCO *kolonne = Kolonne(n);
        bool accepteret = false;
        for (int i = 0; kolonne && i < alle->Count(); ++i) {
            TKOVForretningsKlasse *l = alle->Objects(i);
            if (!HarEjendomsKalkule(l, n))
                continue;
            const auto slet = [&](bool Bekraeftet) {
                TMultiError *spoergsmaal = nullptr;
                MedGenforsoeg([&] {
                    system->BudgetFacade()->deleteKalkuleDB(systemNummer, kolonne->alternativNr(), kolonne->stedNr(),
                        kolonne->budgetPeriodeFra(), kolonne->budgetPeriodeTil(), KommandoTal(l, "produktionsgrensNr"),
                        KommandoTal(l, "referenceNr"), Bekraeftet, false, spoergsmaal);
                });
                return TSpoergsmaal(spoergsmaal);
            };
            try {
                const TSpoergsmaal spoergsmaal = slet(false);
                if (spoergsmaal && spoergsmaal->Count() > 0) {
                    // Once accepted, the same questions of the later lines are not asked again.
                    if (!accepteret
                        && !TAdvarselFremviser::VisAdvarsler(spoergsmaal.get(), 0, QStringLiteral("Advarsel")))
                        break;
                    accepteret = true;
                    slet(true);
                }
            } catch (const EKOVSaveException &E) {
                HuskFejl(KaldetsFejl(E));
                grid->CancelCellEdit();
            }
        }
    }
    OpdaterAktivSide(this);
    VisHuskedeFejl();
}

// Deleting production corrections -------------------------------------------------------------------------------

void TfrmBudget::sletKorrektionerProduktion(bool Alle, TKOVForretningsKlasse *Linie)
{
    TQ27TreeGrid *grid = gridProduktion;
    TKOVObjectList *alle = grid->listeAlle();
    const int n = KolonneNrPaaFane(fProduktion);
    const TKolonneOpstillingStateCO *kolonne = Kolonne(n);
    if (!alle || !kolonne)
        return;
    const QString vaerdi = Celle(grid, grid->Col()).Underoverskrift;
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const int niveau = KommandoTal(Linie, "niveau");
    for (int i = Alle ? 0 : alle->IndexOf(Linie); i >= 0 && i < alle->Count(); ++i) {
        TKOVForretningsKlasse *l = alle->Objects(i);
        if (!Alle && l != Linie && KommandoTal(l, "niveau") <= niveau)
            break;
        if (!GemAktuelRaekke(grid))
            break;
        const int gren = KommandoTal(l, "produktionsgrensNr");
        if (!HarEjendomsKalkule(l, n) || gren == 0)
            continue;
        try {
            MedGenforsoeg([&] {
                if (vaerdi == QLatin1String("DB"))
                    system->BudgetFacade()->deleteAlleDBKorrektioner(systemNummer, kolonne->alternativNr(), gren,
                        kolonne->budgetPeriodeFra(), kolonne->budgetPeriodeTil());
                else if (vaerdi == QLatin1String("Enheder"))
                    system->BudgetFacade()->deleteProdOmfangKorrektioner(systemNummer, kolonne->alternativNr(), gren,
                        kolonne->budgetPeriodeFra(), kolonne->budgetPeriodeTil(), KommandoTal(l, "referenceNr"),
                        kolonne->stedNr());
            });
        } catch (const EKOVSaveException &E) {
            // Every refused line's reason is shown, and the other lines are still deleted.
            HuskFejl(KaldetsFejl(E));
            grid->CancelCellEdit();
        }
    }
}

// Recalculation -------------------------------------------------------------------------------------------------

void TfrmBudget::beregn(bool Fuld)
{
    if (aktivFane() != fEgenkapital)
        aktivGrid()->CancelCellEdit();
    TSystemKlasse *system = SystemKlasse();
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            TTimeglas timeglas;
            MedGenforsoeg([&] {
                system->BudgetFacade()->genberegnRuderMedSupplerende(system->aktueltMedlemSystemNummer(),
                    system->aktuelBudgetVersionNr(), rbVisAnvendte->isChecked(), rbVisOversigt->isChecked(),
                    rbKasseOmsaetning->isChecked(), IsOpstillingIntern(), Fuld);
                OpdaterAktivSide(this);
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
}

void TfrmBudget::mniBeregnAutomatiskClick()
{
    // The check mark follows the server: a refused switch leaves it as it was.
    if (mniBeregnAutomatisk->isChecked()) {
        if (inaktiverAutomatiskBeregning())
            mniBeregnAutomatisk->setChecked(false);
    } else if (aktiverAutomatiskBeregning()) {
        mniBeregnAutomatisk->setChecked(true);
    }
    btnBeregn->setEnabled(!mniBeregnAutomatisk->isChecked());
    btnBeregn->setVisible(btnBeregn->isEnabled());
}

bool TfrmBudget::aktiverAutomatiskBeregning()
{
    TSystemKlasse *system = SystemKlasse();
    TMultiError *advarsler = nullptr;
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                TTimeglas timeglas;
                MedGenforsoeg([&] {
                    system->BudgetFacade()->aktiverAutomatiskBeregning(system->aktueltMedlemSystemNummer(),
                        system->aktuelBudgetVersionNr(), aktueltModul(), advarsler, false,
                        IsOpstillingIntern() && !rbKasseOmsaetning->isChecked(), rbKasseOmsaetning->isChecked(), true);
                });
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return false;
    const TSpoergsmaal ejer(advarsler);
    kolonneOpsaetningAendret = false;
    if (advarsler && advarsler->Count() > 0)
        VisFejlIPanel(advarsler, true);
    return true;
}

bool TfrmBudget::inaktiverAutomatiskBeregning()
{
    TSystemKlasse *system = SystemKlasse();
    return KaldOgVisFejl(fmErrorPanel,
        [&] {
            MedGenforsoeg(
                [&] { system->BudgetFacade()->inaktiverAutomatiskBeregning(system->aktueltMedlemSystemNummer()); });
        },
        {.Ryd = true, .KastUdenFejl = false});
}

bool TfrmBudget::automatiskBeregningAktiv()
{
    TSystemKlasse *system = SystemKlasse();
    return KaldOgVisFejl(fmErrorPanel,
        [&] {
            return MedGenforsoeg([&] {
                return system->BudgetFacade()->isAutomatiskBeregningAktiveret(system->aktueltMedlemSystemNummer());
            });
        },
        {.Ryd = true, .KastUdenFejl = false})
        .value_or(true);
}

// Copies --------------------------------------------------------------------------------------------------------

void TfrmBudget::mniKopierBudgetopgaveClick()
{
    const TKolonneOpstillingStateCO *kolonne = GetAktuelKolonne();
    if (!kolonne)
        return;
    TSystemKlasse *system = SystemKlasse();
    TBudgetOpgaveStateCO *opgave = nullptr;
    MedGenforsoeg([&] {
        opgave
            = system->BudgetFacade()->hentBudgetOpgave(system->aktueltMedlemSystemNummer(), kolonne->budgetOpgaveID());
    });
    const auto frigivOpgave = qScopeGuard([opgave] { TKOVForretningsKlasse::Free(opgave); });
    if (!opgave || opgave->fraaar() <= 0)
        return;
    frmAKBalance->sidsteKonto()->SetAsInteger(0);
    if (TfrmBudgetKopi::VisForOpgave(this, opgave))
        OpdaterAktivSide(this);
}

void TfrmBudget::mniKopierBudgetopgavetilandenejendomClick()
{
    QString id;
    if (const TKolonneOpstillingStateCO *kolonne = GetAktuelKolonne();
        kolonne && !kolonne->budgetOpgaveID().isEmpty()) {
        TSystemKlasse *system = SystemKlasse();
        TBudgetOpgaveStateCO *opgave = nullptr;
        MedGenforsoeg([&] {
            opgave = system->BudgetFacade()->hentBudgetOpgave(
                system->aktueltMedlemSystemNummer(), kolonne->budgetOpgaveID());
        });
        if (opgave)
            id = opgave->ObjectID();
        TKOVForretningsKlasse::Free(opgave);
    }
    TfrmBudgetKopiAndenEjendom::Vis(this, id);
}

void TfrmBudget::mniHentUltimoTilPrimoClick()
{
    ClearFejlPanel();
    if (!gridBalance->listeAlle() || gridBalance->listeAlle()->Count() == 0 || !gridBalance->GetCurrentObject())
        return;
    if (!GemAktuelRaekke(gridBalance))
        return;
    frmAKBalance->sidsteKonto()->SetAsInteger(0);
    TKolonneOpstillingStateCO *kolonne = Kolonne(KolonneNrPaaFane(fBalance));
    if (kolonne && TfrmHentSidsteAarsPrimo::Vis(kolonne, nullptr))
        OpdaterAktivSide(this);
}

void TfrmBudget::mniKopikasseregistreringClick()
{
    frmAKBalance->sidsteKonto()->SetAsInteger(0);
    TfrmBudgetKopiKasseregistrering::Vis(this, GetAktuelKolonne());
    OpdaterAktivSide(this);
}

// The dialogs of "&Funktioner" --------------------------------------------------------------------------------

void TfrmBudget::visKolonneopsaetning()
{
    kolonneOpsaetningerSkalIndlaeses = true;
    if (TfrmKolonneopsaetning::Vis(this, 0, false)) {
        kolonneOpsaetningAendret = true;
        OpdaterAktivSide(this);
    }
}

void TfrmBudget::mniBudgetopgaverClick()
{
    TKOVError *fejl = nullptr;
    TfrmBudgetOpgaver::VisBudgetOpgaver(fejl, GetAktuelKolonne());
    const std::unique_ptr<TKOVError> fejlEjer(fejl);
    kolonneOpsaetningerSkalIndlaeses = true;
    OpdaterAktivSide(this);
    VisFejlIPanel(fejl, false);
}

void TfrmBudget::mniRegnskabsopgaverClick()
{
    TfrmRegnskabOpgave::Vis(int(budget::OpgaveType::AARSRAPPORTOPGAVE), nullptr);
}

void TfrmBudget::visProduktionsgrene()
{
    if (!GemAktuelRaekke(gridProduktion))
        return;
    const auto opdater = qScopeGuard([this] { OpdaterAktivSide(this); });
    TKOVForretningsKlasse *linie = gridProduktion->GetCurrentObject();
    QString nummer = QStringLiteral("0");
    if (linie) {
        const int gren = KommandoTal(linie, "produktionsgrensNr");
        nummer = QString::number(gren > 0 ? gren : KommandoTal(linie, "linienr"));
    }
    bool aendret = false;
    TfrmProdgrene::VaelgProduktionsgren(nummer, QLatin1Char('E'), false, aendret);
}

void TfrmBudget::Alternativer1Click()
{
    if (!GemAktuelRaekke(gridProduktion))
        return;
    const auto opdater = qScopeGuard([this] { OpdaterAktivSide(this); });
    TfrmAlternativ::Vis();
}

void TfrmBudget::Steder1Click()
{
    if (!GemAktuelRaekke(gridProduktion))
        return;
    const auto opdater = qScopeGuard([this] { OpdaterAktivSide(this); });
    TKOVForretningsKlasse *sted = nullptr;
    bool aendret = false;
    TfrmSteder::VaelgSted(this, nullptr, false, false, QLatin1Char('E'), sted, aendret);
    TKOVForretningsKlasse::Free(sted);
}

void TfrmBudget::mniKontoplanClick()
{
    QString tekst;
    const std::unique_ptr<TQ27KontoNr> konto(TfrmKontoplanDialog::VaelgKontonummerOgTekst(QString(), false, tekst));
    OpdaterAktivSide(this);
}

void TfrmBudget::mniKontokoblingerClick()
{
    if (!GemAktuelRaekke(gridProduktion))
        return;
    const auto opdater = qScopeGuard([this] { OpdaterAktivSide(this); });
    TfrmBudgetKtoKobl::Vis(this);
}

// The national or the property calculation of the current production line (Ejendom: the property's),
// with or without storing the current row first.
void TfrmBudget::VisEnhedsKalkule(bool Ejendom, bool GemRaekke, bool KunBudgetopgave)
{
    TKOVForretningsKlasse *linie = gridProduktion->GetCurrentObject();
    const int gren = KommandoTal(linie, "produktionsgrensNr");
    if (!linie || gren == 0 || !ErVaerdiKolonne())
        return;
    const int n = KolonneNrPaaFane(fProduktion);
    const TKolonneOpstillingStateCO *kolonne = Kolonne(n);
    if (!kolonne || (KunBudgetopgave && kolonne->opgType() == budget::OpgaveType::DEFAULTOPGAVE))
        return;
    if (GemRaekke && !GemAktuelRaekke(gridProduktion))
        return;
    const auto opdater = qScopeGuard([this] { OpdaterAktivSide(this); });
    TTimeglas timeglas;
    if (!Ejendom) {
        TKOVForretningsKlasse::Free(TfrmEnhedsKalkuleLand::visLandskalkule(gren, kolonne->alternativNr(),
            kolonne->stedNr(), kolonne->budgetPeriodeFra(), kolonne->budgetPeriodeTil(), kolonne->budgetOpgaveLaast()));
        return;
    }
    TfrmEnhedsKalkuleEjendom::visEjendomskalkule(this, gren, kolonne->alternativNr(), kolonne->stedNr(),
        kolonne->budgetPeriodeFra(), kolonne->budgetPeriodeTil(), kolonne->budgetOpgaveLaast());
}

void TfrmBudget::mniEnhedskalkuleClick()
{
    VisEnhedsKalkule(false, true, false);
}

void TfrmBudget::mniEjendomskalkuleClick()
{
    VisEnhedsKalkule(true, true, true);
}

void TfrmBudget::pmiEnhedskalkuleLandClick()
{
    VisEnhedsKalkule(false, false, true);
}

void TfrmBudget::pmiEnhedskalkuleEjendomClick()
{
    VisEnhedsKalkule(true, false, true);
}

void TfrmBudget::indlaesEjendomskalkuler()
{
    TKolonneOpstillingStateCO *kolonne = GetAktuelKolonne();
    if (!kolonne || kolonne->budgetOpgaveID().isEmpty())
        return;
    TfrmIndlaesEjendomsKalkuler::Vis(this, kolonne);
    OpdaterAktivSide(this);
}

void TfrmBudget::mnIndlsbudgetfraandenejdClick()
{
    TfrmBudgetIndlaesAndenEjendom::Vis(this);
    TSystemKlasse *system = SystemKlasse();
    mnIndlsbudgetfraandenejd->setEnabled(
        system->BudgetFacade()->findesBudgetKopiOpgave(system->aktueltMedlemSystemNummer()));
}

void TfrmBudget::mniAfstemClick()
{
    const TFane fane = aktivFane();
    if (fane == fResultat || fane == fFinansiering)
        TfrmBudgetAfstem::Vis(fane == fFinansiering, KolonneNrPaaFane(fane));
    OpdaterAktivSide(this);
}

// The account source of investment lines ------------------------------------------------------------------------

int TfrmBudget::kontoKildeForKolonne(int N, TKOVForretningsKlasse *Linie)
{
    if (N < 1 || N > 5 || !dynamic_cast<TResultatBudgetLinieStateCO *>(Linie))
        return 0;
    return Linie->GetPropertyByName(QStringLiteral("kontoKildeKol%1").arg(N)).toInt();
}

void TfrmBudget::mniVaelgNavnekontoClick()
{
    const int n = KolonneNrPaaFane(fFinansiering);
    auto *linie = dynamic_cast<TResultatBudgetLinieStateCO *>(gridFinansiering->GetCurrentObject());
    if (aktivFane() != fFinansiering || n < 1 || n > 5 || !linie)
        return;
    const std::unique_ptr<TfrmVaelgNavnekonto> dialog(TfrmQ27Dialog::Create<TfrmVaelgNavnekonto>(this));
    const int konto = dialog->Vaelg(linie->kontoGrund(), linie->kontoSpec(), QString(linie->kodeVirkprivat()));
    if (konto < 1)
        return;
    const QString felt = QStringLiteral("kontoKildeKol%1").arg(n);
    linie->SetPropertyByName(felt, konto);
    linie->SetPropertyByName(felt + QStringLiteral("Tastet"), true);
    FTastede = {{felt, konto}, {felt + QStringLiteral("Tastet"), true}};
    balanceForaeldet = true;
    gemFinansieringLinie();
    opdaterVisningUdenFuldBeregn();
}

void TfrmBudget::mniGaaTilBalanceClick()
{
    if (aktivFane() != fFinansiering)
        return;
    TQ27KontoNr konto(this);
    konto.SetAsInteger(kontoKildeForKolonne(KolonneNrPaaFane(fFinansiering), gridFinansiering->GetCurrentObject()));
    if (konto.AsInteger() < 1)
        return;
    frmAKBalance->sidsteKonto()->SetAsInteger(0);
    fjernAnlaegsaktivKontoVisning();
    pagecntrlBudget->setCurrentWidget(TabBalance);
    TBudgetFocusController *fokus = TBudgetFocusController::ForGrid(gridBalance);
    if (TKOVForretningsKlasse *linie = fokus->FindLinie(&konto))
        fokus->FokuserLinie(linie);
}

void TfrmBudget::mniVisNavnekontoClick()
{
    const int n = KolonneNrPaaFane(fFinansiering);
    TKOVForretningsKlasse *linie = gridFinansiering->GetCurrentObject();
    if (aktivFane() != fFinansiering || n < 1 || n > 5 || !linie)
        return;
    if (!navnekontoNr)
        navnekontoNr = std::make_unique<TQ27KontoNr>(static_cast<QObject *>(this));
    if (!navnekontoVindue)
        navnekontoVindue = std::make_unique<TKOVHintWindow>(this);
    navnekontoNr->SetAsInteger(kontoKildeForKolonne(n, linie));
    FNavnekontoLinie = linie;
    const QRect celle = gridFinansiering->CellRect(gridFinansiering->Col(), gridFinansiering->Row());
    navnekontoVindue->ShowHint(gridFinansiering, celle.left() + 10,
        QStringLiteral("Navnekonto: ") + navnekontoNr->AsPresentation(), celle.top() - 36);
}

void TfrmBudget::fjernAnlaegsaktivKontoVisning()
{
    navnekontoVindue.reset();
    navnekontoNr.reset();
    FNavnekontoLinie = nullptr;
}

// The side frames' account stepping -------------------------------------------------------------------------------

// The previous-account and next-account buttons of the first side frame in view; null without one.
std::pair<QAbstractButton *, QAbstractButton *> TfrmBudget::KontoKnapper() const
{
    if (panAnlaegsKartotek->isVisible())
        return {frmAKBalance->btnForrigeKonto, frmAKBalance->btnNaesteKonto};
    for (TFane fane : {fResultat, fFinansiering, fBalance, fEgenkapital}) {
        if (TframeMaanedsfordeling *ramme = FordelingsRamme(fane); ramme && FordelingsPanel(fane)->isVisible())
            return {ramme->btnForrigeKonto, ramme->btnNaesteKonto};
    }
    return {nullptr, nullptr};
}

void TfrmBudget::opdaterKontoNavigation()
{
    const auto [forrige, naeste] = KontoKnapper();
    mniForrigeKonto->setVisible(forrige != nullptr);
    mniNaesteKonto->setVisible(naeste != nullptr);
    mniForrigeKonto->setEnabled(forrige && forrige->isEnabled());
    mniNaesteKonto->setEnabled(naeste && naeste->isEnabled());
}

void TfrmBudget::mniForrigeKontoClick()
{
    if (QAbstractButton *knap = KontoKnapper().first; knap && knap->isEnabled())
        knap->click();
}

void TfrmBudget::mniNaesteKontoClick()
{
    if (QAbstractButton *knap = KontoKnapper().second; knap && knap->isEnabled())
        knap->click();
}

// Printouts -----------------------------------------------------------------------------------------------------

bool TfrmBudget::gemFordelingFoerUdskrift()
{
    for (TFane fane : {fBalance, fFinansiering, fResultat}) {
        TframeMaanedsfordeling *ramme = FordelingsRamme(fane);
        if (!ramme || !FordelingsPanel(fane)->isVisible())
            continue;
        ramme->gridMFPosteringer->GenvisEditor();
        const bool gemt = ramme->GemAendringer();
        if (gemt)
            ramme->esMFSaldoer->Commit();
        return gemt;
    }
    return true;
}

void TfrmBudget::mniVisUdskrift2Click()
{
    if (gemFordelingFoerUdskrift())
        visProduktionsUdskrift();
}

void TfrmBudget::visProduktionsUdskrift()
{
    TKOVForretningsKlasse *linie = gridProduktion->GetCurrentObject();
    if (KommandoTal(linie, "produktionsgrensNr") == 0)
        linie = nullptr;
    TKolonneOpstillingStateCO *kolonne = nullptr;
    const int n = KolonneNrPaaFane(fProduktion);
    if (ErVaerdiKolonne())
        kolonne = Kolonne(n);
    if (kolonne && kolonne->kolType() == budget::KolonneType::BEREGN) {
        kolonne = nullptr;
        linie = nullptr;
    }
    if (kolonne && kolonne->opgType() == budget::OpgaveType::DEFAULTOPGAVE)
        kolonne = nullptr;
    if (kolonne && linie && !HarEjendomsKalkule(linie, n))
        linie = nullptr;
    auto *produktionsLinie = dynamic_cast<TProduktionsBudgetLinieStateCO *>(linie);
    TfrmUdskrivBudgetDialog::VisUdskriftsdialog(
        this, produktionsLinie, kolonne, gridProduktion->GetObjectList(), gridProduktion->listeAlle());
}

void TfrmBudget::bestilBudgetUdskrift()
{
    const auto &bestil = Tjeneste<TBestilBudgetUdskrift>();
    if (bestil && bestil(this, 700, rbKasseOmsaetning->isChecked(), false, mniVisOpstillingA->isChecked()))
        OpdaterAktivSide(this);
}

bool TfrmBudget::MaanedsrammeKanSlette(TFane Fane)
{
    TframeMaanedsfordeling *ramme = FordelingsRamme(Fane);
    return ramme && FordelingsPanel(Fane)->isVisibleTo(this) && ramme->isAncestorOf(QApplication::focusWidget())
        && ramme->KanSletteKorrektioner();
}
