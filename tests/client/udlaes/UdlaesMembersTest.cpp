// Every generated member of the module's client objects, the debit/credit export's among them, travels
// unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_co.h"
#include "modules/udlaes/businessclasses/UdlaesRegistration.h"

namespace UdlaesMembersTest {

TEST(UdlaesMembers, EveryMemberTravels)
{
    RegisterUdlaesClasses();
    statecotests::ExpectMembersTravel(udlaes::ClientClasses, udlaes::ClientClassCount);
    statecotests::ExpectMembersTravel(udlaesdebetkredit::ClientClasses, udlaesdebetkredit::ClientClassCount);
}

} // namespace UdlaesMembersTest
