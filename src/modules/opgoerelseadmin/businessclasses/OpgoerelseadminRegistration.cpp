#include "modules/opgoerelseadmin/businessclasses/OpgoerelseadminRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelseadmin/businessclasses/BilledPlaceringStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"

void RegisterOpgoerelseadminClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClass(TOpgoerelseAdminFacadeCO::StaticClass());
    RegisterStateClass<TBilledPlaceringStateCO>();
}
