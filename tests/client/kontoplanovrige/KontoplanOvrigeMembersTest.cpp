// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"

namespace KontoplanOvrigeMembersTest {

TEST(KontoplanOvrigeMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(kontoplanovrige::ClientClasses, kontoplanovrige::ClientClassCount);
}

} // namespace KontoplanOvrigeMembersTest
