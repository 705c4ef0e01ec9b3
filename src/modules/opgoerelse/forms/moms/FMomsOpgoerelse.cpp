/*
 * Runs the VAT return dialog, where each return is a column of the frame's grid: column n shows
 * the return at list index n - 1. Indlaes fetches the returns and gives them to the frame, which
 * keeps the edited values and remembers which column was changed. That column is saved through
 * GemAngivelse when the user leaves it, starts a new return, switches lines or presses OK, and
 * NulstilEfterGem then clears the marks. FNyVenter is set while column 1 holds a new return the
 * server has not received. UpdateControlStates derives the usable actions from this state.
 */
#include "modules/opgoerelse/forms/moms/FMomsOpgoerelse.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/opgoerelse/forms/FNote.h"
#include "modules/opgoerelse/forms/moms/FMomsKvittering.h"
#include "modules/opgoerelse/forms/moms/MomsOpgoerelseController.h"
#include "modules/opgoerelse/forms/moms/frameMomsOpgoerelse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

using namespace Q27Layout;

namespace {

// OK/Cancel with the exclamation icon.
constexpr int kMomsOkAnnullerStil = 49;

// Gives every line break the form CR LF. All forms are first folded to a single CR and only then
// expanded, so a break that was already CR LF is not doubled: "a\r\nb\nc" becomes "a\rb\rc" and
// then "a\r\nb\r\nc".
QString MedCrLfMoms(QString Tekst)
{
    Tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    Tekst.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return Tekst.replace(QStringLiteral("\r"), QStringLiteral("\r\n"));
}

} // namespace

TfrmMomsOpgoerelse::TfrmMomsOpgoerelse(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmMomsOpgoerelse"));
    setWindowTitle(QString::fromUtf8("Moms opgørelse"));
    setProperty("HelpContext", HelpContext);

    // Must come first: the control bar and its buttons below are given the actions that OpretMenu
    // creates.
    OpretMenu();
    cbarMain = NyControlBar(this, "cbarMain", mniVaerktoejslinie);
    // Puts a tool button above a small label naming its keys. The label is only text; the shortcut
    // itself is set in OpretMenu, so a changed shortcut has to be changed in both places.
    const auto knap = [](TControl<TQ27SpeedButton> Knap, QAction *Punkt, const QString &Tekst, const char *Genvej) {
        return Column({Vaerktoejsknap(Knap, Punkt, Tekst), Label(QString::fromLatin1(Genvej))}).Spacing(0);
    };
    Build(cbarMain,
        Row({knap(Q27_CONTROL(sbNy), mniNy, QStringLiteral("Ny"), "Ctrl+Y"),
                knap(Q27_CONTROL(sbSlet), mniSlet, QStringLiteral("Slet"), "Ctrl+Del"),
                knap(Q27_CONTROL(sbFortryd), mniFortryd, QStringLiteral("Fortryd"), "Ctrl+Z"),
                knap(
                    Q27_CONTROL(sbLaasOverfoer), mniLaasOverfoerSkat, QString::fromUtf8("Lås overfør SKAT"), "Alt+F+X"),
                knap(Q27_CONTROL(sbLaasTastSelv), mniLaasTastSelv, QString::fromUtf8("Lås Tast selv SKAT"), ""),
                knap(Q27_CONTROL(sbLaas), mniLaas, QString::fromUtf8("Lås"), "Ctrl+L"),
                knap(Q27_CONTROL(sbVisUdskrift), mniVisUdskrift, QStringLiteral("Vis udskrift"), "Ctrl+U"),
                knap(Q27_CONTROL(sbVisKvittering), mniVisKvittering, QString::fromUtf8("Vis Overførselskvittering"),
                    "ALT+V+O"),
                Stretch()})
            .Margins(2)
            .Spacing(4));

    Build(this,
        Column({
            Widget(cbarMain),
            Row({Q27_CONTROL(rbVisUdfyldte).Caption("Vis &udvalgte momslinier"),
                Q27_CONTROL(rbVisAlle).Caption("Vis &alle momslinier"), Spacing(24),
                Q27_CONTROL(rbVisSumSe).Caption("Vis sum pr. SE-nr"),
                Q27_CONTROL(rbVisAllKolunner).Caption(QString::fromUtf8("Vis alle søjler")), Stretch()}),
            Q27_CONTROL(fmMomsOpgoerelse1).Stretch(1),
            Q27_CONTROL(fmErrorPanel1).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption("OK").NoAutoDefault()}),
        }));
    // layout() is null until a layout has been installed, so this has to follow the Build call for
    // the dialog.
    layout()->setMenuBar(mmMain);
    fmErrorPanel1->SkjulPanel();
    // Radio buttons with the same parent exclude each other as one set. The two groups keep the
    // choice of lines apart from the choice of columns; without them, choosing the sum view would
    // clear the choice of lines.
    auto *linier = new QButtonGroup(this);
    linier->addButton(rbVisUdfyldte);
    linier->addButton(rbVisAlle);
    auto *soejler = new QButtonGroup(this);
    soejler->addButton(rbVisSumSe);
    soejler->addButton(rbVisAllKolunner);
    rbVisUdfyldte->setChecked(true);
    rbVisAllKolunner->setChecked(true);

    TQ27Grid *grid = fmMomsOpgoerelse1->grMomsOpgoerelse;
    // The frame stores the cell first; then a change of column may have to save the return left.
    grid->SetOnSelectCell([this, grid](QObject *, int ACol, int, bool &Tilladt) {
        fmMomsOpgoerelse1->GemAktuelCelle();
        // A grid column without a column object is passed on as -1, which KanBlivePlaceret lets
        // through without saving anything.
        const TObjectColumn *k = grid->GetColumnByGridCol(ACol);
        KanBlivePlaceret(k ? k->DesignIndex : -1, Tilladt);
    });
    grid->SetOnKeyDown([this](QObject *, int &Key, TShiftState Shift) {
        // Only a bare F4 on row 4 is taken, so Alt+F4 still passes. Setting Key to 0 marks the key
        // as used, and the grid does not act on it as well.
        if (Key == Qt::Key_F4 && Shift == TShiftState() && fmMomsOpgoerelse1->AktuelRaekke() == 4) {
            Key = 0;
            Sted();
        }
    });
    // An error passed in directly goes before the one stored on the object. AdvarselAfvist is left
    // out because the user has just answered that warning with Cancel and needs no second message.
    // Handled is set in every case, also when nothing was shown.
    fmMomsOpgoerelse1->esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        if (Error)
            VisFejl(fmErrorPanel1, Error);
        else if (Obj && Obj->Error() && Obj->Error()->Code() != AdvarselAfvist)
            VisFejl(fmErrorPanel1, Obj->Error());
        Handled = true;
    });

    // These listen to clicked, which setChecked does not emit, so setting a button from code never
    // starts a load.
    connect(rbVisUdfyldte, &QRadioButton::clicked, this, [this] { SkiftLinier(); });
    connect(rbVisAlle, &QRadioButton::clicked, this, [this] { SkiftLinier(); });
    connect(rbVisSumSe, &QRadioButton::clicked, this, [this] { Initialiser(); });
    connect(rbVisAllKolunner, &QRadioButton::clicked, this, [this] { Initialiser(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { Ok(); });
    SetFirstControl(grid);

    setGeometry(5, 20, 1000, 700);
    // Without a system class the test action stays hidden, as it does for user types other than 10
    // and 12.
    const bool test
        = SystemKlasse() && (SystemKlasse()->aktuelBrugertype() == 10 || SystemKlasse()->aktuelBrugertype() == 12);
    mniTestSeparator->setVisible(test);
    mniTestOverfoer->setVisible(test);
    mniTestOverfoer->setEnabled(test);
    SaetGenindlaesning([this] { Indlaes(true); });
}

TfrmMomsOpgoerelse::~TfrmMomsOpgoerelse()
{
    // The grid lets go of its list before the frame frees the returns; in the opposite order it
    // would be left pointing at freed objects.
    fmMomsOpgoerelse1->grMomsOpgoerelse->ClearList();
    fmMomsOpgoerelse1->FrigivLister();
}

// Builds the menus and the actions behind them. The actions are kept in members because
// UpdateControlStates switches them: disabling an action turns off its menu item and its shortcut
// together.
void TfrmMomsOpgoerelse::OpretMenu()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    const auto menu = [this](const char *Navn, const QString &Caption) {
        QAction *punkt = nullptr;
        return TilfoejMenu(mmMain, punkt, Navn, Caption);
    };
    QMenu *hoved = menu("mniMenu", QStringLiteral("&Menu"));
    mniVisUdskrift = Handling(this, "mniVisUdskrift")
                         .Caption(QStringLiteral("Vis &udskrift"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_U))
                         .Menu(hoved)
                         .ShortcutContext(Qt::WindowShortcut)
                         .IFormen()
                         .Kald([this] { VisUdskrift(); });
    QMenu *rediger = menu("mniRediger", QStringLiteral("&Rediger"));
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("N&y"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(rediger)
                .ShortcutContext(Qt::WindowShortcut)
                .IFormen()
                .Kald([this] { Ny(); });
    mniSlet = Handling(this, "mniSlet")
                  .Dialog()
                  .Caption(QStringLiteral("&Slet"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(rediger)
                  .ShortcutContext(Qt::WindowShortcut)
                  .IFormen()
                  .Kald([this] { Slet(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .ShortcutContext(Qt::WindowShortcut)
                     .IFormen()
                     .Kald([this] { Fortryd(); });
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    mniViskontokort = Handling(this, "mniViskontokort")
                          .Dialog()
                          .Caption(QStringLiteral("Vis &kontokort..."))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .Menu(vis)
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([this] {
                              // A new, empty account made for this one call. The guard frees it on
                              // every way out, also when the account card throws.
                              TKontoStateCO *konto = CreateNew<TKontoStateCO>();
                              const auto frigiv = qScopeGuard([konto] { konto->Free(); });
                              TfrmKontokort::VisKontokort(this, nullptr, false, konto, nullptr, -1, -1, true);
                          });
    mniSted = Handling(this, "mniSted")
                  .Caption(QStringLiteral("&Sted"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S))
                  .Menu(vis)
                  .ShortcutContext(Qt::WindowShortcut)
                  .IFormen()
                  .Kald([this] { Sted(); });
    mniVisKvittering = Handling(this, "mniVisKvittering")
                           .Dialog()
                           .Caption(QString::fromUtf8("Vis &Overførselskvittering"))
                           .Menu(vis)
                           .ShortcutContext(Qt::WindowShortcut)
                           .IFormen()
                           .Kald([this] { VisKvittering(); });
    mniVaerktoejslinie = VaerktoejsliniePunkt(this, vis);
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner)
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([] { TQ27Lommeregner::VisLommeregner(); });
    // No Shortcut here: the &x in the caption is a menu mnemonic, reached with Alt+F and then X as
    // the toolbar label says. The receipt action is reached the same way, with Alt+V and then O.
    mniLaasOverfoerSkat = Handling(this, "mniLaasOverfoerSkat")
                              .Caption(QString::fromUtf8("Lås overfør SKAT (&x)"))
                              .Menu(funktioner)
                              .ShortcutContext(Qt::WindowShortcut)
                              .IFormen()
                              .Kald([this] { LaasOverfoer(); });
    mniLaasTastSelv = Handling(this, "mniLaasTastSelv")
                          .Caption(QString::fromUtf8("Lås Tast selv SKAT"))
                          .Menu(funktioner)
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([this] { Laas(true); });
    mniLaas = Handling(this, "mniLaas")
                  .Caption(QString::fromUtf8("&Lås"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_L))
                  .Menu(funktioner)
                  .ShortcutContext(Qt::WindowShortcut)
                  .IFormen()
                  .Kald([this] { Laas(false); });
    mniTestSeparator = funktioner->addSeparator();
    mniTestOverfoer = Handling(this, "mniTestOverfoer")
                          .Caption(QString::fromUtf8("Test overfør moms til SKAT"))
                          .Menu(funktioner)
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([this] { TestOverfoer(); });
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til Moms opgørelse")},
            .HelpContext = HelpContext,
            .IFormen = true});
}

void TfrmMomsOpgoerelse::VisMomsOpgoerelse(QWidget *Owner)
{
    std::unique_ptr<TfrmMomsOpgoerelse> dialog(TfrmQ27Dialog::Create<TfrmMomsOpgoerelse>(Owner));
    // The constructor loads nothing, so this has to run before exec or the grid would open without
    // returns.
    dialog->Initialiser();
    dialog->exec();
}

// Creates the controller on first use, for a lock or a transfer, and keeps that one until the
// dialog is destroyed.
TMomsOpgoerelseController &TfrmMomsOpgoerelse::Controller()
{
    if (!FController)
        FController = std::make_unique<TMomsOpgoerelseController>();
    return *FController;
}

bool TfrmMomsOpgoerelse::SumPrSe() const
{
    return rbVisSumSe->isChecked();
}

// Starts over with fresh lists, at opening and when the user switches between the sum view and all
// columns. Nothing is saved here, so edits must be saved or undone beforehand; UpdateControlStates
// disables the radio buttons while there are any. A new return still without edits disappears with
// the old lists, which is why FNyVenter is cleared.
void TfrmMomsOpgoerelse::Initialiser()
{
    fmMomsOpgoerelse1->FrigivLister();
    fmMomsOpgoerelse1->Initialiser([this] { PostCommit(); });
    FNyVenter = false;
    Indlaes(true);
}

// Rebuilds the grid. With FraServer false it uses the lists the frame already has, as after Ny,
// Slet and Laas, where a fetch is not wanted: a new return, for instance, exists only in the local
// list. If a fetch fails, SaetLister is skipped and the frame keeps the lists it had.
void TfrmMomsOpgoerelse::Indlaes(bool FraServer)
{
    {
        const TTimeglas timeglas;
        TKOVObjectList *angivelser = nullptr;
        TKOVObjectList *tekster = nullptr;
        if (FraServer && HentAngivelser(angivelser, tekster))
            fmMomsOpgoerelse1->SaetLister(angivelser, tekster, true);
        fmMomsOpgoerelse1->OpbygGrid(rbVisAlle->isChecked(), SumPrSe());
        QApplication::processEvents();
    }
    fmErrorPanel1->RydFejl();
}

// Answers false with both lists untouched when no member is chosen. The line and sum choices are
// sent to the server, so changing either one calls for a new fetch, not just a redraw.
bool TfrmMomsOpgoerelse::HentAngivelser(TKOVObjectList *&Angivelser, TKOVObjectList *&Tekster)
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return false;
    const int systemNummer = system->aktueltMedlem()->systemNummer();
    return KaldOgVisFejl(
        fmErrorPanel1,
        [&] {
            Angivelser = MedGenforsoeg([&] {
                // The call may run more than once. Texts received in an attempt that then failed
                // are released here before the next attempt fills the pointer again.
                FreeAndNilObjectList(Tekster);
                return system->momsOpgoerelseFacade()->listMomsOpgoerelse(
                    Tekster, systemNummer, rbVisAlle->isChecked(), SumPrSe());
            });
        },
        FejlMedGridFokus());
}

// The way server errors are shown for calls made from the grid: after a refused call the focus
// goes back to the grid, so the user can correct the value at once. The callback holds this, so it
// may only be used while the dialog lives.
TFejlVisning TfrmMomsOpgoerelse::FejlMedGridFokus()
{
    return {.Ryd = true, .KastUdenFejl = false, .Derefter = [this](const EKOVSaveException &) {
                fmMomsOpgoerelse1->FokuserGrid();
            }};
}

// Asks about the warnings one at a time and answers true only if all get OK. The first Cancel ends
// it: with three warnings and Cancel on the second, the third is never shown. An empty list
// answers true. Without a system object a warning cannot be shown, and it then counts as declined.
bool TfrmMomsOpgoerelse::BekraeftAdvarsler(const TMultiError &Fejl)
{
    TKOVSystemKlasse *system = SystemObject();
    for (int i = 0; i < Fejl.Count(); ++i) {
        if (!system)
            return false;
        // Text and style are changed for the message box, so this works on a copy and leaves the
        // caller's list as it was.
        const std::unique_ptr<TKOVError> advarsel(Fejl.GetError(i)->Clone());
        system->GetErrorText(advarsel.get());
        advarsel->SetText(MedCrLfMoms(advarsel->Text()));
        advarsel->SetStyle(kMomsOkAnnullerStil);
        if (system->ShowError(advarsel.get(), nullptr) != KOVMessageBox::IDOK)
            return false;
    }
    return true;
}

// Saves in up to two rounds. The first goes with Bekraeftet false and may bring back warnings; if
// the user accepts them all, the same return is sent again with true. It never answers false: a
// refusal or a declined warning leaves as EKOVSaveException, so callers either catch it, as
// GemAendret does, or let it pass on.
bool TfrmMomsOpgoerelse::GemAngivelse(TMomsTilsvarStateCO *Angivelse)
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    const auto gem = [&](bool Bekraeftet, std::unique_ptr<TMultiError> &Advarsler) {
        TMultiError *fejl = nullptr;
        // A new return whose answer was lost is looked for before the save goes again: the server would keep
        // the repeat as one more correction. The facade is fetched for each call, as a reconnect makes new ones.
        const auto send = [&] {
            TKOVForretningsKlasse::Free(
                SystemKlasse()->momsOpgoerelseFacade()->saveMomsAngivelse(fejl, Bekraeftet, Angivelse, systemNummer));
        };
        const auto gemt = [&] {
            return SystemKlasse()->momsOpgoerelseFacade()->momsAngivelseGemt(
                Angivelse, systemNummer, fmMomsOpgoerelse1->Angivelser());
        };
        // The reason is already in the error panel when this throws; the exception only tells the
        // callers that the save did not go through.
        if (!KaldOgVisFejl(
                fmErrorPanel1, [&] { GemEnGang(send, gemt); }, FejlMedGridFokus()))
            throw EKOVSaveException(Angivelse);
        Advarsler.reset(fejl);
    };
    std::unique_ptr<TMultiError> advarsler;
    gem(false, advarsler);
    if (advarsler && advarsler->Count() > 0) {
        if (!BekraeftAdvarsler(*advarsler)) {
            // The code marks the failure as the user's own choice, and the error handler set in
            // the constructor then shows nothing for it.
            Angivelse->SetError(TKOVError::CreateCode(QString(), AdvarselAfvist, QString()));
            throw EKOVSaveException(Angivelse);
        }
        // Warnings from the confirmed round are not shown again; the pointer only sees to it that
        // they are freed.
        std::unique_ptr<TMultiError> igen;
        gem(true, igen);
    }
    // Reached only after a successful save. When something was thrown above, the marks stay set
    // and the column still counts as changed.
    NulstilEfterGem();
    return true;
}

// GemAngivelse for callers that only need to know whether they may go on: its exceptions become
// false. The changed column counts from 1 and the list from 0, so column 3 is index 2. No return
// at that index also answers false.
bool TfrmMomsOpgoerelse::GemAendret()
{
    try {
        TMomsTilsvarStateCO *a = fmMomsOpgoerelse1->Angivelse(fmMomsOpgoerelse1->AendretKolonne() - 1);
        return a && GemAngivelse(a);
    } catch (...) {
        return false;
    }
}

// Clears all marks of an unsaved change together, after a save and after a deletion. If one were
// left, the actions would stay disabled or a later move would try to save again; -1 means that no
// column is changed.
void TfrmMomsOpgoerelse::NulstilEfterGem()
{
    fmMomsOpgoerelse1->SetAendret(false);
    fmMomsOpgoerelse1->SetAendretKolonne(-1);
    fmMomsOpgoerelse1->NulstilRaekkeAendret();
    FNyVenter = false;
    fmErrorPanel1->RydFejl();
}

// The callback given to the frame in Initialiser. It saves an existing return as soon as a change
// is committed, not only when its column is left. Unlike GemAendret it lets EKOVSaveException out
// to the code that ran the callback.
void TfrmMomsOpgoerelse::PostCommit()
{
    fmMomsOpgoerelse1->GemAktuelCelle();
    // A new return is stored once it is filled in: when its column is left.
    if (!fmMomsOpgoerelse1->Aendret() || FNyVenter)
        return;
    if (TMomsTilsvarStateCO *a = fmMomsOpgoerelse1->Angivelse(fmMomsOpgoerelse1->AendretKolonne() - 1))
        GemAngivelse(a);
    fmMomsOpgoerelse1->GentegnAktuelKolonne();
}

// Decides whether the cursor may go to Kolonne. A move within the current column, or back to the
// changed one, passes at once. Any other move first saves what was changed: from changed column 1
// to column 2 the return is sent, and a refused save keeps the cursor in column 1. A move already
// refused stays refused.
void TfrmMomsOpgoerelse::KanBlivePlaceret(int Kolonne, bool &Tilladt)
{
    if (!Tilladt || Kolonne < 0 || Kolonne == fmMomsOpgoerelse1->AendretKolonne()
        || Kolonne == fmMomsOpgoerelse1->AktuelKolonne())
        return;
    if (fmMomsOpgoerelse1->Aendret()) {
        if (!GemAendret()) {
            Tilladt = false;
            return;
        }
    } else if (FNyVenter) {
        // A new return with nothing filled in holds the cursor, as there is nothing to save yet.
        // The user gets away by filling it in, deleting it or switching the view.
        Tilladt = false;
        return;
    }
    fmMomsOpgoerelse1->GentegnAktuelKolonne();
}

// Stores the open cell first, since its value may be the only change. A refused save keeps the
// dialog open with the values in place. While neither change mark is set the dialog simply closes,
// and a new return left untouched is not sent.
void TfrmMomsOpgoerelse::Ok()
{
    fmMomsOpgoerelse1->GemAktuelCelle();
    const bool aendret = fmMomsOpgoerelse1->Aendret() || fmMomsOpgoerelse1->ErRaekkeAendret();
    if (!aendret || GemAendret())
        done(Q27ModalResult::mrOk);
}

void TfrmMomsOpgoerelse::Ny()
{
    fmMomsOpgoerelse1->GemAktuelCelle();
    // An earlier change has to be saved first: there is room for only one changed column, and the
    // insert below moves every return one column to the right.
    if (fmMomsOpgoerelse1->Aendret() && !GemAendret())
        return;
    TMomsTilsvarStateCO *ny = CreateNew<TMomsTilsvarStateCO>();
    fmMomsOpgoerelse1->Angivelser()->Insert(0, ny);
    // Index 0 is column 1. Naming it as the changed column lets the cursor move there, since
    // KanBlivePlaceret passes that column at once.
    fmMomsOpgoerelse1->SetAendretKolonne(1);
    QApplication::processEvents();
    Indlaes(false);
    // Set only after the rebuild, because KanBlivePlaceret refuses moves to other columns while it
    // is set and nothing has been filled in.
    FNyVenter = true;
    fmMomsOpgoerelse1->grMomsOpgoerelse->GenvisEditor();
    fmMomsOpgoerelse1->FokuserFoersteCelle();
}

bool TfrmMomsOpgoerelse::SletAngivelse()
{
    const int kolonne = fmMomsOpgoerelse1->AktuelKolonne();
    TMomsTilsvarStateCO *a = fmMomsOpgoerelse1->Angivelse(kolonne - 1);
    if (!a)
        return false;
    // The order matters: the grid drops its list, the return leaves the frame's list, and only
    // then is it freed, so neither is left with a dead pointer.
    const auto fjern = [this, a] {
        fmMomsOpgoerelse1->grMomsOpgoerelse->ClearList();
        fmMomsOpgoerelse1->Angivelser()->Remove(a);
        a->Free();
        return true;
    };
    // The server has never received this return, so taking it out of the list is enough.
    if (FNyVenter && kolonne == 1)
        return fjern();
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    TMomsOpgoerelseFacadeCO *facade = system->momsOpgoerelseFacade();
    // Answers whether the return was deleted, its warnings confirmed.
    const std::optional<bool> slettet = KaldOgVisFejl(
        fmErrorPanel1,
        [&] {
            TMultiError *fejl = nullptr;
            // Works like the save: the first call goes unconfirmed and may bring back warnings,
            // and the deletion is repeated with true once the user has accepted them all.
            facade->deleteMomsAngivelse(fejl, systemNummer, a->ObjectID(), false);
            const std::unique_ptr<TMultiError> advarsler(fejl);
            if (advarsler && advarsler->Count() > 0) {
                if (!BekraeftAdvarsler(*advarsler))
                    return false;
                TMultiError *igen = nullptr;
                facade->deleteMomsAngivelse(igen, systemNummer, a->ObjectID(), true);
                delete igen;
            }
            return true;
        },
        FejlMedGridFokus());
    // No value means the call was refused, false that the user declined a warning. In both cases
    // the return stays in the list; fjern runs only for true.
    return slettet.value_or(false) && fjern();
}

void TfrmMomsOpgoerelse::Slet()
{
    // Columns below 1 hold no return, so there is nothing to delete there.
    if (fmMomsOpgoerelse1->AktuelKolonne() < 1 || !SletAngivelse())
        return;
    const int raekke = fmMomsOpgoerelse1->AktuelRaekke();
    const int kolonne = fmMomsOpgoerelse1->AktuelKolonne();
    NulstilEfterGem();
    Indlaes(false);
    const int antal = fmMomsOpgoerelse1->AntalKolonner();
    if (antal == 0) {
        btnLuk->setFocus();
        return;
    }
    fmMomsOpgoerelse1->SaetRaekke(raekke);
    // Keeps the cursor where it was if that column still exists, otherwise on the last one: column
    // 5 with 4 left gives 4, and column 1 with 3 left stays 1.
    fmMomsOpgoerelse1->SaetKolonne(std::min(std::max(kolonne, 1), antal));
    QApplication::processEvents();
    fmMomsOpgoerelse1->GentegnSted();
}

void TfrmMomsOpgoerelse::Fortryd()
{
    fmMomsOpgoerelse1->Fortryd();
    // The messages in the panel concerned the values just undone.
    fmErrorPanel1->RydFejl();
    UpdateControlStates();
}

// Switches between selected and all lines. The click has already moved the choice when this runs,
// so after a refused save the button that is now unchecked was the earlier one and is checked
// again.
void TfrmMomsOpgoerelse::SkiftLinier()
{
    fmMomsOpgoerelse1->GemAktuelCelle();
    if (fmMomsOpgoerelse1->Aendret() && !GemAendret()) {
        // The view stays as it was with the unsaved values.
        const QSignalBlocker blokAlle(rbVisAlle);
        const QSignalBlocker blokUdfyldte(rbVisUdfyldte);
        (rbVisAlle->isChecked() ? rbVisUdfyldte : rbVisAlle)->setChecked(true);
        return;
    }
    if (FNyVenter) {
        // A new return still waiting here has no edits, since a successful save would have cleared
        // FNyVenter. It is dropped without asking, in the same order as in SletAngivelse.
        TMomsTilsvarStateCO *ny = fmMomsOpgoerelse1->Angivelse(0);
        fmMomsOpgoerelse1->grMomsOpgoerelse->ClearList();
        fmMomsOpgoerelse1->Angivelser()->Remove(ny);
        ny->Free();
        FNyVenter = false;
    }
    Indlaes(true);
    fmMomsOpgoerelse1->FokuserFoersteCelle();
}

// The return under the cursor. The callers test for null, as the cursor may stand in a column
// without a return.
TMomsTilsvarStateCO *TfrmMomsOpgoerelse::AktuelAngivelse()
{
    return fmMomsOpgoerelse1->Angivelse(fmMomsOpgoerelse1->AktuelKolonne() - 1);
}

// In the sum view a return is identified by its orgId, otherwise by its own object id. Without a
// current return the id is empty, and the receipt and the printout then do nothing.
QString TfrmMomsOpgoerelse::AktueltId()
{
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    return !a ? QString() : SumPrSe() ? a->orgId() : a->ObjectID();
}

void TfrmMomsOpgoerelse::Laas(bool TastSelv)
{
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    if (!a)
        return;
    if (!KaldOgVisFejl(
            fmErrorPanel1,
            [&] {
                TKOVForretningsKlasse::Free(
                    TastSelv ? Controller().LaasAngivelseTastSelv(a) : Controller().LaasAngivelse(a));
            },
            FejlMedGridFokus()))
        return;
    // The grid is rebuilt from the list already held, without a fetch, so it shows the same object
    // that was handed to the controller.
    Indlaes(false);
    fmMomsOpgoerelse1->GentegnAktuelKolonne();
}

void TfrmMomsOpgoerelse::LaasOverfoer()
{
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    if (!a)
        return;
    // Remembered because the reload below builds the grid anew.
    const int kolonne = fmMomsOpgoerelse1->AktuelKolonne();
    TMultiError *fejl = nullptr;
    if (!KaldOgVisFejl(
            fmErrorPanel1,
            [&] {
                if (Controller().LaasOgOverfoerTilSkat(a, fejl, false)) {
                    // The reload gives the frame new lists, so the return in a must not be used
                    // after this.
                    Indlaes(true);
                    fmMomsOpgoerelse1->SaetKolonne(kolonne);
                }
            },
            FejlMedGridFokus())) {
        delete fejl;
        return;
    }
    const std::unique_ptr<TMultiError> liste(fejl);
    // The call can go through and still bring errors back. They are shown here, after the reload,
    // because Indlaes ends by clearing the panel.
    if (liste && liste->Count() > 0) {
        QApplication::beep();
        fmErrorPanel1->RydFejl();
        fmErrorPanel1->VisFejlOgPanel(liste.get(), TfmErrorPanel::tyFejl, true);
    }
    fmMomsOpgoerelse1->GentegnAktuelKolonne();
}

void TfrmMomsOpgoerelse::TestOverfoer()
{
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    if (!a)
        return;
    // The controller gets the panel and the error options itself, so the call is not wrapped in
    // KaldOgVisFejl here.
    Controller().TestOverfoerTilSkat(a, false, fmErrorPanel1, FejlMedGridFokus(), QString());
}

void TfrmMomsOpgoerelse::Sted()
{
    // A place can be chosen only for a new return, with the cursor on row 4 of column 1 and with
    // update access. Otherwise the list still opens, but without permission to choose.
    const bool tilladt = FNyVenter && fmMomsOpgoerelse1->AktuelRaekke() == 4 && fmMomsOpgoerelse1->AktuelKolonne() == 1
        && HarOpdateringsAdgang(QLatin1Char('E'), false);
    if (!TModulDialoger::ErRegistreret(TModulDialog::Steder))
        return;
    int sted = 0;
    bool aendret = false;
    if (!TModulDialoger::VaelgStedKode(this, nullptr, tilladt, false, QLatin1Char('E'), sted, aendret) || !FNyVenter)
        return;
    TMomsTilsvarStateCO *ny = fmMomsOpgoerelse1->Angivelse(0);
    {
        const TKOVSessionScope session(fmMomsOpgoerelse1->esMain);
        ny->Setsted(sted);
    }
    // The place did not come through a grid cell, so the marks are set by hand. Without them the
    // return would count as untouched, and leaving the column would be refused instead of saving
    // it.
    fmMomsOpgoerelse1->MarkerRaekkeAendret();
    fmMomsOpgoerelse1->SetAendret(true);
    fmMomsOpgoerelse1->SetAendretKolonne(fmMomsOpgoerelse1->AktuelKolonne());
    fmMomsOpgoerelse1->GentegnSted();
}

void TfrmMomsOpgoerelse::VisKvittering()
{
    const QString id = AktueltId();
    if (id.isEmpty())
        return;
    TfrmMomsKvittering::VisMomsKvittering(this, id);
    fmMomsOpgoerelse1->GentegnAktuelKolonne();
}

void TfrmMomsOpgoerelse::VisUdskrift()
{
    const QString id = AktueltId();
    if (id.isEmpty() || !mniVisUdskrift->isEnabled())
        return;
    int resultat = 0;
    TDialogueUdskriftStateCO *udskrift
        = TUdskriftsController::UdskrivMomsOpgoerelse(this, QStringLiteral("PDF"), id, SumPrSe(), resultat);
    if (!udskrift) {
        // Without a printout only a result code comes back. It is wrapped in an error object so
        // that the system class can supply the text for the panel.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), resultat, QString()));
        SystemKlasse()->GetErrorText(fejl.get());
        fmErrorPanel1->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        return;
    }
    const auto frigiv = qScopeGuard([udskrift] { udskrift->Free(); });
    TQ27ByteArrayHolder bytes;
    bytes.SetbyteArray(udskrift->udskrift_binaer());
    TQ27FileUtils::ShowPdf(bytes);
}

// Sets the actions from the general to the particular, and later lines override earlier ones, so
// the order counts. With unsaved changes, undo stays available while new, delete, lock, print and
// the view choices are off.
void TfrmMomsOpgoerelse::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool beskidt = fmMomsOpgoerelse1->Aendret() || fmMomsOpgoerelse1->ErRaekkeAendret();
    const bool opdatering = HarOpdateringsAdgang(QLatin1Char('E'), false);
    const bool sum = SumPrSe();
    mniFortryd->setEnabled(beskidt);
    // Without unsaved changes the last condition comes down to !FNyVenter, so a second new return
    // cannot be started while one is waiting.
    mniNy->setEnabled(opdatering && !beskidt && !(FNyVenter && !beskidt));
    // Switching the sum view frees the lists without saving, so the choice is closed while there
    // are changes.
    for (QRadioButton *knap : {rbVisUdfyldte, rbVisAlle, rbVisSumSe, rbVisAllKolunner})
        knap->setEnabled(!beskidt);
    if (sum) {
        for (QAction *punkt : {mniNy, mniSlet, mniFortryd, mniLaas, mniLaasOverfoerSkat, mniLaasTastSelv})
            punkt->setEnabled(false);
    } else {
        for (QAction *punkt : {mniLaas, mniLaasOverfoerSkat, mniLaasTastSelv})
            punkt->setEnabled(!beskidt);
    }
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    mniVisKvittering->setEnabled(a != nullptr);
    mniVisUdskrift->setEnabled(!beskidt);
    if (!a || !opdatering) {
        mniSlet->setEnabled(false);
        mniLaas->setEnabled(false);
        mniVisUdskrift->setEnabled(false);
        // This early way out has to refresh the control bar too, since the call at the end is not
        // reached.
        OpdaterControlBar();
        return;
    }
    // Only outside the sum view; without the test, delete would be enabled again after being
    // turned off above.
    if (!sum)
        mniSlet->setEnabled(!beskidt);
    // A return in state L, or a new one the server has not received, cannot be locked from here.
    if (a->tilstand() == QLatin1Char('L') || FNyVenter)
        mniLaas->setEnabled(false);
    else if (!sum)
        mniLaas->setEnabled(!beskidt);
    OpdaterControlBar();
}
