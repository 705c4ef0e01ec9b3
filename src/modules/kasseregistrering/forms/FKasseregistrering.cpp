/*
 * Runs the cash-book posting screen and decides which of its commands are available. The table in
 * Punkter drives the commands: OpretMenu makes an action of each captioned entry, a triggered
 * action goes to Udfoer, and UpdateControlStates enables it from Klar, Regel and, where one
 * applies, the grid's own item. The frames do the work on presets, postings and sums, while this
 * screen connects them and shows posting errors in the error panel. Sums and the account card are
 * read only after VentPaaGemning has agreed. The menu has to exist before the toolbar and the
 * frames are set up, since both use its actions.
 */
#include "modules/kasseregistrering/forms/FKasseregistrering.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>

#include "controls/FormUtil.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/controlclasses/SamtykkeController.h"
#include "modules/kasseregistrering/controlclasses/SumFeltController.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/FPrimoSaldi.h"
#include "modules/kasseregistrering/forms/frameForvalg.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kasseregistrering/forms/frameSummer.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "platform/KOVMessages.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// The questions that the system object asks itself rather than the panel showing them.
bool ErSpoergsmaal(const TKOVError *Error)
{
    // Either bit is enough to make it a question. A style of 0x24 has both and returns here, while
    // 0x10 has neither, so the error's code decides.
    if (Error->Style() & (0x20 | 0x04))
        return true;
    switch (Error->Code()) {
    case 1610184:
    case 1610112:
    case 1610113:
    case 1610116:
    case 1501061:
        return true;
    default:
        return false;
    }
}

// Regel tests the posting for null before each call, so this helper does not.
bool ErNy(const TEksternposteringStateCO *Postering)
{
    return TKOVCorbaObject::IsNewID(Postering);
}

// The screen's own items that run the grid's operation of the same purpose, and so follow its item.
bool FoelgerGridPunkt(const QString &Punkt)
{
    static const QStringList punkter{QStringLiteral("mniNyPostering"), QStringLiteral("mniSletPostering"),
        QStringLiteral("mniFortryd"), QStringLiteral("mniType")};
    return punkter.contains(Punkt);
}

// A tool button under its menu item, with the short-cut text below it.
TLayout VaerktoejsknapMedTaster(
    TControl<TQ27SpeedButton> Knap, QAction *Punkt, const QString &Tekst, const char *Genvej)
{
    Knap.Caption(Tekst).With([&](TQ27SpeedButton *B) {
        B->setToolTip(Tekst);
        B->SetMenuItem(Punkt);
        B->setFixedHeight(22);
    });
    // The key text is written by hand and not taken from the action. Whoever changes a short-cut
    // in Punkter must change the matching text in OpretToolbar too.
    auto *taster = new QLabel(QString::fromLatin1(Genvej));
    taster->setAlignment(Qt::AlignHCenter);
    QPalette palette = taster->palette();
    palette.setColor(QPalette::WindowText, Qt::gray);
    taster->setPalette(palette);
    return Column({Knap.Align(Qt::AlignHCenter), Widget(taster)}).Spacing(2);
}

} // namespace

// Who carries out an item: the screen itself, the posting grid frame's own item of the same purpose,
// the tool-bar toggle of the base form, or a screen that registers the command.
enum class TUdfoerer { Skaerm, Grid, Toolbar, Andet };

// One entry of the menu, in menu order: a separator when it has no caption.
struct TfrmKasseregistrering::TPunkt
{
    // More than a label: the same string becomes the action's object name, finds the grid's item
    // in GridPunkt and selects the rule in Regel. A renamed entry loses its rule without any
    // error, since Regel answers true for names it does not know.
    const char *Navn;
    const char *Caption;
    int Menu; // 1 "&Redigér", 2 "&Vis", 3 "&Funktioner", 4 "Grun&dlag"
    QKeySequence Genvej;
    // Where OpretMenu stores the new action. It is null for separators, which the loops over the
    // table must test before they use it.
    QAction *TfrmKasseregistrering::*Medlem;
    TUdfoerer Udfoerer;
    // Set for entries that the screen carries out itself and null for the others. Klar relies on
    // this to keep an entry without a handler switched off.
    void (TfrmKasseregistrering::*Handling)();
    // Of a command carried out by another screen: its service, null where no screen carries it out.
    const TKommando &(*Kommando)() = nullptr;
};

// The table is a static local, built at the first call and unchanged afterwards. The addresses of
// its entries therefore stay valid, which OpretMenu depends on when its connections keep a
// reference to an entry.
const std::vector<TfrmKasseregistrering::TPunkt> &TfrmKasseregistrering::Punkter()
{
    using K = QKeySequence;
    using F = TfrmKasseregistrering;
    constexpr auto skaerm = TUdfoerer::Skaerm;
    constexpr auto grid = TUdfoerer::Grid;
    constexpr auto andet = TUdfoerer::Andet;
    // Entries are added in this order, so moving a row moves the menu item. The one row for menu
    // 4, "mniKursoversigt", stands among the rows for menu 3 on purpose: its position is where the
    // submenu "Grun&dlag" appears inside "&Funktioner".
    static const std::vector<TPunkt> punkter{
        {"mniNyPostering", "N&y postering", 1, K(Qt::CTRL | Qt::Key_Y), &F::mniNyPostering, skaerm, &F::NyPostering},
        {"mniSletPostering", "&Slet postering", 1, K(Qt::CTRL | Qt::Key_Delete), &F::mniSletPostering, skaerm,
            &F::SletPostering},
        {nullptr, nullptr, 1, {}, nullptr, skaerm, nullptr},
        {"mniFortryd", "&Fortryd", 1, K(Qt::CTRL | Qt::Key_Z), &F::mniFortryd, skaerm, &F::Fortryd},
        {nullptr, nullptr, 1, {}, nullptr, skaerm, nullptr},
        {"mniIndsaetLinkTilBilag", "&Indsæt link til bilag (IKKE pelvar)", 1, {}, &F::mniIndsaetLinkTilBilag, skaerm,
            &F::IndsaetLinkTilBilag},
        {"mniKopierLinkFraOvenstaaendeLinie", "Kopier link fra ovenstående postering", 1, K(Qt::Key_F2),
            &F::mniKopierLinkFraOvenstaaendeLinie, skaerm, &F::KopierLinkFraOvenstaaende},
        {nullptr, nullptr, 1, {}, nullptr, skaerm, nullptr},
        {"mniLinktilarkivdokument", "Link til arkivdokument (pelvar)", 1, {}, &F::mniLinktilarkivdokument, skaerm,
            &F::LinkTilArkivdokument},
        {"mniFjernLinkTilBilag", "F&jern link til arkivdokument", 1, {}, &F::mniFjernLinkTilBilag, skaerm,
            &F::FjernLinkTilArkivdokument},

        {"mniVisKontokort", "Vis &kontokort", 2, K(Qt::Key_F12), &F::mniVisKontokort, skaerm, &F::VisKontokort},
        {"mniVisKontokortseperatorlinie", nullptr, 2, {}, nullptr, skaerm, nullptr},
        {"mniVisToolbar", "&Værktøjslinie", 2, {}, &F::mniVisToolbar, TUdfoerer::Toolbar, nullptr},
        {"mniVisKontotekst", "Vis kontotekst", 2, {}, &F::mniVisKontotekst, grid, nullptr},
        {nullptr, nullptr, 2, {}, nullptr, skaerm, nullptr},
        {"mniDataoverforselVisFaktura", "Vis f&aktura...", 2, {}, &F::mniDataoverforselVisFaktura, skaerm,
            &F::VisDataoverforselFaktura},
        {"mniVisBilag", "Vi&s bilag", 2, {}, &F::mniVisBilag, skaerm, &F::VisBilag},
        {"mniViskommentar", "Vis kommentar", 2, {}, &F::mniViskommentar, grid, nullptr},
        {"mniFindbilageksternt", "&Find bilag eksternt", 2, {}, &F::mniFindbilageksternt, skaerm,
            &F::FindAktueltBilagEksternt},

        {"mniFind", "F&ind...", 3, K(Qt::Key_F5), &F::mniFind, grid, nullptr},
        {"mniFindAdvarsler", "&Find advarsler...", 3, K(Qt::CTRL | Qt::Key_I), &F::mniFindAdvarsler, andet, nullptr,
            &Tjeneste<TKasseFindAdvarsler>},
        {"mniFindFejl", "Find næste fejl", 3, {}, &F::mniFindFejl, grid, nullptr},
        {"mniFindFejlIS", "Find f&ejl I/S-posteringer...", 3, {}, &F::mniFindFejlIS, andet, nullptr,
            &Tjeneste<TKasseFindFejlIS>},
        {"mniFindfaktura", "Find faktura...", 3, K(Qt::CTRL | Qt::Key_D), &F::mniFindfaktura, andet, nullptr,
            &Tjeneste<TKasseFindFaktura>},
        {"mniFindBilagIArkiv", "Find bilag i arki&v...", 3, {}, &F::mniFindBilagIArkiv, andet, nullptr,
            &Tjeneste<TKasseFindBilagIArkiv>},
        {"mniAfslutSoegning", "Op&hæv find", 3, K(Qt::CTRL | Qt::Key_F5), &F::mniAfslutSoegning, grid, nullptr},
        {"mniPrimosaldi", "Opret primosaldo...", 3, {}, &F::mniPrimosaldi, andet, nullptr, &Tjeneste<TKassePrimosaldi>},
        {nullptr, nullptr, 3, {}, nullptr, skaerm, nullptr},
        {"mniFakturaliste", "Fakturaliste (&Q)", 3, K(Qt::CTRL | Qt::Key_F), &F::mniFakturaliste, grid, nullptr},
        {"mniSumSalgFakturaliste", "Pelvar Salg-Fakturaoversigt", 3, K(Qt::CTRL | Qt::Key_M),
            &F::mniSumSalgFakturaliste, grid, nullptr},
        {nullptr, nullptr, 3, {}, nullptr, skaerm, nullptr},
        {"mniKontokoblinger", "K&ontokoblinger oversigt...", 3, K(Qt::CTRL | Qt::Key_R), &F::mniKontokoblinger, andet,
            nullptr, &Tjeneste<TKasseKontokoblinger>},
        {"mniKonterBankdata", "Konter bankdata (&W)", 3, {}, &F::mniKonterBankdata, grid, nullptr},
        {"mniOpsplitpostering", "Opsplit postering", 3, K(Qt::CTRL | Qt::Key_O), &F::mniOpsplitpostering, andet,
            nullptr, &Tjeneste<TKasseOpsplitPostering>},
        {"mniBeregnIS", "Be&regn I/S-mellemregning", 3, K(Qt::CTRL | Qt::Key_B), &F::mniBeregnIS, andet, nullptr,
            &Tjeneste<TKasseBeregnIS>},
        {"mniVisSum", "&Vis sum", 3, K(Qt::Key_F11), &F::mniVisSum, skaerm, &F::VisSum},
        {"mniAccepterAflusningsfejl", "A&cc. advarsler", 3, K(Qt::Key_F3), &F::mniAccepterAflusningsfejl, grid,
            nullptr},
        {"BestillingLanmand1", "Bestilling Online...", 3, K(Qt::Key_F7), &F::BestillingLanmand1, andet, nullptr,
            &Tjeneste<TKasseBestillingOnline>},
        {"mniMoms", "Moms (&Z)", 3, K(Qt::CTRL | Qt::Key_F7), &F::mniMoms, andet, nullptr, &Tjeneste<TKasseMoms>},
        {"mniEnergiafgifter", "Energiafgifter (&Å)", 3, {}, &F::mniEnergiafgifter, andet, nullptr,
            &Tjeneste<TKasseEnergiafgifter>},
        {nullptr, nullptr, 3, {}, nullptr, skaerm, nullptr},
        {"mniKonteringsdetaljer", "Konterings&detaljer...", 3, {}, &F::mniKonteringsdetaljer, andet, nullptr,
            &Tjeneste<TKasseKonteringsdetaljer>},
        {nullptr, nullptr, 3, {}, nullptr, skaerm, nullptr},
        {"mniRegnemaskine", "Re&gnemaskine...", 3, K(Qt::CTRL | Qt::Key_Return), &F::mniRegnemaskine, skaerm,
            &F::Regnemaskine},
        {nullptr, nullptr, 3, {}, nullptr, skaerm, nullptr},
        {"mniAfstem", "&Afstem...", 3, K(Qt::CTRL | Qt::Key_A), &F::mniAfstem, andet, nullptr, &Tjeneste<TKasseAfstem>},
        {"mniTjekAfstemningsPerioder", "&Tjek...", 3, K(Qt::CTRL | Qt::Key_T), &F::mniTjekAfstemningsPerioder, andet,
            nullptr, &Tjeneste<TKasseTjek>},
        {"mniLaasAfstemningsPerioder", "&Lås...", 3, K(Qt::CTRL | Qt::Key_L), &F::mniLaasAfstemningsPerioder, andet,
            nullptr, &Tjeneste<TKasseLaas>},
        {"mniOphvafstemning", "Oph&æv afstemning...", 3, K(Qt::CTRL | Qt::Key_H), &F::mniOphvafstemning, andet, nullptr,
            &Tjeneste<TKasseOphaevAfstemning>},
        {nullptr, nullptr, 3, {}, nullptr, skaerm, nullptr},
        {"mniNotater", "&Notat oversigt...", 3, K(Qt::CTRL | Qt::Key_N), &F::mniNotater, grid, nullptr},
        {nullptr, nullptr, 3, {}, nullptr, skaerm, nullptr},
        {"mniKontoplan", "&Kontoplan...", 3, K(Qt::CTRL | Qt::Key_K), &F::mniKontoplan, grid, nullptr},
        {"mniProduktionsgrene", "&Produktionsgrene...", 3, K(Qt::CTRL | Qt::Key_G), &F::mniProduktionsgrene, grid,
            nullptr},
        {"mniSteder", "&Steder...", 3, K(Qt::CTRL | Qt::Key_S), &F::mniSteder, grid, nullptr},
        {"mniType", "&Betalingsarter...", 3, {}, &F::mniType, skaerm, &F::Betalingsarter},
        {"mniMomssatser", "&Momssatser...", 3, {}, &F::mniMomssatser, grid, nullptr},
        {nullptr, nullptr, 3, {}, nullptr, skaerm, nullptr},
        {"mniKursoversigt", "K&ursoversigt", 4, K(Qt::CTRL | Qt::Key_E), &F::mniKursoversigt, andet, nullptr,
            &Tjeneste<TKasseKursoversigt>},
        {nullptr, nullptr, 3, {}, nullptr, skaerm, nullptr},
        {"mniDataoverforselIndividuel", "Dataoverførsel individuel (&Y)", 3, {}, &F::mniDataoverforselIndividuel, andet,
            nullptr, &Tjeneste<TKasseDataoverforselIndividuel>},
        {"mniDataoverforselSogKontering", "Dataoverførsel s&øg kontering", 3, {}, &F::mniDataoverforselSogKontering,
            andet, nullptr, &Tjeneste<TKasseDataoverforselSogKontering>},
        {"mniDataoverforselGruppeTilKonto", "Ret Dataoverførsel (&X)", 3, {}, &F::mniDataoverforselGruppeTilKonto,
            andet, nullptr, &Tjeneste<TKasseDataoverforselGruppeTilKonto>},
        {"mniMatch", "Match med Arkiv (&1)", 3, {}, &F::mniMatch, skaerm, &F::MatchMedArkiv},
        {nullptr, nullptr, 3, {}, nullptr, skaerm, nullptr},
        {"mniPelvar", "P&elvar...", 3, K(Qt::CTRL | Qt::Key_F12), &F::mniPelvar, andet, nullptr,
            &Tjeneste<TKassePelvar>},
    };
    return punkter;
}

// ---------------------------------------------------------------------------------------------------
// ---------------------------------------------------------------------------------------------------
// Construction

TfrmKasseregistrering::TfrmKasseregistrering(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmKasseregistrering"));
    setWindowTitle(QStringLiteral("Kasseregistrering"));
    setProperty("HelpContext", 7010000);
    resize(1119, 815);

    const auto request = [this](const char *Navn) {
        auto *handler = new TKOVRequestHandler(this);
        handler->setObjectName(QString::fromLatin1(Navn));
        // The handlers are kept in members and used for request after request, so they must not
        // free themselves once the first one has been handled.
        handler->SetKOVFreeOnRequestHandled(false);
        return handler;
    };
    reqFokusFejl = request("reqFokusFejl");
    reqListSummer = request("reqListSummer");
    reqFokuserPosteringsdato = request("reqFokuserPosteringsdato");
    reqFokusFejl->SetOnKOVExecute([this](QObject *) { reqFokusFejlKOVExecute(); });
    reqListSummer->SetOnKOVExecute([this](QObject *) { reqListSummerKOVExecute(); });
    reqFokuserPosteringsdato->SetOnKOVExecute([this](QObject *) { reqFokuserPosteringsdatoKOVExecute(); });

    // The menu comes first. The toolbar buttons are tied to its actions, and OpsaetFrames copies
    // the state of mniKonteringsdetaljer, so both would meet unset pointers if they ran earlier.
    OpretMenu();
    QWidget *toolbar = OpretToolbar();
    panMain = new TQ27Panel(this);
    panMain->setObjectName(QStringLiteral("panMain"));
    Build(panMain,
        Column({
                   Widget(toolbar),
                   Q27_CONTROL(frameForvalg),
                   Q27_CONTROL(framePosteringsGrid).Stretch(1),
                   Q27_CONTROL(frameSummer),
                   Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext).With([](TfmErrorPanel *P) {
                       P->setMinimumHeight(63);
                   }),
               })
            .Margins(0)
            .Spacing(0));
    Build(this, Column({Widget(panMain).Stretch(1)}).Margins(0));
    // Needs the frames that the layout above has just created.
    OpsaetFrames();
    // Inside the main window's MDI area the screen's keys reach its own FormKeyDown.
    SetKeyPreviewEmbedded(true);
    // After a command the server may have carried out (a voucher link, a split, a check or lock), the postings
    // are read again, as after the command itself; the postings' own saves read back themselves.
    SaetGenindlaesning([this] { Opfrisk(); });

    // Comes last because it reads from the finished frames and merges the finished menu into the
    // main window.
    FormCreate();
}

// The child frames are deleted by the base class after this body has run, so the grid and the
// preset frame can still be used here.
TfrmKasseregistrering::~TfrmKasseregistrering()
{
    *FAktiv = false;
    // The label outlives this body for a short while. Its events must not be sent to a screen
    // whose own part is already destroyed.
    framePosteringsGrid->lbRegistrering->removeEventFilter(this);
    GemForvalg();
}

// Called both when the main window announces that the module closes and from the destructor.
// Without a session, or while the program is shutting down, nothing is stored.
void TfrmKasseregistrering::GemForvalg()
{
    const TSystemKlasse *system = SystemKlasse();
    if (system && !system->programAfsluttes())
        frameForvalg->GemForvalg();
}

void TfrmKasseregistrering::OpretMenu()
{
    mmKasseregistrering = new QMenuBar(this);
    mmKasseregistrering->setObjectName(QStringLiteral("mmKasseregistrering"));
    // The bar is not shown in the screen itself. It holds the menus that OpsaetMenuer hands to the
    // main window for merging.
    mmKasseregistrering->hide();
    // Takes the member by reference, so one call both creates the menu and sets the pointer. The
    // menu's own action gets the same object name, since a search among actions would not find the
    // menu object.
    const auto menu = [](QMenu *&Member, QWidget *Parent, const char *Navn, const char *Caption, int Gruppe) {
        Member = new QMenu(QString::fromUtf8(Caption), Parent);
        Member->setObjectName(QString::fromLatin1(Navn));
        Member->menuAction()->setObjectName(QString::fromLatin1(Navn));
        Member->setProperty("GroupIndex", Gruppe);
    };
    menu(mniRediger, mmKasseregistrering, "mniRediger", "&Redigér", 1);
    menu(mniVis, mmKasseregistrering, "mniVis", "&Vis", 2);
    menu(mniFunktioner, mmKasseregistrering, "mniFunktioner", "&Funktioner", 3);
    for (QMenu *top : {mniRediger, mniVis, mniFunktioner})
        mmKasseregistrering->addMenu(top);
    menu(mniGrundlag, mniFunktioner, "mniGrundlag", "Grun&dlag", 0);

    // Indexed by the entry's Menu number, which starts at 1. The null in place 0 only fills the
    // gap: an entry with Menu 0 would be dereferenced as null below.
    QMenu *const menuer[] = {nullptr, mniRediger, mniVis, mniFunktioner, mniGrundlag};
    for (const TPunkt &punkt : Punkter()) {
        QMenu *under = menuer[punkt.Menu];
        // A missing caption means a separator. Most have no name either, but
        // "mniVisKontokortseperatorlinie" does, and it is passed on so that the separator can be
        // found by it.
        if (!punkt.Caption) {
            QAction *separator = under->addSeparator();
            if (punkt.Navn)
                separator->setObjectName(QString::fromLatin1(punkt.Navn));
            continue;
        }
        // The submenu takes its place among the items just before its first item.
        if (under == mniGrundlag && mniGrundlag->isEmpty())
            mniFunktioner->addMenu(mniGrundlag);
        auto *action = new QAction(QString::fromUtf8(punkt.Caption), this);
        action->setObjectName(QString::fromLatin1(punkt.Navn));
        action->setShortcut(punkt.Genvej);
        under->addAction(action);
        // The short-cuts work in the screen also where no main window has merged its menu.
        if (!punkt.Genvej.isEmpty()) {
            // With this context the short-cut works while the focus is in the screen or one of its
            // children. It also requires the action to be added to the screen widget, because
            // being in the menu alone would tie the short-cut to the menu.
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(action);
        }
        this->*punkt.Medlem = action;
        // The lambda keeps a reference to the table entry, not a copy, which is sound because the
        // table lives as long as the program.
        connect(action, &QAction::triggered, this, [this, &punkt] { Udfoer(punkt); });
    }
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    // These start switched off and stay so until UpdateControlStates has worked out their real
    // state.
    for (QAction *startSlukket : {mniFind, mniAfslutSoegning, mniKontokoblinger})
        startSlukket->setEnabled(false);
}

QWidget *TfrmKasseregistrering::OpretToolbar()
{
    // The bar is given mniVisToolbar, the item that shows and hides it. That is why Udfoer has
    // nothing to do for an entry of the kind Toolbar.
    contolbarMain = NyControlBar(this, "contolbarMain", mniVisToolbar);
    // Creates one group of buttons and sets its member pointer. The buttons take the menu's
    // actions as they are at this moment, so OpretMenu must have run.
    const auto panel = [](TQ27Panel *&Member, const char *Navn, std::initializer_list<TItem> Knapper) {
        return Control(Member, Navn).Layout(Row(Knapper).Margins(2).Spacing(2));
    };
    Build(contolbarMain,
        Row({
                panel(panToolbar1, "panToolbar1",
                    {VaerktoejsknapMedTaster(
                         Q27_CONTROL(tbNyPostering), mniNyPostering, QStringLiteral("Ny"), "Ctrl+Y"),
                        VaerktoejsknapMedTaster(
                            Q27_CONTROL(tbSletPostering), mniSletPostering, QStringLiteral("Slet"), "Ctrl+Del"),
                        VaerktoejsknapMedTaster(
                            Q27_CONTROL(tbFortryd), mniFortryd, QStringLiteral("Fortryd"), "Ctrl+Z")}),
                panel(panToolbar2, "panToolbar2",
                    {VaerktoejsknapMedTaster(
                         Q27_CONTROL(tbKontoplan), mniKontoplan, QStringLiteral("Kontoplan..."), "Ctrl+K"),
                        VaerktoejsknapMedTaster(
                            Q27_CONTROL(tbProduktionsgren), mniProduktionsgrene, QStringLiteral("P-gren..."), "Ctrl+G"),
                        VaerktoejsknapMedTaster(Q27_CONTROL(tbType), mniType, QStringLiteral("Bet.art..."), "")}),
                panel(panToolbar3, "panToolbar3",
                    {VaerktoejsknapMedTaster(Q27_CONTROL(tbFind), mniFind, QStringLiteral("Find..."), "F5"),
                        VaerktoejsknapMedTaster(Q27_CONTROL(tbFindAdvarsler), mniFindAdvarsler,
                            QStringLiteral("Find advarsler..."), "Ctrl+I"),
                        VaerktoejsknapMedTaster(
                            Q27_CONTROL(Q27SpeedButton1), mniFindfaktura, QStringLiteral("Find faktura"), "Ctrl+D"),
                        VaerktoejsknapMedTaster(
                            Q27_CONTROL(tbAfslutSoegning), mniAfslutSoegning, QStringLiteral("Ophæv find"), "Ctrl+F5"),
                        VaerktoejsknapMedTaster(
                            Q27_CONTROL(tbKontokoblinger), mniKontokoblinger, QStringLiteral("Koblinger..."), "Ctrl+R"),
                        VaerktoejsknapMedTaster(Q27_CONTROL(tbOpsplitpostering), mniOpsplitpostering,
                            QStringLiteral("Opsplit postering"), "Ctrl+O"),
                        VaerktoejsknapMedTaster(
                            Q27_CONTROL(tbNotater), mniNotater, QStringLiteral("Notat"), "Ctrl+N")}),
                panel(panToolbar4, "panToolbar4",
                    {VaerktoejsknapMedTaster(Q27_CONTROL(tbVisSum), mniVisSum, QStringLiteral("Vis sum"), "F11"),
                        VaerktoejsknapMedTaster(Q27_CONTROL(tbAccepterAdvarsler), mniAccepterAflusningsfejl,
                            QStringLiteral("Acc. advarsler"), "F3")}),
                panel(panToolbar5, "panToolbar5",
                    {VaerktoejsknapMedTaster(Q27_CONTROL(tbAfstem), mniAfstem, QStringLiteral("Afstem..."), "Ctrl+A"),
                        VaerktoejsknapMedTaster(
                            Q27_CONTROL(tbTjek), mniTjekAfstemningsPerioder, QStringLiteral("Tjek..."), "Ctrl+T"),
                        VaerktoejsknapMedTaster(
                            Q27_CONTROL(tbLaas), mniLaasAfstemningsPerioder, QStringLiteral("Lås..."), "Ctrl+L")}),
                Stretch(1),
            })
            .Margins(0)
            .Spacing(4));
    return contolbarMain;
}

void TfrmKasseregistrering::OpsaetFrames()
{
    frameForvalg->cbarForvalg->setProperty("HelpContext", 7010110);
    frameForvalg->cbarForvalg->setToolTip(QStringLiteral("7010110"));
    frameForvalg->panTop->SetKOVPanelNummer(1);
    frameForvalg->lbAar->setText(QStringLiteral("År (&A)"));
    frameForvalg->lbForvalg->setText(QStringLiteral("Forva&lg:"));
    frameForvalg->lbType->setText(QStringLiteral("&Be"));

    framePosteringsGrid->panGrid->setProperty("HelpContext", 7010120);
    framePosteringsGrid->panGrid->SetKOVPanelNummer(2);
    // The grid reports into the same error panel as the screen, so both write to one list.
    framePosteringsGrid->SetFejlpanel(frameErrorPanel);
    framePosteringsGrid->SetOnOpretPrimosaldi([this] { return TfrmPrimosaldi::Vis(frameErrorPanel); });
    // The grid's pop-up offers the posting details as the menu does, enabled with it.
    framePosteringsGrid->pmGrid->addSeparator();
    pmKonteringsdetaljer = framePosteringsGrid->pmGrid->addAction(QStringLiteral("Konteringsdetaljer"));
    pmKonteringsdetaljer->setObjectName(QStringLiteral("pmKonteringsdetaljer"));
    // The connection below reports only later changes, so the state at the start has to be copied
    // by hand.
    pmKonteringsdetaljer->setEnabled(mniKonteringsdetaljer->isEnabled());
    // Triggers the menu's action instead of the command itself. The pop-up thereby goes through
    // Udfoer and its checks like the menu does.
    connect(pmKonteringsdetaljer, &QAction::triggered, mniKonteringsdetaljer, &QAction::trigger);
    connect(mniKonteringsdetaljer, &QAction::changed, pmKonteringsdetaljer,
        [this] { pmKonteringsdetaljer->setEnabled(mniKonteringsdetaljer->isEnabled()); });
    ForbindGrid();

    frameSummer->setMinimumHeight(FSummerHoejde);
    frameSummer->panVenstreSummer->setProperty("HelpContext", 7010160);
    frameSummer->panVenstreSummer->SetKOVPanelNummer(3);
    frameSummer->panHoejreSummer->setProperty("HelpContext", 7010170);
    frameSummer->lbType->setText(QStringLiteral("Be"));
    TQ27ObjectNumEdit *notater = frameSummer->Q27ObjectNumEdit2;
    // At most 13 characters, whole numbers only and without thousand separators, so a long number
    // is shown as an unbroken row of digits.
    notater->SetMaxLength(13);
    notater->SetKOVDataType(TKOVNumEdit::NT_Integer);
    notater->SetKOVDecimaler(0);
    notater->SetKOVThousandSeparator(false);
    connect(frameSummer, &TfmSummer::SummerIndlaest, this, [this] { SummerIndlaest(); });
    // The wish for sums is posted as a request and not carried out here. Its handler first waits
    // for the grid's saving, so the sums are not fetched ahead of a posting still on its way.
    connect(frameSummer, &TfmSummer::ListSummerOensket, this, [this] { reqListSummer->PostRequest(nullptr); });
}

void TfrmKasseregistrering::FormCreate()
{
    // Kept because UpdateControlStates passes this height to VisSummer each time the view may have
    // changed.
    FSummerHoejde = frameSummer->minimumHeight();
    frameErrorPanel->SetBip(false);
    OpsaetMenuer();
    frameSummer->SetPosteringsGrid(framePosteringsGrid->grPosteringer);
    frameSummer->VisNotatAntal(nullptr);
    // Stored here and copied into each command state, so the rules do not ask the consent
    // controller every time the controls are updated.
    FSamtykke = TSamtykkeController::Instans().HarSamtykke();
    FIDag = std::make_unique<TKOVDate>();
    const QDate idag = Kalender::IDag();
    // The date as one number, year first: 7 March 2024 becomes 2024 * 10000 + 3 * 100 + 7 =
    // 20240307. Numbers built this way sort like the dates, which the date test in Regel relies
    // on.
    FIDag->SetAsInteger(idag.year() * 10000 + idag.month() * 100 + idag.day());
}

void TfrmKasseregistrering::OpsaetMenuer()
{
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmKasseregistrering, QStringLiteral("Hjælp til Kasseregistrering"));
        // Both print items start switched off. UpdateControlStates turns them on once the grid's
        // own print items allow it and this is the current module.
        hoved->AktiverUdskriv(false);
        hoved->AktiverVisUdskrift(false);
    }
    QString caption = QStringLiteral("Kasseregistrering");
    const TSystemKlasse *system = SystemKlasse();
    // Without a session the task counts as 0, which leaves the plain title.
    const int opgave = system ? system->opgaveValgValgtOpgave() : 0;
    // Only tasks 2 and 6 get a period in the title, and only the main window can add it. The title
    // is set afterwards, so it includes the addition.
    if ((opgave == 2 || opgave == 6) && Hovedvindue())
        Hovedvindue()->TilfoejOpgavePeriode(caption);
    setWindowTitle(caption);
}

// Null when there is no session or when its main window is of another type. The callers test for
// this, so the screen also works without a main window.
TfrmMainForm *TfrmKasseregistrering::Hovedvindue() const
{
    const TSystemKlasse *system = SystemKlasse();
    return system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// The current posting

TEksternposteringStateCO *TfrmKasseregistrering::AktuelPostering() const
{
    return framePosteringsGrid->AktuelPostering();
}

// Moves the grid to the posting. The list counts from 0 and the grid counts its header rows too,
// so with one fixed row the posting at index 0 is row 1. A posting that is not in the list leaves
// the current row alone.
void TfrmKasseregistrering::GaaTilPostering(TEksternposteringStateCO *Postering)
{
    TQ27Grid *grid = framePosteringsGrid->grPosteringer;
    const int index = grid->GetObjectList()->IndexOf(Postering);
    if (index >= 0)
        grid->SetRow(index + grid->FixedRows());
}

void TfrmKasseregistrering::SendTastTilGrid(int Key)
{
    // The grid refuses keys while its rows are being fetched; a key sent then would be lost and a walk
    // over the postings would take the unmoved row for the end. It waits, as the user does under the
    // hourglass, until the fetch gives the keys back.
    const TQ27Grid *grid = framePosteringsGrid->grPosteringer;
    // The timer exists only to wake the loop. WaitForMoreEvents sleeps until something happens, so
    // without a tick every 50 ms a quiet program would not look at the deadline again. After 10
    // seconds the wait ends and the key is sent regardless, so a fetch that hangs cannot hold the
    // screen here for good.
    if (!grid->tasterAktive()) {
        QTimer vaekker;
        vaekker.start(50);
        const QDeadlineTimer frist(10000);
        // User input is held back during the wait. Otherwise a key or click could start another
        // command in the middle of this one.
        while (!grid->tasterAktive() && !frist.hasExpired())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    QKeyEvent tast(QEvent::KeyPress, Key, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the grid has dealt with it when the method returns.
    QCoreApplication::sendEvent(framePosteringsGrid->grPosteringer, &tast);
}

void TfrmKasseregistrering::Opfrisk()
{
    framePosteringsGrid->GenindlaesPosteringer();
}

// The one test covers two cases: a posting that is first in the list, index 0, and one that is not
// in it, a negative index. Both give null, which callers must expect.
TEksternposteringStateCO *TfrmKasseregistrering::PosteringOver(const TEksternposteringStateCO *Postering) const
{
    TKOVObjectList *liste = framePosteringsGrid->grPosteringer->GetObjectList();
    const int index = liste->IndexOf(Postering);
    return index > 0 ? static_cast<TEksternposteringStateCO *>(liste->Objects(index - 1)) : nullptr;
}

// Reads one posting again from the server into the same object. The open edit is committed first
// so that the reading does not meet half-finished input. RedrawRow takes the list index, unlike
// SetRow in GaaTilPostering, so no fixed rows are added.
void TfrmKasseregistrering::GenlaesPostering(TEksternposteringStateCO *Postering)
{
    framePosteringsGrid->esMain->Commit();
    EnGangTil([Postering] { SystemKlasse()->kasseregistreringFacade()->genlaesPostering(Postering); });
    TQ27Grid *grid = framePosteringsGrid->grPosteringer;
    const int index = grid->GetObjectList()->IndexOf(Postering);
    if (index >= 0)
        grid->RedrawRow(index);
}

// Runs the call and repeats it once if the connection had to be set up again meanwhile. A second
// EReconnected, or any other error, goes on to the caller. Kald can thus run twice and must be
// written so that a repeat does no harm.
void TfrmKasseregistrering::EnGangTil(const std::function<void()> &Kald)
{
    try {
        Kald();
    } catch (const EReconnected &) {
        Kald();
    }
}

// ---------------------------------------------------------------------------------------------------
// Commands

void TfrmKasseregistrering::FjernGridGenveje()
{
    // The screen's menu carries the short-cuts; the same keys on the grid's items would make them
    // ambiguous while the grid has the focus.
    const QList<QAction *> gridPunkter = framePosteringsGrid->findChildren<QAction *>();
    for (const TPunkt &punkt : Punkter()) {
        if (!punkt.Medlem || punkt.Genvej.isEmpty())
            continue;
        // Items are matched by key and not by name, so a grid action loses its short-cut also when
        // its purpose differs from the menu's. The action itself remains and can still be
        // triggered.
        for (QAction *gridPunkt : gridPunkter) {
            if (gridPunkt->shortcut() == punkt.Genvej)
                gridPunkt->setShortcut(QKeySequence());
        }
    }
}

// Answers whether somebody can carry the entry out at all; whether the moment is right is left to
// Regel. A command of another screen needs both a service in the table and a handler registered in
// it, and since the handler can come and go, the answer may change while the screen is open.
bool TfrmKasseregistrering::Klar(const TPunkt &Punkt) const
{
    switch (Punkt.Udfoerer) {
    case TUdfoerer::Skaerm:
        return Punkt.Handling != nullptr;
    case TUdfoerer::Grid:
        return GridPunkt(QString::fromLatin1(Punkt.Navn)) != nullptr;
    case TUdfoerer::Toolbar:
        return true;
    case TUdfoerer::Andet:
        return Punkt.Kommando && Punkt.Kommando();
    }
    return false;
}

// The single way from an action to its work. Klar is asked again here because the state may have
// changed since the actions were last enabled.
void TfrmKasseregistrering::Udfoer(const TPunkt &Punkt)
{
    if (!Klar(Punkt))
        return;
    switch (Punkt.Udfoerer) {
    case TUdfoerer::Skaerm:
        (this->*Punkt.Handling)();
        break;
    case TUdfoerer::Grid:
        // The grid's item is looked up and tested at the moment of use, since the grid can have
        // switched it off after the menu was last updated.
        if (QAction *punkt = GridPunkt(QString::fromLatin1(Punkt.Navn)); punkt && punkt->isEnabled())
            punkt->trigger();
        break;
    case TUdfoerer::Toolbar:
        break;
    case TUdfoerer::Andet:
        // A copy: the handler may register or remove commands itself.
        if (const TKommando kommando = Punkt.Kommando())
            kommando(*this);
        break;
    }
}

// Collects what the rules need in one go. UpdateControlStates takes it once per pass, so every
// item is judged against the same state and Regel need not ask the screen or the session.
TfrmKasseregistrering::TKommandoTilstand TfrmKasseregistrering::Tilstand() const
{
    TKommandoTilstand tilstand;
    const TSystemKlasse *system = SystemKlasse();
    tilstand.Postering = AktuelPostering();
    tilstand.Opdateringsret = Opdateringsret();
    tilstand.Samtykke = FSamtykke;
    // False when there is no session or no current member, which keeps mniBeregnIS off in both
    // cases.
    tilstand.ErIS = system && system->aktueltMedlem() && system->aktueltMedlem()->erIS();
    tilstand.Brugertype = system ? system->aktuelBrugertype() : 0;
    tilstand.IDag = FIDag->AsInteger();
    // View 0 is the normal one. Views 1 and 2 are those in which UpdateControlStates shows the
    // sums and lets the user end the search.
    tilstand.NormalVisning = framePosteringsGrid->Visning() == 0;
    tilstand.Skrivebeskyttet = framePosteringsGrid->Skrivebeskyttet();
    tilstand.Redigerbar = framePosteringsGrid->grPosteringer->KOVEditable();
    return tilstand;
}

// Judges one item by its object name and the collected state alone. The result is one condition
// among several: UpdateControlStates also asks Klar and, for some items, the grid.
bool TfrmKasseregistrering::Regel(const QString &Punkt, const TKommandoTilstand &T)
{
    const TEksternposteringStateCO *postering = T.Postering;
    const bool ret = T.Opdateringsret;
    const bool normalVisning = T.NormalVisning;
    const bool laesTilstand = T.Skrivebeskyttet;
    const bool redigerbar = T.Redigerbar;
    const auto navn = [&Punkt](std::initializer_list<const char *> Navne) {
        return std::any_of(Navne.begin(), Navne.end(), [&Punkt](const char *N) { return Punkt == QLatin1String(N); });
    };

    if (navn({"mniSletPostering", "mniNyPostering"}))
        return redigerbar;
    if (navn({"mniBeregnIS"}))
        return T.ErIS && ret;
    if (navn({"mniAfstem", "mniTjekAfstemningsPerioder", "mniLaasAfstemningsPerioder"}))
        return !laesTilstand;
    // These searches start from the normal view, so they are off while any other view is shown.
    if (navn({"mniFindAdvarsler", "mniFindFejlIS", "mniFindfaktura"}))
        return ret && normalVisning;
    if (navn({"mniPrimosaldi", "mniOphvafstemning"}))
        return ret;
    if (navn({"mniFindBilagIArkiv"}))
        return ret && postering && !ErNy(postering) && T.Samtykke;

    // The rest look at the current posting; without one they are off.
    if (navn({"mniDataoverforselVisFaktura"})) {
        // All three parts of the reference must be there: the mark "DA", a voucher number and a
        // second id number. NullInt stands for an empty number and must not be taken for a real
        // one.
        return postering && postering->idfelt1() == QLatin1String("DA")
            && postering->bilagPostering() != TQ27CorbaObject::NullInt
            && postering->idfelt2() != TQ27CorbaObject::NullInt;
    }
    if (navn({"mniVisBilag"}))
        return postering && postering->urlOprindelse() != QLatin1Char(' ') && !postering->url().trimmed().isEmpty();
    if (navn({"mniFindbilageksternt"}))
        return postering && postering->kontoGrundkonto() > 0;
    if (navn({"mniIndsaetLinkTilBilag", "mniKopierLinkFraOvenstaaendeLinie"})) {
        // A posting that is still new is refused, as is one without a basic account. User types up
        // to and including 90 are admitted; 91 is not.
        return postering && postering->kontoGrundkonto() > 0 && T.Brugertype <= 90 && ret && !ErNy(postering);
    }
    if (navn({"mniLinktilarkivdokument", "mniFjernLinkTilBilag"})) {
        // The voucher number must be at least 10000, so 9999 switches both items off and 10000
        // allows them, provided the posting is not approved with the code 'L'.
        return postering && postering->kodeGodkend() != QLatin1Char('L') && postering->bilagPostering() >= 10000 && ret
            && !ErNy(postering);
    }
    if (navn({"mniVisSum"}))
        return postering && TSumFeltController::HarSummer(postering);
    if (navn({"mniViskommentar"})) {
        return postering
            && (!postering->arkivKommentar().trimmed().isEmpty() || !postering->eFakturaNote().trimmed().isEmpty());
    }
    // The excluded account 7999 with specification 65 is the one written 799965 as a single
    // number. Both parts must match, so 7999 with another specification can still be split.
    if (navn({"mniOpsplitpostering"})) {
        // The account for postings without an account number is never split.
        return redigerbar && postering && !ErNy(postering)
            && !(postering->kontoGrundkonto() == 7999 && postering->kontoSpecifikation() == 65)
            && postering->kodeGodkendO() != QLatin1Char('L') && postering->posteringsType() != QLatin1Char('L')
            && !laesTilstand;
    }
    if (navn({"mniSumSalgFakturaliste"})) {
        // The first bracket needs just one of its three conditions; all the lines after it must
        // hold as well. The date comparison uses the number form: with today as 20240307 a posting
        // dated 20240307 passes and one dated 20240308 does not.
        return postering
            && (postering->kodeAjour() == QLatin1Char('O') || postering->kodeAjour() == QLatin1Char('R')
                || postering->kodeBetalingsart() > 0)
            && postering->kodeGodkend() != QLatin1Char('L') && postering->kodeGodkend() != QLatin1Char('T')
            && postering->posteringsundertype() == QLatin1String(" ")
            && (postering->idfelt1().isEmpty() || postering->idfelt1() == QLatin1String("KU"))
            && postering->posteringsDato()->AsInteger() <= T.IDag;
    }
    // Items without a rule are not limited here. mniVisKontokort is one of them, which is why
    // VisKontokort itself has to cope with there being no current posting.
    return true;
}

void TfrmKasseregistrering::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    frameForvalg->OpdaterKontroller();
    const int visning = framePosteringsGrid->Visning();
    frameSummer->VisSummer(visning == 1 || visning == 2, FSummerHoejde);
    // Must come before the loop below. The menu's "mniAfslutSoegning" takes its state from this
    // grid item, and would otherwise lag one update behind.
    framePosteringsGrid->mniAfslutSoegning->setEnabled(visning == 1 || visning == 2);
    // The print items belong to the main window and are shared by its modules. A screen that is
    // not the current one must leave them alone, or it would overwrite the state set for another.
    if (TfrmMainForm *hoved = Hovedvindue(); hoved && hoved->AktueltModul() == this) {
        hoved->AktiverUdskriv(framePosteringsGrid->mniUdskriv->isEnabled());
        hoved->AktiverVisUdskrift(framePosteringsGrid->mniVisudskrift->isEnabled());
    }
    mniVisKontotekst->setCheckable(true);
    // The grid's item holds the real setting and the menu's only mirrors it. setChecked does not
    // emit triggered, so copying the state does not run the command again.
    mniVisKontotekst->setChecked(framePosteringsGrid->mniVisKontotekst->isChecked());
    const TKommandoTilstand tilstand = Tilstand();
    for (const TPunkt &punkt : Punkter()) {
        // Separators have no action, and the toolbar item is not subject to any rule here.
        if (!punkt.Medlem || punkt.Udfoerer == TUdfoerer::Toolbar)
            continue;
        QAction *action = this->*punkt.Medlem;
        // The grid's own item of the same purpose must be enabled too.
        QAction *gridPunkt = punkt.Udfoerer == TUdfoerer::Grid || FoelgerGridPunkt(action->objectName())
            ? GridPunkt(action->objectName())
            : nullptr;
        // A missing grid item means two things. For an entry the grid carries out, Klar has
        // already refused it. For one the screen carries out, such as mniFortryd, the condition
        // simply falls away.
        const bool enabled
            = Klar(punkt) && (!gridPunkt || gridPunkt->isEnabled()) && Regel(action->objectName(), tilstand);
        if (action->isEnabled() != enabled)
            action->setEnabled(enabled);
    }
}

// ---------------------------------------------------------------------------------------------------
// Errors

void TfrmKasseregistrering::VisPosteringsFejl(const TKOVError *Error)
{
    // Clears the panel, adds the new error and then puts the standing errors back. The last step
    // stands outside the try block so that they return even when the new error's text could not be
    // fetched.
    frameErrorPanel->Ryd(false);
    try {
        frameErrorPanel->VisFejl(Error, TfmErrorPanel::tyFejl, false);
    } catch (const std::exception &) {
        // Its text could not be fetched (the server is gone); the posting keeps the error and its colour.
    }
    frameErrorPanel->VisFasteFejl();
    // Code 1610127 is shown without moving to the error list. For the rest, the choice of the
    // first line is posted as a request, to be made by reqFokusFejlKOVExecute.
    if (Error && Error->Code() != 1610127)
        reqFokusFejl->PostRequest(nullptr);
}

// Returning false leaves the message to the general handling, which is what a question needs in
// order to get its answer. True means that the panel has shown it.
bool TfrmKasseregistrering::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    (void)Control;
    if (!Error || ErSpoergsmaal(Error))
        return false;
    VisPosteringsFejl(Error);
    QApplication::beep();
    TQ27Grid *grid = framePosteringsGrid->grPosteringer;
    const int index = grid->Row() - grid->FixedRows();
    // The current row can be a header row or lie beyond the list, for example when the list is
    // empty. The redraw makes the row show the posting's error state.
    if (index >= 0 && index < grid->GetObjectList()->Count())
        grid->RedrawRow(index);
    return true;
}

void TfrmKasseregistrering::reqFokusFejlKOVExecute()
{
    QTreeWidget *liste = frameErrorPanel->listFejl;
    // Choosing the first line makes it the current error. An empty list is left as it is.
    if (liste && liste->topLevelItemCount() > 0)
        liste->setCurrentItem(liste->topLevelItem(0));
}

void TfrmKasseregistrering::reqListSummerKOVExecute()
{
    // When the saving did not succeed, the old sums stay and no new ones are fetched.
    if (VentPaaGemning())
        frameSummer->HentSaldi();
}

bool TfrmKasseregistrering::VentPaaGemning()
{
    return framePosteringsGrid->VentPaaGemning();
}

// Opens the account card for the current posting. The grid's saving must finish first, because
// both the period and the account are taken from the posting. The posting is therefore fetched
// after the wait and not before it.
void TfrmKasseregistrering::VisKontokort()
{
    if (!VentPaaGemning())
        return;
    TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering)
        return;
    TSystemKlasse *system = SystemKlasse();
    TPeriodeStateCO *periode = nullptr;
    EnGangTil([&] {
        // The call may be repeated after a reconnect, so anything left by an earlier run is
        // released before the pointer is set again.
        TKOVForretningsKlasse::Free(periode);
        periode = system->kasseregistreringFacade()->foreslaaPeriodeUdFraOpgavevalg(
            postering->posteringsDato(), system->aktueltMedlemSystemNummer());
    });
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    // Both objects belong to this method and are released on every way out, including an error
    // from the card. The guard copies the pointers, so it has to be set up after periode has
    // received its final value.
    const auto frigiv = qScopeGuard([konto, periode] {
        konto->Free();
        TKOVForretningsKlasse::Free(periode);
    });
    // Without a basic account the account object stays as newly created, and the card is opened
    // with that.
    if (postering->kontoGrundkonto() > 0) {
        konto->SetkontoGrundkonto(postering->kontoGrundkonto());
        konto->SetkontoSpecifikation(postering->kontoSpecifikation());
        // The account number is the basic account with two digits of specification after it: 7999
        // and 65 give 7999 * 100 + 65 = 799965. It is set together with its two parts so that all
        // three agree.
        konto->kontonummer()->SetAsInteger(postering->kontoGrundkonto() * 100 + postering->kontoSpecifikation());
        konto->SetkodeVirkPrivat(postering->kodeVirkprivat());
        konto->SetkodePerson(postering->kodePerson());
        konto->SetkodeSted(postering->kodeSted());
        konto->SetkodeProduktionsgren(postering->kodeProduktionsgren());
    }
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, periode, -1, -1, true);
}

void TfrmKasseregistrering::VisSum()
{
    // The posting is looked up after the wait, as in VisKontokort, so that the one current after
    // the saving is used.
    if (!VentPaaGemning())
        return;
    if (TEksternposteringStateCO *postering = AktuelPostering())
        frameSummer->VisSum(postering);
}

void TfrmKasseregistrering::SummerIndlaest()
{
    // Runs when the sums have arrived, and passes their balances on so that the preset frame can
    // offer the payment kinds found in them.
    frameForvalg->TilfoejBetalingsarter(frameSummer->Saldi());
}

void TfrmKasseregistrering::reqFokuserPosteringsdatoKOVExecute()
{
    framePosteringsGrid->grPosteringer->GaaTilKolonne(QStringLiteral("posteringsDato"));
}

// ---------------------------------------------------------------------------------------------------
// Keys, messages and closing

bool TfrmKasseregistrering::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The base form has first claim on each key; only what it leaves is looked at here.
    if (TfrmQ27::FormKeyDown(Sender, Event))
        return true;
    // The comparison is exact, so Ctrl together with Shift or Alt does not count.
    if (Event->modifiers() != Qt::ControlModifier)
        return false;
    // The print items belong to the main window, so they are found there by name. If the item is
    // missing or switched off, the result is false and the key is left for others to handle.
    const auto klik = [this](const char *Navn) {
        TfrmMainForm *hoved = Hovedvindue();
        QAction *punkt = hoved ? hoved->findChild<QAction *>(QString::fromLatin1(Navn)) : nullptr;
        if (punkt && punkt->isEnabled())
            punkt->trigger();
        return punkt && punkt->isEnabled();
    };
    switch (Event->key()) {
    case Qt::Key_U:
        return klik("mniVisUdskrift2");
    case Qt::Key_P:
        return klik("mniUdskriv");
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The error list scrolls while the grid keeps the focus.
        if (frameErrorPanel->LinjeAntal() < 4)
            return false;
        // One press moves two pages. The keys are sent on without Ctrl, so the list sees plain
        // page keys. With fewer than four lines the key is not used here and goes on.
        for (int i = 0; i < 2; ++i) {
            QKeyEvent tast(QEvent::KeyPress, Event->key(), Qt::NoModifier);
            QCoreApplication::sendEvent(frameErrorPanel->listFejl, &tast);
        }
        return true;
    default:
        return false;
    }
}

void TfrmKasseregistrering::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // The first showing only. When the screen is hidden and shown again, the focus stays where the
    // user left it and the sums are not fetched anew.
    if (!FVist) {
        FVist = true;
        // The user types postings from the start, not defaults.
        framePosteringsGrid->grPosteringer->setFocus();
        reqListSummer->PostRequest(nullptr);
    }
}

bool TfrmKasseregistrering::event(QEvent *Event)
{
    // Handles the main window's messages; everything else goes to the base form. The preset is
    // saved already at this message, ahead of the destructor, where it is skipped if the program
    // is by then shutting down.
    if (IsKOVMessage(Event, MainFormMsg::ModulLukkes)) {
        GemForvalg();
        return true;
    }
    if (IsKOVMessage(Event, MainFormMsg::KasseOverspringLukket)) {
        framePosteringsGrid->IndlaesOverspringsfelter();
        return true;
    }
    if (IsKOVMessage(Event, MainFormMsg::GenereltAendret)) {
        framePosteringsGrid->IndlaesKolonneRaekkefoelge();
        return true;
    }
    if (IsKOVMessage(Event, MainFormMsg::GenereltMaaAendres)) {
        // The answer travels back in the message itself: 0 allows the general settings to be
        // changed, 1 refuses because the grid cannot be left at the moment.
        static_cast<TMessageEvent *>(Event)->Result = framePosteringsGrid->KanForlade() ? 0 : 1;
        return true;
    }
    return TfrmQ27::event(Event);
}

// Decides whether the screen may close. The grid is asked before the errors are cleared, so a
// refusal leaves them in place for the user to correct.
bool TfrmKasseregistrering::FormCloseQuery()
{
    const TSystemKlasse *system = SystemKlasse();
    // Without a session nothing could be saved any more.
    if (!system || system->programAfsluttes())
        return true;
    if (!framePosteringsGrid->KanForlade())
        return false;
    try {
        framePosteringsGrid->RydFejlPaaAlle();
    } catch (const std::exception &) {
        // The errors go with the screen anyway.
    }
    return true;
}

void TfrmKasseregistrering::closeEvent(QCloseEvent *Event)
{
    // Ignoring the event is what keeps the window open. The base form gets the event only after
    // the close has been accepted.
    if (!FormCloseQuery()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}
