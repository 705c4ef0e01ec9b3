// The security facade of the stand-in through the client's generated stub: log-on answers of the demo
// users, property locks between sessions and after a lost connection, password changes, and districts,
// users, farmers' user types, legalisations and new properties saved and listed back. A second session
// speaks through a wire client of its own.

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDate>
#include <QScopeGuard>

#include "StandinFixture.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_c.h"
#include "modules/main/ServerExceptions.h"
#include "platform/Kalender.h"
#include "platform/RndCrypt.h"

namespace StandinTest {
namespace StandinSikkerhedTest {

// The day Dage from today as yyyymmdd.
int Dato(int Dage)
{
    const QDate d = Kalender::IDag().addDays(Dage);
    return d.year() * 10000 + d.month() * 100 + d.day();
}

QString Clear(const QString &WireText)
{
    return RndCrypt::DeCryptString(WireText, QByteArray(kCredentialsKey));
}

// The old session's call of hentLogonInfo on a connection of its own, left before it is answered: with Whole false
// the rest of its body never comes, and the server gives the call up; with Whole true the client resets the
// connection once the server's side has the request, and the server's answer finds it gone. True once the server
// is done with the call.
bool LeaveACall(TStandinProcess &Server, const std::string &Cookie, bool Whole)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto luk = qScopeGuard([&fd] {
        if (fd >= 0)
            ::close(fd);
    });
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(Server.Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return false;
    const std::string body = Whole
        ? TWireClient::Body(QStringLiteral(R"({"facadeClassName":"%1","methodName":"hentLogonInfo","args":[]})")
                                .arg(QLatin1String(sikkerhed::SikkerhedFacade::WireInterface.Name)))
        : std::string("{\"facade");
    const std::string request = "POST /clientapi HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                "Cookie: JSESSIONID="
        + Cookie + "\r\nContent-Length: " + std::to_string(Whole ? body.size() : 100) + "\r\n\r\n" + body;
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size()))
        return false;
    if (!Whole) {
        pollfd entry{fd, POLLIN, 0};
        char byte = 0;
        return ::poll(&entry, 1, 60000) > 0 && ::recv(fd, &byte, 1, 0) == 0;
    }
    // Every byte acknowledged: the request is the server's, whatever becomes of the connection.
    int unacknowledged = 1;
    for (int i = 0; i < 6000 && unacknowledged > 0; ++i) {
        if (::ioctl(fd, SIOCOUTQ, &unacknowledged) != 0)
            return false;
        if (unacknowledged > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const QString linje = QStringLiteral(" SikkerhedFacade.hentLogonInfo ");
    const qsizetype foer = Server.Log().count(linje);
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(std::exchange(fd, -1));
    return Server.WaitForLog([&](const QString &Log) { return Log.count(linje) > foer; }).count(linje) > foer;
}

class StandinSikkerhedTest : public StandinTest
{
protected:
    sikkerhed::BrugerState FindBruger(const QString &UserId)
    {
        for (const sikkerhed::BrugerState &b : FFacade.listBrugere()) {
            if (Clear(b->brugerID()) == UserId)
                return b;
        }
        return nullptr;
    }

    // A new user in district 4 as the user maintenance sends him.
    static sikkerhed::BrugerState NyBruger(const QString &UserId, const QString &Password, int Type)
    {
        auto b = std::make_shared<sikkerhed::TBrugerState>();
        b->setId(QStringLiteral("[NEW]1"));
        b->setBrugerID(Credential(UserId));
        b->setPassword(Password.isEmpty() ? QString() : Credential(Password));
        b->setKredsNummer(4);
        b->setBrugerType(Type);
        b->setNavn(QStringLiteral("Ny Bruger"));
        return b;
    }

    // The administrator gives DEMO's password these settings.
    void GivDemoKode(bool Midlertidig, int SkiftKodeSenest)
    {
        LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
        sikkerhed::BrugerState demo = FindBruger(QStringLiteral("DEMO"));
        ASSERT_TRUE(demo);
        demo->setPasswordMidlertidigt(Midlertidig);
        demo->setSkiftKodeSenest(SkiftKodeSenest);
        generel::InvalidStateStates fejl;
        FFacade.gemBruger(demo, fejl);
    }

    bool CanLogOn(const QString &User, const QString &Password)
    {
        try {
            TOtherSession session(FServer->Port(), User, Password);
            return true;
        } catch (const TWireFault &) {
            return false;
        }
    }

    sikkerhed::TSikkerhedFacadeStub FFacade;
};

TEST_F(StandinSikkerhedTest, LogOnAnswersTheSessionUser)
{
    struct TCase
    {
        QString User, Password;
        int BrugerType;
        QString Email;
        int Legaliseringer;
    };
    // Type 599 is one the client refuses; the server answers it like any other.
    const TCase cases[] = {
        {QStringLiteral("ADMIN"), QStringLiteral("admin"), 1, QStringLiteral("admin@demolandbo.dk"), 0},
        {QStringLiteral("DEMO"), QStringLiteral("demo"), 10, QStringLiteral("konsulent@demolandbo.dk"), 5},
        {QStringLiteral("LANDMAND"), QStringLiteral("landmand"), 30, QString(), 2},
        {QStringLiteral("BONDE"), QStringLiteral("bonde"), 30, QString(), 2},
        {QStringLiteral("AFVIST"), QStringLiteral("afvist"), 599, QString(), 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.User.toStdString());
        LogOn(c.User, c.Password);
        generel::InvalidStateStates fejl;
        const sikkerhed::LogonInfoState info = FFacade.logPaa(QStringLiteral("testmaskine"), 0, fejl);
        ASSERT_TRUE(info);
        EXPECT_TRUE(fejl.isEmpty());
        // The client reads the answer only through an object of a non-empty id.
        EXPECT_FALSE(info->id().isEmpty());
        EXPECT_EQ(info->brugerType(), c.BrugerType);
        EXPECT_EQ(info->kredsNummer(), 4);
        EXPECT_EQ(info->kredsID(), QStringLiteral("DLB04"));
        EXPECT_EQ(info->kredsIDLandmand(), QStringLiteral("DLB04L"));
        EXPECT_TRUE(info->brugernavn().isEmpty());
        EXPECT_EQ(info->brugerEmail(), c.Email);
        EXPECT_EQ(info->antalEjendomsLegaliseringer(), c.Legaliseringer);
        EXPECT_FALSE(info->demoBruger());
        EXPECT_EQ(info->aktuelEjendom(), 0);

        const sikkerhed::LogonInfoState igen = FFacade.hentLogonInfo();
        EXPECT_EQ(igen->id(), info->id());
        EXPECT_EQ(igen->brugerType(), c.BrugerType);
    }
}

TEST_F(StandinSikkerhedTest, LogOnAsksForANewPasswordWhenTheOldOneRunsOut)
{
    struct TCase
    {
        const char *Name;
        bool Midlertidig;
        int SkiftKodeSenest;
        int Code; // 0: no question
    };
    const TCase cases[] = {
        {"no date", false, 0, 0},
        {"in a week", false, Dato(7), 0},
        {"tomorrow", false, Dato(1), 1202080},
        {"today", false, Dato(0), 1201040},
        {"yesterday", false, Dato(-1), 1201040},
        {"temporary password", true, Dato(7), 1201013},
    };
    generel::InvalidStateStates fejl;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        GivDemoKode(c.Midlertidig, c.SkiftKodeSenest);

        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        const sikkerhed::LogonInfoState info = FFacade.logPaa(QStringLiteral("testmaskine"), 0, fejl);
        // The answer comes all the same: the client takes the user's data from it before asking.
        ASSERT_TRUE(info);
        EXPECT_EQ(info->brugerType(), 10);
        if (c.Code == 0) {
            EXPECT_TRUE(fejl.isEmpty());
        } else {
            ASSERT_EQ(fejl.size(), 1);
            EXPECT_EQ(fejl.first()->errorCode(), c.Code);
        }
    }
}

// A password the user changes gets a new period: the next log-on asks nothing. A user whose password
// never runs out keeps it so.
TEST_F(StandinSikkerhedTest, AChangedPasswordRunsOutAPeriodLater)
{
    struct TCase
    {
        const char *Name;
        bool Midlertidig;
        int SkiftKodeSenest;
        int Spoergsmaal; // asked before the change
        int Efter;
    };
    const TCase cases[] = {
        {"run out", false, Dato(-1), 1201040, Dato(90)},
        {"runs out tomorrow", false, Dato(1), 1202080, Dato(90)},
        {"temporary", true, Dato(7), 1201013, Dato(90)},
        {"never runs out", false, 0, 0, 0},
    };
    QString kode = QStringLiteral("demo");
    generel::InvalidStateStates fejl;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        GivDemoKode(c.Midlertidig, c.SkiftKodeSenest);

        LogOn(QStringLiteral("DEMO"), kode);
        FFacade.logPaa(QStringLiteral("testmaskine"), 0, fejl);
        EXPECT_EQ(fejl.isEmpty() ? 0 : fejl.first()->errorCode(), c.Spoergsmaal);
        kode = QStringLiteral("nykode%1").arg(&c - cases);
        FFacade.skiftPassword(Credential(kode), Credential(kode), c.Spoergsmaal != 0);

        LogOn(QStringLiteral("DEMO"), kode);
        FFacade.logPaa(QStringLiteral("testmaskine"), 0, fejl);
        EXPECT_TRUE(fejl.isEmpty());
        LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
        EXPECT_EQ(FindBruger(QStringLiteral("DEMO"))->skiftKodeSenest(), c.Efter);
        EXPECT_FALSE(FindBruger(QStringLiteral("DEMO"))->passwordMidlertidigt());
    }
}

TEST_F(StandinSikkerhedTest, ALockIsHeldByOneSessionUntilItIsReleased)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    bool laast = false;
    EXPECT_EQ(FFacade.laasEjendom(-1, 5001, laast), QString());
    EXPECT_TRUE(laast);
    // Taking one's own lock again is no conflict.
    EXPECT_EQ(FFacade.laasEjendom(-1, 5001, laast), QString());
    EXPECT_TRUE(laast);

    TOtherSession admin(FServer->Port(), QStringLiteral("ADMIN"), QStringLiteral("admin"));
    EXPECT_EQ(admin.Laas(-1, 5001, laast), QStringLiteral("DEMO"));
    EXPECT_FALSE(laast);
    EXPECT_EQ(FFacade.ejendomBruger(10001), QStringLiteral("DEMO"));
    EXPECT_EQ(FFacade.ejendomBruger(10002), QString());

    // Moving to another property gives the first one free.
    EXPECT_EQ(FFacade.laasEjendom(5001, 5002, laast), QString());
    EXPECT_TRUE(laast);
    EXPECT_EQ(admin.Laas(-1, 5001, laast), QString());
    EXPECT_TRUE(laast);
    EXPECT_EQ(FFacade.laasEjendom(-1, 5001, laast), QStringLiteral("ADMIN"));
    EXPECT_FALSE(laast);

    // Another session's release of a lock it does not hold changes nothing.
    admin.Laas(5002, -1, laast);
    EXPECT_EQ(FFacade.ejendomBruger(10002), QStringLiteral("DEMO"));

    FFacade.frigivEjendom();
    EXPECT_EQ(admin.Laas(-1, 5002, laast), QString());
    EXPECT_TRUE(laast);

    // Log-off ends the log-on and its locks.
    admin.Call(sikkerhed::SikkerhedFacade::WireInterface, "logAf");
    EXPECT_EQ(FFacade.laasEjendom(-1, 5001, laast), QString());
    EXPECT_TRUE(laast);
    EXPECT_EQ(FFacade.laasEjendom(-1, 5002, laast), QString());
    EXPECT_TRUE(laast);
    EXPECT_THROW(admin.Laas(-1, 5001, laast), TWireFault);

    EXPECT_EQ(RefusalCode([&] { FFacade.laasEjendom(-1, 9999, laast); }), 1005050);
}

// The program that holds a lock logs on again carrying its session, as after a lost connection: the new session keeps
// the lock. Whatever the holder's calls met, a log-on without that session (a second copy on the same machine as the
// same user) takes, moves and frees no lock of it, unless the holder has sent nothing past the limit (a program that
// ended without logging off, started anew), and then only when it asks for the property.
TEST_F(StandinSikkerhedTest, ALockStaysWithTheProgramThatHoldsItAndPassesToANewLogOnOnlyWhenItIsGone)
{
    enum class TGone {
        No,
        AnswerDropped, // the server left a call of it unanswered
        BodyNotIn, // a call of it never came whole, and the server gave it up
        ClientGone, // it left before the answer of a call came
        Idle, // it has sent nothing for longer than the limit
    };
    enum class TStep {
        Ask, // asks for the property
        LogOnAndOff,
        LockOwnAndLogOff, // locks 10002 and logs off
        Release, // gives the property free, as a screen that locked it itself does
    };
    struct TCase
    {
        const char *Name;
        QStringList Args; // of the server, besides the fixture's
        TGone Gone;
        const char *User, *Password, *Klient; // the other log-on
        bool Carries; // the other log-on carries the holder's session: the holder's program logging on again
        TStep Step;
        bool Taken; // or, released, freed
        bool OtherLogsOnFirst = false;
    };
    const QStringList tabt = {QStringLiteral("--drop-answers"), QStringLiteral("hentLogonInfo:1")};
    const QStringList kort = {QStringLiteral("--read-timeout"), QStringLiteral("1")};
    const QStringList langsom = {QStringLiteral("--slow-answers"), QStringLiteral("hentLogonInfo:1000")};
    const QStringList ledig = {QStringLiteral("--lock-takeover-idle"), QStringLiteral("1")};
    const TCase cases[] = {
        {"a second copy logs on and off", {}, TGone::No, "DEMO", "demo", "pc-1", false, TStep::LogOnAndOff, false},
        {"a second copy's log-off frees its own lock", {}, TGone::No, "DEMO", "demo", "pc-1", false,
            TStep::LockOwnAndLogOff, false},
        {"a second copy asks", {}, TGone::No, "DEMO", "demo", "pc-1", false, TStep::Ask, false},
        {"a second copy asks after the holder's answer was dropped", tabt, TGone::AnswerDropped, "DEMO", "demo", "pc-1",
            false, TStep::Ask, false},
        {"a second copy asks after a call of the holder never came whole", kort, TGone::BodyNotIn, "DEMO", "demo",
            "pc-1", false, TStep::Ask, false},
        {"a second copy asks after the holder left before an answer", langsom, TGone::ClientGone, "DEMO", "demo",
            "pc-1", false, TStep::Ask, false},
        {"a second copy logs on and off after the holder's answer was dropped", tabt, TGone::AnswerDropped, "DEMO",
            "demo", "pc-1", false, TStep::LogOnAndOff, false},
        {"a second copy's release after the holder's answer was dropped", tabt, TGone::AnswerDropped, "DEMO", "demo",
            "pc-1", false, TStep::Release, false},
        {"the holder logs on again though nothing went wrong on the server", {}, TGone::No, "DEMO", "demo", "pc-1",
            true, TStep::Ask, true},
        {"the holder logs on again after its answer was dropped", tabt, TGone::AnswerDropped, "DEMO", "demo", "pc-1",
            true, TStep::Ask, true},
        {"the holder logs on again after it left before an answer", langsom, TGone::ClientGone, "DEMO", "demo", "pc-1",
            true, TStep::Ask, true},
        {"the holder logs on again and releases", {}, TGone::No, "DEMO", "demo", "pc-1", true, TStep::Release, true},
        {"the holder logs on again and off", {}, TGone::No, "DEMO", "demo", "pc-1", true, TStep::LogOnAndOff, true},
        {"a new log-on once the holder has been idle past the limit", ledig, TGone::Idle, "DEMO", "demo", "pc-1", false,
            TStep::Ask, true},
        {"a new log-on's release once the holder has been idle past the limit", ledig, TGone::Idle, "DEMO", "demo",
            "pc-1", false, TStep::Release, true},
        {"the same user from another client once the holder is idle", ledig, TGone::Idle, "DEMO", "demo", "pc-2", false,
            TStep::Ask, false},
        {"another user from the same client once the holder is idle", ledig, TGone::Idle, "KREDSADMIN", "kredsadm",
            "pc-1", false, TStep::Ask, false},
        {"an earlier log-on from the client once the holder is idle", ledig, TGone::Idle, "DEMO", "demo", "pc-1", false,
            TStep::Ask, false, true},
    };
    const int port = FServer->Port();
    const QString demo = QStringLiteral("DEMO");
    bool laast = false;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(FServer->Stop(), 0) << FServer->Log().toStdString();
        ASSERT_TRUE(FServer->Start(ServerArgs() + c.Args, port)) << FServer->StartFailure().toStdString();
        std::unique_ptr<TOtherSession> other;
        const auto logOn = [&c, &other, port](const std::string &Replaces) {
            other = std::make_unique<TOtherSession>(
                port, QString::fromLatin1(c.User), QString::fromLatin1(c.Password), 0, Replaces);
            other->LogPaa(QString::fromLatin1(c.Klient));
        };
        if (c.OtherLogsOnFirst)
            logOn({});
        TOtherSession holder(port, demo, QStringLiteral("demo"));
        holder.LogPaa(QStringLiteral("pc-1"));
        holder.Laas(-1, 5001, laast);
        ASSERT_TRUE(laast);
        switch (c.Gone) {
        case TGone::No:
            break;
        case TGone::AnswerDropped: {
            sikkerhed::LogonInfoState info;
            EXPECT_THROW(
                holder.Call(sikkerhed::SikkerhedFacade::WireInterface, "hentLogonInfo", nullptr, &info), Exception);
            break;
        }
        case TGone::BodyNotIn:
        case TGone::ClientGone:
            ASSERT_TRUE(LeaveACall(*FServer, holder.Cookie(), c.Gone == TGone::ClientGone));
            break;
        case TGone::Idle:
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            break;
        }
        const std::string holdersSession = holder.Cookie();
        if (!other)
            logOn(c.Carries ? holdersSession : std::string());
        // The session a log-on replaced is gone; the program goes on in the new one.
        if (c.Carries) {
            EXPECT_NE(other->Cookie(), holdersSession);
            EXPECT_THROW(holder.Laas(-1, 5001, laast), TWireFault);
        }

        switch (c.Step) {
        case TStep::Ask:
            EXPECT_EQ(other->Laas(-1, 5001, laast), c.Taken ? QString() : demo);
            EXPECT_EQ(laast, c.Taken);
            break;
        case TStep::LogOnAndOff:
            other->Call(sikkerhed::SikkerhedFacade::WireInterface, "logAf");
            break;
        case TStep::LockOwnAndLogOff:
            other->Laas(-1, 5002, laast);
            EXPECT_TRUE(laast);
            other->Call(sikkerhed::SikkerhedFacade::WireInterface, "logAf");
            break;
        case TStep::Release:
            other->Laas(5001, -1, laast);
            break;
        }

        TOtherSession admin(port, QStringLiteral("ADMIN"), QStringLiteral("admin"));
        admin.LogPaa(QStringLiteral("pc-9"));
        if (c.Step == TStep::LockOwnAndLogOff) {
            EXPECT_EQ(admin.Laas(-1, 5002, laast), QString());
            EXPECT_TRUE(laast);
        }
        // A release, or the log-off of the session that holds the lock, gives it free.
        if ((c.Step == TStep::Release || c.Step == TStep::LogOnAndOff) && c.Taken) {
            EXPECT_EQ(admin.Laas(-1, 5001, laast), QString());
            EXPECT_TRUE(laast);
            continue;
        }
        EXPECT_EQ(admin.Laas(-1, 5001, laast), demo);
        EXPECT_FALSE(laast);
        // Only the session that holds the lock gives it free; the one it left cannot take it back.
        TOtherSession &tager = c.Taken ? *other : holder;
        if (c.Step == TStep::Ask && !c.Carries) {
            TOtherSession &uden = c.Taken ? holder : *other;
            uden.Laas(-1, 5001, laast);
            EXPECT_FALSE(laast);
            uden.Call(sikkerhed::SikkerhedFacade::WireInterface, "frigivEjendom");
            EXPECT_EQ(admin.Laas(-1, 5001, laast), demo);
        }
        tager.Call(sikkerhed::SikkerhedFacade::WireInterface, "frigivEjendom");
        EXPECT_EQ(admin.Laas(-1, 5001, laast), QString());
        EXPECT_TRUE(laast);
    }
}

// A refused call of the lock takes no lock and gives none free, also where it would have taken a lock over.
TEST_F(StandinSikkerhedTest, ARefusedLockCallLeavesTheLocksAsTheyWere)
{
    bool laast = false;
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    FFacade.laasEjendom(-1, 5001, laast);
    ASSERT_TRUE(laast);
    EXPECT_EQ(RefusalCode([&] { FFacade.laasEjendom(5001, 9999, laast); }), 1005050);
    TOtherSession admin(FServer->Port(), QStringLiteral("ADMIN"), QStringLiteral("admin"));
    EXPECT_EQ(admin.Laas(-1, 5001, laast), QStringLiteral("DEMO"));
    FFacade.frigivEjendom();

    // The farmer's program that holds 10001 has been idle past the limit, and his legalisation is taken from him
    // meanwhile.
    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0) << FServer->Log().toStdString();
    ASSERT_TRUE(FServer->Start(ServerArgs() << QStringLiteral("--lock-takeover-idle") << QStringLiteral("1"), port))
        << FServer->StartFailure().toStdString();
    TOtherSession gammel(port, QStringLiteral("BONDE"), QStringLiteral("bonde"));
    gammel.LogPaa(QStringLiteral("pc-1"));
    gammel.Laas(-1, 5001, laast);
    ASSERT_TRUE(laast);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Execute("DELETE FROM legalisering WHERE bruger_id = 'BONDE' AND system_nummer = 5001");
    TOtherSession ny(port, QStringLiteral("BONDE"), QStringLiteral("bonde"));
    ny.LogPaa(QStringLiteral("pc-1"));
    EXPECT_THROW(ny.Laas(-1, 5001, laast), TWireFault);

    TOtherSession admin2(port, QStringLiteral("ADMIN"), QStringLiteral("admin"));
    EXPECT_EQ(admin2.Laas(-1, 5001, laast), QStringLiteral("BONDE"));
    gammel.Call(sikkerhed::SikkerhedFacade::WireInterface, "frigivEjendom");
    EXPECT_EQ(admin2.Laas(-1, 5001, laast), QString());
    EXPECT_TRUE(laast);
}

TEST_F(StandinSikkerhedTest, ASessionThatEndsOrRunsOutLeavesNoLock)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    bool laast = false;
    {
        TOtherSession released(FServer->Port(), QStringLiteral("ADMIN"), QStringLiteral("admin"));
        released.Laas(-1, 5001, laast);
        ASSERT_TRUE(laast);
        released.Call(corbafw::Session::WireInterface, "release");
    }
    EXPECT_EQ(FFacade.laasEjendom(-1, 5001, laast), QString());
    EXPECT_TRUE(laast);

    TOtherSession shortLived(FServer->Port(), QStringLiteral("ADMIN"), QStringLiteral("admin"), 1);
    shortLived.Laas(-1, 5002, laast);
    ASSERT_TRUE(laast);
    EXPECT_EQ(FFacade.laasEjendom(-1, 5002, laast), QStringLiteral("ADMIN"));
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    EXPECT_EQ(FFacade.laasEjendom(-1, 5002, laast), QString());
    EXPECT_TRUE(laast);

    // The program gives its session up for another user's log-on, and its locks go with it.
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    TOtherSession farmer(FServer->Port(), QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    EXPECT_EQ(farmer.Laas(-1, 5001, laast), QString());
    EXPECT_TRUE(laast);
}

TEST_F(StandinSikkerhedTest, APasswordChangeTakesEffectForTheNextLogOn)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    struct TCase
    {
        QString Ny, Bekraeft;
        int Code;
    };
    const TCase refused[] = {
        {QStringLiteral("hemmlig1"), QStringLiteral("hemmlig2"), 1005010},
        {QStringLiteral("kort"), QStringLiteral("kort"), 1005011},
        {QString(), QString(), 1005011},
    };
    for (const TCase &c : refused) {
        SCOPED_TRACE(c.Ny.toStdString());
        EXPECT_EQ(RefusalCode([&] { FFacade.skiftPassword(Credential(c.Ny), Credential(c.Bekraeft), false); }), c.Code);
    }
    EXPECT_TRUE(CanLogOn(QStringLiteral("DEMO"), QStringLiteral("demo")));

    const QString ny = Credential(QStringLiteral("hemmlig1"));
    FFacade.skiftPassword(ny, ny, true);
    EXPECT_TRUE(CanLogOn(QStringLiteral("DEMO"), QStringLiteral("hemmlig1")));
    EXPECT_FALSE(CanLogOn(QStringLiteral("DEMO"), QStringLiteral("demo")));
}

TEST_F(StandinSikkerhedTest, UsersAreSavedAndListedWithoutTheirPasswords)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    const sikkerhed::BrugerStateArray brugere = FFacade.listBrugere();
    QStringList ids;
    for (const sikkerhed::BrugerState &b : brugere) {
        EXPECT_TRUE(b->password().isEmpty());
        EXPECT_EQ(b->id(), Clear(b->brugerID()));
        ids.append(Clear(b->brugerID()));
    }
    // The service account is nobody's to maintain.
    EXPECT_EQ(
        ids, (QStringList{"ADMIN", "AFVIST", "BONDE", "DEMO", "KREDSADMIN", "LANDMAND", "LANDSADM", "REGNSKABER"}));
    EXPECT_EQ(Clear(FindBruger(QStringLiteral("DEMO"))->kredsID()), QStringLiteral("DLB04"));
    // A user with legalisations and no property of his own works through them.
    EXPECT_EQ(FindBruger(QStringLiteral("DEMO"))->ejendomsNummer(), -1);
    EXPECT_EQ(FindBruger(QStringLiteral("KREDSADMIN"))->ejendomsNummer(), 0);

    sikkerhed::BrugerState ny = NyBruger(QStringLiteral("nybruger"), QStringLiteral("hemmlig1"), 10);
    ny->setDemoBruger(true);
    ny->setEMailAdr(QStringLiteral("ny@demolandbo.dk"));
    generel::InvalidStateStates fejl;
    const sikkerhed::BrugerState gemt = FFacade.gemBruger(ny, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_EQ(gemt->id(), QStringLiteral("NYBRUGER"));
    EXPECT_EQ(Clear(gemt->brugerID()), QStringLiteral("NYBRUGER"));
    EXPECT_TRUE(gemt->password().isEmpty());
    EXPECT_TRUE(gemt->demoBruger());
    EXPECT_EQ(gemt->ajourfoertInitialer(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(CanLogOn(QStringLiteral("NYBRUGER"), QStringLiteral("hemmlig1")));

    // Saved back as listed (without a password) he keeps his password.
    sikkerhed::BrugerState listet = FindBruger(QStringLiteral("NYBRUGER"));
    ASSERT_TRUE(listet);
    listet->setNavn(QStringLiteral("Omdøbt Bruger"));
    EXPECT_EQ(FFacade.gemBruger(listet, fejl)->navn(), QStringLiteral("Omdøbt Bruger"));
    EXPECT_TRUE(CanLogOn(QStringLiteral("NYBRUGER"), QStringLiteral("hemmlig1")));
    listet->setPassword(Credential(QStringLiteral("hemmlig2")));
    FFacade.gemBruger(listet, fejl);
    EXPECT_TRUE(CanLogOn(QStringLiteral("NYBRUGER"), QStringLiteral("hemmlig2")));
    EXPECT_FALSE(CanLogOn(QStringLiteral("NYBRUGER"), QStringLiteral("hemmlig1")));

    // What he saw of himself at log-on.
    LogOn(QStringLiteral("NYBRUGER"), QStringLiteral("hemmlig2"));
    const sikkerhed::LogonInfoState info = FFacade.logPaa(QStringLiteral("testmaskine"), 0, fejl);
    EXPECT_TRUE(info->demoBruger());
    EXPECT_EQ(info->brugerEmail(), QStringLiteral("ny@demolandbo.dk"));
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));

    // An inactive user cannot log on; a deleted one is gone.
    listet->setPassword(QString());
    listet->setInaktivBruger(true);
    FFacade.gemBruger(listet, fejl);
    EXPECT_FALSE(CanLogOn(QStringLiteral("NYBRUGER"), QStringLiteral("hemmlig2")));
    FFacade.sletBruger(QStringLiteral("DLB04"), QStringLiteral("NYBRUGER"));
    EXPECT_FALSE(FindBruger(QStringLiteral("NYBRUGER")));
}

// The user grid sends the password an administrator types in capitals: the user logs on with it as he was
// told it, in any case. A password of mixed case, as a user chooses his own, holds only as it is.
TEST_F(StandinSikkerhedTest, APasswordInCapitalsHoldsInAnyCaseAndAMixedOneOnlyAsItIs)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    struct TCase
    {
        QString Gemt;
        QString Tastet;
        bool Logger;
    };
    const TCase cases[] = {
        {QStringLiteral("ANDET42"), QStringLiteral("ANDET42"), true},
        {QStringLiteral("ANDET42"), QStringLiteral("Andet42"), true},
        {QStringLiteral("ANDET42"), QStringLiteral("andet42"), true},
        {QStringLiteral("ANDET42"), QStringLiteral("Andet43"), false},
        {QStringLiteral("Eget7Ord"), QStringLiteral("Eget7Ord"), true},
        {QStringLiteral("Eget7Ord"), QStringLiteral("EGET7ORD"), false},
        {QStringLiteral("Eget7Ord"), QStringLiteral("eget7ord"), false},
    };
    generel::InvalidStateStates fejl;
    FFacade.gemBruger(NyBruger(QStringLiteral("ANDREN"), QStringLiteral("ANDET42"), 10), fejl);
    ASSERT_TRUE(fejl.isEmpty());
    for (const TCase &c : cases) {
        SCOPED_TRACE((c.Gemt + u' ' + c.Tastet).toStdString());
        sikkerhed::BrugerState bruger = FindBruger(QStringLiteral("ANDREN"));
        ASSERT_TRUE(bruger);
        bruger->setPassword(Credential(c.Gemt));
        FFacade.gemBruger(bruger, fejl);
        ASSERT_TRUE(fejl.isEmpty());
        EXPECT_EQ(CanLogOn(QStringLiteral("ANDREN"), c.Tastet), c.Logger);
    }
}

TEST_F(StandinSikkerhedTest, UserMaintenanceRefusesWhatItMayNotDo)
{
    generel::InvalidStateStates fejl;
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    const std::pair<const char *, std::function<void()>> adminCases[] = {
        {"existing user ID",
            [&] { FFacade.gemBruger(NyBruger(QStringLiteral("demo"), QStringLiteral("hemmlig1"), 10), fejl); }},
        {"new user without password", [&] { FFacade.gemBruger(NyBruger(QStringLiteral("ny"), QString(), 10), fejl); }},
        {"short password",
            [&] { FFacade.gemBruger(NyBruger(QStringLiteral("ny"), QStringLiteral("kort"), 10), fejl); }},
        {"service account",
            [&] {
                FFacade.gemBruger(NyBruger(QString::fromLatin1(kServiceUser), QStringLiteral("hemmlig1"), 10), fejl);
            }},
        {"deleting oneself", [&] { FFacade.sletBruger(QStringLiteral("DLB04"), QStringLiteral("ADMIN")); }},
        {"unknown user", [&] { FFacade.sletBruger(QString(), QStringLiteral("UKENDT")); }},
    };
    const int adminCodes[] = {1005031, 1005033, 1005011, 1005031, 1005034, 1005002};
    for (std::size_t i = 0; i < std::size(adminCases); ++i) {
        SCOPED_TRACE(adminCases[i].first);
        EXPECT_EQ(RefusalCode(adminCases[i].second), adminCodes[i]);
    }

    // A district's administrator may not make a system administrator or a national one, nor touch a
    // system administrator; his district's employees are his.
    FFacade.gemBruger(NyBruger(QStringLiteral("kredsadm"), QStringLiteral("hemmlig1"), 21), fejl);
    LogOn(QStringLiteral("KREDSADM"), QStringLiteral("hemmlig1"));
    const std::pair<const char *, int> typer[] = {{"super", 1}, {"konsulent", 10}, {"landskonsulent", 12}};
    for (const auto &[id, type] : typer) {
        SCOPED_TRACE(type);
        const sikkerhed::BrugerState ny = NyBruger(QString::fromLatin1(id), QStringLiteral("hemmlig1"), type);
        EXPECT_EQ(RefusalCode([&] { FFacade.gemBruger(ny, fejl); }), 1005001);
    }
    EXPECT_EQ(RefusalCode([&] { FFacade.sletBruger(QString(), QStringLiteral("ADMIN")); }), 1005001);
    EXPECT_EQ(RefusalCode(
                  [&] { FFacade.gemBruger(NyBruger(QStringLiteral("medarb"), QStringLiteral("hemmlig1"), 20), fejl); }),
        0);

    // The national administrator keeps every district's users; a consultant sees them and keeps none;
    // nobody else maintains users at all.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(RefusalCode([&] { FFacade.listBrugere(); }), 0);
    EXPECT_EQ(RefusalCode([&] {
        FFacade.gemBruger(NyBruger(QStringLiteral("fremmed"), QStringLiteral("hemmlig1"), 20), fejl);
    }),
        1005001);
    EXPECT_EQ(RefusalCode([&] { FFacade.sletBruger(QStringLiteral("DLB04"), QStringLiteral("BONDE")); }), 1005001);
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    EXPECT_EQ(RefusalCode([&] { FFacade.listBrugere(); }), 1005001);
    EXPECT_EQ(RefusalCode([&] { FFacade.sletBruger(QString(), QStringLiteral("BONDE")); }), 1005001);
}

TEST_F(StandinSikkerhedTest, DistrictsAreSavedListedAndDeleted)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    auto kreds = std::make_shared<sikkerhed::TKredsoplysningerState>();
    kreds->setKredsNummer(7);
    kreds->setNavn(QStringLiteral("Fagkontor Vest"));
    kreds->setKredsensType(sikkerhed::KredsType::FAG_KONTOR);
    kreds->setKredsID(QStringLiteral("FKV07"));
    kreds->setKredsIDLandmand(QStringLiteral("FKV07L"));
    kreds->setServiceZJ(true);
    const sikkerhed::KredsoplysningerState gemt = FFacade.gemKredsoplysninger(kreds);
    EXPECT_EQ(gemt->id(), QStringLiteral("7"));
    EXPECT_EQ(gemt->kredsensType(), sikkerhed::KredsType::FAG_KONTOR);
    EXPECT_EQ(gemt->ajourfoertInitialer(), QStringLiteral("ADMIN"));

    QList<int> numre;
    for (const sikkerhed::KredsoplysningerState &k : FFacade.listKredsoplysninger())
        numre.append(k->kredsNummer());
    EXPECT_EQ(numre, (QList<int>{4, 7, 12}));
    const sikkerhed::ServiceState service = FFacade.getServiceTilladelser(7);
    EXPECT_FALSE(service->id().isEmpty());
    EXPECT_TRUE(service->serviceZJ());
    EXPECT_FALSE(service->serviceKOV());
    EXPECT_TRUE(FFacade.getServiceTilladelser(8)->id().isEmpty());

    gemt->setNavn(QStringLiteral("Fagkontor Vestjylland"));
    FFacade.gemKredsoplysninger(gemt);
    EXPECT_EQ(FFacade.hentKredsnavn(7), QStringLiteral("Fagkontor Vestjylland"));

    auto dobbelt = std::make_shared<sikkerhed::TKredsoplysningerState>(*kreds);
    dobbelt->setKredsNummer(8);
    EXPECT_EQ(RefusalCode([&] { FFacade.gemKredsoplysninger(dobbelt); }), 1005025); // the district ID is taken
    EXPECT_EQ(RefusalCode([&] { FFacade.gemKredsoplysninger(kreds); }), 1005021);
    EXPECT_EQ(RefusalCode([&] { FFacade.sletKredsoplysninger(4); }), 1005024); // it has properties and users

    FFacade.sletKredsoplysninger(7);
    EXPECT_EQ(RefusalCode([&] { FFacade.hentKredsnavn(7); }), 1005020);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(RefusalCode([&] { FFacade.gemKredsoplysninger(kreds); }), 1005001);
    EXPECT_EQ(FFacade.listKredsoplysninger().size(), 2);
}

TEST_F(StandinSikkerhedTest, UserTypeLinesAreReplacedPerType)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    const auto linier = [this] {
        QStringList result;
        for (const sikkerhed::LandmandsbrugertypeState &l : FFacade.listLandmandsbrugertyper())
            result.append(QStringLiteral("%1/%2 %3").arg(l->brugerType()).arg(l->linieNummer()).arg(l->tekst()));
        return result;
    };
    EXPECT_EQ(linier().size(), 3);

    const auto linie = [](int Type, int Nr, const char *Tekst) {
        auto l = std::make_shared<sikkerhed::TLandmandsbrugertypeState>();
        l->setBrugerType(Type);
        l->setLinieNummer(Nr);
        l->setTekst(QString::fromUtf8(Tekst));
        return l;
    };
    FFacade.gemLandmandsbrugertype({linie(30, 1, "Fuld adgang"), linie(32, 1, "Kun udskrifter")});
    EXPECT_EQ(linier(),
        (QStringList{QStringLiteral("30/1 Fuld adgang"),
            QStringLiteral("31/1 Landmand med læseadgang til egen ejendom."), QStringLiteral("32/1 Kun udskrifter")}));

    FFacade.sletLandmandsbrugertype(31);
    EXPECT_EQ(linier().size(), 2);
    EXPECT_EQ(RefusalCode([&] { FFacade.sletLandmandsbrugertype(31); }), 1005042);
    EXPECT_EQ(RefusalCode([&] { FFacade.gemLandmandsbrugertype({linie(30, 1, "a"), linie(30, 1, "b")}); }), 1005041);
    EXPECT_EQ(linier().size(), 2);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(linier().size(), 2);
    EXPECT_EQ(RefusalCode([&] { FFacade.sletLandmandsbrugertype(30); }), 1005001);
}

TEST_F(StandinSikkerhedTest, LegalisationsAreSavedListedAndDeleted)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    const sikkerhed::BrugerLegaliseringStateArray landmand
        = FFacade.listLegaliseringer(QStringLiteral("DLB04LANDMAND"), 0);
    ASSERT_EQ(landmand.size(), 2);
    EXPECT_EQ(landmand[0]->brugerID(), QStringLiteral("LANDMAND"));
    EXPECT_EQ(landmand[0]->ejendomsNummer(), 10001);
    EXPECT_EQ(landmand[0]->ejendomNavn(), QStringLiteral("Østergård"));
    EXPECT_EQ(landmand[0]->brugerType(), 30);
    EXPECT_TRUE(landmand[0]->brugerFindes());
    EXPECT_EQ(landmand[0]->kredsNavn(), QStringLiteral("Demo Landboforening"));

    auto ny = std::make_shared<sikkerhed::TBrugerLegaliseringState>();
    ny->setKredsNummer(4);
    ny->setEjendomsNummer(10002);
    ny->setBrugerID(QStringLiteral("KREDSADMIN"));
    ny->setBrugerType(12);
    sikkerhed::BrugerState bruger;
    const sikkerhed::BrugerLegaliseringState gemt = FFacade.gemLegalisering(ny, bruger);
    EXPECT_FALSE(gemt->id().isEmpty());
    EXPECT_EQ(gemt->ejendomNavn(), QStringLiteral("Vestergård"));
    ASSERT_TRUE(bruger);
    EXPECT_EQ(Clear(bruger->brugerID()), QStringLiteral("KREDSADMIN"));
    EXPECT_TRUE(bruger->password().isEmpty());

    EXPECT_EQ(FFacade.listLegaliseringer(QString(), 10002).size(), 4);
    EXPECT_EQ(FFacade.listLegaliseringer(QString(), 0).size(), 10);
    EXPECT_EQ(FFacade.findAntalLegaliseringer(QStringLiteral("DLB04KREDSADMIN")), 1);

    gemt->setBrugerType(13);
    EXPECT_EQ(FFacade.gemLegalisering(gemt, bruger)->brugerType(), 13);
    EXPECT_EQ(FFacade.listLegaliseringer(QString(), 0).size(), 10);

    ny->setEjendomsNummer(99999);
    EXPECT_EQ(RefusalCode([&] { FFacade.gemLegalisering(ny, bruger); }), 1005050);

    FFacade.sletLegalisering(gemt, bruger);
    EXPECT_EQ(Clear(bruger->brugerID()), QStringLiteral("KREDSADMIN"));
    EXPECT_EQ(FFacade.findAntalLegaliseringer(QStringLiteral("DLB04KREDSADMIN")), 0);
    EXPECT_EQ(RefusalCode([&] { FFacade.sletLegalisering(gemt, bruger); }), 1005051);

    // The farmer's own view: his type on a property, 0 where he has none.
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    EXPECT_EQ(FFacade.findBrugerLegalisering(10001), 30);
    EXPECT_EQ(FFacade.findBrugerLegalisering(10002), 31);
    EXPECT_EQ(FFacade.findBrugerLegalisering(10003), 0);
    EXPECT_EQ(FFacade.findBrugersLegaliseringer().size(), 2);
    EXPECT_EQ(RefusalCode([&] { FFacade.listLegaliseringer(QString(), 0); }), 1005001);
}

// The property chooser of a consultant or farmer asks for his own legalisations by the key his client
// builds from the district identifiers and his user name; anybody else's key stays the administrators'.
TEST_F(StandinSikkerhedTest, EveryUserListsHisOwnLegalisationsByHisClientsKey)
{
    struct TCase
    {
        const char *User, *Password, *Key;
        int EjendomsNummer;
        QList<int> Typer; // the user types listed
        bool Afvist;
    };
    const TCase cases[] = {
        // Not a specialist consultant: the farmer district identifier and the name after its length.
        {"DEMO", "demo", "DLB04L", 0, {10, 10, 10, 10, 10}, false},
        // Eight characters make a specialist consultant: the district identifier and three characters.
        {"LANDMAND", "landmand", "DLB04AND", 0, {30, 31}, false},
        {"LANDMAND", "landmand", "dlb04landmand", 10002, {31}, false},
        {"KREDSADMIN", "kredsadm", "DLB04LADMIN", 0, {}, false},
        // Another user's key, or only a district's, is for administrators.
        {"LANDMAND", "landmand", "DLB04DEMO", 0, {}, true},
        {"LANDMAND", "landmand", "DLB04", 0, {}, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Key);
        LogOn(QString::fromLatin1(c.User), QString::fromLatin1(c.Password));
        QList<int> typer;
        const int refusal = RefusalCode([&] {
            for (const sikkerhed::BrugerLegaliseringState &l :
                FFacade.listLegaliseringer(QString::fromLatin1(c.Key), c.EjendomsNummer)) {
                EXPECT_EQ(l->brugerID(), QString::fromLatin1(c.User));
                typer.append(l->brugerType());
            }
        });
        EXPECT_EQ(refusal, c.Afvist ? 1005001 : 0);
        EXPECT_EQ(typer, c.Typer);
    }
}

TEST_F(StandinSikkerhedTest, ANewPropertyIsFoundByTheMasterData)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const sikkerhed::NyEjendomState valg = FFacade.hentValgTilNyEjendom(false, 0);
    EXPECT_FALSE(valg->id().isEmpty());
    EXPECT_EQ(valg->kredsNr(), 4);
    EXPECT_EQ(valg->ejendomsNr(), 10003);
    EXPECT_EQ(valg->kontoplan(), 1);
    // A number that is taken gives the next free one; a free one is kept.
    EXPECT_EQ(FFacade.hentValgTilNyEjendom(false, 10001)->ejendomsNr(), 10003);
    EXPECT_EQ(FFacade.hentValgTilNyEjendom(true, 20000)->ejendomsNr(), 20000);

    valg->setNavn(QStringLiteral("Nørregård"));
    valg->setGadenavn(QStringLiteral("Nørregårdsvej"));
    valg->setGadenummer(QStringLiteral("5"));
    valg->setPostNummer(5700);
    valg->setBynavn(QStringLiteral("Svendborg"));
    valg->setDriftsgrene({3, 7});
    valg->setStartSaldoKassekredit(-125000.5);
    generel::InvalidStateStates fejl;
    const sikkerhed::NyEjendomState oprettet = FFacade.opretNyEjendom(valg, 10001, fejl);
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_FALSE(oprettet->id().isEmpty());
    EXPECT_EQ(oprettet->ejendomsNr(), 10003);
    EXPECT_EQ(oprettet->driftsgrene(), (generel::Longs{3, 7}));
    EXPECT_EQ(oprettet->startSaldoKassekredit(), -125000.5);

    hovedmodul::TStamoplysningerFacadeStub stamdata;
    const hovedmodul::MedlemsoplysningerState medlem = stamdata.hentStamoplysninger(4, 10003);
    EXPECT_EQ(QString::number(medlem->systemNummer()), oprettet->id());
    EXPECT_EQ(medlem->kontoplanNummer(), 1);
    EXPECT_EQ(stamdata.hentStamdataFasteDel(4, medlem->systemNummer())->gade(), QStringLiteral("Nørregårdsvej"));

    // The same number again is refused in the list of invalid states, and nothing is created.
    const qint64 ejendomme = Count("SELECT count(*) FROM ejendom");
    valg->setNavn(QString());
    FFacade.opretNyEjendom(valg, 0, fejl);
    QList<int> koder;
    for (const generel::InvalidStateState &f : fejl)
        koder.append(f->errorCode());
    EXPECT_EQ(koder, (QList<int>{1517002, 1005063}));
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom"), ejendomme);
    EXPECT_EQ(FFacade.hentValgTilNyEjendom(false, 0)->ejendomsNr(), 10004);

    // Operation types must be the chart's.
    valg->setNavn(QStringLiteral("Søndergård"));
    valg->setEjendomsNr(10004);
    valg->setDriftsgrene({3, 99});
    FFacade.opretNyEjendom(valg, 0, fejl);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1005064);
    EXPECT_EQ(fejl[0]->propertyName(), QStringLiteral("driftsgrene"));
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom"), ejendomme);
}

TEST_F(StandinSikkerhedTest, TheDownloadLogIsRecordedAndMarked)
{
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    const QString id = FFacade.landmandLogDownload(
        QStringLiteral("testmaskine"), 20250301, QStringLiteral("10:15:00"), 20250301, QStringLiteral("10:16:30"));
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM download_log WHERE bruger_id = 'LANDMAND' AND opdateret = ''"), 1);
    FFacade.landmandUpdateDownloadLog(id);
    EXPECT_EQ(Count("SELECT count(*) FROM download_log WHERE opdateret <> ''"), 1);

    // Only its own user marks it.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(RefusalCode([&] { FFacade.landmandUpdateDownloadLog(id); }), 1005070);
}

} // namespace StandinSikkerhedTest

} // namespace StandinTest
