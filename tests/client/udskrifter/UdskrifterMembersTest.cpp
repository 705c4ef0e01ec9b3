// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"

namespace UdskrifterMembersTest {

TEST(UdskrifterMembers, EveryMemberTravels)
{
    // A document's size is held in 32 bits: the sample fits them (the low 32 bits have their own test).
    statecotests::ExpectMembersTravel(udskrifter::ClientClasses, udskrifter::ClientClassCount,
        [](const TKOVClass *Class, boost::json::object &Sample) {
            if (Class == TDialogueUdskriftStateCO::StaticClass())
                Sample["kiloBytes"] = 20;
            return std::vector<std::string>();
        });
}

} // namespace UdskrifterMembersTest
