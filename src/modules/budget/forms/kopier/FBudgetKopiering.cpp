// Copy and paste on the budget screen: the postings of a line (or a sum line's block) from one screen
// column into another, an account coupling onto another account, and last year's budgeted closing values
// as opening values. The screen marks what goes where; the server copies.

#include <memory>
#include <utility>

#include <QAction>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/KopiOgIndsaetStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

const QColor kBudgetGul(0xFF, 0xFF, 0x00);

// Reads a line's property by name. The cast is there only so that callers holding a const line can
// use GetPropertyByName.
QVariant BudgetKopiEgenskab(const TKOVForretningsKlasse *Linie, const char *Navn)
{
    return const_cast<TKOVForretningsKlasse *>(Linie)->GetPropertyByName(QString::fromLatin1(Navn));
}

// A value that is missing or not a number becomes 0 through toInt, and callers treat 0 as a line
// without an account, which takes no part in a copy.
int BudgetKopiKontoGrund(const TKOVForretningsKlasse *Linie)
{
    return BudgetKopiEgenskab(Linie, "kontoGrund").toInt();
}

// The whole trimmed text has to match, case included: " Primo " counts, while "primo" or "Primo 2"
// does not.
bool BudgetKopiPrimoUltimo(const TKOVForretningsKlasse *Linie)
{
    const QString tekst = BudgetKopiEgenskab(Linie, "linietekst").toString().trimmed();
    return tekst == QLatin1String("Primo") || tekst == QLatin1String("Ultimo");
}

// The column may be copied from: it has a budget task or is an annual-report column.
bool BudgetKopierbar(const TKolonneOpstillingStateCO *Kolonne)
{
    return Kolonne
        && (!Kolonne->budgetOpgaveID().isEmpty() || Kolonne->opgType() == budget::OpgaveType::AARSRAPPORTOPGAVE);
}

// Stricter than BudgetKopierbar, since pasting writes: the column must have a budget task and the
// task must not be locked. An annual-report column without a task can therefore be a source but
// not a target. Null gives false.
bool BudgetAabenOpgave(const TKolonneOpstillingStateCO *Kolonne)
{
    return Kolonne && !Kolonne->budgetOpgaveID().isEmpty() && !Kolonne->budgetOpgaveLaast();
}

} // namespace

// Deleter for held business objects: it goes through TKOVForretningsKlasse::Free instead of a
// plain delete, because these objects are reference counted.
void TfrmBudget::TFrigivObjekt::operator()(TKOVForretningsKlasse *Obj) const
{
    TKOVForretningsKlasse::Free(Obj);
}

// Null when the grid has no current object, so callers test the result before they use it.
TKOVForretningsKlasse *TfrmBudget::KopiLinje(TQ27TreeGrid *Grid) const
{
    TKOVForretningsKlasse *linie = Grid->GetCurrentObject();
    return linie ? Grid->FindParentLine(linie) : nullptr;
}

// Opens Linie and returns its first and last grid row, fixed rows included. Gennemloeb is how many
// further passes open the folded lines inside the block; 0 opens Linie alone. A block of one row
// gives two equal numbers, and the loop then has nothing to open.
std::pair<int, int> TfrmBudget::MarkerBlok(TQ27TreeGrid *Grid, TKOVForretningsKlasse *Linie, int Gennemloeb)
{
    Grid->Expand(Linie);
    // LastChildRow counts without the fixed rows, RowOfObject with them, so they are added here:
    // index 7 with 1 fixed row gives row 8. A negative index stays -1, as adding the fixed rows
    // could turn it into a real row number.
    const auto slut = [Grid, Linie] {
        const int i = Grid->LastChildRow(Linie);
        return i < 0 ? -1 : i + Grid->FixedRows();
    };
    const int fra = Grid->RowOfObject(Linie);
    int til = slut();
    for (int runde = 0; runde < Gennemloeb && til > fra; ++runde) {
        for (int r = fra; r <= til; ++r) {
            TKOVForretningsKlasse *obj = Grid->ObjectOfRow(r);
            const int i = obj ? Grid->NodeIndex(obj) : -1;
            const TNode *node = i >= 0 ? Grid->nodeListe()->Items(i) : nullptr;
            // Main coupling lines are left folded, which keeps the lines beneath them from being
            // opened into the block by these passes.
            if (node && node->HarBoern() && !node->udfoldet
                && !BudgetKopiEgenskab(obj, "isHovedKontokoblingLinie").toBool())
                Grid->Expand(obj);
        }
        // Lines opened in this pass can have moved the end of the block down, so it is read again
        // before the next pass and before the return.
        til = slut();
    }
    return {fra, til};
}

// Closes both kinds of paste at once. IngenKopi makes gridKopiTil return early, and the four
// actions are greyed out. The held line and column objects are not released here; HuskKopi
// replaces them.
void TfrmBudget::GlemKopi()
{
    kopiKolonne = IngenKopi;
    for (QAction *punkt : {IndsaetUdvalgteposteringer, pmiIndsaetUdvalgteposteringer, pmiIndstudvalgtekontokoblinger,
             mniIndstudvalgtekontokoblinger})
        punkt->setEnabled(false);
}

// Fra and Til are grid rows, which gridKopiTil later compares with the rows of the target.
void TfrmBudget::HuskKopi(
    int Gruppe, int Fra, int Til, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne)
{
    kopiKolonne = Gruppe;
    kopiSidsteKolonne = Gruppe;
    kopiFraRaekke = Fra;
    kopiTilRaekke = Til;
    // The reference is taken before reset releases the old one. If the same line is copied twice
    // in a row, its count therefore never touches zero in between; the column below follows the
    // same order.
    Linie->IncRefCount();
    kopiLinie.reset(Linie);
    Kolonne->IncRefCount();
    kopiKolonneOpstilling.reset(Kolonne);
}

// Marks the source of a posting copy. The earlier copy is forgotten before anything is checked, so
// a refused attempt leaves nothing to paste.
void TfrmBudget::gridKopiFra()
{
    GlemKopi();
    TQ27TreeGrid *grid = aktivGrid();
    if (detaljeNiveau() != 1 || (grid != gridResultat && grid != gridFinansiering))
        return;
    TKOVForretningsKlasse *linie = KopiLinje(grid);
    const int gruppe = grid->Col();
    // Grid columns 3 to 6 stand for screen columns 1 to 4, hence the minus 2: grid column 5 is
    // Kolonne(3). Outside that range the null pointer fails BudgetKopierbar below.
    const TKolonneOpstillingStateCO *kolonne = gruppe >= 3 && gruppe <= 6 ? Kolonne(gruppe - 2) : nullptr;
    if (!linie || BudgetKopiEgenskab(linie, "isKontokoblingLinie").toBool() || !BudgetKopierbar(kolonne)) {
        grid->viewport()->update();
        return;
    }
    auto [fra, til] = MarkerBlok(grid, linie, 2);
    // A main coupling line is copied as a single row, even though MarkerBlok has opened it.
    if (BudgetKopiEgenskab(linie, "isHovedKontokoblingLinie").toBool())
        til = fra;
    HuskKopi(gruppe, fra, til, linie, const_cast<TKolonneOpstillingStateCO *>(kolonne));
    grid->viewport()->update();
    // The cursor moves one column to the right, so a paste straight afterwards aims at the
    // neighbouring column on the same line.
    grid->SetCurrentCol(gruppe + 1);
    IndsaetUdvalgteposteringer->setEnabled(true);
    pmiIndsaetUdvalgteposteringer->setEnabled(true);
}

// Pastes the remembered source at the current cell. It runs in three stages: check that source and
// target fit each other, build one instruction per line pair, then send the list twice, first to
// collect questions and then to carry it out. pmiIndstudvalgtekontokoblingerClick also calls it,
// with kopiErKontokobling set, to move a coupling's postings.
void TfrmBudget::gridKopiTil()
{
    TQ27TreeGrid *grid = aktivGrid();
    if (detaljeNiveau() != 1 || kopiKolonne == IngenKopi || (grid != gridResultat && grid != gridFinansiering))
        return;
    grid->viewport()->update();
    TKOVForretningsKlasse *maal = KopiLinje(grid);
    const int maalKolonne = grid->Col();
    if (!maal || !kopiLinie)
        return;
    auto [fra, til] = MarkerBlok(grid, maal, 0);
    // An ordinary paste treats a main coupling line as one row, as gridKopiFra does. In coupling
    // mode the whole block is kept, because the lines under it are what must be paired.
    if (!kopiErKontokobling && BudgetKopiEgenskab(maal, "isHovedKontokoblingLinie").toBool())
        til = fra;
    // Stays null when either column is out of range, and BudgetAabenOpgave then ends the paste.
    const TKolonneOpstillingStateCO *kolonne
        = kopiKolonne >= 1 && kopiKolonne <= 6 && maalKolonne >= 3 ? Kolonne(maalKolonne - 2) : nullptr;
    if (!BudgetAabenOpgave(kolonne))
        return;
    const bool flereKilde = kopiTilRaekke > kopiFraRaekke;
    const bool flereMaal = til > fra;
    // A block goes into the same lines of another column; a line not onto a block without an account.
    if (flereKilde && fra != kopiFraRaekke && !kopiErKontokobling)
        return;
    if (!flereKilde && flereMaal && BudgetKopiKontoGrund(maal) == 0)
        return;
    // A paste onto the copied rows in their own column is refused. With source rows 5 to 8 in
    // column 4, a target starting at row 5 stops here in column 4 but goes on in column 5.
    const auto iKopien = [this](int R) { return R >= kopiFraRaekke && R <= kopiTilRaekke; };
    if (maalKolonne == kopiKolonne && (iKopien(fra) || iKopien(til)))
        return;

    ClearFejlPanel();
    grid->MarkerOmraade(fra, til, kBudgetGul, maalKolonne, maalKolonne);
    // Takes the yellow mark off on every way out from here, including a No and a failed call.
    const auto fjern = qScopeGuard([grid] { grid->FjernMarkering(); });
    TEjetObjektListe liste(new TKOVObjectList());
    const auto tilfoej = [&](const TKOVForretningsKlasse *Fra, const TKOVForretningsKlasse *Til) {
        // The instruction carries screen column numbers, not grid columns: grid column 4 is sent
        // as 2.
        auto *instruks = CreateNew<TKopiOgIndsaetStateCO>();
        instruks->SetkopiKolonne(kopiKolonne - 2);
        instruks->SetkopiLinieId(Fra->ObjectID());
        instruks->SetindsaetKolonne(maalKolonne - 2);
        instruks->SetindsaetLinieId(Til->ObjectID());
        liste->Add(instruks);
    };
    if (flereMaal) {
        // Both counters advance in the loop header, so a skipped row does not break the pairing.
        // With a source from row 5 and a target from row 12, row 14 is paired with row 7.
        for (int r = fra, kilde = kopiFraRaekke; r <= til; ++r, ++kilde) {
            TKOVForretningsKlasse *linie = grid->ObjectOfRow(r);
            if (!linie)
                continue;
            // In coupling mode the source line is read from the parallel row and tested, since it
            // may be another account than the target. Otherwise source and target are the same
            // line and only the column differs. Both branches leave out Primo and Ultimo lines and
            // lines without an account.
            if (kopiErKontokobling) {
                const TKOVForretningsKlasse *kildeLinie = grid->ObjectOfRow(kilde);
                if (kildeLinie && !BudgetKopiPrimoUltimo(kildeLinie)
                    && !BudgetKopiEgenskab(kildeLinie, "isHovedKontokoblingLinie").toBool()
                    && BudgetKopiKontoGrund(kildeLinie) > 0)
                    tilfoej(kildeLinie, linie);
            } else if (!BudgetKopiPrimoUltimo(linie) && !BudgetKopiEgenskab(linie, "isKontokoblingLinie").toBool()
                && BudgetKopiKontoGrund(linie) > 0) {
                tilfoej(linie, linie);
            }
        }
    } else if (BudgetKopiKontoGrund(maal) > 0) {
        // A single target row takes the remembered line, which may stand elsewhere in the grid.
        tilfoej(kopiLinie.get(), maal);
    }
    if (liste->Count() == 0)
        return;

    TSystemKlasse *system = SystemKlasse();
    TBudgetFacadeCO *facade = system->BudgetFacade();
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    const int version = system->aktuelBudgetVersionNr();
    const bool resultat = grid == gridResultat;
    // Sends the instructions; false when a question was answered No. Fejl receives the call's errors.
    const auto send = [&](bool Bekraeftet, std::unique_ptr<TMultiError> &Fejl) {
        TMultiError *fejl = nullptr;
        TMultiError *spoergsmaal = nullptr;
        {
            // The inner scope ends timeglas as soon as the server has answered, before a question
            // is put to the user.
            TTimeglas timeglas;
            if (resultat)
                facade->kopierOgIndsaetResultatBudget(systemNummer, version, liste.get(), fejl, spoergsmaal, Bekraeftet,
                    BrugConfig(), kopiErKontokobling);
            else
                facade->kopierOgIndsaetFinansieringBudget(systemNummer, version, liste.get(), fejl, spoergsmaal,
                    Bekraeftet, BrugConfig(), kopiErKontokobling);
        }
        // The call hands back raw pointers; both are given an owner at once. The second send
        // thereby also frees the errors of the first.
        Fejl.reset(fejl);
        const std::unique_ptr<TMultiError> spoergsmaalEjer(spoergsmaal);
        // Questions are shown only after the unconfirmed call. The confirmed call skips them and
        // returns true.
        return Bekraeftet || TAdvarselFremviser::VisAdvarsler(spoergsmaal, 0, QString::fromUtf8("Bekræft"));
    };
    std::unique_ptr<TMultiError> fejl;
    const std::optional<bool> indsat = KaldOgVisFejl(fmErrorPanel,
        [&] {
            if (!send(false, fejl))
                return false;
            // Errors from the first call are shown without stopping the paste. Errors from the
            // second give false, so the page is not refreshed and the messages stay.
            if (fejl && fejl->Count() > 0)
                VisFejlIPanel(fejl.get(), false);
            send(true, fejl);
            if (fejl && fejl->Count() > 0) {
                VisFejlIPanel(fejl.get(), false);
                return false;
            }
            return true;
        },
        {.Ryd = true, .KastUdenFejl = false});
    if (!indsat.value_or(false))
        return;
    // The copy stays, so that it can be pasted again.
    const int kopi = kopiKolonne;
    // The guard would remove the mark only at return, after the refresh, so it is done here first.
    // kopiKolonne is saved and put back around the refresh, whatever that does to it.
    grid->FjernMarkering();
    OpdaterAktivSide(this);
    kopiKolonne = kopi;
}

// Marks an account coupling as source; only a main coupling line will do. GlemKopi has just
// disabled both pairs of paste actions and this enables the coupling pair alone, so the two kinds
// of copy are not open together.
void TfrmBudget::pmiKopierudvalgtekontokoblingerClick()
{
    GlemKopi();
    TQ27TreeGrid *grid = aktivGrid();
    if (detaljeNiveau() != 1 || (grid != gridResultat && grid != gridFinansiering))
        return;
    grid->viewport()->update();
    TKOVForretningsKlasse *linie = KopiLinje(grid);
    if (!linie || !BudgetKopiEgenskab(linie, "isHovedKontokoblingLinie").toBool())
        return;
    const int gruppe = grid->Col();
    TKolonneOpstillingStateCO *kolonne = gruppe >= 3 && gruppe <= 6 ? Kolonne(gruppe - 2) : nullptr;
    if (!BudgetKopierbar(kolonne))
        return;
    // Unlike in gridKopiFra the block is not cut to one row: the lines under the coupling are the
    // ones gridKopiTil walks when the postings follow.
    const auto [fra, til] = MarkerBlok(grid, linie, 1);
    HuskKopi(gruppe, fra, til, linie, kolonne);
    grid->SetCurrentCol(gruppe + 1);
    pmiIndstudvalgtekontokoblinger->setEnabled(true);
    mniIndstudvalgtekontokoblinger->setEnabled(true);
}

// Copies the remembered coupling onto the account of the current line, then lets gridKopiTil move
// the postings. The target is the current object itself, not the parent line that KopiLinje would
// find.
void TfrmBudget::pmiIndstudvalgtekontokoblingerClick()
{
    TQ27TreeGrid *grid = aktivGrid();
    if (detaljeNiveau() != 1 || (grid != gridResultat && grid != gridFinansiering) || !kopiLinie
        || !kopiKolonneOpstilling)
        return;
    TKOVForretningsKlasse *maal = grid->GetCurrentObject();
    const int maalKolonne = grid->Col();
    if (!maal || maalKolonne < 3)
        return;
    const TKolonneOpstillingStateCO *kolonne = Kolonne(maalKolonne - 2);
    if (kopiKolonne >= 1 && kopiKolonne <= 6 && (!BudgetKopierbar(kolonne) || !BudgetAabenOpgave(kolonne)))
        return;
    // The null test is needed here too, because the column checks above run only while kopiKolonne
    // is between 1 and 6.
    if (!kolonne || BudgetKopiKontoGrund(maal) <= 0)
        return;

    ClearFejlPanel();
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    const TKolonneOpstillingStateCO *kopi = kopiKolonneOpstilling.get();
    // A column without a date is sent as 0.
    const auto dato = [](const TKOVDate *Dato) { return Dato ? Dato->AsInteger() : 0; };
    // The source column, period and account come first in the call, the target's after them. The
    // returned list holds the questions and belongs to the caller.
    const auto send = [&](bool Bekraeftet) {
        TMultiError *modtaget = nullptr;
        {
            TTimeglas timeglas;
            system->BudgetFacade()->kopierOgIndsaetKontokoblingerMasterKontoVis(systemNummer, systemNummer,
                kopi->alternativNr(), kopi->stedNr(), dato(kopi->budgetPeriodeFra()), dato(kopi->budgetPeriodeTil()),
                BudgetKopiKontoGrund(kopiLinie.get()), BudgetKopiEgenskab(kopiLinie.get(), "kontoSpec").toInt(),
                kolonne->alternativNr(), kolonne->stedNr(), dato(kolonne->budgetPeriodeFra()),
                dato(kolonne->budgetPeriodeTil()), BudgetKopiKontoGrund(maal),
                BudgetKopiEgenskab(maal, "kontoSpec").toInt(), Bekraeftet, modtaget, system->aktuelBudgetVersionNr());
        }
        return std::unique_ptr<TMultiError>(modtaget);
    };
    const int raekke = grid->RowOfObject(maal);
    const std::optional<bool> indsat = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const std::unique_ptr<TMultiError> spoergsmaal = send(false);
            // The target cell is marked while the question is on screen, and the guard removes the
            // mark when the lambda ends, whatever the answer.
            grid->MarkerOmraade(raekke, raekke, kBudgetGul, maalKolonne, maalKolonne);
            const auto fjern = qScopeGuard([grid] { grid->FjernMarkering(); });
            if (!TAdvarselFremviser::VisAdvarsler(spoergsmaal.get(), 0, QString::fromUtf8("Bekræft")))
                return false;
            send(true);
            return true;
        },
        {.Ryd = true, .KastUdenFejl = false});
    if (!indsat.value_or(false))
        return;
    // The coupling's postings follow it onto the target account; then the copy ends.
    const int kopiGruppe = kopiKolonne;
    OpdaterAktivSide(this);
    kopiKolonne = kopiGruppe;
    // gridKopiTil returns at once on IngenKopi, so kopiKolonne is restored after the refresh and
    // the coupling mode set before the call. The guard resets both even when gridKopiTil stops at
    // one of its checks; a mode left on would change the next ordinary paste.
    kopiErKontokobling = true;
    const auto slut = qScopeGuard([this] {
        kopiErKontokobling = false;
        pmiIndstudvalgtekontokoblinger->setEnabled(false);
        mniIndstudvalgtekontokoblinger->setEnabled(false);
        kopiKolonne = IngenKopi;
    });
    gridKopiTil();
}

// Copies closing values to opening values for the current balance line and the lines under it, in
// the column pair that holds the cursor.
void TfrmBudget::KopierultimotiludvalgteprimoClick()
{
    TQ27TreeGrid *grid = aktivGrid();
    if (detaljeNiveau() != 1 || grid != gridBalance)
        return;
    // The pair of the current cell starts at its primo column, 2k for screen column k.
    const int col = grid->Col();
    // Even columns are primo and the odd one after is ultimo. Column 7 gives start 6 and n = 3,
    // the same as column 6; column 1 gives start 0, hence n = 0 and no column.
    const int start = col % 2 == 0 ? col : col - 1;
    const int n = start >= 1 && start <= 10 ? (start + 1) / 2 : 0;
    TKolonneOpstillingStateCO *kolonne = n > 0 ? Kolonne(n) : nullptr;
    TKOVForretningsKlasse *linie = KopiLinje(grid);
    if (!linie || !BudgetKopierbar(kolonne) || !BudgetAabenOpgave(kolonne))
        return;
    // Up to ten passes, so that deeply nested accounts are opened and reach the list.
    const auto [fra, til] = MarkerBlok(grid, linie, 10);
    TEjetObjektListe valgte(new TKOVObjectList());
    for (int r = fra; r <= til; ++r) {
        TKOVForretningsKlasse *l = grid->ObjectOfRow(r);
        if (l && BudgetKopiKontoGrund(l) > 0) {
            // The list gets a reference of its own to each line, since the lines still belong to
            // the grid. Lines without an account are left out.
            l->IncRefCount();
            valgte->Add(l);
        }
    }
    if (valgte->Count() == 0)
        return;
    grid->MarkerOmraade(fra, til, kBudgetGul, start, start);
    const auto fjern = qScopeGuard([grid] { grid->FjernMarkering(); });

    TSystemKlasse *system = SystemKlasse();
    TBudgetFacadeCO *facade = system->BudgetFacade();
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    const int version = system->aktuelBudgetVersionNr();
    const std::optional<bool> kopieret = KaldOgVisFejl(fmErrorPanel,
        [&] {
            // The first round only asks; the second, with bekraeftet true, copies. Errors in
            // either round stop the copy, and a No after the first round means the second is not
            // sent.
            for (const bool bekraeftet : {false, true}) {
                TMultiError *modtagetFejl = nullptr;
                TMultiError *modtagetSpoergsmaal = nullptr;
                {
                    TTimeglas timeglas;
                    facade->kopierBalanceUdvalgteUltimoTilPrimo(
                        systemNummer, version, kolonne, valgte.get(), bekraeftet, modtagetSpoergsmaal, modtagetFejl);
                }
                const std::unique_ptr<TMultiError> fejl(modtagetFejl);
                const std::unique_ptr<TMultiError> spoergsmaal(modtagetSpoergsmaal);
                if (fejl && fejl->Count() > 0) {
                    VisFejlIPanel(fejl.get(), false);
                    return false;
                }
                if (!bekraeftet
                    && !TAdvarselFremviser::VisAdvarsler(spoergsmaal.get(), 0, QString::fromUtf8("Bekræft")))
                    return false;
            }
            return true;
        },
        {.Ryd = true, .KastUdenFejl = false});
    if (!kopieret.value_or(false))
        return;
    grid->FjernMarkering();
    // The list lets go of its lines before the page is refreshed, not at return.
    valgte.reset();
    OpdaterAktivSide(this);
    grid->viewport()->update();
}
