#pragma once

// The stand-in server of the cash-book benchmarks: the demo data and 100,000 generated postings of
// property 10001, on a free port, as its own process as it is for the client.

#include <map>
#include <memory>
#include <stdexcept>

#include <QDir>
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

// The server's arguments that only load data into its database at start-up, each with its value.
inline bool IsDataOption(const QString &Arg)
{
    static const QStringList data = {QStringLiteral("--generate-postings"), QStringLiteral("--generate-accounts"),
        QStringLiteral("--picture-lines"), QStringLiteral("--analysis-lines"), QStringLiteral("--budget-lines"),
        QStringLiteral("--printout-pages"), QStringLiteral("--generate-invoices"),
        QStringLiteral("--generate-customers")};
    return data.contains(Arg);
}

// Starts the stand-in in Process on Database with the demo data and Args on a free port; its address,
// once it listens. Its standard error goes to ErrorFile.
inline QString StartServer(
    QProcess &Process, const QString &Database, const QStringList &Args, const QString &ErrorFile)
{
    Process.setStandardErrorFile(ErrorFile);
    StartTiedToProgram(Process, QStringLiteral(Q27_STANDIN_PATH),
        QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"), Database,
            QStringLiteral("--seed-demo")}
            + Args);
    static const QRegularExpression listening(QStringLiteral("listening on (http://\\S+/clientapi)"));
    QElapsedTimer timer;
    timer.start();
    QByteArray output;
    while (timer.elapsed() < 60000) {
        Process.waitForReadyRead(100);
        output += Process.readAllStandardOutput();
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(output));
        if (match.hasMatch())
            return match.captured(1);
        if (Process.state() == QProcess::NotRunning)
            break;
    }
    throw std::runtime_error("the stand-in server did not start");
}

// The run of every benchmark once under the sanitizers (Q27_BENCH_ONCE) starts many servers with the same
// data, whose loading and generating cost a sanitizer build of the stand-in seconds each: there they start
// from copies of a database loaded once per program and set of data arguments (the demo data alone
// included), as the stand-in's tests do. A measured run loads its data in each server itself, as before.
// The database for Data, or an empty string when there is none to copy.
inline QString LoadedDatabase(const QStringList &Data)
{
    static QTemporaryDir folder;
    static std::map<QStringList, QString> loaded;
    const auto known = loaded.find(Data);
    if (known != loaded.end())
        return known->second;
    // Data is added to a copy of the demo data alone, which is loaded once as well (first: it takes a
    // folder of its own).
    const QString demo = Data.isEmpty() ? QString() : LoadedDatabase({});
    QString database;
    const QString path = folder.filePath(QString::number(loaded.size()));
    if (folder.isValid() && QDir().mkpath(path) && (Data.isEmpty() || !demo.isEmpty())) {
        const QString file = path + QStringLiteral("/standin.db");
        if (Data.isEmpty() || QFile::copy(demo, file)) {
            QProcess server;
            StartServer(server, file, Data, path + QStringLiteral("/stderr.txt"));
            server.terminate();
            if (server.waitForFinished(60000) && server.exitStatus() == QProcess::NormalExit && server.exitCode() == 0
                && !QFile::exists(file + QStringLiteral("-wal")))
                database = file;
        }
    }
    loaded.emplace(Data, database);
    return database;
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
        QStringList args = Ekstra;
        if (qEnvironmentVariableIsSet("Q27_BENCH_ONCE")) {
            QStringList data;
            QStringList other;
            for (qsizetype i = 0; i < Ekstra.size(); ++i) {
                if (IsDataOption(Ekstra[i]) && i + 1 < Ekstra.size()) {
                    data << Ekstra[i] << Ekstra[i + 1];
                    ++i;
                } else {
                    other << Ekstra[i];
                }
            }
            const QString loaded = LoadedDatabase(data);
            if (!loaded.isEmpty() && QFile::copy(loaded, DatabasePath()))
                args = other;
        }
        FUrl = StartServer(FProcess, DatabasePath(), args, LogPath());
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
