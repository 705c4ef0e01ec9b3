// What the system object does through its master-data facade, against a canned transport: the
// transport's set-up before log-on (endpoint, time-out of the later calls, conversion errors), the
// failure report of every failed call, and the master-data operations the controls reach it for.

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "controls/Q27StamoplysningerInterface.h"
#include "controls/Util.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVUtils.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace SystemKlasseFacaderTest {

// Records each request with the time-out the system object held when it was sent, and answers with
// the next canned answer (then "{}"); Failure, when set, decides per request whether it fails.
class TTimedExchange : public TJson_Controller
{
public:
    struct TRequest
    {
        std::string Operation;
        std::string Args;
        int Timeout = 0;
    };
    std::deque<std::string> Answers;
    std::function<void(const TRequest &)> Failure;
    std::vector<TRequest> Requests;

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        const boost::json::object request = boost::json::parse(RequestText.toStdString()).as_object();
        TRequest sent;
        sent.Operation = std::string(request.at("methodName").as_string());
        if (const boost::json::value *args = request.if_contains("args"))
            sent.Args = boost::json::serialize(*args);
        sent.Timeout = SystemKlasse() ? SystemKlasse()->GetJsonTimeout() : -1;
        Requests.push_back(sent);
        if (Failure)
            Failure(sent);
        std::string answer = "{}";
        if (!Answers.empty()) {
            answer = Answers.front();
            Answers.pop_front();
        }
        boost::system::error_code error;
        return Wire::ParseJson(answer, error);
    }
};

std::string Value(const std::string &Json)
{
    return R"({"returnValue":)" + Json + "}";
}

class SystemKlasseFacaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FSavedConfig = qgetenv("Q27_CONFIG");
        const QString conf = FDir.filePath(QStringLiteral("q27.conf"));
        QFile file(conf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[endpoints]\nproduction=https://prod.example/clientapi\nlocal=http://localhost:7070/clientapi\n");
        file.close();
        qputenv("Q27_CONFIG", QFile::encodeName(conf));

        RegisterHovedmodulClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSystem->SetReconnectHandler([this](TSystemKlasse *) {
            ++FReconnects;
            return true;
        });
        TJson_Controller::SetCurrent(&FExchange);
    }

    void TearDown() override
    {
        TJson_Controller::SetCurrent(nullptr);
        SetSystemKlasse(nullptr);
        if (FSystem)
            FSystem->Free();
        if (FSavedConfig.isEmpty())
            qunsetenv("Q27_CONFIG");
        else
            qputenv("Q27_CONFIG", FSavedConfig);
    }

    // InitJsonTransport with the server's answer Setting to the time-out question.
    void Init(const std::string &Setting)
    {
        FExchange.Answers.push_back(Value(Setting));
        FSystem->InitJsonTransport();
    }

    QTemporaryDir FDir;
    QByteArray FSavedConfig;
    TTimedExchange FExchange;
    TSystemKlasse *FSystem = nullptr;
    int FReconnects = 0;
};

TEST_F(SystemKlasseFacaderTest, TheTimeoutSettingGovernsTheCallsAfterIt)
{
    EXPECT_EQ(FSystem->GetJsonTimeout(), 50000);
    FSystem->SetUseJson(false);
    Init(R"("30000")");
    ASSERT_EQ(FExchange.Requests.size(), 1u);
    EXPECT_EQ(FExchange.Requests[0].Operation, "getApplicationContext");
    EXPECT_EQ(FExchange.Requests[0].Args, R"(["q27.client.mirta.timeoutms"])");
    // The question itself still goes with the time-out the object was made with.
    EXPECT_EQ(FExchange.Requests[0].Timeout, 50000);
    EXPECT_EQ(FSystem->GetJsonUrl(), QStringLiteral("https://prod.example/clientapi"));
    EXPECT_TRUE(FSystem->UseJson());

    FExchange.Answers.push_back(Value("20240131"));
    FSystem->stamoplysningerFacade()->getCurrentDate();
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    EXPECT_EQ(FExchange.Requests[1].Timeout, 30000);

    // Run again (after the version check) the setting is read once more.
    Init(R"("0")");
    EXPECT_EQ(FSystem->GetJsonTimeout(), 0);
}

TEST_F(SystemKlasseFacaderTest, ASettingThatIsNoTimeoutRaisesAndKeepsTheOldOne)
{
    const std::string answers[] = {R"("abc")", R"("")", R"("30000ms")", R"("-1")", R"("99999999999")"};
    for (const std::string &answer : answers) {
        SCOPED_TRACE(answer);
        FExchange.Answers.push_back(Value(answer));
        EXPECT_THROW(FSystem->InitJsonTransport(), EConvertError);
        EXPECT_EQ(FSystem->GetJsonTimeout(), 50000);
    }
}

TEST_F(SystemKlasseFacaderTest, AServerRefusalOfTheSettingReachesTheCaller)
{
    FExchange.Failure = [](const TTimedExchange::TRequest &R) {
        if (R.Operation == "getApplicationContext")
            throw EApplicationExceptionState(QStringLiteral("Ukendt indstilling: q27.client.mirta.timeoutms"));
    };
    EXPECT_THROW(FSystem->InitJsonTransport(), EApplicationExceptionState);
    EXPECT_EQ(FSystem->GetJsonTimeout(), 50000);
    EXPECT_EQ(FReconnects, 0);
}

TEST_F(SystemKlasseFacaderTest, AFailedCallIsReportedThroughTheMasterDataFacadeOnce)
{
    Init(R"("30000")");
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FSystem->SetAktuelKredsnr(4);
    FExchange.Requests.clear();

    // The call fails, and so does its report: the caller sees the call's own failure.
    FExchange.Failure
        = [](const TTimedExchange::TRequest &) { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0")); };
    hovedmodul::TStamoplysningerFacadeStub stub;
    try {
        stub.getCurrentDate();
        ADD_FAILURE() << "no exception";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"));
    }
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    EXPECT_EQ(FExchange.Requests[1].Operation, "logMirtaKlientFejl");
    const std::string report = boost::json::parse(FExchange.Requests[1].Args).as_array().at(0).as_string().c_str();
    EXPECT_NE(report.find("Username: DEMO\r\nKreds: 4\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find(R"("methodName":"getCurrentDate")"), std::string::npos) << report;

    // The facades made anew still carry the report.
    FSystem->ClearFacades();
    FExchange.Requests.clear();
    EXPECT_THROW(stub.getCurrentDate(), Exception);
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    EXPECT_EQ(FExchange.Requests[1].Operation, "logMirtaKlientFejl");

    // Once the system object is gone nothing is sent on its behalf.
    SetSystemKlasse(nullptr);
    FSystem->Free();
    FSystem = nullptr;
    FExchange.Requests.clear();
    EXPECT_THROW(stub.hentHyperlinkTilHjaelp(1), Exception);
    EXPECT_EQ(FExchange.Requests.size(), 1u);
}

// A worker's failure report can take the transport's whole time-out; meanwhile the GUI thread reaches
// the facades at once, and clearing them does not free the one the report goes through.
TEST_F(SystemKlasseFacaderTest, AWorkersSlowReportLeavesTheFacadesFreeMeanwhile)
{
    Init(R"("30000")");
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FExchange.Requests.clear();
    std::promise<void> reportStarted;
    std::promise<void> releaseReport;
    std::promise<void> guiThreadDone;
    const std::shared_future<void> released = releaseReport.get_future().share();
    std::atomic<bool> reportFinished{false};
    FExchange.Failure = [&](const TTimedExchange::TRequest &R) {
        if (R.Operation != "logMirtaKlientFejl")
            throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"));
        reportStarted.set_value();
        released.wait();
        reportFinished = true;
    };
    std::future<void> started = reportStarted.get_future();

    std::jthread worker([] { EXPECT_THROW(hovedmodul::TStamoplysningerFacadeStub().getCurrentDate(), Exception); });
    // The report is held until the GUI thread is done; only a GUI thread stuck behind it lets the
    // time-out end the report instead, so that the test fails rather than hangs.
    std::jthread watchdog([&releaseReport, done = guiThreadDone.get_future()] {
        done.wait_for(std::chrono::seconds(30));
        releaseReport.set_value();
    });
    ASSERT_EQ(started.wait_for(std::chrono::seconds(30)), std::future_status::ready);

    EXPECT_NE(FSystem->stamoplysningerFacade(), nullptr);
    FSystem->ClearFacades();
    EXPECT_NE(FSystem->stamoplysningerFacade(), nullptr);
    EXPECT_FALSE(reportFinished);
    guiThreadDone.set_value();
    watchdog.join();
    worker.join();
    // The worker's share of the cleared facade is given back on this thread.
    QCoreApplication::processEvents();

    ASSERT_EQ(FExchange.Requests.size(), 2u);
    EXPECT_EQ(FExchange.Requests[0].Operation, "getCurrentDate");
    EXPECT_EQ(FExchange.Requests[1].Operation, "logMirtaKlientFejl");
    const std::string report = boost::json::parse(FExchange.Requests[1].Args).as_array().at(0).as_string().c_str();
    EXPECT_NE(report.find("Username: DEMO\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find(R"("methodName":"getCurrentDate")"), std::string::npos) << report;
}

// A reconnect clears the facades while a screen's call may still hold one to repeat through: the one held
// stays usable, the retry given the getter repeats through the new one, and a shared facade held by reference
// outlives the clearing too.
TEST_F(SystemKlasseFacaderTest, AFacadeHeldAcrossAReconnectStaysUsable)
{
    Init(R"("30000")");
    TStamoplysningerFacadeCO *holdt = FSystem->stamoplysningerFacade();
    TKasseregistreringFacadeCO &kasse = *FSystem->kasseregistreringFacade();
    FSystem->ClearFacades();
    EXPECT_NE(FSystem->stamoplysningerFacade(), holdt);
    FExchange.Answers = {Value("20261230")};
    EXPECT_EQ(holdt->getCurrentDate(), 20261230);
    EXPECT_TRUE(kasse.IsLive());

    std::vector<TStamoplysningerFacadeCO *> forsoeg;
    const int dato = MedGenforsoeg(&TSystemKlasse::stamoplysningerFacade, [&](TStamoplysningerFacadeCO *Facade) {
        forsoeg.push_back(Facade);
        if (forsoeg.size() == 1) {
            FSystem->ClearFacades();
            throw EReconnected(QStringLiteral("genoprettet"));
        }
        FExchange.Answers = {Value("20261231")};
        return Facade->getCurrentDate();
    });
    EXPECT_EQ(dato, 20261231);
    ASSERT_EQ(forsoeg.size(), 2u);
    EXPECT_NE(forsoeg[1], forsoeg[0]);
    EXPECT_EQ(forsoeg[1], FSystem->stamoplysningerFacade());
}

TEST_F(SystemKlasseFacaderTest, NoReportIsSentBeforeTheTransportIsSetUp)
{
    FExchange.Failure = [](const TTimedExchange::TRequest &) { throw Exception(QStringLiteral("down")); };
    hovedmodul::TStamoplysningerFacadeStub stub;
    EXPECT_THROW(stub.getCurrentDate(), Exception);
    EXPECT_EQ(FExchange.Requests.size(), 1u);
}

TEST_F(SystemKlasseFacaderTest, TheFacadeIsMadeOnceUntilTheFacadesAreCleared)
{
    TStamoplysningerFacadeCO *first = FSystem->stamoplysningerFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->stamoplysningerFacade(), first);
    FSystem->ClearFacades();
    EXPECT_NE(FSystem->stamoplysningerFacade(), nullptr);
}

TEST_F(SystemKlasseFacaderTest, ControlsReachTheMasterDataThroughTheSystemObject)
{
    IQ27Stamoplysninger *server = Q27Stamoplysninger();
    ASSERT_EQ(server, static_cast<IQ27Stamoplysninger *>(FSystem));

    FExchange.Answers.push_back(Value("20240131"));
    EXPECT_EQ(server->getCurrentDate(), EncodeDate(2024, 1, 31));

    FExchange.Answers.push_back(Value(R"("https://hjaelp.example/105000")"));
    QString adresse = QStringLiteral("stale");
    server->hentHyperlinkTilHjaelp(105000, adresse);
    EXPECT_EQ(FExchange.Requests.back().Operation, "hentHyperlinkTilHjaelp");
    EXPECT_EQ(FExchange.Requests.back().Args, "[105000]");
    EXPECT_EQ(adresse, QStringLiteral("https://hjaelp.example/105000"));

    // The connection check repeats its call once when the session was re-created.
    FExchange.Requests.clear();
    FExchange.Failure = [this](const TTimedExchange::TRequest &) {
        if (FExchange.Requests.size() == 1)
            throw ESystemException(QStringLiteral("orb"));
    };
    FExchange.Answers = {Value("20240131")};
    TUtil::TjekForbindelse();
    EXPECT_EQ(FReconnects, 1);
    EXPECT_EQ(FExchange.Requests.size(), 2u);
}

TEST_F(SystemKlasseFacaderTest, TheServerDateEdges)
{
    // A date outside the calendar is no date.
    FExchange.Answers.push_back(Value("20241340"));
    EXPECT_THROW(FSystem->getCurrentDate(), EConvertError);

    // While the program closes a failed call answers no date.
    FSystem->SetvedAtAfslutte(true);
    FExchange.Failure = [](const TTimedExchange::TRequest &) { throw EExternalException(QStringLiteral("os")); };
    EXPECT_EQ(FSystem->getCurrentDate(), TKOVDate::EmptyValue);
}

} // namespace SystemKlasseFacaderTest
