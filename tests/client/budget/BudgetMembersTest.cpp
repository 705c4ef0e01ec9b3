// Every generated member of the budget module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"

namespace BudgetMembersTest {

TEST(BudgetMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(budget::ClientClasses, budget::ClientClassCount);
}

} // namespace BudgetMembersTest
