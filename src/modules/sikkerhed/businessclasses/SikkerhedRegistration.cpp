/*
 * Registers the security module's client classes, then its facade class; a static flag turns each
 * call after the first into a no-op.
 */
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

void RegisterSikkerhedClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(sikkerhed::ClientClasses, sikkerhed::ClientClassCount);
    RegisterClass(TSikkerhedFacadeCO::StaticClass());
}
