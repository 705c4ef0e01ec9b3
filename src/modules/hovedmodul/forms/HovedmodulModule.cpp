#include "modules/hovedmodul/forms/HovedmodulModule.h"

#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/forms/FGenopretEjendom.h"
#include "modules/main/forms/FMainForm.h"

void RegisterHovedmodulModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterHovedmodulClasses();

    // Closed properties: listed per district and restored.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmGenopretEjendom>());
}
