#pragma once

// The stand-in's request log as the benchmarks read it: a line per request with the server's own time,
// from the request's arrival until its answer was ready to go out.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace StandinBench {

// The server's times in milliseconds of the answered calls of Operation that the log holds after Offset bytes.
inline std::vector<double> ServerMs(const QString &LogPath, qint64 Offset, const QString &Operation)
{
    const QRegularExpression line(QStringLiteral("%1 ([0-9.]+) ms 200").arg(QRegularExpression::escape(Operation)));
    std::vector<double> times;
    QFile file(LogPath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(Offset))
        return times;
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(file.readLine()));
        if (match.hasMatch())
            times.push_back(match.captured(1).toDouble());
    }
    return times;
}

inline double Percentile(std::vector<double> Values, double Fraction)
{
    if (Values.empty())
        return 0;
    std::sort(Values.begin(), Values.end());
    const auto rank = std::size_t(std::ceil(Fraction * double(Values.size())));
    return Values[std::clamp<std::size_t>(rank, 1, Values.size()) - 1];
}

} // namespace StandinBench
