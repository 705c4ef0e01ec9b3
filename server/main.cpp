// q27-standin: the stand-in application server for tests and demos.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

#include <QDate>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include "DemoData.h"
#include "PasswordHash.h"
#include "RequestLog.h"
#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinForkServer.h"
#include "StandinServer.h"
#include "modules/StandinModules.h"
#include "modules/arkiv/Arkiv.h"
#include "modules/bankdata/Bankdata.h"
#include "modules/budget/Budget.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/fakturering/Fakturering.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kasseregistrering/Kasseregistrering.h"
#include "modules/kontoplan/Kontoplan.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederAfskrivning.h"
#include "modules/udskrifter/UdskrifterProduktion.h"
#include "platform/Kalender.h"
#include "platform/Q27Config.h"

namespace {

// Printed for --help and after a command line that cannot be read. The ranges and defaults quoted
// here stand a second time in the code, and nothing ties them together: a new upper limit for
// --budget-lines, for example, has to be entered both here and in ParseOptions.
constexpr char kUsage[] = R"(Usage: q27-standin [options]

The stand-in application server of Q27: speaks the client's wire protocol and keeps its data in SQLite.
The transport key and IV, the user-name and password key and the service account come from q27.conf
($Q27_CONFIG, else $XDG_CONFIG_HOME/q27/q27.conf, else the built-in development values).

Options:
  --listen ADDRESS:PORT  address to serve on (default 127.0.0.1:7070; port 0 takes a free port)
  --db FILE              SQLite database, created when missing (default q27-standin.db)
  --seed-demo            load the demo data when the database is empty
  --demo-date YYYY-MM-DD load the demo data, and date what the options below add, as of that day
                         instead of today
  --time-of-day HH:MM:SS the time of day stands at HH:MM:SS, the day running on, so that the times two
                         runs write compare equal
  --generate-postings PROPERTY:N
                         add N generated cash-book postings (1 to 10000000) to the property with
                         property number PROPERTY (e.g. 10001:100000) at start-up, dated in
                         the demo's previous and current year up to the day; may be given more
                         than once
  --generate-invoices PROPERTY:N
                         add N generated posted invoices (1 to 1000000) of one to three lines to the
                         property with property number PROPERTY (e.g. 10001:10000) at start-up, to its
                         customers in turn, dated in the demo's previous and current year up to the day
  --generate-customers PROPERTY:N
                         add N generated invoicing customers (1 to 1000000) to the property with
                         property number PROPERTY at start-up
  --generate-accounts CHART:N
                         add N generated national accounts (1 to 500000) to the chart of accounts
                         CHART (e.g. 1:5000) at start-up, spread over the account numbers, every
                         tenth with two supplementary lines; may be given more than once
  --picture CODE:FROM-TO add a statement picture of the registered code CODE to the demo's chart at
                         start-up, its lines the accounts FROM to TO (e.g. DA:301000-341000); may be
                         given more than once
  --picture-lines N      add N generated statement lines (1 to 9000) to the bank picture FI of the
                         property 10001 at start-up, each account closing on a status posting
  --analysis-lines N     put N generated lines (1 to 9000), a sum line every tenth, in place of the
                         lines of the analysis 11 "Fordeling på driftsgrene" at start-up
  --budget-lines N       add N generated account lines (1 to 5988) of twelve months each to the budget
                         task of the property 10001 at start-up, under the headings of its result pane
  --printout-pages N     produce a print-line printout of N pages (1 to 9000) of account lines for the
                         property 10001 at start-up, order 999 in its printout overview
  --demo-files FOLDER    write the demo's sample bank, cash-book and chart-of-accounts files, dated
                         in the demo's current year up to the day, into FOLDER at start-up
  --max-body BYTES       largest request body of a logged-on session (default 16777216)
  --max-anonymous-body BYTES
                         largest request body without a logged-on session (default 65536, at most
                         --max-body)
  --read-budget BYTES    most request-body bytes read and deciphered at once; a request finding no
                         room waits a second, then gets 503 (default 4 times --max-body, at least
                         --max-body)
  --read-timeout SECONDS time a request may take to arrive from its first byte, and a connection may
                         stay idle (default 5)
  --max-sessions N       most sessions open at once (default 1000)
  --max-user-sessions N  most sessions of one user; a further log-on ends his longest idle one
                         (default 10)
  --lock-takeover-idle SECONDS
                         time a session must have sent nothing before a later log-on of its user
                         from its client may take its property's lock (default 1200, twice the
                         client's keep-alive interval)
  --hash-iterations N    PBKDF2 iterations of the password hashes made from now on (1 to 10000000,
                         default 100000); fewer only for tests, which start servers by the thousand
  --drop-save-answers N  the first N cash-book postings saved are stored, but their connection is
                         closed unanswered (default 0), as when the network fails during a save
  --drop-answers OPERATION:[S+]N  N calls of OPERATION (after its first S, which are answered) are
                         carried out, but their connection is closed unanswered; may be given for
                         several operations. OPERATION is Facade.operation, or the operation's bare
                         name where one facade alone serves it (so for the options below)
  --end-after-store OPERATION[:S]  the call of OPERATION after its first S (default 0) is carried
                         out, and the stand-in ends before its answer leaves (exit status 3)
  --slow-answers OPERATION:MS  each call of OPERATION waits MS milliseconds before it is carried out;
                         may be given for several operations
  --goods-text-rules N   N more of property 10001's own goods-text rules
  --waiting-lines N      a delivery to property 10001 of N invoice lines that no rule places yet
  --control-invoices N   N e-invoices of five lines for property 10001, changed yesterday
  --delivery-lines N     a delivery of today to property 10001 of one invoice of N lines
  --status-companies N   N more giving companies, each with a delivery on every day of the last month
  --help                 show this text

The client API is served at http://ADDRESS:PORT/clientapi; one line per request goes to standard error.
)";

// What the command line asks for, with defaults for what it leaves out. ParseOptions fills it in
// and Serve only reads it. A generator whose count is 0 is not run, and neither is one whose list
// is empty.
struct TOptions
{
    QString Address = QStringLiteral("127.0.0.1");
    int Port = 7070;
    QString Database = QStringLiteral("q27-standin.db");
    bool SeedDemo = false;
    QDate DemoDato; // --demo-date; invalid: today
    QTime Klokken; // --time-of-day; invalid: the host's
    // Property number and count of each --generate-postings.
    QList<std::pair<int, qint64>> GenererPosteringer;
    // Chart and count of each --generate-accounts.
    QList<std::pair<int, qint64>> GenererKonti;
    // Property number and count of each --generate-customers and --generate-invoices.
    QList<std::pair<int, qint64>> GenererKunder;
    QList<std::pair<int, qint64>> GenererFakturaer;
    // Code and accounts of each --picture.
    struct TBillede
    {
        QString Kode;
        int Fra;
        int Til;
    };
    QList<TBillede> Billeder;
    int BilledLinier = 0; // --picture-lines
    int AnalyseLinier = 0; // --analysis-lines
    int UdskriftSider = 0; // --printout-pages
    int BudgetLinier = 0; // --budget-lines
    QString DemoFiler; // empty: no sample files
    TStandinLimits Limits;
    std::optional<qint64> ReadBudget; // none: four times the body limit
    int MaxSessions = 1000;
    int MaxUserSessions = 10;
    std::chrono::seconds LockTakeOverIdle = TSessionStore::DefaultLockTakeOverIdle;
    int DropSaveAnswers = 0;
    // Operation is kept as it was typed. Serve resolves it to its full name later, because the
    // handlers are not registered while the options are read.
    struct TDropAnswers
    {
        QString Operation;
        int Skip = 0;
        int Drop = 0;
    };
    QList<TDropAnswers> DropAnswers; // --drop-answers
    QList<std::pair<QString, int>> SlowAnswers; // --slow-answers
    // Holds a single operation: a second --end-after-store replaces the first, together with its
    // skip count.
    QString EndAfterStore; // --end-after-store
    int EndAfterStoreSkip = 0;
    int VaretekstRegler = 0; // --goods-text-rules
    int VentendeLinier = 0; // --waiting-lines
    int ControlFakturaer = 0; // --control-invoices
    int LeveranceLinier = 0; // --delivery-lines
    int StatusAfgivere = 0; // --status-companies
    int HashIterations = TPasswordHash::DefaultIterations;
    bool Help = false;
};

// The options of the command line; an error text when they cannot be read.
std::optional<TOptions> ParseOptions(const QStringList &Args, QString &Error)
{
    // Walks the arguments from index 1, as index 0 is the program's name. The first one that
    // cannot be read ends the walk with Error set and no options returned. A repeated option with
    // a single value keeps the last one given, while the list options collect all of theirs.
    // Limits that depend on each other are settled after the loop, so the order of the options
    // does not matter.
    TOptions o;
    for (qsizetype i = 1; i < Args.size(); ++i) {
        const QString &arg = Args[i];
        // Takes the argument after the option and moves i onto it, so that the loop continues
        // behind the value. arg still refers to the earlier element, and messages go on naming the
        // option. Whatever follows counts as the value, even if it looks like an option.
        const auto value = [&](QString &Out) {
            if (i + 1 >= Args.size()) {
                Error = arg + QStringLiteral(" needs a value");
                return false;
            }
            Out = Args[++i];
            return true;
        };
        const auto number = [&](qint64 Min, qint64 Max, qint64 &Out) {
            QString text;
            if (!value(text))
                return false;
            bool ok = false;
            Out = text.toLongLong(&ok);
            if (!ok || Out < Min || Out > Max) {
                Error = QStringLiteral("%1: %2 is not a number from %3 to %4").arg(arg, text).arg(Min).arg(Max);
                return false;
            }
            return true;
        };
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o.Help = true;
        } else if (arg == QLatin1String("--seed-demo")) {
            o.SeedDemo = true;
        } else if (arg == QLatin1String("--demo-date")) {
            QString text;
            if (!value(text))
                return std::nullopt;
            o.DemoDato = QDate::fromString(text, Qt::ISODate);
            // A day that does not exist, such as 2023-02-30, comes back as an invalid date. It
            // must be refused here, because Serve takes an invalid DemoDato to mean that the
            // option was not given and would use today.
            if (!o.DemoDato.isValid()) {
                Error = QStringLiteral("--demo-date: %1 is not a day as YYYY-MM-DD").arg(text);
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--time-of-day")) {
            QString text;
            if (!value(text))
                return std::nullopt;
            o.Klokken = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
            // The same applies to the time: Main takes an invalid Klokken to mean a running clock,
            // so 24:00:00 has to end in an error and not slip through.
            if (!o.Klokken.isValid()) {
                Error = QStringLiteral("--time-of-day: %1 is not a time as HH:MM:SS").arg(text);
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--generate-postings") || arg == QLatin1String("--generate-accounts")
            || arg == QLatin1String("--generate-invoices") || arg == QLatin1String("--generate-customers")) {
            // Four options share the form NUMBER:N. They differ in the highest count, in the
            // wording of the error and in the list that receives the pair.
            const bool konti = arg == QLatin1String("--generate-accounts");
            const bool fakturaer = arg == QLatin1String("--generate-invoices");
            const bool kunder = arg == QLatin1String("--generate-customers");
            const qint64 hoejst = konti ? 500000 : fakturaer || kunder ? 1000000 : 10000000;
            QString text;
            if (!value(text))
                return std::nullopt;
            const qsizetype colon = text.indexOf(QLatin1Char(':'));
            bool nummerOk = false;
            bool antalOk = false;
            // "10001:100000" has its colon at 5, which gives number 10001 and count 100000. When
            // the colon is missing or comes first, neither part is parsed, both flags stay false
            // and the check below refuses the text.
            const int nummer = colon > 0 ? text.left(colon).toInt(&nummerOk) : 0;
            const qint64 antal = colon > 0 ? text.mid(colon + 1).toLongLong(&antalOk) : 0;
            if (!nummerOk || !antalOk || nummer <= 0 || antal < 1 || antal > hoejst) {
                Error = QStringLiteral("%1: %2 is not %3:N (a %4 number and a count from 1 to %5)")
                            .arg(arg, text)
                            .arg(konti ? QStringLiteral("CHART") : QStringLiteral("PROPERTY"))
                            .arg(konti ? QStringLiteral("chart") : QStringLiteral("property"))
                            .arg(hoejst);
                return std::nullopt;
            }
            (konti              ? o.GenererKonti
                    : fakturaer ? o.GenererFakturaer
                    : kunder    ? o.GenererKunder
                                : o.GenererPosteringer)
                .append({nummer, antal});
        } else if (arg == QLatin1String("--picture")) {
            QString text;
            if (!value(text))
                return std::nullopt;
            // "DA:301000-341000" has its colon at 2 and its dash at 9, giving the code DA and the
            // accounts 301000 and 341000. The dash is looked for only after the colon, so a code
            // may contain one itself.
            const qsizetype colon = text.indexOf(QLatin1Char(':'));
            const qsizetype dash = text.indexOf(QLatin1Char('-'), colon + 1);
            bool fraOk = false;
            bool tilOk = false;
            const int fra = colon > 0 && dash > colon ? text.mid(colon + 1, dash - colon - 1).toInt(&fraOk) : 0;
            const int til = dash > colon ? text.mid(dash + 1).toInt(&tilOk) : 0;
            // Equal numbers are accepted and give a range of one account. Since fra may not exceed
            // til, the upper limit on til holds for both. Without a colon fraOk stays false, so
            // that case ends here as well.
            if (!fraOk || !tilOk || fra < 0 || til < fra || til > 999999) {
                Error = QStringLiteral("--picture: %1 is not CODE:FROM-TO (a picture code and two accounts, the "
                                       "first not above the second)")
                            .arg(text);
                return std::nullopt;
            }
            o.Billeder.append({text.left(colon), fra, til});
        } else if (arg == QLatin1String("--picture-lines")) {
            qint64 antal = 0;
            if (!number(1, 9000, antal))
                return std::nullopt;
            o.BilledLinier = int(antal);
        } else if (arg == QLatin1String("--analysis-lines")) {
            qint64 antal = 0;
            if (!number(1, 9000, antal))
                return std::nullopt;
            o.AnalyseLinier = int(antal);
        } else if (arg == QLatin1String("--budget-lines")) {
            qint64 antal = 0;
            if (!number(1, 5988, antal))
                return std::nullopt;
            o.BudgetLinier = int(antal);
        } else if (arg == QLatin1String("--printout-pages")) {
            qint64 antal = 0;
            if (!number(1, 9000, antal))
                return std::nullopt;
            o.UdskriftSider = int(antal);
        } else if (arg == QLatin1String("--demo-files")) {
            if (!value(o.DemoFiler))
                return std::nullopt;
        } else if (arg == QLatin1String("--db")) {
            if (!value(o.Database))
                return std::nullopt;
        } else if (arg == QLatin1String("--listen")) {
            QString listen;
            if (!value(listen))
                return std::nullopt;
            // The last colon separates the port, because an IPv6 address has colons of its own:
            // "[::1]:7070" splits into "[::1]" and 7070.
            const qsizetype colon = listen.lastIndexOf(QLatin1Char(':'));
            bool ok = false;
            const int port = colon > 0 ? listen.mid(colon + 1).toInt(&ok) : 0;
            // Port 0 is accepted and leaves the choice to the system; Serve learns the real port
            // from Bind.
            if (colon <= 0 || !ok || port < 0 || port > 65535) {
                Error = QStringLiteral("--listen: %1 is not ADDRESS:PORT").arg(listen);
                return std::nullopt;
            }
            o.Address = listen.left(colon);
            // The brackets belong to the written form only. They come off here, "[::1]" becoming
            // "::1", and BaseUrl puts them back when it builds an address.
            if (o.Address.startsWith(QLatin1Char('[')) && o.Address.endsWith(QLatin1Char(']')))
                o.Address = o.Address.mid(1, o.Address.size() - 2);
            o.Port = port;
        } else if (arg == QLatin1String("--max-body") || arg == QLatin1String("--max-anonymous-body")) {
            qint64 n = 0;
            // The upper limit is 4294967296 bytes, one more than 32 bits can hold, so the number
            // stays a qint64 until it is stored as a size.
            if (!number(1024, qint64(1) << 32, n))
                return std::nullopt;
            (arg == QLatin1String("--max-body") ? o.Limits.MaxBody : o.Limits.MaxAnonymousBody) = std::size_t(n);
        } else if (arg == QLatin1String("--read-budget")) {
            qint64 n = 0;
            if (!number(1024, qint64(1) << 40, n))
                return std::nullopt;
            // Only noted here; the comparison with the body limit waits until the loop is done, as
            // --max-body may still follow.
            o.ReadBudget = n;
        } else if (arg == QLatin1String("--read-timeout")) {
            qint64 n = 0;
            if (!number(1, 3600, n))
                return std::nullopt;
            o.Limits.ReadTimeout = std::chrono::seconds(n);
        } else if (arg == QLatin1String("--max-sessions") || arg == QLatin1String("--max-user-sessions")) {
            qint64 n = 0;
            if (!number(1, 1000000, n))
                return std::nullopt;
            (arg == QLatin1String("--max-sessions") ? o.MaxSessions : o.MaxUserSessions) = int(n);
        } else if (arg == QLatin1String("--lock-takeover-idle")) {
            qint64 n = 0;
            if (!number(0, 86400, n))
                return std::nullopt;
            o.LockTakeOverIdle = std::chrono::seconds(n);
        } else if (arg == QLatin1String("--hash-iterations")) {
            qint64 n = 0;
            if (!number(1, 10000000, n))
                return std::nullopt;
            o.HashIterations = int(n);
        } else if (arg == QLatin1String("--drop-save-answers")) {
            qint64 n = 0;
            if (!number(0, 1000000, n))
                return std::nullopt;
            o.DropSaveAnswers = int(n);
        } else if (arg == QLatin1String("--drop-answers")) {
            QString text;
            if (!value(text))
                return std::nullopt;
            // "Facade.op:2+3" splits at the last colon into the operation and "2+3", so the first
            // 2 calls are answered and the next 3 are not. Without a plus its index is -1, mid(0)
            // takes the whole text as N and the skip count is 0. An absent colon leaves antal
            // empty, which does not parse and is refused.
            const qsizetype kolon = text.lastIndexOf(QLatin1Char(':'));
            const QString antal = kolon > 0 ? text.mid(kolon + 1) : QString();
            const qsizetype plus = antal.indexOf(QLatin1Char('+'));
            bool ok = kolon > 0;
            bool okSkip = true;
            const int skip = plus < 0 ? 0 : antal.left(plus).toInt(&okSkip);
            const int n = antal.mid(plus + 1).toInt(&ok);
            if (!ok || !okSkip || n < 0 || skip < 0) {
                Error = QStringLiteral("%1: %2 is not OPERATION:[S+]N (an operation, the calls answered first and "
                                       "a count from 0)")
                            .arg(arg, text);
                return std::nullopt;
            }
            o.DropAnswers.append({text.left(kolon), skip, n});
        } else if (arg == QLatin1String("--end-after-store")) {
            QString text;
            if (!value(text))
                return std::nullopt;
            // The skip count is optional: "Facade.op:2" answers two calls first, while "Facade.op"
            // has no colon, so the skip count is 0 and left(-1) returns the whole text as the
            // operation. An empty name is refused, because Serve reads an empty EndAfterStore as
            // the option not being given.
            const qsizetype kolon = text.indexOf(QLatin1Char(':'));
            bool ok = true;
            const int skip = kolon < 0 ? 0 : text.mid(kolon + 1).toInt(&ok);
            if (kolon == 0 || text.isEmpty() || !ok || skip < 0) {
                Error = QStringLiteral("%1: %2 is not OPERATION[:S] (an operation and the calls answered first)")
                            .arg(arg, text);
                return std::nullopt;
            }
            o.EndAfterStore = text.left(kolon);
            o.EndAfterStoreSkip = skip;
        } else if (arg == QLatin1String("--slow-answers")) {
            QString text;
            if (!value(text))
                return std::nullopt;
            // Here the delay is required, so a text without a colon leaves ok false and is
            // refused. The longest delay, 600000 ms, is ten minutes.
            const qsizetype kolon = text.lastIndexOf(QLatin1Char(':'));
            bool ok = false;
            const int ms = kolon > 0 ? text.mid(kolon + 1).toInt(&ok) : 0;
            if (!ok || ms < 0 || ms > 600000) {
                Error = QStringLiteral("%1: %2 is not OPERATION:MS (an operation and 0 to 600000 ms)").arg(arg, text);
                return std::nullopt;
            }
            o.SlowAnswers.append({text.left(kolon), ms});
        } else if (arg == QLatin1String("--control-invoices")) {
            qint64 n = 0;
            // Zero is accepted here and has the same effect as leaving the option out, whereas
            // --budget-lines and the picture options start at 1.
            if (!number(0, 100000, n))
                return std::nullopt;
            o.ControlFakturaer = int(n);
        } else if (arg == QLatin1String("--delivery-lines") || arg == QLatin1String("--status-companies")) {
            qint64 n = 0;
            if (!number(0, 100000, n))
                return std::nullopt;
            (arg == QLatin1String("--delivery-lines") ? o.LeveranceLinier : o.StatusAfgivere) = int(n);
        } else if (arg == QLatin1String("--goods-text-rules") || arg == QLatin1String("--waiting-lines")) {
            qint64 n = 0;
            if (!number(0, 1000000, n))
                return std::nullopt;
            (arg == QLatin1String("--goods-text-rules") ? o.VaretekstRegler : o.VentendeLinier) = int(n);
        } else {
            Error = QStringLiteral("unknown option %1").arg(arg);
            return std::nullopt;
        }
    }
    // The limit without a session may not exceed the general one. With --max-body 32768 a
    // MaxAnonymousBody of 65536 comes down to 32768 without an error.
    o.Limits.MaxAnonymousBody = std::min(o.Limits.MaxAnonymousBody, o.Limits.MaxBody);
    // Unless it was given, the budget follows the final body limit: 16777216 bytes give 67108864.
    // The product is worked out in 64 bits, where four times the largest allowed limit still fits.
    o.Limits.ReadBudget = std::size_t(o.ReadBudget.value_or(4 * qint64(o.Limits.MaxBody)));
    // A budget below the body limit would have no room for a single request of the largest
    // permitted size. Only an explicit --read-budget can bring this about.
    if (o.Limits.ReadBudget < o.Limits.MaxBody) {
        Error = QStringLiteral("--read-budget: %1 is less than the body limit %2")
                    .arg(o.Limits.ReadBudget)
                    .arg(o.Limits.MaxBody);
        return std::nullopt;
    }
    return o;
}

// The server's own address as the pages it hands out name it.
QString BaseUrl(const QString &Address, int Port)
{
    QString host = Address;
    if (host == QLatin1String("0.0.0.0") || host.isEmpty())
        host = QStringLiteral("127.0.0.1");
    else if (host == QLatin1String("::"))
        host = QStringLiteral("::1");
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("http://%1:%2").arg(host).arg(Port);
}

void Print(FILE *Stream, const QString &Text)
{
    // Writes the text in the encoding of the locale. The flush matters for standard output, which
    // is buffered when it goes to a pipe: a script waiting for the listening line would otherwise
    // not see it while the server runs.
    const QByteArray bytes = Text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), Stream);
    std::fflush(Stream);
}

// Runs the server from start-up to stop and returns the exit status: 0 after a regular stop, 1
// when start-up or serving fails, 2 when the transport key or IV cannot be used. The order is
// database, port, handlers, data, signals and then requests. The locals are destroyed in reverse,
// so the server goes before the context, and the context before the database and cipher.
int Serve(const TOptions &Options)
{
    // Comes before everything else, since EnsureServiceAccount below may make a password hash and
    // should do so with the configured count.
    TPasswordHash::SetNewIterations(Options.HashIterations);
    const TQ27Config config = Q27Config();
    // The optional lets the cipher be built inside the try block, where its error gets a message
    // of its own, and still live until Serve returns.
    std::optional<TWireCipher> cipher;
    try {
        cipher.emplace(config.TransportKey, config.TransportIv);
    } catch (const Exception &e) {
        Print(stderr,
            QStringLiteral("q27-standin: the transport key or IV of q27.conf is unusable: %1\n").arg(e.Message()));
        return 2;
    }

    // An optional for the same reason as the cipher: opening may throw, but the database has to
    // outlive this try block.
    std::optional<TStandinDatabase> db;
    try {
        db.emplace(Options.Database);
        std::vector<TStandinDatabase::TSchemaStep> schemas;
        for (const TStandinModule *module : StandinModules()) {
            // A module without tables of its own leaves CreateSchema null. The others are gathered
            // in the order of StandinModules and handed over together.
            if (module->CreateSchema)
                schemas.push_back(module->CreateSchema);
        }
        db->CreateTables(schemas, true);
    } catch (const Exception &e) {
        Print(stderr, QStringLiteral("q27-standin: %1\n").arg(e.Message()));
        return 1;
    }

    TStandinContext context(
        *db, *cipher, config.CredentialsKey, Options.MaxSessions, Options.MaxUserSessions, Options.LockTakeOverIdle);
    context.DropSaveAnswers = Options.DropSaveAnswers;
    // The port is taken before the start-up work, so that a second server gives up before it changes
    // anything; the clients that connect meanwhile wait for the first answers.
    TStandinServer server(context, Options.Limits);
    QString bindError;
    // Returns the port actually taken, which differs from the option when that is 0; zero or less
    // means failure, with the reason in bindError.
    const int port = server.Bind(Options.Address, Options.Port, bindError);
    if (port <= 0) {
        Print(stderr,
            QStringLiteral("q27-standin: cannot listen on %1:%2: %3\n")
                .arg(Options.Address)
                .arg(Options.Port)
                .arg(bindError));
        return 1;
    }
    // Has to be set before the archive's documents get their addresses below, and before the
    // log-on page can build a token's address.
    context.BaseUrl = BaseUrl(Options.Address, port);
    // An Exception from any step in this block ends the program with status 1 before a request is
    // served. Work that earlier steps have already committed stays in the database.
    try {
        for (const TStandinModule *module : StandinModules())
            module->RegisterHandlers(context.Dispatcher);
        // The operations the options name, as "Facade.operation", once every handler is known.
        const auto kald = [&](const QString &Navn) {
            // An unknown or ambiguous name stops the start-up with the dispatcher's own text, so
            // that a mistyped test option does not pass as one without effect.
            QString fejl;
            std::string resolved = context.Dispatcher.ResolveOperation(Navn.toStdString(), fejl);
            if (resolved.empty())
                throw Exception(fejl);
            return resolved;
        };
        // Two options that resolve to the same operation share one entry, in which the later one
        // overwrites both numbers.
        for (const auto &drop : Options.DropAnswers) {
            TStandinContext::TDroppedAnswers &d = context.DropAnswers[kald(drop.Operation)];
            d.Skip = drop.Skip;
            d.Drop = drop.Drop;
        }
        if (!Options.EndAfterStore.isEmpty())
            context.EndAfterStore = kald(Options.EndAfterStore);
        context.EndAfterStoreSkip = Options.EndAfterStoreSkip;
        for (const auto &[operation, ms] : Options.SlowAnswers)
            context.SlowAnswers[kald(operation)] = ms;
        // The demo data and what the options add are dated as of one day.
        const Hovedmodul::TDemoDag dag(Options.DemoDato.isValid() ? Options.DemoDato : Kalender::IDag());
        // The service account's password hash is checked (or made) beside the rest of the start-up work.
        std::future<void> service = std::async(std::launch::async,
            [&] { context.Users.EnsureServiceAccount(config.ServiceUser, config.ServicePassword); });
        // A database that already holds data is no error: the demo data is left out, the log says
        // so and the start-up goes on. The generators below run either way, so a restart with the
        // same options calls them again.
        if (Options.SeedDemo) {
            RequestLog::Message(LoadDemoData(*db, config.ServiceUser)
                    ? QStringLiteral("demo data loaded")
                    : QStringLiteral("the database already holds data; demo data not loaded"));
        }
        // The archive's documents are served at this run's address, signed for this run.
        db->Transaction([&](sqlite3 *Handle) { Arkiv::GivDokumenterAdresser(Handle, context.BaseUrl); });
        // Accounts are generated before the postings, so the postings find the enlarged charts in
        // place. Each pair gets a transaction of its own, and the time logged includes the commit.
        for (const std::pair<int, qint64> &generer : Options.GenererKonti) {
            const int kontoplan = generer.first;
            const qint64 antal = generer.second;
            QElapsedTimer timer;
            timer.start();
            db->Transaction([&](sqlite3 *Handle) { Kontoplan::GenererKonti(Handle, kontoplan, antal); });
            RequestLog::Message(QStringLiteral("%1 accounts generated in chart %2 in %3 ms")
                                    .arg(antal)
                                    .arg(kontoplan)
                                    .arg(timer.elapsed()));
        }
        // The number here is a property, whereas the loop above takes a chart. A failure in one
        // pair rolls back that pair only, and ends the start-up.
        for (const std::pair<int, qint64> &generer : Options.GenererPosteringer) {
            const int ejendom = generer.first;
            const qint64 antal = generer.second;
            QElapsedTimer timer;
            timer.start();
            db->Transaction([&](sqlite3 *Handle) { GenererPosteringerForEjendom(Handle, ejendom, antal); });
            RequestLog::Message(QStringLiteral("%1 postings generated for property %2 in %3 ms")
                                    .arg(antal)
                                    .arg(ejendom)
                                    .arg(timer.elapsed()));
        }
        // The false round generates customers and the true round invoices. The order matters when
        // both options are given: the invoices are spread over the property's customers, and the
        // new ones must exist by then.
        for (const bool fakturaer : {false, true}) {
            for (const std::pair<int, qint64> &generer : fakturaer ? Options.GenererFakturaer : Options.GenererKunder) {
                QElapsedTimer timer;
                timer.start();
                // Both generators take the same arguments, so the flag just picks the function.
                // The count fits an int, because ParseOptions allows at most 1000000 for these two
                // options.
                db->Transaction([&](sqlite3 *Handle) {
                    (fakturaer ? Fakturering::GenererFakturaer : Fakturering::GenererKunder)(
                        Handle, generer.first, int(generer.second));
                });
                RequestLog::Message(QStringLiteral("%1 %2 generated for property %3 in %4 ms")
                                        .arg(generer.second)
                                        .arg(fakturaer ? QStringLiteral("invoices") : QStringLiteral("customers"))
                                        .arg(generer.first)
                                        .arg(timer.elapsed()));
            }
        }
        // The pictures come in the order of the command line, each in its own transaction, so a
        // code that is refused leaves the pictures before it in place.
        for (const TOptions::TBillede &b : Options.Billeder) {
            db->Transaction([&](sqlite3 *Handle) { OpgoerelseBilleder::TilfoejBillede(Handle, b.Kode, b.Fra, b.Til); });
            RequestLog::Message(QStringLiteral("picture %1 added over %2 to %3").arg(b.Kode).arg(b.Fra).arg(b.Til));
        }
        // This and the single-count options below follow one pattern: 0 skips the step, and any
        // other count runs one generator in one transaction and logs a line after it, so a logged
        // line means that the data is stored.
        if (Options.BilledLinier > 0) {
            // Østergård, property 10001.
            db->Transaction(
                [&](sqlite3 *Handle) { OpgoerelseBilleder::GenererBilledLinier(Handle, 5001, Options.BilledLinier); });
            RequestLog::Message(QStringLiteral("%1 lines generated in picture FI").arg(Options.BilledLinier));
        }
        if (Options.AnalyseLinier > 0) {
            db->Transaction([&](sqlite3 *Handle) {
                OpgoerelseBillederAfskrivning::GenererAnalyseLinier(Handle, 11, Options.AnalyseLinier);
            });
            RequestLog::Message(QStringLiteral("%1 lines generated in analysis 11").arg(Options.AnalyseLinier));
        }
        if (Options.BudgetLinier > 0) {
            db->Transaction([&](sqlite3 *Handle) { Budget::GenererBudgetLinier(Handle, Options.BudgetLinier); });
            RequestLog::Message(
                QStringLiteral("%1 budget lines generated for property 10001").arg(Options.BudgetLinier));
        }
        if (Options.VaretekstRegler > 0) {
            db->Transaction(
                [&](sqlite3 *Handle) { Dataoverforsel::GenererVaretekstRegler(Handle, Options.VaretekstRegler); });
            RequestLog::Message(
                QStringLiteral("%1 goods-text rules generated for property 10001").arg(Options.VaretekstRegler));
        }
        // The generated deliveries are all stored before KoerLeverancer runs further down, so that
        // run meets them along with whatever an earlier stop left behind.
        if (Options.VentendeLinier > 0) {
            db->Transaction(
                [&](sqlite3 *Handle) { Dataoverforsel::GenererVentendeLinier(Handle, Options.VentendeLinier); });
            RequestLog::Message(
                QStringLiteral("a delivery of %1 waiting lines for property 10001").arg(Options.VentendeLinier));
        }
        if (Options.ControlFakturaer > 0) {
            db->Transaction(
                [&](sqlite3 *Handle) { Kasseregistrering::GenererControlFakturaer(Handle, Options.ControlFakturaer); });
            RequestLog::Message(
                QStringLiteral("%1 e-invoices generated for property 10001").arg(Options.ControlFakturaer));
        }
        if (Options.LeveranceLinier > 0) {
            db->Transaction(
                [&](sqlite3 *Handle) { Dataoverforsel::GenererLeveranceLinier(Handle, Options.LeveranceLinier); });
            RequestLog::Message(
                QStringLiteral("a delivery of %1 invoice lines for property 10001").arg(Options.LeveranceLinier));
        }
        if (Options.StatusAfgivere > 0) {
            db->Transaction(
                [&](sqlite3 *Handle) { Dataoverforsel::GenererStatusAfgivere(Handle, Options.StatusAfgivere); });
            RequestLog::Message(
                QStringLiteral("%1 giving companies with a month of deliveries generated").arg(Options.StatusAfgivere));
        }
        // The transfer run left off when the server stopped.
        db->Transaction([](sqlite3 *Handle) { Dataoverforsel::KoerLeverancer(Handle); });
        // Placed after the generators and the transfer run, so the database already holds what
        // they stored when the printout is produced.
        if (Options.UdskriftSider > 0) {
            db->Transaction(
                [&](sqlite3 *Handle) { Udskrifter::ProducerProeveUdskrift(Handle, Options.UdskriftSider); });
            RequestLog::Message(QStringLiteral("a printout of %1 pages produced").arg(Options.UdskriftSider));
        }
        // Unlike the steps above, a failure to write these files is only logged, with its reason,
        // and the server starts all the same.
        if (!Options.DemoFiler.isEmpty()) {
            QString fejl;
            RequestLog::Message(Bankdata::WriteBankdataDemoFiles(Options.DemoFiler, fejl)
                    ? QStringLiteral("demo files written to %1").arg(Options.DemoFiler)
                    : QStringLiteral("demo files not written: %1").arg(fejl));
        }
        // Waits for the service account and rethrows an Exception raised on its thread, so that it
        // reaches the catch below. If an earlier step throws instead, the destructor of a future
        // from std::async waits for the thread, which uses config and context by reference.
        service.get();
        // Reached only when every step above has succeeded, the service account included, as a
        // throw goes past it to the catch.
        db->StampSchema();
        // The write-ahead log grows to the largest transaction and keeps its size; the start-up's bulk
        // inserts go into the database file now, and the log starts empty.
        db->With([](sqlite3 *Handle) { TStandinDatabase::Exec(Handle, "PRAGMA wal_checkpoint(TRUNCATE)"); });
    } catch (const Exception &e) {
        Print(stderr, QStringLiteral("q27-standin: %1\n").arg(e.Message()));
        return 1;
    }

    // SIGINT and SIGTERM stop the server from a thread of their own; the request threads (started by
    // Run, after this) inherit the blocked mask.
    sigset_t stopSignals;
    // The two signals are blocked before any further thread starts, because a new thread takes
    // over the mask of its creator. One left unblocked in some thread could end the process there
    // by its default action and never reach sigwait.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Tells the stop thread that Run has returned. It is atomic because one thread writes it while
    // the other polls it.
    std::atomic<bool> finished{false};
    std::thread stopper([&stopSignals, &server, &finished] {
        int signal = 0;
        // Takes the blocked signal off the pending set without any handler, so what follows is
        // ordinary thread code and not bound by the limits on signal handlers.
        sigwait(&stopSignals, &signal);
        // A signal may come before the server runs: stop it until Run has returned.
        while (!finished.load()) {
            // Called again every 50 ms, since a call made before Run is serving might have no
            // effect. After Run returns, the loop ends within about one such pause.
            server.Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    // Scripts and tests wait for this line on standard output.
    Print(stdout, QStringLiteral("q27-standin listening on %1/clientapi\n").arg(context.BaseUrl));
    RequestLog::Message(
        QStringLiteral("listening on %1/clientapi, database %2").arg(context.BaseUrl, Options.Database));
    // Blocks until the server is stopped or cannot go on. Clients that connected after Bind are
    // answered only from here on.
    const bool served = server.Run();
    // Must come before the signal below. If Run ended by itself, the stop thread then wakes, finds
    // the flag set and leaves without calling Stop; the other way round it could still call Stop
    // on a server that is done.
    finished = true;

    // Wakes the stop thread when Run ended without a signal.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // The thread uses server, finished and stopSignals by reference, so it must have ended before
    // Serve returns. Destroying a std::thread that was not joined would also terminate the
    // program.
    stopper.join();
    RequestLog::Message(QStringLiteral("stopped"));
    return served ? 0 : 1;
}

// The program on its command line: options, then the server.
int Main(const QStringList &Args)
{
    // Turns the arguments into an exit status. It is a function apart from main because the fork
    // server is handed it as well, to run with arguments of its own.
    QString error;
    const std::optional<TOptions> options = ParseOptions(Args, error);
    // The error goes to standard error with the help text after it, and status 2 marks a command
    // line that could not be read.
    if (!options) {
        Print(stderr, QStringLiteral("q27-standin: %1\n\n").arg(error) + QString::fromUtf8(kUsage));
        return 2;
    }
    // Looked at only after the whole line has been read, so "--help --unknown" reports the unknown
    // option and not a successful help request.
    if (options->Help) {
        Print(stdout, QString::fromUtf8(kUsage));
        return 0;
    }
    // The clock is stopped before Serve begins, so the times written during start-up already stand
    // at the given time of day.
    if (options->Klokken.isValid())
        Kalender::StopKlokken(options->Klokken);
    return Serve(*options);
}

} // namespace

// Settles what holds for the whole process, then passes on to the fork server or to Main. The
// allocator settings come first, before there are threads or large buffers.
int main(int argc, char *argv[])
{
    // A request's buffers (a logged-on session's body may take 16 MB, and its copies more) are made and
    // freed on the thread that serves it. The C library raises its mmap threshold once such a buffer is
    // freed and from then on keeps large buffers in that thread's arena, so each of the many workers
    // would keep the memory of its largest request. A fixed threshold maps large buffers and gives them
    // back; a few arenas keep little else.
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The threshold above is 1048576 bytes, so a body of 16 MB gets a mapping of its own while
    // small requests draw on the arenas. With at most four arenas, further threads share the
    // existing ones.
    mallopt(M_ARENA_MAX, 4);
#endif
    // Writing to a connection that the client has closed would otherwise end the process with
    // SIGPIPE; now the write fails with an error that the caller can handle.
    std::signal(SIGPIPE, SIG_IGN);
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    // A test program's fork server, on the socket it passed down (not in the help: nobody else can use it).
    // It ends with its test program, whose servers have each checked their own leaks.
    if (args.size() == 3 && args[1] == QLatin1String("--fork-server")) {
        // Starts as false and is set by toInt, so a third argument that is not a number does not
        // count as descriptor 0.
        bool ok = false;
        const int control = args[2].toInt(&ok);
        // Descriptors 0 to 2 are the standard streams and cannot be the control socket. _exit ends
        // the process with the result of Run, without exit handlers or the destructors of static
        // objects. With an unusable number the arguments go on to Main, where --fork-server is an
        // unknown option and gives status 2.
        if (ok && control > STDERR_FILENO)
            ::_exit(StandinFork::Run(control, Main));
    }
    return Main(args);
}
