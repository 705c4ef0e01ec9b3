// Every generated member of the control module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"

namespace KontrolMembersTest {

TEST(KontrolMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(kontrol::ClientClasses, kontrol::ClientClassCount);
}

} // namespace KontrolMembersTest
