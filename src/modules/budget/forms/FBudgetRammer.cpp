// The frames embedded in the budget screen, their lower tabs, the error panel's click and the closing.

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTreeWidget>

#include "controls/Q27BitBtn.h"
#include "controls/Q27Button.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "modules/budget/forms/frameBudget5SupLinier.h"
#include "modules/budget/forms/frameBudgetKtoKobDetail.h"

// The panels, tabs, navigation buttons, grids, pocBalance and fmErrorPanel are used directly here,
// so they must exist before this runs. The frames are created first because the connections
// further down reach into them.
void TfrmBudget::OpretRammer()
{
    // One line per frame; each frame finds this screen among its parents.
    PlacerRamme(panAnlaegsKartotek, frmAKBalance = new TfmAnlaegsKartotek(this));
    PlacerRamme(tabUdvkriterier, fmUdvKrit = new TfmBudget5SupLinier(this));
    PlacerRamme(tabDriftskredit, fmDriftskredit = new TfmBudget5SupLinier(this));
    PlacerRamme(panKontoKoblinger, fmBudgetKtoKoblDetail = new TfmBudgetKtoKoblDetail(this));
    // Both frames are of one class, so the object name is what tells them apart in a lookup by
    // name.
    fmUdvKrit->setObjectName(QStringLiteral("fmUdvKrit"));
    fmDriftskredit->setObjectName(QStringLiteral("fmDriftskredit"));

    connect(
        frmAKBalance->btnForrigeKonto, &QAbstractButton::clicked, this, [this] { frmAKBalancebtnForrigeKontoClick(); });
    connect(
        frmAKBalance->btnNaesteKonto, &QAbstractButton::clicked, this, [this] { frmAKBalancebtnNaesteKontoClick(); });
    // Routes the key events of the frame's search field through eventFilter, where Enter starts
    // the search.
    frmAKBalance->Q27KontoNrEditSoeg->installEventFilter(this);
    // The coupling detail starts locked and opens only when visKontokoblingDetalje finds a line
    // that qualifies.
    fmBudgetKtoKoblDetail->Laas();

    for (TQ27RadioButton *niveau : {rbDetaljeNiveau1, rbDetaljeNiveau2, rbDetaljeNiveau3}) {
        // A change of level toggles two buttons, the one switched off and the one switched on.
        // Testing Valgt makes the handler run once per change instead of twice.
        connect(niveau, &QAbstractButton::toggled, this, [this](bool Valgt) {
            if (Valgt)
                rbDetaljeNiveau1Click();
        });
    }
    const std::pair<TQ27Button *, void (TfrmBudget::*)()> knapper[] = {
        {btnNavForrige, &TfrmBudget::btnNavForrigeClick},
        {btnNavNaeste, &TfrmBudget::btnNavNaesteClick},
        {btnNavForrigeFinansiering, &TfrmBudget::btnNavForrigeFinansieringClick},
        {btnNavNaesteFinansiering, &TfrmBudget::btnNavNaesteFinansieringClick},
        {btnNavForrigeBalance, &TfrmBudget::btnNavForrigeBalanceClick},
        {btnNavNaesteBalance, &TfrmBudget::btnNavNaesteBalanceClick},
        {btnNavForrigeEgenkapital, &TfrmBudget::btnNavForrigeEgenkapitalClick},
        {btnNavNaesteEgenkapital, &TfrmBudget::btnNavNaesteEgenkapitalClick},
    };
    // The handlers are member function pointers without arguments, so Qt drops the checked flag
    // that clicked carries.
    for (const auto &[knap, klik] : knapper)
        connect(knap, &QAbstractButton::clicked, this, klik);
    for (TFane fane : {fProduktion, fResultat, fFinansiering, fBalance, fEgenkapital}) {
        TQ27TreeGrid *grid = faneGrid(fane);
        // fane and grid are captured by value because both end with the loop pass, while the row
        // is read only when the double click comes.
        grid->SetOnDblClick([this, fane, grid](QObject *) { gridDblClick(fane, grid->Row()); });
    }
    pocBalance->SetOnKOVChange([this](QObject *) { pocBalanceChange(); });
    connect(pagecntrUdvkriterier, &QTabWidget::currentChanged, this, [this] { pagecntrUdvkriterierChange(); });
    connect(fmErrorPanel->listFejl, &QTreeWidget::itemClicked, this, [this] { fmErrorPanellistFejlClick(); });
}

bool TfrmBudget::eventFilter(QObject *Watched, QEvent *Event)
{
    // Enter released in the register's account field jumps to the typed account.
    if (frmAKBalance && Watched == frmAKBalance->Q27KontoNrEditSoeg && Event->type() == QEvent::KeyRelease) {
        // The cast holds because the event type was tested as KeyRelease just before.
        const int tast = static_cast<QKeyEvent *>(Event)->key();
        if (tast == Qt::Key_Return || tast == Qt::Key_Enter)
            frmAKBalance->SoegKonto();
    }
    // The event goes on to the base class even after a jump, so the field still gets its own key
    // handling.
    return TfrmBudgetSuper::eventFilter(Watched, Event);
}

// Lower tabs ----------------------------------------------------------------------------------------------------

void TfrmBudget::pagecntrUdvkriterierChange()
{
    // Only the tab in front is refreshed. The others keep their stale flags and catch up when they
    // are selected.
    QWidget *side = pagecntrUdvkriterier->currentWidget();
    if (side == tabUdvkriterier) {
        // The flag is turned round: stale data gives BeholdNoder false, while data still current
        // gives true.
        opdaterProduktionsforhold(!produktionsforholdForaeldet);
    } else if (side == tabDriftskredit) {
        opdaterBudgetoplysninger(!budgetoplysningerForaeldet);
    } else if (side == tabKontoKoblinger) {
        // Couplings are looked up for the result and financing tabs only; with another main tab in
        // front the detail frame is left as it is.
        const TFane fane = aktivFane();
        if (fane == fResultat || fane == fFinansiering) {
            TQ27TreeGrid *grid = faneGrid(fane);
            visKontokoblingDetalje(grid->GetCurrentObject(), KolonneNrPaaFane(fane));
        }
    } else if (side == tabKassekredit) {
        opdaterKassekredit();
    }
}

void TfrmBudget::opdaterProduktionsforhold(bool BeholdNoder)
{
    // Returning before the flag is cleared matters: a hidden tab stays marked as stale and is
    // listed when the user turns to it.
    if (pagecntrUdvkriterier->currentWidget() != tabUdvkriterier)
        return;
    produktionsforholdForaeldet = false;
    fmUdvKrit->VisLinier(BeholdNoder);
}

void TfrmBudget::opdaterBudgetoplysninger(bool BeholdNoder)
{
    // As for the production conditions, a hidden tab leaves its stale flag untouched.
    if (pagecntrUdvkriterier->currentWidget() != tabDriftskredit)
        return;
    budgetoplysningerForaeldet = false;
    fmDriftskredit->VisLinier(BeholdNoder);
}

void TfrmBudget::opdaterKassekredit()
{
    // The overdraft graph frame draws itself in panKassekredit once it is placed there.
}

void TfrmBudget::visKontokoblingDetalje(TKOVForretningsKlasse *Linie, int KolonneNr)
{
    // A column number outside 1 to 5 gives no column, which leads to the locked state below.
    TKolonneOpstillingStateCO *kolonne = KolonneNr >= 1 && KolonneNr <= 5 ? Kolonne(KolonneNr) : nullptr;
    const int grund = Linie ? Linie->GetPropertyByName(QStringLiteral("kontoGrund")).toInt() : 0;
    const bool kobling = Linie && Linie->GetPropertyByName(QStringLiteral("isKontokoblingLinie")).toBool();
    if (grund > 0 && !kobling && kolonne && kolonne->opgType() == budget::OpgaveType::BUDGETOPGAVE
        && kolonne->stedNr() != -1) {
        const int spec = Linie->GetPropertyByName(QStringLiteral("kontoSpec")).toInt();
        // The two parts form one account number with the last two digits for kontoSpec: kontoGrund
        // 1234 and kontoSpec 5 give 123405.
        fmBudgetKtoKoblDetail->Vis(grund * 100 + spec, kolonne, fmErrorPanel);
    } else {
        fmBudgetKtoKoblDetail->Laas();
    }
}

void TfrmBudget::fmErrorPanellistFejlClick()
{
    fmErrorPanel->RydFejl();
}

// Closing -----------------------------------------------------------------------------------------------------

bool TfrmBudget::GemRammernesAendringer()
{
    // The asset register keeps typed variables and lines until it saves them.
    if (panAnlaegsKartotek->isVisibleTo(this) && frmAKBalance->kontoVist() && !frmAKBalance->GemAendringer())
        return false;
    // Also reached when the register is hidden or shows no account, since there is nothing to save
    // then.
    return true;
}

void TfrmBudget::closeEvent(QCloseEvent *Event)
{
    // Unsaved production figures and side frames that cannot save keep the screen open.
    gridProduktion->UpdateCurrentRow();
    // The order counts: UpdateCurrentRow has brought the current grid row up to date before
    // HasChanges is asked, and the register is saved first. If that save fails, the session is not
    // asked at all.
    if (!GemRammernesAendringer() || esProdbudget->HasChanges()) {
        Event->ignore();
        return;
    }
    TfrmBudgetSuper::closeEvent(Event);
    // The base class may still refuse the closing, and a screen that stays open needs its columns,
    // so they are let go only after an accepted event.
    if (Event->isAccepted())
        FKolonner.reset();
}
