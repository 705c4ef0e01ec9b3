#include "modules/kontokoblinger/businessclasses/KontokoblingerRegistration.h"

#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"
#include "modules/kontokoblinger/businessclasses/KoblingRegistreringStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterKontokoblingerClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TKontokoblingStateCO>();
    RegisterStateClass<TKoblingDetailStateCO>();
    RegisterStateClass<TKoblingRegistreringStateCO>();
    RegisterClass(TKontoKoblingerFacadeCO::StaticClass());
}
