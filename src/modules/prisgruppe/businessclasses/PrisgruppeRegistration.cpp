/*
 * Registers the price-group module's client classes and then its facade, once per run: a static
 * flag turns later calls into no-ops.
 */
#include "modules/prisgruppe/businessclasses/PrisgruppeRegistration.h"

#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"

void RegisterPrisgruppeClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(prisgruppe::ClientClasses, prisgruppe::ClientClassCount);
    RegisterClass(TPrisgruppeFacadeCO::StaticClass());
}
