// The line of a download that the update reports after its restart, its answer lost once the server recorded
// it: the server lists no download lines, so it is not looked for. The report fails with the may-be-saved
// error, which the update's caller sees, and is not sent again by itself: the server holds the one line.

#include <QDate>
#include <QScopeGuard>
#include <QTime>

#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/AutoUpdate.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace AutoUpdateLogTabtSvarTest {

class AutoUpdateLogTabtSvarTest : public StandinPaaloggetTest
{
protected:
    QStringList ServerArgs() const override
    {
        return StandinPaaloggetTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("landmandLogDownload:1");
    }
};

TEST_F(AutoUpdateLogTabtSvarTest, ADownloadLineWhoseAnswerIsLostIsToldAndNotSentAgain)
{
    // "Etabler forbindelse": the session is opened anew.
    FSystem->SetReconnectHandler([this](TSystemKlasse *System) { return LogOnAgain(System); });
    const auto glem = qScopeGuard([this] { FSystem->SetReconnectHandler({}); });
    TAutoUpdateSystemVaert vaert(*FSystem);
    bool muligvisGemt = false;
    try {
        vaert.LogDownload(QDate(2026, 12, 29), QTime(10, 15), QDate(2026, 12, 29), QTime(10, 16, 30));
    } catch (const EKOVSaveException &E) {
        muligvisGemt = TabtSvar::ErMuligvisGemt(E.Error());
    }
    EXPECT_TRUE(muligvisGemt);
    EXPECT_EQ(FServer->Log().count(QStringLiteral("landmandLogDownload")), 1) << "sent once, not again by itself";
    EXPECT_EQ(Count("SELECT count(*) FROM download_log WHERE dato1 = 20261229"), 1);
    EXPECT_TRUE(FSystem->downloadLogId().isEmpty()) << "no line is marked as this download's";
}

} // namespace AutoUpdateLogTabtSvarTest
} // namespace StandinTest
