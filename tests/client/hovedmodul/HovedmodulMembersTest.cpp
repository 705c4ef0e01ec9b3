// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"

namespace HovedmodulMembersTest {

TEST(HovedmodulMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(hovedmodul::ClientClasses, hovedmodul::ClientClassCount);
}

} // namespace HovedmodulMembersTest
