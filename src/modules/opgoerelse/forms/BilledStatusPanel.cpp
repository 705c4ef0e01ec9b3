/*
 * Fetches the status of one picture from the server and shows it in a row of fields bound to a
 * single status object. Opdater makes the call for a picture code and hands the answer to Vis,
 * which puts it in the controller and keeps it in FStatus until the next one arrives. HarTilstand
 * reads that same object. Opsaet and Smal work on the field pointers, so the controls named in
 * Beskrivelse must exist before either is called, and Smal comes after Opsaet.
 */
#include "modules/opgoerelse/forms/BilledStatusPanel.h"

#include <QPushButton>

#include "controls/Q27Form.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"

using namespace Q27Layout;

TBilledStatusPanel::TBilledStatusPanel(QObject *Owner)
{
    // The destructor still calls the controller, so it has to outlive this object.
    ocStatusOplysninger = new TKOVObjectController(Owner);
    ocStatusOplysninger->setObjectName(QStringLiteral("ocStatusOplysninger"));
    ocStatusOplysninger->SetKOVClassType<TStatusoplysningerStateCO>();
}

TBilledStatusPanel::~TBilledStatusPanel()
{
    // The controller lets go of the status before it is freed, so the fields are not left bound to
    // a dead object.
    ocStatusOplysninger->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FStatus);
}

TControl<TQ27Panel> TBilledStatusPanel::Beskrivelse(QPushButton *&Naeste)
{
    TKOVObjectController *oc = ocStatusOplysninger;
    // The fields bind by property name, so a property renamed in TStatusoplysningerStateCO has to
    // be renamed here too; the compiler does not check the strings.
    return Control(panStatus, "panStatus")
        .NoFrame()
        .Help(8010150)
        .Layout(Row({
            Field("Moms", Control(edTilstandMoms, "edTilstandMoms").Bind(oc, "tilstandMoms")),
            Field("Drift", Control(edTilstandDrift, "edTilstandDrift").Bind(oc, "tilstandDrift")),
            Field("Likviditet", Control(edTilstandLikv, "edTilstandLikv").Bind(oc, "tilstandLikv")),
            Field("Skat", Control(edTilstandSkat, "edTilstandSkat").Bind(oc, "tilstandSkat")),
            Field(QString::fromUtf8("Åbne kontroller"),
                Control(edAabneKontroller, "edAabneKontroller").Bind(oc, "aabneKontroller")),
            Field("Accepterede kontroller",
                Control(edAccepteredeKontroller, "edAccepteredeKontroller").Bind(oc, "accepteredeKontroller")),
            Field(
                QString::fromUtf8("Åbne notater"), Control(edAabneNotater, "edAabneNotater").Bind(oc, "aabneNotater")),
            Field("Accepterede notater",
                Control(edAccepteredeNotater, "edAccepteredeNotater").Bind(oc, "accepteredeNotater")),
            Field("Fejl kontroller", Control(edFejlKontroller, "edFejlKontroller").Bind(oc, "fejlKontroller")),
            Stretch(),
            Control(Naeste, "pbNaeste").Caption(QString::fromUtf8("N&æste")).Help(40030000).NoAutoDefault(),
        }));
}

void TBilledStatusPanel::Opsaet()
{
    // All nine fields are for display: read-only, and without focus so that Tab passes them by.
    for (TQ27ObjectEdit *felt : {edTilstandMoms, edTilstandDrift, edTilstandLikv, edTilstandSkat, edAabneKontroller,
             edAccepteredeKontroller, edAabneNotater, edAccepteredeNotater, edFejlKontroller}) {
        felt->setReadOnly(true);
        felt->setFocusPolicy(Qt::NoFocus);
        felt->setMaximumWidth(90);
    }
}

void TBilledStatusPanel::Smal()
{
    // Narrow variant. The four states keep at least 62 pixels, within the maximum of 90 that
    // Opsaet gives.
    for (QWidget *tilstand : {edTilstandMoms, edTilstandDrift, edTilstandLikv, edTilstandSkat})
        tilstand->setMinimumWidth(62);
    // Opsaet sets the maximum of these fields to 90, so calling it after this would undo the 36.
    for (QWidget *antal :
        {edAabneKontroller, edAccepteredeKontroller, edAabneNotater, edAccepteredeNotater, edFejlKontroller})
        antal->setMaximumWidth(36);
}

bool TBilledStatusPanel::Opdater(const QString &Kode, TfmErrorPanel *Panel)
{
    TSystemKlasse *system = SystemKlasse();
    TStatusoplysningerStateCO *status = nullptr;
    try {
        // When the call fails with EKOVSaveException, Vis is not reached and the status shown
        // before stays. Other exceptions pass on to the caller.
        status = MedGenforsoeg(
            [&] { return system->opgoerelseFacade()->hentStatusoplysninger(system->aktueltMedlem(), Kode); });
    } catch (const EKOVSaveException &E) {
        TfrmQ27::VisFejl(Panel, TfrmQ27::KaldetsFejl(E), nullptr, false);
        return false;
    }
    // True means that the call went through, not that there is a status: a null answer also comes
    // here and empties the fields.
    Vis(status);
    return true;
}

void TBilledStatusPanel::Vis(TStatusoplysningerStateCO *Status)
{
    // The new object is bound before the old one is freed, so the controller does not point to
    // freed memory in between. Status becomes the panel's own, released by the next Vis or the
    // destructor.
    ocStatusOplysninger->SetObject(Status);
    TKOVForretningsKlasse::Free(FStatus);
    FStatus = Status;
}

bool TBilledStatusPanel::HarTilstand() const
{
    // Blanks count as no state, so four texts of "  " give false, as does a missing status. The
    // counts of controls and notes play no part.
    return FStatus
        && (!FStatus->tilstandDrift().trimmed().isEmpty() || !FStatus->tilstandSkat().trimmed().isEmpty()
            || !FStatus->tilstandMoms().trimmed().isEmpty() || !FStatus->tilstandLikv().trimmed().isEmpty());
}
