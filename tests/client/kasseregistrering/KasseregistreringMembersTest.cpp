// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"

TEST(KasseregistreringMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(kasseregistrering::ClientClasses, kasseregistrering::ClientClassCount);
}
