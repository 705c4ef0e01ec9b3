/*
 * Shows the picture placings as rows of one grid and lets the user add, change and delete them.
 * The constructor builds the controls, ties the grid to an object controller with an edit session
 * and reads the list from the server. Committing a row fires the session's post-commit handler,
 * which sends the row to the facade; errors go to the panel under the grid and colour the row's
 * text red. Deleting calls the facade directly and removes the row only once that call has
 * succeeded. Both ways of closing commit the current row first and stay open if that fails.
 */
#include "modules/opgoerelseadmin/forms/FBilledtilknytning.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"

using namespace Q27Layout;

namespace {

constexpr int kBilledKunLaes = 10;

// The first text heads a group of columns, and "-" keeps a column in the group to its left:
// "Forretning" stands once under "Skat" and once under "Driftregnskab". The order of the entries
// therefore decides which heading a column belongs to.
const TQ27Kolonne kBilledPlaceringKolonner[] = {
    {"", "Løbenummer", "loebeNr", tyInteger, 80, 3, 3, 0, taRightJustify, true},
    {"-", "Undertype", "undertype", tyString, 70, 3, 0, 0, taLeftJustify, true},
    {"Moms", "Alm.", "momsAlmindelig", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"-", "Stedopdelt", "momsStedOpdelt", tyBoolean, 70, 1, 0, 0, taCenter, true},
    {"Skat", "Landbrug", "skatLandbrug", tyBoolean, 66, 1, 0, 0, taCenter, true},
    {"-", "Forretning", "skatForretning", tyBoolean, 70, 1, 0, 0, taCenter, true},
    {"Driftregnskab", "Landbrug", "driftLandbrug", tyBoolean, 66, 1, 0, 0, taCenter, true},
    {"-", "Forretning", "driftForretning", tyBoolean, 70, 1, 0, 0, taCenter, true},
    {"-", "Stedopdelt", "driftStedOpdelt", tyBoolean, 70, 1, 0, 0, taCenter, true},
    {"-", "Produktionsg.", "driftProduktionsgren", tyBoolean, 90, 1, 0, 0, taCenter, true},
    {"Likviditet", "Alle", "likviditet", tyBoolean, 66, 1, 0, 0, taCenter, true},
};

} // namespace

// FKunLaes is set before the body runs, because the grid set-up, the menu actions and the click
// handlers all go by it.
TfrmBilledtilknytning::TfrmBilledtilknytning(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FKunLaes(SystemKlasse()->aktuelBrugertype() == kBilledKunLaes)
{
    setObjectName(QStringLiteral("frmBilledtilknytning"));
    setWindowTitle(QString::fromUtf8("Billedrækkefølge"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    // Build has to come first: the control, controller and session members start as null, and
    // everything below uses them.
    Build(this,
        Column({
            Q27_CONTROL(panGrid)
                .Help(GridHelpContext)
                .Stretch(1)
                .Layout(Column({Q27_CONTROL(grBilledPlacering).MinimumSize(600, 320).Stretch(1)}).Margins(0)),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption("OK").Default()}),
        }),
        {Q27_CONTROLLER(ocBilledPlacering).Class<TBilledPlaceringStateCO>().Session(Q27_SESSION(esBilledPlacering))});
    fmErrorPanel->SkjulPanel();

    TilfoejKolonner(grBilledPlacering, kBilledPlaceringKolonner);
    grBilledPlacering->Loaded();
    grBilledPlacering->BrugSkaermensSkrift();
    // Every column in view, with the grid's frame and a vertical scroll bar.
    int bredde = 0;
    // Summed after the columns are added and the grid is loaded, as an earlier sum would miss
    // columns. Three columns of 80, 70 and 50 with 1-pixel grid lines would give 203.
    for (int c = 0; c < grBilledPlacering->ColCount(); ++c)
        bredde += grBilledPlacering->ColWidths(c) + grBilledPlacering->GridLineWidth();
    // frameWidth() covers one side only, so it counts twice.
    grBilledPlacering->setMinimumWidth(bredde + 2 * grBilledPlacering->frameWidth()
        + grBilledPlacering->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    grBilledPlacering->SetKOVLookupObjectController(ocBilledPlacering);
    grBilledPlacering->SetKOVAutoCommit(true);
    grBilledPlacering->SetKOVEditable(!FKunLaes);
    grBilledPlacering->SetKOVMaintainEmptyLine(!FKunLaes);
    grBilledPlacering->SetKOVMultipleNewObjects(false);
    grBilledPlacering->SetKOVAutoDisableFarve(true);
    grBilledPlacering->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = !FKunLaes; });
    // The colour is worked out when a cell is painted, so a row whose error state changes must be
    // redrawn; TegnRaekke does that. Obj may be null and then keeps the normal colours.
    grBilledPlacering->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &, QColor &, QColor &Tekst) {
        if (Obj && Obj->Error())
            Tekst = kRoed;
    });

    pmBilledPlacering = new QMenu(this);
    pmBilledPlacering->setObjectName(QStringLiteral("pmBilledPlacering"));
    // The action is also added to the dialog itself, since Qt judges WidgetWithChildrenShortcut by
    // the widgets that hold the action. That lets the key work wherever the focus is in the
    // dialog. A disabled action answers neither its key nor the menu.
    const auto punkt = [this](const char *Navn, const QString &Caption, const QKeySequence &Genvej) {
        QAction *a = pmBilledPlacering->addAction(Caption);
        a->setObjectName(QString::fromLatin1(Navn));
        a->setShortcut(Genvej);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        a->setEnabled(!FKunLaes);
        return a;
    };
    mniNy = punkt("mniNy", QStringLiteral("&Ny"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mniSlet = punkt("mniSlet", QStringLiteral("&Slet"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mniFortryd = punkt("mniFortryd", QStringLiteral("&Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    grBilledPlacering->SetPopupMenu(pmBilledPlacering);
    connect(mniNy, &QAction::triggered, this, [this] { mniNyClick(); });
    connect(mniSlet, &QAction::triggered, this, [this] { mniSletClick(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { mniFortrydClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });

    // What is saved is the grid's current row, not the object handed to the handler, so the row
    // must still be current when the commit ends. The cast relies on the list holding nothing but
    // TBilledPlaceringStateCO. Old messages are cleared first, so that none is left standing after
    // a save that succeeds.
    esBilledPlacering->SetOnKOVPostCommit([this](QObject *) {
        if (auto *placering = static_cast<TBilledPlaceringStateCO *>(AktuelRaekke())) {
            fmErrorPanel->RydFejl();
            const TTimeglas timeglas;
            GemEnGang([placering] { SystemKlasse()->opgoerelseAdminFacade()->gemBilledPlacering(placering); },
                [placering] { return SystemKlasse()->opgoerelseAdminFacade()->billedPlaceringGemt(placering); });
        }
    });
    // The message goes to the panel and the row is redrawn to get its red text; Handled tells the
    // session that the error has been dealt with here.
    esBilledPlacering->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisFejl(fmErrorPanel, Fejl, Obj);
        TegnRaekke(Obj);
        Handled = true;
    });

    // This first read is not wrapped in KaldOgVisFejl, so an exception it lets out reaches whoever
    // is creating the dialog. The reload below shows its errors in the panel instead.
    LaesPlaceringer();
    SetFirstControl(grBilledPlacering);
    // A reload gives up the open cell and the uncommitted changes before reading, so that
    // replacing the list does not try to save them.
    SaetGenindlaesning([this] {
        grBilledPlacering->CancelCellEdit();
        esBilledPlacering->Rollback();
        KaldOgVisFejl(fmErrorPanel, [this] { LaesPlaceringer(); });
    });
}

TfrmBilledtilknytning::~TfrmBilledtilknytning()
{
    // The grid lets go of its controller and rows while both objects still exist. Otherwise that
    // would be left to Qt's deletion of the child objects, which comes after this body.
    ocBilledPlacering->SetObject(nullptr);
    grBilledPlacering->SetKOVLookupObjectController(nullptr);
    grBilledPlacering->ClearList();
}

void TfrmBilledtilknytning::LaesPlaceringer()
{
    // The inner block ends the hourglass before the grid is filled. The list belongs to this
    // method and is released after ShowList; a null list empties the grid.
    TKOVObjectList *placeringer = nullptr;
    {
        const TTimeglas timeglas;
        placeringer = MedGenforsoeg([] { return SystemKlasse()->opgoerelseAdminFacade()->listBilledPlaceringer(); });
    }
    if (placeringer) {
        grBilledPlacering->ShowList(placeringer);
        FreeAndNilObjectList(placeringer);
    } else {
        grBilledPlacering->RydListe();
    }
}

void TfrmBilledtilknytning::Vis(QWidget *Owner)
{
    // exec() returns only when the dialog has closed. The unique_ptr then deletes it at once,
    // instead of leaving it to live as long as Owner.
    const std::unique_ptr<TfrmBilledtilknytning> dialog(TfrmQ27Dialog::Create<TfrmBilledtilknytning>(Owner));
    dialog->exec();
}

TKOVForretningsKlasse *TfrmBilledtilknytning::AktuelRaekke() const
{
    return grBilledPlacering->GetCurrentObject();
}

void TfrmBilledtilknytning::mniNyClick()
{
    if (FKunLaes)
        return;
    // If the current row is new and still untouched, it serves as the new row, so pressing the key
    // repeatedly does not pile up blank rows.
    const TKOVForretningsKlasse *aktuel = AktuelRaekke();
    if (aktuel && TKOVCorbaObject::IsNewID(aktuel) && !grBilledPlacering->IsRowModified())
        return;
    TKOVForretningsKlasse *ny = CreateNew<TBilledPlaceringStateCO>();
    // Gives back this method's own reference on every way out, exceptions included.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    TQ27Grid *grid = grBilledPlacering;
    const int fast = grid->FixedRows();
    int index = 0;
    // Turns the grid row into a list index just after the current row, except on the last row,
    // where the row's own index is used. With 2 fixed rows and 6 rows in all, row 3 gives index 2
    // and row 5 gives index 3. An empty list gives 0.
    if (!grid->GetObjectList()->IsEmpty())
        index = grid->Row() == grid->RowCount() - 1 ? grid->Row() - fast : grid->Row() - fast + 1;
    grid->DoNewObjectCreated(ny);
    grid->InsertObject(ny, index, true, true);
    grid->setFocus();
}

void TfrmBilledtilknytning::mniSletClick()
{
    if (FKunLaes)
        return;
    TKOVForretningsKlasse *raekke = AktuelRaekke();
    if (!raekke)
        return;
    grBilledPlacering->CancelCellEdit();
    // The extra reference keeps the object alive while the server call, the error handling and
    // RemoveObject use it; the guard gives it back.
    raekke->IncRefCount();
    const auto frigiv = qScopeGuard([raekke] { TKOVForretningsKlasse::Free(raekke); });
    // A row with a new ID skips the server and just leaves the grid. For the others, pending
    // changes are rolled back before the delete call. If the call fails, the row stays in the grid
    // and is redrawn with its error.
    if (!TKOVCorbaObject::IsNewID(raekke)) {
        esBilledPlacering->Rollback();
        if (!KaldOgVisFejl(fmErrorPanel,
                [raekke] {
                    const TTimeglas timeglas;
                    SystemKlasse()->opgoerelseAdminFacade()->sletBilledPlacering(
                        static_cast<TBilledPlaceringStateCO *>(raekke));
                },
                {.Ryd = true,
                    .Obj = raekke,
                    .Fokus = grBilledPlacering,
                    .Bip = true,
                    .Derefter = [this, raekke](const EKOVSaveException &) { TegnRaekke(raekke); }}))
            return;
    }
    if (grBilledPlacering->GetObjectList()->IndexOf(raekke) >= 0)
        grBilledPlacering->RemoveObject(raekke);
    grBilledPlacering->setFocus();
}

void TfrmBilledtilknytning::mniFortrydClick()
{
    if (FKunLaes)
        return;
    grBilledPlacering->CancelCellEdit();
    // Redrawn after the cancel, so that the row shows the values that now stand.
    grBilledPlacering->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TfrmBilledtilknytning::TegnRaekke(TKOVForretningsKlasse *Obj)
{
    const TKOVObjectList *liste = grBilledPlacering->GetObjectList();
    // A missing list, a null Obj or an object no longer in the list gives -1, and nothing is
    // drawn.
    if (const int index = liste && Obj ? liste->IndexOf(Obj) : -1; index >= 0)
        grBilledPlacering->RedrawRow(index);
}

void TfrmBilledtilknytning::btnLukClick()
{
    if (grBilledPlacering->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmBilledtilknytning::reject()
{
    // Qt also calls reject() for Escape, so leaving that way commits the row just as the OK button
    // does, and a row that cannot be committed keeps the dialog open.
    if (grBilledPlacering->UpdateCurrentRow())
        TfrmQ27Dialog::reject();
}

bool TfrmBilledtilknytning::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
