// The budget screen's detail levels, side panels and the stepping through detail columns and account lines.

#include <algorithm>

#include <QLayout>
#include <QScopeGuard>
#include <QStyle>

#include "controls/Q27BitBtn.h"
#include "controls/Q27Button.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/main/ServerKald.h"

namespace {

// Between the grid and the side panel beside it.
constexpr int kSidePanelAfstand = 8;

// A missing line reads as 0, the same value as an account number of 0, so callers that must tell
// the two apart check the line pointer themselves.
int NavLinieKonto(TKOVForretningsKlasse *Linie, const char *Egenskab)
{
    return Linie ? Linie->GetPropertyByName(QString::fromLatin1(Egenskab)).toInt() : 0;
}

} // namespace

// Returns a reference, so callers both read and store the tab's detail column through it. A value
// of 0 means that no detail column is chosen. fProduktion has no field of its own and falls
// through to the one of fResultat.
int &TfrmBudget::DetaljeFelt(TFane Fane)
{
    switch (Fane) {
    case fFinansiering:
        return valgtKolonneFinansiering;
    case fBalance:
        return valgtKolonneBalance;
    case fEgenkapital:
        return valgtKolonneEgenkapital;
    case fResultat:
    case fProduktion:
        break;
    }
    return valgtKolonneResultat;
}

// fProduktion has no such panel and yields nullptr. SaetSidePanelBredde and NavKolonne use the
// result unchecked, so they must not be called for that tab.
TQ27Panel *TfrmBudget::FordelingsPanel(TFane Fane) const
{
    switch (Fane) {
    case fResultat:
        return panFordeling;
    case fFinansiering:
        return panFordelingFinansiering;
    case fBalance:
        return panFordelingBalance;
    case fEgenkapital:
        return panFordelingEgenkapital;
    case fProduktion:
        break;
    }
    return nullptr;
}

// The pair is ordered previous, then next, and callers unpack it by position. fProduktion gives
// two null pointers.
std::pair<TQ27Button *, TQ27Button *> TfrmBudget::NavKnapper(TFane Fane) const
{
    switch (Fane) {
    case fResultat:
        return {btnNavForrige, btnNavNaeste};
    case fFinansiering:
        return {btnNavForrigeFinansiering, btnNavNaesteFinansiering};
    case fBalance:
        return {btnNavForrigeBalance, btnNavNaesteBalance};
    case fEgenkapital:
        return {btnNavForrigeEgenkapital, btnNavNaesteEgenkapital};
    case fProduktion:
        break;
    }
    return {nullptr, nullptr};
}

// Joins the two numbers, with the second padded to at least two digits: 123 and 5 give "12305",
// 123 and 0 give "12300". Only when both are 0, as for a missing line, is the text empty.
QString TfrmBudget::KontoFeltTekst(int KontoGrund, int KontoSpec)
{
    if (KontoGrund == 0 && KontoSpec == 0)
        return {};
    return QStringLiteral("%1%2").arg(KontoGrund).arg(KontoSpec, 2, 10, QLatin1Char('0'));
}

// Returns 0 when the grid has no current line. Kind 2 is the one that brings up the asset
// register; every other value, 0 included, leads to the monthly distribution.
int TfrmBudget::aktuelBalanceKontoType() const
{
    TKOVForretningsKlasse *linie = gridBalance->GetCurrentObject();
    return linie ? GetBalanceKontoType(NavLinieKonto(linie, "kontoGrund")) : 0;
}

void TfrmBudget::SaetBalancePanelBredde()
{
    SaetSidePanelBredde(fBalance);
}

void TfrmBudget::SaetSidePanelBredde(TFane Fane)
{
    // The grid keeps the room of its columns, as wide as the grid draws them, and of its scroll bar; the
    // tab's width counts only once it is laid out.
    TQ27TreeGrid *grid = faneGrid(Fane);
    // Room for the scroll bar is reserved whether or not it is showing, so the panel never has to
    // shrink when rows are added.
    int gitter = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    for (int c = 0; c < grid->ColCount(); ++c)
        gitter += grid->ColWidths(c);
    QWidget *side = faneSide(Fane);
    const QMargins kant = side->layout() ? side->layout()->contentsMargins() : QMargins();
    // With a side 900 wide, margins of 10 on both edges and a grid needing 600, the panel gets 900
    // - 20 - 600 - 8 = 272. The lower bound of 0 covers a tab that is narrower than its columns or
    // not yet laid out.
    const int bredde = std::max(0, side->width() - kant.left() - kant.right() - gitter - kSidePanelAfstand);
    FordelingsPanel(Fane)->setFixedWidth(bredde);
    // Both Balance panels get the same width, so exchanging one for the other from line to line
    // leaves the layout steady.
    if (Fane == fBalance)
        panAnlaegsKartotek->setFixedWidth(bredde);
}

// Detail levels ---------------------------------------------------------------------------------------------

void TfrmBudget::rbDetaljeNiveau1Click()
{
    // A tab switch checks level 1 before the new tab counts as shown: the tab left returns to level 1.
    const TFane fane = FForrigeFane;
    // Bound to the tab found above, since visSkjulFordeling without an argument would work on the
    // active tab, which can already be another one.
    const auto visSkjul = [this, fane] { VisSkjulFordeling(fane); };
    SkiftDetaljeNiveau(
        faneGrid(fane), true, [this, fane] { OpbygKolonner(fane); },
        [&](int Niveau, int &Kolonne, const TGenopbyg &Genopbyg) {
            switch (fane) {
            case fResultat:
            case fFinansiering:
                NiveauPaaResultat(Niveau, Kolonne, DetaljeFelt(fane), resultatKolonneNr(Kolonne, 1, 0),
                    FordelingsPanel(fane), visSkjul, Genopbyg);
                break;
            case fEgenkapital: {
                // Egenkapital widens no column: level 2 shows what level 1 does, level 3 opens the monthly
                // distribution of the column the cursor was in at the last double click or edit check.
                int &felt = valgtKolonneEgenkapital;
                int d = 0;
                // At level 3 a remembered column of 0 becomes 1 and 4 stays 4. At the lower levels
                // d stays 0, which clears the field, and the old detail column moves into Kolonne
                // first so that the rebuild can still use it.
                if (Niveau == 3)
                    d = std::max(1, valgtKolonneEgenkapitalRedigering);
                else if (felt >= 1)
                    Kolonne = felt;
                // Closing comes before the field is set, because VisSkjulFordeling writes the
                // detail column it started with back into the field. Opening comes after, because
                // it reads its starting column from there.
                if (Niveau <= 2 && panFordelingEgenkapital->isVisibleTo(this))
                    visSkjul();
                felt = d;
                if (Niveau == 3 && !panFordelingEgenkapital->isVisibleTo(this))
                    visSkjul();
                Genopbyg(panFordelingEgenkapital->isVisibleTo(this) ? 2 : (felt < 1 ? Kolonne : 1));
                btnNavForrigeEgenkapital->setVisible(Niveau == 3);
                btnNavNaesteEgenkapital->setVisible(Niveau == 3);
                break;
            }
            case fBalance:
                NiveauPaaBalance(Niveau, Kolonne, visSkjul, Genopbyg, false);
                break;
            case fProduktion:
                break;
            }
        });
}

void TfrmBudget::visSkjulFordeling()
{
    VisSkjulFordeling(aktivFane());
}

void TfrmBudget::VisSkjulFordeling(TFane Fane)
{
    if (Fane == fProduktion)
        return;
    // The old value is saved and put back instead of simply cleared, because these methods nest:
    // flytKontoBalance, called further down, must not end the protection while this method is
    // still working. pocBalanceChange ignores line changes as long as the flag is set.
    const bool flytter = FFlytter;
    FFlytter = true;
    const auto slut = qScopeGuard([this, flytter] { FFlytter = flytter; });
    TQ27TreeGrid *grid = faneGrid(Fane);
    TQ27Panel *panel = FordelingsPanel(Fane);
    int c = DetaljeFelt(Fane);
    const int b = KolonneNrPaaFane(Fane);
    bool vist = false;
    TframeMaanedsfordeling *ramme = FordelingsRamme(Fane);
    if (Fane == fBalance) {
        // A save that does not succeed ends the toggle here, before any panel, button or column
        // has changed.
        if (panAnlaegsKartotek->isVisibleTo(this) && frmAKBalance->kontoVist() && !frmAKBalance->GemAendringer())
            return;
        if (panFordelingBalance->isVisibleTo(this) && !ramme->GemAendringer())
            return;
        // Must be read before SkiftSidePanel changes the panels; afterwards it would no longer
        // tell opening from closing.
        const bool aabnes = !SidePanelVist();
        vist = SkiftSidePanel(nullptr, [this] { return aktuelBalanceKontoType(); });
        if (aabnes)
            SaetBalancePanelBredde();
    } else {
        if (panel->isVisibleTo(this) && !ramme->GemAendringer())
            return;
        vist = SkiftSidePanel(panel, nullptr);
    }
    const auto [forrige, naeste] = NavKnapper(Fane);
    forrige->setVisible(vist);
    naeste->setVisible(vist);
    if (vist) {
        MarkerNiveau3();
        if (Fane == fBalance) {
            // A step of 0 stays on the line and only fills the side frame that fits its account.
            if (gridBalance->GetCurrentObject())
                flytKontoBalance(0);
            // Balance steps through detail columns 1 to 9, the other tabs through 1 to 5.
            // NavKolonne passes the same limits to TrinValgtKolonne, so change them in both
            // places.
            naeste->setEnabled(c < 9);
        } else {
            // A detail column under the cursor wins over the stored one: with 2 stored and the
            // cursor in 4, the panel opens on 4. If the cursor is in none, b is 0 and the stored
            // one stays.
            if (b != 0 && b != c)
                c = b;
            // The frame shows the detail column that the rebuild below puts beside it.
            DetaljeFelt(Fane) = c;
            if (Fane == fEgenkapital)
                flytKontoEgenkapital(0);
            else
                flytKonto(0, grid, ramme);
            naeste->setEnabled(c < 5);
        }
        forrige->setEnabled(c > 1);
    }
    const int top = grid->TopRow();
    const int kolonne = grid->Col();
    const int raekke = grid->Row();
    DetaljeFelt(Fane) = c;
    GenopbygKolonner(grid, raekke, top, vist ? 0 : kolonne, [this, Fane] { OpbygKolonner(Fane); });
    // Comes last because the width is worked out from the grid's column widths, which the rebuild
    // above has just set up.
    if (vist)
        SaetSidePanelBredde(Fane);
}

// Stepping through the detail columns ---------------------------------------------------------------------------

void TfrmBudget::NavKolonne(TFane Fane, int Retning)
{
    // Steps the tab's detail column by Retning, rebuilds the grid around it and shows the same
    // line again in the open side frame. The flag keeps pocBalanceChange from reacting while the
    // rebuild moves the current line.
    const bool flytter = FFlytter;
    FFlytter = true;
    const auto slut = qScopeGuard([this, flytter] { FFlytter = flytter; });
    TQ27TreeGrid *grid = faneGrid(Fane);
    if (Fane != fBalance && !grid->GetCurrentObject())
        return;
    // Edits belong to the column still shown, so they are saved before the step; if that fails,
    // the column stays as it is.
    if (Fane == fBalance && panAnlaegsKartotek->isVisibleTo(this) && frmAKBalance->kontoVist()
        && !frmAKBalance->GemAendringer())
        return;
    TframeMaanedsfordeling *ramme = FordelingsRamme(Fane);
    const bool fordelingVist = FordelingsPanel(Fane)->isVisibleTo(this);
    if ((Fane != fBalance || fordelingVist) && !ramme->GemAendringer())
        return;
    const auto [forrige, naeste] = NavKnapper(Fane);
    TrinValgtKolonne(DetaljeFelt(Fane), Retning, Fane == fBalance ? 9 : 5, Fane == fBalance, forrige, naeste);
    // The row is noted before the rebuild and set again after it, so the side frames below read
    // the same line as before the step.
    const int raekke = grid->Row();
    OpbygKolonner(Fane);
    grid->OpdaterVisning();
    grid->SetCurrentRow(raekke);
    if (Fane == fBalance && grid->GetCurrentObject() && panAnlaegsKartotek->isVisibleTo(this)) {
        frmAKBalance->sidsteKonto()->SetAsInteger(0);
        visLinieIAnlaegskartotek();
    }
    // The monthly frame shows the line in the new detail column.
    if (TKOVForretningsKlasse *linie = grid->GetCurrentObject(); linie && fordelingVist)
        ramme->VisKonto(0, 0, NavLinieKonto(linie, "kontoGrund"), NavLinieKonto(linie, "kontoSpec"), false,
            KontoKildeForLinie(grid, linie));
    grid->SetCurrentCol(Fane == fResultat || Fane == fFinansiering ? 3 : 2);
}

void TfrmBudget::btnNavForrigeClick()
{
    NavKolonne(fResultat, -1);
}

void TfrmBudget::btnNavNaesteClick()
{
    NavKolonne(fResultat, 1);
}

void TfrmBudget::btnNavForrigeFinansieringClick()
{
    NavKolonne(fFinansiering, -1);
}

void TfrmBudget::btnNavNaesteFinansieringClick()
{
    NavKolonne(fFinansiering, 1);
}

void TfrmBudget::btnNavForrigeBalanceClick()
{
    NavKolonne(fBalance, -1);
}

void TfrmBudget::btnNavNaesteBalanceClick()
{
    NavKolonne(fBalance, 1);
}

void TfrmBudget::btnNavForrigeEgenkapitalClick()
{
    NavKolonne(fEgenkapital, -1);
}

void TfrmBudget::btnNavNaesteEgenkapitalClick()
{
    NavKolonne(fEgenkapital, 1);
}

// Stepping through the account lines --------------------------------------------------------------------------

void TfrmBudget::flytKontoBalance(int Retning)
{
    // Moves the current line by Retning and lets the side frame follow; 0 keeps the line and only
    // refreshes the frame.
    const bool flytter = FFlytter;
    FFlytter = true;
    const auto slut = qScopeGuard([this, flytter] { FFlytter = flytter; });
    // Only a visible frame is asked to save. The check has to run before the panels are exchanged
    // below, since it goes by which of them is showing.
    const auto gem = [this] {
        if (panAnlaegsKartotek->isVisibleTo(this) && frmAKBalance->kontoVist() && !frmAKBalance->GemAendringer())
            return false;
        return !panFordelingBalance->isVisibleTo(this) || GemFordelingsRamme(frmMFBalance);
    };
    if (!FlytLinie(gridBalance, Retning, gem))
        return;
    // The line's account kind picks the side frame: the register for its accounts, else the months.
    const int type = aktuelBalanceKontoType();
    // Exactly one of the two panels is switched on here, even if both were hidden before. Callers
    // that must not open a panel, such as pocBalanceChange, check first that one is showing.
    panFordelingBalance->setVisible(type != 2);
    panAnlaegsKartotek->setVisible(type == 2);
    SaetBalancePanelBredde();
    if (panFordelingBalance->isVisibleTo(this))
        visLinieIFordeling(gridBalance, frmMFBalance);
    else if (panAnlaegsKartotek->isVisibleTo(this))
        visLinieIAnlaegskartotek();
}

void TfrmBudget::frmAKBalancebtnForrigeKontoClick()
{
    flytKontoBalance(-1);
}

void TfrmBudget::frmAKBalancebtnNaesteKontoClick()
{
    flytKontoBalance(1);
}

void TfrmBudget::visLinieIAnlaegskartotek()
{
    TQ27TreeGrid *grid = gridBalance;
    TKOVForretningsKlasse *linie = grid->GetCurrentObject();
    const int grund = NavLinieKonto(linie, "kontoGrund");
    const int under = NavLinieKonto(linie, "kontoSpec");
    frmAKBalance->Q27KontoNrEditSoeg->setText(linie ? KontoFeltTekst(grund, under) : QString());
    // With one fixed row and a RowCount of 20 the lines are rows 1 to 19: next is off at row 19
    // and previous is off at row 1.
    frmAKBalance->btnNaesteKonto->setEnabled(grid->Row() < grid->RowCount() - 1);
    frmAKBalance->btnForrigeKonto->setEnabled(grid->Row() > grid->FixedRows());
    // A detail number beyond the set-up's columns, or a column without budget task, has no register.
    TKolonneOpstillingStateCO *kolonne = GetAktuelKolonne();
    if (!linie || !kolonne || kolonne->budgetOpgaveID().isEmpty())
        return;
    frmAKBalance->VisKonto(grund, under, kolonne->budgetOpgaveID(), kolonne);
    // Set only once an account has really been shown; the early return above leaves the flag as it
    // was.
    anlaegskartotekVist = true;
}

// Loads the register for the current line without touching the search text, the step buttons or
// anlaegskartotekVist, and does nothing unless Balance is the active tab.
void TfrmBudget::indlaesAnlaegskartotekForAktuelLinie()
{
    TKOVForretningsKlasse *linie = gridBalance->GetCurrentObject();
    TKolonneOpstillingStateCO *kolonne = GetAktuelKolonne();
    if (aktivFane() != fBalance || !linie || !kolonne || kolonne->budgetOpgaveID().isEmpty())
        return;
    frmAKBalance->VisKonto(
        NavLinieKonto(linie, "kontoGrund"), NavLinieKonto(linie, "kontoSpec"), kolonne->budgetOpgaveID(), kolonne);
}

void TfrmBudget::pocBalanceChange()
{
    // The screen's own rebuilds move the current line on the way; the panel is settled after them.
    if (FNiveauSkifter || FFlytter)
        return;
    if (!panAnlaegsKartotek->isVisibleTo(this) && !panFordelingBalance->isVisibleTo(this))
        return;
    TKOVForretningsKlasse *linie = gridBalance->GetCurrentObject();
    if (!linie)
        return;
    const int grund = NavLinieKonto(linie, "kontoGrund");
    const int under = NavLinieKonto(linie, "kontoSpec");
    // The open frame has to be replaced when it does not suit the account's kind, even if its
    // account number matches. That is why both tests below weigh the kind together with the
    // account shown.
    const bool anlaeg = GetBalanceKontoType(grund) == 2;
    if (panAnlaegsKartotek->isVisibleTo(this)) {
        // Nothing to follow before the register has shown an account, or while it shows this line's one.
        if (!frmAKBalance->kontoVist()
            || (anlaeg && frmAKBalance->visteKontoGrund() == grund && frmAKBalance->visteKontoSpec() == under))
            return;
    } else if (!frmMFBalance->Aktiveret || (!anlaeg && RammeViserLinie(gridBalance, frmMFBalance))) {
        return;
    }
    // The grid has already moved to the new line, so no further step is taken.
    flytKontoBalance(0);
}

// Double click --------------------------------------------------------------------------------------------------

void TfrmBudget::gridDblClick(TFane Fane, int Raekke)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    // Double clicks on the fixed heading rows change nothing.
    if (Raekke < grid->FixedRows())
        return;
    const int kolonne = grid->Col();
    // Works as a toggle: an open panel leads back to level 1, a closed one to level 3. It only
    // checks the radio button and leaves the panels to the level change.
    const auto skiftNiveau
        = [this](bool PanelVist) { (PanelVist ? rbDetaljeNiveau1 : rbDetaljeNiveau3)->setChecked(true); };
    switch (Fane) {
    case fResultat:
    case fFinansiering:
        // The leading columns 0 to 2 do not switch the level here; on Balance and Egenkapital that
        // holds for columns 0 and 1.
        if (kolonne > 2)
            skiftNiveau(FordelingsPanel(Fane)->isVisibleTo(this));
        break;
    case fBalance:
        valgtKolonneBalanceRedigering = KolonneNrPaaFane(fBalance);
        if (kolonne > 1)
            skiftNiveau(SidePanelVist());
        break;
    case fEgenkapital:
        // Stored before the level is switched, because level 3 on this tab takes its detail column
        // from this field.
        valgtKolonneEgenkapitalRedigering = KolonneNrPaaFane(fEgenkapital);
        if (kolonne > 1)
            skiftNiveau(panFordelingEgenkapital->isVisibleTo(this));
        break;
    case fProduktion:
        break;
    }
}
