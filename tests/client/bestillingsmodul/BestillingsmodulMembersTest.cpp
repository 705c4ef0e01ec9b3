// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"

namespace BestillingsmodulMembersTest {

TEST(BestillingsmodulMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(bestillingsmodul::ClientClasses, bestillingsmodul::ClientClassCount);
}

} // namespace BestillingsmodulMembersTest
