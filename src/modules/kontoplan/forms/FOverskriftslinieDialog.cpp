/*
 * Runs the modal editing of sub-headings in a grid whose rows are tied to an object controller and
 * an edit session. Init must supply the call's controller before lines can be checked, saved or
 * deleted, since range, level and parameters come from it. Typing a number checks it at once;
 * leaving a row commits the session, whose pre-commit step checks again and saves on the server.
 * Refusals travel as EKOVSaveException and end in the error panel. FAendret gathers whether
 * anything reached the server and decides the result of closing.
 */
#include "modules/kontoplan/forms/FOverskriftslinieDialog.h"

#include <memory>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bankdata/forms/BankdataOpsaetning.h"
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/forms/KontoOverskrift.h"
#include "modules/kontoplan/forms/OverskriftsDialogController.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// These names must match the property names in the column table, since the grid callbacks compare
// against them to tell the columns apart.
const QString kKontonummer = QStringLiteral("kontonummer");
const QString kOverskriftsTekst = QStringLiteral("overskriftsTekst");

const QColor kEgetNiveau(0, 0x80, 0);
const QColor kIkkeRedigerbar(0xEA, 0xEA, 0xEA);

} // namespace

TOverskriftsliniedialog::TOverskriftsliniedialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("Overskriftsliniedialog"));
    setWindowTitle(QStringLiteral("Overskriftslinier"));
    setProperty("HelpContext", HelpContext);

    // The session exists before the object controller because the controller is attached to it a
    // few lines below. Both are children of the dialog.
    es = new TKOVEditSession(this);
    es->setObjectName(QStringLiteral("es"));
    es->SetKOVPerformValidate(true);
    poc = new TKOVObjectController(this);
    poc->setObjectName(QStringLiteral("poc"));
    poc->SetKOVClassType(QStringLiteral("TKontoOverskriftStateCO"));
    poc->SetKOVEditSession(es);

    Build(this,
        Column({
            Q27_CONTROL(lblFraKonto),
            Q27_CONTROL(grOverskriftslinier).MinimumSize(600, 260).Stretch(1),
            Q27_CONTROL(lblTilKonto),
            Row({Stretch(), Q27_CONTROL(pbLuk).Caption("OK").Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }));
    fmErrorPanel->SkjulPanel();

    pmOverskriftslinier = new QMenu(this);
    pmOverskriftslinier->setObjectName(QStringLiteral("pmOverskriftslinier"));
    pmiNyLinie = BankdataOpsaetning::Punkt(
        this, pmOverskriftslinier, "pmiNyLinie", QStringLiteral("Ny linie"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    pmiSletLinie = BankdataOpsaetning::Punkt(this, pmOverskriftslinier, "pmiSletLinie", QStringLiteral("Slet linie"),
        QKeySequence(Qt::CTRL | Qt::Key_Delete));
    pmiFortryd = BankdataOpsaetning::Punkt(this, pmOverskriftslinier, "pmiFortryd", QStringLiteral("Fortryd rettleser"),
        QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(pmiNyLinie, &QAction::triggered, this, [this] { NyLinie(); });
    connect(pmiSletLinie, &QAction::triggered, this, [this] { SletLinie(); });
    connect(pmiFortryd, &QAction::triggered, this, [this] { Fortryd(); });

    OpretKolonner();

    // The range check and the save of a committed line; a refusal keeps the line with its error.
    es->SetOnKOVPreCommit([this](QObject *) { GemLinier(); });
    // The error passed in wins; without one, the error kept on the object is shown. Handled is set
    // even when neither exists, so the session is told in every case that the dialog has dealt
    // with it.
    es->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        if (const TKOVError *fejl = Error ? Error : (Obj ? Obj->Error() : nullptr))
            fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
        Handled = true;
    });
    // The update is posted instead of run inside the change notification, so it sees the current
    // line as it is once control is back in the event loop.
    poc->SetOnKOVChange([this](QObject *) { QTimer::singleShot(0, this, [this] { UpdateControlStates(); }); });

    connect(pbLuk, &QPushButton::clicked, this, [this] { Luk(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grOverskriftslinier);
}

TOverskriftsliniedialog::~TOverskriftsliniedialog()
{
    // The object, the grid's link to the controller and the list are let go here, while the
    // dialog's members still exist; the grid callbacks capture this and read those members, and
    // the child objects are destroyed only later by the base class.
    poc->SetObject(nullptr);
    grOverskriftslinier->SetKOVLookupObjectController(nullptr);
    grOverskriftslinier->ClearList();
}

void TOverskriftsliniedialog::OpretKolonner()
{
    static const TQ27Kolonne kolonner[] = {
        {"Fra konto", "", "kontonummer", tyEmbedded, 71, 7, 0, 0, taLeftJustify, true},
        {"Overskrift", "", "overskriftsTekst", tyString, 500, 45, 0, 0, taLeftJustify, true},
    };
    TilfoejKolonner(grOverskriftslinier, kolonner);
    grOverskriftslinier->Loaded();
    grOverskriftslinier->BrugSkaermensSkrift();
    grOverskriftslinier->SetKOVLookupObjectController(poc);
    grOverskriftslinier->SetKOVAutoCommit(true);
    // With read access only, the grid shows the lines but takes no edits.
    grOverskriftslinier->SetKOVEditable(!SystemKlasse()->readAdgang());
    grOverskriftslinier->SetKOVMaintainEmptyLine(true);
    grOverskriftslinier->SetKOVMultipleNewObjects(false);
    grOverskriftslinier->SetKOVVisitStrategy(vs_All_NL);
    grOverskriftslinier->SetKOVAutoDisableFarve(true);
    TKOVGridOptions valg;
    valg.UseDupKey = true;
    grOverskriftslinier->SetKOVOptions(valg);
    grOverskriftslinier->SetPopupMenu(pmOverskriftslinier);

    // A new line is prepared by the rules controller, when Init has supplied one. The jump to the
    // number column is posted so that it happens after the grid has finished creating the row.
    grOverskriftslinier->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (FKontroller)
            FKontroller->DialogController()->SaetNyLinie(Obj);
        QTimer::singleShot(0, this, [this] { grOverskriftslinier->GaaTilKolonne(kKontonummer); });
    });
    // A stored line keeps its place; only its text may change.
    grOverskriftslinier->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
            if (Egenskab == kKontonummer && Obj && ErGemt(Obj))
                Tilladt = false;
        });
    grOverskriftslinier->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Skrift) {
            auto *linie = static_cast<TKontoOverskriftStateCO *>(Obj);
            if (!linie || !FKontroller)
                return;
            // A heading set at the level being edited gets green text. With level 2, a line whose
            // kontoNiveau is 2 turns green, while one of level 1 keeps the normal colour. Level 0
            // or below colours no text. The grey number cell follows the same ErGemt test that
            // locks it for editing.
            const int niveau = FKontroller->Niveau();
            if (Egenskab == kOverskriftsTekst && niveau > 0 && int(linie->kontoNiveau()) == niveau)
                Skrift = kEgetNiveau;
            else if (Egenskab == kKontonummer && ErGemt(linie))
                Baggrund = kIkkeRedigerbar;
        });
    grOverskriftslinier->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        auto *linie = static_cast<TKontoOverskriftStateCO *>(Obj);
        if (!linie || Egenskab != kKontonummer)
            return;
        {
            const TKOVSessionScope session(es);
            linie->SetfraKontoNummer(linie->kontonummer()->AsInteger());
        }
        // A failed check only shows the error here and throws nothing; the commit repeats the
        // check in GemLinier and stops the save there.
        if (KontrollerLinie(linie))
            fmErrorPanel->RydFejl();
        else
            fmErrorPanel->VisFejlOgPanel(linie->Error(), TfmErrorPanel::tyFejl, true);
    });
}

void TOverskriftsliniedialog::Init(TKontoOverskriftsDialogController *Kontroller)
{
    // The pointer is kept, not owned, and must be set before UpdateControlStates, which compares
    // the current line's level with the controller's.
    FKontroller = Kontroller;
    FKontroller->Init(grOverskriftslinier, lblFraKonto, lblTilKonto);
    UpdateControlStates();
}

void TOverskriftsliniedialog::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Placing happens on the first show only, so a dialog the user has moved stays where it is if
    // it is hidden and shown again.
    if (FPlaceret)
        return;
    FPlaceret = true;
    // Beside the chart's tree, at the screen's right edge.
    if (const QScreen *skaerm = screen() ? screen() : QGuiApplication::primaryScreen())
        move(skaerm->availableGeometry().right() - frameGeometry().width() - 5, 210);
    QTimer::singleShot(0, this, [this] { grOverskriftslinier->setFocus(); });
}

TKontoOverskriftStateCO *TOverskriftsliniedialog::AktuelLinie() const
{
    // Null when no line is current or the current object is of another class; callers test for it.
    return dynamic_cast<TKontoOverskriftStateCO *>(poc->CurrentObject());
}

bool TOverskriftsliniedialog::ErGemt(TKOVForretningsKlasse *Linie) const
{
    return !TKOVCorbaObject::IsNewID(Linie);
}

bool TOverskriftsliniedialog::KontrollerLinie(TKontoOverskriftStateCO *Linie)
{
    // The rules controller does the comparison; this method supplies the property that carries the
    // error and the texts for a number below or above the range. FKontroller is used without a
    // test, so callers must run after Init.
    return FKontroller->DialogController()->KontrollerLinie(Linie, kKontonummer,
        QString::fromUtf8("Kontonummer skal være større end eller lig frakonto"),
        QString::fromUtf8("Kontonummer skal være mindre end tilkonto"));
}

void TOverskriftsliniedialog::GemLinier()
{
    if (!FKontroller)
        return;
    // The first callback tells the rules controller which lines are empty, the second stores one
    // line. A line is empty only if both parts are missing: number 0 with a text still counts as
    // filled in.
    FKontroller->DialogController()->GemLinier(
        es,
        [](TKOVForretningsKlasse *Obj) {
            const auto *linie = static_cast<TKontoOverskriftStateCO *>(Obj);
            return linie->kontonummer()->AsInteger() <= 0 && linie->overskriftsTekst().isEmpty();
        },
        [this](TKOVForretningsKlasse *Obj) {
            auto *linie = static_cast<TKontoOverskriftStateCO *>(Obj);
            // The start number is copied again because a line can reach the commit without its
            // number having been edited in this grid.
            linie->SetfraKontoNummer(linie->kontonummer()->AsInteger());
            if (!KontrollerLinie(linie))
                throw EKOVSaveException(linie);
            fmErrorPanel->RydFejl();
            TKontoOverskriftController gem;
            const TTimeglas timeglas;
            MedGenforsoeg([&] { gem.Gem(FKontroller->Parameter(), FKontroller->Niveau(), linie); });
            // Reached only when the save did not throw, so a refused line does not count as a
            // change.
            FAendret = true;
        });
    QTimer::singleShot(0, this, [this] { grOverskriftslinier->RedrawList(); });
}

void TOverskriftsliniedialog::NyLinie()
{
    // The current row is committed before a new one is inserted. If its save is refused, no new
    // line appears and the user stays with the error.
    if (!BankdataOpsaetning::MaaOpretteNy(grOverskriftslinier) || !grOverskriftslinier->UpdateCurrentRow())
        return;
    BankdataOpsaetning::IndsaetNy(grOverskriftslinier, CreateNew<TKontoOverskriftStateCO>());
    UpdateControlStates();
}

void TOverskriftsliniedialog::SletLinie()
{
    TKontoOverskriftStateCO *linie = AktuelLinie();
    // Headings belonging to another level cannot be deleted here: with the dialog at level 2, a
    // line of level 1 is left alone. UpdateControlStates disables the menu item by the same test.
    if (!linie || !FKontroller || int(linie->kontoNiveau()) != FKontroller->Niveau())
        return;
    fmErrorPanel->RydFejl();
    // The extra reference keeps the line alive while it is taken out of the list; the guard drops
    // it on every way out, including exceptions.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    // The open cell is abandoned first, then the session is rolled back, so that typed but
    // uncommitted values are not saved along with the delete.
    grOverskriftslinier->CancelCellEdit();
    es->Rollback();
    try {
        const bool slettet = FKontroller->DialogController()->SletLinie(
            linie, [this](TKOVForretningsKlasse *Linie) { return ErGemt(Linie); },
            [this](TKOVForretningsKlasse *Linie) {
                const TTimeglas timeglas;
                TKontoOverskriftController slet;
                return MedGenforsoeg(
                    [&] { return slet.Slet(FKontroller->Parameter(), static_cast<TKontoOverskriftStateCO *>(Linie)); });
            });
        // The flag is only raised, never lowered: a delete that did not take place must not hide
        // an earlier save.
        if (slettet)
            FAendret = true;
    } catch (const EKOVSaveException &E) {
        if (const TKOVError *fejl = KaldetsFejl(E))
            fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
    }
    grOverskriftslinier->setFocus();
    UpdateControlStates();
}

void TOverskriftsliniedialog::Fortryd()
{
    grOverskriftslinier->CancelCellEdit();
    if (TKontoOverskriftStateCO *linie = AktuelLinie(); linie && FKontroller) {
        const TKOVSessionScope session(es);
        FKontroller->DialogController()->SaetNyLinie(linie);
    }
    grOverskriftslinier->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TOverskriftsliniedialog::Luk()
{
    // A row that cannot be committed keeps the dialog open. Otherwise mrOk tells the caller that
    // the server's headings changed, and mrCancel that nothing was stored.
    if (!grOverskriftslinier->UpdateCurrentRow())
        return;
    done(FAendret ? Q27ModalResult::mrOk : Q27ModalResult::mrCancel);
}

void TOverskriftsliniedialog::reject()
{
    // The lines are the tree's headings: what was typed and not saved is undone.
    grOverskriftslinier->CancelCellEdit();
    // Only uncommitted values are undone. Lines saved earlier stay on the server, and FAendret is
    // left as it is, so Aendret() still reports them although the result is mrCancel.
    es->Rollback();
    done(Q27ModalResult::mrCancel);
}

void TOverskriftsliniedialog::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const TKontoOverskriftStateCO *linie = AktuelLinie();
    pmiSletLinie->setEnabled(linie && FKontroller && int(linie->kontoNiveau()) == FKontroller->Niveau());
}

bool TOverskriftsliniedialog::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
