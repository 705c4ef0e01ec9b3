#include "modules/prisgruppe/businessclasses/PrisgruppeRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/prisgruppe/businessclasses/KonteringOverskriftStateCO.h"
#include "modules/prisgruppe/businessclasses/KonteringStateCO.h"
#include "modules/prisgruppe/businessclasses/MuligeFormlerStateCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeOverskriftStateCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"

void RegisterPrisgruppeClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TPrisgruppeStateCO>();
    RegisterStateClass<TKonteringStateCO>();
    RegisterStateClass<TPrisgruppeOverskriftStateCO>();
    RegisterStateClass<TKonteringOverskriftStateCO>();
    RegisterStateClass<TMuligeFormlerStateCO>();
    RegisterClass(TPrisgruppeFacadeCO::StaticClass());
}
