/*
 * Lists the VAT rates in an editable grid, reads them from the server and sends each committed
 * change back. The frame ties grid, object controller and edit session together; its fetch
 * controller reads, saves and deletes through the grid controller, which asks the shared criterion
 * whether to list current rates or all. A commit in the session saves the rate under the cursor,
 * and a change of criterion rereads the list. OpdaterKontroller derives the state of menu and
 * radio buttons from access right, current rate, errors and pending edits, so actions that alter
 * any of these end with it.
 */
#include "modules/kontoplan/forms/opsaetning/frameMoms.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kontoplanovrige/co/MomsSatsStateCO.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/kontoplan/forms/dimensioner/DimensionsDialogFejl.h"
#include "modules/kontoplan/forms/opsaetning/MomsSelectionController.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The property names in the third place are compared as text elsewhere: MaaRedigere locks by
// "momsKode", "datoFra" and the prefix "ajourfoert", FokusKolonne goes to "forvalg" and
// "momsKode", and the save names "momsKode" for a duplicate. A renamed property must change there
// too.
const TQ27Kolonne kMomsKolonner[] = {
    {"Forvalg", "", "forvalg", tyString, 50, 1, 0, 0, taLeftJustify, true},
    {"Momskode", "", "momsKode", tyInteger, 72, 10, 1, 0, taRightJustify, true},
    {"Momssats", "", "momsSats", tyDouble, 72, 10, 3, 2, taRightJustify, true},
    {"Gældende", "Fra", "datoFra", tyDate, 77, 10, 0, 0, taLeftJustify, true},
    {"-", "Til", "datoTil", tyDate, 79, 10, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 69},
    {"-", "Dato", "ajourfoertDato", tyDate, 75},
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// The rates on the server

TMomsGridController::TMomsGridController(TMomsSelectionController *Kriterier)
    : FKriterier(Kriterier)
{ }

// Key, direction and count are ignored, since the whole list comes in one call. The criterion is
// read inside the lambda, so each reading uses its value at that moment.
TKOVObjectList *TMomsGridController::laesFraServer(int, bool, int)
{
    return DimensionLinier::LaesListe(
        [this] { return SystemKlasse()->kontoplanOvrigeFacade()->listMomsSatser(FKriterier->VisGaeldende()); });
}

void TMomsGridController::Gem(TMomsSatsStateCO *Linie)
{
    // A scope object: it lasts until the method is left, also when the save throws.
    const TTimeglas timeglas;
    SystemKlasse()->kontoplanOvrigeFacade()->saveMomsSats(Linie);
}

void TMomsGridController::Slet(TMomsSatsStateCO *Linie)
{
    DimensionsDialog::SletMedServerFejl(Linie, [Linie] {
        const TTimeglas timeglas;
        SystemKlasse()->kontoplanOvrigeFacade()->deleteMomsSats(Linie);
    });
    // Reached only when the server call did not throw, so a refused rate stays on the client and
    // in the grid.
    Linie->DeleteObject(nullptr);
}

int TMomsGridController::Noegle(const TMomsSatsStateCO *Linie)
{
    // The code alone does not identify a rate: code 1 from 1 January and code 1 from 1 July are
    // two rows with different keys.
    return DimensionLinier::KodeOgDatoNoegle(Linie->momsKode(), Linie->datoFra());
}

// ---------------------------------------------------------------------------------------------------
// The frame

TfmMoms::TfmMoms(QWidget *Parent)
    : TfmNiveauRamme(Parent)
    , FKriterier(std::make_unique<TMomsSelectionController>(this, [this] { Genlaes(); }))
{
    setObjectName(QStringLiteral("fmMoms"));
    const auto moms = Q27_CONTROLLER(pocMoms).Class<TMomsSatsStateCO>().Session(Q27_SESSION(esMoms));
    reqSetGridPosition = new TKOVRequestHandler(this);
    reqSetGridPosition->setObjectName(QStringLiteral("reqSetGridPosition"));

    pmMoms = new QMenu(this);
    pmMoms->setObjectName(QStringLiteral("pmMoms"));
    mniNyMoms = Handling(this, "mniNyMoms")
                    .Caption(QStringLiteral("&Ny moms"))
                    .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Y))
                    .Menu(pmMoms)
                    .Kald([this] { NyMoms(); });
    mniSletMoms = Handling(this, "mniSletMoms")
                      .Dialog()
                      .Caption(QStringLiteral("&Slet moms"))
                      .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                      .Menu(pmMoms)
                      .Kald([this] { SletMoms(); });
    mniFortrydRettelse = Handling(this, "mniFortrydRettelse")
                             .Caption(QStringLiteral("&Fortryd rettelse"))
                             .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z))
                             .Menu(pmMoms)
                             .Kald([this] { FortrydRettelse(); });

    Build(this,
        Column({
                   Q27_CONTROL(panVis)
                       .Help(TopHelpContext)
                       .Layout(Row({Q27_CONTROL(rbVisGaeldende).Caption("Vis &gældende"),
                           Q27_CONTROL(rbVisAlle).Caption("Vis &alle"), Stretch()})),
                   Q27_CONTROL(grMoms).Help(GridHelpContext).Stretch(1),
               })
            .Margins(0),
        {moms});
    GrupperKnapper(this, {{rbVisGaeldende, rbVisAlle}});
    // setChecked does not emit clicked, so this sets the button without touching the criterion.
    // That matters here, as Genlaes needs FHentning, which is created further down.
    rbVisGaeldende->setChecked(true);
    OpretKolonner();

    // Each controller holds a plain pointer to the one before it. The members are declared in the
    // same order, so they are destroyed in reverse and no pointer outlives its target.
    FSatser = std::make_unique<TMomsGridController>(FKriterier.get());
    FHentning = std::make_unique<TSimpleFetchGridController>(grMoms, FSatser.get());

    // The rate saved is the current object, not the callback's argument. The move to the saved row
    // is posted as a request and made only when GemLinie returns true. An exception from GemLinie
    // skips the rest, so the panel is not cleared then.
    esMoms->SetOnKOVPostCommit([this](QObject *) {
        if (TMomsSatsStateCO *sats = AktuelSats()) {
            if (DimensionLinier::GemLinie(*FHentning, sats, QStringLiteral("momsKode"), DubletFejl))
                reqSetGridPosition->PostRequest(new TNewPositionRequest(grMoms, false, sats));
        }
        if (FErrorPanel)
            FErrorPanel->RydFejl();
        // OpdaterKontroller asks the session for pending changes, so it waits until the commit has
        // returned to the event loop. With the frame as context, the call is dropped if the frame
        // is destroyed first.
        QTimer::singleShot(0, this, [this] { OpdaterKontroller(); });
    });
    TfrmQ27::VisRaekkefejl(esMoms, FErrorPanel, [this] { OpdaterKontroller(); });

    connect(rbVisGaeldende, &QRadioButton::clicked, this, [this] { FKriterier->SetVisGaeldende(1); });
    connect(rbVisAlle, &QRadioButton::clicked, this, [this] { FKriterier->SetVisGaeldende(0); });
}

TfmMoms::~TfmMoms()
{
    // The fetch controller works on grMoms and must go while the grid still exists; the child
    // widgets are not deleted until the base destructor runs.
    FHentning.reset();
    FrigivGrid(grMoms, pocMoms);
}

void TfmMoms::OpretKolonner()
{
    TilfoejKolonner(grMoms, kMomsKolonner);
    grMoms->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(dynamic_cast<TMomsSatsStateCO *>(Obj), Egenskab);
    });
    // Uses the same test as the edit permission above, so the colour of a cell and its lock cannot
    // disagree.
    grMoms->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (!MaaRedigere(dynamic_cast<TMomsSatsStateCO *>(Obj), Egenskab))
            Baggrund = IkkeRedigerbar;
    });
    grMoms->SetOnKOVNewValue([this](TKOVForretningsKlasse *, const QString &, TKOVError *&) { OpdaterKontroller(); });
    OpdaterVedRaekkeskift(this, grMoms, [this] { OpdaterKontroller(); });
    DimensionLinier::OpsaetGrid(grMoms, pocMoms, pmMoms, 220);
}

bool TfmMoms::HarSkriveadgang() const
{
    return DimensionLinier::HarSkriveadgang(this, QLatin1Char('L'));
}

void TfmMoms::Initialiser()
{
    const bool ret = HarSkriveadgang();
    for (QAction *punkt : {mniSletMoms, mniNyMoms, mniFortrydRettelse})
        punkt->setEnabled(ret);
    grMoms->SetKOVEditable(ret);
    grMoms->SetKOVMaintainEmptyLine(ret);
    // No clicked signal comes from this, so the criterion is set separately on the next line;
    // without that a frame last showing all rates would keep doing so.
    rbVisGaeldende->setChecked(true);
    FKriterier->SetVisGaeldende(1);
}

void TfmMoms::SetErrorPanel(TfmErrorPanel *Panel)
{
    // Held by QPointer, which turns null when the panel is destroyed; hence the null tests
    // wherever it is used.
    FErrorPanel = Panel;
    OpdaterKontroller();
}

void TfmMoms::FokusKolonne(int Kolonne)
{
    if (Kolonne == 0)
        grMoms->GaaTilKolonne(QStringLiteral("forvalg"));
    else if (Kolonne == 1)
        grMoms->GaaTilKolonne(QStringLiteral("momsKode"));
}

void TfmMoms::Genlaes()
{
    // Also the criterion's callback, so the criterion must not change before the constructor has
    // created FHentning.
    FHentning->genlaesLinie(0);
    OpdaterKontroller();
}

TMomsSatsStateCO *TfmMoms::AktuelSats() const
{
    return dynamic_cast<TMomsSatsStateCO *>(pocMoms->CurrentObject());
}

bool TfmMoms::MaaRedigere(TMomsSatsStateCO *Sats, const QString &Egenskab) const
{
    if (!HarSkriveadgang() || Egenskab.startsWith(QLatin1String("ajourfoert")))
        return false;
    // Code and start date form the key and are open only until the rate is stored. On a stored
    // rate momsSats and datoTil can still be changed. Without a rate object the key columns are
    // open too.
    if (Egenskab == QLatin1String("momsKode") || Egenskab == QLatin1String("datoFra"))
        return !Sats || !Sats->Stored();
    return true;
}

void TfmMoms::NyMoms()
{
    // The enabled state may lag behind, as some updates are queued; it is worked out afresh before
    // it decides.
    OpdaterKontroller();
    if (!mniNyMoms->isEnabled())
        return;
    FHentning->nyLinie();
    grMoms->setFocus();
    OpdaterKontroller();
}

void TfmMoms::SletMoms()
{
    OpdaterKontroller();
    if (!mniSletMoms->isEnabled())
        return;
    grMoms->CancelCellEdit();
    try {
        // Just EQ27ServerFejl is handled here and shown with the rate it concerns; other
        // exceptions leave the method before the focus and the controls are restored.
        FHentning->sletMarkeredeLinier();
    } catch (const EQ27ServerFejl &E) {
        TfrmQ27::VisFejl(FErrorPanel, E.Fejl(), E.Object());
        OpdaterKontroller();
    }
    grMoms->setFocus();
    OpdaterKontroller();
}

void TfmMoms::FortrydRettelse()
{
    if (TMomsSatsStateCO *sats = AktuelSats()) {
        // The open cell is given up before the rollback, so its text cannot be written into the
        // restored rate; the row is shown again last, with the restored values.
        grMoms->CancelCellEdit();
        esMoms->Rollback();
        FHentning->genvisLinie(sats);
    }
    if (FErrorPanel)
        FErrorPanel->RydFejl();
    OpdaterKontroller();
}

void TfmMoms::OpdaterKontroller()
{
    const bool ret = HarSkriveadgang();
    const TMomsSatsStateCO *sats = AktuelSats();
    mniSletMoms->setEnabled(ret && sats && !sats->ajourfoertInitialer().isEmpty());
    // One unfinished rate at a time: while the cursor is on a rate not yet stored, no further one
    // can be started.
    mniNyMoms->setEnabled(ret && (!sats || sats->Stored()));
    mniFortrydRettelse->setEnabled(ret);
    const bool fejl = FErrorPanel && FErrorPanel->HarFejl();
    // Switching the criterion rereads the list, so it is locked while an error, a pending change
    // or a modified row exists. Changing a rate from 25 to 24 disables both buttons until the row
    // is committed or undone.
    const bool skift = !fejl && !esMoms->HasChanges() && !grMoms->IsRowModified();
    rbVisGaeldende->setEnabled(skift);
    rbVisAlle->setEnabled(skift);
}
