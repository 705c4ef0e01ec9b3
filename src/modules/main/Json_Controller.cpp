#include "modules/main/Json_Controller.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <sys/socket.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <curl/curl.h>

#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/JsonWriter.h"
#include "modules/main/CurlHandle.h"
#include "modules/main/KOVCorbaSession.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerWait.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Base64.h"
#include "platform/WireCipher.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The interface whose operations open a session.
constexpr std::string_view kSessionBroker = "dk.kov.vobel.corbafw.SessionBroker";

QString BadReturnCode(int Status)
{
    return QStringLiteral("BAD RETURNCODE FROM REQUEST: %1").arg(Status);
}

// -- controller in use, report sender, JSON writer --------------------------------------------------

TJson_Controller &PlainController()
{
    static TJson_Controller controller;
    return controller;
}

std::atomic<TJson_Controller *> gCurrent{nullptr};

std::mutex gHooksLock;
TJson_Controller::TErrorReportSender gReportSender;

// Set while this thread sends a failure report: a failure of that report is logged, not reported.
thread_local bool tSendingReport = false;

// -- debug log ---------------------------------------------------------------------------------------

struct TDebugLog
{
    std::mutex QueueLock;
    QString Pending; // lines of other threads, CR LF included, in the order they were logged
    bool FlushPosted = false;
    QPointer<QCoreApplication> PostRoutineApp; // the application whose end flushes the queue
    std::mutex WriteLock; // one writer at a time (several only when there is no GUI thread)
    QString PathOverride;
};

TDebugLog &DebugLog()
{
    static TDebugLog log;
    return log;
}

void WriteLogText(const QString &Text)
{
    if (Text.isEmpty())
        return;
    TDebugLog &log = DebugLog();
    std::lock_guard guard(log.WriteLock);
    const QString path = TJson_Controller::DebugLogPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The log tells what the user did with whose data: it is the user's alone.
    constexpr QFileDevice::Permissions kEgen = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(path);
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::Append, kEgen);
    else if (file.permissions() & ~(kEgen | QFileDevice::ReadUser | QFileDevice::WriteUser))
        file.setPermissions(kEgen);
    file.close();
    try {
        TQ27FileUtils::AppendText(path, Text, true);
    } catch (const Exception &) {
        // The log is a diagnostic aid: a log that cannot be written must not fail the call.
    }
}

// A line as the debug log keeps it: a session cookie without its value, a CPR number as its birth date.
QString MaskedLogLine(const QString &Text)
{
    static const QRegularExpression cookie(
        QStringLiteral("(JSESSIONID=)[^;,\\s\"]+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cpr(QStringLiteral("(?<!\\d)([0-3]\\d[01]\\d{3})(-?)\\d{4}(?!\\d)"));
    QString line = Text;
    line.replace(cookie, QStringLiteral("\\1\u2026"));
    line.replace(cpr, QStringLiteral("\\1\\2****"));
    return line;
}

QString TakePending()
{
    TDebugLog &log = DebugLog();
    std::lock_guard guard(log.QueueLock);
    QString pending;
    pending.swap(log.Pending);
    log.FlushPosted = false;
    return pending;
}

void FlushOnGuiThread()
{
    WriteLogText(TakePending());
}

// -- HTTP ----------------------------------------------------------------------------------------------

struct TSlistDeleter
{
    void operator()(curl_slist *List) const { CurlApi().SlistFreeAll(List); }
};

// The idle HTTP handles, each keeping its connection to the server open between calls: a new
// connection for every call costs its own round trips and a thread of the server's. A call takes a
// handle and gives it back reset; calls at the same time on several threads take handles of their own.
class THandlePool
{
public:
    TCurlHandle Take()
    {
        {
            std::lock_guard guard(FLock);
            if (!FIdle.empty()) {
                TCurlHandle handle = std::move(FIdle.back());
                FIdle.pop_back();
                return handle;
            }
        }
        return TCurlHandle(CurlApi().EasyInit());
    }

    // The reset drops every option of the call and keeps the open connection.
    void Give(TCurlHandle Handle)
    {
        CurlApi().EasyReset(Handle.get());
        std::lock_guard guard(FLock);
        if (FIdle.size() < kMaxIdle)
            FIdle.push_back(std::move(Handle));
    }

    // The handles close their connections outside the lock.
    void Clear()
    {
        std::vector<TCurlHandle> idle;
        {
            std::lock_guard guard(FLock);
            idle.swap(FIdle);
        }
    }

private:
    static constexpr std::size_t kMaxIdle = 4;
    std::mutex FLock;
    std::vector<TCurlHandle> FIdle;
};

THandlePool &HandlePool()
{
    static THandlePool pool;
    return pool;
}

// A handle of the pool for the length of one call.
class TPooledHandle
{
public:
    TPooledHandle()
        : FHandle(HandlePool().Take())
    { }
    ~TPooledHandle()
    {
        if (FHandle)
            HandlePool().Give(std::move(FHandle));
    }
    TPooledHandle(const TPooledHandle &) = delete;
    TPooledHandle &operator=(const TPooledHandle &) = delete;

    CURL *Get() const { return FHandle.get(); }

private:
    TCurlHandle FHandle;
};

size_t AppendToByteArray(char *Data, size_t Size, size_t Count, void *Target)
{
    static_cast<QByteArray *>(Target)->append(Data, qsizetype(Size * Count));
    return Size * Count;
}

// The most that an announced length reserves at once, and the size of the pieces an answer is read in.
constexpr curl_off_t kMaxReservedAnswer = 128 * 1024 * 1024;
constexpr long kAnswerBufferSize = 512 * 1024;

// The reader of the answer's body and the exchange it comes in.
struct TAnswerBody
{
    Wire::TAnswerReader *Reader;
    CURL *Handle;
};

// Each piece of the body is read as it comes, while the rest is on its way; room is made at once for the
// length the answer announces, so that an answer of many megabytes is not copied each time it outgrows
// its buffer.
size_t AppendToAnswerBody(char *Data, size_t Size, size_t Count, void *Target)
{
    const auto *answer = static_cast<const TAnswerBody *>(Target);
    if (answer->Reader->Empty()) {
        curl_off_t length = -1;
        if (CurlApi().EasyGetinfo(answer->Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0
            && length <= kMaxReservedAnswer)
            answer->Reader->Reserve(std::size_t(length));
    }
    answer->Reader->Append(Data, Size * Count);
    return Size * Count;
}

// The HTTP client's own time-out, for a time-out setting of 0.
constexpr int kDefaultTimeoutMs = 60000;

// An open connection idle for longer is not used again: a server closes its idle connections after a
// few seconds, and a call sent just as it does so would fail.
constexpr long kMaxIdleSeconds = 2;

struct TExchange
{
    long Status = 0;
    bool TimedOut = false;
    QByteArray Headers;
};

int StopWhenCancelled(void *Cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return (*static_cast<const TServerWait::TCancelled *>(Cancelled))() ? 1 : 0;
}

// Called before the request goes out on a connection. When a reused connection closes without an answer,
// libcurl would send the request once more on a new one; but the server may have done the call's work
// already, so the call fails as on a connection that broke instead of being made twice.
int SendOnlyOnce(void *Sent, char *, char *, int, int)
{
    bool &sent = *static_cast<bool *>(Sent);
    if (sent)
        return CURL_PREREQFUNC_ABORT;
    sent = true;
    return CURL_PREREQFUNC_OK;
}

// Nor is a new connection opened for a request that went out already (the socket libcurl would make).
curl_socket_t OpenUnlessSent(void *Sent, curlsocktype, curl_sockaddr *Address)
{
    if (*static_cast<const bool *>(Sent))
        return CURL_SOCKET_BAD;
    // A kept connection must not pass into the programs the client starts (a browser, the updater): one
    // that held it would keep it open after the client closed it.
    return ::socket(Address->family, Address->socktype | SOCK_CLOEXEC, Address->protocol);
}

// Posts Body and gives the answer's body to Answer; status 0 when no HTTP exchange took place, 404 when
// the URL cannot be used. The transfer stops soon after Cancelled turns true.
TExchange Post(const QString &Url, const QByteArray &Body, const QByteArray &CookieLine, int TimeoutMs,
    const TServerWait::TCancelled &Cancelled, Wire::TAnswerReader &Answer)
{
    TExchange result;
    std::unique_ptr<curl_slist, TSlistDeleter> headers;
    const auto addHeader = [&headers](const char *Line) {
        curl_slist *list = CurlApi().SlistAppend(headers.get(), Line);
        if (list) {
            (void)headers.release();
            headers.reset(list);
        }
    };
    addHeader("Content-Type: application/json");
    // curl drops a header without a value unless it is written with a semicolon.
    addHeader(CookieLine == "Cookie: " ? "Cookie;" : CookieLine.constData());
    addHeader("Expect:");
    addHeader("Connection: keep-alive");

    // Given back (and reset) before the header list goes.
    const TPooledHandle handle;
    CURL *h = handle.Get();
    if (!h)
        return result;
    const QByteArray url = Url.toUtf8();
    bool sent = false;
    CurlApi().EasySetopt(h, CURLOPT_URL, url.constData());
    CurlApi().EasySetopt(h, CURLOPT_NOSIGNAL, 1L);
    CurlApi().EasySetopt(h, CURLOPT_POST, 1L);
    CurlApi().EasySetopt(h, CURLOPT_POSTFIELDS, Body.constData());
    CurlApi().EasySetopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(Body.size()));
    CurlApi().EasySetopt(h, CURLOPT_HTTPHEADER, headers.get());
    CurlApi().EasySetopt(h, CURLOPT_TIMEOUT_MS, long(TimeoutMs == 0 ? kDefaultTimeoutMs : TimeoutMs));
    CurlApi().EasySetopt(h, CURLOPT_TCP_KEEPALIVE, 1L);
    CurlApi().EasySetopt(h, CURLOPT_TCP_KEEPIDLE, 10L);
    CurlApi().EasySetopt(h, CURLOPT_MAXAGE_CONN, kMaxIdleSeconds);
    CurlApi().EasySetopt(h, CURLOPT_PREREQFUNCTION, &SendOnlyOnce);
    CurlApi().EasySetopt(h, CURLOPT_PREREQDATA, &sent);
    CurlApi().EasySetopt(h, CURLOPT_OPENSOCKETFUNCTION, &OpenUnlessSent);
    CurlApi().EasySetopt(h, CURLOPT_OPENSOCKETDATA, &sent);
    CurlApi().EasySetopt(h, CURLOPT_HEADERFUNCTION, &AppendToByteArray);
    CurlApi().EasySetopt(h, CURLOPT_HEADERDATA, &result.Headers);
    TAnswerBody body{&Answer, h};
    CurlApi().EasySetopt(h, CURLOPT_WRITEFUNCTION, &AppendToAnswerBody);
    CurlApi().EasySetopt(h, CURLOPT_WRITEDATA, &body);
    // Large reads: a page or a card of several megabytes comes in fewer pieces.
    CurlApi().EasySetopt(h, CURLOPT_BUFFERSIZE, kAnswerBufferSize);
    CurlApi().EasySetopt(h, CURLOPT_XFERINFOFUNCTION, &StopWhenCancelled);
    CurlApi().EasySetopt(h, CURLOPT_XFERINFODATA, &Cancelled);
    CurlApi().EasySetopt(h, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = CurlApi().EasyPerform(h);
    if (code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL) {
        result.Status = 404;
        return result;
    }
    if (code != CURLE_OK) {
        // A status line may have arrived before the connection broke; the exchange failed all the same.
        result.Status = 0;
        result.TimedOut = code == CURLE_OPERATION_TIMEDOUT;
        return result;
    }
    CurlApi().EasyGetinfo(h, CURLINFO_RESPONSE_CODE, &result.Status);
    return result;
}

QByteArray CookieLine(const QString &Session, const QString &Route)
{
    QByteArray line("Cookie: ");
    if (!Session.isEmpty())
        line += "JSESSIONID=" + Session.toUtf8() + ";";
    if (!Route.isEmpty())
        line += "OpenShiftRouteID=" + Route.toUtf8() + "; ";
    return line;
}

bool HasControlCharacter(const QString &Text)
{
    return std::any_of(Text.cbegin(), Text.cend(), [](QChar C) { return C.category() == QChar::Other_Control; });
}

// The cookie value a header line carries after the fixed texts are removed; Previous when no line
// carries one. The value goes into the cookie header of the next request, where a CR would start a
// header of its own: a value holding a control character leaves the answer without a usable cookie.
QString CookieValue(
    const QStringList &Lines, QStringView Name, const QString &Prefix, const QString &Suffix, const QString &Previous)
{
    QString value = Previous;
    for (const QString &line : Lines) {
        if (!line.contains(Name, Qt::CaseInsensitive))
            continue;
        QString rest = line;
        rest.remove(Prefix, Qt::CaseInsensitive);
        rest.remove(Suffix, Qt::CaseInsensitive);
        if (HasControlCharacter(rest)) {
            TJson_Controller::LogDebugLine(
                QStringLiteral("COOKIE REFUSED: the %1 value holds a control character").arg(Name));
            return Previous;
        }
        if (!rest.isEmpty())
            value = rest;
    }
    return value;
}

// The operation the next answer read on this thread is read as (TExpectedAnswer).
thread_local const TWireOperation *gExpectedAnswer = nullptr;

// The answer as Send gives it: a parse failure, an answer that is no object, or the mapped server exception
// of its "exception" member are raised.
Wire::TJsonDocument CheckedAnswer(Wire::TJsonDocument Answer, const boost::system::error_code &Error)
{
    if (Error)
        throw Exception(QString::fromStdString(Error.message()));
    if (!Answer.IsObject())
        throw Exception(QStringLiteral("TJson_Controller.Send: the answer is not a JSON object"));
    // Only an answer with an "exception" member can hold one; the others need not be built for the check.
    if (Answer.HasRootMember("exception"))
        RaiseServerException(Answer.Object());
    return Answer;
}

} // namespace

TJson_Controller::~TJson_Controller() = default;

TJson_Controller *TJson_Controller::Current()
{
    TJson_Controller *c = gCurrent.load(std::memory_order_acquire);
    return c ? c : &PlainController();
}

void TJson_Controller::SetCurrent(TJson_Controller *Controller)
{
    gCurrent.store(Controller, std::memory_order_release);
}

void TJson_Controller::SetErrorReportSender(TErrorReportSender Sender)
{
    std::lock_guard guard(gHooksLock);
    gReportSender = std::move(Sender);
}

QString TJson_Controller::CompactText(const boost::json::object &Object)
{
    return Wire::CompactQString(Object);
}

// -- the three replaceable operations -------------------------------------------------------------------

QByteArray TJson_Controller::EncryptContent(const QString &Text)
{
    return Current()->DoEncryptContent(Text, true);
}

boost::json::object TJson_Controller::NewRequest(const QString &InterfaceName, const QString &OperationName)
{
    return Current()->DoNewRequest(InterfaceName, OperationName);
}

Wire::TJsonDocument TJson_Controller::Send(const QString &RequestText)
{
    return Current()->DoSend(RequestText);
}

QByteArray TJson_Controller::DoEncryptContent(const QString &Text, bool LineBreaks)
{
    return TWireCipher::FromConfig().EncryptText(Text, LineBreaks);
}

boost::json::object TJson_Controller::DoNewRequest(const QString &InterfaceName, const QString &OperationName)
{
    boost::json::object request;
    request["facadeClassName"] = InterfaceName.toStdString();
    request["methodName"] = OperationName.toStdString();
    return request;
}

QByteArray TJson_Controller::RequestBody(const QString &RequestText)
{
    static constexpr char prefix[] = "{\"content\": \"";
    static constexpr char suffix[] = "\"}";
    QByteArray content = DoEncryptContent(RequestText, false);
    if (!content.contains('\r')) {
        // The cipher's text has room for the frame around it.
        content.prepend(prefix, qsizetype(sizeof(prefix) - 1));
        content.append(suffix, qsizetype(sizeof(suffix) - 1));
        return content;
    }
    QByteArray body(qsizetype(sizeof(prefix) - 1) + content.size() + qsizetype(sizeof(suffix) - 1), Qt::Uninitialized);
    char *o = body.data();
    std::memcpy(o, prefix, sizeof(prefix) - 1);
    o += sizeof(prefix) - 1;
    const char *p = content.constData();
    const char *end = p + content.size();
    // A replaced cipher may still write the line breaks; every CR LF pair goes.
    while (p < end) {
        const char *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(end - p)));
        const char *stop = cr ? cr : end;
        std::memcpy(o, p, size_t(stop - p));
        o += stop - p;
        if (!cr)
            break;
        if (cr + 1 < end && cr[1] == '\n') {
            p = cr + 2;
        } else {
            *o++ = '\r';
            p = cr + 1;
        }
    }
    std::memcpy(o, suffix, sizeof(suffix) - 1);
    o += sizeof(suffix) - 1;
    body.truncate(o - body.constData());
    return body;
}

Wire::TJsonDocument TJson_Controller::DoSend(const QString &RequestText)
{
    TSystemKlasse *sys = SystemKlasse();
    if (!sys)
        throw EKOVFrameworkError(QStringLiteral("TJson_Controller.Send: there is no system object"));
    // A separate session bound to this thread carries its own cookies; the global session's stay as they are.
    TKOVCorbaSession *separate = TKOVCorbaSession::Bound();
    // A session a worker opened anew holds the property once the GUI thread has opened it there.
    if (!separate)
        sys->GenaabnVentendeEjendom();
    const QString s0 = separate ? separate->SessionCookie : sys->GetSessionCookie();
    const QString r0 = separate ? separate->RouteCookie : sys->GetRouteCookie();
    const QString url = sys->GetJsonUrl();
    const int timeout = sys->GetJsonTimeout();
    if (timeout < 0)
        throw Exception(QStringLiteral("TJson_Controller.Send: the time-out %1 is negative").arg(timeout));

    const QByteArray body = RequestBody(RequestText);
    const QByteArray cookieLine = CookieLine(s0, r0);
    TExchange exchange;
    const TWireOperation *operation = gExpectedAnswer;
    // Read as the expected answer only once it is taken as this call's answer, below.
    Wire::TAnswerReader reader(gExpectedAnswer);
    const bool answered = TServerWait::Run([&](const TServerWait::TCancelled &Cancelled) {
        exchange = Post(url, body, cookieLine, timeout, Cancelled, reader);
    });
    if (!answered)
        throw EServerWaitCancelled(QStringLiteral("Ventetiden på serveren blev afbrudt"));
    if (exchange.TimedOut)
        TServerWait::NoteTimedOut(timeout == 0 ? kDefaultTimeoutMs : timeout);
    if (exchange.Status != 200)
        throw Exception(BadReturnCode(exchange.Status));

    const QString headers = QString::fromUtf8(exchange.Headers);
    LogDebugLine(QStringLiteral("HEADERS FROM REQUEST: ") + headers);

    QStringList lines = headers.split(kCrLf);
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    const QString s1 = CookieValue(
        lines, u"JSESSIONID", QStringLiteral("Set-Cookie: JSESSIONID="), QStringLiteral("; Path=/; HttpOnly"), s0);
    const QString r1 = CookieValue(lines, u"OpenShiftRouteID", QStringLiteral("set-cookie: OpenShiftRouteID="),
        QStringLiteral("; path=/; HttpOnly; Secure; SameSite=None"), r0);

    if (separate && !s0.isEmpty() && s1 != s0) {
        separate->SessionCookie.clear();
        throw ESeparateSessionLost(QStringLiteral("Den separate session findes ikke længere på serveren"));
    }
    // A log-on carries the session it replaces, and its answer hands out the new one.
    const bool logOn = operation && operation->Interface && operation->Interface->Name == kSessionBroker;
    if (!s0.isEmpty() && s1 != s0 && !logOn) {
        // Another session was handed out: log on again and let the caller repeat its call. When another
        // thread has replaced the session meanwhile, the repeat goes under that one instead.
        TServerWait::ConnectionLost();
        if (sys->ReplaceSessionCookie(s0, QString()))
            sys->ForbindIgen();
        throw EReconnected(QStringLiteral("Reconnected"));
    }

    // Only the first answer read is the expected one's.
    gExpectedAnswer = nullptr;
    boost::system::error_code error;
    Wire::TJsonDocument answer = reader.Finish(error);
    answer = CheckedAnswer(std::move(answer), error);
    if (separate) {
        separate->SessionCookie = s1;
        separate->RouteCookie = r1;
        return answer;
    }
    sys->ReplaceSessionCookie(s0, s1, r1);
    return answer;
}

void TJson_Controller::CloseConnections()
{
    HandlePool().Clear();
}

bool TJson_Controller::IsNoAnswer(const std::exception &E)
{
    const auto *exception = dynamic_cast<const Exception *>(&E);
    return exception && exception->ClassName() == QLatin1String("Exception")
        && exception->Message() == BadReturnCode(0);
}

Wire::TJsonDocument TJson_Controller::ParseAnswer(QByteArrayView Body)
{
    return ParseAnswer(Body.toByteArray());
}

TJson_Controller::TExpectedAnswer::TExpectedAnswer(const TWireOperation &Operation)
    : FPrevious(std::exchange(gExpectedAnswer, &Operation))
{ }

TJson_Controller::TExpectedAnswer::~TExpectedAnswer()
{
    gExpectedAnswer = FPrevious;
}

Wire::TJsonDocument TJson_Controller::ParseAnswer(const QByteArray &Body)
{
    boost::system::error_code error;
    // Only the first answer read is the expected one's.
    Wire::TJsonDocument answer = Wire::ScanAnswer(Body, std::exchange(gExpectedAnswer, nullptr), error);
    return CheckedAnswer(std::move(answer), error);
}

// -- Base64 and text helpers ------------------------------------------------------------------------

QByteArray TJson_Controller::Base64ToBytes(const QString &Text)
{
    return TBase64::decode(Text.toLatin1());
}

QString TJson_Controller::BytesToBase64(const QByteArray &Bytes)
{
    return QString::fromLatin1(TBase64::encode(Bytes));
}

QString TJson_Controller::RemoveLineBreaks(const QString &Text)
{
    QString result = Text;
    result.remove(kCrLf);
    return result;
}

QByteArray TJson_Controller::RemoveLineBreaks(const QByteArray &Text)
{
    QByteArray result = Text;
    result.replace("\r\n", "");
    return result;
}

QString TJson_Controller::ReplaceText(
    const QString &Text, const QString &Pattern, const QString &Replacement, int Flags)
{
    if (Pattern.isEmpty())
        return Text;
    const Qt::CaseSensitivity cs = (Flags & rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (Flags & rfReplaceAll) {
        QString result = Text;
        return result.replace(Pattern, Replacement, cs);
    }
    const qsizetype at = Text.indexOf(Pattern, 0, cs);
    if (at < 0)
        return Text;
    QString result = Text;
    return result.replace(at, Pattern.size(), Replacement);
}

// -- debug log ---------------------------------------------------------------------------------------

QString TJson_Controller::DebugLogFolderFor(const QString &ProgramDir)
{
    const QFileInfo program(ProgramDir);
    if (!ProgramDir.isEmpty() && program.isDir() && program.isWritable())
        return program.absoluteFilePath();
    const QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    if (!stateHome.isEmpty() && QDir::isAbsolutePath(stateHome))
        return stateHome + QStringLiteral("/q27");
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString TJson_Controller::DebugLogPath()
{
    {
        TDebugLog &log = DebugLog();
        std::lock_guard guard(log.QueueLock);
        if (!log.PathOverride.isEmpty())
            return log.PathOverride;
    }
    const QString programDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return DebugLogFolderFor(programDir) + QStringLiteral("/mylog.txt");
}

void TJson_Controller::SetDebugLogPath(const QString &Path)
{
    TDebugLog &log = DebugLog();
    std::lock_guard guard(log.QueueLock);
    log.PathOverride = Path;
}

void TJson_Controller::FlushDebugLog()
{
    FlushOnGuiThread();
}

bool TJson_Controller::DebugLogEnabled()
{
    return qgetenv("Q27LOGENABLED") == "YES";
}

void TJson_Controller::LogDebugLine(const QString &Text)
{
    if (!DebugLogEnabled())
        return;
    const QString line = MaskedLogLine(Text) + kCrLf;
    QCoreApplication *app = QCoreApplication::instance();
    TDebugLog &log = DebugLog();
    if (!app || QThread::currentThread() == app->thread()) {
        // Lines queued by workers came first.
        WriteLogText(TakePending() + line);
        return;
    }
    // A worker hands its line to the GUI thread and goes on at once: waiting for the GUI thread would
    // deadlock whenever the GUI thread itself waits for this worker.
    bool post = false;
    {
        std::lock_guard guard(log.QueueLock);
        log.Pending += line;
        if (!log.FlushPosted) {
            log.FlushPosted = true;
            post = true;
        }
        if (log.PostRoutineApp != app) {
            // Lines still queued when the application ends are written by its destructor.
            log.PostRoutineApp = app;
            qAddPostRoutine(&FlushOnGuiThread);
        }
    }
    if (post)
        QMetaObject::invokeMethod(app, &FlushOnGuiThread, Qt::QueuedConnection);
}

// -- failure report --------------------------------------------------------------------------------------

QString TJson_Controller::ErrorReportText(
    const QString &Text, const boost::json::object *Request, const boost::json::object *Answer)
{
    const TSystemKlasse *sys = SystemKlasse();
    QString report;
    if (!Text.isEmpty())
        report += QStringLiteral("Text: ") + Text + kCrLf;
    if (sys && !sys->UserName().isEmpty())
        report += QStringLiteral("Username: ") + sys->UserName() + kCrLf;
    report += QStringLiteral("Kreds: ") + QString::number(sys ? sys->aktuelKredsnr() : 0) + kCrLf;
    report += QStringLiteral("Ejendom:") + QString::number(sys ? sys->aktuelEjendomsNummer() : 0) + kCrLf;
    if (sys && sys->HarAktueltMedlem())
        report += QStringLiteral("Sysnr:") + QString::number(sys->aktueltMedlemSystemNummer()) + kCrLf;
    if (Request)
        report += QStringLiteral("Request: ") + CompactText(*Request) + kCrLf;
    if (Answer)
        report += QStringLiteral("Response: ") + CompactText(*Answer) + kCrLf;
    return report;
}

void TJson_Controller::LogException(
    const QString &Text, const boost::json::object *Request, const boost::json::object *Answer)
{
    const TSystemKlasse *sys = SystemKlasse();
    if (sys && !sys->UseJson())
        return;
    const QString report = ErrorReportText(Text, Request, Answer);
    LogDebugLine(report);
    if (tSendingReport)
        return;
    TErrorReportSender sender;
    {
        std::lock_guard guard(gHooksLock);
        sender = gReportSender;
    }
    if (!sender)
        return;
    tSendingReport = true;
    try {
        sender(report);
    } catch (...) {
        // The report's own failure is logged by its stub and goes no further; the caller raises the
        // original failure.
    }
    tSendingReport = false;
}
