// The stub routine behind every generated stub method, with the exchange replaced by a controller that
// records the request text and answers what the test gives: the request per shape of operation, the
// log lines, masking, the failure report with its step marker, and the session framework's stubs.

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "StubTestUtil.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/wiretest/dk_kov_q27_wiretest_c.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace StubCallTest {

// Answers every request with a fixed answer or failure; records the request texts.
class TFakeExchange : public TJson_Controller
{
public:
    // Runs once per request and may throw, which is how the tests play a failed transport or a
    // server's refusal. Unless a test sets it, the answer is an empty object, enough for
    // operations that read nothing back.
    std::function<boost::json::object(const QString &)> Reply = [](const QString &) { return boost::json::object(); };
    std::vector<QString> Requests;

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        // Recorded before Reply runs, so a request whose answer is a failure is kept as well.
        Requests.push_back(RequestText);
        boost::system::error_code error;
        // The answer goes through its text and Wire::ParseJson instead of being handed over as a
        // boost value, so the stub reads what the client's own parser makes of it.
        return Wire::ParseJson(boost::json::serialize(Reply(RequestText)), error);
    }
};

boost::json::object Json(const char *Text)
{
    return boost::json::parse(Text).as_object();
}

// Ends right after the colon, so that a test appends the quoted method name, the arguments if
// there are any, and the closing brace.
const QString kHead = QStringLiteral("{\"facadeClassName\":\"dk.kov.q27.wiretest.TestFacade\",\"methodName\":");

class StubCallTest : public stubtest::TLoggedCallTest
{
protected:
    // The base is constructed before FExchange and destroyed after it, so its constructor and
    // destructor may hold the reference but not use the object behind it.
    StubCallTest()
        : TLoggedCallTest(FExchange)
    { }

    void Answer(const char *Text)
    {
        // Parsed here, so a malformed text fails at this call and not inside the stub. The lambda
        // keeps its own copy, and the same answer serves every request until Answer is called
        // again or Reply is set.
        const boost::json::object object = Json(Text);
        FExchange.Reply = [object](const QString &) { return object; };
    }

    TFakeExchange FExchange;
    wiretest::TTestFacadeStub FStub;
};

TEST_F(StubCallTest, RequestOfEachShapeAndWhatIsReadBack)
{
    Answer("{\"returnValue\":3}");
    EXPECT_EQ(FStub.add(1, 2), 3);

    // The answer to add is still in place: an operation without a result passes over a returnValue
    // it did not ask for.
    FStub.ping();

    Answer("{\"returnValue\":\"svar\"}");
    // 1 << 33 is 8589934592, which does not fit in 32 bits and must still arrive as a whole
    // number. The letters outside ASCII are expected unescaped in the request, and the single
    // character as a text of one letter.
    EXPECT_EQ(FStub.echo(QStringLiteral("Kø"), QStringLiteral("Ω"), u'Z', qint64(1) << 33, 2.5, true),
        QStringLiteral("svar"));

    // The answer lists the out parameters alone, in their order: 7 goes to b and "d" to d,
    // although an in parameter stands between them. In the request each of them keeps its place as
    // {"value":null}.
    Answer("{\"returnOutparameters\":[7,\"d\"]}");
    int b = 0;
    QString d;
    FStub.outBeforeIn(1, b, 3, d);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(d, QStringLiteral("d"));

    // A list comes as a pair whose second element holds the items; the leading 0 is not an item,
    // so one value is expected.
    Answer("{\"returnValue\":[0,[{\"aSubLong\":4}]]}");
    const wiretest::SubStateArray subs = FStub.listSubs({});
    ASSERT_EQ(subs.size(), 1);
    EXPECT_EQ(subs[0]->aSubLong(), 4);

    // The ordinal of an enumeration is read both as a text ("1" gives GROEN) and as a number (2
    // gives BLAA). In the request the plain argument is {"value":0}, while the one that also comes
    // back is wrapped once more, so GUL goes out as {"value":{"value":3}}.
    Answer("{\"returnValue\":{\"value\":\"1\"},\"returnOutparameters\":[{\"value\":2}]}");
    wiretest::Farve g = wiretest::Farve::GUL;
    EXPECT_EQ(FStub.farve(wiretest::Farve::ROED, g), wiretest::Farve::GROEN);
    EXPECT_EQ(g, wiretest::Farve::BLAA);

    // 57 bytes make 57 / 3 * 4 = 76 characters of base64, one full line, which the request closes
    // with \r\n. The line break after the short answer must not disturb the reading either.
    Answer("{\"returnValue\":\"AQID\\r\\n\"}");
    EXPECT_EQ(FStub.bytes(QByteArray(57, 'x')), QByteArray("\x01\x02\x03", 3));

    const QStringList expected = {
        kHead + "\"add\",\"args\":[1,2]}",
        kHead + "\"ping\"}",
        kHead + "\"echo\",\"args\":[\"Kø\",\"Ω\",\"Z\",8589934592,2.5,true]}",
        kHead + "\"outBeforeIn\",\"args\":[1,{\"value\":null},3,{\"value\":null}]}",
        kHead + "\"listSubs\",\"args\":[[]]}",
        kHead + "\"farve\",\"args\":[{\"value\":0},{\"value\":{\"value\":3}}]}",
        kHead
            + "\"bytes\",\"args\":["
              "\"eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4\\r\\n\"]}",
    };
    // Stops the test on a wrong count, since the loop below would otherwise index past the end of
    // the recorded requests.
    ASSERT_EQ(FExchange.Requests.size(), std::size_t(expected.size()));
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(FExchange.Requests[std::size_t(i)], expected[i]);
    EXPECT_TRUE(FReports.empty());
}

TEST_F(StubCallTest, LogLinesOfACall)
{
    // The stub has no use for the member extra; it is there to show that the log carries the whole
    // answer and not just the part that was read.
    Answer("{\"returnValue\":3,\"extra\":[1.5]}");
    FStub.add(1, 2);
    EXPECT_EQ(LogText(),
        QStringLiteral("\r\n-> prep call TestFacade.add\r\n") + QStringLiteral(" -> ") + kHead
            + QStringLiteral("\"add\",\"args\":[1,2]}\r\n")
            + QStringLiteral(" <- {\"returnValue\":3,\"extra\":[1.5]}\r\n"));
}

TEST_F(StubCallTest, LogOffChangesNothingOnTheWire)
{
    // The exchange and the stub exist already, so the log stays empty only if the setting is
    // looked up after they are made.
    qputenv("Q27LOGENABLED", "yes");
    Answer("{\"returnValue\":3}");
    EXPECT_EQ(FStub.add(1, 2), 3);
    EXPECT_EQ(LogText(), QString());
    ASSERT_EQ(FExchange.Requests.size(), 1u);
    EXPECT_EQ(FExchange.Requests[0], kHead + "\"add\",\"args\":[1,2]}");
}

TEST_F(StubCallTest, SecretsGoToTheServerButNotIntoTheLogOrTheReport)
{
    auto login = std::make_shared<wiretest::TLoginState>();
    login->setBruger(QStringLiteral("kreds12"));
    login->setPassword(QStringLiteral("hemmelig"));
    wiretest::LoginState saved;
    wiretest::LoginStates alle;
    // The first out parameter reads, then the read of the missing second one fails.
    Answer("{\"returnOutparameters\":[{\"bruger\":\"kreds12\",\"password\":\"svar-hemmelig\"}]}");
    EXPECT_THROW(FStub.saveLogin(login, QStringLiteral("4321"), saved, alle), EWireIndexError);

    ASSERT_EQ(FExchange.Requests.size(), 1u);
    EXPECT_TRUE(FExchange.Requests[0].contains(QLatin1String("\"password\":\"hemmelig\"")));
    EXPECT_TRUE(FExchange.Requests[0].contains(QLatin1String("\"4321\"")));

    const QString log = LogText();
    ASSERT_EQ(FReports.size(), 1u);
    // "hemmelig" is also the end of the answer's "svar-hemmelig", so one search covers the
    // password in both directions.
    for (const QString &text : {log, FReports[0]}) {
        EXPECT_FALSE(text.contains(QLatin1String("hemmelig"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("4321"))) << text.toStdString();
    }
    // Masking keeps the key and empties the value, and leaves the user name readable in the log.
    // The report is held to more: it carries no arguments, so not even the user name may appear
    // there.
    EXPECT_TRUE(log.contains(QLatin1String("\"bruger\":\"kreds12\",\"password\":\"\""))) << log.toStdString();
    EXPECT_FALSE(FReports[0].contains(QLatin1String("kreds12"))) << FReports[0].toStdString();
    EXPECT_TRUE(
        log.contains(QLatin1String(" <- {\"returnOutparameters\":[{\"bruger\":\"kreds12\",\"password\":\"\"}]}")));
    // What was read before the failure does not reach the caller.
    EXPECT_FALSE(saved);
}

TEST_F(StubCallTest, TransportFailureIsReportedWithItsOperationAndRaisedUnchanged)
{
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit the type of Reply.
    FExchange.Reply = [](const QString &) -> boost::json::object {
        throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"));
    };
    try {
        FStub.add(1, 2);
        FAIL() << "no failure";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"));
    }
    ASSERT_EQ(FReports.size(), 1u);
    const QString &report = FReports[0];
    // Steps of slot 1 (counted from 0): request 2000001, the two arguments 2000002 and 2000003, the log
    // line 2000004, the send 2000005.
    EXPECT_TRUE(report.startsWith(QStringLiteral(
        "Text:  ** Exception after lineid 2000005 message BAD RETURNCODE FROM REQUEST: 0 ClassName:Exception\r\n")))
        << report.toStdString();
    // The request was sent with "args":[1,2], but the report breaks off after the method name. No
    // answer arrived, so there is no response part either.
    EXPECT_TRUE(report.contains(QStringLiteral("Request: ") + kHead + "\"add\"}\r\n")) << report.toStdString();
    EXPECT_FALSE(report.contains(QLatin1String("Response: ")));
}

// A file of megabytes sent in a call that runs out of time stays out of the report, which names the
// operation and its failure.
TEST_F(StubCallTest, AFailedCallsReportCarriesNoneOfItsArguments)
{
    FExchange.Reply = [](const QString &) -> boost::json::object {
        throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"));
    };
    const QByteArray fil(2 * 1024 * 1024, 'x');
    EXPECT_THROW(FStub.bytes(fil), Exception);
    ASSERT_EQ(FReports.size(), 1u);
    // The argument alone is 2097152 bytes before encoding, so a limit of 1000 characters leaves
    // room for the fixed text and none for the file.
    EXPECT_LT(FReports[0].size(), 1000) << FReports[0].left(300).toStdString();
    EXPECT_TRUE(FReports[0].contains(QStringLiteral("Request: ") + kHead + "\"bytes\"}\r\n"))
        << FReports[0].toStdString();
    EXPECT_TRUE(FReports[0].contains(QLatin1String("message BAD RETURNCODE FROM REQUEST: 0")));
}

// A session the server handed out anew is no fault of the client's: the caller repeats the call.
TEST_F(StubCallTest, ANewSessionIsRaisedUnchangedWithoutAReport)
{
    FExchange.Reply = [](const QString &) -> boost::json::object { throw EReconnected(QStringLiteral("Reconnected")); };
    EXPECT_THROW(FStub.add(1, 2), EReconnected);
    EXPECT_TRUE(FReports.empty());
}

// A refusal with its code is the server's answer to the user (a question among them), which the caller shows
// or asks; a server failure without one is still the client's to report.
TEST_F(StubCallTest, ARefusalWithItsCodeIsRaisedWithoutAReport)
{
    // Exception is the JSON of the server's exception, and Rapport tells whether the client must
    // report it. A single exception goes unreported when it has an errorCode. A list goes
    // unreported only when each entry has one: codes 10 and 11 pass, while 10 beside an entry
    // without a code is reported, and so is an empty list.
    const struct
    {
        const char *Exception;
        bool Rapport;
    } cases[] = {
        {R"({"cName":"InvalidStateException","errorCode":1302002,"errorText":"Vil du erstatte den?"})", false},
        {R"({"cName":"InvalidStateException","errorCode":1101001,"errorText":"Ejendommen findes ikke i kredsen."})",
            false},
        {R"({"cName":"PosteringInvalidStateException","errorCode":1703010,"errorText":"Fejl"})", false},
        {R"({"cName":"InvalidStateExceptionListState","invalidStateExceptions":[{"cName":"A","errorCode":10},)"
         R"({"cName":"B","errorCode":11}]})",
            false},
        {R"({"cName":"InvalidStateException","errorText":"Sessionen findes ikke længere - log på igen."})", true},
        {R"({"cName":"InvalidStateExceptionListState","invalidStateExceptions":[{"cName":"A","errorCode":10},)"
         R"({"cName":"B"}]})",
            true},
        {R"({"invalidStateExceptions":[],"cName":"InvalidStateExceptionListState"})", true},
        {R"({"cName":"ApplicationExceptionState","errorText":"Argumenterne kunne ikke læses"})", true},
        {R"({"cName":"HomeNotFoundException","homeClassname":"X"})", true},
        {R"({"cName":"NoSuchException","errorText":"?"})", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Exception);
        // The cases share one fixture, so the reports of the case before must go or the count
        // below would add them up.
        FReports.clear();
        const boost::json::object answer = Json((std::string(R"({"exception":)") + c.Exception + "}").c_str());
        FExchange.Reply = [answer](const QString &) -> boost::json::object {
            // Raises the failure from inside the exchange, where the stub meets it during its
            // send; the return after it is there for the lambda's type.
            RaiseServerException(answer);
            return answer;
        };
        EXPECT_THROW(FStub.add(1, 2), EServerException);
        EXPECT_EQ(FReports.size(), c.Rapport ? 1u : 0u);
    }
}

TEST_F(StubCallTest, ReadFailureNamesALaterStepAndCarriesNoneOfTheAnswer)
{
    Answer("{\"returnValue\":\"abc\"}");
    EXPECT_THROW(FStub.add(1, 2), EWireConvertError);
    ASSERT_EQ(FReports.size(), 1u);
    // Step 2000007 lies two past the send at 2000005, which places the failure in the reading. The
    // message quotes the one value that could not be converted, but the answer as a whole stays
    // out.
    EXPECT_TRUE(FReports[0].contains(
        QLatin1String(" ** Exception after lineid 2000007 message TestFacade.add returnValue: 'abc' is not a "
                      "valid long value ClassName:EWireConvertError\r\n")))
        << FReports[0].toStdString();
    EXPECT_FALSE(FReports[0].contains(QLatin1String("Response: "))) << FReports[0].toStdString();

    FReports.clear();
    Answer("{}");
    // The items of a list are looked up at index 1 of returnValue, hence the (1) in the message
    // when the answer has no returnValue at all.
    EXPECT_THROW(FStub.numbers(), EWireIndexError);
    ASSERT_EQ(FReports.size(), 1u);
    EXPECT_TRUE(FReports[0].contains(QLatin1String(
        "message TestFacade.numbers returnValue: List index out of bounds (1) ClassName:EWireIndexError")));
}

TEST_F(StubCallTest, FailureOfTheReportDoesNotReplaceTheCallsFailure)
{
    // Takes the place of the sender that fills FReports, so this test can judge only by which
    // exception reaches the caller.
    TJson_Controller::SetErrorReportSender([](const QString &) { throw EKOVFrameworkError(QStringLiteral("down")); });
    FExchange.Reply = [](const QString &) -> boost::json::object {
        throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"));
    };
    try {
        FStub.ping();
        FAIL() << "no failure";
    } catch (const EKOVFrameworkError &) {
        FAIL() << "the report's failure replaced the call's";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"));
    }
}

TEST_F(StubCallTest, OtherFailuresPassWithoutReport)
{
    FExchange.Reply = [](const QString &) -> boost::json::object { throw std::runtime_error("not ours"); };
    EXPECT_THROW(FStub.ping(), std::runtime_error);
    EXPECT_TRUE(FReports.empty());
}

TEST_F(StubCallTest, CallsOnSeveralThreadsKeepTheirOwnValues)
{
    // Done before the threads start, because the environment belongs to the whole process and must
    // not change while they may read it.
    qunsetenv("Q27LOGENABLED");
    // The answer echoes the sum of the request's arguments.
    FExchange.Reply = [](const QString &Text) {
        // The object is held by value because the parsed document is a temporary; args refers into
        // this copy and stays valid until the return. As the sum depends on the request alone, a
        // value mixed up between threads shows as a wrong result.
        const auto request = boost::json::parse(Text.toStdString()).as_object();
        const auto &args = request.at("args").as_array();
        boost::json::object answer;
        answer["returnValue"] = args[0].as_int64() + args[1].as_int64();
        return answer;
    };
    struct TLockedExchange : TFakeExchange
    {
        std::mutex Lock;
        Wire::TJsonDocument DoSend(const QString &RequestText) override
        {
            // Requests is one vector shared by the threads, and appending to it unguarded would be
            // a data race. The lock covers just the exchange, so the stubs still build requests
            // and read answers side by side.
            std::lock_guard guard(Lock);
            return TFakeExchange::DoSend(RequestText);
        }
    } exchange;
    exchange.Reply = FExchange.Reply;
    TJson_Controller::SetCurrent(&exchange);

    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            wiretest::TTestFacadeStub stub;
            // With t from 0 to 7 and i from 0 to 49 this makes 8 * 50 = 400 calls, the number of
            // requests expected below. Mismatches are counted here and judged after the join.
            for (int i = 0; i < 50; ++i)
                if (stub.add(t, i) != t + i)
                    ++wrong;
        });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(exchange.Requests.size(), 400u);
    // The local exchange ends with this test, so the current controller must be put back first.
    // Keep the checks above as EXPECT: an ASSERT would return early and leave the pointer to a
    // destroyed object.
    TJson_Controller::SetCurrent(&FExchange);
}

TEST_F(StubCallTest, SessionBrokerOpensWithAndWithoutTimeOut)
{
    corbafw::TSessionBrokerStub broker;
    // The answer is the default empty object, so the session cannot come from it: the broker makes
    // the stub itself and returns that.
    const std::shared_ptr<corbafw::Session> session = broker.createSession(QStringLiteral("U"), QStringLiteral("P"));
    ASSERT_TRUE(session);
    EXPECT_NE(dynamic_cast<corbafw::TSessionStub *>(session.get()), nullptr);
    broker.createTimeOutSession(QStringLiteral("U"), QStringLiteral("P"), 300);
    broker.createTimeOutSessionFromToken(QStringLiteral("https://id/t?code=1"), QStringLiteral("v"), 0);
    session->release();
    // Needed only from here on, as getSessionID is the first call in this test that reads a value
    // from the answer.
    Answer("{\"returnValue\":\"S1\"}");
    EXPECT_EQ(session->getSessionID(), QStringLiteral("S1"));

    const QString broker0
        = QStringLiteral("{\"facadeClassName\":\"dk.kov.vobel.corbafw.SessionBroker\",\"methodName\":");
    const QString session0 = QStringLiteral("{\"facadeClassName\":\"dk.kov.vobel.corbafw.Session\",\"methodName\":");
    const std::vector<QString> expected = {
        broker0 + "\"createSession\",\"args\":[\"U\",\"P\"]}",
        broker0 + "\"createTimeOutSession\",\"args\":[\"U\",\"P\",300]}",
        broker0 + "\"createTimeOutSessionFromToken\",\"args\":[\"https://id/t?code=1\",\"v\",0]}",
        session0 + "\"release\"}",
        session0 + "\"getSessionID\"}",
    };
    EXPECT_EQ(FExchange.Requests, expected);

    const QString log = LogText();
    EXPECT_TRUE(log.contains(QLatin1String("\r\n-> prep call SessionBroker.createSession\r\n")));
    // The server got "P", as the requests above show, while the log has an empty text in its
    // place. For the token call both texts are emptied and the number 0 stays.
    EXPECT_TRUE(log.contains(QLatin1String(" -> ") + broker0 + "\"createSession\",\"args\":[\"U\",\"\"]}\r\n"))
        << log.toStdString();
    EXPECT_TRUE(
        log.contains(QLatin1String(" -> ") + broker0 + "\"createTimeOutSessionFromToken\",\"args\":[\"\",\"\",0]}"));
}

TEST_F(StubCallTest, AdminListsValuesFromTheItemArray)
{
    corbafw::TAdminStub admin;
    // The first element is null here and 0 in the next list; neither may influence the items,
    // which are taken from the second element.
    Answer("{\"returnValue\":[null,[{\"userName\":\"a\"},{\"userName\":\"b\"}]]}");
    const corbafw::ActiveUserInfoArray users = admin.getCurrentUsers();
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[1]->userName(), QStringLiteral("b"));
    Answer("{\"returnValue\":[0,[{\"name\":\"n\",\"value\":\"v\"}]]}");
    EXPECT_EQ(admin.getAdditionalInfo().at(0)->value(), QStringLiteral("v"));
    Answer("{\"returnValue\":12}");
    EXPECT_EQ(admin.getDBSize(), 12);
    // Three requests are recorded by now, and the last is the one for getDBSize, sent without args
    // because the operation takes none.
    EXPECT_EQ(FExchange.Requests.back(),
        QStringLiteral("{\"facadeClassName\":\"dk.kov.vobel.corbafw.Admin\",\"methodName\":\"getDBSize\"}"));
}

} // namespace StubCallTest
