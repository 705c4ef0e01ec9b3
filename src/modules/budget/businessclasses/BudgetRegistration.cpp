#include "modules/budget/businessclasses/BudgetRegistration.h"

#include "modules/budget/businessclasses/BudgetLinieStateCO.h"
#include "modules/budget/businessclasses/MuligeUdvaelgelsesKriterierStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBudgetClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TMuligeUdvaelgelsesKriterierStateCO>();
    RegisterStateClass<TBudgetLinieStateCO>();
}
