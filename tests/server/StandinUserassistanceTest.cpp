// The side-panel facade against the stand-in: the front page's address of a property, a page the
// stand-in serves itself, the side panel's data by its id, and refusals of unknown properties and ids.
// Also the error log's report, which the stand-in keeps, and which stays on the client while the
// stand-in is down.

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <httplib.h>

#include "StandinFixture.h"
#include "interfaces/userassistance/dk_kov_q27_userassistance_c.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/ErrorLog.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SidepanelFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/userassistance/businessclasses/UserassistanceRegistration.h"

namespace StandinTest {
namespace StandinUserassistanceTest {

class StandinUserassistanceTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUserassistanceClasses();
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
    }
};

TEST_F(StandinUserassistanceTest, TheFrontPageOfAPropertyIsAPageOfTheStandin)
{
    QString url;
    FSystem->sidepanelFacade()->getFrontpageSidepanelURL(5001, url);
    EXPECT_EQ(url, FServer->BaseUrl() + QStringLiteral("/sidepanel/forside?id=forside-5001"));

    const QUrl side(url);
    httplib::Client http(side.host().toStdString(), side.port());
    const auto answer = http.Get((side.path() + QLatin1Char('?') + side.query()).toStdString());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_NE(answer->body.find("<h1>Sidepanel</h1>"), std::string::npos);

    // The id of that address reads the side panel's data.
    userassistance::TSidepanelFacadeStub stub;
    const userassistance::SidepanelState state = stub.getSidepanelData(QUrl(url).query().section(QLatin1Char('='), 1));
    EXPECT_EQ(state->id(), QStringLiteral("forside-5001"));
    EXPECT_EQ(state->ejendomsNummer(), 10001);
    EXPECT_EQ(state->senesteArkivDato(), -2147483647);

    // Without a current property the client asks for -1: the same page, naming no property.
    FSystem->sidepanelFacade()->getFrontpageSidepanelURL(-1, url);
    EXPECT_EQ(url, FServer->BaseUrl() + QStringLiteral("/sidepanel/forside?id=forside--1"));
}

TEST_F(StandinUserassistanceTest, UnknownPropertiesAndIdsAreRefused)
{
    QString url = QStringLiteral("gammel");
    try {
        FSystem->sidepanelFacade()->getFrontpageSidepanelURL(999999, url);
        ADD_FAILURE() << "no exception";
    } catch (const EKOVSaveException &e) {
        ASSERT_NE(e.Error(), nullptr);
        EXPECT_EQ(e.Error()->Text(), QStringLiteral("Ukendt ejendom: systemnummer 999999."));
    }
    EXPECT_EQ(url, QStringLiteral("gammel"));

    userassistance::TSidepanelFacadeStub stub;
    for (const char *id : {"forside-999999", "forside-", "bagside-5001", ""}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(stub.getSidepanelData(QString::fromUtf8(id)), EInvalidStateException);
    }
}

TEST_F(StandinUserassistanceTest, TheErrorLogsReportReachesTheStandinAndStaysLocalWhileItIsDown)
{
    QTemporaryDir dir;
    TErrorLog::SetLokalLogSti(dir.filePath(QStringLiteral("Q27Fejllog.txt")));
    SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return 1; });
    QWidget hovedvindue;

    HaandterUndtagelse(&hovedvindue, Exception(QStringLiteral("første fejl")));
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE bruger_id = 'DEMO' AND tekst LIKE ?1",
                  QStringLiteral("%Uhaandteret klient-exception: %første fejl%")),
        1);

    ASSERT_EQ(FServer->Stop(), 0);
    HaandterUndtagelse(&hovedvindue, Exception(QStringLiteral("anden fejl")));
    SetMessageBoxHook(nullptr);
    TErrorLog::SetLokalLogSti(QString());

    QFile log(dir.filePath(QStringLiteral("Q27Fejllog.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(tekst.contains(QStringLiteral("Exception: anden fejl\r\n"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("første fejl")));
}

} // namespace StandinUserassistanceTest
} // namespace StandinTest
