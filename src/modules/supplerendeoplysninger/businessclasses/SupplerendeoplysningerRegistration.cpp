#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"

#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterSupplerendeoplysningerClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(supplerendeoplysninger::ClientClasses, supplerendeoplysninger::ClientClassCount);
}
