// Editing a cell of the budget screen: whether it may be edited, storing the typed value with its typed
// flag, and saving it through the budget facade with the server's "Bekræft" questions.

#include <memory>
#include <utility>
#include <vector>

#include <QAction>
#include <QTimer>

#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BalanceLinieStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/DecimalConfiguration.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

bool BudgetRedFlag(const TKOVForretningsKlasse *Linie, const QString &Navn)
{
    // GetPropertyByName is not const, so the cast lets callers with a const line read through it.
    // An invalid QVariant reads as false.
    return const_cast<TKOVForretningsKlasse *>(Linie)->GetPropertyByName(Navn).toBool();
}

double BudgetRedTal(const TKOVForretningsKlasse *Linie, const QString &Navn)
{
    // An invalid or non-numeric QVariant reads as 0, so a caller cannot tell a missing figure from
    // a zero here.
    return const_cast<TKOVForretningsKlasse *>(Linie)->GetPropertyByName(Navn).toDouble();
}

} // namespace

// May a cell be edited ------------------------------------------------------------------------------------------

bool TfrmBudget::FeltRedigerbar(TFane Fane, TKOVForretningsKlasse *Obj, int Kol)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    // Celle translates the grid column into the budget column number N, the sub-heading and the
    // opening-balance mark Primo; the decisions below rest on these rather than on Kol.
    const TCelle celle = Celle(grid, Kol);
    if (Fane == fEgenkapital) {
        // The column is remembered although equity cells are refused for editing, so the selection
        // follows the cell the user went to.
        valgtKolonneEgenkapitalRedigering = celle.N;
        return false;
    }
    // Set before the access check, so the chosen balance column is recorded also when the cell
    // turns out to be closed.
    if (Fane == fBalance)
        valgtKolonneBalanceRedigering = celle.N;
    if (!Obj || !HarOpdateringsAdgang(QLatin1Char('E'), false))
        return false;
    const QString n = QString::number(celle.N);

    if (Fane == fProduktion) {
        // N below 1 means the cell lies outside the budget columns.
        if (celle.N < 1 || IsKolonneLaast(celle.N))
            return false;
        // Production figures are closed in a column holding a calculated task, on a
        // write-protected line and on a line without a production branch number, which the save
        // needs as its key.
        const TKolonneOpstillingStateCO *kolonne = Kolonne(celle.N);
        if (!kolonne || kolonne->opgType() == budget::OpgaveType::BEREGNETOPGAVE
            || BudgetRedFlag(Obj, QStringLiteral("skriveBeskyttet"))
            || Obj->GetPropertyByName(QStringLiteral("produktionsgrensNr")).toInt() == 0)
            return false;
        const bool enheder = celle.Underoverskrift == QLatin1String("Enheder");
        // Both cells of a pair are judged by the units column, and the DB cell sits just right of
        // it. With units in grid column 4 and DB in 5, both look at column 4, and an empty ColName
        // closes them both.
        const TObjectColumn *enhedsKolonne = grid->GetColumnByGridCol(enheder ? Kol : Kol - 1);
        return enhedsKolonne && !enhedsKolonne->ColName.isEmpty();
    }

    if (celle.N < 1 || celle.Underoverskrift.isEmpty() || IsKolonneLaast(celle.N) || detaljeNiveau() == 3)
        return false;
    const int i = grid->NodeIndex(Obj);
    // A line that is not in the node list gives index below 0 and no node, and then counts as not
    // unfolded.
    const TNode *node = i >= 0 ? grid->nodeListe()->Items(i) : nullptr;
    const bool udfoldetSum = node && node->udfoldet && node->HarBoern();
    if (Fane == fBalance) {
        // While the distribution panel or the asset register is open, or the line is unfolded over
        // its children, the balance figure is closed.
        if (panFordelingBalance->isVisibleTo(this) || panAnlaegsKartotek->isVisibleTo(this) || udfoldetSum)
            return false;
    } else {
        const TQ27Panel *panel = Fane == fResultat ? panFordeling : panFordelingFinansiering;
        // A main account coupling stays editable while unfolded.
        if (panel->isVisibleTo(this)
            || (udfoldetSum && !BudgetRedFlag(Obj, QStringLiteral("isHovedKontokoblingLinie"))))
            return false;
    }
    // Each value has its own lock per column: the lock name is derived from the value name and the
    // column number is added, so price and amount of one line can be locked separately.
    const QString vaerdi = VaerdiNavn(celle.Underoverskrift, Fane == fBalance, celle.Primo);
    return !BudgetRedFlag(Obj, LaasNavn(vaerdi) + n);
}

// Storing a typed value ----------------------------------------------------------------------------------------

void TfrmBudget::GemVaerdi(TFane Fane, TKOVForretningsKlasse *Obj, int Kol, const QVariant &Vaerdi)
{
    // Changes only the line object in memory. NyVaerdi sends the figure and reads it back from the
    // object, so this must have run first.
    const TCelle celle = Celle(faneGrid(Fane), Kol);
    if (!Obj || celle.N < 1)
        return;
    // A cleared cell arrives as the empty value and is stored as 0.
    double tal = Vaerdi.isValid() ? Vaerdi.toDouble() : 0;
    // The decimal marker for "no value" is a number like others to the server call, so it is
    // turned into 0 before it is stored.
    if (tal == TDecimalConfiguration::UndefinedValue)
        tal = 0;
    const QString n = QString::number(celle.N);
    if (Fane == fProduktion) {
        const bool enheder = celle.Underoverskrift == QLatin1String("Enheder");
        // Units typed in column 3 go to omfangkol3 and a DB figure to dbkol3. Production lines get
        // no typed flag, and FTastede is left alone.
        Obj->SetPropertyByName((enheder ? QStringLiteral("omfangkol") : QStringLiteral("dbkol")) + n, tal);
        return;
    }
    const QString vaerdi = VaerdiNavn(celle.Underoverskrift, Fane == fBalance, celle.Primo);
    Obj->SetPropertyByName(vaerdi + n, tal);
    // The server takes a typed value as a correction and stops calculating it.
    Obj->SetPropertyByName(vaerdi + n + QStringLiteral("Tastet"), true);
    // Replaces the former content, so it describes the latest typed cell only. GemLinie hands it
    // to TUloggetGem together with the line.
    FTastede = {{vaerdi + n, tal}, {vaerdi + n + QStringLiteral("Tastet"), true}};
}

// After a new value -------------------------------------------------------------------------------------------

void TfrmBudget::NyVaerdi(TFane Fane, TKOVForretningsKlasse *Obj, int Kol)
{
    const TCelle celle = Celle(faneGrid(Fane), Kol);
    // One figure can affect the other tabs, so all are marked before the save. GemLinie then takes
    // the mark off its own tab when the server's lines have been shown; the reverse order would
    // mark that tab again.
    markerAlleForaeldede(true);
    ClearFejlPanel();
    switch (Fane) {
    case fProduktion:
        if (celle.Underoverskrift == QLatin1String("Enheder"))
            gemOmfang();
        else
            gemDBKorrektion();
        // The figure goes to the server through the facade and not through this session. Left in
        // the session, the change would make HasChanges true and closeEvent would keep the screen
        // open.
        esProdbudget->Rollback();
        // Runs when control is back in the event loop, after the grid is done with the cell.
        // Giving this as context drops the call if the screen is destroyed first.
        QTimer::singleShot(0, this, [this] {
            OpdaterAktivSide(this);
            // Moving the error out empties FGemFejl, so a refusal is shown once and does not
            // return at the next listing.
            if (const std::unique_ptr<TKOVError> fejl = std::move(FGemFejl))
                VisFejlIPanel(fejl.get(), false);
        });
        return;
    case fResultat:
    case fFinansiering:
        // A price alone is not saved.
        if (celle.Underoverskrift == QLatin1String("Pris") && celle.N >= 1 && celle.N <= 5) {
            const QString n = QString::number(celle.N);
            // A price of 12 typed in column 2 while resultatKol2 and kvantumKol2 are both 0 ends
            // here: nothing is sent and the tab is not listed again. With either of them filled,
            // the line is saved.
            if (BudgetRedTal(Obj, QStringLiteral("resultatKol") + n) == 0
                && BudgetRedTal(Obj, QStringLiteral("kvantumKol") + n) == 0)
                return;
        }
        if (Fane == fResultat)
            gemResultatLinie();
        else
            gemFinansieringLinie();
        break;
    case fBalance:
        gemBalanceLinie();
        break;
    case fEgenkapital:
        return;
    }
    // Reached after a refused save too, which is how the stored reason in FGemFejl gets shown.
    opdaterVisningUdenFuldBeregn();
}

void TfrmBudget::opdaterVisningUdenFuldBeregn()
{
    // Lists the tab only when the save left it stale (refused or failed). A listing rebuilds the grid's
    // columns, so it waits until the grid has finished storing the cell.
    QTimer::singleShot(0, this, [this] {
        // The active tab is read when the timer fires, so a tab change in between lists the tab
        // that is then in front.
        opdaterSide(aktivFane(), false, true);
        // The listing cleared the panel; a refused save's reason stays in view.
        if (const std::unique_ptr<TKOVError> fejl = std::move(FGemFejl))
            VisFejlIPanel(fejl.get(), false);
    });
}

// Saving a production value ------------------------------------------------------------------------------------

void TfrmBudget::gemOmfang()
{
    GemProduktionsVaerdi(true);
}

void TfrmBudget::gemDBKorrektion()
{
    GemProduktionsVaerdi(false);
}

void TfrmBudget::GemProduktionsVaerdi(bool Omfang)
{
    ClearFejlPanel();
    TKOVForretningsKlasse *linie = gridProduktion->GetCurrentObject();
    // The cell is taken from the grid's current position and not passed in, so the sub-heading is
    // checked against Omfang to keep units from being saved as DB or the other way round.
    const TCelle celle = Celle(gridProduktion, gridProduktion->Col());
    if (!linie || celle.Underoverskrift != (Omfang ? QLatin1String("Enheder") : QLatin1String("DB")))
        return;
    const int gren = linie->GetPropertyByName(QStringLiteral("produktionsgrensNr")).toInt();
    const TKolonneOpstillingStateCO *kolonne = celle.N >= 1 && celle.N <= 5 ? Kolonne(celle.N) : nullptr;
    if (gren == 0 || !kolonne)
        return;
    const QString n = QString::number(celle.N);
    const double vaerdi = BudgetRedTal(linie, (Omfang ? QStringLiteral("omfangkol") : QStringLiteral("dbkol")) + n);
    // Zero or no value is sent only when the line has its isEjdKalkulekol flag for the column.
    // With 0 in column 2, the save goes on if isEjdKalkulekol2 is true and stops here otherwise.
    if (!BudgetRedFlag(linie, QStringLiteral("isEjdKalkulekol") + n)
        && (vaerdi == 0 || vaerdi == TDecimalConfiguration::UndefinedValue))
        return;
    if (!LinieGyldig(linie))
        return;
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    TTimeglas timeglas;
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            MedGenforsoeg([&] {
                // The two saves have different keys: units go with the line's referenceNr and no
                // budget version, a DB correction with the version and no reference.
                if (Omfang)
                    system->BudgetFacade()->saveProduktionsOmfang(systemNummer, kolonne->alternativNr(),
                        kolonne->stedNr(), kolonne->budgetPeriodeFra(), kolonne->budgetPeriodeTil(), gren,
                        linie->GetPropertyByName(QStringLiteral("referenceNr")).toInt(), vaerdi);
                else
                    system->BudgetFacade()->saveDBKorrektion(systemNummer, system->aktuelBudgetVersionNr(),
                        kolonne->alternativNr(), kolonne->stedNr(), kolonne->budgetPeriodeFra(),
                        kolonne->budgetPeriodeTil(), gren, vaerdi);
            });
        },
        {.Ryd = true, .KastUdenFejl = false, .Derefter = [&](const EKOVSaveException &E) {
             const TKOVError *fejl = KaldetsFejl(E);
             // The error is cloned because it must outlive the exception: it is shown later, from
             // the timer set in NyVaerdi.
             FGemFejl.reset(fejl ? fejl->Clone() : nullptr);
             gridProduktion->CancelCellEdit();
         }});
}

// Saving an account line ---------------------------------------------------------------------------------------

void TfrmBudget::gemResultatLinie()
{
    GemLinie(fResultat);
}

void TfrmBudget::gemFinansieringLinie()
{
    GemLinie(fFinansiering);
}

void TfrmBudget::gemBalanceLinie()
{
    GemLinie(fBalance);
}

void TfrmBudget::GemLinie(TFane Fane)
{
    ClearFejlPanel();
    TQ27TreeGrid *grid = faneGrid(Fane);
    // The session must belong to the same tab as the grid, since TUloggetGem gets both along with
    // the line.
    TKOVEditSession *session = Fane == fResultat ? esResultatbudget : (Fane == fBalance ? esBalance : esFinansiering);
    TKOVForretningsKlasse *linie = grid->GetCurrentObject();
    if (!linie)
        return;
    if (!LinieGyldig(linie))
        return;
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    const int version = system->aktuelBudgetVersionNr();
    const bool anvendte = rbVisAnvendte->isChecked();
    const bool oversigt = rbVisOversigt->isChecked();
    const bool kasse = rbKasseOmsaetning->isChecked();
    // The cash turnover view overrides the internal layout, so the server is not asked for both.
    const bool opstilling = IsOpstillingIntern() && !kasse;
    // Kept outside gem so that a yes already given still stands if gem is called again.
    bool bekraeftet = false;

    // Created before the call and told by SaetGemt once the server has taken the line. A refusal,
    // a No or an exception leaves it unmarked.
    TUloggetGem tastning(session, linie, grid, FTastede);

    // True when the line was saved (the new lines shown), false when a question was answered No.
    const auto gem = [&](TBudgetFacadeCO *Facade) {
        TEjetObjektListe linier;
        std::unique_ptr<TMultiError> fejl;
        // The form GemBekraeftet works with: it supplies Bekraeftet and receives the new lines,
        // the messages and possible questions, while the tab decides which facade method is
        // called.
        const auto send
            = [&](TKOVObjectList *&Nye, TMultiError *&ModtagetFejl, bool Bekraeftet, TMultiError *&Spoergsmaal) {
                  // The static casts are not checked at run time. They rest on the balance grid
                  // holding TBalanceLinieStateCO lines and the other two grids
                  // TResultatBudgetLinieStateCO lines.
                  if (Fane == fBalance)
                      Facade->saveBalanceLinie(systemNummer, version, static_cast<TBalanceLinieStateCO *>(linie), Nye,
                          ModtagetFejl, anvendte, oversigt, kasse, opstilling, BrugConfig(), Bekraeftet, Spoergsmaal);
                  else if (Fane == fResultat)
                      Facade->saveResultatBudgetLinie(systemNummer, version,
                          static_cast<TResultatBudgetLinieStateCO *>(linie), Nye, ModtagetFejl, anvendte, oversigt,
                          kasse, opstilling, BrugConfig(), Bekraeftet, Spoergsmaal);
                  else
                      Facade->saveInvesteringFinansLinie(systemNummer, version,
                          static_cast<TResultatBudgetLinieStateCO *>(linie), Nye, ModtagetFejl, anvendte, oversigt,
                          kasse, opstilling, BrugConfig(), Bekraeftet, Spoergsmaal);
              };
        // After a No nothing below runs: the tab keeps the stale mark set by NyVaerdi, so the
        // delayed listing replaces the typed figure.
        if (!GemBekraeftet(send, bekraeftet, linier, fejl))
            return false;
        tastning.SaetGemt();
        // release hands the list over to the grid. An answer without a list leaves the present
        // lines standing.
        if (linier)
            grid->ReloadList(std::unique_ptr<TKOVObjectList>(linier.release()));
        // The grid now shows the server's answer, so the delayed listing can skip this tab.
        SaetForaeldet(Fane, false);
        // Messages that came with a successful save are shown as well; they do not undo it.
        if (fejl && fejl->Count() > 0)
            VisFejlIPanel(fejl.get(), false);
        return true;
    };
    // Refused, with or without an object: the figure is not saved, so the reason shows and the cell takes its
    // old value again.
    KaldOgVisFejl(fmErrorPanel, [&] { MedGenforsoeg(&TSystemKlasse::BudgetFacade, gem); },
        {.Ryd = true, .KastUdenFejl = false, .Derefter = [&](const EKOVSaveException &E) {
             const TKOVError *fejl = KaldetsFejl(E);
             FGemFejl.reset(fejl ? fejl->Clone() : nullptr);
             // Done after the reason has been stored, and needed because the object already holds
             // the typed value from GemVaerdi.
             grid->CancelCellEdit();
         }});
}

void TfrmBudget::esProdbudgetKOVHandleError(TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled)
{
    // The error passed in goes before the one kept on the object. Handled is set in either case,
    // so the session takes the error as dealt with by this screen.
    if (Error)
        VisFejlIPanel(Error, true);
    else if (ObjectInError)
        VisFejlIPanel(ObjectInError->Error(), true);
    Handled = true;
}
