#include "modules/main/forms/Modules.h"

#include "controls/Q27Form.h"
#include "modules/ModuleSteps.h"
#include "modules/main/forms/MainModule.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"

void RegisterModules()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterModuleSteps();
    RegisterMainModule();
    // The task selection is the main window's start module.
    RegistrerOpgavevalg();
    // Every screen has registered its access levels by now; a form class without one is open to every
    // user type, which debug builds point out.
    AdvarOmFormKlasserUdenAdgang();
}
