#include "modules/kasseregistrering/forms/KasseregistreringModule.h"

#include "controls/Q27Form.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/forms/FPrimoSaldi.h"

void RegisterKasseregistreringModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKasseregistreringClasses();

    // Periods and opening balances.
    RegistrerForm<TfrmPrimosaldi>(30, 30);
}
