/*
 * Divides one cash-book posting into parts in a modal grid and sends the main posting and its
 * parts to the server in a single call. The main posting is the first row; the parts are new
 * objects on the client, committed row by row through esMain. After each commit
 * esMainKOVPostCommit looks for account couplings, which can replace the row with several lines.
 * Aabn may take the reference off the main posting, and done gives it back unless btnOverfoerClick
 * has set FGemt. UpdateControlStates recalculates the rest and the available commands from the
 * rows.
 */
#include "modules/kasseregistrering/forms/FOpsplitPostering.h"

#include <cmath>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "modules/fakturering/businessclasses/Beloeb.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kontoplan/businessclasses/KontoForvalgCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FChromiumViewer.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "platform/KOVMessages.h"

using namespace Q27Layout;

namespace {

// In design order (TfrmOpsplitPostering::TKolonne).
const TQ27Kolonne kOpsplitPosteringKolonner[] = {
    {"Dato", "", "posteringsDato", tyDate, 72, 8, 0, 0, taLeftJustify, false},
    {"Tekst", "", "", tyString, 220, 35, 0, 0, taLeftJustify, true},
    {"Reference", "Id", "idfelt1", tyString, 34, 2, 0, 0, taLeftJustify, true},
    {"-", "Nr", "idfelt2", tyInteger, 53, 5, 5, 0, taRightJustify, true},
    {"Bilag", "", "bilagPostering", tyInteger, 53, 5, 5, 0, taRightJustify, false},
    {"Kvantum 2", "", "kvantum2Postering", tyDouble, 85, 10, 8, 1, taRightJustify, true, false, true},
    {"Kvantum 1", "", "kvantum1Postering", tyDouble, 85, 10, 8, 1, taRightJustify, true, false, true},
    {"Beløb", "Med moms", "", tyDouble, 110, 12, 9, 2, taRightJustify, true, false, true},
    {"-", "Uden moms", "", tyDouble, 110, 12, 9, 2, taRightJustify, true, false, true},
    {"Kontonr", "", "kontonummer", tyEmbedded, 66, 7, 0, 0, taRightJustify, true},
    {"M", "", "kodeMoms", tyInteger, 17, 1, 1, 0, taRightJustify, true},
    {"St", "", "kodeSted", tyInteger, 23, 2, 2, 0, taRightJustify, true},
    {"Prod", "", "kodeProduktionsgren", tyInteger, 44, 4, 4, 0, taRightJustify, true},
    {"V", "", "kodeVirkprivatNumerisk", tyInteger, 16, 1, 1, 0, taRightJustify, true},
    {"P", "", "kodePersonNumerisk", tyInteger, 16, 1, 1, 0, taRightJustify, true},
};

// A part still counts as new after its row has been committed, because that commit stays on the
// client. Code that needs to know whether the row was committed asks Stored() instead. Null counts
// as not new, so the current row can be passed without a test.
bool ErNytObjekt(const TKOVForretningsKlasse *Obj)
{
    return Obj && TKOVCorbaObject::IsNewID(Obj);
}

// Covers the ways a cell can say "no amount": no value at all, blank text, or a number at or below
// the NullFloat marker. Callers turn all of these into 0.
bool ErTomt(const QVariant &Vaerdi)
{
    return !Vaerdi.isValid() || Vaerdi.isNull() || Vaerdi.toString().trimmed().isEmpty()
        || Vaerdi.toDouble() <= TQ27CorbaObject::NullFloat;
}

bool ErBlank(QChar Kode)
{
    return Kode.isNull() || Kode == QLatin1Char(' ');
}

bool HarKontonummer(const TEksternposteringStateCO *Postering)
{
    return Postering->kontonummer()->AsInteger() > 0;
}

} // namespace

// Without a posting the screen is built but not filled: the constructor skips Aabn, and showEvent,
// UpdateControlStates and done test FHovedpostering before they use it.
TfrmOpsplitPostering::TfrmOpsplitPostering(QWidget *Ejer)
    : TfrmOpsplitPostering(Ejer, nullptr, nullptr)
{ }

TfrmOpsplitPostering::TfrmOpsplitPostering(
    QWidget *Ejer, TfmPosteringsGrid *PosteringsGrid, TEksternposteringStateCO *Hovedpostering)
    : TfrmQ27(Ejer)
    , FHovedpostering(Hovedpostering)
    , FPosteringsGrid(PosteringsGrid)
{
    setObjectName(QStringLiteral("frmOpsplitPostering"));
    setWindowTitle(QStringLiteral("Opsplit postering"));
    setProperty("HelpContext", HelpContext);
    setModal(true);

    // The controller is set up ahead of Build because this expression also creates esMain, which
    // the two handlers below are attached to.
    const auto controller = Q27_CONTROLLER(pocMain).Class<TEksternposteringStateCO>().Session(Q27_SESSION(esMain));
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        esMainKOVHandleError(Obj, Error, Handled);
    });
    esMain->SetOnKOVPostCommit([this](QObject *) { esMainKOVPostCommit(); });

    // The menu comes before the layout and before ForbindGrid: Build places mmOpsplit and
    // tbOpsplit, and the grid's lookups capture the menu actions by value.
    OpretMenu();
    // The five amounts of the summary share this set-up: two decimals, right-aligned, and out of
    // the tab order because the code alone fills them.
    const auto beloeb = [](auto Felt) {
        return Felt.MinimumWidth(120).With([](TQ27NumEdit *E) {
            E->SetKOVDataType(TKOVNumEdit::NT_Double);
            E->SetKOVCifre(12);
            E->SetKOVDecimaler(2);
            E->SetKOVThousandSeparator(true);
            E->setReadOnly(true);
            E->setFocusPolicy(Qt::NoFocus);
            E->setAlignment(Qt::AlignRight);
        });
    };
    Build(this,
        Column({
                   Widget(tbOpsplit),
                   Q27_CONTROL(grPosteringer).Help(GridHelpContext).MinimumSize(900, 300).Stretch(1),
                   Q27_CONTROL(panSummer)
                       .Help(SummerHelpContext)
                       .Layout(Row({
                           Field(Q27_CONTROL(lbBilagSum).Caption("Bilag Sum"), beloeb(Q27_CONTROL(neBilagSum))),
                           Field(Q27_CONTROL(lbRestTilOpsplit).Caption("Rest til opsplit"),
                               beloeb(Q27_CONTROL(neRestTilOpsplit))),
                           Field(Q27_CONTROL(lbPostering).Caption("Postering"), beloeb(Q27_CONTROL(nePostering))),
                           Field(Q27_CONTROL(lbHerafMoms).Caption("Heraf moms"), beloeb(Q27_CONTROL(neHerafMoms))),
                           Field(Q27_CONTROL(lbBelobMedMoms).Caption("Beløb inkl. Beregnet moms"),
                               beloeb(Q27_CONTROL(neBelobMedMoms))),
                           Stretch(),
                           Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").NoAutoDefault(),
                           Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                       })),
                   Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .MenuBar(mmOpsplit),
        {controller});
    setMinimumSize(1075, 641);
    // The columns must exist before ForbindGrid attaches the handlers, and both must be in place
    // before Aabn shows the first row.
    OpretKolonner();
    ForbindGrid();

    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    // FormCreate
    mniTestHjaelp->setEnabled(false);
    mniTestHjaelp->setVisible(false);
    frameErrorPanel->SkjulPanel();
    SetFirstControl(grPosteringer);
    if (FHovedpostering)
        Aabn();
}

// The posting belongs to the cash book, so the controller and the grid let go of it before the
// controls are destroyed. A viewer that is still open is closed together with the screen.
TfrmOpsplitPostering::~TfrmOpsplitPostering()
{
    pocMain->SetObject(nullptr);
    grPosteringer->ClearList();
    if (ChromiumViewerAaben())
        LukChromiumViewer();
}

// Access is checked before anything is built, and a refusal is thrown to the caller as
// EIngenAdgang. The answer is true after a stored split and false for every other way of closing.
bool TfrmOpsplitPostering::Vis(
    QWidget *Ejer, TfmPosteringsGrid *PosteringsGrid, TEksternposteringStateCO *Hovedpostering)
{
    if (!FormClass<TfrmOpsplitPostering>().HarAdgang())
        throw EIngenAdgang(QStringLiteral("Du har ikke adgang til dette billede"));
    TfrmOpsplitPostering skaerm(Ejer, PosteringsGrid, Hovedpostering);
    skaerm.CenterOnScreen();
    return skaerm.exec() == Q27ModalResult::mrOk;
}

void TfrmOpsplitPostering::VisFraKasseregistrering(TfrmKasseregistrering &Skaerm)
{
    TEksternposteringStateCO *postering = Skaerm.AktuelPostering();
    if (!postering)
        return;
    const QChar tilstand = postering->kodeGodkendO();
    // A posting in state T or A has its own question, asked before the split opens; other states
    // give 0 and go straight on. Any answer but 6 leaves the posting as it is.
    const int spoergsmaal = tilstand == u'T' ? 1610113 : tilstand == u'A' ? 1610112 : 0;
    if (spoergsmaal != 0) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), spoergsmaal, QString()));
        fejl->SetStyle(292);
        fejl->SetTitle(QStringLiteral("Bekræft"));
        if (SystemKlasse()->ShowError(fejl.get(), nullptr) != 6)
            return;
    }
    // The cash book must have finished its own edit first: the current row is committed, then the
    // save is waited for. If either fails, the split does not open on a posting with unsaved
    // changes.
    TfmPosteringsGrid *grid = Skaerm.framePosteringsGrid;
    if (!grid->grPosteringer->UpdateCurrentRow() || !grid->VentPaaGemning())
        return;
    // The cash book is read again after a stored split alone; after a cancel its rows still hold.
    if (Vis(&Skaerm, grid, postering)) {
        const TTimeglas timeglas;
        Skaerm.Opfrisk();
    }
}

void TfrmOpsplitPostering::OpretMenu()
{
    mmOpsplit = new QMenuBar(this);
    mmOpsplit->setObjectName(QStringLiteral("mmOpsplit"));
    // The menu and the action that stands for it in the menu bar get the same object name, so
    // either can be found by it.
    const auto menu = [this](QMenu *&Menu, const char *Navn, const QString &Caption) {
        Menu = mmOpsplit->addMenu(Caption);
        Menu->setObjectName(QString::fromLatin1(Navn));
        Menu->menuAction()->setObjectName(QString::fromLatin1(Navn));
    };
    menu(mniRediger, "mniRediger", QStringLiteral("&Redigér"));
    mniNypostering = Handling(this, "mniNypostering")
                         .Caption(QStringLiteral("Ny postering"))
                         .Shortcut(Qt::CTRL | Qt::Key_Y)
                         .Menu(mniRediger)
                         .Kald([this] { mniNyposteringClick(); });
    mniSletpostering = Handling(this, "mniSletpostering")
                           .Caption(QStringLiteral("Slet postering"))
                           .Shortcut(Qt::CTRL | Qt::Key_Delete)
                           .Menu(mniRediger)
                           .Kald([this] { mniSletposteringClick(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(mniRediger)
                     .Kald([this] { mniFortrydClick(); });
    menu(mniVis, "mniVis", QStringLiteral("&Vis"));
    mniViskontokort = Handling(this, "mniViskontokort")
                          .Caption(QStringLiteral("Vis &kontokort"))
                          .Shortcut(Qt::Key_F12)
                          .Menu(mniVis)
                          .Kald([this] { mniViskontokortClick(); });
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(QStringLiteral("&Værktøjslinie")).Menu(mniVis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    menu(mniFunktioner, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(Qt::CTRL | Qt::Key_K)
                       .Menu(mniFunktioner)
                       .Kald([this] { mniKontoplanClick(); });
    mniMoms = Handling(this, "mniMoms")
                  .Caption(QStringLiteral("Moms (&Z)"))
                  .Shortcut(Qt::CTRL | Qt::Key_M)
                  .Menu(mniFunktioner)
                  .Kald([this] { mniMomsClick(); });
    mniSteder = Handling(this, "mniSteder")
                    .Caption(QStringLiteral("&Steder..."))
                    .Shortcut(Qt::CTRL | Qt::Key_S)
                    .Menu(mniFunktioner)
                    .Kald([this] { mniStederClick(); });
    mniProduktionsgrene = Handling(this, "mniProduktionsgrene")
                              .Caption(QStringLiteral("&Produktionsgrene..."))
                              .Shortcut(Qt::CTRL | Qt::Key_G)
                              .Menu(mniFunktioner)
                              .Kald([this] { mniProduktionsgreneClick(); });
    // The command comes from a service that another module may register. It is looked up again at
    // the click, and the item is unavailable while there is none.
    mniDataoverforselIndividuel
        = Handling(this, "mniDataoverforselIndividuel")
              .Caption(QStringLiteral("Dataoverførsel individuel (&Y)"))
              .Menu(mniFunktioner)
              .Kald([this] {
                  if (const auto kommando = Tjeneste<TOpsplitDataoverforselIndividuel>())
                      kommando(*this);
              })
              .Aktiv([] { return static_cast<bool>(Tjeneste<TOpsplitDataoverforselIndividuel>()); });
    mniDataoverforselSogKontering
        = Handling(this, "mniDataoverforselSogKontering")
              .Caption(QStringLiteral("Dataoverførsel s&øg kontering"))
              .Menu(mniFunktioner)
              .Kald([this] {
                  if (const auto kommando = Tjeneste<TOpsplitDataoverforselSogKontering>())
                      kommando(*this);
              })
              .Aktiv([this] {
                  // This command also needs a current row, besides the registered service.
                  return AktuelPostering() && static_cast<bool>(Tjeneste<TOpsplitDataoverforselSogKontering>());
              });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(Qt::CTRL | Qt::Key_Return)
                          .Menu(mniFunktioner)
                          .Kald([this] { mniRegnemaskineClick(); });
    menu(mniOpsaetning, "mniOpsaetning", QStringLiteral("&Opsætning"));
    menu(mniHjaelp, "mniHjaelp", QStringLiteral("&Hjælp"));
    StandardMenuer(this, mniOpsaetning, mniHjaelp,
        {.OverspringKasseregistrering = {"mniOverspringKasseregistrering", {},
             [this] {
                 // The setting is opened through the main window; if that is of another class, the
                 // item does nothing.
                 if (auto *hovedvindue = qobject_cast<TfrmMainForm *>(ApplicationMainForm()))
                     hovedvindue->OverspringKasseregistrering(this);
             }},
            .OverspringFakturering = {"mniOverspringFakturering", QStringLiteral("&Overspring &Fakturering...")},
            .HjaelpSkaerm = {"mniFormHjaelp", QStringLiteral("H&jælp til Opsplit Postering")},
            .HelpContext = HelpContext});
    mniTestHjaelp = Handling(this, "mniTestHjaelp").Caption(QStringLiteral("TEST Hjælp")).Menu(mniHjaelp);
    mniMenu = mmOpsplit->addAction(QStringLiteral("&Menu"));
    mniMenu->setObjectName(QStringLiteral("mniMenu"));
    mniMenu->setEnabled(false);

    tbOpsplit = new QToolBar(this);
    tbOpsplit->setObjectName(QStringLiteral("tbOpsplit"));
    // A toolbar button has no logic of its own: it triggers its menu action and copies the
    // action's enabled state whenever that changes. UpdateControlStates therefore needs to set the
    // menu actions alone.
    const auto knap = [this](const QString &Tekst, const QString &Tip, QAction *Punkt) {
        QAction *a = tbOpsplit->addAction(Tekst);
        a->setToolTip(Tip);
        connect(a, &QAction::triggered, Punkt, &QAction::trigger);
        connect(Punkt, &QAction::changed, a, [a, Punkt] { a->setEnabled(Punkt->isEnabled()); });
    };
    knap(QStringLiteral("Slet"), QStringLiteral("Ctrl+Del"), mniSletpostering);
    knap(QStringLiteral("Ny"), QStringLiteral("Ctrl+Y"), mniNypostering);
    knap(QStringLiteral("Fortryd"), QStringLiteral("Ctrl+Z"), mniFortryd);
    connect(mniVaerktoejslinie, &QAction::toggled, tbOpsplit, &QToolBar::setVisible);

    // The main window tells this screen as well, which then applies the skip settings again.
}

void TfrmOpsplitPostering::OpretKolonner()
{
    // The table's order is the one the kol constants count in, so a column moved there must be
    // moved in TKolonne as well, or the value handlers answer for the wrong column.
    TilfoejKolonner(grPosteringer, kOpsplitPosteringKolonner);
    grPosteringer->Loaded();
    grPosteringer->SetFixedCols(1);
    // Sorting by title is off so that the main posting keeps the first row; IndsaetKoblede relies
    // on that when it works out where to insert.
    grPosteringer->SetKOVTitleSort(false);
    grPosteringer->SetKOVLookupObjectController(pocMain);
    grPosteringer->SetKOVAutoCommit(true);
    grPosteringer->SetKOVEditable(true);
    grPosteringer->SetKOVMaintainEmptyLine(true);
    grPosteringer->SetKOVMultipleNewObjects(true);
    grPosteringer->SetKOVVisitStrategy(vs_Omit_NL);
}

void TfrmOpsplitPostering::ForbindGrid()
{
    // Permission follows the row and not the column: every cell of a new part can be edited, and
    // none in a posting that the server already knows.
    grPosteringer->SetOnKOVFieldEditAllowed(
        [](TKOVForretningsKlasse *Obj, const QString &, bool &Tilladt) { Tilladt = ErNytObjekt(Obj); });
    grPosteringer->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &) {
            static const QStringList opslag = {QStringLiteral("kontonummer"), QStringLiteral("kodeProduktionsgren"),
                QStringLiteral("kodeMoms"), QStringLiteral("kodeSted")};
            // The lookup columns are tested first, so they keep their lookup colour even in rows
            // that cannot be edited. The date and the voucher number look locked in new parts too,
            // since they are copied from the main posting.
            if (opslag.contains(Kolonne))
                Baggrund = kOpslag;
            else if (!ErNytObjekt(Obj) || Kolonne == QLatin1String("posteringsDato")
                || Kolonne == QLatin1String("bilagPostering"))
                Baggrund = kIkkeRedigerbar;
        });
    // "Tekst" and the two amount columns have no property name in the column table, so the grid
    // gets their values here; the other columns are left to their own properties.
    grPosteringer->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kol, QVariant &Vaerdi) {
        const auto *postering = static_cast<TEksternposteringStateCO *>(Obj);
        const bool hoved = postering == FHovedpostering;
        switch (Kol) {
        case kolTekst:
            Vaerdi = postering->tekstFraKontoplan() ? postering->tekstKontoplan() : postering->tekstPostering();
            break;
        case kolMedMoms:
            // The main row shows the amount to be split, which for VAT code 9 is more than its own
            // amount. With 1000 and a calculated VAT of 250 it shows 1250 here and 1000 in the
            // column "Uden moms". A part with amount 0 gets no value from here.
            if (hoved)
                Vaerdi = FBeloebAtOpsplitte;
            else if (postering->belob() != 0)
                Vaerdi = postering->belob();
            break;
        case kolUdenMoms:
            if (hoved && postering->kodeMoms() == 9)
                Vaerdi = postering->belob();
            else if (!hoved && postering->belobMoms() != 0)
                Vaerdi = postering->belobMoms();
            break;
        default:
            break;
        }
    });
    grPosteringer->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kol, const QVariant &Vaerdi, TKOVError *&) {
        auto *postering = static_cast<TEksternposteringStateCO *>(Obj);
        if (Kol == kolTekst) {
            // Clearing the text brings back the text of the account plan: an empty string sets
            // tekstFraKontoplan, and the value handler above then shows tekstKontoplan.
            const QString tekst = Vaerdi.toString();
            postering->SettekstPostering(tekst);
            postering->SettekstFraKontoplan(tekst.isEmpty());
        } else if (Kol == kolMedMoms) {
            // An amount typed with VAT replaces an earlier one typed without, so the latter is
            // emptied; keeping it would show two amounts that do not belong together.
            postering->Setbelob(ErTomt(Vaerdi) ? 0 : Vaerdi.toDouble());
            postering->SetbelobMoms(TQ27CorbaObject::NullFloat);
        } else if (Kol == kolUdenMoms) {
            // An empty cell or 0 changes nothing here: the part keeps the amount it had.
            const double udenMoms = ErTomt(Vaerdi) ? 0 : Vaerdi.toDouble();
            if (udenMoms == 0)
                return;
            // The server is asked with the positive amount and the sign is put back afterwards. If
            // -100 is typed and the server answers 125 for 100, the part gets -125 as its amount
            // and keeps -100 for the display.
            const double fortegn = udenMoms > 0 ? 1 : -1;
            TSystemKlasse *system = SystemKlasse();
            const double medMoms = MedGenforsoeg([&] {
                return system->kasseregistreringFacade()->beregnMomsForFastMomsSats(
                    system->aktueltMedlemSystemNummer(), postering->posteringsDato()->AsInteger(), std::abs(udenMoms));
            });
            postering->Setbelob(medMoms * fortegn);
            // Kept for the display until the save.
            postering->SetbelobMoms(udenMoms);
        }
    });
    // Rows that the grid creates itself get the member, date and voucher number of the main
    // posting. mniNyposteringClick fills the same fields for the rows it creates, so a further
    // common field has to be added in both places.
    grPosteringer->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        auto *postering = static_cast<TEksternposteringStateCO *>(Obj);
        postering->SetsystemNummer(SystemKlasse()->aktueltMedlemSystemNummer());
        postering->posteringsDato()->SetAsInteger(FHovedpostering->posteringsDato()->AsInteger());
        postering->SetbilagPostering(FHovedpostering->bilagPostering());
    });
    // A typed account number fetches the account's default codes; an emptied one leaves the codes
    // alone.
    grPosteringer->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, TKOVError *&) {
        auto *postering = static_cast<TEksternposteringStateCO *>(Obj);
        if (Kolonne == QLatin1String("kontonummer") && HarKontonummer(postering))
            HentForvalg(postering);
    });
    // A lookup from a cell runs the menu action and respects its enabled state, so the rules in
    // UpdateControlStates hold for both ways in.
    const auto opslag = [](QAction *Punkt) {
        return [Punkt](TVisMulighederController *) {
            if (Punkt->isEnabled())
                Punkt->trigger();
        };
    };
    grPosteringer->RegistrerVisMulighed(QStringLiteral("kontonummer"), opslag(mniKontoplan));
    grPosteringer->RegistrerVisMulighed(QStringLiteral("kodeSted"), opslag(mniSteder));
    grPosteringer->RegistrerVisMulighed(QStringLiteral("kodeProduktionsgren"), opslag(mniProduktionsgrene));
    grPosteringer->RegistrerVisMulighed(QStringLiteral("kodeMoms"), opslag(mniMoms));
    grPosteringer->SetOnKOVLommeregner([this](int Kol, bool &Aktiver) {
        // Kol is a position in the grid, which need not be the design position, so the column is
        // looked up and compared by DesignIndex. The calculator is offered in the two amounts and
        // the two quantities.
        const TObjectColumn *kolonne = grPosteringer->GetColumnByGridCol(Kol);
        Aktiver = kolonne
            && (kolonne->DesignIndex == kolMedMoms || kolonne->DesignIndex == kolUdenMoms
                || kolonne->DesignIndex == kolKvantum1 || kolonne->DesignIndex == kolKvantum2);
    });
}

// Opening: the amounts of the summary, the reference held aside and the main posting as the only row.
void TfrmOpsplitPostering::Aabn()
{
    TSystemKlasse *system = SystemKlasse();
    const auto facade = system->kasseregistreringFacade();
    TEksternposteringStateCO *hoved = FHovedpostering;
    const TTimeglas timeglas;
    // Without a voucher number, 0 or NullInt, there is nothing to add up on the server, and the
    // posting's own amount stands as the voucher's sum.
    const int bilag = hoved->bilagPostering();
    const double bilagSum = bilag != 0 && bilag != NullInt ? MedGenforsoeg([&] {
        return facade->beregnSumAfBilag(
            system->aktueltMedlemSystemNummer(), bilag, hoved->posteringsDato()->AsInteger());
    })
                                                           : hoved->belob();
    neBilagSum->SetKOVValue(bilagSum);

    // The "KU" reference is moved to the old fields while the screen is open, and FReferenceTaget
    // remembers that it was. The flag makes done restore what was taken here and leave other
    // postings' references untouched.
    if (hoved->idfelt1() == QLatin1String("KU")) {
        hoved->SetoldIdfelt1(hoved->idfelt1());
        hoved->Setoldidfelt2(hoved->idfelt2());
        hoved->Setidfelt1(QString());
        hoved->Setidfelt2(NullInt);
        FReferenceTaget = true;
    }

    // With VAT code 9 the VAT is calculated on top of the posting, so the summary shows the one
    // amount including VAT; otherwise it shows the posting and the VAT contained in it. The two
    // sets of fields replace each other.
    const bool beregnetMoms = hoved->kodeMoms() == 9;
    lbBelobMedMoms->setVisible(beregnetMoms);
    neBelobMedMoms->setVisible(beregnetMoms);
    for (QWidget *w : {static_cast<QWidget *>(lbPostering), static_cast<QWidget *>(nePostering),
             static_cast<QWidget *>(lbHerafMoms), static_cast<QWidget *>(neHerafMoms)})
        w->setVisible(!beregnetMoms);
    if (beregnetMoms) {
        // With a posting of 1000 and a VAT of 250 from the server, 1250 is to be split. The parts
        // are entered with VAT, so Rest must start from the amount that includes it.
        FBeloebAtOpsplitte = hoved->belob() + MedGenforsoeg([&] { return facade->beregnPostLinieMoms(hoved, true); });
        neBelobMedMoms->SetKOVValue(FBeloebAtOpsplitte);
    } else {
        FBeloebAtOpsplitte = hoved->belob();
        nePostering->SetKOVValue(hoved->belob());
        neHerafMoms->SetKOVValue(hoved->belobMoms());
    }

    // Until this exists, esMainKOVPostCommit returns without looking for couplings.
    FKoblingKontroller = std::make_unique<TKontoKoblingController>();
    TKOVObjectList liste;
    liste.Add(hoved);
    grPosteringer->ShowList(&liste);
    AnvendOverspring();
    // Comes after the list is shown and the amount is set, since Rest reads both. With the main
    // posting as the only row, the rest is the whole amount.
    neRestTilOpsplit->SetKOVValue(Rest());
}

void TfrmOpsplitPostering::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // A window can be shown more than once, for instance after being minimised; FVist keeps the
    // viewer and the first empty part to the first time.
    if (FVist || !FHovedpostering)
        return;
    FVist = true;
    const QString url = FHovedpostering->url().trimmed();
    // The viewer opens for addresses that contain "arkiv", in upper or lower case.
    if (url.toUpper().contains(QLatin1String("ARKIV")))
        VisChromiumViewer(this, url);
    // The first part is created here and not in Aabn, because it moves the focus and the cell
    // cursor, which needs a visible grid.
    mniNyposteringClick();
}

void TfrmOpsplitPostering::done(int Result)
{
    // FormCloseQuery: without a stored split the posting gets its reference back.
    if (FHovedpostering && !FGemt && FReferenceTaget) {
        // The values are copied back before the block below empties the old fields. Clearing the
        // flag keeps a second call from overwriting the reference with the emptied copies.
        FHovedpostering->Setidfelt1(FHovedpostering->oldIdfelt1());
        FHovedpostering->Setidfelt2(FHovedpostering->oldidfelt2());
        FReferenceTaget = false;
    }
    if (FHovedpostering) {
        // The held copies are removed in every outcome, also after a stored split, so the posting
        // does not carry them into the cash book.
        FHovedpostering->SetoldIdfelt1(QString());
        FHovedpostering->Setoldidfelt2(NullInt);
    }
    TfrmQ27::done(Result);
}

bool TfrmOpsplitPostering::event(QEvent *Event)
{
    // When the skip settings have been closed, the columns are marked again at once, so the change
    // applies without reopening the screen.
    if (IsKOVMessage(Event, MainFormMsg::KasseOverspringLukket)) {
        AnvendOverspring();
        return true;
    }
    return TfrmQ27::event(Event);
}

QList<TEksternposteringStateCO *> TfrmOpsplitPostering::Raekker() const
{
    // Returns a separate list of pointers, so a caller may remove rows from the grid while it
    // walks through the result, as btnOverfoerClick does. Without an object list the result is
    // empty.
    QList<TEksternposteringStateCO *> raekker;
    const TKOVObjectList *liste = grPosteringer->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i)
        raekker.append(static_cast<TEksternposteringStateCO *>(liste->Objects(i)));
    return raekker;
}

TEksternposteringStateCO *TfrmOpsplitPostering::AktuelPostering() const
{
    return static_cast<TEksternposteringStateCO *>(pocMain->CurrentObject());
}

// Each part is rounded to two decimals before it is subtracted, and the result is rounded again,
// so binary fractions do not add up to a stray øre. With 1250 to split and parts of 500 and
// 250.50, the rest is 499.50; parts that exceed the amount give a negative rest.
double TfrmOpsplitPostering::Rest() const
{
    double dele = 0;
    for (const TEksternposteringStateCO *p : Raekker()) {
        if (p != FHovedpostering && p->belob() != 0)
            dele += TBeloeb::Afrund(2, p->belob());
    }
    return TBeloeb::Afrund(2, FBeloebAtOpsplitte - dele);
}

// A part is empty when the user has entered nothing in it. The date, voucher number and member are
// left out of the test because the screen fills them in itself; counting them would make every new
// row look filled. Numbers count as blank both as 0 and as their null marker.
bool TfrmOpsplitPostering::ErTom(const TEksternposteringStateCO *P)
{
    const auto nul = [](int V) { return V == NullInt || V == 0; };
    const auto tomt = [](double V) { return V == TQ27CorbaObject::NullFloat || V == 0; };
    return P->idfelt1().isEmpty() && nul(P->idfelt2()) && tomt(P->kvantum1Postering()) && tomt(P->kvantum2Postering())
        && !HarKontonummer(P) && P->tekstPostering().isEmpty() && ErBlank(P->kodeVirkprivat()) && nul(P->kodeMoms())
        && nul(P->kodeSted()) && nul(P->kodeProduktionsgren()) && tomt(P->belob()) && tomt(P->belobMoms())
        && ErBlank(P->kodePerson());
}

void TfrmOpsplitPostering::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    if (!FHovedpostering)
        return;
    neRestTilOpsplit->SetKOVValue(Rest());
    const TEksternposteringStateCO *aktuel = AktuelPostering();
    // The transfer needs at least one part with content; the main posting does not count.
    bool udfyldt = false;
    for (const TEksternposteringStateCO *p : Raekker())
        udfyldt = udfyldt || (p != FHovedpostering && !ErTom(p));
    mniSletpostering->setEnabled(ErNytObjekt(aktuel));
    // A further part can be added when there is no current row or when the current one has been
    // committed. A row still being entered must first be finished or undone.
    const auto *gemt = dynamic_cast<const TKOVPersistentForretningsKlasse *>(aktuel);
    mniNypostering->setEnabled(!aktuel || (gemt && gemt->Stored()));
    btnOverfoer->setEnabled(udfyldt);
    // The lookups write into the row, so they follow its right to be edited, and each also needs
    // its dialog to be registered. No current row counts as a new one here; the commands
    // themselves then do nothing.
    const bool ny = !aktuel || ErNytObjekt(aktuel);
    mniKontoplan->setEnabled(ny && TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    mniMoms->setEnabled(ny && TModulDialoger::ErRegistreret(TModulDialog::Momssatser));
    mniSteder->setEnabled(ny && TModulDialoger::ErRegistreret(TModulDialog::Steder));
    mniProduktionsgrene->setEnabled(ny && TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene));
}

// ---------------------------------------------------------------------------------------------------
// Rows

void TfrmOpsplitPostering::mniNyposteringClick()
{
    TEksternposteringStateCO *aktuel = AktuelPostering();
    // An untouched empty part is used as it stands, so repeated Ctrl+Y does not pile up blank
    // rows. A row with edits not yet written to the object does not pass as untouched.
    if (aktuel && ErNytObjekt(aktuel) && !grPosteringer->IsRowModified() && ErTom(aktuel))
        return;
    auto *ny = CreateNew<TEksternposteringStateCO>();
    ny->SetsystemNummer(SystemKlasse()->aktueltMedlemSystemNummer());
    ny->posteringsDato()->SetAsInteger(FHovedpostering->posteringsDato()->AsInteger());
    ny->SetbilagPostering(FHovedpostering->bilagPostering());
    const int antal = grPosteringer->GetObjectList()->Count();
    const int raekke = grPosteringer->Row() - grPosteringer->FixedRows();
    // The new part goes just below the cursor: with three rows and the cursor on index 1 it gets
    // index 2. If the cursor is outside the rows, it goes last, at index 3.
    const int index = raekke >= 0 && raekke < antal ? raekke + 1 : antal;
    grPosteringer->InsertObject(ny, index, true, true);
    // The local reference is given up once the grid has the object; ny must not be used after
    // this.
    TKOVForretningsKlasse::Free(ny);
    grPosteringer->setFocus();
    // The index counts data rows, while the grid's row number includes the fixed ones: with one
    // fixed row, index 2 is grid row 3.
    grPosteringer->GotoFirstEditableCell(grPosteringer->FixedRows() + index);
    UpdateControlStates();
}

void TfrmOpsplitPostering::mniSletposteringClick()
{
    TEksternposteringStateCO *aktuel = AktuelPostering();
    // This also covers an empty grid, as null does not count as new. The main posting, once stored
    // on the server, cannot be deleted from here.
    if (!ErNytObjekt(aktuel))
        return;
    // The open cell is dropped first, so its text is not written into a row on its way out. The
    // session then forgets the object before the grid does, so that a later commit does not
    // include it.
    grPosteringer->CancelCellEdit();
    esMain->RemoveObject(aktuel);
    grPosteringer->RemoveObject(aktuel);
    grPosteringer->setFocus();
    UpdateControlStates();
}

// Undo works in steps: the open cell, then the uncommitted changes, then the row itself if it was
// never committed. A part that has been committed stays with its last committed values.
void TfrmOpsplitPostering::mniFortrydClick()
{
    grPosteringer->CancelCellEdit();
    if (esMain->HasChanges())
        esMain->Rollback();
    // The current row is read after the rollback, so the test below is made on the state the
    // rollback left.
    TEksternposteringStateCO *aktuel = AktuelPostering();
    const auto *gemt = dynamic_cast<const TKOVPersistentForretningsKlasse *>(aktuel);
    if (aktuel && aktuel != FHovedpostering && !(gemt && gemt->Stored())) {
        esMain->RemoveObject(aktuel);
        grPosteringer->RemoveObject(aktuel);
    }
    UpdateControlStates();
}

// ---------------------------------------------------------------------------------------------------
// Account defaults and errors

void TfrmOpsplitPostering::HentForvalg(TEksternposteringStateCO *Postering)
{
    TSystemKlasse *system = SystemKlasse();
    // An account number is the basic account times 100 plus the sub-account: 215001 is sent as
    // 2150 and 1.
    const int konto = Postering->kontonummer()->AsInteger();
    TKontoForvalgCO *forvalg = nullptr;
    // A failed call is shown with the account number in the message and ends here; the row keeps
    // its account and the codes it had.
    if (!KaldOgVisFejl(nullptr,
            [&] {
                forvalg = MedGenforsoeg([&] {
                    return system->kontoplanFacade()->hentForvalg(system->aktuelKredsnr(),
                        system->aktueltMedlemSystemNummer(), system->aktuelKontoplan(), konto / 100, konto % 100,
                        Postering->posteringsDato());
                });
            },
            {.KastUdenFejl = false, .Derefter = [&](const EKOVSaveException &E) {
                 VisKaldFejl(KaldetsFejl(E), Postering->kontonummer()->AsString());
             }}))
        return;
    if (!forvalg)
        return;
    // Set up after the null test, so the defaults are released on every way out from here on.
    const auto frigiv = qScopeGuard([forvalg] { forvalg->Free(); });
    // VAT code, place and production branch are overwritten whatever the row held, while V and P
    // are replaced just when the account has a value for them. The blank test also ensures that
    // there is a first character to take.
    Postering->SetkodeMoms(forvalg->kodeMomsiu());
    Postering->SetkodeSted(forvalg->kodeSted());
    Postering->SetkodeProduktionsgren(forvalg->kodeProduktionsgren());
    if (!forvalg->kodeVirkprivat().trimmed().isEmpty())
        Postering->SetkodeVirkprivat(forvalg->kodeVirkprivat().at(0));
    if (!forvalg->kodePerson().trimmed().isEmpty())
        Postering->SetkodePerson(forvalg->kodePerson().at(0));
}

// Turns the error of a server call into one of the screen's own and passes it through
// esMainKOVHandleError, so it marks the current row just as a commit error does. Parameter is the
// value to insert in the message; without an error object, code 0 and an empty text are used.
void TfrmOpsplitPostering::VisKaldFejl(const TKOVError *Fejl, const QString &Parameter)
{
    const int kode = Fejl ? Fejl->Code() : 0;
    std::unique_ptr<TKOVError> ny(Parameter.isEmpty()
            ? TKOVError::CreateCode(QString(), kode, Fejl ? Fejl->Text() : QString())
            : TKOVError::CreateFmt(QString(), kode, Fejl ? Fejl->Text() : QString(), {Parameter}));
    frameErrorPanel->VisFejlOgPanel(ny.get(), TfmErrorPanel::tyAdvarsel, false);
    bool handled = false;
    esMainKOVHandleError(nullptr, ny.get(), handled);
}

// Serves esMain's own errors as well as the calls that pass null for the object. When no error is
// given, the one held by the object is shown instead.
void TfrmOpsplitPostering::esMainKOVHandleError(TKOVForretningsKlasse *ObjectInError, TKOVError *Error, bool &Handled)
{
    TEksternposteringStateCO *aktuel = AktuelPostering();
    const TKOVError *vis = Error;
    if (Error) {
        // The row gets its own copy, since callers such as VisKaldFejl delete theirs on return. If
        // the row already holds this very error, it is left alone and not replaced by a copy of
        // itself.
        if (aktuel && aktuel->Error() != Error)
            aktuel->SetError(Error->Clone());
    } else if (ObjectInError) {
        vis = ObjectInError->Error();
    }
    frameErrorPanel->RydAlt();
    if (vis)
        frameErrorPanel->VisFejl(vis, TfmErrorPanel::tyFejl, false);
    frameErrorPanel->VisFasteFejl();
    frameErrorPanel->VisPanel();
    QApplication::beep();
    if (aktuel) {
        // The row is redrawn to show its error mark, provided it is still in the list; it may have
        // been removed in the meantime.
        const int index = grPosteringer->GetObjectList()->IndexOf(aktuel);
        if (index >= 0)
            grPosteringer->RedrawRow(index);
    }
    Handled = true;
}

void TfrmOpsplitPostering::esMainKOVPostCommit()
{
    TEksternposteringStateCO *raekke = AktuelPostering();
    // The main posting and other rows known to the server have no couplings to look for, and
    // neither has a screen that Aabn has not filled.
    if (!ErNytObjekt(raekke) || !FKoblingKontroller)
        return;
    // The row is redrawn on every way out from here, including the exceptions, so that an error
    // set on it becomes visible.
    const auto vis = qScopeGuard([this] { grPosteringer->RedrawCurrentRow(); });
    bool flere = false;
    TKontokoblingStateCO *kobling = FKoblingKontroller->FindKobling(raekke, flere);
    // When several couplings fit, none is chosen for the user: the row gets the error, and the
    // exception tells the caller of the commit that the save failed.
    if (flere) {
        raekke->SetError(TKOVError::CreateFmt(QString(), TKontoKoblingController::ErrFlereKoblinger, QString(), {}));
        throw EKOVSaveException(raekke);
    }
    // The coupling dialog shows the lines in the cash book's own columns.
    if (!kobling || FOptaget || !FPosteringsGrid)
        return;
    // FOptaget is set while IndsaetKoblede stores the coupled lines, which keeps their commits
    // from opening the dialog again; the test above depends on it.
    QWidget *ejer = parentWidget() ? parentWidget() : this;
    TKOVObjectList *koblede = nullptr;
    try {
        koblede = MedGenforsoeg(
            [&] { return FKoblingKontroller->VisKoblinger(raekke, kobling, ejer, FPosteringsGrid->grPosteringer); });
    } catch (const EIngenAdgang &) {
        // Without access to the coupling dialog the part stays as typed.
        RestoreCursor();
    } catch (const EKOVSaveException &E) {
        // The error of the call is copied to the row and thrown again with the row as its object,
        // so it is handled as a failed save of this part.
        const TKOVError *fejl = KaldetsFejl(E);
        raekke->SetError(fejl ? fejl->Clone() : nullptr);
        throw EKOVSaveException(raekke);
    }
    if (koblede)
        IndsaetKoblede(raekke, koblede);
}

// Replaces a committed part with the lines of its coupling, at the same place. If the part was at
// index 3 and there are two lines, they get 3 and 4, and the cursor goes to the one at 4. Painting
// stays off meanwhile, so the half-finished list is not drawn.
void TfrmOpsplitPostering::IndsaetKoblede(TEksternposteringStateCO *Raekke, TKOVObjectList *Koblede)
{
    // Takes over the list and releases it when the method ends, so the grid must have got the
    // objects before that.
    const TEjetObjektListe koblede(Koblede);
    // The grid still finishes leaving the committed row; the row outlives that.
    Raekke->IncRefCount();
    // The extra reference taken above is given back when control returns to the event loop, after
    // the commit in progress has finished with the row. The two lines belong together: one without
    // the other gives a leak or a released object.
    QTimer::singleShot(0, [Raekke] { TKOVForretningsKlasse::Free(Raekke); });
    grPosteringer->DisablePaint();
    // Must stay set until the last SaveObject below has run; see esMainKOVPostCommit.
    FOptaget = true;
    // The lower limit of 1 keeps the lines below the main posting at index 0, also when IndexOf
    // finds nothing and answers -1.
    const int index = std::max(grPosteringer->GetObjectList()->IndexOf(Raekke), 1);
    esMain->RemoveObject(Raekke);
    grPosteringer->RemoveObject(Raekke);
    const int antal = koblede->Count();
    for (int i = 0; i < antal; ++i)
        grPosteringer->InsertObject(koblede->Objects(i), index + i, false, i == antal - 1);
    // Stored on the client only, as every part is until the split is sent.
    for (int i = 0; i < antal; ++i)
        static_cast<TEksternposteringStateCO *>(koblede->Objects(i))->SaveObject();
    FOptaget = false;
    grPosteringer->EnablePaint();
    if (antal > 0)
        grPosteringer->GotoFirstEditableCell(grPosteringer->FixedRows() + index + antal - 1);
    grPosteringer->setFocus();
    // Whatever the session still holds after the exchange is dropped, so the removed part does not
    // come back with the next commit.
    if (esMain->HasChanges())
        esMain->Rollback();
}

bool TfrmOpsplitPostering::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}

// ---------------------------------------------------------------------------------------------------
// Saving

void TfrmOpsplitPostering::btnOverfoerClick()
{
    // The row being edited is committed first. If that is refused, the screen stays open and
    // nothing is sent.
    if (!grPosteringer->UpdateCurrentRow())
        return;
    for (TEksternposteringStateCO *p : Raekker()) {
        // Empty parts, such as the one added at opening, are taken out before the save so that
        // they do not become postings.
        if (p == FHovedpostering || !ErTom(p))
            continue;
        esMain->RemoveObject(p);
        grPosteringer->RemoveObject(p);
    }
    // The rows are fetched again, because the earlier list still holds the removed ones. Fewer
    // than two means that the main posting stands alone and there is nothing to split.
    const QList<TEksternposteringStateCO *> raekker = Raekker();
    if (raekker.size() < 2)
        return;
    TKOVObjectList posteringer;
    for (TEksternposteringStateCO *p : raekker) {
        // What the user typed without VAT was shown only; the server works the VAT out itself.
        if (p != FHovedpostering)
            p->SetbelobMoms(TQ27CorbaObject::NullFloat);
        // The main posting goes along in the list, in row order ahead of its parts.
        posteringer.Add(p);
    }
    TSystemKlasse *system = SystemKlasse();
    TPosteringError *liste1 = nullptr;
    TPosteringError *liste2 = nullptr;
    TPosteringError *liste3 = nullptr;
    TKOVObjectList *gemte = nullptr;
    // Declared before the call, so the lists are released on every way out, also when an exception
    // passes through; those that were not filled are still null.
    const auto frigiv = qScopeGuard([&] {
        delete liste1;
        delete liste2;
        delete liste3;
        FreeAndNilObjectList(gemte);
    });
    try {
        // The first additional text of the error, where there is one, is inserted in the message
        // shown.
        const auto visMedTillaeg = [this](const EKOVSaveException &E) {
            const TKOVError *fejl = KaldetsFejl(E);
            const QStringList *tillaeg = fejl ? fejl->AdditionalText() : nullptr;
            VisKaldFejl(fejl, tillaeg && !tillaeg->isEmpty() ? tillaeg->first() : QString());
        };
        const auto facade = system->kasseregistreringFacade();
        // On an error from the server the method ends with the screen still open and the parts in
        // place, so the user can correct them and transfer again.
        if (!KaldOgVisFejl(nullptr,
                [&] {
                    const TTimeglas timeglas;
                    // The parts get the server's next ids: a split whose answer was lost left postings newer
                    // than the newest under the posting's key now.
                    const TabtSvar::TFoerGemning foer
                        = MedGenforsoeg([&] { return facade->posteringerFoer(FHovedpostering); });
                    // Repeating this call blindly could create the parts twice, so it is not
                    // wrapped in MedGenforsoeg like the read before it.
                    const auto gem = [&] {
                        gemte = facade->saveOpsplittedePosteringerDelphi(&posteringer,
                            system->aktueltMedlemSystemNummer(), system->aktuelKredsnr(), system->aktuelKontoplan(),
                            liste1, liste2, liste3);
                    };
                    // The state read before the save is what opsplitGemt compares with to tell
                    // whether a split without an answer was stored after all. It must therefore be
                    // fetched before gem runs.
                    GemEnGang(gem, [&] { return facade->opsplitGemt(&posteringer, foer); });
                },
                {.KastUdenFejl = false, .Derefter = visMedTillaeg}))
            return;
    } catch (const ENoConnection &E) {
        // A lost connection is shown in the panel like other errors; the screen stays open and
        // FGemt stays false.
        std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        bool handled = false;
        esMainKOVHandleError(nullptr, fejl.get(), handled);
        return;
    }
    // Remarks in this list stop the transfer even though the call itself succeeded.
    if (liste3 && liste3->Count() > 0) {
        // The remarks come as questions, which the panel would not show; here they block the save.
        for (int i = 0; i < liste3->Count(); ++i)
            liste3->GetError(i)->SetStyle(0);
        bool handled = false;
        esMainKOVHandleError(nullptr, liste3, handled);
        return;
    }
    // Must be set before done, which would otherwise put the held reference back on the main
    // posting as if the split had been given up.
    FGemt = true;
    done(Q27ModalResult::mrOk);
}

// ---------------------------------------------------------------------------------------------------
// Other commands

void TfrmOpsplitPostering::mniViskontokortClick()
{
    TEksternposteringStateCO *postering = AktuelPostering();
    if (!postering)
        return;
    TSystemKlasse *system = SystemKlasse();
    // The period is suggested by the server from the posting's date, so the card opens on the
    // period the posting lies in.
    TPeriodeStateCO *periode = MedGenforsoeg([&] {
        return system->kasseregistreringFacade()->foreslaaPeriodeUdFraOpgavevalg(
            postering->posteringsDato(), system->aktueltMedlemSystemNummer());
    });
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    // The account and the period are temporary objects owned here. They can be released at the end
    // because VisKontokort returns after its dialog has closed.
    const auto frigiv = qScopeGuard([konto, periode] {
        konto->Free();
        TKOVForretningsKlasse::Free(periode);
    });
    // The number is divided as in HentForvalg, 215001 into 2150 and 1, and the codes follow so the
    // card is opened for the posting's own V, P, place and branch. Without an account number the
    // object stays empty.
    if (const int nummer = postering->kontonummer()->AsInteger(); nummer > 0) {
        konto->SetkontoGrundkonto(nummer / 100);
        konto->SetkontoSpecifikation(nummer % 100);
        konto->kontonummer()->SetAsInteger(nummer);
        konto->SetkodeVirkPrivat(postering->kodeVirkprivat());
        konto->SetkodePerson(postering->kodePerson());
        konto->SetkodeSted(postering->kodeSted());
        konto->SetkodeProduktionsgren(postering->kodeProduktionsgren());
    }
    // No statement picture is passed and the posting functions are refused, so the card is for
    // viewing; it uses its own place and the current year.
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, periode, -1, -1, true);
}

// The common way for a value chosen in a dialog to reach the row: the grid runs Saet against
// esMain for the named column, so the change can be undone with the rest of the row. Without a
// current row Saet is not run.
void TfrmOpsplitPostering::SaetIRaekke(
    const QString &Kolonne, const std::function<void(TEksternposteringStateCO *)> &Saet)
{
    if (TEksternposteringStateCO *postering = AktuelPostering())
        grPosteringer->SaetValgtVaerdi(esMain, Kolonne, [&] { Saet(postering); });
}

void TfrmOpsplitPostering::mniKontoplanClick()
{
    TEksternposteringStateCO *postering = AktuelPostering();
    if (!ErNytObjekt(postering) || !TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    // The dialog is given the text shown in the cell, which may be newer than the object's number.
    // A null answer means that no account was chosen.
    const std::unique_ptr<TQ27KontoNr> konto(TModulDialoger::Kontoplan().VaelgKontonummer(
        grPosteringer->GetKolonneTekst(QStringLiteral("kontonummer")), true));
    if (!konto)
        return;
    SaetIRaekke(QStringLiteral("kontonummer"), [this, &konto](TEksternposteringStateCO *P) {
        // The row is given a copy, and the chosen number is released when this command ends. The
        // defaults are fetched inside the same setter, so account and codes are changed together.
        TQ27KontoNr kopi;
        kopi.Assign(konto.get());
        P->Setkontonummer(&kopi);
        if (HarKontonummer(P))
            HentForvalg(P);
    });
}

void TfrmOpsplitPostering::mniMomsClick()
{
    int kode = 0;
    // The conditions are tested from left to right, so the dialog opens when there is a row and a
    // registered dialog, and kode is used after a confirmed choice alone.
    if (AktuelPostering() && TModulDialoger::ErRegistreret(TModulDialog::Momssatser)
        && TModulDialoger::VaelgMomsKode(this, ErNytObjekt(AktuelPostering()), 1, kode))
        SaetIRaekke(QStringLiteral("kodeMoms"), [kode](TEksternposteringStateCO *P) { P->SetkodeMoms(kode); });
}

void TfrmOpsplitPostering::mniStederClick()
{
    int kode = 0;
    bool aendret = false;
    // The place is written when the dialog answers true; a cancel leaves the row's code unchanged,
    // and aendret is not used here.
    if (ErNytObjekt(AktuelPostering()) && TModulDialoger::ErRegistreret(TModulDialog::Steder)
        && TModulDialoger::VaelgStedKode(this, nullptr, true, false, QLatin1Char('E'), kode, aendret))
        SaetIRaekke(QStringLiteral("kodeSted"), [kode](TEksternposteringStateCO *P) { P->SetkodeSted(kode); });
}

void TfrmOpsplitPostering::mniProduktionsgreneClick()
{
    if (!ErNytObjekt(AktuelPostering()) || !TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene))
        return;
    bool aendret = false;
    const int gren = TModulDialoger::VaelgProduktionsgren(
        grPosteringer->GetKolonneTalTekst(QStringLiteral("kodeProduktionsgren"), 4), QLatin1Char('E'), true, aendret);
    // A negative number means that nothing was chosen, while 0 is accepted as a value and written
    // to the row.
    if (gren >= 0)
        SaetIRaekke(QStringLiteral("kodeProduktionsgren"),
            [gren](TEksternposteringStateCO *P) { P->SetkodeProduktionsgren(gren); });
}

void TfrmOpsplitPostering::mniRegnemaskineClick()
{
    // In one of the amount or quantity columns the calculator opens for the cell; elsewhere it
    // opens on its own, without a cell to return its result to.
    if (grPosteringer->HarFokus() && grPosteringer->LommeregnerTilladt())
        grPosteringer->VisLommeregner();
    else
        TQ27Lommeregner::VisLommeregner();
}

void TfrmOpsplitPostering::AnvendOverspring()
{
    // Without settings the columns keep the marks they have.
    TKOVObjectList *indstillinger = SystemKlasse()->kasseregistreringOverspringsOplysninger();
    if (!indstillinger)
        return;
    // A setting for a field that this grid does not show finds no column and is ignored.
    const auto marker = [this](const QString &Navn, bool Spring) {
        if (TObjectColumn *kolonne = grPosteringer->FindColumn(Navn))
            kolonne->Omit = Spring;
    };
    for (int i = 0; i < indstillinger->Count(); ++i) {
        const auto *felt = static_cast<TFeltOverspringStateCO *>(indstillinger->Objects(i));
        const QString navn = felt->feltNavn();
        // A value that starts with J means that the field is skipped; anything else, including an
        // empty value, has it visited and so removes an earlier mark.
        const bool spring = felt->vaerdier().startsWith(QLatin1Char('J'));
        // The grid shows the numeric forms of V and P, so their settings are carried over: a J for
        // kodeVirkprivat marks the column kodeVirkprivatNumerisk.
        if (navn == QLatin1String("kodeVirkprivat"))
            marker(QStringLiteral("kodeVirkprivatNumerisk"), spring);
        else if (navn == QLatin1String("kodePerson"))
            marker(QStringLiteral("kodePersonNumerisk"), spring);
        else
            marker(navn, spring);
        // The reference takes up two columns but has one setting, so the number follows the
        // letters.
        if (navn == QLatin1String("idfelt1"))
            marker(QStringLiteral("idfelt2"), spring);
    }
}

bool TfrmOpsplitPostering::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Alt+F6 moves the focus to the voucher viewer. The modifier test looks for Alt among the keys
    // held, so Ctrl or Shift held as well makes no difference.
    if (Event->key() == Qt::Key_F6 && (Event->modifiers() & Qt::AltModifier)) {
        FokuserChromiumViewer();
        return true;
    }
    return TfrmQ27::FormKeyDown(Sender, Event);
}
