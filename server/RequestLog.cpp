#include "RequestLog.h"

#include <chrono>
#include <cstdio>
#include <mutex>

#include <QDateTime>

#include "platform/Kalender.h"

namespace {

struct TRecord
{
    bool Active = false;
    bool Written = false; // the line went out before the answer did
    std::chrono::steady_clock::time_point Start;
    std::string Operation;
    QString Outcome;
};

thread_local TRecord tRecord;
std::mutex gWriteLock;

// Text from a request may hold anything: control characters would forge lines, and a long name would
// flood the log.
QString Printable(const QString &Text)
{
    constexpr qsizetype kMax = 200;
    QString out = Text.left(kMax);
    for (QChar &c : out) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('?');
    }
    if (Text.size() > kMax)
        out += QStringLiteral("...");
    return out;
}

void Write(const QString &Line)
{
    const QByteArray text = (Kalender::Nu().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + Line).toUtf8() + '\n';
    std::lock_guard guard(gWriteLock);
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}

} // namespace

namespace RequestLog {

void Begin()
{
    tRecord = TRecord{true, false, std::chrono::steady_clock::now(), {}, {}};
}

void Note(const std::string &Operation, const QString &Outcome)
{
    tRecord.Operation = Operation;
    tRecord.Outcome = Outcome;
}

void End(const std::string &Method, const std::string &Path, int Status)
{
    if (tRecord.Written) {
        tRecord = TRecord{};
        return;
    }
    double ms = 0;
    if (tRecord.Active)
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tRecord.Start).count();
    const QString operation
        = tRecord.Operation.empty() ? QStringLiteral("-") : Printable(QString::fromUtf8(tRecord.Operation));
    const QString outcome = tRecord.Outcome.isEmpty() ? QStringLiteral("-") : Printable(tRecord.Outcome);
    // Joined piece by piece: request text must not be read as further place markers of arg().
    const QChar blank = QLatin1Char(' ');
    Write(Printable(QString::fromUtf8(Method)) + blank + Printable(QString::fromUtf8(Path)) + blank + operation + blank
        + QString::number(ms, 'f', 1) + QStringLiteral(" ms ") + QString::number(Status) + blank + outcome);
    tRecord = TRecord{};
}

void Answering(const std::string &Method, const std::string &Path, int Status)
{
    End(Method, Path, Status);
    tRecord.Written = true;
}

void Message(const QString &Text)
{
    Write(Text);
}

} // namespace RequestLog
