// A trivial server call end to end through the client's real path (stub, transport, HTTP on loopback) to
// the stand-in server as its own process, against the server's own time for each call from its request
// log: what the client adds to a call. The session's own id is the call, so the server does next to
// nothing.

#include <chrono>
#include <optional>
#include <vector>

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include "../common/BenchSession.h"
#include "../common/ServerLog.h"
#include "modules/main/ServerWait.h"

namespace ServerCallBench {

// The demo data alone: the call reads no postings.
class TMiljoe : public StandinBench::TSession
{
public:
    TMiljoe()
        : TSession(QStringList())
    { }
};

struct TNoPresenter : IServerWaitPresenter
{
    void WaitStarted() override { }
    void WaitLasting() override { }
    void WaitEnded() override { }
};

// Argument 0: a call outside a wait scope, whose transfer runs on the calling thread; 1: inside a scope on
// the GUI thread, as a screen calls, whose transfer runs on a worker while the GUI thread's events go on.
// "client_ms" is each call's time less the server's own, as its median and 99th percentile.
void BM_ServerCall(benchmark::State &State)
{
    TMiljoe *miljoe = StandinBench::FaellesMiljoe<TMiljoe>(State);
    if (!miljoe)
        return;
    TNoPresenter presenter;
    std::optional<TServerWait::TScope> scope;
    if (State.range(0) != 0)
        scope.emplace(presenter);
    corbafw::TSessionStub session;
    // One call first, so that the measured ones start as the calls of a session do: after another.
    session.getSessionID();

    const qint64 offset = QFileInfo(miljoe->LogPath()).size();
    std::vector<double> totalMs;
    for (auto _ : State) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(session.getSessionID());
        totalMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const std::vector<double> serverMs
        = StandinBench::ServerMs(miljoe->LogPath(), offset, QStringLiteral("getSessionID"));
    if (serverMs.size() != totalMs.size()) {
        State.SkipWithError("the server's log does not hold a line for each call");
        return;
    }
    std::vector<double> clientMs(totalMs.size());
    for (std::size_t i = 0; i < totalMs.size(); ++i)
        clientMs[i] = totalMs[i] - serverMs[i];
    State.counters["client_ms_median"] = StandinBench::Percentile(clientMs, 0.5);
    State.counters["client_ms_p99"] = StandinBench::Percentile(clientMs, 0.99);
    State.counters["server_ms_median"] = StandinBench::Percentile(serverMs, 0.5);
    State.counters["total_ms_p99"] = StandinBench::Percentile(totalMs, 0.99);
}
BENCHMARK(BM_ServerCall)->ArgName("scope")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace ServerCallBench
