/*
 * Shows a modal, read-only overview of a task's pictures and keeps its counts in step with four
 * area filters. The static show method passes the period to Start and then runs the dialog, while
 * the constructor has already posted the request that loads the data. Loading fills the status
 * object and the grid, derives the filters from the area statuses and posts a recount, the same
 * request that a click on a filter posts. The status object belongs to the form and is displayed
 * through a controller. The picture chosen for a jump stays in a field, which the show method
 * reads after the dialog has ended.
 */
#include "modules/opgoerelse/forms/status/FOpgoerelseStatusBillede.h"

#include <iterator>
#include <memory>

#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27CheckBox.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeSammentaelStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"
#include "modules/opgoerelse/forms/billeder/FBilledTilstand.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"

using namespace Q27Layout;

namespace {

// StatusKolonneBredder pairs entry i of this table with grid column i, so the order here is both
// the order on screen and the key to the designed widths. A column added to the grid in any other
// way would shift that pairing.
constexpr TQ27Kolonne kStatusKolonner[] = {
    {"Billednavn", "", "billedNavn", tyString, 297, 60},
    {"Billedtilstand", "Moms", "tilstandMoms", tyString, 75},
    {"-", "Skat", "tilstandSkat", tyString, 75},
    {"-", "Drift", "tilstandDrift", tyString, 75},
    {"-", "Likviditet", "tilstandLikv", tyString, 75},
    {"Extra 0", "", "", tyString, 2},
    {"Kontroller", "Fejl", "fejlKontroller", tyInteger, 75, 10, 9, 0, taRightJustify},
    {"-", "Advarsler", "aabneKontroller", tyInteger, 75, 10, 9, 0, taRightJustify},
    {"-", "Accepterede", "accepteredeKontroller", tyInteger, 75, 10, 9, 0, taRightJustify},
    {"Notater", "Åbne", "baabneNotater", tyInteger, 75, 10, 9, 0, taRightJustify},
    {"-", "Accepterede", "baccepteredeNotater", tyInteger, 75, 10, 9, 0, taRightJustify},
};

// The caches the server keeps of a task's statement, which a picture opened from here must not read.
const QStringList &ServerCaches()
{
    // The static list is built at the first call and lives until the program ends, so the returned
    // reference stays valid. GaaTilBillede passes the names unchanged to clearCache, so they act
    // as keys and not as display text.
    static const QStringList caches = {QStringLiteral("Opgave"), QStringLiteral("Billedtilstand"),
        QStringLiteral("Supplerende"), QStringLiteral("Opgoerelsesposteringer"), QStringLiteral("Eksterneposteringer")};
    return caches;
}

// A statement kind's status in the task: 0 (or any value the overview does not know) not in the task, 1 in it, 2 in it
// and chosen at start.
bool StatusITask(int Status)
{
    // Status 1 and 2 both give true here; SaetFiltre looks for the 2 itself when it decides what
    // to check. A status of 3 gives false, and its box ends up disabled and cleared.
    return Status == 1 || Status == 2;
}

// The builder is taken by value, extended and handed back, so the call can stand directly as a
// cell in the layout grid. The lambda receives the edit control itself, because read-only is set
// on the control and not through the builder.
TControl<TQ27ObjectEdit> TilstandsFelt(
    TControl<TQ27ObjectEdit> Felt, TKOVObjectController *Controller, const char *Egenskab)
{
    Felt.Bind(Controller, Egenskab).MinimumWidth(75).With([](TQ27ObjectEdit *E) { E->setReadOnly(true); });
    return Felt;
}

// Works as TilstandsFelt does, for counts: no decimals and right alignment, so the figures of a
// column line up under each other.
TControl<TQ27ObjectNumEdit> TalFelt(
    TControl<TQ27ObjectNumEdit> Felt, TKOVObjectController *Controller, const char *Egenskab)
{
    Felt.Bind(Controller, Egenskab).MinimumWidth(75).With([](TQ27ObjectNumEdit *E) {
        E->SetKOVDecimaler(0);
        E->setAlignment(Qt::AlignRight);
        E->setReadOnly(true);
    });
    return Felt;
}

// The designed widths, widened only as far as the grid's font needs.
void StatusKolonneBredder(TQ27Grid *Grid)
{
    for (int i = 0; i < int(std::size(kStatusKolonner)); ++i) {
        if (TObjectColumn *kolonne = Grid->GetColumnByGridCol(i)) {
            // LeastColumnWidth gets the designed width, for instance 75, as its starting point.
            // The result is stored on the column object and also given to the grid, so that the
            // two agree when BreddeTilAlleKolonner adds the widths up afterwards.
            kolonne->ColWidth = Grid->LeastColumnWidth(kolonne, kStatusKolonner[i].Bredde);
            Grid->SetColWidths(i, kolonne->ColWidth);
        }
    }
}

} // namespace

// The constructor builds the controls, sets up the grid, creates the two requests, connects the
// signals and finally posts the load. The period is not known yet at this point, since Start is
// called on the finished object.
TfrmOpgoerelseStatusBillede::TfrmOpgoerelseStatusBillede(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmOpgoerelseStatusBillede"));
    setWindowTitle(QStringLiteral("Tilstande oversigt"));
    setProperty("HelpContext", HelpContext);

    const auto statusBilled = Q27_CONTROLLER(pocStatusBilled).Class<TStatusBilledeStateCO>();

    const QString aabne = QString::fromUtf8("Åbne");
    Build(this,
        Column({
            Row({
                Group(QStringLiteral("Periode"),
                    Row({
                        Field(QStringLiteral("Fra"),
                            Q27_CONTROL(edFraDato).Bind(pocStatusBilled, "fraDato").MinimumWidth(80)),
                        Field(QStringLiteral("Til"),
                            Q27_CONTROL(edTilDato).Bind(pocStatusBilled, "tilDato").MinimumWidth(80)),
                    })),
                Group(QStringLiteral("Notater og kontroller optalt for opgaverne:"),
                    Row({
                        Q27_CONTROL(cbMoms).Caption(QStringLiteral("Moms")),
                        Q27_CONTROL(cbSkat).Caption(QStringLiteral("Skat")),
                        Q27_CONTROL(cbDrift).Caption(QStringLiteral("Drift")),
                        Q27_CONTROL(cbLikviditet).Caption(QStringLiteral("Likviditet")),
                    })),
                Stretch(),
            }),
            Q27_CONTROL(grid).Stretch(1),
            Group(Q27_CONTROL(gbTilstandFaerdiggoerelse), QString::fromUtf8("Tilstand færdiggørelse "),
                Row({
                    Grid({
                        {Empty(), Label(QStringLiteral("Moms")), Label(QStringLiteral("Skat")),
                            Label(QStringLiteral("Drift")), Label(QStringLiteral("Likviditet"))},
                        {Label(QStringLiteral("Tilstand")),
                            TilstandsFelt(Q27_CONTROL(edFaerdigTilstandMoms), pocStatusBilled, "faerdigTilstandMoms"),
                            TilstandsFelt(Q27_CONTROL(edFaerdigTilstandSkat), pocStatusBilled, "faerdigTilstandSkat"),
                            TilstandsFelt(Q27_CONTROL(edFaerdigTilstandDrift), pocStatusBilled, "faerdigTilstandDrift"),
                            TilstandsFelt(Q27_CONTROL(edFaerdigTilstandLikv), pocStatusBilled, "faerdigTilstandLikv")},
                    }),
                    Spacing(16),
                    Grid({
                        {Empty(), Label(QStringLiteral("Fejl")), Label(QStringLiteral("Advarsler")),
                            Label(QStringLiteral("Accepterede"))},
                        {Label(QString::fromUtf8("Færdiggørelse")),
                            TalFelt(Q27_CONTROL(edFaerdiggoerelseFejl), pocSammentael, "faerdiggoerelseFejl"),
                            TalFelt(Q27_CONTROL(edFaerdiggoerelseAdvarsler), pocSammentael, "faerdiggoerelseAdvarsler"),
                            TalFelt(Q27_CONTROL(edFaerdiggoerelseAccepterede), pocSammentael,
                                "faerdiggoerelseAccepterede")},
                        {Label(QStringLiteral("Opgavevalg")),
                            TalFelt(Q27_CONTROL(edOpgavevalgFejl), pocSammentael, "opgavevalgFejl"),
                            TalFelt(Q27_CONTROL(edOpgavevalgAdvarsler), pocSammentael, "opgavevalgAdvarsler"),
                            TalFelt(Q27_CONTROL(edOpgavevalgAccepterede), pocSammentael, "opgavevalgAccepterede")},
                    }),
                    Spacing(16),
                    Grid({
                        {Label(QStringLiteral("Notater")), Label(aabne), Label(QStringLiteral("Accepterede"))},
                        {Empty(), TalFelt(Q27_CONTROL(edNotaterAabne), pocStatusBilled, "bfaerdigAabneNotater"),
                            TalFelt(Q27_CONTROL(edNotaterAccepterede), pocStatusBilled, "bfaerdigAccepteredeNotater")},
                    }),
                    Stretch(),
                })),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({
                Q27_CONTROL(btnBilledtilstand).Caption(QStringLiteral("B&illedtilstand")).NoAutoDefault(),
                Q27_CONTROL(btnGaaTil).Caption(QString::fromUtf8("G&å til opgørelsesbillede")).NoAutoDefault(),
                Stretch(),
                Q27_CONTROL(btnLuk).Caption(QStringLiteral("L&uk")).Default(),
            }),
        }),
        {statusBilled, Q27_CONTROLLER(pocSammentael).Class<TStatusBilledeSammentaelStateCO>(),
            Q27_CONTROLLER(pocBilleder).Class<TStatusBilledeTilstandStateCO>()});
    fmErrorPanel->SkjulPanel();
    for (TQ27ObjectDateEdit *dato : {edFraDato, edTilDato}) {
        dato->KOVYearAttr()->SetFourDigits(false);
        dato->setReadOnly(true);
    }

    TilfoejKolonner(grid, kStatusKolonner);
    grid->Loaded();
    // In the dialog's font the designed widths keep every column in sight on a small screen.
    grid->BrugSkaermensSkrift();
    // The columns must exist and the font must be set before this call, because the least width of
    // a column is measured in the grid's font. The minimum size further down is computed from
    // these widths and therefore comes later still.
    StatusKolonneBredder(grid);
    grid->SetKOVLookupObjectController(pocBilleder);
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    grid->setMinimumSize(BreddeTilAlleKolonner(grid), grid->DefaultRowHeight() * 14);

    reqIndlaes = new TKOVRequestHandler(this);
    reqIndlaes->setObjectName(QStringLiteral("reqIndlaes"));
    reqIndlaes->SetOnKOVExecute([this](QObject *) { Indlaes(); });
    reqGenberegn = new TKOVRequestHandler(this);
    reqGenberegn->setObjectName(QStringLiteral("reqGenberegn"));
    reqGenberegn->SetOnKOVExecute([this](QObject *) { Genberegn(); });

    // The signal is clicked and not toggled: Qt emits clicked for the user's action but not for
    // setChecked. SaetFiltre can thus set the four boxes during a load without posting a recount
    // for each of them.
    for (TQ27CheckBox *filter : {cbMoms, cbSkat, cbDrift, cbLikviditet})
        connect(filter, &QCheckBox::clicked, this, [this] { reqGenberegn->PostRequest(nullptr); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnBilledtilstand, &QPushButton::clicked, this, [this] { VisBilledtilstand(); });
    connect(btnGaaTil, &QPushButton::clicked, this, [this] { GaaTilBillede(); });
    // The state of the picture button depends on the grid having a current object, so the buttons
    // are checked again when the controller reports a change.
    pocBilleder->SetOnKOVChange([this](QObject *) { UpdateControlStates(); });
    SetFirstControl(grid);
    // The load is posted and not called, because Indlaes reads FFra and FTil, which Start fills
    // after construction. A direct call here would ask the server for a period that has not been
    // set.
    reqIndlaes->PostRequest(nullptr);
    UpdateControlStates();
}

TfrmOpgoerelseStatusBillede::~TfrmOpgoerelseStatusBillede()
{
    // The handler goes first, so that emptying the grid below cannot call UpdateControlStates on a
    // form being taken down. The controllers then let go of their objects before the form frees
    // FStatus, which one of them displays.
    pocBilleder->SetOnKOVChange(nullptr);
    grid->ClearList();
    grid->SetKOVLookupObjectController(nullptr);
    pocStatusBilled->SetObject(nullptr);
    pocSammentael->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FStatus);
}

// Must run before the dialog is shown, since the posted load uses the period. The dates are
// copied, so the caller's objects need not outlive the call, and an earlier picture choice is
// cleared so that ValgtUndertype starts out empty.
void TfrmOpgoerelseStatusBillede::Start(const TKOVDate &Fra, const TKOVDate &Til, bool GaaTilTilladt)
{
    FFra.Assign(&Fra);
    FTil.Assign(&Til);
    FGaaTilTilladt = GaaTilTilladt;
    FValgtUndertype.clear();
    UpdateControlStates();
}

void TfrmOpgoerelseStatusBillede::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // The pointer is null until Build has made the buttons, so a call during construction stops
    // here.
    if (!btnGaaTil)
        return;
    btnGaaTil->setEnabled(FGaaTilTilladt);
    btnBilledtilstand->setEnabled(grid->GetCurrentObject() != nullptr);
}

// Fetches the statuses and the picture list in one server call, then updates the screen in a fixed
// order: status fields, filters, totals, grid. A failed call is shown in the error panel and the
// method goes on, so the old rows are removed instead of being left beside an error.
void TfrmOpgoerelseStatusBillede::Indlaes()
{
    FIndlaeser = true;
    // The guard resets the flag on any way out, an exception included. If it stayed set, Genberegn
    // would stop fetching the control totals after a filter click.
    const auto klar = qScopeGuard([this] {
        FIndlaeser = false;
        UpdateControlStates();
    });
    const TTimeglas timeglas;
    TSystemKlasse *system = SystemKlasse();
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    TKOVForretningsKlasse::Free(FStatus);
    // The new object is both an argument of the call and the source that SaetFiltre reads
    // afterwards, so it is made before the call and does not depend on its success.
    FStatus = CreateNew<TStatusBilledeStateCO>();
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            MedGenforsoeg([&] {
                // The body can run again on a retry, so a list left by an earlier attempt is
                // released before the variable is filled anew.
                FreeAndNilObjectList(liste);
                system->opgoerelseFacade()->listBilledStatusser(
                    liste, &FFra, FStatus, system->aktueltMedlemSystemNummer(), &FTil);
            });
        },
        {.Ryd = true, .Bip = true, .KastUdenFejl = false});
    pocStatusBilled->SetObject(FStatus);
    SaetFiltre();
    // HentSammentael sends the checked state of the four boxes, so it has to follow SaetFiltre. In
    // the other order the totals would be counted for the previous selection.
    HentSammentael();
    if (liste)
        grid->ShowList(liste);
    else
        grid->RydListe();
    reqGenberegn->PostRequest(nullptr);
}

// Areas with status 2 are preselected; if there is none, the areas in the task are checked
// together. With VAT 1, tax 2, operating 0 and liquidity 1, only the tax box is checked, VAT and
// liquidity can be chosen, and operating is disabled. With 1, 1, 0 and 1 the three areas in the
// task are checked.
void TfrmOpgoerelseStatusBillede::SaetFiltre()
{
    const struct
    {
        TQ27CheckBox *Boks;
        int Status;
    } filtre[] = {
        {cbMoms, FStatus->momsStatus()},
        {cbSkat, FStatus->skatStatus()},
        {cbDrift, FStatus->driftStatus()},
        {cbLikviditet, FStatus->likviditetStatus()},
    };
    bool nogenValgt = false;
    for (const auto &f : filtre)
        nogenValgt = nogenValgt || f.Status == 2;
    for (const auto &f : filtre) {
        const bool iOpgaven = StatusITask(f.Status);
        f.Boks->setEnabled(iOpgaven);
        f.Boks->setChecked(iOpgaven && (f.Status == 2 || !nogenValgt));
    }
}

void TfrmOpgoerelseStatusBillede::Genberegn()
{
    // The values are matched by position: VAT, tax, operating, liquidity. The server call in
    // HentSammentael takes the same four in another order, so the one list cannot be copied to the
    // other.
    const TStatusBilledeTilstandStateCO::TValgte valgte
        = {cbMoms->isChecked(), cbSkat->isChecked(), cbDrift->isChecked(), cbLikviditet->isChecked()};
    TStatusBilledeTilstandStateCO::GenberegnOptaellingerListe(valgte, grid->GetObjectList());
    if (FStatus)
        FStatus->GenberegnOptaellinger(valgte);
    // The recount changed the row objects directly and not through the grid, so the grid has to be
    // asked to repaint.
    grid->update();
    // During a load Indlaes fetches the totals itself, so a recount that runs in the meantime
    // leaves out the server call.
    if (FIndlaeser)
        return;
    const TTimeglas timeglas;
    HentSammentael();
}

void TfrmOpgoerelseStatusBillede::HentSammentael()
{
    KaldOgVisFejl(fmErrorPanel,
        [this] {
            TStatusBilledeSammentaelStateCO *sammentael = MedGenforsoeg([this] {
                return SystemKlasse()->opgoerelseFacade()->listKontroludfaldSammentael(
                    cbDrift->isChecked(), cbLikviditet->isChecked(), cbMoms->isChecked(), cbSkat->isChecked());
            });
            pocSammentael->SetObject(sammentael);
            // Free comes after SetObject, so the controller has the object before this method
            // gives up its own reference.
            TKOVForretningsKlasse::Free(sammentael);
        },
        {.Ryd = true, .Bip = true, .KastUdenFejl = false});
}

void TfrmOpgoerelseStatusBillede::VisBilledtilstand()
{
    // The cast gives null both when there is no current row and when the row holds another class,
    // so one test covers both.
    const auto *billede = dynamic_cast<const TStatusBilledeTilstandStateCO *>(grid->GetCurrentObject());
    if (!billede)
        return;
    TfrmBilledTilstand::VisBilledTilstand(
        this, FFra, FTil, billede->billedUnderType(), billede->billedNavn(), gbTilstandFaerdiggoerelse);
}

// Ends the dialog with a jump to the current picture. Pending bundled calls and the server's
// caches are cleared first, so that the picture opened next is not built on data fetched earlier.
void TfrmOpgoerelseStatusBillede::GaaTilBillede()
{
    TBundledCallsController::DiscardBundledCalls();
    KaldOgVisFejl(fmErrorPanel,
        [] {
            MedGenforsoeg([] {
                SystemKlasse()->stamoplysningerFacade()->clearCache(ServerCaches());
                return 0;
            });
        },
        {.Ryd = true, .Bip = true, .KastUdenFejl = false});
    const auto *billede = dynamic_cast<const TStatusBilledeTilstandStateCO *>(grid->GetCurrentObject());
    if (!billede)
        return;
    FValgtUndertype = billede->billedUnderType();
    // Without a subtype there is nothing for the caller to open, so the dialog stays. Otherwise it
    // ends with mrCancel, and the caller recognises the jump by the filled Undertype, as the
    // return value is false for a plain cancel too.
    if (!FValgtUndertype.isEmpty())
        done(Q27ModalResult::mrCancel);
}

bool TfrmOpgoerelseStatusBillede::VisTilstandeOversigt(
    QWidget *Owner, const TKOVDate &Fra, const TKOVDate &Til, bool GaaTilTilladt, QString &Undertype)
{
    std::unique_ptr<TfrmOpgoerelseStatusBillede> dialog(TfrmQ27Dialog::Create<TfrmOpgoerelseStatusBillede>(Owner));
    dialog->Start(Fra, Til, GaaTilTilladt);
    dialog->move(dialog->x(), 20);
    const bool ok = dialog->exec() == Q27ModalResult::mrOk;
    // Read while the dialog object still exists; the unique_ptr destroys it on return.
    Undertype = dialog->ValgtUndertype();
    return ok;
}
