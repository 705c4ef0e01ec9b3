/*
 * Makes the module's client classes and its facade known to the class registry; repeated calls
 * return at once.
 */
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBestillingsmodulClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before registering, so a call made during the registration returns too.
    done = true;

    RegisterClientClasses(bestillingsmodul::ClientClasses, bestillingsmodul::ClientClassCount);
    RegisterClass(TBestillingsModulFacadeCO::StaticClass());
}
