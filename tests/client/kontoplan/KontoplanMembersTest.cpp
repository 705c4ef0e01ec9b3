// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_co.h"

namespace KontoplanMembersTest {

TEST(KontoplanMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(kontoplan::ClientClasses, kontoplan::ClientClassCount);
}

} // namespace KontoplanMembersTest
