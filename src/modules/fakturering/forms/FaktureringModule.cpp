#include "modules/fakturering/forms/FaktureringModule.h"

#include "controls/Q27Form.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/forms/FIndlaesLogo.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"

void RegisterFaktureringModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterFaktureringClasses();
    ModulTjenester().VisIndlaesLogo = VisIndlaesLogo;
    RegistrerForm<TfrmIndlaesLogo>(98, 98);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmIndlaesLogo>());
}
