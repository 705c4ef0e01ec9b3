// The JSON transport against a real HTTP server on loopback: the body and cookie header it posts, the
// cookies it keeps, the session change, HTTP and connection failures, the server exceptions it maps,
// and the debug log and failure report.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <boost/json.hpp>

#include <gtest/gtest.h>
#include <httplib.h>

#include "client/SilentServer.h"
#include "common/ExceptionText.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/KOVCorbaSession.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerWait.h"
#include "modules/main/SystemKlasse.h"
#include "platform/WireCipher.h"

namespace Json_ControllerTest {

// A client API endpoint on a free loopback port that deciphers each request and answers through a
// handler the test sets.
class TTestServer
{
public:
    using THandler = std::function<void(const QString &RequestText, httplib::Response &Response)>;

    // One request as it reached the server. Text is the deciphered content and Body the raw post.
    // HasCookie is kept beside Cookie because a missing header and an empty one both read as an
    // empty string.
    struct TReceived
    {
        QString Text;
        bool HasCookie = false;
        std::string Cookie;
        std::string ContentType;
        std::string Body;
    };

    TTestServer()
    {
        FServer.Post("/clientapi", [this](const httplib::Request &Req, httplib::Response &Res) {
            TReceived received;
            received.HasCookie = Req.has_header("Cookie");
            received.Cookie = Req.get_header_value("Cookie");
            received.ContentType = Req.get_header_value("Content-Type");
            received.Body = Req.body;
            // The body must be a JSON object with a string member "content". It is deciphered with
            // the cipher made from the same configuration the client uses, so both ends agree
            // without the test setting a key.
            const boost::json::value body = boost::json::parse(Req.body);
            const boost::json::string &content = body.at("content").as_string();
            received.Text
                = TWireCipher::FromConfig().DecryptText(QByteArrayView(content.data(), qsizetype(content.size())));
            THandler handler;
            {
                // The request is recorded and the handler copied under the lock, but the handler
                // runs after it is released. A handler may sleep or wait for another request to
                // arrive; with the lock held that other request would block here, and so would
                // Received() in the test.
                std::lock_guard guard(FLock);
                FReceived.push_back(received);
                handler = FHandler;
            }
            if (handler)
                handler(received.Text, Res);
            else
                Res.set_content("{}", "application/json");
        });
        // Port and URL are fixed before the thread starts, so Url() is valid as soon as the
        // constructor returns.
        FPort = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        // A stop that comes before the listening loop has started would be lost and the join would hang.
        while (!FServer.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TTestServer()
    {
        // The join must follow stop() and precede the end of the members, which requests still
        // being answered may use.
        FServer.stop();
        FThread.join();
    }

    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/clientapi").arg(FPort); }
    // The new handler counts from the next request; one that is already being answered keeps the
    // copy it took.
    void SetHandler(THandler Handler)
    {
        std::lock_guard guard(FLock);
        FHandler = std::move(Handler);
    }
    std::vector<TReceived> Received()
    {
        // A copy is returned, so the test can look at it while further requests come in.
        std::lock_guard guard(FLock);
        return FReceived;
    }

private:
    httplib::Server FServer;
    int FPort = 0;
    std::thread FThread;
    std::mutex FLock;
    THandler FHandler;
    std::vector<TReceived> FReceived;
};

// A loopback port that takes one connection and either closes it without an answer or answers "{}"
// after reading the request head, which it keeps: the exact header lines the client sent. Headers (each
// line with its CR LF) go into the answer byte for byte.
class TRawServer
{
public:
    // The server is good for one connection: its thread ends after it, so each call under test
    // needs a server of its own. Listening starts before the thread does, so a client that
    // connects early waits in the queue until accept takes it.
    explicit TRawServer(bool Answer, const std::string &Headers = {})
    {
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FSocket, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(FSocket, 4);
        // The address was left with port 0, which makes the system choose a free port; getsockname
        // reads back the one chosen.
        socklen_t len = sizeof addr;
        ::getsockname(FSocket, reinterpret_cast<sockaddr *>(&addr), &len);
        FPort = ntohs(addr.sin_port);
        FThread = std::thread([this, Answer, Headers] {
            // A negative result means that the destructor shut the listening socket down before a
            // client came. Returning here lets its join finish.
            const int client = ::accept(FSocket, nullptr, nullptr);
            if (client < 0)
                return;
            std::string head;
            char buffer[4096];
            // The head may arrive in several pieces, so reading goes on until the blank line that
            // ends it, or until the client closes or fails.
            while (head.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                head.append(buffer, size_t(n));
            }
            {
                std::lock_guard guard(FLock);
                // The head is kept with the CR LF of its last header line, hence the 2. A search
                // for "\r\nCookie:\r\n" then finds that line wherever it stands, even last. It is
                // stored before the answer goes out, so a test whose call was answered finds it in
                // Head().
                FHead = head.substr(0, head.find("\r\n\r\n") + 2);
            }
            if (Answer) {
                // Headers goes in between the status line and the length, so each of its lines
                // must bring its own CR LF; an empty string adds nothing. The length 2 is that of
                // "{}".
                const std::string reply
                    = "HTTP/1.1 200 OK\r\n" + Headers + "Content-Length: 2\r\nConnection: close\r\n\r\n{}";
                (void)::send(client, reply.data(), reply.size(), 0);
            }
            ::close(client);
        });
    }
    ~TRawServer()
    {
        ::shutdown(FSocket, SHUT_RDWR);
        ::close(FSocket);
        // The shutdown before this wakes a thread still waiting in accept. Without it a server
        // that no client reached would hang here.
        FThread.join();
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/clientapi").arg(FPort); }
    std::string Head()
    {
        std::lock_guard guard(FLock);
        return FHead;
    }

private:
    int FSocket = -1;
    int FPort = 0;
    std::thread FThread;
    std::mutex FLock;
    std::string FHead;
};

// A loopback HTTP server that keeps its connections open, one at a time, and counts the connections it
// accepted and the requests it read whole. Each request is answered "{}", except those whose number (from
// 1) is in Drop: their connection closes without an answer, as a server's that did the work and then lost
// the connection.
class TKeepAliveServer
{
public:
    explicit TKeepAliveServer(std::set<int> Drop = {})
        : FDrop(std::move(Drop))
    {
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FSocket, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        ::listen(FSocket, 4);
        socklen_t len = sizeof addr;
        ::getsockname(FSocket, reinterpret_cast<sockaddr *>(&addr), &len);
        FPort = ntohs(addr.sin_port);
        // Connections are served one after another: the next accept comes when Serve has returned.
        // A client that opened a second connection beside the first would get no answer on it
        // while the first stays open.
        FThread = std::thread([this] {
            for (;;) {
                const int client = ::accept(FSocket, nullptr, nullptr);
                if (client < 0)
                    return;
                ++FConnections;
                // The open connection is published for the destructor, which runs on another
                // thread; hence the atomic, with -1 for no connection.
                FClient = client;
                Serve(client);
                FClient = -1;
                ::close(client);
            }
        });
    }
    ~TKeepAliveServer()
    {
        ::shutdown(FSocket, SHUT_RDWR);
        ::close(FSocket);
        // The client keeps its end open between calls, so the thread usually sits in recv when the
        // test ends. Shutting the listening socket down doesn't end that wait; shutting this
        // connection down does, and the join can finish.
        if (const int client = FClient; client >= 0)
            ::shutdown(client, SHUT_RDWR);
        FThread.join();
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/clientapi").arg(FPort); }
    int Connections() const { return FConnections; }
    int Requests() const { return FRequests; }

private:
    void Serve(int Client)
    {
        // The buffer lives as long as the connection, since bytes read past the end of one request
        // belong to the next.
        std::string buffer;
        char chunk[4096];
        for (;;) {
            std::size_t headEnd = std::string::npos;
            std::size_t length = 0;
            // The condition sets headEnd and length as it goes, and looks at the length only once
            // the head is complete. With the blank line at 120 and a Content-Length of 50 it reads
            // on until the buffer holds 120 + 4 + 50 = 174 bytes.
            while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos
                || buffer.size() < headEnd + 4 + (length = ContentLength(buffer.substr(0, headEnd)))) {
                const ssize_t n = ::recv(Client, chunk, sizeof chunk, 0);
                if (n <= 0)
                    return;
                buffer.append(chunk, size_t(n));
            }
            buffer.erase(0, headEnd + 4 + length);
            // The request is counted when it has been read whole, before it is decided whether to
            // drop it, so a dropped call still shows in Requests(). The numbers run on across
            // connections. Returning makes the caller close the connection unanswered.
            if (FDrop.count(++FRequests) != 0)
                return;
            static const std::string answer
                = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";
            (void)::send(Client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }
    static std::size_t ContentLength(const std::string &Head)
    {
        // "Content-Length: " is 16 characters long, and stoul stops at the CR behind the digits. A
        // head without that exact spelling counts as having no body.
        const std::size_t at = Head.find("Content-Length: ");
        return at == std::string::npos ? 0 : std::stoul(Head.substr(at + 16));
    }

    // The request numbers whose connection is closed instead of answered. It is const and set
    // before the thread starts, so the thread reads it without a lock.
    const std::set<int> FDrop;
    int FSocket = -1;
    int FPort = 0;
    std::atomic<int> FClient{-1};
    std::atomic<int> FConnections{0};
    std::atomic<int> FRequests{0};
    std::thread FThread;
};

// The waits a scope shows, as "started", "lasting" and "ended" in their order.
struct TRecordingPresenter : IServerWaitPresenter
{
    void WaitStarted() override { Events.append(QStringLiteral("started")); }
    void WaitLasting() override { Events.append(QStringLiteral("lasting")); }
    void WaitEnded() override { Events.append(QStringLiteral("ended")); }
    QStringList Events;
};

QString Request(const char *Operation)
{
    // The smallest request the tests need: two names and no arguments. Operation goes in unescaped
    // and so must hold no quotes or backslashes. The handlers tell the calls apart by looking for
    // its text in the deciphered request.
    return QStringLiteral("{\"facadeClassName\":\"dk.kov.vobel.corbafw.SessionBroker\",\"methodName\":\"%1\"}")
        .arg(QLatin1String(Operation));
}

void Answer(httplib::Response &Res, const std::string &Json, const std::vector<std::string> &SetCookies = {})
{
    // The header collection is a multimap, so several cookies become several Set-Cookie lines
    // instead of replacing one another.
    for (const std::string &cookie : SetCookies)
        Res.headers.emplace("Set-Cookie", cookie);
    Res.set_content(Json, "application/json");
}

// Joins a loopback server, a system object that points at it and a log file in a folder of its
// own. The transport reads address, time-out and cookies from the global system object, so a test
// redirects its next call by changing that object.
class JsonTransportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FLogDir.isValid());
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSystem->SetJsonUrl(FServer.Url());
        FSystem->SetJsonTimeout(5000);
        TJson_Controller::SetDebugLogPath(LogPath());
        // A value from the surrounding environment could otherwise switch the debug log on for
        // tests that expect no file.
        qunsetenv("Q27LOGENABLED");
    }
    void TearDown() override
    {
        // The switch, the log path, the report sender and the system object are shared by the
        // whole process, so they are reset for the test that follows. The global pointer is
        // cleared before the object is freed, so that it doesn't point at a freed object.
        qunsetenv("Q27LOGENABLED");
        TJson_Controller::SetDebugLogPath(QString());
        TJson_Controller::SetErrorReportSender(nullptr);
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    QString LogPath() const { return FLogDir.filePath(QStringLiteral("mylog.txt")); }
    QString LogText() const
    {
        QFile file(LogPath());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray bytes = file.readAll();
        // The log holds UTF-16 units without a byte-order mark, two bytes each, so ten bytes
        // become five characters. The cast takes them in the machine's own byte order, which must
        // be little-endian. A file that doesn't exist reads as an empty text.
        return QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
    }

    TTestServer FServer;
    TSystemKlasse *FSystem = nullptr;
    QTemporaryDir FLogDir;
};

TEST_F(JsonTransportTest, PostsTheEncipheredRequestAndAnswersTheParsedObject)
{
    FServer.SetHandler([](const QString &, httplib::Response &Res) {
        Answer(Res, R"({"returnValue":"Blåbær","returnOutparameters":[1]})");
    });
    // The request holds letters outside ASCII, so the comparison of the deciphered text also
    // covers the way from UTF-16 to bytes and back.
    const QString request = QStringLiteral("{\"facadeClassName\":\"dk.kov.q27.hovedmodul.StamoplysningerFacade\","
                                           "\"methodName\":\"gem\",\"args\":[\"Ærø\"]}");
    const Wire::TJsonDocument answer = TJson_Controller::Send(request);
    EXPECT_EQ(answer.Object().at("returnValue").as_string(), "Blåbær");

    const auto received = FServer.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Text, request);
    EXPECT_EQ(received[0].ContentType, "application/json");
    EXPECT_EQ(received[0].Body.rfind("{\"content\": \"", 0), 0u);
    EXPECT_EQ(received[0].Body.find_first_of("\r\n"), std::string::npos);
    // The body is built a second time and compared whole, which requires that the cipher gives the
    // same bytes for the same text. The two checks before it state the frame and the missing line
    // breaks on their own.
    EXPECT_EQ(QByteArray::fromStdString(received[0].Body), TWireCipher::FromConfig().RequestBody(request));
}

// An answer of many read buffers arrives whole, whether its length is announced or it comes in chunks.
TEST_F(JsonTransportTest, ALargeAnswerArrivesWhole)
{
    // The strings "0" to "199999" in order make an answer of 1,688,907 bytes. As each value equals
    // its index, a lost or repeated piece shows in the count or in the values checked below.
    std::string json = "{\"returnValue\":[";
    for (int i = 0; i < 200000; ++i)
        json += (i > 0 ? ",\"" : "\"") + std::to_string(i) + "\"";
    json += "]}";
    for (const bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "chunked" : "with its length");
        FServer.SetHandler([&json, chunked](const QString &, httplib::Response &Res) {
            if (!chunked) {
                Answer(Res, json);
                return;
            }
            // The provider is called again and again with the number of bytes sent so far. In
            // steps of 100,000 the answer takes 17 pieces, the last of 88,907 bytes; the call
            // after that finds the offset at the end and finishes the transfer. json is captured
            // by reference and outlives the calls.
            Res.set_chunked_content_provider("application/json", [&json](size_t Offset, httplib::DataSink &Sink) {
                if (Offset < json.size())
                    Sink.write(json.data() + Offset, std::min<size_t>(100000, json.size() - Offset));
                else
                    Sink.done();
                return true;
            });
        });
        const Wire::TJsonDocument answer = TJson_Controller::Send(QStringLiteral("{}"));
        const boost::json::array &linier = answer.Object().at("returnValue").as_array();
        // The size is asserted first, because the lines below take element 123456 and the two
        // ends.
        ASSERT_EQ(linier.size(), 200000u);
        EXPECT_EQ(linier.front().as_string(), "0");
        EXPECT_EQ(linier[123456].as_string(), "123456");
        EXPECT_EQ(linier.back().as_string(), "199999");
    }
}

// The expected operation's answer is read as it arrives, in pieces of any size, with its length announced
// or in chunks; a call that gets no answer (a failed status) leaves the expectation to the next answer.
TEST_F(JsonTransportTest, TheExpectedAnswerIsReadAsItArrives)
{
    // An operation with nothing filled in is enough: the test tells by its address which operation
    // an answer was read for.
    const TWireOperation operation{};
    const std::string json = R"({"returnValue":"Bl\u00e5b\u00e6r \"x\"","returnOutparameters":[1.5E3,"æ"]})";
    for (const std::size_t piece : {std::size_t(1), std::size_t(7), json.size()}) {
        for (const bool chunked : {false, true}) {
            SCOPED_TRACE(std::to_string(piece) + (chunked ? " chunked" : " with its length"));
            FServer.SetHandler([&json, chunked, piece](const QString &, httplib::Response &Res) {
                if (!chunked) {
                    Answer(Res, json);
                    return;
                }
                // Each provider call writes at most piece bytes, so a piece of 1 makes one chunk
                // per byte and a piece as long as the answer makes one chunk of it all.
                Res.set_chunked_content_provider(
                    "application/json", [&json, piece](size_t Offset, httplib::DataSink &Sink) {
                        if (Offset < json.size())
                            Sink.write(json.data() + Offset, std::min(piece, json.size() - Offset));
                        else
                            Sink.done();
                        return true;
                    });
            });
            // The expectation must exist before the call goes out and is taken up by its answer. A
            // new one is made for each round and ends with it.
            const TJson_Controller::TExpectedAnswer expected(operation);
            const Wire::TJsonDocument answer = TJson_Controller::Send(QStringLiteral("{}"));
            EXPECT_EQ(answer.ReadFor(), &operation);
            EXPECT_NE(answer.TakeReadValues(), nullptr);
            // The text kept with the answer is what was sent, escapes included, while the parsed
            // value has them resolved.
            EXPECT_EQ(answer.Text(), json);
            EXPECT_EQ(answer.Object().at("returnValue").as_string(), "Blåbær \"x\"");
        }
    }
    FServer.SetHandler([&json](const QString &, httplib::Response &Res) {
        Res.status = 500;
        Res.set_content(json, "application/json");
    });
    // The call with status 500 must leave this expectation standing, although its body is the same
    // valid JSON. The "{}" parsed afterwards then takes it, which ReadFor shows.
    const TJson_Controller::TExpectedAnswer expected(operation);
    EXPECT_THROW(TJson_Controller::Send(QStringLiteral("{}")), Exception);
    EXPECT_EQ(TJson_Controller::ParseAnswer(QByteArray("{}")).ReadFor(), &operation);
}

TEST_F(JsonTransportTest, CookieHeaderAndStoredValues)
{
    // Session and Route are what the program holds before the call, ExpectedHeader is what the
    // server must receive, and the two Stored values are what the program holds after the answer's
    // SetCookies.
    struct TCase
    {
        const char *Name;
        QString Session;
        QString Route;
        const char *ExpectedHeader;
        std::vector<std::string> SetCookies;
        QString StoredSession;
        QString StoredRoute;
    };
    // Each value goes out followed by a semicolon and no blank. On the way in, the attribute text
    // known for that cookie is cut off: "JSESSIONID=abc123; Path=/; HttpOnly" leaves "abc123", and
    // the route's longer text leaves "r9". Without a Set-Cookie line the stored values stay as
    // they were.
    const TCase cases[] = {
        // First call: "Cookie: " alone; the answer's values become the stored ones.
        {"no session", {}, {}, "",
            {"JSESSIONID=abc123; Path=/; HttpOnly", "OpenShiftRouteID=r9; path=/; HttpOnly; Secure; SameSite=None"},
            QStringLiteral("abc123"), QStringLiteral("r9")},
        {"session only", QStringLiteral("abc123"), {}, "JSESSIONID=abc123;", {}, QStringLiteral("abc123"), {}},
        {"both", QStringLiteral("abc123"), QStringLiteral("r9"), "JSESSIONID=abc123;OpenShiftRouteID=r9;", {},
            QStringLiteral("abc123"), QStringLiteral("r9")},
        {"route only", {}, QStringLiteral("r9"), "OpenShiftRouteID=r9;", {}, {}, QStringLiteral("r9")},
        // The same session value again changes nothing; a new route value is taken.
        {"same session", QStringLiteral("abc123"), QStringLiteral("r9"), "JSESSIONID=abc123;OpenShiftRouteID=r9;",
            {"JSESSIONID=abc123; Path=/; HttpOnly", "OpenShiftRouteID=r10; path=/; HttpOnly; Secure; SameSite=None"},
            QStringLiteral("abc123"), QStringLiteral("r10")},
        // Other attribute text behind the value stays part of it.
        {"other attributes", {}, {}, "", {"JSESSIONID=xyz; Path=/; Secure"}, QStringLiteral("xyz; Path=/; Secure"), {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FSystem->SetSessionCookie(c.Session);
        FSystem->SetRouteCookie(c.Route);
        const std::vector<std::string> setCookies = c.SetCookies;
        FServer.SetHandler([setCookies](const QString &, httplib::Response &Res) { Answer(Res, "{}", setCookies); });
        // The cases share one server and its list grows, so the count before the call tells which
        // request belongs to this case.
        const size_t before = FServer.Received().size();
        TJson_Controller::Send(Request("ping"));
        const auto received = FServer.Received();
        ASSERT_EQ(received.size(), before + 1);
        // The server's library strips blanks around a header value, so the blank that ends the
        // line doesn't show here. The next test reads the raw bytes to see it.
        EXPECT_EQ(received.back().Cookie, c.ExpectedHeader);
        EXPECT_EQ(FSystem->GetSessionCookie(), c.StoredSession);
        EXPECT_EQ(FSystem->GetRouteCookie(), c.StoredRoute);
    }
}

TEST_F(JsonTransportTest, CookieHeaderIsSentAlsoWithoutValues)
{
    struct TCase
    {
        QString Session;
        QString Route;
        const char *Line;
    };
    const TCase cases[] = {
        // HTTP reads "Cookie:" and "Cookie: " alike; the client cannot send a header value of blanks only.
        {{}, {}, "\r\nCookie:\r\n"},
        {QStringLiteral("s1"), QStringLiteral("r1"), "\r\nCookie: JSESSIONID=s1;OpenShiftRouteID=r1; \r\n"},
        {{}, QStringLiteral("r1"), "\r\nCookie: OpenShiftRouteID=r1; \r\n"},
    };
    for (const TCase &c : cases) {
        // A raw server takes a single connection, so each case gets a new one and the address is
        // set anew.
        TRawServer raw(true);
        FSystem->SetJsonUrl(raw.Url());
        FSystem->SetSessionCookie(c.Session);
        FSystem->SetRouteCookie(c.Route);
        TJson_Controller::Send(Request("x"));
        const std::string head = raw.Head();
        // The searched text starts and ends with CR LF, so it matches a whole header line and not
        // part of a longer one.
        EXPECT_NE(head.find(c.Line), std::string::npos) << head;
        EXPECT_NE(head.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << head;
    }
}

TEST_F(JsonTransportTest, CookieValuesWithControlCharactersAreRefused)
{
    // The stored values go into the next request's cookie header, where a CR would start a header of
    // its own; such an answer has no usable cookie and the values stay as they were.
    const std::string session = "; Path=/; HttpOnly\r\n";
    // Both attribute texts end with CR LF because TRawServer copies its headers into the answer
    // byte for byte.
    const std::string route = "; path=/; HttpOnly; Secure; SameSite=None\r\n";
    struct TCase
    {
        const char *Name;
        QString Session;
        std::string Headers;
        QString StoredSession;
        QString StoredRoute;
    };
    // An octal escape takes three digits at most, so "\1771" is DEL followed by "1" and "\0011" is
    // U+0001 followed by "1". The first case has the same form without a control character and
    // shows that the header itself is understood. The names come in both spellings, "Set-Cookie"
    // and "set-cookie".
    const TCase cases[] = {
        {"clean values are taken", QStringLiteral("s0"),
            "Set-Cookie: JSESSIONID=s0" + session + "set-cookie: OpenShiftRouteID=r1" + route, QStringLiteral("s0"),
            QStringLiteral("r1")},
        {"CR in the session", QStringLiteral("s0"), "Set-Cookie: JSESSIONID=s1\rX-Injected: 1" + session,
            QStringLiteral("s0"), QStringLiteral("r0")},
        {"CR in a first session", {}, "Set-Cookie: JSESSIONID=s1\rX-Injected: 1" + session, {}, QStringLiteral("r0")},
        {"tab in the session", QStringLiteral("s0"), "Set-Cookie: JSESSIONID=s\t1" + session, QStringLiteral("s0"),
            QStringLiteral("r0")},
        {"DEL in the session", QStringLiteral("s0"), "Set-Cookie: JSESSIONID=s\1771" + session, QStringLiteral("s0"),
            QStringLiteral("r0")},
        {"CR in the route", QStringLiteral("s0"), "set-cookie: OpenShiftRouteID=r1\rX-Injected: 1" + route,
            QStringLiteral("s0"), QStringLiteral("r0")},
        {"U+0001 in the route", QStringLiteral("s0"), "set-cookie: OpenShiftRouteID=r\0011" + route,
            QStringLiteral("s0"), QStringLiteral("r0")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FSystem->SetSessionCookie(c.Session);
        FSystem->SetRouteCookie(QStringLiteral("r0"));
        TRawServer raw(true, c.Headers);
        FSystem->SetJsonUrl(raw.Url());
        // With "s0" stored, a usable other session would mean a changed session and raise
        // EReconnected. A refused value must not count as such a change, so the call ends
        // normally.
        EXPECT_EQ(ClassAndMessageOf([] { TJson_Controller::Send(Request("x")); }), kNoException);
        EXPECT_EQ(FSystem->GetSessionCookie(), c.StoredSession);
        EXPECT_EQ(FSystem->GetRouteCookie(), c.StoredRoute);
    }
}

TEST_F(JsonTransportTest, ChangedSessionLogsOnAgainAndRaisesReconnected)
{
    FSystem->SetSessionCookie(QStringLiteral("OLD"));
    FSystem->SetRouteCookie(QStringLiteral("route1"));
    // The operation decides the answer: the log-on gets a new session, the registration none, and
    // the call itself comes back with a session other than the "OLD" it was sent with. That last
    // answer is what starts the log-on.
    FServer.SetHandler([](const QString &Text, httplib::Response &Res) {
        if (Text.contains(QLatin1String("createSession")))
            Answer(Res, R"({"returnValue":{}})", {"JSESSIONID=NEW2; Path=/; HttpOnly"});
        else if (Text.contains(QLatin1String("logPaa")))
            Answer(Res, R"({"returnValue":null})");
        else
            Answer(Res, R"({"returnValue":1})",
                {"JSESSIONID=OTHER; Path=/; HttpOnly",
                    "OpenShiftRouteID=route2; path=/; HttpOnly; Secure; SameSite=None"});
    });
    int connects = 0;
    QString sessionSeenByConnect;
    // This takes the place of the real log-on. It sends a request from inside the Send that
    // noticed the change, so the transport must cope with a call within a call. The session it
    // sees must already be empty, or the log-on would go out under the old one.
    FSystem->SetConnectHandler([&](TSystemKlasse *Self, bool) {
        ++connects;
        sessionSeenByConnect = Self->GetSessionCookie();
        TJson_Controller::Send(Request("createSession"));
    });
    // "hent" isn't sent again by the transport. The caller learns through EReconnected that its
    // call has to be made anew under the new session.
    EXPECT_EQ(ClassAndMessageOf([] { TJson_Controller::Send(Request("hent")); }),
        QStringLiteral("EReconnected: Reconnected"));
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(sessionSeenByConnect, QString());
    // The new log-on's session is kept; nothing of the answer that raised is stored.
    EXPECT_EQ(FSystem->GetSessionCookie(), QStringLiteral("NEW2"));
    // The raising answer also carried route2; the route stays route1, as none of that answer's
    // cookies are taken.
    EXPECT_EQ(FSystem->GetRouteCookie(), QStringLiteral("route1"));
    const auto received = FServer.Received();
    // The three are "hent", the log-on's "createSession" and then "logPaa". The second goes out
    // with the route alone, the third with the new session as well.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[1].Cookie, "OpenShiftRouteID=route1;");
    // The client is registered with the new session (no property is open to lock again there).
    EXPECT_TRUE(received[2].Text.contains(QLatin1String("\"logPaa\""))) << received[2].Text.toStdString();
    EXPECT_EQ(received[2].Cookie, "JSESSIONID=NEW2;OpenShiftRouteID=route1;");
}

// A log-on carries the session it replaces, so that the server can let its locks go with the new one; the new
// session its answer sets is the log-on's, not another session handed out. The service account's session replaces
// none of the user's.
TEST_F(JsonTransportTest, ALogOnCarriesTheSessionItReplacesAndKeepsTheNewOne)
{
    struct TCase
    {
        const char *Name;
        std::function<void(TSystemKlasse &)> Connect;
        std::string Sent;
    };
    // Sent is the cookie header of the log-on itself. The program holds "OLD" in both cases, but
    // the service account's log-on must go out without it.
    const TCase cases[] = {
        {"the user's log-on", [](TSystemKlasse &System) { System.Connect(false); }, "JSESSIONID=OLD;"},
        {"the service account's", [](TSystemKlasse &System) { System.ConnectServiceUser(); }, ""},
    };
    FServer.SetHandler([](const QString &, httplib::Response &Res) {
        Answer(Res, R"({"returnValue":{}})", {"JSESSIONID=NEW; Path=/; HttpOnly"});
    });
    // With the version marked as checked the log-on is expected to be a single request, which the
    // count of before + 1 relies on.
    FSystem->SetversionTjekket(true);
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::size_t before = FServer.Received().size();
        // Set anew in each round, since the log-on before it left "NEW" behind.
        FSystem->SetSessionCookie(QStringLiteral("OLD"));
        // "OLD" sent and "NEW" received would be a changed session for an ordinary call. For a
        // log-on it is the expected result, so nothing is raised.
        EXPECT_EQ(ClassAndMessageOf([&] { c.Connect(*FSystem); }), kNoException);
        EXPECT_EQ(FSystem->GetSessionCookie(), QStringLiteral("NEW"));
        EXPECT_TRUE(FSystem->LoggetPaa());
        const auto received = FServer.Received();
        ASSERT_EQ(received.size(), before + 1);
        EXPECT_TRUE(received.back().Text.contains(QLatin1String("SessionBroker")))
            << received.back().Text.toStdString();
        EXPECT_EQ(received.back().Cookie, c.Sent);
    }
}

// Another thread logs off or on while a call is out (the server's handler stands in for it): the call's
// answer, late, must not bring back the session it went out with, nor log on once more.
TEST_F(JsonTransportTest, ACallThatEndsAfterAnotherThreadReplacedTheSessionLeavesTheNewOne)
{
    struct TCase
    {
        const char *Name;
        QString Replacement;
        std::vector<std::string> SetCookies;
        QString Raised;
    };
    // Each call goes out under "OLD". The first answer repeats that session, the second sets none,
    // and the third hands out a third one. Only the last raises, and even then the session put in
    // place meanwhile stays.
    const TCase cases[] = {
        {"answered under the old session", QStringLiteral("NEW"), {"JSESSIONID=OLD; Path=/; HttpOnly"}, kNoException},
        {"logged off meanwhile", QString(), {}, kNoException},
        {"another session handed out", QStringLiteral("NEW"), {"JSESSIONID=OTHER; Path=/; HttpOnly"},
            QStringLiteral("EReconnected: Reconnected")},
    };
    int connects = 0;
    // The handler does nothing but count. The total must still be 0 after the three cases: a
    // session that was already replaced gives no reason to log on.
    FSystem->SetConnectHandler([&connects](TSystemKlasse *, bool) { ++connects; });
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FSystem->SetSessionCookie(QStringLiteral("OLD"));
        FSystem->SetRouteCookie(QStringLiteral("route1"));
        const QString replacement = c.Replacement;
        std::vector<std::string> setCookies = c.SetCookies;
        // The late answer brings route2 along with its session cookie. The route was replaced by
        // route3 during the call, so route2 must not be taken either.
        setCookies.push_back("OpenShiftRouteID=route2; path=/; HttpOnly; Secure; SameSite=None");
        // The handler runs on a server thread while the test's thread waits in Send. The session
        // is thus replaced after the request has left and before its answer is read. It takes
        // copies, so it depends on nothing of the loop's round but the system object.
        FServer.SetHandler([this, replacement, setCookies](const QString &, httplib::Response &Res) {
            FSystem->SetSessionCookie(replacement);
            FSystem->SetRouteCookie(QStringLiteral("route3"));
            Answer(Res, R"({"returnValue":1})", setCookies);
        });
        EXPECT_EQ(ClassAndMessageOf([] { TJson_Controller::Send(Request("hent")); }), c.Raised);
        EXPECT_EQ(FSystem->GetSessionCookie(), c.Replacement);
        EXPECT_EQ(FSystem->GetRouteCookie(), QStringLiteral("route3"));
    }
    EXPECT_EQ(connects, 0);
}

// A separate session of a background job carries its own cookies on the one transport: the program's
// session is neither sent nor changed, and a session the server has dropped ends the job's session
// instead of logging the program on again.
TEST_F(JsonTransportTest, ASeparateSessionKeepsItsOwnCookiesBesideTheProgramsSession)
{
    FSystem->SetSessionCookie(QStringLiteral("GLOBAL"));
    // "createSession" gives the separate session its SEP1. "tabt" answers with another session,
    // which is how a dropped session shows itself. Other calls set no cookie.
    FServer.SetHandler([](const QString &Text, httplib::Response &Res) {
        if (Text.contains(QLatin1String("createSession")))
            Answer(Res, R"({"returnValue":{}})", {"JSESSIONID=SEP1; Path=/; HttpOnly"});
        else if (Text.contains(QLatin1String("tabt")))
            Answer(Res, R"({"returnValue":1})", {"JSESSIONID=NY; Path=/; HttpOnly"});
        else
            Answer(Res, R"({"returnValue":1})");
    });
    int connects = 0;
    FSystem->SetConnectHandler([&connects](TSystemKlasse *, bool) { ++connects; });
    {
        // The log-on of the separate session is the first request, and its cookie header is empty:
        // the program's GLOBAL must not go along.
        const std::unique_ptr<TKOVCorbaSession> session
            = TKOVCorbaSession::CreateSeparate(QStringLiteral("bruger"), 0, QStringLiteral("kode"));
        EXPECT_EQ(session->SessionCookie, QStringLiteral("SEP1"));
        {
            // While the binding lives, this thread's calls use the separate session. Once it is
            // gone they use the program's again, even though the session object still exists.
            const TKOVCorbaSession::TBinding binding(*session);
            TJson_Controller::Send(Request("hent"));
            // The part before the first colon is the class name; the wording of the message isn't
            // tested.
            EXPECT_EQ(ClassAndMessageOf([] { TJson_Controller::Send(Request("tabt")); }).section(u':', 0, 0),
                QStringLiteral("ESeparateSessionLost"));
        }
        // The lost session has its cookie cleared. That also keeps its destructor from sending a
        // release, which would be a fifth request below.
        EXPECT_TRUE(session->SessionCookie.isEmpty());
        TJson_Controller::Send(Request("hent"));
    }
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(FSystem->GetSessionCookie(), QStringLiteral("GLOBAL"));
    const auto received = FServer.Received();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].Cookie, "");
    EXPECT_EQ(received[1].Cookie, "JSESSIONID=SEP1;");
    EXPECT_EQ(received[2].Cookie, "JSESSIONID=SEP1;");
    // The program's own call after the job, and no release of a session the server no longer has.
    EXPECT_EQ(received[3].Cookie, "JSESSIONID=GLOBAL;");
}

TEST_F(JsonTransportTest, FailingNewLogOnPassesItsOwnException)
{
    FSystem->SetSessionCookie(QStringLiteral("OLD"));
    FServer.SetHandler(
        [](const QString &, httplib::Response &Res) { Answer(Res, "{}", {"JSESSIONID=OTHER; Path=/; HttpOnly"}); });
    // The log-on that the changed session calls for fails here. Its own exception must reach the
    // caller in place of EReconnected, so that the reason isn't hidden.
    FSystem->SetConnectHandler(
        [](TSystemKlasse *, bool) { throw ETooManySessionsException(QStringLiteral("for mange")); });
    EXPECT_EQ(ClassAndMessageOf([] { TJson_Controller::Send(Request("hent")); }),
        QStringLiteral("ETooManySessionsException: ETooManySessionsException"));
    // The old session was dropped before the log-on was tried and none replaced it, so a next call
    // would go out without one.
    EXPECT_EQ(FSystem->GetSessionCookie(), QString());
}

// The failure of F as ClassAndMessageOf gives it, marked when the transport counts it as no answer.
static QString FailureOf(const std::function<void()> &F)
{
    // The inner handler looks at the exception while it is in flight and passes it on with a bare
    // throw, which keeps its class for ClassAndMessageOf. A time-out thus ends as "Exception: BAD
    // RETURNCODE FROM REQUEST: 0 [no answer]", while a status of 500 has no mark.
    bool noAnswer = false;
    const QString text = ClassAndMessageOf([&] {
        try {
            F();
        } catch (const std::exception &E) {
            noAnswer = TJson_Controller::IsNoAnswer(E);
            throw;
        }
    });
    return noAnswer ? text + QStringLiteral(" [no answer]") : text;
}

TEST_F(JsonTransportTest, HttpAndConnectionFailures)
{
    // The request text picks the failure: "slow" answers after 1.5 seconds, far beyond the 200 ms
    // set for it below, and two others get an error status. Each answer carries a session cookie,
    // and the check below shows that a failed status leaves it unstored.
    FServer.SetHandler([](const QString &Text, httplib::Response &Res) {
        if (Text.contains(QLatin1String("slow")))
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        Res.status = Text.contains(QLatin1String("fail500")) ? 500
            : Text.contains(QLatin1String("fail404"))        ? 404
                                                             : 200;
        Answer(Res, R"({"returnValue":1})", {"JSESSIONID=fromfailure; Path=/; HttpOnly"});
    });
    EXPECT_EQ(FailureOf([] { TJson_Controller::Send(Request("fail500")); }),
        QStringLiteral("Exception: BAD RETURNCODE FROM REQUEST: 500"));
    EXPECT_EQ(FailureOf([] { TJson_Controller::Send(Request("fail404")); }),
        QStringLiteral("Exception: BAD RETURNCODE FROM REQUEST: 404"));
    EXPECT_EQ(FSystem->GetSessionCookie(), QString());

    // The short time-out is for this one call. It is raised again at once so that the failures
    // that follow come from the connection and not from the clock.
    FSystem->SetJsonTimeout(200);
    EXPECT_EQ(FailureOf([] { TJson_Controller::Send(Request("slow")); }),
        QStringLiteral("Exception: BAD RETURNCODE FROM REQUEST: 0 [no answer]"));
    FSystem->SetJsonTimeout(5000);

    {
        // This server reads the request and closes without a word. When the block ends its port is
        // closed too, but the system object keeps the address, which the refused call below makes
        // use of.
        TRawServer dropping(false);
        FSystem->SetJsonUrl(dropping.Url());
        EXPECT_EQ(FailureOf([] { TJson_Controller::Send(Request("dropped")); }),
            QStringLiteral("Exception: BAD RETURNCODE FROM REQUEST: 0 [no answer]"));
    }
    // Nothing listens there any longer.
    EXPECT_EQ(FailureOf([] { TJson_Controller::Send(Request("refused")); }),
        QStringLiteral("Exception: BAD RETURNCODE FROM REQUEST: 0 [no answer]"));
    // An address that can't be used is reported as status 404, not 0, and so isn't counted as a
    // missing answer.
    FSystem->SetJsonUrl(QStringLiteral("not a url"));
    EXPECT_EQ(FailureOf([] { TJson_Controller::Send(Request("bad url")); }),
        QStringLiteral("Exception: BAD RETURNCODE FROM REQUEST: 404"));

    // Only the transport's own failure counts, not another class with its text.
    EXPECT_FALSE(TJson_Controller::IsNoAnswer(EReconnected(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"))));
    // The decision rests on the class and the text together: the plain Exception with status 0
    // counts, and EReconnected with the same text doesn't.
    EXPECT_TRUE(TJson_Controller::IsNoAnswer(Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"))));

    // A negative time-out fails before anything is sent.
    FSystem->SetJsonUrl(FServer.Url());
    FSystem->SetJsonTimeout(-1);
    // The address is a working one again, so an unchanged count shows that the time-out stopped
    // the call before it was sent.
    const size_t before = FServer.Received().size();
    EXPECT_NE(ClassAndMessageOf([] { TJson_Controller::Send(Request("negative")); }), kNoException);
    EXPECT_EQ(FServer.Received().size(), before);
}

TEST_F(JsonTransportTest, ConsecutiveCallsShareOneConnection)
{
    // The server takes one connection at a time, so a call that opened its own beside the kept one
    // would find nobody serving it.
    TKeepAliveServer server;
    FSystem->SetJsonUrl(server.Url());
    TJson_Controller::Send(Request("first"));
    TJson_Controller::Send(Request("second"));
    {
        // The same connection has to serve calls made inside a wait scope, outside one, and on
        // another thread.
        TRecordingPresenter presenter;
        TServerWait::TScope scope(presenter);
        TJson_Controller::Send(Request("in a wait"));
        TJson_Controller::Send(Request("in the same wait"));
    }
    std::thread([] { TJson_Controller::Send(Request("on a worker")); }).join();
    // Two plain calls, two in the scope and one on the worker thread make five requests, over a
    // single accepted connection.
    EXPECT_EQ(server.Requests(), 5);
    EXPECT_EQ(server.Connections(), 1);

    // Once closed, the next call opens a new one.
    TJson_Controller::CloseConnections();
    // The closed connection ends the server's read, which brings it back to accept, and this call
    // becomes its second connection.
    TJson_Controller::Send(Request("after closing"));
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(JsonTransportTest, TheKeptConnectionIsNotPassedToStartedPrograms)
{
    TKeepAliveServer server;
    FSystem->SetJsonUrl(server.Url());
    TJson_Controller::Send(Request("first"));
    // The client's end of the kept connection: the socket whose peer is the server's port.
    const int port = QUrl(server.Url()).port();
    int kept = 0;
    // The entries of /proc/self/fd are named after the descriptor numbers. A socket's entry is a
    // link to no real file, which QDir lists only with the System filter.
    for (const QString &name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System)) {
        const int fd = name.toInt();
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        // getpeername fails for files, pipes and the listening socket, which are passed over. The
        // server's end of the connection is in this process too, but its peer is the client's
        // port, so only the client's end passes the test for the port.
        if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0 || peer.sin_family != AF_INET
            || ntohs(peer.sin_port) != port)
            continue;
        ++kept;
        // With this flag the system closes the descriptor when the process starts another program.
        // A program that inherited it would hold the connection open after the client has closed
        // its end.
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << "descriptor " << fd;
    }
    // Without this count the test would also pass if the loop had found no connection to look at.
    EXPECT_EQ(kept, 1);
}

TEST_F(JsonTransportTest, ACallWhoseKeptConnectionClosesUnansweredIsNotSentAgain)
{
    // The server may have done the call's work: the call fails as on a broken new connection, and the
    // next one opens a connection of its own.
    TKeepAliveServer server({2});
    // The call numbered 2 is read whole and its connection then closed. It goes out on the
    // connection kept from the first call, the situation in which an HTTP client may be tempted to
    // send again.
    FSystem->SetJsonUrl(server.Url());
    TJson_Controller::Send(Request("answered"));
    EXPECT_EQ(FailureOf([] { TJson_Controller::Send(Request("dropped")); }),
        QStringLiteral("Exception: BAD RETURNCODE FROM REQUEST: 0 [no answer]"));
    // A repeated sending would have made this 3, as the server counts a request before dropping
    // it.
    EXPECT_EQ(server.Requests(), 2);
    TJson_Controller::Send(Request("next"));
    EXPECT_EQ(server.Requests(), 3);
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(JsonTransportTest, ACallMadeWhileAnotherWaitsRunsBesideItAndTheWaitShowsOnce)
{
    // The slow call is answered once the quick one, made from an event of its wait, has arrived.
    std::atomic<bool> quickArrived{false};
    std::atomic<bool> slowSawQuick{false};
    // Two requests are in the handler at the same time on different server threads, so the flags
    // they share are atomic. This works because the server runs its handlers outside its lock.
    FServer.SetHandler([&](const QString &Text, httplib::Response &Res) {
        if (!Text.contains(QLatin1String("slow"))) {
            quickArrived = true;
            Answer(Res, R"({"returnValue":2})");
            return;
        }
        // The wait is limited to 5 seconds. If the calls ran one after the other, the quick one
        // couldn't arrive, and the test would end with slowSawQuick false instead of hanging.
        QElapsedTimer waited;
        waited.start();
        while (!quickArrived && waited.elapsed() < 5000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        slowSawQuick = quickArrived.load();
        Answer(Res, R"({"returnValue":1})");
    });
    TRecordingPresenter presenter;
    TServerWait::TScope scope(presenter);
    std::int64_t quick = 0;
    // The timer needs a running event loop to fire, and the first one to run is that of the slow
    // call's wait. The quick call is therefore made from inside the slow one.
    QTimer::singleShot(0, [&quick] {
        const Wire::TJsonDocument answer = TJson_Controller::Send(Request("quick"));
        quick = answer.Object().at("returnValue").as_int64();
    });
    const Wire::TJsonDocument slow = TJson_Controller::Send(Request("slow"));
    EXPECT_EQ(slow.Object().at("returnValue").as_int64(), 1);
    EXPECT_EQ(quick, 2);
    EXPECT_TRUE(slowSawQuick);
    // Two overlapping calls give one pair of events: the inner call neither starts a second wait
    // nor ends the outer one. "lasting" is missing because both are answered promptly.
    EXPECT_EQ(presenter.Events, (QStringList{"started", "ended"}));
}

TEST_F(JsonTransportTest, AWaitInAScopeKeepsTheEventsGoingAndEndsAtOnceWhenCancelled)
{
    TSilentServer silent;
    FSystem->SetJsonUrl(silent.Url());
    // The time-out of 30 seconds lies far above the 10 seconds allowed below, so a call that ended
    // by time-out instead of by the cancelling would fail the test.
    FSystem->SetJsonTimeout(30000);
    TRecordingPresenter presenter;
    TServerWait::TScope scope(presenter);
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(20);
    // The cancelling comes 300 ms after the moment from which a wait counts as lasting, so
    // "lasting" is shown before "ended".
    QTimer::singleShot(TServerWait::MomentMs + 300, [&scope] { scope.Cancel(); });

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ClassAndMessageOf([] { TJson_Controller::Send(Request("stalled")); }),
        QString::fromUtf8("EServerWaitCancelled: Ventetiden på serveren blev afbrudt"));
    // Well within the time-out: the transfer stopped when asked.
    EXPECT_LT(clock.elapsed(), 10000);
    // Events went on during the wait: at one tick per 20 ms the 300 ms after the moment alone have
    // room for about 15, so more than 5 leaves a wide margin for a slow machine.
    EXPECT_GT(ticks, 5);
    EXPECT_EQ(presenter.Events, (QStringList{"started", "lasting", "ended"}));
    // Zero says that the wait wasn't ended by the time-out, which tells a cancelled call from one
    // that ran out of time.
    EXPECT_EQ(scope.TimedOutMs(), 0);

    // The scope's later calls are not sent at all.
    FSystem->SetJsonUrl(FServer.Url());
    // The address now leads to a server that would answer, so the unchanged count shows that the
    // cancelled scope itself stops the call.
    const size_t before = FServer.Received().size();
    EXPECT_EQ(ClassAndMessageOf([] { TJson_Controller::Send(Request("later")); }),
        QString::fromUtf8("EServerWaitCancelled: Ventetiden på serveren blev afbrudt"));
    EXPECT_EQ(FServer.Received().size(), before);
}

TEST_F(JsonTransportTest, AScopeNotesTheTimeOutAndLeavesWorkerThreadsAlone)
{
    FServer.SetHandler([](const QString &, httplib::Response &Res) { Answer(Res, R"({"returnValue":7})"); });
    TRecordingPresenter presenter;
    TServerWait::TScope scope(presenter);

    // A prompt answer is answered as outside a scope, and never shown as lasting.
    const Wire::TJsonDocument prompt = TJson_Controller::Send(Request("prompt"));
    EXPECT_EQ(prompt.Object().at("returnValue").as_int64(), 7);
    EXPECT_EQ(presenter.Events, (QStringList{"started", "ended"}));

    // A worker's call runs on the worker, outside the GUI thread's scope.
    presenter.Events.clear();
    std::int64_t fromWorker = 0;
    // The GUI thread is blocked in join() while the worker calls. The call must therefore run
    // without the GUI thread's events, and the presenter, which belongs to that thread, must hear
    // nothing of it.
    std::thread([&fromWorker] {
        const Wire::TJsonDocument answer = TJson_Controller::Send(Request("worker"));
        fromWorker = answer.Object().at("returnValue").as_int64();
    }).join();
    EXPECT_EQ(fromWorker, 7);
    EXPECT_TRUE(presenter.Events.isEmpty());

    TSilentServer silent;
    FSystem->SetJsonUrl(silent.Url());
    // The server doesn't answer, so this time-out ends the call. The caller gets the usual failure
    // with status 0, and the scope keeps the 300 ms so that the wait can be explained afterwards.
    FSystem->SetJsonTimeout(300);
    EXPECT_EQ(ClassAndMessageOf([] { TJson_Controller::Send(Request("stalled")); }),
        QStringLiteral("Exception: BAD RETURNCODE FROM REQUEST: 0"));
    EXPECT_EQ(scope.TimedOutMs(), 300);
    EXPECT_FALSE(scope.Cancelled());
}

// The "returnValue" of the answer to Text.
std::int64_t Value(const QString &Text)
{
    const Wire::TJsonDocument answer = TJson_Controller::Send(Text);
    return answer.Object().at("returnValue").as_int64();
}

// The calls of the GUI thread outside every scope wait in the program's default scope.
TEST_F(JsonTransportTest, ACallOutsideAScopeWaitsInTheDefaultScopeWhoseCancelEndsTheCommandsCalls)
{
    const auto cancelled = QString::fromUtf8("EServerWaitCancelled: Ventetiden på serveren blev afbrudt");
    FServer.SetHandler([](const QString &Text, httplib::Response &Res) {
        // The slow answer takes 600 ms more than the moment of a lasting wait. The cancelling
        // planned for 100 ms after that moment thus comes while the call is still out.
        if (Text.contains(QLatin1String("slow")))
            std::this_thread::sleep_for(std::chrono::milliseconds(TServerWait::MomentMs + 600));
        Answer(Res, R"({"returnValue":7})");
    });
    TRecordingPresenter presenter;
    TServerWait::SetDefaultPresenter(&presenter);
    // The presenter is a local object that the program's default scope points to. The guard takes
    // it away again on every way out of the test.
    const auto reset = qScopeGuard([] { TServerWait::SetDefaultPresenter(nullptr); });

    EXPECT_EQ(Value(Request("prompt")), 7);
    EXPECT_EQ(presenter.Events, (QStringList{"started", "ended"}));

    // Cancelled: the stalled call ends at once, and so do the command's later calls, unsent, until the GUI
    // thread is back at its events.
    presenter.Events.clear();
    TSilentServer silent;
    FSystem->SetJsonUrl(silent.Url());
    FSystem->SetJsonTimeout(30000);
    // Cancelling goes through DefaultScope(), as the call runs in no scope of the test's own.
    QTimer::singleShot(TServerWait::MomentMs + 200, [] { TServerWait::DefaultScope()->Cancel(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ClassAndMessageOf([] { TJson_Controller::Send(Request("stalled")); }), cancelled);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(presenter.Events, (QStringList{"started", "lasting", "ended"}));
    FSystem->SetJsonUrl(FServer.Url());
    const size_t before = FServer.Received().size();
    EXPECT_EQ(ClassAndMessageOf([] { TJson_Controller::Send(Request("same command")); }), cancelled);
    EXPECT_EQ(FServer.Received().size(), before);
    // Handling events marks the end of the command: the default scope then forgets that it was
    // cancelled, and the next call is sent again.
    QCoreApplication::processEvents();
    EXPECT_EQ(Value(Request("next command")), 7);

    // A call that may not be cancelled halfway gets its answer all the same.
    {
        // As long as this object lives, cancelling doesn't break off the call in progress, which
        // gets its 7. The request to cancel is still remembered and hits the following call.
        const TServerWait::TUncancellable uncancellable(QStringLiteral("goes on"));
        EXPECT_EQ(TServerWait::UncancellableNote(), QStringLiteral("goes on"));
        QTimer::singleShot(TServerWait::MomentMs + 100, [] { TServerWait::DefaultScope()->Cancel(); });
        EXPECT_EQ(Value(Request("slow")), 7);
    }
    EXPECT_TRUE(TServerWait::UncancellableNote().isEmpty());
    // Its scope's next call is refused before it is sent.
    EXPECT_EQ(ClassAndMessageOf([] { TJson_Controller::Send(Request("after it")); }), cancelled);
    // Clears the remembered cancelling once more, so that the rest of the test starts from a
    // usable default scope.
    QCoreApplication::processEvents();

    // A scope of a screen's own takes the screen's calls.
    presenter.Events.clear();
    // With a scope of its own open, the call's events go to that scope's presenter, and the
    // default one stays silent.
    TRecordingPresenter own;
    {
        TServerWait::TScope scope(own);
        TJson_Controller::Send(Request("own"));
    }
    EXPECT_EQ(own.Events, (QStringList{"started", "ended"}));
    EXPECT_TRUE(presenter.Events.isEmpty());
}

TEST_F(JsonTransportTest, AnswersThatAreNoJsonObject)
{
    struct TCase
    {
        const char *Body;
    };
    // An empty body, plain text, an array, a string and an object cut off in the middle: valid
    // JSON isn't enough, it has to be an object.
    const TCase cases[] = {{""}, {"not json"}, {"[1,2]"}, {"\"text\""}, {"{\"a\":"}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Body);
        const std::string body = c.Body;
        FServer.SetHandler([body](const QString &, httplib::Response &Res) {
            Answer(Res, body, {"JSESSIONID=notstored; Path=/; HttpOnly"});
        });
        const QString message = ClassAndMessageOf([] { TJson_Controller::Send(Request("x")); });
        // Just the class is checked, not the wording behind it. The cookie of such an answer is
        // not taken either, which the next line shows.
        EXPECT_TRUE(message.startsWith(QLatin1String("Exception: "))) << message.toStdString();
        EXPECT_EQ(FSystem->GetSessionCookie(), QString());
    }
}

TEST_F(JsonTransportTest, MapsEachServerException)
{
    // Wraps the given object in an answer's "exception" member, with status 200 and a session
    // cookie, and makes the call that has to raise it. The cookie is there for the check at the
    // end of the test.
    const auto raise = [this](const std::string &Json) {
        FServer.SetHandler([Json](const QString &, httplib::Response &Res) {
            Answer(Res, R"({"exception":)" + Json + "}", {"JSESSIONID=dropped; Path=/; HttpOnly"});
        });
        TJson_Controller::Send(Request("x"));
    };

    // Each block catches the one class it expects, by try and catch because the members are read
    // too. If nothing is raised, ADD_FAILURE reports it; an exception of another class leaves the
    // test and fails it.
    try {
        raise(R"({"cName":"InvalidStateException","errorOfType":{"value":3},"additionalText":["a","b"],)"
              R"("objectID":"17","propertyName":"navn","errorCode":1201033,"errorText":"Fejl %s og %s"})");
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidStateException &E) {
        // The message is the class name, not the server's text. That text stays in errorText with
        // its %s places unfilled, and the texts meant for them are in additionalText.
        EXPECT_EQ(E.Message(), QStringLiteral("EInvalidStateException"));
        EXPECT_EQ(E.cName(), QStringLiteral("InvalidStateException"));
        EXPECT_EQ(E.objectID(), QStringLiteral("17"));
        EXPECT_EQ(E.propertyName(), QStringLiteral("navn"));
        EXPECT_EQ(E.errorCode(), 1201033);
        EXPECT_EQ(E.errorText(), QStringLiteral("Fejl %s og %s"));
        EXPECT_EQ(E.additionalText(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        EXPECT_EQ(int(E.errorOfType()), 3);
    }
    // Without errorOfType and additionalText.
    try {
        raise(R"({"cName":"InvalidStateException","errorCode":5})");
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidStateException &E) {
        // Members missing from the answer give 0 and an empty list instead of a failure.
        EXPECT_EQ(int(E.errorOfType()), 0);
        EXPECT_TRUE(E.additionalText().isEmpty());
        EXPECT_EQ(E.errorCode(), 5);
    }
    try {
        raise(R"({"cName":"HomeNotFoundException","homeClassname":"dk.kov.q27.Foo"})");
        ADD_FAILURE() << "no exception";
    } catch (const EHomeNotFoundException &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("EHomeNotFoundException"));
        EXPECT_EQ(E.homeClassname(), QStringLiteral("dk.kov.q27.Foo"));
    }
    try {
        raise(
            R"({"cName":"PosteringInvalidStateException","objectID":"p1","propertyName":"belob","errorCode":77,)"
            R"("errorText":"Konto %s","additionalText":["1010"],"kontoNr14CifretState":{"kontoGrundkonto":1010,)"
            R"("kontoSpecifikation":2,"kodeSted":3,"kodePerson":"PX","kodeVirkprivat":"","kodeProduktionsgren":4,"id":"k1"}})");
        ADD_FAILURE() << "no exception";
    } catch (const EPosteringInvalidStateException &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("EPosteringInvalidStateException"));
        EXPECT_EQ(E.cName(), QStringLiteral("PosteringInvalidStateException"));
        EXPECT_EQ(E.objectID(), QStringLiteral("p1"));
        EXPECT_EQ(E.propertyName(), QStringLiteral("belob"));
        EXPECT_EQ(E.errorCode(), 77);
        EXPECT_EQ(E.errorText(), QStringLiteral("Konto %s"));
        EXPECT_EQ(E.additionalText(), QStringList{QStringLiteral("1010")});
        // The account is asserted before it is dereferenced in the next line.
        ASSERT_TRUE(E.kontoNr14CifretState());
        const auto &konto = *E.kontoNr14CifretState();
        EXPECT_EQ(konto.id(), QStringLiteral("k1"));
        EXPECT_EQ(konto.kontoGrundkonto(), 1010);
        EXPECT_EQ(konto.kontoSpecifikation(), 2);
        EXPECT_EQ(konto.kodeSted(), 3);
        // The field is a single character, so "PX" gives its first letter "P", and the empty text
        // of kodeVirkprivat gives the null character.
        EXPECT_EQ(konto.kodePerson(), QLatin1Char('P'));
        EXPECT_EQ(konto.kodeVirkprivat(), QChar());
        EXPECT_EQ(konto.kodeProduktionsgren(), 4);
    }
    try {
        raise(R"({"cName":"TooManySessionsException","errorText":"For mange sessioner"})");
        ADD_FAILURE() << "no exception";
    } catch (const ETooManySessionsException &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("ETooManySessionsException"));
        EXPECT_EQ(E.errorText(), QStringLiteral("For mange sessioner"));
    }
    try {
        raise(R"({"cName":"ApplicationExceptionState","errorText":"Serverfejl æø"})");
        ADD_FAILURE() << "no exception";
    } catch (const EApplicationExceptionState &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("EApplicationExceptionState"));
        EXPECT_EQ(E.errorText(), QStringLiteral("Serverfejl æø"));
    }
    try {
        raise(
            R"({"cName":"InvalidStateExceptionListState","invalidStateExceptions":[)"
            R"({"cName":"A","objectID":"1","propertyName":"p","errorCode":10,"errorText":"t1","additionalText":["x"],"errorOfType":{"value":"2"}},)"
            R"({"cName":"B","errorCode":11}]})");
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidStateExceptionListState &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("EInvalidStateExceptionListState"));
        // The list is counted first, since the two elements are then taken by index.
        ASSERT_EQ(E.invalidStateExceptions().size(), 2);
        const auto &first = *E.invalidStateExceptions()[0];
        EXPECT_EQ(first.cName(), QStringLiteral("A"));
        EXPECT_EQ(first.objectID(), QStringLiteral("1"));
        EXPECT_EQ(first.propertyName(), QStringLiteral("p"));
        EXPECT_EQ(first.errorCode(), 10);
        EXPECT_EQ(first.errorText(), QStringLiteral("t1"));
        EXPECT_EQ(first.additionalText(), QStringList{QStringLiteral("x")});
        // The value came as the text "2" here and as the number 3 in the first block; both forms
        // are read as a number.
        EXPECT_EQ(int(first.errorOfType()), 2);
        const auto &second = *E.invalidStateExceptions()[1];
        EXPECT_EQ(second.cName(), QStringLiteral("B"));
        EXPECT_EQ(second.errorCode(), 11);
        EXPECT_TRUE(second.additionalText().isEmpty());
        EXPECT_EQ(int(second.errorOfType()), 0);
    }
    // A server exception the client does not know fails the call all the same.
    try {
        raise(R"({"cName":"NullPointerException","errorText":"boom"})");
        ADD_FAILURE() << "no exception";
    } catch (const EUnknownServerException &E) {
        EXPECT_EQ(E.cName(), QStringLiteral("NullPointerException"));
        EXPECT_EQ(E.errorText(), QStringLiteral("boom"));
        // Here, unlike with the known classes, the message carries the server's class name and
        // text, because the C++ class alone wouldn't tell what happened.
        EXPECT_TRUE(E.Message().contains(QLatin1String("NullPointerException")));
        EXPECT_TRUE(E.Message().contains(QLatin1String("boom")));
    }
    // Cookies of answers that raised are never stored.
    EXPECT_EQ(FSystem->GetSessionCookie(), QString());
}

TEST_F(JsonTransportTest, EmptyOrAbsentExceptionObjectIsANormalAnswer)
{
    // An empty object, null, an empty name and no member at all are four ways of saying that there
    // was no exception; the return value must come through in each.
    for (const char *body : {R"({"exception":{},"returnValue":1})", R"({"exception":null,"returnValue":1})",
             R"({"exception":{"cName":""},"returnValue":1})", R"({"returnValue":1})"}) {
        SCOPED_TRACE(body);
        const std::string text = body;
        FServer.SetHandler([text](const QString &, httplib::Response &Res) { Answer(Res, text); });
        const Wire::TJsonDocument answer = TJson_Controller::Send(Request("x"));
        EXPECT_EQ(answer.Object().at("returnValue").as_int64(), 1);
    }
}

// An "exception" member that names no exception is a faulty answer, not a normal one.
TEST_F(JsonTransportTest, UnusableExceptionMemberFailsTheCall)
{
    // An array, an object that has members but no cName, and a cName that is a number. The empty
    // object of the test before is accepted, whereas one with an errorText and no name is not.
    for (const char *body : {R"({"exception":[],"returnValue":1})",
             R"({"exception":{"errorText":"x"},"returnValue":1})", R"({"exception":{"cName":5},"returnValue":1})"}) {
        SCOPED_TRACE(body);
        const std::string text = body;
        FServer.SetHandler([text](const QString &, httplib::Response &Res) {
            Answer(Res, text, {"JSESSIONID=dropped; Path=/; HttpOnly"});
        });
        EXPECT_TRUE(ClassAndMessageOf([] {
            TJson_Controller::Send(Request("x"));
        }).startsWith(QLatin1String("EWireConvertError: The ")));
        EXPECT_EQ(FSystem->GetSessionCookie(), QString());
    }
}

TEST_F(JsonTransportTest, ReplacedCipherStillPostsNoLineBreaks)
{
    // Passes true where the base class is told whether to break lines, so the enciphered content
    // comes with a CR LF after each 76 characters. Send must still post it in one line.
    class TBreakingController : public TJson_Controller
    {
    protected:
        QByteArray DoEncryptContent(const QString &Text, bool) override
        {
            return TJson_Controller::DoEncryptContent(Text, true);
        }
    } controller;
    // The controller is a local object, so it is taken out again before the function ends. That
    // happens ahead of the ASSERT below, which could leave the function early.
    TJson_Controller::SetCurrent(&controller);
    // The 300 extra characters make the content longer than one line of 76; a short request would
    // have no break to remove.
    const QString request = Request("lang") + QString(300, QLatin1Char('x'));
    TJson_Controller::Send(request);
    const QByteArray content = TJson_Controller::EncryptContent(request);
    // Taking off two bytes per break leaves the Base64 characters, and there is one break for each
    // full 76 of them. With 400 characters the content is 410 bytes long: (410 - 5 * 2) / 76 = 5.
    EXPECT_EQ(content.count("\r\n"), (content.size() - content.count("\r\n") * 2) / 76);
    TJson_Controller::SetCurrent(nullptr);
    const auto received = FServer.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Text, request);
    EXPECT_EQ(received[0].Body.find_first_of("\r\n"), std::string::npos);
}

TEST_F(JsonTransportTest, NewRequestNamesInterfaceAndOperation)
{
    const boost::json::object request = TJson_Controller::NewRequest(
        QStringLiteral("dk.kov.vobel.corbafw.SessionBroker"), QStringLiteral("createSession"));
    // The comparison is one of text, so it fixes the order of the members too: the interface
    // first, then the operation.
    EXPECT_EQ(boost::json::serialize(request),
        R"({"facadeClassName":"dk.kov.vobel.corbafw.SessionBroker","methodName":"createSession"})");
}

// -- debug log and failure report -----------------------------------------------------------------

TEST_F(JsonTransportTest, LogIsWrittenOnlyWhenEnabledWithExactlyYES)
{
    // The first line is written with the variable unset, the second with it in lower case. Neither
    // may even create the file.
    TJson_Controller::LogDebugLine(QStringLiteral("skjult"));
    qputenv("Q27LOGENABLED", "yes");
    TJson_Controller::LogDebugLine(QStringLiteral("skjult"));
    EXPECT_FALSE(QFile::exists(LogPath()));

    qputenv("Q27LOGENABLED", "YES");
    TJson_Controller::LogDebugLine(QString());
    TJson_Controller::LogDebugLine(QStringLiteral("-> prep call SessionBroker.createSession æ€"));
    QFile file(LogPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // UTF-16 little-endian without byte-order mark.
    const QString expected = QStringLiteral("\r\n-> prep call SessionBroker.createSession æ€\r\n");
    // The bytes are compared, not the text, so that a byte-order mark or another encoding would
    // show. An empty line is written as a bare CR LF. The expected text is taken from memory with
    // two bytes per unit.
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char *>(expected.utf16()), expected.size() * 2));
}

TEST_F(JsonTransportTest, SuccessfulSendLogsTheResponseHeadersWithoutTheSessionInAFileOfTheUsersOwn)
{
    qputenv("Q27LOGENABLED", "YES");
    FServer.SetHandler([](const QString &, httplib::Response &Res) {
        Answer(Res, "{}", {"JSESSIONID=9F3A77C2E1; Path=/; HttpOnly"});
    });
    TJson_Controller::Send(Request("x"));
    const QString log = LogText();
    EXPECT_TRUE(log.startsWith(QLatin1String("HEADERS FROM REQUEST: HTTP/1.1 200"))) << log.toStdString();
    // The session's value is replaced by a single ellipsis while the name and the attributes stay
    // readable. The next check looks for the value in the whole log, not just in this line.
    EXPECT_TRUE(log.contains(QStringLiteral("Set-Cookie: JSESSIONID=\u2026; Path=/; HttpOnly\r\n")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("9F3A77C2E1")));
    // The client still took the session.
    EXPECT_EQ(FSystem->GetSessionCookie(), QStringLiteral("9F3A77C2E1"));
    struct stat info
    { };
    ASSERT_EQ(::stat(QFile::encodeName(LogPath()).constData(), &info), 0);
    // The mask drops the file type, which st_mode holds as well. 0600 lets the owner read and
    // write and gives the group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(JsonTransportTest, AnExistingLogIsMadeTheUsersOwnAndCprNumbersAreLoggedAsTheirBirthDate)
{
    qputenv("Q27LOGENABLED", "YES");
    {
        // The file is there before the first line is logged, and others can read it. The mode
        // checked at the end thus proves that an existing file is narrowed too, not just a new one
        // created narrow.
        QFile file(LogPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setPermissions(
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    // A CPR number has ten digits, with or without a hyphen after the sixth, and starts with a
    // date as day, month and year. "0101801234" starts with 01-01-80 and becomes "010180****".
    // "9999999999" has the length, but there is no day 99, so it stays.
    const struct
    {
        const char *Line;
        const char *Logged;
    } cases[] = {
        {R"({"cprNummer1":"0101801234"})", R"({"cprNummer1":"010180****"})"},
        {"CPR 311299-4321 og 1201651235.", "CPR 311299-**** og 120165****."},
        // Longer numbers, and numbers whose first six digits are no date, are no CPR numbers.
        {"EAN 5790001234568, telefon 62241122, konto 9999999999",
            "EAN 5790001234568, telefon 62241122, konto 9999999999"},
        {"Cookie: JSESSIONID=ABC123;OpenShiftRouteID=r1", "Cookie: JSESSIONID=\u2026;OpenShiftRouteID=r1"},
    };
    QString expected;
    for (const auto &c : cases) {
        TJson_Controller::LogDebugLine(QString::fromUtf8(c.Line));
        expected += QString::fromUtf8(c.Logged) + QStringLiteral("\r\n");
    }
    // The lines are added behind one another and the file was empty at first, so the whole log is
    // compared at once.
    EXPECT_EQ(LogText(), expected);
    struct stat info
    { };
    ASSERT_EQ(::stat(QFile::encodeName(LogPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(JsonTransportTest, WorkerLinesAreQueuedWhileTheGuiThreadWaitsForTheWorker)
{
    qputenv("Q27LOGENABLED", "YES");
    TJson_Controller::LogDebugLine(QStringLiteral("gui 1"));
    // The GUI thread blocks in join(): a worker that waited for the GUI thread would never finish.
    std::thread worker([] {
        // The lines are put in a queue and the worker goes on, so it can end although the GUI
        // thread is blocked. None of them may be lost or change places.
        for (int i = 0; i < 50; ++i)
            TJson_Controller::LogDebugLine(QStringLiteral("worker %1").arg(i));
    });
    worker.join();
    // The next GUI line writes the queued ones first, in order.
    TJson_Controller::LogDebugLine(QStringLiteral("gui 2"));
    QString expected = QStringLiteral("gui 1\r\n");
    for (int i = 0; i < 50; ++i)
        expected += QStringLiteral("worker %1\r\n").arg(i);
    expected += QStringLiteral("gui 2\r\n");
    EXPECT_EQ(LogText(), expected);

    // The event loop writes queued lines on its own.
    std::thread([] { TJson_Controller::LogDebugLine(QStringLiteral("worker late")); }).join();
    // No GUI line follows this time, so handling the events has to be enough to get the queued
    // line into the file.
    QCoreApplication::processEvents();
    EXPECT_TRUE(LogText().endsWith(QLatin1String("worker late\r\n")));
}

TEST_F(JsonTransportTest, ReportTextNamesUserDistrictPropertyAndMember)
{
    const boost::json::object request = {{"facadeClassName", "dk.kov.q27.x.F"}, {"methodName", "m"}};
    const boost::json::object answer = {{"returnValue", 2.5}};
    // Without a text, a user and a property just two lines are left, both with 0. The blank after
    // "Kreds:" and the lack of one after "Ejendom:" are part of the expected text.
    EXPECT_EQ(
        TJson_Controller::ErrorReportText(QString(), nullptr, nullptr), QStringLiteral("Kreds: 0\r\nEjendom:0\r\n"));

    FSystem->SetUserName(QStringLiteral("KOV1234"));
    FSystem->SetAktuelKredsnr(785);
    // The first number appears in the "Ejendom:" line and the second in the "Sysnr:" line.
    FSystem->SetAktuelEjendom(4711, 90210);
    EXPECT_EQ(TJson_Controller::ErrorReportText(
                  QStringLiteral(" ** Exception after lineid 4 message m ClassName:Exception\r\n"), &request, &answer),
        QStringLiteral("Text:  ** Exception after lineid 4 message m ClassName:Exception\r\n\r\n"
                       "Username: KOV1234\r\nKreds: 785\r\nEjendom:4711\r\nSysnr:90210\r\n"
                       "Request: {\"facadeClassName\":\"dk.kov.q27.x.F\",\"methodName\":\"m\"}\r\n"
                       "Response: {\"returnValue\":2.5}\r\n"));
    // Clearing the member takes the whole "Sysnr" line out of the report, rather than leaving it
    // with a 0.
    FSystem->ClearAktueltMedlem();
    EXPECT_FALSE(TJson_Controller::ErrorReportText(QString(), nullptr, nullptr).contains(QLatin1String("Sysnr")));
}

TEST_F(JsonTransportTest, ReportIsSentEvenWithTheLogOffAndNeverReportsItsOwnFailure)
{
    // The lower-case value doesn't switch the log on, so this part covers sending without writing.
    qputenv("Q27LOGENABLED", "yes");
    QStringList sent;
    // The sender fails in the two ways a real one can: it reports a failure while it is itself
    // being run, and it raises. The first must not call the sender again, the second must not
    // leave LogException.
    TJson_Controller::SetErrorReportSender([&sent](const QString &Report) {
        sent.append(Report);
        // The report call fails in turn and its stub reports that failure: it must stop here.
        TJson_Controller::LogException(QStringLiteral("report failed"), nullptr, nullptr);
        throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"));
    });
    TJson_Controller::LogException(QStringLiteral("first"), nullptr, nullptr);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].startsWith(QLatin1String("Text: first\r\n")));
    EXPECT_FALSE(QFile::exists(LogPath()));

    // With the log on, both reports are written; only the first is sent.
    qputenv("Q27LOGENABLED", "YES");
    // The report made inside the sender is written to the log but not sent, so sent grows by one,
    // from 1 to 2.
    TJson_Controller::LogException(QStringLiteral("second"), nullptr, nullptr);
    EXPECT_EQ(sent.size(), 2);
    EXPECT_TRUE(LogText().contains(QLatin1String("Text: second")));
    EXPECT_TRUE(LogText().contains(QLatin1String("Text: report failed")));

    // A later failure is reported again.
    TJson_Controller::LogException(QStringLiteral("third"), nullptr, nullptr);
    // The block on reports within reports has been lifted again, even though the sender ended with
    // an exception both times before.
    EXPECT_EQ(sent.size(), 3);
}

TEST_F(JsonTransportTest, NoReportWhileTheTransportSwitchIsOff)
{
    int sent = 0;
    TJson_Controller::SetErrorReportSender([&sent](const QString &) { ++sent; });
    // With the switch off, no report goes to the sender. Switched on again, the same call sends
    // one, so the total at the end is 1 and not 2.
    FSystem->SetUseJson(false);
    TJson_Controller::LogException(QStringLiteral("x"), nullptr, nullptr);
    EXPECT_EQ(sent, 0);
    FSystem->SetUseJson(true);
    TJson_Controller::LogException(QStringLiteral("x"), nullptr, nullptr);
    EXPECT_EQ(sent, 1);
}

TEST(JsonControllerTextTest, DebugLogGoesBesideTheProgramOnlyWhenThatFolderIsWritable)
{
    QTemporaryDir dir;
    // The folder exists and can be written to, so it is returned as it is.
    EXPECT_EQ(TJson_Controller::DebugLogFolderFor(dir.path()), dir.path());
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    // A folder that doesn't exist can't be written to, so the log goes to "q27" below the user's
    // state folder.
    EXPECT_EQ(TJson_Controller::DebugLogFolderFor(dir.filePath(QStringLiteral("missing"))),
        dir.filePath(QStringLiteral("state/q27")));
    qunsetenv("XDG_STATE_HOME");
    // Without the variable there must still be some folder to write to; which one depends on the
    // machine, so it is only checked not to be empty.
    EXPECT_FALSE(TJson_Controller::DebugLogFolderFor(dir.filePath(QStringLiteral("missing"))).isEmpty());
    // The variable was unset just above, so an empty saved value needs no action, and an earlier
    // value is put back.
    if (!saved.isEmpty())
        qputenv("XDG_STATE_HOME", saved);
}

TEST(JsonControllerTextTest, RemoveLineBreaksAndReplaceText)
{
    // A CR LF goes as a pair, while a CR or LF standing alone stays. In "cd\r\n\ne" the pair is
    // removed and the second LF is kept, which gives "cd\ne".
    EXPECT_EQ(
        TJson_Controller::RemoveLineBreaks(QStringLiteral("ab\r\ncd\r\n\ne\rf\r\n")), QStringLiteral("abcd\ne\rf"));
    EXPECT_EQ(TJson_Controller::RemoveLineBreaks(QByteArray("ab\r\ncd\r\n")), QByteArray("abcd"));

    struct TCase
    {
        const char *Text;
        const char *Pattern;
        const char *Replacement;
        int Flags;
        const char *Expected;
    };
    // The cases show two bits: 1 replaces every match instead of the first, and 2 ignores upper
    // and lower case. With 1 alone "set-cookie: " finds nothing and the text comes back unchanged.
    // The pattern is plain text, so "." matches a dot only, and an empty pattern changes nothing.
    const TCase cases[] = {
        {"Set-Cookie: a; SET-COOKIE: b", "set-cookie: ", "", 3, "a; b"},
        {"Set-Cookie: a; SET-COOKIE: b", "set-cookie: ", "", 2, "a; SET-COOKIE: b"},
        {"Set-Cookie: a; SET-COOKIE: b", "set-cookie: ", "", 1, "Set-Cookie: a; SET-COOKIE: b"},
        {"x.x.x", ".", "-", 1, "x-x-x"},
        {"x.x.x", ".", "-", 0, "x-x.x"},
        {"abc", "", "z", 3, "abc"},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(TJson_Controller::ReplaceText(QString::fromUtf8(c.Text), QString::fromUtf8(c.Pattern),
                      QString::fromUtf8(c.Replacement), c.Flags),
            QString::fromUtf8(c.Expected))
            << c.Text << " / " << c.Pattern << " / " << c.Flags;
    }
}

TEST(JsonControllerTextTest, OctetSequencesAsBase64)
{
    // Base64 turns each three bytes begun into four characters, so 100 bytes give 34 * 4 = 136,
    // which is 76 + 60.
    const QByteArray bytes(100, '\x7F');
    const QString text = TJson_Controller::BytesToBase64(bytes);
    // One full line of 76 characters, then 60 without a line break behind them.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 1);
    EXPECT_EQ(TJson_Controller::Base64ToBytes(text), bytes);
    // Decoding gives the same bytes with and without the line break.
    EXPECT_EQ(TJson_Controller::Base64ToBytes(TJson_Controller::RemoveLineBreaks(text)), bytes);
}

TEST(JsonControllerTextTest, TheExpectedAnswerIsReadWithTheNextAnswerOnly)
{
    // The two operations have the same contents; they are told apart by their addresses.
    const TWireOperation outer{};
    const TWireOperation inner{};
    const QByteArray body("{\"returnValue\":1}");
    {
        const TJson_Controller::TExpectedAnswer expected(outer);
        {
            // A call made while another waits for its answer (a new log-on) expects its own.
            const TJson_Controller::TExpectedAnswer nested(inner);
            // The inner expectation takes this answer. When it ends, the outer one is in force
            // again and still unused, so the next answer goes to it.
            EXPECT_EQ(TJson_Controller::ParseAnswer(body).ReadFor(), &inner);
        }
        EXPECT_EQ(TJson_Controller::ParseAnswer(body).ReadFor(), &outer);
        // The answer before this one used the expectation up, so this one is read for no
        // operation, although the outer object still lives.
        EXPECT_EQ(TJson_Controller::ParseAnswer(body).ReadFor(), nullptr);
    }
    EXPECT_EQ(TJson_Controller::ParseAnswer(body).ReadFor(), nullptr);
}

} // namespace Json_ControllerTest
