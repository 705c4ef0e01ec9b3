/*
 * Shows the versions of the account links as a tree in a modal dialog and starts a copy through a
 * function handed in by the caller. Vis creates the dialog, stores the function and lets Aabn
 * fetch and fill the list before the window opens. From then on the grid and pocMain share the
 * current line: AktuelVersion reads it from pocMain, and UpdateControlStates derives the copy
 * button from it. The destructor undoes that link before the list is emptied.
 */
#include "modules/budget/forms/FBudgetSammenhaengVersioner.h"

#include <memory>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetkontoSammenhaengVersionStateCO.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/forms/BudgetKontoSammenhaengVersionNode.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// Positions in kVersionKolonner, counted from 0, of the two entries without a property name. The
// value handler in the constructor fills them, so both numbers must follow if a column is added or
// moved.
constexpr int kVersionKolonne = 0;
constexpr int kMiljoeKolonne = 2;

const TQ27Kolonne kVersionKolonner[] = {
    {"Version", "", "", tyString, 60, 5},
    {"Version navn", "", "versionNavn", tyString, 200, 50},
    {"Senest kopieret fra", "Miljø", "", tyString, 80, 10},
    {"-", "Version", "fraVersionNr", tyInteger, 60, 5},
    {"-", "Ajourført af", "fraAjourIni", tyString, 80, 10},
    {"-", "Ajourført dato", "fraAjourDato", tyDate, 90},
    {"-", "Klok", "fraAjourKlok", tyTime, 70},
};

// Any other code gives a null string, so the cell stays blank.
QString MiljoeNavn(QChar Kode)
{
    if (Kode == u'0')
        return QStringLiteral("Test");
    if (Kode == u'1')
        return QStringLiteral("Medio");
    if (Kode == u'2')
        return QStringLiteral("Produktion");
    return QString();
}

} // namespace

TfrmBudgetSammenhaengVersioner::TfrmBudgetSammenhaengVersioner(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBudgetSammenhaengVersioner"));
    setWindowTitle(Utf8Tekst("Budgetkonto-sammenhæng versioner"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    // Sets the member pointers for the controls and pocMain, which are null until then, so it must
    // run before the rest of the constructor.
    Build(this,
        Column({
            Row({Q27_CONTROL(lblTitel1).Caption("Budgetkonto-sammenhæng"), Q27_CONTROL(lblTitel2).Caption("versioner"),
                Stretch()}),
            Q27_CONTROL(grVersion).MinimumSize(480, 280).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault(), Stretch(),
                Q27_CONTROL(pbKopier).Caption("&Kopier version").NoAutoDefault(),
                Q27_CONTROL(pbLuk).Caption("L&uk").Default()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TBudgetkontoSammenhaengVersionStateCO>()});
    for (QLabel *l : {lblTitel1, lblTitel2}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    fmErrorPanel->SkjulPanel();

    pmVersion = new QMenu(this);
    pmVersion->setObjectName(QStringLiteral("pmVersion"));
    mniUdfold = Handling(this, "mniUdfold")
                    .Caption(QStringLiteral("&Udfold linie/ Sammenfold linie"))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F9))
                    .Menu(pmVersion)
                    .Kald([this] { mniUdfoldClick(); });
    mniUdfoldAlle = Handling(this, "mniUdfoldAlle")
                        .Caption(QStringLiteral("U&dfold alle linier/ Sammenfold alle linier"))
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9))
                        .Menu(pmVersion)
                        .Kald([this] { mniUdfoldAlleClick(); });
    // The pop-up menu is shown only on demand, so its keys are the dialog's.
    for (QAction *punkt : {mniUdfold, mniUdfoldAlle}) {
        // The key works while the focus is on the dialog or one of its children; the handlers then
        // check for themselves that the grid has it.
        punkt->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(punkt);
    }

    TQ27TreeGrid *grid = grVersion;
    TilfoejKolonner(grid, kVersionKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetOptions(grid->Options() | goRowSelect);
    grid->SetPopupMenu(pmVersion);
    // Columns not handled here keep the Value they came with. A detail line gets an empty text in
    // place of its version number.
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const auto *v = dynamic_cast<TBudgetkontoSammenhaengVersionStateCO *>(Obj);
        if (!v)
            return;
        if (Col == kVersionKolonne)
            Value = v->niveau() == DetailNiveau ? QString() : QString::number(v->versionNr());
        else if (Col == kMiljoeKolonne)
            Value = MiljoeNavn(v->fraMiljoe());
    });
    // Shades a detail line in full, but a version line everywhere except in versionNavn.
    grid->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        const auto *v = dynamic_cast<TBudgetkontoSammenhaengVersionStateCO *>(Obj);
        if ((v && v->niveau() == DetailNiveau) || Egenskab != QLatin1String("versionNavn"))
            Baggrund = kIkkeRedigerbar;
    });
    // The update waits until the select handler has returned to the event loop and reads the
    // current line then. With the dialog as context object, the call is dropped if the dialog is
    // destroyed first.
    grid->SetOnSelectCell(
        [this](QObject *, int, int, bool &) { QTimer::singleShot(0, this, [this] { UpdateControlStates(); }); });

    connect(pbKopier, &QPushButton::clicked, this, [this] { pbKopierClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    resize(522, 419);
    SetFirstControl(grVersion);
}

TfrmBudgetSammenhaengVersioner::~TfrmBudgetSammenhaengVersioner()
{
    // The controller lets go of its object, and the grid of its controller, before the list is
    // emptied, so that neither still refers to a line in it.
    pocMain->SetObject(nullptr);
    grVersion->SetKOVLookupObjectController(nullptr);
    grVersion->ClearList();
}

void TfrmBudgetSammenhaengVersioner::Vis(QWidget *Ejer, std::function<void()> KopierVersion)
{
    // A QObject that is deleted leaves its parent's list of children, so the holder can own the
    // dialog even with Ejer as parent.
    const std::unique_ptr<TfrmBudgetSammenhaengVersioner> dialog(
        TfrmQ27Dialog::Create<TfrmBudgetSammenhaengVersioner>(Ejer));
    // Must be set before Aabn, which ends in UpdateControlStates: without the function the copy
    // button would be disabled.
    dialog->FKopierVersion = std::move(KopierVersion);
    dialog->Aabn();
    dialog->exec();
}

void TfrmBudgetSammenhaengVersioner::Aabn()
{
    // Stays null if the call brings no list; the grid then gets an empty one.
    TKOVObjectList *liste = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&liste] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([] { return SystemKlasse()->BudgetFacade()->listBudgetkontoSammenhaengVersioner(); });
    });
    grVersion->SetlisteAlle(std::unique_ptr<TKOVObjectList>(liste ? liste : new TKOVObjectList));
    grVersion->BuildNodes(std::make_unique<TBudgetKontoSammenhaengVersionNodeContainer>(), kVersionKolonne);
    grVersion->CollapseAll();
    // The search comes after CollapseAll, since i counts the lines in the grid's own list. With
    // one fixed row and the version at i = 3, raekke becomes 4.
    const int aktuel = SystemKlasse()->aktuelBudgetVersionNr();
    TKOVObjectList *viste = grVersion->GetObjectList();
    int raekke = grVersion->FixedRows();
    for (int i = 0; viste && i < viste->Count(); ++i) {
        const auto *v = dynamic_cast<TBudgetkontoSammenhaengVersionStateCO *>(viste->Objects(i));
        // Detail lines are passed over even if they carry the same number, so the cursor lands on
        // the version itself.
        if (v && v->niveau() != DetailNiveau && v->versionNr() == aktuel) {
            raekke = grVersion->FixedRows() + i;
            break;
        }
    }
    grVersion->GotoCell(1, raekke);
    // Called directly because the select handler's update does not run until the event loop does.
    UpdateControlStates();
}

TBudgetkontoSammenhaengVersionStateCO *TfrmBudgetSammenhaengVersioner::AktuelVersion() const
{
    return dynamic_cast<TBudgetkontoSammenhaengVersionStateCO *>(pocMain->CurrentObject());
}

void TfrmBudgetSammenhaengVersioner::UpdateControlStates()
{
    const TBudgetkontoSammenhaengVersionStateCO *v = AktuelVersion();
    // An empty FKopierVersion disables the button, since calling an empty std::function throws.
    pbKopier->setEnabled(v && v->niveau() != DetailNiveau && FKopierVersion);
    fmErrorPanel->setVisible(fmErrorPanel->HarLinier());
}

void TfrmBudgetSammenhaengVersioner::pbKopierClick()
{
    // Refreshes the state first, as the postponed update after a change of line may still be
    // waiting. The enabled button then proves that FKopierVersion can be called.
    UpdateControlStates();
    if (pbKopier->isEnabled())
        FKopierVersion();
}

void TfrmBudgetSammenhaengVersioner::mniUdfoldClick()
{
    if (grVersion->hasFocus())
        grVersion->SkiftUdfoldning(AktuelVersion());
}

void TfrmBudgetSammenhaengVersioner::mniUdfoldAlleClick()
{
    if (grVersion->hasFocus())
        grVersion->SkiftUdfoldningAlle();
}
