// Listing one tab of the budget screen: the tab's list call, its lines into the grid with a new node
// container, the columns rebuilt from the screen columns that came back and the position put back.

#include <memory>

#include <QAction>

#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/forms/BudgetNoder.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// The configuration key that the budget's list and save calls send.
const QString kBudgetBrugConfig = QStringLiteral("BRUG_CONFIG");

// Makes a fresh container at each call and hands it over to the caller. Resultat and Finansiering
// share one kind of container, and a value outside the listed tabs gives null.
std::unique_ptr<TNodeContainer> BudgetNodeContainer(TfrmBudget::TFane Fane)
{
    switch (Fane) {
    case TfrmBudget::fProduktion:
        return std::make_unique<TProduktionsBudgetNodeContainer>();
    case TfrmBudget::fResultat:
    case TfrmBudget::fFinansiering:
        return std::make_unique<TResultatBudgetNodeContainer>();
    case TfrmBudget::fBalance:
        return std::make_unique<TBalanceNodeContainer>();
    case TfrmBudget::fEgenkapital:
        return std::make_unique<TEgenkapitalNodeContainer>();
    }
    return nullptr;
}

} // namespace

const QString &TfrmBudget::BrugConfig()
{
    return kBudgetBrugConfig;
}

// Asks the server for the columns and lines of one tab, with the filters taken from the buttons as
// they stand at the moment of the call. The three reference parameters carry the answer back to
// the caller.
void TfrmBudget::ListFane(TFane Fane, TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl)
{
    TSystemKlasse *system = SystemKlasse();
    TBudgetFacadeCO *facade = system->BudgetFacade();
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    const int version = system->aktuelBudgetVersionNr();
    // Production has a call of its own that takes just the "show all" choice, so it is done before
    // the choices of the other tabs are read. Its case in the switch below is therefore never
    // reached and only completes the list of tabs.
    if (Fane == fProduktion) {
        facade->listProduktionsBudget(systemNummer, version, Kolonner, Linier, Fejl, rbVisAlle->isChecked());
        return;
    }
    const bool anvendte = rbVisAnvendte->isChecked();
    const bool oversigt = rbVisOversigt->isChecked();
    const bool kasse = rbKasseOmsaetning->isChecked();
    const bool intern = mniVisOpstillingA->isChecked();
    // This and the flag for a changed column setup go along with each of the four calls below. The
    // flag is still set here, since IndlaesFane resets it after the listing.
    const bool fuldt = skalBeregneFuldt();
    switch (Fane) {
    case fResultat:
        facade->listResultatBudget(systemNummer, version, Kolonner, Linier, Fejl, anvendte, oversigt, kasse, intern,
            kBudgetBrugConfig, fuldt, kolonneOpsaetningAendret);
        break;
    case fFinansiering:
        facade->listInvesteringFinans(systemNummer, version, Kolonner, Linier, Fejl, anvendte, oversigt, kasse, intern,
            kBudgetBrugConfig, fuldt, kolonneOpsaetningAendret);
        break;
    case fBalance:
        facade->listBalance(systemNummer, version, Kolonner, Linier, Fejl, anvendte, oversigt, kasse, intern,
            kBudgetBrugConfig, fuldt, kolonneOpsaetningAendret);
        break;
    case fEgenkapital:
        facade->listEgenkapital(systemNummer, version, Kolonner, Linier, Fejl, anvendte, oversigt, kasse, intern,
            kBudgetBrugConfig, fuldt, kolonneOpsaetningAendret);
        break;
    case fProduktion:
        break;
    }
}

void TfrmBudget::IndlaesFane(TFane Fane)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    // The position is noted before the listing, which replaces the grid's content. It consists of
    // plain row and column numbers, so after the reload the cursor may stand on another line if
    // lines have come or gone.
    const int raekke = grid->Row();
    const int kolonne = grid->Col();
    const int top = grid->TopRow();
    {
        // The block limits the hourglass to the listing, so it is gone before the columns are
        // rebuilt.
        TTimeglas timeglas;
        ClearFejlPanel();
        const bool indlaest = IndlaesFaneListe(
            grid,
            [this, Fane](TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl) {
                ListFane(Fane, Kolonner, Linier, Fejl);
            },
            [Fane] { return BudgetNodeContainer(Fane); });
        // The production tab stops here; the others build their columns from the columns they had.
        if (!indlaest && Fane == fProduktion)
            return;
    }
    OpbygKolonner(Fane);
    // The server has now been told about the changed column setup, so the next listing need not
    // repeat it. The production call does not send the flag, so there it stays set until one of
    // the other tabs is listed.
    if (Fane != fProduktion)
        kolonneOpsaetningAendret = false;
    // Has to wait until the columns are rebuilt, or the column number would be applied to the old
    // layout.
    grid->SetCurrentRow(raekke);
    grid->SetCurrentCol(kolonne);
    grid->SetTopRowChecked(top);
    // Postings are copied on Resultat and Inv. Finansiering only; there a paste keeps its state.
    const bool kopi = Fane == fResultat || Fane == fFinansiering;
    Udvalgteposteringer->setEnabled(kopi);
    pmiKopierudvalgteposteringer->setEnabled(kopi);
    pmiKopierudvalgtekontokoblinger->setEnabled(kopi);
    mniUdvalgtekontokoblinger->setEnabled(kopi);
    // Pasting is switched off on tabs that cannot copy. On the other two it is left alone and not
    // switched on, because copying alone does not mean that there is something to paste.
    if (!kopi) {
        IndsaetUdvalgteposteringer->setEnabled(false);
        pmiIndsaetUdvalgteposteringer->setEnabled(false);
        pmiIndstudvalgtekontokoblinger->setEnabled(false);
        mniIndstudvalgtekontokoblinger->setEnabled(false);
    }
    if (Fane == fBalance)
        pmiKopierultimotiludvalgteprimo->setEnabled(true);
}

void TfrmBudget::indlaesProduktion()
{
    IndlaesFane(fProduktion);
}

void TfrmBudget::indlaesResultat()
{
    IndlaesFane(fResultat);
}

void TfrmBudget::indlaesFinansiering()
{
    IndlaesFane(fFinansiering);
}

void TfrmBudget::indlaesBalance()
{
    IndlaesFane(fBalance);
}

void TfrmBudget::indlaesEgenkapital()
{
    IndlaesFane(fEgenkapital);
}
