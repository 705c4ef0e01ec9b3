#include "modules/kasseregistrering/forms/KasseregistreringModule.h"

#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"

void RegisterKasseregistreringModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKasseregistreringClasses();
}
