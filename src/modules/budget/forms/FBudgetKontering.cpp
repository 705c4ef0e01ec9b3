/*
 * Shows the account links of one budget version in an editable grid and keeps them in step with
 * the server. The version combo decides what is read: VaelgVersion fills it, VisKonteringer
 * fetches the postings and hands them to the grid, and UpdateControlStates then sets the menus.
 * Edits go through the session esMain. Leaving a changed row commits it, and the post-commit
 * handler sends the current posting to the server. Menu handlers that act on a row take it from
 * pocMain, and those that open a window or add a row first finish or check the row being edited.
 * Most failed server calls end up as lines in frameErrorPanel.
 */
#include "modules/budget/forms/FBudgetKontering.h"

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include "controls/AdvarselFremviser.h"
#include "controls/FOm.h"
#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetKonteringStateCO.h"
#include "modules/budget/forms/FBudgetSammenhaengVersioner.h"
#include "modules/budget/forms/kalkuler/FKonteringKontoInterval.h"
#include "modules/budget/forms/kopier/FKopiBudgetkontering.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

using TKontoSaetter = void (TBudgetKonteringStateCO::*)(TQ27KontoNr *);

// The account-number columns and how a chosen number is set into each.
const struct
{
    // Must be spelled exactly as the property name in kKonteringKolonner. The text is the key for
    // the setter, for the lookup colour and for the lookup registered in OpretGrid, so a name that
    // differs silently loses all three.
    const char *Egenskab;
    TKontoSaetter Saet;
} kKontoKolonner[] = {
    {"tmpKonteringKontoFra", &TBudgetKonteringStateCO::SettmpKonteringKontoFra},
    {"tmpKonteringKontoTil", &TBudgetKonteringStateCO::SettmpKonteringKontoTil},
    {"tmpNavneKonto", &TBudgetKonteringStateCO::SettmpNavneKonto},
    {"tmpKontoIntervalFra", &TBudgetKonteringStateCO::SettmpKontoIntervalFra},
    {"tmpKontoIntervalTil", &TBudgetKonteringStateCO::SettmpKontoIntervalTil},
    {"tmpKonto1", &TBudgetKonteringStateCO::SettmpKonto1},
    {"tmpKonto2", &TBudgetKonteringStateCO::SettmpKonto2},
    {"tmpKonto3", &TBudgetKonteringStateCO::SettmpKonto3},
    {"tmpKonto4", &TBudgetKonteringStateCO::SettmpKonto4},
    {"tmpKonto5", &TBudgetKonteringStateCO::SettmpKonto5},
    {"tmpKonto6", &TBudgetKonteringStateCO::SettmpKonto6},
    {"tmpKonto7", &TBudgetKonteringStateCO::SettmpKonto7},
    {"tmpKonto8", &TBudgetKonteringStateCO::SettmpKonto8},
    {"tmpKonto9", &TBudgetKonteringStateCO::SettmpKonto9},
    {"tmpKonto10", &TBudgetKonteringStateCO::SettmpKonto10},
    {"tmpKonto11", &TBudgetKonteringStateCO::SettmpKonto11},
    {"tmpKonto12", &TBudgetKonteringStateCO::SettmpKonto12},
    {"tmpKonto13", &TBudgetKonteringStateCO::SettmpKonto13},
    {"tmpKonto14", &TBudgetKonteringStateCO::SettmpKonto14},
    {"tmpKonto15", &TBudgetKonteringStateCO::SettmpKonto15},
    {"tmpKonto16", &TBudgetKonteringStateCO::SettmpKonto16},
};

// Null is a normal answer and means that the property is not an account column. The cell colours
// and the chart of accounts both use it as that test: "tmpKonto4" gives SettmpKonto4, while
// "formel" or an empty name gives null.
TKontoSaetter KontoSaetter(const QString &Egenskab)
{
    for (const auto &k : kKontoKolonner) {
        if (Egenskab == QLatin1String(k.Egenskab))
            return k.Saet;
    }
    return nullptr;
}

// The order of the lines matters. A "-" as first text continues the group to its left, so "Til"
// right after "Fra" falls under "Kontointerval". The line without a property name is the marker
// column, which the grid handlers find by its number, MarkoerKolonne; a column added or removed
// before it moves it and must be followed by a change of that number.
const TQ27Kolonne kKonteringKolonner[] = {
    {"Sek.Nr.", "", "sekvensNr", tyInteger, 50, 6, 6, 0, taRightJustify, true},
    {"tekst", "", "tekst", tyString, 140, 20, 0, 0, taLeftJustify, true},
    {"Kontointerval", "Fra", "tmpKonteringKontoFra", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "Til", "tmpKonteringKontoTil", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"Formel", "", "formel", tyInteger, 50, 3, 3, 0, taRightJustify, true},
    {"Navnekonto", "", "tmpNavneKonto", tyEmbedded, 70, 7, 0, 0, taLeftJustify, true},
    // Wide enough for the group's title on one line.
    {"Tilladte navnekonto intervaller", "Fra", "tmpKontoIntervalFra", tyEmbedded, 100, 7, 0, 0, taLeftJustify, true},
    {"-", "Til", "tmpKontoIntervalTil", tyEmbedded, 100, 7, 0, 0, taLeftJustify, true},
    {"", "", "", tyString, 24, 1},
    {"Andet erhverv", "", "erhvervsType", tyString, 130, 20, 0, 0, taLeftJustify, true},
    {"Levetid", "År", "talkode1", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"-", "Mdr", "talkode2", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"Konto", "Nedskr", "tmpKonto1", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "AfsAns", "tmpKonto2", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "Ubrugt", "tmpKonto3", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "Opskr", "tmpKonto4", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "AfsOps", "tmpKonto5", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "Gev", "tmpKonto6", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "Tab", "tmpKonto7", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "Omkost", "tmpKonto8", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"Privat konto", "Nedskr", "tmpKonto9", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "AfsAns", "tmpKonto10", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "Ubrugt", "tmpKonto11", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "Opskr", "tmpKonto12", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "AfsOps", "tmpKonto13", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "Gev", "tmpKonto14", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "Tab", "tmpKonto15", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"-", "Omkost", "tmpKonto16", tyEmbedded, 64, 7, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourini", tyString, 50, 10},
    {"-", "Dato", "ajourdato", tyDate, 80},
};

// A link with more account intervals than its own shows a red arrow.
const QString kMarkoer = QString(QChar(0x25B6));

} // namespace

// The steps depend on each other. OpretMenuer must come first, because Build is given mmMenu and
// OpretGrid needs pmGrid. OpretGrid must follow Build, which creates the grid and the object
// controller it sets up. No postings are read here; that waits for exec.
TfrmBudgetKontering::TfrmBudgetKontering(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBudgetKontering"));
    setWindowTitle(Utf8Tekst("Budgetkonto-sammenhænge"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);
    OpretMenuer();

    Build(this,
        Column({
                   Row({Q27_CONTROL(lblTitel).Caption("Budgetkonto-sammenhænge"), Stretch(),
                       Q27_CONTROL(lblVersioner).Caption("Versioner"), Q27_CONTROL(cmbVersioner)}),
                   Q27_CONTROL(grMain).MinimumSize(1100, 400).Stretch(1),
                   Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnOK).Caption("&OK").Default()}),
               })
            .MenuBar(mmMenu),
        {Q27_CONTROLLER(pocMain).Class<TBudgetKonteringStateCO>().Session(Q27_SESSION(esMain))});
    QFont titel = lblTitel->font();
    titel.setBold(true);
    titel.setPointSize(titel.pointSize() + 2);
    lblTitel->setFont(titel);
    lblVersioner->setBuddy(cmbVersioner);
    cmbVersioner->setMinimumContentsLength(4);
    frameErrorPanel->SkjulPanel();
    OpretGrid();
    // The designed size, within the screen.
    const QRect skaerm = screen() ? screen()->availableGeometry() : QRect(0, 0, 1319, 698);
    // The smaller measure wins in each direction: with 1280 x 720 available the window becomes
    // 1280 x 698. Without a screen the fallback rectangle has the designed size, so nothing is cut
    // off.
    resize(qMin(1319, skaerm.width()), qMin(698, skaerm.height()));

    // This is where an edited row reaches the server: the grid commits esMain when a changed row
    // is left, and the session then calls this handler. With no current posting there is nothing
    // to send, but the panel and the menus are still brought up to date.
    esMain->SetOnKOVPostCommit([this](QObject *) {
        if (TBudgetKonteringStateCO *kontering = AktuelKontering()) {
            const TTimeglas timeglas;
            GemBudgetKontering(kontering);
        }
        // Reached only when the save did not throw, so the message of a failed save is not wiped
        // out here.
        frameErrorPanel->RydFejl();
        // Put off until control is back in the event loop, when the commit and the grid's own
        // handling of the row are over. A posting just stored then counts as saved in the menu
        // states. Giving this as context drops the call if the form is gone by then.
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    VisRaekkefejl(esMain, frameErrorPanel, [this] { UpdateControlStates(); });
    // Runs when the user picks a version and also when code changes the index, as mniSletAlleClick
    // does with -1. VaelgVersion blocks the signal and reads the postings itself.
    connect(cmbVersioner, &QComboBox::currentIndexChanged, this, [this] { VisKonteringer(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // After a change the server may have kept, the version's postings are read again; the shown ones are
    // released first, or the answer would hand them back as they are. The row that was sent is given up
    // first: left as it stands, the reading would send it once more and store a new link a second time.
    SaetGenindlaesning([this] {
        esMain->Rollback();
        grMain->ClearRowModified();
        grMain->GenindlaesListe(nullptr);
        VisKonteringer();
    });
    SetFirstControl(grMain);
}

// The links between controller, grid and postings are cut while the three still exist. The child
// objects are destroyed later, by the base classes, and should by then have no posting left to
// refer to.
TfrmBudgetKontering::~TfrmBudgetKontering()
{
    pocMain->SetObject(nullptr);
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
}

void GemBudgetKontering(TBudgetKonteringStateCO *Kontering)
{
    // A new link whose answer was lost is looked for before the save goes again, which would store it twice.
    GemEnGang([Kontering] { SystemKlasse()->BudgetFacade()->saveBudgetKontering(Kontering); },
        [Kontering] { return SystemKlasse()->BudgetFacade()->budgetKonteringGemt(Kontering); });
}

// The actions made here are used by the rest of the form: UpdateControlStates enables them, and
// the handlers read the enabled state back as their own permission to run.
void TfrmBudgetKontering::OpretMenuer()
{
    mmMenu = new QMenuBar(this);
    mmMenu->setObjectName(QStringLiteral("mmMenu"));
    // TilfoejMenu fills this in with the action of the menu it has just added, so a
    // setEnabled(false) below applies to the menu on the line before it. The menus switched off
    // that way have no items.
    QAction *punkt = nullptr;
    TilfoejMenu(mmMenu, punkt, "mniMenu", QStringLiteral("&Menu"));
    punkt->setEnabled(false);
    QMenu *rediger = TilfoejMenu(mmMenu, punkt, "mniRediger", QStringLiteral("&Rediger"));
    const QKeySequence ny(Qt::CTRL | Qt::Key_Y);
    const QKeySequence slet(Qt::CTRL | Qt::Key_Delete);
    const QKeySequence kopi(Qt::CTRL | Qt::Key_K);
    const QKeySequence fortryd(Qt::CTRL | Qt::Key_Z);
    mniNyKontering
        = Handling(this, "mniNyKontering").Caption(QStringLiteral("N&y kontering")).Shortcut(ny).Menu(rediger);
    mniSletKontering
        = Handling(this, "mniSletKontering").Caption(QStringLiteral("Sl&et kontering")).Shortcut(slet).Menu(rediger);
    mniKopiKontering
        = Handling(this, "mniKopiKontering").Caption(QStringLiteral("&Kopi kontering")).Shortcut(kopi).Menu(rediger);
    // Has no twin in the popup menu and can therefore be given its handler directly through Kald.
    // The four items that exist in both menus are connected in pairs further down.
    mniSletAlle
        = Handling(this, "mniSletAlle").Caption(QStringLiteral("Slet alle konteringer...")).Menu(rediger).Kald([this] {
              mniSletAlleClick();
          });
    mniFortryd
        = Handling(this, "mniFortryd").Caption(QStringLiteral("&Fortryd rettelse")).Shortcut(fortryd).Menu(rediger);
    TilfoejMenu(mmMenu, punkt, "mniVis", QStringLiteral("&Vis"));
    punkt->setEnabled(false);
    QMenu *funktioner = TilfoejMenu(mmMenu, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    // Ctrl+K belongs to "&Kopi kontering", the first of the two items that the key was given to; two
    // equal shortcuts would run neither. The lookup key of an account cell opens the chart as well.
    mniKontoplan
        = Handling(this, "mniKontoplan").Caption(QStringLiteral("K&ontoplan...")).Menu(funktioner).Kald([this] {
              mniKontoplanClick();
          });
    mniKontointerval = Handling(this, "mniKontointerval")
                           .Caption(QStringLiteral("Konto&interval..."))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                           .Menu(funktioner)
                           .Kald([this] { mniKontointervalClick(); });
    mniKopierVersion
        = Handling(this, "mniKopierVersion").Caption(QStringLiteral("Kopier version...")).Menu(funktioner).Kald([this] {
              mniKopierVersionClick();
          });
    mniVersioner = Handling(this, "mniVersioner").Caption(QStringLiteral("Versioner...")).Menu(funktioner).Kald([this] {
        mniVersionerClick();
    });
    TilfoejMenu(mmMenu, punkt, "mniOpsaetning", Utf8Tekst("&Opsætning"));
    punkt->setEnabled(false);
    QMenu *hjaelp = TilfoejMenu(mmMenu, punkt, "mniHjaelp", Utf8Tekst("&Hjælp"));
    Handling(this, "mniHjaelpAktueltOmraade")
        .Caption(Utf8Tekst("Hjælp til aktuelt område"))
        .Shortcut(QKeySequence(Qt::Key_F1))
        .Menu(hjaelp)
        .Kald([this] { SystemKlasse()->ShowFormHelp(this); });
    Handling(this, "mniHjaelpKontering").Caption(Utf8Tekst("Hjælp til budgetkonto-sammenhæng")).Menu(hjaelp).Kald([] {
        SystemKlasse()->ShowHelp(HelpContext);
    });
    Handling(this, "mniOm").Dialog().Caption(QStringLiteral("&Om Q27...")).Menu(hjaelp).Kald([] { TfrmOm::VisOm(); });

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    // Caption and key are taken from the menu bar item, so the two menus show the same text and
    // shortcut after a change in one place.
    pmiNyKontering = Handling(this, "pmiNyKontering").Caption(mniNyKontering->text()).Shortcut(ny).Menu(pmGrid);
    pmiSletKontering = Handling(this, "pmiSletKontering").Caption(mniSletKontering->text()).Shortcut(slet).Menu(pmGrid);
    pmiKopiKontering = Handling(this, "pmiKopiKontering").Caption(mniKopiKontering->text()).Shortcut(kopi).Menu(pmGrid);
    pmiFortryd = Handling(this, "pmiFortryd").Caption(mniFortryd->text()).Shortcut(fortryd).Menu(pmGrid);
    // The popup items carry the same keys as the menu bar items. Qt treats two equal shortcuts
    // active in one window as ambiguous and triggers neither, so these are limited to their own
    // widget and the menu bar items answer the keys.
    for (QAction *p : {pmiNyKontering, pmiSletKontering, pmiKopiKontering, pmiFortryd})
        p->setShortcutContext(Qt::WidgetShortcut);

    // Both actions of a pair lead to one handler. The handlers test the menu bar action, whose
    // state UpdateControlStates copies to the popup action.
    for (QAction *p : {mniNyKontering, pmiNyKontering})
        connect(p, &QAction::triggered, this, [this] { mniNyKonteringClick(); });
    for (QAction *p : {mniSletKontering, pmiSletKontering})
        connect(p, &QAction::triggered, this, [this] { mniSletKonteringClick(); });
    for (QAction *p : {mniKopiKontering, pmiKopiKontering})
        connect(p, &QAction::triggered, this, [this] { mniKopiKonteringClick(); });
    for (QAction *p : {mniFortryd, pmiFortryd})
        connect(p, &QAction::triggered, this, [this] { mniFortrydClick(); });
}

// Sets up the columns, the editing rules and the callbacks of the grid once. The callbacks ask for
// rights, version and current posting at the time they run, so a change of version needs no new
// setup.
void TfrmBudgetKontering::OpretGrid()
{
    TQ27BudgetGrid *grid = grMain;
    TilfoejKolonner(grid, kKonteringKolonner);
    TObjectColumn *erhverv = grid->FindColumn(QStringLiteral("erhvervsType"));
    erhverv->ColButtonStyle = cbsCombo;
    // ComboItems and ComboValues are matched by position and must stay equally long. Seven
    // numbered texts plus "Udlejning" make eight, with the values 0 to 7: "Anden virksomhed 3" is
    // stored as "2" and "Udlejning" as "7".
    for (int i = 0; i < 7; ++i)
        erhverv->ComboItems.append(QStringLiteral("Anden virksomhed %1").arg(i + 1));
    erhverv->ComboItems.append(QStringLiteral("Udlejning"));
    for (int i = 0; i < 8; ++i)
        erhverv->ComboValues.append(QString::number(i));
    erhverv->ComboImmediateUpdate = true;
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMain);
    // Starts the save path: leaving a changed row commits the session, which calls the post-commit
    // handler set in the constructor.
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    // One unsaved link at a time. UpdateControlStates follows the same rule by disabling "Ny
    // kontering" while the current link is new.
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    grid->SetPopupMenu(pmGrid);

    grid->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) { Tilladt = MaaRedigere(Egenskab); });
    // The marker column has no property behind it, so its content is worked out here. A count of 0
    // or 1 gives an empty cell and 2 gives the arrow. The cast also yields null for a row without
    // a posting, which leaves the cell empty.
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (Col != MarkoerKolonne)
            return;
        const auto *kontering = dynamic_cast<TBudgetKonteringStateCO *>(Obj);
        Value = kontering && kontering->kontoIntervalAntal() > 1 ? kMarkoer : QString();
    });
    // The order of the tests decides the colour. The marker comes first because MaaRedigere would
    // also refuse it and give it no red text. Account columns come next and keep the lookup colour
    // even for a user who may not edit, since the chart can still be opened from them.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
        if (Egenskab == QString::number(MarkoerKolonne) || Egenskab.isEmpty()) {
            Baggrund = kIkkeRedigerbar;
            Tekst = QColor(0xFF, 0x00, 0x00);
        } else if (KontoSaetter(Egenskab)) {
            Baggrund = kOpslag;
        } else if (!MaaRedigere(Egenskab)) {
            Baggrund = kIkkeRedigerbar;
        }
    });
    // Every new link belongs to the version shown.
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (ValgtVersion() < 0)
            return;
        const TKOVSessionScope session(esMain);
        static_cast<TBudgetKonteringStateCO *>(Obj)->SetversionNr(ValgtVersion());
    });
    // The selection is still changing while the grid calls this, so the states are worked out from
    // the event loop, when pocMain has the new row as its current object.
    grid->SetOnSelectCell(
        [this](QObject *, int, int, bool &) { QTimer::singleShot(0, this, [this] { UpdateControlStates(); }); });
    // The lookup key gets the same handler for each account column, because mniKontoplanClick
    // finds the column itself from the grid's current cell.
    for (const auto &k : kKontoKolonner) {
        grid->RegistrerVisMulighed(QLatin1String(k.Egenskab), [this](TVisMulighederController *) {
            if (mniKontoplan->isEnabled())
                mniKontoplanClick();
        });
    }
    // A click on the marker opens the link's account intervals.
    grid->SetOnMouseUp([this](QObject *, Qt::MouseButton Knap, TShiftState, int X, int Y) {
        // The start value -1 matches no data row, so a click that hits no cell is ignored. The
        // test against FixedRows keeps a click in the column's title from opening the intervals.
        int kolonne = -1;
        int raekke = -1;
        grMain->MouseToCell(X, Y, kolonne, raekke);
        if (Knap == Qt::LeftButton && kolonne == MarkoerKolonne && raekke >= grMain->FixedRows())
            mniKontointervalClick();
    });
}

void TfrmBudgetKontering::Vis(QWidget *Hovedvindue)
{
    const std::unique_ptr<TfrmBudgetKontering> skaerm(TfrmQ27Dialog::Create<TfrmBudgetKontering>(Hovedvindue));
    skaerm->exec();
}

// The versions are read here, just before the window is shown. If the current budget version has
// no postings in the list, the window opens with no version chosen and an empty grid.
int TfrmBudgetKontering::exec()
{
    VaelgVersion(SystemKlasse()->aktuelBudgetVersionNr());
    return TfrmQ27Dialog::exec();
}

bool TfrmBudgetKontering::HarRet() const
{
    return HarOpdateringsAdgang(QLatin1Char('K'), false);
}

// The one rule for what may be edited, shared by the edit check, the cell colours and the transfer
// from the chart of accounts. The marker column can arrive as an empty name or as its number in
// text form, so both are refused. The two "Ajourført" columns are shown but not typed in.
bool TfrmBudgetKontering::MaaRedigere(const QString &Egenskab) const
{
    return HarRet() && !Egenskab.isEmpty() && Egenskab != QString::number(MarkoerKolonne)
        && Egenskab != QLatin1String("ajourini") && Egenskab != QLatin1String("ajourdato");
}

// Reads the list of versions afresh, so it also serves after a copy or a deletion has changed
// which versions exist.
void TfrmBudgetKontering::VaelgVersion(int Version)
{
    const TTimeglas timeglas;
    QList<int> versioner;
    MedGenforsoeg([&versioner] { SystemKlasse()->BudgetFacade()->listBudgetKonteringerVersioner(versioner); });
    // Adding the first item to an empty combo makes it current and would start a read of that
    // version. With the signal blocked, the postings are read once, by the call at the end.
    const QSignalBlocker blok(cmbVersioner);
    cmbVersioner->clear();
    for (const int nr : std::as_const(versioner))
        cmbVersioner->addItem(QString::number(nr));
    // findText gives -1 for a version that is not in the list. That leaves the combo without a
    // choice, and VisKonteringer then empties the grid.
    cmbVersioner->setCurrentIndex(cmbVersioner->findText(QString::number(Version)));
    VisKonteringer();
}

// Returns -1 when nothing is chosen. Zero is a usable version number, so callers test for below
// zero and not for zero.
int TfrmBudgetKontering::ValgtVersion() const
{
    return cmbVersioner->currentIndex() < 0 ? -1 : cmbVersioner->currentText().toInt();
}

void TfrmBudgetKontering::VisKonteringer()
{
    // No version chosen: the grid is emptied without asking the server.
    if (ValgtVersion() < 0) {
        grMain->GenindlaesListe(nullptr);
        UpdateControlStates();
        return;
    }
    TKOVObjectList *liste = nullptr;
    // The pointer is captured by reference because it gets its value later, inside the call. The
    // list is thus released however the method is left, and a failed read leaves a null pointer.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    KaldOgVisFejl(frameErrorPanel, [this, &liste] {
        const TTimeglas timeglas;
        const int version = ValgtVersion();
        liste = MedGenforsoeg([version] { return SystemKlasse()->BudgetFacade()->listBudgetKonteringer(version); });
    });
    // Also runs after a failed read, then with null: the grid ends up empty and does not go on
    // showing the postings of another version beside the new number.
    grMain->GenindlaesListe(liste);
    UpdateControlStates();
}

// Null both when the grid has no current object and when it is of another class. The answer
// follows the grid's selection, so a caller that lets the row change must hold its own reference.
TBudgetKonteringStateCO *TfrmBudgetKontering::AktuelKontering() const
{
    return dynamic_cast<TBudgetKonteringStateCO *>(pocMain->CurrentObject());
}

// Works out the states from the current posting, the rights and the version. It changes no data,
// so the handlers can call it first to get rid of a state that is out of date, and again when they
// are done.
void TfrmBudgetKontering::UpdateControlStates()
{
    const TBudgetKonteringStateCO *kontering = AktuelKontering();
    // A link counts as saved once its ID is no longer a new one. Deleting requires this, since the
    // server knows nothing of an unsaved link.
    const bool gemt = kontering && !TKOVCorbaObject::IsNewID(kontering);
    const bool ret = HarRet();
    const bool version = ValgtVersion() >= 0;
    mniSletKontering->setEnabled(gemt && ret);
    // An empty grid or a saved current link allows a new one; a current link that is still unsaved
    // does not.
    mniNyKontering->setEnabled((!kontering || gemt) && ret && version);
    mniKopiKontering->setEnabled(version);
    mniFortryd->setEnabled(ret);
    // The first version in the list cannot be emptied from here, nor can anything be deleted when
    // no version is chosen: the index is 0 in the first case and -1 in the second.
    mniSletAlle->setEnabled(cmbVersioner->currentIndex() > 0);
    pmiSletKontering->setEnabled(mniSletKontering->isEnabled());
    pmiNyKontering->setEnabled(mniNyKontering->isEnabled());
    pmiKopiKontering->setEnabled(mniKopiKontering->isEnabled());
    pmiFortryd->setEnabled(mniFortryd->isEnabled());
    frameErrorPanel->setVisible(frameErrorPanel->HarLinier());
}

// Takes over the caller's reference to the new link and gives it up on leaving, so callers must
// not free it themselves or rely on it afterwards.
void TfrmBudgetKontering::IndsaetNy(TBudgetKonteringStateCO *Ny)
{
    const auto frigiv = qScopeGuard([Ny] { TKOVForretningsKlasse::Free(Ny); });
    const int fast = grMain->FixedRows();
    int index = 0;
    // A grid row becomes a list index by subtracting the title rows. With 2 title rows and 7 rows
    // in total, standing on row 3 gives index 2, right after the current link. On the last row, 6,
    // the index is 4, so the new link goes in at that row and not behind it.
    if (!grMain->GetObjectList()->IsEmpty())
        index = grMain->Row() == grMain->RowCount() - 1 ? grMain->Row() - fast : grMain->Row() - fast + 1;
    // Called before the insertion so that the new-object handler from OpretGrid has put the shown
    // version on the link by the time it appears in the grid.
    grMain->DoNewObjectCreated(Ny);
    grMain->InsertObject(Ny, index, true, true);
    grMain->setFocus();
}

// The new row is not marked as modified, so leaving it without typing drops it. A copy is marked,
// see mniKopiKonteringClick.
void TfrmBudgetKontering::mniNyKonteringClick()
{
    UpdateControlStates();
    // The row being edited must be finished first. If it cannot be, the method stops and the user
    // stays on that row.
    if (!mniNyKontering->isEnabled() || !grMain->UpdateCurrentRow())
        return;
    IndsaetNy(CreateNew<TBudgetKonteringStateCO>());
    UpdateControlStates();
}

void TfrmBudgetKontering::mniKopiKonteringClick()
{
    UpdateControlStates();
    TBudgetKonteringStateCO *kilde = AktuelKontering();
    if (!mniKopiKontering->isEnabled() || !kilde)
        return;
    // Finishing the current row can make the grid let go of its object, as with a new link left
    // untouched. The extra reference keeps the source readable until its values are copied.
    kilde->IncRefCount();
    const auto frigivKilde = qScopeGuard([kilde] { TKOVForretningsKlasse::Free(kilde); });
    if (!grMain->UpdateCurrentRow())
        return;
    auto *kopi = CreateNew<TBudgetKonteringStateCO>();
    {
        // The name-account intervals, the extra intervals, the number and the text stay the original's.
        const TKOVSessionScope session(esMain);
        kopi->SetversionNr(kilde->versionNr());
        kopi->SetkonteringKontoFra(kilde->konteringKontoFra());
        kopi->SetkonteringKontoTil(kilde->konteringKontoTil());
        kopi->Setformel(kilde->formel());
        kopi->SetnavneKonto(kilde->navneKonto());
        kopi->SeterhvervsType(kilde->erhvervsType());
        kopi->Settalkode1(kilde->talkode1());
        kopi->Settalkode2(kilde->talkode2());
        kopi->Setkonto1(kilde->konto1());
        kopi->Setkonto2(kilde->konto2());
        kopi->Setkonto3(kilde->konto3());
        kopi->Setkonto4(kilde->konto4());
        kopi->Setkonto5(kilde->konto5());
        kopi->Setkonto6(kilde->konto6());
        kopi->Setkonto7(kilde->konto7());
        kopi->Setkonto8(kilde->konto8());
        kopi->Setkonto9(kilde->konto9());
        kopi->Setkonto10(kilde->konto10());
        kopi->Setkonto11(kilde->konto11());
        kopi->Setkonto12(kilde->konto12());
        kopi->Setkonto13(kilde->konto13());
        kopi->Setkonto14(kilde->konto14());
        kopi->Setkonto15(kilde->konto15());
        kopi->Setkonto16(kilde->konto16());
    }
    IndsaetNy(kopi);
    // The copy has its values from code and not from typing. Without this mark it would count as
    // untouched and be dropped, not saved, when the row is left.
    grMain->SetRowModified();
    UpdateControlStates();
}

// Order of the work: confirm, drop local changes, delete on the server, and take the row out of
// the grid last. A refused deletion therefore leaves the row in place with its error in the panel.
void TfrmBudgetKontering::mniSletKonteringClick()
{
    UpdateControlStates();
    TBudgetKonteringStateCO *kontering = AktuelKontering();
    if (!mniSletKontering->isEnabled() || !kontering)
        return;
    TMultiError spoergsmaal;
    spoergsmaal.AddError(TKOVError::CreateCode(QString(), SpoergSlet, QString()));
    // No is the default answer.
    if (!TAdvarselFremviser::VisAdvarsler(&spoergsmaal, 256, Utf8Tekst("Bekræft")))
        return;
    // The posting is needed after Rollback and in the server call, so it is held here whatever the
    // grid and the session release meanwhile.
    kontering->IncRefCount();
    const auto frigiv = qScopeGuard([kontering] { TKOVForretningsKlasse::Free(kontering); });
    // An open cell or pending changes could otherwise be committed later and send the posting for
    // saving after it has been deleted.
    grMain->CancelCellEdit();
    esMain->Rollback();
    if (!KaldOgVisFejl(frameErrorPanel,
            [kontering] {
                const TTimeglas timeglas;
                SystemKlasse()->BudgetFacade()->deleteBudgetKontering(kontering);
            },
            {.Ryd = true, .Obj = kontering, .KastUdenFejl = false}))
        return;
    grMain->RemoveObject(kontering);
    frameErrorPanel->RydFejl();
    grMain->setFocus();
    UpdateControlStates();
}

void TfrmBudgetKontering::mniSletAlleClick()
{
    UpdateControlStates();
    if (!mniSletAlle->isEnabled())
        return;
    // Kept in a variable because the combo has lost its choice by the time the closing message
    // names the version.
    const int version = ValgtVersion();
    const QString tekst = Utf8Tekst("Du er igang med at slette alle konteringer i budgetkontosammenhænge versionsnr ")
        + QString::number(version) + Utf8Tekst(". Ønsker du at fortsætte ? ");
    if (ShowKOVMessageBox(tekst, Utf8Tekst("Bekræft"),
            KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION | KOVMessageBox::MB_TASKMODAL)
        != KOVMessageBox::IDOK)
        return;
    const TTimeglas timeglas;
    grMain->CancelCellEdit();
    esMain->Rollback();
    if (!KaldOgVisFejl(
            frameErrorPanel, [version] { SystemKlasse()->BudgetFacade()->deleteBudgetKonteringVerion(version); }))
        return;
    VaelgVersion(SystemKlasse()->aktuelBudgetVersionNr());
    // VaelgVersion has just refreshed the list of versions. Taking the choice away again leaves
    // the form with no version and, through the index signal, an empty grid, so the user must pick
    // the next version deliberately.
    cmbVersioner->setCurrentIndex(-1);
    ShowKOVMessageBox(Utf8Tekst("Alle konteringer i budgetkontosammenhænge versionsnr ") + QString::number(version)
            + Utf8Tekst(" er slettet"),
        windowTitle(), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONASTERISK | KOVMessageBox::MB_TASKMODAL);
}

// Ends the cell edit, draws the row again and clears the messages. Unlike the delete methods it
// does not roll back esMain.
void TfrmBudgetKontering::mniFortrydClick()
{
    grMain->CancelCellEdit();
    grMain->RedrawCurrentRow();
    frameErrorPanel->RydFejl();
}

// Opens the chart from whatever cell is current. In an account column it starts at that cell's
// number and can bring a number back; elsewhere it starts empty and is for looking up.
void TfrmBudgetKontering::mniKontoplanClick()
{
    frameErrorPanel->RydFejl();
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const TObjectColumn *kolonne = grMain->GetColumnByGridCol(grMain->Col());
    const QString egenskab = kolonne ? kolonne->PropertyName : QString();
    const TKontoSaetter saet = KontoSaetter(egenskab);
    TBudgetKonteringStateCO *kontering = AktuelKontering();
    // A number can be carried over only with an account column, a current posting and the right to
    // edit. The dialog is told so, and the same flag stops the transfer below.
    const bool overfoer = saet && kontering && MaaRedigere(egenskab);
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummer(saet ? grMain->GetKolonneTekst(egenskab) : QString(), overfoer));
    // A null number means nothing was chosen. The current posting is compared again because it may
    // have changed while the dialog was open, and the number must not land on another link.
    if (!konto || !overfoer || AktuelKontering() != kontering)
        return;
    {
        const TKOVSessionScope session(esMain);
        (kontering->*saet)(konto.get());
    }
    // The value was set past the cell editor, so the grid has to be told; otherwise leaving the
    // row would not commit it.
    grMain->SetRowModified();
    grMain->RedrawCurrentRow();
}

// Has the server fill the same object again, so the row keeps its place and the rest of the grid
// is not read. The row is redrawn even if the call reports an error.
void TfrmBudgetKontering::GenlaesKontering(TBudgetKonteringStateCO *Kontering)
{
    KaldOgVisFejl(frameErrorPanel, [Kontering] {
        const TTimeglas timeglas;
        MedGenforsoeg([Kontering] { SystemKlasse()->BudgetFacade()->listBudgetKontering(Kontering); });
    });
    grMain->RedrawCurrentRow();
}

void TfrmBudgetKontering::mniKontointervalClick()
{
    TBudgetKonteringStateCO *kontering = AktuelKontering();
    if (!kontering)
        return;
    // Leaving the row drops a new link nothing was typed into: the reference keeps it alive to be asked.
    kontering->IncRefCount();
    const auto frigiv = qScopeGuard([kontering] { TKOVForretningsKlasse::Free(kontering); });
    // The intervals are stored under the link's ID, so the row is saved first. A link that still
    // has a new ID after that was not stored, and there is nothing to open.
    if (!grMain->UpdateCurrentRow() || TKOVCorbaObject::IsNewID(kontering))
        return;
    // The marker and the interval count come from the server.
    if (TfrmKonteringKontoInterval::Vis(kontering->ObjectID()))
        GenlaesKontering(kontering);
}

void TfrmBudgetKontering::mniKopierVersionClick()
{
    // The budget versions are fetched once for the life of the form. A separate flag records it
    // because an empty list is also a valid answer, and a failed call leaves the flag unset so
    // that the next attempt asks again.
    if (!FBudgetVersionerHentet) {
        if (!KaldOgVisFejl(frameErrorPanel, [this] {
                MedGenforsoeg([this] { SystemKlasse()->BudgetFacade()->listBudgetVersionNumre(FBudgetVersioner); });
            }))
            return;
        FBudgetVersionerHentet = true;
    }
    const std::unique_ptr<TfrmKopiBudgetKontering> dialog(new TfrmKopiBudgetKontering(this));
    for (int nr = 0; nr <= 9; ++nr)
        dialog->FraListe.append(QString::number(nr));
    for (const int nr : std::as_const(FBudgetVersioner))
        dialog->TilListe.append(QString::number(nr));
    // The dialog gets the number of the version shown; the first version of the list counts as none.
    const int valgt = cmbVersioner->currentIndex() > 0 ? ValgtVersion() : -1;
    dialog->ValgtVersion = valgt;
    dialog->exec();
    // A result of -1 means there is no version to go to. After a copy to another version, that one
    // is chosen, and the version list is read again because the copy may have created it.
    const int kopieretTil = dialog->Resultat();
    if (kopieretTil != -1 && kopieretTil != ValgtVersion())
        VaelgVersion(kopieretTil);
}

void TfrmBudgetKontering::mniVersionerClick()
{
    // The version window gets the copy function as a callback, so copying from there runs the same
    // code and updates this form's version choice.
    TfrmBudgetSammenhaengVersioner::Vis(this, [this] { mniKopierVersionClick(); });
}

void TfrmBudgetKontering::btnOKClick()
{
    // The last row is saved by this call. If it fails, the dialog stays open with the row as it
    // is.
    if (grMain->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

// Sends errors handed to the form to the same panel that its own server calls use, and passes on
// the answer about whether the error was shown.
bool TfrmBudgetKontering::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}
