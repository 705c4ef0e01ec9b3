#include "modules/kurser/businessclasses/KurserRegistration.h"

#include "modules/kurser/businessclasses/KursFacadeCO.h"
#include "modules/kurser/businessclasses/PapirStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterKurserClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TPapirStateCO>();
    RegisterClass(TKursFacadeCO::StaticClass());
}
