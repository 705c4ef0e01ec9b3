// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"

namespace OpsaetningMembersTest {

TEST(OpsaetningMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(opsaetning::ClientClasses, opsaetning::ClientClassCount);
}

} // namespace OpsaetningMembersTest
