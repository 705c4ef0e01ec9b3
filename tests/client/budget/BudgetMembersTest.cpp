// Every generated member of the budget module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "modules/budget/businessclasses/BudgetKopiStateCO.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"

namespace BudgetMembersTest {

// Samples that the classes' own rules give back as they came: a unit-calculation line's old account is the
// one it was loaded with, a copy sends the last year it shows.
std::vector<std::string> PrepareBudgetSample(const TKOVClass *Class, boost::json::object &Sample)
{
    if (Class == TEnhedsKalkuleLinieStateCO::StaticClass()) {
        Sample["kontoGrundOld"] = Sample.at("kontoGrund");
        Sample["kontoSpecOld"] = Sample.at("kontoSpec");
    } else if (Class == TBudgetKopiStateCO::StaticClass()) {
        Sample["visTilaar"] = Sample.at("tilaar");
    }
    return {};
}

TEST(BudgetMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(budget::ClientClasses, budget::ClientClassCount, &PrepareBudgetSample);
}

} // namespace BudgetMembersTest
