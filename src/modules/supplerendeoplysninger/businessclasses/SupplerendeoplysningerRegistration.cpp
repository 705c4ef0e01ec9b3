#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/supplerendeoplysninger/businessclasses/LandslogStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/LandsloglinieStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/MasterStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"

void RegisterSupplerendeoplysningerClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TSupplerendeOplysningerParamStateCO>();
    RegisterStateClass<TLandslogStateCO>();
    RegisterStateClass<TLandsloglinieStateCO>();
    RegisterStateClass<TMasterStateCO>();
}
