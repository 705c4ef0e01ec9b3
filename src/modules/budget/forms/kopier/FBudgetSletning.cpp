// The budget screen's deletion of corrections: the "&Slet" commands, the warnings with the accounts that
// also stand elsewhere, and the tab's delete calls.

#include <memory>

#include <QAction>
#include <QApplication>

#include "controls/Q27KontoNr.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BalanceLinieStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/BudgetFocusController.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

// Number of the warning to show before a deletion. 0 means that the tab has no deletion, and both
// Slet commands stop on it. On the balance tab the number depends on whether the cursor is in a
// primo column.
int TfrmBudget::SletKode(TFane Fane, bool Alle) const
{
    switch (Fane) {
    case fProduktion:
        return 1810052;
    case fResultat:
    case fFinansiering:
        return Alle ? 1810053 : 1810056;
    case fBalance:
        return erPrimoKolonne(gridBalance->Col(), detaljeNiveau(), valgtKolonneBalance) ? 1810054 : 1810055;
    case fEgenkapital:
        break;
    }
    return 0;
}

// Rows are grid rows, fixed rows included. The caller owns the list; tabs without such accounts
// give an empty list, not null.
TKOVObjectList *TfrmBudget::dubletKonti(int FoersteRaekke, int SidsteRaekke) const
{
    const TFane fane = aktivFane();
    if (fane != fResultat && fane != fFinansiering && fane != fBalance)
        return new TKOVObjectList();
    return DubletKonti(faneGrid(fane), FoersteRaekke, SidsteRaekke);
}

// Deletes the corrections of the current line and its subtree. Focus decides first: a visible side
// frame that holds it takes over the command and the grid is left alone.
void TfrmBudget::mniSletUdvalgteKorrektionerClick()
{
    fmErrorPanel->RydFejl();
    frmAKBalance->sidsteKonto()->SetAsInteger(0);
    // A side frame that holds the focus deletes its own chosen corrections.
    if (panAnlaegsKartotek->isVisibleTo(this) && frmAKBalance->isAncestorOf(QApplication::focusWidget())) {
        frmAKBalance->pmSletUdvalgteKorrektionerClick();
        return;
    }
    for (TFane fane : {fBalance, fResultat, fFinansiering, fEgenkapital}) {
        TframeMaanedsfordeling *ramme = FordelingsRamme(fane);
        // The frame pointer is tested first, as FordelingsRamme may give null for a tab.
        if (ramme && FordelingsPanel(fane)->isVisibleTo(this) && ramme->isAncestorOf(QApplication::focusWidget())) {
            ramme->sletkorrektioner1Click();
            return;
        }
    }
    const TFane fane = aktivFane();
    const int kode = SletKode(fane, false);
    TQ27TreeGrid *grid = faneGrid(fane);
    TKOVForretningsKlasse *linie = grid->GetCurrentObject();
    if (kode == 0 || !linie)
        return;
    // A child row leads to its parent line, which is opened before its last child row is looked
    // up.
    linie = grid->FindParentLine(linie);
    grid->Expand(linie);
    grid->OpdaterVisning();
    const int foerste = grid->GetObjectList()->IndexOf(linie);
    const int sidste = grid->LastChildRow(linie);
    MarkerKolonneGruppe(grid, foerste, sidste);
    QStringList parametre;
    // These three warnings take the list of accounts as a parameter; the one for the production
    // tab does not.
    if (kode == 1810056 || kode == 1810054 || kode == 1810055) {
        const std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)> dubletter(
            dubletKonti(foerste + grid->FixedRows(), sidste + grid->FixedRows()),
            [](TKOVObjectList *L) { FreeAndNilObjectList(L); });
        parametre << DubletKontiTekst(dubletter.get());
    }
    const bool ja = AdvarselMedParametre(kode, parametre);
    // The mark stands while the user decides and goes away on either answer.
    grid->FjernMarkering();
    if (!ja)
        return;
    {
        TTimeglas timeglas;
        if (fane == fProduktion)
            sletKorrektionerProduktion(false, linie);
        else
            SletKorrektioner(fane, false, linie);
    }
    OpdaterAktivSide(this);
    // The errors gathered by HuskFejl during the walk are shown together, after the refresh.
    VisHuskedeFejl();
}

// The whole-column form: no line is needed, the focus of side frames is ignored, and the null line
// goes with Alle set to true.
void TfrmBudget::mniSletKolonneKorrektionerClick()
{
    fmErrorPanel->RydFejl();
    const TFane fane = aktivFane();
    const int kode = SletKode(fane, true);
    if (kode == 0)
        return;
    TQ27TreeGrid *grid = faneGrid(fane);
    MarkerKolonneGruppe(grid, 0, grid->GetObjectList()->Count() - 1);
    const bool ja = AdvarselMedParametre(kode, {});
    grid->FjernMarkering();
    if (!ja)
        return;
    frmAKBalance->sidsteKonto()->SetAsInteger(0);
    {
        TTimeglas timeglas;
        if (fane == fProduktion)
            sletKorrektionerProduktion(true, nullptr);
        else
            SletKorrektioner(fane, true, nullptr);
    }
    OpdaterAktivSide(this);
    VisHuskedeFejl();
}

void TfrmBudget::MarkerKolonneGruppe(TQ27TreeGrid *Grid, int Fra, int Til)
{
    int foerste = 0;
    int sidste = 0;
    TBudgetFocusController::ForGrid(Grid)->GetKolonneGruppe(rbDetaljeNiveau2->isChecked(), foerste, sidste, 0);
    Grid->MarkerOmraade(Fra, Til, QColor(0xFF, 0xFF, 0x00), sidste, foerste);
}

// Walks the grid's full list and sends one delete call per account line. A refused line does not
// stop the others; its error is kept for VisHuskedeFejl, which the callers run after the refresh.
void TfrmBudget::SletKorrektioner(TFane Fane, bool Alle, TKOVForretningsKlasse *Linie)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    // If the grid does not accept the row being edited, nothing is deleted.
    if (!grid->UpdateCurrentRow())
        return;
    TKolonneOpstillingStateCO *kolonne = Kolonne(KolonneNrPaaFane(Fane));
    TKOVObjectList *alle = grid->listeAlle();
    if (!kolonne || !alle)
        return;
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const bool primo = erPrimoKolonne(grid->Col(), detaljeNiveau(), valgtKolonneBalance);
    const int n = KolonneNrPaaFane(Fane);
    // The given line and its subtree, or every line.
    int i = Alle ? 0 : alle->IndexOf(Linie);
    // Lines lie in tree order, so the subtree is the run of deeper lines after Linie. With levels
    // 2, 3, 4, 3, 2 from Linie on, the first four are handled and the second 2 ends the walk. A
    // line not in the list gives index -1 and the loop does not start.
    const int niveau = Linie ? Linie->GetPropertyByName(QStringLiteral("niveau")).toInt() : 0;
    for (; i >= 0 && i < alle->Count(); ++i) {
        TKOVForretningsKlasse *l = alle->Objects(i);
        if (!Alle && l != Linie && l->GetPropertyByName(QStringLiteral("niveau")).toInt() <= niveau)
            break;
        // Lines without an account are passed over, but the walk goes on to the accounts below
        // them.
        if (l->GetPropertyByName(QStringLiteral("kontoGrund")).toInt() == 0)
            continue;
        TMultiError *advarsler = nullptr;
        try {
            MedGenforsoeg([&] {
                if (Fane == fBalance) {
                    // For primo and column 2 the name becomes isPrimoResultatLaastKol2. The return
                    // below leaves only the lambda, so a locked line is skipped and the next one
                    // is tried.
                    const QString laas = QStringLiteral("is%1ResultatLaastKol%2")
                                             .arg(primo ? QStringLiteral("Primo") : QStringLiteral("Ultimo"))
                                             .arg(n);
                    if (l->GetPropertyByName(laas).toBool())
                        return;
                    // The cast, like the one in the other branch, relies on the tab: the balance
                    // grid must hold balance lines and the other grids result budget lines.
                    system->BudgetFacade()->deleteBalanceLinieKorrektioner(
                        systemNummer, static_cast<TBalanceLinieStateCO *>(l), kolonne, advarsler, primo ? 4 : 5);
                } else {
                    system->BudgetFacade()->deleteResultatBudgetLinieKorrektioner(systemNummer,
                        system->aktuelBudgetVersionNr(), static_cast<TResultatBudgetLinieStateCO *>(l), advarsler,
                        kolonne, rbVisAlle->isChecked(), IsOpstillingIntern());
                }
            });
        } catch (const EKOVSaveException &E) {
            // The refused line's error is shown and the walk goes on with the next line.
            HuskFejl(KaldetsFejl(E));
            grid->CancelCellEdit();
        }
        // Owns the warnings also when the call was refused; they are freed at the end of this
        // round, after HuskFejl has read them.
        const std::unique_ptr<TMultiError> advarslerEjer(advarsler);
        HuskFejl(advarsler);
    }
}
