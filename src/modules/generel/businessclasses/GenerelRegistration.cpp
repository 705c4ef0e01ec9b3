#include "modules/generel/businessclasses/GenerelRegistration.h"

#include "modules/generel/businessclasses/PeriodeStateCO.h"

void RegisterGenerelClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClass(TPeriodeStateCO::StaticClass());
    TKOVCorbaObject::RegisterServerClass(TPeriodeStateCO::StaticClass(), TPeriodeStateCO::ServerName);
}
