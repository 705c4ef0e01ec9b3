/*
 * Runs the budget screen: five upper tabs with a tree grid each, and lower tabs whose contents
 * follow them. The constructor builds the controls and routes the grids' callbacks to handlers
 * chosen by tab; the first show event loads the tab in view. After that a tab change goes through
 * tabShow to opdaterSide, which reads a tab only when its grid is empty or its flag says the lines
 * are out of date. UpdateControlStates then adjusts menus and the detail column to the cursor. The
 * tab index doubles as the TFane value throughout, so the two orders must agree.
 */
#include "modules/budget/forms/FBudget.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27Label.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudgetIBeta.h"
#include "modules/budget/forms/frameBudget5SupLinier.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

namespace {

// Turns a missing system object into an exception, so callers can use the reference without a
// test. Code that must cope without one, such as FormDestroy, asks SystemKlasse() itself.
TSystemKlasse &BudgetSystem()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        throw EKOVFrameworkError(QStringLiteral("TfrmBudget: there is no system object"));
    return *system;
}

// Throws when no property is chosen. FormCreate calls this from the constructor, so the screen
// cannot be opened without one.
int BudgetSkaermSystemNummer()
{
    const TMedlemsoplysningerStateCO *medlem = BudgetSystem().aktueltMedlem();
    if (!medlem)
        throw EKOVFrameworkError(QStringLiteral("TfrmBudget: no property is chosen"));
    return medlem->systemNummer();
}

// A Boolean setting as stored ("0" False, "-1" True; any other integer True, "True"/"False" too); Ok False
// when the text reads as neither.
bool BudgetLaesBool(const QString &Tekst, bool &Ok)
{
    const QString t = Tekst.trimmed();
    bool tal = false;
    // A number is tried before the words: " -1 " and "7" give True, "0" gives False. Blank text is
    // no number and matches neither word, so it ends with Ok False; Ok is set on each path, and
    // callers may reuse the variable.
    const int vaerdi = t.toInt(&tal);
    Ok = true;
    if (tal)
        return vaerdi != 0;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    Ok = false;
    return false;
}

} // namespace

// The order of the calls matters. OpretKomponenter hands pmBudget to the grids, so the menus come
// first, and FormCreate uses controls and frames, so it comes last. While FOpretter is set, the
// tab changes made along the way do not reach tabShow.
TfrmBudget::TfrmBudget(QWidget *Owner)
    : TfrmBudgetSuper(Owner)
{
    setObjectName(QStringLiteral("frmBudget"));
    setWindowTitle(QStringLiteral("Budget"));
    // Inside the main window the screen's own keys (Alt+K, the column steps, the detail levels, copy and
    // paste of postings) are still its own.
    SetKeyPreviewEmbedded(true);
    TilfoejHaengelaase(true);
    OpretMenuer();
    OpretKomponenter();
    ForbindKommandoer();
    OpretRammer();
    // Mouse events in a scrolling view arrive at its viewport, so the filter is installed there
    // and not on the grid itself.
    for (TQ27TreeGrid *grid : {gridProduktion, gridResultat, gridFinansiering, gridBalance, gridEgenkapital})
        grid->viewport()->installEventFilter(this);
    FormCreate();
    FOpretter = false;
}

// The grids are detached from their controllers while both still exist. The child objects are
// deleted by Qt only after this body has run.
TfrmBudget::~TfrmBudget()
{
    FormDestroy();
    for (TQ27TreeGrid *grid : {gridProduktion, gridResultat, gridFinansiering, gridBalance, gridEgenkapital})
        grid->SetKOVLookupObjectController(nullptr);
}

// Builds from the top down: heading and filters, upper tabs, lower tabs, then the controllers and
// the grids that need them. The tab signal is connected at the end, when the things it touches are
// in place.
void TfrmBudget::OpretKomponenter()
{
    using namespace Q27Layout;

    Q27Splitter1 = new QSplitter(Qt::Vertical);
    Q27Splitter1->setObjectName(QStringLiteral("Q27Splitter1"));
    // Keeps the user from dragging either half of the screen down to nothing.
    Q27Splitter1->setChildrenCollapsible(false);

    Build(this,
        Column({
                   Row({Q27_CONTROL(lbOverskrift1).Caption(QStringLiteral("Budget")),
                           Q27_CONTROL(lbOverskriftOpstilling).Caption(QStringLiteral("(Opstilling A)")), Stretch(1),
                           Q27_CONTROL(cmbKolonneopsaetning).MinimumWidth(280),
                           Q27_CONTROL(btnBeregn).Caption(QStringLiteral("Beregn")).NoAutoDefault().Hidden()})
                       .Spacing(8),
                   Row({Q27_CONTROL(panFilter).NoFrame().Layout(
                            Row({Q27_CONTROL(labVis).Caption(QStringLiteral("Vis linjer:")),
                                    Q27_CONTROL(rbVisAlle).Caption(QStringLiteral("&Alle")),
                                    Q27_CONTROL(rbVisAnvendte).Caption(QStringLiteral("Anven&dte")),
                                    Q27_CONTROL(rbVisOversigt).Caption(QStringLiteral("Oversigt")).Enabled(false)})
                                .Margins(0)),
                       Spacing(16), DetaljeNiveauPanel(&lbDetaljeNiveau), Spacing(16),
                       LikviditetPanel(panLikviditet, "panLikviditet"), Stretch(1)}),
                   Widget(Q27Splitter1).Stretch(1),
               })
            .Margins(4)
            .Spacing(4));

    SaetOverskriftSkrift(lbOverskrift1, lbOverskriftOpstilling);
    rbVisAlle->setChecked(true);
    rbDetaljeNiveau1->setChecked(true);
    rbResultat->setChecked(true);

    // Upper tabs: a grid each, with its column navigation and side panels.
    pagecntrlBudget = OpretFaneblade(Q27Splitter1);
    const auto side = [this](QWidget *&Side, const char *Navn, const QString &Titel, const TLayout &Indhold) {
        TilfoejFane(pagecntrlBudget, Side, Navn, Titel, Indhold);
    };
    // Tabs must be added in the order of TFane, because aktivFane and the currentChanged handler
    // cast a tab index straight to that type.
    side(tabProduktion, "tabProduktion", QStringLiteral("&Produktion"),
        Column({Q27_CONTROL(gridProduktion).Stretch(1)}).Margins(2));
    TilfoejDetaljeFaner(true);
    side(tabEgenkapital, "tabEgenkapital", QStringLiteral("E&genkapital"),
        Column({NavigationsRaekke(btnNavForrigeEgenkapital, "btnNavForrigeEgenkapital", btnNavNaesteEgenkapital,
                    "btnNavNaesteEgenkapital", true),
                   Row({Q27_CONTROL(gridEgenkapital).Stretch(1), Q27_CONTROL(panFordelingEgenkapital).Hidden()})
                       .Margins(0)
                       .Stretch(1)})
            .Margins(2));
    (new QVBoxLayout(panFordelingEgenkapital))->setContentsMargins(0, 0, 0, 0);
    // The tooltips name the keys that FormKeyDown maps to these buttons: Ctrl+F7 clicks the first
    // of a pair, Ctrl+F8 the second.
    for (const TFane fane : {fResultat, fFinansiering, fBalance, fEgenkapital}) {
        const auto [forrige, naeste] = NavKnapper(fane);
        forrige->setToolTip(QStringLiteral("Forrige kolonne (Ctrl+F7)"));
        naeste->setToolTip(QString::fromUtf8("Næste kolonne (Ctrl+F8)"));
    }

    // Below: the error panel and the lower tabs, whose frames their own units place.
    auto *nederst = new QWidget(Q27Splitter1);
    nederst->setObjectName(QStringLiteral("panNederst"));
    fmErrorPanel = new TfmErrorPanel(nederst);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    pagecntrUdvkriterier = new TQ27PageControl(nederst);
    pagecntrUdvkriterier->setObjectName(QStringLiteral("pagecntrUdvkriterier"));
    // Gives each lower tab a layout from the start, which the code below relies on when it adds
    // panels through layout() without testing for null.
    const auto nedreSide = [this](QWidget *&Side, const char *Navn, const QString &Titel) {
        Side = new QWidget(pagecntrUdvkriterier);
        Side->setObjectName(QString::fromLatin1(Navn));
        auto *layout = new QVBoxLayout(Side);
        layout->setContentsMargins(2, 2, 2, 2);
        pagecntrUdvkriterier->addTab(Side, Titel);
    };
    nedreSide(tabUdvkriterier, "tabUdvkriterier", QStringLiteral("Prod&uktionsforhold"));
    nedreSide(tabDriftskredit, "tabDriftskredit", QStringLiteral("Budgetopl&ysninger"));
    nedreSide(tabKontoKoblinger, "tabKontoKoblinger", QStringLiteral("Ko&ntokoblinger"));
    nedreSide(tabKassekredit, "tabKassekredit", QStringLiteral("Ka&ssekredit"));
    panKontoKoblinger = new TQ27Panel(tabKontoKoblinger);
    panKontoKoblinger->setObjectName(QStringLiteral("panKontoKoblinger"));
    (new QVBoxLayout(panKontoKoblinger))->setContentsMargins(0, 0, 0, 0);
    panKontoKoblinger->hide();
    tabKontoKoblinger->layout()->addWidget(panKontoKoblinger);
    // The tab's own layout is vertical, so the panel and its vertical scroll bar get a widget of
    // their own to stand side by side; the horizontal bar then goes beneath both.
    auto *kasse = new QWidget(tabKassekredit);
    auto *kasseRaekke = new QHBoxLayout(kasse);
    kasseRaekke->setContentsMargins(0, 0, 0, 0);
    panKassekredit = new TQ27Panel(kasse);
    panKassekredit->setObjectName(QStringLiteral("panKassekredit"));
    (new QVBoxLayout(panKassekredit))->setContentsMargins(0, 0, 0, 0);
    sbKassekredit = new QScrollBar(Qt::Vertical, kasse);
    sbKassekredit->setObjectName(QStringLiteral("sbKassekredit"));
    kasseRaekke->addWidget(panKassekredit, 1);
    kasseRaekke->addWidget(sbKassekredit);
    sbKassekreditWidth = new QScrollBar(Qt::Horizontal, tabKassekredit);
    sbKassekreditWidth->setObjectName(QStringLiteral("sbKassekreditWidth"));
    tabKassekredit->layout()->addWidget(kasse);
    tabKassekredit->layout()->addWidget(sbKassekreditWidth);
    auto *nederstLayout = new QVBoxLayout(nederst);
    nederstLayout->setContentsMargins(0, 0, 0, 0);
    nederstLayout->setSpacing(2);
    nederstLayout->addWidget(fmErrorPanel);
    nederstLayout->addWidget(pagecntrUdvkriterier, 1);
    // The lower part entered the splitter when it was created with it as parent. Adding both again
    // fixes the order, upper tabs at index 0 and lower part at index 1, which the stretch factors
    // below depend on.
    Q27Splitter1->addWidget(pagecntrlBudget);
    Q27Splitter1->addWidget(nederst);
    Q27Splitter1->setStretchFactor(0, 3);
    Q27Splitter1->setStretchFactor(1, 1);

    // The five grids, each with its controller and (not Egenkapital) its edit session.
    const auto controller = [this](TKOVObjectController *&Poc, const char *PocNavn, TKOVEditSession **Es,
                                const char *EsNavn, const char *Klasse) {
        auto declared = Q27Layout::ObjectController(Poc, PocNavn).Class(QString::fromLatin1(Klasse)).Owner(this);
        if (Es)
            declared.Session(Q27Layout::EditSession(*Es, EsNavn).Owner(this));
    };
    controller(pocProdbudget, "pocProdbudget", &esProdbudget, "esProdbudget", "TProduktionsBudgetLinieStateCO");
    esProdbudget->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Haandteret) {
        esProdbudgetKOVHandleError(Obj, Fejl, Haandteret);
    });
    controller(
        pocResultatbudget, "pocResultatbudget", &esResultatbudget, "esResultatbudget", "TResultatBudgetLinieStateCO");
    // The same line class as the Resultat tab, but with its own controller and session, so the
    // current line and the edits of the two tabs are kept apart.
    controller(pocFinansiering, "pocFinansiering", &esFinansiering, "esFinansiering", "TResultatBudgetLinieStateCO");
    controller(pocBalance, "pocBalance", &esBalance, "esBalance", "TBalanceLinieStateCO");
    controller(pocEgenkapital, "pocEgenkapital", nullptr, nullptr, "TEgenkapitalLinieStateCO");
    // The controllers are passed by value, so they have to be created before this point.
    OpretGrid(gridProduktion, pocProdbudget, fProduktion);
    OpretGrid(gridResultat, pocResultatbudget, fResultat);
    OpretGrid(gridFinansiering, pocFinansiering, fFinansiering);
    OpretGrid(gridBalance, pocBalance, fBalance);
    OpretGrid(gridEgenkapital, pocEgenkapital, fEgenkapital);

    // Qt reports index -1 when no tab is current, which must not be cast to TFane.
    connect(pagecntrlBudget, &QTabWidget::currentChanged, this, [this](int Index) {
        if (!FOpretter && Index >= 0)
            tabShow(TFane(Index));
    });
    connect(pagecntrlBudget, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { pmBudget->popup(pagecntrlBudget->mapToGlobal(Punkt)); });
}

// Connects one grid to the screen's handlers. The lambdas keep Grid and Fane by value, so each
// grid stays tied to its tab whichever tab is active when a callback runs. Resultat and
// Finansiering share handlers, which therefore also receive the grid to tell the two apart.
void TfrmBudget::OpretGrid(TQ27TreeGrid *Grid, TKOVObjectController *Controller, TFane Fane)
{
    IndstilFaneGrid(Grid, Controller, pmBudget);

    // The screen answers every cell: its values (the tree column's indentation included, in place of the
    // grid's own), colours, fonts and number texts, for the five grids as one family.
    Grid->SetOnKOVGetValue([this, Grid, Fane](QObject *, TKOVForretningsKlasse *Obj, int Kol, QVariant &Value) {
        switch (Fane) {
        case fProduktion:
            Value = gridProduktionKOVGetValue(Obj, Kol);
            break;
        case fResultat:
        case fFinansiering:
            Value = gridResultatKOVGetValue(Grid, Obj, Kol);
            break;
        case fBalance:
            Value = gridBalanceKOVGetValue(Obj, Kol);
            break;
        case fEgenkapital:
            Value = gridEgenkapitalKOVGetValue(Obj, Kol);
            break;
        }
    });
    Grid->SetOnKOVCellColors(
        [this, Grid, Fane](TKOVForretningsKlasse *Obj, const QString &Kol, QColor &Baggrund, QColor &Forgrund) {
            // This callback names the column as text, unlike the value callback, which passes a
            // number. Text that is not a number would become column 0.
            const int kol = Kol.toInt();
            switch (Fane) {
            case fProduktion:
                gridProduktionKOVCellColors(Obj, kol, Baggrund, Forgrund);
                break;
            case fResultat:
            case fFinansiering:
                gridResultatKOVCellColors(Grid, Obj, kol, Baggrund, Forgrund);
                break;
            case fBalance:
                gridBalanceKOVCellColors(Obj, kol, Baggrund, Forgrund);
                break;
            case fEgenkapital:
                gridEgenkapitalKOVCellColors(Obj, kol, Baggrund, Forgrund);
                break;
            }
        });
    Grid->SetOnKOVCellFont(
        [](TKOVForretningsKlasse *Obj, const QString &, QFont &Skrift) { gridKOVCellFont(Obj, Skrift); });
    Grid->SetOnKOVNumberPresentation(
        [this, Grid, Fane](TKOVForretningsKlasse *Obj, const QString &Kol, double, QString &Tekst) {
            switch (Fane) {
            case fProduktion:
                gridProduktionKOVNumberPresentation(Obj, Kol.toInt(), Tekst);
                break;
            case fResultat:
            case fFinansiering:
                gridResultatKOVNumberPresentation(Grid, Obj, Kol.toInt(), Tekst);
                break;
            case fBalance:
                gridBalanceKOVNumberPresentation(Obj, Kol.toInt(), Tekst);
                break;
            // Equity figures keep the text the grid has already made.
            case fEgenkapital:
                break;
            }
        });
    if (Fane == fProduktion) {
        Grid->SetOnKOVNumberDecimals(
            [this](TKOVForretningsKlasse *Obj, const QString &Kol, double, int &Decimaler, TRoundingStyle &Afrunding) {
                // The handler takes the rounding as an int reference, to which an enum variable
                // cannot bind. The value goes through a local copy and has to be written back, or
                // the handler's choice would be lost.
                int afrunding = Afrunding;
                gridProduktionKOVNumberDecimals(Obj, Kol.toInt(), Decimaler, afrunding);
                Afrunding = TRoundingStyle(afrunding);
            });
    }
    if (Fane == fResultat || Fane == fFinansiering) {
        // Moving to the account column ends a copy of postings.
        Grid->SetOnSelectCell([this, Grid](QObject *, int Kol, int, bool &) {
            // The test for a copy in progress keeps ordinary moves to the column from repainting
            // the grid.
            if (Kol == 0 && kopiKolonne != IngenKopi) {
                GlemKopi();
                Grid->viewport()->update();
            }
        });
    }
    Grid->SetOnKOVFieldEditAllowed([this, Fane](TKOVForretningsKlasse *Obj, const QString &Kol, bool &Tilladt) {
        Tilladt = FeltRedigerbar(Fane, Obj, Kol.toInt());
    });
    // Equity lines have no edit session, so this grid gets no handlers for storing values. The
    // question of whether a field may be edited is connected before the return and is thus
    // answered for all five grids.
    if (Fane == fEgenkapital)
        return;
    Grid->SetOnKOVSetValue([this, Fane](TKOVForretningsKlasse *Obj, int Kol, const QVariant &Vaerdi, TKOVError *&) {
        GemVaerdi(Fane, Obj, Kol, Vaerdi);
    });
    Grid->SetOnKOVNewValue([this, Fane](TKOVForretningsKlasse *Obj, const QString &Kol, TKOVError *&) {
        NyVaerdi(Fane, Obj, Kol.toInt());
    });
}

// Moves a frame into a place on the screen and gives the place a layout if it has none. Nothing
// happens when either is null.
void TfrmBudget::PlacerRamme(QWidget *Plads, QWidget *Ramme)
{
    if (!Plads || !Ramme)
        return;
    if (!Plads->layout()) {
        auto *layout = new QVBoxLayout(Plads);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    Ramme->setParent(Plads);
    Plads->layout()->addWidget(Ramme);
    // Qt hides a widget when its parent changes, so the frame has to be shown again.
    Ramme->show();
}

// Opening ---------------------------------------------------------------------------------------------------

void TfrmBudget::FormCreate()
{
    // Sets the opening state from the user type and the stored settings. Grid lines are not read
    // here; that waits for the first show event. A missing system object or property ends the
    // opening with an exception.
    TSystemKlasse &system = BudgetSystem();
    if (!HarOpdateringsAdgang(QLatin1Char('E'), false))
        cmbKolonneopsaetning->setEnabled(false);
    TTimeglas timeglas;

    for (TQ27Panel *panel :
        {panFordeling, panFordelingFinansiering, panFordelingBalance, panFordelingEgenkapital, panAnlaegsKartotek})
        panel->hide();
    // btnBeregn is hidden with the navigation buttons here and comes back further down when
    // automatic calculation is off.
    for (TQ27Button *knap : {btnNavForrige, btnNavNaeste, btnNavForrigeFinansiering, btnNavNaesteFinansiering,
             btnNavForrigeBalance, btnNavNaesteBalance, btnNavForrigeEgenkapital, btnNavNaesteEgenkapital, btnBeregn})
        knap->hide();

    // Production budget users (type 440 and above) see the Produktion tab alone.
    if (system.aktuelBrugertype() < 440) {
        pagecntrlBudget->setCurrentWidget(tabResultat);
    } else {
        // The tabs are hidden, not removed, so the remaining ones keep their indexes and the cast
        // to TFane still holds. User type 439 gets the other branch and starts on Resultat; 440
        // ends here.
        for (QWidget *side : {tabResultat, tabFinansiering, TabBalance, tabEgenkapital})
            pagecntrlBudget->setTabVisible(pagecntrlBudget->indexOf(side), false);
        pagecntrlBudget->setCurrentWidget(tabProduktion);
    }
    // tabShow does not run during construction, so the tab it will later regard as the one being
    // left is set by hand, as is the visibility of the account-coupling panel.
    FForrigeFane = aktivFane();
    panKontoKoblinger->setVisible(FForrigeFane == fResultat || FForrigeFane == fFinansiering);
    valgtKolonneResultat = 0;
    valgtKolonneFinansiering = 0;
    valgtKolonneBalance = 0;
    valgtKolonneEgenkapital = 0;
    pagecntrUdvkriterier->setCurrentWidget(tabUdvkriterier);

    QString caption = QStringLiteral("Budget");
    // When the main window is missing or of another class, its menus are left alone and the screen
    // still opens.
    if (auto *hoved = qobject_cast<TfrmMainForm *>(system.Hovedvindue())) {
        hoved->FletMenu(mnMain, QStringLiteral("Hjælp til Budget"));
        hoved->TilfoejBudgetVersion(caption);
        hoved->SaetVisUdskriftTekst(QStringLiteral("Vis &udskrift fra skærmbillede"));
        // The main window's printouts run this screen's while it is open (see SaetUdskrifter).
        hoved->AktiverUdskriv(bool(Tjeneste<TBestilBudgetUdskrift>()));
        hoved->AktiverVisUdskrift(true);
        // The action belongs to the main window and can outlive this screen. With this as context
        // object, Qt drops the connection when the screen is destroyed.
        if (QAction *vis = hoved->findChild<QAction *>(QStringLiteral("mniVisUdskrift2")))
            connect(vis, &QAction::triggered, this, [this] { mniVisUdskrift2Click(); });
        if (QAction *udskriv = hoved->findChild<QAction *>(QStringLiteral("mniUdskriv")))
            connect(udskriv, &QAction::triggered, this, [this] { bestilBudgetUdskrift(); });
    }
    setWindowTitle(caption);

    QString advarsel;
    MedGenforsoeg([&] {
        system.stamoplysningerFacade()->readStringLConfig(
            system.UserName(), QStringLiteral("BUDGET_ADVARSEL_VIS"), advarsel);
    });
    bool laesbar = false;
    const bool visBesked = BudgetLaesBool(advarsel, laesbar);
    beskedVedStart = true;
    // The notice is left out only when the setting reads clearly as False. "0" skips it, while
    // "-1", blank and unreadable text show it. The answer from the notice decides whether its menu
    // item is enabled in UpdateControlStates.
    if (advarsel.trimmed().isEmpty() || !laesbar || visBesked) {
        beskedVedStart = TfrmBudgetIBeta::Vis(this);
    }

    const int systemNummer = BudgetSkaermSystemNummer();
    QString opstillingB;
    system.stamoplysningerFacade()->readStringConfig(
        systemNummer, QStringLiteral("BUDGET_BRUGER_OPSTILLING_B"), opstillingB);
    bool ok = false;
    // Blank or unreadable text counts as internal here: "-1" gives external, while "", "0" and
    // "abc" give internal. ok is read last because BudgetLaesBool sets it in the same expression.
    const bool ekstern = !opstillingB.trimmed().isEmpty() && BudgetLaesBool(opstillingB, ok) && ok;
    lbOverskriftOpstilling->setText(ekstern ? QStringLiteral("-  Eksternt  ") : QStringLiteral("-  Internt"));
    mniVisOpstillingB->setChecked(ekstern);
    mniVisOpstillingA->setChecked(!ekstern);

    TBudgetFacadeCO *budget = system.BudgetFacade();
    // The flag lives on the system object, not on the screen, so opening the screen again does not
    // repeat the reset while the flag stays set. It is set after the call, so a reset that throws
    // is tried again next time.
    if (!system.resetVirksomhedsForm()) {
        budget->resetVirksomhedsform(systemNummer);
        system.SetresetVirksomhedsForm(true);
    }
    const bool automatisk = automatiskBeregningAktiv();
    // The button and the menu item exclude each other: with automatic calculation on, the item is
    // checked and the button is hidden and disabled.
    mniBeregnAutomatisk->setChecked(automatisk);
    btnBeregn->setEnabled(!automatisk);
    btnBeregn->setVisible(!automatisk);

    QString virkform;
    system.stamoplysningerFacade()->readStringConfig(systemNummer, QStringLiteral("BUDGET_BRUGER_VIRKFORM"), virkform);
    // ok still holds the previous reading at this point, but BudgetLaesBool overwrites it before
    // it is tested. Blank or unreadable text selects mniPersonlig.
    const bool selskab = BudgetLaesBool(virkform, ok) && ok;
    mniSelskab->setChecked(selskab);
    mniPersonlig->setChecked(!selskab);

    mniVisalleKonti->setChecked(
        system.stamoplysningerFacade()->readIntegerLConfig(system.UserName(), QStringLiteral("BUDGET_BRUGER_VISKONTI"))
        == 1);
    mnIndlsbudgetfraandenejd->setEnabled(budget->findesBudgetKopiOpgave(systemNummer));
    // Both frames report to the screen's own error panel and work with the production grid, so the
    // grid, the panel and the frames must exist by now.
    fmUdvKrit->Initialiser(QStringLiteral("FA"), gridProduktion, fmErrorPanel, false);
    fmDriftskredit->Initialiser(QStringLiteral("FB"), gridProduktion, fmErrorPanel, false);
}

void TfrmBudget::SaetUdskrifter()
{
    // The budget's printout order ("&Udskriv...") once the printouts' screens offer it; the production printout
    // ("Vis udskrift") always. The main window enables both whenever it opens the screen.
    const TSystemKlasse *system = SystemKlasse();
    auto *hoved = system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr;
    // When another module is current, the main window's menu belongs to that one and must not be
    // changed from here.
    if (!hoved || hoved->AktueltModul() != this)
        return;
    const bool bestil = bool(Tjeneste<TBestilBudgetUdskrift>());
    // The state is compared first, since UpdateControlStates comes through here on each of its
    // runs and an unchanged item needs no new call.
    if (QAction *punkt = hoved->findChild<QAction *>(QStringLiteral("mniUdskriv"));
        punkt && punkt->isEnabled() != bestil)
        hoved->AktiverUdskriv(bestil);
    if (QAction *punkt = hoved->findChild<QAction *>(QStringLiteral("mniVisUdskrift2")); punkt && !punkt->isEnabled())
        hoved->AktiverVisUdskrift(true);
}

// Runs from the destructor, so a missing system object or main window is accepted silently.
// BudgetSystem() would throw, and an exception leaving a destructor ends the program.
void TfrmBudget::FormDestroy()
{
    const TSystemKlasse *system = SystemKlasse();
    if (auto *hoved = system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr)
        hoved->SaetVisUdskriftTekst(QString());
}

void TfrmBudget::showEvent(QShowEvent *Event)
{
    TfrmBudgetSuper::showEvent(Event);
    // The first list call is made when the active tab is first shown.
    if (!FVist) {
        // Show events come again whenever the screen is hidden and shown. The flag is set before
        // the load, so a show event arriving during it does not start a second one.
        FVist = true;
        menuEnablinger(aktivFane());
        opdaterSide(aktivFane(), false, true);
        // The lower tab in view shows its frame as it would on a switch to it.
        pagecntrUdvkriterierChange();
    }
}

// Tabs --------------------------------------------------------------------------------------------------------

TfrmBudget::TFane TfrmBudget::aktivFane() const
{
    // Without a current tab the index is -1, and Produktion is used instead.
    const int index = pagecntrlBudget->currentIndex();
    return index < 0 ? fProduktion : TFane(index);
}

QWidget *TfrmBudget::faneSide(TFane Fane) const
{
    switch (Fane) {
    case fProduktion:
        return tabProduktion;
    case fResultat:
        return tabResultat;
    case fFinansiering:
        return tabFinansiering;
    case fBalance:
        return TabBalance;
    case fEgenkapital:
        return tabEgenkapital;
    }
    return nullptr;
}

TQ27TreeGrid *TfrmBudget::faneGrid(TFane Fane) const
{
    switch (Fane) {
    case fProduktion:
        return gridProduktion;
    case fResultat:
        return gridResultat;
    case fFinansiering:
        return gridFinansiering;
    case fBalance:
        return gridBalance;
    case fEgenkapital:
        return gridEgenkapital;
    }
    return nullptr;
}

TQ27TreeGrid *TfrmBudget::aktivGrid() const
{
    return faneGrid(aktivFane());
}

// Switches the screen to the tab just shown. FForrigeFane names the tab being left until it is
// overwritten halfway down, and the steps before and after that point depend on which tab it
// names.
void TfrmBudget::tabShow(TFane Fane)
{
    // Leaving a tab: read-only until shown again, and the current screen column goes with the switch.
    if (TQ27TreeGrid *forrige = faneGrid(FForrigeFane); forrige && FForrigeFane != Fane) {
        forrige->SetKOVEditable(false);
        fanebladSkiftet = true;
        // Leaving the tab has moved its grid to the first column: the column the update saw last counts.
        kolonneVedFaneskift = FSidsteKolonneNr;
    }
    faneGrid(Fane)->SetKOVEditable(true);
    // The level is saved before the reset below overwrites it: when a tab is left on level 2, 2 is
    // kept here although button 1 is then checked.
    detaljeNiveauVedFaneskift = detaljeNiveau();
    // Level 1 is checked while the tab left still counts as shown, so that it returns to level 1.
    rbDetaljeNiveau1->setChecked(true);
    FForrigeFane = Fane;
    switch (Fane) {
    case fResultat:
        valgtKolonneResultat = 0;
        break;
    case fFinansiering:
        valgtKolonneFinansiering = 0;
        break;
    case fBalance:
        valgtKolonneBalance = 0;
        break;
    case fEgenkapital:
        valgtKolonneEgenkapital = 0;
        break;
    case fProduktion:
        break;
    }
    rbKasseOmsaetning->setEnabled(Fane == fResultat || Fane == fFinansiering);
    // Balance and Egenkapital have no cash turnover: the result view comes back, frames included.
    if ((Fane == fBalance || Fane == fEgenkapital) && !rbResultat->isChecked()) {
        // opdaterSide disables this button on Produktion, and click() does nothing on a disabled
        // button, so it is enabled first. click() is used rather than setChecked() because it also
        // emits clicked, on which handlers can act.
        rbResultat->setEnabled(true);
        rbResultat->click();
    }
    menuEnablinger(Fane);
    opdaterSide(Fane, false, true);
    faneGrid(Fane)->setFocus();
    panKontoKoblinger->setVisible(Fane == fResultat || Fane == fFinansiering);
}

// Tells whether a tab's lines must be read again before they are shown. A value outside TFane
// counts as out of date.
bool TfrmBudget::erForaeldet(TFane Fane) const
{
    switch (Fane) {
    case fProduktion:
        return produktionForaeldet;
    case fResultat:
        return resultatForaeldet;
    case fFinansiering:
        return finansieringForaeldet;
    case fBalance:
        return balanceForaeldet;
    case fEgenkapital:
        return egenkapitalForaeldet;
    }
    return true;
}

void TfrmBudget::SaetForaeldet(TFane Fane, bool Foraeldet)
{
    switch (Fane) {
    case fProduktion:
        produktionForaeldet = Foraeldet;
        break;
    case fResultat:
        resultatForaeldet = Foraeldet;
        break;
    case fFinansiering:
        finansieringForaeldet = Foraeldet;
        break;
    case fBalance:
        balanceForaeldet = Foraeldet;
        break;
    case fEgenkapital:
        egenkapitalForaeldet = Foraeldet;
        break;
    }
}

void TfrmBudget::markerAlleForaeldede(bool Foraeldet)
{
    for (TFane fane : {fProduktion, fResultat, fFinansiering, fBalance, fEgenkapital})
        SaetForaeldet(fane, Foraeldet);
}

// Answers whether a full calculation is due, and clears kunVisning in doing so, which makes that a
// one-time exemption; call it once per decision. The Produktion flag plays no part. After
// markerAlleForaeldede(true) the answer is true unless kunVisning was set; once opdaterSide has
// read one of the other four tabs and cleared its flag, the answer is false.
bool TfrmBudget::skalBeregneFuldt()
{
    const bool fuldt
        = !kunVisning && resultatForaeldet && finansieringForaeldet && balanceForaeldet && egenkapitalForaeldet;
    kunVisning = false;
    return fuldt;
}

// Brings one tab up to date together with the panels around it. With FuldBeregning all five tabs
// are marked out of date before the reading starts, but only Fane is read; the others keep their
// mark until they are shown.
void TfrmBudget::opdaterSide(TFane Fane, bool FuldBeregning, bool VisFordeling)
{
    fjernAnlaegsaktivKontoVisning();
    if (FuldBeregning)
        markerAlleForaeldede(true);
    // The flag is cleared after the reading, so if that throws the column set-ups are read on the
    // next update. They come before the grid because its columns depend on them.
    if (kolonneOpsaetningerSkalIndlaeses) {
        indlaesKolonneOpsaetninger();
        kolonneOpsaetningerSkalIndlaeses = false;
    }
    panVis->setVisible(Fane != fProduktion);
    panLikviditet->setVisible(Fane != fProduktion);
    TQ27TreeGrid *grid = faneGrid(Fane);
    {
        TTimeglas timeglas;
        if (Fane == fBalance)
            anlaegskartotekVist = false;
        // An empty grid is read on each update, whether marked or not. A grid with lines is read
        // again only when marked, so going back to an unchanged tab costs no new reading.
        if (grid->listeAlle()->Count() == 0)
            IndlaesFane(Fane);
        else if (erForaeldet(Fane))
            grid->ReloadList(nullptr, [this, Fane] { IndlaesFane(Fane); });
        // Not reached when the reading throws, so the tab stays marked and is tried again next
        // time.
        SaetForaeldet(Fane, false);
        // The asset register is read here only if the reading above has not already shown it.
        // isVisibleTo also answers true when the panel is ready but the screen itself is not yet
        // on display.
        if (Fane == fBalance && panAnlaegsKartotek->isVisibleTo(this) && !anlaegskartotekVist)
            indlaesAnlaegskartotekForAktuelLinie();
    }
    if (VisFordeling)
        visFordelingEfterOpdatering(Fane);
    rbKasseOmsaetning->setEnabled(Fane == fResultat || Fane == fFinansiering);
    rbResultat->setEnabled(Fane != fProduktion);
    // The lower tab in view follows.
    QWidget *nedre = pagecntrUdvkriterier->currentWidget();
    // A lower frame is refreshed only when it is in view and already holds lines; an empty one is
    // left alone. The cash-credit tab has no such test and is updated each time it is in view.
    if (nedre == tabUdvkriterier && fmUdvKrit->grMain->listeAlle() && fmUdvKrit->grMain->listeAlle()->Count() > 0)
        opdaterProduktionsforhold(true);
    else if (nedre == tabDriftskredit && fmDriftskredit->grMain->listeAlle()
        && fmDriftskredit->grMain->listeAlle()->Count() > 0)
        opdaterBudgetoplysninger(true);
    else if (nedre == tabKassekredit)
        opdaterKassekredit();
}

// Owner operations --------------------------------------------------------------------------------------------

int TfrmBudget::AntalKolonner() const
{
    // Answers 0 until the column set-ups have been read.
    return FKolonner ? FKolonner->Count() : 0;
}

TKolonneOpstillingStateCO *TfrmBudget::GetAktuelKolonne() const
{
    // Screen columns are numbered from 1; 0 means that the cursor stands outside them, for which
    // the answer is null.
    const int n = aktuelKolonneNr();
    return n > 0 ? Kolonne(n) : nullptr;
}

// A number below 1 asks about the current column: with the cursor in screen column 2,
// IsKolonneLaast(0) and IsKolonneLaast(2) answer the same. An expected-result task counts as
// locked whatever its own lock says.
bool TfrmBudget::IsKolonneLaast(int KolonneNr) const
{
    // A number without screen column counts as no column, and so as locked.
    const TKolonneOpstillingStateCO *kolonne = KolonneNr < 1 ? GetAktuelKolonne() : Kolonne(KolonneNr);
    if (!kolonne || kolonne->opgType() == budget::OpgaveType::FORVENTETRESULTATOPGAVE)
        return true;
    return kolonne->budgetOpgaveLaast();
}

bool TfrmBudget::IsBalanceKolonneRedigerbar() const
{
    if (aktivFane() != fBalance)
        return false;
    // The grid column is translated to a screen column using the detail level and the chosen
    // detail column, as the same grid column can stand for different screen columns. Results
    // outside 1 to 5 have no task and cannot be edited.
    const int n = balanceKolonneNr(gridBalance->Col(), detaljeNiveau(), valgtKolonneBalance);
    const TKolonneOpstillingStateCO *kolonne = n >= 1 && n <= 5 ? Kolonne(n) : nullptr;
    return kolonne && kolonne->opgType() == budget::OpgaveType::BUDGETOPGAVE;
}

// Gives the detail column chosen on the active tab. Produktion keeps no such choice and answers
// null.
TKolonneOpstillingStateCO *TfrmBudget::GetValgtKolonne() const
{
    switch (aktivFane()) {
    case fResultat:
        return ValgtKolonneAf(valgtKolonneResultat, false);
    case fFinansiering:
        return ValgtKolonneAf(valgtKolonneFinansiering, false);
    case fBalance:
        return ValgtKolonneAf(valgtKolonneBalance, true);
    case fEgenkapital:
        return ValgtKolonneAf(valgtKolonneEgenkapital, false);
    case fProduktion:
        break;
    }
    return nullptr;
}

bool TfrmBudget::IsOpstillingIntern() const
{
    // The menu item's check mark is itself the stored state, set from the settings in FormCreate;
    // there is no separate field to keep in step with it.
    return mniVisOpstillingA->isChecked();
}

void TfrmBudget::OpdaterAktivSide(QObject *Sender)
{
    Q_UNUSED(Sender);
    // A full update marks all five tabs but reads only the active one, so the cost of the others
    // is put off until they are opened.
    opdaterSide(aktivFane(), true, true);
}

// Gives the account source of the current line in the current screen column, or 0 when there is no
// grid, no result line under the cursor or no column from 1 to 5.
int TfrmBudget::GetKontoKilde(TQ27TreeGrid *Grid) const
{
    if (!Grid)
        return 0;
    auto *linie = dynamic_cast<TKOVForretningsKlasse *>(Grid->ObjectOfRow(Grid->Row()));
    const int n = aktuelKolonneNr();
    if (!linie || !linie->ClassType()->InheritsFrom(GetClass(QStringLiteral("TResultatBudgetLinieStateCO"))) || n < 1
        || n > 5)
        return 0;
    // The property is found by a name built from the column number: column 3 reads kontoKildeKol3.
    // This is why the range is tested above.
    return linie->GetPropertyByName(QStringLiteral("kontoKildeKol%1").arg(n)).toInt();
}

void TfrmBudget::anlaegskartotekSavedEvent()
{
    markerAlleForaeldede(true);
    OpdaterAktivSide(this);
}

TQ27TreeGrid *TfrmBudget::GetBalanceGrid() const
{
    return gridBalance;
}

int TfrmBudget::aktueltModul() const
{
    return ModulBudget;
}

// Control states, keys, size and closing ------------------------------------------------------------------------

void TfrmBudget::UpdateControlStates()
{
    TfrmBudgetSuper::UpdateControlStates();
    const TSystemKlasse *system = SystemKlasse();
    // Without a system object the type becomes 0, which hides mniVisalleKonti, as only types 10
    // and 12 see it.
    const int type = system ? system->aktuelBrugertype() : 0;
    mniVisalleKonti->setVisible(type == 10 || type == 12);
    mniVisBeskedVedBudgetStart->setEnabled(beskedVedStart);
    SaetUdskrifter();
    // The name-account hint belongs to the Inv. Finansiering line it was shown for.
    if (navnekontoVindue && (aktivFane() != fFinansiering || gridFinansiering->GetCurrentObject() != FNavnekontoLinie))
        fjernAnlaegsaktivKontoVisning();
    // The account stepping follows the side frame in view; without one both items are hidden.
    opdaterKontoNavigation();
    // The menus' rules hold for their shortcuts too, not only when a menu opens.
    mniRedigerClick();
    mniFunktionerClick();
    const TKolonneOpstillingStateCO *kolonne = GetAktuelKolonne();
    // The item needs a column with a task behind it, the Produktion tab in view and a task that is
    // not locked. The null test stands first because the later ones use the column.
    mniIndlaesFagkalkule->setEnabled(
        kolonne && !kolonne->budgetOpgaveID().isEmpty() && aktivFane() == fProduktion && !kolonne->budgetOpgaveLaast());
    FoelgDetaljeKolonne();
    // The error panel takes room only while it holds errors.
    TSplitterController::OpdaterFejlpanelOgGrid(aktivGrid(), nullptr, fmErrorPanel);
}

// Keeps the detail column in step with the cursor. After a tab change it carries the screen column
// over to the new tab; otherwise it remembers the current column and rebuilds the result tabs when
// the cursor has entered another one.
void TfrmBudget::FoelgDetaljeKolonne()
{
    const TFane fane = aktivFane();
    TQ27TreeGrid *grid = aktivGrid();
    const bool resultat = fane == fResultat || fane == fFinansiering;
    // For tabs other than Resultat this refers to the Finansiering field. It is written only
    // through nyDetalje, which is called only when resultat is true, so the other tabs do not
    // disturb it.
    int &detalje = fane == fResultat ? valgtKolonneResultat : valgtKolonneFinansiering;
    // The tab's columns built again for a new detail column, the position kept.
    const auto nyDetalje = [&](int N, int Kolonne) {
        NyDetaljeKolonne(grid, Kolonne, [&] {
            detalje = N;
            OpbygKolonner(fane);
        });
    };
    if (fanebladSkiftet) {
        // The screen column and detail level of the tab left carry over to the tab shown.
        const int k = BaerKolonneOverFaneskift();
        const int niveau = detaljeNiveau();
        // Each grid places screen column k differently. For k = 3 the cursor goes to grid column 5
        // on Produktion, and on level 1 to column 5 on Resultat and Finansiering, 6 on Balance and
        // 4 on Egenkapital. On level 2 the result tabs are rebuilt with column 3 as detail.
        if (fane == fProduktion)
            grid->SetCurrentCol(2 * k - 1);
        else if (niveau == 1)
            grid->SetCurrentCol(resultat ? k + 2 : (fane == fBalance ? 2 * k : k + 1));
        else if (niveau == 2 && resultat)
            nyDetalje(k, k + 2);
        // Returns before the column is remembered, so the position read from the grid in this pass
        // does not replace the one carried over.
        return;
    }
    // Only real screen columns are remembered. tabShow relies on this number, because the grid
    // being left has already jumped to its first column by then.
    const int n = aktuelKolonneNr();
    if (n >= 1 && n <= 5)
        FSidsteKolonneNr = n;
    // With detail column 2 and the cursor moved into column 4, the columns are rebuilt with 4 as
    // detail; on the next pass the two are equal and nothing happens. Without that comparison each
    // pass would rebuild the grid. A cursor outside the screen columns (0) leaves the detail as it
    // is.
    if (resultat && detaljeNiveau() != 1 && n != 0 && n != detalje)
        nyDetalje(n, grid->Col());
}

// The base class handles its own tabs; this adds the two Egenkapital fields, so the chosen column
// is the same there.
void TfrmBudget::VaelgKolonneVedFaneskift(int K)
{
    TfrmBudgetSuper::VaelgKolonneVedFaneskift(K);
    valgtKolonneEgenkapital = K;
    valgtKolonneEgenkapitalRedigering = K;
}

// Offers a key to one handler after another, the base class first. True means the key is used up
// and goes no further, so the order decides who wins.
bool TfrmBudget::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmBudgetSuper::FormKeyDown(Sender, Event))
        return true;
    // Other modifier bits, such as the one for the numeric keypad, are masked out; otherwise the
    // exact comparisons below would fail for those keys.
    const Qt::KeyboardModifiers mod = Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (mod == (Qt::ControlModifier | Qt::AltModifier) && (Event->key() == Qt::Key_C || Event->key() == Qt::Key_V)) {
        if (Event->key() == Qt::Key_C)
            gridKopiFra();
        else
            gridKopiTil();
        return true;
    }
    // Alt+K and Tab are used up only when the focus has really moved to a frame; if not, they go
    // on to the handlers below.
    if (mod == Qt::AltModifier && Event->key() == Qt::Key_K && SkiftFokusTilRamme())
        return true;
    if (!mod && Event->key() == Qt::Key_Tab && TabTilRamme())
        return true;
    if (LaastKolonneTastet(Event))
        return true;
    // The tab's column steps "<<" and ">>", where they are shown.
    if (mod == Qt::ControlModifier && (Event->key() == Qt::Key_F7 || Event->key() == Qt::Key_F8)) {
        const auto [forrige, naeste] = NavKnapper(aktivFane());
        TQ27Button *knap = Event->key() == Qt::Key_F7 ? forrige : naeste;
        // A hidden or disabled step button is not clicked, but the key is still used up and does
        // not reach the grid.
        if (knap && knap->isVisibleTo(this) && knap->isEnabled())
            knap->click();
        return true;
    }
    if (KlikUdskriftMedCtrl(Event))
        return true;
    return VaelgDetaljeNiveauMedAlt(Event, rbDetaljeNiveau1, rbDetaljeNiveau2, rbDetaljeNiveau3);
}

// Explains to the user why typing in a locked column has no effect, and stops the key. Keys held
// with Ctrl or Alt, and keys without a printable character such as arrows or Backspace, pass
// through, so moving about and shortcuts still work there.
bool TfrmBudget::LaastKolonneTastet(const QKeyEvent *Event)
{
    if ((Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || Event->text().isEmpty()
        || !Event->text().at(0).isPrint())
        return false;
    const TQ27TreeGrid *grid = faneGrid(aktivFane());
    // The column counts only while the grid has the focus, so typing in a frame or search field is
    // not stopped by a locked column behind it.
    const TKolonneOpstillingStateCO *kolonne = grid && grid->HarFokus() ? Kolonne(aktuelKolonneNr()) : nullptr;
    if (!kolonne || !kolonne->budgetOpgaveLaast())
        return false;
    // The error object is owned here and deleted when the method returns.
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0,
        QString::fromUtf8("Budgetopgaven i kolonne %1 er låst og kan ikke rettes.").arg(aktuelKolonneNr())));
    VisFejl(fmErrorPanel, fejl.get());
    return true;
}

void TfrmBudget::resizeEvent(QResizeEvent *Event)
{
    TfrmBudgetSuper::resizeEvent(Event);
    for (TFane fane : {fResultat, fFinansiering, fBalance, fEgenkapital}) {
        // isHidden is false for a panel that is merely on a tab in the background, so those get
        // their new width too and fit when their tab is opened. Balance has two possible side
        // panels, and either of them is reason enough.
        if (!FordelingsPanel(fane)->isHidden() || (fane == fBalance && !panAnlaegsKartotek->isHidden()))
            SaetSidePanelBredde(fane);
    }
}
