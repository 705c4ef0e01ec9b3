// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "modules/efaktura/businessclasses/EfakturaRegistration.h"

namespace EfakturaMembersTest {

TEST(EfakturaMembers, EveryMemberTravels)
{
    RegisterEfakturaClasses();
    statecotests::ExpectMembersTravel(efaktura::ClientClasses, efaktura::ClientClassCount);
}

} // namespace EfakturaMembersTest
