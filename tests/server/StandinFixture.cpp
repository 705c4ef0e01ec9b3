#include "StandinFixture.h"

#include "StandinForkServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <map>
#include <set>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <boost/json/parse.hpp>

#include <httplib.h>
#include <sqlite3.h>

#include "common/ProcessState.h"
#include "common/TiedChildProcess.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/runtime/WireOperation.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"
#include "platform/RndCrypt.h"
#include "platform/WireCipher.h"

extern char **environ;

namespace StandinTest {

const char kTransportKey[] = "T3st-Transport-Key-0123456789abc";
const char kTransportIv[] = "T3st-IV-01234567";
const char kCredentialsKey[] = "00112233445566778899AABBCCDDEEFF";
const char kServiceUser[] = "TESTSERVICE";
const char kServicePassword[] = "svc-Pw-7";

// -- TStandinProcess -------------------------------------------------------------------------------------

namespace {

// The program's fork server: one q27-standin process, started with the first server, that forks the
// others. It ends with the program (its socket closes, and the kernel kills it besides), and its servers
// with it. Used from the main thread only, as the fork server's life is tied to the thread that starts it.
class TStandinForkServer
{
public:
    static TStandinForkServer &Instance()
    {
        static TStandinForkServer instance;
        return instance;
    }

    // The program's end closes the socket, which ends the fork server; it is waited for, so that its
    // time counts in the program's.
    ~TStandinForkServer()
    {
        if (FControl >= 0)
            ::close(FControl);
        FProcess.waitForFinished(10000);
    }

    // Forks a server that runs with Args (without the program name), its standard output and error in the
    // files named, in this program's environment and working folder, waiting at most LimitMs for the fork
    // server's answer. The process id; 0 when none started.
    qint64 Start(const QStringList &Args, const QString &Output, const QString &Errors, qint64 LimitMs)
    {
        RequireMainThread();
        if (FControl < 0 && !Open())
            return 0;
        QByteArray message;
        const auto field = [&message](const QByteArray &Text) {
            message += Text;
            message += '\0';
        };
        field(QFile::encodeName(QDir::currentPath()));
        field(QFile::encodeName(Output));
        field(QFile::encodeName(Errors));
        field(QByteArray::number(Args.size() + 1));
        field(QFile::encodeName(StandinProgram()));
        for (const QString &arg : Args)
            field(arg.toLocal8Bit());
        for (char **entry = environ; *entry; ++entry)
            field(QByteArray(*entry));
        FStarted.reset();
        if (::send(FControl, message.constData(), size_t(message.size()), MSG_NOSIGNAL) != message.size()) {
            Lose();
            return 0;
        }
        QElapsedTimer timer;
        timer.start();
        while (!FStarted && FControl >= 0 && timer.elapsed() < LimitMs)
            Read(100);
        return FStarted ? FStarted->Pid : 0;
    }

    // The wait status of the server Pid once it has ended, after up to Milliseconds of waiting for it.
    std::optional<int> WaitForEnd(qint64 Pid, int Milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        for (bool read = false;; read = true) {
            const auto ended = FEnded.find(Pid);
            if (ended != FEnded.end())
                return ended->second;
            const qint64 left = Milliseconds - timer.elapsed();
            if (read && left <= 0)
                return std::nullopt;
            Read(int(std::max<qint64>(left, 0)));
        }
    }

    void Forget(qint64 Pid) { FEnded.erase(Pid); }

private:
    bool Open()
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        FProcess.waitForFinished(1000);
        FProcess.setStandardOutputFile(QProcess::nullDevice());
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const int child = ends[1];
        StartTiedToProgram(FProcess, StandinProgram(), {QStringLiteral("--fork-server"), QString::number(child)},
            [child] { ::fcntl(child, F_SETFD, 0); });
        ::close(child);
        if (!FProcess.waitForStarted(10000)) {
            ::close(ends[0]);
            return false;
        }
        FControl = ends[0];
        return true;
    }

    // A lost fork server has taken its servers with it.
    void Lose()
    {
        ::close(FControl);
        FControl = -1;
        for (const qint64 pid : FRunning)
            FEnded[pid] = W_EXITCODE(0, SIGKILL);
        FRunning.clear();
    }

    // Takes the notes that arrive within Milliseconds.
    void Read(int Milliseconds)
    {
        // Without a fork server (a negative descriptor) the poll only waits.
        pollfd wait{FControl, POLLIN, 0};
        if (::poll(&wait, 1, Milliseconds) <= 0 || FControl < 0)
            return;
        StandinFork::TNote note;
        for (;;) {
            const ssize_t size = ::recv(FControl, &note, sizeof note, MSG_DONTWAIT);
            if (size < 0 && (errno == EAGAIN || errno == EINTR))
                return;
            if (size != sizeof note) {
                Lose();
                return;
            }
            if (note.Kind == StandinFork::kStarted) {
                FStarted = note;
                if (note.Pid > 0)
                    FRunning.insert(note.Pid);
            } else if (note.Kind == StandinFork::kEnded) {
                FRunning.erase(note.Pid);
                FEnded[note.Pid] = note.Status;
            }
        }
    }

    QProcess FProcess;
    int FControl = -1;
    std::optional<StandinFork::TNote> FStarted;
    std::set<qint64> FRunning;
    std::map<qint64, int> FEnded;
};

// The exit code of a wait status; -1 for a server killed by a signal.
int ExitCode(int Status)
{
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

// When the test program started, near enough: before its first case.
const std::chrono::steady_clock::time_point gProgramStart = std::chrono::steady_clock::now();

// How long a step that a busy machine slows may take: a server's start, a request, a server's stop, a save
// thread's end. A sanitizer build on a loaded machine takes many times what it takes on a quiet one, which is
// not the test's failure: it is waited for as long as ctest lets the program run (Q27_TEST_TIMEOUT seconds,
// which the build passes with the time-out it gives the shard), less the time to report it and tear down;
// never less than half a minute. A step that hangs still fails, before ctest ends the program.
qint64 StepLimitMs()
{
    const int limitSeconds
        = qEnvironmentVariableIsSet("Q27_TEST_TIMEOUT") ? qEnvironmentVariableIntValue("Q27_TEST_TIMEOUT") : 600;
    const auto ran
        = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - gProgramStart);
    constexpr qint64 kReportMs = 30000;
    return std::max<qint64>(qint64(limitSeconds) * 1000 - ran.count() - kReportMs, kReportMs);
}

} // namespace

TStandinProcess::TStandinProcess(const QString &Folder)
    : FFolder(Folder)
{ }

TStandinProcess::~TStandinProcess()
{
    if (Running())
        Stop();
}

QString TStandinProcess::DatabasePath() const
{
    return FFolder + QStringLiteral("/standin.db");
}

std::pair<int, std::string> HentSide(const QString &Adresse)
{
    const QUrl url(Adresse);
    httplib::Client http(url.host().toStdString(), url.port());
    const auto svar = http.Get((url.path() + QLatin1Char('?') + url.query(QUrl::FullyEncoded)).toStdString());
    return svar ? std::pair(svar->status, svar->body) : std::pair(0, std::string());
}

QString TStandinProcess::BaseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(FPort);
}

QString TStandinProcess::Url() const
{
    return BaseUrl() + QStringLiteral("/clientapi");
}

bool TStandinProcess::Running() const
{
    if (FForkedPid != 0)
        return !TStandinForkServer::Instance().WaitForEnd(FForkedPid, 0);
    return FProcess.state() != QProcess::NotRunning;
}

QString TStandinProcess::Log() const
{
    QString log;
    for (int run = 1; run <= FRun; ++run) {
        QFile file(FFolder + QStringLiteral("/stderr-%1.txt").arg(run));
        if (file.open(QIODevice::ReadOnly))
            log += QString::fromUtf8(file.readAll());
    }
    return log;
}

QString TStandinProcess::WaitForLog(const std::function<bool(const QString &)> &Ready) const
{
    QElapsedTimer timer;
    timer.start();
    QString log = Log();
    while (!Ready(log) && timer.elapsed() < 5000) {
        QThread::msleep(10);
        log = Log();
    }
    return log;
}

QString TStandinProcess::Output() const
{
    QFile file(FFolder + QStringLiteral("/stdout-%1.txt").arg(FRun));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool TStandinProcess::Start(const QStringList &ExtraArgs, int Port)
{
    ++FRun;
    FStartFailure.clear();
    const QString output = FFolder + QStringLiteral("/stdout-%1.txt").arg(FRun);
    const QString errors = FFolder + QStringLiteral("/stderr-%1.txt").arg(FRun);
    // A hash of the real strength takes a sanitizer build most of a second, and every server start and
    // log-on makes or checks some.
    QStringList args{
        QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(Port), QStringLiteral("--db"), DatabasePath()};
    if (FHashIterations > 0)
        args += {QStringLiteral("--hash-iterations"), QString::number(FHashIterations)};
    args += ExtraArgs;
    const qint64 limitMs = StepLimitMs();
    QElapsedTimer timer;
    timer.start();
    const auto failed = [&](const QString &Why) {
        FStartFailure = QStringLiteral("The server %1 (after %2 ms of at most %3 ms).\n-- Its standard output:\n%4\n"
                                       "-- Its standard error:\n%5")
                            .arg(Why)
                            .arg(timer.elapsed())
                            .arg(limitMs)
                            .arg(Output(), Log());
        return false;
    };
    const bool forked = qEnvironmentVariableIntValue("Q27_STANDIN_EXEC") == 0;
    if (forked) {
        FForkedPid = TStandinForkServer::Instance().Start(args, output, errors, limitMs);
        if (FForkedPid == 0)
            return failed(QStringLiteral("was not forked by the program's fork server"));
    } else {
        FProcess.setStandardOutputFile(output);
        FProcess.setStandardErrorFile(errors);
        StartTiedToProgram(FProcess, StandinProgram(), args);
        if (!FProcess.waitForStarted(int(limitMs)))
            return failed(QStringLiteral("did not start: ") + FProcess.errorString());
    }
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)/clientapi"));
    while (timer.elapsed() < limitMs) {
        const QRegularExpressionMatch match = listening.match(Output());
        if (match.hasMatch()) {
            FPort = match.captured(1).toInt();
            return true;
        }
        // A forked server comes up in a few tens of milliseconds: it is looked for more often.
        if (forked ? TStandinForkServer::Instance().WaitForEnd(FForkedPid, 5).has_value()
                   : FProcess.waitForFinished(50))
            return failed(QStringLiteral("ended before it listened"));
    }
    return failed(QStringLiteral("did not listen in time"));
}

int TStandinProcess::Stop()
{
    if (FForkedPid != 0) {
        TStandinForkServer &forkServer = TStandinForkServer::Instance();
        const pid_t pid = pid_t(FForkedPid);
        FForkedPid = 0;
        std::optional<int> status = forkServer.WaitForEnd(pid, 0);
        if (!status) {
            ::kill(pid, SIGTERM);
            status = forkServer.WaitForEnd(pid, int(StepLimitMs()));
        }
        if (!status) {
            ::kill(pid, SIGKILL);
            forkServer.WaitForEnd(pid, 5000);
        }
        forkServer.Forget(pid);
        return status ? ExitCode(*status) : -1;
    }
    FProcess.terminate();
    if (!FProcess.waitForFinished(int(StepLimitMs()))) {
        FProcess.kill();
        FProcess.waitForFinished(5000);
        return -1;
    }
    return FProcess.exitStatus() == QProcess::NormalExit ? FProcess.exitCode() : -1;
}

// -- TWireClient -----------------------------------------------------------------------------------------

QString StandinProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" Q27_STANDIN_FROM_TESTS);
}

QString Credential(const QString &Text)
{
    return RndCrypt::EnCryptString(Text, kCredentialsKey);
}

std::string ExceptionOf(const std::string &Body)
{
    boost::system::error_code error;
    const boost::json::value answer = boost::json::parse(Body, error);
    if (error || !answer.is_object())
        return "(not a JSON object) " + Body;
    const boost::json::value *e = answer.get_object().if_contains("exception");
    if (!e || !e->is_object())
        return "(no exception) " + Body;
    const boost::json::object &o = e->get_object();
    const auto text = [&o](const char *Key) {
        const boost::json::value *v = o.if_contains(Key);
        return v && v->is_string() ? std::string(v->get_string()) : std::string("?");
    };
    return text("cName") + ": " + text("errorText");
}

TWireClient::TWireClient(int Port)
    : FPort(Port)
{ }

std::string TWireClient::Body(const QString &RequestText)
{
    return TWireCipher(kTransportKey, kTransportIv).RequestBody(RequestText).toStdString();
}

TWireClient::TExchange TWireClient::Post(const std::string &Body) const
{
    // A new connection per call, as the client's transport makes one.
    httplib::Client http("127.0.0.1", FPort);
    http.set_connection_timeout(10);
    http.set_read_timeout(std::chrono::milliseconds(StepLimitMs()));
    httplib::Headers headers;
    if (!FCookie.empty())
        headers.emplace("Cookie", "JSESSIONID=" + FCookie + ";");
    TExchange exchange;
    const httplib::Result res = http.Post("/clientapi", headers, Body, "application/json");
    if (!res) {
        exchange.Error = httplib::to_string(res.error());
        return exchange;
    }
    exchange.Status = res->status;
    exchange.Body = res->body;
    exchange.SetCookieLines = int(res->get_header_value_count("Set-Cookie"));
    exchange.SetCookie = res->get_header_value("Set-Cookie");
    return exchange;
}

void TWireClient::Call(const TWireOperation &Operation, void *const *Args, void *Result)
{
    boost::json::object request;
    request["facadeClassName"] = std::string(Operation.Interface->Name);
    request["methodName"] = std::string(Operation.Name);
    Wire::WriteArgs(request, Operation, Args);
    const TExchange exchange = Post(Body(QString::fromStdString(Wire::CompactText(request))));
    if (exchange.Status != 200)
        throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: %1 %2")
                            .arg(exchange.Status)
                            .arg(QString::fromStdString(exchange.Error)));
    static const std::string prefix = "JSESSIONID=";
    static const std::string suffix = "; Path=/; HttpOnly";
    if (!exchange.SetCookie.empty()) {
        if (exchange.SetCookie.rfind(prefix, 0) != 0 || exchange.SetCookie.size() < prefix.size() + suffix.size()
            || exchange.SetCookie.compare(exchange.SetCookie.size() - suffix.size(), suffix.size(), suffix) != 0)
            throw Exception(
                QStringLiteral("unexpected Set-Cookie line %1").arg(QString::fromStdString(exchange.SetCookie)));
        FCookie = exchange.SetCookie.substr(prefix.size(), exchange.SetCookie.size() - prefix.size() - suffix.size());
    }
    const boost::json::value answer = boost::json::parse(exchange.Body);
    const boost::json::object &object = answer.as_object();
    if (const boost::json::value *e = object.if_contains("exception")) {
        const auto text = [e](const char *Key) {
            const boost::json::value *v = e->as_object().if_contains(Key);
            return v && v->is_string() ? QString::fromUtf8(v->get_string().c_str()) : QString();
        };
        throw TWireFault(text("cName"), text("errorText"));
    }
    Wire::ReadAnswer(object, Operation, Args, Result);
}

void TWireClient::LogOn(const QString &User, const QString &Password)
{
    QString user = Credential(User);
    QString password = Credential(Password);
    void *args[] = {&user, &password};
    std::shared_ptr<corbafw::Session> session;
    Call(corbafw::SessionBroker::WireOperations[0], args, &session);
}

// -- StandinTest -----------------------------------------------------------------------------------------

void StandinTest::WriteConfig(const QString &Endpoint)
{
    const QString path = FFolder.filePath(QStringLiteral("q27.conf"));
    QSettings ini(path, QSettings::IniFormat);
    ini.clear();
    if (!Endpoint.isEmpty()) {
        ini.setValue(QStringLiteral("endpoints/local"), Endpoint);
        // The other environments point elsewhere, so only the local one can reach the server (and the
        // production one when the test runs the client's own start-up).
        ini.setValue(QStringLiteral("endpoints/production"),
            FProductionIsStandin ? Endpoint : QStringLiteral("http://127.0.0.1:1/clientapi"));
        ini.setValue(QStringLiteral("endpoints/test"), QStringLiteral("http://127.0.0.1:1/clientapi"));
    }
    ini.setValue(QStringLiteral("transport/key"), QString::fromLatin1(kTransportKey));
    ini.setValue(QStringLiteral("transport/iv"), QString::fromLatin1(kTransportIv));
    ini.setValue(QStringLiteral("credentials/key"), QString::fromLatin1(kCredentialsKey));
    ini.setValue(QStringLiteral("service/user"), QString::fromLatin1(kServiceUser));
    ini.setValue(QStringLiteral("service/password"), QString::fromLatin1(kServicePassword));
    ini.sync();
    qputenv("Q27_CONFIG", QFile::encodeName(path));
}

namespace {

// Whether a cash-book frame's save thread still runs: it ends after its frame, once the call it is in
// has its answer. The system name is the thread object's name, cut to the kernel's 15 characters.
bool SaveThreadRuns()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "PosteringSaveTh")
            return true;
    }
    return false;
}

} // namespace

namespace {

// Loading the demo data takes a sanitizer build of the stand-in about a second, and most tests start a
// server with it: they start from one copy loaded per test program and hash strength.
QString SeededDatabase(int HashIterations)
{
    static QTemporaryDir folder;
    static std::map<int, QString> seeded;
    const auto known = seeded.find(HashIterations);
    if (known != seeded.end())
        return known->second;
    const QString path = folder.filePath(QString::number(HashIterations));
    QString database;
    if (folder.isValid() && QDir().mkpath(path)) {
        TStandinProcess server(path);
        server.SetHashIterations(HashIterations);
        if (server.Start({QStringLiteral("--seed-demo")}) && server.Stop() == 0
            && !QFile::exists(server.DatabasePath() + QStringLiteral("-wal")))
            database = server.DatabasePath();
    }
    seeded.emplace(HashIterations, database);
    return database;
}

} // namespace

void StandinTest::PrepareDatabase(const QString &DatabasePath)
{
    if (!ServerArgs().contains(QStringLiteral("--seed-demo")))
        return;
    const QString seeded = SeededDatabase(HashIterations());
    // Without a copy the server loads the data itself.
    if (!seeded.isEmpty()) {
        ASSERT_TRUE(QFile::copy(seeded, DatabasePath)) << DatabasePath.toStdString();
    }
}

void StandinTest::SetUp()
{
    FProcessState = std::make_unique<TProcessState>();
    FProcessState->Record();
    // The no-connection dialog is the test's own choice. The main module's registration installs it once
    // per program, so a test that loses its server would otherwise meet it, with nobody to answer it, or
    // not, by the order the tests run in.
    TSystemKlasse::SetNoConnectionDialog({});
    ASSERT_TRUE(FFolder.isValid());
    WriteConfig(QString());
    FServer.emplace(FFolder.path());
    FServer->SetHashIterations(HashIterations());
    PrepareDatabase(FServer->DatabasePath());
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(FServer->Start(ServerArgs())) << FServer->StartFailure().toStdString();
    WriteConfig(FServer->Url());

    FSystem = new TSystemKlasse;
    SetSystemKlasse(FSystem);
    QString url;
    FSystem->getMirtaUrl(0, false, url);
    FSystem->SetJsonUrl(url);
    FSystem->SetJsonTimeout(int(StepLimitMs()));
    FSystem->SetConnectHandler([this](TSystemKlasse *, bool) {
        ++FConnects;
        LogOn(FUser, FPassword);
    });
}

void StandinTest::TearDown()
{
    // What the test's screens left for the event loop (a save thread's last call, a deferred release)
    // runs while its system object and server are still there, not in the next test.
    QCoreApplication::processEvents();
    // A save thread's call uses the system object: it goes only once the thread has ended (its last steps
    // run on this thread, so events are processed meanwhile).
    QElapsedTimer waited;
    waited.start();
    const qint64 limitMs = StepLimitMs();
    while (SaveThreadRuns() && waited.elapsed() < limitMs) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_FALSE(SaveThreadRuns()) << "a cash-book save thread still runs after its test";
    TSystemKlasse::SetNoConnectionDialog({});
    SetSystemKlasse(nullptr);
    if (FSystem)
        FSystem->Free();
    if (FServer && FServer->Running()) {
        EXPECT_EQ(FServer->Stop(), 0) << FServer->Log().toStdString();
    }
    qunsetenv("Q27_CONFIG");
}

StandinTest::StandinTest() = default;

StandinTest::~StandinTest()
{
    if (FProcessState)
        FProcessState->Restore();
}

void StandinTest::LogOn(const QString &User, const QString &Password)
{
    // Another user's log-on in a test stands for another user's program: the session of the one before ends first,
    // as his program's would, or the server would keep it, with its locks.
    if (const QString held = FSystem->GetSessionCookie();
        !held.isEmpty() && !FUser.isEmpty() && User.compare(FUser, Qt::CaseInsensitive) != 0) {
        try {
            corbafw::TSessionStub().release();
        } catch (const std::exception &) {
            // A session the test already ended runs out on the server by itself.
        }
        FSystem->ReplaceSessionCookie(held, QString());
    }
    FUser = User;
    FPassword = Password;
    corbafw::TSessionBrokerStub broker;
    broker.createSession(Credential(User), Credential(Password));
}

bool StandinTest::LogOnAgain(TSystemKlasse *System)
{
    System->ClearFacades();
    try {
        LogOn(FUser, FPassword);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

namespace {

// Runs Sql with the optional text Parameter on the server's database; the first column of the first row
// as a number (-1 without a row).
qint64 RunSql(const QString &Path, const std::string &Sql, const QString &Parameter, bool Write)
{
    sqlite3 *db = nullptr;
    const QByteArray path = QFile::encodeName(Path);
    if (sqlite3_open_v2(path.constData(), &db, Write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open the database";
        return -1;
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *statement = nullptr;
    qint64 result = -1;
    if (sqlite3_prepare_v2(db, Sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        if (!Parameter.isNull()) {
            const QByteArray utf8 = Parameter.toUtf8();
            sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        const int step = sqlite3_step(statement);
        if (step == SQLITE_ROW)
            result = sqlite3_column_int64(statement, 0);
        else if (step != SQLITE_DONE)
            ADD_FAILURE() << sqlite3_errmsg(db);
    } else {
        ADD_FAILURE() << sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

} // namespace

qint64 StandinTest::Count(const std::string &Sql, const QString &Parameter) const
{
    return RunSql(FServer->DatabasePath(), Sql, Parameter, false);
}

void StandinTest::Execute(const std::string &Sql, const QString &Parameter) const
{
    RunSql(FServer->DatabasePath(), Sql, Parameter, true);
}

TOtherSession::TOtherSession(
    int Port, const QString &User, const QString &Password, int TimeOut, const std::string &Replaces)
    : FClient(Port)
{
    FClient.SetCookie(Replaces);
    QString user = Credential(User);
    QString password = Credential(Password);
    int timeOut = TimeOut;
    void *args[] = {&user, &password, &timeOut};
    std::shared_ptr<corbafw::Session> session;
    FClient.Call(*Wire::FindOperation(corbafw::SessionBroker::WireInterface, "createTimeOutSession"), args, &session);
}

void TOtherSession::LogPaa(const QString &KlientNavn)
{
    QString klient = KlientNavn;
    int ejendom = 0;
    generel::InvalidStateStates fejl;
    void *args[] = {&klient, &ejendom, &fejl};
    sikkerhed::LogonInfoState info;
    FClient.Call(*Wire::FindOperation(sikkerhed::SikkerhedFacade::WireInterface, "logPaa"), args, &info);
}

QString TOtherSession::Laas(int Frigiv, int Laas, bool &Laast)
{
    void *args[] = {&Frigiv, &Laas, &Laast};
    QString holder;
    FClient.Call(*Wire::FindOperation(sikkerhed::SikkerhedFacade::WireInterface, "laasEjendom"), args, &holder);
    return holder;
}

void TOtherSession::Call(const TWireInterface &Interface, const char *Name)
{
    FClient.Call(*Wire::FindOperation(Interface, Name), nullptr, nullptr);
}

void TOtherSession::Call(const TWireInterface &Interface, const char *Name, void *const *Args, void *Result)
{
    FClient.Call(*Wire::FindOperation(Interface, Name), Args, Result);
}

int RefusalCode(const std::function<void()> &Call)
{
    try {
        Call();
    } catch (const EInvalidStateException &e) {
        return e.errorCode();
    } catch (const Exception &) {
        return -1;
    }
    return 0;
}

int DemoDato(int AarTilbage, int MaanedDag)
{
    // The stand-in seeds last year's data as the current until the end of March.
    const QDate idag = Kalender::IDag();
    const int demoAar = idag.month() <= 3 ? idag.year() - 1 : idag.year();
    return (demoAar - AarTilbage) * 10000 + MaanedDag;
}

} // namespace StandinTest
