// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_co.h"

TEST(FaktureringMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(fakturering::ClientClasses, fakturering::ClientClassCount);
}
