#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"

void RegisterOpgoerelsebillederClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TOpgoerelseStateCO>();
    RegisterStateClass<TBundledCallsInStateCO>();
    RegisterStateClass<TBundledCallsInOutStateCO>();
    RegisterStateClass<TBundledCallsOutStateCO>();
    RegisterClass(TOpgoerelseBillederFacadeCO::StaticClass());
}
