// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_co.h"

namespace KontokoblingerMembersTest {

TEST(KontokoblingerMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(kontokoblinger::ClientClasses, kontokoblinger::ClientClassCount);
}

} // namespace KontokoblingerMembersTest
