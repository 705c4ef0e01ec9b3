// Requests the client never sends: bodies that cannot be read, oversized bodies, unknown operations and
// arguments of the wrong kinds. Each gets an error answer and the server goes on serving.

#include "StandinFixture.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "platform/WireCipher.h"

namespace StandinTest {
namespace StandinRobustnessTest {

constexpr int kMaxBody = 64 * 1024;

// The client's wire framing of an arbitrary request text.
std::string Frame(const QString &RequestText)
{
    return TWireClient::Body(RequestText);
}

// {"content": ...} around enciphered bytes as they stand.
std::string FrameBytes(const QByteArray &Plain, const char *Key = kTransportKey)
{
    const QByteArray cipher = TWireCipher(QByteArray(Key), QByteArray(kTransportIv)).Encrypt(Plain);
    return "{\"content\": \"" + cipher.toBase64().toStdString() + "\"}";
}

class StandinRobustnessTest : public StandinTest
{
protected:
    QStringList ServerArgs() const override
    {
        return {QStringLiteral("--seed-demo"), QStringLiteral("--max-body"), QString::number(kMaxBody)};
    }
};

TEST_F(StandinRobustnessTest, UnreadableBodiesGetOneErrorAnswer)
{
    const QByteArray validCipher = TWireCipher(QByteArray(kTransportKey), QByteArray(kTransportIv))
                                       .Encrypt(R"({"facadeClassName":"x","methodName":"y"})");
    QByteArray badPadding = validCipher;
    badPadding[badPadding.size() - 1] = char(badPadding[badPadding.size() - 1] ^ 0x55);

    struct TCase
    {
        const char *Name;
        std::string Body;
    };
    const TCase cases[] = {
        {"empty body", ""},
        {"body not JSON", "content=abc"},
        {"body a JSON array", "[\"abc\"]"},
        {"no content", "{\"contents\": \"QUJD\"}"},
        {"content not a text", "{\"content\": 42}"},
        {"characters outside Base64", "{\"content\": \"QU*D\"}"},
        {"Base64 of a wrong length", "{\"content\": \"QUJDRA\"}"},
        {"padding inside Base64", "{\"content\": \"QU==QUJD\"}"},
        {"not whole cipher blocks", "{\"content\": \"QUJDRA==\"}"},
        {"wrong cipher padding", "{\"content\": \"" + badPadding.toBase64().toStdString() + "\"}"},
        {"another key", FrameBytes(R"({"facadeClassName":"x","methodName":"y"})", "ffffffffffffffffffffffffffffffff")},
        {"deciphers to no JSON", FrameBytes("kein JSON")},
        {"request a JSON array", Frame(QStringLiteral("[1,2,3]"))},
        {"request nested too deep", Frame(QString(5000, QLatin1Char('[')) + QString(5000, QLatin1Char(']')))},
        {"no methodName", Frame(QStringLiteral(R"({"facadeClassName":"dk.kov.vobel.corbafw.Session"})"))},
        {"methodName a number",
            Frame(QStringLiteral(R"({"facadeClassName":"dk.kov.vobel.corbafw.Session","methodName":7})"))},
        {"facadeClassName empty", Frame(QStringLiteral(R"({"facadeClassName":"","methodName":"release"})"))},
    };
    TWireClient client(FServer->Port());
    std::string firstAnswer;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const TWireClient::TExchange exchange = client.Post(c.Body);
        EXPECT_EQ(exchange.Status, 400);
        EXPECT_EQ(exchange.SetCookieLines, 0);
        EXPECT_EQ(ExceptionOf(exchange.Body), "ApplicationExceptionState: Forespørgslen kunne ikke læses.");
        // Every unreadable body gets the same answer, so none tells whether the cipher padding was right.
        if (firstAnswer.empty())
            firstAnswer = exchange.Body;
        EXPECT_EQ(exchange.Body, firstAnswer);
    }
    EXPECT_TRUE(FServer->Running());
    hovedmodul::TStamoplysningerFacadeStub facade;
    EXPECT_EQ(facade.getApplicationContext(QStringLiteral("q27.client.mirta.timeoutms")), QStringLiteral("50000"));
}

TEST_F(StandinRobustnessTest, OversizedBodiesAreRefused)
{
    TWireClient client(FServer->Port());
    const std::string padding(kMaxBody, 'x');
    const TWireClient::TExchange tooLarge = client.Post("{\"content\": \"" + padding + "\"}");
    EXPECT_EQ(tooLarge.Status, 413);
    EXPECT_EQ(ExceptionOf(tooLarge.Body),
        "ApplicationExceptionState: Forespørgslen er for stor. Serveren tager højst 0,0625 MB ad gangen.");

    // A request just under the limit is read and carried out.
    const QString report(kMaxBody / 2, QLatin1Char('r'));
    const QString text = QStringLiteral(
        R"({"facadeClassName":"dk.kov.q27.hovedmodul.StamoplysningerFacade","methodName":"getApplicationContext","args":["%1"]})")
                             .arg(report);
    const TWireClient::TExchange large = client.Post(Frame(text));
    ASSERT_LT(Frame(text).size(), size_t(kMaxBody));
    EXPECT_EQ(large.Status, 200);
    EXPECT_EQ(ExceptionOf(large.Body).rfind("ApplicationExceptionState: Ukendt indstilling: rrrr", 0), 0u);

    hovedmodul::TStamoplysningerFacadeStub facade;
    EXPECT_EQ(facade.getApplicationContext(QStringLiteral("q27.client.mirta.timeoutms")), QStringLiteral("50000"));
}

TEST_F(StandinRobustnessTest, UnknownOperationsAndWrongArgumentsGetAnExceptionAnswer)
{
    struct TCase
    {
        const char *Name;
        QString Request;
        std::string Exception;
    };
    const TCase cases[] = {
        {"unknown facade", QStringLiteral(R"({"facadeClassName":"dk.kov.q27.findes.IkkeFacade","methodName":"hent"})"),
            "ApplicationExceptionState: Ukendt operation: dk.kov.q27.findes.IkkeFacade.hent"},
        {"unknown operation",
            QStringLiteral(R"({"facadeClassName":"dk.kov.q27.hovedmodul.StamoplysningerFacade","methodName":"slet"})"),
            "ApplicationExceptionState: Ukendt operation: dk.kov.q27.hovedmodul.StamoplysningerFacade.slet"},
        {"operation without handler",
            QStringLiteral(
                R"({"facadeClassName":"dk.kov.vobel.corbafw.SessionBroker","methodName":"shutdown","args":["a","b"]})"),
            "ApplicationExceptionState: Operationen SessionBroker.shutdown findes ikke på stand-in-serveren"},
        {"argument of another kind",
            QStringLiteral(
                R"({"facadeClassName":"dk.kov.q27.hovedmodul.StamoplysningerFacade","methodName":"getApplicationContext","args":[5]})"),
            "ApplicationExceptionState: Argumenterne til StamoplysningerFacade.getApplicationContext kunne ikke "
            "læses."},
        {"argument null",
            QStringLiteral(
                R"({"facadeClassName":"dk.kov.q27.hovedmodul.StamoplysningerFacade","methodName":"getApplicationContext","args":[null]})"),
            "ApplicationExceptionState: Argumenterne til StamoplysningerFacade.getApplicationContext kunne ikke "
            "læses."},
        {"arguments missing",
            QStringLiteral(
                R"({"facadeClassName":"dk.kov.q27.hovedmodul.StamoplysningerFacade","methodName":"getApplicationContext"})"),
            "ApplicationExceptionState: Argumenterne til StamoplysningerFacade.getApplicationContext kunne ikke "
            "læses."},
        {"arguments not an array",
            QStringLiteral(
                R"({"facadeClassName":"dk.kov.q27.hovedmodul.StamoplysningerFacade","methodName":"getApplicationContext","args":{"key":"x"}})"),
            "ApplicationExceptionState: Argumenterne til StamoplysningerFacade.getApplicationContext kunne ikke "
            "læses."},
        // The text of a secret argument never comes back.
        {"secret argument of another kind",
            QStringLiteral(
                R"({"facadeClassName":"dk.kov.vobel.corbafw.SessionBroker","methodName":"createSession","args":["DEMO",["hemmelig"]]})"),
            "ApplicationExceptionState: Argumenterne til SessionBroker.createSession kunne ikke læses."},
        {"number out of range",
            QStringLiteral(
                R"({"facadeClassName":"dk.kov.vobel.corbafw.SessionBroker","methodName":"createTimeOutSession","args":["a","b",4294967296]})"),
            "ApplicationExceptionState: Argumenterne til SessionBroker.createTimeOutSession kunne ikke læses."},
    };
    TWireClient client(FServer->Port());
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const TWireClient::TExchange exchange = client.Post(Frame(c.Request));
        EXPECT_EQ(exchange.Status, 200);
        EXPECT_EQ(exchange.SetCookieLines, 0);
        EXPECT_EQ(ExceptionOf(exchange.Body), c.Exception);
    }
    // The reader's own words go to the log only.
    const QString log = FServer->WaitForLog(
        [](const QString &Log) { return Log.contains(QStringLiteral("(JSON null cannot be read as string)")); });
    EXPECT_TRUE(log.contains(QStringLiteral("(JSON number cannot be read as string)"))) << log.toStdString();
    EXPECT_FALSE(FServer->Log().contains(QStringLiteral("hemmelig")));
    hovedmodul::TStamoplysningerFacadeStub facade;
    EXPECT_EQ(facade.getApplicationContext(QStringLiteral("q27.client.mirta.timeoutms")), QStringLiteral("50000"));
}

} // namespace StandinRobustnessTest

} // namespace StandinTest
