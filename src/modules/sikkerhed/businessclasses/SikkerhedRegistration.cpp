#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"
#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"
#include "modules/sikkerhed/businessclasses/LogonInfoStateCO.h"
#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"
#include "modules/sikkerhed/businessclasses/ServiceStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

void RegisterSikkerhedClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TServiceStateCO>();
    RegisterStateClass<TBrugerStateCO>();
    RegisterStateClass<TKredsoplysningerStateCO>();
    RegisterStateClass<TLogonInfoStateCO>();
    RegisterStateClass<TBrugerLegaliseringStateCO>();
    RegisterStateClass<TNyEjendomStateCO>();
    RegisterStateClass<TLandmandsbrugertypeStateCO>();
    RegisterClass(TSikkerhedFacadeCO::StaticClass());
}
