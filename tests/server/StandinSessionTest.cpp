// Sessions of the stand-in driven through the client's own transport and generated stubs: log-on and
// its cookie, the calls served before log-on, refusals without a session and with wrong credentials,
// the new log-on after the server restarted or a session ran out, and the limits of sessions.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QFile>
#include <QRegularExpression>

#include "StandinFixture.h"
#include "common/ExceptionText.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_i.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace StandinTest {
namespace StandinSessionTest {

const QString kRefused = QStringLiteral("Forkert bruger-ID eller adgangskode.");
const QString kNotLoggedOn = QStringLiteral("Der er ikke logget på - log på først.");

QString ErrorTextOf(const std::function<void()> &F)
{
    try {
        F();
    } catch (const EInvalidStateException &e) {
        return e.errorText();
    } catch (const Exception &e) {
        return e.ClassName() + QStringLiteral(": ") + e.Message();
    }
    return QStringLiteral("(no exception)");
}

int ClientApiLines(const QString &Log)
{
    return int(Log.count(QStringLiteral(" POST /clientapi ")));
}

TEST_F(StandinTest, LogOnOpensASessionAndSetsTheCookie)
{
    EXPECT_EQ(FSystem->GetSessionCookie(), QString());
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const QString cookie = FSystem->GetSessionCookie();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{64}$")).match(cookie).hasMatch()) << cookie.toStdString();

    // The session answers its own ID, and calls that need a session are carried out.
    corbafw::TSessionStub session;
    EXPECT_EQ(session.getSessionID(), cookie);
    hovedmodul::TStamoplysningerFacadeStub facade;
    facade.logMirtaKlientFejl(QStringLiteral("første rapport"));
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE bruger_id = 'DEMO' AND tekst = ?1",
                  QStringLiteral("første rapport")),
        1);

    // User IDs compare without regard to case; the user's new log-on in his session replaces it by a new one, which
    // the client takes as the log-on's own, not as another session handed out.
    LogOn(QStringLiteral("demo"), QStringLiteral("demo"));
    const QString ny = FSystem->GetSessionCookie();
    EXPECT_NE(ny, cookie);
    EXPECT_EQ(session.getSessionID(), ny);
    EXPECT_EQ(FConnects, 0);

    // A log-on in a session nobody is logged on in keeps its cookie.
    corbafw::TSessionStub().release();
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(FSystem->GetSessionCookie(), ny);
    EXPECT_EQ(FConnects, 0);
}

TEST_F(StandinTest, TheSetCookieLineIsExactlyTheOneTheClientReduces)
{
    TWireClient client(FServer->Port());
    QString user = Credential(QStringLiteral("DEMO"));
    QString password = Credential(QStringLiteral("demo"));
    int timeOut = 300;
    boost::json::object request{
        {"facadeClassName", "dk.kov.vobel.corbafw.SessionBroker"}, {"methodName", "createTimeOutSession"}};
    void *args[] = {&user, &password, &timeOut};
    Wire::WriteArgs(request, corbafw::SessionBroker::WireOperations[1], args);
    const TWireClient::TExchange exchange
        = client.Post(TWireClient::Body(QString::fromStdString(Wire::CompactText(request))));
    ASSERT_EQ(exchange.Status, 200) << exchange.Body;
    EXPECT_EQ(exchange.SetCookieLines, 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^JSESSIONID=[0-9A-F]{64}; Path=/; HttpOnly$"))
                    .match(QString::fromStdString(exchange.SetCookie))
                    .hasMatch())
        << exchange.SetCookie;
    EXPECT_EQ(exchange.Body, "{}");
}

TEST_F(StandinTest, CallsBeforeLogOnAreServedWithoutASession)
{
    hovedmodul::TStamoplysningerFacadeStub facade;
    EXPECT_EQ(facade.getApplicationContext(QStringLiteral("q27.client.mirta.timeoutms")), QStringLiteral("50000"));
    EXPECT_EQ(facade.getApplicationContext(QStringLiteral("q27.nimbid.clientAuthEndpoint")),
        FServer->BaseUrl() + QStringLiteral("/nimbid/login"));
    EXPECT_EQ(facade.getApplicationContext(QStringLiteral("q27.efaktura.web.URL")),
        FServer->BaseUrl() + QStringLiteral("/efaktura"));

    // The version check: out parameter 1 is the version the client must have, any build of it.
    QString serverVersion;
    QString required;
    facade.hentVersionsnumre(serverVersion, required);
    EXPECT_EQ(serverVersion, QStringLiteral(Q27_VERSION));
    QStringList parts = QStringLiteral(Q27_VERSION).split(QLatin1Char('.')).mid(0, 3);
    while (parts.size() < 3)
        parts.append(QStringLiteral("0"));
    EXPECT_EQ(required, parts.join(QLatin1Char('.')) + QStringLiteral(".0"));

    EXPECT_EQ(ClassAndMessageOf([&] { facade.getApplicationContext(QStringLiteral("q27.findes.ikke")); }),
        QStringLiteral("EApplicationExceptionState: EApplicationExceptionState"));
    // None of these opened a session.
    EXPECT_EQ(FSystem->GetSessionCookie(), QString());
}

TEST_F(StandinTest, CallsWithoutALoggedOnSessionAreRefused)
{
    hovedmodul::TStamoplysningerFacadeStub facade;
    corbafw::TSessionStub session;
    EXPECT_EQ(ErrorTextOf([&] { facade.logMirtaKlientFejl(QStringLiteral("uden session")); }), kNotLoggedOn);
    EXPECT_EQ(ErrorTextOf([&] { session.getSessionID(); }), kNotLoggedOn);

    // After "release" the session is known but nobody is logged on in it; a log-on makes it usable
    // again under the same cookie.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const QString cookie = FSystem->GetSessionCookie();
    session.release();
    EXPECT_EQ(ErrorTextOf([&] { facade.logMirtaKlientFejl(QStringLiteral("efter release")); }), kNotLoggedOn);
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(FSystem->GetSessionCookie(), cookie);
    facade.logMirtaKlientFejl(QStringLiteral("logget på igen"));

    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 1);
    EXPECT_EQ(FConnects, 0);
}

TEST_F(StandinTest, WrongCredentialsGetTheServersRefusal)
{
    struct TCase
    {
        const char *Name;
        QString User; // wire texts as sent
        QString Password;
    };
    const TCase cases[] = {
        {"wrong password", Credential(QStringLiteral("DEMO")), Credential(QStringLiteral("Demo"))},
        {"unknown user", Credential(QStringLiteral("NOBODY")), Credential(QStringLiteral("demo"))},
        {"another user's password", Credential(QStringLiteral("ADMIN")), Credential(QStringLiteral("demo"))},
        {"empty password", Credential(QStringLiteral("DEMO")), QString()},
        {"empty user", QString(), Credential(QStringLiteral("demo"))},
        {"credentials in clear", QStringLiteral("DEMO"), QStringLiteral("demo")},
        {"not whole cipher blocks", Credential(QStringLiteral("DEMO")), QStringLiteral("QUJD")},
    };
    corbafw::TSessionBrokerStub broker;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ErrorTextOf([&] { broker.createSession(c.User, c.Password); }), kRefused);
        EXPECT_EQ(FSystem->GetSessionCookie(), QString());
    }

    // A refused log-on in a session that is logged on changes nothing of it.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const QString cookie = FSystem->GetSessionCookie();
    EXPECT_EQ(
        ErrorTextOf([&] { broker.createSession(Credential(QStringLiteral("DEMO")), Credential(QStringLiteral("x"))); }),
        kRefused);
    EXPECT_EQ(FSystem->GetSessionCookie(), cookie);
    hovedmodul::TStamoplysningerFacadeStub facade;
    facade.logMirtaKlientFejl(QStringLiteral("efter afvisning"));
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE bruger_id = 'DEMO' AND tekst = 'efter afvisning'"), 1);

    // The service account of q27.conf is a user like the others.
    LogOn(QString::fromLatin1(kServiceUser), QString::fromLatin1(kServicePassword));
    facade.logMirtaKlientFejl(QStringLiteral("fra serviceadgangen"));
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE bruger_id = ?1", QString::fromLatin1(kServiceUser)), 1);
}

// A log-on that carries the session of a logged-on program (its cookie) is that program's own only when it is its
// user's: another user's gets a session of his own, and a refused one changes nothing. The program goes on as its
// user with its lock, which the other log-on cannot take.
TEST_F(StandinTest, ALogOnCarryingAnotherUsersSessionLeavesItAsItWas)
{
    struct TCase
    {
        const char *Name;
        const char *User, *Password;
        bool Refused;
        bool Replaces; // its user's program logging on again, as after a lost connection
    };
    const TCase cases[] = {
        {"a farmer", "BONDE", "bonde", false, false},
        {"an administrator", "LANDSADM", "landsadm", false, false},
        {"a farmer with a wrong password", "BONDE", "demo", true, false},
        {"its user with a wrong password", "DEMO", "x", true, false},
        {"its user", "DEMO", "demo", false, true},
    };
    const int port = FServer->Port();
    const QString demo = QStringLiteral("DEMO");
    // The refusal of a report, empty when it was stored.
    const auto rapport = [](TOtherSession &Session, const char *Tekst) {
        QString tekst = QString::fromLatin1(Tekst);
        void *args[] = {&tekst};
        try {
            Session.Call(hovedmodul::StamoplysningerFacade::WireInterface, "logMirtaKlientFejl", args, nullptr);
        } catch (const TWireFault &e) {
            return e.errorText;
        }
        return QString();
    };
    bool laast = false;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TOtherSession holder(port, demo, QStringLiteral("demo"));
        holder.LogPaa(QStringLiteral("pc-1"));
        holder.Laas(-1, 5001, laast);
        ASSERT_TRUE(laast);
        const std::string holdersSession = holder.Cookie();
        std::unique_ptr<TOtherSession> other;
        try {
            other = std::make_unique<TOtherSession>(
                port, QString::fromLatin1(c.User), QString::fromLatin1(c.Password), 0, holdersSession);
        } catch (const TWireFault &e) {
            EXPECT_EQ(e.errorText, kRefused);
        }
        ASSERT_EQ(!other, c.Refused);
        if (other) {
            EXPECT_NE(other->Cookie(), holdersSession);
            other->LogPaa(QStringLiteral("pc-1"));
        }
        TOtherSession admin(port, QStringLiteral("ADMIN"), QStringLiteral("admin"));
        if (c.Replaces) {
            // The new session took the lock along; the one it replaced is gone.
            EXPECT_THROW(holder.Laas(-1, 5001, laast), TWireFault);
            EXPECT_EQ(admin.Laas(-1, 5001, laast), demo);
            other->Call(sikkerhed::SikkerhedFacade::WireInterface, "frigivEjendom");
            EXPECT_EQ(admin.Laas(-1, 5001, laast), QString());
            admin.Call(sikkerhed::SikkerhedFacade::WireInterface, "frigivEjendom");
            continue;
        }
        // The holder's program reports as DEMO and keeps its lock.
        EXPECT_EQ(rapport(holder, c.Name), QString());
        EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE bruger_id = 'DEMO' AND tekst = ?1",
                      QString::fromLatin1(c.Name)),
            1);
        EXPECT_EQ(holder.Laas(-1, 5001, laast), QString());
        EXPECT_TRUE(laast);
        if (other) {
            EXPECT_EQ(other->Laas(-1, 5001, laast), demo);
            EXPECT_FALSE(laast);
        }
        EXPECT_EQ(admin.Laas(-1, 5001, laast), demo);
        holder.Call(sikkerhed::SikkerhedFacade::WireInterface, "frigivEjendom");
    }

    // A session its program logged off in stays its user's: another user's log-on carrying it gets a session of his
    // own, and its user logs on in it again.
    TOtherSession holder(port, demo, QStringLiteral("demo"));
    holder.Call(corbafw::Session::WireInterface, "release");
    TOtherSession bonde(port, QStringLiteral("BONDE"), QStringLiteral("bonde"), 0, holder.Cookie());
    EXPECT_NE(bonde.Cookie(), holder.Cookie());
    TOtherSession igen(port, demo, QStringLiteral("demo"), 0, holder.Cookie());
    EXPECT_EQ(igen.Cookie(), holder.Cookie());
}

TEST_F(StandinTest, ARestartedServerMakesTheClientLogOnAgainOnce)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    hovedmodul::TStamoplysningerFacadeStub facade;
    facade.logMirtaKlientFejl(QStringLiteral("før genstart"));
    const QString before = FSystem->GetSessionCookie();

    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0) << FServer->Log().toStdString();
    ASSERT_TRUE(FServer->Start({QStringLiteral("--seed-demo")}, port)) << FServer->Log().toStdString();
    const int linesBefore = ClientApiLines(FServer->Log());

    // The call meets an unknown session: it is not carried out, the client logs on again once and the
    // caller repeats it.
    EXPECT_EQ(ClassAndMessageOf([&] { facade.logMirtaKlientFejl(QStringLiteral("efter genstart")); }),
        QStringLiteral("EReconnected: Reconnected"));
    EXPECT_EQ(FConnects, 1);
    const QString after = FSystem->GetSessionCookie();
    EXPECT_FALSE(after.isEmpty());
    EXPECT_NE(after, before);
    facade.logMirtaKlientFejl(QStringLiteral("efter genstart"));
    EXPECT_EQ(FConnects, 1);

    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE tekst = ?1", QStringLiteral("før genstart")), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE tekst = ?1", QStringLiteral("efter genstart")), 1);
    // The second start found its demo data in place and loaded nothing twice.
    EXPECT_TRUE(FServer->Log().contains(QStringLiteral("demo data not loaded")));
    EXPECT_EQ(Count("SELECT count(*) FROM bruger WHERE bruger_id = 'DEMO'"), 1);
    // Refused call, new log-on, the client registered with the new session, repeated call.
    const QString log = FServer->WaitForLog([&](const QString &L) { return ClientApiLines(L) - linesBefore >= 4; });
    EXPECT_EQ(ClientApiLines(log) - linesBefore, 4);
    EXPECT_EQ(log.count(QStringLiteral("SikkerhedFacade.logPaa")), 1) << log.toStdString();
}

TEST_F(StandinTest, ASessionThatRanOutIsUnknown)
{
    FUser = QStringLiteral("DEMO");
    FPassword = QStringLiteral("demo");
    corbafw::TSessionBrokerStub broker;
    broker.createTimeOutSession(Credential(FUser), Credential(FPassword), 1);
    corbafw::TSessionStub session;
    EXPECT_EQ(session.getSessionID(), FSystem->GetSessionCookie());
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(ClassAndMessageOf([&] { session.getSessionID(); }), QStringLiteral("EReconnected: Reconnected"));
    EXPECT_EQ(FConnects, 1);
    EXPECT_EQ(session.getSessionID(), FSystem->GetSessionCookie());
}

TEST_F(StandinTest, SessionPropertiesAndTheAdministrationInterface)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    corbafw::TSessionStub session;
    session.addProperty(QStringLiteral("klient"), QStringLiteral("test"));
    EXPECT_EQ(session.getProperty(QStringLiteral("klient")), QStringLiteral("test"));
    EXPECT_EQ(session.getProperty(QStringLiteral("ukendt")), QString());

    corbafw::TAdminStub admin;
    const QString adminOnly = QStringLiteral("Kun en administrator har adgang til administrationen.");
    EXPECT_EQ(ErrorTextOf([&] { admin.getNoOfSessionInUse(); }), adminOnly);
    corbafw::TSessionBrokerStub broker;
    EXPECT_EQ(
        ErrorTextOf([&] { broker.getAdmin(Credential(QStringLiteral("DEMO")), Credential(QStringLiteral("demo"))); }),
        adminOnly);

    // A second client logs on as the administrator in a session of its own.
    TWireClient other(FServer->Port());
    other.LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    broker.getAdmin(Credential(QStringLiteral("ADMIN")), Credential(QStringLiteral("admin")));
    EXPECT_EQ(admin.getNoOfSessionInUse(), 2);
    EXPECT_EQ(admin.getNoOfSessionsRequested(), 3);
    EXPECT_EQ(admin.getNoOfSessionsRequestRejected(), 0);
    EXPECT_GT(admin.getDBSize(), 0);
    EXPECT_EQ(admin.getDBVerification(), QStringLiteral("ok"));
    const corbafw::ActiveUserInfoArray users = admin.getCurrentUsers();
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0]->userName(), QStringLiteral("ADMIN"));
}

// A server of its own strength: the other tests' servers hash with a count of their own.
class StandinHashStrengthTest : public StandinTest
{
protected:
    int HashIterations() const override { return 0; }
};

TEST_F(StandinHashStrengthTest, PasswordsAreKeptAsSaltedHashesOnly)
{
    EXPECT_EQ(Count("SELECT count(*) FROM bruger"), 9);
    EXPECT_EQ(Count("SELECT count(DISTINCT password_salt) FROM bruger"), 9);
    EXPECT_EQ(Count("SELECT count(*) FROM bruger WHERE length(password_hash) = 32 AND length(password_salt) = 16 "
                    "AND password_iterationer = 100000"),
        9);
    for (const char *password :
        {"demo", "admin", "landmand", "bonde", "afvist", "kredsadm", "landsadm", "regnskab", kServicePassword}) {
        SCOPED_TRACE(password);
        EXPECT_EQ(Count("SELECT count(*) FROM bruger WHERE instr(password_hash, ?1) OR instr(password_salt, ?1)",
                      QString::fromLatin1(password)),
            0);
    }
    // Nothing in the database files holds the service account's password, which q27.conf gave in clear.
    for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
        QFile file(FServer->DatabasePath() + suffix);
        if (file.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(file.readAll().contains(QByteArray(kServicePassword))) << suffix.toStdString();
        }
    }

    // The request log names operations and outcomes, never a password or its wire text.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(ErrorTextOf([&] { LogOn(QStringLiteral("DEMO"), QStringLiteral("hemmelig1")); }), kRefused);
    const QString log = FServer->WaitForLog([](const QString &L) { return ClientApiLines(L) >= 2; });
    EXPECT_TRUE(log.contains(QStringLiteral(" POST /clientapi SessionBroker.createSession "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(" ms 200 ok user=DEMO"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(" ms 200 exception InvalidStateException: "))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("hemmelig1")));
    EXPECT_FALSE(log.contains(Credential(QStringLiteral("hemmelig1")).trimmed()));
    EXPECT_FALSE(log.contains(Credential(QStringLiteral("demo")).trimmed()));
    EXPECT_EQ(ClientApiLines(log), 2);
}

TEST_F(StandinTest, AServerGivenAHashCountMakesItsHashesWithItAndChecksThem)
{
    EXPECT_EQ(Count("SELECT count(*) FROM bruger WHERE password_iterationer = " + std::to_string(kHashIterations)), 9);
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(ErrorTextOf([&] { LogOn(QStringLiteral("DEMO"), QStringLiteral("hemmelig1")); }), kRefused);
}

// A server with room for two sessions.
class StandinFewSessionsTest : public StandinTest
{
protected:
    QStringList ServerArgs() const override
    {
        return {QStringLiteral("--seed-demo"), QStringLiteral("--max-sessions"), QStringLiteral("2")};
    }
};

TEST_F(StandinFewSessionsTest, TooManySessionsAreRefused)
{
    TWireClient first(FServer->Port());
    TWireClient second(FServer->Port());
    first.LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    second.LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    EXPECT_EQ(ClassAndMessageOf([&] { LogOn(QStringLiteral("DEMO"), QStringLiteral("demo")); }),
        QStringLiteral("ETooManySessionsException: ETooManySessionsException"));
    EXPECT_EQ(FSystem->GetSessionCookie(), QString());

    // Its user's program may log on again in the session it holds while the server is full; another user's log-on
    // carrying it would need a session of its own, and leaves it as it was.
    first.LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const std::string demos = first.Cookie();
    try {
        first.LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
        ADD_FAILURE() << "the administrator got a session in a full server";
    } catch (const TWireFault &e) {
        EXPECT_TRUE(e.cName.endsWith(QStringLiteral("TooManySessionsException"))) << e.cName.toStdString();
    }
    EXPECT_EQ(first.Cookie(), demos);
    QString id;
    first.Call(*Wire::FindOperation(corbafw::Session::WireInterface, "getSessionID"), nullptr, &id);
    EXPECT_EQ(id.toStdString(), demos);
}

// A server with room for twelve sessions, ten of them one user's (the default).
class StandinUserSessionsTest : public StandinTest
{
protected:
    QStringList ServerArgs() const override
    {
        return {QStringLiteral("--seed-demo"), QStringLiteral("--max-sessions"), QStringLiteral("12")};
    }
};

TEST_F(StandinUserSessionsTest, AUserLoggingOnAgainAndAgainEndsOnlyHisOwnIdleSessions)
{
    const TWireOperation &sessionId = *Wire::FindOperation(corbafw::Session::WireInterface, "getSessionID");
    const auto idOf = [&sessionId](TWireClient &Client) {
        QString id;
        Client.Call(sessionId, nullptr, &id);
        return id.toStdString();
    };
    const auto faultOf = [](const std::function<void()> &F) {
        try {
            F();
        } catch (const TWireFault &e) {
            return e.errorText;
        }
        return QStringLiteral("(no exception)");
    };

    // Ten sessions of DEMO; the first is used again, so the second has been idle the longest.
    std::vector<TWireClient> clients(10, TWireClient(FServer->Port()));
    for (TWireClient &client : clients)
        client.LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(idOf(clients[0]), clients[0].Cookie());

    // An eleventh log-on ends that one.
    TWireClient eleventh(FServer->Port());
    eleventh.LogOn(QStringLiteral("demo"), QStringLiteral("demo"));
    EXPECT_EQ(faultOf([&] { idOf(clients[1]); }), QStringLiteral("Sessionen findes ikke længere - log på igen."));
    for (size_t i = 0; i < clients.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(idOf(clients[i]), clients[i].Cookie()) << i;
        }
    }

    // Logging on without a cookie again and again, releasing every other session, leaves DEMO ten
    // sessions: the other users still find room.
    const TWireOperation &release = *Wire::FindOperation(corbafw::Session::WireInterface, "release");
    for (int i = 0; i < 30; ++i) {
        TWireClient again(FServer->Port());
        again.LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        if (i % 2)
            again.Call(release, nullptr, nullptr);
    }
    TWireClient farmer(FServer->Port());
    farmer.LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    TWireClient admin(FServer->Port());
    admin.LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    int loggedOn = 0;
    admin.Call(*Wire::FindOperation(corbafw::Admin::WireInterface, "getNoOfSessionInUse"), nullptr, &loggedOn);
    // The last ten of DEMO, five of them released, and the two others.
    EXPECT_EQ(loggedOn, 7);
    EXPECT_EQ(faultOf([&] { idOf(clients[0]); }), QStringLiteral("Sessionen findes ikke længere - log på igen."));
}

} // namespace StandinSessionTest

} // namespace StandinTest
