#include "modules/budget/businessclasses/BudgetRegistration.h"

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBudgetClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(budget::ClientClasses, budget::ClientClassCount);
}
