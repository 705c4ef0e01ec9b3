// The archive consent against the stand-in: Østergård (10001) holds consent 1510 for its SE number,
// Vestergård (10002) none.

#include <memory>

#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kasseregistrering/controlclasses/SamtykkeController.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace SamtykkeControllerStandinTest {

// Logs on as the demo user, opens two properties in turn and compares the consent controller's
// answer for each with the expected one. HarSamtykke takes no argument, so the property has to be
// opened first.
class SamtykkeControllerStandinTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterModules();
        StandinTest::SetUp();
    }
};

TEST_F(SamtykkeControllerStandinTest, OnlyThePropertyThatHoldsTheConsentHasIt)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    FSystem->SetUserName(QStringLiteral("DEMO"));
    // A null result means the logon succeeded; otherwise the unique_ptr frees the returned error.
    const std::unique_ptr<TKOVError> fejl(FSystem->sikkerhedFacade()->logPaa(0, false));
    ASSERT_FALSE(fejl);
    // 31 December of the demo year: the first argument counts years back, so 1 would give last
    // year's.
    FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    const struct
    {
        int Ejendom;
        bool Samtykke;
    } cases[] = {{10001, true}, {10002, false}};
    // The property with consent comes first, so an answer carried over from it would fail on
    // 10002.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Ejendom);
        FSystem->OpenMember(4, c.Ejendom, false);
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        EXPECT_EQ(TSamtykkeController::Instans().HarSamtykke(), c.Samtykke);
    }
}

} // namespace SamtykkeControllerStandinTest
} // namespace StandinTest
