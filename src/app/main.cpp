#include <QApplication>

#include "controls/Q27ChromiumController.h"
#include "controls/Q27ControlsRegistration.h"
#include "modules/arkiv/businessclasses/ArkivRegistration.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingerRegistration.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeRegistration.h"
#include "modules/main/Q27Application.h"
#include "modules/main/forms/FNoConnection.h"
#include "modules/main/forms/FOpgavevalg.h"
#include "modules/main/forms/Q27Main.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"
#include "modules/userassistance/businessclasses/UserassistanceRegistration.h"

int main(int argc, char *argv[])
{
    // The browser engine is configured before anything touches it.
    TQ27ChromiumController::Initialiser();
    // It catches what event handlers let out and passes it to the unhandled-exception handling.
    TQ27Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Q27"));
    QApplication::setApplicationVersion(QStringLiteral(Q27_VERSION));

    // Classes and process-wide objects of the framework and the product, before anything else.
    RegisterControlsClasses();
    RegisterHovedmodulClasses();
    RegisterGenerelClasses();
    RegisterSikkerhedClasses();
    RegisterOpsaetningClasses();
    RegisterKontoplanClasses();
    RegisterKontoplanOvrigeClasses();
    RegisterUserassistanceClasses();
    RegisterOpgoerelseClasses();
    RegisterOpgoerelsebillederClasses();
    RegisterPosteringerClasses();
    RegisterBestillingsmodulClasses();
    RegisterFaktureringClasses();
    RegisterKasseregistreringClasses();
    RegisterKontokoblingerClasses();
    RegisterArkivClasses();
    // The start module of the main window.
    RegistrerOpgavevalg();
    TfrmNoConnection::Install();

    return Q27Main(QApplication::arguments().mid(1));
}
