// Every generated member of the module's client objects travels unchanged. The customer search and the
// follow-up's send their account range from their two account numbers, not from the four parts
// (KundeVareStateCOTest, KundeOpfoelgningSoegeParamStateCOTest); a form's status is derived from its kind
// and state (BlanketStateCOTest).

#include "client/StateCOTestUtil.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_co.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"

namespace FaktureringMembersTest {

TEST(FaktureringMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(fakturering::ClientClasses, fakturering::ClientClassCount,
        [](const TKOVClass *Class, boost::json::object &Sample) {
            // The sample's form is posted, sent by e-invoice and sent.
            if (Class == TBlanketStateCO::StaticClass())
                Sample["status"] = "Sendt";
            if (Class != TKundeSoegeParamStateCO::StaticClass()
                && Class != TKundeOpfoelgningSoegeParamStateCO::StaticClass())
                return std::vector<std::string>();
            return std::vector<std::string>{"kontoGrundFra", "kontoSpecFra", "kontoGrundTil", "kontoSpecTil"};
        });
}

} // namespace FaktureringMembersTest
