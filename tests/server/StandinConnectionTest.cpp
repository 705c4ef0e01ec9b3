// What a client can make the server spend before it has logged on: idle and half-sent connections,
// senders that trickle, large bodies, more bodies at once than the read budget holds. Normal calls are
// answered promptly all the while, and the server's memory stays small.

#include <chrono>
#include <cstring>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>

#include "StandinFixture.h"
#include "common/ExceptionText.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_i.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace StandinTest {
namespace StandinConnectionTest {

using namespace std::chrono_literals;

const std::string kStaleSession = "Sessionen findes ikke længere - log på igen.";

// A TCP connection to the server for requests sent in pieces.
class TRawConnection
{
public:
    explicit TRawConnection(int Port)
        : FSocket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(Port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        FConnected = FSocket >= 0 && ::connect(FSocket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~TRawConnection() { Close(); }
    TRawConnection(const TRawConnection &) = delete;
    TRawConnection &operator=(const TRawConnection &) = delete;

    bool Connected() const { return FConnected; }
    bool Send(const std::string &Bytes)
    {
        return ::send(FSocket, Bytes.data(), Bytes.size(), MSG_NOSIGNAL) == ssize_t(Bytes.size());
    }
    // Takes in what the server sent within WaitMs; true once it has closed the connection.
    bool Closed(int WaitMs = 0)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitMs);
        for (;;) {
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd entry{FSocket, POLLIN, 0};
            if (::poll(&entry, 1, int(std::max<std::int64_t>(left.count(), 0))) <= 0)
                return false;
            char chunk[4096];
            const ssize_t n = ::recv(FSocket, chunk, sizeof chunk, 0);
            if (n <= 0)
                return true;
            FReceived.append(chunk, size_t(n));
        }
    }
    void Close()
    {
        if (FSocket >= 0)
            ::close(FSocket);
        FSocket = -1;
    }
    const std::string &Received() const { return FReceived; }

private:
    int FSocket;
    bool FConnected = false;
    std::string FReceived;
};

std::string PostHeaders(const std::string &Length, const std::string &Cookie = {})
{
    std::string headers = "POST /clientapi HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    if (!Cookie.empty())
        headers += "Cookie: JSESSIONID=" + Cookie + "\r\n";
    return headers + Length + "\r\n\r\n";
}

// A size of the process's memory in KiB: VmHWM the largest resident size it has had, VmRSS its
// resident size now.
qint64 Kilobytes(qint64 Pid, const QByteArray &Field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(Pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(Field + ':'))
            return line.mid(Field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 PeakKilobytes(qint64 Pid)
{
    return Kilobytes(Pid, "VmHWM");
}

// A request of getApplicationContext for a setting named by Size letters: a body as large as wanted.
std::string LargeRequest(qsizetype Size)
{
    return TWireClient::Body(QStringLiteral(
        R"({"facadeClassName":"dk.kov.q27.hovedmodul.StamoplysningerFacade","methodName":"getApplicationContext","args":["%1"]})")
                                 .arg(QString(Size, QLatin1Char('r'))));
}

// -- Stalled and slow senders ----------------------------------------------------------------------------

// Stalled requests stay for ten seconds, longer than any call of the test may wait.
class StandinStalledConnectionsTest : public StandinTest
{
protected:
    QStringList ServerArgs() const override
    {
        return {QStringLiteral("--seed-demo"), QStringLiteral("--read-timeout"), QStringLiteral("10")};
    }
};

TEST_F(StandinStalledConnectionsTest, NormalCallsAreAnsweredPromptlyWhileManyConnectionsStall)
{
    // Idle connections, half-sent headers and half-sent bodies: 50, 50 and 100 of them.
    const std::string headers = PostHeaders("Content-Length: 4000");
    std::vector<std::unique_ptr<TRawConnection>> stalled;
    for (int i = 0; i < 200; ++i) {
        auto connection = std::make_unique<TRawConnection>(FServer->Port());
        ASSERT_TRUE(connection->Connected());
        if (i % 4 == 1) {
            ASSERT_TRUE(connection->Send(headers.substr(0, 40)));
        } else if (i % 4 >= 2) {
            ASSERT_TRUE(connection->Send(headers + std::string(1000, '{')));
        }
        stalled.push_back(std::move(connection));
    }
    std::this_thread::sleep_for(500ms);

    QElapsedTimer timer;
    timer.start();
    hovedmodul::TStamoplysningerFacadeStub facade;
    EXPECT_EQ(facade.getApplicationContext(QStringLiteral("q27.client.mirta.timeoutms")), QStringLiteral("50000"));
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    corbafw::TSessionStub session;
    EXPECT_EQ(session.getSessionID(), FSystem->GetSessionCookie());
    EXPECT_LT(timer.elapsed(), 3000);

    // The calls did not wait for stalled connections to be dropped: all are still open.
    int open = 0;
    for (const auto &connection : stalled)
        open += connection->Closed() ? 0 : 1;
    EXPECT_EQ(open, 200);
}

class StandinSlowSendersTest : public StandinTest
{
protected:
    QStringList ServerArgs() const override
    {
        return {QStringLiteral("--seed-demo"), QStringLiteral("--read-timeout"), QStringLiteral("2")};
    }
};

TEST_F(StandinSlowSendersTest, SlowSendersAreDroppedWhenTheirTimeIsUp)
{
    std::string slowHeaders;
    for (int i = 0; i < 100; ++i)
        slowHeaders += "X-Slow: " + std::to_string(i) + "\r\n";
    struct TCase
    {
        const char *Name;
        std::string First; // sent at once
        std::string Trickle; // then a byte of it every 100 ms
        const char *Answer; // how the server's answer begins; empty: closed without one
        double MinSeconds;
        double MaxSeconds;
    };
    const TCase cases[] = {
        {"idle", "", "", "", 1.5, 5},
        {"half the headers", PostHeaders("Content-Length: 2000").substr(0, 30), "", "", 1.5, 5},
        {"headers trickling", "POST /clientapi HTTP/1.1\r\n", slowHeaders, "", 1.5, 5},
        // A late body, as a large upload meets a server held up: no answer, as for late headers, so the
        // client sees the lost connection it sees for any other call that ran out of time.
        {"body trickling", PostHeaders("Content-Length: 2000"), std::string(2000, '{'), "", 1.5, 5},
        {"idle after an answer", "GET /efaktura HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "", "HTTP/1.1 200 ", 1.5, 5},
        // Headers past their limit end at once, without their time.
        {"headers without end", "POST /clientapi HTTP/1.1\r\nX-Long: " + std::string(64 * 1024, 'a'), "", nullptr, 0,
            1.5},
    };
    std::vector<std::unique_ptr<TRawConnection>> connections;
    for (const TCase &c : cases) {
        connections.push_back(std::make_unique<TRawConnection>(FServer->Port()));
        ASSERT_TRUE(connections.back()->Connected());
        ASSERT_TRUE(c.First.empty() || connections.back()->Send(c.First));
    }
    QElapsedTimer timer;
    timer.start();
    std::vector<double> closedAfter(std::size(cases), -1);
    for (size_t sent = 0; timer.elapsed() < 8000; ++sent) {
        bool allClosed = true;
        for (size_t i = 0; i < std::size(cases); ++i) {
            if (closedAfter[i] >= 0)
                continue;
            if (connections[i]->Closed(0)) {
                closedAfter[i] = double(timer.elapsed()) / 1000;
                continue;
            }
            allClosed = false;
            if (sent < cases[i].Trickle.size())
                connections[i]->Send(cases[i].Trickle.substr(sent, 1));
        }
        if (allClosed)
            break;
        std::this_thread::sleep_for(100ms);
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TCase &c = cases[i];
        SCOPED_TRACE(c.Name);
        EXPECT_GE(closedAfter[i], c.MinSeconds);
        EXPECT_LE(closedAfter[i], c.MaxSeconds);
        if (c.Answer && *c.Answer) {
            EXPECT_EQ(connections[i]->Received().substr(0, std::strlen(c.Answer)), c.Answer);
        } else if (c.Answer) {
            EXPECT_EQ(connections[i]->Received(), std::string());
        }
    }
    const QString log = FServer->WaitForLog([](const QString &Log) {
        return Log.contains(QStringLiteral("connection dropped: its body was not in within 2 s"));
    });
    EXPECT_EQ(log.count(QStringLiteral("connection dropped: its request was not in within 2 s")), 2)
        << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("connection dropped: its body was not in within 2 s")), 1) << log.toStdString();

    // The server serves on.
    hovedmodul::TStamoplysningerFacadeStub facade;
    EXPECT_EQ(facade.getApplicationContext(QStringLiteral("q27.client.mirta.timeoutms")), QStringLiteral("50000"));
}

// -- Bodies before log-on and the read budget ------------------------------------------------------------

TEST_F(StandinTest, OnlyALoggedOnSessionSendsLargeBodies)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    TWireClient released(FServer->Port());
    released.LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    released.Call(*Wire::FindOperation(corbafw::Session::WireInterface, "release"), nullptr, nullptr);

    const std::string large = LargeRequest(100 * 1024);
    const std::string tooLarge = "ApplicationExceptionState: Forespørgslen er for stor.";
    struct TCase
    {
        const char *Name;
        std::string Cookie;
        int Status;
        std::string Exception; // how it begins
        bool NewCookie;
    };
    const TCase cases[] = {
        {"no session", "", 413, tooLarge, false},
        {"session nobody is logged on in", released.Cookie(), 413, tooLarge, false},
        // A stale cookie is told to log on again, as for any call: the client then repeats it.
        {"unknown session", std::string(64, 'A'), 200, "InvalidStateException: " + kStaleSession, true},
        {"logged-on session", FSystem->GetSessionCookie().toStdString(), 200,
            "ApplicationExceptionState: Ukendt indstilling: rrrr", false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TWireClient client(FServer->Port());
        client.SetCookie(c.Cookie);
        const TWireClient::TExchange exchange = client.Post(large);
        EXPECT_EQ(exchange.Status, c.Status) << exchange.Error;
        EXPECT_EQ(ExceptionOf(exchange.Body).substr(0, c.Exception.size()), c.Exception);
        EXPECT_EQ(exchange.SetCookieLines, c.NewCookie ? 1 : 0);
    }

    // A body in chunks is measured as it comes.
    TRawConnection chunked(FServer->Port());
    std::string chunks;
    for (int i = 0; i < 40; ++i)
        chunks += "800\r\n" + std::string(0x800, 'A') + "\r\n";
    ASSERT_TRUE(chunked.Send(PostHeaders("Transfer-Encoding: chunked") + chunks + "0\r\n\r\n"));
    EXPECT_TRUE(chunked.Closed(10000));
    EXPECT_EQ(chunked.Received().substr(0, 13), "HTTP/1.1 413 ");
}

TEST_F(StandinTest, ALargeCallInAStaleSessionMakesTheClientLogOnAgain)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const int port = FServer->Port();
    ASSERT_EQ(FServer->Stop(), 0) << FServer->Log().toStdString();
    ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Log().toStdString();

    hovedmodul::TStamoplysningerFacadeStub facade;
    const QString report(100 * 1024, QLatin1Char('x'));
    EXPECT_EQ(
        ClassAndMessageOf([&] { facade.logMirtaKlientFejl(report); }), QStringLiteral("EReconnected: Reconnected"));
    EXPECT_EQ(FConnects, 1);
    facade.logMirtaKlientFejl(report);
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE length(tekst) = 102400"), 1);
}

TEST_F(StandinTest, ManyLargeBodiesWithoutASessionCostLittleMemory)
{
    const qint64 before = PeakKilobytes(FServer->Pid());
    ASSERT_GT(before, 0);
    const std::string body = "{\"content\": \"" + std::string(4 << 20, 'A') + "\"}";
    constexpr int kClients = 32;
    std::vector<TWireClient::TExchange> exchanges(kClients);
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i) {
        threads.emplace_back([&, i] {
            TWireClient client(FServer->Port());
            if (i % 2)
                client.SetCookie(std::string(64, 'B'));
            exchanges[size_t(i)] = client.Post(body);
        });
    }
    for (std::thread &t : threads)
        t.join();
    for (int i = 0; i < kClients; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(exchanges[size_t(i)].Status, i % 2 ? 200 : 413) << exchanges[size_t(i)].Error;
    }
    // 128 MiB were sent; the server kept none of it.
    EXPECT_LT(PeakKilobytes(FServer->Pid()) - before, 48 * 1024);
}

// Every large call of a logged-on session gives its memory back, whichever of the server's threads
// served it. ASan's allocator keeps what is freed in quarantine, so only a build with the C library's
// allocator shows it.
TEST_F(StandinTest, LargeCallsOfALoggedOnSessionGiveTheirMemoryBack)
{
    // Asked of the running program, not of the compiler: the optimised programs link this unit as the
    // sanitizer tree compiled it.
    if (dlsym(RTLD_DEFAULT, "__asan_init"))
        GTEST_SKIP() << "ASan's allocator keeps freed memory; the release build runs this test";
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const std::string body = LargeRequest(9 << 20);
    ASSERT_GT(body.size(), std::size_t(12) << 20);
    TWireClient client(FServer->Port());
    client.SetCookie(FSystem->GetSessionCookie().toStdString());
    for (int i = 1; i <= 100; ++i) {
        const TWireClient::TExchange exchange = client.Post(body);
        ASSERT_EQ(exchange.Status, 200) << exchange.Error;
        // The first call past the bound ends the test: without the bound the calls take gigabytes.
        ASSERT_LT(Kilobytes(FServer->Pid(), "VmRSS"), 300 * 1024) << "after " << i << " calls";
    }
}

// Room for one large body at a time.
class StandinReadBudgetTest : public StandinTest
{
protected:
    QStringList ServerArgs() const override
    {
        return {QStringLiteral("--seed-demo"), QStringLiteral("--max-body"), QStringLiteral("262144"),
            QStringLiteral("--read-budget"), QStringLiteral("262144"), QStringLiteral("--read-timeout"),
            QStringLiteral("10")};
    }
};

TEST_F(StandinReadBudgetTest, BodiesOverTheBudgetWaitBrieflyThenGet503)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // A large body of the logged-on session that stalls holds most of the budget.
    TRawConnection large(FServer->Port());
    ASSERT_TRUE(large.Send(
        PostHeaders("Content-Length: 200000", FSystem->GetSessionCookie().toStdString()) + std::string(1000, '{')));
    std::this_thread::sleep_for(500ms);

    // A small call finds room.
    corbafw::TSessionStub session;
    EXPECT_EQ(session.getSessionID(), FSystem->GetSessionCookie());

    // A body that does not fit waits a second and is refused.
    const std::string unreadable = "{\"content\": \"" + std::string(63000, '*') + "\"}";
    TWireClient client(FServer->Port());
    QElapsedTimer timer;
    timer.start();
    const TWireClient::TExchange refused = client.Post(unreadable);
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_EQ(refused.Status, 503) << refused.Error;
    EXPECT_EQ(ExceptionOf(refused.Body), "ApplicationExceptionState: Serveren har travlt - prøv igen om lidt.");

    // The stalled body given up, the budget has room again: the body is read (and found unreadable).
    large.Close();
    EXPECT_EQ(client.Post(unreadable).Status, 400);
}

// A logged-on user's call over the body limit, also far over it, is read to its end and refused as a call:
// the client raises the server's text, and the session serves on.
TEST_F(StandinReadBudgetTest, ACallOverTheBodyLimitIsRefusedWithATextTheClientShows)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    hovedmodul::TStamoplysningerFacadeStub facade;
    for (const qsizetype size : {qsizetype(300 * 1024), qsizetype(4 * 1024 * 1024)}) {
        SCOPED_TRACE(size);
        const QString report(size, QLatin1Char('x'));
        try {
            facade.logMirtaKlientFejl(report);
            ADD_FAILURE() << "the call was taken";
        } catch (const EApplicationExceptionState &e) {
            EXPECT_EQ(
                e.errorText(), QString::fromUtf8("Forespørgslen er for stor. Serveren tager højst 0,25 MB ad gangen."));
        }
    }
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0);
    EXPECT_EQ(facade.getApplicationContext(QStringLiteral("q27.client.mirta.timeoutms")), QStringLiteral("50000"));
}

} // namespace StandinConnectionTest

} // namespace StandinTest
