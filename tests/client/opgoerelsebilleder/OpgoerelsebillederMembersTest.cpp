// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"

TEST(OpgoerelsebillederMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(opgoerelsebilleder::ClientClasses, opgoerelsebilleder::ClientClassCount);
}
