/*
 * Runs the dialog that lists control outcomes and lets the user accept them, withdraw, move or
 * delete acceptances, edit the remark and pick a statement picture to go to. The static entry
 * methods fill the dialog's fields, post the requests for list, jump and start warning, and then
 * run it modally; the chosen picture code is handed back afterwards. List and remark work is done
 * by the embedded frame fmKontrolUdfald1, while this form decides which commands are enabled.
 * UpdateControlStates makes that decision from user type, selected outcome, task state and
 * keyboard focus, so it has to run again whenever one of them changes.
 */
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"

#include <algorithm>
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
#include <QScreen>

#include "controls/FormUtil.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Memo.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolMemStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"

using namespace Q27Layout;

namespace {

// Compared in BeregnAfsluttet with the state number of each part of the task.
constexpr int kAfsluttet = 5;

// Status A is already accepted, so it cannot be accepted again; F and G are refused as well, and
// other status letters pass.
bool KanAccepteres(QChar Status)
{
    return Status != QLatin1Char('A') && Status != QLatin1Char('F') && Status != QLatin1Char('G');
}

// Two outcomes match when the control number and every part of the account number agree. Status
// and standardKontrol are not compared, so an accepted row can match one with another status or of
// the other kind.
bool SammeNoegle(const TKontrolUdfaldStateCO *A, const TKontrolUdfaldStateCO *B)
{
    return A->kontrolnr() == B->kontrolnr() && A->kontonrGrund() == B->kontonrGrund()
        && A->kontonrSpec() == B->kontonrSpec() && A->kontonrVKode() == B->kontonrVKode()
        && A->kontonrPKode() == B->kontonrPKode() && A->kontonrSted() == B->kontonrSted()
        && A->kontonrProd() == B->kontonrProd();
}

} // namespace

TfrmKontrolUdfald::TfrmKontrolUdfald(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKontrolUdfald"));
    setWindowTitle(QStringLiteral("Kontroller oversigt"));
    setProperty("HelpContext", HelpContext);

    // The menu comes first because the tool bar and its buttons are built on the actions it
    // creates.
    OpretMenu();
    cbarMain = NyControlBar(this, "cbarMain", mniVaerktoejslinie);
    Build(cbarMain,
        Row({Vaerktoejsknap(Q27_CONTROL(sbOpfrisk), mniOpfriskBillede, QStringLiteral("Opfrisk billede")),
                Vaerktoejsknap(
                    Q27_CONTROL(sbGaaTil), mniGaaTilOpgoerelsesbillede, QString::fromUtf8("Gå til opgørelsesbillede")),
                Vaerktoejsknap(Q27_CONTROL(sbAccepter), mniAccepter, QStringLiteral("Acc. kontroludfald")),
                Vaerktoejsknap(Q27_CONTROL(sbOphaev), mniOphaev, QString::fromUtf8("Ophæv acc.")),
                Vaerktoejsknap(Q27_CONTROL(sbFlyt), mniFlytaccept, QStringLiteral("Flyt accept")), Stretch()})
            .Margins(2)
            .Spacing(4));

    Build(this,
        Column({
            Widget(cbarMain),
            Q27_CONTROL(panSoeg)
                .Help(HelpContextSoeg)
                .Layout(Row({
                    Field(QString::fromUtf8("Gå til kontrol"), Q27_CONTROL(nedKontrolnr).MinimumWidth(70)),
                    Spacing(16),
                    Label(QStringLiteral("Viste kontroller:")),
                    Q27_CONTROL(rgRelevante).Caption("Re&levante"),
                    Q27_CONTROL(rgAlleudslag).Caption("Alle &udfald"),
                    Q27_CONTROL(rgAlle).Caption("&Alle"),
                    Stretch(),
                })),
            Q27_CONTROL(fmKontrolUdfald1).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOK).Caption("OK").NoAutoDefault()}),
        }));
    // Build has to run before this, since it gives the form the layout that carries the menu bar.
    layout()->setMenuBar(mmMain);
    fmErrorPanel->SkjulPanel();
    nedKontrolnr->SetKOVCifre(6);
    nedKontrolnr->SetKOVDecimaler(0);
    // Control numbers are identifiers, so 900001 is shown as it stands, without a separator
    // between the thousands.
    nedKontrolnr->SetKOVThousandSeparator(false);
    nedKontrolnr->SetMaxLength(7);
    nedKontrolnr->setAlignment(Qt::AlignRight);
    // The group makes the three choices exclude each other whatever parent widget the layout gives
    // them.
    auto *art = new QButtonGroup(this);
    for (QRadioButton *knap : {rgRelevante, rgAlleudslag, rgAlle})
        art->addButton(knap);
    // Needs both the menu actions and the frame's memo and grid, so it can run only after
    // OpretMenu and Build.
    OpretPopupMenuer();

    reqList = new TKOVRequestHandler(this);
    reqList->setObjectName(QStringLiteral("reqList"));
    // The fields are read when the request runs, not when it is posted. VisListe can therefore
    // change FListeart and post the same request again.
    reqList->SetOnKOVExecute(
        [this](QObject *) { fmKontrolUdfald1->IndlaesKontrolUdfald(FBilledkode, FStamdata, FListeart); });
    reqGaaTil = new TKOVRequestHandler(this);
    reqGaaTil->setObjectName(QStringLiteral("reqGaaTil"));
    reqGaaTil->SetOnKOVExecute([this](QObject *) {
        // A control number takes precedence over an account. With both at 0 the selection is left
        // where the list load put it.
        if (FGaaTilKontrol != 0) {
            nedKontrolnr->SetKOVValue(FGaaTilKontrol);
            fmKontrolUdfald1->GaaTilKontrol(FGaaTilKontrol, false);
        } else if (FGaaTilGrund != 0) {
            fmKontrolUdfald1->GaaTilKonto(FGaaTilGrund, FGaaTilSpec);
        }
    });
    reqStartadvarsel = new TKOVRequestHandler(this);
    reqStartadvarsel->setObjectName(QStringLiteral("reqStartadvarsel"));
    reqStartadvarsel->SetOnKOVExecute([this](QObject *) {
        if (FStartAdvarsel)
            fmErrorPanel->VisFejlOgPanel(FStartAdvarsel, TfmErrorPanel::tyFejl, true);
    });

    // The frame's own change handling ran first; the number field and the panel follow the choice.
    fmKontrolUdfald1->SaetFejlpanel(fmErrorPanel);
    // A new selection also clears the error panel, so a message that must stay visible has to be
    // shown after the selection has settled.
    fmKontrolUdfald1->SetOnValgSkiftet([this] {
        if (const TKontrolUdfaldStateCO *u = fmKontrolUdfald1->ValgtUdfald())
            nedKontrolnr->SetKOVValue(u->kontrolnr());
        fmErrorPanel->RydFejl();
        UpdateControlStates();
    });
    // The clicked signal comes from the user and not from setChecked, so preselecting a button in
    // VisKontrolleroversigtStamdata does not start a second load.
    connect(rgRelevante, &QRadioButton::clicked, this, [this] { VisListe(TfmKontrolUdfald::lkRelevante); });
    connect(rgAlleudslag, &QRadioButton::clicked, this, [this] { VisListe(TfmKontrolUdfald::lkAlleUdslag); });
    connect(rgAlle, &QRadioButton::clicked, this, [this] { VisListe(TfmKontrolUdfald::lkAlle); });
    connect(nedKontrolnr, &QLineEdit::editingFinished, this, [this] { GaaTilTastetKontrol(); });
    connect(pbOK, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    // A double click does not pass through the menu action and its enabled state, so the
    // permission to go to a picture is tested here as well.
    fmKontrolUdfald1->grKontrolUdfald->SetOnDblClick([this](QObject *) {
        if (FGaaTilTilladt)
            GaaTilOpgoerelsesbillede();
    });
    // The filter watches the focus of memo and grid, on which the enabled commands depend, and the
    // Tab key in the memo.
    fmKontrolUdfald1->memoBem->installEventFilter(this);
    fmKontrolUdfald1->grKontrolUdfald->installEventFilter(this);
    // After an acceptance the server may have kept, the outcomes are read again where the list stands.
    SaetGenindlaesning([this] { fmKontrolUdfald1->GenindlaesListe(); });
    SetFirstControl(fmKontrolUdfald1->grKontrolUdfald);
    if (const QScreen *skaerm = QGuiApplication::primaryScreen()) {
        const QRect flade = skaerm->availableGeometry();
        // Full width of the available area, starting 20 pixels down and 60 lower than the area is
        // high, but at least 400. An area 1040 high gives 980; one 440 high would give 380 and is
        // raised to 400.
        setGeometry(flade.left(), flade.top() + 20, flade.width(), std::max(400, flade.height() - 60));
    }
}

TfrmKontrolUdfald::~TfrmKontrolUdfald()
{
    // The dialog owns this copy, made with Clone in VisKontrolleroversigtStamdata; the caller
    // keeps its own error object. Without a warning the pointer is null and the delete does
    // nothing.
    delete FStartAdvarsel;
}

void TfrmKontrolUdfald::OpretMenu()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // Hands back the menu to fill and, through Punkt, the action that stands for it in the menu
    // bar. Callers that don't need the action later pass a local variable.
    const auto menu = [this](QAction *&Punkt, const char *Navn, const QString &Caption) {
        QMenu *m = TilfoejMenu(mmMain, Punkt, Navn, Caption);
        Punkt->setProperty("HelpContext", 40010000);
        return m;
    };
    menu(mniMenu, "mniMenu", QStringLiteral("&Menu"));
    mniMenu->setEnabled(false);
    QMenu *rediger = menu(mniRediger, "mniRediger", QString::fromUtf8("&Redigér"));
    mniRediger->setEnabled(false);
    mniSletbemrkning = Handling(this, "mniSletbemrkning")
                           .Caption(QString::fromUtf8("&Slet bemærkning"))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                           .Menu(rediger)
                           .ShortcutContext(Qt::WindowShortcut)
                           .IFormen()
                           .Kald([this] { fmKontrolUdfald1->SletBemaerkning(); });
    mniFortrydbemrkning = Handling(this, "mniFortrydbemrkning")
                              .Caption(QString::fromUtf8("&Fortryd bemærkning"))
                              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                              .Menu(rediger)
                              .ShortcutContext(Qt::WindowShortcut)
                              .IFormen()
                              .Kald([this] { fmKontrolUdfald1->FortrydBemaerkning(fmErrorPanel); });
    QAction *visPunkt = nullptr;
    QMenu *vis = menu(visPunkt, "mniVis", QStringLiteral("&Vis"));
    mniViskontokort = Handling(this, "mniViskontokort")
                          .Dialog()
                          .Caption(QStringLiteral("Vis &kontokort..."))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .Menu(vis)
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([this] { VisKontokort(); });
    mniVaerktoejslinie = VaerktoejsliniePunkt(this, vis);
    QAction *funktionerPunkt = nullptr;
    QMenu *funktioner = menu(funktionerPunkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniOpfriskBillede = Handling(this, "mniOpfriskBillede")
                            .Caption(QStringLiteral("&Opfrisk billede"))
                            .Shortcut(QKeySequence(Qt::Key_F11))
                            .Menu(funktioner)
                            .ShortcutContext(Qt::WindowShortcut)
                            .IFormen()
                            .Kald([this] { OpfriskBillede(); });
    mniGaaTilOpgoerelsesbillede = Handling(this, "mniGaaTilOpgoerelsesbillede")
                                      .Caption(QString::fromUtf8("G&å til opgørelsesbillede"))
                                      .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Aring))
                                      .Menu(funktioner)
                                      .ShortcutContext(Qt::WindowShortcut)
                                      .IFormen()
                                      .Kald([this] { GaaTilOpgoerelsesbillede(); });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner)
                          .ShortcutContext(Qt::WindowShortcut)
                          .IFormen()
                          .Kald([] { TQ27Lommeregner::VisLommeregner(); });
    mniAccepter = Handling(this, "mniAccepter")
                      .Caption(QStringLiteral("&Acc. kontroludfald"))
                      .Shortcut(QKeySequence(Qt::Key_F3))
                      .Menu(funktioner)
                      .ShortcutContext(Qt::WindowShortcut)
                      .IFormen()
                      .Kald([this] {
                          // Accepting changes the status of the selected outcome without a change
                          // of selection, so the commands are worked out again here.
                          fmKontrolUdfald1->AccepterKontrolUdfald();
                          UpdateControlStates();
                      });
    mniOphaev = Handling(this, "mniOphaev")
                    .Dialog()
                    .Caption(QString::fromUtf8("Op&hæv acc."))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F3))
                    .Menu(funktioner)
                    .ShortcutContext(Qt::WindowShortcut)
                    .IFormen()
                    .Kald([this] { OphaevAccept(); });
    mniFlytaccept = Handling(this, "mniFlytaccept")
                        .Caption(QStringLiteral("Fl&yt accept"))
                        .Menu(funktioner)
                        .ShortcutContext(Qt::WindowShortcut)
                        .IFormen()
                        .Kald([this] {
                            // The list is read again only when the frame reports that the
                            // acceptance was moved.
                            if (fmKontrolUdfald1->FlytAccept())
                                OpfriskBillede();
                        });
    mniSletkontroludfald = Handling(this, "mniSletkontroludfald")
                               .Caption(QStringLiteral("Slet kontroludfald"))
                               .Menu(funktioner)
                               .ShortcutContext(Qt::WindowShortcut)
                               .IFormen()
                               .Kald([this] {
                                   fmKontrolUdfald1->SletAccepteretKontrolUdfald();
                                   UpdateControlStates();
                               });
    QAction *opsaetningPunkt = nullptr;
    QMenu *opsaetning = menu(opsaetningPunkt, "mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QAction *hjaelpPunkt = nullptr;
    QMenu *hjaelp = menu(hjaelpPunkt, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.OverspringFakturering = {"mniOverspring"},
            .HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til Kontroller oversigt")},
            .HelpContext = HelpContext,
            .IFormen = true});
}

void TfrmKontrolUdfald::OpretPopupMenuer()
{
    // Makes a popup item that triggers its main menu action, so each command is written in one
    // place only. The item is a separate action with an enabled state of its own, which is why
    // UpdateControlStates copies the state across for the grid's commands.
    const auto punkt = [this](QMenu *Menu, const char *Navn, const QString &Caption, QAction *Hoved) {
        QAction *a = Menu->addAction(Caption);
        a->setObjectName(QString::fromLatin1(Navn));
        // addAction makes the menu the parent; the item is moved to the form so that it is found
        // and deleted there like the form's other actions.
        a->setParent(this);
        if (Hoved)
            connect(a, &QAction::triggered, Hoved, &QAction::trigger);
        return a;
    };
    pmBem = new QMenu(this);
    pmBem->setObjectName(QStringLiteral("pmBem"));
    pmiSlet = punkt(pmBem, "pmiSlet", QStringLiteral("&Slet"), mniSletbemrkning);
    pmiFortryd = punkt(pmBem, "pmiFortryd", QStringLiteral("&Fortryd"), mniFortrydbemrkning);
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmiOpfriskBillede = punkt(pmGrid, "pmiOpfriskBillede", QStringLiteral("Opfrisk billede"), mniOpfriskBillede);
    pmiGaaTilOpgoerelsesbillede = punkt(pmGrid, "pmiGaaTilOpgoerelsesbillede",
        QString::fromUtf8("Gå til opgørelsesbillede"), mniGaaTilOpgoerelsesbillede);
    pmiAcckontroludslag = punkt(pmGrid, "pmiAcckontroludslag", QStringLiteral("&Acc. kontroludslag"), mniAccepter);
    pmiOphvacc = punkt(pmGrid, "pmiOphvacc", QString::fromUtf8("Op&hæv acc."), mniOphaev);
    pmiFlytaccept = punkt(pmGrid, "pmiFlytaccept", QStringLiteral("Fl&yt accept"), mniFlytaccept);

    TQ27Memo *memo = fmKontrolUdfald1->memoBem;
    // Makes the widget send a signal instead of opening a menu of its own. The position comes in
    // widget coordinates and is mapped to the screen before the popup opens.
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo, &QWidget::customContextMenuRequested, this,
        [this, memo](const QPoint &Sted) { pmBem->popup(memo->mapToGlobal(Sted)); });
    TQ27Grid *grid = fmKontrolUdfald1->grKontrolUdfald;
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
        [this, grid](const QPoint &Sted) { pmGrid->popup(grid->mapToGlobal(Sted)); });
}

// Opens the dialog and returns when it is closed. ValgtBilledkode is empty on return unless the
// user chose to go to a picture. KontoGrund and KontoSpec are used only when Kontrolnr is 0.
void TfrmKontrolUdfald::VisKontrolleroversigtStamdata(QWidget *Owner, bool VisAlleUdfald, const QString &Billedkode,
    bool Stamdata, int Kontrolnr, int KontoGrund, int KontoSpec, bool GaaTilTilladt, QString &ValgtBilledkode,
    const TKOVError *StartAdvarsel)
{
    ValgtBilledkode.clear();
    std::unique_ptr<TfrmKontrolUdfald> dialog(TfrmQ27Dialog::Create<TfrmKontrolUdfald>(Owner));
    dialog->FBilledkode = Billedkode;
    dialog->FStamdata = Stamdata;
    dialog->FGaaTilTilladt = GaaTilTilladt;
    // Asks the server once, before the dialog is shown; UpdateControlStates then uses the stored
    // answer for the rest of the dialog's life.
    dialog->BeregnAfsluttet();
    QRadioButton *start = VisAlleUdfald ? dialog->rgAlleudslag : dialog->rgRelevante;
    start->setChecked(true);
    dialog->FListeart = VisAlleUdfald ? TfmKontrolUdfald::lkAlleUdslag : TfmKontrolUdfald::lkRelevante;
    // Posted after the picture code, master data flag and list kind are set, because the load
    // reads them from the fields.
    dialog->reqList->PostRequest(nullptr);
    if (Kontrolnr != 0) {
        dialog->FGaaTilKontrol = Kontrolnr;
    } else if (KontoGrund != 0) {
        dialog->FGaaTilGrund = KontoGrund;
        dialog->FGaaTilSpec = KontoSpec;
    }
    if (StartAdvarsel)
        dialog->FStartAdvarsel = StartAdvarsel->Clone();
    // The order of the requests matters: the jump needs the loaded rows, and the warning comes
    // last because each change of selection clears the error panel and would remove it.
    dialog->reqGaaTil->PostRequest(nullptr);
    dialog->reqStartadvarsel->PostRequest(nullptr);
    dialog->exec();
    // Read before the unique_ptr deletes the dialog at the end of the method.
    ValgtBilledkode = dialog->FValgtBilledkode;
}

void TfrmKontrolUdfald::VisKontrolleroversigt(QWidget *Owner, bool VisAlleUdfald, const QString &Billedkode,
    int Kontrolnr, int KontoGrund, int KontoSpec, bool GaaTilTilladt, QString &ValgtBilledkode,
    const TKOVError *StartAdvarsel)
{
    VisKontrolleroversigtStamdata(Owner, VisAlleUdfald, Billedkode, false, Kontrolnr, KontoGrund, KontoSpec,
        GaaTilTilladt, ValgtBilledkode, StartAdvarsel);
}

// Type 10 is checked against one list of districts and type 12 against another. For other user
// types the answer is false, so callers must test the type themselves before they take false as
// permission.
bool TfrmKontrolUdfald::ErFremmedKreds()
{
    const TSystemKlasse *system = SystemKlasse();
    const int type = system->aktuelBrugertype();
    const int kreds = system->aktuelKredsnr();
    return (type == 10 && system->egneKredseKOV().IndexOf(kreds) < 0)
        || (type == 12 && system->egneKredseZJ().IndexOf(kreds) < 0);
}

// Finds out whether every part of the task that is in use is closed. With no current member, no
// task found or a failed server call the answer stays false, which leaves remarks open to editing
// as far as this condition goes.
void TfrmKontrolUdfald::BeregnAfsluttet()
{
    FAfsluttet = false;
    TSystemKlasse *system = SystemKlasse();
    if (!system->aktueltMedlem())
        return;
    const int systemNummer = system->aktueltMedlemSystemNummer();
    TOpgavevalgStateCO *opgave = nullptr;
    TOpgavevalgStateCO *ny = nullptr;
    // Frees both objects on every way out, including the early return and an exception. This is
    // why they are declared before the try block and start as null.
    const auto frigiv = qScopeGuard([&] {
        TKOVForretningsKlasse::Free(opgave);
        TKOVForretningsKlasse::Free(ny);
    });
    try {
        opgave = MedGenforsoeg([&] {
            TMultiError *fejl = nullptr;
            TOpgavevalgStateCO *valg = system->opgoerelseFacade()->hentOpgave(fejl, systemNummer);
            // The error list is dropped on each attempt; only a missing task is acted on below.
            delete fejl;
            return valg;
        });
        if (!opgave)
            return;
        ny = CreateNew<TOpgavevalgStateCO>();
        // Only the period is copied to the new object, which goes along in the call for the states
        // of the parts.
        ny->SetopgoerelseFradato(opgave->opgoerelseFradato());
        ny->SetopgoerelseTildato(opgave->opgoerelseTildato());
        int drift = 0, likv = 0, moms = 0, skat = 0;
        TOpgavevalgStateCO *svar = MedGenforsoeg(
            [&] { return system->opgoerelseFacade()->hentStamoplOgOpgaveTilstand(drift, likv, moms, ny, skat); });
        // The call may return the object it was given. That one belongs to the guard, so only a
        // different object is freed here, otherwise ny would be freed twice.
        if (svar && svar != ny)
            TKOVForretningsKlasse::Free(svar);
        // A part that is not in use counts as fulfilled. With only drift and moms in use, states 5
        // and 5 give true, while 5 and 3 give false; with no part in use the result is true.
        FAfsluttet = (!opgave->driftIBrug() || drift == kAfsluttet) && (!opgave->momsIBrug() || moms == kAfsluttet)
            && (!opgave->skatIBrug() || skat == kAfsluttet) && (!opgave->likvIBrug() || likv == kAfsluttet);
    } catch (const EKOVSaveException &) {
        FAfsluttet = false;
    }
}

// True only when an outcome is selected, a condition UpdateControlStates relies on when it reads
// the selected outcome without a null test.
bool TfrmKontrolUdfald::AendringerTilladt() const
{
    const TSystemKlasse *system = SystemKlasse();
    if (!fmKontrolUdfald1->ValgtUdfald())
        return false;
    const int type = system->aktuelBrugertype();
    // A true readAdgang blocks this route. Type 20 needs nothing more, while 10 and 12 must also
    // be working in one of their own districts. Types from 30 up are decided by
    // LandmandOpdateringsAdgang below.
    if (!system->readAdgang() && (type == 20 || ((type == 10 || type == 12) && !ErFremmedKreds())))
        return true;
    return type >= 30 && LandmandOpdateringsAdgang();
}

// Applies only to an accepted outcome. StandardKontrol selects the kind of matching rows to look
// for: UpdateControlStates passes false for moving an acceptance and true for deleting one.
bool TfrmKontrolUdfald::FlytEllerSletTilladt(bool StandardKontrol) const
{
    const TKontrolUdfaldStateCO *valgt = fmKontrolUdfald1->ValgtUdfald();
    if (!valgt || valgt->kontrolstatus() != QLatin1Char('A'))
        return false;
    // Rows other than the current one: the chosen outcome's other two count as well.
    int raekker = 0;
    for (int i = 0; i < fmKontrolUdfald1->AntalUdfald(); ++i) {
        const TKontrolUdfaldStateCO *u = fmKontrolUdfald1->Udfald(i);
        if (SammeNoegle(u, valgt) && u->standardKontrol() == StandardKontrol)
            raekker += u == valgt ? 2 : 3;
    }
    return raekker > 1;
}

void TfrmKontrolUdfald::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // Until Build has created the frame there is nothing to set.
    if (!fmKontrolUdfald1)
        return;
    const TKontrolUdfaldStateCO *valgt = fmKontrolUdfald1->ValgtUdfald();
    const bool tilladt = AendringerTilladt();
    const bool gridFokus
        = fmKontrolUdfald1->grKontrolUdfald->hasFocus() || fmKontrolUdfald1->grKontrolUdfald->HarFokus();
    // Grid commands act on the selected row and are enabled only while the grid has the focus, so
    // moving to the memo turns them off.
    const bool kommandoer = tilladt && gridFokus && valgt;
    mniGaaTilOpgoerelsesbillede->setEnabled(kommandoer && FGaaTilTilladt);
    mniAccepter->setEnabled(kommandoer && KanAccepteres(valgt->kontrolstatus()) && !valgt->standardKontrol());
    mniFlytaccept->setEnabled(kommandoer && FlytEllerSletTilladt(false));
    mniSletkontroludfald->setEnabled(kommandoer && FlytEllerSletTilladt(true));
    mniOphaev->setEnabled(kommandoer && valgt->kontrolstatus() == QLatin1Char('A'));

    TQ27Memo *memo = fmKontrolUdfald1->memoBem;
    bool memoAktiv = false;
    if (tilladt) {
        const TSystemKlasse *system = SystemKlasse();
        const int type = system->aktuelBrugertype();
        // A closed task locks the remark for control numbers below 900000. Number 900001 passes
        // this test even then and goes on to the ordinary rule: the outcome must be accepted, and
        // user types 10 and 12 must be in a district of their own.
        if (FAfsluttet && valgt->kontrolnr() < 900000)
            memoAktiv = false;
        else
            memoAktiv = valgt->kontrolstatus() == QLatin1Char('A')
                && (type > 12 || ((type == 10 || type == 12) && !ErFremmedKreds()));
    }
    memo->setEnabled(memoAktiv);
    fmKontrolUdfald1->laBem->setEnabled(memoAktiv);
    for (QCheckBox *box : {fmKontrolUdfald1->cbM, fmKontrolUdfald1->cbS, fmKontrolUdfald1->cbD, fmKontrolUdfald1->cbL})
        box->setEnabled(memoAktiv);
    // Delete and undo of the remark need the focus in the memo, so their shortcuts do not touch
    // the remark while the user works in the grid.
    const bool bemaerkning = memoAktiv && memo->hasFocus();
    mniSletbemrkning->setEnabled(bemaerkning);
    mniFortrydbemrkning->setEnabled(bemaerkning);
    if (!tilladt)
        for (QAction *a : {mniAccepter, mniOphaev, mniFlytaccept, mniSletkontroludfald, mniSletbemrkning,
                 mniFortrydbemrkning, mniGaaTilOpgoerelsesbillede})
            a->setEnabled(false);

    // The relevant controls are chosen in relation to a picture or the master data; with neither
    // there is nothing to choose by.
    rgRelevante->setEnabled(!FBilledkode.isEmpty() || FStamdata);
    // Copied last, when the menu actions have got their final state.
    pmiAcckontroludslag->setEnabled(mniAccepter->isEnabled());
    pmiOphvacc->setEnabled(mniOphaev->isEnabled());
    pmiFlytaccept->setEnabled(mniFlytaccept->isEnabled());
    pmiGaaTilOpgoerelsesbillede->setEnabled(mniGaaTilOpgoerelsesbillede->isEnabled());
}

void TfrmKontrolUdfald::VisListe(int Listeart)
{
    const TKontrolUdfaldStateCO *valgt = fmKontrolUdfald1->ValgtUdfald();
    // The number is kept rather than the pointer, because the load replaces the rows and the old
    // object may be gone afterwards.
    const int kontrolnr = valgt ? valgt->kontrolnr() : 0;
    FListeart = Listeart;
    reqList->PostRequest(nullptr);
    // Runs the posted load at once, since the jump back to the former control below has to search
    // the new rows.
    QCoreApplication::sendPostedEvents(reqList);
    QCoreApplication::processEvents();
    if (kontrolnr != 0)
        fmKontrolUdfald1->GaaTilKontrol(kontrolnr, true);
    UpdateControlStates();
}

// Runs when the user presses return or leaves the number field, which also happens when nothing
// was typed; the comparison with the selected number stops a needless jump.
void TfrmKontrolUdfald::GaaTilTastetKontrol()
{
    const TKontrolUdfaldStateCO *valgt = fmKontrolUdfald1->ValgtUdfald();
    if (!valgt)
        return;
    const int nr = int(nedKontrolnr->GetValueAsInt64());
    if (nr == valgt->kontrolnr())
        return;
    fmKontrolUdfald1->GaaTilKontrol(nr, false);
    // The field is set to the control that is actually selected, so a typed number that did not
    // lead to its control does not remain standing.
    if (const TKontrolUdfaldStateCO *u = fmKontrolUdfald1->ValgtUdfald())
        nedKontrolnr->SetKOVValue(u->kontrolnr());
}

void TfrmKontrolUdfald::OpfriskBillede()
{
    // The cache is emptied before the load is requested, otherwise the list could be filled from
    // the outcomes already held. Unlike VisListe, the method does not wait for the load.
    SystemKlasse()->kontrolFacade()->clearCacheKontroludfald();
    reqList->PostRequest(nullptr);
}

// An outcome without a picture code leaves the dialog open. Otherwise the code is stored before
// closing, because VisKontrolleroversigtStamdata reads it as soon as exec returns.
void TfrmKontrolUdfald::GaaTilOpgoerelsesbillede()
{
    const QString kode = fmKontrolUdfald1->HentBilledkode();
    if (kode.isEmpty())
        return;
    FValgtBilledkode = kode;
    done(Q27ModalResult::mrOk);
}

void TfrmKontrolUdfald::OphaevAccept()
{
    const TKontrolUdfaldStateCO *valgt = fmKontrolUdfald1->ValgtUdfald();
    if (!valgt)
        return;
    // The user is asked only when there is a remark, since withdrawing the acceptance deletes it
    // too. Any answer but OK leaves both in place.
    if (valgt->bemerkning()) {
        const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), OphaevMedBemaerkning, QString()));
        // OK and Cancel with the question mark.
        spoergsmaal->SetStyle(33);
        spoergsmaal->SetTitle(QString::fromUtf8("Acceptér"));
        if (SystemKlasse()->ShowError(spoergsmaal.get(), fmKontrolUdfald1->grKontrolUdfald) != Q27ModalResult::mrOk)
            return;
    }
    // The remark goes only after a withdrawal that succeeded and left no error in the panel, so a
    // failed one does not cost the user the text.
    if (fmKontrolUdfald1->OphaevAccept() && !fmErrorPanel->HarFejl() && valgt->bemerkning()) {
        fmKontrolUdfald1->SletBemaerkning();
        fmKontrolUdfald1->KanLukke();
    }
    UpdateControlStates();
}

void TfrmKontrolUdfald::VisKontokort()
{
    const TKontrolUdfaldStateCO *valgt = fmKontrolUdfald1->ValgtUdfald();
    if (!valgt || valgt->kontonrGrund() <= 0)
        return;
    // The account is passed as one number with the specification in the last two digits: 1310 and
    // 20 become 131020, and 1310 and 5 become 131005. Outcomes without a positive main account are
    // turned away above.
    TfrmKontokort::VisKontokortForKonto(this, valgt->kontonrGrund() * 100 + valgt->kontonrSpec());
}

// Both the OK button and the jump to a picture close through here, so the frame can refuse and
// keep the dialog open whichever way was taken.
void TfrmKontrolUdfald::done(int Result)
{
    if (!fmKontrolUdfald1->KanLukke())
        return;
    TfrmQ27Dialog::done(Result);
}

bool TfrmKontrolUdfald::eventFilter(QObject *Watched, QEvent *Event)
{
    // Qt has already moved the focus when these events arrive, so hasFocus gives the new state.
    // The event itself is passed on to the base class.
    if (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)
        UpdateControlStates();
    if (Watched == fmKontrolUdfald1->memoBem && Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        // Tab in the memo moves to the number field, and returning true keeps the key from the
        // memo. Shift+Tab comes as Key_Backtab and is not caught, and with the field disabled Tab
        // keeps its ordinary effect.
        if (tast->key() == Qt::Key_Tab && nedKontrolnr->isEnabled()) {
            nedKontrolnr->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// Sends errors to the dialog's own panel, the same one the frame was given with SaetFejlpanel, so
// messages from both appear in one place.
bool TfrmKontrolUdfald::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
