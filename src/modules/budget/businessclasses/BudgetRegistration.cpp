/*
 * Registers the budget client classes, then links definition lines and their intervals from both
 * ends; repeated calls do nothing.
 */
#include "modules/budget/businessclasses/BudgetRegistration.h"

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "kovtools/KOVAssociationBroker.h"
#include "modules/budget/businessclasses/BudgetDefLinieIntervalStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBudgetClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work starts, so a nested call returns at once and a registration that raises
    // is not tried again by a later call.
    done = true;

    RegisterClientClasses(budget::ClientClasses, budget::ClientClassCount);
    // A definition line's intervals are the intervals whose "budgetDefLinie" is the line.
    AssociationBroker()->RegisterAssociation(TBudgetDefLinieIntervalStateCO::StaticClass(),
        QStringLiteral("budgetDefLinie"), TBudgetDefLinieStateCO::StaticClass(), QString());
    // The same link seen from the line: its interval list is paired with the property registered
    // above.
    AssociationBroker()->RegisterAssociation(TBudgetDefLinieStateCO::StaticClass(),
        QStringLiteral("budgetDefLinieIntervaller"), TBudgetDefLinieIntervalStateCO::StaticClass(),
        QStringLiteral("budgetDefLinie"));
}
