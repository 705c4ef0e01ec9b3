#include "modules/kasseregistrering/forms/KasseregistreringModule.h"

#include "controls/Q27Form.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/forms/FIndstillinger.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/FPeriodeDialog.h"
#include "modules/main/forms/FMainForm.h"

void RegisterKasseregistreringModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKasseregistreringClasses();

    // Every user may look at his settings.
    RegistrerForm<TfrmIndstillinger>(-1, -1);
    RegistrerForm<TfrmKontokort>(90, 90);
    RegistrerForm<TfrmPeriodeDialog>(99, 90);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKontokort>());
}
