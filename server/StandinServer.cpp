#include "StandinServer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <strings.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QLocale>

#include <boost/json/parse.hpp>

#include <httplib.h>

#include "RequestLog.h"
#include "StandinContext.h"
#include "StandinFault.h"
#include "WebPages.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/JsonWriter.h"
#include "platform/Base64.h"
#include "platform/Win1252.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kClientApi[] = "/clientapi";
constexpr char kJson[] = "application/json";
// Threads that serve requests whose headers are in, at most. A sender that stalls in its body holds one
// until its time is up, so there are enough for many of them besides the clients of a busy demo or load
// test. They are started as requests find none idle: a test's server, with one client, needs a few.
constexpr std::size_t kWorkers = 128;
// The request line and headers of one request; the client's take a few hundred bytes.
constexpr std::size_t kMaxHeaders = 16 * 1024;
// Connections waiting for a request at once; past it, the one closest to its time limit is closed.
constexpr std::size_t kMaxWaiting = 1024;
// Connections taken from the listening socket in one go, so that waiting ones are not starved.
constexpr int kAcceptBatch = 64;
// Requests served on one connection before it is closed.
constexpr int kMaxRequestsPerConnection = 100;
// How long a request waits for room in the read budget before it is refused.
constexpr auto kBudgetWait = std::chrono::seconds(1);

// Standard Base64 as the client writes it; the line breaks of the long form are allowed.
bool IsBase64(std::string_view Text)
{
    std::size_t length = 0;
    std::size_t padding = 0;
    for (const char c : Text) {
        if (c == '\r' || c == '\n')
            continue;
        const bool alphabet
            = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=')
            ++padding;
        else if (!alphabet || padding > 0)
            return false;
        ++length;
    }
    return length > 0 && length % 4 == 0 && padding <= 2;
}

// The request object of a body {"content": "<Base64 of the enciphered request text>"}. Every way a body
// can fail is answered alike, so the answer tells nothing about the cipher's padding.
bool ReadRequest(const std::string &Body, const TWireCipher &Cipher, boost::json::object &Request, QString &Reason)
{
    boost::system::error_code error;
    const boost::json::value frame = boost::json::parse(Body, error);
    const boost::json::value *content
        = (!error && frame.is_object()) ? frame.get_object().if_contains("content") : nullptr;
    if (!content || !content->is_string()) {
        Reason = QStringLiteral("the body is not {\"content\": text}");
        return false;
    }
    const boost::json::string &base64 = content->get_string();
    if (!IsBase64(std::string_view(base64.data(), base64.size()))) {
        Reason = QStringLiteral("the content is not Base64");
        return false;
    }
    QByteArray plain;
    try {
        plain = Cipher.Decrypt(TBase64::decode(QByteArrayView(base64.data(), qsizetype(base64.size()))));
    } catch (const Exception &) {
        Reason = QStringLiteral("the content does not decipher");
        return false;
    }
    const QByteArray utf8 = Win1252::ToUnicode(plain).toUtf8();
    const Wire::TJsonDocument document
        = Wire::ParseJson(std::string_view(utf8.constData(), size_t(utf8.size())), error);
    const boost::json::value &request = document.Value();
    if (error || !request.is_object()) {
        Reason = QStringLiteral("the request text is not a JSON object");
        return false;
    }
    const boost::json::object &object = request.get_object();
    for (const char *key : {"facadeClassName", "methodName"}) {
        const boost::json::value *name = object.if_contains(key);
        if (!name || !name->is_string() || name->get_string().empty()) {
            Reason = QStringLiteral("the request has no %1").arg(QLatin1String(key));
            return false;
        }
    }
    // Assignment copies into Request's own storage: the document's arena ends with this function.
    Request = request.get_object();
    return true;
}

// The JSESSIONID value of the request's cookie header; empty without one.
std::string SessionCookie(const httplib::Request &Req)
{
    const std::size_t count = Req.get_header_value_count("Cookie");
    for (std::size_t i = 0; i < count; ++i) {
        const std::string line = Req.get_header_value("Cookie", i);
        std::size_t start = 0;
        while (start <= line.size()) {
            std::size_t end = line.find(';', start);
            if (end == std::string::npos)
                end = line.size();
            std::string_view pair(line.data() + start, end - start);
            while (!pair.empty() && (pair.front() == ' ' || pair.front() == '\t'))
                pair.remove_prefix(1);
            while (!pair.empty() && (pair.back() == ' ' || pair.back() == '\t'))
                pair.remove_suffix(1);
            constexpr std::string_view name = "JSESSIONID=";
            if (pair.substr(0, name.size()) == name && pair.size() > name.size())
                return std::string(pair.substr(name.size()));
            start = end + 1;
        }
    }
    return {};
}

void SetSessionCookie(httplib::Response &Res, const std::string &Id)
{
    Res.set_header("Set-Cookie", "JSESSIONID=" + Id + "; Path=/; HttpOnly");
}

void AnswerFault(httplib::Response &Res, int Status, const EStandinFault &Fault)
{
    Res.status = Status;
    Res.set_content(Wire::CompactText(Fault.Answer()), kJson);
}

EStandinFault Unreadable()
{
    return EStandinFault::Application(QStringLiteral("Forespørgslen kunne ikke læses."));
}

EStandinFault TooLarge(std::size_t Limit)
{
    return EStandinFault::Application(
        QStringLiteral("Forespørgslen er for stor. Serveren tager højst %1 MB ad gangen.")
            .arg(QLocale(QLocale::Danish).toString(double(Limit) / (1024 * 1024), 'g', 3)));
}

// A body is read past to its end only up to this size; the connection of a larger one ends unread.
constexpr std::uint64_t kMaxSkippedBody = std::uint64_t(1) << 30;

// The dispatcher's answer to a call in a session the server does not know: nothing is carried out, and
// the new cookie makes the client log on again and repeat the call.
void AnswerUnknownSession(httplib::Response &Res)
{
    RequestLog::Note({}, QStringLiteral("unknown session: new cookie"));
    SetSessionCookie(Res, TSessionStore::NewId());
    Res.set_content(Wire::CompactText(EStandinFault::UnknownSession().Answer()), kJson);
}

// The length of the body as sent, when the request declares it; none for a body in chunks or a length
// that is no number, which is measured as it is read.
std::optional<std::uint64_t> SentLength(const httplib::Request &Req)
{
    if (strcasecmp(Req.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0
        || !Req.has_header("Content-Length"))
        return std::nullopt;
    const std::string text = Req.get_header_value("Content-Length");
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return length;
}

// Room for the request bodies being read, deciphered and parsed at once.
class TReadBudget
{
public:
    explicit TReadBudget(std::size_t Bytes)
        : FFree(Bytes)
    { }

    bool Take(std::size_t Bytes, Clock::duration Wait)
    {
        std::unique_lock lock(FLock);
        if (!FRoom.wait_for(lock, Wait, [&] { return FFree >= Bytes; }))
            return false;
        FFree -= Bytes;
        return true;
    }

    void Give(std::size_t Bytes)
    {
        {
            std::lock_guard lock(FLock);
            FFree += Bytes;
        }
        FRoom.notify_all();
    }

private:
    std::mutex FLock;
    std::condition_variable FRoom;
    std::size_t FFree;
};

// A share of the read budget, given back when it goes out of scope.
class TBudgetShare
{
public:
    explicit TBudgetShare(TReadBudget &Budget)
        : FBudget(Budget)
    { }
    ~TBudgetShare()
    {
        if (FBytes > 0)
            FBudget.Give(FBytes);
    }
    TBudgetShare(const TBudgetShare &) = delete;
    TBudgetShare &operator=(const TBudgetShare &) = delete;

    bool Take(std::size_t Bytes, Clock::duration Wait)
    {
        if (!FBudget.Take(Bytes, Wait))
            return false;
        FBytes = Bytes;
        return true;
    }

private:
    TReadBudget &FBudget;
    std::size_t FBytes = 0;
};

// A client connection. Between requests it waits on the listening thread, which reads the start of
// the next request ahead; a worker serves the request once its headers are in.
struct TConnection
{
    explicit TConnection(int Socket)
        : Fd(Socket)
    { }
    ~TConnection() { ::close(Fd); }
    TConnection(const TConnection &) = delete;
    TConnection &operator=(const TConnection &) = delete;

    const int Fd;
    std::string Buffer; // the start of the next request, read ahead
    // Until its first byte the time the connection may stay idle, then the time the whole request
    // must be in by.
    Clock::time_point Deadline;
    int Served = 0;
};

void DropClosestToTimeLimit(std::vector<std::unique_ptr<TConnection>> &Waiting)
{
    Waiting.erase(std::min_element(
        Waiting.begin(), Waiting.end(), [](const auto &A, const auto &B) { return A->Deadline < B->Deadline; }));
}

// Whether the request read ahead goes to a worker: its headers are in, or all the headers it may have.
bool ReadyToServe(const std::string &Buffer)
{
    return Buffer.size() >= kMaxHeaders || Buffer.find("\r\n\r\n") != std::string::npos;
}

enum class TArrival {
    Waiting,
    Ready, // see ReadyToServe
    Closed, // by the client
};

// Reads what has come of a connection's next request; its time starts with its first byte.
TArrival ReadAhead(TConnection &Connection, Clock::time_point Now, Clock::duration ReadTimeout)
{
    char chunk[4096];
    const std::size_t had = Connection.Buffer.size();
    const ssize_t n = ::recv(Connection.Fd, chunk, std::min(sizeof chunk, kMaxHeaders - had), MSG_DONTWAIT);
    if (n < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? TArrival::Waiting : TArrival::Closed;
    if (n == 0)
        return TArrival::Closed;
    Connection.Buffer.append(chunk, std::size_t(n));
    if (had == 0)
        Connection.Deadline = Now + ReadTimeout;
    return ReadyToServe(Connection.Buffer) ? TArrival::Ready : TArrival::Waiting;
}

int PollMilliseconds(Clock::duration Left)
{
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(Left).count();
    return int(std::clamp<std::int64_t>(ms, 0, 60 * 1000));
}

// Waits until Fd is ready for Events; false when Until passed first.
bool WaitFor(int Fd, short Events, Clock::time_point Until)
{
    for (;;) {
        const Clock::duration left = Until - Clock::now();
        if (left <= Clock::duration::zero())
            return false;
        pollfd entry{Fd, Events, 0};
        const int ready = ::poll(&entry, 1, PollMilliseconds(left));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// The stream httplib reads a request from and writes its answer to: first the bytes read ahead, then
// the socket; all of the request by its deadline, and no more bytes than it may take.
class TConnectionStream : public httplib::Stream
{
public:
    TConnectionStream(TConnection &Connection, Clock::duration WriteTimeout)
        : FConnection(Connection)
        , FWriteTimeout(WriteTimeout)
    { }

    // Once the headers are read: room for a body of Limit bytes with its chunk framing.
    void AllowBody(std::size_t Limit) { FCap = FTaken + 2 * Limit + kMaxHeaders; }
    // The connection ends with this answer.
    void CloseAfter() { FClose = true; }
    // The connection ends without the answer: nothing more is written to it.
    void Abandon() { FAbandoned = true; }
    bool Abandoned() const { return FAbandoned; }
    bool TimedOut() const { return FTimedOut; }
    // Whether the connection may carry a further request.
    bool Reusable() const { return !FClose && !FFailed; }
    // The bytes of the read-ahead buffer that this request took.
    std::size_t BufferUsed() const { return FOffset; }

    bool is_readable() const override
    {
        return FOffset < FConnection.Buffer.size() || WaitFor(FConnection.Fd, POLLIN, FConnection.Deadline);
    }

    bool is_writable() const override { return WaitFor(FConnection.Fd, POLLOUT, Clock::now() + FWriteTimeout); }

    ssize_t read(char *Ptr, size_t Size) override
    {
        const std::string &buffer = FConnection.Buffer;
        if (FOffset < buffer.size()) {
            const std::size_t n = std::min(Size, buffer.size() - FOffset);
            std::memcpy(Ptr, buffer.data() + FOffset, n);
            FOffset += n;
            FTaken += n;
            return ssize_t(n);
        }
        if (FTaken >= FCap)
            return Fail();
        for (;;) {
            const ssize_t n = ::recv(FConnection.Fd, Ptr, std::min(Size, FCap - FTaken), MSG_DONTWAIT);
            if (n > 0) {
                FTaken += std::size_t(n);
                return n;
            }
            if (n == 0) {
                FFailed = true;
                return 0;
            }
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return Fail();
            if (!WaitFor(FConnection.Fd, POLLIN, FConnection.Deadline)) {
                FTimedOut = true;
                return Fail();
            }
        }
    }

    ssize_t write(const char *Ptr, size_t Size) override
    {
        if (FAbandoned)
            return Fail();
        const Clock::time_point until = Clock::now() + FWriteTimeout;
        for (;;) {
            const ssize_t n = ::send(FConnection.Fd, Ptr, Size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n >= 0)
                return n;
            if (errno == EINTR)
                continue;
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !WaitFor(FConnection.Fd, POLLOUT, until))
                return Fail();
        }
    }

    void get_remote_ip_and_port(std::string &Ip, int &Port) const override { Address(true, Ip, Port); }
    void get_local_ip_and_port(std::string &Ip, int &Port) const override { Address(false, Ip, Port); }
    socket_t socket() const override { return FConnection.Fd; }

private:
    ssize_t Fail()
    {
        FFailed = true;
        return -1;
    }

    void Address(bool Peer, std::string &Ip, int &Port) const
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        auto *raw = reinterpret_cast<sockaddr *>(&address);
        if ((Peer ? ::getpeername(FConnection.Fd, raw, &length) : ::getsockname(FConnection.Fd, raw, &length)) != 0)
            return;
        char host[NI_MAXHOST];
        char service[NI_MAXSERV];
        if (::getnameinfo(raw, length, host, sizeof host, service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV)
            == 0) {
            Ip = host;
            Port = std::atoi(service);
        }
    }

    TConnection &FConnection;
    const Clock::duration FWriteTimeout;
    std::size_t FOffset = 0;
    std::size_t FTaken = 0;
    std::size_t FCap = kMaxHeaders;
    bool FClose = false;
    bool FFailed = false;
    bool FAbandoned = false;
    bool FTimedOut = false;
};

// The stream of the request this thread serves; null outside a request.
thread_local TConnectionStream *tStream = nullptr;

// httplib's request handling on connections of our own: its accept loop gives every connection a
// thread of the pool for as long as it stays open, idle or not.
class THttpServer : public httplib::Server
{
public:
    ~THttpServer() override { CloseListener(); }

    socket_t Listener() const { return svr_sock_; }

    // httplib listens with a backlog of five connections (built into the library): fifty clients that
    // connect at once would overflow it, and the connections the kernel drops fail or wait for seconds.
    // The listening thread must not wait in accept either.
    void PrepareListener()
    {
        const socket_t socket = svr_sock_;
        if (socket == INVALID_SOCKET)
            return;
        ::listen(socket, SOMAXCONN);
        ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    }

    void CloseListener()
    {
        const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
        if (socket != INVALID_SOCKET)
            ::close(socket);
    }

    // Reads one request from Stream and answers it; Last asks the client to close the connection.
    bool Serve(httplib::Stream &Stream, bool Last, bool &ClientCloses)
    {
        return process_request(Stream, Last, ClientCloses, nullptr);
    }
};

} // namespace

struct TStandinServer::TPrivate
{
    TPrivate(TStandinContext &ServerContext, const TStandinLimits &ServerLimits)
        : Context(ServerContext)
        , Limits(ServerLimits)
        , Budget(ServerLimits.ReadBudget)
        , Wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    { }
    ~TPrivate()
    {
        if (Wake >= 0)
            ::close(Wake);
    }

    void ClientApi(const httplib::Request &Req, httplib::Response &Res, const httplib::ContentReader &Reader);

    // The listening thread: takes new connections and waits for the requests of all of them until
    // Stop. False when waiting failed.
    bool Listen(int Listener);
    void Accept(int Listener, std::vector<std::unique_ptr<TConnection>> &Waiting, Clock::time_point Now);
    // A connection that is new or between requests: to a worker once the next request's headers are
    // in, else to the waiting ones; the one closest to its time limit goes when too many wait.
    void Park(std::vector<std::unique_ptr<TConnection>> &Waiting, std::unique_ptr<TConnection> Connection,
        Clock::time_point Now);
    // On the listening thread: a worker takes the request, a new one when none is idle.
    void Enqueue(std::unique_ptr<TConnection> Connection);

    // A worker thread: serves requests until Run ends.
    void Work();
    void StartWorker()
    {
        Workers.emplace_back([this] { Work(); });
    }
    // Serves one request; whether the connection may carry another.
    bool ServeRequest(TConnection &Connection);

    TStandinContext &Context;
    const TStandinLimits Limits;
    THttpServer Http;
    TReadBudget Budget;
    const int Wake; // eventfd: a connection came back from a worker, or Stop was called
    std::atomic<bool> Stopping{false};

    std::mutex QueueLock;
    std::condition_variable QueueReady;
    std::deque<std::unique_ptr<TConnection>> Queue; // requests whose headers are in
    std::size_t Idle = 0; // workers waiting for a request
    bool NoMoreWork = false;
    std::vector<std::thread> Workers; // started and joined by the listening thread

    std::mutex ReturnLock;
    std::vector<std::unique_ptr<TConnection>> Returned; // from the workers, to wait for their next request
};

void TStandinServer::TPrivate::ClientApi(
    const httplib::Request &Req, httplib::Response &Res, const httplib::ContentReader &Reader)
{
    // The session is looked at before the body is read: without a logged-on session only a body as
    // small as a log-on call's is taken.
    const std::string cookie = SessionCookie(Req);
    const TSessionStore::TState session
        = cookie.empty() ? TSessionStore::TState::Unknown : Context.Sessions.State(cookie);
    const std::size_t limit = session == TSessionStore::TState::LoggedOn ? Limits.MaxBody : Limits.MaxAnonymousBody;
    // A stale cookie is told to log on again, whatever the size of its call: the client repeats it then. A
    // logged-on session's call is refused as a call, whose text the client shows its user.
    const auto tooLarge = [&] {
        if (!cookie.empty() && session == TSessionStore::TState::Unknown) {
            AnswerUnknownSession(Res);
            return;
        }
        RequestLog::Note({}, QStringLiteral("refused: body too large"));
        AnswerFault(Res, session == TSessionStore::TState::LoggedOn ? 200 : 413, TooLarge(limit));
    };

    const std::optional<std::uint64_t> sent = SentLength(Req);
    // A body that is not taken is read past all the same, a body of a length it gives to its end: a
    // connection closed on unread bytes is reset, and the client would lose the answer.
    const auto skipBody = [&Reader, &sent] {
        if (tStream && sent && *sent <= kMaxSkippedBody)
            tStream->AllowBody(std::size_t(*sent));
        Reader([](const char *, std::size_t) { return true; });
    };

    if (sent && *sent > limit) {
        skipBody();
        tooLarge();
        return;
    }

    // The share is held until the request object is freed; a body whose length shows only as it is
    // read (in chunks, or compressed) takes room for the largest.
    TBudgetShare share(Budget);
    const bool compressed = Req.has_header("Content-Encoding");
    const std::size_t expected = sent && !compressed ? std::size_t(*sent) : limit;
    if (!share.Take(expected, kBudgetWait)) {
        skipBody();
        RequestLog::Note({}, QStringLiteral("refused: read budget used up"));
        AnswerFault(Res, 503, EStandinFault::Application(QStringLiteral("Serveren har travlt - prøv igen om lidt.")));
        return;
    }
    std::string body;
    body.reserve(expected);
    // A body found too large as it comes is read past too, unless it is compressed: unpacking it
    // further could take long.
    bool over = false;
    const bool read = Reader([&](const char *Data, std::size_t Size) {
        if (!over && Size <= limit - body.size()) {
            body.append(Data, Size);
        } else if (!over) {
            over = true;
            std::string().swap(body);
        }
        return !over || !compressed;
    });
    if (over) {
        tooLarge();
        return;
    }
    // A body that does not come in time ends as a request whose headers did not: the connection is closed
    // unanswered, and the client takes it for a lost connection whichever part of the request was late.
    if (!read && tStream && tStream->TimedOut()) {
        RequestLog::Note(
            {}, QStringLiteral("connection dropped: its body was not in within %1 s").arg(Limits.ReadTimeout.count()));
        tStream->Abandon();
        return;
    }
    if (!read) {
        RequestLog::Note({}, QStringLiteral("bad request: the body could not be read"));
        AnswerFault(Res, 400, Unreadable());
        return;
    }

    boost::json::object request;
    QString reason;
    const bool readable = ReadRequest(body, Context.Cipher, request, reason);
    std::string().swap(body);
    if (!readable) {
        RequestLog::Note({}, QStringLiteral("bad request: ") + reason);
        AnswerFault(Res, 400, Unreadable());
        return;
    }
    TDispatcher::TResult result = Context.Dispatcher.Call(Context, request, cookie);
    RequestLog::Note(result.Operation, result.Outcome);
    if (result.Unanswered && tStream) {
        tStream->Abandon();
        return;
    }
    if (!result.SetCookie.empty())
        SetSessionCookie(Res, result.SetCookie);
    RequestLog::Answering(Req.method, Req.path, Res.status == -1 ? 200 : Res.status);
    if (result.AnswerRest.empty()) {
        // A page's answer is large: it moves into the response rather than being copied.
        Res.body = std::move(result.Answer);
        Res.set_header("Content-Type", kJson);
        return;
    }
    // An answer written in pieces (tens of megabytes) goes out piece by piece, never copied into one.
    auto pieces = std::make_shared<std::vector<std::string>>(std::move(result.AnswerRest));
    pieces->insert(pieces->begin(), std::move(result.Answer));
    std::size_t length = 0;
    for (const std::string &piece : *pieces)
        length += piece.size();
    Res.set_content_provider(length, kJson, [pieces](std::size_t Offset, std::size_t, httplib::DataSink &Sink) {
        std::size_t at = 0;
        for (const std::string &piece : *pieces) {
            if (Offset < at + piece.size())
                return Sink.write(piece.data() + (Offset - at), piece.size() - (Offset - at));
            at += piece.size();
        }
        return false;
    });
}

bool TStandinServer::TPrivate::Listen(int Listener)
{
    std::vector<std::unique_ptr<TConnection>> waiting;
    std::vector<pollfd> entries;
    while (!Stopping.load()) {
        Clock::time_point until = Clock::now() + std::chrono::seconds(1);
        entries.clear();
        entries.push_back({Wake, POLLIN, 0});
        entries.push_back({Listener, POLLIN, 0});
        for (const std::unique_ptr<TConnection> &connection : waiting) {
            entries.push_back({connection->Fd, POLLIN, 0});
            until = std::min(until, connection->Deadline);
        }
        if (::poll(entries.data(), nfds_t(entries.size()), PollMilliseconds(until - Clock::now())) < 0
            && errno != EINTR) {
            RequestLog::Message(
                QStringLiteral("waiting for requests failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
            return false;
        }
        const Clock::time_point now = Clock::now();

        std::vector<std::unique_ptr<TConnection>> still;
        still.reserve(waiting.size());
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            std::unique_ptr<TConnection> &connection = waiting[i];
            if (entries[i + 2].revents != 0) {
                const TArrival arrival = ReadAhead(*connection, now, Limits.ReadTimeout);
                if (arrival == TArrival::Closed)
                    continue;
                if (arrival == TArrival::Ready) {
                    Enqueue(std::move(connection));
                    continue;
                }
            }
            if (now >= connection->Deadline) {
                if (!connection->Buffer.empty())
                    RequestLog::Message(QStringLiteral("connection dropped: its request was not in within %1 s")
                                            .arg(Limits.ReadTimeout.count()));
                continue;
            }
            still.push_back(std::move(connection));
        }
        waiting.swap(still);

        if (entries[0].revents & POLLIN) {
            eventfd_t count = 0;
            ::eventfd_read(Wake, &count);
            std::vector<std::unique_ptr<TConnection>> back;
            {
                std::lock_guard lock(ReturnLock);
                back.swap(Returned);
            }
            for (std::unique_ptr<TConnection> &connection : back)
                Park(waiting, std::move(connection), now);
        }
        if (entries[1].revents & POLLIN)
            Accept(Listener, waiting, now);
    }
    return true;
}

void TStandinServer::TPrivate::Accept(
    int Listener, std::vector<std::unique_ptr<TConnection>> &Waiting, Clock::time_point Now)
{
    for (int i = 0; i < kAcceptBatch; ++i) {
        const int socket = ::accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket >= 0) {
            // An answer goes out in two writes, headers and body: the second must not wait for the
            // client's delayed acknowledgement of the first.
            const int on = 1;
            ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            Park(Waiting, std::make_unique<TConnection>(socket), Now);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno == EMFILE || errno == ENFILE) {
            // Out of descriptors: the waiting connection closest to its time limit makes room.
            if (Waiting.empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return;
            }
            DropClosestToTimeLimit(Waiting);
            continue;
        }
        return;
    }
}

void TStandinServer::TPrivate::Park(
    std::vector<std::unique_ptr<TConnection>> &Waiting, std::unique_ptr<TConnection> Connection, Clock::time_point Now)
{
    Connection->Deadline = Now + Limits.ReadTimeout;
    // The request may be in already: a client sends it as soon as it is connected.
    const TArrival arrival
        = ReadyToServe(Connection->Buffer) ? TArrival::Ready : ReadAhead(*Connection, Now, Limits.ReadTimeout);
    if (arrival == TArrival::Ready) {
        Enqueue(std::move(Connection));
    } else if (arrival == TArrival::Waiting) {
        Waiting.push_back(std::move(Connection));
        if (Waiting.size() > kMaxWaiting)
            DropClosestToTimeLimit(Waiting);
    }
}

void TStandinServer::TPrivate::Enqueue(std::unique_ptr<TConnection> Connection)
{
    bool start = false;
    {
        std::lock_guard lock(QueueLock);
        Queue.push_back(std::move(Connection));
        start = Queue.size() > Idle && Workers.size() < kWorkers;
    }
    QueueReady.notify_one();
    if (!start)
        return;
    // Without another thread the request waits for a busy worker.
    try {
        StartWorker();
    } catch (const std::system_error &e) {
        RequestLog::Message(QStringLiteral("cannot start a worker: %1").arg(QString::fromLocal8Bit(e.what())));
    }
}

void TStandinServer::TPrivate::Work()
{
    for (;;) {
        std::unique_ptr<TConnection> connection;
        {
            std::unique_lock lock(QueueLock);
            ++Idle;
            QueueReady.wait(lock, [this] { return !Queue.empty() || NoMoreWork; });
            --Idle;
            if (Queue.empty())
                return;
            connection = std::move(Queue.front());
            Queue.pop_front();
        }
        if (!ServeRequest(*connection) || Stopping.load())
            continue;
        {
            std::lock_guard lock(ReturnLock);
            Returned.push_back(std::move(connection));
        }
        ::eventfd_write(Wake, 1);
    }
}

bool TStandinServer::TPrivate::ServeRequest(TConnection &Connection)
{
    TConnectionStream stream(Connection, Limits.ReadTimeout);
    const bool last = ++Connection.Served >= kMaxRequestsPerConnection || Stopping.load();
    bool clientCloses = false;
    bool answered = false;
    tStream = &stream;
    try {
        answered = Http.Serve(stream, last, clientCloses);
    } catch (const std::exception &e) {
        RequestLog::Message(QStringLiteral("a request failed: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    tStream = nullptr;
    Connection.Buffer.erase(0, stream.BufferUsed());
    return answered && !clientCloses && !last && stream.Reusable();
}

TStandinServer::TStandinServer(TStandinContext &Context, const TStandinLimits &Limits)
    : FPrivate(new TPrivate(Context, Limits))
{
    TPrivate &p = *FPrivate;
    httplib::Server &http = FPrivate->Http;
    // The body limit of the pages; the client API measures its bodies itself.
    http.set_payload_max_length(Limits.MaxBody);
    // httplib's own socket options share the port with any other server that binds it alike, which
    // would split the clients' sessions between them.
    http.set_socket_options([](socket_t Socket) {
        const int on = 1;
        ::setsockopt(Socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // What the Keep-Alive line of an answer tells the client.
    http.set_keep_alive_timeout(Limits.ReadTimeout.count());
    http.set_keep_alive_max_count(kMaxRequestsPerConnection);

    http.set_pre_routing_handler([&p](const httplib::Request &Req, httplib::Response &Res) {
        RequestLog::Begin();
        // Only the client API serves logged-on sessions; every other body is as small as a log-on form.
        const bool clientApi = Req.path == kClientApi && Req.method == "POST";
        const std::size_t limit = clientApi ? p.Limits.MaxBody : p.Limits.MaxAnonymousBody;
        if (tStream)
            tStream->AllowBody(limit);
        const std::optional<std::uint64_t> sent = SentLength(Req);
        if (!clientApi && sent && *sent > limit) {
            Res.status = 413;
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Once the answer is written or given up.
    http.set_logger([](const httplib::Request &Req, const httplib::Response &Res) {
        RequestLog::End(Req.method, Req.path, Res.status);
    });

    http.Post(
        kClientApi, [&p](const httplib::Request &Req, httplib::Response &Res, const httplib::ContentReader &Reader) {
            p.ClientApi(Req, Res, Reader);
        });

    InstallWebPages(http, Context);

    // Error answers, also those httplib gives by itself: an unknown path or method, a request it cannot read.
    http.set_error_handler([&p](const httplib::Request &Req, httplib::Response &Res) {
        // A failed request may have left bytes unread: its connection ends with the answer.
        if (tStream)
            tStream->CloseAfter();
        // A request left unanswered on purpose keeps the reason it was noted with.
        if (tStream && tStream->Abandoned())
            return;
        Res.set_header("Connection", "close");
        if (!Res.body.empty())
            return;
        if (Req.path == kClientApi) {
            const bool tooLarge = Res.status == 413;
            RequestLog::Note({}, tooLarge ? QStringLiteral("refused: body too large") : QStringLiteral("refused"));
            AnswerFault(Res, Res.status, tooLarge ? TooLarge(p.Limits.MaxBody) : Unreadable());
        } else {
            Res.set_content(Res.status == 404 ? "Siden findes ikke.\n" : "Forespørgslen kunne ikke behandles.\n",
                "text/plain; charset=utf-8");
        }
    });
    http.set_exception_handler([](const httplib::Request &, httplib::Response &Res, std::exception_ptr Error) {
        QString what = QStringLiteral("unknown");
        try {
            std::rethrow_exception(Error);
        } catch (const std::exception &e) {
            what = QString::fromLocal8Bit(e.what());
        } catch (...) { }
        RequestLog::Note({}, QStringLiteral("failed: ") + what);
        AnswerFault(Res, 500, EStandinFault::Application(QStringLiteral("Intern fejl i stand-in-serveren")));
    });
}

TStandinServer::~TStandinServer() = default;

int TStandinServer::Bind(const QString &Address, int Port, QString &Error)
{
    const std::string host = Address.toStdString();
    errno = 0;
    const int port
        = Port == 0 ? FPrivate->Http.bind_to_any_port(host) : (FPrivate->Http.bind_to_port(host, Port) ? Port : -1);
    if (port <= 0) {
        const int reason = errno;
        Error = reason == EADDRINUSE ? QStringLiteral("the port is in use (is another q27-standin running?)")
            : reason != 0            ? QString::fromLocal8Bit(std::strerror(reason))
                                     : QStringLiteral("the address cannot be used");
        return -1;
    }
    FPrivate->Http.PrepareListener();
    return port;
}

bool TStandinServer::Run()
{
    const socket_t listener = FPrivate->Http.Listener();
    if (listener == INVALID_SOCKET || FPrivate->Wake < 0)
        return false;
    bool served = false;
    try {
        FPrivate->StartWorker();
        served = FPrivate->Listen(listener);
    } catch (const std::system_error &e) {
        RequestLog::Message(QStringLiteral("cannot serve: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    // The workers answer the requests whose headers are in, then end.
    {
        std::lock_guard lock(FPrivate->QueueLock);
        FPrivate->NoMoreWork = true;
    }
    FPrivate->QueueReady.notify_all();
    for (std::thread &worker : FPrivate->Workers)
        worker.join();
    FPrivate->Workers.clear();
    {
        std::lock_guard lock(FPrivate->ReturnLock);
        FPrivate->Returned.clear();
    }
    FPrivate->Http.CloseListener();
    return served;
}

void TStandinServer::Stop()
{
    FPrivate->Stopping = true;
    if (FPrivate->Wake >= 0)
        ::eventfd_write(FPrivate->Wake, 1);
}
