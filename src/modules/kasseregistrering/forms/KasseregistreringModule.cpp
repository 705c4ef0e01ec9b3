#include "modules/kasseregistrering/forms/KasseregistreringModule.h"

#include "controls/Q27Form.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/forms/FIndstillinger.h"
#include "modules/kasseregistrering/forms/FLaas.h"
#include "modules/kasseregistrering/forms/FOphaevAfstem.h"
#include "modules/kasseregistrering/forms/FTjek.h"

void RegisterKasseregistreringModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKasseregistreringClasses();

    // Every user may look at his settings.
    RegistrerForm<TfrmIndstillinger>(-1, -1);

    // Check and the undoing of a reconciliation, and lock for a narrower group of users.
    RegistrerForm<TfrmTjek>(90, 90);
    RegistrerForm<TfrmLaas>(85, 85);
    RegistrerForm<TfrmOphaevAfstem>(90, 90);
}
