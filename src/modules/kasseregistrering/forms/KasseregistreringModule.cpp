#include "modules/kasseregistrering/forms/KasseregistreringModule.h"

#include "controls/Q27Form.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/forms/FIndstillinger.h"

void RegisterKasseregistreringModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKasseregistreringClasses();

    // Every user may look at his settings.
    RegistrerForm<TfrmIndstillinger>(-1, -1);
}
