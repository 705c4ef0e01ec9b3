#pragma once

// The real q27-standin process on a free loopback port with a fresh database, and the client's own
// transport aimed at it: a q27.conf in a temporary folder, named by Q27_CONFIG, that both read; a
// system object whose endpoint is the local environment's; and a small wire client with a cookie of
// its own for the tests that need several sessions at once or bodies the client never sends.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <boost/json/object.hpp>

#include <gtest/gtest.h>

#include "platform/Exception.h"

class TProcessState;
class TSystemKlasse;
struct TWireInterface;
struct TWireOperation;

namespace StandinTest {

// Values of the test's q27.conf: none is the built-in development value, so the server and the client
// agree only when both read the file.
extern const char kTransportKey[];
extern const char kTransportIv[];
extern const char kCredentialsKey[];
extern const char kServiceUser[];
extern const char kServicePassword[];
// PBKDF2 iterations of the password hashes the tests' servers make.
inline constexpr int kHashIterations = 1000;

// The status and body of the page at Adresse, one of the stand-in's own; status 0 when none came.
std::pair<int, std::string> HentSide(const QString &Adresse);

// The server process. Its standard output and error go to files in the folder, so a busy server never
// waits for the test to read them. The program's servers are forked by one q27-standin process started
// for it, which has loaded the program and set up the sanitizers once; with Q27_STANDIN_EXEC=1 in the
// environment each server is a program started on its own instead.
class TStandinProcess
{
public:
    explicit TStandinProcess(const QString &Folder);
    ~TStandinProcess();

    // Starts the server on Port (0: a free one) with the database in the folder and waits until it
    // listens, as long as the test program's time-out allows. False when it did not come up.
    bool Start(const QStringList &ExtraArgs = {}, int Port = 0);
    // Why the last Start answered false, with what the server printed; empty after one that succeeded.
    const QString &StartFailure() const { return FStartFailure; }
    // PBKDF2 iterations of the hashes the server makes (kHashIterations unless set; 0: the server's own).
    void SetHashIterations(int Iterations) { FHashIterations = Iterations; }
    // SIGTERM, then waits for the end; answers the exit code (-1 when it had to be killed or was killed
    // by a signal).
    int Stop();
    bool Running() const;

    int Port() const { return FPort; }
    qint64 Pid() const { return FForkedPid != 0 ? FForkedPid : FProcess.processId(); }
    QString Url() const;
    QString BaseUrl() const;
    QString DatabasePath() const;
    // Standard error so far: the request log.
    QString Log() const;
    // The log once Ready accepts it: the server writes a request's line after it has answered, so a
    // test that reads the log right after a call waits for the line (at most five seconds).
    QString WaitForLog(const std::function<bool(const QString &)> &Ready) const;
    QString Output() const;

private:
    QString FFolder;
    QProcess FProcess;
    // The server the program's fork server made; 0 when it was started as a program, or has stopped.
    qint64 FForkedPid = 0;
    int FPort = 0;
    int FRun = 0;
    int FHashIterations = kHashIterations;
    QString FStartFailure;
};

// A server exception of an answer, as the raw wire client sees it.
struct TWireFault : Exception
{
    TWireFault(const QString &CName, const QString &ErrorText)
        : Exception(CName + QStringLiteral(": ") + ErrorText)
        , cName(CName)
        , errorText(ErrorText)
    { }
    QString cName;
    QString errorText;
};

// A wire client with its own session cookie: builds the request from an operation's descriptor,
// enciphers it, posts it on a new connection and reads the answer back, as the client's transport does.
class TWireClient
{
public:
    explicit TWireClient(int Port);

    struct TExchange
    {
        int Status = 0; // 0: no HTTP exchange took place
        std::string Body;
        std::string SetCookie; // the Set-Cookie header line's value; empty without one
        int SetCookieLines = 0;
        std::string Error; // why no HTTP exchange took place
    };

    // Posts a body as it stands, with the cookie held.
    TExchange Post(const std::string &Body) const;
    // The body of a request text, enciphered with the test's transport key.
    static std::string Body(const QString &RequestText);

    // Calls Operation; Args and Result as the generated stubs pass them. Keeps the JSESSIONID an answer
    // sets. Raises TWireFault for an "exception" answer and Exception for anything else unexpected.
    void Call(const TWireOperation &Operation, void *const *Args, void *Result);

    // Opens a session with createSession.
    void LogOn(const QString &User, const QString &Password);

    const std::string &Cookie() const { return FCookie; }
    void SetCookie(const std::string &Value) { FCookie = Value; }

private:
    int FPort;
    std::string FCookie;
};

// A session of its own beside the test's global one, opened with createTimeOutSession; with Replaces, the log-on
// carries that session's JSESSIONID, as the program that holds it logs on again.
class TOtherSession
{
public:
    TOtherSession(
        int Port, const QString &User, const QString &Password, int TimeOut = 0, const std::string &Replaces = {});

    // logPaa from the client KlientNavn, without a property.
    void LogPaa(const QString &KlientNavn);
    // laasEjendom: the holder's name, with whether this session got the lock.
    QString Laas(int Frigiv, int Laas, bool &Laast);
    // An operation without arguments or result.
    void Call(const TWireInterface &Interface, const char *Name);
    // Any operation; Args and Result as the generated stubs pass them.
    void Call(const TWireInterface &Interface, const char *Name, void *const *Args, void *Result);
    // The session's JSESSIONID.
    const std::string &Cookie() const { return FClient.Cookie(); }

private:
    TWireClient FClient;
};

// The stand-in program of the test program's own build tree, found beside it rather than by a path
// compiled in, so that an optimised tree can link the test objects another tree compiled.
QString StandinProgram();

// The wire text of a user name or password (the client's encoding under the test's key).
QString Credential(const QString &Text);

// "cName: errorText" of the exception an answer body holds; a note with the body when it holds none.
std::string ExceptionOf(const std::string &Body);

// A fixture with a started server (demo data loaded) and the client's system object aimed at it. The
// Connect handler logs on again as the last user LogOn used, counting the log-ons.
class StandinTest : public ::testing::Test
{
protected:
    StandinTest();
    // Restores the process state once everything else of the test is gone.
    ~StandinTest() override;

    void SetUp() override;
    void TearDown() override;

    // Arguments of the server started by SetUp. The load test logs on fifty clients as two users.
    virtual QStringList ServerArgs() const
    {
        return {QStringLiteral("--seed-demo"), QStringLiteral("--max-user-sessions"), QStringLiteral("50")};
    }

    // PBKDF2 iterations of the hashes of the server started by SetUp (0: the server's own).
    virtual int HashIterations() const { return kHashIterations; }

    // Runs before the server starts, with the path of its still empty database. Where the server's
    // arguments load the demo data, it puts a copy of it there, loaded once per test program; a test that
    // stores server settings the demo data must not overwrite writes them into the empty database instead.
    virtual void PrepareDatabase(const QString &DatabasePath);

    // Opens the global session through the generated session-broker stub.
    void LogOn(const QString &User, const QString &Password);
    // A reconnect handler's work as the no-connection dialog's "Etabler forbindelse" does it: new facades and a
    // new session as the last user LogOn used; false when the server does not answer, and the session stays lost.
    bool LogOnAgain(TSystemKlasse *System);
    // Writes the q27.conf; with an endpoint once the server's port is known.
    void WriteConfig(const QString &Endpoint);
    // The row count of an SQL query on the server's database (read while the server runs).
    qint64 Count(const std::string &Sql, const QString &Parameter = QString()) const;
    // Changes the server's database behind its back (while it runs), as an administrator would.
    void Execute(const std::string &Sql, const QString &Parameter = QString()) const;

    QTemporaryDir FFolder;
    // Recorded by SetUp, after the classes and modules the fixture registers once for the program.
    std::unique_ptr<TProcessState> FProcessState;
    // The production endpoint names the server too: the client's start-up aims its transport there.
    bool FProductionIsStandin = false;
    std::optional<TStandinProcess> FServer;
    TSystemKlasse *FSystem = nullptr;
    int FConnects = 0;
    QString FUser;
    QString FPassword;
};

// The same fixture with the demo consultant logged on.
class StandinDemoTest : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    }
};

// The days whose kept cash-book totals (per property, payment type and day) differ from the sum of the
// postings; 0 when the totals are right.
inline constexpr const char *kKasseDagsumAfvigelser
    = "SELECT count(*) FROM (SELECT 1 FROM (SELECT system_nummer, betalingsart, dato, belob_oere, antal FROM "
      "kasse_dagsum UNION ALL SELECT system_nummer, kode_betalingsart, posterings_dato, sum(belob_oere), count(*) "
      "FROM eksternpostering GROUP BY system_nummer, kode_betalingsart, posterings_dato) "
      "GROUP BY system_nummer, betalingsart, dato, belob_oere, antal HAVING count(*) <> 2)";

// The days whose kept totals per property, account and day differ from the sums of the postings (the real
// sum of the first quantity to a millionth, the rest exactly), or that are kept without a posting; 0 when
// the totals are right.
inline constexpr const char *kKasseKontodagsumAfvigelser
    = "SELECT (SELECT count(*) FROM (SELECT system_nummer, konto, posterings_dato, sum(belob_oere) AS b, "
      "sum(CAST(kvantum1 AS REAL)) AS k1, sum(CASE WHEN kvantum1 > -1e100 THEN CAST(round(kvantum1 * 100) AS "
      "INTEGER) ELSE 0 END) AS h1, sum(CASE WHEN kvantum2 > -1e100 THEN CAST(round(kvantum2 * 100) AS INTEGER) "
      "ELSE 0 END) AS h2, count(*) AS n FROM eksternpostering GROUP BY system_nummer, konto, posterings_dato) r "
      "LEFT JOIN kasse_kontodagsum k ON k.system_nummer = r.system_nummer AND k.konto = r.konto "
      "AND k.dato = r.posterings_dato WHERE k.dato IS NULL OR k.belob_oere <> r.b OR abs(k.kvantum1 - r.k1) > 1e-6 "
      "OR k.kvantum1_hundrededele <> r.h1 OR k.kvantum2_hundrededele <> r.h2 OR k.antal <> r.n) "
      "+ (SELECT count(*) FROM kasse_kontodagsum k WHERE NOT EXISTS (SELECT 1 FROM eksternpostering e "
      "WHERE e.system_nummer = k.system_nummer AND e.konto = k.konto AND e.posterings_dato = k.dato))";

// The SQL of the sum in øre of a property's postings on the accounts Konti (a condition on konto) dated
// Dato (a condition such as " BETWEEN 20260101 AND 20261231") as the cash book states it (income and
// receipts positive): the cash book's as it keeps them, the statement's adjusting and internal postings,
// which are stored debit positive, negated.
inline std::string KassefortegnSql(int SystemNummer, const std::string &Konti, const std::string &Dato)
{
    const std::string hvor = "system_nummer = " + std::to_string(SystemNummer) + " AND " + Konti + " AND ";
    return "SELECT (SELECT COALESCE(SUM(belob_oere), 0) FROM eksternpostering WHERE " + hvor + "posterings_dato" + Dato
        + ") - (SELECT COALESCE(SUM(belob_oere), 0) FROM postering WHERE " + hvor
        + "posterings_type IN ('E', 'I') AND dato" + Dato + ")";
}

// The SQL of a property's result over the days Fra to Til as the reports state it, a profit positive: its
// postings on the result accounts (below 5800 00; the private items on 5800 to 5999 are the owners') as the
// cash book states them.
inline std::string ResultatSql(int SystemNummer, int Fra, int Til)
{
    return KassefortegnSql(
        SystemNummer, "konto < 580000", " BETWEEN " + std::to_string(Fra) + " AND " + std::to_string(Til));
}

// A day of the demo data, which counts its years back from the stand-in's demo year on the day it is seeded (the
// current year, or last year until the end of March): AarTilbage 0 is that year, 1 the year before, 2 the locked
// year before it. MaanedDag is e.g. 1231.
int DemoDato(int AarTilbage, int MaanedDag);

// The error code of the InvalidStateException Call raises; -1 for any other exception, 0 for none.
int RefusalCode(const std::function<void()> &Call);

} // namespace StandinTest
