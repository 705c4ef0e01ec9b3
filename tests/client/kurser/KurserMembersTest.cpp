// Every generated member of the module's client object travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/kurser/dk_kov_q27_kurser_co.h"
#include "modules/kurser/businessclasses/KurserRegistration.h"

namespace KurserMembersTest {

TEST(KurserMembers, EveryMemberTravels)
{
    RegisterKurserClasses();
    statecotests::ExpectMembersTravel(kurser::ClientClasses, kurser::ClientClassCount);
}

} // namespace KurserMembersTest
