/*
 * Shows the calculation definitions in an editable grid and lets the user create, copy, delete,
 * open, export and print them, with every server call going through the budget facade. A row is
 * saved when the grid's edit session commits, which calls GemKalkuledefinition; that in turn hands
 * FKopiKilde, the id a copied row came from, to the server. The window has two modes, chosen by
 * the radio buttons: all definitions, or those of the current row's start date, and ticking rows
 * into FUdvalgte works only in the second. FUdvalgte refers to the same objects as the grid, so a
 * reload in that mode has to move the selection over to the new objects before they are shown.
 * UpdateControlStates derives the state of most commands from the current row, the mode and the
 * user type, while the two environment copy commands follow whether the server has an order
 * waiting.
 */
#include "modules/budget/forms/kalkuler/FKalkuleoversigt.h"

#include <memory>

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BestilKoerselStateCO.h"
#include "interfaces/budget/co/XMLByteArrayStateCO.h"
#include "interfaces/budget/i/KommasepareretRapportSoegeParamState.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTime.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/forms/kalkuler/FEnhedsKalkule.h"
#include "modules/budget/forms/kalkuler/FKalkuleKopi.h"
#include "modules/budget/forms/kalkuler/FKalkuledefinition.h"
#include "modules/budget/forms/kalkuler/KalkuleEksportfil.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/controlclasses/UdskrivGridController.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// The first column is bound to no property, so the callbacks in OpretGrid supply and receive its
// value. The rest name a property of TKalkuledefinitionStateCO, and the same names are used as
// text in MaaRedigere, in the date setup and in the lookups, so a renamed property has to be
// changed there too.
const TQ27Kolonne kKoKolonner[] = {
    {"Vælg  kalkuler", "", "", tyBoolean, 53, 1, 0, 0, taCenter, true},
    {"Skabelon", "", "skabelon", tyBoolean, 62, 1, 0, 0, taCenter, true},
    {"Produktionsgreninterval", "Fra", "prodgrenFra", tyInteger, 70, 4, 4, 0, taRightJustify, true},
    {"-", "Til", "prodgrenTil", tyInteger, 70, 4, 4, 0, taRightJustify, true},
    {"Navn", "", "navn", tyString, 248, 40, 0, 0, taLeftJustify, true},
    {"Periode", "Fra", "periodeFra", tyDate, 80, 10, 0, 0, taLeftJustify, true},
    {"-", "Til", "periodeTil", tyDate, 80, 10, 0, 0, taLeftJustify, true},
    {"Alle", "Prod.form", "produktionsForm", tyBoolean, 58, 1, 0, 0, taCenter, true},
    {"Mark", "Jb", "jordBonitet", tyBoolean, 28, 1, 0, 0, taCenter, true},
    {"-", "Sort", "sort", tyBoolean, 28, 1, 0, 0, taCenter, true},
    {"-", "Jbehandl", "jordBehandling", tyBoolean, 60, 1, 0, 0, taCenter, true},
    {"-", "Husd.gødn", "husdyrGoedning", tyBoolean, 63, 1, 0, 0, taCenter, true},
    {"Kvæg", "Staldsys", "staldSystemKvaeg", tyBoolean, 46, 1, 0, 0, taCenter, true},
    {"-", "Foderra.", "foderration", tyBoolean, 49, 1, 0, 0, taCenter, true},
    {"-", "Ydl.niveau", "ydelsesNiveau", tyBoolean, 57, 1, 0, 0, taCenter, true},
    {"Svin", "Fodersys", "foderSystem", tyBoolean, 55, 1, 0, 0, taCenter, true},
    {"-", "Sundh.stat", "sundhedsStatus", tyBoolean, 61, 1, 0, 0, taCenter, true},
    {"Ajour", "Ini", "ajourIni", tyString, 47, 6},
    {"-", "Dato", "ajourDato", tyDate, 75},
};

// The tick column has no property name, so MaaRedigere recognises it by its column number written
// as text.
const QString kKoVaelg = QString::number(TfrmKalkuleoversigt::VaelgKolonne);
const QString kKoFra = QStringLiteral("prodgrenFra");
const QString kKoTil = QStringLiteral("prodgrenTil");

bool KoHarRet()
{
    return HarOpdateringsAdgang(QLatin1Char('K'), false);
}

// False also while there is no system class, so the commands that depend on it are then disabled.
bool KoErType12()
{
    return SystemKlasse() && SystemKlasse()->aktuelBrugertype() == 12;
}

// A missing date counts as 0, so two definitions without a start date compare as being of the same
// date.
int KoDatoTal(const TKOVDate *Dato)
{
    return Dato ? Dato->AsInteger() : 0;
}

QString KoDatoTekst(const TKOVDate *Dato)
{
    return Dato ? Dato->AsPresentation() : QString();
}

// A message box of the server's text Kode with its parameters, titled Titel in the given style.
int KoVisServerTekst(int Kode, const QStringList &Parametre, const QString &Titel, int Stil)
{
    // The error object only carries the message: it is created without text, and GetErrorText
    // fills it in from Kode and the parameters, so that call has to come before the box is shown.
    // The returned number is the box's answer, which BekraeftSletning tests.
    const std::unique_ptr<TKOVError> besked(TKOVError::CreateFmt(QString(), Kode, QString(), Parametre));
    besked->SetStyle(Stil);
    besked->SetTitle(Titel);
    SystemKlasse()->GetErrorText(besked.get());
    return SystemKlasse()->ShowMessageBox(besked.get());
}

} // namespace

// The order is that of the four archives danKalkuledefinitionXML returns: DanXML writes archive i
// to name i. The message at the end of DanXML spells the names out again and must be changed
// together with this list.
const char *const TfrmKalkuleoversigt::XmlFiler[4] = {"999930.zip", "999940.zip", "999950.zip", "999960.zip"};

TfrmKalkuleoversigt::TfrmKalkuleoversigt(QWidget *Owner)
    : TfrmQ27(Owner)
    , FUdvalgte(std::make_unique<TKOVObjectList>())
{
    setObjectName(QStringLiteral("frmKalkuleoversigt"));
    setProperty("HelpContext", HelpContext);
    // The window's short-cuts reach it also from a cell's editor (FormKeyDown).
    SetKeyPreviewEmbedded(true);
    const auto controller = Q27_CONTROLLER(pocMain).Class<TKalkuledefinitionStateCO>().Session(Q27_SESSION(esMain));
    // The menus come before the layout because the toolbar buttons below take the action pointers
    // by value; an action created later would reach them as null and the button would do nothing.
    OpretMenuer();

    // Creates the grid and the error panel inside one splitter. It has to exist before Build,
    // which places it as the stretching bottom part of the window.
    splFejlpanel = OpretGridMedFejlpanel(this, grid, "grid", fmErrorPanel, "fmErrorPanel", QSize(800, 300));

    // Gives a toolbar button its text and lets a click trigger the menu action, so button, menu
    // item and short-cut all end in the same handler.
    const auto knap = [](const char *Tekst, QAction *Punkt) {
        return [Tekst, Punkt](QToolButton *Knap) {
            Knap->setText(QString::fromUtf8(Tekst));
            Knap->setToolButtonStyle(Qt::ToolButtonTextOnly);
            if (Punkt)
                QObject::connect(Knap, &QToolButton::clicked, Punkt, &QAction::trigger);
        };
    };
    Build(this,
        Column({
            Q27_CONTROL(tbMain).Layout(
                Row({
                        Q27_CONTROL(sbNy).With(knap("Ny", mniNySystemkalkule)),
                        Q27_CONTROL(sbKopier).With(knap("Kopier", mniKopi)),
                        Q27_CONTROL(sbSlet).With(knap("Slet", nullptr)),
                        Q27_CONTROL(sbAabn).With(knap("Åbn...", mniAabnKalkuledefinition)),
                        Q27_CONTROL(sbDanXML).With(knap("Dan XML", mniDanXML)),
                        Q27_CONTROL(sbUdlaesExcel).With(knap("Udlæs til Excel...", mniUdlaesExcel)),
                        Stretch(),
                    })
                    .Margins(0)),
            Row({Q27_CONTROL(rbVisAlle).Caption("Vis alle"), Q27_CONTROL(rbVisUdvalgte).Caption("Vis udvalgte"),
                Spacing(24),
                Column({Q27_CONTROL(edSenesteKopiering).MinimumWidth(420),
                           Q27_CONTROL(edSenesteKopibestilling).MinimumWidth(420)})
                    .Margins(0),
                Stretch()}),
            Widget(splFejlpanel).Stretch(1),
        }),
        {controller});
    // These two fields only display the texts that VisKopiMeddelelser writes, so they are kept out
    // of the tab order as well as read-only.
    for (QLineEdit *linie : {edSenesteKopiering, edSenesteKopibestilling}) {
        linie->setReadOnly(true);
        linie->setFocusPolicy(Qt::NoFocus);
    }
    auto *visning = new QButtonGroup(this);
    visning->addButton(rbVisAlle);
    visning->addButton(rbVisUdvalgte);
    rbVisAlle->setChecked(true);
    // The signal is clicked, not toggled, so only the user's choice loads a list here. Code that
    // calls setChecked, as SletAlle does, must load the list itself, and does so exactly once.
    connect(rbVisAlle, &QRadioButton::clicked, this, [this] { VisAlle(); });
    connect(rbVisUdvalgte, &QRadioButton::clicked, this, [this] { VisGyldigePaaDato(); });
    fmErrorPanel->SkjulPanel();
    OpretGrid();

    QString caption = QStringLiteral("Kalkuleoversigt");
    // The window can also stand without a main window; then it keeps its plain caption and no menu
    // is merged.
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->TilfoejOpgavePeriode(caption);
        hoved->FletMenu(mmMain, QStringLiteral("Hjælp til Kalkuleoversigt"));
        // The main window's print items print the grid while this window is its module.
        hoved->AktiverUdskriv(true);
        hoved->AktiverVisUdskrift(true);
        for (const auto &[navn, preview] : {std::pair{"mniUdskriv", false}, std::pair{"mniVisUdskrift2", true}}) {
            const bool vis = preview;
            // The connection has this window as its context, so Qt drops it when the window is
            // destroyed and the main window's item never calls a dead window.
            if (QAction *punkt = hoved->findChild<QAction *>(QLatin1String(navn)))
                connect(punkt, &QAction::triggered, this, [this, vis] { Udskriv(vis); });
        }
    }
    setWindowTitle(caption);
    // Whether an order is waiting is not known yet. OpdaterMiljoeKommandoer, reached through
    // VisGyldigePaaDato, is what opens one of the two.
    mniKopierTilMiljoe->setEnabled(false);
    mniAnnullerKopierTilMiljoe->setEnabled(false);
    // After a change the server may have kept, the definitions are read again as the list shows them.
    SaetGenindlaesning([this] {
        // VisGyldigePaaDato takes its date from the current row and does nothing without one, so
        // with no current row all definitions are read instead.
        if (rbVisUdvalgte->isChecked() && AktuelDefinition())
            VisGyldigePaaDato();
        else
            VisAlle();
    });
    SetFirstControl(grid);
}

TfrmKalkuleoversigt::~TfrmKalkuleoversigt()
{
    // The body runs while FUdvalgte and the child widgets still exist. Everything that points at a
    // shown definition is emptied here, the grid's own list last.
    FUdvalgte->Clear();
    pocMain->SetObject(nullptr);
    grid->SetKOVLookupObjectController(nullptr);
    grid->ClearList();
}

void GemKalkuleDefinition(TKalkuledefinitionStateCO *Definition, const QString &KopiKilde)
{
    // A new definition whose answer was lost is looked for before the save goes again, which would store it (and
    // the lines copied into it) twice; the definitions of its first day are read first, as the list shown may be of
    // another day, and none of them is taken for it.
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    // The first step returns the ids that exist before the save, and the last one gets them as
    // Foer, so that a definition found afterwards can be told from those that were there already.
    GemEnGang(
        Definition, [&] { return facade->kalkuleDefinitionerFoer(Definition); },
        [&] { facade->saveKalkuleDefinition(Definition, KopiKilde); },
        [&](const QSet<QString> &Foer) { return facade->kalkuleDefinitionGemt(Definition, Foer); });
}

// Unlike GemKalkuleDefinition this takes no list of what existed before, since the check only asks
// whether an order is stored.
void BestilKalkuleKopi()
{
    // An order whose answer was lost is looked for before it goes again: its repeat would be refused as ordered
    // already.
    GemEnGang([] { SystemKlasse()->BudgetFacade()->opretKalkuleKopiBestillingDefault(); },
        [] { return SystemKlasse()->BudgetFacade()->kalkuleKopiBestillingGemt(); });
}

// Creates the actions, the window's menus and the grid's popup menu. It has to run before the
// toolbar is built and before OpretGrid, which hands pmGrid to the grid.
void TfrmKalkuleoversigt::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // Merged into the main window's menu.
    mmMain->hide();
    QMenu *rediger = TilfoejMenu(mmMain, mniRediger, "mniRediger", QStringLiteral("&Rediger"));
    mniNySystemkalkule = Handling(this, "mniNySystemkalkule")
                             .Caption(QStringLiteral("N&y systemkalkule"))
                             .Shortcut(Qt::CTRL | Qt::Key_Y)
                             .Menu(rediger)
                             .Kald([this] { NyKalkuledefinition(); });
    mniSletAlle = Handling(this, "mniSletAlle")
                      .Dialog()
                      .Caption(QStringLiteral("Slet alle systemkalkuler"))
                      .Menu(rediger)
                      .Kald([this] { SletAlle(); });
    mniSletUdvalgte = Handling(this, "mniSletUdvalgte")
                          .Dialog()
                          .Caption(QStringLiteral("Slet udvalgte systemkalkuler"))
                          .Menu(rediger)
                          .Kald([this] { SletUdvalgte(); });
    mniKopi = Handling(this, "mniKopi")
                  .Caption(QStringLiteral("Kopi"))
                  .Shortcut(Qt::CTRL | Qt::Key_C)
                  .Menu(rediger)
                  .Kald([this] { KopierKalkuledefinition(); });
    mniKopierAlle = Handling(this, "mniKopierAlle")
                        .Dialog()
                        .Caption(QString::fromUtf8("Kopiér &alle systemkalkuler"))
                        .Menu(rediger)
                        .Kald([this] { KopierAlleKalkuler(); });
    mniKopierUdvalgte = Handling(this, "mniKopierUdvalgte")
                            .Dialog()
                            .Caption(QString::fromUtf8("Kopiér ud&valgte systemkalkuler"))
                            .Menu(rediger)
                            .Kald([this] { KopierUdvalgteKalkuler(); });
    mniKopierTilMiljoe = Handling(this, "mniKopierTilMiljoe")
                             .Caption(QString::fromUtf8("Kopiër til &miljø"))
                             .Menu(rediger)
                             .Kald([this] { KopierTilMiljoe(); });
    mniAnnullerKopierTilMiljoe = Handling(this, "mniAnnullerKopierTilMiljoe")
                                     .Caption(QString::fromUtf8("&Annullér kopiér til miljø"))
                                     .Menu(rediger)
                                     .Kald([this] { AnnullerKopierTilMiljoe(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(rediger)
                     .Kald([this] { Fortryd(); });
    QMenu *vis = TilfoejMenu(mmMain, mniVis, "mniVis", QStringLiteral("&Vis"));
    // The handler uses tbMain, which exists only after the constructor's Build call, so this item
    // must not be toggled before that.
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie")
                             .Caption(QString::fromUtf8("&Værktøjslinie"))
                             .Menu(vis)
                             .Checkable(true)
                             .Skift([this](bool Vis) { tbMain->setVisible(Vis); });
    QMenu *funktioner = TilfoejMenu(mmMain, mniFunktioner, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniAabnKalkuledefinition = Handling(this, "mniAabnKalkuledefinition")
                                   .Dialog()
                                   .Caption(QString::fromUtf8("Åbn Kalkuledefinition..."))
                                   .Menu(funktioner)
                                   .Kald([this] { AabnKalkuledefinition(); });
    mniAabnSystemkalkule = Handling(this, "mniAabnSystemkalkule")
                               .Dialog()
                               .Caption(QString::fromUtf8("Åbn Systemkalkule..."))
                               .Shortcut(Qt::CTRL | Qt::Key_O)
                               .Menu(funktioner)
                               .Kald([this] { AabnSystemkalkule(); });
    mniProduktionsgrene = Handling(this, "mniProduktionsgrene")
                              .Dialog()
                              .Caption(QStringLiteral("&Produktionsgrene..."))
                              .Shortcut(Qt::CTRL | Qt::Key_G)
                              .Menu(funktioner)
                              .Kald([this] { Produktionsgrene(); });
    mniDanXML = Handling(this, "mniDanXML").Dialog().Caption(QStringLiteral("Dan XML")).Menu(funktioner).Kald([this] {
        DanXML();
    });
    mniUdlaesExcel = Handling(this, "mniUdlaesExcel")
                         .Caption(QString::fromUtf8("Udlæs til Excel..."))
                         .Menu(funktioner)
                         .Kald([this] { UdlaesTilExcel(); });
    const QList<QAction *> punkter{mniNySystemkalkule, mniSletAlle, mniSletUdvalgte, mniKopi, mniKopierAlle,
        mniKopierUdvalgte, mniKopierTilMiljoe, mniAnnullerKopierTilMiljoe, mniFortryd, mniAabnKalkuledefinition,
        mniAabnSystemkalkule, mniProduktionsgrene, mniDanXML, mniUdlaesExcel};
    // The short-cuts work in the window also before the main window has merged its menu.
    for (QAction *a : punkter) {
        // The menu bar is hidden, so each action is also attached to the window itself to give its
        // short-cut a visible owner. The context limits the short-cut to when the focus is in this
        // window or one of its children, so Ctrl+C here does not act in other windows.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    // The main window's menus of the same groups give way to these while the window is its module.
    for (const auto &[menu, gruppe] : {std::pair{rediger, 1}, std::pair{vis, 2}, std::pair{funktioner, 3}})
        menu->setProperty("GroupIndex", gruppe);
    // A change of the menu, which follows a change of an item's state too, clears the error panel.
    for (QMenu *menu : {rediger, funktioner})
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateControlStates(); });

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    // A popup item is an action of its own, which lets it have another text and object name, but
    // it only forwards to its menu item. Its enabled state does not follow by itself:
    // UpdateControlStates copies it, so a new pair must be added to the table there too.
    const auto tvilling = [this](const char *Navn, const QString &Tekst, QAction *Tvilling) {
        QAction *a = pmGrid->addAction(Tekst);
        a->setObjectName(QLatin1String(Navn));
        connect(a, &QAction::triggered, Tvilling, &QAction::trigger);
        return a;
    };
    pmiNySystemkalkule = tvilling("pmiNySystemkalkule", QStringLiteral("N&y systemkalkule"), mniNySystemkalkule);
    pmiSletAlle = tvilling("pmiSletAlle", QStringLiteral("Slet alle systemkalkuler"), mniSletAlle);
    pmiSletUdvalgte = tvilling("pmiSletUdvalgte", QStringLiteral("Slet udvalgte systemkalkuler"), mniSletUdvalgte);
    pmiKopi = tvilling("pmiKopi", QStringLiteral("&Kopi"), mniKopi);
    pmiKopierAlle = tvilling("pmiKopierAlle", QStringLiteral("Kopier &alle systemkalkuler"), mniKopierAlle);
    pmiKopierUdvalgte
        = tvilling("pmiKopierUdvalgte", QStringLiteral("Kopier ud&valgte systemkalkuler"), mniKopierUdvalgte);
    pmiKopierTilMiljoe = tvilling("pmiKopierTilMiljoe", QString::fromUtf8("Kopier til &miljø"), mniKopierTilMiljoe);
    pmiAnnullerKopierTilMiljoe = tvilling(
        "pmiAnnullerKopierTilMiljoe", QString::fromUtf8("&Annullér kopiér til miljø"), mniAnnullerKopierTilMiljoe);
    pmiAabnSystemkalkule
        = tvilling("pmiAabnSystemkalkule", QString::fromUtf8("Åbn Systemkalkule..."), mniAabnSystemkalkule);
    pmiFortryd = tvilling("pmiFortryd", QStringLiteral("Fortryd"), mniFortryd);
    // The states are computed just before the popup appears, after an old error has been cleared,
    // so the items match the row it is opened on.
    connect(pmGrid, &QMenu::aboutToShow, this, [this] {
        fmErrorPanel->RydFejl();
        UpdateControlStates();
    });
}

void TfrmKalkuleoversigt::OpretGrid()
{
    TilfoejKolonner(grid, kKoKolonner);
    OpsaetRedigerbartGrid(grid, pocMain, KoHarRet());
    grid->SetFixedCols(0);
    grid->SetPopupMenu(pmGrid);
    for (const char *dato : {"periodeFra", "periodeTil", "ajourDato"})
        TUtil::SaetFireCifretAar(grid, QString::fromLatin1(dato));
    // The right to edit is asked for cell by cell, so a change between the two modes takes effect
    // without setting up the grid again.
    grid->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) { Tilladt = MaaRedigere(Egenskab); });
    // The two lookup columns get their own colour only for a user who may edit. Without the right
    // they fall through to the second test and look locked like the rest. A cell that matches
    // neither test keeps the background the grid has chosen.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (KoHarRet() && (Egenskab == kKoFra || Egenskab == kKoTil))
            Baggrund = kOpslag;
        else if (!MaaRedigere(Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
    // The tick is not stored in the definition but worked out from FUdvalgte each time the grid
    // asks. For other columns Value is left untouched.
    grid->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kol, QVariant &Value) {
        if (Kol == VaelgKolonne)
            Value = ErValgt(Obj);
    });
    // A tick changes only FUdvalgte; no property of the definition is set by it.
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kol, const QVariant &Value, TKOVError *&) {
        if (Kol == VaelgKolonne)
            SaetValgt(Obj, Value.toBool());
    });
    // Both columns open the same lookup. Produktionsgrene works out from the grid's current column
    // which end of the interval is to be filled.
    for (const QString &egenskab : {kKoFra, kKoTil})
        grid->RegistrerVisMulighed(egenskab, [this](TVisMulighederController *) { Produktionsgrene(); });
    // This is how a row reaches the server: the commit of the edit session calls
    // GemKalkuledefinition, and UpdateCurrentRow is what the commands call to get a pending row
    // through first.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemKalkuledefinition(); });
    VisRaekkefejl(esMain, fmErrorPanel);
}

void TfrmKalkuleoversigt::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // Qt sends this event each time the window is shown, for instance after it has been hidden;
    // only the first one loads the list.
    if (FListet)
        return;
    FListet = true;
    VisKopiMeddelelser();
    // All definitions a moment later, when the window stands.
    QTimer::singleShot(0, this, [this] {
        // The cursor can be placed only when there are rows, so the list comes first. FixedRows()
        // is the index of the first row below the headings. The timer has the window as context
        // and does not fire if the window is gone by then.
        VisAlle();
        grid->GotoCell(grid->KolonneIndeks(QStringLiteral("skabelon")), grid->FixedRows());
        grid->setFocus();
    });
}

TKalkuledefinitionStateCO *TfrmKalkuleoversigt::AktuelDefinition() const
{
    // Null when the grid has no current object; the callers test for that.
    return dynamic_cast<TKalkuledefinitionStateCO *>(pocMain->CurrentObject());
}

QString TfrmKalkuleoversigt::UdvalgtTekst(int Antal)
{
    // An Antal of 1 gives "1 udvalgt systemkalkule" and 3 gives "3 udvalgte systemkalkuler".
    return Antal == 1 ? QStringLiteral("1 udvalgt systemkalkule")
                      : QStringLiteral("%1 udvalgte systemkalkuler").arg(Antal);
}

// Takes over the list: it is released on return, also when it could not be shown, so the caller
// must not use its pointer afterwards.
void TfrmKalkuleoversigt::VisListe(TKOVObjectList *Liste)
{
    const auto frigiv = qScopeGuard([&Liste] { FreeAndNilObjectList(Liste); });
    // Later properties decide only between rows that are equal on the earlier ones: two
    // definitions with the same prodgrenFra are ordered by skabelon, then by prodgrenTil and last
    // by periodeFra. The properties are removed again so that they do not stay on a list handed to
    // the grid.
    if (Liste && Liste->Count() > 1) {
        Liste->AddSortProperty(QStringLiteral("prodgrenFra"), false);
        Liste->AddSortProperty(QStringLiteral("skabelon"), true);
        Liste->AddSortProperty(QStringLiteral("prodgrenTil"), false);
        Liste->AddSortProperty(QStringLiteral("periodeFra"), false);
        Liste->Sort();
        Liste->ClearSortProperties();
    }
    grid->GenindlaesListe(Liste);
}

void TfrmKalkuleoversigt::VisAlle()
{
    TKOVObjectList *liste = nullptr;
    // When the call fails, the error is in the panel and the rows shown before stay. FUdvalgte is
    // not touched here, so a selection survives a look at all definitions and is matched again by
    // VisGyldigePaaDato.
    if (KaldOgVisFejl(fmErrorPanel, [&liste] {
            const TTimeglas timeglas;
            liste = MedGenforsoeg([] { return SystemKlasse()->BudgetFacade()->listKalkuleDefinition(); });
        }))
        VisListe(liste);
    // The environment commands belong to the mode of one date, so they are closed here whether or
    // not the list could be read.
    mniKopierTilMiljoe->setEnabled(false);
    mniAnnullerKopierTilMiljoe->setEnabled(false);
}

void TfrmKalkuleoversigt::VisGyldigePaaDato()
{
    TKalkuledefinitionStateCO *aktuel = AktuelDefinition();
    if (!aktuel)
        return;
    // The date is read from the current row before the new list replaces it.
    const int dato = KoDatoTal(aktuel->periodeFra());
    TKOVObjectList *liste = nullptr;
    const bool listet = KaldOgVisFejl(fmErrorPanel, [&liste, dato] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([dato] { return SystemKlasse()->BudgetFacade()->listKalkuleDefinitionPaaDato(dato); });
    });
    // The selection lives within one date.
    if (FUdvalgte->Count() > 0) {
        // The first entry can stand for the whole selection because SaetValgt accepts ticks only
        // while the list of one date is shown. If the user ticks rows of one start date, shows
        // all, and then picks a row of another start date, the old ticks are dropped here, even if
        // the new list could not be read.
        const auto *foerste = static_cast<const TKalkuledefinitionStateCO *>(FUdvalgte->Objects(0));
        if (KoDatoTal(foerste->periodeFra()) != dato)
            RydUdvalgte();
    }
    if (!listet)
        return;
    // The selection keeps the objects shown before: those of the new list take their places.
    if (FUdvalgte->Count() > 0 && liste) {
        // The match goes by ObjectID because the server has returned new objects for the same
        // definitions. They are collected in a separate list since FUdvalgte is being read in the
        // inner loop. A ticked definition that is no longer in the new list drops out, and the
        // selection takes on the order of the new list.
        TKOVObjectList udvalgte;
        for (int i = 0; i < liste->Count(); ++i) {
            for (int j = 0; j < FUdvalgte->Count(); ++j) {
                if (FUdvalgte->Objects(j)->ObjectID() == liste->Objects(i)->ObjectID())
                    udvalgte.Add(liste->Objects(i));
            }
        }
        FUdvalgte->Clear();
        for (int i = 0; i < udvalgte.Count(); ++i)
            FUdvalgte->Add(udvalgte.Objects(i));
        udvalgte.Clear();
    }
    // Comes after the selection has been moved over: ErValgt looks up the row's own object, so
    // ticks that still pointed at the old objects would not show. VisListe also releases the list,
    // so nothing may read it after this.
    VisListe(liste);
    OpdaterMiljoeKommandoer();
}

void TfrmKalkuleoversigt::RydUdvalgte()
{
    FUdvalgte->Clear();
    // The tick column is computed from FUdvalgte, so the rows have to be drawn again to lose their
    // ticks.
    grid->RefreshList();
}

bool TfrmKalkuleoversigt::MaaRedigere(const QString &Egenskab) const
{
    // The two update columns are locked for everybody, and without the update right every column
    // is.
    if (!KoHarRet() || Egenskab == QLatin1String("ajourIni") || Egenskab == QLatin1String("ajourDato"))
        return false;
    // With the right, "navn" is open in both modes, while the tick column is open only when the
    // definitions of one date are shown.
    return Egenskab != kKoVaelg || rbVisUdvalgte->isChecked();
}

bool TfrmKalkuleoversigt::ErValgt(const TKOVForretningsKlasse *Obj) const
{
    return Obj && FUdvalgte->IndexOf(Obj) >= 0;
}

void TfrmKalkuleoversigt::SaetValgt(TKOVForretningsKlasse *Obj, bool Valgt)
{
    // An unchanged state is turned away too, so a definition is never added twice and the count
    // shown in the deletion question stays right.
    if (!Obj || !rbVisUdvalgte->isChecked() || Valgt == ErValgt(Obj))
        return;
    if (Valgt)
        FUdvalgte->Add(Obj);
    else
        FUdvalgte->Remove(Obj);
}

// Puts a new row in the grid for both a blank definition and a copy. The caller keeps its own
// reference to Ny and releases it.
void TfrmKalkuleoversigt::IndsaetNy(TKalkuledefinitionStateCO *Ny)
{
    const TKOVObjectList *liste = grid->GetObjectList();
    const int antal = liste ? liste->Count() : 0;
    const int index = liste ? liste->IndexOf(AktuelDefinition()) : -1;
    // Below the current row; on the empty last row, or in an empty grid, in its place.
    int plads = antal;
    // With rows 0 to 4: a stored current row 2 gives place 3; a current row 4 that is still new
    // gives place 4, so the new row goes in ahead of the empty one; no current row gives place 5,
    // the end.
    if (index >= 0 && !TKOVCorbaObject::IsNewID(liste->Objects(index)))
        plads = index + 1;
    else if (index >= 0)
        plads = index;
    grid->DoNewObjectCreated(Ny);
    grid->InsertObject(Ny, std::min(plads, antal), true, true);
    grid->setFocus();
}

void TfrmKalkuleoversigt::NyKalkuledefinition()
{
    // The handler tests the menu item's state itself. UpdateCurrentRow then gets a pending row
    // saved; if that is refused, no new row is made and the user stays with the faulty one.
    if (!mniNySystemkalkule->isEnabled() || !grid->UpdateCurrentRow())
        return;
    TKalkuledefinitionStateCO *ny = CreateNew<TKalkuledefinitionStateCO>();
    // Releases this method's own reference when it ends; by then the grid has the row.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    IndsaetNy(ny);
}

void TfrmKalkuleoversigt::KopierKalkuledefinition()
{
    TKalkuledefinitionStateCO *aktuel = AktuelDefinition();
    // A row that is not stored has no lines on the server to copy from. The current row's changes
    // are saved first, so that the copy starts from what the server has.
    if (!mniKopi->isEnabled() || !aktuel || TKOVCorbaObject::IsNewID(aktuel) || !grid->UpdateCurrentRow())
        return;
    TKalkuledefinitionStateCO *ny = CreateNew<TKalkuledefinitionStateCO>();
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    {
        // The values are set inside the window's edit session. The product interval and the name
        // are emptied because the user is to give the copy its own.
        const TKOVSessionScope session(esMain);
        ny->Assign(aktuel);
        ny->SetprodgrenFra(0);
        ny->SetprodgrenTil(0);
        ny->Setnavn(QString());
    }
    // Must be set after UpdateCurrentRow above: that call can save the source row, and
    // GemKalkuledefinition would then have used the id for the wrong row and cleared it.
    FKopiKilde = aktuel->ObjectID();
    IndsaetNy(ny);
    // The user has not typed in the row yet, so it is marked as changed here; otherwise leaving it
    // would not count as an edit to save.
    grid->SetRowModified();
}

void TfrmKalkuleoversigt::GemKalkuledefinition()
{
    fmErrorPanel->RydFejl();
    TKalkuledefinitionStateCO *definition = AktuelDefinition();
    if (!definition)
        return;
    // What stands in the editor is moved into the object before it is validated. If either step
    // fails, nothing is sent, the definition's own error is shown, and FKopiKilde is kept for the
    // next attempt.
    if (!pocMain->UpdateObject() || !definition->Validate()) {
        VisFejl(fmErrorPanel, definition->Error(), definition);
        return;
    }
    const QString kilde = FKopiKilde;
    // A failed save returns before FKopiKilde is cleared, so when the user corrects the row and
    // leaves it again, the lines are still copied.
    if (!KaldOgVisFejl(fmErrorPanel,
            [definition, &kilde] {
                const TTimeglas timeglas;
                GemKalkuleDefinition(definition, kilde);
            },
            {.Ryd = true, .Obj = definition, .KastUdenFejl = false}))
        return;
    // Cleared only once the save has succeeded; left standing, it would make the next saved row
    // copy the same lines.
    FKopiKilde.clear();
    grid->RedrawCurrentRow();
}

void TfrmKalkuleoversigt::Fortryd()
{
    fmErrorPanel->RydFejl();
    // The text in an open cell editor is dropped before the rollback, so it cannot be written into
    // the row that has just been restored. The copy source goes too, or a later new row would be
    // stored with the lines of the abandoned copy.
    grid->CancelCellEdit();
    esMain->Rollback();
    FKopiKilde.clear();
    grid->RedrawCurrentRow();
}

// Asks before a deletion, naming what goes and the start date. The date is taken from the first
// row, which fits because the deletion commands are open only while the definitions of one date
// are shown. An empty grid gives false without a question.
bool TfrmKalkuleoversigt::BekraeftSletning(const QString &Hvad)
{
    const TKOVObjectList *liste = grid->GetObjectList();
    const auto *foerste
        = liste && liste->Count() > 0 ? dynamic_cast<const TKalkuledefinitionStateCO *>(liste->Objects(0)) : nullptr;
    if (!foerste)
        return false;
    // Only the answer 6 counts as a yes; any other way of closing the box leaves the definitions
    // alone.
    return KoVisServerTekst(SletSpoergsmaal, {Hvad, KoDatoTekst(foerste->periodeFra())}, QStringLiteral("Advarsel"),
               TKOVError::QuestionStyle)
        == 6;
}

void TfrmKalkuleoversigt::SletAlle()
{
    if (!mniSletAlle->isEnabled() || !BekraeftSletning(QStringLiteral("alle kalkuler")))
        return;
    // BekraeftSletning has returned true only if the first row exists and is of this type, so the
    // cast needs no test of its own. The date is read now, as the rows are replaced further down.
    const auto *foerste = static_cast<const TKalkuledefinitionStateCO *>(grid->GetObjectList()->Objects(0));
    const int dato = KoDatoTal(foerste->periodeFra());
    FKopiKilde.clear();
    fmErrorPanel->RydFejl();
    // If the server refuses, the method stops here with the list and the selection as they were.
    if (!KaldOgVisFejl(fmErrorPanel, [dato] {
            const TTimeglas timeglas;
            MedGenforsoeg([dato] { SystemKlasse()->BudgetFacade()->deleteKalkuleDefinitionPaaDato(dato); });
        }))
        return;
    // The ticked objects no longer exist on the server, so the selection is emptied before the
    // list is read again.
    RydUdvalgte();
    rbVisAlle->setChecked(true);
    VisAlle();
    grid->setFocus();
}

void TfrmKalkuleoversigt::SletUdvalgte()
{
    if (!mniSletUdvalgte->isEnabled())
        return;
    // The command is open without any ticks, so an empty selection is answered with a message in
    // the panel instead of a question about 0 definitions.
    if (FUdvalgte->Count() == 0) {
        VisFejl(fmErrorPanel, IngenUdvalgt);
        return;
    }
    if (!BekraeftSletning(UdvalgtTekst(FUdvalgte->Count())))
        return;
    FKopiKilde.clear();
    fmErrorPanel->RydFejl();
    // The date and the ids are copied out of the selection first, because it is emptied as soon as
    // the deletion has succeeded and the date is needed after that to read the list again.
    const int dato = KoDatoTal(static_cast<const TKalkuledefinitionStateCO *>(FUdvalgte->Objects(0))->periodeFra());
    QStringList ids;
    for (int i = 0; i < FUdvalgte->Count(); ++i)
        ids.append(FUdvalgte->Objects(i)->ObjectID());
    if (!KaldOgVisFejl(fmErrorPanel, [&ids] {
            const TTimeglas timeglas;
            MedGenforsoeg([&ids] { SystemKlasse()->BudgetFacade()->deleteKalkuleDefinitioner(ids); });
        }))
        return;
    FUdvalgte->Clear();
    TKOVObjectList *liste = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&liste, dato] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([dato] { return SystemKlasse()->BudgetFacade()->listKalkuleDefinitionPaaDato(dato); });
    });
    // When the last definitions of the date are gone, or the list could not be read, there is no
    // row left to take a date from, so the window goes back to all definitions. The empty list is
    // released here because only VisListe takes a list over.
    if (!liste || liste->Count() == 0) {
        FreeAndNilObjectList(liste);
        rbVisAlle->setChecked(true);
        VisAlle();
    } else {
        VisListe(liste);
    }
    grid->setFocus();
}

void TfrmKalkuleoversigt::KopierAlleKalkuler()
{
    TKalkuledefinitionStateCO *aktuel = AktuelDefinition();
    if (!mniKopierAlle->isEnabled() || !aktuel)
        return;
    // Gets no selection, only the id of the current definition and the mode that goes with it.
    TfrmKalkuleKopi::VisKalkuleKopi(this, nullptr, TfrmKalkuleKopi::EnDefinition, aktuel->ObjectID());
}

void TfrmKalkuleoversigt::KopierUdvalgteKalkuler()
{
    TKalkuledefinitionStateCO *aktuel = AktuelDefinition();
    if (!mniKopierUdvalgte->isEnabled() || !aktuel)
        return;
    // The dialog borrows the selection; FUdvalgte still owns the list, which therefore has to stay
    // unchanged until the call returns. Afterwards the ticks are removed however the dialog ended.
    TfrmKalkuleKopi::VisKalkuleKopi(this, FUdvalgte.get(), TfrmKalkuleKopi::UdvalgteDefinitioner, aktuel->ObjectID());
    RydUdvalgte();
}

void TfrmKalkuleoversigt::AabnKalkuledefinition()
{
    fmErrorPanel->RydFejl();
    TKalkuledefinitionStateCO *aktuel = AktuelDefinition();
    if (!aktuel)
        return;
    // Keeps the definition alive through the whole method: saving the row, or a reload while the
    // modal window is open, can make the grid let go of its object.
    aktuel->IncRefCount();
    const auto frigiv = qScopeGuard([aktuel] { TKOVForretningsKlasse::Free(aktuel); });
    // The lines belong to a stored definition, so a new row is saved first. A row that is already
    // stored opens without this step.
    if (TKOVCorbaObject::IsNewID(aktuel) && !grid->UpdateCurrentRow())
        return;
    // A save that failed shows as an error in the panel or as a row that is still new; in both
    // cases there is no stored definition to open.
    if (fmErrorPanel->HarFejl() || TKOVCorbaObject::IsNewID(aktuel))
        return;
    TfrmKalkuledefinition::Vis(aktuel);
}

void TfrmKalkuleoversigt::AabnSystemkalkule()
{
    // The calculation is made by the server, so the row's changes must be stored before it is
    // opened. The current definition is read only afterwards, as the update can change which
    // object that is.
    if (!grid->UpdateCurrentRow())
        return;
    TKalkuledefinitionStateCO *aktuel = AktuelDefinition();
    if (!aktuel || TKOVCorbaObject::IsNewID(aktuel))
        return;
    // The id is copied, so the window opened below does not depend on the object staying in the
    // list.
    const QString id = aktuel->ObjectID();
    // A calculation the server cannot make is refused in the panel.
    KaldOgVisFejl(fmErrorPanel, [&id] { TfrmEnhedsKalkule::visSystemkalkule(id); }, {.Ryd = true});
}

// Opens the list of production branches and, when the grid stands in one of the two interval
// columns, writes the chosen branch there. From any other column the list opens for viewing only.
void TfrmKalkuleoversigt::Produktionsgrene()
{
    TKalkuledefinitionStateCO *aktuel = AktuelDefinition();
    const TObjectColumn *kolonne = grid->GetCurrentColumn();
    const QString egenskab = kolonne ? kolonne->PropertyName : QString();
    const bool fra = egenskab == kKoFra;
    const bool til = egenskab == kKoTil;
    // Tells whether a choice may be written back. The column prodgrenFra also needs a current
    // definition and the focus in the grid, so the menu item used from elsewhere does not
    // overwrite it.
    const bool vaelg = til || (grid->HarFokus() && aktuel && fra);
    QString start = QStringLiteral("0");
    // The list starts at the branch already in the cell, written with four digits: 120 becomes
    // "0120", and a negative value is raised to 0 and becomes "0000". Without such a cell the
    // start is "0".
    if (aktuel && (fra || til))
        start = QStringLiteral("%1").arg(
            qMax(fra ? aktuel->prodgrenFra() : aktuel->prodgrenTil(), 0), 4, 10, QLatin1Char('0'));
    bool aendret = false;
    const int gren = TfrmProdgrene::VaelgProduktionsgren(start, QLatin1Char('L'), aktuel && vaelg, aendret);
    // A negative branch means that nothing was chosen. The current row is compared again because
    // the window was open in between; if the grid now stands on another definition, the choice
    // must not land there.
    if (!aktuel || !vaelg || gren < 0 || AktuelDefinition() != aktuel)
        return;
    // The value goes in through the grid and the edit session like a typed one, so the row becomes
    // a pending change that is saved or undone with the rest.
    grid->SaetValgtVaerdi(esMain, fra ? kKoFra : kKoTil, [&] {
        if (fra)
            aktuel->SetprodgrenFra(gren);
        else
            aktuel->SetprodgrenTil(gren);
    });
}

// Returns the latest order that has been carried out, or the latest still waiting, or null when
// there is none. The caller owns the result and must release it.
TBestilKoerselStateCO *TfrmKalkuleoversigt::SenesteBestilling(bool Udfoert)
{
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    TBestilKoerselStateCO *bestilling = Udfoert ? facade->listSenesteKalkuleKopiBestillingUdfort()
                                                : facade->listSenesteKalkuleKopiBestillingEjUdfort();
    // The server answers an empty order when there is none.
    if (bestilling && bestilling->ObjectID().isEmpty()) {
        TKOVForretningsKlasse::Free(bestilling);
        return nullptr;
    }
    return bestilling;
}

void TfrmKalkuleoversigt::OpdaterMiljoeKommandoer()
{
    bool afventer = false;
    KaldOgVisFejl(fmErrorPanel, [&afventer] {
        TBestilKoerselStateCO *bestilling = SenesteBestilling(false);
        afventer = bestilling != nullptr;
        TKOVForretningsKlasse::Free(bestilling);
    });
    // The two commands exclude each other: while an order waits it can only be cancelled, and
    // without one only a new order can be placed.
    mniKopierTilMiljoe->setEnabled(!afventer);
    mniAnnullerKopierTilMiljoe->setEnabled(afventer);
}

void TfrmKalkuleoversigt::VisKopiMeddelelser()
{
    // Both texts are set within one guarded call, so if the first question to the server fails,
    // the second field keeps its old text. The scope guards release the orders also when an
    // exception leaves the block.
    KaldOgVisFejl(fmErrorPanel, [this] {
        TBestilKoerselStateCO *udfoert = SenesteBestilling(true);
        const auto frigivUdfoert = qScopeGuard([udfoert] { TKOVForretningsKlasse::Free(udfoert); });
        edSenesteKopiering->setText(udfoert
                ? QStringLiteral("Seneste kopiering fra %1 til %2 den %3")
                      .arg(udfoert->kopiFraMiljo(), udfoert->kopiTilMiljo(), KoDatoTekst(udfoert->logKoerselDato()))
                : QStringLiteral("Ingen kopiering foretaget"));
        TBestilKoerselStateCO *bestilt = SenesteBestilling(false);
        const auto frigivBestilt = qScopeGuard([bestilt] { TKOVForretningsKlasse::Free(bestilt); });
        edSenesteKopibestilling->setText(bestilt
                ? QStringLiteral("Seneste kopibestilling fra %1 til %2 den %3")
                      .arg(bestilt->kopiFraMiljo(), bestilt->kopiTilMiljo(), KoDatoTekst(bestilt->koerselDato()))
                : QStringLiteral("Ingen kopiering bestilt"));
    });
}

void TfrmKalkuleoversigt::KopierTilMiljoe()
{
    if (!mniKopierTilMiljoe->isEnabled())
        return;
    KaldOgVisFejl(fmErrorPanel, [] {
        const TTimeglas timeglas;
        BestilKalkuleKopi();
    });
    // What gets reported is not what was sent but the order the server now has waiting, so the
    // message shows the environments and the time the server has settled on.
    TBestilKoerselStateCO *bestilling = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&bestilling] { bestilling = SenesteBestilling(false); });
    if (bestilling) {
        // The texts are copied out before the order is released on the next line. An order without
        // a time gives an empty parameter, which keeps the other parameters in their places.
        const QStringList parametre{bestilling->kopiFraMiljo(), bestilling->kopiTilMiljo(),
            KoDatoTekst(bestilling->koerselDato()),
            bestilling->koerselKlok() ? bestilling->koerselKlok()->AsPresentation() : QString()};
        TKOVForretningsKlasse::Free(bestilling);
        KoVisServerTekst(KopiBestilt, parametre, QStringLiteral("Information"), KOVMessageBox::MB_ICONASTERISK);
    }
    // Runs on every outcome, so that the commands and the two fields show the server's state after
    // a failure as well.
    OpdaterMiljoeKommandoer();
    VisKopiMeddelelser();
}

void TfrmKalkuleoversigt::AnnullerKopierTilMiljoe()
{
    if (!mniAnnullerKopierTilMiljoe->isEnabled())
        return;
    TBestilKoerselStateCO *bestilling = nullptr;
    // The order is fetched before it is cancelled, because its environments are needed for the
    // message and it no longer counts as waiting afterwards.
    KaldOgVisFejl(fmErrorPanel, [&bestilling] { bestilling = SenesteBestilling(false); });
    if (bestilling) {
        const QStringList parametre{bestilling->kopiFraMiljo(), bestilling->kopiTilMiljo()};
        TKOVForretningsKlasse::Free(bestilling);
        // The confirmation appears only when the server has accepted the cancellation; otherwise
        // the panel holds the error.
        if (KaldOgVisFejl(fmErrorPanel, [] {
                const TTimeglas timeglas;
                SystemKlasse()->BudgetFacade()->annullereSenesteKalkuleKopiBestilling();
            }))
            KoVisServerTekst(KopiAnnulleret, parametre, QStringLiteral("Information"), KOVMessageBox::MB_ICONASTERISK);
    }
    OpdaterMiljoeKommandoer();
    VisKopiMeddelelser();
}

QString TfrmKalkuleoversigt::XmlMappe()
{
    return TQ27FileUtils::GetPrivateTempSubDir(QStringLiteral("Kalkuler"));
}

// Has the server build the four archives and writes them to the user's own folder. Errors are not
// caught here but go on to the caller, and the closing message is then not shown.
void TfrmKalkuleoversigt::DanXML()
{
    // Starts as four null pointers, so the guard below can release the array whether or not the
    // server has filled it.
    TXMLByteArrayStateCO *xml[4] = {};
    const auto frigiv = qScopeGuard([&xml] {
        for (TXMLByteArrayStateCO *&x : xml)
            TKOVForretningsKlasse::Free(x);
    });
    {
        const TTimeglas timeglas;
        // The call can be made more than once, so whatever an earlier attempt left in the array is
        // released before the server fills it again.
        MedGenforsoeg([&xml] {
            for (TXMLByteArrayStateCO *&x : xml)
                TKOVForretningsKlasse::Free(x);
            SystemKlasse()->BudgetFacade()->danKalkuledefinitionXML(xml[0], xml[1], xml[2], xml[3]);
        });
        // The archives go to a folder of this user only, each written beside its name and renamed into
        // place: nobody else can put a link where they are written.
        const QString mappe = XmlMappe();
        // An archive the server did not return is written as an empty file, which also replaces
        // the one from an earlier run instead of leaving old contents beside new ones.
        for (int i = 0; i < 4; ++i) {
            TQ27FileUtils::ReplaceFileWithBytes(mappe + QLatin1Char('/') + QString::fromLatin1(XmlFiler[i]),
                xml[i] ? xml[i]->xMLByteArray() : QByteArray());
        }
    }
    // Stands outside the block above so that the hourglass is gone before the box waits for the
    // user.
    ShowKOVMessageBox(
        QStringLiteral("XML-filer (999930.zip, 999940.zip, 999950.zip, 999960.zip) er dannet og placeret i: ")
            + XmlMappe(),
        QString(), KOVMessageBox::MB_OK);
}

void TfrmKalkuleoversigt::UdlaesTilExcel()
{
    // The file is chosen before the report is fetched, so a cancelled dialog costs no call to the
    // server.
    const QString fil = VaelgKalkuleEksportfil(this);
    if (fil.isEmpty())
        return;
    auto soegeParam = std::make_shared<budget::TKommasepareretRapportSoegeParamState>();
    // The report covers the definitions valid on the shown date only in the selection mode.
    if (const TKalkuledefinitionStateCO *aktuel = AktuelDefinition(); aktuel && rbVisUdvalgte->isChecked())
        soegeParam->setGyldigFra(KoDatoTal(aktuel->periodeFra()));
    QByteArray rapport;
    if (!LaesOgVisFejl(fmErrorPanel, [&soegeParam, &rapport] {
            const TTimeglas timeglas;
            SystemKlasse()->BudgetFacade()->hentKommasepareretRapport(2, soegeParam, rapport);
        }))
        return;
    TQ27ByteArrayHolder holder;
    holder.SetbyteArray(rapport);
    // The file is opened only when it has been written; otherwise an older file of that name could
    // appear as the new report.
    if (TQ27FileUtils::SaveByteArrayToFile(fil, holder))
        TQ27FileUtils::ShellOpen(fil);
}

void TfrmKalkuleoversigt::Udskriv(bool Preview)
{
    TUdskrivGridController udskrift;
    udskrift.SetGrid(grid);
    // The controller gets only the address of this empty list, so it has to live until the
    // printing below has ended.
    const QStringList ingen;
    udskrift.HeaderLines = &ingen;
    udskrift.FooterLines = &ingen;
    udskrift.FontSize = 7;
    udskrift.Scale = 0.8;
    udskrift.MaxColumns = 26;
    udskrift.PrintPageNumbers = true;
    // Asked after the grid, the font size, the scale and the column limit are in place, and before
    // BuildReport, which lays the pages out in the chosen direction.
    udskrift.Portrait = udskrift.FitsPortrait();
    udskrift.BuildReport(windowTitle());
    // Without a printer the window says so in its panel.
    try {
        if (Preview)
            udskrift.Preview(this);
        else
            udskrift.Print(this);
    } catch (const Exception &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        VisFejl(fmErrorPanel, fejl.get());
    }
}

// The condition shared by the commands that copy or delete several definitions: the right user
// type, a stored current row, and the mode of one date, which the deletions rely on for their
// date.
bool TfrmKalkuleoversigt::UdvalgteKommandoer() const
{
    const TKalkuledefinitionStateCO *aktuel = AktuelDefinition();
    return KoErType12() && aktuel && !TKOVCorbaObject::IsNewID(aktuel) && rbVisUdvalgte->isChecked();
}

void TfrmKalkuleoversigt::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    const TKalkuledefinitionStateCO *aktuel = AktuelDefinition();
    const bool gemt = aktuel && !TKOVCorbaObject::IsNewID(aktuel);
    const bool udvalgte = UdvalgteKommandoer();
    // Undo stays open at all times; without pending changes it only clears the panel and rolls
    // back an empty session.
    mniFortryd->setEnabled(true);
    mniNySystemkalkule->setEnabled(KoErType12());
    mniKopi->setEnabled(KoErType12() && gemt);
    // Also open on a row that is not stored yet, as AabnKalkuledefinition saves it first. Copying
    // is not, as it needs a stored source.
    mniAabnKalkuledefinition->setEnabled(aktuel != nullptr);
    for (QAction *punkt : {mniKopierAlle, mniKopierUdvalgte, mniSletAlle, mniSletUdvalgte})
        punkt->setEnabled(udvalgte);
    // Has to come after the menu items have got their states, because the popup items copy them.
    // The environment commands are included although they are not set here: their state comes from
    // OpdaterMiljoeKommandoer and is only mirrored.
    const std::pair<QAction *, QAction *> tvillinger[]
        = {{pmiNySystemkalkule, mniNySystemkalkule}, {pmiSletAlle, mniSletAlle}, {pmiSletUdvalgte, mniSletUdvalgte},
            {pmiKopi, mniKopi}, {pmiKopierAlle, mniKopierAlle}, {pmiKopierUdvalgte, mniKopierUdvalgte},
            {pmiKopierTilMiljoe, mniKopierTilMiljoe}, {pmiAnnullerKopierTilMiljoe, mniAnnullerKopierTilMiljoe},
            {pmiAabnSystemkalkule, mniAabnSystemkalkule}, {pmiFortryd, mniFortryd}};
    for (const auto &[popup, menu] : tvillinger)
        popup->setEnabled(menu->isEnabled());
    // The grid keeps an empty last row for typing in a new definition only for a user who may
    // update; IndsaetNy takes account of that row.
    grid->SetKOVMaintainEmptyLine(KoHarRet());
    TSplitterController::OpdaterFejlpanel(nullptr, fmErrorPanel);
}

bool TfrmKalkuleoversigt::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // Errors raised by the controls end in the same panel as the server's.
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
