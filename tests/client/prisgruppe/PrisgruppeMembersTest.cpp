// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"

namespace PrisgruppeMembersTest {

TEST(PrisgruppeMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(prisgruppe::ClientClasses, prisgruppe::ClientClassCount);
}

} // namespace PrisgruppeMembersTest
