// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"

namespace SupplerendeoplysningerMembersTest {

TEST(SupplerendeoplysningerMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(supplerendeoplysninger::ClientClasses, supplerendeoplysninger::ClientClassCount);
}

} // namespace SupplerendeoplysningerMembersTest
