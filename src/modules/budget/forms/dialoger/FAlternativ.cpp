/*
 * Lists the alternatives of the current budget property for editing and can hand one of them back.
 * Indlaes fills the grid after the first show; a committed row then passes through esAlternativ to
 * the member GemAlternativ, which validates it and calls the free function of the same name.
 * FRedigerbar, read once in the constructor, governs editing, new rows and deletion. Vaelg and Vis
 * open the same dialog, and a choice travels from pbOverfoerClick through FValgt to Vaelg.
 */
#include "modules/budget/forms/dialoger/FAlternativ.h"

#include <memory>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/AlternativStateCO.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kAlternativKolonner[] = {
    {"Nummer", "", "alternativNr", tyInteger, 75, 3, 3, 0, taRightJustify, true},
    {"Tekst", "", "alternativTekst", tyString, 485, 50, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 68, 10},
    {"-", "Dato", "ajourDato", tyDate, 85},
};

} // namespace

void GemAlternativ(TAlternativStateCO *Alternativ)
{
    const TTimeglas timeglas;
    // A new alternative whose answer was lost is looked for before the save goes again: its repeat would be
    // refused as an alternative of the same number.
    GemEnGang([Alternativ] { SystemKlasse()->BudgetFacade()->saveAlternativ(Alternativ, BudgetSystemNummer()); },
        [Alternativ] { return SystemKlasse()->BudgetFacade()->alternativGemt(Alternativ, BudgetSystemNummer()); });
}

TfrmAlternativ::TfrmAlternativ(QWidget *Owner, bool Overfoer)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmAlternativ"));
    setWindowTitle(QStringLiteral("Alternativer"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(lblTitel).Caption(QStringLiteral("Alternativer")),
            Q27_CONTROL(grid).MinimumSize(740, 260).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("Hjælp")).NoAutoDefault(),
                Q27_CONTROL(pbOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocAlternativ).Class<TAlternativStateCO>().Session(Q27_SESSION(esAlternativ))});
    fmErrorPanel->SkjulPanel();
    QFont titel = lblTitel->font();
    titel.setBold(true);
    lblTitel->setFont(titel);
    // The one effect of Overfoer: loading, editing and saving are the same whether the dialog is
    // opened for choosing or not.
    pbOverfoer->setEnabled(Overfoer);

    pmAlternativ = new QMenu(this);
    pmAlternativ->setObjectName(QStringLiteral("pmAlternativ"));
    mniNytAlternativ = Handling(this, "mniNytAlternativ")
                           .Caption(QStringLiteral("N&yt alternativ"))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                           .Menu(pmAlternativ)
                           .IFormen()
                           .Kald([this] { NytAlternativ(); });
    mniSletAlternativ = Handling(this, "mniSletAlternativ")
                            .Dialog()
                            .Caption(QStringLiteral("&Slet alternativ"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                            .Menu(pmAlternativ)
                            .IFormen()
                            .Kald([this] { SletAlternativ(); });
    mniFortrydRettelse = Handling(this, "mniFortrydRettelse")
                             .Caption(QStringLiteral("&Fortryd rettelse"))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                             .Menu(pmAlternativ)
                             .IFormen()
                             .Kald([this] { FortrydRettelse(); });

    TilfoejKolonner(grid, kAlternativKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocAlternativ);
    grid->SetPopupMenu(pmAlternativ);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVMultipleNewObjects(false);
    // The right is asked for once and kept for the life of the dialog. Without it the whole grid
    // is disabled, which Indlaes takes into account when it sets the focus.
    FRedigerbar = HarOpdateringsAdgang(QLatin1Char('E'), false);
    grid->SetKOVEditable(FRedigerbar);
    grid->SetKOVMaintainEmptyLine(FRedigerbar);
    grid->setEnabled(FRedigerbar);
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        // The number can be typed only while the alternative is new; after that it is fixed and
        // the text stays open.
        Tilladt = FRedigerbar && (Kolonne != QLatin1String("alternativNr") || TKOVCorbaObject::IsNewID(Obj));
    });
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &) {
        // Names the open columns outright, so both Ajourført columns are grey on every row, and
        // all four columns are when FRedigerbar is false.
        const bool redigerbar = FRedigerbar
            && (Kolonne == QLatin1String("alternativTekst")
                || (Kolonne == QLatin1String("alternativNr") && TKOVCorbaObject::IsNewID(Obj)));
        if (!redigerbar)
            Baggrund = kIkkeRedigerbar;
    });
    // This is the member without parameters, not the free function; it finds the row to save
    // through the controller.
    esAlternativ->SetOnKOVPostCommit([this](QObject *) { GemAlternativ(); });
    VisRaekkefejl(esAlternativ, fmErrorPanel);

    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] {
        // A cell value that is refused keeps the dialog open. mrCancel only says that nothing was
        // chosen: rows saved earlier stay saved.
        if (grid->UpdateCurrentCell())
            done(Q27ModalResult::mrCancel);
    });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grid);
    SaetGenindlaesning([this] { Indlaes(); });
}

// Controller, grid and list are released from each other while the child widgets still exist.
// FValgt isn't freed, since it is a borrowed pointer without a reference of its own.
TfrmAlternativ::~TfrmAlternativ()
{
    pocAlternativ->SetObject(nullptr);
    grid->SetKOVLookupObjectController(nullptr);
    grid->ClearList();
}

TAlternativStateCO *TfrmAlternativ::Vaelg()
{
    const std::unique_ptr<TfrmAlternativ> dialog(TfrmQ27Dialog::Create<TfrmAlternativ>(ApplicationMainForm(), true));
    dialog->exec();
    TAlternativStateCO *valgt = dialog->FValgt;
    // The object belongs to the list that goes away with the dialog, so the extra reference has to
    // be taken before the return destroys it. The caller must release it.
    if (valgt)
        valgt->IncRefCount();
    return valgt;
}

void TfrmAlternativ::Vis()
{
    const std::unique_ptr<TfrmAlternativ> dialog(TfrmQ27Dialog::Create<TfrmAlternativ>(ApplicationMainForm(), false));
    dialog->exec();
}

void TfrmAlternativ::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Qt sends a show event each time the dialog is shown; only the first one may start the load.
    if (FIndlaest)
        return;
    // Set before the timer fires, so a second show in between doesn't queue another load. With
    // this as its context, the timer call lapses if the dialog is destroyed first.
    FIndlaest = true;
    // Loaded once the dialog stands, so that a slow list shows the empty dialog first.
    QTimer::singleShot(0, this, [this] { Indlaes(); });
}

void TfrmAlternativ::Indlaes()
{
    TKOVObjectList *alternativer = nullptr;
    // Frees the local list on every way out, also by an exception; the grid goes on with
    // references of its own.
    const auto frigiv = qScopeGuard([&alternativer] { FreeAndNilObjectList(alternativer); });
    KaldOgVisFejl(fmErrorPanel, [&alternativer] {
        const TTimeglas timeglas;
        alternativer
            = MedGenforsoeg([] { return SystemKlasse()->BudgetFacade()->listAlternativ(BudgetSystemNummer()); });
    });
    // Null after a failed call: the sorting is skipped, but the grid is still reloaded with the
    // null list.
    if (alternativer) {
        // Cleared before the sort so that alternativNr is the only key, and again after it so that
        // the list reaches the grid without sort keys.
        alternativer->ClearSortProperties();
        alternativer->AddSortProperty(QStringLiteral("alternativNr"), false);
        alternativer->Sort();
        alternativer->ClearSortProperties();
    }
    grid->GenindlaesListe(alternativer);
    // A disabled widget can't take the focus, which is the case without the update right.
    if (grid->isEnabled())
        grid->setFocus();
}

TAlternativStateCO *TfrmAlternativ::AktueltAlternativ() const
{
    // Null when there is no current row, so callers must check.
    return dynamic_cast<TAlternativStateCO *>(pocAlternativ->CurrentObject());
}

void TfrmAlternativ::GemAlternativ()
{
    fmErrorPanel->RydFejl();
    TAlternativStateCO *alternativ = AktueltAlternativ();
    if (!alternativ)
        return;
    // Checked locally first: an alternative that fails is shown with its own error and never
    // reaches the server.
    if (!alternativ->Validate()) {
        VisFejl(fmErrorPanel, alternativ->Error(), alternativ);
        return;
    }
    // The :: is needed, as the plain name would find the member, which takes no argument. A
    // refusal ends up in the panel and comes back as false.
    const bool gemt = KaldOgVisFejl(fmErrorPanel, [alternativ] { ::GemAlternativ(alternativ); },
        {.Ryd = true, .Obj = alternativ, .KastUdenFejl = false});
    if (!gemt)
        grid->CancelCellEdit();
    grid->RedrawCurrentRow();
}

void TfrmAlternativ::NytAlternativ()
{
    if (!FRedigerbar)
        return;
    // One new row at a time.
    TKOVForretningsKlasse *aktuel = grid->GetCurrentObject();
    // Only an untouched new row stops the command; once something has been changed in it, this
    // check lets the next one through.
    if (aktuel && TKOVCorbaObject::IsNewID(aktuel) && !grid->IsRowModified())
        return;
    TAlternativStateCO *nyt = CreateNew<TAlternativStateCO>();
    const auto frigiv = qScopeGuard([nyt] { TKOVForretningsKlasse::Free(nyt); });
    // With one fixed row, grid row 4 gives index 3, the current row's own place. The max lifts a
    // position in the header to 0, and the min below holds the index at the list's count, 0 when
    // it is empty.
    const int index = std::max(0, grid->Row() - grid->FixedRows());
    grid->DoNewObjectCreated(nyt);
    grid->InsertObject(nyt, std::min(index, grid->GetObjectList()->Count()), true, true);
    grid->setFocus();
}

void TfrmAlternativ::SletAlternativ()
{
    fmErrorPanel->RydFejl();
    TAlternativStateCO *alternativ = AktueltAlternativ();
    if (!alternativ || !FRedigerbar)
        return;
    if (!TfrmBudgetSuper::AdvarselMedParametre(SletSpoergsmaal, {}))
        return;
    // A new alternative has nothing on the server to delete, so its edit is cancelled instead.
    if (TKOVCorbaObject::IsNewID(alternativ)) {
        FortrydRettelse();
        return;
    }
    // Holds the object through the rollback and the removal, which may release other references
    // while the pointer is still in use.
    alternativ->IncRefCount();
    const auto frigiv = qScopeGuard([alternativ] { TKOVForretningsKlasse::Free(alternativ); });
    if (!KaldOgVisFejl(fmErrorPanel,
            [alternativ] {
                const TTimeglas timeglas;
                SystemKlasse()->BudgetFacade()->deleteAlternativ(alternativ->ObjectID());
            },
            {.Ryd = true, .Obj = alternativ, .KastUdenFejl = false}))
        return;
    // Reached only once the server has deleted it. The pending edit and the session are dropped
    // before the row is removed, so that no leftover change can be committed and saved for a
    // deleted alternative.
    grid->CancelCellEdit();
    esAlternativ->Rollback();
    grid->RemoveObject(alternativ);
    grid->RedrawList();
}

void TfrmAlternativ::FortrydRettelse()
{
    grid->CancelCellEdit();
    grid->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TfrmAlternativ::pbOverfoerClick()
{
    // The open cell is settled first, since that may save the row or refuse its value; after a
    // refusal the dialog stays open.
    if (!grid->UpdateCurrentCell())
        return;
    // An alternative that is still new, or no row at all, can't be handed over: the click then
    // does nothing and the dialog stays.
    if (TAlternativStateCO *alternativ = AktueltAlternativ(); alternativ && !TKOVCorbaObject::IsNewID(alternativ)) {
        FValgt = alternativ;
        done(Q27ModalResult::mrOk);
    }
}

bool TfrmAlternativ::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
