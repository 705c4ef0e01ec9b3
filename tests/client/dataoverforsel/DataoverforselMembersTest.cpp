// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_co.h"

namespace DataoverforselMembersTest {

TEST(DataoverforselMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(dataoverforsel::ClientClasses, dataoverforsel::ClientClassCount);
}

} // namespace DataoverforselMembersTest
