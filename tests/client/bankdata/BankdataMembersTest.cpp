// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_co.h"

namespace BankdataMembersTest {

TEST(BankdataMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(bankdata::ClientClasses, bankdata::ClientClassCount);
}

} // namespace BankdataMembersTest
