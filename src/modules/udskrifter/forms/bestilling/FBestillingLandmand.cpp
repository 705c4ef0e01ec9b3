/*
 * Lists the printouts that the current member can order, lets the user tick one and give it a
 * period, and starts it on the server. HentUdskrifter fills the grid, and the grid's callbacks
 * then lock cells, clear other ticks, check the dates and keep the buttons in step. Edits go into
 * the row objects that the grid holds, so btnBestilClick gathers references to ticked rows, has
 * the current row committed and then calls StartBestillinger. The first call goes unconfirmed, and
 * a second, confirmed one follows only if the user accepts the server's questions. Success leaves
 * a message with the owner form and refreshes an open ordering screen.
 */
#include "modules/udskrifter/forms/bestilling/FBestillingLandmand.h"

#include <QAction>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/VisMulighederController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/kasseregistrering/forms/FPeriode.h"
#include "modules/kasseregistrering/forms/FVisPerioder.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/forms/bestilling/BestillingsListe.h"
#include "modules/udskrifter/forms/bestilling/FBestilling.h"

namespace {

// The property names are keys, not just bindings: the tests below, MaaRedigere and the handlers
// registered in the constructor compare against the same spelling, so a renamed column must be
// renamed there too.
const TQ27Kolonne kLandmandKolonner[] = {
    {"Bestilling", "Nr.", "bestillingsNummer", tyInteger, 70, 5, 0, 0, taRightJustify},
    {"Udskriftsnavn", "", "udskriftsNavn", tyString, 300, 60},
    {"Bestil", "", "bestilt", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"Periode", "Fra", "periodeFra", tyDate, 80, 8, 0, 0, taLeftJustify, true},
    {"-", "Til", "periodeTil", tyDate, 80, 8, 0, 0, taLeftJustify, true},
};

const QString kBestiltEgenskab = QStringLiteral("bestilt");

// These numbers get their dates from the period dialog instead of by typing. The same test locks
// the date cells, enables the menu item and lets F4 and VisPerioder through. A number added here
// also needs its own choice of art in VisPerioder, where anything but Kasseliste is handled as
// Afstemningsliste.
bool VaelgesMedPerioder(int Nummer)
{
    return Nummer == TfrmBestillingLandmand::Kasseliste || Nummer == TfrmBestillingLandmand::Afstemningsliste;
}

// Compares with case, unlike the bestilt test in the new-value handler, so the column names must
// be passed exactly as the table spells them.
bool ErPeriodeEgenskab(const QString &Egenskab)
{
    return Egenskab == QLatin1String("periodeFra") || Egenskab == QLatin1String("periodeTil");
}

// A missing date object and a date whose integer value is 0 both give 0, which ValiderRaekke reads
// as a date not filled in.
int LandmandDato(const TKOVDate *Dato)
{
    return Dato ? Dato->AsInteger() : 0;
}

} // namespace

TfrmBestillingLandmand::TfrmBestillingLandmand(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FVisMuligheder(std::make_unique<TVisMulighederController>())
{
    setObjectName(QStringLiteral("frmBestillingLandmand"));
    setWindowTitle(QStringLiteral("Bestilling Online"));
    setProperty("HelpContext", HelpContext);

    // The order matters: OpretGrid hands pmGrid to the grid, and the toolbar takes
    // mniVaerktoejslinie, mniFortryd and mniVisPerioder, all of which are created here.
    OpretMenu();
    // The handlers set in here use fmErrorPanel and btnBestil, which first appear in the layout
    // below. Rows are therefore not loaded until Initialiser runs on the finished dialog.
    OpretGrid();

    using namespace Q27Layout;
    cbarMain = NyControlBar(this, "cbarMain", mniVaerktoejslinie, false);
    cbarMain->setProperty("HelpContext", 40050000);
    // Puts the shortcut under the button as plain text. The key itself belongs to the action from
    // OpretMenu, so a new shortcut has to be entered in both places.
    const auto knap = [](TControl<TQ27SpeedButton> Knap, QAction *Punkt, const QString &Tekst, const char *Genvej) {
        return Column({Vaerktoejsknap(Knap, Punkt, Tekst), Label(QString::fromLatin1(Genvej))}).Spacing(0);
    };
    Build(cbarMain,
        Row({knap(Q27_CONTROL(sbFortryd), mniFortryd, QStringLiteral("Fortryd"), "Ctrl+Z"),
                knap(Q27_CONTROL(sbVisPerioder), mniVisPerioder, QStringLiteral("Vis perioder"), "Ctrl+D"), Stretch()})
            .Margins(2)
            .Spacing(4));
    // With auto-default off, Enter pressed while the user edits the grid does not click one of the
    // two buttons and thereby order or close.
    Build(this,
        Column({
            Widget(cbarMain),
            Widget(grBestillingLandmand).Stretch(1).With([](TQ27Grid *G) {
                G->setProperty("HelpContext", 90108100);
                G->setMinimumSize(620, 260);
            }),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnBestil).Caption("&Bestil").NoAutoDefault(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
        }));
    layout()->setMenuBar(mmMain);
    fmErrorPanel->SkjulPanel();

    connect(btnBestil, &QPushButton::clicked, this, [this] { btnBestilClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(grBestillingLandmand);
    move(5, 20);

    // Both period columns lead to the period dialog.
    for (const char *egenskab : {"periodeFra", "periodeTil"})
        FVisMuligheder->Registrer(QLatin1String(egenskab), [this](TVisMulighederController *) { VisPerioder(); });
}

TfrmBestillingLandmand::~TfrmBestillingLandmand()
{
    // Qt deletes child widgets in the base destructor, when this class's own members,
    // FVisMuligheder and FRaekkeFejl among them, are already gone. Detaching the grid and emptying
    // it here happens while everything its handlers may touch still exists.
    grBestillingLandmand->SetKOVLookupObjectController(nullptr);
    grBestillingLandmand->ClearList();
    pocBestillingLandmand->SetObject(nullptr);
}

void TfrmBestillingLandmand::OpretMenu()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // Hands back both the menu and its action: callers that add items take the first, callers that
    // only grey the heading take the second.
    const auto menu = [this](const char *Navn, const QString &Caption) {
        QAction *punkt = nullptr;
        QMenu *m = TilfoejMenu(mmMain, punkt, Navn, Caption);
        return std::pair{m, punkt};
    };
    // This heading and mniFunktioner get no items, so they are disabled rather than opening an
    // empty menu.
    menu("mniMenu", QStringLiteral("&Menu")).second->setEnabled(false);
    QMenu *rediger = menu("mniRediger", QStringLiteral("&Rediger")).first;
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .ShortcutContext(Qt::WindowShortcut)
                     .IFormen()
                     .Kald([this] { Fortryd(); });
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis")).first;
    mniVisPerioder = Handling(this, "mniVisPerioder")
                         .Dialog()
                         .Caption(QStringLiteral("Vis perio&der"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_D))
                         .Menu(vis)
                         .ShortcutContext(Qt::WindowShortcut)
                         .IFormen()
                         .Kald([this] { VisPerioder(); });
    mniVaerktoejslinie = VaerktoejsliniePunkt(this, vis);
    menu("mniFunktioner", QStringLiteral("&Funktioner")).second->setEnabled(false);
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning")).first;
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp")).first;
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til Bestilling landmand"),
             [this] { SystemKlasse()->ShowFormHelp(this); }},
            .IFormen = true});

    // The popup's items are reached through the grid; only "&Bestil" has a key of its own.
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmFortryd = pmGrid->addAction(QStringLiteral("&Fortryd"));
    pmFortryd->setObjectName(QStringLiteral("pmFortryd"));
    pmFortryd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    pmBestil = pmGrid->addAction(QStringLiteral("&Bestil"));
    pmBestil->setObjectName(QStringLiteral("pmBestil"));
    pmBestil->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    pmBestil->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the dialog makes Ctrl+B work while the popup is closed. pmFortryd is
    // not added: mniFortryd already answers Ctrl+Z in this window, and Qt triggers neither of two
    // enabled actions that share a key in the same scope.
    addAction(pmBestil);

    connect(pmFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(pmBestil, &QAction::triggered, this, [this] { btnBestilClick(); });
}

void TfrmBestillingLandmand::OpretGrid()
{
    // The controller and the session must be in place before the grid is bound to them and before
    // the session gets its handlers at the end of this method.
    Q27_CONTROLLER(pocBestillingLandmand)
        .Class<TBestillingStateCO>()
        .Session(Q27_SESSION(esBestillingLandmand))
        .Owner(this);

    grBestillingLandmand = new TQ27Grid;
    grBestillingLandmand->setObjectName(QStringLiteral("grBestillingLandmand"));
    TilfoejKolonner(grBestillingLandmand, kLandmandKolonner);
    for (const char *egenskab : {"periodeFra", "periodeTil"})
        grBestillingLandmand->FindColumn(QLatin1String(egenskab))->FourDigitsYear = false;
    grBestillingLandmand->Loaded();
    grBestillingLandmand->BrugSkaermensSkrift();
    grBestillingLandmand->SetKOVLookupObjectController(pocBestillingLandmand);
    grBestillingLandmand->SetKOVEditable(true);
    grBestillingLandmand->SetKOVAutoCommit(true);
    // No blank line for new rows, since the rows come from the server's list alone.
    grBestillingLandmand->SetKOVMaintainEmptyLine(false);
    grBestillingLandmand->SetPopupMenu(pmGrid);

    grBestillingLandmand->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
            Tilladt = MaaRedigere(dynamic_cast<TBestillingStateCO *>(Obj), Egenskab);
        });
    // Asks the same question as the edit handler above, so the colour of a cell and the right to
    // change it cannot drift apart. An object of another type casts to null and counts as locked.
    grBestillingLandmand->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
            if (!MaaRedigere(dynamic_cast<TBestillingStateCO *>(Obj), Egenskab))
                Baggrund = kIkkeRedigerbar;
        });
    // Reads the tick back from the object, so it relies on the new value being stored before the
    // handler runs. Ticking a second row clears the first; removing the only tick clears nothing
    // else, but TilpasKnapper then disables ordering.
    grBestillingLandmand->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        if (Egenskab.compare(kBestiltEgenskab, Qt::CaseInsensitive) != 0)
            return;
        auto *bestilling = dynamic_cast<TBestillingStateCO *>(Obj);
        if (bestilling && bestilling->bestilt())
            FjernAndreBestilt(bestilling);
        TilpasKnapper();
    });
    // F4 in a row whose period is picked runs the option of the current column.
    grBestillingLandmand->SetOnKeyDown([this](QObject *, int &Key, TShiftState Shift) {
        const TBestillingStateCO *bestilling = AktuelBestilling();
        if (Key != Qt::Key_F4 || Shift != TShiftState() || !bestilling
            || !VaelgesMedPerioder(bestilling->bestillingsNummer()))
            return;
        // Key is a reference, and setting it to 0 marks F4 as used. Rows with other numbers, and
        // F4 with a modifier key, have already returned with the key untouched.
        Key = 0;
        const TObjectColumn *kolonne = grBestillingLandmand->GetColumnByGridCol(grBestillingLandmand->Col());
        if (kolonne)
            FVisMuligheder->Udfoer(kolonne->PropertyName, TVisMulighed::NullId);
    });
    // A new current row clears the panel; the buttons follow once the cursor is there.
    grBestillingLandmand->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        // Row() still gives the row being left. Equal numbers mean a move sideways, and then an
        // error about this row stays in view.
        if (ARow == grBestillingLandmand->Row())
            return;
        fmErrorPanel->RydFejl();
        // The zero timer fires when control is back in the event loop. Called directly,
        // TilpasKnapper would judge the row the cursor is leaving.
        QTimer::singleShot(0, this, [this] { TilpasKnapper(); });
    });
    esBestillingLandmand->SetOnKOVValidateSession([this](QObject *, TKOVForretningsKlasse *&Obj, TKOVError *&Fejl) {
        // Both outputs are needed: ValiderRaekke supplies the error, and Obj tells which row it
        // belongs to, which the error handler below passes on to the panel. A valid row leaves
        // both as they came.
        if (!ValiderRaekke(Fejl))
            Obj = AktuelBestilling();
    });
    esBestillingLandmand->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisFejl(fmErrorPanel, Fejl, Obj);
        Handled = true;
        TilpasKnapper();
    });
}

void TfrmBestillingLandmand::Vis(QWidget *Owner)
{
    // The smart pointer frees the dialog on every way out, also if loading throws. The rows are
    // fetched before exec, so the dialog opens already filled, or empty with the reason in its
    // panel when the load reported an error.
    const std::unique_ptr<TfrmBestillingLandmand> dialog(TfrmQ27Dialog::Create<TfrmBestillingLandmand>(Owner));
    dialog->Initialiser();
    dialog->exec();
}

void TfrmBestillingLandmand::Initialiser()
{
    HentUdskrifter();
    // The cursor is placed after the load and before TilpasKnapper, because the state of the
    // actions depends on which row is current.
    grBestillingLandmand->GaaTilKolonne(kBestiltEgenskab);
    TilpasKnapper();
}

void TfrmBestillingLandmand::HentUdskrifter()
{
    // Read once and captured by value, so a repeated attempt asks for the same member as the
    // first.
    const int systemNummer = SystemKlasse()->aktueltMedlemSystemNummer();
    TKOVObjectList *liste = nullptr;
    const auto laes = [&] {
        // Lives only as long as the call, so the hourglass is gone before KaldOgVisFejl shows an
        // error.
        const TTimeglas timeglas;
        liste = MedGenforsoeg([systemNummer] {
            return SystemKlasse()->bestillingsModulFacade()->listLandmandBestillingsNumre(systemNummer);
        });
    };
    if (!KaldOgVisFejl(fmErrorPanel, laes, {.Ryd = true, .KastUdenFejl = false}))
        return;
    if (!liste)
        return;
    // Gives up this function's own hold on the list once the grid has it. Later code must reach
    // the rows through the grid, never through this pointer.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    grBestillingLandmand->ShowList(liste);
}

TBestillingStateCO *TfrmBestillingLandmand::AktuelBestilling() const
{
    // Gives null when the row has no object, as in an empty grid, so callers have to test the
    // result before they use it.
    return dynamic_cast<TBestillingStateCO *>(grBestillingLandmand->ObjectOfRow(grBestillingLandmand->Row()));
}

// Decides per cell. With update access, a Kasseliste row allows bestilt but refuses periodeFra and
// periodeTil, while a row outside VaelgesMedPerioder allows all three. The number and the name are
// refused in every row, and without access everything is.
bool TfrmBestillingLandmand::MaaRedigere(const TBestillingStateCO *Bestilling, const QString &Egenskab) const
{
    if (!Bestilling || !HarOpdateringsAdgang(QLatin1Char('E'), false))
        return false;
    if (Egenskab == QLatin1String("bestillingsNummer") || Egenskab == QLatin1String("udskriftsNavn"))
        return false;
    return !(ErPeriodeEgenskab(Egenskab) && VaelgesMedPerioder(Bestilling->bestillingsNummer()));
}

void TfrmBestillingLandmand::TilpasKnapper()
{
    const bool adgang = HarOpdateringsAdgang(QLatin1Char('E'), false);
    const TBestillingStateCO *aktuel = AktuelBestilling();
    // Ordering depends on a tick anywhere in the list, not on the current row, so the user can
    // move the cursor away and still order. Undo and the period dialog do follow the current row.
    // Before a list is loaded there is no tick and ordering is off.
    bool tikket = false;
    if (const TKOVObjectList *raekker = grBestillingLandmand->GetObjectList()) {
        for (TObject *o : *raekker)
            tikket = tikket || static_cast<TBestillingStateCO *>(o)->bestilt();
    }
    for (QAction *a : {mniFortryd, pmFortryd})
        a->setEnabled(aktuel && adgang);
    pmBestil->setEnabled(tikket && adgang);
    btnBestil->setEnabled(tikket && adgang);
    mniVisPerioder->setEnabled(aktuel && VaelgesMedPerioder(aktuel->bestillingsNummer()));
}

void TfrmBestillingLandmand::FjernAndreBestilt(const TBestillingStateCO *Bestilling)
{
    const TKOVObjectList *raekker = grBestillingLandmand->GetObjectList();
    if (!raekker || !Bestilling)
        return;
    // Row by row: a redraw of the whole list would put the cursor back on the first row.
    for (int i = 0; i < raekker->Count(); ++i) {
        auto *raekke = static_cast<TBestillingStateCO *>(raekker->Items(i));
        // Rows are told apart by bestillingsNummer, not by address. With 3 and 5 ticked and 5
        // passed in, 3 loses its tick and is redrawn, and the rest are left alone.
        if (raekke->bestillingsNummer() != Bestilling->bestillingsNummer() && raekke->bestilt()) {
            raekke->Setbestilt(false);
            grBestillingLandmand->RedrawRow(i);
        }
    }
}

// Reports one error at a time, the start date first: with both dates missing, only periodeFra is
// named. The end must lie after the start, so equal dates are refused as well, with the error
// placed on periodeFra. No current row counts as valid.
bool TfrmBestillingLandmand::ValiderRaekke(TKOVError *&Fejl)
{
    const TBestillingStateCO *bestilling = AktuelBestilling();
    if (!bestilling)
        return true;
    const int fra = LandmandDato(bestilling->periodeFra());
    const int til = LandmandDato(bestilling->periodeTil());
    if (fra == 0)
        FRaekkeFejl.reset(TKOVError::CreateCode(QStringLiteral("periodeFra"), PeriodeMangler, QString()));
    else if (til == 0)
        FRaekkeFejl.reset(TKOVError::CreateCode(QStringLiteral("periodeTil"), PeriodeMangler, QString()));
    else if (fra >= til)
        FRaekkeFejl.reset(TKOVError::CreateCode(QStringLiteral("periodeFra"), PeriodeSlutterFoerStart, QString()));
    else
        return true;
    // Fills in the text before the error is handed on. Fejl only borrows the pointer: FRaekkeFejl
    // keeps the object alive after the return and replaces it at the next failed check.
    SystemKlasse()->GetErrorText(FRaekkeFejl.get());
    Fejl = FRaekkeFejl.get();
    return false;
}

void TfrmBestillingLandmand::VisPerioder()
{
    TBestillingStateCO *bestilling = AktuelBestilling();
    if (!bestilling || !VaelgesMedPerioder(bestilling->bestillingsNummer()))
        return;
    const int art = bestilling->bestillingsNummer() == Kasseliste ? TfrmVisPerioder::arKasseliste
                                                                  : TfrmVisPerioder::arAfstemningsliste;
    int fra = 0;
    int til = 0;
    // The leading :: is needed, since the plain name would find this method itself. If the dialog
    // is not accepted, the row keeps its tick and dates as they were.
    if (!::VisPerioder(this, art, fra, til))
        return;
    {
        // The tick and both dates are set within one session scope, which closes at the brace,
        // before other rows are changed and the current one is redrawn.
        const TKOVSessionScope session(esBestillingLandmand);
        bestilling->Setbestilt(true);
        bestilling->periodeFra()->SetAsInteger(fra);
        bestilling->periodeTil()->SetAsInteger(til);
    }
    // The values were set on the object, not typed in a cell, so the steps that the new-value
    // handler takes after a tick are repeated here.
    FjernAndreBestilt(bestilling);
    grBestillingLandmand->RedrawCurrentRow();
    TilpasKnapper();
}

void TfrmBestillingLandmand::Fortryd()
{
    // Without focus in the grid there is no cell edit to take back. The edit is cancelled before
    // the redraw, so that the row is painted without it.
    if (!grBestillingLandmand->HarFokus())
        return;
    grBestillingLandmand->CancelCellEdit();
    grBestillingLandmand->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TfrmBestillingLandmand::btnBestilClick()
{
    // Ctrl+B and the popup come here too, so the button's state is the common gate. TilpasKnapper
    // enables it only when it has found a ticked row, which also means that the list read below
    // exists.
    if (!btnBestil->isEnabled())
        return;
    auto *bestillinger = new TKOVObjectList;
    const auto frigiv = qScopeGuard([&bestillinger] { FreeAndNilObjectList(bestillinger); });
    TBestillingStateCO *sidste = nullptr;
    for (TObject *o : *grBestillingLandmand->GetObjectList()) {
        auto *raekke = static_cast<TBestillingStateCO *>(o);
        if (!raekke->bestilt())
            continue;
        // The order list shares its rows with the grid and gives up its references when it is
        // freed. Without a count of its own for each row, that would take away references the grid
        // still depends on.
        raekke->IncRefCount();
        bestillinger->Add(raekke);
        sidste = raekke;
    }
    // Commits what is still being edited. The gathered rows are the same objects, so dates
    // committed here go along with the order. A false answer ends it before anything is sent.
    if (!grBestillingLandmand->UpdateCurrentRow())
        return;
    // Only Aarsopgoerelse needs the check for existing tasks, and the && skips it for other
    // numbers. Since a new tick clears the others, sidste is normally the only row gathered.
    if (sidste && sidste->bestillingsNummer() == Aarsopgoerelse
        && !TjekEksisterendeOpgaver(true, true, true, true, sidste->periodeFra(), sidste->periodeTil(), fmErrorPanel))
        return;
    if (!StartBestillinger(bestillinger, grBestillingLandmand, fmErrorPanel))
        return;
    if (auto *ejer = qobject_cast<TfrmQ27 *>(parentWidget())) {
        // The message goes to the owner because this dialog is about to close. It is freed at the
        // end of the block, and under a parent that is not a TfrmQ27 it is left out.
        const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), OversigtEfterBestilling, QString()));
        SystemKlasse()->GetErrorText(besked.get());
        ejer->visFejlmeddelelse(besked.get(), nullptr);
    }
    if (TfrmMainForm *hoved = Hovedvindue()) {
        // The ordering screen's ready list shows what was just ordered.
        if (auto *bestilling = qobject_cast<TfrmBestilling *>(hoved->AktueltModul()))
            bestilling->HentValgteUdskrifter();
    }
    done(Q27ModalResult::mrOk);
}

// Returns true only when the last call went through and no question was turned down. No questions:
// one call, unconfirmed. Two questions accepted: a second call, confirmed. Refused: one call and
// false, so the dialog stays open.
bool TfrmBestillingLandmand::StartBestillinger(TKOVObjectList *Bestillinger, TQ27Grid *Grid, TfmErrorPanel *Panel)
{
    if (Panel)
        Panel->RydFejl();
    TSystemKlasse *system = SystemKlasse();
    // Member, district and version are read once, so the confirmed call concerns the same ones
    // that the server's questions were about.
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const int kreds = system->aktuelKredsnr();
    const int version = system->aktuelBudgetVersionNr();
    // One start; its questions go to Spoergsmaal, its messages to the panel as warnings.
    const auto start = [&](bool Bekraeftet, std::unique_ptr<TMultiError> &Spoergsmaal) {
        TMultiError *spoergsmaal = nullptr;
        TMultiError *meddelelser = nullptr;
        // Sets the pointers to null after deleting, so it can run again on any path without
        // freeing twice.
        const auto ryd = [&] {
            delete spoergsmaal;
            delete meddelelser;
            spoergsmaal = nullptr;
            meddelelser = nullptr;
        };
        try {
            const bool startet = KaldOgVisFejl(Panel,
                [&] {
                    const TTimeglas timeglas;
                    MedGenforsoeg([&] {
                        // Runs at the start of each attempt, so that a retry does not leak or mix
                        // in questions and messages from the attempt before.
                        ryd();
                        SystemKlasse()->bestillingsModulFacade()->startLandmandBestillinger(
                            spoergsmaal, Bestillinger, Bekraeftet, meddelelser, kreds, systemNummer, version);
                    });
                },
                {.Ryd = true, .KastUdenFejl = false});
            if (!startet) {
                ryd();
                return false;
            }
        } catch (const Exception &E) {
            // A lost server: the dialog stays open with the reason.
            ryd();
            // The text is the exception's own message, so it is not looked up with GetErrorText as
            // the numbered errors are.
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
            VisFejl(Panel, fejl.get());
            return false;
        }
        // From here on the smart pointers own both results. Up to this point they are raw, because
        // the facade writes through references to pointers, and each failing path has to call ryd.
        Spoergsmaal.reset(spoergsmaal);
        const std::unique_ptr<TMultiError> svar(meddelelser);
        // Messages are shown as warnings and do not change the result: the start still counts as
        // carried out.
        if (Panel && svar && svar->Count() > 0)
            Panel->VisFejlOgPanel(svar.get(), TfmErrorPanel::tyAdvarsel, true);
        return true;
    };
    std::unique_ptr<TMultiError> spoergsmaal;
    if (!start(false, spoergsmaal))
        return false;
    if (!spoergsmaal || spoergsmaal->Count() == 0)
        return true;
    if (!BekraeftBestillingsAdvarsler(spoergsmaal.get(), Grid))
        return false;
    // The user has already answered, so questions from the confirmed call are received only to be
    // freed, and the result is whether that call went through.
    std::unique_ptr<TMultiError> ingen;
    return start(true, ingen);
}

// The control is ignored, as the error goes to the panel whatever it concerns. Clearing first
// makes a new error replace the old one, and a null error leaves the panel as it is.
bool TfrmBestillingLandmand::visFejlmeddelelse(TKOVError *Error, QWidget *)
{
    if (!Error)
        return false;
    fmErrorPanel->RydFejl();
    fmErrorPanel->VisFejlOgPanel(Error, TfmErrorPanel::tyFejl, true);
    return true;
}
