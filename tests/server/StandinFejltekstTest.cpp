// The system object's error texts against the stand-in while nobody is logged on: the server's Danish
// text of a demo area comes through a session of the service account, which is released afterwards.

#include <memory>

#include "StandinFixture.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"

namespace StandinTest {
namespace {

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

} // namespace
} // namespace StandinTest
