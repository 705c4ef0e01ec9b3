// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_co.h"

TEST(SikkerhedMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(sikkerhed::ClientClasses, sikkerhed::ClientClassCount);
}
