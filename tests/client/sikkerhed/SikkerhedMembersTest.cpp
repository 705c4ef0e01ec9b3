// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_co.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

namespace SikkerhedMembersTest {

TEST(SikkerhedMembers, EveryMemberTravels)
{
    // A user's load deciphers its ids, which its own code sends enciphered anew.
    statecotests::ExpectMembersTravel(sikkerhed::ClientClasses, sikkerhed::ClientClassCount,
        [](const TKOVClass *Class, boost::json::object &Sample) -> std::vector<std::string> {
            if (Class != TBrugerStateCO::StaticClass())
                return {};
            Sample["kredsID"] = TSikkerhedFacadeCO::EnCryptString(QStringLiteral("DLB04")).toStdString();
            Sample["brugerID"] = TSikkerhedFacadeCO::EnCryptString(QStringLiteral("DEMO")).toStdString();
            return {"kredsID", "brugerID"};
        });
}

} // namespace SikkerhedMembersTest
