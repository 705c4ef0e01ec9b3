/*
 * Runs a modal dialog that lists the groups matching a filter, lets a permitted user add, edit and
 * delete them, and hands the picked one back to the caller. Vaelg is the way in: it builds the
 * dialog, Forbered stores the filter and the rights and runs the first search, and exec shows the
 * result. The grid and the edit session share pocMain's current object, so the row shown there is
 * the one that is saved, deleted or returned. Edits are committed through the session, whose
 * post-commit event calls Gem to store the group on the server. Every button that closes the
 * dialog goes through done, which stores the current row first and stays open if that fails.
 */
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGrupper.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/GruppeStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGruppeTilKonto.h"
#include "modules/dataoverforsel/forms/regler/ReglDialoger.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const QString kDGHoved = QStringLiteral("hovedgruppe");
const QString kDGUnder = QStringLiteral("undergruppe");
const QString kDGCvr = QStringLiteral("cvrLeverandor");
// The only fields that can still be changed once a group is stored; MaaRedigereFelt looks them up
// by property name.
const QStringList kDGStoredeFelter = {QStringLiteral("huTekst"), QStringLiteral("kobling")};
const QStringList kDGAjour = {QStringLiteral("ajourInit"), QStringLiteral("ajourdato")};
const QColor kDGGraa(0xEA, 0xEA, 0xEA);

// The third value is the property name that the edit and colour events receive, so it must match
// the strings above. A column renamed here alone would slip past the checks in MaaRedigereFelt.
const TQ27Kolonne kGrupperKolonner[] = {
    {"Gruppe", "H", "hovedgruppe", tyInteger, 50, 4, 4, 0, taRightJustify, true},
    {"-", "U", "undergruppe", tyInteger, 50, 4, 4, 0, taRightJustify, true},
    {"Tekst", "", "huTekst", tyString, 300, 40, 0, 0, taLeftJustify, true},
    {"CVR", "", "cvrLeverandor", tyString, 74, 10, 0, 0, taLeftJustify, true},
    {"Konto- kobling", "", "kobling", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"Ajourført", "Af", "ajourInit", tyString, 68, 10},
    {"-", "Dato", "ajourdato", tyDate, 75, 10},
};

} // namespace

TfrmDataoverforselGrupper::TfrmDataoverforselGrupper(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmDataoverforselGrupper"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel grupper"));
    setProperty("HelpContext", HelpContext);

    pmGrupper = new QMenu(this);
    pmGrupper->setObjectName(QStringLiteral("pmGrupper"));
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(pmGrupper)
                     .Kald([this] { Fortryd(); });
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("Slet"))
                  .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(pmGrupper)
                  .Kald([this] { Slet(); });
    mniNyGruppe = Handling(this, "mniNyGruppe")
                      .Caption(QStringLiteral("Ny gruppe"))
                      .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Y))
                      .Menu(pmGrupper)
                      .Kald([this] { NyGruppe(); });

    const auto knap = &ReglDialoger::TitelKnap;
    Build(this,
        Column({
            Row({Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel grupper")), Stretch(),
                knap(Q27_CONTROL(btnFortryd), "Fortryd", "Ctrl+Z")}),
            Row({Q27_CONTROL(rbGruppe).Caption("Gruppe"), Q27_CONTROL(rbCVR).Caption("CVR"), Stretch()}),
            Q27_CONTROL(gGrupper).MinimumSize(700, 360).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TGruppeStateCO>().Session(Q27_SESSION(esMain))});
    QFont titel(QStringLiteral("Arial"));
    titel.setPixelSize(37);
    titel.setBold(true);
    lbTitel->setFont(titel);
    QPalette navy = lbTitel->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    lbTitel->setPalette(navy);
    rbGruppe->setChecked(true);
    // They only show the mode the caller chose.
    rbGruppe->setEnabled(false);
    // Forbered sets both from the filter, and the mode also decides which key fields a new group
    // accepts.
    rbCVR->setEnabled(false);
    fmErrorPanel->SkjulPanel();
    // A click must leave the focus in the cell being typed in; otherwise the edit could end, and
    // its value reach the row, before Fortryd gets to cancel it.
    btnFortryd->setFocusPolicy(Qt::NoFocus);
    // Triggering the action rather than calling Fortryd keeps one enabled state for button, menu
    // and shortcut: a disabled action does nothing.
    connect(btnFortryd, &QPushButton::clicked, mniFortryd, &QAction::trigger);
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(HelpContext);
    });

    OpretGrid();
    // Committing the session is what starts the server save, so a row saved by leaving it, by
    // NyGruppe or by done ends in the same place.
    esMain->SetOnKOVPostCommit([this](QObject *) { Gem(); });
    // The error passed in goes first, and the object's own error is used only when there is none.
    // Marking it handled leaves the panel as the place where the user sees it, and done reads that
    // panel to decide whether the dialog may close.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        fmErrorPanel->setMinimumHeight(60);
        TfrmQ27::VisFejl(fmErrorPanel, Fejl ? Fejl : (Obj ? Obj->Error() : nullptr), Obj);
        Handled = true;
    });
    SetFirstControl(gGrupper);
    resize(840, 560);
}

// The controls are children that Qt deletes after this body has run, so the links between
// controller, grid and list are undone here while all of them still exist.
TfrmDataoverforselGrupper::~TfrmDataoverforselGrupper()
{
    pocMain->SetObject(nullptr);
    gGrupper->SetKOVLookupObjectController(nullptr);
    gGrupper->ClearList();
}

void TfrmDataoverforselGrupper::OpretGrid()
{
    TQ27Grid *grid = gGrupper;
    TilfoejKolonner(grid, kGrupperKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetFyldKolonne(QStringLiteral("huTekst"));
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    grid->SetPopupMenu(pmGrupper);
    grid->SetOnKOVOkAtOpretteNytObjekt([this](bool &Ok) { Ok = FMaaRedigere; });
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = FMaaRedigere; });
    // An earlier refusal stands: the rule here can only narrow what the grid already allows.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Tilladt && MaaRedigereFelt(dynamic_cast<const TGruppeStateCO *>(Obj), Egenskab);
    });
    // Grey follows the edit rule, so without edit rights all cells are grey, and a new group's
    // cells differ from a stored one's.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (kDGAjour.contains(Egenskab) || !MaaRedigereFelt(dynamic_cast<const TGruppeStateCO *>(Obj), Egenskab))
            Baggrund = kDGGraa;
    });
}

// Decides per field, from rights, the group's state and the mode. For example, a new group in
// group mode accepts hovedgruppe but not cvrLeverandor, in supplier mode the reverse, and huTekst
// is open in both. Once it is stored, only huTekst and kobling remain open.
bool TfrmDataoverforselGrupper::MaaRedigereFelt(const TGruppeStateCO *Gruppe, const QString &Egenskab) const
{
    if (!FMaaRedigere || kDGAjour.contains(Egenskab))
        return false;
    if (!Gruppe)
        return true;
    // A stored group keeps its numbers and supplier: they are its key.
    if (!TKOVCorbaObject::IsNewID(Gruppe))
        return kDGStoredeFelter.contains(Egenskab);
    if (FFilter.GruppeMode)
        return Egenskab != kDGCvr;
    return Egenskab != kDGHoved && Egenskab != kDGUnder;
}

// Returns null when the dialog is cancelled or no row is current. Otherwise the caller receives a
// reference of its own and must release it.
TGruppeStateCO *TfrmDataoverforselGrupper::Vaelg(
    QWidget *Owner, const TFilter &Filter, bool MaaRedigere, bool KanOverfoere)
{
    const std::unique_ptr<TfrmDataoverforselGrupper> dialog(TfrmQ27Dialog::Create<TfrmDataoverforselGrupper>(Owner));
    dialog->Forbered(Filter, MaaRedigere, KanOverfoere);
    if (dialog->exec() != Q27ModalResult::mrOk)
        return nullptr;
    TGruppeStateCO *gruppe = dialog->AktuelGruppe();
    // The extra reference is taken before the dialog is destroyed at return, since its destructor
    // clears the list that holds the group.
    if (gruppe)
        gruppe->IncRefCount();
    return gruppe;
}

// The rights must be in place before the search fills the grid, as the grid's events read them for
// each cell.
void TfrmDataoverforselGrupper::Forbered(const TFilter &Filter, bool MaaRedigere, bool KanOverfoere)
{
    FFilter = Filter;
    FMaaRedigere = MaaRedigere;
    FKanOverfoere = KanOverfoere;
    rbGruppe->setChecked(Filter.GruppeMode);
    rbCVR->setChecked(!Filter.GruppeMode);
    UpdateControlStates();
    Soeg();
}

// Reloads the grid from the stored filter and puts the cursor back where it was. If the call fails
// the error is shown and the old rows stay.
void TfrmDataoverforselGrupper::Soeg()
{
    // On the first search the grid is empty, so there is no position worth keeping.
    const bool husk = gGrupper->GetObjectList()->Count() > 0;
    const int kolonne = gGrupper->Col();
    const int raekke = gGrupper->Row();
    const TFilter f = FFilter;
    const auto liste = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            return MedGenforsoeg([&] {
                return SystemKlasse()->DataoverforselFacade()->listGrupper(f.GruppeMode, true, f.Hovedgruppe,
                    f.Undergruppe, f.Cvr, f.Tekst, f.KontoGrund, f.KontoSpec, -1, -1);
            });
        },
        {.Ryd = true});
    if (!liste)
        return;
    TKOVObjectList *grupper = *liste;
    const auto frigiv = qScopeGuard([&grupper] { FreeAndNilObjectList(grupper); });
    gGrupper->GenindlaesListe(grupper);
    // Grid rows count the title rows too: with 2 fixed rows and 5 groups the valid rows are 2 to
    // 6. A remembered row 7, left over from a longer list, is dropped.
    if (husk && raekke < gGrupper->FixedRows() + gGrupper->GetObjectList()->Count())
        gGrupper->GotoCell(kolonne, raekke);
}

TGruppeStateCO *TfrmDataoverforselGrupper::AktuelGruppe() const
{
    return dynamic_cast<TGruppeStateCO *>(pocMain->CurrentObject());
}

void TfrmDataoverforselGrupper::Gem()
{
    TGruppeStateCO *gruppe = AktuelGruppe();
    if (!gruppe)
        return;
    fmErrorPanel->RydFejl();
    // Read before the save, because afterwards the group may no longer count as new.
    const bool ny = TKOVCorbaObject::IsNewID(gruppe);
    {
        // A refusal goes to the session's error event, and the row keeps what was typed.
        const TTimeglas timeglas;
        GemEnGang([&] { SystemKlasse()->DataoverforselFacade()->gemGruppe(gruppe); },
            [&] { return SystemKlasse()->DataoverforselFacade()->gruppeGemt(gruppe); });
    }
    gGrupper->RedrawCurrentRow();
    // When the dialog was opened from the rules screen, that screen is already there to return to,
    // so a second one is not stacked on top.
    if (!ny || qobject_cast<TfrmDataoverforselGruppeTilKonto *>(parentWidget()))
        return;
    // A new group is posted by nothing until its rules are set.
    const std::unique_ptr<TfrmDataoverforselGruppeTilKonto> regler(
        TfrmQ27Dialog::Create<TfrmDataoverforselGruppeTilKonto>(this));
    regler->SaetGruppe(gruppe->hovedgruppe(), gruppe->undergruppe());
    regler->Soeg();
    regler->exec();
}

void TfrmDataoverforselGrupper::NyGruppe()
{
    if (!FMaaRedigere)
        return;
    // What is being typed in the cell belongs to the row, which is saved before the new one comes; a value the cell
    // refuses keeps the row as it is.
    if (!gGrupper->UpdateCurrentCell())
        return;
    // A changed row must be saved first, and a refusal stops here with the row intact. Changes
    // left in the session without a modified row are rolled back, so they don't get saved along
    // with the new group.
    if (gGrupper->IsRowModified()) {
        TKOVForretningsKlasse *fejlet = nullptr;
        if (!esMain->SaveChanges(fejlet))
            return;
    } else if (esMain->HasChanges()) {
        esMain->Rollback();
    }
    TGruppeStateCO *ny = nullptr;
    {
        const TKOVSessionScope scope(esMain);
        ny = CreateNew<TGruppeStateCO>();
        // The group is created here and not by the grid, so the grid's own handler for new
        // objects, if one is set, is called by hand.
        if (const auto &oprettet = gGrupper->OnKOVNewObjectCreated())
            oprettet(ny);
    }
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const TKOVObjectList *liste = gGrupper->GetObjectList();
    int position = 0;
    if (!liste->IsEmpty()) {
        const int indeks = std::max(gGrupper->Row() - gGrupper->FixedRows(), 0);
        // The new row goes in after the current one, with the position capped at the last index.
        // Of 5 groups, standing on the second (index 1) gives position 2, and standing on the last
        // gives 4.
        position = indeks >= liste->Count() - 1 ? liste->Count() - 1 : indeks + 1;
    }
    gGrupper->InsertObject(ny, position, true, true);
    gGrupper->GotoFirstEditableCell(gGrupper->RowOfObject(ny));
    gGrupper->setFocus();
}

void TfrmDataoverforselGrupper::Slet()
{
    TGruppeStateCO *gruppe = AktuelGruppe();
    // The same conditions as the menu item has, tested again at the moment of the call. Pending
    // changes must be saved or undone before a group can be deleted.
    if (!gruppe || !FMaaRedigere || esMain->HasChanges())
        return;
    fmErrorPanel->RydFejl();
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] { SystemKlasse()->DataoverforselFacade()->sletGruppe(gruppe); });
    });
}

// The order matters: the open cell is cancelled first so that its text can't be written back after
// the rollback. A group that was never stored has nothing to go back to, so its row is removed.
void TfrmDataoverforselGrupper::Fortryd()
{
    gGrupper->CancelCellEdit();
    esMain->Rollback();
    if (TGruppeStateCO *gruppe = AktuelGruppe(); gruppe && TKOVCorbaObject::IsNewID(gruppe))
        gGrupper->RemoveObject(gruppe);
    fmErrorPanel->RydFejl();
    gGrupper->RedrawList();
}

void TfrmDataoverforselGrupper::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    mniFortryd->setEnabled(FMaaRedigere);
    mniNyGruppe->setEnabled(FMaaRedigere);
    mniSlet->setEnabled(FMaaRedigere && !esMain->HasChanges() && AktuelGruppe());
    btnFortryd->setEnabled(FMaaRedigere);
    btnOverfoer->setEnabled(FKanOverfoere);
}

// Stores the current row before closing, for cancel as well as for OK. If the save is refused the
// dialog stays open, and the user must correct the row or undo it with Fortryd.
void TfrmDataoverforselGrupper::done(int Resultat)
{
    // An old message must go first, or it would be taken below for a failure of this save and
    // block the closing.
    fmErrorPanel->RydFejl();
    if (AktuelGruppe()) {
        try {
            gGrupper->UpdateCurrentRow();
        } catch (const EKOVSaveException &) {
            // Shown by the session's error event.
        }
    }
    if (fmErrorPanel->HarFejl() || esMain->HasChanges())
        return;
    TfrmQ27Dialog::done(Resultat);
}

bool TfrmDataoverforselGrupper::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The Esc handling gets the key first; the base class sees only what that leaves.
    return ReglDialoger::EscLukker(this, Sender, Event) || TfrmQ27Dialog::FormKeyDown(Sender, Event);
}
