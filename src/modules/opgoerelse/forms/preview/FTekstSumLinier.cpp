/*
 * Shows and edits the texts and sum lines of one order and edition at one of three levels: country
 * (L), district (K) or property (E). Opsaet or a level button leads to NiveauSkift, which runs the
 * three checks before IndlaesLinier fetches and sorts the lines and VisListe puts them in the
 * grid. A committed row comes back through the edit session to GemLinie, which saves it at the
 * level in FNiveau. FBestilling and FUdgave describe the list in view, not the text in the fields.
 * Separator rows are line objects with tomState set, and code that walks the list has to skip
 * them.
 */
#include "modules/opgoerelse/forms/preview/FTekstSumLinier.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/TekstSumLinierStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/preview/LandmandsBestilling.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"

using namespace Q27Layout;

namespace {

// The grid's columns by number: the note, the text, the three maintenance columns, the sum codes of
// the editions A to J, the use.
constexpr int kTslNote = 0;
constexpr int kTslTekst = 1;
constexpr int kTslGruppe = 2;
constexpr int kTslNumTxt = 3;
constexpr int kTslKodeSum = 4;
constexpr int kTslKodeA = 5;
constexpr int kTslKodeJ = 14;
constexpr int kTslSupTekst = 15;

const QColor kTslIkkeRedigerbar(0xEA, 0xEA, 0xEA);
// The dialog's width with every column of the grid in view: the columns' 1190 pixels, the scroll bar and
// the margins.
constexpr int kTslFuldBredde = 1240;
const QColor kTslSatPaaNiveau(0x00, 0x80, 0x00);
const QColor kTslSkilleAktuel(0xBF, 0xC4, 0xD0);

// The column of a cell from the name the grid gives it: the bound property, or the number as text.
int TslKolonne(const QString &Navn)
{
    // A column without a bound property arrives as its number, so "7" gives 7, while "gruppe"
    // gives 2.
    bool tal = false;
    const int n = Navn.toInt(&tal);
    if (tal)
        return n;
    if (Navn == QLatin1String("sumTekst"))
        return kTslTekst;
    if (Navn == QLatin1String("gruppe"))
        return kTslGruppe;
    if (Navn == QLatin1String("numTxt"))
        return kTslNumTxt;
    if (Navn == QLatin1String("kodeSum"))
        return kTslKodeSum;
    if (Navn == QLatin1String("supTekst"))
        return kTslSupTekst;
    // No column has this number, so MaaRedigere() refuses an unknown name.
    return -1;
}

QChar TslKode(const TTekstSumLinierStateCO *L, int I)
{
    switch (I) {
    case 0:
        return L->kodeSumA();
    case 1:
        return L->kodeSumB();
    case 2:
        return L->kodeSumC();
    case 3:
        return L->kodeSumD();
    case 4:
        return L->kodeSumE();
    case 5:
        return L->kodeSumF();
    case 6:
        return L->kodeSumG();
    case 7:
        return L->kodeSumH();
    case 8:
        return L->kodeSumI();
    default:
        return L->kodeSumJ();
    }
}

// Reads the level at which the code of an edition was set, with the same numbering as TslKode().
// The cell colours compare it with the level in view.
QChar TslNiv(const TTekstSumLinierStateCO *L, int I)
{
    switch (I) {
    case 0:
        return L->kodeSumANiv();
    case 1:
        return L->kodeSumBNiv();
    case 2:
        return L->kodeSumCNiv();
    case 3:
        return L->kodeSumDNiv();
    case 4:
        return L->kodeSumENiv();
    case 5:
        return L->kodeSumFNiv();
    case 6:
        return L->kodeSumGNiv();
    case 7:
        return L->kodeSumHNiv();
    case 8:
        return L->kodeSumINiv();
    default:
        return L->kodeSumJNiv();
    }
}

// The writing counterpart of TslKode(). The three switches must keep the same numbering, or a code
// would be shown under one edition and stored under another.
void TslSaetKode(TTekstSumLinierStateCO *L, int I, QChar Kode)
{
    switch (I) {
    case 0:
        L->SetkodeSumA(Kode);
        break;
    case 1:
        L->SetkodeSumB(Kode);
        break;
    case 2:
        L->SetkodeSumC(Kode);
        break;
    case 3:
        L->SetkodeSumD(Kode);
        break;
    case 4:
        L->SetkodeSumE(Kode);
        break;
    case 5:
        L->SetkodeSumF(Kode);
        break;
    case 6:
        L->SetkodeSumG(Kode);
        break;
    case 7:
        L->SetkodeSumH(Kode);
        break;
    case 8:
        L->SetkodeSumI(Kode);
        break;
    default:
        L->SetkodeSumJ(Kode);
        break;
    }
}

// The rows stand in the order of the kTsl constants, so row 5 is edition A and row 14 edition J;
// moving one means changing the constants. Rows without a property name, the note and the ten
// editions, get their values from the callbacks in OpretKolonner(). The widths add up to 50 + 450
// + 50 + 50 + 40 + 250 + 300 = 1190, which kTslFuldBredde rests on.
const TQ27Kolonne kTekstSumKolonner[] = {
    {"Note", "", "", tyString, 50, 6, 0, 0, taLeftJustify, true},
    {"Tekst i valgt udgave", "", "sumTekst", tyString, 450, 45, 0, 0, taLeftJustify, true},
    {"Gruppe", "", "gruppe", tyInteger, 50, 3, 3, 0, taRightJustify, true},
    {"Tekst", "", "numTxt", tyInteger, 50, 3, 3, 0, taRightJustify, true},
    {"Sum", "", "kodeSum", tyString, 40, 1, 0, 0, taLeftJustify, true},
    {"Skal linien indgå i sumlinien", "A", "", tyString, 25, 1, 0, 0, taCenter, true},
    {"-", "B", "", tyString, 25, 1, 0, 0, taCenter, true},
    {"-", "C", "", tyString, 25, 1, 0, 0, taCenter, true},
    {"-", "D", "", tyString, 25, 1, 0, 0, taCenter, true},
    {"-", "E", "", tyString, 25, 1, 0, 0, taCenter, true},
    {"-", "F", "", tyString, 25, 1, 0, 0, taCenter, true},
    {"-", "G", "", tyString, 25, 1, 0, 0, taCenter, true},
    {"-", "H", "", tyString, 25, 1, 0, 0, taCenter, true},
    {"-", "I", "", tyString, 25, 1, 0, 0, taCenter, true},
    {"-", "J", "", tyString, 25, 1, 0, 0, taCenter, true},
    {"Anvendes til", "", "supTekst", tyString, 300, 15, 0, 0, taLeftJustify, true},
};

} // namespace

TfrmTekstSumLinier::TfrmTekstSumLinier(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmTekstSumLinier"));
    setWindowTitle(QStringLiteral("Tekster og sumlinier"));
    setProperty("HelpContext", HelpContext);

    // Joins the row controller and the edit session, so that changes to the current line are
    // collected in the session until they are committed or rolled back.
    const auto tekstSumLinier
        = Q27_CONTROLLER(pocTekstSumLinier).Class<TTekstSumLinierStateCO>().Session(Q27_SESSION(esTekstSumLinier));

    // The menus come first because the layout below places the menu bar, found by its object name,
    // and the toolbar, both of which are created there.
    OpretMenuer();
    auto *menuLinie = findChild<QMenuBar *>(QStringLiteral("mmTekstSumLinier"));
    Build(this,
        Column({
            Widget(menuLinie),
            Widget(tbTekstSumLinier),
            Row({
                Column({
                    Row({Field("U&dskrift:", Q27_CONTROL(edBestillingsnr).MinimumWidth(50)),
                        Q27_CONTROL(edBestillingsTekst).MinimumWidth(320)}),
                    Row({Field("Ud&gave:", Q27_CONTROL(edUdgave).MinimumWidth(30)),
                        Q27_CONTROL(edUdgaveTxt).MinimumWidth(320),
                        Q27_CONTROL(pbFindBestilling).Caption("Find &bestilling/udgave").NoAutoDefault()}),
                    Row({Field("No&te: ", Q27_CONTROL(edNote).MinimumWidth(60)),
                        Q27_CONTROL(pbFindNote).Caption("F&ind note").NoAutoDefault(), Stretch()}),
                }),
                Stretch(),
                Column({Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbKreds).Caption("&Kreds"),
                    Q27_CONTROL(rbEjendom).Caption("Eje&ndom")}),
            }),
            Q27_CONTROL(grTekstSumLinier).MinimumSize(900, 320).Stretch(1).Help(GridHelpContext),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").NoAutoDefault(),
                Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault()}),
        }),
        {tekstSumLinier});
    fmErrorPanel->SkjulPanel();
    // The two names come from the server as answers to the checks; they cannot be typed in and are
    // passed over by the Tab key.
    for (QLineEdit *navn : {edBestillingsTekst, edUdgaveTxt}) {
        navn->setReadOnly(true);
        navn->setFocusPolicy(Qt::NoFocus);
        QPalette p = navn->palette();
        p.setColor(QPalette::Base, kTslIkkeRedigerbar);
        navn->setPalette(p);
    }
    edBestillingsnr->setMaxLength(4);
    // The validator lets -1 through because Opsaet() uses it for "no order". It restricts typing
    // only, not setText().
    edBestillingsnr->setValidator(new QIntValidator(-1, 999, edBestillingsnr));
    edUdgave->setMaxLength(1);
    auto *niveauer = new QButtonGroup(this);
    for (QRadioButton *rb : {rbLand, rbKreds, rbEjendom})
        niveauer->addButton(rb);
    // A switch of level sends toggled() from two buttons, the one turned off and the one turned
    // on; the test leaves one call of NiveauSkift(). As toggled() is also sent by setChecked(),
    // Opsaet() can start the load by checking a button.
    connect(rbLand, &QRadioButton::toggled, this, [this](bool Til) {
        if (Til)
            NiveauSkift(QLatin1Char('L'));
    });
    connect(rbKreds, &QRadioButton::toggled, this, [this](bool Til) {
        if (Til)
            NiveauSkift(QLatin1Char('K'));
    });
    connect(rbEjendom, &QRadioButton::toggled, this, [this](bool Til) {
        if (Til)
            NiveauSkift(QLatin1Char('E'));
    });
    for (QLineEdit *e : {edBestillingsnr, edUdgave})
        e->installEventFilter(this);
    connect(pbFindBestilling, &QPushButton::clicked, this, [this] { FindBestilling(); });
    // FindNote() adds its message without clearing older ones, so they are removed here first.
    connect(pbFindNote, &QPushButton::clicked, this, [this] {
        fmErrorPanel->RydFejl();
        FindNote(edNote->text());
    });
    // The dialog closes only if the current row could be committed; otherwise it stays open with
    // the row.
    connect(pbOk, &QPushButton::clicked, this, [this] {
        if (grTekstSumLinier->UpdateCurrentRow())
            done(Q27ModalResult::mrOk);
    });
    // The current row is not committed first. Rows committed earlier were saved one by one by
    // GemLinie() and are not taken back.
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    OpretKolonner();
    esTekstSumLinier->SetOnKOVPostCommit([this](QObject *) { GemLinie(); });
    // Handled is set so that an error shown in the panel is not reported a second time. The
    // commands are refreshed because a failed commit can leave another state than before.
    esTekstSumLinier->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisFejl(fmErrorPanel, Error, Obj, true);
        Handled = true;
        OpdaterKommandoer();
    });
    // Wide enough for every column of the grid, as far as the screen allows.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen())
        resize(std::min(kTslFuldBredde, skaerm->availableGeometry().width() - 10),
            skaerm->availableGeometry().height() - 50);
    move(5, 20);
    SetFirstControl(edBestillingsnr);
    SaetGenindlaesning([this] { IndlaesLinier(); });
}

TfrmTekstSumLinier::~TfrmTekstSumLinier()
{
    // Controller and grid let go of the lines before FVist is freed; in the opposite order they
    // would point to deleted objects for a moment.
    pocTekstSumLinier->SetObject(nullptr);
    grTekstSumLinier->SetKOVLookupObjectController(nullptr);
    grTekstSumLinier->ClearList();
    FreeAndNilObjectList(FVist);
}

void TfrmTekstSumLinier::OpretMenuer()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mmTekstSumLinier"));
    // Creates one menu item under a given object name, with a shortcut that may be empty.
    const auto punkt = [this](QMenu *Menu, const char *Navn, const QString &Tekst, const QKeySequence &Genvej) {
        return Handling(this, Navn).Caption(Tekst).Shortcut(Genvej).Menu(Menu).IFormen().Action();
    };
    bar->addMenu(QStringLiteral("&Menu"))->setEnabled(false);
    QMenu *rediger = bar->addMenu(QStringLiteral("&Rediger"));
    mniNyTekst = punkt(rediger, "mniNyTekst", QStringLiteral("Ny tekst"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mniSletTekst
        = punkt(rediger, "mniSletTekst", QStringLiteral("Slet tekst"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mniFortryd = punkt(rediger, "mniFortryd", QStringLiteral("Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QMenu *vis = bar->addMenu(QStringLiteral("&Vis"));
    mniVisInitDato = punkt(vis, "mniVisInitDato", QStringLiteral("Vis i&nit/dato"), QKeySequence());
    QMenu *funktioner = bar->addMenu(QStringLiteral("&Funktioner"));
    QAction *find = punkt(funktioner, "mniFindBestilling", QStringLiteral("&Find bestilling/udgave"), QKeySequence());
    QAction *findNote = punkt(funktioner, "mniFindNote", QStringLiteral("F&ind note"), QKeySequence());
    // The supplementary information the printouts take their texts from, by designation and left position.
    const auto supplerende
        = [this, &punkt](QMenu *Menu, const char *Navn, const char *Tekst, int Betegnelse, int Venstre) {
              QAction *a = punkt(Menu, Navn, QString::fromUtf8(Tekst), QKeySequence());
              // The handler runs long after this function has returned, so it holds designation
              // and position by value. The reference to punkt belongs to the outer lambda, which
              // is used only while the menus are built.
              connect(a, &QAction::triggered, this, [this, Betegnelse, Venstre] {
                  TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(Betegnelse, Venstre, this);
              });
          };
    QMenu *stamdata = funktioner->addMenu(QString::fromUtf8("Sta&mdata mv."));
    stamdata->setObjectName(QStringLiteral("mniStamdata"));
    supplerende(stamdata, "mniStamdataBeregninger", "Beregninger og udskrifter...", 1, 5);
    QMenu *periodens = funktioner->addMenu(QString::fromUtf8("P&eriodens data mv."));
    periodens->setObjectName(QStringLiteral("mniPeriodensData"));
    supplerende(periodens, "mniPeriodensBeregninger", "Beregninger og udskrifter...", 23, 5);
    supplerende(periodens, "mniProduktionsoplysninger", "Produktionsoplysninger drift...", 37, -1);
    supplerende(periodens, "mniSelvangivelse", "Selvangivelse og skat...", 26, 5);
    QMenu *sidsteAar = funktioner->addMenu(QString::fromUtf8("Sidste &års tal..."));
    sidsteAar->setObjectName(QStringLiteral("mniSidsteAarsTal"));
    supplerende(sidsteAar, "mniRegnskaber", "Regnskaber...", 10, 5);
    QAction *internt = punkt(sidsteAar, "mniInterntRegnskab", QStringLiteral("Internt regnskab..."), QKeySequence());
    connect(internt, &QAction::triggered, this, [this] {
        const TSystemKlasse *system = SystemKlasse();
        // The internal accounts have two designations: 21 for account plan 5, and 20 for every
        // other plan or when there is no system object.
        TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(
            system && system->aktuelKontoplan() == 5 ? 21 : 20, 5, this);
    });
    supplerende(sidsteAar, "mniSkatter", "Skatter...", 8, 5);
    QMenu *opsaetning = bar->addMenu(QString::fromUtf8("&Opsætning"));
    opsaetning->setObjectName(QStringLiteral("mniOpsaetning"));
    QMenu *hjaelp = bar->addMenu(QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniHjaelpTeksterSumlinier", QString::fromUtf8("H&jælp til Tekster og sumlinier")},
            .HelpContext = HelpContext,
            .IFormen = true});

    tbTekstSumLinier = new QToolBar(this);
    tbTekstSumLinier->setObjectName(QStringLiteral("tbTekstSumLinier"));
    tbTekstSumLinier->addAction(mniFortryd);
    mniVaerktoejslinie = punkt(vis, "mniVaerktoejslinie", QString::fromUtf8("&Værktøjslinie"), QKeySequence());
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    // The toolbar follows the check mark; the item was checked before this connection, so nothing
    // is hidden or shown while the dialog is built.
    connect(mniVaerktoejslinie, &QAction::toggled, tbTekstSumLinier, &QWidget::setVisible);

    connect(mniNyTekst, &QAction::triggered, this, [this] { NyTekst(); });
    connect(mniSletTekst, &QAction::triggered, this, [this] { SletTekst(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(mniVisInitDato, &QAction::triggered, this, [this] { VisInitDato(); });
    connect(find, &QAction::triggered, this, [this] { FindBestilling(); });
    connect(findNote, &QAction::triggered, this, [this] {
        fmErrorPanel->RydFejl();
        FindNote(edNote->text());
    });
}

// Sets up the grid: first the columns, then the callbacks that supply, store, guard and colour the
// cells, then Loaded(), and last the settings that apply to the finished grid. Columns bound to a
// property are missing from the value callbacks because the grid serves them itself.
void TfrmTekstSumLinier::OpretKolonner()
{
    TQ27Grid *grid = grTekstSumLinier;
    TilfoejKolonner(grid, kTekstSumKolonner);
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const auto *l = dynamic_cast<const TTekstSumLinierStateCO *>(Obj);
        // A separator carries a note of its own, but its unbound cells are left blank.
        if (!l || l->tomState())
            return;
        if (Col == kTslNote) {
            Value = l->note();
        } else if (Col >= kTslKodeA && Col <= kTslKodeJ) {
            const QChar k = TslKode(l, Col - kTslKodeA);
            // The codes S and T are shown as an empty cell, as is a code that was never set; N and
            // other letters are shown as they are. The stored code is not touched by this.
            Value = k == u'S' || k == u'T' || k.isNull() ? QString() : QString(k);
        }
    });
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        auto *l = dynamic_cast<TTekstSumLinierStateCO *>(Obj);
        if (!l)
            return;
        // The setters run inside the dialog's edit session, so Fortryd() can roll the change back.
        const TKOVSessionScope session(esTekstSumLinier);
        if (Col == kTslNote) {
            l->Setnote(Value.toString());
        } else if (Col >= kTslKodeA && Col <= kTslKodeJ) {
            const int i = Col - kTslKodeA;
            // Input is stored as one capital letter, and an emptied cell as a space. An N typed
            // over a space is ignored, so the code stays a space: "x" gives X, "n" over X gives N,
            // and "n" over a space changes nothing.
            const QString tekst = Value.toString().toUpper();
            if (tekst.isEmpty())
                TslSaetKode(l, i, u' ');
            else if (!(tekst == QLatin1String("N") && TslKode(l, i) == u' '))
                TslSaetKode(l, i, tekst.at(0));
        }
    });
    // The same rule decides here and in the colours below, so a cell that looks locked is locked.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Navn, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, TslKolonne(Navn));
    });
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Navn, QColor &Baggrund, QColor &Tekst) {
        const auto *l = dynamic_cast<const TTekstSumLinierStateCO *>(Obj);
        const int kolonne = TslKolonne(Navn);
        if (!MaaRedigere(Obj, kolonne))
            Baggrund = kTslIkkeRedigerbar;
        if (!l)
            return;
        if (l->tomState()) {
            // The text gets the colour of the locked background, which makes the group, note and
            // number that the separator carries invisible. The current row has a shade of its own.
            Tekst = l == AktuelLinie() ? kTslSkilleAktuel : kTslIkkeRedigerbar;
            return;
        }
        // Stays null for columns that have no level, so those cells keep their normal text colour.
        QChar niv;
        if (kolonne >= kTslKodeA && kolonne <= kTslKodeJ)
            niv = TslNiv(l, kolonne - kTslKodeA);
        else if (kolonne == kTslTekst)
            niv = l->sumTekstNiv();
        // Green marks a text or code that was set at the very level in view. It applies to
        // property and district; at country level nothing is marked.
        if ((niv == u'E' && FNiveau == u'E') || (niv == u'K' && FNiveau == u'K'))
            Tekst = kTslSatPaaNiveau;
    });
    grid->Loaded();
    // The titles take two rows, so list row 0 is grid row 2. Code that turns one into the other
    // adds or subtracts FixedRows().
    grid->SetFixedRows(2);
    // The widths are designed at the cells' own font, so none is scaled up: every column fits the
    // dialog's width.
    grid->SetKOVDesignFont(grid->font());
    grid->FillTitleCells(true);
    // The grid and AktuelLinie() share this controller, which is how the dialog knows the current
    // row.
    grid->SetKOVLookupObjectController(pocTekstSumLinier);
    grid->SetKOVEditable(true);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->installEventFilter(this);
}

void TfrmTekstSumLinier::showEvent(QShowEvent *Event)
{
    // A dialog shown without a call of Opsaet() is set up here as one without an order. FOpsat
    // makes sure that a dialog already set up is not reset when it is shown.
    TfrmQ27Dialog::showEvent(Event);
    if (!FOpsat)
        Opsaet(-1, QLatin1Char(' '), QLatin1Char(' '), QString());
}

// Chooses the level from the arguments and the current member, and loads the list by checking its
// radio button. K and L are taken as given and lock the property level; any other letter means
// property, provided there is an order or a member to show it for.
void TfrmTekstSumLinier::Opsaet(int Bestillingsnr, QChar Udgave, QChar Niveau, const QString &Note)
{
    FOpsat = true;
    // With no order the field holds "-1" while the level is chosen, because BestillingTjek() stops
    // silently on that text. An empty field would bring up an error message at once. The field is
    // cleared further down.
    edBestillingsnr->setText(QString::number(Bestillingsnr));
    FBestilling = Bestillingsnr;
    FUdgave = Udgave;
    const TSystemKlasse *system = SystemKlasse();
    const bool medlem = system && system->aktueltMedlem();
    QRadioButton *valgt = nullptr;
    if (Bestillingsnr == -1) {
        // This mark is what later allows the texts themselves to be maintained at country level.
        FUdenBestilling = true;
        edUdgave->clear();
        if (Niveau == u'K' || Niveau == u'L') {
            rbEjendom->setEnabled(false);
            valgt = Niveau == u'K' ? rbKreds : rbLand;
        } else if (medlem) {
            valgt = rbEjendom;
        } else {
            rbEjendom->setEnabled(false);
            // Without a member the level follows the district number: a negative one means
            // country, and any other, or no system object, means district.
            valgt = system && system->aktuelKredsnr() < 0 ? rbLand : rbKreds;
        }
    } else {
        edUdgave->setText(QString(Udgave));
        if (Niveau == u'K' || Niveau == u'L') {
            rbEjendom->setEnabled(false);
            valgt = Niveau == u'K' ? rbKreds : rbLand;
        } else {
            valgt = rbEjendom;
        }
    }
    // Checking a button that is already checked sends no toggled(), so the load has to be started
    // directly.
    if (valgt->isChecked())
        NiveauSkift(FNiveau);
    else
        valgt->setChecked(true);
    if (Bestillingsnr == -1)
        edBestillingsnr->clear();
    // The lines are loaded by now, as NiveauSkift() fetches them before it returns. An empty note
    // leaves the selection alone.
    FindNote(Note);
    OpdaterKommandoer();
}

void TfrmTekstSumLinier::NiveauSkift(QChar Niveau)
{
    // Set before the checks, because UdgaveTjek() and IndlaesLinier() both read it.
    FNiveau = Niveau;
    // Each check runs only if the one before it passed. If one of them stops, no new list is
    // fetched.
    if (LandmandTjek() && BestillingTjek() && UdgaveTjek()) {
        IndlaesLinier();
        // The focus is moved only when control is back in the event loop, after the radio button
        // has finished its click. The target is the grid's row at that time, so a row found by
        // FindNote() in Opsaet() is kept. An empty list sends the focus to the order number.
        QTimer::singleShot(0, this, [this] {
            if (grTekstSumLinier->GetObjectList() && grTekstSumLinier->GetObjectList()->Count() > 0) {
                grTekstSumLinier->GotoCell(kTslTekst, grTekstSumLinier->Row());
                grTekstSumLinier->setFocus();
            } else {
                edBestillingsnr->setFocus();
            }
        });
    }
    // These run even when a check failed, since the level has changed in any case.
    OpdaterKommandoer();
    VisMaaleKolonner();
}

// The three maintenance columns are shown only when the dialog was opened without an order and
// stands at country level.
void TfrmTekstSumLinier::VisMaaleKolonner()
{
    const bool vis = FNiveau == u'L' && FUdenBestilling;
    // The width is changed relative to the present one, so a repeated call without this test would
    // make the dialog grow or shrink each time.
    if (vis == FMaaleKolonnerVist)
        return;
    FMaaleKolonnerVist = vis;
    for (const char *navn : {"gruppe", "numTxt", "kodeSum"}) {
        if (vis)
            grTekstSumLinier->VisKolonne(QString::fromLatin1(navn));
        else
            grTekstSumLinier->SkjulKolonne(QString::fromLatin1(navn));
    }
    // The three columns take 50 + 50 + 40 pixels, with 4 more beside them: hiding them takes a
    // width of 1240 to 1096, and showing them brings it back.
    resize(width() + (vis ? 1 : -1) * (50 + 50 + 40 + 4), height());
}

bool TfrmTekstSumLinier::LandmandTjek()
{
    return LandmandMaaBestille(fmErrorPanel, edBestillingsnr, edUdgave->text().left(1));
}

// Checks the order number by fetching its name; the name doubles as the proof that the order
// exists. The field beside it is filled only on success.
bool TfrmTekstSumLinier::BestillingTjek()
{
    const QString nr = edBestillingsnr->text().trimmed();
    // The mark for "no order" set by Opsaet(): stop without a message.
    if (nr == QLatin1String("-1"))
        return false;
    if (nr.isEmpty()) {
        VisFejl(fmErrorPanel, UdfyldBestilling);
        edBestillingsnr->setFocus();
        return false;
    }
    QString navn;
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                MedGenforsoeg([&] { SystemKlasse()->bestillingsModulFacade()->hentUdskriftNavn(nr.toInt(), navn); });
            },
            {.Ryd = true, .KastUdenFejl = false, .Derefter = [this](const EKOVSaveException &E) {
                 const TKOVError *fejl = KaldetsFejl(E);
                 // For this error the list in view no longer belongs to any order, so it is
                 // emptied, and FBestilling -1 blocks the maintenance of texts. After other
                 // errors, such as a lost connection, the list remains.
                 if (fejl && fejl->Code() == UdfyldBestilling) {
                     VisListe(nullptr);
                     FBestilling = -1;
                     OpdaterKommandoer();
                 }
                 // The focus moves from the event loop, so that it is not overtaken by the event
                 // being handled now.
                 QTimer::singleShot(0, this, [this] { edBestillingsnr->setFocus(); });
             }}))
        return false;
    edBestillingsTekst->setText(navn);
    return true;
}

// Works like BestillingTjek(), but for the edition letter: the order is left as it is and the name
// of the edition is fetched. An empty edition stops without a message.
bool TfrmTekstSumLinier::UdgaveTjek()
{
    const QString nr = edBestillingsnr->text().trimmed();
    if (nr == QLatin1String("-1") || edUdgave->text().isEmpty())
        return false;
    QString navn;
    // At country level no district applies, which is sent as -1.
    const int kreds = FNiveau == u'L' ? -1 : SystemKlasse()->aktuelKredsnr();
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                MedGenforsoeg([&] {
                    SystemKlasse()->bestillingsModulFacade()->hentUdgaveNavn(
                        nr.toInt(), kreds, edUdgave->text().at(0), navn);
                });
            },
            {.Ryd = true, .KastUdenFejl = false, .Derefter = [this](const EKOVSaveException &E) {
                 const TKOVError *fejl = KaldetsFejl(E);
                 if (fejl && fejl->Code() == UkendtUdgave) {
                     VisListe(nullptr);
                     FBestilling = -1;
                     OpdaterKommandoer();
                 }
                 QTimer::singleShot(0, this, [this] { edBestillingsnr->setFocus(); });
             }}))
        return false;
    edUdgaveTxt->setText(navn);
    return true;
}

// Fetches the lines for the level in view, sorts them, sets separators between the groups and
// hands the finished list to VisListe(). If the call fails, the old list stays together with the
// order and edition it belongs to.
void TfrmTekstSumLinier::IndlaesLinier()
{
    const TTimeglas timeglas;
    const int nr = edBestillingsnr->text().trimmed().toInt();
    const QChar udgave = edUdgave->text().isEmpty() ? QLatin1Char(' ') : edUdgave->text().at(0);
    TSystemKlasse *system = SystemKlasse();
    TKOVObjectList *hentet = nullptr;
    // The fetched list is released on every way out, the failed call included. The lines that are
    // to be shown survive through the extra reference taken below.
    const auto frigiv = qScopeGuard([&hentet] { FreeAndNilObjectList(hentet); });
    const QChar niveau = FNiveau;
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                hentet = MedGenforsoeg([&] {
                    TBestillingsModulFacadeCO *f = system->bestillingsModulFacade();
                    if (niveau == u'L')
                        return f->listTekstSumLinierLand(nr, udgave);
                    if (niveau == u'K')
                        return f->listTekstSumLinierKreds(nr, system->aktuelKredsnr(), udgave);
                    // Without a current member the number -1 is sent.
                    const TMedlemsoplysningerStateCO *m = system->aktueltMedlem();
                    return f->listTekstSumLinierEjendom(
                        nr, system->aktuelKredsnr(), m ? m->systemNummer() : -1, udgave);
                });
            },
            {.Ryd = true}))
        return;
    // Taken over only once the fetch has succeeded. GemLinie() saves with these two and not with
    // the fields, which the user may have changed since without fetching again.
    FBestilling = nr;
    FUdgave = udgave;
    std::vector<TTekstSumLinierStateCO *> linier;
    for (int i = 0; hentet && i < hentet->Count(); ++i)
        linier.push_back(static_cast<TTekstSumLinierStateCO *>(hentet->Objects(i)));
    const auto foer = [](const TTekstSumLinierStateCO *A, const TTekstSumLinierStateCO *B) {
        if (A->gruppe() != B->gruppe())
            return A->gruppe() < B->gruppe();
        if (A->numTxt() != B->numTxt())
            return A->numTxt() < B->numTxt();
        // Within the same group and number, a line with tomState set comes first.
        return A->tomState() > B->tomState();
    };
    // The stable sort keeps lines that compare equal in the order the server sent them.
    std::stable_sort(linier.begin(), linier.end(), foer);
    auto *vist = new TKOVObjectList();
    for (std::size_t i = 0; i < linier.size(); ++i) {
        // A separator stands above the first line of every group after the first.
        if (i > 0 && linier[i]->gruppe() != linier[i - 1]->gruppe()) {
            // With the groups 1, 1, 2 the list becomes line, line, separator, line. The separator
            // copies the group, note and number of the line below it, and tomState is what tells
            // it from a real line.
            auto *skille = ::CreateNew<TTekstSumLinierStateCO>();
            skille->Setgruppe(linier[i]->gruppe());
            skille->Setnote(linier[i]->note());
            skille->SetnumTxt(linier[i]->numTxt());
            skille->SettomState(true);
            vist->Add(skille);
        }
        // The line now stands in two lists, and each releases one reference when it is freed.
        // Without the extra one the guard on hentet would take the line away from the grid.
        linier[i]->IncRefCount();
        vist->Add(linier[i]);
    }
    VisListe(vist);
    FListeVist = true;
}

// Takes over ownership of Liste; nullptr empties the grid. An unfinished edit is rolled back
// first, and the old list is freed only after the grid has been given the new one, since the grid
// refers to its objects until then.
void TfrmTekstSumLinier::VisListe(TKOVObjectList *Liste)
{
    esTekstSumLinier->Rollback();
    grTekstSumLinier->GenindlaesListe(Liste);
    FreeAndNilObjectList(FVist);
    FVist = Liste;
}

// Raekke counts from the first line of the list, without the title rows. Out of range or without a
// list the answer is null.
TTekstSumLinierStateCO *TfrmTekstSumLinier::Linie(int Raekke) const
{
    const TKOVObjectList *liste = grTekstSumLinier->GetObjectList();
    if (!liste || Raekke < 0 || Raekke >= liste->Count())
        return nullptr;
    return dynamic_cast<TTekstSumLinierStateCO *>(liste->Objects(Raekke));
}

// May be null, and may also be a separator, so callers test tomState() as well.
TTekstSumLinierStateCO *TfrmTekstSumLinier::AktuelLinie() const
{
    return dynamic_cast<TTekstSumLinierStateCO *>(pocTekstSumLinier->CurrentObject());
}

// Tells whether texts may be created and deleted and their note and use changed. This takes a
// dialog opened without an order, the country level, update access to that level, and a list that
// belongs to an order.
bool TfrmTekstSumLinier::TekstVedligehold() const
{
    return FUdenBestilling && FNiveau == u'L' && HarOpdateringsAdgang(QLatin1Char('L'), false) && FBestilling != -1
        && FListeVist;
}

bool TfrmTekstSumLinier::MaaRedigere(TKOVForretningsKlasse *Obj, int Kolonne) const
{
    const auto *l = dynamic_cast<const TTekstSumLinierStateCO *>(Obj);
    // Separators are locked in all columns, and so is everything when the user lacks update access
    // to the level in view.
    if (!l || l->tomState() || !HarOpdateringsAdgang(FNiveau, false))
        return false;
    // Group and number identify a text, so they can be given only while the line is new.
    if (Kolonne == kTslGruppe || Kolonne == kTslNumTxt)
        return TKOVCorbaObject::IsNewID(l);
    if (Kolonne == kTslNote || Kolonne == kTslSupTekst)
        return TekstVedligehold();
    // The line itself says whether its codes may be changed; NyTekst() sets that for new lines.
    if (Kolonne >= kTslKodeA && Kolonne <= kTslKodeJ)
        return l->koderMaaRettes();
    // Text and sum code are open at all levels; a column number of -1 ends here as locked.
    return Kolonne == kTslTekst || Kolonne == kTslKodeSum;
}

// Runs after each commit and stores the current line at the level in view. Errors are not caught
// here but passed on to the caller.
void TfrmTekstSumLinier::GemLinie()
{
    TTekstSumLinierStateCO *l = AktuelLinie();
    if (!l || l->tomState())
        return;
    const TTimeglas timeglas;
    // The sum code is brought into the stored form before saving: no code becomes a space, and s
    // and t become capitals. Other characters go through as typed.
    const QChar kode = l->kodeSum();
    if (kode.isNull())
        l->SetkodeSum(u' ');
    else if (kode == u's' || kode == u't')
        l->SetkodeSum(kode.toUpper());
    fmErrorPanel->RydFejl();
    TSystemKlasse *system = SystemKlasse();
    TBestillingsModulFacadeCO *f = system->bestillingsModulFacade();
    // The commands are refreshed even if the save throws.
    const auto opdater = qScopeGuard([this] { OpdaterKommandoer(); });
    if (FNiveau == u'L') {
        // A new line whose answer was lost is looked for before the save goes again: its repeat would be
        // refused, as its group and number are taken. A reconnect makes new facades.
        GemEnGang([&] { SystemKlasse()->bestillingsModulFacade()->saveTekstSumLinieLand(FBestilling, l, FUdgave); },
            [&] { return SystemKlasse()->bestillingsModulFacade()->TekstSumLinieGemt(FBestilling, l, FUdgave); });
    } else if (FNiveau == u'K') {
        f->saveTekstSumLinieKreds(FBestilling, system->aktuelKredsnr(), l, FUdgave);
    } else {
        const TMedlemsoplysningerStateCO *m = system->aktueltMedlem();
        f->saveTekstSumLinieEjendom(FBestilling, system->aktuelKredsnr(), m ? m->systemNummer() : -1, l, FUdgave);
    }
}

void TfrmTekstSumLinier::FindBestilling()
{
    fmErrorPanel->RydFejl();
    // Taking the focus away from the edition field makes eventFilter() turn its text into a
    // capital before the checks read it.
    pbFindBestilling->setFocus();
    if (LandmandTjek() && BestillingTjek() && UdgaveTjek())
        IndlaesLinier();
    OpdaterKommandoer();
}

// Goes to the first line with exactly this note, or else to the first one that is greater, or else
// to the last line. With the notes 010, 020 and 030, "020" and "015" both lead to the second line,
// and "040" to the third; the last two also give a message. The comparison is by text, so "9"
// comes after "10".
void TfrmTekstSumLinier::FindNote(const QString &Note)
{
    const TKOVObjectList *liste = grTekstSumLinier->GetObjectList();
    const QString soegt = Note.trimmed();
    if (!liste || liste->Count() == 0 || soegt.isEmpty())
        return;
    int fundet = -1;
    int stoerre = -1;
    int sidste = -1;
    for (int i = 0; i < liste->Count(); ++i) {
        const auto *l = static_cast<const TTekstSumLinierStateCO *>(liste->Objects(i));
        // A separator carries the note of the line below it and would otherwise be found in its
        // place.
        if (l->tomState())
            continue;
        sidste = i;
        const QString note = l->note().trimmed();
        if (note == soegt && fundet < 0)
            fundet = i;
        if (stoerre < 0 && QString::compare(note, soegt, Qt::CaseSensitive) > 0)
            stoerre = i;
    }
    const int raekke = fundet >= 0 ? fundet : stoerre >= 0 ? stoerre : sidste;
    // The row in the list is moved past the title rows: list row 1 is grid row 3.
    if (raekke >= 0)
        grTekstSumLinier->GotoCell(kTslTekst, grTekstSumLinier->FixedRows() + raekke);
    if (fundet < 0)
        VisFejl(fmErrorPanel, NoteIkkeFundet);
}

void TfrmTekstSumLinier::NyTekst()
{
    if (!mniNyTekst->isEnabled())
        return;
    auto *ny = ::CreateNew<TTekstSumLinierStateCO>();
    // Otherwise MaaRedigere() would lock the edition codes of the new line.
    ny->SetkoderMaaRettes(true);
    const TKOVObjectList *liste = grTekstSumLinier->GetObjectList();
    const int antal = liste ? liste->Count() : 0;
    const int aktuel = grTekstSumLinier->Row() - grTekstSumLinier->FixedRows();
    // The new line goes to the place after the current one, except at the end, where it takes the
    // current line's number: with five lines, current row 2 gives 3 and current row 4 gives 4. An
    // empty list gives 0.
    const int plads = antal == 0 ? 0 : aktuel >= antal - 1 ? std::max(aktuel, 0) : aktuel + 1;
    grTekstSumLinier->InsertObject(ny, plads, true, true);
    // Gives up the reference from CreateNew; from here the list in the grid holds the line.
    ny->Free();
    grTekstSumLinier->GotoCell(kTslTekst, grTekstSumLinier->FixedRows() + plads);
    grTekstSumLinier->setFocus();
    OpdaterKommandoer();
}

void TfrmTekstSumLinier::SletTekst()
{
    TTekstSumLinierStateCO *l = AktuelLinie();
    // Deleting exists only at country level; the state of the menu item covers the other
    // conditions.
    if (FNiveau != u'L' || !l || !mniSletTekst->isEnabled())
        return;
    const TTimeglas timeglas;
    fmErrorPanel->RydFejl();
    KaldOgVisFejl(
        fmErrorPanel, [&] { SystemKlasse()->bestillingsModulFacade()->deleteTekstSumLinieLand(FBestilling, l); });
    grTekstSumLinier->setFocus();
    OpdaterKommandoer();
}

// Takes back what has been changed in the row since the last commit. Rows already saved by
// GemLinie() are not affected. The grid has to be redrawn because the rollback changes the object
// behind it.
void TfrmTekstSumLinier::Fortryd()
{
    esTekstSumLinier->Rollback();
    grTekstSumLinier->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TfrmTekstSumLinier::VisInitDato()
{
    const TTekstSumLinierStateCO *l = AktuelLinie();
    if (!l || l->tomState())
        return;
    const int kolonne = grTekstSumLinier->Col();
    QString ini;
    const TKOVDate *dato = nullptr;
    if (kolonne == grTekstSumLinier->KolonneIndeks(QStringLiteral("sumTekst"))) {
        ini = l->ajourInitSumTekst();
        dato = l->ajourDatoSumTekst();
    } else {
        // Initials and date are shown for the text column only; in the others the command does
        // nothing.
        return;
    }
    const QRect celle = grTekstSumLinier->CellRect(kolonne, grTekstSumLinier->Row());
    // The tip is placed 10 pixels into the cell and 36 above its top, so that it does not cover
    // the text. Without a date the initials stand alone.
    QToolTip::showText(grTekstSumLinier->mapToGlobal(QPoint(celle.left() + 10, celle.top() - 36)),
        QStringLiteral("Ajourført af:\r\n") + ini + QLatin1Char(' ') + (dato ? dato->AsString() : QString()),
        grTekstSumLinier);
}

// Sets the four commands from the current line, the level and the access. It has to be called
// after anything that changes one of these; a separator counts as no line.
void TfrmTekstSumLinier::OpdaterKommandoer()
{
    const TTekstSumLinierStateCO *l = AktuelLinie();
    const bool linie = l && !l->tomState();
    mniFortryd->setEnabled(linie && HarOpdateringsAdgang(FNiveau, false));
    mniVisInitDato->setEnabled(linie);
    // New texts can be created only while the edition field begins with A.
    mniNyTekst->setEnabled(TekstVedligehold() && edUdgave->text().startsWith(QLatin1Char('A')));
    mniSletTekst->setEnabled(TekstVedligehold() && linie);
}

bool TfrmTekstSumLinier::eventFilter(QObject *Watched, QEvent *Event)
{
    // On leaving the edition field its text is turned into a capital and must be one letter from A
    // to J: "c" becomes C and passes, while "K" or an empty field gives an error. The focus is
    // sent back through the event loop, since it is still on its way out here.
    if (Watched == edUdgave && Event->type() == QEvent::FocusOut) {
        fmErrorPanel->RydFejl();
        const QString u = edUdgave->text().toUpper();
        edUdgave->setText(u);
        if (u.size() != 1 || u.at(0) < u'A' || u.at(0) > u'J') {
            VisFejl(fmErrorPanel, UgyldigUdgave);
            QTimer::singleShot(0, this, [this] { edUdgave->setFocus(); });
        }
    }
    if ((Watched == edBestillingsnr || Watched == edUdgave) && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(Event)->key();
        // Before a key changes order or edition, the row being edited is committed to the order it
        // belongs to. If that fails, the key goes on without the error panel being cleared, so the
        // reason stays in view.
        if (!grTekstSumLinier->UpdateCurrentRow())
            return TfrmQ27Dialog::eventFilter(Watched, Event);
        fmErrorPanel->RydFejl();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pbFindBestilling->setFocus();
            // The search runs only if the button really received the focus.
            if (pbFindBestilling->hasFocus())
                FindBestilling();
            // The key is used up here, so that the dialog does not also act on Enter.
            return true;
        }
    }
    // On its way into the grid the focus may come to another line, so the commands are set again.
    if (Watched == grTekstSumLinier && Event->type() == QEvent::FocusIn)
        OpdaterKommandoer();
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

bool TfrmTekstSumLinier::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

void VisTekstSumLinier(QWidget *Owner, int Bestillingsnr, QChar Udgave, QChar Niveau, const QString &Note)
{
    const std::unique_ptr<TfrmTekstSumLinier> dialog(TfrmQ27Dialog::Create<TfrmTekstSumLinier>(Owner));
    // Called before exec(), so that showEvent() finds the dialog set up and does not start it
    // without an order. The dialog is deleted on return, whichever way it was closed.
    dialog->Opsaet(Bestillingsnr, Udgave, Niveau, Note);
    dialog->exec();
}
