/*
 * Registers the client classes of the remarks module and then its facade, once however often it is
 * called.
 */
#include "modules/bemerkninger/businessclasses/BemerkningerRegistration.h"

#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBemerkningerClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registrations, so a nested call returns at once.
    done = true;

    RegisterClientClasses(bemerkninger::ClientClasses, bemerkninger::ClientClassCount);
    RegisterClass(TBemerkningerFacadeCO::StaticClass());
}
