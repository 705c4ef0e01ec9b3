/*
 * Registers the classes of a counted table, then the facade class by a call of its own.
 */
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterHovedmodulClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before registering, so a nested call returns at once.
    done = true;

    RegisterClientClasses(hovedmodul::ClientClasses, hovedmodul::ClientClassCount);
    RegisterClass(TStamoplysningerFacadeCO::StaticClass());
}
