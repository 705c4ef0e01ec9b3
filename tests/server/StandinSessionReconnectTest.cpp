// The system object's own session code against the real stand-in: Connect logs on with the stored
// credentials and checks the version, and a session the restarted server no longer knows is opened
// anew once while the caller repeats its call.

#include "StandinFixture.h"
#include "common/ExceptionText.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"

namespace StandinTest {
namespace StandinSessionReconnectTest {

class StandinSessionReconnectTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        // The system object's own session start, not the fixture's.
        FSystem->SetConnectHandler(nullptr);
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSystem->SetPassWord(QStringLiteral("demo"));
    }

    int Fejl(const QString &Tekst) const
    {
        return int(Count("SELECT count(*) FROM klient_fejl WHERE tekst = ?1", Tekst));
    }
};

TEST_F(StandinSessionReconnectTest, ConnectLogsOnWithTheStoredCredentialsAndFindsTheVersionRequired)
{
    FSystem->Connect(false);
    EXPECT_TRUE(FSystem->LoggetPaa());
    EXPECT_TRUE(FSystem->versionTjekket());
    EXPECT_FALSE(FSystem->GetSessionCookie().isEmpty());
    FSystem->stamoplysningerFacade()->logMirtaKlientFejl(QStringLiteral("logget på"));
    EXPECT_EQ(Fejl(QStringLiteral("logget på")), 1);

    // A wrong password is the server's refusal, and nobody is logged on.
    FSystem->SetPassWord(QStringLiteral("forkert"));
    EXPECT_THROW(FSystem->Connect(false), Exception);
    EXPECT_FALSE(FSystem->LoggetPaa());
}

TEST_F(StandinSessionReconnectTest, ADroppedSessionIsOpenedAgainOnceAndTheCallRepeated)
{
    FSystem->Connect(true);
    FSystem->stamoplysningerFacade()->logMirtaKlientFejl(QStringLiteral("før genstart"));
    const QString foer = FSystem->GetSessionCookie();

    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0) << FServer->Log().toStdString();
    ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Log().toStdString();

    EXPECT_EQ(ClassAndMessageOf(
                  [this] { FSystem->stamoplysningerFacade()->logMirtaKlientFejl(QStringLiteral("efter genstart")); }),
        QStringLiteral("EReconnected: Reconnected"));
    EXPECT_TRUE(FSystem->LoggetPaa());
    const QString efter = FSystem->GetSessionCookie();
    EXPECT_FALSE(efter.isEmpty());
    EXPECT_NE(efter, foer);
    EXPECT_EQ(Fejl(QStringLiteral("efter genstart")), 0) << "the refused call was not carried out";

    FSystem->stamoplysningerFacade()->logMirtaKlientFejl(QStringLiteral("efter genstart"));
    EXPECT_EQ(FSystem->GetSessionCookie(), efter) << "one new session, not one per call";
    EXPECT_EQ(Fejl(QStringLiteral("efter genstart")), 1);
    EXPECT_EQ(Fejl(QStringLiteral("før genstart")), 1);
}

} // namespace StandinSessionReconnectTest
} // namespace StandinTest
