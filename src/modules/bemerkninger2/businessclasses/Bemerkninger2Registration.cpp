/*
 * Registers the module's client classes and then its facade class, once per process however often
 * it is called.
 */
#include "modules/bemerkninger2/businessclasses/Bemerkninger2Registration.h"

#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBemerkninger2Classes()
{
    static bool done = false;
    if (done)
        return;
    // Set before registering, so a nested call returns at once.
    done = true;

    RegisterClientClasses(bemerkninger2::ClientClasses, bemerkninger2::ClientClassCount);
    RegisterClass(TBemerkninger2FacadeCO::StaticClass());
}
