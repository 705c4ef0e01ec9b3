/*
 * Runs a modal dialog for listing, adding, changing and deleting the placements of one printout.
 * LaesListe fetches the rows and fills the grid; edits gather in the session esMain, and when a
 * row commits, esMainKOVPostCommit sends it to the server. There is thus no separate save button:
 * leaving a row or pressing OK commits it. MaaRedigere decides which cells may be changed and
 * serves both the editing and the cell colours, while UpdateControlStates has to follow each
 * change of row or data to keep the buttons right.
 */
#include "modules/opgoerelseadmin/forms/FBemLovligPlacering.h"

#include <memory>

#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/NiveauRamme.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The third value in each entry is the property name. MaaRedigere and the sort in LaesListe
// compare or use the same names as text, so a renamed property must be changed in all three
// places.
const TQ27Kolonne kBemLovligPlaceringKolonner[] = {
    {"Nr.", "", "bestillingsNummer", tyInteger, 40, 3, 3, 0, taRightJustify},
    {"Afsnit", "", "afsnit", tyInteger, 50, 2, 2, 0, taRightJustify, true},
    {"Delafsnit", "", "delAfsnit", tyInteger, 60, 1, 1, 0, taRightJustify, true},
    {"Note", "", "note", tyString, 60, 6, 0, 0, taLeftJustify, true},
    {"Sekvens", "", "sekvens", tyInteger, 60, 3, 3, 0, taRightJustify, true},
    {"Placeringstekst", "", "placeringsTekst", tyString, 280, 63, 0, 0, taLeftJustify, true},
    {"Prodgren tilladt", "", "prodgrenTilladt", tyBoolean, 115, 1, 0, 0, taCenter, true},
    {"Ajourført", "Af", "ajourInit", tyString, 50, 6},
    {"-", "Dato", "ajourDato", tyDate, 80},
};

// The right is asked for the fixed level letter L, whatever level the user has chosen in the
// overview that opens the dialog.
bool LovligMaaRette()
{
    return HarOpdateringsAdgang(QLatin1Char('L'), false);
}

} // namespace

TfrmBemLovligPlacering::TfrmBemLovligPlacering(QWidget *Owner, int Bestillingsnummer)
    : TfrmQ27Dialog(Owner)
    , FBestillingsnummer(Bestillingsnummer)
{
    setObjectName(QStringLiteral("frmBemLovligPlacering"));
    setWindowTitle(QStringLiteral("Lovlige placeringer"));
    setProperty("HelpContext", HelpContext);

    // Build creates the controls and fills the member pointers, which are null until then;
    // everything below depends on it.
    Build(this,
        Column({
            Q27_CONTROL(gMain).MinimumSize(1130, 280).Stretch(1),
            Row({Q27_CONTROL(pbNy).Caption("Ny").NoAutoDefault(), Q27_CONTROL(pbSlet).Caption("Slet").NoAutoDefault(),
                Q27_CONTROL(pbFortryd).Caption("Fortryd").NoAutoDefault(), Stretch(),
                Q27_CONTROL(pbOk).Caption("OK").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocMain).Class<TBemerkningerIdentStateCO>().Session(Q27_SESSION(esMain))});
    fmErrorPanel->SkjulPanel();
    pbNy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    pbSlet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    pbFortryd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));

    TQ27Grid *grid = gMain;
    TilfoejKolonner(grid, kBemLovligPlaceringKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    // The placement text takes the room the other columns leave.
    grid->SetFyldKolonne(QStringLiteral("placeringsTekst"));
    grid->SetKOVLookupObjectController(pocMain);
    // With auto commit on, the grid commits the row itself, and that commit leads to the save
    // through the handler set on esMain below.
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    // Uses the same rule as the edit check above, so the background shows exactly the cells that
    // refuse input.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (!MaaRedigere(Obj, Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
    grid->SetOnKOVEditChanged([this](QObject *) { fmErrorPanel->RydFejl(); });

    esMain->SetOnKOVPostCommit([this](QObject *) { esMainKOVPostCommit(); });
    VisRaekkefejl(esMain, fmErrorPanel, [this] { UpdateControlStates(); });
    connect(pbNy, &QPushButton::clicked, this, [this] { NyClick(); });
    connect(pbSlet, &QPushButton::clicked, this, [this] { SletClick(); });
    connect(pbFortryd, &QPushButton::clicked, this, [this] { FortrydClick(); });
    connect(pbOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    TfmNiveauRamme::OpdaterVedRaekkeskift(this, grid, [this] { UpdateControlStates(); });
    SetFirstControl(grid);
    SaetGenindlaesning([this] { LaesListe(); });
}

TfrmBemLovligPlacering::~TfrmBemLovligPlacering()
{
    // This body runs before the base destructors, where Qt deletes child widgets, so the grid and
    // its controller can still be used here.
    TfmNiveauRamme::FrigivGrid(gMain, pocMain);
}

void TfrmBemLovligPlacering::Vis(QWidget *Owner, int Bestillingsnummer)
{
    // The dialog lives until exec returns and is then deleted by the pointer. Without an owner it
    // is placed on the main form.
    const std::unique_ptr<TfrmBemLovligPlacering> dialog(
        TfrmQ27Dialog::Create<TfrmBemLovligPlacering>(Owner ? Owner : ApplicationMainForm(), Bestillingsnummer));
    dialog->fmErrorPanel->RydFejl();
    dialog->LaesListe();
    dialog->exec();
}

void TfrmBemLovligPlacering::LaesListe()
{
    TKOVObjectList *liste = nullptr;
    // The guard captures by reference because liste is still null here and is set inside the call
    // below; a copy would release nothing.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const int bestilling = FBestillingsnummer;
    KaldOgVisFejl(fmErrorPanel, [&liste, bestilling] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg(
            [bestilling] { return SystemKlasse()->bemerkningerFacade()->listBemIdenterPaaBestnr(bestilling); });
    });
    // Sorts by section, then sub-section, note and sequence: section 1 sub-section 2 comes before
    // section 2 sub-section 1. Fewer than two rows need no sorting.
    if (liste && liste->Count() > 1) {
        for (const char *egenskab : {"afsnit", "delAfsnit", "note", "sekvens"})
            liste->AddSortProperty(QString::fromLatin1(egenskab), false);
        liste->Sort();
    }
    // Also runs when the fetch failed. The list is then null, and the grid does not keep showing
    // rows from an earlier fetch.
    gMain->GenindlaesListe(liste);
    UpdateControlStates();
}

TKOVForretningsKlasse *TfrmBemLovligPlacering::AktuelLinie() const
{
    return pocMain->CurrentObject();
}

// Decides per cell from the update right, the printout number and whether the row is new. On
// printout 685 a new row takes all the placement fields, while a saved one takes just
// prodgrenTilladt and placeringsTekst. On printout 700 a new row takes afsnit and placeringsTekst,
// a saved one only placeringsTekst. Properties not named here, such as bestillingsNummer and the
// update stamp, are refused by the last line.
bool TfrmBemLovligPlacering::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    if (!LovligMaaRette() || !Obj)
        return false;
    const bool ny = TKOVCorbaObject::IsNewID(Obj);
    if (Egenskab == QLatin1String("afsnit"))
        return ny;
    if (Egenskab == QLatin1String("delAfsnit") || Egenskab == QLatin1String("note")
        || Egenskab == QLatin1String("sekvens"))
        return ny && FBestillingsnummer < 700;
    if (Egenskab == QLatin1String("prodgrenTilladt"))
        return FBestillingsnummer <= 699;
    return Egenskab == QLatin1String("placeringsTekst");
}

void TfrmBemLovligPlacering::NyClick()
{
    if (!pbNy->isEnabled())
        return;
    auto *ny = CreateNew<TBemerkningerIdentStateCO>();
    // Gives up this method's own reference on the way out; the grid has been handed the row by
    // then.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    ny->SetbestillingsNummer(FBestillingsnummer);
    const TKOVObjectList *liste = gMain->GetObjectList();
    const int aktuel = liste->IndexOf(AktuelLinie());
    int index = 0;
    // With three rows, current index 0 gives 1 and current index 2 gives 2, so the index stays
    // within the existing rows. With no current row, or an empty list, it is 0.
    if (aktuel >= 0)
        index = aktuel == liste->Count() - 1 ? aktuel : aktuel + 1;
    gMain->InsertObject(ny, index, true, true);
    {
        // This write is made in a session on esMain, unlike the printout number above, which is
        // set before the row is in the grid.
        const TKOVSessionScope session(esMain);
        ny->SetkredsNummer(0);
    }
    gMain->setFocus();
    gMain->GaaTilKolonne(QStringLiteral("afsnit"));
    UpdateControlStates();
}

void TfrmBemLovligPlacering::SletClick()
{
    auto *linie = dynamic_cast<TBemerkningerIdentStateCO *>(AktuelLinie());
    if (!linie || !pbSlet->isEnabled())
        return;
    fmErrorPanel->RydFejl();
    // The extra reference keeps the row alive while the session and the grid let go of it below;
    // the guard gives it back.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    gMain->CancelCellEdit();
    // Pending changes are dropped before the server call, so that they are not committed and saved
    // for a row that is being deleted.
    esMain->Rollback();
    if (!KaldOgVisFejl(fmErrorPanel,
            [linie] {
                const TTimeglas timeglas;
                SystemKlasse()->bemerkningerFacade()->sletBemerkningerIdent(linie);
            },
            {.Ryd = true, .Obj = linie, .KastUdenFejl = false})) {
        // When the server refuses, the row stays in the grid and the error stays in the panel.
        UpdateControlStates();
        return;
    }
    esMain->RemoveObject(linie);
    // The row may already have left the grid with the session, so it is removed only if it is
    // still listed.
    if (gMain->GetObjectList()->IndexOf(linie) >= 0)
        gMain->RemoveObject(linie);
    UpdateControlStates();
}

void TfrmBemLovligPlacering::FortrydClick()
{
    gMain->CancelCellEdit();
    if (auto *linie = dynamic_cast<TBemerkningerIdentStateCO *>(AktuelLinie())) {
        const TKOVSessionScope session(esMain);
        linie->SetbestillingsNummer(FBestillingsnummer);
    }
    fmErrorPanel->RydFejl();
    gMain->RedrawList();
    UpdateControlStates();
}

void TfrmBemLovligPlacering::OkClick()
{
    // UpdateCurrentRow commits the row being edited. If that fails, the dialog stays open with the
    // row, so the input is not lost.
    if (gMain->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

// Saves the row that has just been committed. The printout number is written again first, so a row
// saved here belongs to the dialog's printout. An exception from the save leaves the method before
// the success message.
void TfrmBemLovligPlacering::esMainKOVPostCommit()
{
    auto *linie = dynamic_cast<TBemerkningerIdentStateCO *>(AktuelLinie());
    if (!linie)
        return;
    fmErrorPanel->RydFejl();
    linie->SetbestillingsNummer(FBestillingsnummer);
    {
        const TTimeglas timeglas;
        // A new placement's repeat after a lost answer would store a second one beside it.
        const TKOVObjectList *kendte = gMain->GetObjectList();
        // The second function tells whether the row was stored after all, by looking for it
        // against the rows the grid already knows; it is what lets an unanswered save be settled
        // without sending a new placement twice.
        GemEnGang([linie] { SystemKlasse()->bemerkningerFacade()->saveBemerkningerIdent(linie); },
            [linie, kendte] { return SystemKlasse()->bemerkningerFacade()->bemerkningerIdentGemt(linie, kendte); });
    }
    gMain->RedrawCurrentRow();
    const std::unique_ptr<TKOVError> besked(TKOVError::CreateFmt(QString(), PlaceringGemt, QString(), {}));
    fmErrorPanel->VisFejlOgPanel(besked.get(), TfmErrorPanel::tyInformation, true);
    // The commit is still running here, so the buttons are updated once control is back in the
    // event loop. With this as context, Qt drops the call if the dialog is gone by then.
    QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
}

void TfrmBemLovligPlacering::UpdateControlStates()
{
    // The base class may ask for an update before Build has created the controls.
    if (!gMain)
        return;
    const bool ret = LovligMaaRette();
    TKOVForretningsKlasse *linie = AktuelLinie();
    // While the current row is unsaved no further one can be started; it must be saved or deleted
    // first.
    pbNy->setEnabled(ret && (!linie || !TKOVCorbaObject::IsNewID(linie)));
    pbSlet->setEnabled(ret && linie);
    pbFortryd->setEnabled(ret && linie);
}

bool TfrmBemLovligPlacering::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
