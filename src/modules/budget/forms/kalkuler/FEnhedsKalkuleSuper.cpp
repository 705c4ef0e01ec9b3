/*
 * Builds and drives a dialog that shows one unit calculation at a time, with its lines in a grid,
 * a comment, a total and an error panel that shares a splitter with them. Derived forms supply the
 * data through hentNavigering, hentKalkule and Hoved, and the Forskelle record carries titles,
 * texts and layout choices. Aabn stores what to show and calls indlaesKalkule, which finds the
 * branch in the navigation list and has the calculation fetched. Stepping to a neighbour only
 * changes FProduktionsgren and runs that same load again. The criteria grid exists only after
 * OpretUdvalg has been called, so code shared by the forms tests grUdvalg first.
 */
#include "modules/budget/forms/kalkuler/FEnhedsKalkuleSuper.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <tuple>

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextCursor>

#include "controls/FOm.h"
#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/UdvaelgelsesKriterieStateCO.h"
#include "interfaces/budget/i/MuligeUdvaelgelsesKriterierState.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The third entry of each row is the property name, and it is also the key used by Decimaler,
// Skrivebeskyttet, Streg and the lists of detail columns. Renaming one here means renaming it
// there too, since those places compare plain strings and the compiler cannot spot a mismatch.
const TQ27Kolonne kKalkuleLinieKolonner[] = {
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
};

// The system form's lines: the account column first.
const TQ27Kolonne kSystemLinieKolonner[] = {
    {"konto", "", "konto", tyEmbedded, 67},
    {"Emne", "", "tekst", tyString, 300, 50},
    {"Kvantum 2", "", "maengde2", tyDouble, 85, 10, 8, 2, taRightJustify, false, true, true},
    {"Enhed 2", "", "enhed2", tyString, 50},
    {"Pris 2", "", "pris2", tyDouble, 85, 10, 8, 2, taRightJustify, false, true, true},
    {"Kvantum", "", "maengde1", tyDouble, 85, 10, 8, 2, taRightJustify, false, true, true},
    {"Enhed", "", "enhed1", tyString, 50},
    {"Pris", "", "pris1", tyDouble, 85, 10, 8, 2, taRightJustify, false, true, true},
    {"Beløb", "", "beloebIAlt", tyDouble, 85, 10, 10, 0, taRightJustify, false, true, true},
    {"Intern oms.", "", "internOms", tyBoolean, 60},
};

// The update stamp of the national form's lines.
const TQ27Kolonne kKalkuleAjourKolonner[] = {
    {"Ajourført", "", "ajourIni", tyString, 75},
    {"-", "", "ajourDato", tyDate, 75},
};

// Measured in QString units, so a character outside the basic plane, such as an emoji, takes two
// of the 1000.
constexpr int kKalkuleKommentarLaengde = 1000;

// The detail columns "Vis detaljer" shows and "Skjul detaljer" hides, in their grid order.
const char *const kKalkuleDetaljeKolonner[] = {"konto", "maengde2", "enhed2", "pris2", "internOms"};
// The system form keeps its account and internal-turnover columns in view.
const char *const kSystemDetaljeKolonner[] = {"maengde2", "enhed2", "pris2"};

// Background of the criteria cells that cannot be edited at the moment; the next colour marks the
// code cell while it can be.
const QColor kUdvalgGraa(0xEA, 0xEA, 0xEA);
const QColor kUdvalgOpslag(0xD2, 0xE1, 0xF6);

} // namespace

// The order matters: the menu is made first, then the content inside the splitter, then the outer
// layout that places the splitter and the button row. Fonts, grid set-up and connections come last
// because they use the controls those steps create.
TfrmEnhedsKalkuleSuper::TfrmEnhedsKalkuleSuper(const TForskelle &Forskelle, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FForskelle(Forskelle)
{
    setWindowTitle(QString::fromUtf8(Forskelle.Titel));
    setProperty("HelpContext", Forskelle.HelpContext);
    setSizeGripEnabled(true);

    // The class of the main object is given by name from Forskelle, so each derived form can bind
    // its own type to the same controls. The line class is the same for all of them and is
    // therefore fixed at compile time.
    const auto enhedsKalkule = Q27_CONTROLLER(pocEnhedsKalkule)
                                   .Class(QString::fromLatin1(Forskelle.HovedKlasse))
                                   .Session(Q27_SESSION(esEnhedsKalkule));
    const auto linier = Q27_CONTROLLER(pocLinier).Class<TEnhedsKalkuleLinieStateCO>();

    OpretMenu();
    splFejlpanel = new QSplitter(Qt::Vertical, this);
    splFejlpanel->setObjectName(QStringLiteral("splFejlpanel"));
    splFejlpanel->setChildrenCollapsible(false);
    auto *indhold = new QWidget(splFejlpanel);
    Build(indhold,
        Column({
                   // Low enough that the window's least size with the message panel fits a screen 800 high: the
                   // window is never made smaller than that.
                   Q27_CONTROL(grLinier).MinimumSize(640, 240).Stretch(3),
                   Row({Stretch(), Label(QStringLiteral("DB pr. enhed:")),
                       Q27_CONTROL(oneBilag).Bind("dbIalt").Enabled(false).MinimumWidth(110)}),
                   Q27_CONTROL(obmMemo).Bind("kommentar").MinimumSize(640, 60),
               })
            .Margins(0),
        pocEnhedsKalkule);
    // Kept so that OpretUdvalg can later insert the criteria grid between the total row and the
    // comment.
    FIndhold = qobject_cast<QBoxLayout *>(indhold->layout());
    fmErrorPanel = new TfmErrorPanel(splFejlpanel);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    fmErrorPanel->setProperty("HelpContext", TfmErrorPanel::PanelHelpContext);
    splFejlpanel->addWidget(indhold);
    splFejlpanel->addWidget(fmErrorPanel);
    // Extra height goes to the content; with factor 0 the error panel keeps its size when the
    // window grows.
    splFejlpanel->setStretchFactor(0, 1);
    splFejlpanel->setStretchFactor(1, 0);

    auto *knapper = new QWidget(this);
    Build(knapper, Row({Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault()}).Margins(0));
    FKnapper = qobject_cast<QBoxLayout *>(knapper->layout());

    Build(this,
        Column({
                   Q27_CONTROL(panMain).Layout(Column({Q27_CONTROL(lbNavigerName).Caption("ikke defineret"),
                       Q27_CONTROL(lbEnhedsKalkule).Caption(QString::fromUtf8(Forskelle.KalkuleTitel))})),
                   Q27_CONTROL(controlbarMain)
                       .Layout(Row({Q27_CONTROL(btnDetaljerVis).Caption("Vis detaljer").NoAutoDefault(),
                           Label(QStringLiteral("Ctrl+D")), Stretch()})),
                   Row({Q27_CONTROL(lbGyldigFra).Caption(QString::fromUtf8(Forskelle.PeriodeTekst)),
                       Q27_CONTROL(lbGyldigPeriodeTxt).Caption(""), Spacing(15),
                       Q27_CONTROL(panNaviger)
                           .Layout(Row({Q27_CONTROL(btnNavForrige).Caption("<").NoAutoDefault(),
                               Q27_CONTROL(lbNavigerInterval).Caption("").MinimumWidth(60),
                               Q27_CONTROL(btnNavNaeste).Caption(">").NoAutoDefault()})),
                       Stretch(), Q27_CONTROL(rbVisAlle).Caption("Vis alle"),
                       Q27_CONTROL(rbVisAnvendte).Caption("Vis anvendte")}),
                   Widget(splFejlpanel).Stretch(1),
                   Widget(knapper),
               })
            .MenuBar(mmMain),
        {enhedsKalkule, linier});
    // After a change the server may have kept, the calculation is read again with the criteria chosen.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { indlaesMedKriterier(); }); });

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
    // The comment holds at most 1000 characters: what goes beyond is not taken.
    connect(obmMemo, &QPlainTextEdit::textChanged, this, [this] {
        // The check runs after the text has changed, so it also catches pasted text. With 1003
        // characters the last 3 of the whole text are dropped, even if the new ones were put in
        // the middle.
        const QString tekst = obmMemo->toPlainText();
        if (tekst.size() <= kKalkuleKommentarLaengde)
            return;
        // setPlainText would emit textChanged again and re-enter this handler, so the signal is
        // held back while the text is replaced.
        const QSignalBlocker blokering(obmMemo);
        obmMemo->setPlainText(tekst.left(kKalkuleKommentarLaengde));
        // setPlainText puts the cursor at the start; without this move, further typing would land
        // in front of the text.
        obmMemo->moveCursor(QTextCursor::End);
    });
    // The group makes the two buttons exclusive although they are laid out among other controls.
    // The initial choice is made before the connections below, and these listen to clicked, which
    // setChecked does not emit, so no load starts during construction.
    auto *visning = new QButtonGroup(this);
    visning->addButton(rbVisAlle);
    visning->addButton(rbVisAnvendte);
    rbVisAnvendte->setChecked(true);
    // Needs grLinier and pocLinier, so it has to come after the Build calls above.
    OpretLinieGrid();
    fmErrorPanel->SkjulPanel();

    connect(btnDetaljerVis, &QPushButton::clicked, this, [this] { btnDetaljerVisClick(); });
    connect(btnNavForrige, &QPushButton::clicked, this, [this] { btnNavForrigeClick(); });
    connect(btnNavNaeste, &QPushButton::clicked, this, [this] { btnNavNaesteClick(); });
    connect(rbVisAlle, &QRadioButton::clicked, this, [this] { VisAlleEllerAnvendte(rbVisAlle); });
    connect(rbVisAnvendte, &QRadioButton::clicked, this, [this] { VisAlleEllerAnvendte(rbVisAnvendte); });

    // 650 wide at the least; wider, so that the grids' columns show whole in this platform's fonts, and
    // bounded by the screen's work area.
    QSize stoerrelse(960, Forskelle.Hoejde);
    // The work area less 10 pixels each way is the limit. With 768 pixels available the height
    // becomes at most 758. The width is held back only when Forskelle asks for it, and without a
    // screen the wanted size stands.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen()) {
        const QSize omraade = skaerm->availableGeometry().size() - QSize(10, 10);
        stoerrelse.setHeight(std::min(stoerrelse.height(), omraade.height()));
        if (Forskelle.BegraensBredde)
            stoerrelse.setWidth(std::min(stoerrelse.width(), omraade.width()));
    }
    resize(stoerrelse);
    SetFirstControl(grLinier);
}

// The controllers and grids are detached from their objects here, while the controls still exist;
// Qt deletes the child widgets only after this body has run. The navigation list is owned by the
// form and is freed last.
TfrmEnhedsKalkuleSuper::~TfrmEnhedsKalkuleSuper()
{
    pocEnhedsKalkule->SetObject(nullptr);
    pocLinier->SetObject(nullptr);
    grLinier->SetKOVLookupObjectController(nullptr);
    grLinier->ClearList();
    if (grUdvalg) {
        ocUdvalg->SetObject(nullptr);
        grUdvalg->SetKOVLookupObjectController(nullptr);
        grUdvalg->ClearList();
    }
    FreeAndNilObjectList(FNavigering);
}

// Runs before the layout is built, so the controls do not exist yet. The handlers may name buttons
// and grids because they look them up through this when triggered; code that runs directly in this
// method must not touch them.
void TfrmEnhedsKalkuleSuper::OpretMenu()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    QMenu *menu = TilfoejMenu(mmMain, mniMenu, "mniMenu", QStringLiteral("&Menu"));
    Visudskrift1 = Handling(this, "Visudskrift1")
                       .Caption(QStringLiteral("Vis udskrift"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_U))
                       .Menu(menu)
                       .IFormen()
                       .Kald([this] { Visudskrift1Click(); });
    Udskriv1 = Handling(this, "Udskriv1")
                   .Caption(QStringLiteral("Udskriv"))
                   .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_P))
                   .Menu(menu)
                   .IFormen()
                   .Kald([this] { Udskriv1Click(); });
    FRedigerMenu = TilfoejMenu(mmMain, mniRediger, "mniRediger", QStringLiteral("&Rediger"));
    // Each form puts the branch stepping in its "&Rediger" after its own items.
    for (auto [punktet, navn, tekst, tast] :
        {std::tuple{&mniForrige, "mniForrige", FForskelle.ForrigeTekst, Qt::Key_F7},
            std::tuple{&mniNste, "mniNste", FForskelle.NaesteTekst, Qt::Key_F8}}) {
        *punktet = new QAction(QString::fromUtf8(tekst), this);
        (*punktet)->setObjectName(QString::fromLatin1(navn));
        (*punktet)->setShortcut(QKeySequence(tast));
        // Adding the action to the form itself makes F7 and F8 work without depending on its place
        // in a menu. The loop writes through the address of the member, so mniForrige and mniNste
        // are set from here on.
        addAction(*punktet);
    }
    FVisMenu = TilfoejMenu(mmMain, mniVis, "mniVis", QStringLiteral("&Vis"));
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie")
                             .Caption(QString::fromUtf8("&Værktøjslinie"))
                             .Menu(FVisMenu)
                             .IFormen()
                             .Checkable(true)
                             .Skift([this](bool Vis) { controlbarMain->setVisible(Vis); });
    mniDetaljer = Handling(this, "mniDetaljer")
                      .Caption(QStringLiteral("Vis detaljer"))
                      .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_D))
                      .Menu(FVisMenu)
                      .IFormen()
                      .Kald([this] { btnDetaljerVisClick(); });
    mniVisalleVisanvendte = Handling(this, "mniVisalleVisanvendte")
                                .Caption(QString::fromUtf8(FForskelle.VisAlleTekst))
                                .Shortcut(QKeySequence(Qt::Key_F9))
                                .Menu(FVisMenu)
                                .IFormen()
                                .Kald([this] {
                                    // setChecked does not emit clicked, so the reload has to be
                                    // called directly. Checking one button unchecks the other
                                    // through the button group.
                                    QRadioButton *anden = rbVisAlle->isChecked() ? rbVisAnvendte : rbVisAlle;
                                    anden->setChecked(true);
                                    VisAlleEllerAnvendte(anden);
                                });
    // With the account column first, the detail command carries a check mark instead of changing
    // its text, and there is no F9 switch. The action is removed from the form as well as from the
    // menu, because otherwise its shortcut would still fire.
    if (FForskelle.KontoFoerst) {
        mniDetaljer->setCheckable(true);
        FVisMenu->removeAction(mniVisalleVisanvendte);
        removeAction(mniVisalleVisanvendte);
    }
    QMenu *funktioner = TilfoejMenu(mmMain, mniFunktioner, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniVisKontoplan = Handling(this, "mniVisKontoplan")
                          .Caption(QStringLiteral("Kontoplan..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                          .Menu(funktioner)
                          .IFormen()
                          .Kald([this] { mniVisKontoplanClick(); });
    // The main window's set-up commands, run there.
    QMenu *opsaetning = TilfoejMenu(mmMain, mniOpsaetning, "mniOpsaetning", QString::fromUtf8("&Opsætning"));
    for (const auto &[navn, tekst] : {std::pair{"mniGenerelt", "&Generelt..."},
             std::pair{"mniOverspringKasseregistrering", "Overspring &Kasseregistrering..."},
             std::pair{"mniOverspringFakturering", "Overspring &Fakturering..."}}) {
        // The lambda keeps a plain pointer to a string literal, which lives as long as the
        // program, so it stays valid after the loop's list of pairs is gone.
        const char *hovedvindue = navn;
        Handling(this, navn).Caption(QString::fromUtf8(tekst)).Menu(opsaetning).Kald([hovedvindue] {
            KoerHovedvindueHandling(hovedvindue);
        });
    }
    QMenu *hjaelp = TilfoejMenu(mmMain, mniHjaelp, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    // The help action comes from the base class; it only gets a new text and a place in this menu.
    acHjaelp->setText(QString::fromUtf8("&Hjælp til aktuelt område"));
    hjaelp->addAction(acHjaelp);
    mniFormHjaelp
        = Handling(this, "mniFormHjaelp").Caption(QString::fromUtf8("H&jælp til Kalkule")).Menu(hjaelp).IFormen();
    Handling(this, "mniOm").Dialog().Caption(QStringLiteral("&Om Q27...")).Menu(hjaelp).Kald([] { TfrmOm::VisOm(); });

    connect(mniForrige, &QAction::triggered, this, [this] {
        // The button is asked, not the action, because Naviger disables the buttons while it loads
        // and the actions follow only in opdaterNavigering. A key pressed during a load therefore
        // does not start a second step.
        if (btnNavForrige->isEnabled())
            btnNavForrigeClick();
    });
    connect(mniNste, &QAction::triggered, this, [this] {
        if (btnNavNaeste->isEnabled())
            btnNavNaesteClick();
    });
    const int hjaelpKontekst = FForskelle.HelpContext;
    connect(mniFormHjaelp, &QAction::triggered, this, [hjaelpKontekst] { SystemKlasse()->ShowHelp(hjaelpKontekst); });
}

// Picks the column set for the form and attaches the callbacks that let each line decide its own
// decimals and font. It is called once, since a second call would add the columns again.
void TfrmEnhedsKalkuleSuper::OpretLinieGrid()
{
    if (FForskelle.KontoFoerst)
        TilfoejKolonner(grLinier, kSystemLinieKolonner);
    else
        TilfoejKolonner(grLinier, kKalkuleLinieKolonner);
    // Without update stamp columns the grid has no fixed columns at all. With them the number is
    // left to DetaljeKolonner, which sets it to 1 when details are shown and 0 when they are
    // hidden.
    if (!FForskelle.FasteKolonnerMedDetaljer)
        grLinier->SetFixedCols(0);
    else
        TilfoejKolonner(grLinier, kKalkuleAjourKolonner);
    grLinier->Loaded();
    grLinier->SetKOVMaintainEmptyLine(false);
    grLinier->SetKOVLookupObjectController(pocLinier);
    // The number of decimals belongs to the line, not to the column, so it is set cell by cell.
    // The value -1, for an object of another class or a property without decimals, leaves the
    // column's setting alone, while 0 is a real answer and is applied.
    grLinier->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(Obj);
        const int decimaler = linie ? Decimaler(linie, Egenskab) : -1;
        if (decimaler >= 0)
            Kolonne->Decimals = decimaler;
    });
    // Bold and italic follow the line, except in the two update stamp columns, which keep the
    // grid's font.
    grLinier->SetOnKOVCellFont([](TObject *Obj, const QString &Egenskab, QFont &Skrift) {
        const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(Obj);
        if (!linie || Egenskab == QLatin1String("ajourIni") || Egenskab == QLatin1String("ajourDato"))
            return;
        Skrift.setBold(linie->fed());
        Skrift.setItalic(linie->kursiv());
    });
    // Looking up a value in the account column opens the same chart of accounts as Ctrl+K.
    grLinier->RegistrerVisMulighed(
        QStringLiteral("konto"), [this](TVisMulighederController *) { mniVisKontoplanClick(); });
    // The hint belongs to the line it was shown for.
    pocLinier->SetOnKOVChange([this](QObject *) { FjernHint(); });
}

// Gives 0 when the system object is missing or no member is current, so callers need no null test
// of their own.
int TfrmEnhedsKalkuleSuper::SystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
}

// Translates a property name to the line's own flag. A name that is not listed gives false,
// meaning that the line itself does not protect it. Linie must not be null.
bool TfrmEnhedsKalkuleSuper::Skrivebeskyttet(const TEnhedsKalkuleLinieStateCO *Linie, const QString &Egenskab)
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

// Gives the rule code that TegnStreg understands; 0, which is also the answer for columns not
// listed, means no rule.
int TfrmEnhedsKalkuleSuper::Streg(const TEnhedsKalkuleLinieStateCO *Linie, const QString &Egenskab)
{
    if (Egenskab == QLatin1String("maengde1"))
        return Linie->maengde1Streg();
    if (Egenskab == QLatin1String("maengde2"))
        return Linie->maengde2Streg();
    if (Egenskab == QLatin1String("pris1"))
        return Linie->pris1Streg();
    if (Egenskab == QLatin1String("pris2"))
        return Linie->pris2Streg();
    if (Egenskab == QLatin1String("beloebIAlt"))
        return Linie->beloebIAltStreg();
    if (Egenskab == QLatin1String("konto"))
        return Linie->kontoStreg();
    return 0;
}

// Codes: 1 is below the cell, 2 above, 3 both, 4 at the right edge and 5 at the left. Zero,
// negative and higher codes draw nothing. The painter is saved and restored so that the black pen
// does not leak into whatever is painted next.
void TfrmEnhedsKalkuleSuper::TegnStreg(QPainter &Painter, const QRect &Rect, int Streg)
{
    if (Streg <= 0)
        return;
    Painter.save();
    Painter.setPen(Qt::black);
    if (Streg == 1 || Streg == 3)
        Painter.drawLine(Rect.left(), Rect.bottom(), Rect.right(), Rect.bottom());
    if (Streg == 2 || Streg == 3)
        Painter.drawLine(Rect.left(), Rect.top(), Rect.right(), Rect.top());
    // The side rules reach one pixel past the cell, so that those of adjacent rows join.
    if (Streg == 4)
        Painter.drawLine(Rect.right(), Rect.top() - 1, Rect.right(), Rect.bottom() + 1);
    if (Streg == 5)
        Painter.drawLine(Rect.left(), Rect.top() - 1, Rect.left(), Rect.bottom() + 1);
    Painter.restore();
}

// Gives -1 for properties without a setting of their own, among them the account and the texts;
// the caller has to tell that apart from 0 decimals.
int TfrmEnhedsKalkuleSuper::Decimaler(const TEnhedsKalkuleLinieStateCO *Linie, const QString &Egenskab)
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

// Sets the whole context before the first load, because indlaesKalkule searches for
// FProduktionsgren and the later reloads use the same fields. Call it after the derived form is
// fully constructed, since loading goes through virtual methods.
void TfrmEnhedsKalkuleSuper::Aabn(int Produktionsgren, int AlternativNr, int StedNr, const TKOVDate *BudgetPeriodeFra,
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
    // The click handler toggles from the button's text. As the text has just been set to say that
    // details are shown, this call hides them and turns the text back to "Vis detaljer".
    btnDetaljerVisClick();
    indlaesKalkule();
}

bool TfrmEnhedsKalkuleSuper::HarEjendomsAdgang() const
{
    return HarOpdateringsAdgang(QLatin1Char('E'), false);
}

// The button's text is the only record of the state. It names what the next click will do, so
// "Skjul detaljer" means that the columns are visible now. Changing that text in one place alone
// would break the toggle.
bool TfrmEnhedsKalkuleSuper::DetaljerVist() const
{
    return btnDetaljerVis->text() == QLatin1String("Skjul detaljer");
}

// Loads the calculation for FProduktionsgren and finds its place in the navigation list. The list
// is fetched once and then kept, so neither later steps nor a repeated attempt after a successful
// fetch asks for it again.
void TfrmEnhedsKalkuleSuper::indlaesKalkule()
{
    fmErrorPanel->RydFejl();
    const bool indlaest = KaldOgVisFejl(fmErrorPanel,
        [this] {
            MedGenforsoeg([this] {
                if (!FNavigering)
                    FNavigering = hentNavigering();
                // Count stands for "not in the list". With 5 branches an unknown number gives
                // position 5: forward is closed, and back leads to index 4, the last branch. With
                // an empty or missing list the position is 0 and both ways are closed.
                FAktuelPosition = FNavigering ? FNavigering->Count() : 0;
                for (int i = 0; FNavigering && i < FNavigering->Count(); ++i) {
                    const auto *gren = dynamic_cast<const TProduktionsgrenStateCO *>(FNavigering->Objects(i));
                    // The first match wins, so each branch number should stand once in the list;
                    // stepping on to a repeated number would bring the position back to the first
                    // one.
                    if (gren && gren->produktionsGrensNummer() == FProduktionsgren) {
                        FAktuelPosition = i;
                        break;
                    }
                }
                hentKalkule();
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
    // A failed load clears the old figures, so that they are not taken for the new branch's. The
    // navigation is updated in either case, because Naviger has disabled the buttons and relies on
    // this to open them again.
    if (!indlaest)
        VisIkkeDefineret();
    opdaterNavigering();
}

// Takes over the list and frees it before returning. The caller's own pointer is not cleared and
// must not be used afterwards. Hoved and FKalkuleNavn must already describe the new calculation,
// as the headings are written from them here.
void TfrmEnhedsKalkuleSuper::VisLinier(TKOVObjectList *Linier)
{
    grLinier->ShowList(Linier);
    opdaterOverskrifter();
    FreeAndNilObjectList(Linier);
}

// Showing an empty list is what clears a grid here. The criteria grid is skipped in forms that
// never created it.
void TfrmEnhedsKalkuleSuper::ToemGrids()
{
    TKOVObjectList tom;
    grLinier->ShowList(&tom);
    if (grUdvalg)
        grUdvalg->ShowList(&tom);
}

// Puts the form in a state with no calculation but keeps the branch number in the title and
// between the arrows, so the user can see which branch failed and step on from it.
void TfrmEnhedsKalkuleSuper::VisIkkeDefineret()
{
    pocEnhedsKalkule->SetObject(nullptr);
    ToemGrids();
    const QString gren = QString::number(FProduktionsgren);
    setWindowTitle(QStringLiteral("%1  %2  ikke defineret").arg(QString::fromUtf8(FForskelle.Titel), gren));
    lbGyldigPeriodeTxt->setText(QStringLiteral("?  til  ?"));
    lbNavigerInterval->setText(gren);
    lbNavigerName->setText(QStringLiteral("ikke defineret"));
    UpdateControlStates();
}

// Without a header only the plain window title is set, and the period and name labels keep what
// they showed. With one, title, period, number and name are all written from the current fields.
void TfrmEnhedsKalkuleSuper::opdaterOverskrifter()
{
    const QString titel = QString::fromUtf8(FForskelle.Titel);
    const std::optional<THoved> hoved = Hoved();
    if (!hoved) {
        setWindowTitle(titel);
        return;
    }
    setWindowTitle(QStringLiteral("%1  %2  %3").arg(titel).arg(FProduktionsgren).arg(FKalkuleNavn));
    QString periode = hoved->Fra->FormatDate(false);
    // An end date whose integer value is 0 or less counts as open, and then only the start date is
    // shown.
    if (hoved->Til->AsInteger() > 0)
        periode += QStringLiteral("  til  ") + hoved->Til->FormatDate(false);
    lbGyldigPeriodeTxt->setText(periode);
    lbNavigerInterval->setText(QString::number(FProduktionsgren));
    lbNavigerName->setText(FKalkuleNavn.isEmpty() ? QStringLiteral("ikke defineret") : FKalkuleNavn);
}

// Back is closed at index 0 and forward at the last index: with 5 branches, position 4 allows only
// back. With none, the test 0 < -1 also fails, so both are closed. The menu items copy the
// buttons.
void TfrmEnhedsKalkuleSuper::opdaterNavigering()
{
    const int antal = FNavigering ? FNavigering->Count() : 0;
    btnNavForrige->setEnabled(FAktuelPosition != 0);
    btnNavNaeste->setEnabled(FAktuelPosition < antal - 1);
    mniForrige->setEnabled(btnNavForrige->isEnabled());
    mniNste->setEnabled(btnNavNaeste->isEnabled());
}

// Retning is -1 or 1. KanForlade can refuse, and then nothing has been changed. Both buttons are
// disabled during the load so that a second click or key cannot start another step from a position
// that is about to change.
void TfrmEnhedsKalkuleSuper::Naviger(int Retning)
{
    if (!KanForlade())
        return;
    QPushButton *knap = Retning < 0 ? btnNavForrige : btnNavNaeste;
    btnNavForrige->setEnabled(false);
    btnNavNaeste->setEnabled(false);
    {
        const TTimeglas timeglas;
        // Only the branch number is changed here; FAktuelPosition is found anew by the search in
        // indlaesKalkule.
        SaetNavigering(FAktuelPosition + Retning);
        indlaesKalkule();
    }
    // Disabling a focused button makes it lose the focus, so it is given back for repeated
    // stepping. At the end of the list the button stays disabled and is left alone.
    if (knap->isEnabled())
        knap->setFocus();
}

// Index must lie within an existing list, which the enabled state of the buttons ensures. An entry
// of another class leaves the branch number as it was, so the same calculation is loaded again.
void TfrmEnhedsKalkuleSuper::SaetNavigering(int Index)
{
    if (const auto *gren = dynamic_cast<const TProduktionsgrenStateCO *>(FNavigering->Objects(Index)))
        FProduktionsgren = gren->produktionsGrensNummer();
}

void TfrmEnhedsKalkuleSuper::btnNavForrigeClick()
{
    Naviger(-1);
}

void TfrmEnhedsKalkuleSuper::btnNavNaesteClick()
{
    Naviger(1);
}

// Switches the detail columns and keeps the user's place. Row, top row and column are read first
// because changing columns and refreshing the list can move them. The text is changed only after
// the old state has been used, as DetaljerVist reads it.
void TfrmEnhedsKalkuleSuper::btnDetaljerVisClick()
{
    if (!KanSkifteDetaljer())
        return;
    const int raekke = grLinier->Row();
    const int top = grLinier->TopRow();
    const int kolonne = grLinier->Col();
    const bool vist = DetaljerVist();
    DetaljeKolonner(!vist);
    grLinier->RefreshList();
    const QString tekst = vist ? QStringLiteral("Vis detaljer") : QStringLiteral("Skjul detaljer");
    btnDetaljerVis->setText(tekst);
    if (FForskelle.KontoFoerst)
        mniDetaljer->setChecked(!vist);
    else
        mniDetaljer->setText(tekst);
    if (raekke < grLinier->RowCount()) {
        grLinier->SetRow(raekke);
        grLinier->SetTopRow(top);
    }
    // A column number that no longer exists is not restored, and one that would fall among the
    // fixed columns is moved to the first free one.
    if (kolonne < grLinier->ColCount())
        grLinier->SetCol(std::max(kolonne, grLinier->FixedCols()));
}

void TfrmEnhedsKalkuleSuper::DetaljeKolonner(bool Vis)
{
    const auto kolonner = FForskelle.KontoFoerst ? std::span<const char *const>(kSystemDetaljeKolonner)
                                                 : std::span<const char *const>(kKalkuleDetaljeKolonner);
    if (FForskelle.FasteKolonnerMedDetaljer) {
        grLinier->SetFixedCols(Vis ? 1 : 0);
        if (!Vis)
            grLinier->SkjulKolonne(QStringLiteral("ajourIni"));
    }
    for (const char *egenskab : kolonner) {
        if (Vis)
            grLinier->VisKolonne(QString::fromLatin1(egenskab));
        else
            grLinier->SkjulKolonne(QString::fromLatin1(egenskab));
    }
    // The system form's second quantity, unit and price come back right after the account and the text.
    if (Vis && FForskelle.KontoFoerst) {
        // Account and text hold places 0 and 1, so maengde2 goes to 2, enhed2 to 3 and pris2 to 4.
        // Filling the places from the left means a later move does not disturb those already
        // filled. A column that is not found is passed over.
        for (int plads = 2; plads < 2 + int(std::size(kSystemDetaljeKolonner)); ++plads) {
            int fra = -1;
            if (grLinier->FindColumnByProperty(QString::fromLatin1(kSystemDetaljeKolonner[plads - 2]), false, fra)
                && fra != plads)
                grLinier->MoveColumn(fra, plads);
        }
        grLinier->ArrangeColumns();
    }
}

// Adds the criteria grid to a form that needs one, and is to be called once, after the base
// constructor has made FIndhold. Redigerbar is copied into the callbacks and asked again at every
// use, so the answer may change while the form is open; what it refers to must live as long as the
// grid.
void TfrmEnhedsKalkuleSuper::OpretUdvalg(int KodeBredde, const QString &Mulighed, std::function<bool()> Redigerbar)
{
    auto *udvalg = new QWidget(this);
    Build(udvalg, Column({Q27_CONTROL(grUdvalg).MinimumSize(640, 90)}).Margins(0),
        {Q27_CONTROLLER(ocUdvalg).Class<TUdvaelgelsesKriterieStateCO>().Session(Q27_SESSION(esUdvalg)).Owner(this)});
    // Place 2 comes after the line grid and the total row and before the comment. Stretch 1
    // against the line grid's 3 shares extra height one to three.
    FIndhold->insertWidget(2, udvalg, 1);

    const TQ27Kolonne kolonner[] = {
        {"Produktionsforhold med indflydelse på mængde og pris", "", "tekst", tyString, 380, 60},
        {"", "", "aktuelKriterieKode", tyInteger, KodeBredde, 10, 10, 0, taRightJustify, true},
    };
    TilfoejKolonner(grUdvalg, kolonner);
    TObjectColumn *kode = grUdvalg->FindColumn(QStringLiteral("aktuelKriterieKode"));
    kode->ColButtonStyle = cbsCombo;
    // A chosen value re-reads the calculation at once.
    kode->ComboImmediateUpdate = true;
    grUdvalg->Loaded();
    grUdvalg->SetKOVMaintainEmptyLine(false);
    grUdvalg->SetKOVEditable(true);
    grUdvalg->SetFixedCols(0);
    grUdvalg->SetKOVLookupObjectController(ocUdvalg);
    // Only the code column can be edited, and only while Redigerbar says so; the colours further
    // down use the same test, so the look matches what is allowed.
    grUdvalg->SetOnKOVFieldEditAllowed([Redigerbar](TObject *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Egenskab == QLatin1String("aktuelKriterieKode") && Redigerbar();
    });
    // The combo offers the criterion's own values: their codes, shown by their texts.
    grUdvalg->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        const auto *kriterie = dynamic_cast<const TUdvaelgelsesKriterieStateCO *>(Obj);
        if (!kriterie || Egenskab != QLatin1String("aktuelKriterieKode"))
            return;
        // All rows share this column object, so the previous row's choices must be cleared first
        // or they would pile up. The two lists run in parallel: the text at an index belongs to
        // the code at the same index.
        Kolonne->ComboItems.clear();
        Kolonne->ComboValues.clear();
        for (const auto &mulig : kriterie->muligeKriterier()) {
            Kolonne->ComboItems.append(mulig->kriterieTekst());
            Kolonne->ComboValues.append(QString::number(mulig->kriterieKode()));
        }
    });
    grUdvalg->SetOnKOVCellColors([Redigerbar](TObject *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        Baggrund = Egenskab == QLatin1String("aktuelKriterieKode") && Redigerbar() ? kUdvalgOpslag : kUdvalgGraa;
    });
    // The calculation depends on the chosen code, so it is read again with the criteria as they
    // now stand. That can refill this grid too, so the row and the scroll position are noted first
    // and restored if the row still exists.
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
    grUdvalg->RegistrerVisMulighed(
        QStringLiteral("aktuelKriterieKode"), [this](TVisMulighederController *) { mniVisMulighederClick(); });
    // A hint lists the values of one criterion, so it is taken away when the current criterion
    // changes.
    ocUdvalg->SetOnKOVChange([this](QObject *) { FjernHint(); });

    pmUdvalg = new QMenu(this);
    pmUdvalg->setObjectName(QStringLiteral("pmUdvalg"));
    mniVisMuligheder = pmUdvalg->addAction(Mulighed);
    mniVisMuligheder->setObjectName(QStringLiteral("mniVisMuligheder"));
    grUdvalg->SetPopupMenu(pmUdvalg);
    connect(mniVisMuligheder, &QAction::triggered, this, [this] { mniVisMulighederClick(); });
}

// Reads the lines again after the choice between all and used ones, and tries to keep the cursor
// on the same line. The two buttons are disabled meanwhile so that clicking them cannot start
// another load.
void TfrmEnhedsKalkuleSuper::VisAlleEllerAnvendte(QRadioButton *)
{
    rbVisAlle->setEnabled(false);
    rbVisAnvendte->setEnabled(false);
    const int raekke = grLinier->Row();
    const int kolonne = grLinier->Col();
    const auto *aktuel = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(grLinier->GetCurrentObject());
    // The line's number is kept, not its pointer, since the reload can replace the line objects.
    // The value -1 means that there was no current line and turns the search off.
    const int linieNr = aktuel ? aktuel->linieNr() : -1;
    {
        const TTimeglas timeglas;
        indlaesMedKriterier();
    }
    TKOVObjectList *viste = grLinier->GetObjectList();
    int ny = -1;
    for (int i = 0; viste && linieNr >= 0 && i < viste->Count(); ++i) {
        const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(viste->Objects(i));
        // List indexes start at 0 but grid rows count the heading rows too: index 4 with 1 fixed
        // row is grid row 5.
        if (linie && linie->linieNr() == linieNr)
            ny = i + grLinier->FixedRows();
    }
    // If the line is no longer shown, the old row number is used, held within the grid: row 12 in
    // a grid of 8 rows becomes row 7. With only heading rows left, no row is chosen.
    if (grLinier->RowCount() > grLinier->FixedRows())
        grLinier->SetRow(ny >= 0 ? ny : std::min(raekke, grLinier->RowCount() - 1));
    if (kolonne < grLinier->ColCount())
        grLinier->SetCol(std::max(kolonne, grLinier->FixedCols()));
    rbVisAlle->setEnabled(true);
    rbVisAnvendte->setEnabled(true);
}

// Opens the chart of accounts from the current line. Depending on KanVaelgeKonto it is used to
// pick an account or just to look; in the latter case whatever comes back is released and the line
// stays unchanged.
void TfrmEnhedsKalkuleSuper::mniVisKontoplanClick()
{
    auto *linie = dynamic_cast<TEnhedsKalkuleLinieStateCO *>(grLinier->GetCurrentObject());
    if (!linie)
        return;
    const TObjectColumn *aktuel = grLinier->GetColumnByGridCol(grLinier->Col());
    const bool paaKonto = aktuel && aktuel->PropertyName == QLatin1String("konto");
    // The chart opens at the line's account only when the cursor is in the account column and the
    // line has one; otherwise it starts with an empty prefix.
    const QString prefix = paaKonto && linie->konto() ? linie->konto()->AsPresentation() : QString();
    const bool vaelg = KanVaelgeKonto();
    const std::unique_ptr<TQ27KontoNr> valgt(TModulDialoger::Kontoplan().VaelgKontonummer(prefix, vaelg));
    if (!valgt || !vaelg)
        return;
    {
        // The change is made inside the line controller's edit session, and the inner block ends
        // that scope before the row is redrawn and KontoValgt lets the derived form react.
        const TKOVSessionScope session(pocLinier->KOVEditSession());
        linie->Setkonto(valgt.get());
    }
    grLinier->RedrawCurrentRow();
    KontoValgt();
}

// The window is created at the first hint and reused until FjernHint destroys it; the next hint
// then makes a new one.
void TfrmEnhedsKalkuleSuper::VisHint(QWidget *Felt, int X, const QString &Tekst, int Y)
{
    if (!FHintVindue)
        FHintVindue = std::make_unique<TKOVHintWindow>(this);
    FHintVindue->ShowHint(Felt, X, Tekst, Y);
    // The window is one line high; a text of several lines gets their height.
    if (Tekst.contains(QLatin1Char('\n')))
        FHintVindue->HintWindow()->adjustSize();
}

void TfrmEnhedsKalkuleSuper::FjernHint()
{
    FHintVindue.reset();
}

void TfrmEnhedsKalkuleSuper::Visudskrift1Click()
{
    Udskriv(true);
}

void TfrmEnhedsKalkuleSuper::Udskriv1Click()
{
    Udskriv(false);
}

// The return value tells whether there was an error to show: null gives false and leaves the panel
// as it is.
bool TfrmEnhedsKalkuleSuper::visFejlmeddelelse(TKOVError *Error, QWidget *)
{
    if (!Error)
        return false;
    fmErrorPanel->VisFejlOgPanel(Error, 0, true);
    return true;
}

void TfrmEnhedsKalkuleSuper::UpdateControlStates()
{
    // The base class goes first, and then the panel's visibility is brought into line.
    // VisIkkeDefineret also comes through here, so this applies after a failed load too.
    TfrmQ27Dialog::UpdateControlStates();
    // The splitter holds the grids as well: only the panel comes and goes.
    TSplitterController::OpdaterFejlpanelOgGrid(grLinier, nullptr, fmErrorPanel);
}
