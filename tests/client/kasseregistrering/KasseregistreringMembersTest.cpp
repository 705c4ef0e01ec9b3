// Every generated member of the module's client objects travels unchanged.

#include "client/StateCOTestUtil.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"

namespace KasseregistreringMembersTest {

TEST(KasseregistreringMembers, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(kasseregistrering::ClientClasses, kasseregistrering::ClientClassCount,
        [](const TKOVClass *Class, boost::json::object &Sample) {
            // A posting that shows the chart-of-accounts text keeps no text of its own.
            if (Class == TEksternposteringStateCO::StaticClass())
                Sample["tekstFraKontoplan"] = false;
            return std::vector<std::string>();
        });
}

} // namespace KasseregistreringMembersTest
