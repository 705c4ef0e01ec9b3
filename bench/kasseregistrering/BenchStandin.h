#pragma once

// The stand-in server of the cash-book benchmarks: the demo data and 100,000 generated postings of
// property 10001, on a free port, as its own process as it is for the client.

#include <memory>
#include <stdexcept>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "../../tests/common/TiedChildProcess.h"

namespace StandinBench {

constexpr int kPostings = 100000;

// The arguments that have the server generate kPostings postings of property 10001.
inline QStringList GeneratedPostings()
{
    return {QStringLiteral("--generate-postings"), QStringLiteral("10001:%1").arg(kPostings)};
}

// The stand-in with the demo data and kPostings generated postings of property 10001 (or what Ekstra
// asks for instead), on a free port.
class TStandin
{
public:
    explicit TStandin(const QStringList &Ekstra = GeneratedPostings())
    {
        if (!FFolder.isValid())
            throw std::runtime_error("no temporary folder");
        // Both sides read the same (empty) configuration: the built-in keys.
        const QString config = FFolder.filePath(QStringLiteral("q27.conf"));
        QFile(config).open(QIODevice::WriteOnly);
        qputenv("Q27_CONFIG", config.toLocal8Bit());
        FProcess.setStandardErrorFile(FFolder.filePath(QStringLiteral("stderr.txt")));
        StartTiedToProgram(FProcess, QStringLiteral(Q27_STANDIN_PATH),
            QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"),
                FFolder.filePath(QStringLiteral("standin.db")), QStringLiteral("--seed-demo")}
                + Ekstra);
        static const QRegularExpression listening(QStringLiteral("listening on (http://\\S+/clientapi)"));
        QElapsedTimer timer;
        timer.start();
        QByteArray output;
        while (timer.elapsed() < 60000) {
            FProcess.waitForReadyRead(100);
            output += FProcess.readAllStandardOutput();
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(output));
            if (match.hasMatch()) {
                FUrl = match.captured(1);
                return;
            }
            if (FProcess.state() == QProcess::NotRunning)
                break;
        }
        throw std::runtime_error("the stand-in server did not start");
    }

    ~TStandin()
    {
        FProcess.terminate();
        FProcess.waitForFinished(10000);
    }

    const QString &Url() const { return FUrl; }
    QString DatabasePath() const { return FFolder.filePath(QStringLiteral("standin.db")); }
    // The server's request log (its standard error): a line per request with the server's own time.
    QString LogPath() const { return FFolder.filePath(QStringLiteral("stderr.txt")); }

private:
    QTemporaryDir FFolder;
    QProcess FProcess;
    QString FUrl;
};

// The environment TMiljoe (server and session), made once for all the benchmarks of a program; null,
// with the benchmark skipped, when it could not be made.
template<class TMiljoe>
TMiljoe *FaellesMiljoe(benchmark::State &State)
{
    static std::unique_ptr<TMiljoe> miljoe;
    static QString fejl;
    if (!miljoe && fejl.isEmpty()) {
        try {
            miljoe = std::make_unique<TMiljoe>();
            // The server process ends while the application still runs, not after it.
            qAddPostRoutine([] { miljoe.reset(); });
        } catch (const std::exception &E) {
            fejl = QString::fromUtf8(E.what());
        }
    }
    if (!miljoe)
        State.SkipWithError(fejl.toUtf8().constData());
    return miljoe.get();
}

} // namespace StandinBench
