/*
 * Shows one national calculation at a time in a modal dialog and can transfer it to the property's
 * own calculation. visLandskalkule creates the form, Aabn stores the arguments and loads, and the
 * caller gets the transferred calculation or null. A full load runs through indlaesKalkule and
 * hentKalkule; a changed criterion or a switch between all and used lines goes through
 * indlaesMedKriterier, which sends the criteria on screen back with the request. Both paths end in
 * VisLinier, or in VisIkkeDefineret when the call fails. pocEnhedsKalkule holds the current
 * calculation, and rbVisAlle decides which lines are asked for.
 */
#include "modules/budget/forms/FEnhedsKalkuleLand.h"

#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/EnhedsKalkuleEjendomStateCO.h"
#include "interfaces/budget/co/EnhedsKalkuleLandStateCO.h"
#include "interfaces/budget/co/UdvaelgelsesKriterieStateCO.h"
#include "interfaces/budget/i/MuligeUdvaelgelsesKriterierState.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/forms/UdskrivBudgetlandskalkule.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The property names here are also the keys that LandSkrivebeskyttet, LandDecimaler,
// kLandDetaljeKolonner and the cell handlers compare with. A name changed in one place only makes
// those tests miss without any error, so change them together.
const TQ27Kolonne kLandLinieKolonner[] = {
    {"Emne", "", "tekst", tyString, 300, 50},
    {"Kontonr", "", "konto", tyEmbedded, 66},
    {"Kvantum 2", "", "maengde2", tyDouble, 85, 10, 8, 2, taRightJustify, false, true, true},
    {"Enhed 2", "", "enhed2", tyString, 50},
    {"Pris 2", "", "pris2", tyDouble, 85, 10, 8, 2, taRightJustify, false, true, true},
    {"Kvantum", "", "maengde1", tyDouble, 85, 10, 8, 2, taRightJustify, false, true, true},
    {"Enhed", "", "enhed1", tyString, 50},
    {"Pris", "", "pris1", tyDouble, 85, 10, 8, 2, taRightJustify, false, true, true},
    {"Beløb", "", "beloebIAlt", tyDouble, 85, 10, 10, 0, taRightJustify, false, true, true},
    {"Intern oms.", "", "internOms", tyBoolean, 60},
    {"Ajourført", "", "ajourIni", tyString, 75},
    {"-", "", "ajourDato", tyDate, 75},
};

// The code column is the only one the user may change; OpretGrids turns it into a combo whose
// choices come from the criterion on the row.
const TQ27Kolonne kLandUdvalgKolonner[] = {
    {"Produktionsforhold med indflydelse på mængde og pris", "", "tekst", tyString, 380, 60},
    {"", "", "aktuelKriterieKode", tyInteger, 150, 10, 10, 0, taRightJustify, true},
};

// The detail columns "Vis detaljer" shows and "Skjul detaljer" hides.
const char *const kLandDetaljeKolonner[] = {"konto", "maengde2", "enhed2", "pris2", "internOms"};

const QColor kLandGraa(0xEA, 0xEA, 0xEA);
const QColor kLandSkrivebeskyttet(0xB2, 0xB4, 0xBF);
const QColor kLandKonto(0xD2, 0xE1, 0xF6);

// Gives 0 when there is no system object or no current member, so the facade calls can be made
// without a test of their own.
int LandSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
}

// Tells whether one cell of a line is write-protected. Properties without a flag of their own,
// such as the text and the units, answer false. The grid takes no edits at all, so the answer only
// picks a colour.
bool LandSkrivebeskyttet(const TEnhedsKalkuleLinieStateCO *Linie, const QString &Egenskab)
{
    if (Egenskab == QLatin1String("maengde1"))
        return Linie->maengde1Skrivebeskyttet();
    if (Egenskab == QLatin1String("maengde2"))
        return Linie->maengde2Skrivebeskyttet();
    if (Egenskab == QLatin1String("pris1"))
        return Linie->pris1Skrivebeskyttet();
    if (Egenskab == QLatin1String("pris2"))
        return Linie->pris2Skrivebeskyttet();
    if (Egenskab == QLatin1String("beloebIAlt"))
        return Linie->beloebIAltSkrivebeskyttet();
    if (Egenskab == QLatin1String("konto"))
        return Linie->kontoSkrivebeskyttet();
    return false;
}

// The number of decimals the line itself asks for in a column. -1 means that the line has no say
// there, and the cell handler then leaves the column's setting alone; 0 is a real answer and gives
// whole numbers.
int LandDecimaler(const TEnhedsKalkuleLinieStateCO *Linie, const QString &Egenskab)
{
    if (Egenskab == QLatin1String("maengde1"))
        return Linie->maengde1Decimaler();
    if (Egenskab == QLatin1String("maengde2"))
        return Linie->maengde2Decimaler();
    if (Egenskab == QLatin1String("pris1"))
        return Linie->pris1Decimaler();
    if (Egenskab == QLatin1String("pris2"))
        return Linie->pris2Decimaler();
    if (Egenskab == QLatin1String("beloebIAlt"))
        return Linie->beloebIAltDecimaler();
    return -1;
}

} // namespace

// The order of the steps matters: the controllers come first because Build binds controls to
// pocEnhedsKalkule, the menu bar before the outer layout that takes it in, and OpretGrids after
// the layout because that is what creates the grids. Nothing is loaded here; that waits for Aabn.
TfrmEnhedsKalkuleLand::TfrmEnhedsKalkuleLand(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmEnhedsKalkuleLand"));
    setWindowTitle(QStringLiteral("Landskalkule"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    esEnhedsKalkule = new TKOVEditSession(this);
    esEnhedsKalkule->setObjectName(QStringLiteral("esEnhedsKalkule"));
    pocEnhedsKalkule = new TKOVObjectController(this);
    pocEnhedsKalkule->setObjectName(QStringLiteral("pocEnhedsKalkule"));
    pocEnhedsKalkule->SetKOVClassType(QStringLiteral("TEnhedsKalkuleLandStateCO"));
    pocEnhedsKalkule->SetKOVEditSession(esEnhedsKalkule);
    pocLinier = new TKOVObjectController(this);
    pocLinier->setObjectName(QStringLiteral("pocLinier"));
    pocLinier->SetKOVClassType(QStringLiteral("TEnhedsKalkuleLinieStateCO"));
    esUdvalg = new TKOVEditSession(this);
    esUdvalg->setObjectName(QStringLiteral("esUdvalg"));
    ocUdvalg = new TKOVObjectController(this);
    ocUdvalg->setObjectName(QStringLiteral("ocUdvalg"));
    ocUdvalg->SetKOVClassType(QStringLiteral("TUdvaelgelsesKriterieStateCO"));
    ocUdvalg->SetKOVEditSession(esUdvalg);

    OpretMenu();
    splFejlpanel = new QSplitter(Qt::Vertical, this);
    splFejlpanel->setObjectName(QStringLiteral("splFejlpanel"));
    splFejlpanel->setChildrenCollapsible(false);
    auto *indhold = new QWidget(splFejlpanel);
    Build(indhold,
        Column({
                   Q27_CONTROL(grLinier).MinimumSize(640, 300).Stretch(3),
                   Row({Stretch(), Label(QStringLiteral("DB pr. enhed:")),
                       Q27_CONTROL(oneBilag).Bind("dbIalt").Enabled(false).MinimumWidth(110)}),
                   Q27_CONTROL(grUdvalg).MinimumSize(640, 90).Stretch(1),
                   Q27_CONTROL(obmMemo).Bind("kommentar").MinimumSize(640, 60),
               })
            .Margins(0),
        pocEnhedsKalkule);
    // The error panel shares a splitter with the grids. With stretch factors 1 and 0 extra height
    // goes to the grids, while the panel keeps its own height.
    fmErrorPanel = new TfmErrorPanel(splFejlpanel);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    fmErrorPanel->setProperty("HelpContext", TfmErrorPanel::PanelHelpContext);
    splFejlpanel->addWidget(indhold);
    splFejlpanel->addWidget(fmErrorPanel);
    splFejlpanel->setStretchFactor(0, 1);
    splFejlpanel->setStretchFactor(1, 0);

    Build(this,
        Column({
                   Q27_CONTROL(panMain).Layout(Column({Q27_CONTROL(lbNavigerName).Caption("ikke defineret"),
                       Q27_CONTROL(lbEnhedsKalkule).Caption("Enhedskalkule - Land")})),
                   Q27_CONTROL(controlbarMain)
                       .Layout(Row({Q27_CONTROL(btnDetaljerVis).Caption("Vis detaljer").NoAutoDefault(),
                           Label(QStringLiteral("Ctrl+D")), Stretch()})),
                   Row({Q27_CONTROL(lbGyldigFra).Caption("Gyldighedsperiode"),
                       Q27_CONTROL(lbGyldigPeriodeTxt).Caption(""), Spacing(15),
                       Q27_CONTROL(panNaviger)
                           .Layout(Row({Q27_CONTROL(btnNavForrige).Caption("<").NoAutoDefault(),
                               Q27_CONTROL(lbNavigerInterval).Caption("").MinimumWidth(60),
                               Q27_CONTROL(btnNavNaeste).Caption(">").NoAutoDefault()})),
                       Stretch(), Q27_CONTROL(rbVisAlle).Caption("Vis alle"),
                       Q27_CONTROL(rbVisAnvendte).Caption("Vis anvendte")}),
                   Widget(splFejlpanel).Stretch(1),
                   Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption("Ov&erfør").NoAutoDefault(),
                       Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault()}),
               })
            .MenuBar(mmMain),
        pocEnhedsKalkule);

    QFont navn(QStringLiteral("Arial"));
    navn.setPixelSize(37);
    navn.setBold(true);
    lbNavigerName->setFont(navn);
    QFont titel = lbEnhedsKalkule->font();
    titel.setBold(true);
    lbEnhedsKalkule->setFont(titel);
    for (QLabel *l : {lbNavigerName, lbEnhedsKalkule}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
        l->setPalette(p);
    }
    QFont interval = lbNavigerInterval->font();
    interval.setPixelSize(21);
    lbNavigerInterval->setFont(interval);
    lbNavigerInterval->setAlignment(Qt::AlignCenter);
    oneBilag->SetKOVCifre(10);
    oneBilag->SetKOVDecimaler(0);
    oneBilag->SetKOVThousandSeparator(true);
    obmMemo->setReadOnly(true);
    // The group makes the two buttons exclude each other, so a test of either one is enough to
    // know the choice; hentKalkule relies on this when it checks rbVisAlle by code.
    auto *visning = new QButtonGroup(this);
    visning->addButton(rbVisAlle);
    visning->addButton(rbVisAnvendte);
    rbVisAnvendte->setChecked(true);
    OpretGrids();
    fmErrorPanel->SkjulPanel();

    connect(btnDetaljerVis, &QPushButton::clicked, this, [this] { btnDetaljerVisClick(); });
    connect(btnNavForrige, &QPushButton::clicked, this, [this] { btnNavForrigeClick(); });
    connect(btnNavNaeste, &QPushButton::clicked, this, [this] { btnNavNaesteClick(); });
    // Connected to clicked and not to toggled: setChecked from code then starts no reload.
    // hentKalkule can therefore switch to all lines in the middle of a load without starting
    // another one.
    connect(rbVisAlle, &QRadioButton::clicked, this, [this] { VisAlleEllerAnvendte(rbVisAlle); });
    connect(rbVisAnvendte, &QRadioButton::clicked, this, [this] { VisAlleEllerAnvendte(rbVisAnvendte); });
    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });

    // 650 x 847 at the least; wider, so that the grids' columns show whole in this platform's fonts, and
    // clamped to the screen's work area.
    QSize stoerrelse(960, 847);
    // Ten pixels are kept free in each direction. On a work area of 1366 x 728 the limit is 1356 x
    // 718, so the form becomes 960 x 718.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen())
        stoerrelse = stoerrelse.boundedTo(skaerm->availableGeometry().size() - QSize(10, 10));
    resize(stoerrelse);
    SetFirstControl(grLinier);
}

// Controllers and grids let go of their objects before the form's own lists are freed, so that no
// control is left showing a line while the form is being taken down.
TfrmEnhedsKalkuleLand::~TfrmEnhedsKalkuleLand()
{
    pocEnhedsKalkule->SetObject(nullptr);
    pocLinier->SetObject(nullptr);
    ocUdvalg->SetObject(nullptr);
    for (TQ27BudgetGrid *grid : {grLinier, grUdvalg}) {
        grid->SetKOVLookupObjectController(nullptr);
        grid->ClearList();
    }
    // The list of production branches lives as long as the form. FOverfoertKalkule is still set
    // here only if nobody fetched it with TagOverfoertKalkule.
    FreeAndNilObjectList(FProduktionsgrene);
    TKOVForretningsKlasse::Free(FOverfoertKalkule);
}

// Runs before the layout is built, so the handlers may name buttons that do not exist yet; they
// are looked up when an item is triggered, not when it is connected.
void TfrmEnhedsKalkuleLand::OpretMenu()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    const auto punkt = [this](QMenu *Menu, QAction *&Punkt, const char *Navn, const QString &Caption,
                           const QKeySequence &Genvej = QKeySequence()) {
        Punkt = TilfoejMenupunkt(this, Menu, Navn, Caption, Genvej);
        // The action is put on the dialog as well as in the menu, so its shortcut belongs to the
        // window itself.
        addAction(Punkt);
    };
    QMenu *menu = TilfoejMenu(mmMain, mniMenu, "mniMenu", QStringLiteral("&Menu"));
    punkt(menu, Visudskrift1, "Visudskrift1", QStringLiteral("Vis udskrift"), QKeySequence(Qt::CTRL | Qt::Key_U));
    punkt(menu, Udskriv1, "Udskriv1", QStringLiteral("Udskriv"), QKeySequence(Qt::CTRL | Qt::Key_P));
    QMenu *rediger = TilfoejMenu(mmMain, mniRediger, "mniRediger", QStringLiteral("&Rediger"));
    punkt(rediger, mniForrige, "mniForrige", QStringLiteral("Forrige landskalkule"), QKeySequence(Qt::Key_F7));
    punkt(rediger, mniNste, "mniNste", QString::fromUtf8("Næste landskalkule"), QKeySequence(Qt::Key_F8));
    QMenu *vis = TilfoejMenu(mmMain, mniVis, "mniVis", QStringLiteral("&Vis"));
    punkt(vis, mniVaerktoejslinie, "mniVaerktoejslinie", QString::fromUtf8("&Værktøjslinie"));
    mniVaerktoejslinie->setCheckable(true);
    // Must stay ahead of the connect below: the toggled handler uses controlbarMain, which the
    // constructor has not created at this point.
    mniVaerktoejslinie->setChecked(true);
    punkt(vis, mniDetaljer, "mniDetaljer", QStringLiteral("Vis detaljer"), QKeySequence(Qt::CTRL | Qt::Key_D));
    punkt(vis, mniVisalleVisanvendte, "mniVisalleVisanvendte", QStringLiteral("Vis alle / Vis anvendte"),
        QKeySequence(Qt::Key_F9));
    QMenu *hjaelp = TilfoejMenu(mmMain, mniHjaelp, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    punkt(hjaelp, mniFormHjaelp, "mniFormHjaelp", QString::fromUtf8("H&jælp til Kalkule"));

    connect(Visudskrift1, &QAction::triggered, this, [this] { Visudskrift1Click(); });
    connect(Udskriv1, &QAction::triggered, this, [this] { Udskriv1Click(); });
    // Naviger disables the buttons, not the menu items, while it loads. Testing the button makes
    // F7 obey the same limits as a click, both at the end of the list and during a load; F8 works
    // likewise.
    connect(mniForrige, &QAction::triggered, this, [this] {
        if (btnNavForrige->isEnabled())
            btnNavForrigeClick();
    });
    connect(mniNste, &QAction::triggered, this, [this] {
        if (btnNavNaeste->isEnabled())
            btnNavNaesteClick();
    });
    connect(mniVaerktoejslinie, &QAction::toggled, this, [this](bool Vis) { controlbarMain->setVisible(Vis); });
    connect(mniDetaljer, &QAction::triggered, this, [this] { btnDetaljerVisClick(); });
    // Checking a radio button by code sends no clicked signal, so the reload has to be called here
    // after the switch.
    connect(mniVisalleVisanvendte, &QAction::triggered, this, [this] {
        QRadioButton *anden = rbVisAlle->isChecked() ? rbVisAnvendte : rbVisAlle;
        anden->setChecked(true);
        VisAlleEllerAnvendte(anden);
    });
    connect(mniFormHjaelp, &QAction::triggered, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
}

// Sets up both grids: the lines are for reading only, while the criteria let the user choose a
// value that leads to a new calculation. The handlers that ask for access do so each time they
// run, so no answer is stored in the grid.
void TfrmEnhedsKalkuleLand::OpretGrids()
{
    TilfoejKolonner(grLinier, kLandLinieKolonner);
    grLinier->Loaded();
    grLinier->SetKOVMaintainEmptyLine(false);
    grLinier->SetKOVLookupObjectController(pocLinier);
    grLinier->SetKOVEditable(false);
    grLinier->SetOnKOVFieldEditAllowed([](TObject *, const QString &, bool &Tilladt) { Tilladt = false; });
    // Decimals vary from line to line within the same column, so they are set cell by cell. Only
    // an answer of 0 or more is used.
    grLinier->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(Obj);
        const int decimaler = linie ? LandDecimaler(linie, Egenskab) : -1;
        if (decimaler >= 0)
            Kolonne->Decimals = decimaler;
    });
    // Bold and italic belong to the line's own content; the two update columns keep the plain font
    // on every line.
    grLinier->SetOnKOVCellFont([](TObject *Obj, const QString &Egenskab, QFont &Skrift) {
        const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(Obj);
        if (!linie || Egenskab == QLatin1String("ajourIni") || Egenskab == QLatin1String("ajourDato"))
            return;
        Skrift.setBold(linie->fed());
        Skrift.setItalic(linie->kursiv());
    });
    // The tests go from strongest to weakest: a row without a line, or a user without access,
    // gives grey throughout; then write protection; and only then the account column's own colour.
    // A write-protected account therefore shows as protected and not in the account colour.
    grLinier->SetOnKOVCellColors([this](TObject *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(Obj);
        if (!linie || !HarEjendomsAdgang())
            Baggrund = kLandGraa;
        else if (LandSkrivebeskyttet(linie, Egenskab))
            Baggrund = kLandSkrivebeskyttet;
        else
            Baggrund = Egenskab == QLatin1String("konto") ? kLandKonto : kLandGraa;
    });

    TilfoejKolonner(grUdvalg, kLandUdvalgKolonner);
    TObjectColumn *kode = grUdvalg->FindColumn(QStringLiteral("aktuelKriterieKode"));
    kode->ColButtonStyle = cbsCombo;
    // A chosen value re-reads the calculation at once.
    kode->ComboImmediateUpdate = true;
    grUdvalg->Loaded();
    grUdvalg->SetKOVMaintainEmptyLine(false);
    grUdvalg->SetKOVEditable(true);
    grUdvalg->SetFixedCols(0);
    grUdvalg->SetKOVLookupObjectController(ocUdvalg);
    grUdvalg->SetOnKOVFieldEditAllowed([this](TObject *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Egenskab == QLatin1String("aktuelKriterieKode") && HarEjendomsAdgang();
    });
    // The combo offers the criterion's own values: their codes, shown by their texts.
    grUdvalg->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        const auto *kriterie = dynamic_cast<const TUdvaelgelsesKriterieStateCO *>(Obj);
        if (!kriterie || Egenskab != QLatin1String("aktuelKriterieKode"))
            return;
        Kolonne->ComboItems.clear();
        Kolonne->ComboValues.clear();
        for (const auto &mulig : kriterie->muligeKriterier()) {
            Kolonne->ComboItems.append(mulig->kriterieTekst());
            Kolonne->ComboValues.append(QString::number(mulig->kriterieKode()));
        }
    });
    grUdvalg->SetOnKOVCellColors([this](TObject *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        Baggrund = Egenskab == QLatin1String("aktuelKriterieKode") && HarEjendomsAdgang() ? kLandKonto : kLandGraa;
    });
    // The whole calculation is read again, since a criterion can affect quantities and prices on
    // many lines. Row and scroll position are noted first and put back afterwards, provided that
    // the row still exists.
    grUdvalg->SetOnKOVNewValue([this](TKOVForretningsKlasse *, const QString &, TKOVError *&) {
        const int raekke = grUdvalg->Row();
        const int top = grUdvalg->TopRow();
        {
            const TTimeglas timeglas;
            indlaesMedKriterier();
        }
        if (raekke < grUdvalg->RowCount()) {
            grUdvalg->SetRow(raekke);
            grUdvalg->SetTopRow(top);
        }
    });
}

// Blocks until the dialog is closed. Ownership of the result passes to the caller, and null means
// that nothing was transferred.
TEnhedsKalkuleEjendomStateCO *TfrmEnhedsKalkuleLand::visLandskalkule(int Produktionsgren, int AlternativNr, int StedNr,
    const TKOVDate *BudgetPeriodeFra, const TKOVDate *BudgetPeriodeTil, bool OpgaveLaast)
{
    std::unique_ptr<TfrmEnhedsKalkuleLand> form(
        TfrmQ27Dialog::Create<TfrmEnhedsKalkuleLand>(QApplication::activeWindow()));
    form->Aabn(Produktionsgren, AlternativNr, StedNr, BudgetPeriodeFra, BudgetPeriodeTil, OpgaveLaast);
    // The modal result is not used, because both Ov&erfør and L&uk close with mrOk. Only the
    // calculation fetched afterwards tells whether a transfer took place.
    form->exec();
    return form->TagOverfoertKalkule();
}

// Call it once before exec. The two period pointers are kept as they are and used again by each
// later load, transfer and print, so the dates must outlive the dialog. All fields have to be set
// before indlaesKalkule reads them.
void TfrmEnhedsKalkuleLand::Aabn(int Produktionsgren, int AlternativNr, int StedNr, const TKOVDate *BudgetPeriodeFra,
    const TKOVDate *BudgetPeriodeTil, bool OpgaveLaast)
{
    FProduktionsgren = Produktionsgren;
    FAlternativNr = AlternativNr;
    FStedNr = StedNr;
    FBudgetPeriodeFra = BudgetPeriodeFra;
    FBudgetPeriodeTil = BudgetPeriodeTil;
    FOpgaveLaast = OpgaveLaast;
    // The form opens with the detail columns hidden.
    btnDetaljerVis->setText(QStringLiteral("Skjul detaljer"));
    // The button's text is the only record of whether the details show. With "Skjul detaljer" set
    // just before, this call takes the hiding branch and leaves the text as "Vis detaljer".
    btnDetaljerVisClick();
    indlaesKalkule();
}

// Null when nothing has been loaded or the last load failed, so callers test it before use.
TEnhedsKalkuleLandStateCO *TfrmEnhedsKalkuleLand::Kalkule() const
{
    return dynamic_cast<TEnhedsKalkuleLandStateCO *>(pocEnhedsKalkule->CurrentObject());
}

// Empties the field as it hands the object over, so the destructor does not free what the caller
// now owns. A second call gives null.
TEnhedsKalkuleEjendomStateCO *TfrmEnhedsKalkuleLand::TagOverfoertKalkule()
{
    return std::exchange(FOverfoertKalkule, nullptr);
}

// The same test governs the criterion combo, the cell colours and the transfer button, so what
// looks open for change also is.
bool TfrmEnhedsKalkuleLand::HarEjendomsAdgang() const
{
    return HarOpdateringsAdgang(QLatin1Char('E'), false);
}

// Loads the calculation for FProduktionsgren and finds that branch's place in the list. A failed
// call leaves the form open with an empty calculation and the error in the panel.
void TfrmEnhedsKalkuleLand::indlaesKalkule()
{
    fmErrorPanel->RydFejl();
    try {
        MedGenforsoeg([this] {
            // Fetched once and then kept, also when the block is run again, so the positions used
            // by the navigation refer to the same list for as long as the form lives.
            if (!FProduktionsgrene)
                FProduktionsgrene = SystemKlasse()->BudgetFacade()->listEjdAnvendteProduktionsgreneMedEjendomskalkule(
                    LandSystemNummer(), FBudgetPeriodeFra, FBudgetPeriodeTil);
            // A branch that is not in the list gets the position just past the end. With four
            // branches that is 4: Næste is off, since 4 < 3 is false, and Forrige leads to index
            // 3, the last one. An empty list gives 0 and turns both off.
            FAktuelPosition = FProduktionsgrene ? FProduktionsgrene->Count() : 0;
            for (int i = 0; FProduktionsgrene && i < FProduktionsgrene->Count(); ++i) {
                const auto *gren = dynamic_cast<const TProduktionsgrenStateCO *>(FProduktionsgrene->Objects(i));
                if (gren && gren->produktionsGrensNummer() == FProduktionsgren) {
                    FAktuelPosition = i;
                    break;
                }
            }
            hentKalkule();
        });
    } catch (const EKOVSaveException &E) {
        VisIkkeDefineret(KaldetsFejl(E));
    }
    // Done after a failure too, so the user can move on from a branch that has no calculation.
    opdaterNavigering();
}

// Reads the national calculation, then the lock of the property's own, and shows the lines. The
// loop runs at most twice: the second round has rbVisAlle checked, so the test for used lines
// cannot send it round again. Errors go on to indlaesKalkule.
void TfrmEnhedsKalkuleLand::hentKalkule()
{
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    for (;;) {
        grLinier->ClearList();
        TKOVObjectList *linier = nullptr;
        TKOVObjectList *kriterier = nullptr;
        TEnhedsKalkuleLandStateCO *kalkule = facade->listEnhedsKalkuleLand(LandSystemNummer(), FProduktionsgren,
            FBudgetPeriodeFra, FBudgetPeriodeTil, linier, kriterier, rbVisAlle->isChecked(), FAlternativNr);
        // From here on the calculation is reached through the controller with Kalkule(); the local
        // pointer is released and afterwards only tells whether there was one.
        pocEnhedsKalkule->SetObject(kalkule);
        TKOVForretningsKlasse::Free(kalkule);
        // Cleared on each round, so that a lock found for the previous branch does not block the
        // transfer of this one.
        FEjendomskalkuleLaast = false;
        try {
            // The property's own calculation is read for its lock alone; its lines are thrown away
            // at once.
            TKOVObjectList *ejendomsLinier = nullptr;
            TEnhedsKalkuleEjendomStateCO *ejendom = facade->listEnhedsKalkuleEjendom(LandSystemNummer(), FAlternativNr,
                FProduktionsgren, FBudgetPeriodeFra, FBudgetPeriodeTil, ejendomsLinier, false);
            FreeAndNilObjectList(ejendomsLinier);
            FEjendomskalkuleLaast = ejendom && ejendom->laast();
            TKOVForretningsKlasse::Free(ejendom);
        } catch (const EKOVSaveException &E) {
            const TKOVError *fejl = KaldetsFejl(E);
            // That no property calculation exists is a normal answer here and means there is
            // nothing locked. Other errors stop the load, and the two lists are freed first
            // because VisLinier, which otherwise frees them, is not reached.
            if (!fejl || fejl->Code() != IngenEjendomskalkule) {
                FreeAndNilObjectList(linier);
                FreeAndNilObjectList(kriterier);
                throw;
            }
        }
        FKalkuleNavn = kalkule ? Kalkule()->navn() : QString();
        // Without lines in use the form shows all lines.
        if (rbVisAnvendte->isChecked() && (!linier || linier->Count() == 0)) {
            FreeAndNilObjectList(linier);
            FreeAndNilObjectList(kriterier);
            // Also unchecks rbVisAnvendte through the button group, so the next round asks for all
            // lines and the buttons match what is shown.
            rbVisAlle->setChecked(true);
            continue;
        }
        VisLinier(linier, kriterier);
        return;
    }
}

// Takes over both lists and frees them after showing them, so the caller must not touch them
// again. Null for Kriterier keeps the criteria already in the grid. FKalkuleNavn must be set
// beforehand, as the headings are written from here.
void TfrmEnhedsKalkuleLand::VisLinier(TKOVObjectList *Linier, TKOVObjectList *Kriterier)
{
    grLinier->ShowList(Linier);
    if (Kriterier)
        grUdvalg->ShowList(Kriterier);
    opdaterOverskrifter();
    FreeAndNilObjectList(Linier);
    FreeAndNilObjectList(Kriterier);
}

// Recalculates with the criteria as they now stand in grUdvalg. Neither the branch nor the lock of
// the property's calculation changes by this, so navigation and lock are not read again.
void TfrmEnhedsKalkuleLand::indlaesMedKriterier()
{
    try {
        MedGenforsoeg([this] {
            // The facade keeps line objects still held: released first, they come back as the server has them.
            grLinier->ClearList();
            TKOVObjectList *linier = nullptr;
            TEnhedsKalkuleLandStateCO *kalkule = SystemKlasse()->BudgetFacade()->listEnhedsKalkuleLandMedKriterier(
                LandSystemNummer(), FProduktionsgren, FBudgetPeriodeFra, FBudgetPeriodeTil, linier,
                grUdvalg->GetObjectList(), rbVisAlle->isChecked(), FAlternativNr);
            pocEnhedsKalkule->SetObject(kalkule);
            TKOVForretningsKlasse::Free(kalkule);
            FKalkuleNavn = kalkule ? Kalkule()->navn() : QString();
            // The criteria grid is left as it is: its list is the one just sent, with the user's
            // choices in it.
            VisLinier(linier, nullptr);
        });
    } catch (const EKOVSaveException &E) {
        VisIkkeDefineret(KaldetsFejl(E));
    }
}

// Brings the form to a state without a calculation: no object, empty grids, and headings that give
// only the branch number. With Fejl null the headings and grids are still reset, but the error
// panel is not touched.
void TfrmEnhedsKalkuleLand::VisIkkeDefineret(const TKOVError *Fejl)
{
    if (Fejl)
        fmErrorPanel->VisFejlOgPanel(Fejl, 0, true);
    pocEnhedsKalkule->SetObject(nullptr);
    TKOVObjectList tom;
    grLinier->ShowList(&tom);
    grUdvalg->ShowList(&tom);
    const QString gren = QString::number(FProduktionsgren);
    setWindowTitle(QStringLiteral("Landskalkule  %1  ikke defineret").arg(gren));
    lbGyldigPeriodeTxt->setText(QStringLiteral("?  til  ?"));
    lbNavigerInterval->setText(gren);
    lbNavigerName->setText(QStringLiteral("ikke defineret"));
    UpdateControlStates();
}

// Writes the window title, the period and the branch heading from the current calculation. Without
// one only the title is reset; after a failed load VisIkkeDefineret writes the other texts.
void TfrmEnhedsKalkuleLand::opdaterOverskrifter()
{
    TEnhedsKalkuleLandStateCO *kalkule = Kalkule();
    if (!kalkule) {
        setWindowTitle(QStringLiteral("Landskalkule"));
        return;
    }
    setWindowTitle(QStringLiteral("Landskalkule  %1  %2").arg(FProduktionsgren).arg(FKalkuleNavn));
    QString periode = kalkule->kalkuleperiodeFra()->FormatDate(false);
    // A period without an end date shows its start date alone, with no "til".
    if (kalkule->kalkuleperiodeTil()->AsInteger() > 0)
        periode += QStringLiteral("  til  ") + kalkule->kalkuleperiodeTil()->FormatDate(false);
    lbGyldigPeriodeTxt->setText(periode);
    lbNavigerInterval->setText(QString::number(FProduktionsgren));
    lbNavigerName->setText(FKalkuleNavn.isEmpty() ? QStringLiteral("ikke defineret") : FKalkuleNavn);
}

// Needs FAktuelPosition, the lock and the calculation to be settled, so it runs last in a load.
void TfrmEnhedsKalkuleLand::opdaterNavigering()
{
    const int antal = FProduktionsgrene ? FProduktionsgrene->Count() : 0;
    // With three branches, position 0 turns Forrige off and position 2 turns Næste off, since 2 <
    // 2 is false. These limits are what keep Naviger inside the list.
    btnNavForrige->setEnabled(FAktuelPosition != 0);
    btnNavNaeste->setEnabled(FAktuelPosition < antal - 1);
    mniForrige->setEnabled(btnNavForrige->isEnabled());
    mniNste->setEnabled(btnNavNaeste->isEnabled());
    // Transfer needs access, a task and a property calculation that are both unlocked, and a
    // calculation to transfer.
    pbOverfoer->setEnabled(HarEjendomsAdgang() && !FOpgaveLaast && !FEjendomskalkuleLaast && Kalkule());
}

// Moves one place back or forward, with Retning as -1 or 1. There must be a branch at the new
// position, which the enabled state of the buttons ensures.
void TfrmEnhedsKalkuleLand::Naviger(int Retning)
{
    QPushButton *knap = Retning < 0 ? btnNavForrige : btnNavNaeste;
    // Both are off during the load so that a second click or F7/F8 cannot start another;
    // opdaterNavigering turns the right ones on again.
    btnNavForrige->setEnabled(false);
    btnNavNaeste->setEnabled(false);
    {
        const TTimeglas timeglas;
        const auto *gren
            = dynamic_cast<const TProduktionsgrenStateCO *>(FProduktionsgrene->Objects(FAktuelPosition + Retning));
        FProduktionsgren = gren->produktionsGrensNummer();
        indlaesKalkule();
    }
    // A disabled button loses the keyboard focus. Giving it back lets the user go on stepping with
    // the keyboard, unless the end of the list was reached.
    if (knap->isEnabled())
        knap->setFocus();
}

void TfrmEnhedsKalkuleLand::btnNavForrigeClick()
{
    Naviger(-1);
}

void TfrmEnhedsKalkuleLand::btnNavNaesteClick()
{
    Naviger(1);
}

// Hides or shows the detail columns, keeping the user's row, scroll position and column as far as
// they still exist. Button and menu item get the same new text.
void TfrmEnhedsKalkuleLand::btnDetaljerVisClick()
{
    const int raekke = grLinier->Row();
    const int top = grLinier->TopRow();
    const int kolonne = grLinier->Col();
    // The text names what a click will do, so "Skjul detaljer" means that the details are showing
    // now.
    const bool vist = btnDetaljerVis->text() == QLatin1String("Skjul detaljer");
    if (vist) {
        grLinier->SetFixedCols(0);
        grLinier->SkjulKolonne(QStringLiteral("ajourIni"));
        for (const char *egenskab : kLandDetaljeKolonner)
            grLinier->SkjulKolonne(QString::fromLatin1(egenskab));
    } else {
        // With all the detail columns the grid is wide, so the first column is fixed and stays in
        // view while scrolling sideways.
        grLinier->SetFixedCols(1);
        for (const char *egenskab : kLandDetaljeKolonner)
            grLinier->VisKolonne(QString::fromLatin1(egenskab));
    }
    grLinier->RefreshList();
    const QString tekst = vist ? QStringLiteral("Vis detaljer") : QStringLiteral("Skjul detaljer");
    btnDetaljerVis->setText(tekst);
    mniDetaljer->setText(tekst);
    if (raekke < grLinier->RowCount()) {
        grLinier->SetRow(raekke);
        grLinier->SetTopRow(top);
    }
    // The cursor must not land in a fixed column: column 0 is moved to 1 when the details are
    // shown. A column number beyond the remaining columns is not restored.
    if (kolonne < grLinier->ColCount())
        grLinier->SetCol(std::max(kolonne, grLinier->FixedCols()));
}

// The choice is read from rbVisAlle during the reload, not from the argument, so the right button
// must be checked before the call.
void TfrmEnhedsKalkuleLand::VisAlleEllerAnvendte(QRadioButton *)
{
    rbVisAlle->setEnabled(false);
    rbVisAnvendte->setEnabled(false);
    const int raekke = grLinier->Row();
    const auto *aktuel = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(grLinier->GetCurrentObject());
    // The number is copied out before the reload, because that releases the line objects and
    // aktuel may not be used afterwards.
    const int linieNr = aktuel ? aktuel->linieNr() : -1;
    {
        const TTimeglas timeglas;
        indlaesMedKriterier();
    }
    TKOVObjectList *viste = grLinier->GetObjectList();
    int ny = -1;
    // The same line usually has another place in the new list, so it is found by its number. List
    // index and grid row differ by the fixed rows: with one fixed row, index 4 is row 5.
    for (int i = 0; viste && linieNr >= 0 && i < viste->Count(); ++i) {
        const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(viste->Objects(i));
        if (linie && linie->linieNr() == linieNr)
            ny = i + grLinier->FixedRows();
    }
    // When the line is no longer shown, the old row number is used, cut down to the last row: row
    // 12 in a grid of 9 rows becomes 8. A grid with only fixed rows is left alone.
    if (grLinier->RowCount() > grLinier->FixedRows())
        grLinier->SetRow(ny >= 0 ? ny : std::min(raekke, grLinier->RowCount() - 1));
    rbVisAlle->setEnabled(true);
    rbVisAnvendte->setEnabled(true);
}

// Transfers in up to two calls: the first without confirmation, and a second only if the property
// already has a calculation and the user agrees to go on. The dialog closes after a successful
// transfer; otherwise it stays open.
void TfrmEnhedsKalkuleLand::pbOverfoerClick()
{
    fmErrorPanel->RydFejl();
    TEnhedsKalkuleLandStateCO *kalkule = Kalkule();
    // A failed reload by criteria removes the calculation without going through opdaterNavigering,
    // so the button can still be on; hence the test for the object here.
    if (!kalkule || !pbOverfoer->isEnabled())
        return;
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    // Both attempts send the same data, with the criteria as they stand in the grid; Bekraeftet is
    // the only difference.
    const auto overfoer = [&](bool Bekraeftet) {
        TKOVForretningsKlasse::Free(FOverfoertKalkule);
        FOverfoertKalkule = facade->overfoerEnhedsKalkuleLandTilEjendom(LandSystemNummer(), FAlternativNr, FStedNr,
            FBudgetPeriodeFra, FBudgetPeriodeTil, kalkule, grUdvalg->GetObjectList(), Bekraeftet);
    };
    try {
        overfoer(false);
    } catch (const EKOVSaveException &E) {
        const TKOVError *fejl = KaldetsFejl(E);
        if (!fejl || fejl->Code() != EjendomskalkuleFindes) {
            visFejlmeddelelse(const_cast<TKOVError *>(fejl), nullptr);
            return;
        }
        // A new error object is built from the code so that it can be shown as a question with its
        // own title, instead of as the error that was received.
        const std::unique_ptr<TKOVError> spoergsmaal(
            TKOVError::CreateCode(QString(), EjendomskalkuleFindes, QString()));
        spoergsmaal->SetStyle(TKOVError::QuestionStyle);
        spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
        // Only the answer 6 goes on; with another answer nothing more is sent and the dialog stays
        // open.
        if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != 6)
            return;
        try {
            overfoer(true);
        } catch (const EKOVSaveException &Igen) {
            visFejlmeddelelse(const_cast<TKOVError *>(KaldetsFejl(Igen)), nullptr);
            return;
        }
    }
    done(Q27ModalResult::mrOk);
}

// Prints what is on screen: lines and criteria are taken from the grids, so with "Vis anvendte"
// chosen the print holds the used lines. Without a calculation the list of headings is empty.
void TfrmEnhedsKalkuleLand::Udskriv(bool Preview)
{
    TKOVObjectList hoveder;
    if (TEnhedsKalkuleLandStateCO *kalkule = Kalkule())
        hoveder.Add(kalkule);
    // The button's text tells whether the detail columns are showing, and the print is told the
    // same.
    TUdskrivBudgetlandskalkule udskrift(&hoveder, {grLinier->GetObjectList()}, {grUdvalg->GetObjectList()},
        btnDetaljerVis->text() == QLatin1String("Skjul detaljer"), nullptr, FBudgetPeriodeFra, FBudgetPeriodeTil);
    hoveder.Clear();
    if (Preview)
        udskrift.visUdskrift(this);
    else
        udskrift.udskriv();
}

void TfrmEnhedsKalkuleLand::Visudskrift1Click()
{
    Udskriv(true);
}

void TfrmEnhedsKalkuleLand::Udskriv1Click()
{
    Udskriv(false);
}

// Errors are shown in the form's own panel, whichever control they concern. Null gives false,
// meaning that nothing was shown.
bool TfrmEnhedsKalkuleLand::visFejlmeddelelse(TKOVError *Error, QWidget *)
{
    if (!Error)
        return false;
    fmErrorPanel->VisFejlOgPanel(Error, 0, true);
    return true;
}

// Fits the splitter to the error panel and the lines grid after the base class has done its part.
// VisIkkeDefineret calls this itself, since it has just put an error in the panel.
void TfrmEnhedsKalkuleLand::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    TSplitterController::OpdaterFejlpanelOgGrid(grLinier, splFejlpanel, fmErrorPanel);
}
