// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"

namespace GenerelMembersTest {

TEST(GenerelMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(generel::ClientClasses, generel::ClientClassCount);
}

} // namespace GenerelMembersTest
