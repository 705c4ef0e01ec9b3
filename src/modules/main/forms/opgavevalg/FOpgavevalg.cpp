/*
 * Builds the task window: a hidden menu bar that owns the actions, a band of tool buttons that run
 * them, and three columns with the property and tasks, the settings of each task, and the period
 * and choice of tasks. The constructor makes the controller, request handlers and timers first,
 * then the menu, then the columns, and connects everything last; later steps use members that
 * earlier ones made. Fields with a binding in the middle and right columns exchange their values
 * with one shared object through pocMain, and the destructor detaches that object before the
 * widgets go. Two free functions turn a list of warnings into a number once the user has confirmed
 * them.
 */
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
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

#include "controls/Q27CheckBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27FormAdgang.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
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
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/OpgavevalgInterface.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalgIntern.h"
#include "modules/main/forms/opgavevalg/frameOpgaver.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

using namespace opgavevalg;
using namespace Q27Layout;

namespace {

// The fields of the window are light grey.
void Feltfarve(QWidget *Felt)
{
    // Works on a copy of the field's own palette and changes one role in it, so the text,
    // selection and disabled colours stay as the style gave them.
    QPalette palette = Felt->palette();
    palette.setColor(QPalette::Base, QColor(0xF4, 0xF4, 0xF4));
    Felt->setPalette(palette);
}

// A tool button that runs a menu item, captioned with the item's text, with the item's keys in grey below it.
TLayout OpgaveKnap(TControl<TKOVSpeedButton> Knap, QAction *Punkt, TControl<QLabel> Taster, const char *Tekst)
{
    // The action must already carry its text here, as the caption is copied once and does not
    // follow later changes. Removing the mnemonic marks turns "N&y opgave" into "Ny opgave" and
    // "Kontroller oversigt (&Q)" into "Kontroller oversigt (Q)".
    const QString caption = Punkt->text().remove(QLatin1Char('&'));
    Knap.Caption(caption).With([&](TKOVSpeedButton *B) {
        B->setToolTip(caption);
        B->SetMenuItem(Punkt);
    });
    // The key text is a plain label and is not read from the action's shortcut, so a changed
    // shortcut in OpretMenu needs the same change in OpretTop. For the logo, which has no
    // shortcut, "Alt+F+L" spells out the mnemonics of "&Funktioner" and "&Logo".
    Taster.Caption(QString::fromLatin1(Tekst)).With([](QLabel *L) {
        L->setAlignment(Qt::AlignHCenter);
        QPalette palette = L->palette();
        palette.setColor(QPalette::WindowText, Qt::gray);
        L->setPalette(palette);
    });
    // No spacing between the two, so the grey key text reads as part of the button above it.
    return Column({Knap.Align(Qt::AlignHCenter), Taster}).Spacing(0);
}

// The tax forms of the tax group, stored as 1, 2 and 3.
void Beskatningsformer(TQ27ObjectRadioGroup *Gruppe)
{
    // The captions and the stored values are matched by position: the first caption goes with "1",
    // the third, "Kapitalafkastordning", with "3". A caption added or moved here needs the same
    // move in the value list below, or saved tasks would show another tax form.
    Gruppe->SetItems({QStringLiteral("Virksomhedsordning"), QStringLiteral("Personligt regnskab"),
        QStringLiteral("Kapitalafkastordning")});
    TKOVRadioValues beskatning;
    // The standard values are switched off because the stored values are the strings set on the
    // next line.
    beskatning.SetStandardValues(false);
    beskatning.SetCustomValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    Gruppe->SetKOVValues(beskatning);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Registration at program start: the start module of the main window and its access levels.

void RegistrerOpgavevalg()
{
    // A local static is initialised once, on the first call, so calling the function again does
    // not register the form a second time. The lambda returns a value only to give the static
    // something to hold.
    static const bool registreret = [] {
        RegistrerForm<TfrmOpgavevalg>(998, 98);
        return true;
    }();
    (void)registreret;
}

void TStamdataAendretRequest::Execute()
{
    // Without a form the request ends without doing anything. Otherwise it passes itself along, so
    // the form reads what it needs from the request's own members.
    if (Form)
        Form->StamdataAendretUdfoer(*this);
}

// The weights 4, 2 and 1 of the three known codes are separate bits, so the sum tells which of
// them were present: 1701003 together with 1701004 gives 4 + 1 = 5, and all three once give 7. An
// empty list gives 0.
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

// A result of 0 has several causes: no list, a list whose warnings were not all confirmed, or an
// empty list. A caller that must tell them apart has to look at the list itself.
int BekraeftAdvarsler(TMultiError *Advarsler)
{
    // The null test stands first because the confirmation is skipped when it fails; the
    // dereference below relies on that.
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

    // The description is kept in a local because the Build call for the whole window, further
    // down, takes it in its list of controllers. pocMain itself is needed sooner: it is configured
    // just below and handed to the builders of the middle and right columns for their bindings.
    const auto controller = Q27_CONTROLLER(pocMain).Session(Q27_SESSION(esMain));
    // The statement module registers the class; main knows it by name only.
    pocMain->SetKOVClassType(QStringLiteral("TOpgavevalgStateCO"));
    pocMain->SetKOVRealTimeUpdating(true);
    // The VAT, tax, report and liquidity groups are hidden while their task is not chosen; they show the choice all the
    // same.
    pocMain->SetKOVNotifyInvisibleFields(true);

    // Each handler is a child of the form, which deletes it, and carries its member's name as
    // object name, so it can be found by name with Qt's child lookup. Keep the two names alike
    // when adding one.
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
    reqGemPanelvalg = request("reqGemPanelvalg");
    // This timer fires once, half a second after it is started; starting it again before then
    // begins the half second anew. It is only set up here, not started.
    timerOpgave = new QTimer(this);
    timerOpgave->setObjectName(QStringLiteral("timerOpgave"));
    timerOpgave->setInterval(500);
    timerOpgave->setSingleShot(true);
    // Unlike the timer above, this one is left repeating, so once started it fires every 300
    // milliseconds until it is stopped.
    timerWebbrowser = new QTimer(this);
    timerWebbrowser->setObjectName(QStringLiteral("timerWebbrowser"));
    timerWebbrowser->setInterval(300);

    // The menu has to come before OpretTop: each tool button reads its caption from a menu action
    // and is tied to it, so with the order turned round OpgaveKnap would call text() on an action
    // that does not exist yet.
    OpretMenu();
    QWidget *top = OpretTop();
    QWidget *venstre = OpretVenstre();
    // The area groups scroll rather than push the period column out of a narrow window.
    auto *midte = new QScrollArea(this);
    midte->setFrameShape(QFrame::NoFrame);
    // Without this the panel would keep its own size inside the scroll area; with it the panel
    // fills the space there is, and the scroll bars appear only when it cannot shrink further.
    midte->setWidgetResizable(true);
    // The scroll area takes over the panel as its child, so OpretMidte's result is not placed in
    // the window's layout directly; the scroll area is.
    midte->setWidget(OpretMidte());
    QWidget *hoejre = OpretHoejre();
    // From top to bottom: the tool band, the three columns, the splitter and the error panel.
    // Spare height goes to the row of columns, and within that row spare width goes to the middle
    // one, so the left and right columns keep to the width they ask for.
    Build(this,
        Column({
                   Widget(top),
                   Row({Widget(venstre), Widget(midte).Stretch(1), Widget(hoejre)}).Margins(6).Spacing(8).Stretch(1),
                   Q27_CONTROL(splitFejl),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0)
            .Spacing(0),
        {controller});
    // Has to follow the Build call, since the splitter and the error panel are both made in its
    // layout.
    splitFejl->SetKOVSizeTarget(fmErrorPanel);
    // The two labels belong to the form but to no layout. Qt shows child widgets together with
    // their parent unless they were hidden explicitly, so without hide() they would turn up in the
    // window's top left corner.
    laTest = new QLabel(this);
    laTest->setObjectName(QStringLiteral("laTest"));
    laTest->hide();
    laTestModul = new QLabel(this);
    laTestModul->setObjectName(QStringLiteral("laTestModul"));
    laTestModul->hide();

    // The controls, menu actions, handlers and timers all exist from here on, which is why these
    // three calls come last: code they run may use any member made above.
    Forbind();
    SetFirstControl(edEjendom);
    FormCreate();
}

TfrmOpgavevalg::~TfrmOpgavevalg()
{
    // Stopped before anything is taken apart, so that a timeout still pending does not reach a
    // form that is on its way out.
    timerOpgave->stop();
    // The task chosen stays chosen when the window goes (a picture opens in its place).
    for (TQ27ObjectCheckBox *box : {cbMomsIBrug, cbSkatIBrug, cbDriftIBrug, cbLikvIBrug})
        box->blockSignals(true);
    // Detaching the object comes after the four check boxes have been silenced: should a box
    // change when its object goes, nothing connected to it takes that for the user dropping the
    // task.
    pocMain->SetObject(nullptr);
    // The object behind the saved copy is released by hand here; with no copy held there is
    // nothing to release.
    if (FGemtKopi)
        FGemtKopi->Objekt()->Free();
}

void TfrmOpgavevalg::OpretMenu()
{
    // The bar is made only to hold the three top menus and is hidden at once, so it takes no room
    // in the form. Submenus hang under mniFunktioner instead.
    mmOpgavevalg = new QMenuBar(this);
    mmOpgavevalg->setObjectName(QStringLiteral("mmOpgavevalg"));
    mmOpgavevalg->hide();
    // The menu and its menuAction get the same object name, so a lookup by name works for either
    // type. Captions are read as UTF-8 because several hold Danish letters; the names are plain
    // ASCII.
    const auto menu = [this](QWidget *Parent, const char *Navn, const char *Caption, int Gruppe) {
        auto *m = new QMenu(QString::fromUtf8(Caption), Parent);
        m->setObjectName(QString::fromLatin1(Navn));
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        // The top menus get 1, 2 and 3 from left to right, and submenus get 0. It is a dynamic
        // property, so whoever reads it must ask for it by this exact name.
        m->setProperty("GroupIndex", Gruppe);
        // A menu bar and a menu have no common addMenu, so the parent's type is tested. Anything
        // that is not a menu bar is taken to be a menu without a check; passing another kind of
        // widget is undefined behaviour.
        if (auto *bar = qobject_cast<QMenuBar *>(Parent))
            bar->addMenu(m);
        else
            static_cast<QMenu *>(Parent)->addMenu(m);
        return m;
    };
    mniRediger = menu(mmOpgavevalg, "mniRediger", "&Redigér", 1);
    mniVis = menu(mmOpgavevalg, "mniVis", "&Vis", 2);
    mniFunktioner = menu(mmOpgavevalg, "mniFunktioner", "&Funktioner", 3);
    // The action is stored in a member as well as placed in the menu, because OpretTop picks it up
    // again for the tool button. The same holds for the other items that have a button.
    mniNy = Handling(this, "mniNy")
                .Caption(QString::fromUtf8("N&y opgave"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(mniRediger);
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QString::fromUtf8("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(mniRediger);
    mniRet = Handling(this, "mniRet")
                 .Caption(QString::fromUtf8("&Ret opgave"))
                 .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_R))
                 .Menu(mniRediger);
    mniGem = Handling(this, "mniGem")
                 .Caption(QString::fromUtf8("&Gem opgave"))
                 .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_M))
                 .Menu(mniRediger);
    // Saving starts out disabled. Qt does not trigger a disabled action, so Ctrl+M has no effect
    // either until the item is enabled.
    mniGem->setEnabled(false);
    mniViskontokort = Handling(this, "mniViskontokort")
                          .Caption(QString::fromUtf8("Vis &kontokort..."))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .Menu(mniVis);
    mniVisToolbar = Handling(this, "mniVisToolbar").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(mniVis);
    // Checkable first, since an action shows a check mark only then. As it is also disabled, the
    // item tells that the toolbar is on, but the user cannot switch it off here.
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    mniVisToolbar->setEnabled(false);
    mniOpgaveOversigt = Handling(this, "mniOpgaveOversigt")
                            .Caption(QString::fromUtf8("O&pgaver oversigt"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_P))
                            .Menu(mniVis);
    // The caption has no q, so the mnemonic is added in brackets, and it matches the shortcut
    // letter. "Momstilsvar (&x)" and the group title "Moms (&X)" follow the same pattern.
    mniKontrolleroversigt = Handling(this, "mniKontrolleroversigt")
                                .Caption(QString::fromUtf8("Kontroller oversigt (&Q)"))
                                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q))
                                .Menu(mniVis);
    mniTilstandeOversigt
        = Handling(this, "mniTilstandeOversigt").Caption(QString::fromUtf8("Tilstande o&versigt")).Menu(mniVis);
    mniBilagPaaVej = Handling(this, "mniBilagPaaVej")
                         .Caption(QString::fromUtf8("Bilag på vej..."))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_J))
                         .Menu(mniVis);
    mniStartOpgoerelse
        = Handling(this, "mniStartOpgoerelse").Caption(QString::fromUtf8("&Start opgørelse")).Menu(mniFunktioner);
    // Key_Return is the main Enter key; Qt reports the one on the numeric keypad as Key_Enter,
    // which this shortcut does not match.
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QString::fromUtf8("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(mniFunktioner);
    mniNotater = Handling(this, "mniNotater")
                     .Caption(QString::fromUtf8("&Notater"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N))
                     .Menu(mniFunktioner);
    mniTilvalgAfFordelingsbilleder = Handling(this, "mniTilvalgAfFordelingsbilleder")
                                         .Caption(QString::fromUtf8("Tilvalg af &Fordelingsbilleder"))
                                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F))
                                         .Menu(mniFunktioner);
    mniMomstilsvar = Handling(this, "mniMomstilsvar")
                         .Caption(QString::fromUtf8("Momstilsvar (&x)"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_X))
                         .Menu(mniFunktioner);
    mniLogo = Handling(this, "mniLogo").Caption(QString::fromUtf8("&Logo")).Menu(mniFunktioner);
    mniVaelgEjendom
        = Handling(this, "mniVaelgEjendom").Caption(QString::fromUtf8("Vælg ejendom...")).Menu(mniFunktioner);
    // The submenu is made at this point, after the items before it, because addMenu appends it to
    // the end of mniFunktioner as it stands now. The items that follow need it as their menu, so
    // it cannot be made later than them.
    mniStamdata = menu(mniFunktioner, "mniStamdata", "Sta&mdata mv.", 0);
    mniStamBerud
        = Handling(this, "mniStamBerud").Caption(QString::fromUtf8("&Beregninger og udskrifter...")).Menu(mniStamdata);
    mniISfordeling = Handling(this, "mniISfordeling").Caption(QString::fromUtf8("&I/S fordeling...")).Menu(mniStamdata);
    mniIsLandKreds
        = Handling(this, "mniIsLandKreds").Caption(QString::fromUtf8("I/S fordeling land/kreds...")).Menu(mniStamdata);
    mniPeriodensData = menu(mniFunktioner, "mniPeriodensData", "P&eriodens data mv.", 0);
    mniPeriodeBerud = Handling(this, "mniPeriodeBerud")
                          .Caption(QString::fromUtf8("&Beregninger og udskrifter..."))
                          .Menu(mniPeriodensData);
    mniProdopldrift = Handling(this, "mniProdopldrift")
                          .Caption(QString::fromUtf8("&Produktionsoplysninger drift..."))
                          .Menu(mniPeriodensData);
    mniSelvangivelse = Handling(this, "mniSelvangivelse")
                           .Caption(QString::fromUtf8("&Selvangivelse og skat..."))
                           .Menu(mniPeriodensData);
    mniAarsopgoerelsefraSKAT = Handling(this, "mniAarsopgoerelsefraSKAT")
                                   .Caption(QString::fromUtf8("Årsopgørelse fra SKAT..."))
                                   .Menu(mniPeriodensData);
    mniHentKontroloplysninger = Handling(this, "mniHentKontroloplysninger")
                                    .Caption(QString::fromUtf8("Hent &kontroloplysninger..."))
                                    .Menu(mniPeriodensData);
    mniSidsteAarsTal = menu(mniFunktioner, "mniSidsteAarsTal", "Sidste &års tal", 0);
    mniRegnskaber = Handling(this, "mniRegnskaber").Caption(QString::fromUtf8("&Regnskaber...")).Menu(mniSidsteAarsTal);
    mniProduktionsgrenstal = Handling(this, "mniProduktionsgrenstal")
                                 .Caption(QString::fromUtf8("&Internt regnskab..."))
                                 .Menu(mniSidsteAarsTal);
    // The object name lacks the prefix its neighbours have, so a lookup by name must use it
    // exactly as written.
    Skatter1 = Handling(this, "Skatter1").Caption(QString::fromUtf8("&Skatter...")).Menu(mniSidsteAarsTal);
    // Ctrl+F12 does not clash with the plain F12 of mniViskontokort, as the modifier is part of
    // the key sequence.
    mniPelvar = Handling(this, "mniPelvar")
                    .Caption(QString::fromUtf8("P&elvar..."))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F12))
                    .Menu(mniFunktioner);
    // The three top menus wait for the window to be shown.
    for (QMenu *top : {mniRediger, mniVis, mniFunktioner})
        top->menuAction()->setEnabled(false);
}

QWidget *TfrmOpgavevalg::OpretTop()
{
    // Needs the actions from OpretMenu. The stretch between the title and the buttons takes the
    // spare width, which keeps the title at the left edge and the buttons at the right.
    panTop = new TQ27Panel(this);
    panTop->setObjectName(QStringLiteral("panTop"));
    Build(panTop,
        Row({
                Q27_CONTROL(lbNavn).Caption("Opgavevalg"),
                Stretch(1),
                // Two rows of tool buttons, so that every caption stays whole in a narrow main window.
                Grid({
                         {OpgaveKnap(Q27_CONTROL(tbNy), mniNy, Q27_CONTROL(lbNyPostering), "Ctrl+Y"),
                             OpgaveKnap(Q27_CONTROL(tbFortryd), mniFortryd, Q27_CONTROL(lbFortryd), "Ctrl+Z"),
                             OpgaveKnap(Q27_CONTROL(tbRet), mniRet, Q27_CONTROL(lbRet), "Ctrl+R"),
                             OpgaveKnap(Q27_CONTROL(tbGem), mniGem, Q27_CONTROL(lbGem), "Ctrl+M"),
                             OpgaveKnap(Q27_CONTROL(tbOpgaveOversigt), mniOpgaveOversigt, Q27_CONTROL(lbOpgaveOversigt),
                                 "Ctrl+P")},
                         {OpgaveKnap(Q27_CONTROL(tbKontrollerOversigt), mniKontrolleroversigt,
                              Q27_CONTROL(lbKontrolleroversigt), "Ctrl+Q"),
                             OpgaveKnap(Q27_CONTROL(tbNotater), mniNotater, Q27_CONTROL(lbNotater), "Ctrl+N"),
                             OpgaveKnap(Q27_CONTROL(spLogo), mniLogo, Q27_CONTROL(lbLogo), "Alt+F+L"),
                             OpgaveKnap(Q27_CONTROL(spPelvar), mniPelvar, Q27_CONTROL(lbPelvar), "Ctrl + F12"),
                             OpgaveKnap(
                                 Q27_CONTROL(spBilagPaaVej), mniBilagPaaVej, Q27_CONTROL(lbBilagPaaVej), "Ctrl + J")},
                     })
                    .Spacing(4, 2),
            })
            .Margins(8, 4, 8, 4));
    // The font is set after Build because the label is made there. The size is in pixels, not
    // points, so the title's height does not vary with the screen's points-per-inch setting.
    QFont navnFont(QStringLiteral("Arial"));
    navnFont.setPixelSize(37);
    navnFont.setBold(true);
    lbNavn->setFont(navnFont);
    return panTop;
}

QWidget *TfrmOpgavevalg::OpretVenstre()
{
    // The numbered panels run across all three columns: 1 to 3 are here, 4 to 6 in OpretHoejre and
    // 7 to 10 in OpretMidte. Look at all three methods before giving a new panel a number.
    panLeft = new TQ27Panel(this);
    panLeft->setObjectName(QStringLiteral("panLeft"));
    // The task panels scroll when the window is lower than their column.
    auto *rulle = new QScrollArea(this);
    rulle->setFrameShape(QFrame::NoFrame);
    rulle->setWidgetResizable(true);
    // The column scrolls only up and down. With no horizontal bar, anything wider than the view
    // would be out of reach, which is why the minimum width is set below.
    rulle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fmOpgaver = new TfmOpgaver(rulle);
    rulle->setWidget(fmOpgaver);
    // Room for the task panels and for the vertical scroll bar beside them, so that its appearing
    // does not cover their right edge. With a hint of 200 pixels and a bar of 16, the minimum is
    // 216. The hint is read once, so panels that grow wider later are not allowed for.
    rulle->setMinimumWidth(fmOpgaver->sizeHint().width() + rulle->verticalScrollBar()->sizeHint().width());
    // In the property grid the caption and its field take a column each and the zero-width field a
    // third, so the name below spans three. The task panels get the spare height of the column;
    // the Start button above them keeps its own.
    Build(panLeft,
        Column({
                   Q27_CONTROL(panEjendom)
                       .PanelNumber(1)
                       .Layout(Grid({
                           {Field(Q27_CONTROL(laEjendom).Caption("Eje&ndom:"), Q27_CONTROL(edEjendom).With(Feltfarve)),
                               Q27_CONTROL(edSkjultFelt)},
                           {Q27_CONTROL(laMedlemNavn).WordWrap().Span(1, 3)},
                       })),
                   Q27_CONTROL(gbStartOgOpgave)
                       .Help(8000100)
                       .Layout(Column({
                           Q27_CONTROL(panStart).PanelNumber(2).NoFrame().Layout(
                               Row({Q27_CONTROL(btnStart).Caption("Start").Default().Align(Qt::AlignHCenter)})),
                           Q27_CONTROL(panOpgave)
                               .PanelNumber(3)
                               .NoFrame()
                               .Layout(Column({Widget(rulle)}).Margins(0))
                               .Stretch(1),
                       }))
                       .Stretch(1),
               })
            .Margins(0));
    edEjendom->setAlignment(Qt::AlignRight);
    edEjendom->setMaxLength(5);
    // The upper limit fits the maximum length of five digits; change both together. QIntValidator
    // counts an empty text as unfinished rather than acceptable, so an empty field does not pass
    // as valid input. The field owns the validator.
    edEjendom->setValidator(new QIntValidator(0, 99999, edEjendom));
    // Measured for six digits although five may be typed, so a full number has a digit's width to
    // spare, plus 12 pixels for frame and margins. With digits 7 pixels wide that is 6 * 7 + 12 =
    // 54.
    edEjendom->setMinimumWidth(edEjendom->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 12);
    // Made invisible by a width of 0 and no frame instead of by hide(), because a hidden widget
    // cannot take the keyboard focus and this one still can.
    edSkjultFelt->setFixedWidth(0);
    edSkjultFelt->setFrame(false);
    btnStart->setMinimumSize(80, 80);
    // Starts from the button's present font so that only the size changes and the family stays
    // that of the style.
    QFont startFont = btnStart->font();
    startFont.setPixelSize(30);
    btnStart->setFont(startFont);
    // Alt+S starts from every field while Start may be pressed; else the key is the window's as before.
    btnStart->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    // The window's own captions of two panels.
    fmOpgaver->lbOpgBudget->setText(QStringLiteral("&Budget"));
    // These captions replace the ones the task frame gave its labels, so they must be set after
    // the frame has been made.
    fmOpgaver->lbOpgBudgetKontrol->setText(QString::fromUtf8("Budgeto&pfølgning"));
    return panLeft;
}

QWidget *TfrmOpgavevalg::OpretMidte()
{
    // The grid has two columns. Tax, VAT and liquidity stand below each other on the left in rows
    // 0 to 2, and the report group on the right spans rows 0 and 1. Row 3 holds no group and takes
    // all spare height, which keeps the groups at the top. The logo covers rows 0 to 2, the
    // browser row 3 as well, so the browser gets the full height.
    panMiddle = new TQ27Panel(this);
    panMiddle->setObjectName(QStringLiteral("panMiddle"));
    // The bindings in the groups below are property names given as text, so the compiler does not
    // catch a misspelt one. Fields made with Enabled(false) display the object's value but take no
    // input from the user.
    panMiddle->setFrameStyle(QFrame::NoFrame);
    // The VAT, tax, report and liquidity groups each sit in a numbered panel of their own.
    Build(panMiddle,
        Grid({
                 {Q27_CONTROL(panSkat).PanelNumber(8).NoFrame().Layout(Column(
                      {
                          Group(Q27_CONTROL(gbSkat), "&Skat",
                              Column({
                                  Q27_CONTROL(cbSkatKortPeriodisk).Caption("Kortperiodisk").Bind("skatKortPeriodisk"),
                                  Field(Q27_CONTROL(laBeskatningsform).Caption("Beskatningsform"),
                                      Q27_CONTROL(rgSkatBeskatningsForm)
                                          .With(Beskatningsformer)
                                          .Bind("skatBeskatningsform")),
                                  Label("Oplysninger fra stamdata"),
                                  Q27_CONTROL(cbSkatOvfFraTS)
                                      .Caption("Kontrol mod SKAT oplysninger")
                                      .Bind("skatKontrolts")
                                      .Enabled(false),
                                  Q27_CONTROL(cbSkatZJStatistik)
                                      .Caption("Almindeligt kontrolniveau")
                                      .Bind("skatstatistik")
                                      .Enabled(false),
                              }))
                              .Help(8000600),
                      })
                                                                           .Margins(0)),
                     Q27_CONTROL(panDrift)
                         .PanelNumber(9)
                         .NoFrame()
                         .Layout(Column({
                                            Group(Q27_CONTROL(gbDrift), "&Årsrapport",
                                                Column({
                                                    Q27_CONTROL(cbDriftKortPeriodisk)
                                                        .Caption("Kortperiodisk")
                                                        .Bind("driftKortPeriodisk"),
                                                    Label("Internt regnskab"),
                                                    Q27_CONTROL(cbDriftUdenEkstraIndberetning)
                                                        .Caption("Uden ekstra indberetning")
                                                        .Bind("driftAnalyser")
                                                        .Enabled(false),
                                                    Q27_CONTROL(cbDriftProduktionsgrundlag)
                                                        .Caption("Produktionsgrundlag")
                                                        .Bind("driftAlmKontrolNiv")
                                                        .Enabled(false),
                                                    Q27_CONTROL(cbDriftMedEkstraIndberetning)
                                                        .Caption("Med ekstra indberetning")
                                                        .Bind("driftSammenligningstal")
                                                        .Enabled(false),
                                                    Q27_CONTROL(cbDriftPgrensRegnskab)
                                                        .Caption("P-grensregnskab")
                                                        .Bind("driftPGren"),
                                                    Label("Kvalitetssikring af data"),
                                                    Q27_CONTROL(cbDriftVFLStatistik)
                                                        .Caption("UBX + benchmarking RUZ")
                                                        .Bind("driftStatistik")
                                                        .Enabled(false),
                                                    Q27_CONTROL(cbDriftVFLProduktionsgrenStatistik)
                                                        .Caption("UBX produktionsgrensopgørelse")
                                                        .Bind("driftProdOmfang")
                                                        .Enabled(false),
                                                    Q27_CONTROL(cbDriftFOEIStatistik)
                                                        .Caption("Regnskabet overføres til DST")
                                                        .Bind("driftFoeiStatistik")
                                                        .Enabled(false),
                                                }))
                                                .Help(8000700),
                                        })
                                     .Margins(0))
                         .Span(2, 1)},
                 {Q27_CONTROL(panMoms).PanelNumber(7).NoFrame().Layout(Column(
                     {
                         Group(Q27_CONTROL(gbMoms), "Moms (&X)",
                             Grid({
                                 {Q27_CONTROL(cbMomsKortPeriodisk)
                                         .Caption("Kortperiodisk")
                                         .Bind("momsKortperiodisk")
                                         .Span(1, 2)},
                                 {Q27_CONTROL(cbMomsStedOpdelt).Caption("Stedopdelt").Bind("momsSted").Span(1, 2)},
                                 {Field(Q27_CONTROL(laMomsprincip).Caption("Momsprincip"),
                                     Q27_CONTROL(edMomsprincip).Bind("bMomsPrincipText").Enabled(false))},
                             }))
                             .Help(8000500),
                     })
                                                                           .Margins(0))},
                 {Q27_CONTROL(panLikv).PanelNumber(10).NoFrame().Layout(Column(
                     {
                         Group(Q27_CONTROL(gbLikv), "&Likviditet",
                             Column({
                                 Q27_CONTROL(cbLikviditetKortPeriodisk)
                                     .Caption("Kortperiodisk")
                                     .Bind("likvKortperiodisk"),
                                 Q27_CONTROL(cbLikvBudgetKontrol).Caption("Budgetkontrol").Bind("likvBudgetkontrol"),
                                 Q27_CONTROL(cbLikvOpgoerelse).Caption("Likviditetsopgørelse").Bind("likvOpgoerelse"),
                             }))
                             .Help(8000800),
                     })
                                                                            .Margins(0))},
                 // The logo and the browser take the place of the groups when they are shown.
                 {Q27_CONTROL(logo).Hidden().At(0, 0).Span(3, 2),
                     Q27_CONTROL(panMiddleBrowser).Hidden().At(0, 0).Span(4, 2)},
             })
            .RowStretch(3, 1)
            .Margins(0),
        pocMain);
    // Centred within the cells it covers. A Qt grid lets items share cells, so showing the logo or
    // the browser does not by itself move the groups away; code that shows one has to hide the
    // groups as well.
    logo->setAlignment(Qt::AlignCenter);
    return panMiddle;
}

QWidget *TfrmOpgavevalg::OpretHoejre()
{
    // The period dates and the four radio buttons for the pictures to show have no binding, so
    // pocMain neither fills nor reads them; code in the form has to. The choice of tasks and the
    // common master data are bound, the latter for display only.
    panRight = new TQ27Panel(this);
    panRight->setObjectName(QStringLiteral("panRight"));
    panRight->setFrameStyle(QFrame::NoFrame);
    // In the period group each date with its caption takes two columns, four in all. The heading
    // for last year spans those four, and the Empty() cells stand in the caption columns, so last
    // year's dates land in columns 1 and 3, right below "Fra" and "Til". The stretch at the end
    // keeps the groups at the top of the column.
    Build(panRight,
        Column({
                   Q27_CONTROL(panPerioder)
                       .PanelNumber(4)
                       .NoFrame()
                       .Layout(Column({
                                          Group(Q27_CONTROL(gbPerioder), "&Der arbejdes i perioden:",
                                              Grid({
                                                  {Field("Fra", Q27_CONTROL(edFradato).With(Feltfarve)),
                                                      Field("Til", Q27_CONTROL(edTilDato).With(Feltfarve))},
                                                  {Label("Periode for sidste års tal").Span(1, 4)},
                                                  {Empty(), Q27_CONTROL(edSidsteFraDato).With(Feltfarve), Empty(),
                                                      Q27_CONTROL(edSidsteTilDato).With(Feltfarve)},
                                              }))
                                              .Help(8000300),
                                      })
                                   .Margins(0)),
                   Q27_CONTROL(panVisning)
                       .PanelNumber(5)
                       .NoFrame()
                       .Layout(Column(
                           {
                               Group(Q27_CONTROL(gbVisning), "Hvilke billeder skal vises ved brug af start og n&æste",
                                   Column({
                                       Q27_CONTROL(rbVisBeroertBeregn).Caption("Berørt, beregnet"),
                                       Q27_CONTROL(rbVisBeroert).Caption("Berørt"),
                                       Q27_CONTROL(rbVisKunMoms).Caption("Kun moms"),
                                       Q27_CONTROL(rbVisAlle).Caption("Alle"),
                                   }))
                                   .Help(8000350),
                           })
                                   .Margins(0)),
                   Q27_CONTROL(panIBrug).PanelNumber(6).NoFrame().Layout(
                       Column({
                                  Group(Q27_CONTROL(gbIBrug), "S&ammensætning af opgave",
                                      Grid({
                                          {Q27_CONTROL(cbMomsIBrug).Caption("Moms").Bind("momsIBrug"),
                                              Q27_CONTROL(cbSkatIBrug).Caption("Skat").Bind("skatIBrug")},
                                          {Q27_CONTROL(cbDriftIBrug).Caption("Drift").Bind("driftIBrug"),
                                              Q27_CONTROL(cbLikvIBrug).Caption("Likviditet").Bind("likvIBrug")},
                                      }))
                                      .Help(8000400),
                              })
                           .Margins(0)),
                   Group(Q27_CONTROL(gbStamdata), "Stamdata fælles for alle opgaver",
                       Column({
                           Q27_CONTROL(edStamdataType).Bind("stamdataTypeText").Enabled(false),
                           Q27_CONTROL(edStamdataVirksomhed).Bind("stamdataVirkTypeText").Enabled(false),
                           Q27_CONTROL(cbStamdataDeltagerIS)
                               .Caption("Deltager i I/S")
                               .Bind("stamdataIseltager")
                               .Enabled(false),
                       })),
                   Stretch(1),
               })
            .Margins(0),
        pocMain);
    return panRight;
}
