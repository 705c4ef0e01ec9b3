// Print-line printouts as the server sends them: zipped parts of packed text, each of at most 999 lines.
// Measured: unpacking and cutting 10 MB of packed text, a 200-page printout written to a PDF file, and
// the first page painted after the print text has arrived.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include "../common/Gentagelser.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUdskrift.h"
#include "modules/udskrifter/linebrowser/UdskriftUdpakning.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"

namespace LinieBrowserBench {

constexpr int kLinierPrSide = 52;

// One page of a statement: heading, account lines with three amounts, footer.
QStringList Side(int Nummer)
{
    QStringList lines;
    // The server writes every record 193 characters long; the packing takes the blanks away.
    lines << QStringLiteral("1H00       XXX %1Resultatopgørelse").arg(Nummer, 3).leftJustified(193);
    for (int i = 0; i < kLinierPrSide; ++i) {
        const QString konto = QString::number(1000 + i).leftJustified(7);
        QString data = konto + QStringLiteral("%1").arg(i * 1234.5, 15, 'f', 2)
            + QStringLiteral("%1").arg(i * 99.0, 12, 'f', 2) + QStringLiteral("%1").arg(-i * 7.25, 12, 'f', 2)
            + QString(72, u' ') + QStringLiteral("Konto nr. %1").arg(i);
        lines << (QStringLiteral(" 0100      ") + data).leftJustified(193);
    }
    lines << QStringLiteral(" B00       C0101013112011306011745xx900010790Bundtekst").leftJustified(193);
    return lines;
}

QStringList Udskrift(int Sider)
{
    QStringList lines;
    for (int i = 1; i <= Sider; ++i)
        lines << Side(i);
    return lines;
}

// A line packed as the server packs it: runs of four or more blanks become byte 31 and their count.
QByteArray PakLinie(const QByteArray &Line)
{
    QByteArray out;
    for (qsizetype i = 0; i < Line.size();) {
        qsizetype run = 0;
        while (i + run < Line.size() && Line.at(i + run) == ' ')
            ++run;
        if (run >= 4) {
            out += '\x1f';
            out += QByteArray::number(run).rightJustified(3, '0');
            i += run;
        } else {
            out += Line.at(i);
            ++i;
        }
    }
    return QByteArray::number(out.size()).rightJustified(3, '0') + out;
}

QByteArray ZipDel(const QStringList &Lines, const QString &Folder, int Nummer)
{
    QByteArray packed = "\x1e" + QByteArray::number(Lines.size()).rightJustified(3, '0');
    for (const QString &line : Lines)
        packed += PakLinie(line.toLatin1());
    const QString path = QStringLiteral("%1/del%2.zip").arg(Folder).arg(Nummer);
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    zip_source_t *source = zip_source_buffer(archive, packed.constData(), zip_uint64_t(packed.size()), 0);
    zip_file_add(archive, "Q27zip.dat", source, ZIP_FL_ENC_RAW);
    zip_close(archive);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The zipped parts of a printout and the size of their packed text.
std::vector<QByteArray> Dele(const QStringList &Lines, qsizetype *PakketStoerrelse)
{
    QTemporaryDir dir;
    std::vector<QByteArray> parts;
    *PakketStoerrelse = 0;
    for (qsizetype at = 0; at < Lines.size(); at += 999) {
        const QStringList part = Lines.mid(at, 999);
        parts.push_back(ZipDel(part, dir.path(), int(parts.size())));
        for (const QString &line : part)
            *PakketStoerrelse += PakLinie(line.toLatin1()).size();
    }
    return parts;
}

QStringList Udpak(const std::vector<QByteArray> &Dele)
{
    QStringList lines;
    for (const QByteArray &part : Dele)
        TUdskriftUdpakning::PakUdskriftUdILinier(part, lines);
    return lines;
}

void BM_UdpakOgSkaer10MB(benchmark::State &State)
{
    // About 68 packed bytes a line: 10 MB is some 147,000 lines.
    const QStringList lines = Udskrift(2720);
    qsizetype size = 0;
    const std::vector<QByteArray> parts = Dele(lines, &size);
    for (auto _ : State) {
        const QStringList cut = Udpak(parts);
        benchmark::DoNotOptimize(cut.size());
    }
    State.counters["MB"] = double(size) / 1e6;
    State.counters["linier"] = double(lines.size());
}
BENCHMARK(BM_UdpakOgSkaer10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

void BM_Pdf200Sider(benchmark::State &State)
{
    qsizetype size = 0;
    const std::vector<QByteArray> parts = Dele(Udskrift(200), &size);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("udskrift.pdf"));
    int pages = 0;
    for (auto _ : State) {
        TReport report;
        TLinieBrowserUdskrift udskrift;
        udskrift.Lines = Udpak(parts);
        udskrift.BuildPages(report, true);
        report.Name = QStringLiteral("Q27 - Udskrift");
        if (!ReportOutput::WritePdf(report, file))
            State.SkipWithError("PDF-filen blev ikke skrevet");
        pages = report.PageCount();
    }
    State.counters["kB"] = double(QFile(file).size()) / 1e3;
    State.counters["sider"] = pages;
}
BENCHMARK(BM_Pdf200Sider)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(5));

void BM_FoersteSideVist(benchmark::State &State)
{
    qsizetype size = 0;
    const std::vector<QByteArray> parts = Dele(Udskrift(200), &size);
    QImage image(794, 1123, QImage::Format_RGB32);
    for (auto _ : State) {
        TReport report;
        TLinieBrowserUdskrift udskrift;
        udskrift.Render(report, Udpak(parts));
        image.fill(Qt::white);
        QPainter painter(&image);
        TReportPainter::PaintPage(painter, report.Page(0), QPointF(38, 38), 1.0);
    }
}
BENCHMARK(BM_FoersteSideVist)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

} // namespace LinieBrowserBench
