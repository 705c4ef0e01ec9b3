#include "modules/kasseregistrering/forms/KasseregistreringModule.h"

#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/main/forms/FMainForm.h"

void RegisterKasseregistreringModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKasseregistreringClasses();

    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKasseregistrering>());
    RegistrerForm<TfrmKasseregistrering>(90, 90);
}
