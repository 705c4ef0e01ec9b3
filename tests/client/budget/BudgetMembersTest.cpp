// Every generated member of the budget module's client objects travels unchanged.

#include <string>
#include <vector>

#include "client/StateCOTestUtil.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "modules/budget/businessclasses/BudgetKopiStateCO.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"

namespace BudgetMembersTest {

// Samples that the classes' own rules give back as they came. An enumeration the client does not carry
// must still arrive: it gets its first value, which the object sends back as 0. A unit-calculation line's
// old account is the one it was loaded with, a copy sends the last year it shows.
std::vector<std::string> PrepareBudgetSample(const TKOVClass *Class, boost::json::object &Sample)
{
    for (std::size_t c = 0; c < budget::ClientClassCount; ++c) {
        const TClientClassMembers &cls = budget::ClientClasses[c];
        if (cls.Class() != Class)
            continue;
        for (std::size_t k = 0; k < cls.Type->Struct->MemberCount; ++k) {
            const TWireMember &m = cls.Type->Struct->Members[k];
            if (m.Type->Kind == TWireKind::Enum && !Sample.contains(m.Key))
                Sample[m.Key] = boost::json::object{{"value", 0}};
        }
    }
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
