#include "StandinServer.h"

#include <string_view>

#include <sys/socket.h>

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

constexpr char kClientApi[] = "/clientapi";
constexpr char kJson[] = "application/json";
// Enough request threads for every client of a busy demo or load test to be served at once.
constexpr std::size_t kThreads = 64;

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
    boost::json::value request = Wire::ParseJson(std::string_view(utf8.constData(), size_t(utf8.size())), error);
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
    Request = std::move(request.get_object());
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

void AnswerFault(httplib::Response &Res, int Status, const EStandinFault &Fault)
{
    Res.status = Status;
    Res.set_content(Wire::CompactText(Fault.Answer()), kJson);
}

// httplib listens with a backlog of five connections (built into the library): fifty clients that connect
// at once would overflow it, and the connections the kernel drops fail or wait for seconds.
class THttpServer : public httplib::Server
{
public:
    void WidenBacklog()
    {
        const socket_t socket = svr_sock_;
        if (socket != INVALID_SOCKET)
            ::listen(socket, SOMAXCONN);
    }
};

} // namespace

struct TStandinServer::TPrivate
{
    TStandinContext &Context;
    THttpServer Http;
};

TStandinServer::TStandinServer(TStandinContext &Context, std::size_t MaxBody)
    : d(new TPrivate{Context, {}})
{
    httplib::Server &http = d->Http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http.set_payload_max_length(MaxBody);
    http.set_keep_alive_timeout(10);
    http.set_read_timeout(10);
    http.set_write_timeout(10);

    http.set_pre_routing_handler([](const httplib::Request &, httplib::Response &) {
        RequestLog::Begin();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    http.set_logger([](const httplib::Request &Req, const httplib::Response &Res) {
        RequestLog::End(Req.method, Req.path, Res.status);
    });

    TStandinContext &context = d->Context;
    http.Post(kClientApi, [&context](const httplib::Request &Req, httplib::Response &Res) {
        boost::json::object request;
        QString reason;
        if (!ReadRequest(Req.body, context.Cipher, request, reason)) {
            RequestLog::Note({}, QStringLiteral("bad request: ") + reason);
            AnswerFault(Res, 400, EStandinFault::Application(QStringLiteral("Forespørgslen kunne ikke læses.")));
            return;
        }
        TDispatcher::TResult result = context.Dispatcher.Call(context, request, SessionCookie(Req));
        RequestLog::Note(result.Operation, result.Outcome);
        if (!result.SetCookie.empty())
            Res.set_header("Set-Cookie", "JSESSIONID=" + result.SetCookie + "; Path=/; HttpOnly");
        Res.set_content(Wire::CompactText(result.Answer), kJson);
    });

    InstallWebPages(http, context);

    // Answers httplib gives by itself: a body over the limit, an unknown path or method.
    http.set_error_handler([](const httplib::Request &Req, httplib::Response &Res) {
        if (!Res.body.empty())
            return;
        if (Req.path == kClientApi) {
            const bool tooLarge = Res.status == 413;
            RequestLog::Note({}, tooLarge ? QStringLiteral("refused: body too large") : QStringLiteral("refused"));
            AnswerFault(Res, Res.status,
                EStandinFault::Application(tooLarge ? QStringLiteral("Forespørgslen er for stor.")
                                                    : QStringLiteral("Forespørgslen kunne ikke læses.")));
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

int TStandinServer::Bind(const QString &Address, int Port)
{
    const std::string host = Address.toStdString();
    const int port = Port == 0 ? d->Http.bind_to_any_port(host) : (d->Http.bind_to_port(host, Port) ? Port : -1);
    if (port > 0)
        d->Http.WidenBacklog();
    return port;
}

bool TStandinServer::Run()
{
    return d->Http.listen_after_bind();
}

void TStandinServer::Stop()
{
    d->Http.stop();
}
