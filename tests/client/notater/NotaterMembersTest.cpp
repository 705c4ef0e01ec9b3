// Every generated member of the module's client objects travels unchanged. A note sends its account pair
// from its account number and its text from its lines (NotaterFacadeCOTest).

#include "client/StateCOTestUtil.h"
#include "interfaces/notater/dk_kov_q27_notater_co.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotaterRegistration.h"

namespace NotaterMembersTest {

TEST(NotaterMembers, EveryMemberTravels)
{
    RegisterNotaterClasses();
    statecotests::ExpectMembersTravel(
        notater::ClientClasses, notater::ClientClassCount, [](const TKOVClass *Class, boost::json::object &) {
            if (Class != TNotatStateCO::StaticClass())
                return std::vector<std::string>();
            return std::vector<std::string>{"notatkontoGrundkonto", "notatkontoSpecifikation", "notatTekst"};
        });
}

} // namespace NotaterMembersTest
