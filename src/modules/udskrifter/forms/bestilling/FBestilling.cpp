/*
 * Lets the user tick editions of an open order, transfer them to a list of ready printouts and
 * start those on the server. The constructor builds menu, tool bar and grids before the layout,
 * and then reads the set-up, the open orders and the ready printouts in that order. A change of
 * the current open order starts a timer, whose time-out reads that order's editions. FNiveau (E, K
 * or L) steers which controls, columns and server arguments are used, and FBevarFejl tells the
 * cursor handlers to leave the error panel as it is.
 */
#include "modules/udskrifter/forms/bestilling/FBestilling.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/businessclasses/BestillingOpsaetningStateCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/UdgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelse/forms/preview/FTekstSumLinier.h"
#include "modules/opgoerelse/forms/status/FOpgaveOversigt.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"
#include "modules/udskrifter/controlclasses/DialogueSaveThreadController.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/FAfsnitOgNoter.h"
#include "modules/udskrifter/forms/FRapportgenTest.h"
#include "modules/udskrifter/forms/bestilling/BestillingsListe.h"
#include "modules/udskrifter/forms/bestilling/FBestillingsnumre.h"
#include "modules/udskrifter/forms/bestilling/FSamlebestillinger.h"

namespace {

// The third value of a column is the property that FindColumn and the edit and colour callbacks
// compare with, so a property renamed here has to be renamed there too.
const TQ27Kolonne kAabneKolonner[] = {
    {"Bestilling", "Nr.", "bestillingsNummer", tyInteger, 70, 5, 0, 0, taRightJustify},
    {"Udskriftsnavn", "", "udskriftsNavn", tyString, 320, 60},
    {"Kun", "log", "kunLogninger", tyBoolean, 40, 1, 0, 0, taCenter, true},
};

const TQ27Kolonne kUdgaveKolonner[] = {
    {"Udgaver", "Tilvalg", "valgt", tyBoolean, 55, 1, 0, 0, taCenter, true},
    {"Udg.", "", "udgave", tyString, 40, 1},
    {"Udgavenavn", "", "udgaveNavn", tyString, 260, 40},
};

// The order of the first four columns matters: OpretGrids fills "Udgavenavn" by its position,
// column 3 counted from zero. The columns that are hidden and shown again all stand after it, so
// they do not move it.
const TQ27Kolonne kValgteKolonner[] = {
    {"Bestilling", "Nr.", "bestillingsNummer", tyInteger, 60, 5, 0, 0, taRightJustify},
    {"Udskriftsnavn", "", "udskriftsNavn", tyString, 160, 20},
    {"Udgave", "", "udgave", tyString, 50, 1},
    {"Udgavenavn", "", "", tyString, 110, 15},
    {"Vand-", "mærke", "maerke", tyString, 50, 1, 0, 0, taLeftJustify, true},
    {"Gem til", "DST (FØI)", "overfoer", tyString, 65, 1, 0, 0, taLeftJustify, true},
    {"Kun", "Intern", "kunIntern", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"U konto", "U detaljer", "udenKontonr", tyBoolean, 65, 1, 0, 0, taCenter, true},
    {"Med", "SÅS", "sidsteAarsSpec", tyBoolean, 40, 1, 0, 0, taCenter, true},
    {"Kun", "log", "kunLogninger", tyBoolean, 40, 1, 0, 0, taCenter, true},
    {"Uden", "bundl", "udenBundl", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"Fortl.", "noter", "fortlNoter", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"Periode", "Fra", "periodeFra", tyDate, 75},
    {"-", "Til", "periodeTil", tyDate, 75},
    {"Sidste års tal", "Fra", "sidsteAarFra", tyDate, 75},
    {"-", "Til", "sidsteAarTil", tyDate, 75},
    {"Pas-", "siv", "passiv", tyBoolean, 40, 1, 0, 0, taCenter, true},
    {"On-", "Line", "landmandKode", tyBoolean, 40, 1, 0, 0, taCenter, true},
};

// The ready columns a district or national order never shows.
const char *const kKunEjendomKolonner[] = {"maerke", "overfoer", "kunIntern", "udenKontonr", "sidsteAarsSpec",
    "kunLogninger", "udenBundl", "fortlNoter", "sidsteAarFra", "sidsteAarTil", "landmandKode"};

// Both ends belong to the interval, so a single order number is written with the same value twice,
// as in {420, 420}.
struct TNummerInterval
{
    int Fra;
    int Til;
};

// The order numbers whose printouts take each option.
struct TValgfriKolonne
{
    const char *Egenskab;
    // An initializer_list refers to its elements without holding them. Here they live as long as
    // the table, because the table is a constant at namespace scope; a copy of the list kept
    // elsewhere would still depend on it.
    std::initializer_list<TNummerInterval> Numre;
};

// MaaRedigereValgt looks a property up here after its other tests. Order 550, for example, takes
// "udenKontonr", "maerke", "sidsteAarsSpec", "udenBundl" and "fortlNoter", but not "overfoer" or
// "kunIntern", which end at 549, nor "kunLogninger", whose intervals go from 549 to 551. A
// property with no entry is not limited by order number here.
const TValgfriKolonne kValgfrieKolonner[] = {
    {"udenKontonr", {{420, 420}, {500, 561}, {580, 589}, {600, 661}, {680, 689}}},
    {"maerke", {{500, 559}, {600, 619}, {640, 649}}},
    {"overfoer", {{500, 549}}},
    {"sidsteAarsSpec", {{501, 550}, {600, 619}, {640, 649}}},
    {"kunLogninger", {{501, 519}, {540, 549}, {551, 559}, {600, 619}, {640, 649}}},
    {"kunIntern", {{500, 549}}},
    {"udenBundl", {{501, 569}, {600, 619}, {640, 669}}},
    {"fortlNoter", {{501, 550}, {600, 619}, {640, 649}}},
};

// Answers 0 when there is no system object, so that the callers can compare the number without a
// null test of their own.
int BrugerType()
{
    const TSystemKlasse *system = SystemKlasse();
    return system ? system->aktuelBrugertype() : 0;
}

// A read of the ordering facade whose failure names the call Kald with its arguments.
TKOVObjectList *LaesBestillingsListe(
    TfmErrorPanel *Panel, const QString &Kald, const std::function<TKOVObjectList *()> &Laes)
{
    // The name of the call is cut off before its first parenthesis: "listUdgaver(510, 3, 42)" is
    // passed on whole after the prefix, and then as plain "listUdgaver". A text without a
    // parenthesis would be passed whole both times, since left() with -1 answers the entire
    // string.
    return LaesBestillingsmodulListe(Panel, QStringLiteral("Fejl i bestillingsModulFacade.") + Kald,
        Kald.left(Kald.indexOf(QLatin1Char('('))), Laes);
}

// The property's choice of the ready printouts' detail columns.
const QString kVisDetaljer = QStringLiteral("BESTILLING_VIS_DETALJER");

// The ready columns "Vis detaljer" shows and hides, with the open orders' "Kun log".
const char *const kDetaljeKolonner[] = {"udenKontonr", "sidsteAarsSpec", "kunLogninger", "udenBundl", "fortlNoter"};

// A missing date object and a date whose number is zero or less both count as no date, so callers
// may pass what a getter answers without testing it first.
bool HarDato(const TKOVDate *Dato)
{
    return Dato && Dato->AsInteger() > 0;
}

} // namespace

TfrmBestilling::TfrmBestilling(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmBestilling"));
    setWindowTitle(QStringLiteral("Bestilling af udskrift"));
    setProperty("HelpContext", 9030000);
    setMinimumSize(900, 600);

    // The order is needed: the tool bar's buttons take the actions made by OpretMenu, and the
    // pop-up menu needs both those actions, for its twins, and the grids it is attached to. The
    // layout below then uses the tool bar and the grids.
    OpretMenu();
    OpretVaerktoejslinie();
    OpretGrids();
    OpretPopupmenu();

    using namespace Q27Layout;
    // Two digits each for day, month and year with two separators make the 8 characters allowed,
    // which goes with the two-digit year set just before.
    const auto dato = [this](auto Felt, const char *Egenskab) {
        return Felt.Bind(Egenskab).MinimumWidth(80).With([](TQ27ObjectDateEdit *E) {
            E->KOVYearAttr()->SetFourDigits(false);
            E->setMaxLength(8);
        });
    };
    // The group box is handed over as a reference to the member pointer, so gbBestilling,
    // gbUdgaver and gbValgte are set while the arguments of Build below are worked out. They can
    // be used from the statement after Build, not before.
    const auto gruppe = [](QGroupBox *&Boks, const char *Navn, const QString &Titel, TQ27Grid *Grid) {
        Boks = new QGroupBox(Titel);
        Boks->setObjectName(QLatin1String(Navn));
        Build(Boks, Column({Widget(Grid).Stretch(1)}).Margins(2));
        return Widget(Boks);
    };
    // F6 goes round the numbered panels: open orders, editions, ready printouts, start, period bar.
    const auto panel = [](TControl<TQ27Panel> Panel, int Nummer, const TItem &Indhold) {
        return Panel.PanelNumber(Nummer).Layout(Column({Indhold}).Margins(0));
    };
    Build(this,
        Column({
            Widget(contolbarMain),
            Q27_CONTROL(lbNavn),
            panel(Q27_CONTROL(panTop), 5,
                Row({Field(QStringLiteral("Periode Fra:"), dato(Q27_CONTROL(edPeriodeFra), "periodeFra")),
                    Field(QStringLiteral("Til:"), dato(Q27_CONTROL(edPeriodeTil), "periodeTil")),
                    Field(QString::fromUtf8("Sidste års tal Fra:"),
                        dato(Q27_CONTROL(edSidsteAarsTalFra), "sidsteAarFra")),
                    Field(QStringLiteral("Til:"), dato(Q27_CONTROL(edSidsteAarsTalTil), "sidsteAarTil")), Stretch(),
                    Q27_CONTROL(rbAktive).Caption("A&ktive"), Q27_CONTROL(rbRelevante).Caption("R&elevante"),
                    Q27_CONTROL(rbAlle).Caption("A&lle")}))
                .Help(9030100),
            panel(Q27_CONTROL(panBestilling), 1,
                gruppe(gbBestilling, "gbBestilling", QStringLiteral("S&ammensæt udskrift (F6)"), grBestilling))
                .Help(9030200)
                .Stretch(2),
            Row({panel(
                     Q27_CONTROL(panUdgaver), 2, gruppe(gbUdgaver, "gbUdgaver", QStringLiteral("&Udgaver"), grUdgaver))
                        .Stretch(1),
                    Q27_CONTROL(panTest).Caption("Test").With([](QGroupBox *) {})})
                .Stretch(2),
            panel(Q27_CONTROL(panValgte), 3,
                gruppe(gbValgte, "gbValgte", QStringLiteral("Udskrifter klar til &bestilling"), grValgteUdskrifter))
                .Help(9030400)
                .Stretch(2),
            panel(Q27_CONTROL(panStart), 4,
                Row({Stretch(), Q27_CONTROL(pbStart).Caption("&Start bestilling").NoAutoDefault().Help(40030000)})),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        pocOpsaetning);
    gbBestilling->setTitle(QString::fromUtf8("S&ammensæt udskrift (F6)"));
    gbValgte->setTitle(QStringLiteral("Udskrifter klar til &bestilling"));
    cmbVersion = new QComboBox(panTest);
    cmbVersion->setObjectName(QStringLiteral("cmbVersion"));
    // The entries run from 0 to 9 in order, so an entry's index is also its version number. The
    // activated handler and StartBestilling pass the index on as the version and would send a
    // wrong one if the list were sorted or began elsewhere.
    for (int i = 0; i <= 9; ++i)
        cmbVersion->addItem(QString::number(i));
    cbIncludeDriverfile = new QCheckBox(QStringLiteral("Inkludér driverfil i mail"), panTest);
    cbIncludeDriverfile->setObjectName(QStringLiteral("cbIncludeDriverfile"));
    Build(panTest,
        Column({Field(QStringLiteral("&Versioner"), Widget(cmbVersion)), Widget(cbIncludeDriverfile), Stretch()}));
    rbAktive->setChecked(true);
    for (QRadioButton *knap : {rbAktive, rbRelevante, rbAlle}) {
        knap->setToolTip(QString::fromUtf8("Vælg aktuel visning med F9"));
        // Qt emits clicked for a click and not for setChecked, so the setChecked call in
        // SkiftVisning does not come back here and load the list twice. FSkifter is true while the
        // F9 command changes the view itself.
        connect(knap, &QRadioButton::clicked, this, [this, knap] {
            if (!FSkifter)
                SkiftVisning(knap);
        });
    }
    connect(pbStart, &QPushButton::clicked, this, [this] { StartBestilling(); });
    // Leaving the period bar checks that each period ends after it starts.
    FFokusSkift = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Gammel, QWidget *Ny) {
        // The check runs when the focus goes from inside the period bar to another control of this
        // form. A null Ny, as when the application loses the focus, is passed over, and so is a
        // control in another window, since isAncestorOf does not cross windows.
        if (!Gammel || !panTop->isAncestorOf(Gammel) || !Ny || !isAncestorOf(Ny) || panTop->isAncestorOf(Ny))
            return;
        // The second period is looked at when the first one holds, so one move of the focus
        // reports one period at most. Outside level E the fields for last year are disabled and
        // are not compared.
        if (ValiderPeriode(edPeriodeFra, edPeriodeTil) && FNiveau == QLatin1Char('E'))
            ValiderPeriode(edSidsteAarsTalFra, edSidsteAarsTalTil);
    });
    connect(cmbVersion, &QComboBox::activated, this, [](int Index) { SystemKlasse()->SetReportVersion(Index); });
    fmErrorPanel->SkjulPanel();

    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmMain, QString::fromUtf8("Hjælp til Bestilling"));
        FNiveau = hoved->UdskriftNiveau();
    }
    // Whatever else FNiveau holds, also when there was no main window to ask, becomes E. After
    // this line it is one of E, K and L, which the tests in the other methods rely on.
    if (FNiveau != QLatin1Char('K') && FNiveau != QLatin1Char('L'))
        FNiveau = QLatin1Char('E');
    // Filling the grids below changes the current row, and the handler of pocBestilling clears the
    // error panel on such a change. The flag lets an error from HentOpsaetning survive the first
    // change; the handler then sets it to false again.
    FBevarFejl = true;

    // The level comes first, since it settles columns and menus before rows are shown. The set-up
    // has to be read before the open orders, because HentAabneBestillinger places the cursor by
    // the FStartBestillingsNummer that HentOpsaetning stores.
    TilpasNiveau();
    HentOpsaetning();
    HentAabneBestillinger();
    HentValgteUdskrifter();

    const int type = BrugerType();
    // User types above 30 see the periods but cannot change them. ValiderDato accepts a disabled
    // field at once, so these users are not stopped by a date they cannot correct.
    if (type > 30) {
        for (TQ27ObjectDateEdit *edit : {edPeriodeFra, edPeriodeTil, edSidsteAarsTalFra, edSidsteAarsTalTil})
            edit->setEnabled(false);
    }
    // StartBestilling repeats this condition before it reads the version and the driver file
    // choice. The two must stay alike, or choices in a hidden panel would be sent to the server.
    const bool test = type <= 12 && FNiveau == QLatin1Char('E');
    panTest->setVisible(test);
    // The stored version is forced into the ten entries of the list, so that 12 selects entry 9
    // and -1 selects entry 0 instead of leaving the box without a choice.
    if (test)
        cmbVersion->setCurrentIndex(std::clamp(SystemKlasse()->ReportVersion(), 0, 9));

    QString titel = QStringLiteral("Bestilling");
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->TilfoejOpgavePeriode(titel);
    setWindowTitle(titel);

    if (FNiveau == QLatin1Char('E')) {
        const int system = SystemNummer();
        int vis = 0;
        KaldOgVisFejl(fmErrorPanel,
            [&] {
                vis = MedGenforsoeg([system] {
                    return SystemKlasse()->stamoplysningerFacade()->readIntegerConfig(system, kVisDetaljer);
                });
            },
            {.KastUdenFejl = false});
        // Only the value 1 shows the detail columns. vis starts at 0, so a read that fails and is
        // shown in the panel leaves them hidden.
        mniVisDetaljer->setChecked(vis == 1);
        VisDetaljeKolonner(vis == 1);
    }
    SetFirstControl(grBestilling);
    // On a reload the controller lets go of its ready printout before the lists are read, so it
    // does not hold on to a row of the list that is being replaced. The set-up is not read again
    // here.
    SaetGenindlaesning([this] {
        pocBestillingValgt->SetObject(nullptr);
        HentAabneBestillinger();
        HentValgteUdskrifter();
    });
}

TfrmBestilling::~TfrmBestilling()
{
    // The sender is the application object, which lives longer than this form. Cutting the
    // connection first keeps a change of focus during the tear-down from reaching the period bar's
    // controls.
    disconnect(FFokusSkift);
    timerUdgaver->stop();
    // Each grid is parted from its controller before its rows are cleared, so that emptying it
    // does not work through the controller. The timer is stopped above for a like reason: a
    // time-out would read editions into a grid that is being emptied.
    for (TQ27Grid *grid : {grBestilling, grUdgaver, grValgteUdskrifter}) {
        grid->SetKOVLookupObjectController(nullptr);
        grid->ClearList();
    }
    for (TKOVObjectController *poc : {pocBestilling, pocUdgave, pocBestillingValgt, pocOpsaetning})
        poc->SetObject(nullptr);
    // pocOpsaetning pointed at this object until the loop above set it to null, so the object is
    // freed after that and not before.
    TKOVForretningsKlasse::Free(FOpsaetning);
}

void TfrmBestilling::OpretMenu()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // The bar is not shown in the form itself. The constructor hands it to the main window's
    // FletMenu.
    mmMain->hide();
    // The sub-menu's own action is stored in the member, with the same object name as the menu.
    // Disabling that one action, as TilpasNiveau does, closes the whole sub-menu without touching
    // its items.
    const auto undermenu = [](QMenu *Menu, QAction *&Punkt, const char *Navn, const QString &Titel) {
        QMenu *under = Menu->addMenu(Titel);
        under->setObjectName(QLatin1String(Navn));
        Punkt = under->menuAction();
        Punkt->setObjectName(QLatin1String(Navn));
        return under;
    };
    QMenu *rediger = TilfoejGruppeMenu(mmMain, "mniRediger", QStringLiteral("&Rediger"), 1);
    mniSletlinie = Handling(this, "mniSletlinie")
                       .Caption(QString::fromUtf8("Slet linie"))
                       .Shortcut(Qt::CTRL | Qt::Key_Delete)
                       .Menu(rediger)
                       .ShortcutContext(Qt::WindowShortcut)
                       .IFormen()
                       .Kald([this] { SletLinie(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QString::fromUtf8("Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(rediger)
                     .ShortcutContext(Qt::WindowShortcut)
                     .IFormen()
                     .Kald([this] { Fortryd(); });

    QMenu *vis = TilfoejGruppeMenu(mmMain, "mniVis", QStringLiteral("&Vis"), 2);
    mniViskontokort = Handling(this, "mniViskontokort")
                          .Dialog()
                          .Caption(QString::fromUtf8("Vis &kontokort..."))
                          .Shortcut(Qt::Key_F12)
                          .Menu(vis)
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([this] {
                              TKontoStateCO *konto = CreateNew<TKontoStateCO>();
                              // The empty account object is made for this one call and freed when
                              // VisKontokort returns or throws, so it may not be used after that.
                              const auto frigiv = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
                              TfrmKontokort::VisKontokort(this, nullptr, false, konto, nullptr, -1, -1, true);
                          });
    mniProdgreneResultat = Handling(this, "mniProdgreneResultat")
                               .Caption(QString::fromUtf8("Vis &resultat produktionsgrene"))
                               .Menu(vis)
                               .Kald([this] { TModulDialoger::VisProdgreneResultat(this); });
    mniToggle
        = Handling(this, "mniToggle")
              .Caption(QString::fromUtf8("Vis aktive / relevante / alle"))
              .Shortcut(Qt::Key_F9)
              .Menu(vis)
              .ShortcutContext(Qt::WindowShortcut)
              .IFormen()
              .Kald([this] {
                  // The flag is put back when the command ends, also after an exception. Without
                  // that the radio buttons would stop answering clicks.
                  const QScopedValueRollback<bool> skifter(FSkifter, true);
                  // F9 goes round in a ring: active to relevant, relevant to all, and all back to
                  // active. The last choice also covers the case that no button is checked.
                  SkiftVisning(rbAktive->isChecked() ? rbRelevante : rbRelevante->isChecked() ? rbAlle : rbAktive);
              });
    mniVisDetaljer = Handling(this, "mniVisDetaljer")
                         .Caption(QString::fromUtf8("Vis &detaljer"))
                         .Menu(vis)
                         .Checkable()
                         .Kald([this] { VisDetaljer(); });
    mniVaerktoejslinie
        = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis).Checkable();
    mniVaerktoejslinie->setChecked(true);

    QMenu *funktioner = TilfoejGruppeMenu(mmMain, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniStartbestilling = Handling(this, "mniStartbestilling")
                             .Dialog()
                             .Caption(QString::fromUtf8("Start &bestilling"))
                             .Shortcut(Qt::CTRL | Qt::Key_B)
                             .Menu(funktioner)
                             .ShortcutContext(Qt::WindowShortcut)
                             .IFormen()
                             .Kald([this] { StartBestilling(); });
    mniOverfrbestilling = Handling(this, "mniOverfrbestilling")
                              .Dialog()
                              .Caption(QString::fromUtf8("&Overfør bestilling"))
                              .Shortcut(Qt::CTRL | Qt::Key_F)
                              .Menu(funktioner)
                              .ShortcutContext(Qt::WindowShortcut)
                              .IFormen()
                              .Kald([this] { OverfoerBestilling(); });
    mniSletvalgteudskrifter = Handling(this, "mniSletvalgteudskrifter")
                                  .Dialog()
                                  .Caption(QString::fromUtf8("S&let valgte udskrifter"))
                                  .Shortcut(Qt::CTRL | Qt::Key_E)
                                  .Menu(funktioner)
                                  .ShortcutContext(Qt::WindowShortcut)
                                  .IFormen()
                                  .Kald([this] { SletValgteUdskrifter(); });
    mniAfsnitnoter = Handling(this, "mniAfsnitnoter")
                         .Dialog()
                         .Caption(QString::fromUtf8("&Afsnit/noter"))
                         .Shortcut(Qt::CTRL | Qt::Key_A)
                         .Menu(funktioner)
                         .ShortcutContext(Qt::WindowShortcut)
                         .IFormen()
                         .Kald([this] { AfsnitNoter(); });
    mniTekstersumlinier = Handling(this, "mniTekstersumlinier")
                              .Dialog()
                              .Caption(QString::fromUtf8("Te&kster/sumlinier"))
                              .Shortcut(Qt::CTRL | Qt::Key_T)
                              .Menu(funktioner)
                              .ShortcutContext(Qt::WindowShortcut)
                              .IFormen()
                              .Kald([this] { TeksterSumlinier(); });
    mniUdskrifteroversigt = Handling(this, "mniUdskrifteroversigt")
                                .Dialog()
                                .Caption(QString::fromUtf8("&Udskrifter-oversigt"))
                                .Shortcut(Qt::CTRL | Qt::Key_O)
                                .Menu(funktioner)
                                .ShortcutContext(Qt::WindowShortcut)
                                .IFormen()
                                .Kald([this] { VisUdskrifterOversigt(0); });
    mniOpgaveoversigt = Handling(this, "mniOpgaveoversigt")
                            .Dialog()
                            .Caption(QString::fromUtf8("O&pgave-oversigt"))
                            .Shortcut(Qt::CTRL | Qt::Key_P)
                            .Menu(funktioner)
                            .ShortcutContext(Qt::WindowShortcut)
                            .IFormen()
                            .Kald([this] { OpgaveOversigt(); });
    mniBestillingsnumre = Handling(this, "mniBestillingsnumre")
                              .Dialog()
                              .Caption(QString::fromUtf8("Best&illingsnumre og udgaver"))
                              .Shortcut(Qt::CTRL | Qt::ALT | Qt::Key_B)
                              .Menu(funktioner)
                              .ShortcutContext(Qt::WindowShortcut)
                              .IFormen()
                              .Kald([this] {
                                  if (mniBestillingsnumre->isEnabled())
                                      TfrmBestillingsnumre::Vis(this, FNiveau);
                              });
    mniSamlebestillinger = Handling(this, "mniSamlebestillinger")
                               .Dialog()
                               .Caption(QString::fromUtf8("Samlebestillinger"))
                               .Shortcut(Qt::CTRL | Qt::ALT | Qt::Key_S)
                               .Menu(funktioner)
                               .ShortcutContext(Qt::WindowShortcut)
                               .IFormen()
                               .Kald([this] {
                                   if (mniSamlebestillinger->isEnabled())
                                       TfrmSamlebestillinger::Vis(this);
                               });
    mniNulstilstatuspkrsler = Handling(this, "mniNulstilstatuspkrsler")
                                  .Dialog()
                                  .Caption(QString::fromUtf8("Nulstil status på k&ørsler"))
                                  .Menu(funktioner)
                                  .Kald([this] { NulstilStatusPaaKoersler(); });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QString::fromUtf8("Re&gnemaskine..."))
                          .Shortcut(Qt::CTRL | Qt::Key_Return)
                          .Menu(funktioner)
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([] { TQ27Lommeregner::VisLommeregner(); });
    mniMomstilsvar = Handling(this, "mniMomstilsvar")
                         .Caption(QString::fromUtf8("Momstilsvar (&x)"))
                         .Shortcut(Qt::CTRL | Qt::Key_X)
                         .Menu(funktioner)
                         .ShortcutContext(Qt::WindowShortcut)
                         .IFormen()
                         .Kald([this] { TModulDialoger::VisMomsOpgoerelse(this); });
    QMenu *stamdata = undermenu(funktioner, mniStamdata, "mniStamdata", QStringLiteral("Sta&mdata mv."));
    mniBeregningerogudskrifter1 = Handling(this, "mniBeregningerogudskrifter1")
                                      .Caption(QString::fromUtf8("Beregninger og udskrifter..."))
                                      .Menu(stamdata);
    mniISfordeling = Handling(this, "mniISfordeling").Caption(QString::fromUtf8("&I/S fordeling...")).Menu(stamdata);
    QMenu *perioden
        = undermenu(funktioner, mniPeriodensData, "mniPeriodensData", QStringLiteral("P&eriodens data mv."));
    mniBeregningerogudskrifter2 = Handling(this, "mniBeregningerogudskrifter2")
                                      .Caption(QString::fromUtf8("Beregninger og udskrifter..."))
                                      .Menu(perioden);
    frmAfsnitOgNoterProdopldrift1Click1 = Handling(this, "frmAfsnitOgNoterProdopldrift1Click1")
                                              .Caption(QString::fromUtf8("Produktionsoplysninger drift..."))
                                              .Menu(perioden);
    mniSelvangivelseogskat = Handling(this, "mniSelvangivelseogskat")
                                 .Caption(QString::fromUtf8("Selvangivelse og skat..."))
                                 .Menu(perioden);
    QMenu *sidsteAar
        = undermenu(funktioner, mniSidsteAarsTal, "mniSidsteAarsTal", QString::fromUtf8("Sidste &års tal..."));
    mniRegnskaber = Handling(this, "mniRegnskaber").Caption(QString::fromUtf8("Regnskaber...")).Menu(sidsteAar);
    mniProduktionsgrenstal
        = Handling(this, "mniProduktionsgrenstal").Caption(QString::fromUtf8("Internt regnskab...")).Menu(sidsteAar);
    mniSkatter = Handling(this, "mniSkatter").Caption(QString::fromUtf8("Skatter...")).Menu(sidsteAar);
    mniNotater = Handling(this, "mniNotater")
                     .Caption(QString::fromUtf8("&Notater oversigt"))
                     .Shortcut(Qt::CTRL | Qt::Key_N)
                     .Menu(funktioner)
                     .ShortcutContext(Qt::WindowShortcut)
                     .IFormen()
                     .Kald([this] { NotaterOversigt(); });
    mniKontroller = Handling(this, "mniKontroller")
                        .Dialog()
                        .Caption(QString::fromUtf8("Kon&troller oversigt"))
                        .Shortcut(Qt::CTRL | Qt::Key_Q)
                        .Menu(funktioner)
                        .ShortcutContext(Qt::WindowShortcut)
                        .IFormen()
                        .Kald([this] { KontrollerOversigt(); });
    mniSted = Handling(this, "mniSted")
                  .Caption(QString::fromUtf8("&Steder"))
                  .Shortcut(Qt::CTRL | Qt::Key_S)
                  .Menu(funktioner)
                  .ShortcutContext(Qt::WindowShortcut)
                  .IFormen()
                  .Kald([this] { Steder(); });
    mniRapportgenerator = Handling(this, "mniRapportgenerator")
                              .Dialog()
                              .Caption(QString::fromUtf8("Rapportgenerator ..."))
                              .Menu(funktioner)
                              .Kald([this] { VisRapportgenerator(this, fmErrorPanel); });

    using TBetegnelse = supplerendeoplysninger::SupplOplDialogbetegnelse;
    // These actions differ only in the two numbers they pass on, so one loop connects them.
    // Venstre goes unchanged to VisSupplerendeOplysninger as its second argument, 5 or -1.
    const struct
    {
        QAction *Punkt;
        int Betegnelse;
        int Venstre;
    } supplerende[] = {
        {mniBeregningerogudskrifter1, int(TBetegnelse::ST_BEREGNINGER), 5},
        {mniISfordeling, int(TBetegnelse::STAMDATA_IS_FORDELING), -1},
        {mniBeregningerogudskrifter2, int(TBetegnelse::PERIODENS_DATA_BERUD_BEREGNINGER), 5},
        {frmAfsnitOgNoterProdopldrift1Click1, int(TBetegnelse::P_MA), -1},
        {mniSelvangivelseogskat, int(TBetegnelse::PERIODENS_DATA_SELVANG_SKAT), 5},
        {mniRegnskaber, int(TBetegnelse::SAT_S_LANDBRUG), 5},
        {mniSkatter, int(TBetegnelse::SAT_SKATTER), 5},
    };
    for (const auto &s : supplerende) {
        // The numbers are copied into the lambda, because the table is a local variable that is
        // gone by the time a menu item is chosen.
        connect(s.Punkt, &QAction::triggered, this, [this, betegnelse = s.Betegnelse, venstre = s.Venstre] {
            TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(betegnelse, venstre, this);
        });
    }
    // This item is kept out of the table because its dialog depends on the chart of accounts in
    // use when it is chosen: chart 5 opens SAT_PG_F_UOPD, another chart SAT_PG_UOPD. A value in
    // the table would be fixed when the menu is built.
    connect(mniProduktionsgrenstal, &QAction::triggered, this, [this] {
        TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(
            int(SystemKlasse()->aktuelKontoplan() == 5 ? TBetegnelse::SAT_PG_F_UOPD : TBetegnelse::SAT_PG_UOPD), 5,
            this);
    });
}

void TfrmBestilling::OpretPopupmenu()
{
    pmPopupmenu = new QMenu(this);
    pmPopupmenu->setObjectName(QStringLiteral("pmPopupmenu"));
    // Punkt is a reference to the member pointer, so the assignment in the loop sets pmiSletlinie
    // and the others. It works through a const row because const does not reach what a reference
    // member refers to.
    const struct
    {
        QAction *&Punkt;
        const char *Navn;
        const char *Titel;
        QAction *Tvilling;
    } punkter[] = {
        {pmiSletlinie, "pmiSletlinie", "Slet linie", mniSletlinie},
        {pmiFortryd, "pmiFortryd", "Fortryd", mniFortryd},
        {pmiStartbestilling, "pmiStartbestilling", "Start bestilling", mniStartbestilling},
        {pmiOverfrbestilling, "pmiOverfrbestilling", "Overfør bestilling", mniOverfrbestilling},
        {pmiSletvalgteudskrifter, "pmiSletvalgteudskrifter", "Slet valgte udskrifter", mniSletvalgteudskrifter},
    };
    for (const auto &p : punkter) {
        p.Punkt = Handling(this, p.Navn)
                      .Caption(QString::fromUtf8(p.Titel))
                      .Shortcut(p.Tvilling->shortcut())
                      .Menu(pmPopupmenu);
        // The twin's short-cut is only shown here; the twin answers the keys.
        p.Punkt->setShortcutContext(Qt::WidgetShortcut);
        // The pop-up item has no command of its own but triggers its twin, so a change to the
        // twin's command covers both ways in.
        connect(p.Punkt, &QAction::triggered, p.Tvilling, &QAction::trigger);
    }
    // Both grids share one menu, so its commands do not depend on which grid it was opened from.
    // "Slet linie" works on the current ready printout also when the menu was opened over the open
    // orders.
    grBestilling->SetPopupMenu(pmPopupmenu);
    grValgteUdskrifter->SetPopupMenu(pmPopupmenu);
}

void TfrmBestilling::OpretVaerktoejslinie()
{
    using namespace Q27Layout;
    contolbarMain = NyControlBar(this, "contolbarMain", mniVaerktoejslinie, false);
    // The short-cut below each button is a plain text and is not read from the action. A short-cut
    // changed in OpretMenu has to be changed here as well, or the tool bar shows the old keys.
    const auto knap = [](TControl<TQ27SpeedButton> Knap, const char *Titel, QAction *Punkt, const char *Genvej) {
        return Column({Vaerktoejsknap(Knap, Punkt, QString::fromUtf8(Titel)),
                          Label(QLatin1String(Genvej)).Align(Qt::AlignHCenter)})
            .Spacing(0);
    };
    Build(contolbarMain,
        Row({
                knap(Q27_CONTROL(sbKontroller), "Kontroller", mniKontroller, "Ctrl+Q"),
                knap(Q27_CONTROL(sbNotater), "Notater", mniNotater, "Ctrl+N"),
                knap(Q27_CONTROL(sbStartbestilling), "Start bestilling", mniStartbestilling, "Ctrl+B"),
                knap(Q27_CONTROL(sbOverfrbestilling), "Overfør bestilling", mniOverfrbestilling, "Ctrl+F"),
                knap(Q27_CONTROL(sbBestillingsnumre), "Bestillingsnr.", mniBestillingsnumre, "Ctrl+Alt+B"),
                knap(Q27_CONTROL(sbSamlebestillinger), "Samlebest.", mniSamlebestillinger, "Ctrl+Alt+S"),
                knap(Q27_CONTROL(sbAfsnitnoter), "Afsnit/noter", mniAfsnitnoter, "Ctrl+A"),
                knap(Q27_CONTROL(sbTekstersumlinier), "Tekst/sumlinier", mniTekstersumlinier, "Ctrl+T"),
                knap(Q27_CONTROL(sbUdskrifteroversigt), "Udskrifter-oversigt", mniUdskrifteroversigt, "Ctrl+O"),
                knap(Q27_CONTROL(sbOpgaveoversigt), "Opgave-oversigt", mniOpgaveoversigt, "Ctrl+P"),
                Stretch(1),
            })
            .Margins(2)
            .Spacing(6));
}

void TfrmBestilling::OpretGrids()
{
    // Each controller gets an edit session of its own, so a change in one grid or in the period
    // bar is kept apart from changes in the others.
    Q27_CONTROLLER(pocOpsaetning)
        .Class(QStringLiteral("TBestillingOpsaetningStateCO"))
        .Session(Q27_SESSION(esOpsaetning))
        .Owner(this);
    Q27_CONTROLLER(pocBestilling)
        .Class(QStringLiteral("TBestillingStateCO"))
        .Session(Q27_SESSION(esBestilling))
        .Owner(this);
    Q27_CONTROLLER(pocUdgave).Class(QStringLiteral("TUdgaveStateCO")).Session(Q27_SESSION(esUdgave)).Owner(this);
    Q27_CONTROLLER(pocBestillingValgt)
        .Class(QStringLiteral("TBestillingStateCO"))
        .Session(Q27_SESSION(esBestillingValgt))
        .Owner(this);

    // The grid member is passed by reference and set here. The grid is created without a parent
    // and gets one when the constructor lays it out in its group box, so a grid made here must
    // also be placed in the layout.
    const auto grid
        = [](TQ27Grid *&Grid, const char *Navn, std::span<const TQ27Kolonne> Kolonner, TKOVObjectController *Poc) {
              Grid = new TQ27Grid;
              Grid->setObjectName(QLatin1String(Navn));
              TilfoejKolonner(Grid, Kolonner);
              Grid->Loaded();
              Grid->BrugSkaermensSkrift();
              Grid->SetKOVLookupObjectController(Poc);
              Grid->SetKOVEditable(true);
              Grid->SetKOVMaintainEmptyLine(false);
          };
    grid(grBestilling, "grBestilling", kAabneKolonner, pocBestilling);
    grid(grUdgaver, "grUdgaver", kUdgaveKolonner, pocUdgave);
    grid(grValgteUdskrifter, "grValgteUdskrifter", kValgteKolonner, pocBestillingValgt);
    grBestilling->SetKOVAutoCommit(true);
    grValgteUdskrifter->SetKOVAutoCommit(true);
    for (const char *egenskab : {"periodeFra", "periodeTil", "sidsteAarFra", "sidsteAarTil"})
        grValgteUdskrifter->FindColumn(QLatin1String(egenskab))->FourDigitsYear = false;
    // The detail columns show once the property's choice says so.
    for (const char *egenskab : kDetaljeKolonner)
        grValgteUdskrifter->FindColumn(QLatin1String(egenskab))->SetVisible(false);
    grBestilling->FindColumn(QStringLiteral("kunLogninger"))->SetVisible(false);
    // Each grid is reloaded once, after its last change of columns, and not for each column.
    // VisDetaljeKolonner and TilpasNiveau follow the same pattern.
    grBestilling->ReloadColumns();
    grValgteUdskrifter->ReloadColumns();
    // Items and values are the same list, so the letter shown in the cell is also the one stored
    // in the property.
    const auto combo = [this](const char *Egenskab, const QStringList &Vaerdier) {
        TObjectColumn *kolonne = grValgteUdskrifter->FindColumn(QLatin1String(Egenskab));
        kolonne->ColButtonStyle = cbsCombo;
        kolonne->ComboItems = Vaerdier;
        kolonne->ComboValues = Vaerdier;
        kolonne->ComboImmediateUpdate = true;
    };
    combo("maerke", {QString(), QStringLiteral("U"), QStringLiteral("K")});
    combo("overfoer", {QString(), QStringLiteral("J")});

    // Of the open orders' columns "kunLogninger" alone can be edited, and then with update access
    // at this level and a user type of 30 or lower. The colour callback below greys by column only
    // and does not look at the access.
    grBestilling->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt
            = HarOpdateringsAdgang(FNiveau, false) && Egenskab == QLatin1String("kunLogninger") && BrugerType() <= 30;
    });
    grBestilling->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (Egenskab != QLatin1String("kunLogninger"))
            Baggrund = kIkkeRedigerbar;
    });
    grUdgaver->SetOnDblClick([this](QObject *) { mniAfsnitnoter->trigger(); });
    // An edition can be ticked while there is a current open order, since DanNyeBestillinger makes
    // its new orders as copies of that one. The pointer counts as true when it is not null.
    grUdgaver->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Egenskab == QLatin1String("valgt") && AktuelBestilling();
    });
    grUdgaver->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (Egenskab != QLatin1String("valgt"))
            Baggrund = kIkkeRedigerbar;
    });
    grValgteUdskrifter->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
            Tilladt = MaaRedigereValgt(dynamic_cast<TBestillingStateCO *>(Obj), Egenskab);
        });
    // The colour asks the same method as the edit test above, so a cell that looks locked is
    // locked for the same user, level and order number. A new rule belongs in MaaRedigereValgt,
    // where both see it.
    grValgteUdskrifter->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
            if (!MaaRedigereValgt(dynamic_cast<TBestillingStateCO *>(Obj), Egenskab))
                Baggrund = kIkkeRedigerbar;
        });
    grValgteUdskrifter->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int GridCol, QVariant &Value) {
        const auto *bestilling = dynamic_cast<TBestillingStateCO *>(Obj);
        if (GridCol != 3 || !bestilling)
            return;
        // An edition without a name shows its letter instead: edition A with no name gives "A" in
        // both columns.
        Value = bestilling->udgaveNavn().isEmpty() ? QString(bestilling->udgave()) : bestilling->udgaveNavn();
    });

    timerUdgaver = new QTimer(this);
    timerUdgaver->setObjectName(QStringLiteral("timerUdgaver"));
    // Starting a running timer begins its interval again, so stepping quickly through ten orders
    // gives one read of editions, for the order where the cursor stops, and not ten calls to the
    // server.
    timerUdgaver->setSingleShot(true);
    timerUdgaver->setInterval(UdgaveForsinkelse);
    connect(timerUdgaver, &QTimer::timeout, this, [this] { HentUdgaver(); });
    // The flag spares the panel for one change here: a change while it is true keeps the message
    // and sets the flag to false, and the next change clears the panel. The timer starts in both
    // cases, since the editions belong to the current order.
    pocBestilling->SetOnKOVChange([this](QObject *) {
        timerUdgaver->start();
        if (!FBevarFejl)
            fmErrorPanel->RydFejl();
        FBevarFejl = false;
    });
    // Unlike the handler above, this one reads the flag without resetting it, so a move among the
    // ready printouts does not use up the protection of a message.
    pocBestillingValgt->SetOnKOVChange([this](QObject *) {
        if (!FBevarFejl)
            fmErrorPanel->RydFejl();
    });

    esBestillingValgt->SetOnKOVValidateSession([this](QObject *, TKOVForretningsKlasse *&Obj, TKOVError *&Fejl) {
        // A failed save can move the cursor back to the refused row, which would clear the very
        // message that explains it. The flag holds the panel during the save and gets its earlier
        // value back afterwards.
        const QScopedValueRollback<bool> bevar(FBevarFejl, true);
        // The returned bool is not used here. The session learns of a failure through Fejl and
        // Obj, which the method fills in.
        GemValgtUdskrift(Fejl, Obj);
    });
    for (TKOVEditSession *session : {esBestilling, esBestillingValgt}) {
        VisRaekkefejl(session, fmErrorPanel);
    }
}

// Answers -1 at the levels K and L and when no member is chosen, so the result can go straight
// into a facade call without a null test at the caller.
int TfrmBestilling::SystemNummer() const
{
    const TSystemKlasse *system = SystemKlasse();
    if (FNiveau != QLatin1Char('E') || !system || !system->aktueltMedlem())
        return -1;
    return system->aktueltMedlem()->systemNummer();
}

// Together with SystemNummer this says whose orders a call is about: level L gives -1 and -1,
// level K the district and -1, and level E the district and the system number. The facade calls
// for orders take the pair, so the two methods must follow the same levels.
int TfrmBestilling::KredsNummer() const
{
    return FNiveau == QLatin1Char('L') ? -1 : SystemKlasse()->aktuelKredsnr();
}

// Answers null when there is no current row, since a dynamic_cast of null is null. The callers
// therefore test the result before they use it.
TBestillingStateCO *TfrmBestilling::AktuelBestilling() const
{
    return dynamic_cast<TBestillingStateCO *>(pocBestilling->CurrentObject());
}

TBestillingStateCO *TfrmBestilling::AktuelValgt() const
{
    return dynamic_cast<TBestillingStateCO *>(pocBestillingValgt->CurrentObject());
}

// Takes away what a level lacks and does not turn it on again, so it suits one run from the
// constructor, after FNiveau has been settled and the menus, grids and layout exist.
void TfrmBestilling::TilpasNiveau()
{
    const bool ejendom = FNiveau == QLatin1Char('E');
    lbNavn->setText(ejendom               ? QStringLiteral("Bestilling af udskrift Ejendom")
            : FNiveau == QLatin1Char('L') ? QStringLiteral("Bestilling af udskrift Land")
                                          : QStringLiteral("Bestilling af udskrift Kreds"));
    QFont skrift = lbNavn->font();
    skrift.setPointSize(ejendom ? 16 : 18);
    skrift.setBold(true);
    lbNavn->setFont(skrift);
    mniBestillingsnumre->setEnabled(!ejendom);
    mniSamlebestillinger->setEnabled(FNiveau == QLatin1Char('K'));
    // Level E keeps the rest as it was built. What follows is for districts and the national
    // level.
    if (ejendom)
        return;
    for (QWidget *w : {static_cast<QWidget *>(edSidsteAarsTalFra), static_cast<QWidget *>(edSidsteAarsTalTil)})
        w->setEnabled(false);
    // The labels of the two fields have no members of their own, so they are found through the
    // field they are buddy to and greyed together with it.
    for (QLabel *label : panTop->findChildren<QLabel *>()) {
        if (label->buddy() == edSidsteAarsTalFra || label->buddy() == edSidsteAarsTalTil)
            label->setEnabled(false);
    }
    for (QRadioButton *knap : {rbAktive, rbRelevante, rbAlle})
        knap->hide();
    mniVisDetaljer->setChecked(false);
    // A disabled action does not answer its short-cut either, so F9 and F12, for instance, do
    // nothing at these levels. The radio buttons hidden above stay on "Aktive" as a result.
    for (QAction *punkt :
        {mniVisDetaljer, mniViskontokort, mniProdgreneResultat, mniToggle, mniOpgaveoversigt, mniMomstilsvar,
            mniStamdata, mniPeriodensData, mniSidsteAarsTal, mniNotater, mniKontroller, mniSted, mniRapportgenerator})
        punkt->setEnabled(false);
    grBestilling->FindColumn(QStringLiteral("kunLogninger"))->SetVisible(false);
    for (const char *egenskab : kKunEjendomKolonner)
        grValgteUdskrifter->FindColumn(QLatin1String(egenskab))->SetVisible(false);
    grBestilling->ReloadColumns();
    grValgteUdskrifter->ReloadColumns();
}

// Called by HentAabneBestillinger, so the access is asked for anew at each load of the open
// orders. The pop-up twins are not set here but follow in UpdateControlStates, and the start
// button is set together with its menu item.
void TfrmBestilling::TilpasMenuer()
{
    const bool adgang = HarOpdateringsAdgang(FNiveau, false);
    for (QAction *punkt : {mniSletlinie, mniFortryd, mniStartbestilling, mniOverfrbestilling, mniSletvalgteudskrifter})
        punkt->setEnabled(adgang);
    pbStart->setEnabled(adgang);
}

// The tests go from the general to the particular, and the first one that refuses decides: order
// and access, columns that are for show, the user type, the order number, and at last the table of
// options. Both the edit test and the cell colour of the ready printouts rest on the answer.
bool TfrmBestilling::MaaRedigereValgt(const TBestillingStateCO *Bestilling, const QString &Egenskab) const
{
    if (!Bestilling || !HarOpdateringsAdgang(FNiveau, false))
        return false;
    static const QStringList aldrig = {QStringLiteral("bestillingsNummer"), QStringLiteral("udskriftsNavn"),
        QStringLiteral("udgave"), QString(), QStringLiteral("periodeFra"), QStringLiteral("periodeTil"),
        QStringLiteral("sidsteAarFra"), QStringLiteral("sidsteAarTil")};
    if (aldrig.contains(Egenskab))
        return false;
    // User types above 30 are kept from these three properties whatever the order number is, so
    // this stands before the tests of numbers.
    if (BrugerType() > 30
        && (Egenskab == QLatin1String("overfoer") || Egenskab == QLatin1String("landmandKode")
            || Egenskab == QLatin1String("kunLogninger")))
        return false;
    const int n = Bestilling->bestillingsNummer();
    // Order 705 shows how the tests share the work: "kunLogninger" is refused just below, "maerke"
    // is refused by the table, whose intervals end before 700, and "passiv" passes both and can be
    // edited.
    const bool udenValg = n == 570 || n == 420 || (n >= 700 && n <= 799);
    if (udenValg
        && (Egenskab == QLatin1String("overfoer") || Egenskab == QLatin1String("udenKontonr")
            || Egenskab == QLatin1String("sidsteAarsSpec") || Egenskab == QLatin1String("kunLogninger")))
        return false;
    for (const TValgfriKolonne &kolonne : kValgfrieKolonner) {
        if (Egenskab != QLatin1String(kolonne.Egenskab))
            continue;
        // One interval that holds the number is enough. For "kunLogninger" 545 lies in 540 to 549
        // and is accepted, while 530 falls between 519 and 540 and ends at the refusal after the
        // loop.
        for (const TNummerInterval &interval : kolonne.Numre) {
            if (n >= interval.Fra && n <= interval.Til)
                return true;
        }
        return false;
    }
    // Reached by properties without an entry in the table, such as "passiv" and "landmandKode",
    // which then can be edited for the order number at hand.
    return true;
}

void TfrmBestilling::HentOpsaetning()
{
    // The controller must let go before the object is freed, or the period bar would be left with
    // a dangling pointer while the server is asked.
    pocOpsaetning->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FOpsaetning);
    FOpsaetning = nullptr;
    FHarOpsaetning = false;
    // Only an estate has a set-up on the server. At the other levels the method goes straight on
    // to the empty object below.
    if (FNiveau == QLatin1Char('E')) {
        const int system = SystemNummer();
        try {
            KaldOgVisFejl(fmErrorPanel,
                [&] {
                    FOpsaetning = MedGenforsoeg(
                        [system] { return SystemKlasse()->bestillingsModulFacade()->opsaetBestilling(system); });
                },
                {.Ryd = true, .KastUdenFejl = false});
        } catch (const std::exception &) {
            // An exception that gets out of KaldOgVisFejl is turned into a message that names the
            // call and the system number. The constructor calls this method, so an exception let
            // through would keep the form from opening.
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(
                QString(), 0, QStringLiteral("Fejl i bestillingsModulFacade.opsaetBestilling(%1)").arg(system)));
            VisFejl(fmErrorPanel, fejl.get());
        }
        // An answer of null without an error would otherwise pass unseen. When the panel already
        // shows an error, that one is kept and nothing is added.
        if (!FOpsaetning && !fmErrorPanel->HarFejl()) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(
                QString(), 0, QStringLiteral("Fejl. bestillingsModulFacade.hentBestillingOpsaetning returnerer nil")));
            VisFejl(fmErrorPanel, fejl.get());
        }
        // This has to be noted before the empty object is created below, since after that
        // FOpsaetning is set in either case. DanNyeBestillinger uses the flag to tell a set-up
        // from the server from one that merely holds typed dates.
        FHarOpsaetning = FOpsaetning != nullptr;
    }
    // Without a set-up the period bar holds what the user types.
    if (!FOpsaetning)
        FOpsaetning = CreateNew<TBestillingOpsaetningStateCO>();
    // The form owns the object and the controller only points at it. It is freed at the next call
    // of this method or in the destructor.
    pocOpsaetning->SetObject(FOpsaetning);
    if (!FHarOpsaetning)
        return;
    // The start number is taken over when all four dates are present. If one is missing, the panel
    // tells so and FStartBestillingsNummer keeps its earlier value.
    if (HarDato(FOpsaetning->periodeFra()) && HarDato(FOpsaetning->periodeTil()) && HarDato(FOpsaetning->sidsteAarFra())
        && HarDato(FOpsaetning->sidsteAarTil()))
        FStartBestillingsNummer = FOpsaetning->startBestillingsNummer();
    else
        VisFejl(fmErrorPanel, OpsaetningUdenDatoer);
}

void TfrmBestilling::HentAabneBestillinger()
{
    // The access is settled before the read, so the menus are right also when the read fails and
    // the method returns early.
    TilpasMenuer();
    // The views are numbered 0 for active, 1 for relevant and 2 for all. At the levels K and L the
    // buttons are hidden with "Aktive" checked, so 0 is sent there.
    const int valg = rbAktive->isChecked() ? 0 : rbRelevante->isChecked() ? 1 : 2;
    const int kreds = KredsNummer();
    const int system = SystemNummer();
    TKOVObjectList *liste
        = LaesBestillingsListe(fmErrorPanel, QStringLiteral("listAabneBestillingsNumre(%1, %2)").arg(kreds).arg(system),
            [=] { return SystemKlasse()->bestillingsModulFacade()->listAabneBestillingsNumre(kreds, system, valg); });
    // Without a list the grid keeps the rows it had, and the cursor and the timer are left alone.
    if (!liste)
        return;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    grBestilling->ShowList(liste);
    // The search goes through the grid's own list, as RowOfObject needs an object that the grid
    // shows.
    const TKOVObjectList *vist = grBestilling->GetObjectList();
    for (int i = 0; i < vist->Count(); ++i) {
        auto *bestilling = static_cast<TBestillingStateCO *>(vist->Items(i));
        // The cursor goes to the first row in list order whose number reaches the start number:
        // with 500 as start and the rows 420, 501 and 510 it stops at 501. If no row reaches it,
        // the cursor stays where ShowList left it.
        if (bestilling->bestillingsNummer() >= FStartBestillingsNummer) {
            grBestilling->GotoCell(grBestilling->Col(), grBestilling->RowOfObject(bestilling));
            break;
        }
    }
    // Started here as well as in the change handler, so the editions are read again even if the
    // reload gives no change of the current order. If the handler has started the timer already,
    // this only begins the interval again, and one read follows.
    timerUdgaver->start();
}

void TfrmBestilling::HentValgteUdskrifter()
{
    const int kreds = KredsNummer();
    const int system = SystemNummer();
    TKOVObjectList *liste = LaesBestillingsListe(fmErrorPanel,
        QStringLiteral("listValgteUdskrifter(%1, false, %2)").arg(kreds).arg(system),
        [=] { return SystemKlasse()->bestillingsModulFacade()->listValgteUdskrifter(kreds, false, system); });
    if (!liste)
        return;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    grValgteUdskrifter->ShowList(liste);
    // An empty list is a valid answer that gets a message of its own. It differs from a null list,
    // which returned above.
    if (liste->Count() == 0) {
        VisFejl(fmErrorPanel, IngenKlarListe);
        // Without the flag the next change of the current open order would clear the message,
        // perhaps before the user has seen it.
        FBevarFejl = true;
    }
}

void TfrmBestilling::HentUdgaver()
{
    timerUdgaver->stop();
    const TBestillingStateCO *bestilling = AktuelBestilling();
    // With no current order -1 is sent as the number, and the answer is shown as for another
    // order, so the grid does not keep the editions of the order that was current before.
    const int nummer = bestilling ? bestilling->bestillingsNummer() : -1;
    const int kreds = KredsNummer();
    const int system = SystemNummer();
    TKOVObjectList *liste = LaesBestillingsListe(fmErrorPanel,
        QStringLiteral("listUdgaver(%1, %2, %3)").arg(nummer).arg(kreds).arg(system),
        [=] { return SystemKlasse()->bestillingsModulFacade()->listUdgaver(nummer, kreds, system); });
    if (!liste)
        return;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // The ticks are cleared before the list is shown, so each read begins with no edition chosen
    // and ticks made for one order are not carried over to the next.
    for (TObject *obj : *liste)
        static_cast<TUdgaveStateCO *>(obj)->Setvalgt(false);
    grUdgaver->ShowList(liste);
}

void TfrmBestilling::SkiftVisning(QRadioButton *Knap)
{
    // The button has to be checked before the load, because HentAabneBestillinger reads the view
    // from the radio buttons. For a click the button is checked already, and for F9 this line does
    // it.
    Knap->setChecked(true);
    HentAabneBestillinger();
    grBestilling->setFocus();
}

// Stores the current ready printout on the server. It answers true when the row is stored or when
// there is none; on a refusal it answers false, with the error in Fejl and the row it belongs to
// in Obj.
bool TfrmBestilling::GemValgtUdskrift(TKOVError *&Fejl, TKOVForretningsKlasse *&Obj)
{
    TBestillingStateCO *bestilling = AktuelValgt();
    if (!bestilling)
        return true;
    const int kreds = KredsNummer();
    const int system = SystemNummer();
    try {
        const TTimeglas timeglas;
        MedGenforsoeg(
            [&] { SystemKlasse()->bestillingsModulFacade()->opdaterValgtUdskrift(kreds, bestilling, system); });
        return true;
    } catch (const EInvalidStateException &E) {
        // FAfvist owns the error, and Fejl only points at it, so the pointer holds until the next
        // refused save replaces it. An error local to this block would be gone before the session
        // could show it.
        FAfvist.reset(TKOVError::CreateCode(E.propertyName(), E.errorCode(), QString()));
        SystemKlasse()->GetErrorText(FAfvist.get());
        const TKOVObjectList *raekker = grValgteUdskrifter->GetObjectList();
        for (TObject *o : *raekker) {
            auto *raekke = static_cast<TBestillingStateCO *>(o);
            // The server names the refused object by its id, which need not be the current row.
            // The row gets a clone, since the original stays with FAfvist.
            if (raekke->id() == E.objectID()) {
                Obj = raekke;
                raekke->SetError(FAfvist->Clone());
            }
        }
        // If no row has that id and the caller gave no object, the current row stands for the
        // error, so the session has a row to point at.
        if (!Obj)
            Obj = bestilling;
        Fejl = FAfvist.get();
        grValgteUdskrifter->setFocus();
    } catch (const EKOVSaveException &E) {
        // The error belongs to the exception and disappears with it after this block, so FAfvist
        // keeps a clone.
        FAfvist.reset(KaldetsFejl(E) ? KaldetsFejl(E)->Clone() : nullptr);
        Fejl = FAfvist.get();
        Obj = bestilling;
    }
    return false;
}

bool TfrmBestilling::ValiderDato(TQ27ObjectDateEdit *Edit)
{
    // An empty field is accepted, as is a disabled one. Whether a date is needed is a matter for
    // the callers, not for this check.
    if (Edit->text().trimmed().isEmpty() || !Edit->isEnabled())
        return true;
    try {
        // StoreText throws when the text cannot be read as a date. The field then gets the focus
        // back, so the user stands where the correction is needed.
        Edit->StoreText();
        return true;
    } catch (const EKOVInvalidValue &) {
        VisFejl(fmErrorPanel, UlaeseligDato);
        Edit->setFocus();
        return false;
    }
}

bool TfrmBestilling::ValiderPeriode(TQ27ObjectDateEdit *Fra, TQ27ObjectDateEdit *Til)
{
    const TKOVDate *fra = Fra->GetDate();
    const TKOVDate *til = Til->GetDate();
    // A period with a date missing is accepted, since there is nothing to compare. With both dates
    // the end has to be later: a period that starts and ends on the same day is refused.
    if (!HarDato(fra) || !HarDato(til) || til->AsInteger() > fra->AsInteger())
        return true;
    const std::unique_ptr<TKOVError> fejl(
        TKOVError::CreateCode(Fra->KOVObjectProperty(), PeriodeSlutterFoerStart, QString()));
    SystemKlasse()->GetErrorText(fejl.get());
    VisFejl(fmErrorPanel, fejl.get());
    Fra->setFocus();
    return false;
}

bool TfrmBestilling::ValiderPeriodeBar()
{
    // The texts of the fields are stored first, because the comparison below reads the stored
    // dates and not the texts. The loop stops at the first unreadable field, so a later one does
    // not take the focus from it.
    for (TQ27ObjectDateEdit *edit : {edPeriodeFra, edPeriodeTil, edSidsteAarsTalFra, edSidsteAarsTalTil}) {
        if (!ValiderDato(edit))
            return false;
    }
    // The periods are compared from left to right, and the second is skipped when the first fails.
    // Outside level E the period for last year is left out, as in the check on a change of focus.
    return ValiderPeriode(edPeriodeFra, edPeriodeTil)
        && (FNiveau != QLatin1Char('E') || ValiderPeriode(edSidsteAarsTalFra, edSidsteAarsTalTil));
}

// Makes one new order for each ticked edition of the current open order. With A and J ticked for
// order 510 the list holds two copies of 510, one with edition A and one with J. The caller frees
// the list; it is empty, not null, when no order is current or nothing is ticked.
TKOVObjectList *TfrmBestilling::DanNyeBestillinger()
{
    auto *nye = new TKOVObjectList;
    TBestillingStateCO *aaben = AktuelBestilling();
    if (!aaben)
        return nye;
    const int n = aaben->bestillingsNummer();
    for (TObject *o : *grUdgaver->GetObjectList()) {
        const auto *udgave = static_cast<TUdgaveStateCO *>(o);
        if (!udgave->valgt())
            continue;
        TBestillingStateCO *ny = CreateNew<TBestillingStateCO>();
        // The copy comes first and the edition and the dates are set on top of it. In the opposite
        // order Assign would overwrite them with those of the open order.
        ny->Assign(aaben);
        ny->Setudgave(udgave->udgave());
        // With a set-up from the server its four dates replace those of the open order. At level E
        // without a set-up neither branch is taken, and the copy keeps the dates it was made with.
        if (FHarOpsaetning) {
            ny->SetperiodeFra(FOpsaetning->periodeFra());
            ny->SetperiodeTil(FOpsaetning->periodeTil());
            ny->SetsidsteAarFra(FOpsaetning->sidsteAarFra());
            ny->SetsidsteAarTil(FOpsaetning->sidsteAarTil());
        } else if (FNiveau != QLatin1Char('E')) {
            // These numbers keep the period of the open order even when the period bar is filled
            // in, as they are left out of the assignment below.
            const bool egenPeriode = n == 110 || n == 126 || n == 140 || n == 226 || n == 245 || n == 274;
            // The typed period is used as a whole or not at all: with only one of the dates filled
            // in, the copy keeps both of its own.
            if (HarDato(edPeriodeFra->GetDate()) && HarDato(edPeriodeTil->GetDate()) && !egenPeriode) {
                ny->SetperiodeFra(edPeriodeFra->GetDate());
                ny->SetperiodeTil(edPeriodeTil->GetDate());
            }
            // Order 140 lies between the two rules. It keeps its own start, because it is in the
            // list above, but takes its end from the period bar when one is typed there.
            if (n == 140 && HarDato(edPeriodeTil->GetDate()))
                ny->SetperiodeTil(edPeriodeTil->GetDate());
        }
        nye->Add(ny);
    }
    return nye;
}

// Checks each new order with the server before the transfer. False means that there was nothing to
// transfer; refused orders still give true, with their errors collected in Afvist for the caller
// to show.
bool TfrmBestilling::AflusBestillinger(const TKOVObjectList *Bestillinger, TMultiError *Afvist)
{
    if (Bestillinger->Count() == 0) {
        VisFejl(fmErrorPanel, IntetValgt);
        return false;
    }
    const int kreds = KredsNummer();
    const int system = SystemNummer();
    for (TObject *o : *Bestillinger) {
        auto *bestilling = static_cast<TBestillingStateCO *>(o);
        // The try block stands inside the loop, so a refusal of one order does not keep the others
        // from being checked.
        try {
            const TTimeglas timeglas;
            MedGenforsoeg(
                [&] { SystemKlasse()->bestillingsModulFacade()->aflusBestilling(bestilling, kreds, system); });
        } catch (const EKOVSaveException &E) {
            // A refused line is shown; the transfer goes ahead, and the server leaves that line out.
            if (const TKOVError *fejl = KaldetsFejl(E))
                Afvist->AddError(fejl->Clone());
        }
    }
    return true;
}

// Shows refusals as errors and the server's messages as warnings. Either argument may be null or
// empty and is then passed over, so StartBestilling can call it with messages alone.
void TfrmBestilling::VisMeddelelser(const TMultiError *Afvist, const TMultiError *Meddelelser)
{
    const bool afvisninger = Afvist && Afvist->Count() > 0;
    if (afvisninger)
        fmErrorPanel->VisFejlOgPanel(Afvist, TfmErrorPanel::tyFejl, true);
    // The last argument is true for whichever list is shown first and false for warnings that come
    // after refusals.
    if (Meddelelser && Meddelelser->Count() > 0)
        fmErrorPanel->VisFejlOgPanel(Meddelelser, TfmErrorPanel::tyAdvarsel, !afvisninger);
    // A refused line may be reported both by the check and by the transfer, so duplicates are
    // removed once both lists are in the panel.
    fmErrorPanel->FjernDubletter();
}

bool TfrmBestilling::BekraeftAdvarsler(TMultiError *Advarsler, TQ27Grid *Grid)
{
    // The question works with the rows of a grid, and a move of the cursor would clear the panel.
    // The flag holds its messages until the user has answered.
    const QScopedValueRollback<bool> bevar(FBevarFejl, true);
    return BekraeftBestillingsAdvarsler(Advarsler, Grid);
}

// Transfers the ticked editions to the ready printouts in steps: check the period bar, store the
// rows being typed, build the new orders, have each one checked, and then transfer them all in one
// call. The grids are loaded again only after a transfer that went through.
void TfrmBestilling::OverfoerBestilling()
{
    if (!mniOverfrbestilling->isEnabled() || !ValiderPeriodeBar())
        return;
    // Made after the check of the period bar, so a refused date keeps the focus that the check
    // gave it. From here on each way out, an error included, ends in the open orders.
    const auto fokus = qScopeGuard([this] { grBestilling->setFocus(); });
    // A tick just made may still be in the cell being edited. Storing the rows first puts it in
    // the edition object, where DanNyeBestillinger looks for it.
    if (!grValgteUdskrifter->UpdateCurrentRow() || !grUdgaver->UpdateCurrentRow())
        return;
    TKOVObjectList *nye = DanNyeBestillinger();
    const auto frigiv = qScopeGuard([&nye] { FreeAndNilObjectList(nye); });
    fmErrorPanel->RydFejl();
    std::unique_ptr<TMultiError> afvist(new TMultiError);
    if (!AflusBestillinger(nye, afvist.get()))
        return;
    const int kreds = KredsNummer();
    const int system = SystemNummer();
    std::unique_ptr<TMultiError> meddelelser;
    // False when the user declines the server's questions.
    bool bekraeftet = true;
    // The transfer can take two calls. The first sends false and may bring back questions; if the
    // user accepts them, the same orders are sent again with true. Without questions the first
    // call is the whole transfer.
    const auto overfoer = [&] {
        const TTimeglas timeglas;
        TMultiError *spoergsmaal = nullptr;
        TMultiError *svar = nullptr;
        MedGenforsoeg([&] {
            SystemKlasse()->bestillingsModulFacade()->overfoerBestillinger(
                spoergsmaal, nye, false, svar, kreds, system);
        });
        // The facade hands over both objects through plain pointers, so they are given owners at
        // once and are freed also if a later call throws.
        const std::unique_ptr<TMultiError> spoerg(spoergsmaal);
        meddelelser.reset(svar);
        if (spoerg && spoerg->Count() > 0) {
            if (!BekraeftAdvarsler(spoerg.get(), grBestilling)) {
                // Nothing is loaded again after a no, so the refusals and messages gathered so far
                // are shown here instead of at the end.
                VisMeddelelser(afvist.get(), meddelelser.get());
                bekraeftet = false;
                return;
            }
            TMultiError *ingen = nullptr;
            // meddelelser still owns the first answer. Were svar left pointing at it and not set
            // by the second call, the reset below would free the object and then keep the dead
            // pointer.
            svar = nullptr;
            MedGenforsoeg([&] {
                SystemKlasse()->bestillingsModulFacade()->overfoerBestillinger(ingen, nye, true, svar, kreds, system);
            });
            // The questions have been accepted, so whatever the second call returns in their place
            // is dropped. Deleting null is allowed.
            delete ingen;
            meddelelser.reset(svar);
        }
    };
    try {
        // A no from the user is not a failed call, so KaldOgVisFejl cannot report it. That is why
        // bekraeftet is tested beside its answer.
        if (!KaldOgVisFejl(fmErrorPanel, overfoer, {.Ryd = true, .KastUdenFejl = false}) || !bekraeftet)
            return;
    } catch (const Exception &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        VisFejl(fmErrorPanel, fejl.get());
        return;
    }
    HentAabneBestillinger();
    HentValgteUdskrifter();
    // Shown once the grids are loaded again, so that moving their cursors does not clear them.
    VisMeddelelser(afvist.get(), meddelelser.get());
}

// Looks among the ready printouts that are not passive, with Andre false for one with this number
// and with Andre true for one with another number. With 134 and 510 both active the two calls for
// 134 give true; with 134 alone the second gives false.
bool TfrmBestilling::AktivMed(int Nummer, bool Andre) const
{
    for (TObject *o : *grValgteUdskrifter->GetObjectList()) {
        const auto *b = static_cast<TBestillingStateCO *>(o);
        if (!b->passiv() && (Andre ? b->bestillingsNummer() != Nummer : b->bestillingsNummer() == Nummer))
            return true;
    }
    return false;
}

// Passive printouts are left out of the check, so a save still running for one of them does not
// hold up the start of the others.
bool TfrmBestilling::GemmesStadigIBaggrunden() const
{
    for (TObject *o : *grValgteUdskrifter->GetObjectList()) {
        const auto *b = static_cast<TBestillingStateCO *>(o);
        if (!b->passiv() && TDialogueSaveThreadController::ErDLFGemIGang(b->bestillingsNummer()))
            return true;
    }
    return false;
}

// Starts the ready printouts on the server, with the same two-step question as the transfer. The
// tests that need no server call come first, and the overview of printouts opens last, when no
// error stands in the panel.
void TfrmBestilling::StartBestilling()
{
    if (!mniStartbestilling->isEnabled())
        return;
    if (grValgteUdskrifter->GetObjectList()->Count() == 0) {
        VisFejl(fmErrorPanel, IngenKlar);
        return;
    }
    // Stops the start while a text of one of the printouts is still being saved in the background,
    // as the message says; the user can try again later.
    if (GemmesStadigIBaggrunden()) {
        VisFejl(fmErrorPanel, GemmesStadig);
        return;
    }
    const TTimeglas timeglas;
    // The panel is cleared before the row is stored below, so an error from that save stays
    // visible when the method returns because of it.
    fmErrorPanel->RydFejl();
    int version = 0;
    bool driverfil = false;
    // Applies where the constructor shows the test panel. For other users and levels the server
    // gets version 0 and no driver file, whatever the hidden controls hold.
    if (FNiveau == QLatin1Char('E') && BrugerType() <= 12) {
        version = cmbVersion->currentIndex();
        driverfil = cbIncludeDriverfile->isChecked();
    }
    // The call below passes no printouts, only whose they are, so the server works from what it
    // has stored. A change still being typed has to be saved first or it would not count.
    if (!grValgteUdskrifter->UpdateCurrentRow())
        return;
    const int kreds = KredsNummer();
    const int system = SystemNummer();
    const QString format = QStringLiteral("DIALOGUE");
    // False when the user declines the server's questions.
    bool bekraeftet = true;
    const auto start = [&] {
        TMultiError *spoergsmaal = nullptr;
        TMultiError *meddelelser = nullptr;
        MedGenforsoeg([&] {
            SystemKlasse()->bestillingsModulFacade()->startBestillinger(
                spoergsmaal, false, meddelelser, kreds, system, version, driverfil, format);
        });
        const std::unique_ptr<TMultiError> spoerg(spoergsmaal);
        std::unique_ptr<TMultiError> svar(meddelelser);
        // Shown before the question, so the user has the server's messages in view when answering.
        VisMeddelelser(nullptr, svar.get());
        if (spoerg && spoerg->Count() > 0) {
            if (!BekraeftAdvarsler(spoerg.get(), grValgteUdskrifter)) {
                bekraeftet = false;
                return;
            }
            TMultiError *ingen = nullptr;
            // Cleared for the same reason as in OverfoerBestilling: svar owns the first answer,
            // and the reset below must not be given that pointer again.
            meddelelser = nullptr;
            MedGenforsoeg([&] {
                SystemKlasse()->bestillingsModulFacade()->startBestillinger(
                    ingen, true, meddelelser, kreds, system, version, driverfil, format);
            });
            delete ingen;
            svar.reset(meddelelser);
            VisMeddelelser(nullptr, svar.get());
        }
    };
    try {
        if (!KaldOgVisFejl(fmErrorPanel, start, {.Ryd = true, .KastUdenFejl = false}) || !bekraeftet)
            return;
    } catch (const Exception &E) {
        // A lost server: the ready list stays as it was shown.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        VisFejl(fmErrorPanel, fejl.get());
        return;
    }
    // The server may have answered without an exception and still put errors in the panel. The
    // notice about order 134 and the overview are then left out.
    if (fmErrorPanel->HarFejl())
        return;
    // Order 134 gets a notice of its own in the panel. The overview opens only if some other
    // active printout was there: with 134 alone the notice is all the user sees, with 134 and 510
    // both follow.
    if (AktivMed(134, false)) {
        const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), Bestilt134, QString()));
        SystemKlasse()->GetErrorText(besked.get());
        fmErrorPanel->VisFejlOgPanel(besked.get(), TfmErrorPanel::tyAdvarsel, true);
    }
    if (AktivMed(134, true))
        VisUdskrifterOversigt(OversigtEfterStart);
}

void TfrmBestilling::VisUdskrifterOversigt(int Fejl)
{
    QString id = QStringLiteral("-1");
    // Fejl 0 opens the overview without a message. Another code is wrapped in an error object,
    // whose ownership goes to the overview with the unique_ptr.
    TUdskriftsController::VisOversigtDialogue(Hovedvindue(), id,
        std::unique_ptr<TKOVError>(Fejl != 0 ? TKOVError::CreateCode(QString(), Fejl, QString()) : nullptr));
}

void TfrmBestilling::SletValgteUdskrifter()
{
    if (!mniSletvalgteudskrifter->isEnabled())
        return;
    const int kreds = KredsNummer();
    const int system = SystemNummer();
    const auto slet = [&] {
        const TTimeglas timeglas;
        SystemKlasse()->bestillingsModulFacade()->sletValgteUdskrifter(kreds, system);
    };
    if (!KaldOgVisFejl(fmErrorPanel, slet, {.Ryd = true, .KastUdenFejl = false}))
        return;
    // The controller gives up its row before the lists are read, as that row belonged to the
    // printouts just deleted.
    pocBestillingValgt->SetObject(nullptr);
    // Both lists are read again, as after a transfer, so the open orders and the ready printouts
    // show the same state of the server.
    HentAabneBestillinger();
    HentValgteUdskrifter();
    grBestilling->setFocus();
}

void TfrmBestilling::SletLinie()
{
    TBestillingStateCO *bestilling = AktuelValgt();
    if (!mniSletlinie->isEnabled() || !bestilling)
        return;
    const int kreds = KredsNummer();
    const int system = SystemNummer();
    const auto slet = [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] { SystemKlasse()->bestillingsModulFacade()->sletValgtUdskrift(kreds, bestilling, system); });
    };
    if (!KaldOgVisFejl(fmErrorPanel, slet, {.Ryd = true, .KastUdenFejl = false}))
        return;
    grValgteUdskrifter->setFocus();
}

void TfrmBestilling::Fortryd()
{
    if (!mniFortryd->isEnabled())
        return;
    // Only the grid that has the focus is undone. The editions are not in the list, so with the
    // focus there, or in the period bar, the command does nothing.
    for (TQ27Grid *grid : {grBestilling, grValgteUdskrifter}) {
        if (grid->HarFokus()) {
            grid->CancelCellEdit();
            grid->RedrawCurrentRow();
            fmErrorPanel->RydFejl();
            return;
        }
    }
}

void TfrmBestilling::NulstilStatusPaaKoersler()
{
    const std::unique_ptr<TKOVError> advarsel(TKOVError::CreateCode(QString(), NulstilAdvarsel, QString()));
    SystemKlasse()->GetErrorText(advarsel.get());
    ShowKOVMessageBox(
        advarsel->Text(), QStringLiteral("Advarsel"), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONEXCLAMATION);
    const int kreds = KredsNummer();
    const int system = SystemNummer();
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            MedGenforsoeg([&] { SystemKlasse()->bestillingsModulFacade()->nulstilStatusPaaKoersler(kreds, system); });
        },
        {.Ryd = true});
}

void TfrmBestilling::AfsnitNoter()
{
    const TBestillingStateCO *bestilling = AktuelBestilling();
    // Without a current order -1 goes on to the dialog. It passes the test below, which concerns
    // 570 and the numbers from 700 to 799.
    const int nummer = bestilling ? bestilling->bestillingsNummer() : -1;
    if (nummer == 570 || (nummer >= 700 && nummer <= 799)) {
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateFmt(QString(), IngenAfsnit, QString(), {QString::number(nummer)}));
        fejl->SetStyle(48);
        SystemKlasse()->ShowError(fejl.get(), this);
        return;
    }
    const auto *udgave = dynamic_cast<const TUdgaveStateCO *>(pocUdgave->CurrentObject());
    // Used when no edition is current: user types below 30 get A, type 30 and above get J.
    // TeksterSumlinier chooses in the same way, so the limit should be changed in both places.
    const QChar forvalgt = SystemKlasse()->aktuelBrugertype() < 30 ? QLatin1Char('A') : QLatin1Char('J');
    TfrmAfsnitOgNoter::Vis(this, nummer, udgave ? udgave->udgave() : forvalgt, FNiveau);
}

void TfrmBestilling::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // The base class may ask for an update while the form is still being built. Until
    // OpretPopupmenu has run there are no pop-up items to set.
    if (!pmPopupmenu)
        return;
    const std::pair<QAction *, QAction *> tvillinger[]
        = {{pmiSletlinie, mniSletlinie}, {pmiFortryd, mniFortryd}, {pmiStartbestilling, mniStartbestilling},
            {pmiOverfrbestilling, mniOverfrbestilling}, {pmiSletvalgteudskrifter, mniSletvalgteudskrifter}};
    // The twins are copied from the menu items and not worked out again, so TilpasMenuer remains
    // the one place that decides on the access.
    for (const auto &[popup, tvilling] : tvillinger)
        popup->setEnabled(tvilling->isEnabled());
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    // Without a member the item is disabled, and the null test keeps erIS from being called.
    mniISfordeling->setEnabled(medlem && medlem->erIS());
}

void TfrmBestilling::VisDetaljeKolonner(bool Vis)
{
    // The open orders' "kunLogninger" stands for the whole set, since the columns are shown and
    // hidden together. If it already has the wanted state, the grids are not laid out anew.
    // Districts and the national level stop here, so columns that TilpasNiveau hid stay hidden.
    if (FNiveau != QLatin1Char('E') || grBestilling->FindColumn(QStringLiteral("kunLogninger"))->Visible() == Vis)
        return;
    // Moving the cursors back is no change of the user's: the panel keeps what it shows.
    const QScopedValueRollback<bool> bevar(FBevarFejl, true);
    for (const char *egenskab : kDetaljeKolonner)
        grValgteUdskrifter->FindColumn(QLatin1String(egenskab))->SetVisible(Vis);
    grBestilling->FindColumn(QStringLiteral("kunLogninger"))->SetVisible(Vis);
    // The grids lay their columns out anew and keep their current rows.
    for (auto [grid, poc] :
        {std::pair{grBestilling, pocBestilling}, std::pair{grValgteUdskrifter, pocBestillingValgt}}) {
        // The current object is fetched before the reload, as the reload may move the cursor to
        // another row.
        auto *aktuel = dynamic_cast<TKOVForretningsKlasse *>(poc->CurrentObject());
        grid->ReloadColumns();
        // A row number below FixedRows is a heading or no row at all, so the cursor is moved only
        // when the object is still shown. With one heading row the first valid number is 1.
        if (aktuel && grid->RowOfObject(aktuel) >= grid->FixedRows())
            grid->GotoCell(0, grid->RowOfObject(aktuel));
    }
}

void TfrmBestilling::VisDetaljer()
{
    if (!mniVisDetaljer->isEnabled())
        return;
    // The action toggled itself on the click; the row's commit decides whether that stands.
    const bool vis = mniVisDetaljer->isChecked();
    if (!grValgteUdskrifter->UpdateCurrentRow()) {
        // The row was refused, so the check mark is set back to agree with the columns, which have
        // not changed.
        mniVisDetaljer->setChecked(!vis);
        return;
    }
    const int system = SystemNummer();
    // Stored as 1 or 0 under the key that the constructor reads, so the choice comes back the next
    // time the form opens for this system number.
    KaldOgVisFejl(fmErrorPanel, [&] {
        MedGenforsoeg(
            [&] { SystemKlasse()->stamoplysningerFacade()->writeIntegerConfig(system, kVisDetaljer, vis ? 1 : 0); });
    });
    // Runs also when KaldOgVisFejl has shown a failure and returned, since its answer is not
    // tested. The columns then follow the click in this form although the choice was not stored.
    VisDetaljeKolonner(vis);
}

void TfrmBestilling::GaaTilPassiv()
{
    int kolonne = 0;
    if (!grValgteUdskrifter->FindColumnByProperty(QStringLiteral("passiv"), false, kolonne))
        return;
    // Going by way of column 0 makes the second call a real change of column, also when the cursor
    // already stood on "passiv".
    grValgteUdskrifter->SetCol(0);
    grValgteUdskrifter->SetCol(kolonne);
}

int TfrmBestilling::AktueltBestillingsnummer() const
{
    const TBestillingStateCO *bestilling = AktuelBestilling();
    return bestilling ? bestilling->bestillingsNummer() : -1;
}

void TfrmBestilling::TeksterSumlinier()
{
    const TBestillingStateCO *bestilling = AktuelBestilling();
    // An open order may have no edition, and then the letter is blank. A blank or null letter is
    // replaced by A for user types below 30 and by J for the others, so a visible letter is passed
    // on.
    QChar udgave = bestilling ? bestilling->udgave() : QChar(u' ');
    if (udgave.isSpace() || udgave.isNull())
        udgave = BrugerType() < 30 ? QLatin1Char('A') : QLatin1Char('J');
    VisTekstSumLinier(this, AktueltBestillingsnummer(), udgave, FNiveau, QString());
}

void TfrmBestilling::OpgaveOversigt()
{
    if (!mniOpgaveoversigt->isEnabled())
        return;
    fmErrorPanel->RydFejl();
    fmErrorPanel->RydAlt();
    // Storing a row is asked only of the grid that has the focus. If the row is refused, the
    // overview does not open and the user stays with the error.
    if ((grBestilling->HarFokus() && !grBestilling->UpdateCurrentRow())
        || (grValgteUdskrifter->HarFokus() && !grValgteUdskrifter->UpdateCurrentRow()))
        return;
    // A false answer leaves the form as it is. After true the title, the set-up and both lists are
    // read again, as the constructor did, since they depend on the task.
    if (!TfrmOpgaveOversigt::VisOpgaveOversigt(this, 20, fmErrorPanel))
        return;
    QString titel = QStringLiteral("Bestilling");
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->TilfoejOpgavePeriode(titel);
    setWindowTitle(titel);
    {
        // The three loads change the current rows, and an error from an early load should outlast
        // the later ones. The inner block ends the protection before the line that sets the flag
        // below.
        const QScopedValueRollback<bool> bevar(FBevarFejl, true);
        HentOpsaetning();
        HentAabneBestillinger();
        HentValgteUdskrifter();
    }
    // The rollback has just put back the earlier value, which may have been true. Set to false,
    // the flag lets the next move of the cursor clear the panel again.
    FBevarFejl = false;
    grBestilling->setFocus();
}

void TfrmBestilling::NotaterOversigt()
{
    // The notes belong to another module, which may not have registered its dialog. The command
    // then does nothing.
    if (!mniNotater->isEnabled() || !TModulDialoger::ErRegistreret(TModulDialog::Notater))
        return;
    auto *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::FAERDIGGOERELSE);
    // The parameters are freed by their own Free when the dialog call returns or throws, so they
    // live for this one call.
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    TModulDialoger::VisNotater(this, parametre, fmErrorPanel, 5, 20);
}

void TfrmBestilling::KontrollerOversigt()
{
    if (!mniKontroller->isEnabled())
        return;
    QString billede;
    TfrmKontrolUdfald::VisKontrolleroversigt(this, true, QString(), 0, 0, 0, true, billede, nullptr);
    // The dialog writes the name of a chosen screen into billede. It is opened here, after the
    // dialog has closed, and nothing opens if the text is still empty.
    if (!billede.isEmpty())
        TBilledController::AabnBillede(billede);
}

void TfrmBestilling::Steder()
{
    if (!mniSted->isEnabled())
        return;
    TBestillingStateCO *bestilling = AktuelBestilling();
    // Without a current order or without update access the dialog is still opened, but it is told
    // that no change is allowed.
    const bool aendre = bestilling && HarOpdateringsAdgang(FNiveau, false);
    int kode = 0;
    bool aendret = false;
    // The dialog call stands first in the condition, so the places can be looked at without a
    // current order. The test of the order then keeps the code from being stored on null.
    if (!TModulDialoger::VaelgStedKode(this, nullptr, aendre, false, QLatin1Char('E'), kode, aendret) || !bestilling)
        return;
    // The code is set between Start and Stop so that the change is part of an edit in
    // esBestilling, the session of the open orders' controller.
    esBestilling->Start();
    bestilling->SetstedKode(kode);
    esBestilling->Stop();
}

void TfrmBestilling::closeEvent(QCloseEvent *Event)
{
    // A ready printout that cannot be stored keeps the window open. Closing then would lose what
    // was typed together with the reason for the refusal.
    if (!grValgteUdskrifter->UpdateCurrentRow()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

bool TfrmBestilling::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Plain Return leads through the work: from the open orders to the editions, and from there to
    // "passiv" in the ready printouts. With a modifier the key goes on to the base class, which
    // leaves Ctrl+Return to the calculator.
    if (Event->key() == Qt::Key_Return && Event->modifiers() == Qt::NoModifier) {
        if (grBestilling->HarFokus()) {
            grUdgaver->setFocus();
            return true;
        }
        if (grUdgaver->HarFokus()) {
            grValgteUdskrifter->setFocus();
            GaaTilPassiv();
            return true;
        }
    }
    // The base class has to handle the key first, since it moves the focus for F6. The test below
    // then sees the panel the focus has come to, not the one it left.
    const bool brugt = TfrmQ27::FormKeyDown(Sender, Event);
    // From F6 the ready printouts open on their "Passiv", the one option every row takes.
    if (Event->key() == Qt::Key_F6 && grValgteUdskrifter->HarFokus())
        GaaTilPassiv();
    return brugt;
}

bool TfrmBestilling::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // The four dates of the period bar get one fixed text for an unreadable date in place of the
    // error passed in. Errors from other controls go to the panel with their own text, and true
    // tells the caller that the message has been shown.
    for (TQ27ObjectDateEdit *edit : {edPeriodeFra, edPeriodeTil, edSidsteAarsTalFra, edSidsteAarsTalTil}) {
        if (Control == edit) {
            VisFejl(fmErrorPanel, UlaeseligDato);
            return true;
        }
    }
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
