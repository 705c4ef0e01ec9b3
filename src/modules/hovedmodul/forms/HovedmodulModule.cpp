#include "modules/hovedmodul/forms/HovedmodulModule.h"

#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"

void RegisterHovedmodulModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterHovedmodulClasses();
}
