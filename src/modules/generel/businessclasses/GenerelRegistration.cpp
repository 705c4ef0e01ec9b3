#include "modules/generel/businessclasses/GenerelRegistration.h"

#include "modules/generel/businessclasses/PeriodeStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterGenerelClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TPeriodeStateCO>();
}
