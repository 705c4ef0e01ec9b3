/*
 * Registers the module's classes: first those of the generated table, then the line class, under
 * its server name too, and last the facade. A static flag makes every later call return without
 * registering again.
 */
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"

#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"

void RegisterSupplerendeoplysningerClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registrations, so a call made while they run returns at once.
    done = true;

    RegisterClientClasses(supplerendeoplysninger::ClientClasses, supplerendeoplysninger::ClientClassCount);
    // The line mirrors a value that never travels on its own, so it has no generated members.
    RegisterClass(TSupplerendeOplysningBatchCO::StaticClass());
    TKOVCorbaObject::RegisterServerClass(
        TSupplerendeOplysningBatchCO::StaticClass(), TSupplerendeOplysningBatchCO::ServerName);
    RegisterClass(TSupplerendeOplysningerFacadeCO::StaticClass());
}
