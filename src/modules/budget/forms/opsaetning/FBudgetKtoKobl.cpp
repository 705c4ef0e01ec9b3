/*
 * Shows the national account couplings in an editable grid and sends each committed row to the
 * server. The constructor builds the grid with its edit session and controller, loads the list
 * through the budget facade and registers the same load for later refreshes. Leaving a row commits
 * it, and the session's post-commit hook then saves the controller's current object; errors end in
 * the panel under the grid. Closing takes the same path, so the dialog stays open while the
 * current row cannot be stored. Update access 'E' decides both what can be edited and which menu
 * items are enabled.
 */
#include "modules/budget/forms/opsaetning/FBudgetKtoKobl.h"

#include <memory>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>

#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetKtoKoblParamStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetMasterKtoKoblStateCO.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The property names in the third column are also used as keys further down: "beregnFra" gets its
// combo box in OpsaetGrid, and "tilvalgt" is the editable cell and the one the cursor is put in. A
// renamed property has to be changed there too.
const TQ27Kolonne kKtoKoblKolonner[] = {
    {"Hovedkonto", "Nr", "tmpHovedKonto", tyEmbedded, 80, 7},
    {"Beregn", "", "beregnFra", tyInteger, 100, 12},
    {"Tilvalgt", "", "tilvalgt", tyBoolean, 66, 1, 0, 0, taCenter, true},
    {"Forvalg", "Moms", "forvalgMoms", tyString, 40, 1},
    {"-", "Virksomhed/privat", "forvalgVirkPriv", tyString, 108, 20},
    {"Ajourført", "Af", "ajourIni", tyString, 69, 6},
    {"-", "Dato", "ajourDato", tyDate, 74, 10},
};

// Gives null both for a null object and for an object of another class, so callers need only one
// test.
TBudgetMasterKtoKoblStateCO *KtoKobling(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TBudgetMasterKtoKoblStateCO *>(Obj);
}

// Lets a unique_ptr release the parameter object through the class's own Free instead of delete,
// also when a server call throws.
struct TFrigivParametre
{
    void operator()(TBudgetKtoKoblParamStateCO *Param) const { TKOVForretningsKlasse::Free(Param); }
};

} // namespace

TfrmBudgetKtoKobl::TfrmBudgetKtoKobl(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBudgetKtoKobl"));
    setWindowTitle(QStringLiteral("Landskontokoblinger"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    grMain = new TQ27BudgetGrid(this);
    grMain->setObjectName(QStringLiteral("grMain"));
    frameErrorPanel = new TfmErrorPanel(this);
    frameErrorPanel->setObjectName(QStringLiteral("frameErrorPanel"));
    // One call delivers session, controller and splitter. It must come before Build, which places
    // the splitter in the layout.
    const TBudgetGridRedigering redigering
        = OpretBudgetGridRedigering(this, QStringLiteral("TBudgetMasterKtoKoblStateCO"), grMain, frameErrorPanel);
    esMain = redigering.Session;
    pocMain = redigering.Controller;
    splitter = redigering.Splitter;

    Build(this,
        Column({
            Q27_CONTROL(lbOverskrift).Caption("Landskontokoblinger"),
            Widget(splitter).MinimumSize(720, 300).Stretch(1),
            Row({Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
        }));
    SaetBudgetTitel(lbOverskrift);
    frameErrorPanel->SkjulPanel();

    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    mniNyHovedkonto = pmMain->addAction(QStringLiteral("N&y hovedkonto"));
    mniNyHovedkonto->setObjectName(QStringLiteral("mniNyHovedkonto"));
    mniNyHovedkonto->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    pmMain->addSeparator();
    mniFortryd = pmMain->addAction(QStringLiteral("&Fortryd rettelse"));
    mniFortryd->setObjectName(QStringLiteral("mniFortryd"));
    mniFortryd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    for (QAction *a : {mniNyHovedkonto, mniFortryd})
        a->setShortcutContext(Qt::WindowShortcut);
    // The actions are added to the dialog itself as well, so Ctrl+Y and Ctrl+Z work without the
    // popup menu being open.
    addActions({mniNyHovedkonto, mniFortryd});
    connect(mniNyHovedkonto, &QAction::triggered, this, [this] { NyHovedkontoClick(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { FortrydClick(); });
    connect(pmMain, &QMenu::aboutToShow, this, [this] { UpdateControlStates(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(HelpContext);
    });

    OpsaetGrid();
    Indlaes();
    UpdateControlStates();
    // Later reloads report through the error panel; the first load above runs without that
    // wrapper.
    SaetGenindlaesning([this] { KaldOgVisFejl(frameErrorPanel, [this] { Indlaes(); }); });
}

// The controller lets go of its object and the grid of its controller before the list is cleared,
// so neither is left pointing at a row that goes away.
TfrmBudgetKtoKobl::~TfrmBudgetKtoKobl()
{
    pocMain->SetObject(nullptr);
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
}

void TfrmBudgetKtoKobl::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmBudgetKtoKobl> dialog(
        TfrmQ27Dialog::Create<TfrmBudgetKtoKobl>(Owner ? Owner : ApplicationMainForm()));
    dialog->exec();
}

void TfrmBudgetKtoKobl::OpsaetGrid()
{
    TilfoejKolonner(grMain, kKtoKoblKolonner);
    for (int i = 0; i < grMain->KOVColumns()->Count(); ++i) {
        TObjectColumn *k = grMain->KOVColumns()->GetItem(i);
        // Items and values are paired by position: the stored value 0 is shown as "Ekstern oms.".
        if (k->PropertyName == QLatin1String("beregnFra")) {
            k->ColButtonStyle = cbsCombo;
            k->ComboItems = {QStringLiteral("Ekstern oms.")};
            k->ComboValues = {QStringLiteral("0")};
        }
    }
    grMain->Loaded();
    grMain->SetKOVLookupObjectController(pocMain);
    grMain->SetKOVAutoCommit(true);
    grMain->SetKOVEditable(true);
    grMain->SetKOVMaintainEmptyLine(false);
    grMain->SetPopupMenu(pmMain);
    // The edit check and the cell colour below both ask MaaRedigere, so a cell drawn as locked is
    // also one that refuses typing.
    grMain->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) { Tilladt = MaaRedigere(Egenskab); });
    grMain->SetOnKOVCellColors([this](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (!MaaRedigere(Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
    esMain->SetOnKOVPostCommit([this](QObject *) { GemKobling(); });
    // The error passed in goes first; without one, the object's own error is shown, if there is an
    // object.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisFejl(frameErrorPanel, Error ? Error : (Obj ? Obj->Error() : nullptr));
        Handled = true;
    });
}

bool TfrmBudgetKtoKobl::MaaRedigere(const QString &Egenskab) const
{
    return Egenskab == QLatin1String("tilvalgt") && HarOpdateringsAdgang(QLatin1Char('E'), false);
}

// Returns a new object that the caller must free; both callers hold it with TFrigivParametre.
TBudgetKtoKoblParamStateCO *TfrmBudgetKtoKobl::NyeParametre()
{
    auto *p = CreateNew<TBudgetKtoKoblParamStateCO>();
    p->SetsystemNr(SystemKlasse()->aktueltMedlemSystemNummer());
    p->SethovedKonto(0);
    p->SetberegnFra(0);
    p->SetalternativNr(0);
    p->SetstedNr(0);
    p->SetfraDato(0);
    p->SettilDato(0);
    p->SetvisAlle(false);
    p->SetvisLand(false);
    return p;
}

TBudgetMasterKtoKoblStateCO *TfrmBudgetKtoKobl::AktuelKobling() const
{
    return KtoKobling(pocMain->CurrentObject());
}

void TfrmBudgetKtoKobl::Indlaes()
{
    TKOVObjectList *koblinger = nullptr;
    {
        const std::unique_ptr<TBudgetKtoKoblParamStateCO, TFrigivParametre> param(NyeParametre());
        const TTimeglas timeglas;
        koblinger = MedGenforsoeg([&] { return SystemKlasse()->BudgetFacade()->listBudgetMasterKtoKobl(param.get()); });
    }
    const TEjetObjektListe liste(koblinger);
    grMain->ShowList(liste.get());
    // FixedRows() is the index of the first row below the headings, so the cursor starts in the
    // first coupling's "tilvalgt" cell.
    grMain->GotoCell(grMain->KolonneIndeks(QStringLiteral("tilvalgt")), grMain->FixedRows());
}

// Runs after a commit and saves whatever object is current at that moment. If the save throws, the
// lines after it are skipped, so an error already in the panel is not cleared.
void TfrmBudgetKtoKobl::GemKobling()
{
    TBudgetMasterKtoKoblStateCO *kobling = AktuelKobling();
    if (!kobling)
        return;
    const std::unique_ptr<TBudgetKtoKoblParamStateCO, TFrigivParametre> param(NyeParametre());
    {
        const TTimeglas timeglas;
        SystemKlasse()->BudgetFacade()->saveBudgetMasterKtoKobl(param.get(), kobling);
    }
    frameErrorPanel->RydFejl();
    grMain->RedrawCurrentRow();
}

void TfrmBudgetKtoKobl::NyHovedkontoClick()
{
    // The current row is stored first; when that is refused, no new line is inserted.
    if (!mniNyHovedkonto->isEnabled() || !grMain->UpdateCurrentRow())
        return;
    auto *ny = CreateNew<TBudgetMasterKtoKoblStateCO>();
    const TKOVObjectList *linier = grMain->GetObjectList();
    const int antal = linier ? linier->Count() : 0;
    // With five lines, current index 2 gives 3, while current index 4, the last, gives 4 and
    // pushes that line down. No current line gives 0, the top.
    const int aktuel = AktuelKobling() && linier ? linier->IndexOf(AktuelKobling()) : -1;
    // After the current row; in front of it when it is the last one.
    const int indeks = aktuel < 0 ? 0 : (aktuel == antal - 1 ? aktuel : aktuel + 1);
    {
        const TKOVSessionScope session(esMain);
        grMain->InsertObject(ny, indeks, true, true);
    }
    // Ends this method's own hold on the object; nothing below may use ny.
    TKOVForretningsKlasse::Free(ny);
    grMain->GotoCell(grMain->KolonneIndeks(QStringLiteral("tilvalgt")), grMain->FixedRows() + indeks);
}

void TfrmBudgetKtoKobl::FortrydClick()
{
    if (!mniFortryd->isEnabled())
        return;
    grMain->CancelCellEdit();
    grMain->RedrawCurrentRow();
    frameErrorPanel->RydFejl();
}

void TfrmBudgetKtoKobl::btnLukClick()
{
    if (grMain->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

// Esc and the window's close button reach a QDialog through reject, so they too store the row
// first and can be refused.
void TfrmBudgetKtoKobl::reject()
{
    btnLukClick();
}

void TfrmBudgetKtoKobl::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    if (FVist)
        return;
    // Set before the timer starts, so a later show does not enter the cell again. The zero timer
    // waits for the event loop, when the window is up and can take focus.
    FVist = true;
    QTimer::singleShot(0, this, [this] {
        grMain->setFocus();
        grMain->EnterCell(grMain->Col(), grMain->Row());
    });
}

bool TfrmBudgetKtoKobl::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}

void TfrmBudgetKtoKobl::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool adgang = HarOpdateringsAdgang(QLatin1Char('E'), false);
    const TBudgetMasterKtoKoblStateCO *aktuel = AktuelKobling();
    // A current line that is not yet stored blocks another new one; an empty list does not.
    mniNyHovedkonto->setEnabled(adgang && (!aktuel || aktuel->Stored()));
    mniFortryd->setEnabled(adgang);
    TSplitterController::OpdaterFejlpanelOgGrid(grMain, nullptr, frameErrorPanel);
}
