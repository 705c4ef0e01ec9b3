/*
 * Registers the facade's class once; a static flag, set before the registration, turns later calls
 * away.
 */
#include "modules/integration/businessclasses/IntegrationRegistration.h"

#include "modules/integration/businessclasses/IntegrationFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterIntegrationClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClass(TIntegrationFacadeCO::StaticClass());
}
