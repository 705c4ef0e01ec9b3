/*
 * Runs the notes dialog: a list of notes, an editor for the current one, and a search by account
 * and by three filters. Moving in the list starts a short timer, and the note is put in the editor
 * when it fires; VentPaaVisning brings that forward for commands that cannot wait. MaaForladeNotat
 * holds the user on a note with unsaved changes, while FFlytter and FFokuserer let the dialog's
 * own moves through. Initialiser has to run before exec, since it loads the list and may find that
 * the dialog must not open.
 */
#include "modules/opgoerelse/forms/FNotater.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/notater/forms/frameNotatVedligehold.h"

using namespace Q27Layout;
using notater::Handlinger;
using notater::SoegeKriterier;

namespace {

// A note without an account gives -1, below any typed account, so FokuserNotat passes over it when
// it looks for the next one.
int NotatKonto(const TNotatStateCO *Notat)
{
    return Notat->kontonummer()->IsEmpty() ? -1 : Notat->kontonummer()->AsInteger();
}

// The list's order: account, then period (end before start) and running number.
auto NotatOrden(const TNotatStateCO *Notat)
{
    // Tuples compare from the left, so on one account a period from 2 to 3 comes before one from 1
    // to 6: the end decides before the start is looked at. IndsaetINotatListe places a new note by
    // this order.
    return std::make_tuple(Notat->notatkontoGrundkonto(), Notat->notatkontoSpecifikation(),
        Notat->notatPeriodetil()->AsInteger(), Notat->notatPeriodefra()->AsInteger(), Notat->loebeNr());
}

} // namespace

TfrmNotater::TfrmNotater(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmNotater"));
    setWindowTitle(QStringLiteral("Notater"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    const auto request = [this](TKOVRequestHandler *&Handler, const char *Navn, std::function<void()> Handling) {
        Handler = new TKOVRequestHandler(this);
        Handler->setObjectName(QString::fromLatin1(Navn));
        // The handlers are kept in members and posted to repeatedly, so they must survive the
        // first request.
        Handler->SetKOVFreeOnRequestHandled(false);
        Handler->SetOnKOVExecute([Handling = std::move(Handling)](QObject *) { Handling(); });
    };
    request(reqFokuserNotat, "reqFokuserNotat", [this] { FokuserNotat(); });
    request(reqFokusKontonr, "reqFokusKontonr", [this] { edKonto->setFocus(); });
    request(reqFokuserGrid, "reqFokuserGrid", [this] { frameNotatListe->grNotater->setFocus(); });
    // Single shot and restarted at each move: a user who runs quickly down the list causes one
    // showing, of the row where the movement stops.
    tmVisNotat = new QTimer(this);
    tmVisNotat->setObjectName(QStringLiteral("tmVisNotat"));
    tmVisNotat->setSingleShot(true);
    tmVisNotat->setInterval(VisNotatPause);

    panVaerktoej = new QWidget(this);
    panVaerktoej->setObjectName(QStringLiteral("panVaerktoej"));
    // The menu needs panVaerktoej to put its buttons in, and creates mmNotater, which is handed to
    // the layout further down.
    OpretMenu();

    Build(this,
        Column({
            Widget(panVaerktoej),
            Row({Field(QString::fromUtf8("G&å til konto"), Q27_CONTROL(edKonto).MinimumWidth(70)), Spacing(20),
                Widget(new QLabel(QStringLiteral("Viste notater:"), this)),
                Q27_CONTROL(rbRelevante).Caption(QStringLiteral("Re&levante")),
                Q27_CONTROL(rbAlleGyldige).Caption(QStringLiteral("All&e gyldige")),
                Q27_CONTROL(rbAlle).Caption(QStringLiteral("&Alle")), Stretch()}),
            Q27_CONTROL(frameNotatListe).Stretch(1),
            Q27_CONTROL(frameNotatVedligehold),
            Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbLuk).Caption(QStringLiteral("OK")).NoAutoDefault()}),
        }));
    // The dialog has a layout only after Build, so the menu bar cannot be attached earlier.
    layout()->setMenuBar(mmNotater);
    // Starts no search: the buttons are connected to clicked, which setChecked does not emit.
    // Initialiser makes the first one.
    rbRelevante->setChecked(true);
    frameErrorPanel->SkjulPanel();
    frameNotatVedligehold->pbGemNotat->setDefault(true);
    edKonto->installEventFilter(this);
    SetFirstControl(edKonto);

    frameNotatListe->grNotater->SetPopupMenu(pmGrid);
    // The grid asks here before it leaves a row, so a note with unsaved changes is not exchanged
    // for another.
    frameNotatListe->grNotater->MaaForlade = [this] { return MaaForladeNotat(); };
    frameNotatListe->pocNotat->SetOnKOVChange([this](QObject *) { ListeFlyttet(); });
    connect(tmVisNotat, &QTimer::timeout, this,
        [this] { frameNotatVedligehold->VisNotat(frameNotatListe->AktuelNotat()); });
    // The button saves through the dialog, which keeps the list in step.
    QPushButton *gem = frameNotatVedligehold->pbGemNotat;
    // Removes the frame's own handling of the button. Left in place, one click would save through
    // the frame and through the dialog as well.
    disconnect(gem, &QPushButton::clicked, frameNotatVedligehold, nullptr);
    connect(gem, &QPushButton::clicked, this, [this] { GemNotat(); });
    // Uses clicked rather than toggled, since choosing another button toggles two of them and
    // would load the list twice.
    for (TQ27RadioButton *knap : {rbRelevante, rbAlleGyldige, rbAlle})
        connect(knap, &QRadioButton::clicked, this, [this] { soegekriterierAendret(); });
    // Leaving the field after typing also posts this search, from eventFilter.
    connect(edKonto, &QLineEdit::returnPressed, this, [this] { reqFokuserNotat->PostRequest(nullptr); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
}

TfrmNotater::~TfrmNotater()
{
    // The frames let their notes go after the dialog is gone.
    tmVisNotat->stop();
    // Both callbacks capture the dialog. The child frames are destroyed later, by the base class,
    // and a change of row at that point would call into members that no longer exist.
    frameNotatListe->pocNotat->SetOnKOVChange(nullptr);
    frameNotatListe->grNotater->MaaForlade = nullptr;
    // Gives back the reference that Initialiser took.
    if (FParametre)
        FParametre->Free();
}

void TfrmNotater::OpretMenu()
{
    mmNotater = new QMenuBar(this);
    mmNotater->setObjectName(QStringLiteral("mmNotater"));
    const auto menu = [this](const char *Navn, const QString &Caption) {
        QMenu *m = mmNotater->addMenu(Caption);
        m->setObjectName(QString::fromLatin1(Navn));
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        return m;
    };
    mniMenu = mmNotater->addAction(QStringLiteral("&Menu"));
    mniMenu->setObjectName(QStringLiteral("mniMenu"));
    mniMenu->setEnabled(false);
    QMenu *rediger = menu("mniRediger", QString::fromUtf8("&Redigér"));
    mniNyNotat = Handling(this, "mniNyNotat")
                     .Caption(QStringLiteral("N&y notat"))
                     .Shortcut(Qt::CTRL | Qt::Key_Y)
                     .Menu(rediger)
                     .Kald([this] { NytNotat(); });
    mniSletNotat = Handling(this, "mniSletNotat")
                       .Caption(QStringLiteral("&Slet notat"))
                       .Shortcut(Qt::CTRL | Qt::Key_Delete)
                       .Menu(rediger)
                       .Kald([this] { SletNotat(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(rediger)
                     .Kald([this] { Fortryd(); });
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    mniVisKontokort = Handling(this, "mniVisKontokort")
                          .Caption(QStringLiteral("Vis &kontokort..."))
                          .Shortcut(Qt::Key_F12)
                          .Menu(vis)
                          .Kald([this] { frameNotatListe->VisKontokortForNotat(); });
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniGemNotat = Handling(this, "mniGemNotat")
                      .Caption(QStringLiteral("&Gem notat"))
                      .Shortcut(Qt::CTRL | Qt::Key_M)
                      .Menu(funktioner)
                      .Kald([this] { GemNotat(); });
    mniAccNotat = Handling(this, "mniAccNotat")
                      .Caption(QStringLiteral("&Acc. notat"))
                      .Shortcut(Qt::Key_F3)
                      .Menu(funktioner)
                      .Kald([this] { AccepterNotat(); });
    mniOphaevAcc = Handling(this, "mniOphaevAcc")
                       .Caption(QString::fromUtf8("Op&hæv acc. notat"))
                       .Shortcut(Qt::CTRL | Qt::Key_F3)
                       .Menu(funktioner)
                       .Kald([this] { OphaevAccept(); });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(Qt::CTRL | Qt::Key_Return)
                          .Menu(funktioner)
                          .Kald([] { TQ27Lommeregner::VisLommeregner(); });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(Qt::CTRL | Qt::Key_K)
                       .Menu(funktioner)
                       .Kald([this] { Kontoplan(); });
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpOmraade = {"mniHjaelpAktueltOmraade"},
            .HjaelpSkaerm = {"mniHjaelpNotater", QString::fromUtf8("H&jælp til notater")},
            .HelpContext = HelpContext});
    SaetMenuHjaelp(mmNotater);
    if (acHjaelp)
        acHjaelp->setShortcut(QKeySequence());
    // A second key for the chart of accounts, besides Ctrl+K. The action is in no menu, so it is
    // added to the dialog itself for F4 to work.
    acKontoplan = new QAction(this);
    acKontoplan->setObjectName(QStringLiteral("acKontoplan"));
    acKontoplan->setShortcut(Qt::Key_F4);
    addAction(acKontoplan);

    // The list's own items show their short-cuts; the main menu's items carry them out.
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    mniNy = pmGrid->addAction(QStringLiteral("&Ny"));
    mniNy->setObjectName(QStringLiteral("mniNy"));
    mniNy->setShortcut(Qt::CTRL | Qt::Key_Y);
    mniPopFortryd = pmGrid->addAction(QStringLiteral("Fortryd"));
    mniPopFortryd->setObjectName(QStringLiteral("mniPopFortryd"));
    mniPopFortryd->setShortcut(Qt::CTRL | Qt::Key_Z);
    mniPopAccNotat = pmGrid->addAction(QStringLiteral("Acc. notat"));
    mniPopAccNotat->setObjectName(QStringLiteral("mniPopAccNotat"));
    mniPopAccNotat->setShortcut(Qt::Key_F3);
    // With the usual window context the same key would belong to two enabled actions, which Qt
    // treats as ambiguous and triggers neither.
    for (QAction *a : {mniNy, mniPopFortryd, mniPopAccNotat})
        a->setShortcutContext(Qt::WidgetShortcut);

    // The tool bar's buttons run the menu items.
    Build(panVaerktoej, Row({Stretch()}).Margins(0));
    auto *raekke = panVaerktoej->layout();
    // Counts the buttons and gives their places: the first gets i = 1, the name sb1 and position
    // 0. Inserting at i - 1 keeps the stretch last, so the buttons stay at the left.
    int i = 0;
    for (const auto &[punkt, tekst] : {std::pair{mniNyNotat, "Ny notat"}, std::pair{mniFortryd, "Fortryd"},
             std::pair{mniAccNotat, "Acc. notat"}, std::pair{mniOphaevAcc, "Ophæv acc."}}) {
        QAction *a = punkt;
        auto *knap = new QToolButton(panVaerktoej);
        knap->setObjectName(QStringLiteral("sb%1").arg(++i));
        knap->setText(QString::fromUtf8(tekst));
        knap->setToolTip(a->shortcut().toString(QKeySequence::NativeText));
        connect(knap, &QToolButton::clicked, a, &QAction::trigger);
        // The button is tied to its action by clicked alone and does not follow its state by
        // itself, so each change of the action is copied over.
        connect(a, &QAction::changed, knap, [knap, a] { knap->setEnabled(a->isEnabled()); });
        static_cast<QBoxLayout *>(raekke)->insertWidget(i - 1, knap);
    }
    connect(mniVaerktoejslinie, &QAction::toggled, panVaerktoej, &QWidget::setVisible);

    connect(mniNy, &QAction::triggered, this, [this] { NytNotat(); });
    connect(mniPopFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(mniPopAccNotat, &QAction::triggered, this, [this] { AccepterNotat(); });
    connect(acKontoplan, &QAction::triggered, this, [this] { Kontoplan(); });
}

// ---------------------------------------------------------------------------------------------------
// Opening and listing

void TfrmNotater::Initialiser(TKOVForretningsKlasse *Parametre, TfmErrorPanel *ErrorPanel, int Left, int Top)
{
    // -1 leaves a coordinate alone: Left 100 and Top -1 moves the dialog to x = 100 at its present
    // height.
    if (Left != -1 || Top != -1)
        move(Left != -1 ? Left : x(), Top != -1 ? Top : y());
    // Parameters of another class, or null, leave the dialog without any; the uses of FParametre
    // in this class allow for that.
    auto *parametre = dynamic_cast<TNotatKaldParametreCO *>(Parametre);
    // The new reference is taken before the old one is released, so calling again with the same
    // object does not free it in between.
    if (parametre)
        parametre->IncRefCount();
    if (FParametre)
        FParametre->Free();
    FParametre = parametre;
    // Errors from loading the list go to the caller's panel, since this dialog closes or does not
    // open at all when that fails.
    FKaldersFejlpanel = ErrorPanel;
    FFoersteFokus = true;
    frameNotatVedligehold->Initialiser(frameErrorPanel, FParametre);
    frameNotatListe->Initialiser(frameErrorPanel, FParametre);
    const TQ27KontoNr *konto = FParametre ? FParametre->kontonummer() : nullptr;
    // Without an account to search for, the list gets the focus; otherwise the account is put in
    // the field for the search below.
    if (!konto || konto->IsEmpty() || konto->AsInteger() < 1) {
        reqFokuserGrid->PostRequest(nullptr);
    } else {
        edKonto->GetKontoNr()->Assign(konto);
        edKonto->ShowValue();
    }
    // Comes last: it reads the account field filled above and needs the frames initialised.
    soegekriterierAendret();
}

int TfrmNotater::exec()
{
    // A failed load in Initialiser happens before the dialog is visible, when there is nothing for
    // done to close. The flag carries the failure over to here.
    if (FAfbrudt)
        return Q27ModalResult::mrCancel;
    return TfrmQ27Dialog::exec();
}

int TfrmNotater::TastetKonto() const
{
    // 0 stands for no account: an empty field, text that cannot be read as an account, or a number
    // below 1. Callers therefore test for > 0.
    if (edKonto->text().trimmed().isEmpty())
        return 0;
    try {
        const TQ27KontoNr *konto = edKonto->GetKontoNr();
        return konto->IsEmpty() ? 0 : std::max(konto->AsInteger(), 0);
    } catch (const std::exception &) {
        return 0;
    }
}

void TfrmNotater::soegekriterierAendret()
{
    const bool konto = TastetKonto() > 0;
    if (konto)
        frameNotatVedligehold->BevarFejlpanel();
    // The old note leaves the editor and a pending showing is cancelled before the list is loaded
    // anew.
    tmVisNotat->stop();
    frameNotatVedligehold->VisNotat(nullptr);
    // The search needs the reloaded list, so it is posted instead of being called here.
    if (konto)
        reqFokuserNotat->PostRequest(nullptr);
    // ALLE holds when neither of the other two buttons is checked.
    SoegeKriterier kriterie = SoegeKriterier::ALLE;
    if (rbRelevante->isChecked())
        kriterie = SoegeKriterier::RELEVANTE;
    else if (rbAlleGyldige->isChecked())
        kriterie = SoegeKriterier::ALLE_GYLDIGE;
    // A failed load ends the dialog: an open one closes with mrCancel, and one not yet shown is
    // stopped in exec by FAfbrudt.
    KaldOgVisFejl(FKaldersFejlpanel,
        [&] {
            const TTimeglas timeglas;
            frameNotatListe->IndlaesNotater(kriterie);
        },
        {.Ryd = true, .KastUdenFejl = false, .Derefter = [this](const EKOVSaveException &) {
             FAfbrudt = true;
             if (isVisible())
                 done(Q27ModalResult::mrCancel);
         }});
}

void TfrmNotater::FokuserNotat()
{
    // Lets the row changes made by the search past MaaForladeNotat. The guard resets both flags at
    // every exit, so FFoersteFokus still has its old value at the end of the method.
    FFokuserer = true;
    const auto slut = qScopeGuard([this] {
        FFokuserer = false;
        FFoersteFokus = false;
    });
    const int konto = TastetKonto();
    // Three outcomes: a note on the account, an account without notes, and no account typed, where
    // the list is left alone.
    const bool fundet = konto > 0 && frameNotatListe->VisKonto(konto);
    if (fundet) {
        // What was said of an earlier account no longer holds; the next account typed replaces this one.
        frameErrorPanel->Ryd(true);
        if (edKonto->hasFocus())
            edKonto->selectAll();
    } else if (konto > 0) {
        // The next account's note, in list order.
        const TKOVObjectList *notater = frameNotatListe->grNotater->GetObjectList();
        // Relies on ascending account order, so the first larger account is the nearest. With
        // notes on 1010, 1200 and 1500, typing 1100 moves to 1200; typing 1600 finds none and the
        // row stays.
        for (int i = 0; notater && i < notater->Count(); ++i) {
            auto *notat = static_cast<TNotatStateCO *>(notater->Objects(i));
            if (NotatKonto(notat) > konto) {
                FlytTil(notat);
                break;
            }
        }
        frameNotatListe->grNotater->setFocus();
        VisFejl(frameErrorPanel, IngenNotatPaaKonto);
        frameNotatVedligehold->BevarFejlpanel();
    }
    // At the first search after opening, the focus goes back to the account field, even where the
    // list was given it just above.
    if (FFoersteFokus && konto > 0)
        reqFokusKontonr->PostRequest(nullptr);
}

void TfrmNotater::ListeFlyttet()
{
    // Starting a running timer begins the pause again, so it counts from the latest move.
    tmVisNotat->start();
}

void TfrmNotater::VentPaaVisning()
{
    // While the timer runs, the editor still holds the note of the former row. Commands call this
    // first so that they act on the row the user sees as current.
    if (!tmVisNotat->isActive())
        return;
    tmVisNotat->stop();
    frameNotatVedligehold->VisNotat(frameNotatListe->AktuelNotat());
}

bool TfrmNotater::MaaForladeNotat()
{
    // Moves made by the dialog itself are let through without a question or a message.
    if (FFlytter || FFokuserer)
        return true;
    // Changes can lie in two places, the note itself and the row being typed in the text grid, and
    // both must be clear before the row may change.
    if (!frameNotatVedligehold->HarAendringer() && !frameNotatVedligehold->grTekster->IsRowModified())
        return true;
    VisFejl(frameErrorPanel, UgemteAendringer);
    return false;
}

void TfrmNotater::FlytTil(TNotatStateCO *Notat)
{
    const TKOVObjectList *notater = frameNotatListe->grNotater->GetObjectList();
    // A note that is not in the list, or no list at all, gives -1 and leaves the row as it is.
    const int index = notater ? notater->IndexOf(Notat) : -1;
    if (index < 0)
        return;
    FFlytter = true;
    const auto igen = qScopeGuard([this] { FFlytter = false; });
    // Grid rows count the fixed heading rows as well: with one fixed row, the note at index 3 is
    // on row 4.
    frameNotatListe->grNotater->SetRow(frameNotatListe->grNotater->FixedRows() + index);
}

void TfrmNotater::IndsaetINotatListe(TNotatStateCO *Notat)
{
    // Takes the note out of the editor before the list is replaced. The caller must hold a
    // reference of its own to Notat, as GemNotat does, since the editor gives up its hold here.
    frameNotatVedligehold->VisNotat(nullptr);
    std::vector<TNotatStateCO *> notater;
    const TKOVObjectList *vist = frameNotatListe->grNotater->GetObjectList();
    for (int i = 0; vist && i < vist->Count(); ++i)
        notater.push_back(static_cast<TNotatStateCO *>(vist->Objects(i)));
    notater.push_back(Notat);
    // The sort is stable, so a new note with the same key as an existing one ends up after it.
    std::stable_sort(notater.begin(), notater.end(),
        [](const TNotatStateCO *A, const TNotatStateCO *B) { return NotatOrden(A) < NotatOrden(B); });
    TKOVList liste;
    // Empties the local list before it is destroyed, also if ShowList throws; the notes are still
    // in use by the grid.
    const auto glem = qScopeGuard([&liste] { liste.Clear(); });
    for (TNotatStateCO *n : notater)
        liste.Add(n);
    frameNotatListe->grNotater->ShowList(&liste);
}

// ---------------------------------------------------------------------------------------------------
// Commands

void TfrmNotater::NytNotat()
{
    // mniNy carries the state set by SaetSoegningTilgaengelig and is off while there are unsaved
    // changes, so a new note does not displace an unfinished one.
    if (!mniNy->isEnabled())
        return;
    FOpretter = true;
    const auto slut = qScopeGuard([this] { FOpretter = false; });
    // A pending showing would otherwise replace the new note with the one on the list's row.
    tmVisNotat->stop();
    auto *notat = CreateNew<TNotatStateCO>();
    // Releases the reference from the creation when the method ends; by then the editor has been
    // given the note. It enters the list once GemNotat has saved it.
    const auto frigiv = qScopeGuard([notat] { notat->Free(); });
    // An account typed in the search field is carried over to the new note.
    if (const int konto = TastetKonto(); konto > 0) {
        TQ27KontoNr nummer;
        nummer.SetAsInteger(konto);
        notat->Setkontonummer(&nummer);
    }
    frameNotatVedligehold->VisNotat(notat);
    // As by Tab: the field's text is marked, so that typing replaces it.
    frameNotatVedligehold->edKontonummerNotat->setFocus(Qt::TabFocusReason);
}

// True when the note was saved; pbLukClick relies on this to decide whether the dialog may close.
bool TfrmNotater::GemNotat()
{
    TNotatStateCO *notat = frameNotatVedligehold->AktuelNotat();
    if (!notat)
        return false;
    // Fortryd and IndsaetINotatListe can make the editor let go of the note, which is used again
    // after them.
    notat->IncRefCount();
    const auto frigiv = qScopeGuard([notat] { notat->Free(); });
    // Asked before saving, since a note that has been stored no longer counts as new.
    const bool ny = TKOVCorbaObject::IsNewID(notat);
    const bool gemt = frameNotatVedligehold->GemAktuelNotat();
    SaetSoegningTilgaengelig(!frameNotatVedligehold->HarAendringer());
    // With an error showing, the typed changes stay in the editor for the user to correct. If
    // nothing was saved and no error is shown, they are undone below.
    if (frameErrorPanel->HarFejl())
        return false;
    if (!gemt) {
        if (ny)
            notat->SetStored(false);
        Fortryd();
        return false;
    }
    if (ny) {
        IndsaetINotatListe(notat);
        FlytTil(notat);
    }
    // The list is fetched afresh because IndsaetINotatListe may have given the grid a new one. A
    // note not found there is simply not redrawn.
    const TKOVObjectList *notater = frameNotatListe->grNotater->GetObjectList();
    if (const int index = notater ? notater->IndexOf(notat) : -1; index >= 0)
        frameNotatListe->grNotater->RedrawRow(index);
    frameNotatListe->grNotater->setFocus();
    // Without this the saved text row would still count as changed, and MaaForladeNotat would
    // refuse to leave the note.
    frameNotatVedligehold->grTekster->ClearRowModified();
    return true;
}

void TfrmNotater::Fortryd()
{
    frameNotatVedligehold->Fortryd();
    SaetSoegningTilgaengelig(!frameNotatVedligehold->HarAendringer());
    // The editor is empty after an undo when its note is gone. The timer then brings back the note
    // on the list's current row.
    if (!frameNotatVedligehold->AktuelNotat()) {
        frameNotatListe->grNotater->setFocus();
        tmVisNotat->start();
    }
}

void TfrmNotater::SletNotat()
{
    VentPaaVisning();
    TNotatStateCO *notat = frameNotatVedligehold->AktuelNotat();
    if (!notat)
        return;
    // Keeps the note alive until it has been taken out of the list, even after the editor has let
    // it go.
    notat->IncRefCount();
    const auto frigiv = qScopeGuard([notat] { notat->Free(); });
    // The row disappears when the deletion succeeded; otherwise the note stays in the list.
    if (frameNotatVedligehold->SletNotat())
        frameNotatListe->grNotater->RemoveObject(notat);
    SaetSoegningTilgaengelig(!frameNotatVedligehold->HarAendringer());
    frameNotatListe->grNotater->setFocus();
    // Shows the note that has become current after the removal.
    tmVisNotat->start();
}

void TfrmNotater::AccepterNotat()
{
    if (!mniAccNotat->isEnabled())
        return;
    // Has the editor follow the list's row before that row's note is accepted.
    VentPaaVisning();
    TNotatStateCO *notat = frameNotatListe->AktuelNotat();
    if (!notat)
        return;
    // Holds the note through the save and the showing that follows.
    notat->IncRefCount();
    const auto frigiv = qScopeGuard([notat] { notat->Free(); });
    frameNotatListe->GemNotat(notat, Handlinger::ACCEPTER);
    SaetSoegningTilgaengelig(false);
    VisIgen(notat);
}

void TfrmNotater::VisIgen(TNotatStateCO *Notat)
{
    frameNotatVedligehold->BevarFejlpanel();
    frameNotatVedligehold->VisNotat(Notat);
    // The note reloaded may have moved the list's current row.
    FlytTil(Notat);
    // Moving the row may have started the timer, but the note is already in the editor and would
    // be shown a second time.
    tmVisNotat->stop();
    const TKOVObjectList *notater = frameNotatListe->grNotater->GetObjectList();
    if (const int index = notater ? notater->IndexOf(Notat) : -1; index >= 0)
        frameNotatListe->grNotater->RedrawRow(index);
}

void TfrmNotater::OphaevAccept()
{
    if (!mniOphaevAcc->isEnabled())
        return;
    VentPaaVisning();
    TNotatStateCO *notat = frameNotatListe->AktuelNotat();
    // The call needs the task type and date from the parameters, so nothing can be withdrawn
    // without them.
    if (!notat || !FParametre)
        return;
    notat->IncRefCount();
    const auto frigiv = qScopeGuard([notat] { notat->Free(); });
    // Clears the message of an earlier command, so that an error seen afterwards belongs to this
    // one.
    frameErrorPanel->Ryd(true);
    KaldOgVisFejl(frameErrorPanel, [&] {
        TNotaterFacadeCO *facade = SystemKlasse()->notatFacade();
        // A withdrawal whose answer was lost is read back: sent again, it would be refused by the withdrawal itself.
        GemEnGang([&] { facade->ophaevAccepterNotat(notat, FParametre->opgavetype(), FParametre->visDato()); },
            [&] { return facade->acceptOphaevet(notat, FParametre->opgavetype(), FParametre->visDato()); });
    });
    SaetSoegningTilgaengelig(true);
    VisIgen(notat);
}

void TfrmNotater::Kontoplan()
{
    // The focus decides who receives the chosen account: the search field if it has it, otherwise
    // the note in the editor.
    if (!edKonto->hasFocus()) {
        frameNotatVedligehold->VaelgKontoTilNotat();
        return;
    }
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    std::unique_ptr<TQ27KontoNr> konto;
    {
        // The text in the field may be an unfinished account number, so validation is off while it
        // is handed over. The switch is static and applies to every account number; the guard
        // turns it on again even if the dialog throws.
        TQ27KontoNr::SetIgnorerValidering(true);
        const auto igen = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
        konto.reset(TModulDialoger::Kontoplan().VaelgKontonummer(edKonto->text().trimmed(), true));
    }
    // Null means that no account was chosen; the field keeps its text.
    if (!konto)
        return;
    edKonto->GetKontoNr()->Assign(konto.get());
    edKonto->ShowValue();
    reqFokuserNotat->PostRequest(nullptr);
}

void TfrmNotater::pbLukClick()
{
    // OK saves what is unsaved first. If that does not succeed, the dialog stays open with the
    // note.
    if (frameNotatVedligehold->HarAendringer() || frameNotatVedligehold->grTekster->IsRowModified()) {
        if (!GemNotat())
            return;
    }
    done(Q27ModalResult::mrOk);
}

// ---------------------------------------------------------------------------------------------------
// States

void TfrmNotater::SaetSoegningTilgaengelig(bool Tilgaengelig)
{
    frameNotatVedligehold->OpdaterKontroller();
    // A search would replace the note in the editor, so the account field and the filters are
    // locked while it has changes.
    for (QWidget *w : std::initializer_list<QWidget *>{edKonto, rbRelevante, rbAlleGyldige, rbAlle})
        w->setEnabled(Tilgaengelig);
    mniNy->setEnabled(Tilgaengelig && HarOpdateringsAdgang(QLatin1Char('E'), false));
}

bool TfrmNotater::visFejlmeddelelse(TKOVError *Error, QWidget *)
{
    frameErrorPanel->Ryd(true);
    frameErrorPanel->VisFejlOgPanel(Error, TfmErrorPanel::tyFejl, false);
    // Reports the error as dealt with, since it is now shown in the dialog's own panel.
    return true;
}

void TfrmNotater::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool uaendret = !frameNotatVedligehold->HarAendringer() && !frameNotatVedligehold->grTekster->IsRowModified();
    // Has to come before the menu items below, because it sets mniNy, from which mniNyNotat is
    // derived.
    SaetSoegningTilgaengelig(uaendret);
    const bool ret = HarOpdateringsAdgang(QLatin1Char('E'), false);
    const bool listeFokus = frameNotatListe->grNotater->HarFokus();
    const TNotatStateCO *aktuel = frameNotatListe->AktuelNotat();
    const bool venter = tmVisNotat->isActive();
    // Accepting acts on the list's row, so it needs the focus there, a note without an accept date
    // and an editor without changes.
    const bool acc = ret && listeFokus && aktuel && aktuel->acceptDato()->IsEmpty() && uaendret;
    mniAccNotat->setEnabled(acc);
    mniPopAccNotat->setEnabled(acc);
    mniPopFortryd->setEnabled(frameNotatVedligehold->AktuelNotat() != nullptr);
    mniNyNotat->setEnabled(ret && mniNy->isEnabled());
    // Follows mniPopFortryd, set two lines above, and requires update access in addition.
    mniFortryd->setEnabled(ret && mniPopFortryd->isEnabled());
    mniOphaevAcc->setEnabled(ret && listeFokus && aktuel && uaendret);
    mniGemNotat->setEnabled(ret && frameNotatVedligehold->pbGemNotat->isEnabled());
    // While the timer runs, the editor shows another note than the list's row, so nothing may be
    // typed into it.
    frameNotatVedligehold->SetRedigeringTilladt(ret && !venter);
    const TNotatStateCO *redigeret = frameNotatVedligehold->AktuelNotat();
    QWidget *fokus = QApplication::focusWidget();
    const bool iRedigering = fokus && frameNotatVedligehold->isAncestorOf(fokus);
    // Deleting acts on the editor's note and needs the focus there, the reverse of accepting. A
    // note with acceptIni filled in must have its acceptance withdrawn first.
    mniSletNotat->setEnabled(ret && !venter && iRedigering && redigeret && redigeret->acceptIni().isEmpty());
}

bool TfrmNotater::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == edKonto) {
        // Enter in the account field searches; elsewhere it saves the note.
        if (Event->type() == QEvent::FocusIn)
            frameNotatVedligehold->pbGemNotat->setDefault(false);
        else if (Event->type() == QEvent::FocusOut) {
            frameNotatVedligehold->pbGemNotat->setDefault(true);
            // Qt marks the field as modified by typing, not by setText, so an account filled in by
            // the dialog starts no search here. The mark is cleared to keep the same text from
            // being searched again the next time the field is left.
            if (edKonto->isModified()) {
                edKonto->setModified(false);
                reqFokuserNotat->PostRequest(nullptr);
            }
        }
    }
    // The event is passed on in every case; the filter watches the focus without stopping anything
    // itself.
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}
