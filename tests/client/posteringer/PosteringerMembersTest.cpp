// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"

namespace PosteringerMembersTest {

TEST(PosteringerMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(posteringer::ClientClasses, posteringer::ClientClassCount);
}

} // namespace PosteringerMembersTest
