// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"

namespace OpgoerelseadminMembersTest {

TEST(OpgoerelseadminMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(opgoerelseadmin::ClientClasses, opgoerelseadmin::ClientClassCount);
}

} // namespace OpgoerelseadminMembersTest
