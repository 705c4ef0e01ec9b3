/*
 * Shows the budget lines for one of five columns at a time in a tree grid, with a sum grid below,
 * and sends corrections to the server. hentLinier fetches columns, lines and sums and rebuilds
 * both grids; opdaterVisning runs it inside a grid reload whenever the group, the filter or the
 * set of corrections changes. A typed value passes through SaetVaerdi and then NyVaerdi, which
 * calls gemLinie, and the server's answer replaces lines and sums. FAktuelKolonne selects the
 * numbered properties that the value cells read and write, so changing column needs no new fetch.
 */
#include "modules/budget/forms/opfoelgning/FBudgetAfstem.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>

#include "controls/AdvarselFremviser.h"
#include "controls/FormUtil.h"
#include "controls/Q27Button.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27MainMenu.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/AfstemInternFilterGruppeStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVUtils.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/BudgetNoder.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

const QColor kAfstemGraa(0xEA, 0xEA, 0xEA);
const QColor kAfstemHvid(0xFF, 0xFF, 0xFF);
const QColor kAfstemSumFarve(0xBF, 0xC4, 0xD0);
constexpr int kAfstemHjaelp = 6020500;
// The server's text for a typed value that cannot be read.
constexpr int kAfstemUgyldigVaerdi = 1001001;

// One letter per text line makes the title fit a column 18 pixels wide. ArtAfKolonne also
// recognises the column by this exact string, so title and test must go on sharing the constant.
const QString kAfstemVaelgTitel = QStringLiteral("V\r\næ\r\nl\r\ng");
const QString kAfstemMomsTitel = QStringLiteral("M\r\no\r\nm\r\ns");

// Gives null both for null and for an object of another class; the cell callbacks rely on that and
// test the result before using it.
TResultatBudgetLinieStateCO *AfstemLinieAf(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TResultatBudgetLinieStateCO *>(Obj);
}

// The property of a value kind of column n, e.g. "kvantumKol3".
QString AfstemEgenskab(TfrmBudgetAfstem::TKolonneArt Art, int Kolonne, const char *Endelse = "")
{
    // Every kind other than Kvantum and Pris ends as "resultatKol", so callers must first make
    // sure that the kind is a value kind. Pris with column 2 and the ending "Tastet" gives
    // "prisKol2Tastet".
    const char *stamme = Art == TfrmBudgetAfstem::TKolonneArt::Kvantum ? "kvantumKol"
        : Art == TfrmBudgetAfstem::TKolonneArt::Pris                   ? "prisKol"
                                                                       : "resultatKol";
    return QLatin1String(stamme) + QString::number(Kolonne) + QLatin1String(Endelse);
}

QString AfstemLaasEgenskab(TfrmBudgetAfstem::TKolonneArt Art, int Kolonne)
{
    const char *stamme = Art == TfrmBudgetAfstem::TKolonneArt::Kvantum ? "isKvantumLaastKol"
        : Art == TfrmBudgetAfstem::TKolonneArt::Pris                   ? "isPrisLaastKol"
                                                                       : "isResultatLaastKol";
    return QLatin1String(stamme) + QString::number(Kolonne);
}

QString AfstemFarveEgenskab(TfrmBudgetAfstem::TKolonneArt Art, int Kolonne)
{
    const char *stamme = Art == TfrmBudgetAfstem::TKolonneArt::Kvantum ? "farveKvantumKol"
        : Art == TfrmBudgetAfstem::TKolonneArt::Pris                   ? "farvePrisKol"
                                                                       : "farveResultatKol";
    return QLatin1String(stamme) + QString::number(Kolonne);
}

// Tells whether a cell holds one of the numbers stored per column. It is the gate in front of the
// property names built above, which have no form for the account, mark and VAT columns.
bool ErVaerdiArt(TfrmBudgetAfstem::TKolonneArt Art)
{
    return Art == TfrmBudgetAfstem::TKolonneArt::Kvantum || Art == TfrmBudgetAfstem::TKolonneArt::Pris
        || Art == TfrmBudgetAfstem::TKolonneArt::Beloeb;
}

// Recognises a column by its texts, since the columns are built without property names. The
// sub-caption is tested first because the value columns carry a variable heading or "-" as
// ColName. A sub-caption changed in opbygKolonner must be changed here too, or the column falls
// through to Ingen and its cells turn empty and closed.
TfrmBudgetAfstem::TKolonneArt ArtAfKolonne(const TObjectColumn *Kolonne)
{
    using TArt = TfrmBudgetAfstem::TKolonneArt;
    if (!Kolonne)
        return TArt::Ingen;
    if (Kolonne->SubCaption == QLatin1String("Kvantum"))
        return TArt::Kvantum;
    if (Kolonne->SubCaption == QLatin1String("Pris"))
        return TArt::Pris;
    if (Kolonne->SubCaption == QString::fromUtf8("Beløb"))
        return TArt::Beloeb;
    if (Kolonne->ColName == QLatin1String("Konto"))
        return TArt::Konto;
    if (Kolonne->ColName == kAfstemVaelgTitel)
        return TArt::Vaelg;
    if (Kolonne->ColName == kAfstemMomsTitel)
        return TArt::Moms;
    return TArt::Ingen;
}

QString AfstemKort(const QString &Tekst)
{
    return Tekst.left(15);
}

// The padding keeps years early in a century at two digits: 2005 % 100 is 5 and becomes "05".
QString ToCifreAar(int Aar)
{
    return QString::number(Aar % 100).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// A Kolonne outside 1 to 5 becomes 1. skiftKolonne keeps the same range later, so the property
// names built from FAktuelKolonne end in 1 to 5.
TfrmBudgetAfstem::TfrmBudgetAfstem(bool IsFinansiering, int Kolonne, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FAktuelKolonne(Kolonne >= 1 && Kolonne <= 5 ? Kolonne : 1)
    , FIsFinansiering(IsFinansiering)
{
    setObjectName(QStringLiteral("frmBudgetAfstem"));
    setWindowTitle(QStringLiteral("Afstem Intern Omsætning"));
    setProperty("HelpContext", kAfstemHjaelp);

    // Must come before OpsaetGrids, which hands pmAfstem to the line grid, and before the last
    // Build, which takes mnMain as menu bar.
    OpbygMenu();

    const auto afstem = Q27_CONTROLLER(pocAfstem).Class<TResultatBudgetLinieStateCO>().Session(Q27_SESSION(esAfstem));

    gridAfstem = new TQ27TreeGrid(this);
    gridAfstem->setObjectName(QStringLiteral("gridAfstem"));
    gridSum = new TQ27BudgetGrid(this);
    gridSum->setObjectName(QStringLiteral("gridSum"));
    OpsaetGrids();

    fmErrorPanel = new TfmErrorPanel(this);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);

    panTop = new QWidget(this);
    panTop->setObjectName(QStringLiteral("panTop"));
    panNavigering = new QWidget(this);
    panNavigering->setObjectName(QStringLiteral("panNavigering"));
    panMain = new QWidget(this);
    panMain->setObjectName(QStringLiteral("panMain"));
    panBottom = new QWidget(this);
    panBottom->setObjectName(QStringLiteral("panBottom"));

    Build(panTop, Row({Q27_CONTROL(lbOverskrift1).Caption("Afstem Intern Omsætning"), Stretch()}));
    Build(panNavigering,
        Row({Q27_CONTROL(lbVisGrp).Caption("Vis gruppe"), Q27_CONTROL(comboVisGrp), Q27_CONTROL(labVis).Caption("Vis:"),
            Q27_CONTROL(rbVisAlle).Caption("Alle"), Q27_CONTROL(rbVisAnvendte).Caption("Udvalgte"), Stretch()}));
    Build(panMain,
        Column({Row({Q27_CONTROL(btnNavForrige).Caption("<"), Q27_CONTROL(btnNavNaeste).Caption(">"), Stretch()}),
            Widget(gridAfstem).Stretch(1), Widget(gridSum)}));
    Build(panBottom, Row({Stretch(), Q27_CONTROL(btnLuk).Caption("L&uk").Default()}));
    splitter->addWidget(panMain);
    splitter->addWidget(fmErrorPanel);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    Build(this,
        Column({Widget(panTop), Widget(panNavigering), Widget(splitter).Stretch(1), Widget(panBottom)}).MenuBar(mnMain),
        {afstem});
    fmErrorPanel->SkjulPanel();

    SaetBudgetTitel(lbOverskrift1);
    comboVisGrp->setMinimumContentsLength(30);
    // Checked before the signals are connected, so this first choice starts no load.
    rbVisAlle->setChecked(true);

    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnNavForrige, &QPushButton::clicked, this, [this] { btnNavForrigeClick(); });
    connect(btnNavNaeste, &QPushButton::clicked, this, [this] { btnNavNaesteClick(); });
    // The activated signal comes from the user's choice only, not from setCurrentIndex, so filling
    // the box in hentGrupper does not fetch lines.
    connect(comboVisGrp, &QComboBox::activated, this, [this] { opdaterVisning(); });
    for (TQ27RadioButton *knap : {rbVisAlle, rbVisAnvendte}) {
        // A switch toggles both buttons, one off and one on. Reacting only to the one turned on
        // gives one reload instead of two.
        connect(knap, &QRadioButton::toggled, this, [this](bool Valgt) {
            if (Valgt)
                opdaterVisning();
        });
    }

    // From the top of the work area to its bottom, 5 pixels free at both ends.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen()) {
        const QRect omraade = skaerm->availableGeometry();
        resize(qMax(sizeHint().width(), 1000), omraade.height() - 10);
        move(x(), omraade.top() + 5);
    }
    SetFirstControl(gridAfstem);
    // After a deletion the server may have kept, the lines are read again and the message told again.
    SaetGenindlaesning([this] { opdaterVisning(); });

    // The groups come first because hentLinier sends the chosen group. FIndlaest then opens
    // opdaterVisning, which does nothing while the dialog is being built; the lines themselves
    // wait for the first show event.
    hentGrupper();
    FIndlaest = true;
}

TfrmBudgetAfstem::~TfrmBudgetAfstem()
{
    // The grids let go first, because gridSum shows FSumLinier without owning it. The lists are
    // then emptied with ClearItems before the smart pointers delete the list objects, the same
    // pattern as wherever these lists are replaced.
    gridAfstem->SetKOVLookupObjectController(nullptr);
    gridSum->ShowList(nullptr);
    for (auto *liste : {&FKolonner, &FSumLinier, &FGrupper}) {
        if (*liste)
            (*liste)->ClearItems();
    }
}

void TfrmBudgetAfstem::Vis(bool IsFinansiering, int Kolonne)
{
    std::unique_ptr<TfrmBudgetAfstem> dialog(
        TfrmQ27Dialog::Create<TfrmBudgetAfstem>(IsFinansiering, Kolonne, QApplication::activeWindow()));
    dialog->exec();
}

void TfrmBudgetAfstem::OpbygMenu()
{
    mnMain = new TQ27MainMenu(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
    const auto menu = [this](QMenu *Foraelder, const char *Navn, const QString &Tekst) {
        QMenu *m = Foraelder ? Foraelder->addMenu(Tekst) : mnMain->addMenu(Tekst);
        m->setObjectName(QString::fromLatin1(Navn));
        return m;
    };
    const auto punkt = [this](QMenu *Menu, const char *Navn, const QString &Tekst, const QKeySequence &Genvej = {}) {
        QAction *a = Menu->addAction(Tekst);
        a->setObjectName(QString::fromLatin1(Navn));
        a->setShortcut(Genvej);
        a->setShortcutContext(Qt::WindowShortcut);
        // Adding the action to the dialog as well as to the menu ties its shortcut to the window,
        // so it does not depend on the menu being shown.
        addAction(a);
        return a;
    };

    QMenu *mnuMenu = menu(nullptr, "mniMenu", QStringLiteral("&Menu"));
    mniLuk = punkt(mnuMenu, "mniLuk", QStringLiteral("L&uk"));
    QMenu *rediger = menu(nullptr, "mniRediger", QStringLiteral("&Rediger"));
    QMenu *slet = menu(rediger, "mniSlet", QStringLiteral("&Slet"));
    mniSletUdvalgteKorrektioner = punkt(slet, "mniSletUdvalgteKorrektioner", QStringLiteral("Udvalgte korrektioner"));
    mniSletAlleKorrektioner = punkt(slet, "mniSletAlleKorrektioner", QStringLiteral("Alle korrektioner"));
    QMenu *vis = menu(nullptr, "mniVis", QStringLiteral("&Vis"));
    mniVisAlleAnvendte = punkt(vis, "mniVisAlleAnvendte", QStringLiteral("Vis alle / Vis udvalgte"), Qt::Key_F9);
    mniUdfoldlinieSammenfoldlinie = punkt(vis, "mniUdfoldlinieSammenfoldlinie",
        QStringLiteral("Udfold linie/ Sammenfold linie"), QKeySequence(Qt::CTRL | Qt::Key_F9));
    mniUdfoldSammenfoldAlle = punkt(vis, "mniUdfoldSammenfoldAlle",
        QStringLiteral("Udfold alle linier/ Sammenfold alle linier"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    QMenu *funktioner = menu(nullptr, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniKontoplan = punkt(funktioner, "mniKontoplan", QStringLiteral("Kontoplan"));
    mniBudgetOpgaver = punkt(funktioner, "mniBudgetOpgaver", QStringLiteral("Budget Opgaver"), Qt::CTRL | Qt::Key_O);
    // The budget-task dialog is opened from the budget screen; here the item stays off.
    mniBudgetOpgaver->setEnabled(false);
    QMenu *hjaelp = menu(nullptr, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    acHjaelp->setText(QString::fromUtf8("Hjælp til aktuelt område"));
    hjaelp->addAction(acHjaelp);
    hjaelp->addSeparator();
    mniHjaelpAfstem = punkt(hjaelp, "mniHjaelpAfstem", QString::fromUtf8("Hjælp til Afstem intern omsætning"));

    pmAfstem = new QMenu(this);
    pmAfstem->setObjectName(QStringLiteral("pmAfstem"));
    QMenu *pmSlet = pmAfstem->addMenu(QStringLiteral("&Slet"));
    pmSlet->setObjectName(QStringLiteral("pmiSlet"));
    pmiSletUdvalgteKorrektioner = pmSlet->addAction(QStringLiteral("Udvalgte korrektioner"));
    pmiSletUdvalgteKorrektioner->setObjectName(QStringLiteral("pmiSletUdvalgteKorrektioner"));
    pmiSletAlleKorrektioner = pmSlet->addAction(QStringLiteral("Alle korrektioner"));
    pmiSletAlleKorrektioner->setObjectName(QStringLiteral("pmiSletAlleKorrektioner"));

    connect(mniLuk, &QAction::triggered, this, [this] { done(Q27ModalResult::mrOk); });
    for (QAction *a : {mniSletUdvalgteKorrektioner, pmiSletUdvalgteKorrektioner})
        connect(a, &QAction::triggered, this, [this] { sletKorrektioner(false); });
    for (QAction *a : {mniSletAlleKorrektioner, pmiSletAlleKorrektioner})
        connect(a, &QAction::triggered, this, [this] { sletKorrektioner(true); });
    // Only the radio button is changed here; its toggled handler does the reload.
    connect(mniVisAlleAnvendte, &QAction::triggered, this, [this] {
        if (rbVisAlle->isChecked())
            rbVisAnvendte->setChecked(true);
        else
            rbVisAlle->setChecked(true);
    });
    connect(mniUdfoldlinieSammenfoldlinie, &QAction::triggered, this, [this] {
        TKOVForretningsKlasse *aktuel = gridAfstem->GetCurrentObject();
        const int index = aktuel ? gridAfstem->NodeIndex(aktuel) : -1;
        if (index < 0)
            return;
        if (gridAfstem->nodeListe()->Items(index)->udfoldet)
            gridAfstem->Collapse(aktuel);
        else
            gridAfstem->Expand(aktuel);
    });
    connect(mniUdfoldSammenfoldAlle, &QAction::triggered, this, [this] {
        if (gridAfstem->allExpanded())
            gridAfstem->CollapseAll();
        else
            gridAfstem->ExpandAll();
    });
    // The account picked is not used, only released by the smart pointer. The lines are read again
    // afterwards because the call returns when the user is done in the chart of accounts.
    connect(mniKontoplan, &QAction::triggered, this, [this] {
        QString tekst;
        const std::unique_ptr<TQ27KontoNr> konto(
            TModulDialoger::Kontoplan().VaelgKontonummerOgTekst(QString(), false, tekst));
        opdaterVisning();
    });
    connect(mniHjaelpAfstem, &QAction::triggered, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(kAfstemHjaelp);
    });
}

void TfrmBudgetAfstem::OpsaetGrids()
{
    gridAfstem->Loaded();
    gridAfstem->SetKOVLookupObjectController(pocAfstem);
    gridAfstem->SetKOVAutoCommit(true);
    gridAfstem->SetKOVEditable(true);
    gridAfstem->SetKOVMaintainEmptyLine(false);
    gridAfstem->SetKOVMultipleNewObjects(false);
    gridAfstem->SetKOVVisitStrategy(vs_Edit);
    gridAfstem->SetDefaultRowHeight(21);
    gridAfstem->SetPopupMenu(pmAfstem);
    gridSum->Loaded();
    gridSum->SetKOVEditable(false);
    gridSum->SetOptions(gridSum->Options() | goRowSelect);
    gridSum->setFixedHeight(114);

    // The dialog's texts, then the tree grid's room for the fold mark in the account column.
    const TQ27TreeGrid::TOnKOVGetValue indryk = gridAfstem->OnKOVGetValue();
    // Setting a handler replaces the one the tree grid had, so that one was saved above and is
    // called last. It then works on the text that CelleVaerdi has already put into Value.
    gridAfstem->SetOnKOVGetValue([this, indryk](QObject *Sender, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        Value = CelleVaerdi(AfstemLinieAf(Obj), KolonneArt(Col), false);
        if (indryk)
            indryk(Sender, Obj, Col, Value);
    });
    gridSum->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        Value = CelleVaerdi(AfstemLinieAf(Obj), KolonneArt(Col), true);
    });
    gridAfstem->SetOnKOVGetEditValue([](TKOVForretningsKlasse *, const QString &, QVariant &Value) {
        if (Value.typeId() == QMetaType::QString)
            Value = redigeringsTekst(Value.toString());
    });
    // For these columns the callbacks receive the grid column number as text in ColPropName, hence
    // the toInt before KolonneArt.
    gridAfstem->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &ColPropName, QColor &Baggrund, QColor &Tekst) {
            CelleFarver(AfstemLinieAf(Obj), ColPropName.toInt(), Baggrund, Tekst);
        });
    gridSum->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kAfstemSumFarve; });
    const auto skrift = [](TKOVForretningsKlasse *Obj, const QString &, QFont &Font) {
        if (const TResultatBudgetLinieStateCO *linie = AfstemLinieAf(Obj)) {
            Font.setBold(linie->fed());
            Font.setItalic(linie->kursiv());
        }
    };
    gridAfstem->SetOnKOVCellFont(skrift);
    gridSum->SetOnKOVCellFont(skrift);
    gridAfstem->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &ColPropName, bool &Tilladt) {
        Tilladt = MaaRedigere(AfstemLinieAf(Obj), KolonneArt(ColPropName.toInt()));
    });
    gridSum->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &, bool &Tilladt) { Tilladt = false; });
    // Storing and reporting are split: SaetVaerdi parses and stores the value but leaves the error
    // argument alone, and the new-value handler below reports a failed entry or saves the line.
    // The two share FIndtastningFejlet.
    gridAfstem->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        SaetVaerdi(AfstemLinieAf(Obj), KolonneArt(Col), Value);
    });
    gridAfstem->SetOnKOVNewValue([this](TKOVForretningsKlasse *, const QString &ColPropName, TKOVError *&Fejl) {
        NyVaerdi(KolonneArt(ColPropName.toInt()), Fejl);
    });
}

// ---------------------------------------------------------------------------------------------------
// Loading

void TfrmBudgetAfstem::hentGrupper()
{
    comboVisGrp->clear();
    if (FGrupper)
        FGrupper->ClearItems();
    FGrupper.reset();
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    const TTimeglas timeglas;
    KaldOgVisFejl(fmErrorPanel, [&] {
        FGrupper.reset(MedGenforsoeg(
            [&] { return system->BudgetFacade()->listAfstemInternGrupper(system->aktuelBudgetVersionNr()); }));
    });
    // After a failed read FGrupper is null, the loop does not run and the box stays empty. The
    // group number is kept as item data, so valgtGruppe does not depend on the position in the
    // box.
    for (int i = 0; FGrupper && i < FGrupper->Count(); ++i) {
        if (auto *gruppe = dynamic_cast<TAfstemInternFilterGruppeStateCO *>(FGrupper->Objects(i)))
            comboVisGrp->addItem(gruppe->gruppeTekst(), gruppe->gruppe());
    }
    if (comboVisGrp->count() > 0)
        comboVisGrp->setCurrentIndex(0);
}

int TfrmBudgetAfstem::valgtGruppe() const
{
    // Sends group 0 when nothing is selected, for instance after a failed read of the groups.
    return comboVisGrp->currentIndex() < 0 ? 0 : comboVisGrp->currentData().toInt();
}

// Makes a list that can be handed to the server call, which may replace the list pointer, without
// touching the grid's own list. Each object gets one more reference, so the caller must call
// ClearItems on the copy before it goes; otherwise those references are never given back. A null
// list gives an empty copy.
std::unique_ptr<TKOVObjectList> TfrmBudgetAfstem::KopiAf(const TKOVObjectList *Liste)
{
    auto kopi = std::make_unique<TKOVObjectList>();
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        Liste->Objects(i)->IncRefCount();
        kopi->Add(Liste->Objects(i));
    }
    return kopi;
}

void TfrmBudgetAfstem::hentLinier()
{
    fmErrorPanel->RydFejl();
    // The position is noted before the lines are replaced and is set again at the end.
    const int topRaekke = gridAfstem->TopRow();
    const int raekke = gridAfstem->Row();
    const int kolonne = gridAfstem->Col();
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    {
        const TTimeglas timeglas;
        KaldOgVisFejl(fmErrorPanel, [&] {
            MedGenforsoeg([&] {
                // Built inside the retried block, so each attempt sends a fresh copy. All lines
                // are sent, not just the visible ones, because the marks set by the user travel
                // with them.
                std::unique_ptr<TKOVObjectList> sendt = KopiAf(gridAfstem->listeAlle());
                TKOVObjectList *linier = sendt.get();
                TKOVObjectList *kolonner = nullptr;
                TKOVObjectList *sumLinier = nullptr;
                TMultiError *fejl = nullptr;
                system->BudgetFacade()->listAfstemIntern(system->aktueltMedlemSystemNummer(),
                    system->aktuelBudgetVersionNr(), FIsFinansiering ? 1 : 0, valgtGruppe(), rbVisAlle->isChecked(),
                    kolonner, linier, sumLinier, fejl, true);
                sendt->ClearItems();
                const std::unique_ptr<TMultiError> fejlliste(fejl);
                // The line argument goes in as the sent list and may come back pointing to another
                // one. Only another list is taken over here; wrapping the same pointer again would
                // delete it twice, since sendt already owns it.
                std::unique_ptr<TKOVObjectList> nyeLinier(linier == sendt.get() ? nullptr : linier);
                // Columns are replaced only if the server returned some, so the headings survive
                // an answer without them. The sums below are replaced in any case, also by null.
                if (kolonner) {
                    if (FKolonner)
                        FKolonner->ClearItems();
                    FKolonner.reset(kolonner);
                }
                if (FSumLinier)
                    FSumLinier->ClearItems();
                FSumLinier.reset(sumLinier);
                // Without a new list the grid gets an empty one rather than null, so BuildNodes
                // has a list to work on.
                gridAfstem->SetlisteAlle(nyeLinier ? std::move(nyeLinier) : std::make_unique<TKOVObjectList>());
                if (fejlliste && fejlliste->Count() > 0)
                    fmErrorPanel->VisFejl(fejlliste.get(), TfmErrorPanel::tyFejl, true);
                gridAfstem->BuildNodes(std::make_unique<TResultatBudgetNodeContainer>(), 0);
                gridAfstem->CollapseAll();
            });
        });
    }
    // The columns follow the fetch because heading, editability and number of columns come from
    // FKolonner. Both grids are rebuilt together to keep their columns in step.
    opbygKolonner(gridAfstem, true);
    opbygKolonner(gridSum, false);
    // The sum grid shows its lines by the columns just built.
    gridSum->ShowList(FSumLinier.get());
    // Row and column are set before the top row, so that any scrolling caused by the selection is
    // overruled by the saved scroll position.
    gridAfstem->SetCurrentRow(raekke);
    gridAfstem->SetCurrentCol(kolonne);
    gridAfstem->SetTopRowChecked(topRaekke);
}

void TfrmBudgetAfstem::opdaterVisning()
{
    if (!FIndlaest)
        return;
    gridAfstem->ReloadList(nullptr, [this] { hentLinier(); });
}

void TfrmBudgetAfstem::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    if (FVist)
        return;
    // Only the first show fetches lines; a later show event keeps what is on the screen.
    FVist = true;
    hentLinier();
    gridAfstem->setFocus();
}

// ---------------------------------------------------------------------------------------------------
// Columns

TKolonneOpstillingStateCO *TfrmBudgetAfstem::aktuelKolonneOpstilling() const
{
    // FAktuelKolonne counts from 1 and the list from 0, so column 3 is read at index 2. The result
    // is null before the first fetch and when the server sent fewer columns than the one chosen.
    if (!FKolonner || FAktuelKolonne > FKolonner->Count())
        return nullptr;
    return dynamic_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(FAktuelKolonne - 1));
}

bool TfrmBudgetAfstem::isKolonneLaast() const
{
    // A missing column counts as not locked, so a caller that needs a column must test for that
    // separately, as UpdateControlStates does.
    const TKolonneOpstillingStateCO *kolonne = aktuelKolonneOpstilling();
    return kolonne && kolonne->budgetOpgaveLaast();
}

bool TfrmBudgetAfstem::isKolonneRedigerbar(const TKolonneOpstillingStateCO *Kolonne)
{
    // Only a budget task can be edited. A blank column qualifies as well, but not with stedNr -1,
    // which kolonneOverskrift shows as "Alle steder".
    return Kolonne && Kolonne->opgType() == budget::OpgaveType::BUDGETOPGAVE
        && (Kolonne->kolType() != budget::KolonneType::BLANK || Kolonne->stedNr() != -1);
}

// Builds a heading of five text lines, leaving unused ones empty so that the texts of different
// columns stay at the same height. The order of the tests matters: a column of type BEREGN is
// treated as calculated whatever its task type. A calculated task puts its formula on the fifth
// line, where an ordinary column has its period.
QString TfrmBudgetAfstem::kolonneOverskrift(const TKolonneOpstillingStateCO *Kolonne)
{
    if (!Kolonne)
        return QString();
    const QString crlf = QStringLiteral("\r\n");
    const QString overskrift = AfstemKort(Kolonne->overskrift());
    if (Kolonne->kolType() == budget::KolonneType::BEREGN)
        return QStringLiteral("Beregnet") + crlf + overskrift + crlf + crlf + crlf;
    if (Kolonne->opgType() == budget::OpgaveType::DEFAULTOPGAVE)
        return QString();
    if (Kolonne->opgType() == budget::OpgaveType::BEREGNETOPGAVE)
        return QStringLiteral("Beregnet") + crlf + overskrift + crlf + crlf + crlf
            + AfstemKort(Kolonne->kolonneBeregning());
    const QString sted = Kolonne->stedNr() == 0 ? QString()
        : Kolonne->stedNr() == -1               ? QStringLiteral("Alle steder")
                                                : Kolonne->stedTekst();
    QString periode;
    // With framdn "jan", tilmdn "dec" and both years 2024 the text becomes "jan 24-dec 24".
    // Without framdn a positive fraaar stands alone as "2024", and otherwise the line is empty.
    if (!Kolonne->framdn().isEmpty())
        periode = Kolonne->framdn() + QLatin1Char(' ') + ToCifreAar(Kolonne->fraaar()) + QLatin1Char('-')
            + Kolonne->tilmdn() + QLatin1Char(' ') + ToCifreAar(Kolonne->tilaar());
    else if (Kolonne->fraaar() > 0)
        periode = QString::number(Kolonne->fraaar());
    return QStringList{
        Kolonne->dataTypeTekst(), overskrift, AfstemKort(Kolonne->alternativTekst()), AfstemKort(sted), periode}
        .join(crlf);
}

QString TfrmBudgetAfstem::beloebUndertekst(const TKolonneOpstillingStateCO *Kolonne)
{
    if (!Kolonne)
        return QString();
    // A calculated column is labelled as a percentage when its formula contains a percent sign.
    // Other tasks get no text, and the default task gets a single space.
    if (Kolonne->opgType() == budget::OpgaveType::BEREGNETOPGAVE && Kolonne->kolonneBeregning().contains('%'))
        return QStringLiteral("Procent (%)");
    if (Kolonne->opgType() != budget::OpgaveType::DEFAULTOPGAVE)
        return QString();
    return QStringLiteral(" ");
}

// Builds the same columns in the same order for both grids: 0 account, 1 mark, 2 VAT, then 3
// quantity, 4 price and 5 amount if the current column exists. The fixed positions 3 and 5 used
// below, and KolonneArt for the sum grid, depend on this order. MedTitler is true for the line
// grid only; the sum grid gets neither titles nor check boxes.
void TfrmBudgetAfstem::opbygKolonner(TQ27Grid *Grid, bool MedTitler)
{
    Grid->KOVColumns()->Clear();
    const auto tilfoej = [&](const QString &Titel, int Bredde, TAlignment Justering, bool Redigerbar) {
        TObjectColumn *k = Grid->KOVColumns()->Add();
        k->ColType = tyString;
        k->StringLength = 50;
        k->TitleAlignment = taCenter;
        k->ColWatermarkShow = true;
        k->ColName = MedTitler ? Titel : QString();
        k->ColWidth = Bredde;
        k->ColAlignment = Justering;
        k->Editable = Redigerbar;
        k->ReadOnly = !Redigerbar;
        // The column has already been added, so its position is the count minus one.
        k->GridPosition = Grid->KOVColumns()->Count() - 1;
        return k;
    };
    tilfoej(QStringLiteral("Konto"), 330, taLeftJustify, false);
    TObjectColumn *vaelg = tilfoej(kAfstemVaelgTitel, 18, taCenter, true);
    if (MedTitler) {
        vaelg->ColType = tyBoolean;
        vaelg->CheckBoxFramed = false;
        vaelg->SubTitleAlignment = taCenter;
    }
    tilfoej(kAfstemMomsTitel, 18, taCenter, false)->SubTitleAlignment = taCenter;
    if (const TKolonneOpstillingStateCO *opstilling = aktuelKolonneOpstilling()) {
        // This opens or closes the three value columns as a whole; MaaRedigere then decides for
        // the single line.
        const bool redigerbar = isKolonneRedigerbar(opstilling);
        const struct
        {
            QString Titel;
            const char *Undertitel;
        } vaerdier[] = {
            {kolonneOverskrift(opstilling), "Kvantum"}, {QStringLiteral("-"), "Pris"}, {QStringLiteral("-"), "Beløb"}};
        for (const auto &v : vaerdier) {
            // The sum grid tells its columns by the line grid's, so it needs no sub-titles.
            TObjectColumn *k = tilfoej(v.Titel, 125, taRightJustify, redigerbar);
            if (MedTitler) {
                k->SubCaption = QString::fromUtf8(v.Undertitel);
                k->SubTitleAlignment = taCenter;
            }
        }
        TObjectColumn *kvantum = Grid->KOVColumns()->GetItem(3);
        kvantum->ColWatermarkText = QString::number(FAktuelKolonne);
        if (MedTitler)
            Grid->KOVColumns()->GetItem(5)->SubCaptionText = beloebUndertekst(opstilling);
    }
    // Runs after all columns are in place, and before the title row is made tall enough for the
    // five heading lines.
    Grid->RebuildColumns(false);
    if (MedTitler && Grid->FixedRows() > 0)
        Grid->SetRowHeights(0, 85);
}

// Asks the line grid even when the cell belongs to gridSum, whose columns have no texts to
// recognise. It therefore holds only while both grids have the same column order.
TfrmBudgetAfstem::TKolonneArt TfrmBudgetAfstem::KolonneArt(int GridCol) const
{
    return ArtAfKolonne(gridAfstem->GetColumnByGridCol(GridCol));
}

// ---------------------------------------------------------------------------------------------------
// Cells

TResultatBudgetLinieStateCO *TfrmBudgetAfstem::AktuelLinie() const
{
    return AfstemLinieAf(gridAfstem->GetCurrentObject());
}

// True for a line at level 1 whose node is unfolded. Its numbers are then left out and cannot be
// edited, while the lines below it are visible. False for null, for other levels and for a line
// that is not among the nodes.
bool TfrmBudgetAfstem::ErFoldetOpHoved(TResultatBudgetLinieStateCO *Linie) const
{
    if (!Linie || Linie->niveau() != 1)
        return false;
    const int index = gridAfstem->NodeIndex(Linie);
    return index >= 0 && gridAfstem->nodeListe()->Items(index)->udfoldet;
}

QVariant TfrmBudgetAfstem::CelleVaerdi(TResultatBudgetLinieStateCO *Linie, TKolonneArt Art, bool SumLinie) const
{
    if (!Linie)
        return QVariant();
    switch (Art) {
    case TKolonneArt::Konto: {
        // The indent is 4 spaces at level 1, 8 at level 2 and 12 at level 3; qMax keeps level 0 at
        // 4 as well. An account with kontoGrund 4100 and kontoSpec 5 is then written as "4100 05 "
        // in front of the line text.
        QString tekst = QString(4 + 4 * qMax(0, Linie->niveau() - 1), QLatin1Char(' '));
        if (Linie->visKontonummer())
            tekst += QString::number(Linie->kontoGrund()) + QLatin1Char(' ')
                + QString::number(Linie->kontoSpec()).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ');
        return tekst + Linie->linietekst();
    }
    case TKolonneArt::Moms:
        return SumLinie ? QString() : Linie->momsForvalg();
    case TKolonneArt::Vaelg:
        // The line grid gets a boolean for its check box. The sum grid has a plain text column
        // here and gets an empty string.
        return SumLinie ? QVariant(QString()) : QVariant(Linie->udvalgtTilAfstem());
    case TKolonneArt::Kvantum:
    case TKolonneArt::Pris:
    case TKolonneArt::Beloeb: {
        if (!SumLinie && ErFoldetOpHoved(Linie))
            return QString();
        const double tal = Linie->GetPropertyByName(AfstemEgenskab(Art, FAktuelKolonne)).toDouble();
        // Zero is shown as an empty cell. undertrykVisSum also hides quantity and price, but
        // leaves the amount visible.
        if (tal == 0.0 || (Art != TKolonneArt::Beloeb && Linie->undertrykVisSum()))
            return QString();
        // Prices have two decimals, quantities and amounts none, so 12.5 keeps its fraction only
        // as a price. The unit added to a quantity is cut off again by redigeringsTekst when
        // editing starts.
        const QString tekst = FormatLocale().toString(tal, 'f', Art == TKolonneArt::Pris ? 2 : 0);
        if (Art == TKolonneArt::Kvantum)
            return tekst + QLatin1Char(' ')
                + Linie->GetPropertyByName(QStringLiteral("enhedKvantumKol") + QString::number(FAktuelKolonne))
                      .toString();
        return tekst;
    }
    case TKolonneArt::Ingen:
        break;
    }
    return QVariant();
}

void TfrmBudgetAfstem::CelleFarver(
    TResultatBudgetLinieStateCO *Linie, int GridCol, QColor &Baggrund, QColor &Tekst) const
{
    // Grey is the starting point and white marks a cell open for input, so each early return below
    // leaves a closed cell grey. The conditions mirror those in MaaRedigere; change both together,
    // or the colours will mislead the user.
    Baggrund = kAfstemGraa;
    if (!Linie)
        return;
    const TKolonneArt art = KolonneArt(GridCol);
    if (art == TKolonneArt::Vaelg && Linie->visKontonummer() && Linie->kontoGrund() > 0) {
        Baggrund = kAfstemHvid;
        return;
    }
    if (isKolonneLaast() || !ErVaerdiArt(art))
        return;
    const int farve = Linie->GetPropertyByName(AfstemFarveEgenskab(art, FAktuelKolonne)).toInt();
    // The colour arrives as a number and is turned into six hexadecimal digits: 255 is "ff" and is
    // padded to "0000ff".
    Tekst = HexToColor(QString::number(farve, 16).rightJustified(6, QLatin1Char('0')));
    if (HarOpdateringsAdgang(QLatin1Char('E'), false)) {
        if (!Linie->GetPropertyByName(AfstemLaasEgenskab(art, FAktuelKolonne)).toBool())
            Baggrund = kAfstemHvid;
        // Overrules the white just set, since an unfolded level 1 line shows no numbers of its
        // own.
        if (ErFoldetOpHoved(Linie))
            Baggrund = kAfstemGraa;
    }
}

// Decides in steps: update access first, then the mark column, which needs only a real account
// number and so stays open in a locked column. Value cells also need an unlocked column, a line
// that is not an unfolded level 1 line, and no lock of their own for this value kind.
bool TfrmBudgetAfstem::MaaRedigere(TResultatBudgetLinieStateCO *Linie, TKolonneArt Art) const
{
    if (!Linie || !HarOpdateringsAdgang(QLatin1Char('E'), false))
        return false;
    if (Art == TKolonneArt::Vaelg)
        return Linie->visKontonummer() && Linie->kontoGrund() > 0;
    if (!ErVaerdiArt(Art) || isKolonneLaast() || ErFoldetOpHoved(Linie))
        return false;
    return !Linie->GetPropertyByName(AfstemLaasEgenskab(Art, FAktuelKolonne)).toBool();
}

// Keeps the leading run of digits, signs and separators, so "1.250 kg" is edited as "1.250". The
// cut comes at the first other character, and a text that starts with one becomes empty.
QString TfrmBudgetAfstem::redigeringsTekst(const QString &Tekst)
{
    static const QString tegn = QStringLiteral("-0123456789.,");
    int n = 0;
    while (n < Tekst.size() && tegn.contains(Tekst.at(n)))
        ++n;
    return Tekst.left(n);
}

void TfrmBudgetAfstem::SaetVaerdi(TResultatBudgetLinieStateCO *Linie, TKolonneArt Art, const QVariant &Vaerdi)
{
    if (!Linie)
        return;
    if (Art == TKolonneArt::Vaelg) {
        Linie->SetudvalgtTilAfstem(Vaerdi.toBool());
        return;
    }
    if (!ErVaerdiArt(Art))
        return;
    // Cleared for each entry, so an earlier unreadable text does not stop the next one from being
    // saved.
    FIndtastningFejlet = false;
    const QString tekst = Vaerdi.toString().trimmed();
    double tal = 0.0;
    // An emptied cell counts as 0 and is stored like any other number. With a comma locale
    // "1.250,5" loses its dot, becomes "1250,5" and is read as 1250.5. An unreadable text leaves
    // the line unchanged and raises the flag for NyVaerdi.
    if (!tekst.isEmpty()) {
        // A dot only separates thousands; the decimal comma is the locale's.
        bool ok = false;
        tal = FormatLocale().toDouble(QString(tekst).remove(QLatin1Char('.')), &ok);
        if (!ok) {
            FIndtastningFejlet = true;
            return;
        }
    }
    Linie->SetPropertyByName(AfstemEgenskab(Art, FAktuelKolonne), tal);
    // The flag tells a typed value apart from a calculated one, also when the typed value is 0.
    Linie->SetPropertyByName(AfstemEgenskab(Art, FAktuelKolonne, "Tastet"), true);
}

void TfrmBudgetAfstem::NyVaerdi(TKolonneArt Art, TKOVError *&Fejl)
{
    // A mark reaches the server with the next list call, which sends every line.
    if (!ErVaerdiArt(Art))
        return;
    fmErrorPanel->RydFejl();
    if (FIndtastningFejlet) {
        // The typed text stays in the cell for the user to correct; nothing is saved.
        Fejl = TKOVError::CreateCode(QString(), kAfstemUgyldigVaerdi, QString());
        return;
    }
    gemLinie();
    // gemLinie sends the line in its own server call, so the edit session is rolled back instead
    // of committed, whether that call succeeded or not.
    esAfstem->Rollback();
}

// ---------------------------------------------------------------------------------------------------
// Saving and deleting

void TfrmBudgetAfstem::gemLinie()
{
    fmErrorPanel->RydFejl();
    TResultatBudgetLinieStateCO *linie = AktuelLinie();
    TSystemKlasse *system = SystemKlasse();
    if (!linie || !system)
        return;
    // Brings the controller's pending input into the line before it is validated and sent.
    pocAfstem->UpdateObject();
    if (!linie->Validate()) {
        VisFejl(fmErrorPanel, linie->Error(), linie);
        return;
    }
    // ReloadList below can replace the grid's lines, including this one. The extra reference keeps
    // the line alive until the method ends, and the guard gives it back on every way out.
    linie->IncRefCount();
    const auto slip = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    const TTimeglas timeglas;
    std::unique_ptr<TKOVObjectList> svar;
    TEjetObjektListe nyeSummer;
    std::unique_ptr<TMultiError> advarsler;
    const bool gemt = KaldOgVisFejl(fmErrorPanel,
        [&] {
            MedGenforsoeg([&] {
                // The first round is unconfirmed. If the server answers with questions and the
                // user accepts, the second round repeats the call as confirmed. A No, or questions
                // once more in the second round, leaves svar null, so the grid keeps its lines
                // although no error occurred.
                for (bool bekraeftet : {false, true}) {
                    std::unique_ptr<TKOVObjectList> sendt = KopiAf(gridAfstem->listeViste());
                    TKOVObjectList *linier = sendt.get();
                    TKOVObjectList *sumLinier = FSumLinier.get();
                    TMultiError *fejl = nullptr;
                    TMultiError *spoergsmaal = nullptr;
                    system->BudgetFacade()->saveAfstemInternLinie(system->aktueltMedlemSystemNummer(),
                        system->aktuelBudgetVersionNr(), FIsFinansiering ? 1 : 0, linier, sumLinier, valgtGruppe(),
                        rbVisAlle->isChecked(), linie, fejl, bekraeftet, spoergsmaal);
                    sendt->ClearItems();
                    advarsler.reset(fejl);
                    // The sums go in as the list FSumLinier owns. If the same pointer comes back
                    // there is nothing new to own, and taking it would give the list two owners.
                    nyeSummer.reset(sumLinier == FSumLinier.get() ? nullptr : sumLinier);
                    const std::unique_ptr<TMultiError> spurgt(spoergsmaal);
                    if (spurgt && spurgt->Count() > 0) {
                        if (bekraeftet
                            || !TAdvarselFremviser::VisAdvarsler(spurgt.get(), 0, QString::fromUtf8("Bekræft")))
                            return;
                        continue;
                    }
                    // As with the sums, only a list other than the one sent is taken over.
                    svar.reset(linier == sendt.get() ? nullptr : linier);
                    return;
                }
            });
        },
        {.Ryd = true, .Obj = linie, .KastUdenFejl = false});
    // After a failed save the open cell edit is dropped and the grid is not reloaded.
    if (!gemt) {
        gridAfstem->CancelCellEdit();
        return;
    }
    if (!svar)
        return;
    gridAfstem->ReloadList(std::move(svar));
    // The sums the save computed replace the shown ones, so they follow the corrected line.
    if (nyeSummer && nyeSummer->Count() > 0) {
        // gridSum changes to the new list before the old one is emptied and deleted, because it
        // only points to the list it shows.
        gridSum->ShowList(nyeSummer.get());
        if (FSumLinier)
            FSumLinier->ClearItems();
        FSumLinier.reset(nyeSummer.release());
    }
    // Shown last, after lines and sums are in place. These are warnings, and the save they belong
    // to has been carried through.
    if (advarsler && advarsler->Count() > 0)
        fmErrorPanel->VisFejl(advarsler.get(), TfmErrorPanel::tyAdvarsel, true);
}

void TfrmBudgetAfstem::sletKorrektioner(bool Alle)
{
    fmErrorPanel->RydFejl();
    TResultatBudgetLinieStateCO *aktuel = AktuelLinie();
    TKOVObjectList *alle = gridAfstem->listeAlle();
    TSystemKlasse *system = SystemKlasse();
    TKolonneOpstillingStateCO *kolonne = aktuelKolonneOpstilling();
    if (!aktuel || !alle || alle->Count() == 0 || !system || !kolonne)
        return;
    pocAfstem->UpdateObject();
    if (!aktuel->Validate()) {
        VisFejl(fmErrorPanel, aktuel->Error(), aktuel);
        return;
    }
    // "Alle" starts at the top of the full list. Otherwise the walk starts at the current line,
    // and a line missing from the list (index -1) ends the method before anything is deleted.
    const int start = Alle ? 0 : alle->IndexOf(aktuel);
    if (start < 0)
        return;
    // From here on the lines are read again on every way out, including an exception, so the
    // screen shows what the server holds after a partly completed walk.
    const auto genindlaes = qScopeGuard([this] { opdaterVisning(); });
    const TTimeglas timeglas;
    const int startNiveau = aktuel->niveau();
    bool foerste = true;
    for (int i = start; i < alle->Count(); ++i) {
        TResultatBudgetLinieStateCO *linie = AfstemLinieAf(alle->Objects(i));
        if (!linie)
            continue;
        // Takes the chosen line with everything below it in the tree, and stops at the next line
        // on the same or a higher level. With levels 2, 3, 3, 2 and a start at the first, three
        // lines are handled and the fourth ends the walk.
        if (!Alle && i > start && linie->niveau() <= startNiveau)
            break;
        // Lines without an account number are passed over before foerste is cleared, so the first
        // line actually sent to the server counts as the first, even below a heading.
        if (linie->kontoGrund() <= 0)
            continue;
        // Only the first line's failure is shown; the walk goes on past later ones.
        const bool slettet = KaldOgVisFejl(foerste ? fmErrorPanel : nullptr,
            [&] {
                TMultiError *fejl = nullptr;
                MedGenforsoeg([&] {
                    system->BudgetFacade()->deleteUdvalgteKorrektionerType(
                        system->aktueltMedlemSystemNummer(), linie, kolonne, fejl);
                });
                const std::unique_ptr<TMultiError> fejlliste(fejl);
                if (fejlliste && fejlliste->Count() > 0)
                    fmErrorPanel->VisFejl(fejlliste.get(), TfmErrorPanel::tyFejl, true);
            },
            {.Ryd = true, .Obj = foerste ? linie : nullptr, .KastUdenFejl = false});
        // Only the first line's failure drops the open cell edit; later failures do not stop the
        // loop.
        if (!slettet && foerste)
            gridAfstem->CancelCellEdit();
        foerste = false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Navigation and states

void TfrmBudgetAfstem::skiftKolonne(int Skridt)
{
    const int raekke = gridAfstem->Row();
    // The bound makes a step past either end harmless: 5 + 1 stays 5 and 1 - 1 stays 1.
    FAktuelKolonne = qBound(1, FAktuelKolonne + Skridt, 5);
    btnNavNaeste->setEnabled(FAktuelKolonne < 5);
    btnNavForrige->setEnabled(FAktuelKolonne > 1);
    // The line objects hold the values of all columns under numbered names, so rebuilding the grid
    // columns and redrawing is enough. The row is restored because the same line should stay
    // selected in the new column.
    opbygKolonner(gridAfstem, true);
    opbygKolonner(gridSum, false);
    gridAfstem->OpdaterVisning();
    gridSum->ShowList(FSumLinier.get());
    gridAfstem->SetCurrentRow(raekke);
}

void TfrmBudgetAfstem::btnNavForrigeClick()
{
    skiftKolonne(-1);
}

void TfrmBudgetAfstem::btnNavNaesteClick()
{
    skiftKolonne(1);
}

bool TfrmBudgetAfstem::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

void TfrmBudgetAfstem::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // Deleting needs a column to delete from as well as an unlocked one. isKolonneLaast alone
    // would also allow it when no column has been loaded.
    const bool slet = aktuelKolonneOpstilling() && !isKolonneLaast();
    for (QAction *a :
        {mniSletUdvalgteKorrektioner, mniSletAlleKorrektioner, pmiSletUdvalgteKorrektioner, pmiSletAlleKorrektioner})
        a->setEnabled(slet);
    TSplitterController::OpdaterFejlpanelOgGrid(gridSum, nullptr, fmErrorPanel);
}
