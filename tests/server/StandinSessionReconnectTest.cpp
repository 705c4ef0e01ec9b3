// The system object's own session code against the real stand-in: Connect logs on with the stored
// credentials and checks the version, and a session the restarted server no longer knows is opened
// anew once while the caller repeats its call.

#include "StandinFixture.h"
#include "common/ExceptionText.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_c.h"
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

// The server keeps a session that another user's log-on carries as it was: the program's log-on as another user
// (the log-on window tried again under another name) gives the held session up first, with its lock, and its
// user's log-on again (a reconnect) keeps it.
TEST_F(StandinSessionReconnectTest, ALogOnAsAnotherUserGivesTheHeldSessionUpWithItsLock)
{
    bool laast = false;
    FSystem->Connect(false);
    sikkerhed::TSikkerhedFacadeStub().laasEjendom(-1, 5001, laast);
    ASSERT_TRUE(laast);
    TOtherSession admin(FServer->Port(), QStringLiteral("ADMIN"), QStringLiteral("admin"));
    EXPECT_EQ(admin.Laas(-1, 5001, laast), QStringLiteral("DEMO"));

    FSystem->SetUserName(QStringLiteral("demo"));
    FSystem->Connect(false);
    EXPECT_EQ(admin.Laas(-1, 5001, laast), QStringLiteral("DEMO")) << "his reconnect gave his lock up";

    FSystem->SetUserName(QStringLiteral("BONDE"));
    FSystem->SetPassWord(QStringLiteral("bonde"));
    FSystem->Connect(false);
    EXPECT_EQ(admin.Laas(-1, 5001, laast), QString()) << "the session given up kept its lock";
    EXPECT_TRUE(laast);
    FSystem->stamoplysningerFacade()->logMirtaKlientFejl(QStringLiteral("som bonde"));
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE bruger_id = 'BONDE' AND tekst = 'som bonde'"), 1);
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
