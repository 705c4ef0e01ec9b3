/*
 * Builds the task selection window in code and holds a few helpers for its registration, its
 * deferred master-data request and the weighing of warnings. The constructor first makes the edit
 * session and the object controller pocMain, then the menu, then the top bar and the left, middle
 * and right columns, and last the error panel. That order matters: the tool buttons are made from
 * the menu items, and the bound controls are tied to pocMain through Bind. Forbind and FormCreate
 * run when all these controls exist.
 */
#include "modules/main/FOpgavevalg.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/Q27CheckBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27FormAdgang.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/FMainForm.h"
#include "modules/main/FOpgavevalgIntern.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/frameOpgaver.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

using namespace opgavevalg;

namespace {

const QColor kFeltFarve(0xF4, 0xF4, 0xF4);

// Works on a copy of the widget's palette and replaces only the Base role, the background of entry
// fields, so text and selection colours stay as they were.
void SaetFarve(QWidget *Widget, const QColor &Farve)
{
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::Base, Farve);
    Widget->setPalette(palette);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Registration at program start: the start module of the main window and its access levels.

void RegistrerOpgavevalg()
{
    // The initialiser of a static local runs on the first call only, so calling this function
    // again does not register the window a second time.
    static const bool registreret = [] {
        TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmOpgavevalg>());
        RegistrerForm<TfrmOpgavevalg>(998, 98);
        return true;
    }();
    (void)registreret;
}

void TStamdataAendretRequest::Execute()
{
    // A request whose Form is null is dropped without effect. Otherwise the request hands itself
    // to the window, which finds the details in it.
    if (Form)
        Form->StamdataAendretUdfoer(*this);
}

// Turns a list of warnings into one number. The three known codes weigh 4, 1 and 2, so when each
// occurs at most once their sum tells which were present: 1701003 together with 1701006 gives 4 +
// 2 = 6. An empty list gives 0.
int AdvarselsVaegt(const TMultiError &Advarsler)
{
    int vaerdi = 0;
    for (int i = 0; i < Advarsler.Count(); ++i) {
        switch (Advarsler.GetError(i)->Code()) {
        case 1701003:
            vaerdi += 4;
            break;
        case 1701004:
            vaerdi += 1;
            break;
        case 1701006:
            vaerdi += 2;
            break;
        default:
            vaerdi = 1;
            break;
        }
    }
    return vaerdi;
}

// Returns the weight of the warnings once the user has confirmed them, and 0 when there is no list
// or the confirmation fails. The null test must stand first, because AdvarselsVaegt takes a
// reference. A confirmed but empty list also gives 0, so 0 alone does not prove that the user
// declined.
int BekraeftAdvarsler(TMultiError *Advarsler)
{
    if (!Advarsler || !TfrmQ27::BekraeftHverAdvarsel(Advarsler))
        return 0;
    return AdvarselsVaegt(*Advarsler);
}

// ---------------------------------------------------------------------------------------------------
// Construction

TfrmOpgavevalg::TfrmOpgavevalg(QWidget *Owner)
    : TfrmQ27(Owner)
    , FPersonOpl(std::make_unique<TpersonOplStatusEjendom>(IngenEjendom, false))
{
    setObjectName(QStringLiteral("frmOpgavevalg"));
    setWindowTitle(QStringLiteral("Opgavevalg"));
    setProperty("HelpContext", 8000000);

    esMain = new TKOVEditSession(this);
    esMain->setObjectName(QStringLiteral("esMain"));
    // Made before any panel, because Bind hands this pointer to every bound control while the
    // columns are being built. The class name tells the controller which kind of object the
    // property names in OpretMidte and OpretHoejre belong to.
    pocMain = new TKOVPersistentObjectController(this);
    pocMain->setObjectName(QStringLiteral("pocMain"));
    pocMain->SetKOVClassType(QStringLiteral("TOpgavevalgStateCO"));
    pocMain->SetKOVRealTimeUpdating(true);
    pocMain->SetKOVEditSession(esMain);
    // The VAT, tax, report and liquidity groups are hidden while their task is not chosen; they show the choice all the
    // same.
    pocMain->SetKOVNotifyInvisibleFields(true);

    // Each handler is created with the window as its owner and gets an object name equal to its
    // member name. Nothing is requested here.
    const auto request = [this](const char *Navn) {
        auto *handler = new TKOVRequestHandler(this);
        handler->setObjectName(QString::fromLatin1(Navn));
        return handler;
    };
    reqNyEjendom = request("reqNyEjendom");
    reqPeriodeDialog = request("reqPeriodeDialog");
    reqCheckPersonOpl = request("reqCheckPersonOpl");
    reqRetOpgaveGennemfoert = request("reqRetOpgaveGennemfoert");
    reqStamdataAendret = request("reqStamdataAendret");
    reqTjekOpfriskBeroert = request("reqTjekOpfriskBeroert");
    reqOpbygBillede = request("reqOpbygBillede");
    reqFocusIBillede = request("reqFocusIBillede");
    reqSidepanel = request("reqSidepanel");
    timerOpgave = new QTimer(this);
    timerOpgave->setObjectName(QStringLiteral("timerOpgave"));
    // A single-shot timer begins anew each time it is started, so several starts less than 500 ms
    // apart lead to one timeout, half a second after the last of them.
    timerOpgave->setInterval(500);
    timerOpgave->setSingleShot(true);
    timerWebbrowser = new QTimer(this);
    timerWebbrowser->setObjectName(QStringLiteral("timerWebbrowser"));
    // Unlike timerOpgave this one is not single-shot: once started it fires every 300 ms until it
    // is stopped.
    timerWebbrowser->setInterval(300);

    // Must come before OpretTop, which takes the captions of its tool buttons from the menu items
    // and links each button to its item.
    OpretMenu();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(OpretTop());
    auto *midt = new QHBoxLayout;
    midt->setContentsMargins(6, 6, 6, 6);
    midt->setSpacing(8);
    midt->addWidget(OpretVenstre());
    // The area groups scroll rather than push the period column out of a narrow window.
    auto *midte = new QScrollArea(this);
    midte->setFrameShape(QFrame::NoFrame);
    // Lets the groups fill the scroll area when there is room. Without it they would keep their
    // own size however wide the window is; scroll bars appear only when the area is smaller than
    // their minimum size.
    midte->setWidgetResizable(true);
    midte->setWidget(OpretMidte());
    // The middle column is the only one with a stretch factor, so it takes the width that the left
    // and right columns leave over.
    midt->addWidget(midte, 1);
    midt->addWidget(OpretHoejre());
    layout->addLayout(midt, 1);
    splitFejl = new TKOVVerticalSplitter(this);
    splitFejl->setObjectName(QStringLiteral("splitFejl"));
    // Added before the error panel so that the splitter lies directly above the panel it resizes.
    // Its target can first be set when fmErrorPanel exists, which is why the two steps are apart.
    layout->addWidget(splitFejl);
    fmErrorPanel = new TfmErrorPanel(this);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    fmErrorPanel->setProperty("HelpContext", TfmErrorPanel::PanelHelpContext);
    splitFejl->SetKOVSizeTarget(fmErrorPanel);
    layout->addWidget(fmErrorPanel);
    laTest = new QLabel(this);
    laTest->setObjectName(QStringLiteral("laTest"));
    // Both test labels stay outside the layout. Hidden they take no room; if shown, they would lie
    // at the window's top left corner until someone places them.
    laTest->hide();
    laTestModul = new QLabel(this);
    laTestModul->setObjectName(QStringLiteral("laTestModul"));
    laTestModul->hide();

    // The last three calls come after all controls have been made, so the code they run can use
    // the member pointers set above. A control added later in the constructor would still be unset
    // for them.
    Forbind();
    SetFirstControl(edEjendom);
    FormCreate();
}

TfrmOpgavevalg::~TfrmOpgavevalg()
{
    // Runs before the child controls go, since Qt deletes children in the base class destructor.
    // The timer is stopped so that it starts no more work, and the controller lets go of its
    // object while the bound controls still exist. The saved copy is released with Free(), not
    // delete, and may be null.
    timerOpgave->stop();
    pocMain->SetObject(nullptr);
    if (FGemtKopi)
        FGemtKopi->Free();
}

// Creates the window's menu bar with all its items. Items appear in the order they are created, so
// moving a line here also moves the item on the screen.
void TfrmOpgavevalg::OpretMenu()
{
    mmOpgavevalg = new QMenuBar(this);
    mmOpgavevalg->setObjectName(QStringLiteral("mmOpgavevalg"));
    // The bar itself is not shown inside this window, and no layout reserves room for it. It still
    // owns the three top menus.
    mmOpgavevalg->hide();
    // Parent must be a menu bar or a menu. The bar is recognised by qobject_cast, and anything
    // else is taken for a menu by a static_cast that checks nothing. Top menus get the group
    // numbers 1 to 3, submenus 0.
    const auto menu = [this](QWidget *Parent, const char *Navn, const char *Caption, int Gruppe) {
        auto *m = new QMenu(QString::fromUtf8(Caption), Parent);
        m->setObjectName(QString::fromLatin1(Navn));
        // Menu and menu action carry the same name, so a search by object name finds either one,
        // depending on the type asked for.
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        m->setProperty("GroupIndex", Gruppe);
        if (auto *bar = qobject_cast<QMenuBar *>(Parent))
            bar->addMenu(m);
        else
            static_cast<QMenu *>(Parent)->addMenu(m);
        return m;
    };
    // The window, not the menu, owns the action, because QMenu::addAction does not take over an
    // existing one. Without the last argument the key sequence is empty and the item has no
    // shortcut.
    const auto punkt = [this](QMenu *Menu, const char *Navn, const char *Caption, const QKeySequence &Genvej = {}) {
        auto *a = new QAction(QString::fromUtf8(Caption), this);
        a->setObjectName(QString::fromLatin1(Navn));
        a->setShortcut(Genvej);
        Menu->addAction(a);
        return a;
    };
    mniRediger = menu(mmOpgavevalg, "mniRediger", "&Redigér", 1);
    mniVis = menu(mmOpgavevalg, "mniVis", "&Vis", 2);
    mniFunktioner = menu(mmOpgavevalg, "mniFunktioner", "&Funktioner", 3);
    mniNy = punkt(mniRediger, "mniNy", "N&y opgave", QKeySequence(Qt::CTRL | Qt::Key_Y));
    mniFortryd = punkt(mniRediger, "mniFortryd", "&Fortryd", QKeySequence(Qt::CTRL | Qt::Key_Z));
    mniRet = punkt(mniRediger, "mniRet", "&Ret opgave", QKeySequence(Qt::CTRL | Qt::Key_R));
    mniGem = punkt(mniRediger, "mniGem", "&Gem opgave", QKeySequence(Qt::CTRL | Qt::Key_M));
    // Saving is off from the start, while the other items are held back only through their top
    // menus.
    mniGem->setEnabled(false);
    mniViskontokort = punkt(mniVis, "mniViskontokort", "Vis &kontokort...", QKeySequence(Qt::Key_F12));
    mniVisToolbar = punkt(mniVis, "mniVisToolbar", "&Værktøjslinie");
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    // The item shows a check mark but cannot be switched off while it is disabled.
    mniVisToolbar->setEnabled(false);
    mniOpgaveOversigt = punkt(mniVis, "mniOpgaveOversigt", "O&pgaver oversigt", QKeySequence(Qt::CTRL | Qt::Key_P));
    mniKontrolleroversigt
        = punkt(mniVis, "mniKontrolleroversigt", "Kontroller oversigt (&Q)", QKeySequence(Qt::CTRL | Qt::Key_Q));
    mniTilstandeOversigt = punkt(mniVis, "mniTilstandeOversigt", "Tilstande o&versigt");
    mniBilagPaaVej = punkt(mniVis, "mniBilagPaaVej", "Bilag på vej...", QKeySequence(Qt::CTRL | Qt::Key_J));
    mniStartOpgoerelse = punkt(mniFunktioner, "mniStartOpgoerelse", "&Start opgørelse");
    mniRegnemaskine
        = punkt(mniFunktioner, "mniRegnemaskine", "Re&gnemaskine...", QKeySequence(Qt::CTRL | Qt::Key_Return));
    mniNotater = punkt(mniFunktioner, "mniNotater", "&Notater", QKeySequence(Qt::CTRL | Qt::Key_N));
    mniTilvalgAfFordelingsbilleder = punkt(mniFunktioner, "mniTilvalgAfFordelingsbilleder",
        "Tilvalg af &Fordelingsbilleder", QKeySequence(Qt::CTRL | Qt::Key_F));
    mniMomstilsvar = punkt(mniFunktioner, "mniMomstilsvar", "Momstilsvar (&x)", QKeySequence(Qt::CTRL | Qt::Key_X));
    mniLogo = punkt(mniFunktioner, "mniLogo", "&Logo");
    mniVaelgEjendom = punkt(mniFunktioner, "mniVaelgEjendom", "Vælg ejendom...");
    // Submenus are added to mniFunktioner at the moment they are created. This one therefore
    // follows mniVaelgEjendom, and mniPelvar, made after the last submenu, ends the list.
    mniStamdata = menu(mniFunktioner, "mniStamdata", "Sta&mdata mv.", 0);
    mniStamBerud = punkt(mniStamdata, "mniStamBerud", "&Beregninger og udskrifter...");
    mniISfordeling = punkt(mniStamdata, "mniISfordeling", "&I/S fordeling...");
    mniIsLandKreds = punkt(mniStamdata, "mniIsLandKreds", "I/S fordeling land/kreds...");
    mniPeriodensData = menu(mniFunktioner, "mniPeriodensData", "P&eriodens data mv.", 0);
    mniPeriodeBerud = punkt(mniPeriodensData, "mniPeriodeBerud", "&Beregninger og udskrifter...");
    mniProdopldrift = punkt(mniPeriodensData, "mniProdopldrift", "&Produktionsoplysninger drift...");
    mniSelvangivelse = punkt(mniPeriodensData, "mniSelvangivelse", "&Selvangivelse og skat...");
    mniAarsopgoerelsefraSKAT = punkt(mniPeriodensData, "mniAarsopgoerelsefraSKAT", "Årsopgørelse fra SKAT...");
    mniHentKontroloplysninger = punkt(mniPeriodensData, "mniHentKontroloplysninger", "Hent &kontroloplysninger...");
    mniSidsteAarsTal = menu(mniFunktioner, "mniSidsteAarsTal", "Sidste &års tal", 0);
    mniRegnskaber = punkt(mniSidsteAarsTal, "mniRegnskaber", "&Regnskaber...");
    mniProduktionsgrenstal = punkt(mniSidsteAarsTal, "mniProduktionsgrenstal", "&Internt regnskab...");
    Skatter1 = punkt(mniSidsteAarsTal, "Skatter1", "&Skatter...");
    mniPelvar = punkt(mniFunktioner, "mniPelvar", "P&elvar...", QKeySequence(Qt::CTRL | Qt::Key_F12));
    // The three top menus wait for the window to be shown.
    for (QMenu *top : {mniRediger, mniVis, mniFunktioner})
        top->menuAction()->setEnabled(false);
}

QWidget *TfrmOpgavevalg::OpretTop()
{
    panTop = new TQ27Panel(this);
    panTop->setObjectName(QStringLiteral("panTop"));
    auto *layout = new QHBoxLayout(panTop);
    layout->setContentsMargins(8, 4, 8, 4);
    lbNavn = new QLabel(QStringLiteral("Opgavevalg"), panTop);
    lbNavn->setObjectName(QStringLiteral("lbNavn"));
    QFont navnFont(QStringLiteral("Arial"));
    // The size is given in pixels, so the heading keeps its height whatever point size or
    // resolution the system font uses.
    navnFont.setPixelSize(37);
    navnFont.setBold(true);
    lbNavn->setFont(navnFont);
    layout->addWidget(lbNavn);
    layout->addStretch(1);
    // Two rows of tool buttons, so that every caption stays whole in a narrow main window.
    auto *knapper = new QGridLayout;
    knapper->setHorizontalSpacing(4);
    knapper->setVerticalSpacing(2);
    layout->addLayout(knapper);
    int antal = 0;
    // Makes one tool button with its shortcut text below, returns the button and hands the label
    // back through the reference. The counter is captured by reference and lives in OpretTop, so
    // the lambda must not be kept beyond this method.
    const auto knap = [this, panTop = panTop, knapper, &antal](
                          const char *Navn, const char *LabelNavn, const char *Genvej, QAction *Punkt, QLabel *&Label) {
        auto *kolonne = new QVBoxLayout;
        kolonne->setSpacing(0);
        auto *b = new TKOVSpeedButton(panTop);
        b->setObjectName(QString::fromLatin1(Navn));
        // text() returns a copy, so only the button loses the access key mark and the menu item
        // keeps it: "&Gem opgave" becomes "Gem opgave". All marks are removed, also one inside
        // brackets, as in "Kontroller oversigt (Q)".
        b->setText(Punkt->text().remove(QLatin1Char('&')));
        b->setToolTip(Punkt->text().remove(QLatin1Char('&')));
        b->SetMenuItem(Punkt);
        Label = new QLabel(QString::fromLatin1(Genvej), panTop);
        Label->setObjectName(QString::fromLatin1(LabelNavn));
        Label->setAlignment(Qt::AlignHCenter);
        QPalette palette = Label->palette();
        palette.setColor(QPalette::WindowText, Qt::gray);
        Label->setPalette(palette);
        kolonne->addWidget(b, 0, Qt::AlignHCenter);
        kolonne->addWidget(Label);
        // Fills the grid row by row with five buttons in each. The sixth button comes with antal =
        // 5 and lands in row 5 / 5 = 1, column 5 % 5 = 0; the ten buttons below fill two rows
        // exactly.
        knapper->addLayout(kolonne, antal / 5, antal % 5);
        ++antal;
        return b;
    };
    // The shortcut texts are typed here by hand and are not read from the menu items. A shortcut
    // changed in OpretMenu must be changed here as well, or the label shows the wrong keys.
    tbNy = knap("tbNy", "lbNyPostering", "Ctrl+Y", mniNy, lbNyPostering);
    tbFortryd = knap("tbFortryd", "lbFortryd", "Ctrl+Z", mniFortryd, lbFortryd);
    tbRet = knap("tbRet", "lbRet", "Ctrl+R", mniRet, lbRet);
    tbGem = knap("tbGem", "lbGem", "Ctrl+M", mniGem, lbGem);
    tbOpgaveOversigt = knap("tbOpgaveOversigt", "lbOpgaveOversigt", "Ctrl+P", mniOpgaveOversigt, lbOpgaveOversigt);
    tbKontrollerOversigt
        = knap("tbKontrollerOversigt", "lbKontrolleroversigt", "Ctrl+Q", mniKontrolleroversigt, lbKontrolleroversigt);
    tbNotater = knap("tbNotater", "lbNotater", "Ctrl+N", mniNotater, lbNotater);
    // mniLogo has no shortcut of its own. The label names the access keys instead: Alt+F opens
    // "&Funktioner" and L picks "&Logo".
    spLogo = knap("spLogo", "lbLogo", "Alt+F+L", mniLogo, lbLogo);
    spPelvar = knap("spPelvar", "lbPelvar", "Ctrl + F12", mniPelvar, lbPelvar);
    spBilagPaaVej = knap("spBilagPaaVej", "lbBilagPaaVej", "Ctrl + J", mniBilagPaaVej, lbBilagPaaVej);
    return panTop;
}

// Builds the left column: the property number with the member's name on top, then the start
// button, then the task panels, which take the remaining height.
QWidget *TfrmOpgavevalg::OpretVenstre()
{
    panLeft = new TQ27Panel(this);
    panLeft->setObjectName(QStringLiteral("panLeft"));
    auto *layout = new QVBoxLayout(panLeft);
    layout->setContentsMargins(0, 0, 0, 0);

    panEjendom = new TQ27Panel(panLeft);
    panEjendom->setObjectName(QStringLiteral("panEjendom"));
    // The panel numbers 1 to 10 are shared out over the three column builders and each is used
    // once: 1 to 3 here, 7 to 10 in the middle and 4 to 6 at the right. A new panel needs a number
    // outside that range.
    panEjendom->SetKOVPanelNummer(1);
    auto *ejendom = new QGridLayout(panEjendom);
    laEjendom = new QLabel(QStringLiteral("Eje&ndom:"), panEjendom);
    laEjendom->setObjectName(QStringLiteral("laEjendom"));
    edEjendom = new TQ27Edit(panEjendom);
    edEjendom->setObjectName(QStringLiteral("edEjendom"));
    edEjendom->setAlignment(Qt::AlignRight);
    edEjendom->setMaxLength(5);
    // Limits typing to whole numbers from 0 to 99999. An empty field counts as unfinished rather
    // than wrong, so the user can clear it, and code that reads the number must be ready for an
    // empty text.
    edEjendom->setValidator(new QIntValidator(0, 99999, edEjendom));
    // Six digits are measured although five can be typed, which together with the 12 extra pixels
    // leaves room for frame and margins.
    edEjendom->setMinimumWidth(edEjendom->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 12);
    SaetFarve(edEjendom, kFeltFarve);
    // The access key in "Eje&ndom:" now moves the focus to the number field, since a label cannot
    // take focus itself.
    laEjendom->setBuddy(edEjendom);
    laMedlemNavn = new QLabel(panEjendom);
    laMedlemNavn->setObjectName(QStringLiteral("laMedlemNavn"));
    laMedlemNavn->setWordWrap(true);
    edSkjultFelt = new TQ27Edit(panEjendom);
    edSkjultFelt->setObjectName(QStringLiteral("edSkjultFelt"));
    // With no width and no frame the field cannot be seen, yet Qt counts it as visible, so it can
    // still hold the focus. After hide() it could not.
    edSkjultFelt->setFixedWidth(0);
    edSkjultFelt->setFrame(false);
    ejendom->addWidget(laEjendom, 0, 0);
    ejendom->addWidget(edEjendom, 0, 1);
    ejendom->addWidget(edSkjultFelt, 0, 2);
    ejendom->addWidget(laMedlemNavn, 1, 0, 1, 3);
    layout->addWidget(panEjendom);

    gbStartOgOpgave = new TQ27GroupBox(panLeft);
    gbStartOgOpgave->setObjectName(QStringLiteral("gbStartOgOpgave"));
    gbStartOgOpgave->setProperty("HelpContext", 8000100);
    auto *start = new QVBoxLayout(gbStartOgOpgave);
    panStart = new TQ27Panel(gbStartOgOpgave);
    panStart->setObjectName(QStringLiteral("panStart"));
    panStart->SetKOVPanelNummer(2);
    panStart->setFrameStyle(QFrame::NoFrame);
    auto *startLayout = new QHBoxLayout(panStart);
    btnStart = new QPushButton(QStringLiteral("Start"), panStart);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setMinimumSize(80, 80);
    btnStart->setDefault(true);
    QFont startFont = btnStart->font();
    startFont.setPixelSize(30);
    btnStart->setFont(startFont);
    startLayout->addWidget(btnStart, 0, Qt::AlignHCenter);
    start->addWidget(panStart);
    panOpgave = new TQ27Panel(gbStartOgOpgave);
    panOpgave->setObjectName(QStringLiteral("panOpgave"));
    panOpgave->SetKOVPanelNummer(3);
    panOpgave->setFrameStyle(QFrame::NoFrame);
    auto *opgaveLayout = new QVBoxLayout(panOpgave);
    opgaveLayout->setContentsMargins(0, 0, 0, 0);
    // The task panels scroll when the window is lower than their column.
    auto *rulle = new QScrollArea(panOpgave);
    rulle->setFrameShape(QFrame::NoFrame);
    rulle->setWidgetResizable(true);
    rulle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fmOpgaver = new TfmOpgaver(rulle);
    // The scroll area takes over fmOpgaver and deletes it with itself. Resizable content follows
    // the width of the area, so the panels do not stay at their first size.
    rulle->setWidget(fmOpgaver);
    // With the horizontal bar switched off, anything too wide would be cut off out of reach. The
    // minimum is therefore the content plus the vertical bar: a content of 200 and a bar of 17
    // pixels would give 217.
    rulle->setMinimumWidth(fmOpgaver->sizeHint().width() + rulle->verticalScrollBar()->sizeHint().width());
    opgaveLayout->addWidget(rulle);
    start->addWidget(panOpgave, 1);
    layout->addWidget(gbStartOgOpgave, 1);
    // The window's own captions of two panels.
    fmOpgaver->lbOpgBudget->setText(QStringLiteral("&Budget"));
    fmOpgaver->lbOpgBudgetKontrol->setText(QString::fromUtf8("Budgeto&pfølgning"));
    return panLeft;
}

// Ties a control to one property of the object in pocMain. Control must also inherit
// TKOVFieldLink, which the cast reaches across from the QObject side. The property is given as
// text, so the compiler does not notice a misspelt or renamed one.
void TfrmOpgavevalg::Bind(QObject *Control, const char *Property)
{
    auto *link = dynamic_cast<TKOVFieldLink *>(Control);
    link->SetKOVObjectController(pocMain);
    link->SetKOVObjectProperty(QString::fromLatin1(Property));
}

QWidget *TfrmOpgavevalg::OpretMidte()
{
    panMiddle = new TQ27Panel(this);
    panMiddle->setObjectName(QStringLiteral("panMiddle"));
    panMiddle->setFrameStyle(QFrame::NoFrame);
    auto *layout = new QGridLayout(panMiddle);
    layout->setContentsMargins(0, 0, 0, 0);
    // Makes a check box bound to a property. With ReadOnly it is bound all the same and shows the
    // value, but the user cannot change it.
    const auto check
        = [this](QWidget *Parent, const char *Navn, const char *Caption, const char *Property, bool ReadOnly = false) {
              auto *c = new TQ27ObjectCheckBox(Parent);
              c->setObjectName(QString::fromLatin1(Navn));
              c->setText(QString::fromUtf8(Caption));
              Bind(c, Property);
              if (ReadOnly)
                  c->setEnabled(false);
              return c;
          };
    // Makes a frameless numbered panel with one titled group box in it. The panel goes out through
    // the reference for the grid at the end; the returned box is the parent of the group's
    // controls.
    const auto gruppe = [this](const char *PanelNavn, const char *Navn, const char *Caption, int Nummer, int Hjaelp,
                            TQ27Panel *&Panel) {
        Panel = new TQ27Panel(panMiddle);
        Panel->setObjectName(QString::fromLatin1(PanelNavn));
        Panel->SetKOVPanelNummer(Nummer);
        Panel->setFrameStyle(QFrame::NoFrame);
        auto *panelLayout = new QVBoxLayout(Panel);
        panelLayout->setContentsMargins(0, 0, 0, 0);
        auto *g = new TQ27GroupBox(Panel);
        g->setObjectName(QString::fromLatin1(Navn));
        g->setTitle(QString::fromUtf8(Caption));
        g->setProperty("HelpContext", Hjaelp);
        panelLayout->addWidget(g);
        return g;
    };

    gbSkat = gruppe("panSkat", "gbSkat", "&Skat", 8, 8000600, panSkat);
    auto *skat = new QVBoxLayout(gbSkat);
    cbSkatKortPeriodisk = check(gbSkat, "cbSkatKortPeriodisk", "Kortperiodisk", "skatKortPeriodisk");
    laBeskatningsform = new QLabel(QStringLiteral("Beskatningsform"), gbSkat);
    laBeskatningsform->setObjectName(QStringLiteral("laBeskatningsform"));
    rgSkatBeskatningsForm = new TQ27ObjectRadioGroup(gbSkat);
    rgSkatBeskatningsForm->setObjectName(QStringLiteral("rgSkatBeskatningsForm"));
    rgSkatBeskatningsForm->SetItems({QStringLiteral("Virksomhedsordning"), QStringLiteral("Personligt regnskab"),
        QStringLiteral("Kapitalafkastordning")});
    // The standard values are switched off and replaced by "1", "2" and "3", one for each item
    // above in the same order, so "Personligt regnskab" belongs to "2". If the items are moved,
    // the values must move with them. They are set before the control is bound.
    TKOVRadioValues beskatning;
    beskatning.SetStandardValues(false);
    beskatning.SetCustomValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    rgSkatBeskatningsForm->SetKOVValues(beskatning);
    Bind(rgSkatBeskatningsForm, "skatBeskatningsform");
    auto *fraStamdata = new QLabel(QStringLiteral("Oplysninger fra stamdata"), gbSkat);
    cbSkatOvfFraTS = check(gbSkat, "cbSkatOvfFraTS", "Kontrol mod SKAT oplysninger", "skatKontrolts", true);
    cbSkatZJStatistik = check(gbSkat, "cbSkatZJStatistik", "Almindeligt kontrolniveau", "skatstatistik", true);
    // The element type is written out because the list mixes check boxes, labels and a radio
    // group, from which it cannot be deduced. The order in this list, not the order of creation,
    // decides the order on the screen.
    for (QWidget *w : std::initializer_list<QWidget *>{cbSkatKortPeriodisk, laBeskatningsform, rgSkatBeskatningsForm,
             fraStamdata, cbSkatOvfFraTS, cbSkatZJStatistik})
        skat->addWidget(w);

    // Only the short-period box and "P-grensregnskab" can be changed in this group; the other
    // boxes show their value. Captions and property names do not always match: "Uden ekstra
    // indberetning" shows driftAnalyser, so look at the last text argument when tracing a value.
    gbDrift = gruppe("panDrift", "gbDrift", "&Årsrapport", 9, 8000700, panDrift);
    auto *drift = new QVBoxLayout(gbDrift);
    cbDriftKortPeriodisk = check(gbDrift, "cbDriftKortPeriodisk", "Kortperiodisk", "driftKortPeriodisk");
    auto *internt = new QLabel(QStringLiteral("Internt regnskab"), gbDrift);
    cbDriftUdenEkstraIndberetning
        = check(gbDrift, "cbDriftUdenEkstraIndberetning", "Uden ekstra indberetning", "driftAnalyser", true);
    cbDriftProduktionsgrundlag
        = check(gbDrift, "cbDriftProduktionsgrundlag", "Produktionsgrundlag", "driftAlmKontrolNiv", true);
    cbDriftMedEkstraIndberetning
        = check(gbDrift, "cbDriftMedEkstraIndberetning", "Med ekstra indberetning", "driftSammenligningstal", true);
    cbDriftPgrensRegnskab = check(gbDrift, "cbDriftPgrensRegnskab", "P-grensregnskab", "driftPGren");
    auto *kvalitet = new QLabel(QStringLiteral("Kvalitetssikring af data"), gbDrift);
    cbDriftVFLStatistik = check(gbDrift, "cbDriftVFLStatistik", "UBX + benchmarking RUZ", "driftStatistik", true);
    cbDriftVFLProduktionsgrenStatistik = check(
        gbDrift, "cbDriftVFLProduktionsgrenStatistik", "UBX produktionsgrensopgørelse", "driftProdOmfang", true);
    cbDriftFOEIStatistik
        = check(gbDrift, "cbDriftFOEIStatistik", "Regnskabet overføres til DST", "driftFoeiStatistik", true);
    for (QWidget *w : std::initializer_list<QWidget *>{cbDriftKortPeriodisk, internt, cbDriftUdenEkstraIndberetning,
             cbDriftProduktionsgrundlag, cbDriftMedEkstraIndberetning, cbDriftPgrensRegnskab, kvalitet,
             cbDriftVFLStatistik, cbDriftVFLProduktionsgrenStatistik, cbDriftFOEIStatistik})
        drift->addWidget(w);

    gbMoms = gruppe("panMoms", "gbMoms", "Moms (&X)", 7, 8000500, panMoms);
    auto *moms = new QGridLayout(gbMoms);
    cbMomsKortPeriodisk = check(gbMoms, "cbMomsKortPeriodisk", "Kortperiodisk", "momsKortperiodisk");
    cbMomsStedOpdelt = check(gbMoms, "cbMomsStedOpdelt", "Stedopdelt", "momsSted");
    laMomsprincip = new QLabel(QStringLiteral("Momsprincip"), gbMoms);
    laMomsprincip->setObjectName(QStringLiteral("laMomsprincip"));
    edMomsprincip = new TQ27ObjectEdit(gbMoms);
    edMomsprincip->setObjectName(QStringLiteral("edMomsprincip"));
    Bind(edMomsprincip, "bMomsPrincipText");
    // The field is bound to a text property and disabled, so the VAT principle is shown here but
    // not edited.
    edMomsprincip->setEnabled(false);
    moms->addWidget(cbMomsKortPeriodisk, 0, 0, 1, 2);
    moms->addWidget(cbMomsStedOpdelt, 1, 0, 1, 2);
    moms->addWidget(laMomsprincip, 2, 0);
    moms->addWidget(edMomsprincip, 2, 1);

    gbLikv = gruppe("panLikv", "gbLikv", "&Likviditet", 10, 8000800, panLikv);
    auto *likv = new QVBoxLayout(gbLikv);
    cbLikviditetKortPeriodisk = check(gbLikv, "cbLikviditetKortPeriodisk", "Kortperiodisk", "likvKortperiodisk");
    cbLikvBudgetKontrol = check(gbLikv, "cbLikvBudgetKontrol", "Budgetkontrol", "likvBudgetkontrol");
    cbLikvOpgoerelse = check(gbLikv, "cbLikvOpgoerelse", "Likviditetsopgørelse", "likvOpgoerelse");
    for (QWidget *w :
        std::initializer_list<QWidget *>{cbLikviditetKortPeriodisk, cbLikvBudgetKontrol, cbLikvOpgoerelse})
        likv->addWidget(w);

    layout->addWidget(panSkat, 0, 0);
    // Spans two rows so that the tall group stands beside both the tax and the VAT group and does
    // not stretch the row of either.
    layout->addWidget(panDrift, 0, 1, 2, 1);
    layout->addWidget(panMoms, 1, 0);
    layout->addWidget(panLikv, 2, 0);
    logo = new QLabel(panMiddle);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setAlignment(Qt::AlignCenter);
    logo->hide();
    // The logo lies in the same cells as the four groups, and the browser panel below covers these
    // and the spare row too. Both start hidden, because a grid layout draws widgets in shared
    // cells on top of each other.
    layout->addWidget(logo, 0, 0, 3, 2);
    panMiddleBrowser = new TQ27Panel(panMiddle);
    panMiddleBrowser->setObjectName(QStringLiteral("panMiddleBrowser"));
    panMiddleBrowser->hide();
    layout->addWidget(panMiddleBrowser, 0, 0, 4, 2);
    // Row 3 holds no group and takes all spare height, which keeps the groups together at the top.
    layout->setRowStretch(3, 1);
    return panMiddle;
}

// Builds the right column: working periods, choice of screens, the areas of the task and the
// common master data. The date fields and radio buttons are not tied to pocMain through Bind; the
// check boxes and the master-data fields are.
QWidget *TfrmOpgavevalg::OpretHoejre()
{
    panRight = new TQ27Panel(this);
    panRight->setObjectName(QStringLiteral("panRight"));
    panRight->setFrameStyle(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(panRight);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto panel = [this](const char *Navn, int Nummer) {
        auto *p = new TQ27Panel(panRight);
        p->setObjectName(QString::fromLatin1(Navn));
        p->SetKOVPanelNummer(Nummer);
        p->setFrameStyle(QFrame::NoFrame);
        // The layout is not returned, but gruppe finds it again through Panel->layout(). A panel
        // made without it would give gruppe a null pointer there.
        auto *l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        return p;
    };
    const auto gruppe = [](TQ27Panel *Panel, const char *Navn, const QString &Caption, int Hjaelp) {
        auto *g = new TQ27GroupBox(Panel);
        g->setObjectName(QString::fromLatin1(Navn));
        g->setTitle(Caption);
        g->setProperty("HelpContext", Hjaelp);
        Panel->layout()->addWidget(g);
        return g;
    };
    const auto dato = [](QWidget *Parent, const char *Navn) {
        auto *d = new TQ27DateEdit(Parent);
        d->setObjectName(QString::fromLatin1(Navn));
        SaetFarve(d, kFeltFarve);
        return d;
    };

    panPerioder = panel("panPerioder", 4);
    gbPerioder = gruppe(panPerioder, "gbPerioder", QStringLiteral("&Der arbejdes i perioden:"), 8000300);
    auto *perioder = new QGridLayout(gbPerioder);
    edFradato = dato(gbPerioder, "edFradato");
    edTilDato = dato(gbPerioder, "edTilDato");
    edSidsteFraDato = dato(gbPerioder, "edSidsteFraDato");
    edSidsteTilDato = dato(gbPerioder, "edSidsteTilDato");
    auto *laFra = new QLabel(QStringLiteral("Fra"), gbPerioder);
    laFra->setBuddy(edFradato);
    auto *laTil = new QLabel(QStringLiteral("Til"), gbPerioder);
    laTil->setBuddy(edTilDato);
    perioder->addWidget(laFra, 0, 0);
    perioder->addWidget(edFradato, 0, 1);
    perioder->addWidget(laTil, 0, 2);
    perioder->addWidget(edTilDato, 0, 3);
    perioder->addWidget(new QLabel(QString::fromUtf8("Periode for sidste års tal"), gbPerioder), 1, 0, 1, 4);
    // Columns 1 and 3 place last year's dates right below the from and to dates of the current
    // period, so they need no labels of their own.
    perioder->addWidget(edSidsteFraDato, 2, 1);
    perioder->addWidget(edSidsteTilDato, 2, 3);
    layout->addWidget(panPerioder);

    panVisning = panel("panVisning", 5);
    gbVisning = gruppe(
        panVisning, "gbVisning", QString::fromUtf8("Hvilke billeder skal vises ved brug af start og n&æste"), 8000350);
    // Must exist before radio is called, since that lambda adds each button through
    // gbVisning->layout(). None of the four buttons is checked here.
    auto *visning = new QVBoxLayout(gbVisning);
    const auto radio = [this](const char *Navn, const char *Caption) {
        auto *r = new TQ27RadioButton(gbVisning);
        r->setObjectName(QString::fromLatin1(Navn));
        r->setText(QString::fromUtf8(Caption));
        gbVisning->layout()->addWidget(r);
        return r;
    };
    (void)visning;
    rbVisBeroertBeregn = radio("rbVisBeroertBeregn", "Berørt, beregnet");
    rbVisBeroert = radio("rbVisBeroert", "Berørt");
    rbVisKunMoms = radio("rbVisKunMoms", "Kun moms");
    rbVisAlle = radio("rbVisAlle", "Alle");
    layout->addWidget(panVisning);

    panIBrug = panel("panIBrug", 6);
    gbIBrug = gruppe(panIBrug, "gbIBrug", QString::fromUtf8("S&ammensætning af opgave"), 8000400);
    auto *ibrug = new QGridLayout(gbIBrug);
    // These boxes choose which areas the task contains. Each is bound to its own property, and the
    // matching group in the middle column is the one hidden while its area is not chosen.
    const auto omraade = [this](const char *Navn, const char *Caption, const char *Property) {
        auto *c = new TQ27ObjectCheckBox(gbIBrug);
        c->setObjectName(QString::fromLatin1(Navn));
        c->setText(QString::fromUtf8(Caption));
        Bind(c, Property);
        return c;
    };
    cbMomsIBrug = omraade("cbMomsIBrug", "Moms", "momsIBrug");
    cbSkatIBrug = omraade("cbSkatIBrug", "Skat", "skatIBrug");
    cbDriftIBrug = omraade("cbDriftIBrug", "Drift", "driftIBrug");
    cbLikvIBrug = omraade("cbLikvIBrug", "Likviditet", "likvIBrug");
    ibrug->addWidget(cbMomsIBrug, 0, 0);
    ibrug->addWidget(cbSkatIBrug, 0, 1);
    ibrug->addWidget(cbDriftIBrug, 1, 0);
    ibrug->addWidget(cbLikvIBrug, 1, 1);
    layout->addWidget(panIBrug);

    gbStamdata = new TQ27GroupBox(panRight);
    gbStamdata->setObjectName(QStringLiteral("gbStamdata"));
    gbStamdata->setTitle(QString::fromUtf8("Stamdata fælles for alle opgaver"));
    auto *stamdata = new QVBoxLayout(gbStamdata);
    edStamdataType = new TQ27ObjectEdit(gbStamdata);
    edStamdataType->setObjectName(QStringLiteral("edStamdataType"));
    Bind(edStamdataType, "stamdataTypeText");
    // Like the two controls after it, this field shows master data common to all tasks, so it is
    // bound for display and closed for editing.
    edStamdataType->setEnabled(false);
    edStamdataVirksomhed = new TQ27ObjectEdit(gbStamdata);
    edStamdataVirksomhed->setObjectName(QStringLiteral("edStamdataVirksomhed"));
    Bind(edStamdataVirksomhed, "stamdataVirkTypeText");
    edStamdataVirksomhed->setEnabled(false);
    cbStamdataDeltagerIS = new TQ27ObjectCheckBox(gbStamdata);
    cbStamdataDeltagerIS->setObjectName(QStringLiteral("cbStamdataDeltagerIS"));
    cbStamdataDeltagerIS->setText(QStringLiteral("Deltager i I/S"));
    Bind(cbStamdataDeltagerIS, "stamdataIseltager");
    cbStamdataDeltagerIS->setEnabled(false);
    stamdata->addWidget(edStamdataType);
    stamdata->addWidget(edStamdataVirksomhed);
    stamdata->addWidget(cbStamdataDeltagerIS);
    layout->addWidget(gbStamdata);
    // The stretch takes the spare height; without it the groups would be spread over the whole
    // column.
    layout->addStretch(1);
    return panRight;
}
