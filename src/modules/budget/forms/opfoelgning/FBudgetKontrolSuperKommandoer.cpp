// The follow-up screens' detail levels, side panes, column and account stepping, and the shared menu
// commands: deleting corrections, recalculation, automatic calculation, primo choice, views and filters.

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>

#include "controls/Q27BitBtn.h"
#include "controls/Q27Button.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Label.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/BudgetFocusController.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrolSuper.h"
#include "modules/budget/forms/opsaetning/FVaelgNavnekonto.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// A missing line reads as 0, the same as a line whose property is 0 or not numeric, so callers
// need no null check but cannot tell these cases apart. Account lines are therefore recognised by
// a kontoGrund other than 0.
int LinieHeltal(const TKOVForretningsKlasse *Linie, const char *Navn)
{
    return Linie ? const_cast<TKOVForretningsKlasse *>(Linie)->GetPropertyByName(QString::fromLatin1(Navn)).toInt() : 0;
}

const QColor kKontrolGul(0xFF, 0xFF, 0x00);

} // namespace

TQ27Panel *TfrmBudgetKontrolSuper::FordelingsPanel(TFane Fane) const
{
    return Fane == fResultat ? panFordeling : Fane == fFinansiering ? panFordelingFinansiering : panFordelingBalance;
}

TframeMaanedsfordeling *TfrmBudgetKontrolSuper::Fordeling(TFane Fane) const
{
    return Fane == fResultat ? frmMFResultat : Fane == fFinansiering ? frmMFFinansiering : frmMFBalance;
}

// The pair is in the order previous, next. Callers unpack it by position, so swapping the two
// would reverse the stepping.
std::pair<TQ27Button *, TQ27Button *> TfrmBudgetKontrolSuper::NavKnapper(TFane Fane) const
{
    if (Fane == fResultat)
        return {btnNavForrige, btnNavNaeste};
    if (Fane == fFinansiering)
        return {btnNavForrigeFinansiering, btnNavNaesteFinansiering};
    return {btnNavForrigeBalance, btnNavNaesteBalance};
}

// Balance has two panes that replace each other, so either one counts as shown. isVisibleTo
// answers relative to the form, so the result does not depend on the form itself being on screen.
bool TfrmBudgetKontrolSuper::PanelVist(TFane Fane) const
{
    if (Fane == fBalance)
        return panFordelingBalance->isVisibleTo(this) || panAnlaegsKartotek->isVisibleTo(this);
    return FordelingsPanel(Fane)->isVisibleTo(this);
}

// Detail levels ------------------------------------------------------------------------------------------------

void TfrmBudgetKontrolSuper::rbDetaljeNiveau1Click()
{
    // A tab switch checks level 1 while the tab left still counts as shown: it returns to level 1.
    const TFane fane = FForrigeFane;
    TQ27TreeGrid *grid = faneGrid(fane);
    const auto visSkjul = [this, fane] { VisSkjulFordeling(fane); };
    // SkiftDetaljeNiveau drives the change and calls back: the first function rebuilds the
    // columns, the second carries out the level on the tab. The captures by reference are valid
    // only during this call.
    SkiftDetaljeNiveau(
        grid, false, [this, fane] { OpbygKolonner(fane); },
        [&](int Niveau, int &Kolonne, const TGenopbyg &Genopbyg) {
            if (fane == fBalance) {
                NiveauPaaBalance(Niveau, Kolonne, visSkjul, Genopbyg, true);
                return;
            }
            NiveauPaaResultat(
                Niveau, Kolonne, Valgt(fane), KolonneNrPaaFane(fane), FordelingsPanel(fane), visSkjul, Genopbyg);
            // Beside the pane the account texts stay in view.
            if (PanelVist(fane))
                grid->SetLeftCol(0);
        });
}

// Toggles the side pane and brings the tab in line with it, in this order: pending edits, pane,
// stepping buttons, chosen column, column rebuild, layout and finally the account in the pane. The
// account comes last because VisKontoIRamme does nothing for a pane that is not visible.
void TfrmBudgetKontrolSuper::VisSkjulFordeling(TFane Fane)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    // A frame that cannot store its pending edits keeps the pane as it is.
    if (!GemRammernesAendringer())
        return;
    int c = Valgt(Fane);
    const int b = KolonneNrPaaFane(Fane);
    // Balance passes no pane; the callback gives the account type of the current line instead,
    // since that type decides between the two Balance panes. The result tells whether a pane is
    // shown after the toggle.
    const bool vist = SkiftSidePanel(Fane == fBalance ? nullptr : FordelingsPanel(Fane),
        [grid] { return GetBalanceKontoType(LinieHeltal(grid->GetCurrentObject(), "kontoGrund")); });
    const auto [forrige, naeste] = NavKnapper(Fane);
    forrige->setVisible(vist);
    naeste->setVisible(vist);
    if (vist) {
        MarkerNiveau3();
        if (Fane == fBalance) {
            naeste->setEnabled(c < 3);
        } else {
            // The column under the cursor wins over the one chosen earlier, unless the cursor is
            // in no column (0). With the cursor in column 4 and 2 chosen, c becomes 4; if
            // NavGraense() is 5, both stepping buttons are then enabled.
            if (b != 0 && b != c)
                c = b;
            naeste->setEnabled(c < NavGraense());
        }
        forrige->setEnabled(c > 1);
    }
    // The position is read before the rebuild, which takes it as arguments to restore it. When the
    // pane opens, column 0 is passed instead of the old one.
    const int top = grid->TopRow();
    const int kolonne = grid->Col();
    const int raekke = grid->Row();
    // The chosen column is stored before OpbygKolonner runs, the same order as in NavKolonne and
    // FoelgDetaljeKolonne.
    Valgt(Fane) = c;
    GenopbygKolonner(grid, raekke, top, vist ? 0 : kolonne, [this, Fane] { OpbygKolonner(Fane); });
    // The layout is run by hand because showing or hiding a pane does not resize the form. The
    // handler gets a null event here and must not read from it.
    resizeEvent(nullptr);
    if (vist)
        VisKontoIRamme(Fane);
}

// Fills the visible pane from the current line of the grid. It saves nothing itself, so callers
// that move the line first store the frames' edits with GemRammernesAendringer.
void TfrmBudgetKontrolSuper::VisKontoIRamme(TFane Fane)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    TKOVForretningsKlasse *linie = grid->GetCurrentObject();
    const int grund = LinieHeltal(linie, "kontoGrund");
    const int under = LinieHeltal(linie, "kontoSpec");
    if (Fane == fBalance && panAnlaegsKartotek->isVisibleTo(this)) {
        frmAKBalance->Q27KontoNrEditSoeg->setText(TfrmBudget::KontoFeltTekst(grund, under));
        // Lines occupy the rows FixedRows() to RowCount() - 1. With one fixed row and a RowCount
        // of 10, the next button goes off at row 9 and the previous button at row 1.
        frmAKBalance->btnNaesteKonto->setEnabled(grid->Row() < grid->RowCount() - 1);
        frmAKBalance->btnForrigeKonto->setEnabled(grid->Row() > grid->FixedRows());
        TKolonneOpstillingStateCO *kolonne = GetAktuelKolonne();
        // Without a line or a budget task on the current column only the search field and buttons
        // are updated; the asset frame is not loaded and anlaegskartotekVist is left as it was.
        if (linie && kolonne && !kolonne->budgetOpgaveID().isEmpty()) {
            frmAKBalance->VisKonto(grund, under, kolonne->budgetOpgaveID(), kolonne);
            anlaegskartotekVist = true;
        }
        return;
    }
    TframeMaanedsfordeling *ramme = Fordeling(Fane);
    if (!FordelingsPanel(Fane)->isVisibleTo(this))
        return;
    // A line without an account, such as a heading, empties the search field but still shows its
    // text. VisKonto is skipped for it further down, so the frame is not loaded with account 0.
    ramme->Q27KontoNrEditSoeg->setText(grund > 0 ? TframeMaanedsfordeling::KontoTekst(grund, under) : QString());
    ramme->lbMFKontotekstSoeg->setText(
        linie ? linie->GetPropertyByName(QStringLiteral("linietekst")).toString() : QString());
    ramme->btnNaesteKonto->setEnabled(grid->Row() < grid->RowCount() - 1);
    ramme->btnForrigeKonto->setEnabled(grid->Row() > grid->FixedRows());
    // Balance passes 0 as the account source; the other tabs take it from the grid's current line.
    if (grund > 0)
        ramme->VisKonto(0, 0, grund, under, rbKasseOmsaetning->isChecked(), Fane == fBalance ? 0 : GetKontoKilde(grid));
    ramme->SetInternMulig(IsOpstillingIntern());
}

void TfrmBudgetKontrolSuper::NavKolonne(TFane Fane, int Retning)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    if (!GemRammernesAendringer())
        return;
    // The choice stays within the columns the list holds (Balance: their primo/ultimo pairs).
    const int brugte = std::max(NavGraense(), 1);
    const int graense = Fane == fBalance ? std::min(9, 2 * brugte - 1) : std::min(5, brugte);
    const auto [forrige, naeste] = NavKnapper(Fane);
    TrinValgtKolonne(Valgt(Fane), Retning, graense, Fane == fBalance, forrige, naeste);
    // The row is kept over the rebuild and set again before the pane is filled, because
    // VisKontoIRamme reads the grid's current line.
    const int raekke = grid->Row();
    OpbygKolonner(Fane);
    grid->OpdaterVisning();
    grid->SetCurrentRow(raekke);
    if (grid->GetCurrentObject() && PanelVist(Fane))
        VisKontoIRamme(Fane);
    // On Balance the cursor lands in column 2 when stepping back and in 3 when stepping forward;
    // the other tabs use column 3 both ways.
    grid->SetCurrentCol(Fane == fBalance ? (Retning < 0 ? 2 : 3) : 3);
}

// Moves to the nearest line with an account in the given direction, unfolding closed parents on
// the way so that their children are not passed over. A direction of 0 stays on the row and only
// brings the pane up to date.
void TfrmBudgetKontrolSuper::FlytKonto(int Retning)
{
    const TFane fane = aktivFane();
    TQ27TreeGrid *grid = faneGrid(fane);
    if (!GemRammernesAendringer())
        return;
    const int foerste = grid->FixedRows();
    // A null line or one not found in the grid gives index -1 and counts as not folded, so the
    // callers need no check of their own.
    const auto foldetForaelder = [grid](TKOVForretningsKlasse *Linie) {
        const int i = Linie ? grid->NodeIndex(Linie) : -1;
        const TNode *node = i >= 0 ? grid->nodeListe()->Items(i) : nullptr;
        return node && node->HarBoern() && !node->udfoldet;
    };
    // While the flag is set, LinieSkiftet ignores the row changes made in the loop; otherwise the
    // pane would be reloaded for lines merely passed. The earlier value is put back afterwards,
    // not false, in case the flag was already set.
    const bool skifter = FNiveauSkifter;
    FNiveauSkifter = true;
    for (;;) {
        TKOVForretningsKlasse *aktuel = grid->GetCurrentObject();
        if (Retning < 0 && grid->Row() > foerste) {
            TKOVForretningsKlasse *over = grid->ObjectOfRow(grid->Row() - 1);
            // Going up, a closed parent above is opened first, so that the step lands on its last
            // child. Opening it pushes the current line down, hence the lookup by object: with the
            // parent at row 4 and three children, a line at row 5 moves to row 8, and the step
            // ends at row 7.
            if (foldetForaelder(over)) {
                grid->Expand(over);
                grid->OpdaterVisning();
                if (const int i = grid->GetObjectList()->IndexOf(aktuel); i >= 0)
                    grid->SetCurrentRow(i + foerste);
            }
        } else if (Retning > 0 && foldetForaelder(aktuel)) {
            // Going down, it is the current line that is opened, so that the next row is its first
            // child and not its next sibling.
            grid->Expand(aktuel);
            grid->OpdaterVisning();
        }
        const int ny = std::clamp(grid->Row() + Retning, foerste, grid->RowCount() - 1);
        grid->SetCurrentRow(ny);
        // The edge ends the search even when the line there has no account. Without this test the
        // clamped row would stay the same and the loop would not end.
        const bool kant = Retning < 0 ? ny <= foerste : ny >= grid->RowCount() - 1;
        if (Retning == 0 || LinieHeltal(grid->GetCurrentObject(), "kontoGrund") != 0 || kant)
            break;
    }
    FNiveauSkifter = skifter;
    // LinieSkiftet was held back during the move, so the swap between the two Balance panes is
    // made here. Account type 2 belongs to the asset pane, the other types to the monthly
    // distribution.
    if (fane == fBalance && PanelVist(fBalance)) {
        const int type = GetBalanceKontoType(LinieHeltal(grid->GetCurrentObject(), "kontoGrund"));
        panFordelingBalance->setVisible(type != 2);
        panAnlaegsKartotek->setVisible(type == 2);
    }
    if (PanelVist(fane))
        VisKontoIRamme(fane);
}

// Follows the cursor to a new line and reloads the pane only when it shows another account. Row
// changes on a tab that is not active, or made while FNiveauSkifter is set, are ignored.
void TfrmBudgetKontrolSuper::LinieSkiftet(TFane Fane)
{
    if (FNiveauSkifter || Fane != aktivFane())
        return;
    TQ27TreeGrid *grid = faneGrid(Fane);
    TKOVForretningsKlasse *linie = grid->GetCurrentObject();
    if (!linie)
        return;
    // The hint shows the name account of the line being left, so it must not stay up over the new
    // one.
    if (Fane == fFinansiering)
        FrigivNavnekontoHint();
    if (PanelVist(Fane)) {
        const int grund = LinieHeltal(linie, "kontoGrund");
        const int under = LinieHeltal(linie, "kontoSpec");
        bool skift = true;
        if (Fane == fBalance) {
            const bool anlaeg = GetBalanceKontoType(grund) == 2;
            // This is worked out before the panes are swapped below, so that a change to the asset
            // pane in itself forces a load, even if the frame still holds the same account from
            // earlier.
            skift = anlaeg != panAnlaegsKartotek->isVisibleTo(this) || !frmAKBalance->kontoVist()
                || frmAKBalance->visteKontoGrund() != grund || frmAKBalance->visteKontoSpec() != under;
            if (anlaeg != panAnlaegsKartotek->isVisibleTo(this)) {
                panFordelingBalance->setVisible(!anlaeg);
                panAnlaegsKartotek->setVisible(anlaeg);
            }
        }
        const TframeMaanedsfordeling *ramme = Fordeling(Fane);
        // When the monthly pane is the one in view, its own account decides and replaces the
        // result for the asset frame. A frame that has no account yet is loaded.
        if (Fane != fBalance || panFordelingBalance->isVisibleTo(this))
            skift = !ramme->Konto || ramme->Konto->GetPropertyByName(QStringLiteral("kontoGrundkonto")).toInt() != grund
                || ramme->Konto->GetPropertyByName(QStringLiteral("kontoSpecifikation")).toInt() != under;
        // On a line without an account the pane keeps the account it already shows.
        if (skift && grund > 0)
            VisKontoIRamme(Fane);
    }
    LinieFulgt(Fane, linie);
}

// Does nothing here. LinieSkiftet calls it last, with a line that is not null, after the pane has
// been updated, and also when no pane is shown.
void TfrmBudgetKontrolSuper::LinieFulgt(TFane Fane, TKOVForretningsKlasse *Linie)
{
    Q_UNUSED(Fane);
    Q_UNUSED(Linie);
}

void TfrmBudgetKontrolSuper::gridDblClick(TFane Fane, int Raekke)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    if (Raekke < grid->FixedRows()) {
        TitelDobbeltKlik();
        return;
    }
    const int kolonne = grid->Col();
    if (Fane == fBalance)
        valgtKolonneBalanceRedigering = KolonneNrPaaFane(fBalance);
    // Double-clicking to the right of the text columns toggles the pane: from column 2 on Balance
    // and from column 3 on the other tabs. It goes through the level buttons, so that the buttons
    // and the view agree.
    if (kolonne > (Fane == fBalance ? 1 : 2))
        (PanelVist(Fane) ? rbDetaljeNiveau1 : rbDetaljeNiveau3)->setChecked(true);
}

void TfrmBudgetKontrolSuper::TitelDobbeltKlik()
{
    mniBudgetopgaverClick();
    OpdaterAktivSide(this);
}

void TfrmBudgetKontrolSuper::FoelgDetaljeKolonne()
{
    const TFane fane = aktivFane();
    TQ27TreeGrid *grid = aktivGrid();
    const bool resultat = fane != fBalance;
    // The choice is stored inside the callback, so NyDetaljeKolonne decides when it takes effect
    // relative to the column change. Its callers must pass a valid column number, as it is not
    // checked here.
    const auto nyDetalje = [&](int N, int Kolonne) {
        NyDetaljeKolonne(grid, Kolonne, [&] {
            Valgt(fane) = N;
            OpbygKolonner(fane);
        });
    };
    if (fanebladSkiftet) {
        // The column and detail level of the tab left carry over to the tab shown.
        const int k = BaerKolonneOverFaneskift();
        const int niveau = detaljeNiveau();
        // Column k sits at k + 2 on the tabs with two leading columns, and at 2 * k on Balance,
        // where each column takes two cells. Column 3 thus becomes grid column 5 or 6. At level 3
        // the cursor is left alone.
        if (niveau == 1)
            grid->SetCurrentCol(resultat ? k + 2 : 2 * k);
        else if (niveau == 2 && resultat)
            nyDetalje(k, k + 2);
        return;
    }
    // Without a tab switch the detail column follows the cursor. A cursor outside the columns (0)
    // or in the column already chosen causes no rebuild, and Balance does not follow at all.
    const int n = aktuelKolonneNr();
    if (resultat && detaljeNiveau() != 1 && n != 0 && n != Valgt(fane))
        nyDetalje(n, grid->Col());
}

// Deleting corrections -----------------------------------------------------------------------------------------

void TfrmBudgetKontrolSuper::mniSletUdvalgteKorrektionerClick()
{
    ClearFejlPanel();
    const TFane fane = aktivFane();
    // With the focus inside the monthly frame the command applies to the corrections there, not to
    // the grid line. When nothing has focus, isAncestorOf gets null and answers false, so the grid
    // is used.
    if (PanelVist(fane) && fane != fBalance && Fordeling(fane)->isAncestorOf(QApplication::focusWidget())) {
        Fordeling(fane)->sletkorrektioner1Click();
        return;
    }
    TQ27TreeGrid *grid = faneGrid(fane);
    TKOVForretningsKlasse *linie = grid->GetCurrentObject();
    if (!linie || !KorrektionsKolonne(Kolonne(aktuelKolonneNr())))
        return;
    // The deletion covers the whole group: it starts from the parent line, even when the cursor is
    // on a child. The parent is unfolded so that the lines affected have rows that can be marked
    // before the question is asked.
    linie = grid->FindParentLine(linie);
    grid->Expand(linie);
    grid->OpdaterVisning();
    // These are grid rows, fixed rows included, as DubletKonti takes them. MarkerOmraade counts
    // from the first line in the list, so the fixed rows are subtracted again there.
    const int foerste = grid->GetObjectList()->IndexOf(linie) + grid->FixedRows();
    const int sidste = grid->LastChildRow(linie) + grid->FixedRows();
    grid->MarkerOmraade(foerste - grid->FixedRows(), sidste - grid->FixedRows(), kKontrolGul, grid->Col(), grid->Col());
    // The marking is removed on every way out, including a no to the question and an exception.
    // After a yes this happens only once the page has been refreshed.
    const auto fjern = qScopeGuard([grid] { grid->FjernMarkering(); });
    bool ja = false;
    if (fane == fBalance) {
        ja = Spoerg(ErPrimoCelle(grid->Col()) ? SpmSletPrimo : SpmSletUltimo);
    } else {
        // The list belongs to this method and is released through FreeAndNilObjectList by the
        // deleter. It must outlive the question, whose text is built from it.
        const std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)> dubletter(
            DubletKonti(grid, foerste, sidste), [](TKOVObjectList *L) { FreeAndNilObjectList(L); });
        ja = AdvarselMedParametre(SpmSletUdvalgte, {DubletKontiTekst(dubletter.get())});
    }
    if (!ja)
        return;
    {
        TTimeglas timeglas;
        SletKorrektioner(fane, false, linie);
    }
    OpdaterAktivSide(this);
}

void TfrmBudgetKontrolSuper::mniSletKolonneKorrektionerClick()
{
    ClearFejlPanel();
    const TFane fane = aktivFane();
    TQ27TreeGrid *grid = faneGrid(fane);
    // An empty list stops here, as the marking below would otherwise run from 0 to -1.
    if (!KorrektionsKolonne(Kolonne(aktuelKolonneNr())) || grid->GetObjectList()->Count() == 0)
        return;
    grid->MarkerOmraade(0, grid->GetObjectList()->Count() - 1, kKontrolGul, grid->Col(), grid->Col());
    const auto fjern = qScopeGuard([grid] { grid->FjernMarkering(); });
    const int kode = fane != fBalance ? SpmSletKolonne : ErPrimoCelle(grid->Col()) ? SpmSletPrimo : SpmSletUltimo;
    if (!Spoerg(kode))
        return;
    {
        TTimeglas timeglas;
        SletKorrektioner(fane, true, nullptr);
    }
    OpdaterAktivSide(this);
}

// Deletes line by line with one server call per account, either for the whole column or for Linie
// and the lines beneath it. Linie may be null only when Alle is true.
void TfrmBudgetKontrolSuper::SletKorrektioner(TFane Fane, bool Alle, TKOVForretningsKlasse *Linie)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    if (!grid->UpdateCurrentRow())
        return;
    const int n = KolonneNrPaaFane(Fane);
    TKolonneOpstillingStateCO *kolonne = Kolonne(n);
    TKOVObjectList *alle = grid->listeAlle();
    if (!kolonne || !alle || alle->Count() == 0)
        return;
    const bool primo = Fane == fBalance && ErPrimoCelle(grid->Col());
    // A line not found in the list gives -1, and the loop then does not run.
    int i = Alle ? 0 : alle->IndexOf(Linie);
    const int niveau = LinieHeltal(Linie, "niveau");
    bool foerste = true;
    for (; i >= 0 && i < alle->Count(); ++i) {
        TKOVForretningsKlasse *l = alle->Objects(i);
        // The lines beneath follow directly after their parent with a higher level. From a parent
        // at level 1 followed by levels 2, 3, 2 and 1, the first four lines are handled and the
        // last one ends the run.
        if (!Alle && l != Linie && LinieHeltal(l, "niveau") <= niveau)
            break;
        if (LinieHeltal(l, "kontoGrund") <= 0)
            continue;
        // A locked Balance value has no corrections to delete.
        if (Fane == fBalance
            && l->GetPropertyByName(QStringLiteral("is%1ResultatLaastKol%2")
                                        .arg(primo ? QStringLiteral("Primo") : QStringLiteral("Ultimo"))
                                        .arg(n))
                   .toBool())
            continue;
        TMultiError *fejl = nullptr;
        // A refusal of the first line is shown; the run goes on with the next line.
        const bool slettet = KaldOgVisFejl(foerste ? fmErrorPanel : nullptr,
            [&] { MedGenforsoeg([&] { SletFaneLinieKorrektioner(Fane, l, kolonne, primo, fejl); }); },
            {.KastUdenFejl = false});
        if (!slettet && foerste)
            grid->CancelCellEdit();
        foerste = false;
        // The call hands back a list of messages that is owned here and freed after each line.
        const std::unique_ptr<TMultiError> fejlEjer(fejl);
        if (fejl && fejl->Count() > 0)
            VisFejlIPanel(fejl, false);
    }
}

// Recalculation and automatic calculation -----------------------------------------------------------------------

void TfrmBudgetKontrolSuper::mniOpfriskSammenhaengClick()
{
    // A half-typed cell value is dropped first, so it is neither stored nor left standing over the
    // recalculated figures.
    aktivGrid()->CancelCellEdit();
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            TTimeglas timeglas;
            MedGenforsoeg([&] { Genberegn(); });
        },
        {.Ryd = true, .KastUdenFejl = false});
    OpdaterAktivSide(this);
}

void TfrmBudgetKontrolSuper::BeregnEfterOpgavevalg(const TKOVError *Advarsel)
{
    TSystemKlasse *system = SystemKlasse();
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            MedGenforsoeg([&] {
                system->BudgetFacade()->budgetKontrolBeregning(
                    system->aktueltMedlemSystemNummer(), IsOpstillingIntern(), rbKasseOmsaetning->isChecked());
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
    OpdaterAktivSide(this);
    // The warning is shown last, because the calculation reports to the same panel and could
    // otherwise replace it. A null pointer means there is no warning.
    if (Advarsel)
        fmErrorPanel->VisFejlOgPanel(Advarsel, TfmErrorPanel::tyAdvarsel, true);
}

// Switches automatic calculation on or off from the current tick. The tick is changed only after
// the server call has returned, so if the call throws, menu and button keep showing the old state.
void TfrmBudgetKontrolSuper::mniBeregnAutomatiskClick()
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            if (mniBeregnAutomatisk->isChecked()) {
                MedGenforsoeg(&TSystemKlasse::BudgetFacade,
                    [&](TBudgetFacadeCO *Facade) { Facade->inaktiverAutomatiskBeregning(systemNummer); });
                mniBeregnAutomatisk->setChecked(false);
            } else {
                TTimeglas timeglas;
                const bool kasse = rbKasseOmsaetning->isChecked();
                TMultiError *fejl = nullptr;
                MedGenforsoeg(&TSystemKlasse::BudgetFacade, [&](TBudgetFacadeCO *Facade) {
                    // Cash turnover takes precedence over the internal listing: with both chosen,
                    // the internal flag is sent as false and the cash flag as true.
                    Facade->aktiverAutomatiskBeregning(systemNummer, system->aktuelBudgetVersionNr(), aktueltModul(),
                        fejl, false, IsOpstillingIntern() && !kasse, kasse, true);
                });
                const std::unique_ptr<TMultiError> fejlEjer(fejl);
                // Messages from the calculation are shown but do not undo the activation; the tick
                // is set all the same.
                if (fejl && fejl->Count() > 0)
                    VisFejlIPanel(fejl, true);
                mniBeregnAutomatisk->setChecked(true);
            }
        },
        {.Ryd = true, .KastUdenFejl = false});
    // The manual button follows the tick: hidden and disabled while automatic calculation is on,
    // and back when it is off.
    btnBeregn->setEnabled(!mniBeregnAutomatisk->isChecked());
    btnBeregn->setVisible(btnBeregn->isEnabled());
}

// Primo ---------------------------------------------------------------------------------------------------------

void TfrmBudgetKontrolSuper::PrimoFra(bool UltimoRegnskab, QAction *Punkt, QAction *Andet)
{
    if (aktivFane() != fBalance || Punkt->isChecked())
        return;
    const int n = aktuelKolonneNr();
    TKolonneOpstillingStateCO *kolonne = Kolonne(n);
    // The closing figures of the accounts can be used only if accounts exist before this column.
    // The other source does not have that condition.
    if (!kolonne || gridBalance->Col() < 1 || kolonne->stedNr() < 0
        || (UltimoRegnskab && !kolonne->findesRegnskabFoerDenneKolonne()))
        return;
    if (!Spoerg(UltimoRegnskab ? SpmPrimoUltimoRegnskab : SpmPrimoRealiseret))
        return;
    Punkt->setChecked(true);
    Andet->setChecked(false);
    // The two flags on the column exclude each other and are set together with the ticks, before
    // the server is called.
    kolonne->SetprimoRegnskabEnabled(UltimoRegnskab);
    kolonne->SetprimoRealiseretEnabled(!UltimoRegnskab);
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    // A period limit that is missing is sent as 0.
    const int fra = kolonne->budgetPeriodeFra() ? kolonne->budgetPeriodeFra()->AsInteger() : 0;
    const int til = kolonne->budgetOpfolgPeriodeTil() ? kolonne->budgetOpfolgPeriodeTil()->AsInteger() : 0;
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            TTimeglas timeglas;
            MedGenforsoeg([&] {
                if (UltimoRegnskab)
                    system->BudgetFacade()->setPrimoFraUltimoRegnskab(systemNummer, kolonne->stedNr(), fra, til);
                else
                    system->BudgetFacade()->setPrimoFraRealiseret(systemNummer, kolonne->stedNr(), fra, til);
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
    OpdaterAktivSide(this);
}

// Menus opening -------------------------------------------------------------------------------------------------

void TfrmBudgetKontrolSuper::mniRedigerClick()
{
    // Everything is switched off first and only what applies is switched on again, so the early
    // return below leaves nothing enabled from the last time the menu was opened.
    for (QAction *a : {mniSlet->menuAction(), mniSletKolonneKorrektioner, mniSletUdvalgteKorrektioner})
        a->setEnabled(false);
    for (QAction *a : {mniPrimoUltimoRegnskab, mniPrimoRealiseret}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
    const TFane fane = aktivFane();
    TQ27TreeGrid *grid = faneGrid(fane);
    const TKolonneOpstillingStateCO *kolonne = Kolonne(aktuelKolonneNr());
    if (grid->Col() == 0 || !KorrektionsKolonne(kolonne))
        return;
    // Deleting a whole column is possible only without a side pane.
    mniSletKolonneKorrektioner->setEnabled(!PanelVist(fane));
    mniSlet->menuAction()->setEnabled(true);
    mniSletUdvalgteKorrektioner->setEnabled(true);
    mniPrimoUltimoRegnskab->setVisible(true);
    mniPrimoRealiseret->setVisible(true);
    mniPrimoUltimoRegnskab->setChecked(kolonne->primoRegnskabEnabled());
    mniPrimoRealiseret->setChecked(kolonne->primoRealiseretEnabled());
    // The primo items are visible in correction columns on the other tabs too, but can be chosen
    // only in a primo cell on Balance.
    if (fane == fBalance && ErPrimoCelle(grid->Col())) {
        mniPrimoUltimoRegnskab->setEnabled(kolonne->findesRegnskabFoerDenneKolonne());
        mniPrimoRealiseret->setEnabled(true);
    }
}

void TfrmBudgetKontrolSuper::pmKontrolPopup()
{
    for (QAction *a : {pmiSlet->menuAction(), pmiSletkorrektioner})
        a->setEnabled(false);
    for (QAction *a : {pmiPrimoUltimoRegnskab, pmiPrimoRealiseret}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
    const TFane fane = aktivFane();
    TQ27TreeGrid *grid = faneGrid(fane);
    const int n = aktuelKolonneNr();
    const TKolonneOpstillingStateCO *kolonne = Kolonne(n);
    // This must come before the early return, as the name account items do not depend on the
    // column holding corrections.
    if (fane == fFinansiering)
        SaetNavnekontoPunkter(true);
    if (grid->Col() == 0 || !KorrektionsKolonne(kolonne))
        return;
    // Unlike in mniRedigerClick, a locked column also switches off deletion here.
    pmiSlet->menuAction()->setEnabled(!IsKolonneLaast(n));
    pmiSletkorrektioner->setEnabled(!IsKolonneLaast(n));
    pmiPrimoUltimoRegnskab->setVisible(true);
    pmiPrimoRealiseret->setVisible(true);
    pmiPrimoUltimoRegnskab->setChecked(kolonne->primoRegnskabEnabled());
    pmiPrimoRealiseret->setChecked(kolonne->primoRealiseretEnabled());
    if (fane == fBalance && ErPrimoCelle(grid->Col())) {
        pmiPrimoUltimoRegnskab->setEnabled(kolonne->findesRegnskabFoerDenneKolonne());
        pmiPrimoRealiseret->setEnabled(true);
    }
}

void TfrmBudgetKontrolSuper::mniKontoplanClick()
{
    TQ27TreeGrid *grid = nullptr;
    for (TQ27TreeGrid *g : {gridBalance, gridFinansiering, gridResultat}) {
        if (g->HarFokus()) {
            grid = g;
            break;
        }
    }
    TKOVForretningsKlasse *linie = grid ? grid->GetCurrentObject() : nullptr;
    const int grund = LinieHeltal(linie, "kontoGrund");
    // The account number is joined with two digits for the specification: 1234 and 5 give 123405.
    // When no grid has focus or the line has no account, the chart opens with an empty start
    // value.
    const QString start = grund > 0 ? QString::number(grund * 100 + LinieHeltal(linie, "kontoSpec")) : QString();
    QString tekst;
    // The account returned is owned here and freed unread; the page is refreshed whatever was
    // chosen.
    const std::unique_ptr<TQ27KontoNr> konto(TModulDialoger::Kontoplan().VaelgKontonummerOgTekst(start, false, tekst));
    OpdaterAktivSide(this);
}

// Views and filters ---------------------------------------------------------------------------------------------

void TfrmBudgetKontrolSuper::VaelgFilter(TQ27RadioButton *Knap)
{
    Knap->setChecked(true);
    if (Knap == rbKasseOmsaetning || Knap == rbResultat) {
        // The economic follow-up's cash-turnover mode hides the entry fields as well.
        const bool hoejre = Knap == rbResultat;
        // The result view shows both parts of the distribution lines. Cash turnover hides the
        // right part, and in ModulRaabalance the left part too.
        const bool venstre = hoejre || aktueltModul() != ModulRaabalance;
        for (TframeMaanedsfordeling *f : {frmMFResultat, frmMFFinansiering, frmMFBalance})
            f->SetFordelingsLinieVisible(venstre, hoejre);
    }
    // The new listing asks for no full calculation.
    kunFilter = true;
    // The flag must be set throughout the refresh and cleared straight after, or later refreshes
    // would also count as mere filter changes.
    OpdaterAktivSide(this);
    kunFilter = false;
}

void TfrmBudgetKontrolSuper::VaelgOpstilling(bool Ekstern)
{
    lbOverskriftOpstilling->setText(Ekstern ? QStringLiteral("-  Eksternt  ") : QStringLiteral("-  Internt"));
    mniVisOpstillingB->setChecked(Ekstern);
    mniVisOpstillingA->setChecked(!Ekstern);
    TSystemKlasse *system = SystemKlasse();
    MedGenforsoeg([&] {
        // The choice is saved as text under the member's system number, "-1" for external and "0"
        // for internal. It is written before the refresh, so that the new page can rely on it.
        system->stamoplysningerFacade()->writeStringConfig(system->aktueltMedlemSystemNummer(),
            QStringLiteral("BUDGET_BRUGER_OPSTILLING_B"), Ekstern ? QStringLiteral("-1") : QStringLiteral("0"));
    });
    OpdaterAktivSide(this);
}

// Works like VaelgOpstilling with a key of its own: "-1" stands for a company and "0" for
// personal.
void TfrmBudgetKontrolSuper::VaelgVirkform(bool Selskab)
{
    mniSelskab->setChecked(Selskab);
    mniPersonlig->setChecked(!Selskab);
    TSystemKlasse *system = SystemKlasse();
    MedGenforsoeg([&] {
        system->stamoplysningerFacade()->writeStringConfig(system->aktueltMedlemSystemNummer(),
            QStringLiteral("BUDGET_BRUGER_VIRKFORM"), Selskab ? QStringLiteral("-1") : QStringLiteral("0"));
    });
    OpdaterAktivSide(this);
}

// The name accounts of Inv. Finansiering ------------------------------------------------------------------------

bool TfrmBudgetKontrolSuper::NavnekontoKolonne(TNavnekontoPunkt Punkt, int N, bool Popup) const
{
    Q_UNUSED(Popup);
    // Choosing a name account is possible in columns 1 and 5 only; showing it or going to it also
    // in 2 and 4. Column 3 allows none of them.
    return Punkt == npVaelg ? N == 1 || N == 5 : N == 1 || N == 2 || N == 4 || N == 5;
}

// Gives 0 without a current line or for a column outside 1 to 5, so that no property name is
// formed for a column that does not exist. Callers read 0 as no name account.
int TfrmBudgetKontrolSuper::KontoKilde(int N) const
{
    TKOVForretningsKlasse *linie = gridFinansiering->GetCurrentObject();
    return linie && N >= 1 && N <= 5 ? linie->GetPropertyByName(QStringLiteral("kontoKildeKol%1").arg(N)).toInt() : 0;
}

void TfrmBudgetKontrolSuper::SaetNavnekontoPunkter(bool Popup)
{
    TKOVForretningsKlasse *linie = gridFinansiering->GetCurrentObject();
    // A cursor in the first grid column gives 0, which fails the range test below and switches the
    // items off.
    const int n = gridFinansiering->Col() > 0 ? KolonneNrPaaFane(fFinansiering) : 0;
    const bool investering
        = linie && linie->GetPropertyByName(QStringLiteral("isInvesteringsKonto")).toBool() && n >= 1 && n <= 5;
    const bool vis = investering && NavnekontoKolonne(npVis, n, Popup);
    const bool gaaTil = investering && NavnekontoKolonne(npGaaTil, n, Popup) && KontoKilde(n) != 0;
    // Choosing changes data, so it also needs a line with an account and a column that is not
    // locked. Going to Balance needs only a name account to go to.
    const bool vaelg = investering && NavnekontoKolonne(npVaelg, n, Popup)
        && (LinieHeltal(linie, "kontoGrund") != 0 || LinieHeltal(linie, "kontoSpec") != 0) && !IsKolonneLaast(n);
    // Each rule drives the item in the main menu and its twin in the popup menu, so the two cannot
    // differ.
    const std::pair<std::pair<QAction *, QAction *>, bool> punkter[] = {{{mniVisNavnekonto, pmiVisNavnekonto}, vis},
        {{mniGaaTilBalance, pmiGaaTilBalance}, gaaTil}, {{mniVaelgNavnekonto, pmiVaelgNavnekonto}, vaelg}};
    for (const auto &[par, tilladt] : punkter) {
        par.first->setEnabled(tilladt);
        par.second->setEnabled(tilladt);
    }
}

void TfrmBudgetKontrolSuper::mniFunktionerClick()
{
    if (aktivFane() == fFinansiering)
        SaetNavnekontoPunkter(false);
}

void TfrmBudgetKontrolSuper::FrigivNavnekontoHint()
{
    FNavnekontoHint.reset();
    FNavnekonto.reset();
}

void TfrmBudgetKontrolSuper::mniVisNavnekontoClick()
{
    const int n = KolonneNrPaaFane(fFinansiering);
    if (aktivFane() != fFinansiering || n < 1 || n > 5 || !gridFinansiering->GetCurrentObject())
        return;
    // The object has the form as Qt parent but is owned by the member pointer. Members are
    // destroyed before the QObject base, and a deleted child leaves its parent, so it is freed
    // only once.
    if (!FNavnekonto)
        FNavnekonto = std::make_unique<TQ27KontoNr>(static_cast<QObject *>(this));
    if (!FNavnekontoHint)
        FNavnekontoHint = std::make_unique<TKOVHintWindow>(this);
    FNavnekonto->SetAsInteger(std::max(KontoKilde(n), TQ27KontoNr::NullValue));
    const QRect celle = gridFinansiering->CellRect(gridFinansiering->Col(), gridFinansiering->Row());
    FNavnekontoHint->ShowHint(gridFinansiering, celle.left() + 10,
        QStringLiteral("Navnekonto: ") + FNavnekonto->AsPresentation(), celle.top() - 36);
}

void TfrmBudgetKontrolSuper::mniVaelgNavnekontoClick()
{
    const int n = KolonneNrPaaFane(fFinansiering);
    TKOVForretningsKlasse *linie = gridFinansiering->GetCurrentObject();
    if (aktivFane() != fFinansiering || !NavnekontoKolonne(npVaelg, n, false) || !linie)
        return;
    int konto = 0;
    if (!TfrmVaelgNavnekonto::Vaelg(this, LinieHeltal(linie, "kontoGrund"), LinieHeltal(linie, "kontoSpec"),
            linie->GetPropertyByName(QStringLiteral("kodeVirkprivat")).toString(), konto))
        return;
    const QString felt = QStringLiteral("kontoKildeKol%1").arg(n);
    // The value and its typed mark belong together: for column 5 they are kontoKildeKol5 and
    // kontoKildeKol5Tastet. FTastede is replaced with the same two before GemLinie, so fields
    // typed earlier are not in it.
    linie->SetPropertyByName(felt, konto);
    linie->SetPropertyByName(felt + QStringLiteral("Tastet"), true);
    FTastede = {{felt, konto}, {felt + QStringLiteral("Tastet"), true}};
    GemLinie(fFinansiering);
    markerAlleForaeldede(true);
}

void TfrmBudgetKontrolSuper::mniGaaTilBalanceClick()
{
    if (aktivFane() != fFinansiering)
        return;
    TQ27KontoNr konto(static_cast<QObject *>(this));
    // Everything is checked before the tab changes: without a name account of at least 1 the user
    // stays on this tab.
    konto.SetAsInteger(std::max(KontoKilde(KolonneNrPaaFane(fFinansiering)), TQ27KontoNr::NullValue));
    if (konto.AsInteger() < 1)
        return;
    frmAKBalance->sidsteKonto()->SetAsInteger(0);
    FrigivNavnekontoHint();
    pagecntrlBudget->setCurrentWidget(TabBalance);
    TBudgetFocusController *fokus = TBudgetFocusController::ForGrid(gridBalance);
    fokus->NulstilSoegning();
    // If the account has no line on Balance, the tab is still changed but no line is focused.
    if (TKOVForretningsKlasse *linie = fokus->FindLinie(&konto))
        fokus->FokuserLinie(linie);
}

// Moves the focus back and forth between the grid and the pane's account search field. False means
// that nothing was done, either because the detail level is not 3 or because no pane is shown.
bool TfrmBudgetKontrolSuper::SkiftFokusTilRamme()
{
    if (detaljeNiveau() != 3)
        return false;
    const TFane fane = aktivFane();
    QWidget *felt = nullptr;
    if (fane == fBalance && panAnlaegsKartotek->isVisibleTo(this))
        felt = frmAKBalance->Q27KontoNrEditSoeg;
    else if (PanelVist(fane))
        felt = Fordeling(fane)->Q27KontoNrEditSoeg;
    if (!felt)
        return false;
    if (QApplication::focusWidget() == felt)
        faneGrid(fane)->setFocus();
    else
        felt->setFocus();
    return true;
}
