// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_co.h"

namespace OpgoerelseMembersTest {

TEST(OpgoerelseMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(opgoerelse::ClientClasses, opgoerelse::ClientClassCount);
}

} // namespace OpgoerelseMembersTest
