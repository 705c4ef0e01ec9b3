/*
 * Maintains copy orders in an editable grid and starts the copying on the server, in two variants
 * that differ in row class, facade and heading. The list, save, delete and copy calls go through
 * the function table FKald, which LBemKopiKald fills for one variant. A derived constructor has to
 * call Opret, which stores the table, builds the widgets, connects the handlers and loads the
 * list. Committing a row saves it through the session's post-commit handler, while deleting and
 * copying are called directly from their buttons. Rows already moved are locked against editing.
 */
#include "modules/opgoerelseadmin/forms/FLBemKopi.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/NiveauRamme.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/bemerkninger/businessclasses/LandsBemerkningerKopiStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The column with an empty property name has no field behind it. Opret marks it as event based,
// and its text comes from the handler given to SetOnKOVGetValue.
const TQ27Kolonne kLBemKopiKolonner[] = {
    {"Periode", "Fra bemærkning", "bemFraDato", tyDate, 95, 10, 0, 0, taLeftJustify, true},
    {"Fra", "Best", "bestillingsNummerFra", tyInteger, 45, 3, 3, 0, taRightJustify, true},
    {"-", "Afsnit", "afsnitFra", tyInteger, 45, 2, 2, 0, taRightJustify, true},
    {"-", "Delafsnit", "delafsnitFra", tyInteger, 60, 1, 1, 0, taRightJustify, true},
    {"Til", "Miljø", "miljoTil", tyString, 40, 1, 0, 0, taLeftJustify, true},
    {"-", "Best", "bestillingsNummerTil", tyInteger, 80, 9, 9, 0, taRightJustify, true},
    {"Kopi", "dato", "kopiDato", tyDate, 95, 10, 0, 0, taLeftJustify, true},
    {"Flyttet", "ok", "", tyString, 50, 2},
    {"Ajourført", "Dato", "ajourDato", tyDate, 95},
    {"-", "Klokken", "ajourKlok", tyTime, 65},
    {"-", "Af", "ajourInit", tyString, 50, 6},
};

// The two fields are tested apart: a row with section -1 and sub-section 3 loses the section and
// keeps the 3. A null row or one of another class is left untouched.
template<class TKopi>
void LBemRydAfsnit(TKOVForretningsKlasse *Obj)
{
    auto *kopi = dynamic_cast<TKopi *>(Obj);
    if (!kopi)
        return;
    if (kopi->afsnitFra() == -1)
        kopi->SetafsnitFra(TQ27CorbaObject::NullInt);
    if (kopi->delafsnitFra() == -1)
        kopi->SetdelafsnitFra(TQ27CorbaObject::NullInt);
}

// A row counts as moved when its move date has a positive integer value. A null row or one of
// another class counts as not moved.
template<class TKopi>
bool LBemFlyttet(TKOVForretningsKlasse *Obj)
{
    const auto *kopi = dynamic_cast<const TKopi *>(Obj);
    return kopi && kopi->flytDato()->AsInteger() > 0;
}

// Builds the calls for one variant from its row class and the TSystemKlasse member function that
// returns its facade. It relies on both facade classes having operations with the same names.
template<class TKopi, class TFacade>
TLBemKopiKald LBemKopiKald(TFacade *(TSystemKlasse::*Facade)())
{
    // The facade is asked for at each call; the table keeps the member function pointer, not a
    // facade pointer.
    const auto facade = [Facade] { return (SystemKlasse()->*Facade)(); };
    return {
        .ListAlle = [facade] { return facade()->listLandsBemerkningerKopi(); },
        .ListIkkeKopierede = [facade] { return facade()->listLandsBemerkningerKopiNotCopied(); },
        .NyLinie = [] { return CreateNew<TKopi>(); },
        // A new order whose answer was lost is looked for before the save goes again, which would store a second
        // order.
        .Gem =
            [facade](TKOVForretningsKlasse *Linie) {
                // The cast is unchecked, so TKopi must be the class whose name the constructor
                // gives Opret for the rows.
                auto *kopi = static_cast<TKopi *>(Linie);
                GemEnGang([&] { facade()->saveLandsBemerkningerKopi(kopi); },
                    [&] { return facade()->landsBemerkningerKopiGemt(kopi); });
            },
        .Slet
        = [facade](
              TKOVForretningsKlasse *Linie) { facade()->deleteLandsBemerkningerKopi(static_cast<TKopi *>(Linie)); },
        .Kopier = [facade](TMultiError *&Fejl) { facade()->kopier(Fejl); },
        .RydUkendteAfsnit = &LBemRydAfsnit<TKopi>,
        .ErFlyttet = &LBemFlyttet<TKopi>,
    };
}

// Without an owner the dialog is placed on the application's main form. The result of exec is not
// used, and the dialog is deleted when the function ends.
template<class TDialog>
void LBemVisModalt(QWidget *Owner)
{
    const std::unique_ptr<TDialog> dialog(TfrmQ27Dialog::Create<TDialog>(Owner ? Owner : ApplicationMainForm()));
    dialog->exec();
}

} // namespace

TfrmLBemKopiBase::TfrmLBemKopiBase(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{ }

TfrmLBemKopiBase::~TfrmLBemKopiBase()
{
    // Child widgets are deleted by the base destructors, which run after this body, so the grid
    // and the controller still exist here.
    TfmNiveauRamme::FrigivGrid(gridLBemKopi, pocLBemKopi);
}

void TfrmLBemKopiBase::Opret(const QString &RaekkeKlasse, const QString &Overskrift, TLBemKopiKald Kald)
{
    // The table has to be in place before the handlers below and the first LaesListe, which all
    // call through it.
    FKald = std::move(Kald);
    setWindowTitle(QString::fromUtf8("Kopiering af landsbemærkninger"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(lbOverskrift).Caption(Overskrift),
            Row({Q27_CONTROL(rbVisAlle).Caption("&Vis alle"),
                Q27_CONTROL(rbIkkeKopierede).Caption("Vis &ikke kopierede"), Stretch()}),
            Q27_CONTROL(gridLBemKopi).MinimumSize(860, 260).Stretch(1),
            Row({Q27_CONTROL(pbNyLinie).Caption("&Ny Linie").NoAutoDefault(),
                Q27_CONTROL(pbSletLinie).Caption("&Slet linie").NoAutoDefault(),
                Q27_CONTROL(pbFortryd).Caption("&Fortryd rettelse").NoAutoDefault(), Stretch(),
                Q27_CONTROL(pbKopier).Caption("&Kopier").NoAutoDefault(),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocLBemKopi).Class(RaekkeKlasse).Session(Q27_SESSION(esLBemKopi))});
    TfmNiveauRamme::GrupperKnapper(this, {{rbVisAlle, rbIkkeKopierede}});
    fmErrorPanel->SkjulPanel();
    pbNyLinie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    pbSletLinie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    pbFortryd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));

    TQ27Grid *grid = gridLBemKopi;
    TilfoejKolonner(grid, kLBemKopiKolonner);
    // Finds the computed columns by their empty property name, so a further one in the table would
    // need no change here. It would, however, get the same value from the handler below.
    for (int i = 0; i < grid->KOVColumns()->Count(); ++i) {
        TObjectColumn *kolonne = grid->KOVColumns()->GetItem(i);
        if (kolonne->PropertyName.isEmpty())
            kolonne->EventBased = true;
    }
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocLBemKopi);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVTitleSort(true);
    // A click on the copy date title switches the order; for other titles this handler does
    // nothing.
    grid->SetOnKOVCustomTitleSort([this](TObjectColumn *Kolonne, TSortOrder) {
        if (Kolonne && Kolonne->PropertyName == QLatin1String("kopiDato"))
            SkiftSortering();
    });
    grid->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) {
        Value = FKald.ErFlyttet(Obj) ? QStringLiteral("ok") : QString();
    });
    // A cell can be edited when it belongs to a named property and its row passes MaaRedigere,
    // which keeps the computed column and moved rows closed.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = !Egenskab.isEmpty() && MaaRedigere(Obj);
    });
    // The colour follows the same rule as editing and adds columns that are not editable in
    // themselves. A property without a column is no reason for the colour on its own.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        TObjectColumn *kolonne = gridLBemKopi->FindColumn(Egenskab);
        if (Egenskab.isEmpty() || !MaaRedigere(Obj) || (kolonne && !kolonne->Editable))
            Baggrund = kIkkeRedigerbar;
    });

    // This is where a committed row goes to the server; the commit itself concerns the edit
    // session.
    esLBemKopi->SetOnKOVPostCommit([this](QObject *) { esLBemKopiKOVPostCommit(); });
    VisRaekkefejl(esLBemKopi, fmErrorPanel, [this] {
        UpdateControlStates();
        gridLBemKopi->RedrawCurrentRow();
    });
    // clicked is emitted for the user's click and not for setChecked, so choosing the first view
    // below does not load the list by itself. With toggled, one change of view would load it
    // twice, once for each button.
    connect(rbVisAlle, &QRadioButton::clicked, this, [this] { LaesListe(); });
    connect(rbIkkeKopierede, &QRadioButton::clicked, this, [this] { LaesListe(); });
    connect(pbNyLinie, &QPushButton::clicked, this, [this] { NyLinieClick(); });
    connect(pbSletLinie, &QPushButton::clicked, this, [this] { SletLinieClick(); });
    connect(pbFortryd, &QPushButton::clicked, this, [this] { FortrydClick(); });
    connect(pbKopier, &QPushButton::clicked, this, [this] { KopierClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { LukClick(); });
    TfmNiveauRamme::OpdaterVedRaekkeskift(this, grid, [this] { UpdateControlStates(); });

    // Set before the first read, because LaesListe takes the view from the buttons.
    rbIkkeKopierede->setChecked(true);
    LaesListe();
    SaetGenindlaesning([this] { LaesListe(); });
    SetFirstControl(grid);
}

TKOVForretningsKlasse *TfrmLBemKopiBase::AktuelLinie() const
{
    return pocLBemKopi->CurrentObject();
}

// Needs both the update right and a row that is not moved. Editing and cell colours use this same
// test, so they cannot disagree.
bool TfrmLBemKopiBase::MaaRedigere(TKOVForretningsKlasse *Obj) const
{
    return HarOpdateringsAdgang(QLatin1Char('L'), false) && !FKald.ErFlyttet(Obj);
}

void TfrmLBemKopiBase::LaesListe()
{
    // The pointer lives outside the lambda so that it survives the call, and it stays null if the
    // call throws before assigning it. The guard releases the list on the way out, after the grid
    // has been loaded.
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const bool alle = rbVisAlle->isChecked();
    KaldOgVisFejl(fmErrorPanel, [this, &liste, alle] {
        const TTimeglas timeglas;
        liste = alle ? FKald.ListAlle() : FKald.ListIkkeKopierede();
    });
    gridLBemKopi->GenindlaesListe(liste);
    // The reload can change the current row, on which the delete button depends.
    UpdateControlStates();
}

void TfrmLBemKopiBase::SkiftSortering()
{
    // The flag starts as false, so the first click sorts by copy date, then change date and time,
    // the second by running number, and so on in turn.
    FEfterKopiDato = !FEfterKopiDato;
    TKOVObjectList *liste = gridLBemKopi->GetObjectList();
    // The old properties must go first, since AddSortProperty adds to those already there.
    liste->ClearSortProperties();
    const QStringList egenskaber = FEfterKopiDato
        ? QStringList{QStringLiteral("kopiDato"), QStringLiteral("ajourDato"), QStringLiteral("ajourKlok")}
        : QStringList{QStringLiteral("lbnr")};
    for (const QString &egenskab : egenskaber)
        liste->AddSortProperty(egenskab, false);
    liste->Sort();
    // The sort works on the grid's own list, so the rows have to be drawn again in their new
    // order.
    gridLBemKopi->RedrawList();
}

void TfrmLBemKopiBase::NyLinieClick()
{
    if (!pbNyLinie->isEnabled())
        return;
    TKOVForretningsKlasse *ny = FKald.NyLinie();
    // The method's own reference is given up on exit; from then on the row lives by the references
    // others hold.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const TKOVObjectList *liste = gridLBemKopi->GetObjectList();
    // IndexOf gives -1 without a current row, and the new row then goes in at index 0. With row 1
    // of five current, it goes in at index 2.
    const int aktuel = liste->IndexOf(AktuelLinie());
    int index = 0;
    if (aktuel >= 0)
        index = aktuel == liste->Count() - 1 ? aktuel : aktuel + 1;
    gridLBemKopi->InsertObject(ny, index, true, true);
    gridLBemKopi->setFocus();
    UpdateControlStates();
}

// Deletes the current row on the server first and takes it out of the grid afterwards, so a
// refused delete leaves the row in the list.
void TfrmLBemKopiBase::SletLinieClick()
{
    TKOVForretningsKlasse *linie = AktuelLinie();
    if (!linie || !pbSletLinie->isEnabled())
        return;
    fmErrorPanel->RydFejl();
    // The extra reference keeps the row alive through the rollback and both removals, since linie
    // is used up to the last of them.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    // The open cell and the session's changes are dropped before the call, so nothing half typed
    // is left to be committed for a row on its way out.
    gridLBemKopi->CancelCellEdit();
    esLBemKopi->Rollback();
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                FKald.Slet(linie);
            },
            {.Ryd = true, .Obj = linie, .KastUdenFejl = false})) {
        UpdateControlStates();
        return;
    }
    esLBemKopi->RemoveObject(linie);
    // Taking the row out of the session may already have removed it from the list, hence the
    // check.
    if (gridLBemKopi->GetObjectList()->IndexOf(linie) >= 0)
        gridLBemKopi->RemoveObject(linie);
    UpdateControlStates();
}

void TfrmLBemKopiBase::FortrydClick()
{
    fmErrorPanel->RydFejl();
    gridLBemKopi->CancelCellEdit();
    esLBemKopi->Rollback();
    // Fetched after the rollback, which can change the current row. A row that is still new has no
    // stored version to return to, so it is removed altogether.
    TKOVForretningsKlasse *linie = AktuelLinie();
    if (linie && TKOVCorbaObject::IsNewID(linie) && gridLBemKopi->GetObjectList()->IndexOf(linie) >= 0)
        gridLBemKopi->RemoveObject(linie);
    gridLBemKopi->RedrawList();
    UpdateControlStates();
}

void TfrmLBemKopiBase::KopierClick()
{
    // The copy call is given no rows and works on the orders the server holds. The row being
    // edited must therefore be saved first, and if it is refused nothing is copied.
    if (!gridLBemKopi->UpdateCurrentRow())
        return;
    fmErrorPanel->RydFejl();
    TMultiError *fejl = nullptr;
    KaldOgVisFejl(fmErrorPanel, [this, &fejl] {
        const TTimeglas timeglas;
        FKald.Kopier(fejl);
    });
    // Takes over the object the call hands back through the reference and deletes it at the end. A
    // null pointer means there is nothing to report.
    const std::unique_ptr<TMultiError> resultat(fejl);
    if (resultat)
        fmErrorPanel->VisFejlOgPanel(resultat.get(), TfmErrorPanel::tyInformation, true);
    // Read again whether the call succeeded or not, because the run may have changed the orders.
    LaesListe();
}

void TfrmLBemKopiBase::LukClick()
{
    // The dialog stays open when the row being edited is not accepted, so typed data is not lost
    // unnoticed.
    if (gridLBemKopi->UpdateCurrentRow())
        done(Q27ModalResult::mrCancel);
}

void TfrmLBemKopiBase::esLBemKopiKOVPostCommit()
{
    TKOVForretningsKlasse *linie = AktuelLinie();
    if (!linie)
        return;
    fmErrorPanel->RydFejl();
    // The guard runs when Gem throws as well, so the row is tidied and redrawn after a failed save
    // too. Being declared before the hourglass, it runs after that is gone.
    const auto ryd = qScopeGuard([this, linie] {
        FKald.RydUkendteAfsnit(linie);
        gridLBemKopi->RedrawCurrentRow();
        // The commit is still going on here. The zero timer puts off the button update until
        // control is back in the event loop, and with this as context it is dropped if the dialog
        // is deleted first.
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    const TTimeglas timeglas;
    // Not wrapped in KaldOgVisFejl: an exception leaves the handler and reaches the session that
    // called it.
    FKald.Gem(linie);
}

void TfrmLBemKopiBase::UpdateControlStates()
{
    // The pointer is null until Build has created the grid.
    if (!gridLBemKopi)
        return;
    const bool ret = HarOpdateringsAdgang(QLatin1Char('L'), false);
    TKOVForretningsKlasse *linie = AktuelLinie();
    const bool aendringer = esLBemKopi->HasChanges() || gridLBemKopi->IsRowModified();
    // Switching view reloads the list, so the choice is locked while there are changes not yet
    // saved.
    rbVisAlle->setEnabled(!aendringer);
    rbIkkeKopierede->setEnabled(!aendringer);
    pbNyLinie->setEnabled(ret);
    pbSletLinie->setEnabled(ret && linie);
    pbKopier->setEnabled(ret);
}

bool TfrmLBemKopiBase::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// ---------------------------------------------------------------------------------------------------
// The two versions, each on its facade's operations of the same names

TfrmLBemKopi::TfrmLBemKopi(QWidget *Owner)
    : TfrmLBemKopiBase(Owner)
{
    setObjectName(QStringLiteral("frmLBemKopi"));
    // The class name in the string and the template argument must name the same class, since the
    // calls cast the rows without a check.
    Opret(QStringLiteral("TLandsBemerkningerKopiStateCO"), QString::fromUtf8("Kopiering af landsbemærkninger"),
        LBemKopiKald<TLandsBemerkningerKopiStateCO>(&TSystemKlasse::bemerkningerFacade));
}

void TfrmLBemKopi::Vis(QWidget *Owner)
{
    LBemVisModalt<TfrmLBemKopi>(Owner);
}

TfrmLBem2Kopi::TfrmLBem2Kopi(QWidget *Owner)
    : TfrmLBemKopiBase(Owner)
{
    setObjectName(QStringLiteral("frmLBem2Kopi"));
    // The text given here is the heading inside the dialog; Opret sets the same window title for
    // both variants.
    Opret(QStringLiteral("TLandsBemerkninger2KopiStateCO"), QStringLiteral("Test kopiering af RTF landsbem"),
        LBemKopiKald<TLandsBemerkninger2KopiStateCO>(&TSystemKlasse::bemerkninger2Facade));
}

void TfrmLBem2Kopi::Vis(QWidget *Owner)
{
    LBemVisModalt<TfrmLBem2Kopi>(Owner);
}
