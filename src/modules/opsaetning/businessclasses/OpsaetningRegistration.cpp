/*
 * Registers the client classes of the setup module and then its facade class, at most once per
 * run.
 */
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"

#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"

void RegisterOpsaetningClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before registering, so a nested call returns at once.
    done = true;

    RegisterClientClasses(opsaetning::ClientClasses, opsaetning::ClientClassCount);
    RegisterClass(TOpsaetningFacadeCO::StaticClass());
}
