// The identity log-on: the page behind "q27.nimbid.clientAuthEndpoint" hands out a token after its form,
// and "createTimeOutSessionFromToken" opens a session from it once.

#include <httplib.h>

#include <boost/json/parse.hpp>

#include "common/ExceptionText.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogonNimb.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinIdentityTest {

// Takes the log-on through both of its halves, the web page over HTTP and the session broker.
// SubmitForm fetches the page and posts its form, Identity reads the URL and the verifier out of
// the token in the answer, and the tests hand the pair to the broker. An opened session shows as
// the cookie in FSystem, which the tests read and clear. A pair is spent by the first attempt on
// its URL, even a failed one, so every further session needs a form of its own.
struct TIdentity
{
    QString Url;
    QString Verifier;
};

class StandinIdentityTest : public StandinTest
{
protected:
    // Fills in the page's form as the user would; the page of the answer.
    QString SubmitForm(const QString &User, const QString &Password)
    {
        hovedmodul::TStamoplysningerFacadeStub facade;
        const QString endpoint = facade.getApplicationContext(QStringLiteral("q27.nimbid.clientAuthEndpoint"));
        EXPECT_TRUE(endpoint.startsWith(FServer->BaseUrl())) << endpoint.toStdString();
        httplib::Client http("127.0.0.1", FServer->Port());
        // The endpoint is a full URL, while the client already knows host and port and wants the
        // path alone.
        const std::string path = endpoint.mid(FServer->BaseUrl().size()).toStdString();
        const httplib::Result form = http.Get(path.c_str());
        EXPECT_TRUE(form && form->status == 200);
        // EXPECT_TRUE does not stop the function, so a missing answer is caught here before its
        // body is read.
        if (!form)
            return QString();
        const QString formPage = QString::fromStdString(form->body);
        EXPECT_TRUE(formPage.contains(QStringLiteral("<form method=\"post\" action=\"/nimbid/login\">")));
        // The empty form carries no token, so one found later can only come from the answer to the
        // post.
        EXPECT_EQ(TfrmLogonNimb::FindToken(formPage), QString());
        const httplib::Params fields{{"bruger", User.toStdString()}, {"adgangskode", Password.toStdString()}};
        const httplib::Result answer = http.Post("/nimbid/login", fields);
        EXPECT_TRUE(answer && answer->status == 200);
        return answer ? QString::fromStdString(answer->body) : QString();
    }

    TIdentity Identity(const QString &Page)
    {
        // The page has to hold a token: for an empty string the JSON parser throws, which fails
        // the test.
        const QString token = TfrmLogonNimb::FindToken(Page);
        const boost::json::value json = boost::json::parse(token.toStdString());
        return {QString::fromStdString(std::string(json.at("url").as_string())),
            QString::fromStdString(std::string(json.at("verifier").as_string()))};
    }
};

TEST_F(StandinIdentityTest, TheTokenOfThePageOpensASessionOnce)
{
    const TIdentity identity = Identity(SubmitForm(QStringLiteral("landmand"), QStringLiteral("landmand")));
    EXPECT_TRUE(identity.Url.startsWith(FServer->BaseUrl() + QStringLiteral("/nimbid/token/")));
    EXPECT_FALSE(identity.Verifier.isEmpty());

    corbafw::TSessionBrokerStub broker;
    broker.createTimeOutSessionFromToken(identity.Url, identity.Verifier, 0);
    const QString cookie = FSystem->GetSessionCookie();
    EXPECT_FALSE(cookie.isEmpty());
    hovedmodul::TStamoplysningerFacadeStub facade;
    // A call that leaves a row under the user shows that the session works and whose it is;
    // "landmand" was typed, "LANDMAND" is stored.
    facade.logMirtaKlientFejl(QStringLiteral("via NimbID"));
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE bruger_id = 'LANDMAND'"), 1);

    // A token is good for one session only.
    FSystem->SetSessionCookie(QString());
    // The helper turns the exception into "class: message"; here both parts read the same.
    EXPECT_EQ(ClassAndMessageOf([&] { broker.createTimeOutSessionFromToken(identity.Url, identity.Verifier, 300); }),
        QStringLiteral("EInvalidStateException: EInvalidStateException"));
}

TEST_F(StandinIdentityTest, WrongFormsAndWrongTokensAreRefused)
{
    // SubmitForm expects status 200 for a wrong password too, so the refusal is seen only in the
    // page's text and the absent token.
    const QString refusedPage = SubmitForm(QStringLiteral("landmand"), QStringLiteral("forkert"));
    EXPECT_EQ(TfrmLogonNimb::FindToken(refusedPage), QString());
    EXPECT_TRUE(refusedPage.contains(QStringLiteral("Forkert bruger-ID eller adgangskode.")));

    corbafw::TSessionBrokerStub broker;
    const TIdentity identity = Identity(SubmitForm(QStringLiteral("DEMO"), QStringLiteral("demo")));
    // A second token of the same user, so that a mismatch can be made from two halves that are
    // both genuine.
    const TIdentity other = Identity(SubmitForm(QStringLiteral("DEMO"), QStringLiteral("demo")));
    struct TCase
    {
        const char *Name;
        QString Url;
        QString Verifier;
    };
    // The order matters: the first case spends identity's token, on which the second relies. None
    // of the cases uses other's URL, only its verifier, so that token stays unspent.
    const TCase cases[] = {
        {"another token's verifier", identity.Url, other.Verifier},
        // The wrong verifier used the token up.
        {"the right verifier too late", identity.Url, identity.Verifier},
        {"a token never handed out", FServer->BaseUrl() + QStringLiteral("/nimbid/token/0123456789ABCDEF"),
            identity.Verifier},
        {"no token in the URL", FServer->BaseUrl() + QStringLiteral("/nimbid/login"), other.Verifier},
        {"empty", QString(), QString()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ClassAndMessageOf([&] { broker.createTimeOutSessionFromToken(c.Url, c.Verifier, 0); }),
            QStringLiteral("EInvalidStateException: EInvalidStateException"));
        // A refusal must not leave a session cookie behind.
        EXPECT_EQ(FSystem->GetSessionCookie(), QString());
    }
    // The untouched pair still opens a session, which shows that the refusals came from the wrong
    // pairs and not from a broker that refuses everything.
    broker.createTimeOutSessionFromToken(other.Url, other.Verifier, 0);
    EXPECT_FALSE(FSystem->GetSessionCookie().isEmpty());
}

} // namespace StandinIdentityTest

} // namespace StandinTest
