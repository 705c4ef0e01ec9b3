/*
 * Registers the stock-line client classes and then the stock-export facade; the static flag is set
 * first, so a repeated call returns at once.
 */
#include "modules/lagereksport/businessclasses/LagereksportRegistration.h"

#include "interfaces/lagereksport/dk_kov_q27_lagereksport_co.h"
#include "modules/lagereksport/businessclasses/LagerEksportFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterLagereksportClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(lagereksport::ClientClasses, lagereksport::ClientClassCount);
    RegisterClass(TLagerEksportFacadeCO::StaticClass());
}
