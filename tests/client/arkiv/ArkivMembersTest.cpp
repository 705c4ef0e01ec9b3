// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_co.h"

namespace ArkivMembersTest {

TEST(ArkivMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(arkiv::ClientClasses, arkiv::ClientClassCount);
}

} // namespace ArkivMembersTest
