// Every generated member of the module's client object travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/lagereksport/dk_kov_q27_lagereksport_co.h"
#include "modules/lagereksport/businessclasses/LagereksportRegistration.h"

TEST(LagereksportMembers, EveryMemberTravels)
{
    RegisterLagereksportClasses();
    statecotests::ExpectMembersTravel(lagereksport::ClientClasses, lagereksport::ClientClassCount);
}
