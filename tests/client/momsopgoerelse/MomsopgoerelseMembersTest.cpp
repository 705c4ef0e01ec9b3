// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "modules/momsopgoerelse/businessclasses/MomsopgoerelseRegistration.h"

namespace MomsopgoerelseMembersTest {

TEST(MomsopgoerelseMembers, EveryMemberTravels)
{
    RegisterMomsopgoerelseClasses();
    statecotests::ExpectMembersTravel(momsopgoerelse::ClientClasses, momsopgoerelse::ClientClassCount);
}

} // namespace MomsopgoerelseMembersTest
