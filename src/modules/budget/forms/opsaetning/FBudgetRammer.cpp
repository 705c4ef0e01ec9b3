// The frames embedded in the budget screen: the monthly distributions beside the account tabs with the stepping
// through their accounts, the lower tabs with the overdraft graph and its scroll bars, the error panel's click
// and the closing.

#include <algorithm>
#include <functional>
#include <tuple>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTreeWidget>

#include "controls/Q27BitBtn.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Label.h"
#include "controls/Q27NumEdit.h"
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
#include "modules/budget/forms/frameBudgetKassekreditGraf.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/budget/forms/opsaetning/frameBudgetKtoKobDetail.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"

void TfrmBudget::OpretRammer()
{
    // One line per frame; each frame finds this screen among its parents.
    PlacerRamme(panAnlaegsKartotek, frmAKBalance = new TfmAnlaegsKartotek(this));
    PlacerRamme(tabUdvkriterier, fmUdvKrit = new TfmBudget5SupLinier(this));
    PlacerRamme(tabDriftskredit, fmDriftskredit = new TfmBudget5SupLinier(this));
    PlacerRamme(panKontoKoblinger, fmBudgetKtoKoblDetail = new TfmBudgetKtoKoblDetail(this));
    fmUdvKrit->setObjectName(QStringLiteral("fmUdvKrit"));
    fmDriftskredit->setObjectName(QStringLiteral("fmDriftskredit"));
    // A monthly frame's name tells the server in which pane an account typed into it is marked as used.
    const std::tuple<TQ27Panel *, TframeMaanedsfordeling **, const char *, TFane> fordelinger[] = {
        {panFordeling, &frmMFResultat, "frmMFResultat", fResultat},
        {panFordelingFinansiering, &frmMFFinansiering, "frmMFFinansiering", fFinansiering},
        {panFordelingBalance, &frmMFBalance, "frmMFBalance", fBalance},
        {panFordelingEgenkapital, &frmMFEgenkapital, "frmMFEgenkapital", fEgenkapital},
    };
    // Each round creates one frame, ties it to its pane's grid and stores it in the matching
    // member. FordelingsRamme reads these members, so they must be filled before a click or a line
    // change can ask for a frame.
    for (const auto &[panel, felt, navn, fane] : fordelinger) {
        auto *ramme = new TframeMaanedsfordeling(this);
        ramme->setObjectName(QString::fromLatin1(navn));
        ramme->Grid = faneGrid(fane);
        PlacerRamme(panel, ramme);
        *felt = ramme;
        // A C++17 lambda cannot capture a structured binding, hence the plain copy of the pane.
        const TFane f = fane;
        // Balance and equity have their own move methods; the other two share flytKonto. The focus
        // goes to the distribution code afterwards even if the move was refused because a save
        // failed.
        const auto flyt = [this, f](int Retning) {
            if (f == fBalance)
                flytKontoBalance(Retning);
            else if (f == fEgenkapital)
                flytKontoEgenkapital(Retning);
            else
                flytKonto(Retning, faneGrid(f), FordelingsRamme(f));
            fokuserFordelingskode(FordelingsRamme(f));
        };
        connect(ramme->btnForrigeKonto, &QAbstractButton::clicked, this, [flyt] { flyt(-1); });
        connect(ramme->btnNaesteKonto, &QAbstractButton::clicked, this, [flyt] { flyt(1); });
    }
    // These three panes let the frame follow the current line directly. Balance is connected
    // further down to its own handler.
    pocResultatbudget->SetOnKOVChange([this](QObject *) { FordelingFoelgerLinie(fResultat); });
    pocFinansiering->SetOnKOVChange([this](QObject *) { FordelingFoelgerLinie(fFinansiering); });
    pocEgenkapital->SetOnKOVChange([this](QObject *) { FordelingFoelgerLinie(fEgenkapital); });

    // The graph keeps its own size in the panel, without a layout; the scroll bars move it.
    fmBudgetKassekreditGraf = new TfmBudgetKassekreditGraf(this);
    fmBudgetKassekreditGraf->setParent(panKassekredit);
    fmBudgetKassekreditGraf->move(0, 0);
    // Qt hides a widget when its parent is changed, so it has to be shown again explicitly.
    fmBudgetKassekreditGraf->show();
    panKassekredit->installEventFilter(this);
    connect(sbKassekredit, &QScrollBar::valueChanged, this, [this] { sbKassekreditChange(); });
    connect(sbKassekreditWidth, &QScrollBar::valueChanged, this, [this] { sbKassekreditWidthChange(); });

    connect(
        frmAKBalance->btnForrigeKonto, &QAbstractButton::clicked, this, [this] { frmAKBalancebtnForrigeKontoClick(); });
    connect(
        frmAKBalance->btnNaesteKonto, &QAbstractButton::clicked, this, [this] { frmAKBalancebtnNaesteKontoClick(); });
    frmAKBalance->Q27KontoNrEditSoeg->installEventFilter(this);
    // The detail frame starts locked, until visKontokoblingDetalje is given a line and column that
    // qualify.
    fmBudgetKtoKoblDetail->Laas();

    for (TQ27RadioButton *niveau : {rbDetaljeNiveau1, rbDetaljeNiveau2, rbDetaljeNiveau3}) {
        // A change of level toggles two buttons, the one going off and the one coming on; reacting
        // only to the latter handles the change once.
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
    for (const auto &[knap, klik] : knapper)
        connect(knap, &QAbstractButton::clicked, this, klik);
    for (TFane fane : {fProduktion, fResultat, fFinansiering, fBalance, fEgenkapital}) {
        TQ27TreeGrid *grid = faneGrid(fane);
        grid->SetOnDblClick([this, fane, grid](QObject *) { gridDblClick(fane, grid->Row()); });
    }
    pocBalance->SetOnKOVChange([this](QObject *) { pocBalanceChange(); });
    connect(pagecntrUdvkriterier, &QTabWidget::currentChanged, this, [this] { pagecntrUdvkriterierChange(); });
    connect(fmErrorPanel->listFejl, &QTreeWidget::itemClicked, this, [this] { fmErrorPanellistFejlClick(); });
}

bool TfrmBudget::eventFilter(QObject *Watched, QEvent *Event)
{
    // The lock tip gets the event first and ends the handling when it takes it. The two cases
    // below only look at the event and still pass it on to the base class.
    if (VisLaasTip(Watched, Event))
        return true;
    if (Watched == panKassekredit && Event->type() == QEvent::Resize)
        SaetKassekreditRaekkevidde();
    // Enter released in the register's account field jumps to the typed account.
    if (frmAKBalance && Watched == frmAKBalance->Q27KontoNrEditSoeg && Event->type() == QEvent::KeyRelease) {
        const int tast = static_cast<QKeyEvent *>(Event)->key();
        if (tast == Qt::Key_Return || tast == Qt::Key_Enter)
            frmAKBalance->SoegKonto();
    }
    return TfrmBudgetSuper::eventFilter(Watched, Event);
}

// Lower tabs ----------------------------------------------------------------------------------------------------

void TfrmBudget::pagecntrUdvkriterierChange()
{
    QWidget *side = pagecntrUdvkriterier->currentWidget();
    if (side == tabUdvkriterier) {
        // Nodes are kept while the data is current; if it was marked stale in the meantime, the
        // list is rebuilt without keeping them.
        opdaterProduktionsforhold(!produktionsforholdForaeldet);
    } else if (side == tabDriftskredit) {
        opdaterBudgetoplysninger(!budgetoplysningerForaeldet);
    } else if (side == tabKontoKoblinger) {
        const TFane fane = aktivFane();
        if (fane == fResultat || fane == fFinansiering) {
            TQ27TreeGrid *grid = faneGrid(fane);
            visKontokoblingDetalje(grid->GetCurrentObject(), KolonneNrPaaFane(fane));
        }
    } else if (side == tabKassekredit) {
        tabKassekreditShow();
    }
}

void TfrmBudget::opdaterProduktionsforhold(bool BeholdNoder)
{
    // Returning before the flag is cleared matters: a refresh asked for while another tab is in
    // front stays pending until this tab is chosen.
    if (pagecntrUdvkriterier->currentWidget() != tabUdvkriterier)
        return;
    produktionsforholdForaeldet = false;
    fmUdvKrit->VisLinier(BeholdNoder);
}

void TfrmBudget::opdaterBudgetoplysninger(bool BeholdNoder)
{
    // As for the production conditions, the stale mark survives while the tab is out of sight.
    if (pagecntrUdvkriterier->currentWidget() != tabDriftskredit)
        return;
    budgetoplysningerForaeldet = false;
    fmDriftskredit->VisLinier(BeholdNoder);
}

void TfrmBudget::opdaterKassekredit()
{
    // The graph has no stale mark. It is skipped while hidden, and tabKassekreditShow draws it
    // anew whenever its tab is chosen.
    if (pagecntrUdvkriterier->currentWidget() == tabKassekredit)
        fmBudgetKassekreditGraf->VisBudget();
}

void TfrmBudget::tabKassekreditShow()
{
    // The size is settled first, so the graph is drawn at the size it will be shown in.
    SaetKassekreditRaekkevidde();
    opdaterKassekredit();
}

void TfrmBudget::SaetKassekreditRaekkevidde()
{
    // The graph fills the window where that is larger than the graph's own size.
    TfmBudgetKassekreditGraf *graf = fmBudgetKassekreditGraf;
    const QSize vindue = panKassekredit->size();
    graf->resize(std::max(graf->minimumWidth(), vindue.width()), std::max(graf->minimumHeight(), vindue.height()));
    const int lodret = graf->height() - vindue.height();
    sbKassekredit->setEnabled(lodret > 0);
    if (lodret > 0) {
        // A graph 900 high in a window 300 high gives a range of 600, a single step of 3 and a
        // page step of 30. The inner max avoids dividing by zero while the panel has no height.
        const int trin = std::max(1, graf->height() / std::max(1, vindue.height()));
        sbKassekredit->setMaximum(lodret);
        sbKassekredit->setSingleStep(trin);
        sbKassekredit->setPageStep(10 * trin);
    } else {
        sbKassekredit->setMaximum(0);
    }
    const int vandret = graf->width() - vindue.width();
    sbKassekreditWidth->setVisible(vandret > 0);
    if (vandret > 0) {
        // With 200 pixels outside the window, the range and the page step are 200 and the single
        // step is 40, so one page reaches the far edge.
        sbKassekreditWidth->setMaximum(vandret);
        sbKassekreditWidth->setSingleStep(std::max(1, vandret / 5));
        sbKassekreditWidth->setPageStep(vandret);
    } else {
        sbKassekreditWidth->setMaximum(0);
    }
    // A lowered maximum makes the scroll bar pull its value down with it, so the values are read
    // last. The move is also needed when no value changed, since valueChanged is then not sent.
    graf->move(-sbKassekreditWidth->value(), -sbKassekredit->value());
}

void TfrmBudget::sbKassekreditChange()
{
    fmBudgetKassekreditGraf->move(fmBudgetKassekreditGraf->x(), -sbKassekredit->value());
}

void TfrmBudget::sbKassekreditWidthChange()
{
    fmBudgetKassekreditGraf->move(-sbKassekreditWidth->value(), fmBudgetKassekreditGraf->y());
}

void TfrmBudget::visKontokoblingDetalje(TKOVForretningsKlasse *Linie, int KolonneNr)
{
    // A column number outside 1 to 5 gives no column and so ends in the locked frame.
    TKolonneOpstillingStateCO *kolonne = KolonneNr >= 1 && KolonneNr <= 5 ? Kolonne(KolonneNr) : nullptr;
    const int grund = Linie ? Linie->GetPropertyByName(QStringLiteral("kontoGrund")).toInt() : 0;
    const bool kobling = Linie && Linie->GetPropertyByName(QStringLiteral("isKontokoblingLinie")).toBool();
    if (grund > 0 && !kobling && kolonne && kolonne->opgType() == budget::OpgaveType::BUDGETOPGAVE
        && kolonne->stedNr() != -1) {
        const int under = Linie->GetPropertyByName(QStringLiteral("kontoSpec")).toInt();
        // Account and specification are joined into one number: 1234 with specification 5 becomes
        // 123405. This is unambiguous only while the specification stays below 100.
        fmBudgetKtoKoblDetail->Vis(grund * 100 + under, kolonne, fmErrorPanel);
    } else {
        fmBudgetKtoKoblDetail->Laas();
    }
}

void TfrmBudget::fmErrorPanellistFejlClick()
{
    fmErrorPanel->RydFejl();
}

// The monthly-distribution frames -------------------------------------------------------------------------------

namespace {

// A missing line counts as 0, the same value a line without an account gives, so callers need no
// separate null test.
int RammeLinieTal(TKOVForretningsKlasse *Linie, const QString &Egenskab)
{
    return Linie ? Linie->GetPropertyByName(Egenskab).toInt() : 0;
}

} // namespace

// Gives null for the production pane, which has no monthly frame. Callers must rule that pane out
// before they use the result.
TframeMaanedsfordeling *TfrmBudget::FordelingsRamme(TFane Fane) const
{
    switch (Fane) {
    case fResultat:
        return frmMFResultat;
    case fFinansiering:
        return frmMFFinansiering;
    case fBalance:
        return frmMFBalance;
    case fEgenkapital:
        return frmMFEgenkapital;
    case fProduktion:
        break;
    }
    return nullptr;
}

int TfrmBudget::KontoKildeForLinie(TQ27TreeGrid *Grid, TKOVForretningsKlasse *Linie) const
{
    // Only result lines have a source account, and only under the screen column of the current cell.
    if (!Linie || (Grid != gridResultat && Grid != gridFinansiering)
        || !Linie->ClassType()->InheritsFrom(GetClass(QStringLiteral("TResultatBudgetLinieStateCO"))))
        return 0;
    // The source depends on the column the cursor is in: column 3 reads "kontoKildeKol3". Outside
    // columns 1 to 5 it is 0, as for lines of other classes.
    const int n = KolonneNrPaaFane(Grid == gridResultat ? fResultat : fFinansiering);
    return n >= 1 && n <= 5 ? RammeLinieTal(Linie, QStringLiteral("kontoKildeKol%1").arg(n)) : 0;
}

// The source account is compared too, so the same account under a column with another source
// counts as not shown and is loaded again.
bool TfrmBudget::RammeViserLinie(TQ27TreeGrid *Grid, TframeMaanedsfordeling *Ramme) const
{
    TKOVForretningsKlasse *linie = Grid->GetCurrentObject();
    const TKontoStateCO *konto = Ramme->Konto;
    return linie && konto && konto->kontoGrundkonto() == RammeLinieTal(linie, QStringLiteral("kontoGrund"))
        && konto->kontoSpecifikation() == RammeLinieTal(linie, QStringLiteral("kontoSpec"))
        && Ramme->KontoKilde == KontoKildeForLinie(Grid, linie);
}

// Moves the current line one account up or down and returns false only when GemRammer refuses, in
// which case the line has not been moved. Lines without an account are passed over, so one call
// can take several rounds. Direction 0 saves and restores the position without moving.
bool TfrmBudget::FlytLinie(TQ27TreeGrid *Grid, int Retning, const std::function<bool()> &GemRammer)
{
    const int foerste = Grid->FixedRows();
    // True for a line that has children but is folded, which means that the next account may be
    // hidden inside it.
    const auto foldetForaelder = [Grid](TKOVForretningsKlasse *Linie) {
        const int i = Linie ? Grid->NodeIndex(Linie) : -1;
        const TNode *node = i >= 0 ? Grid->nodeListe()->Items(i) : nullptr;
        return node && node->HarBoern() && !node->udfoldet;
    };
    for (;;) {
        // A save refreshes the tab; the position comes back.
        const int top = Grid->TopRow();
        const int raekke = Grid->Row();
        const int kolonne = Grid->Col();
        if (!GemRammer())
            return false;
        // Row, top row and column were read before the save and are put back here, since the step
        // below counts from the current row.
        Grid->SetCurrentRow(raekke);
        Grid->SetTopRowChecked(top);
        Grid->SetCurrentCol(kolonne);
        TKOVForretningsKlasse *aktuel = Grid->GetCurrentObject();
        if (Retning < 0 && Grid->Row() > foerste) {
            TKOVForretningsKlasse *over = Grid->ObjectOfRow(Grid->Row() - 1);
            // Going up, a folded parent just above is opened so that the step lands on its last
            // visible child. Opening it pushes the current line down, so its row is looked up
            // again: from row 5, with three children appearing under row 4, the line is now in row
            // 8 and the step goes to row 7.
            if (foldetForaelder(over)) {
                Grid->Expand(over);
                Grid->OpdaterVisning();
                if (const int i = Grid->GetObjectList()->IndexOf(aktuel); i >= 0)
                    Grid->SetCurrentRow(i + foerste);
            }
        } else if (Retning > 0 && foldetForaelder(aktuel)) {
            // Going down, the children appear below the current line, so its row stays the same
            // and the next row is the first child.
            Grid->Expand(aktuel);
            Grid->OpdaterVisning();
        }
        const int ny = std::clamp(Grid->Row() + Retning, foerste, Grid->RowCount() - 1);
        Grid->SetCurrentRow(ny);
        // The first and last row end the search even if they carry no account; without this the
        // loop would never finish when only headings remain in that direction.
        const bool kant = Retning < 0 ? ny <= foerste : ny >= Grid->RowCount() - 1;
        if (Retning == 0 || RammeLinieTal(Grid->GetCurrentObject(), QStringLiteral("kontoGrund")) != 0 || kant)
            return true;
    }
}

bool TfrmBudget::GemFordelingsRamme(TframeMaanedsfordeling *Ramme)
{
    // A saldo row still being edited is ended as the frame's own saldo save ends it.
    if (!Ramme->GemAendringer())
        return false;
    if (Ramme->esMFSaldoer->HasChanges()) {
        // The session commits before the cell editor is cancelled; in the opposite order the value
        // still being typed could be lost.
        Ramme->esMFSaldoer->Commit();
        Ramme->gridMFSaldoer->CancelCellEdit();
    }
    return true;
}

void TfrmBudget::flytKonto(int Retning, TQ27TreeGrid *Grid, TframeMaanedsfordeling *Ramme)
{
    // The earlier value is restored rather than false, so a move started inside another one does
    // not lift the outer one's mark. While it is set, FordelingFoelgerLinie ignores the line
    // changes that the move itself causes. The guard also covers the early return.
    const bool flytter = FFlytter;
    FFlytter = true;
    const auto slut = qScopeGuard([this, flytter] { FFlytter = flytter; });
    if (!FlytLinie(Grid, Retning, [Ramme] { return GemFordelingsRamme(Ramme); }))
        return;
    if (!panFordeling->isHidden() || !panFordelingFinansiering->isHidden() || !panFordelingBalance->isHidden())
        visLinieIFordeling(Grid, Ramme);
}

void TfrmBudget::flytKontoEgenkapital(int Retning)
{
    const bool flytter = FFlytter;
    FFlytter = true;
    const auto slut = qScopeGuard([this, flytter] { FFlytter = flytter; });
    // The same course as flytKonto, but tied to the equity grid and frame and to that panel's
    // visibility.
    if (!FlytLinie(gridEgenkapital, Retning, [this] { return GemFordelingsRamme(frmMFEgenkapital); }))
        return;
    if (!panFordelingEgenkapital->isHidden())
        visLinieIFordeling(gridEgenkapital, frmMFEgenkapital);
}

void TfrmBudget::visLinieIFordeling(TQ27TreeGrid *Grid, TframeMaanedsfordeling *Ramme)
{
    TKOVForretningsKlasse *linie = Grid->ObjectOfRow(Grid->Row());
    const int grund = RammeLinieTal(linie, QStringLiteral("kontoGrund"));
    const int under = RammeLinieTal(linie, QStringLiteral("kontoSpec"));
    // A line without an account empties the search field instead of showing zeros.
    Ramme->Q27KontoNrEditSoeg->setText(
        grund == 0 && under == 0 ? QString() : TframeMaanedsfordeling::KontoTekst(grund, under));
    Ramme->lbMFKontotekstSoeg->setText(
        linie ? linie->GetPropertyByName(QStringLiteral("linietekst")).toString() : QString());
    // The buttons are switched off at the same first and last rows at which FlytLinie stops.
    Ramme->btnNaesteKonto->setEnabled(Grid->Row() < Grid->RowCount() - 1);
    Ramme->btnForrigeKonto->setEnabled(Grid->Row() > Grid->FixedRows());
    if (linie)
        Ramme->VisKonto(0, 0, grund, under, false, KontoKildeForLinie(Grid, linie));
}

// Loads the account of the current line but leaves the frame's search field, text and step buttons
// alone, unlike visLinieIFordeling. Without a current line the frame keeps what it shows.
void TfrmBudget::indlaesFordelingForAktuelLinie(TQ27TreeGrid *Grid, TframeMaanedsfordeling *Ramme)
{
    TKOVForretningsKlasse *linie = Grid->GetCurrentObject();
    if (!linie)
        return;
    Ramme->VisKonto(TframeMaanedsfordeling::NullHeltal, TframeMaanedsfordeling::NullHeltal,
        RammeLinieTal(linie, QStringLiteral("kontoGrund")), RammeLinieTal(linie, QStringLiteral("kontoSpec")), false,
        KontoKildeForLinie(Grid, linie));
}

void TfrmBudget::visFordelingEfterOpdatering(TFane Fane)
{
    // The production pane has no panel and leaves here, before its missing frame could be used.
    TQ27Panel *panel = FordelingsPanel(Fane);
    if (!panel || panel->isHidden())
        return;
    TQ27TreeGrid *grid = faneGrid(Fane);
    TframeMaanedsfordeling *ramme = FordelingsRamme(Fane);
    indlaesFordelingForAktuelLinie(grid, ramme);
    if (grid->GetCurrentObject())
        ramme->SetInternMulig(mniVisOpstillingA->isChecked());
}

void TfrmBudget::fokuserFordelingskode(TframeMaanedsfordeling *Ramme)
{
    QLineEdit *felt = Ramme->editMFFordelingskode;
    // A disabled or hidden field is passed over, and the focus then stays where it was.
    if (felt->isEnabled() && felt->isVisible()) {
        felt->setFocus();
        felt->selectAll();
    }
}

void TfrmBudget::setFordelingsLinieIMaanedsFordelingVisible(bool Venstre, bool Hoejre)
{
    for (TframeMaanedsfordeling *ramme : {frmMFResultat, frmMFFinansiering, frmMFBalance, frmMFEgenkapital})
        ramme->SetFordelingsLinieVisible(Venstre, Hoejre);
}

void TfrmBudget::FordelingFoelgerLinie(TFane Fane)
{
    // The screen's own rebuilds move the current line on the way; the frame is settled after them.
    if (FNiveauSkifter || FFlytter)
        return;
    TQ27TreeGrid *grid = faneGrid(Fane);
    TframeMaanedsfordeling *ramme = FordelingsRamme(Fane);
    // Nothing happens if the panel is closed, the frame is not active, there is no line, or the
    // frame already shows this line. The last test spares a needless save and reload.
    if (FordelingsPanel(Fane)->isHidden() || !ramme->Aktiveret || !grid->GetCurrentObject()
        || RammeViserLinie(grid, ramme))
        return;
    // Direction 0 stays on the chosen line but still saves the frame's old account before the new
    // one is shown.
    if (Fane == fEgenkapital)
        flytKontoEgenkapital(0);
    else
        flytKonto(0, grid, ramme);
}

bool TfrmBudget::TabTilRamme()
{
    // At level 3 the side frame beside the grid goes with its line: Tab from the row's last cell goes on to it,
    // as Alt+K does, rather than round to the next row and only from the grid's last cell.
    const TFane fane = aktivFane();
    const TQ27TreeGrid *grid = faneGrid(fane);
    if (detaljeNiveau() != 3 || fane == fProduktion || !grid || !grid->HarFokus()
        || grid->Col() != grid->ColCount() - 1)
        return false;
    // The asset register counts as a side frame only on the balance tab, where it can be open
    // instead of the monthly distribution.
    const bool anlaeg = fane == fBalance && !panAnlaegsKartotek->isHidden();
    if (!anlaeg && FordelingsPanel(fane)->isHidden())
        return false;
    return SkiftFokusTilRamme();
}

bool TfrmBudget::SkiftFokusTilRamme()
{
    const TFane fane = aktivFane();
    TQ27TreeGrid *grid = faneGrid(fane);
    // Without a side frame to go to, the key puts the focus in the tab's grid, and from the grid back.
    const auto tilGrid = [this, grid] {
        if (!grid || !grid->isVisible())
            return false;
        if (!grid->HarFokus()) {
            // Remembers where the focus came from, so that the next press can return there. If
            // that widget is by then hidden or disabled, the column set-up box takes the focus
            // instead.
            FFokusFoerGrid = QApplication::focusWidget();
            grid->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        QWidget *tilbage = FFokusFoerGrid && FFokusFoerGrid->isVisible() && FFokusFoerGrid->isEnabled()
            ? FFokusFoerGrid.data()
            : static_cast<QWidget *>(cmbKolonneopsaetning);
        tilbage->setFocus(Qt::ShortcutFocusReason);
        return true;
    };
    if (detaljeNiveau() != 3 || fane == fProduktion)
        return tilGrid();
    const QWidget *fokus = QApplication::focusWidget();
    TframeMaanedsfordeling *ramme = FordelingsRamme(fane);
    const bool fordeling = !FordelingsPanel(fane)->isHidden();
    if (fane == fBalance) {
        const bool anlaeg = !panAnlaegsKartotek->isHidden();
        // From either search field the key leads back to the grid. From anywhere else on the
        // balance tab it goes to the asset register if that is open, otherwise to the monthly
        // distribution.
        if ((fordeling && fokus == ramme->Q27KontoNrEditSoeg) || (anlaeg && fokus == frmAKBalance->Q27KontoNrEditSoeg))
            grid->setFocus();
        else if (anlaeg)
            frmAKBalance->Q27KontoNrEditSoeg->setFocus();
        else if (fordeling)
            ramme->Q27KontoNrEditSoeg->setFocus();
        else
            return tilGrid();
        return true;
    }
    if (!fordeling)
        return tilGrid();
    if (fokus == ramme->Q27KontoNrEditSoeg)
        grid->setFocus();
    else
        ramme->Q27KontoNrEditSoeg->setFocus();
    return true;
}

void TfrmBudget::maanedsfordelingSavedEvent(int KontoGrund, int KontoSpec)
{
    // Every tab is marked stale before the pane is tested, so the others are listed again later
    // even when the production tab is in front.
    markerAlleForaeldede(true);
    const TFane fane = aktivFane();
    if (fane == fProduktion)
        return;
    OpdaterAktivSide(this);
    // An account the save put in use shows again once the tab lists it.
    if (KontoGrund == 0)
        return;
    TframeMaanedsfordeling *ramme = FordelingsRamme(fane);
    // Writes the account into the search field and then runs the field's exit handler, as if the
    // user had typed it and moved on. This must follow the refresh, as the account may only now be
    // in the list.
    ramme->SkrivKonto(KontoFeltTekst(KontoGrund, KontoSpec));
    ramme->Q27KontoNrEditSoegExit(ramme->Q27KontoNrEditSoeg);
}

// Closing -----------------------------------------------------------------------------------------------------

bool TfrmBudget::GemRammernesAendringer()
{
    // A side panel left open on a tab that another tab now covers still holds what it was not able to save.
    for (TFane fane : {fResultat, fFinansiering, fBalance, fEgenkapital}) {
        // Stops at the first frame that refuses; the frames after it are then not asked to save.
        if (!FordelingsPanel(fane)->isHidden() && !FordelingsRamme(fane)->GemAendringer())
            return false;
    }
    // The asset register keeps typed variables and lines until it saves them.
    if (!panAnlaegsKartotek->isHidden() && frmAKBalance->kontoVist() && !frmAKBalance->GemAendringer())
        return false;
    return true;
}

void TfrmBudget::closeEvent(QCloseEvent *Event)
{
    // Unsaved production figures and side frames that cannot save keep the screen open.
    gridProduktion->UpdateCurrentRow();
    // The current production row is committed just before this, so changes still found in the
    // session are ones that could not be stored.
    if (!GemRammernesAendringer() || esProdbudget->HasChanges()) {
        Event->ignore();
        return;
    }
    TfrmBudgetSuper::closeEvent(Event);
    // The columns are released only once the base class has accepted the closing; after a refusal
    // the screen stays open and still needs them.
    if (Event->isAccepted())
        FKolonner.reset();
}
