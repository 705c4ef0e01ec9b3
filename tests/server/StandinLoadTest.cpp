// Fifty sessions calling at once for ten seconds: every answer is the right one for its session, and
// every failure report a client sent is in the database.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "StandinFixture.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_i.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/runtime/WireCodec.h"

namespace StandinTest {
namespace StandinLoadTest {

// The count of threads, of distinct cookies expected at the end and, times ten, the floor on the
// total number of calls.
constexpr int kClients = 50;
constexpr auto kDuration = std::chrono::seconds(10);

// A name the interface lacks becomes an exception naming it, so callers can use the reference
// without a null check.
const TWireOperation &Operation(const TWireInterface &Interface, std::string_view Name)
{
    const TWireOperation *op = Wire::FindOperation(Interface, Name);
    if (!op)
        throw Exception(QStringLiteral("no operation %1").arg(QLatin1String(Name.data(), qsizetype(Name.size()))));
    return *op;
}

// One client's tally. Only its own thread writes to it, and the test reads it after joining that
// thread, so it needs no lock.
struct TClientRun
{
    QString User;
    std::string Cookie;
    // Counts each round of the loop, also one that threw; Reports counts only the reports that
    // were answered.
    int Calls = 0;
    int Reports = 0;
    int Failures = 0;
    QString FirstFailure;
    std::vector<double> Milliseconds;
};

// Runs as one thread: logs on, raises Ready, waits for Go, then repeats three kinds of call until
// Deadline. All results go into Run, because gtest's checks are made later on the test's own
// thread.
void RunClient(int Port, int Index, TClientRun &Run, std::atomic<int> &Ready, const std::atomic<bool> &Go,
    std::chrono::steady_clock::time_point &Deadline, std::mutex &LogOnLock)
{
    const TWireOperation &report = Operation(hovedmodul::StamoplysningerFacade::WireInterface, "logMirtaKlientFejl");
    const TWireOperation &sessionId = Operation(corbafw::Session::WireInterface, "getSessionID");
    const TWireOperation &setting
        = Operation(hovedmodul::StamoplysningerFacade::WireInterface, "getApplicationContext");
    // Every failure is counted, but only the first reason is kept for the test's message.
    const auto fail = [&Run](const QString &Why) {
        if (Run.Failures++ == 0)
            Run.FirstFailure = Why;
    };

    TWireClient client(Port);
    // Clients 0, 5, 10 up to 45 are the farmer, ten in all; the other forty are the demo user.
    const bool farmer = Index % 5 == 0;
    Run.User = farmer ? QStringLiteral("LANDMAND") : QStringLiteral("DEMO");
    try {
        // The sessions open one after another: fifty password checks at once under a loaded machine
        // outlast the read timeout, and it is the calls that must meet at once.
        const std::lock_guard<std::mutex> one(LogOnLock);
        client.LogOn(Run.User, farmer ? QStringLiteral("landmand") : QStringLiteral("demo"));
        Run.Cookie = client.Cookie();
    } catch (const Exception &e) {
        fail(QStringLiteral("log-on: ") + e.Message());
    }
    // Raised after a failed log-on too, or the test would wait forever for the count to reach
    // kClients.
    ++Ready;
    // Deadline is a plain variable, written before Go is set. Seeing Go true is what makes reading
    // it here well defined.
    while (!Go.load())
        std::this_thread::yield();
    if (Run.Failures)
        return;

    // The deadline is tested before a call and not during it, so the last call may end a little
    // after it.
    for (int n = 0; std::chrono::steady_clock::now() < Deadline; ++n) {
        const auto start = std::chrono::steady_clock::now();
        try {
            switch (n % 3) {
            case 0: {
                // The space after the index matters to the SQL prefix match: without it "last 1"
                // would also count the reports of clients 10 to 19.
                QString text = QStringLiteral("last %1 %2").arg(Index).arg(n);
                void *args[] = {&text};
                client.Call(report, args, nullptr);
                // Reached only when the call returned, so a report that threw is left out of the
                // number the database must match.
                ++Run.Reports;
                break;
            }
            case 1: {
                QString id;
                client.Call(sessionId, nullptr, &id);
                if (id.toStdString() != Run.Cookie)
                    fail(QStringLiteral("getSessionID answered another session's ID"));
                break;
            }
            case 2: {
                QString key = QStringLiteral("q27.client.mirta.timeoutms");
                QString value;
                void *args[] = {&key};
                client.Call(setting, args, &value);
                if (value != QLatin1String("50000"))
                    fail(QStringLiteral("wrong setting ") + value);
                break;
            }
            }
            if (client.Cookie() != Run.Cookie)
                fail(QStringLiteral("the session cookie changed"));
        } catch (const Exception &e) {
            // A failed call does not end the run; the next round goes on with the next kind of
            // call.
            fail(e.Message());
        }
        ++Run.Calls;
        Run.Milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

TEST_F(StandinTest, FiftySessionsCallingAtOnceAllGetTheirAnswersAndLoseNothing)
{
    // Given its full size before the threads start, as each thread keeps a reference to its
    // element and growth would move them.
    std::vector<TClientRun> runs(kClients);
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::chrono::steady_clock::time_point deadline;
    std::mutex logOnLock;
    std::vector<std::thread> threads;
    const int port = FServer->Port();
    for (int i = 0; i < kClients; ++i)
        threads.emplace_back(RunClient, port, i, std::ref(runs[size_t(i)]), std::ref(ready), std::cref(go),
            std::ref(deadline), std::ref(logOnLock));
    // The clock starts only when all have finished logging on, so the ten seconds hold nothing but
    // calls.
    while (ready.load() < kClients)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto start = std::chrono::steady_clock::now();
    deadline = start + kDuration;
    go = true;
    for (std::thread &t : threads)
        t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<double> all;
    std::vector<std::string> cookies;
    int calls = 0;
    int reports = 0;
    for (int i = 0; i < kClients; ++i) {
        const TClientRun &run = runs[size_t(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(run.Failures, 0) << run.FirstFailure.toStdString();
        EXPECT_GT(run.Calls, 0);
        calls += run.Calls;
        reports += run.Reports;
        cookies.push_back(run.Cookie);
        all.insert(all.end(), run.Milliseconds.begin(), run.Milliseconds.end());
        // Every report this client had answered is in the database, under its own user.
        EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl WHERE substr(tekst, 1, length(?1)) = ?1 AND bruger_id = '"
                          + run.User.toStdString() + "'",
                      QStringLiteral("last %1 ").arg(i)),
            run.Reports);
    }
    // Sorted first because std::unique drops only neighbouring duplicates. Two sessions sharing a
    // cookie would make the count fall below kClients.
    std::sort(cookies.begin(), cookies.end());
    EXPECT_EQ(std::unique(cookies.begin(), cookies.end()) - cookies.begin(), kClients);
    // The table must be empty before the run for this to hold; a row no client had answered would
    // also break it.
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), reports);
    EXPECT_GT(calls, kClients * 10);

    std::sort(all.begin(), all.end());
    // Picks a sample by its position in the sorted list: of 1001 samples, P 0.5 gives index 500
    // and P 1.0 the last, index 1000.
    const auto percentile = [&all](double P) { return all.empty() ? 0.0 : all[size_t(P * double(all.size() - 1))]; };
    std::printf("[ load     ] %d clients, %.1f s: %d calls (%d reports), %.0f calls/s; latency ms p50 %.1f, "
                "p99 %.1f, max %.1f\n",
        kClients, seconds, calls, reports, double(calls) / seconds, percentile(0.5), percentile(0.99), percentile(1.0));
}

} // namespace StandinLoadTest

} // namespace StandinTest
