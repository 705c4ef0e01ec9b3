/*
 * Builds the screen around the tabs Resultat, Finansiering and Balance, and decides when a tab's
 * lines are fetched again. The constructor makes menus, components and then frames, in that order,
 * while FOpretter holds back tab signals. The first showEvent calls tabShow; from then on a tab
 * change takes the same path into opdaterSide, which loads or reloads the grid, clears the tab's
 * stale flag, refreshes an open detail pane and calls EfterOpdatering. FForaeldet holds one stale
 * flag per tab, and a save in a detail frame sets them all, since a changed account can show on
 * several tabs. On closing, open frames must save before the window may go.
 */
#include "modules/budget/forms/opfoelgning/FBudgetKontrolSuper.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/Q27BitBtn.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Label.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BalanceKontrolLinieStateCO.h"
#include "interfaces/budget/co/BalanceRaabalanceLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "platform/Exception.h"

namespace {

// The two classes of Balance lines share the head fields the node reads.
struct TBalanceHoved
{
    int Niveau = 1;
    budget::UdfoldType Udfold = budget::UdfoldType::UDFOLDMEDSUM;
};

// Tries the two line classes in turn. A null line fails both casts, since dynamic_cast of null
// gives null, and so ends in the exception like a line of a foreign class.
TBalanceHoved BalanceHovedAf(const TKOVForretningsKlasse *Obj)
{
    auto *obj = const_cast<TKOVForretningsKlasse *>(Obj);
    if (auto *k = dynamic_cast<TBalanceKontrolLinieStateCO *>(obj))
        return {k->niveau(), k->udfold()};
    if (auto *r = dynamic_cast<TBalanceRaabalanceLinieStateCO *>(obj))
        return {r->niveau(), r->udfold()};
    throw EKOVFrameworkError(QStringLiteral("TBalanceKontrolNode: %1 is no follow-up balance line")
                                 .arg(Obj ? ClassNameOf(Obj) : QStringLiteral("null")));
}

} // namespace

// The level is read while the base class's arguments are worked out, so a null or foreign line
// throws before any node exists.
TBalanceKontrolNode::TBalanceKontrolNode(TKOVForretningsKlasse *Linie)
    : TNode(true, BalanceHovedAf(Linie).Niveau, kBudgetNodeNavy, Linie)
{ }

// The line's own fold type can veto: with INGENUDFOLD the node reports no children whatever TNode
// holds. For the other types TNode decides. The type is read from the line at each call rather
// than kept in the node.
bool TBalanceKontrolNode::HarBoern() const
{
    return BalanceHovedAf(objekt).Udfold != budget::UdfoldType::INGENUDFOLD && TNode::HarBoern();
}

// Compares by ObjectID and not by address, so a line fetched again counts as the same node as its
// predecessor. A null on either side is unequal, even null against null.
bool TBalanceKontrolNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    return Obj && objekt && Obj->ObjectID() == objekt->ObjectID();
}

// The same id that Equals compares, so key and equality agree; the key is empty for a node without
// a line.
QString TBalanceKontrolNode::Noegle() const
{
    return objekt ? objekt->ObjectID() : QString();
}

// The order of the calls matters: the grids made in OpretKomponenter take the popup menu from
// OpretMenuer, and OpretRammer fills panes and connects buttons that must exist by then. No lines
// are read here; that waits for showEvent.
TfrmBudgetKontrolSuper::TfrmBudgetKontrolSuper(QWidget *Owner)
    : TfrmBudgetSuper(Owner)
{
    setWindowTitle(QStringLiteral("Budget"));
    TilfoejHaengelaase(false);
    OpretMenuer();
    OpretKomponenter();
    OpretRammer();

    // The initial state both screens share: every tab stale, panes and navigation hidden, Resultat first.
    markerAlleForaeldede(true);
    for (TQ27Panel *panel : {panFordeling, panFordelingFinansiering, panFordelingBalance, panAnlaegsKartotek})
        panel->hide();
    for (TQ27Button *knap : {btnNavForrige, btnNavNaeste, btnNavForrigeFinansiering, btnNavNaesteFinansiering,
             btnNavForrigeBalance, btnNavNaesteBalance, btnBeregn})
        knap->hide();
    for (TframeMaanedsfordeling *f : {frmMFResultat, frmMFFinansiering, frmMFBalance})
        f->SetFordelingsLinieVisible(true, false);
    pagecntrlBudget->setCurrentWidget(tabResultat);
    // Until here a currentChanged from building the tabs or choosing Resultat is dropped, so
    // tabShow cannot run on a half-built screen.
    FOpretter = false;
}

TfrmBudgetKontrolSuper::~TfrmBudgetKontrolSuper()
{
    // This body runs before Qt deletes the child objects. Letting go of the controllers here means
    // that no grid is left pointing at one that happens to be deleted first.
    for (TQ27TreeGrid *grid : {gridResultat, gridFinansiering, gridBalance})
        grid->SetKOVLookupObjectController(nullptr);
}

void TfrmBudgetKontrolSuper::OpretMenuer()
{
    mnMain = new QMenuBar(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
    // The bar serves as a holder of menus and is not shown in the form; FletMenu passes it to the
    // main form.
    mnMain->hide();
    // The form holds the items too, so that their shortcuts work wherever its menu is shown.
    const auto punkt = [this](QMenu *Menu, const char *Navn, const char *Caption, bool Afkrydset = false) {
        auto *a = new QAction(QString::fromUtf8(Caption), this);
        a->setObjectName(QString::fromLatin1(Navn));
        // Limits a shortcut to the time when focus is in this form or a child of it, so that F7 to
        // F9 and F11 do not clash with the same keys in another open screen.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (Afkrydset)
            a->setCheckable(true);
        Menu->addAction(a);
        addAction(a);
        return a;
    };
    mniRediger = TilfoejGruppeMenu(mnMain, "mniRediger", "&Rediger", 1);
    mniSlet = new QMenu(QStringLiteral("&Slet"), mniRediger);
    mniSlet->setObjectName(QStringLiteral("mniSlet"));
    mniSlet->menuAction()->setObjectName(QStringLiteral("mniSlet"));
    mniRediger->addMenu(mniSlet);
    mniSletUdvalgteKorrektioner = punkt(mniSlet, "mniSletUdvalgteKorrektioner", "Udvalgte korrektioner");
    mniSletKolonneKorrektioner = punkt(mniSlet, "mniSletKolonneKorrektioner", "Alle korrektioner");
    mniHentUltimoTilPrimo = punkt(mniRediger, "mniHentUltimoTilPrimo", "&Hent sidste års ultimo til primo");
    mniHentUltimoTilPrimo->setEnabled(false);
    mniOpfriskSammenhaeng = punkt(mniRediger, "mniOpfriskSammenhaeng", "Opfrisk sammenhænge mellem faner");
    mniOpfriskSammenhaeng->setShortcut(QKeySequence(Qt::Key_F11));
    mniBeregnAutomatisk = punkt(mniRediger, "mniBeregnAutomatisk", "Beregn automatisk", true);
    // The check marks set while the menus are built are starting values; LaesIndstillinger
    // replaces them with what the server holds.
    mniBeregnAutomatisk->setChecked(true);
    mniPrimoUltimoRegnskab = punkt(mniRediger, "mniPrimoUltimoRegnskab", "Primo fra ultimo regnskab", true);
    mniPrimoRealiseret = punkt(mniRediger, "mniPrimoRealiseret", "Primo fra realiseret", true);
    mniRediger->addSeparator();
    mniForrigeKonto = punkt(mniRediger, "mniForrigeKonto", "&Forrige konto");
    mniForrigeKonto->setShortcut(QKeySequence(Qt::Key_F7));
    mniNaesteKonto = punkt(mniRediger, "mniNaesteKonto", "&Næste konto");
    mniNaesteKonto->setShortcut(QKeySequence(Qt::Key_F8));

    mniVis = TilfoejGruppeMenu(mnMain, "mniVis", "&Vis", 2);
    mniVisAlleAnvendte = punkt(mniVis, "mniVisAlleAnvendte", "Vis &alle / Vis anvendte");
    mniVisAlleAnvendte->setShortcut(QKeySequence(Qt::Key_F9));
    mniUdfoldLinie = punkt(mniVis, "mniUdfoldLinie", "&Udfold linie/ Sammenfold linie");
    mniUdfoldLinie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F9));
    mniUdfoldAlle = punkt(mniVis, "mniUdfoldAlle", "U&dfold alle linier/ Sammenfold alle linier");
    mniUdfoldAlle->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    mniVis->addSeparator();
    mniVisOpstillingB = punkt(mniVis, "mniVisOpstillingB", "Vis &ekstern", true);
    mniVisOpstillingA = punkt(mniVis, "mniVisOpstillingA", "Vis  &intern", true);
    mniVisOpstillingA->setChecked(true);
    mniVis->addSeparator();
    mniPersonlig = punkt(mniVis, "mniPersonlig", "&Personlig", true);
    mniPersonlig->setChecked(true);
    mniSelskab = punkt(mniVis, "mniSelskab", "&Selskab", true);
    N1 = mniVis->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    N1->setVisible(false);
    mniVisNavnekonto = punkt(mniVis, "mniVisNavnekonto", "Vis &Anlægsaktiv konto");
    mniVisNavnekonto->setVisible(false);

    mniFunktioner = TilfoejGruppeMenu(mnMain, "mniFunktioner", "&Funktioner", 3);
    mniBudgetopgaver = punkt(mniFunktioner, "mniBudgetopgaver", "&Budgetopgaver...");
    mniKontoplan = punkt(mniFunktioner, "mniKontoplan", "&Kontoplan...");
    mniKontoplan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    mniVaelgNavnekonto = punkt(mniFunktioner, "mniVaelgNavnekonto", "Vælg &Anlægsaktiv konto...");
    mniGaaTilBalance = punkt(mniFunktioner, "mniGaaTilBalance", "Gå Til Balance");
    SaetMenuHjaelp(mnMain);

    pmKontrol = new QMenu(this);
    pmKontrol->setObjectName(QStringLiteral("pmKontrol"));
    pmiSlet = pmKontrol->addMenu(QStringLiteral("&Slet"));
    pmiSlet->setObjectName(QStringLiteral("pmiSlet"));
    pmiSlet->menuAction()->setObjectName(QStringLiteral("pmiSlet"));
    pmiSletkorrektioner = pmiSlet->addAction(QStringLiteral("Udvalgte korrektioner"));
    pmiSletkorrektioner->setObjectName(QStringLiteral("pmiSletkorrektioner"));
    pmiPrimoUltimoRegnskab = pmKontrol->addAction(QStringLiteral("Primo fra ultimo regnskab"));
    pmiPrimoUltimoRegnskab->setObjectName(QStringLiteral("pmiPrimoUltimoRegnskab"));
    pmiPrimoUltimoRegnskab->setCheckable(true);
    pmiPrimoRealiseret = pmKontrol->addAction(QStringLiteral("Primo fra realiseret"));
    pmiPrimoRealiseret->setObjectName(QStringLiteral("pmiPrimoRealiseret"));
    pmiPrimoRealiseret->setCheckable(true);
    // Inserts ahead of pmiPrimoUltimoRegnskab instead of appending. Repeated inserts before the
    // same item keep the order of the calls, so the popup reads Slet, Vis, Gå til, Vælg and then
    // the two Primo items.
    const auto pmi = [this](const char *Navn, const char *Caption) {
        auto *a = new QAction(QString::fromUtf8(Caption), pmKontrol);
        a->setObjectName(QString::fromLatin1(Navn));
        pmKontrol->insertAction(pmiPrimoUltimoRegnskab, a);
        return a;
    };
    pmiVisNavnekonto = pmi("pmiVisNavnekonto", "Vis &Anlægsaktiv konto...");
    pmiGaaTilBalance = pmi("pmiGaaTilBalance", "Gå til Balance");
    pmiVaelgNavnekonto = pmi("pmiVaelgNavnekonto", "Vælg Anlægsaktiv konto...");

    // Both menus run their handler each time they open, so item states can be worked out for the
    // tab and line of that moment and need not be kept up to date in between.
    connect(mniRediger, &QMenu::aboutToShow, this, [this] { mniRedigerClick(); });
    connect(pmKontrol, &QMenu::aboutToShow, this, [this] { pmKontrolPopup(); });
    connect(mniSletUdvalgteKorrektioner, &QAction::triggered, this, [this] { mniSletUdvalgteKorrektionerClick(); });
    connect(pmiSletkorrektioner, &QAction::triggered, this, [this] { mniSletUdvalgteKorrektionerClick(); });
    connect(mniSletKolonneKorrektioner, &QAction::triggered, this, [this] { mniSletKolonneKorrektionerClick(); });
    connect(mniOpfriskSammenhaeng, &QAction::triggered, this, [this] { mniOpfriskSammenhaengClick(); });
    connect(mniBeregnAutomatisk, &QAction::triggered, this, [this] {
        // The handler decides the check from the state before the click.
        mniBeregnAutomatisk->setChecked(!mniBeregnAutomatisk->isChecked());
        mniBeregnAutomatiskClick();
    });
    // Qt has already flipped a checkable item when triggered arrives. The lambda flips it back, so
    // PrimoFra starts from the state before the click: an unchecked item that is clicked arrives
    // checked, is unchecked again, and PrimoFra then decides on both marks. Punkt and Andet must
    // come from the same menu, as the four calls below pair them.
    const auto primo = [this](QAction *Punkt, QAction *Andet, bool Ultimo) {
        connect(Punkt, &QAction::triggered, this, [this, Punkt, Andet, Ultimo] {
            Punkt->setChecked(!Punkt->isChecked());
            PrimoFra(Ultimo, Punkt, Andet);
        });
    };
    primo(mniPrimoUltimoRegnskab, mniPrimoRealiseret, true);
    primo(mniPrimoRealiseret, mniPrimoUltimoRegnskab, false);
    primo(pmiPrimoUltimoRegnskab, pmiPrimoRealiseret, true);
    primo(pmiPrimoRealiseret, pmiPrimoUltimoRegnskab, false);
    connect(mniForrigeKonto, &QAction::triggered, this, [this] { FlytKonto(-1); });
    connect(mniNaesteKonto, &QAction::triggered, this, [this] { FlytKonto(1); });
    // F9 switches between two filters. From Alle it goes to Anvendte; from Anvendte or Oversigt it
    // goes to Alle.
    connect(mniVisAlleAnvendte, &QAction::triggered, this,
        [this] { VaelgFilter(rbVisAlle->isChecked() ? rbVisAnvendte : rbVisAlle); });
    connect(mniUdfoldLinie, &QAction::triggered, this, [this] {
        TQ27TreeGrid *grid = aktivGrid();
        if (TKOVForretningsKlasse *linie = grid->GetCurrentObject()) {
            const int i = grid->NodeIndex(linie);
            // An index below zero must not reach Items; the test sends that case to Expand
            // instead.
            if (i >= 0 && grid->nodeListe()->Items(i)->udfoldet)
                grid->Collapse(linie);
            else
                grid->Expand(linie);
            grid->OpdaterVisning();
        }
    });
    connect(mniUdfoldAlle, &QAction::triggered, this, [this] {
        TQ27TreeGrid *grid = aktivGrid();
        if (grid->allExpanded())
            grid->CollapseAll();
        else
            grid->ExpandAll();
        grid->OpdaterVisning();
    });
    connect(mniVisOpstillingB, &QAction::triggered, this, [this] { VaelgOpstilling(true); });
    connect(mniVisOpstillingA, &QAction::triggered, this, [this] { VaelgOpstilling(false); });
    connect(mniPersonlig, &QAction::triggered, this, [this] { VaelgVirkform(false); });
    connect(mniSelskab, &QAction::triggered, this, [this] { VaelgVirkform(true); });
    connect(mniBudgetopgaver, &QAction::triggered, this, [this] { mniBudgetopgaverClick(); });
    connect(mniKontoplan, &QAction::triggered, this, [this] { mniKontoplanClick(); });
    connect(mniFunktioner, &QMenu::aboutToShow, this, [this] { mniFunktionerClick(); });
    for (QAction *a : {mniVisNavnekonto, pmiVisNavnekonto})
        connect(a, &QAction::triggered, this, [this] { mniVisNavnekontoClick(); });
    for (QAction *a : {mniVaelgNavnekonto, pmiVaelgNavnekonto})
        connect(a, &QAction::triggered, this, [this] { mniVaelgNavnekontoClick(); });
    for (QAction *a : {mniGaaTilBalance, pmiGaaTilBalance})
        connect(a, &QAction::triggered, this, [this] { mniGaaTilBalanceClick(); });
}

void TfrmBudgetKontrolSuper::OpretKomponenter()
{
    using namespace Q27Layout;

    // The splitter and panTop are made ahead of Build because the layout takes them as finished
    // widgets. The content of panTop follows in a Build call of its own.
    Q27Splitter1 = new QSplitter(Qt::Vertical);
    Q27Splitter1->setObjectName(QStringLiteral("Q27Splitter1"));
    // Neither the tabs nor the lower area with the error panel can be dragged down to nothing.
    Q27Splitter1->setChildrenCollapsible(false);
    panTop = new TQ27Panel(this);
    panTop->setObjectName(QStringLiteral("panTop"));

    Build(this,
        Column(
            {
                Widget(panTop),
                Row({Q27_CONTROL(panFilter).NoFrame().Layout(Row(
                         {Label(QStringLiteral("Vis linjer:")), Q27_CONTROL(rbVisAlle).Caption(QStringLiteral("&Alle")),
                             Q27_CONTROL(rbVisAnvendte).Caption(QStringLiteral("Anven&dte")),
                             Q27_CONTROL(rbOversigt).Caption(QStringLiteral("Oversigt")).Enabled(false),
                             Q27_CONTROL(btnBeregn).Caption(QStringLiteral("Beregn")).NoAutoDefault()})
                                                                 .Margins(0)),
                    Spacing(16), DetaljeNiveauPanel(nullptr), Spacing(16),
                    LikviditetPanel(panLikRegnskab, "panLikRegnskab"), Stretch(1)}),
                Widget(Q27Splitter1).Stretch(1),
            })
            .Margins(4)
            .Spacing(4));
    Build(panTop,
        Row({Q27_CONTROL(lbOverskrift1), Q27_CONTROL(lbOverskriftOpstilling).Caption(QStringLiteral("-  Internt")),
                Stretch(1)})
            .Margins(0)
            .Spacing(8));

    SaetOverskriftSkrift(lbOverskrift1, lbOverskriftOpstilling);
    // These starting choices are made before OpretRammer connects the buttons, so they start no
    // loading.
    rbVisAnvendte->setChecked(true);
    rbDetaljeNiveau1->setChecked(true);
    rbKasseOmsaetning->setChecked(true);

    pagecntrlBudget = OpretFaneblade(Q27Splitter1);
    TilfoejDetaljeFaner(false);

    panNederst = new QWidget(Q27Splitter1);
    panNederst->setObjectName(QStringLiteral("panNederst"));
    fmErrorPanel = new TfmErrorPanel(panNederst);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    nederstLayout = new QVBoxLayout(panNederst);
    nederstLayout->setContentsMargins(0, 0, 0, 0);
    nederstLayout->setSpacing(2);
    nederstLayout->addWidget(fmErrorPanel);
    // The order fixes the tabs as index 0 and the lower area as index 1. The stretch factors below
    // and the sizes in showEvent count on it.
    Q27Splitter1->addWidget(pagecntrlBudget);
    Q27Splitter1->addWidget(panNederst);
    // When the window grows, the extra height is shared three to one in favour of the tabs.
    Q27Splitter1->setStretchFactor(0, 3);
    Q27Splitter1->setStretchFactor(1, 1);

    // Gives each tab a controller with its own edit session, so that edits on one tab are not
    // mixed with those of another. The references let the helper fill the member pointers
    // directly.
    const auto controller = [this](TKOVObjectController *&Poc, const char *PocNavn, TKOVEditSession *&Es,
                                const char *EsNavn, const char *Klasse) {
        Q27Layout::ObjectController(Poc, PocNavn)
            .Class(QString::fromLatin1(Klasse))
            .Session(Q27Layout::EditSession(Es, EsNavn))
            .Owner(this);
    };
    controller(
        pocResultatKontrol, "pocResultatKontrol", esResultatKontrol, "esResultatKontrol", "TKOVForretningsKlasse");
    controller(pocFinansieringKontrol, "pocFinansieringKontrol", esFinansieringKontrol, "esFinansieringKontrol",
        "TKOVForretningsKlasse");
    // The class named is the common base, since the Balance grid can hold two kinds of line, as
    // BalanceHovedAf shows.
    controller(pocBalanceKontrol, "pocBalanceKontrol", esBalanceKontrol, "esBalanceKontrol", "TKOVForretningsKlasse");
    // The controllers must exist by now, because OpretGrid looks its tab's controller up and hands
    // it to the grid.
    OpretGrid(gridResultat, fResultat);
    OpretGrid(gridFinansiering, fFinansiering);
    OpretGrid(gridBalance, fBalance);

    // The page index is cast straight to TFane, so the pages must stand in the order of the enum.
    // Qt sends -1 when no page is left, which the test keeps out.
    connect(pagecntrlBudget, &QTabWidget::currentChanged, this, [this](int Index) {
        if (!FOpretter && Index >= 0)
            tabShow(TFane(Index));
    });
    connect(pagecntrlBudget, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { pmKontrol->popup(pagecntrlBudget->mapToGlobal(Punkt)); });
}

// Ties a grid to the screen's shared handlers. Each callback carries its tab by value, since it is
// called long after this method has returned, and so one set of handlers can serve the three
// grids.
void TfrmBudgetKontrolSuper::OpretGrid(TQ27TreeGrid *Grid, TFane Fane)
{
    IndstilFaneGrid(Grid, Controller(Fane), pmKontrol);
    QFont skrift(QStringLiteral("Arial"));
    // A size in pixels rather than points keeps the text from changing with the screen's logical
    // DPI.
    skrift.setPixelSize(13);
    Grid->setFont(skrift);

    Grid->SetOnKOVGetValue([this, Fane](QObject *, TKOVForretningsKlasse *Obj, int Kol, QVariant &Value) {
        Value = CelleVaerdi(Fane, Obj, Kol);
    });
    // This event and several below give the column as text, unlike the value events, which give a
    // number. toInt turns "3" into 3 and gives 0 for text that is no number, so the handlers must
    // cope with 0.
    Grid->SetOnKOVCellColors([this, Fane](TKOVForretningsKlasse *Obj, const QString &Kol, QColor &Baggrund,
                                 QColor &Forgrund) { CelleFarver(Fane, Obj, Kol.toInt(), Baggrund, Forgrund); });
    Grid->SetOnKOVCellFont(
        [](TKOVForretningsKlasse *Obj, const QString &, QFont &Skrift) { TfrmBudget::gridKOVCellFont(Obj, Skrift); });
    Grid->SetOnKOVNumberPresentation([this, Fane](TKOVForretningsKlasse *Obj, const QString &Kol, double,
                                         QString &Tekst) { TalTekst(Fane, Obj, Kol.toInt(), Tekst); });
    Grid->SetOnKOVFieldEditAllowed([this, Fane](TKOVForretningsKlasse *Obj, const QString &Kol, bool &Tilladt) {
        Tilladt = FeltRedigerbar(Fane, Obj, Kol.toInt());
    });
    Grid->SetOnKOVSetValue([this, Fane](TKOVForretningsKlasse *Obj, int Kol, const QVariant &Vaerdi, TKOVError *&) {
        GemVaerdi(Fane, Obj, Kol, Vaerdi);
    });
    Grid->SetOnKOVNewValue([this, Fane](TKOVForretningsKlasse *Obj, const QString &Kol, TKOVError *&) {
        NyVaerdi(Fane, Obj, Kol.toInt());
    });
    Grid->SetOnDblClick([this, Fane, Grid](QObject *) { gridDblClick(Fane, Grid->Row()); });
    // The text column's option (F4) opens the chart of accounts, as "&Kontoplan..." does.
    Grid->RegistrerVisMulighedId(0, [this](TVisMulighederController *) { mniKontoplanClick(); });
    Controller(Fane)->SetOnKOVChange([this, Fane](QObject *) { LinieSkiftet(Fane); });
}

void TfrmBudgetKontrolSuper::OpretRammer()
{
    const auto placer = [](TQ27Panel *Panel, QWidget *Ramme, const char *Navn) {
        Ramme->setObjectName(QString::fromLatin1(Navn));
        TfrmBudget::PlacerRamme(Panel, Ramme);
    };
    // The assignment inside the argument sets the member and hands the same frame on to be named
    // and placed in its pane.
    placer(panFordeling, frmMFResultat = new TframeMaanedsfordeling(this), "frmMFResultat");
    placer(panFordelingFinansiering, frmMFFinansiering = new TframeMaanedsfordeling(this), "frmMFFinansiering");
    placer(panFordelingBalance, frmMFBalance = new TframeMaanedsfordeling(this), "frmMFBalance");
    placer(panAnlaegsKartotek, frmAKBalance = new TfmAnlaegsKartotek(this), "frmAKBalance");
    // Frame and grid must belong to the same tab, since Fordeling finds the frame by tab and
    // expects it to work on that tab's lines.
    frmMFResultat->Grid = gridResultat;
    frmMFFinansiering->Grid = gridFinansiering;
    frmMFBalance->Grid = gridBalance;
    // The frames' own account buttons step through the tab's accounts.
    for (TframeMaanedsfordeling *f : {frmMFResultat, frmMFFinansiering, frmMFBalance}) {
        connect(f->btnForrigeKonto, &QAbstractButton::clicked, this, [this] { FlytKonto(-1); });
        connect(f->btnNaesteKonto, &QAbstractButton::clicked, this, [this] { FlytKonto(1); });
    }
    connect(frmAKBalance->btnForrigeKonto, &QAbstractButton::clicked, this, [this] { FlytKonto(-1); });
    connect(frmAKBalance->btnNaesteKonto, &QAbstractButton::clicked, this, [this] { FlytKonto(1); });

    // toggled is sent by the button that goes off as well as by the one that goes on. The test
    // keeps the latter, so a change from level 1 to 3 runs the shared handler once. Unlike clicked
    // it also reacts when code changes the level, as tabShow does.
    for (TQ27RadioButton *niveau : {rbDetaljeNiveau1, rbDetaljeNiveau2, rbDetaljeNiveau3}) {
        connect(niveau, &QAbstractButton::toggled, this, [this](bool Valgt) {
            if (Valgt)
                rbDetaljeNiveau1Click();
        });
    }
    const std::pair<TQ27Button *, std::pair<TFane, int>> knapper[] = {
        {btnNavForrige, {fResultat, -1}},
        {btnNavNaeste, {fResultat, 1}},
        {btnNavForrigeFinansiering, {fFinansiering, -1}},
        {btnNavNaesteFinansiering, {fFinansiering, 1}},
        {btnNavForrigeBalance, {fBalance, -1}},
        {btnNavNaesteBalance, {fBalance, 1}},
    };
    // The step is copied into t because trin refers into the local table, which is gone when the
    // button is clicked.
    for (const auto &[knap, trin] : knapper)
        connect(knap, &QAbstractButton::clicked, this, [this, t = trin] { NavKolonne(t.first, t.second); });
    // clicked answers the user alone. Code can therefore set a filter with setChecked, as tabShow
    // does for Balance, without starting VaelgFilter.
    for (TQ27RadioButton *filter : {rbVisAlle, rbVisAnvendte, rbOversigt}) {
        connect(filter, &QAbstractButton::clicked, this, [this, filter] { VaelgFilter(filter); });
    }
    connect(rbKasseOmsaetning, &QAbstractButton::clicked, this, [this] { VaelgFilter(rbKasseOmsaetning); });
    connect(rbResultat, &QAbstractButton::clicked, this, [this] { VaelgFilter(rbResultat); });
    // The button does the same work as F11. LaesIndstillinger shows it when automatic calculation
    // is off.
    connect(btnBeregn, &QAbstractButton::clicked, this, [this] { mniOpfriskSammenhaengClick(); });
    connect(fmErrorPanel->listFejl, &QTreeWidget::itemClicked, this, [this] { fmErrorPanel->RydFejl(); });
}

// Without a system object, or with a main window of another class, the merge is skipped but the
// titles are still set. The heading inside the form gets the plain Titel; the window title gets
// the copy that TilfoejBudgetVersion may have changed.
void TfrmBudgetKontrolSuper::FletMenu(const QString &Titel, const QString &Hjaelp)
{
    QString caption = Titel;
    TSystemKlasse *system = SystemKlasse();
    if (auto *hoved = system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr) {
        hoved->FletMenu(mnMain, Hjaelp);
        hoved->TilfoejBudgetVersion(caption);
        hoved->SaetVisUdskriftTekst(QStringLiteral("Vis &udskrift fra skærmbillede"));
    }
    lbOverskrift1->setText(Titel);
    setWindowTitle(caption);
}

// Reads the user's choices for the current member system and carries them over to menus, heading
// and button. SystemKlasse() must return an object, as it is used at once.
void TfrmBudgetKontrolSuper::LaesIndstillinger()
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    QString tekst;
    MedGenforsoeg([&] {
        system->stamoplysningerFacade()->readStringConfig(
            systemNummer, QStringLiteral("BUDGET_BRUGER_OPSTILLING_B"), tekst);
    });
    const bool ekstern = TUtil::SandhedsTekst(tekst);
    lbOverskriftOpstilling->setText(ekstern ? QStringLiteral("-  Eksternt  ") : QStringLiteral("-  Internt"));
    // The pair is set from one value, so exactly one of the two is checked. IsOpstillingIntern
    // reads its answer from these marks.
    mniVisOpstillingB->setChecked(ekstern);
    mniVisOpstillingA->setChecked(!ekstern);
    // The reset is made once for as long as the system object keeps its flag. It comes before
    // BUDGET_BRUGER_VIRKFORM is read, so the value read is the one after the reset. The flag is
    // set after the call, so a call that throws is tried again at the next opening.
    if (!system->resetVirksomhedsForm()) {
        MedGenforsoeg([&] { system->BudgetFacade()->resetVirksomhedsform(systemNummer); });
        system->SetresetVirksomhedsForm(true);
    }
    // Emptied so that the answer to the first setting cannot pass for the second, should the call
    // leave the text untouched.
    tekst.clear();
    MedGenforsoeg([&] {
        system->stamoplysningerFacade()->readStringConfig(
            systemNummer, QStringLiteral("BUDGET_BRUGER_VIRKFORM"), tekst);
    });
    const bool selskab = TUtil::SandhedsTekst(tekst);
    mniSelskab->setChecked(selskab);
    mniPersonlig->setChecked(!selskab);
    // If the call ends without a value, automatic calculation is assumed, and Beregn then stays
    // hidden.
    const bool automatisk = KaldOgVisFejl(fmErrorPanel,
        [&] {
            return MedGenforsoeg([&] { return system->BudgetFacade()->isAutomatiskBeregningAktiveret(systemNummer); });
        },
        {.KastUdenFejl = false})
                                .value_or(true);
    mniBeregnAutomatisk->setChecked(automatisk);
    btnBeregn->setEnabled(!automatisk);
    btnBeregn->setVisible(!automatisk);
}

void TfrmBudgetKontrolSuper::showEvent(QShowEvent *Event)
{
    TfrmBudgetSuper::showEvent(Event);
    // The first list call is made when the Resultat tab is first shown.
    if (!FVist) {
        // Set before tabShow, so that another show event during the first load does not start a
        // second one.
        FVist = true;
        // The grids take most of the height; the lower area what is left.
        const int hoejde = std::max(Q27Splitter1->height(), 400);
        // A height of 1000 gives 700 and 300. The floor of 400 gives 280 and 120, which keeps the
        // proportion when the splitter has not got its real height yet.
        Q27Splitter1->setSizes({hoejde * 7 / 10, hoejde * 3 / 10});
        tabShow(aktivFane());
    }
}

// Tabs ---------------------------------------------------------------------------------------------------------

TfrmBudgetKontrolSuper::TFane TfrmBudgetKontrolSuper::aktivFane() const
{
    // The index is -1 when there is no current page; that and an index past the third page fall
    // back to Resultat, so the result can be used to index FForaeldet.
    const int i = pagecntrlBudget->currentIndex();
    return i < 0 || i > 2 ? fResultat : TFane(i);
}

// What is neither fResultat nor fFinansiering counts as Balance. Session, Controller and Valgt
// choose the same way, so a new tab has to be added to all four.
TQ27TreeGrid *TfrmBudgetKontrolSuper::faneGrid(TFane Fane) const
{
    return Fane == fResultat ? gridResultat : Fane == fFinansiering ? gridFinansiering : gridBalance;
}

TKOVEditSession *TfrmBudgetKontrolSuper::Session(TFane Fane) const
{
    return Fane == fResultat ? esResultatKontrol : Fane == fFinansiering ? esFinansieringKontrol : esBalanceKontrol;
}

TKOVObjectController *TfrmBudgetKontrolSuper::Controller(TFane Fane) const
{
    return Fane == fResultat ? pocResultatKontrol : Fane == fFinansiering ? pocFinansieringKontrol : pocBalanceKontrol;
}

// Returns a reference, so that a caller can set the choice as well as read it. Zero means that no
// column is chosen.
int &TfrmBudgetKontrolSuper::Valgt(TFane Fane)
{
    return Fane == fResultat    ? valgtKolonneResultat
        : Fane == fFinansiering ? valgtKolonneFinansiering
                                : valgtKolonneBalance;
}

// Leaves the old tab and opens the new one. FForrigeFane names the tab being left until it is
// overwritten halfway down, so whatever concerns the old tab must stay above that assignment.
void TfrmBudgetKontrolSuper::tabShow(TFane Fane)
{
    if (FForrigeFane != Fane) {
        faneGrid(FForrigeFane)->SetKOVEditable(false);
        fanebladSkiftet = true;
    }
    TQ27TreeGrid *grid = faneGrid(Fane);
    grid->SetKOVEditable(true);
    // Must be read before level 1 is chosen below, or the level the user came from is lost.
    detaljeNiveauVedFaneskift = detaljeNiveau();
    const int n = KolonneNrPaaFane(FForrigeFane);
    // With no column chosen on the old tab, column 1 is remembered.
    kolonneVedFaneskift = n >= 1 ? n : 1;
    FForrigeFane = Fane;
    rbDetaljeNiveau1->setChecked(true);
    Valgt(Fane) = 0;
    if (Fane == fBalance) {
        // The choice moves to rbResultat before rbKasseOmsaetning is disabled, so that the
        // disabled button is not the checked one. It stays on rbResultat when the user leaves
        // Balance.
        rbResultat->setChecked(true);
        for (TframeMaanedsfordeling *f : {frmMFResultat, frmMFFinansiering, frmMFBalance})
            f->SetFordelingsLinieVisible(true, true);
        rbKasseOmsaetning->setEnabled(false);
    } else {
        rbKasseOmsaetning->setEnabled(true);
        rbResultat->setEnabled(true);
    }
    // The menus by tab: the recalculation and the popup's correction delete need the right to update.
    const bool ret = HarOpdateringsAdgang(QLatin1Char('E'), false);
    mniOpfriskSammenhaeng->setEnabled(ret);
    pmiSletkorrektioner->setEnabled(ret && Fane != fBalance);
    mniHentUltimoTilPrimo->setEnabled(false);
    // The name-account items belong with Inv. Finansiering; opening the menus narrows them.
    for (QAction *a : {mniVisNavnekonto, pmiVisNavnekonto, mniVaelgNavnekonto, pmiVaelgNavnekonto, mniGaaTilBalance,
             pmiGaaTilBalance})
        a->setEnabled(Fane == fFinansiering);
    // False leaves the stale flags as they are: a tab that has lines and is not stale is shown
    // without fetching them again.
    opdaterSide(false);
    grid->setFocus();
}

void TfrmBudgetKontrolSuper::markerAlleForaeldede(bool Foraeldet)
{
    for (bool &f : FForaeldet)
        f = Foraeldet;
}

// Asks for a full calculation when all tabs are stale and the change is more than a filter. With
// flags 1,1,1 the answer is true; once Resultat is loaded they are 0,1,1 and the next tab gets
// false, so the full calculation is not repeated per tab. Asking uses up kunFilter, so call it
// once per load and keep the result.
bool TfrmBudgetKontrolSuper::skalBeregneFuldt()
{
    const bool fuldt = !kunFilter && FForaeldet[0] && FForaeldet[1] && FForaeldet[2];
    kunFilter = false;
    return fuldt;
}

// Brings the current tab up to date. FuldBeregning marks all tabs stale first, so the others are
// fetched again when they are next opened.
void TfrmBudgetKontrolSuper::opdaterSide(bool FuldBeregning)
{
    FrigivNavnekontoHint();
    if (FuldBeregning)
        markerAlleForaeldede(true);
    FoerOpdatering();
    const TFane fane = aktivFane();
    TQ27TreeGrid *grid = faneGrid(fane);
    // Locked while the lines are fetched, so that a click on a filter or level cannot start
    // another load inside this one.
    for (TQ27RadioButton *knap : {rbVisAlle, rbVisAnvendte, rbDetaljeNiveau1, rbDetaljeNiveau2, rbDetaljeNiveau3})
        knap->setEnabled(false);
    panVis->show();
    {
        // The block bounds the life of timeglas, which is gone before the buttons are enabled and
        // EfterOpdatering runs.
        TTimeglas timeglas;
        // Cleared before the load and tested after it. If something during the load has already
        // shown the account and set the flag, the pane is not filled a second time below.
        if (fane == fBalance)
            anlaegskartotekVist = false;
        // An empty list is filled directly, whatever its stale flag says, so a tab without lines
        // asks again at each visit. A list with lines goes through ReloadList, and just when it is
        // stale.
        if (grid->listeAlle()->Count() == 0)
            IndlaesFane(fane);
        else if (FForaeldet[fane])
            grid->ReloadList(nullptr, [this, fane] { IndlaesFane(fane); });
        // Cleared after the load and not before: a load that throws leaves the tab stale, and
        // skalBeregneFuldt, when asked during the load, still sees this tab's flag.
        FForaeldet[fane] = false;
        // An open pane may show figures from before the load, so its account is shown anew.
        // Balance is handled apart because it has two panes.
        if (PanelVist(fane) && fane != fBalance)
            VisKontoIRamme(fane);
        if (fane == fBalance && (panFordelingBalance->isVisible() || panAnlaegsKartotek->isVisible())
            && !anlaegskartotekVist)
            VisKontoIRamme(fane);
    }
    for (TQ27RadioButton *knap : {rbVisAlle, rbVisAnvendte, rbDetaljeNiveau1, rbDetaljeNiveau2, rbDetaljeNiveau3})
        knap->setEnabled(true);
    EfterOpdatering();
}

// Owner operations ---------------------------------------------------------------------------------------------

int TfrmBudgetKontrolSuper::AntalKolonner() const
{
    // Columns past the fifth are ignored: seven give 5. Before any columns are loaded the count is
    // 0.
    return FKolonner ? std::min(FKolonner->Count(), 5) : 0;
}

// Searches from the right for the last column with a task of its own. Gaps count: with tasks in
// columns 1 and 3 and a DEFAULTOPGAVE in 2, the result is 3. It is 0 when no column has one.
int TfrmBudgetKontrolSuper::AntalBrugteKolonner() const
{
    for (int n = AntalKolonner(); n >= 1; --n) {
        if (Kolonne(n) && Kolonne(n)->opgType() != budget::OpgaveType::DEFAULTOPGAVE)
            return n;
    }
    return 0;
}

// The tabs differ when nothing is chosen: Resultat gives null, while Finansiering and Balance fall
// back to column 1. Callers must therefore test for null.
TKolonneOpstillingStateCO *TfrmBudgetKontrolSuper::GetAktuelKolonne() const
{
    switch (aktivFane()) {
    case fResultat:
        return valgtKolonneResultat > 0 ? Kolonne(valgtKolonneResultat) : nullptr;
    case fFinansiering:
        return Kolonne(valgtKolonneFinansiering >= 1 && valgtKolonneFinansiering <= 5 ? valgtKolonneFinansiering : 1);
    case fBalance: {
        const int b = valgtKolonneBalance >= 1 && valgtKolonneBalance <= 9 ? valgtKolonneBalance : 1;
        // Two grid columns on Balance share one task column: 1 and 2 give 1, 3 and 4 give 2, up to
        // 9, which gives 5.
        return Kolonne((b + 1) / 2);
    }
    }
    return nullptr;
}

// A number below 1 asks about the current column. A missing column counts as locked, so a caller
// that checks this first does not edit without a task.
bool TfrmBudgetKontrolSuper::IsKolonneLaast(int KolonneNr) const
{
    const TKolonneOpstillingStateCO *kolonne = KolonneNr < 1 ? GetAktuelKolonne() : Kolonne(KolonneNr);
    return !kolonne || kolonne->budgetOpgaveLaast();
}

// Passes the raw choice on, without the fallback to column 1 that GetAktuelKolonne makes. True
// goes with Balance, where the numbers run two to a task column.
TKolonneOpstillingStateCO *TfrmBudgetKontrolSuper::GetValgtKolonne() const
{
    switch (aktivFane()) {
    case fResultat:
        return ValgtKolonneAf(valgtKolonneResultat, false);
    case fFinansiering:
        return ValgtKolonneAf(valgtKolonneFinansiering, false);
    case fBalance:
        return ValgtKolonneAf(valgtKolonneBalance, true);
    }
    return nullptr;
}

// Called after a frame has saved a distribution. The lines are fetched again first, and then the
// frame is led back to the account, so that it shows the new figures. KontoGrund 0 means there is
// no account to return to.
void TfrmBudgetKontrolSuper::maanedsfordelingSavedEvent(int KontoGrund, int KontoSpec)
{
    markerAlleForaeldede(true);
    OpdaterAktivSide(this);
    if (KontoGrund == 0)
        return;
    if (TframeMaanedsfordeling *ramme = Fordeling(aktivFane())) {
        // Fills the search field and runs its exit handler, so the account is looked up the same
        // way as when the user types it and leaves the field.
        ramme->Q27KontoNrEditSoeg->setText(TframeMaanedsfordeling::KontoTekst(KontoGrund, KontoSpec));
        ramme->Q27KontoNrEditSoegExit(this);
    }
}

bool TfrmBudgetKontrolSuper::IsOpstillingIntern() const
{
    return mniVisOpstillingA->isChecked();
}

void TfrmBudgetKontrolSuper::OpdaterAktivSide(QObject *Sender)
{
    Q_UNUSED(Sender);
    opdaterSide(true);
}

void TfrmBudgetKontrolSuper::anlaegskartotekSavedEvent()
{
    markerAlleForaeldede(true);
    OpdaterAktivSide(this);
}

TQ27TreeGrid *TfrmBudgetKontrolSuper::GetBalanceGrid() const
{
    return gridBalance;
}

QString TfrmBudgetKontrolSuper::BeloebEnhed(TKOVForretningsKlasse *Linie, int N) const
{
    Q_UNUSED(Linie);
    Q_UNUSED(N);
    return {};
}

// Shows the coded message as a question and is true when ShowError returns 6. Any other answer, or
// no system object, counts as a no. The message is lent to ShowError and deleted when this method
// returns.
bool TfrmBudgetKontrolSuper::Spoerg(int Kode, const QStringList &Parametre)
{
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(QString(), Kode, QString(), Parametre));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    TSystemKlasse *system = SystemKlasse();
    return system && system->ShowError(spoergsmaal.get(), nullptr) == 6;
}

// Control states, keys, size and closing -------------------------------------------------------------------------

void TfrmBudgetKontrolSuper::UpdateControlStates()
{
    TfrmBudgetSuper::UpdateControlStates();
    // isVisible is false for a pane on a tab that is not in front, so just the current tab's panes
    // count. The two account steps are offered while such a pane is open.
    const bool panel = panFordeling->isVisible() || panFordelingFinansiering->isVisible()
        || panFordelingBalance->isVisible() || panAnlaegsKartotek->isVisible();
    mniForrigeKonto->setVisible(panel);
    mniNaesteKonto->setVisible(panel);
    FoelgDetaljeKolonne();
    TSplitterController::OpdaterFejlpanelOgGrid(aktivGrid(), nullptr, fmErrorPanel);
}

// The handlers are asked in turn and the first that uses the key ends the search, so the base
// class goes first and the detail levels last.
bool TfrmBudgetKontrolSuper::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmBudgetSuper::FormKeyDown(Sender, Event))
        return true;
    if (KlikUdskriftMedCtrl(Event))
        return true;
    // Masks out other modifiers, such as the keypad's, so that the comparison below is exact:
    // Alt+K matches, Ctrl+Alt+K does not.
    const Qt::KeyboardModifiers mod = Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // If the focus cannot be moved to a frame, the key is not used up and goes on to the level
    // shortcuts.
    if (mod == Qt::AltModifier && Event->key() == Qt::Key_K && SkiftFokusTilRamme())
        return true;
    return VaelgDetaljeNiveauMedAlt(Event, rbDetaljeNiveau1, rbDetaljeNiveau2, rbDetaljeNiveau3);
}

void TfrmBudgetKontrolSuper::resizeEvent(QResizeEvent *Event)
{
    TfrmBudgetSuper::resizeEvent(Event);
    // The grid beside a pane keeps room for its account texts and the chosen column, drawn in the
    // desktop's wider font.
    const auto bredde = [](QWidget *Side, int Fradrag) { return std::max(300, Side->width() - Fradrag); };
    // A tab 1400 wide gives a pane of 780 here and 860 on Balance. Below 920, or 840 on Balance,
    // the floor of 300 holds and the grid gives way instead. The widths are fixed, so they must be
    // set again at each resize.
    panFordeling->setFixedWidth(bredde(tabResultat, 620));
    panFordelingFinansiering->setFixedWidth(bredde(tabFinansiering, 620));
    panFordelingBalance->setFixedWidth(bredde(TabBalance, 540));
    panAnlaegsKartotek->setFixedWidth(bredde(TabBalance, 540));
}

// Stops at the first frame that cannot save and returns false; what earlier frames saved stays
// saved. Frames that are not open, or hold no account, do not stand in the way.
bool TfrmBudgetKontrolSuper::GemRammernesAendringer()
{
    // Months typed in an open distribution pane and edits of the asset register are kept by their frames
    // until these save them; a cell of the grids is saved as soon as it is left.
    const std::pair<TQ27Panel *, TframeMaanedsfordeling *> fordelinger[] = {{panFordeling, frmMFResultat},
        {panFordelingFinansiering, frmMFFinansiering}, {panFordelingBalance, frmMFBalance}};
    for (const auto &[panel, ramme] : fordelinger) {
        // isVisibleTo asks whether the pane would show if this form did, so an open pane is saved
        // even while the form itself is hidden. GemAendringer stands last, so it is called just
        // for an active frame in an open pane.
        if (panel->isVisibleTo(this) && ramme->Aktiveret && !ramme->GemAendringer())
            return false;
    }
    if (panAnlaegsKartotek->isVisibleTo(this) && frmAKBalance->kontoVist() && !frmAKBalance->GemAendringer())
        return false;
    return true;
}

void TfrmBudgetKontrolSuper::closeEvent(QCloseEvent *Event)
{
    // The visible frames save first; when one cannot, the screen stays open with what was typed.
    if (!GemRammernesAendringer()) {
        // Ignoring the event keeps the window open, and returning here keeps the base class from
        // starting its own closing.
        Event->ignore();
        return;
    }
    TfrmBudgetSuper::closeEvent(Event);
    // The base class may still refuse to close. The columns and the main form's text are given up
    // just when it has agreed, so a screen that stays open keeps both.
    if (Event->isAccepted()) {
        FKolonner.reset();
        const TSystemKlasse *system = SystemKlasse();
        // FletMenu gave the main form's print item a text for this screen; it is taken back here
        // with an empty one.
        if (auto *hoved = system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr)
            hoved->SaetVisUdskriftTekst(QString());
    }
}
