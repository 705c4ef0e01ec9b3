// Start -> the first window painted: the client to its log-on dialog "Startklient", against a bare widgets
// window with the browser engine brought up the same way (bench_start_bare), each started as its own
// process with the same environment, against the stand-in with the demo data. The time runs from just
// before the process is started to the window's first paint, which the client's probe and the bare
// window's standard output tell on the steady clock. Run both with repetitions and
// --benchmark_enable_random_interleaving=true so that the machine's load falls on both alike. Measure it in
// the release-static preset's tree (cmake --build --preset release-static --target bench_start), whose client
// is linked as the one users run: the shared libraries of the other trees cost the client most of its start
// in the dynamic loader, which users never pay.

#include <chrono>
#include <stdexcept>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include "../kasseregistrering/BenchStandin.h"

// A build without the browser engine has neither program to start.
#ifndef Q27_TOTAL_PATH
#define Q27_TOTAL_PATH ""
#define Q27_BARE_START_PATH ""
#endif

namespace StartBench {

constexpr int kVentMs = 60000;

qint64 SteadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The stand-in and a home of their own for the started programs.
class TStartMiljoe
{
public:
    TStartMiljoe()
        : FStandin(QStringList())
    {
        if (!FHjem.isValid())
            throw std::runtime_error("no temporary folder");
        const QString config = FHjem.filePath(QStringLiteral("q27.conf"));
        QFile conf(config);
        if (!conf.open(QIODevice::WriteOnly))
            throw std::runtime_error("no configuration file");
        conf.write(QStringLiteral("[endpoints]\nproduction=%1\ntest=%1\nlocal=%1\n").arg(FStandin.Url()).toUtf8());
        conf.close();
        const QString runtime = FHjem.filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FMiljoe = QProcessEnvironment::systemEnvironment();
        FMiljoe.insert(QStringLiteral("HOME"), FHjem.path());
        FMiljoe.insert(QStringLiteral("XDG_CONFIG_HOME"), FHjem.filePath(QStringLiteral(".config")));
        FMiljoe.insert(QStringLiteral("XDG_DATA_HOME"), FHjem.filePath(QStringLiteral(".local/share")));
        FMiljoe.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        FMiljoe.insert(QStringLiteral("Q27_CONFIG"), config);
        FMiljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        FMiljoe.insert(QStringLiteral("Q27_JOURNEY_PROBE"), ProbeSti());
        if (geteuid() == 0)
            FMiljoe.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    }

    const QProcessEnvironment &Miljoe() const { return FMiljoe; }
    QString ProbeSti() const { return FHjem.filePath(QStringLiteral("probe")); }

private:
    QTemporaryDir FHjem;
    StandinBench::TStandin FStandin;
    QProcessEnvironment FMiljoe;
};

void Afslut(QProcess &Process)
{
    Process.terminate();
    if (!Process.waitForFinished(10000)) {
        Process.kill();
        Process.waitForFinished(10000);
    }
}

// The steady clock of the client's first paint of "Startklient", asked of its probe.
qint64 VentPaaStartklient(QProcess &Klient, const QString &Probe)
{
    QElapsedTimer timer;
    timer.start();
    QLocalSocket socket;
    while (timer.elapsed() < kVentMs && Klient.state() != QProcess::NotRunning) {
        if (socket.state() != QLocalSocket::ConnectedState) {
            socket.connectToServer(Probe);
            if (!socket.waitForConnected(100)) {
                QThread::usleep(500);
                continue;
            }
        }
        socket.write("painted\n");
        socket.flush();
        while (!socket.canReadLine() && socket.waitForReadyRead(1000)) { }
        const QJsonObject painted = QJsonDocument::fromJson(socket.readLine()).object();
        const QString stempel = painted.value(QStringLiteral("Startklient")).toString();
        if (!stempel.isEmpty())
            return stempel.toLongLong();
        QThread::usleep(500);
    }
    throw std::runtime_error("the client painted no \"Startklient\"");
}

// The steady clock that the bare window writes at its first paint.
qint64 VentPaaBarVindue(QProcess &Bar)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kVentMs && !Bar.canReadLine()) {
        if (!Bar.waitForReadyRead(1000) && Bar.state() == QProcess::NotRunning)
            break;
    }
    const qint64 stempel = Bar.readLine().trimmed().toLongLong();
    if (stempel <= 0)
        throw std::runtime_error("the bare window painted nothing");
    return stempel;
}

template<bool Klient>
void BM_StartTilVindue(benchmark::State &State)
{
    if (!*Q27_TOTAL_PATH) {
        State.SkipWithError("built without the browser engine");
        return;
    }
    TStartMiljoe *miljoe = StandinBench::FaellesMiljoe<TStartMiljoe>(State);
    if (!miljoe)
        return;
    for (auto _ : State) {
        QFile::remove(miljoe->ProbeSti());
        QProcess process;
        process.setProcessEnvironment(miljoe->Miljoe());
        process.setStandardErrorFile(QProcess::nullDevice());
        const qint64 start = SteadyNs();
        process.start(QString::fromUtf8(Klient ? Q27_TOTAL_PATH : Q27_BARE_START_PATH), QStringList());
        try {
            const qint64 malet = Klient ? VentPaaStartklient(process, miljoe->ProbeSti()) : VentPaaBarVindue(process);
            State.SetIterationTime(double(malet - start) / 1e9);
        } catch (const std::exception &E) {
            Afslut(process);
            State.SkipWithError(E.what());
            return;
        }
        Afslut(process);
    }
}

void BM_StartBarWebEngineVindue(benchmark::State &State)
{
    BM_StartTilVindue<false>(State);
}

void BM_StartStartklient(benchmark::State &State)
{
    BM_StartTilVindue<true>(State);
}

// Once in the sanitizer build's run of every benchmark.
const int kStarter = qEnvironmentVariableIsSet("Q27_BENCH_ONCE") ? 1 : 5;

BENCHMARK(BM_StartBarWebEngineVindue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kStarter);
BENCHMARK(BM_StartStartklient)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kStarter);

} // namespace StartBench
