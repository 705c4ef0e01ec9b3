/*
 * Makes the module's client classes and its server facade known to the class registry; a static
 * flag lets repeated calls pass without registering them twice.
 */
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"

void RegisterPosteringerClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(posteringer::ClientClasses, posteringer::ClientClassCount);
    RegisterClass(TPosteringerFacadeCO::StaticClass());
}
