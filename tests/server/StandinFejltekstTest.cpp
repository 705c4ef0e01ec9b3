// The system object's error texts against the stand-in while nobody is logged on: the server's Danish
// text of a demo area comes through a session of the service account, which is released afterwards.

#include <memory>
#include <vector>

#include "StandinFixture.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"

namespace StandinTest {
namespace StandinFejltekstTest {

class StandinFejltekstTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        StandinTest::SetUp();
    }
};

TEST_F(StandinFejltekstTest, ADemoAreasCodeGetsItsDanishTextWhileNobodyIsLoggedOn)
{
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FSystem->SetPassWord(QStringLiteral("demo"));
    ASSERT_FALSE(FSystem->LoggetPaa());

    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 1001004, QString()));
    FSystem->GetErrorText(error.get());
    EXPECT_EQ(error->Text(), QStringLiteral("Adgangskoden er udløbet.\rVælg en ny adgangskode, før du fortsætter."));

    EXPECT_FALSE(FSystem->LoggetPaa());
    EXPECT_TRUE(FSystem->GetSessionCookie().isEmpty());
    EXPECT_EQ(FSystem->UserName(), QStringLiteral("DEMO"));
    EXPECT_EQ(FSystem->PassWord(), QStringLiteral("demo"));
    EXPECT_EQ(FConnects, 0) << "the user's own log-on is not used";
    const QString log
        = FServer->WaitForLog([](const QString &Log) { return Log.contains(QStringLiteral(" Session.release ")); });
    EXPECT_TRUE(log.contains(QStringLiteral(" SessionBroker.createTimeOutSession "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(" Session.release "))) << log.toStdString();

    // The area is cached: a second code of it needs no session.
    std::unique_ptr<TKOVError> second(TKOVError::CreateCode(QString(), 1001001, QString()));
    FSystem->GetErrorText(second.get());
    EXPECT_EQ(second->Text(), QStringLiteral("Brugeren er ikke kendt."));
    EXPECT_EQ(FServer->Log().count(QStringLiteral(" SessionBroker.createTimeOutSession ")), 1);
}

// Each code that the log-on, the task selection (with the refresh of touched data it offers at log-on)
// and the cash book can show has its text in the demo data.
TEST_F(StandinFejltekstTest, EveryCodeTheFirstScreensCanShowHasADemoText)
{
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FSystem->SetPassWord(QStringLiteral("demo"));
    const struct
    {
        const char *Skaerm;
        std::vector<int> Koder;
    } skaerme[] = {
        {"log-on", {1201013, 1201032, 1201033, 1201038, 1201040, 1201045, 1202080, 1202086}},
        {"task selection",
            {1201035, 1501001, 1501003, 1501011, 1501012, 1501022, 1501031, 1501040, 1501050, 1501054, 1501072, 1501073,
                1501074, 1501077, 1501090, 1501104, 1501222, 1501240, 1501242, 1501244}},
        {"refresh of touched data", {1501060}},
        {"cash book",
            {1100045, 1501061, 1610112, 1610113, 1610116, 1610127, 1610184, 1610199, 1610210, 1610882, 1610883}},
    };
    for (const auto &s : skaerme) {
        SCOPED_TRACE(s.Skaerm);
        for (const int kode : s.Koder) {
            std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), kode, QString()));
            FSystem->GetErrorText(error.get());
            EXPECT_FALSE(error->Text().isEmpty()) << kode;
            EXPECT_FALSE(error->Text().contains(QStringLiteral("ikke defineret"))) << error->Text().toStdString();
        }
    }
}

} // namespace StandinFejltekstTest
} // namespace StandinTest
