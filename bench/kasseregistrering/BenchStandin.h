#pragma once

// The stand-in server of the cash-book benchmarks: the demo data and 100,000 generated postings of
// property 10001, on a free port, as its own process as it is for the client.

#include <stdexcept>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace StandinBench {

constexpr int kPostings = 100000;

// The stand-in with the demo data and kPostings generated postings of property 10001, on a free port.
class TStandin
{
public:
    TStandin()
    {
        if (!FFolder.isValid())
            throw std::runtime_error("no temporary folder");
        // Both sides read the same (empty) configuration: the built-in keys.
        const QString config = FFolder.filePath(QStringLiteral("q27.conf"));
        QFile(config).open(QIODevice::WriteOnly);
        qputenv("Q27_CONFIG", config.toLocal8Bit());
        FProcess.setStandardErrorFile(FFolder.filePath(QStringLiteral("stderr.txt")));
        FProcess.start(QStringLiteral(Q27_STANDIN_PATH),
            {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"),
                FFolder.filePath(QStringLiteral("standin.db")), QStringLiteral("--seed-demo"),
                QStringLiteral("--generate-postings"), QStringLiteral("10001:%1").arg(kPostings)});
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

private:
    QTemporaryDir FFolder;
    QProcess FProcess;
    QString FUrl;
};

} // namespace StandinBench
