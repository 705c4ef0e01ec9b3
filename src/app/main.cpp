#include <QApplication>

#include "controls/Q27ChromiumController.h"
#include "controls/Q27ControlsRegistration.h"
#include "kovtools/KOVForm.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeRegistration.h"
#include "modules/main/FMainForm.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"

int main(int argc, char *argv[])
{
    // The browser engine is configured before anything touches it.
    TQ27ChromiumController::Initialiser();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Q27"));
    QApplication::setApplicationVersion(QStringLiteral(Q27_VERSION));

    // Classes and process-wide objects of the framework and the product, before anything else.
    RegisterControlsClasses();
    RegisterHovedmodulClasses();
    RegisterSikkerhedClasses();
    RegisterOpsaetningClasses();
    RegisterKontoplanClasses();
    RegisterKontoplanOvrigeClasses();

    // Without its browser engine the client cannot log on; the controller has said why.
    if (!TQ27ChromiumController::StartHovedproces())
        return 1;

    TfrmMainForm mainForm;
    SetApplicationMainForm(&mainForm);
    mainForm.show();
    return app.exec();
}
