/*
 * Lets the user search an archive for the voucher of one cash-book posting and link the two
 * through server calls. Initialiser sets the date range and hands the screen's current posting to
 * VisPostering, which keeps it in FPostering and has NyeKriterier fill the criteria from it. A
 * single-shot timer then runs Soeg, whose result fills the lower grid. btnOverfoerClick links that
 * grid's current voucher to FPostering, and Gaa moves the cash-book screen to another posting and
 * starts the same round again. FPostering holds a counted reference, so each change of it must
 * take and release one.
 */
#include "modules/kasseregistrering/forms/FFindBilag.h"

#include <cmath>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>

#include "controls/FOm.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeParamStateCO.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/arkiv/businessclasses/ArkivFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// Fields and cells that may not be edited (0xEAEAEA), and the voucher symbol's yellow.
// A search waits this long after the criteria were proposed, so that the dialog is shown first.
constexpr int kSoegeForsinkelseMs = 500;
// The first search of a property that opened its operations year less than this many days ago starts
// a year earlier, so that last year's vouchers are still found.
constexpr int kDageIAaret = 70;

// Zero-based position of "Tekst" in kPosteringKolonner: Dato 0, Reference 1, "-" 2, Bilag 3,
// Kontonr 4, Tekst 5. The value callback in OpretKolonner compares against it, so a column
// inserted before "Tekst" requires a new number here.
const QString kTekstKolonneNavn = QStringLiteral("5");

// The posting's "Tekst" column has no property: its value comes from the chart or the posting.
const TQ27Kolonne kPosteringKolonner[] = {
    {"Dato", "", "posteringsDato", tyDate, 64},
    {"Reference", "Id", "idfelt1", tyString, 34},
    {"-", "Nr", "idfelt2", tyNumeric, 53, 10, 5, 0, taRightJustify},
    {"Bilag", "", "bilagPostering", tyNumeric, 53, 10, 5, 0, taRightJustify},
    {"Kontonr", "", "kontonummer", tyEmbedded, 66},
    {"Tekst", "", "", tyString, 220},
    {"Kvantum 1", "", "kvantum1Postering", tyNumeric, 85, 10, 8, 1, taRightJustify, false, true, true},
    {"Beløb", "", "belob", tyNumeric, 110, 10, 9, 2, taRightJustify, false, true, true},
    {"M", "", "kodeMoms", tyNumeric, 25, 10, 1, 0, taRightJustify},
};

// The property name "bilagSymbol" is also matched as text by the font, colour and mouse callbacks
// of this grid; renaming it here alone would silently switch those off.
const TQ27Kolonne kSoegeKolonner[] = {
    {"Linket tidliger", "", "linketTidliger", tyBoolean, 100},
    {"Bilag", "", "bilagsnr", tyNumeric, 56, 10, 0, 0, taRightJustify},
    {"", "", "bilagSymbol", tyString, 20},
    {"Arkivdato", "", "arkivDato", tyDate, 66},
    {"AfsenderInfo", "", "afsenderComputed", tyString, 325},
    {"Betalingsdato", "", "betalingsDato", tyDate, 100},
    {"Beløb", "", "belob", tyNumeric, 122, 10, 9, 2, taRightJustify, false, true, true},
    {"e-faktura", "", "efakturaKode", tyBoolean, 72},
    {"Tags", "", "tags", tyString, 306},
};

// Both grids only show: no cell takes an edit.
void TilfoejLaesteKolonner(TQ27BudgetGrid *Grid, std::span<const TQ27Kolonne> Kolonner)
{
    // Editing is refused twice: for the grid as a whole, and for each cell through the callback,
    // which answers false whatever the column.
    TilfoejKolonner(Grid, Kolonner);
    Grid->Loaded();
    Grid->SetKOVEditable(false);
    Grid->SetOnKOVFieldEditAllowed([](TObject *, const QString &, bool &Tilladt) { Tilladt = false; });
}

// Gaa uses this to recognise the line of a posting that has not been saved yet, which ends the
// walk unless it carries an error.
bool ErNyPostering(const TEksternposteringStateCO *Postering)
{
    return TKOVCorbaObject::IsNewID(Postering);
}

// Postings of data transfer and invoices get their vouchers elsewhere.
bool FaarBilagAndetSteds(const TEksternposteringStateCO *Postering)
{
    return Postering->idfelt1() == QLatin1String("DA") || Postering->idfelt1() == QLatin1String("FA");
}

// Gives 0 when there is no system object or no current member, so callers need no null check of
// their own. The start of the operations year, the search and the link all use this number.
int BilagSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
}

// Today as a yyyymmdd integer, the form the search dates are kept in: 5 March 2024 gives 20240000
// + 300 + 5 = 20240305.
int Idag()
{
    const QDate idag = Kalender::IDag();
    return idag.year() * 10000 + idag.month() * 100 + idag.day();
}

} // namespace

// The order of the steps matters: the menu bar, toolbar and splitter must exist before Build
// places them, and Build must have created grPostering before OpretKolonner gives it columns. No
// posting is loaded here; that is left to Initialiser.
TfrmFindBilag::TfrmFindBilag(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmFindBilag"));
    setWindowTitle(QStringLiteral("Find bilag i arkiv"));
    setProperty("HelpContext", HelpContext);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    // Each of the three objects gets its own controller and edit session. The criteria controller
    // is the one handed to Build for the bound fields, while the other two follow the rows of the
    // grids.
    const auto controller = [this](TKOVObjectController *&C, const char *Navn, const char *Klasse,
                                TKOVEditSession *&Session, const char *SessionNavn) {
        Q27Layout::ObjectController(C, Navn)
            .Class(QString::fromLatin1(Klasse))
            .Session(Q27Layout::EditSession(Session, SessionNavn))
            .Owner(this);
    };
    controller(ocPostering, "ocPostering", "TEksternposteringStateCO", esPostering, "esPostering");
    controller(pocFindBilagSoegeParam, "pocFindBilagSoegeParam", "TArkivBilagSoegeParamStateCO", esFindBilagSoegeParam,
        "esFindBilagSoegeParam");
    controller(pocSoegresultat, "pocSoegresultat", "TArkivBilagSoegeStateCO", esSoegResultat, "esSoegResultat");

    OpretMenu();
    OpretSoegeresultat();

    // Shared by the four amount fields, so that the greyed negative pair formats its numbers
    // exactly like the editable pair bound to the same properties.
    const auto beloeb = [](TQ27ObjectNumEdit *Felt) {
        Felt->SetKOVCifre(9);
        Felt->SetKOVDecimaler(2);
        Felt->SetKOVThousandSeparator(true);
    };
    const auto laengde = [](int Tegn) { return [Tegn](TQ27ObjectEdit *Felt) { Felt->SetMaxLength(Tegn); }; };

    Build(this,
        Column(
            {
                Widget(tbFindBilag),
                Q27_CONTROL(panRegnskabsbilag)
                    .Layout(Row({Label(QStringLiteral("Regnskabsbilag:")), Q27_CONTROL(rbVisAlle).Caption("Vis &alle"),
                        Q27_CONTROL(rbVisIkkeLinkede).Caption("Vis ikke &linkede"), Stretch()})),
                Group(Q27_CONTROL(gbPostering), "Postering fra kasseregistrering ",
                    Column({Q27_CONTROL(grPostering).MinimumSize(760, 48)})),
                Group(Q27_CONTROL(gbFind), "Find (Indtast dine oplysninger i felterne herunder og brug Find - F5) ",
                    Row({
                        Group(QStringLiteral("Periode "),
                            Form({Field("&Fra:", Q27_CONTROL(edFraDato).Bind("fraDato")),
                                Field("&Til:", Q27_CONTROL(edTilDato).Bind("tilDato"))})),
                        Group(QStringLiteral("Beløb "),
                            Grid({{Field(
                                       "Positiv beløb, F&ra:", Q27_CONTROL(edFraBeloeb).Bind("fraBeloeb").With(beloeb)),
                                      Field("T&il:", Q27_CONTROL(edTilBeloeb).Bind("tilBeloeb").With(beloeb))},
                                {Field("Negativ beløb, Fra:",
                                     Q27_CONTROL(edNegativFraBeloeb).Bind("fraBeloeb").With(beloeb).Enabled(false)),
                                    Field("Til:",
                                        Q27_CONTROL(edNegativTilBeloeb)
                                            .Bind("tilBeloeb")
                                            .With(beloeb)
                                            .Enabled(false))}})),
                        Group(QStringLiteral("Tekst "),
                            Form({Field("Frit&ekst:",
                                      Q27_CONTROL(edFriTekst).Bind("friTekst").With(laengde(100)).MinimumWidth(240)),
                                Field("Ta&gs:", Q27_CONTROL(edTags).Bind("tags").With(laengde(50)))})),
                        Stretch(),
                    })),
                Widget(splFejlpanel).Stretch(1),
                Q27_CONTROL(panBund)
                    .Help(HelpContext)
                    .Layout(Row({Stretch(), Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                        Q27_CONTROL(btnOverfoer).Caption("Lin&k").NoAutoDefault(),
                        Q27_CONTROL(btnForrige).Caption("F&orrige").NoAutoDefault(),
                        Q27_CONTROL(btnNaeste).Caption("N&æste").NoAutoDefault()})),
            })
            .MenuBar(mmFindBilag),
        pocFindBilagSoegeParam);

    // The negative amounts show the same bounds, greyed.
    for (TQ27ObjectNumEdit *felt : {edNegativFraBeloeb, edNegativTilBeloeb}) {
        QPalette palet = felt->palette();
        palet.setColor(QPalette::Base, kIkkeRedigerbar);
        felt->setPalette(palet);
    }
    for (TQ27ObjectDateEdit *dato : {edFraDato, edTilDato})
        dato->KOVYearAttr()->SetFourDigits(false);
    // The group makes the two buttons exclusive: checking one unchecks the other, so a single
    // change by the user emits toggled from both.
    auto *regnskabsbilag = new QButtonGroup(this);
    regnskabsbilag->addButton(rbVisAlle);
    regnskabsbilag->addButton(rbVisIkkeLinkede);
    OpretKolonner();
    fmErrorPanel->SkjulPanel();

    timerFindBilag = new QTimer(this);
    timerFindBilag->setObjectName(QStringLiteral("timerFindBilag"));
    timerFindBilag->setInterval(kSoegeForsinkelseMs);
    // Single-shot, so one start gives one search. Starting it again while it is waiting restarts
    // the 500 ms instead of queueing a second search.
    timerFindBilag->setSingleShot(true);
    connect(timerFindBilag, &QTimer::timeout, this, [this] { Soeg(); });

    for (TQ27RadioButton *rb : {rbVisAlle, rbVisIkkeLinkede}) {
        // Of the two toggled signals of a change, only the one from the newly checked button
        // passes, which gives one search instead of two. FInitialiserer holds back the search when
        // the code itself sets the button.
        connect(rb, &QAbstractButton::toggled, this, [this](bool Valgt) {
            if (Valgt && !FInitialiserer)
                Soeg();
        });
    }
    // Closing reports mrOk, which VisFindBilag turns into true. Links are already made by then, so
    // there is nothing left to confirm or cancel.
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnForrige, &QPushButton::clicked, this, [this] { btnForrigeClick(); });
    connect(btnNaeste, &QPushButton::clicked, this, [this] { btnNaesteClick(); });

    // Sizeable, at its designed size where the screen has room for it.
    QSize stoerrelse(1126, 779);
    // With 1366 x 728 available the dialog opens at 1126 x 728 and can shrink to 900 x 600. With
    // 800 x 560 available both the size and the minimum become 800 x 560, so the minimum never
    // exceeds the room found here.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen())
        stoerrelse = stoerrelse.boundedTo(skaerm->availableGeometry().size());
    setMinimumSize(stoerrelse.boundedTo(QSize(900, 600)));
    resize(stoerrelse.expandedTo(minimumSize()));
    SetFirstControl(edFraDato);
}

// Runs while the child widgets still exist. The timer is stopped and the controllers and grids let
// go of their objects first; the reference to FPostering is given up last, when the posting's grid
// no longer lists it.
TfrmFindBilag::~TfrmFindBilag()
{
    timerFindBilag->stop();
    for (TKOVObjectController *c : {ocPostering, pocFindBilagSoegeParam, pocSoegresultat})
        c->SetObject(nullptr);
    for (TQ27BudgetGrid *grid : {grPostering, grSoegresultat}) {
        grid->SetKOVLookupObjectController(nullptr);
        grid->ClearList();
    }
    TKOVForretningsKlasse::Free(FPostering);
}

// Creates the actions before the toolbar, because the tool buttons trigger these same actions.
// Menu, shortcut and button thus end in one handler.
void TfrmFindBilag::OpretMenu()
{
    mmFindBilag = new QMenuBar(this);
    mmFindBilag->setObjectName(QStringLiteral("mmFindBilag"));
    const auto menu = [this](QAction *&Punkt, const char *Navn, const QString &Caption) {
        return TilfoejMenu(mmFindBilag, Punkt, Navn, Caption);
    };
    // The menus of the main window's place have nothing to offer here.
    for (const auto &[medlem, navn, caption] : {std::tuple{&mniMenu, "mniMenu", "&Menu"},
             std::tuple{&mniRediger, "mniRediger", "&Redigér"}, std::tuple{&mniVis, "mniVis", "&Vis"}})
        menu(*medlem, navn, QString::fromUtf8(caption))->menuAction()->setEnabled(false);
    QMenu *funktioner = menu(mniFunktioner, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniFind = Handling(this, "mniFind")
                  .Caption(QStringLiteral("&Find"))
                  .Shortcut(QKeySequence(Qt::Key_F5))
                  .Menu(funktioner)
                  .Kald([this] { mniFindClick(); });
    mniRydSoegeFelter = Handling(this, "mniRydSoegeFelter")
                            .Caption(QString::fromUtf8("Ryd søge felter"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F5))
                            .Menu(funktioner)
                            .Kald([this] { mniRydSoegeFelterClick(); });
    QMenu *hjaelp = menu(mniHjaelp, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    mniContextHelp = Handling(this, "mniContextHelp")
                         .Caption(QString::fromUtf8("&Hjælp til aktuelt område"))
                         .Shortcut(QKeySequence(Qt::Key_F1))
                         .Menu(hjaelp)
                         .Kald([this] { SystemKlasse()->ShowFormHelp(this); });
    mniFormHjaelp = Handling(this, "mniFormHjaelp")
                        .Caption(QString::fromUtf8("H&jælp til Find bilag i arkiv"))
                        .Menu(hjaelp)
                        .Kald([] { SystemKlasse()->ShowHelp(HelpContext); });
    mniOm = Handling(this, "mniOm").Dialog().Caption(QStringLiteral("&Om Q27...")).Menu(hjaelp).Kald([] {
        TfrmOm::VisOm();
    });
    // Adding the actions to the dialog itself ties their shortcuts to the window and not just to
    // the menus they sit in.
    for (QAction *a : {mniFind, mniRydSoegeFelter, mniContextHelp})
        addAction(a);

    tbFindBilag = new QToolBar(this);
    tbFindBilag->setObjectName(QStringLiteral("tbFindBilag"));
    const auto knap
        = [this](QPushButton *&Knap, const char *Navn, const QString &Tekst, const QString &Etiket, QAction *Punkt) {
              Knap = new QPushButton(Tekst + QLatin1Char('\n') + Etiket, tbFindBilag);
              Knap->setObjectName(QString::fromLatin1(Navn));
              Knap->setAutoDefault(false);
              // A click leaves the focus in the criterion being typed, so no focus change hands
              // over its value. Soeg therefore updates the active field itself.
              Knap->setFocusPolicy(Qt::NoFocus);
              tbFindBilag->addWidget(Knap);
              connect(Knap, &QPushButton::clicked, Punkt, &QAction::trigger);
          };
    knap(btnFind, "btnFind", QStringLiteral("Find"), QStringLiteral("F5"), mniFind);
    knap(btnRydSoegeFelter, "btnRydSoegeFelter", QString::fromUtf8("Ryd søge felter"), QStringLiteral("Ctrl+F5"),
        mniRydSoegeFelter);
}

// Must run before the main Build call, which places splFejlpanel. It has a Build of its own for
// the result group, since that group lives inside the splitter.
void TfrmFindBilag::OpretSoegeresultat()
{
    // The result and the error panel share the room below the criteria; the panel's part is sized by
    // the splitter.
    splFejlpanel = new QSplitter(Qt::Vertical, this);
    splFejlpanel->setObjectName(QStringLiteral("splFejlpanel"));
    splFejlpanel->setChildrenCollapsible(false);
    auto *resultat = new QWidget(splFejlpanel);
    Build(resultat,
        Column({Group(Q27_CONTROL(gbSoegeresultater), "&Søgeresultater ",
                   Column({Q27_CONTROL(grSoegresultat).MinimumSize(760, 200).Stretch(1)}))})
            .Margins(0));
    fmErrorPanel = new TfmErrorPanel(splFejlpanel);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    fmErrorPanel->setProperty("HelpContext", TfmErrorPanel::PanelHelpContext);
    // The order of these two calls puts the result at index 0 and the error panel at index 1,
    // which the stretch factors below rely on: extra height goes to the result.
    splFejlpanel->addWidget(resultat);
    splFejlpanel->addWidget(fmErrorPanel);
    splFejlpanel->setStretchFactor(0, 1);
    splFejlpanel->setStretchFactor(1, 0);
}

void TfrmFindBilag::OpretKolonner()
{
    // With a row height of 20, one title row, a 17-pixel scroll bar and a frame of 1, the height
    // becomes 20 * 2 + 17 + 2 + 4 = 63 pixels.
    TilfoejLaesteKolonner(grPostering, kPosteringKolonner);
    // Room for the titles and the one posting, with the scroll bar below them; the rest is the result's.
    grPostering->setFixedHeight(grPostering->DefaultRowHeight() * (grPostering->FixedRows() + 1)
        + grPostering->horizontalScrollBar()->sizeHint().height() + 2 * grPostering->frameWidth() + 4);
    grPostering->SetKOVLookupObjectController(ocPostering);
    // For every column but "Tekst" the callback returns without touching Vaerdi. For "Tekst" the
    // posting's own flag decides between the text of the chart and the text entered on the
    // posting.
    grPostering->SetOnKOVGetValue([](QObject *, TObject *Obj, int Kolonne, QVariant &Vaerdi) {
        const auto *postering = dynamic_cast<const TEksternposteringStateCO *>(Obj);
        if (!postering || QString::number(Kolonne) != kTekstKolonneNavn)
            return;
        Vaerdi = postering->tekstFraKontoplan() ? postering->tekstKontoplan() : postering->tekstPostering();
    });

    TilfoejLaesteKolonner(grSoegresultat, kSoegeKolonner);
    grSoegresultat->SetKOVTitleSort(true);
    // The grid and this controller work together on the current row: AktueltBilag reads the chosen
    // voucher from the controller, not from the grid.
    grSoegresultat->SetKOVLookupObjectController(pocSoegresultat);
    // The symbol property holds an ordinary character that becomes a picture only in the Webdings
    // font; in the grid's normal font a letter or sign would appear instead.
    grSoegresultat->SetOnKOVCellFont([](TObject *, const QString &Kolonne, QFont &Skrift) {
        if (Kolonne == QLatin1String("bilagSymbol")) {
            Skrift.setFamily(QStringLiteral("Webdings"));
            Skrift.setPointSize(12);
        }
    });
    grSoegresultat->SetOnKOVCellColors([](TObject *, const QString &Kolonne, QColor &, QColor &Tekst) {
        if (Kolonne == QLatin1String("bilagSymbol"))
            Tekst = kBilagFarve;
    });
    grSoegresultat->SetOnMouseUp(
        [this](QObject *, Qt::MouseButton, TShiftState, int X, int Y) { grSoegresultatMouseUp(X, Y); });
}

// ---------------------------------------------------------------------------------------------------
// Opening

bool TfrmFindBilag::VisFindBilag(TfrmKasseregistrering *Skaerm, TEksternposteringStateCO *Postering)
{
    // The argument is not read: Initialiser asks Skaerm for its current posting itself, so passing
    // another posting here does not change what is shown.
    Q_UNUSED(Postering);
    const std::unique_ptr<TfrmFindBilag> dialog(TfrmQ27Dialog::Create<TfrmFindBilag>(Skaerm));
    // Comes before exec. The timer it starts can fire only once events are processed, so the
    // search runs inside the modal loop with the dialog already open.
    dialog->Initialiser(Skaerm);
    return dialog->exec() == Q27ModalResult::mrOk;
}

void TfrmFindBilag::VisFraKasseregistrering(TfrmKasseregistrering &Skaerm)
{
    TfmPosteringsGrid *grid = Skaerm.framePosteringsGrid;
    // Unsaved postings are dealt with first; the access check is made only when that succeeded. If
    // either says no, the method leaves without opening the dialog or moving the focus.
    if (!grid->VentPaaGemning() || !HarOpdateringsAdgang(QLatin1Char('E'), false))
        return;
    if (TEksternposteringStateCO *postering = Skaerm.AktuelPostering())
        VisFindBilag(&Skaerm, postering);
    grid->grPosteringer->setFocus();
}

void TfrmFindBilag::Initialiser(TfrmKasseregistrering *Skaerm)
{
    // Raised before the radio button is checked, since its toggled signal would otherwise start a
    // search before any criteria exist. It is lowered again before the timer starts.
    FInitialiserer = true;
    FSkaerm = Skaerm;
    rbVisIkkeLinkede->setChecked(true);
    {
        // The block limits the TTimeglas to the server call, so it is gone before the posting is
        // shown.
        const TTimeglas timeglas;
        const int systemNummer = BilagSystemNummer();
        FPrimoDrift = MedGenforsoeg(
            [systemNummer] { return SystemKlasse()->bestillingsModulFacade()->hentPrimoDrift(systemNummer); });
    }
    FHuskFraDato = FPrimoDrift;
    // With a year starting 20240101, 15 February 2024 minus 70 days is 7 December 2023, before the
    // start, so the search begins at 20230101. On 20 March the result is 10 January, and 20240101
    // stays. If the number is no valid date, it is kept unchanged.
    const QDate primo = QDate::fromString(QString::number(FPrimoDrift), QStringLiteral("yyyyMMdd"));
    if (primo.isValid() && Kalender::IDag().addDays(-kDageIAaret) < primo)
        FHuskFraDato = FPrimoDrift - 10000;
    FHuskTilDato = Idag();
    // Needs the two remembered dates set above, because NyeKriterier, called from within, copies
    // them into the criteria.
    VisPostering(FSkaerm ? FSkaerm->AktuelPostering() : nullptr);
    FInitialiserer = false;
    SlaaTimerTil();
}

void TfrmFindBilag::SlaaTimerTil()
{
    timerFindBilag->start();
}

TArkivBilagSoegeParamStateCO *TfrmFindBilag::Kriterier() const
{
    // The static cast relies on NyeKriterier being the place that fills this controller. A
    // controller without an object gives null, which callers must check.
    return static_cast<TArkivBilagSoegeParamStateCO *>(pocFindBilagSoegeParam->CurrentObject());
}

TArkivBilagSoegeStateCO *TfrmFindBilag::AktueltBilag() const
{
    // Null when the result has no current row; linking and the click on the symbol both test for
    // that.
    return dynamic_cast<TArkivBilagSoegeStateCO *>(pocSoegresultat->CurrentObject());
}

// The new reference is taken before the old one is released. Showing the same posting again leaves
// the count alone but still rebuilds the list and the criteria, which discards what the user typed
// there.
void TfrmFindBilag::VisPostering(TEksternposteringStateCO *Postering)
{
    if (Postering != FPostering) {
        if (Postering)
            Postering->IncRefCount();
        TKOVForretningsKlasse::Free(FPostering);
        FPostering = Postering;
    }
    grPostering->ClearList();
    if (FPostering) {
        TKOVObjectList vist;
        vist.Add(FPostering);
        grPostering->ShowList(&vist);
    }
    NyeKriterier();
}

// Builds a fresh criteria object each time, so text and tags from an earlier search do not carry
// over. The date range does, through FHuskFraDato and FHuskTilDato. The old result is cleared as
// well, as it belongs to the previous criteria.
void TfrmFindBilag::NyeKriterier()
{
    auto *kriterier = CreateNew<TArkivBilagSoegeParamStateCO>();
    kriterier->SetsortOrder(arkiv::BilagSoegSortOrder::BILAG_DESC);
    kriterier->SetsystemNummer(BilagSystemNummer());
    kriterier->fraDato()->SetAsInteger(FHuskFraDato);
    kriterier->tilDato()->SetAsInteger(FHuskTilDato);
    if (FPostering) {
        // The sign is dropped and both bounds get the same value, so the proposal is an exact
        // match: a posting of -1250.00 searches from 1250.00 to 1250.00.
        const double beloeb = std::fabs(FPostering->belob());
        kriterier->SetfraBeloeb(beloeb);
        kriterier->SettilBeloeb(beloeb);
        kriterier->SetvisRegnskabsBilag(rbVisAlle->isChecked() ? 0 : 1);
    } else {
        kriterier->SetfraBeloeb(TQ27CorbaObject::NullFloat);
        kriterier->SettilBeloeb(TQ27CorbaObject::NullFloat);
        kriterier->SetvisRegnskabsBilag(1);
        // The old value is saved instead of simply writing false afterwards, because Initialiser
        // may already have raised the flag and still needs it when this returns.
        const bool initialiserer = FInitialiserer;
        FInitialiserer = true;
        rbVisIkkeLinkede->setChecked(true);
        FInitialiserer = initialiserer;
    }
    kriterier->SetfriTekst(QString());
    kriterier->Settags(QString());
    pocFindBilagSoegeParam->SetObject(kriterier);
    // Gives up this method's own hold on the criteria; from here on they are reached through the
    // controller, by way of Kriterier().
    kriterier->Free();
    // Has to follow SetObject, which enables the bound fields again.
    HoldNegativeSlukket();
    grSoegresultat->ClearList();
}

void TfrmFindBilag::HoldNegativeSlukket()
{
    // The controller enables its fields with each new object; these two only show the bounds.
    for (TQ27ObjectNumEdit *felt : {edNegativFraBeloeb, edNegativTilBeloeb})
        felt->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------------
// Search

void TfrmFindBilag::mniFindClick()
{
    Soeg();
}

void TfrmFindBilag::Soeg()
{
    // A search started by hand replaces the delayed one; without the stop the same search could
    // run a second time moments later.
    timerFindBilag->stop();
    fmErrorPanel->RydFejl();
    // Must come before the criteria are read, so that a value still being typed takes part in the
    // search.
    OpdaterAktivtFelt(pocFindBilagSoegeParam);
    TArkivBilagSoegeParamStateCO *kriterier = Kriterier();
    if (!kriterier)
        return;
    {
        const TKOVSessionScope session(esFindBilagSoegeParam);
        // The radio buttons are not bound to the criteria, so their state is copied here, inside
        // the edit session: 0 for all vouchers, 1 for those not linked.
        kriterier->SetvisRegnskabsBilag(rbVisAlle->isChecked() ? 0 : 1);
    }
    TKOVObjectList *fundne = nullptr;
    const auto soeg = [&] {
        const TTimeglas timeglas;
        fundne = MedGenforsoeg([kriterier] { return SystemKlasse()->arkivFacade()->soegArkivBilag(kriterier); });
    };
    // After a failed call the error is in the panel and fundne holds no result, so the method
    // leaves before using it. The grid keeps its previous rows.
    if (!KaldOgVisFejl(fmErrorPanel, soeg, {.Ryd = true, .KastUdenFejl = false}))
        return;
    grSoegresultat->GenindlaesListe(fundne);
    // Counted before the list is freed. The focus moves to the result only when there is something
    // to choose; after an empty search it stays where it was.
    const int antal = fundne->Count();
    FreeAndNilObjectList(fundne);
    if (antal > 0)
        grSoegresultat->setFocus();
}

// FPostering must be null before NyeKriterier runs, as that selects the branch with empty amounts.
// The dates return to the remembered range instead of being emptied. Without a posting the link
// button is disabled, until "F&orrige" or "N&æste" reaches one.
void TfrmFindBilag::mniRydSoegeFelterClick()
{
    timerFindBilag->stop();
    fmErrorPanel->RydFejl();
    TKOVForretningsKlasse::Free(FPostering);
    FPostering = nullptr;
    grPostering->ClearList();
    NyeKriterier();
    edFraDato->setFocus();
}

void TfrmFindBilag::grSoegresultatMouseUp(int X, int Y)
{
    int kolonne = 0;
    int raekke = 0;
    grSoegresultat->MouseToCell(X, Y, kolonne, raekke);
    // Clicks on the title rows end here; with one fixed row, row 0 is a title and row 1 the first
    // voucher.
    if (raekke < grSoegresultat->FixedRows())
        return;
    // Looking the column up by its property, not by its number, keeps the click working if columns
    // are moved. An empty symbol opens nothing.
    const TObjectColumn *c = grSoegresultat->GetColumnByGridCol(kolonne);
    const TArkivBilagSoegeStateCO *bilag = AktueltBilag();
    if (c && bilag && c->PropertyName == QLatin1String("bilagSymbol") && !bilag->bilagSymbol().isEmpty())
        TUtil::AabnUrl(bilag->url(), fmErrorPanel);
}

// ---------------------------------------------------------------------------------------------------
// Link

void TfrmFindBilag::btnOverfoerClick()
{
    TEksternposteringStateCO *postering = FPostering;
    TArkivBilagSoegeStateCO *bilag = AktueltBilag();
    if (!postering || !bilag || !FSkaerm)
        return;
    // Set before the call because the posting itself is sent along as an argument of
    // linkArkivTilPostering.
    postering->Seturl(bilag->url());
    // The result is not tested: a failure is shown as a warning in the panel, and the rereading
    // and redrawing below happen either way.
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            const int systemNummer = BilagSystemNummer();
            MedGenforsoeg([&] {
                SystemKlasse()->kasseregistreringFacade()->linkArkivTilPostering(systemNummer, postering, bilag);
            });
        },
        {.Ryd = true, .Som = TfmErrorPanel::tyAdvarsel, .KastUdenFejl = false});
    // The screen shows the posting as the server keeps it, whether the link went through or not.
    FSkaerm->GenlaesPostering(postering);
    grPostering->RedrawList();
    grSoegresultat->RedrawList();
}

// ---------------------------------------------------------------------------------------------------
// The walk to the previous or next posting without a voucher

void TfrmFindBilag::btnForrigeClick()
{
    Gaa(true);
}

void TfrmFindBilag::btnNaesteClick()
{
    Gaa(false);
}

// Walks by sending arrow keys to the cash-book grid and looking at which posting becomes current.
// FPostering is left alone until a target is found, so its reference keeps vist valid during the
// walk.
void TfrmFindBilag::Gaa(bool Op)
{
    fmErrorPanel->RydFejl();
    // Dates the user has changed are remembered before the walk, so that NyeKriterier proposes
    // them for the next posting too. The amounts are not kept; they come from the new posting.
    if (const TArkivBilagSoegeParamStateCO *kriterier = Kriterier()) {
        FHuskFraDato = kriterier->fraDato()->AsInteger();
        FHuskTilDato = kriterier->tilDato()->AsInteger();
    }
    if (!FSkaerm)
        return;
    TEksternposteringStateCO *vist = FPostering;
    TEksternposteringStateCO *naaet = nullptr;
    for (;;) {
        TEksternposteringStateCO *foer = FSkaerm->AktuelPostering();
        FSkaerm->SendTastTilGrid(Op ? Qt::Key_Up : Qt::Key_Down);
        // Lets the grid handle the key before its current posting is read again; otherwise a
        // pending move could look like a grid standing still.
        QCoreApplication::processEvents();
        TEksternposteringStateCO *nu = FSkaerm->AktuelPostering();
        // No current posting, or the unsaved line without an error, marks the end of the list and
        // leaves naaet null.
        if (!nu || (ErNyPostering(nu) && !nu->Error()))
            break;
        if (nu == foer) {
            // The top of the list (or a grid that did not move): its first posting ends the walk.
            if (Op && !FaarBilagAndetSteds(nu))
                naaet = nu;
            break;
        }
        // Going down from A, past B with a voucher symbol and C with reference "FA", to D with
        // neither: B and C are skipped, and the walk stops at D.
        if (!nu->bilagSymbol().isEmpty() || FaarBilagAndetSteds(nu))
            continue;
        naaet = nu;
        break;
    }
    // Ending on the posting already shown counts as finding none, as when "F&orrige" is pressed on
    // the first row.
    if (!naaet || naaet == vist) {
        // Off the empty line of a new posting the way the user leaves it, then back to the one shown.
        if (const TEksternposteringStateCO *nu = FSkaerm->AktuelPostering(); nu && ErNyPostering(nu) && !Op) {
            FSkaerm->SendTastTilGrid(Qt::Key_Up);
            QCoreApplication::processEvents();
        }
        if (vist) {
            // The keys have moved the cash-book screen, so it is brought back to the posting this
            // dialog still shows; otherwise the two would disagree.
            FSkaerm->GaaTilPostering(vist);
            QCoreApplication::processEvents();
        }
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), IngenFlerePosteringer, QString()));
        fmErrorPanel->VisFejl(fejl.get(), TfmErrorPanel::tyFejl, true);
        return;
    }
    // Takes the reference and builds the new criteria, so it must come before the timer is
    // started. Stepping on quickly restarts the wait, and a posting passed within 500 ms is not
    // searched for.
    VisPostering(naaet);
    edFraDato->setFocus();
    SlaaTimerTil();
}

// ---------------------------------------------------------------------------------------------------
// States and errors

void TfrmFindBilag::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool harResultat = grSoegresultat->GetObjectList() && grSoegresultat->GetObjectList()->Count() > 0;
    // Linking needs a posting without an error whose approval code is not 'L', the right to
    // update, and at least one voucher in the result. GetObjectList can be null, which counts as
    // no result.
    btnOverfoer->setEnabled(FPostering && !FPostering->Error() && FPostering->kodeGodkend() != QLatin1Char('L')
        && HarOpdateringsAdgang(QLatin1Char('E'), false) && harResultat);
    HoldNegativeSlukket();
    TSplitterController::OpdaterFejlpanelOgGrid(grSoegresultat, nullptr, fmErrorPanel);
}

bool TfrmFindBilag::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Esc is "L&uk".
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        // Without this, Escape would reject a QDialog and VisFindBilag would return false.
        // Returning true marks the key as handled; Escape with a modifier goes to the base class.
        done(Q27ModalResult::mrOk);
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

bool TfrmFindBilag::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // Sends messages raised for this dialog to the same panel that search, link and walk use, so
    // they all appear in one place.
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
