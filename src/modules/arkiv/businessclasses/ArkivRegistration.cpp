/*
 * Registers the archive's client classes and then its facade class, once per run: a static flag
 * makes later calls return at once.
 */
#include "modules/arkiv/businessclasses/ArkivRegistration.h"

#include "interfaces/arkiv/dk_kov_q27_arkiv_co.h"
#include "modules/arkiv/businessclasses/ArkivFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterArkivClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(arkiv::ClientClasses, arkiv::ClientClassCount);
    RegisterClass(TArkivFacadeCO::StaticClass());
}
