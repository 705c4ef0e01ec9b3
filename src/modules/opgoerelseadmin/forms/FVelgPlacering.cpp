/*
 * Lets the user pick one placement from two read-only grids, where the current section row decides
 * which placements are fetched. The first show event reads the printout's title and its sections,
 * then starts a timer; a change of section row starts it again, and when it runs out the section
 * is handed to the placement controller and its rows are read. Taking over a placement stores it
 * with a reference of its own, which VaelgPlacering moves to its caller. The controllers must
 * exist before the fetch objects that point to them, and on destruction the fetch objects go
 * first.
 */
#include "modules/opgoerelseadmin/forms/FVelgPlacering.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/NiveauRamme.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The third entry of a row is the property the column reads. The constructor names "afsnitTekst"
// as the column that fills the grid, so a rename here must be made there as well; the same goes
// for "placeringsTekst" below.
const TQ27Kolonne kVelgPlaceringAfsnitKolonner[] = {
    {"Nr.", "", "afsnit", tyInteger, 40, 2, 2, 0, taRightJustify},
    {"Afsnit", "", "afsnitTekst", tyString, 220, 45},
};

const TQ27Kolonne kVelgPlaceringKolonner[] = {
    {"Note", "", "note", tyString, 60, 6},
    {"Navn", "", "noteTekst", tyString, 200, 45},
    {"Placering", "", "placeringsTekst", tyString, 260, 63},
};

// The longest text of each grid takes the room the other columns leave.
void OpsaetVelgPlaceringGrid(TQ27Grid *Grid, TKOVObjectController *Controller, const QString &Fyld)
{
    Grid->Loaded();
    Grid->BrugSkaermensSkrift();
    Grid->SetFyldKolonne(Fyld);
    Grid->SetKOVLookupObjectController(Controller);
    Grid->SetKOVEditable(false);
    Grid->SetKOVMaintainEmptyLine(false);
    // Gives each cell the not-editable background whatever its row or column, matching the two
    // disabled fields above the grids.
    Grid->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Sections

TVelgPlaceringAfsnitGridController::TVelgPlaceringAfsnitGridController(int Bestillingsnummer, int Kredsnummer)
    : FBestillingsnummer(Bestillingsnummer)
    , FKredsnummer(Kredsnummer)
{ }

TKOVObjectList *TVelgPlaceringAfsnitGridController::laesFraServer(int, bool, int)
{
    const TTimeglas timeglas;
    // The lambda may run twice, so it only reads members and changes nothing the second run would
    // depend on.
    return MedGenforsoeg([this] {
        return SystemKlasse()->bemerkningerFacade()->listBemIdenterAfsnit(FBestillingsnummer, FKredsnummer);
    });
}

int TVelgPlaceringAfsnitGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    const auto *afsnit = static_cast<const TBemerkningerAfsnitStateCO *>(Obj);
    // Section 12 with sub-section 3 gives 123. The key is unique as long as sub-sections stay
    // within 0 to 9, and Laes relies on the same formula when it looks up a section.
    return afsnit->afsnit() * 10 + afsnit->delAfsnit();
}

// ---------------------------------------------------------------------------------------------------
// Placements

TVelgPlaceringGridController::TVelgPlaceringGridController(int Kredsnummer)
    : FKredsnummer(Kredsnummer)
{ }

void TVelgPlaceringGridController::SetAfsnit(const TBemerkningerAfsnitStateCO *Afsnit)
{
    // Without a section just the flag changes; the old numbers stay behind, which is harmless
    // because laesFraServer tests the flag before it uses them.
    FValgt = Afsnit != nullptr;
    if (!Afsnit)
        return;
    FBestillingsnummer = Afsnit->bestillingsNummer();
    FAfsnit = Afsnit->afsnit();
    FDelAfsnit = Afsnit->delAfsnit();
}

TKOVObjectList *TVelgPlaceringGridController::laesFraServer(int, bool, int)
{
    // An empty list, not null, empties the placement grid when the section grid has no current
    // row, and spares a server call.
    if (!FValgt)
        return new TKOVObjectList;
    const TTimeglas timeglas;
    return MedGenforsoeg([this] {
        return SystemKlasse()->bemerkningerFacade()->listBemIdenterPlaceringer(
            FAfsnit, FBestillingsnummer, FDelAfsnit, FKredsnummer);
    });
}

std::unique_ptr<TGridKeyItem> TVelgPlaceringGridController::noegle(TKOVForretningsKlasse *Obj)
{
    return std::make_unique<TPropertyListGKItem>(Obj);
}

// ---------------------------------------------------------------------------------------------------
// The dialog

TfrmVelgPlacering::TfrmVelgPlacering(QWidget *Owner, int Kredsnummer, int Afsnit, int Bestillingsnummer)
    : TfrmQ27Dialog(Owner)
    , FKredsnummer(Kredsnummer)
    , FAfsnit(Afsnit)
    , FBestillingsnummer(Bestillingsnummer)
{
    setObjectName(QStringLiteral("frmVelgPlacering"));
    setWindowTitle(QString::fromUtf8("Vælg Placering"));
    setProperty("HelpContext", HelpContext);

    // Build fills the control and controller pointers, which are null until then, so everything
    // below that touches a control or a grid has to come after it.
    Build(this,
        Column({
            Row({Q27_CONTROL(lbUdskrift).Caption("Udskrift:"), Q27_CONTROL(edBestillingsnummer).MinimumWidth(50),
                Q27_CONTROL(edBestillingsnavn).MinimumWidth(360), Stretch()}),
            Row({Q27_CONTROL(grAfsnit).MinimumSize(280, 260),
                    Q27_CONTROL(grPlacering).MinimumSize(700, 260).Stretch(1)})
                .Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocAfsnit).Class<TBemerkningerAfsnitStateCO>(),
            Q27_CONTROLLER(pocPlacering).Class<TBemerkningerPlaceringStateCO>()});
    fmErrorPanel->SkjulPanel();
    // The two fields only tell which printout is being worked on; they get the grids' background
    // so that they read as part of the display.
    for (QLineEdit *felt : {edBestillingsnummer, edBestillingsnavn}) {
        felt->setEnabled(false);
        QPalette farver = felt->palette();
        farver.setColor(QPalette::Base, kIkkeRedigerbar);
        felt->setPalette(farver);
    }
    edBestillingsnummer->setMaxLength(3);
    edBestillingsnavn->setMaxLength(45);

    TilfoejKolonner(grAfsnit, kVelgPlaceringAfsnitKolonner);
    OpsaetVelgPlaceringGrid(grAfsnit, pocAfsnit, QStringLiteral("afsnitTekst"));
    TilfoejKolonner(grPlacering, kVelgPlaceringKolonner);
    OpsaetVelgPlaceringGrid(grPlacering, pocPlacering, QStringLiteral("placeringsTekst"));

    // The fetch objects receive raw pointers to these controllers, so the controllers are made
    // first and stay owned by the dialog.
    FAfsnitController = std::make_unique<TVelgPlaceringAfsnitGridController>(Bestillingsnummer, Kredsnummer);
    FPlaceringController = std::make_unique<TVelgPlaceringGridController>(Kredsnummer);
    FAfsnitHentning = std::make_unique<TSimpleFetchGridController>(grAfsnit, FAfsnitController.get());
    FPlaceringHentning = std::make_unique<TSimpleFetchGridController>(grPlacering, FPlaceringController.get());

    tmPlacering = new QTimer(this);
    tmPlacering->setObjectName(QStringLiteral("tmPlacering"));
    // Starting a running single-shot timer begins the wait anew: with a new row every 200 ms
    // nothing is read until 500 ms after the last one.
    tmPlacering->setSingleShot(true);
    tmPlacering->setInterval(PlaceringForsinkelse);
    connect(tmPlacering, &QTimer::timeout, this, [this] { LaesPlaceringer(); });
    // Moving over the sections reads only the one the user stops at.
    TfmNiveauRamme::OpdaterVedRaekkeskift(this, grAfsnit, [this] { tmPlacering->start(); });

    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grAfsnit);
}

TfrmVelgPlacering::~TfrmVelgPlacering()
{
    // The fetch objects point to the grids and the controllers, so they are gone before the grids
    // are released from their object controllers.
    FAfsnitHentning.reset();
    FPlaceringHentning.reset();
    TfmNiveauRamme::FrigivGrid(grAfsnit, pocAfsnit);
    TfmNiveauRamme::FrigivGrid(grPlacering, pocPlacering);
    // Drops the reference pbOverfoerClick took when nobody collected the result; after
    // VaelgPlacering has moved it out, the field is null.
    TKOVForretningsKlasse::Free(FResultat);
}

TBemerkningerPlaceringStateCO *TfrmVelgPlacering::VaelgPlacering(
    QWidget *Owner, int Kredsnummer, int Afsnit, int Bestillingsnummer)
{
    // Owned here rather than by Qt's parent alone, so the dialog is destroyed on both ways out.
    const std::unique_ptr<TfrmVelgPlacering> dialog(TfrmQ27Dialog::Create<TfrmVelgPlacering>(
        Owner ? Owner : ApplicationMainForm(), Kredsnummer, Afsnit, Bestillingsnummer));
    if (dialog->exec() != Q27ModalResult::mrOk)
        return nullptr;
    // The exchange empties the field before the dialog is destroyed at the end of this method;
    // otherwise the destructor would release the reference the caller has just been given.
    return std::exchange(dialog->FResultat, nullptr);
}

void TfrmVelgPlacering::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Qt sends a show event each time the dialog is shown, but the sections are read for the first
    // one alone.
    if (FLaest)
        return;
    // Set before reading, so that a show event arriving while Laes runs does not start a second
    // read.
    FLaest = true;
    Laes();
}

void TfrmVelgPlacering::Laes()
{
    edBestillingsnummer->setText(QString::number(FBestillingsnummer));
    const int bestilling = FBestillingsnummer;
    const int kreds = FKredsnummer;
    LaesOgVisFejl(fmErrorPanel, [this, bestilling, kreds] {
        const TTimeglas timeglas;
        edBestillingsnavn->setText(SystemKlasse()->bemerkningerFacade()->hentBestillingsTekst(bestilling, kreds));
    });
    KaldOgVisFejl(fmErrorPanel, [this] { FAfsnitHentning->genlaesLinie(0); });
    // Section 7 is looked up as 70, the KeyValue of section 7 with sub-section 0. Section 0 means
    // that the caller asked for none, and the row the fetch left current stays.
    if (FAfsnit != 0)
        FAfsnitHentning->gaaTilLinie(FAfsnit * 10);
    grAfsnit->setFocus();
    // Started explicitly so that the placements are also read when filling the grid caused no row
    // change.
    tmPlacering->start();
}

void TfrmVelgPlacering::LaesPlaceringer()
{
    // A direct call may come while the timer runs; stopping it avoids reading the same placements
    // a second time.
    tmPlacering->stop();
    // With no current row the cast yields null, SetAfsnit clears its flag, and the read below
    // empties the placement grid.
    FPlaceringController->SetAfsnit(dynamic_cast<const TBemerkningerAfsnitStateCO *>(pocAfsnit->CurrentObject()));
    KaldOgVisFejl(fmErrorPanel, [this] { FPlaceringHentning->genlaesLinie(0); });
}

TBemerkningerPlaceringStateCO *TfrmVelgPlacering::AktuelPlacering() const
{
    return dynamic_cast<TBemerkningerPlaceringStateCO *>(pocPlacering->CurrentObject());
}

void TfrmVelgPlacering::pbOverfoerClick()
{
    TBemerkningerPlaceringStateCO *placering = AktuelPlacering();
    // Without a current placement the button does nothing and the dialog stays open.
    if (!placering)
        return;
    // The reference is taken before the old result is released, so the object survives even if
    // both are the same, and it outlives the grid's list when the dialog closes.
    placering->IncRefCount();
    TKOVForretningsKlasse::Free(FResultat);
    FResultat = placering;
    done(Q27ModalResult::mrOk);
}

bool TfrmVelgPlacering::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
