// Print-line printouts as the server sends them: zipped parts of packed text, each of at most 999 lines.
// Measured: unpacking and cutting 10 MB of packed text, a 200-page printout written to a PDF file beside a
// bare QPdfWriter drawing the same text and rules, and the first page painted after the print text has
// arrived.

#include <map>
#include <tuple>

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include "../common/Gentagelser.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUdskrift.h"
#include "modules/udskrifter/linebrowser/UdskriftUdpakning.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"

namespace LinieBrowserBench {

// With its heading and footer a page holds 54 lines, so 200 pages make 10,800 lines and 2,720
// pages make 146,880.
constexpr int kLinierPrSide = 52;

// One page of a statement: heading, account lines with three amounts, footer.
QStringList Side(int Nummer)
{
    QStringList lines;
    // The server writes every record 193 characters long; the packing takes the blanks away.
    lines << QStringLiteral("1H00       XXX %1Resultatopgørelse").arg(Nummer, 3).leftJustified(193);
    for (int i = 0; i < kLinierPrSide; ++i) {
        const QString konto = QString::number(1000 + i).leftJustified(7);
        // Fixed columns: account 7 wide, amounts 15, 12 and 12, then 72 blanks before the closing
        // text. For i = 2 the amounts are 2469.00, 198.00 and -14.50. The long blank stretch gives
        // PakLinie something to shorten.
        QString data = konto + QStringLiteral("%1").arg(i * 1234.5, 15, 'f', 2)
            + QStringLiteral("%1").arg(i * 99.0, 12, 'f', 2) + QStringLiteral("%1").arg(-i * 7.25, 12, 'f', 2)
            + QString(72, u' ') + QStringLiteral("Konto nr. %1").arg(i);
        lines << (QStringLiteral(" 0100      ") + data).leftJustified(193);
    }
    lines << QStringLiteral(" B00       C0101013112011306011745xx900010790Bundtekst").leftJustified(193);
    return lines;
}

// Pages count from 1, and the number fills three places in the heading, so pages up to 999 keep
// the columns aligned.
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
        // The marker and its three digits take four bytes, so a run of five is the first to save
        // space. A shorter run is copied one blank at a time; it is counted again at each step but
        // only shrinks, so it cannot reach four later.
        if (run >= 4) {
            out += '\x1f';
            out += QByteArray::number(run).rightJustified(3, '0');
            i += run;
        } else {
            out += Line.at(i);
            ++i;
        }
    }
    // The three-digit length counts the packed bytes after it, not itself. "AB", six blanks and
    // "C" pack to seven bytes: AB, byte 31, 006, C, with 007 in front.
    return QByteArray::number(out.size()).rightJustified(3, '0') + out;
}

// Makes one part: byte 30, the line count in three digits, then the packed lines, zipped as a
// single entry. The count field holds at most 999, which is the limit Dele cuts by.
QByteArray ZipDel(const QStringList &Lines, const QString &Folder, int Nummer)
{
    QByteArray packed = "\x1e" + QByteArray::number(Lines.size()).rightJustified(3, '0');
    // Latin-1 gives one byte per character, so the "ø" of the heading counts once in the packed
    // length, where UTF-8 would count two.
    for (const QString &line : Lines)
        packed += PakLinie(line.toLatin1());
    const QString path = QStringLiteral("%1/del%2.zip").arg(Folder).arg(Nummer);
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // The last argument 0 leaves the buffer owned by packed, and libzip does not copy it. The
    // bytes are read when the archive is closed, so packed must stay alive and unchanged until
    // then.
    zip_source_t *source = zip_source_buffer(archive, packed.constData(), zip_uint64_t(packed.size()), 0);
    zip_file_add(archive, "Q27zip.dat", source, ZIP_FL_ENC_RAW);
    // The archive reaches the disk only here, so the file can be read back only after this call.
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
    // 10,800 lines become eleven parts, ten of 999 lines and one of 810. An empty printout gives
    // no parts and a size of 0.
    for (qsizetype at = 0; at < Lines.size(); at += 999) {
        const QStringList part = Lines.mid(at, 999);
        parts.push_back(ZipDel(part, dir.path(), int(parts.size())));
        // Packs the lines a second time just to count them. The sum includes each line's length
        // digits but not the four bytes that open each part.
        for (const QString &line : part)
            *PakketStoerrelse += PakLinie(line.toLatin1()).size();
    }
    return parts;
}

// Hands the same list to the unpacker for every part, in the order Dele cut them, because the line
// order of the printout depends on it.
QStringList Udpak(const std::vector<QByteArray> &Dele)
{
    QStringList lines;
    for (const QByteArray &part : Dele)
        TUdskriftUdpakning::PakUdskriftUdILinier(part, lines);
    return lines;
}

// Making and zipping the text happens before the loop; a round covers unzipping, expanding the
// blanks and cutting into lines, and also freeing the list.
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
    // Millions of bytes of packed text before zipping, not the size of the zipped parts.
    State.counters["MB"] = double(size) / 1e6;
    State.counters["linier"] = double(lines.size());
}
BENCHMARK(BM_UdpakOgSkaer10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

// Each round starts from the zipped parts and builds a new report, so the figure covers unpacking,
// page layout and PDF writing together.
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
        // Kept outside the loop because the report is gone when the round ends.
        pages = report.PageCount();
    }
    State.counters["kB"] = double(QFile(file).size()) / 1e3;
    State.counters["sider"] = pages;
}
BENCHMARK(BM_Pdf200Sider)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(5));

// The same printout written from its laid-out pages, as the bare writer below starts from its texts.
void BM_Pdf200SiderFraSiderne(benchmark::State &State)
{
    qsizetype size = 0;
    const std::vector<QByteArray> parts = Dele(Udskrift(200), &size);
    TReport report;
    TLinieBrowserUdskrift udskrift;
    udskrift.Lines = Udpak(parts);
    udskrift.BuildPages(report, true);
    report.Name = QStringLiteral("Q27 - Udskrift");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("udskrift.pdf"));
    // Only the writing is timed here; the distance to BM_Pdf200Sider is the cost of unpacking and
    // laying out the pages.
    for (auto _ : State) {
        if (!ReportOutput::WritePdf(report, file))
            State.SkipWithError("PDF-filen blev ikke skrevet");
    }
    State.counters["kB"] = double(QFile(file).size()) / 1e3;
    State.counters["sider"] = report.PageCount();
}
BENCHMARK(BM_Pdf200SiderFraSiderne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(5));

// What the printout's pages hold, flattened for a bare painter: each text at its baseline in the font it is
// printed in, each rule and frame as a line, at the writer's 600 dots per inch.
struct TBarTekst
{
    QPointF Sted;
    // Index into TBarUdskrift::Skrifter, which all pages share.
    int Skrift;
    QString Tekst;
};

struct TBarSide
{
    std::vector<TBarTekst> Tekster;
    std::vector<QLineF> Streger;
};

struct TBarUdskrift
{
    std::vector<QFont> Skrifter;
    std::vector<TBarSide> Sider;
};

// Works out positions, fonts and lines ahead of the timed loop, so the bare writer is left with
// nothing but drawing calls.
TBarUdskrift BarUdskrift(const TReport &Report)
{
    // Report units are 1/96 inch, so one unit is 6.25 dots, and a position of 96 becomes 600.
    constexpr double kSkala = 600.0 / 96.0;
    TBarUdskrift bar;
    std::map<std::tuple<QString, double, bool>, int> skrifter;
    // Nothing is drawn on this writer; it serves as the device for font measurements. Its
    // resolution must be set before the fonts and metrics are made, or the baselines would not fit
    // the 600 dots of the real output.
    QPdfWriter maaler(QStringLiteral("/dev/null"));
    maaler.setResolution(600);
    for (int i = 0; i < Report.PageCount(); ++i) {
        TBarSide side;
        for (const auto &object : Report.Page(i).Objects()) {
            const QRectF box(object->Bounds.topLeft() * kSkala, object->Bounds.size() * kSkala);
            if (object->Kind() == TReportObjectKind::Line) {
                // A rule is stored as a box, and its longer side gives the direction: the line
                // follows the top edge when the box is at least as wide as high, otherwise the
                // left edge.
                const bool vandret = object->Bounds.width() >= object->Bounds.height();
                side.Streger.emplace_back(box.topLeft(), vandret ? box.topRight() : box.bottomLeft());
                continue;
            }
            if (object->Kind() != TReportObjectKind::Text)
                continue;
            const auto &tekst = static_cast<const TReportText &>(*object);
            if (tekst.FrameLines & TReportText::FrameTop)
                side.Streger.emplace_back(box.topLeft(), box.topRight());
            if (tekst.FrameLines & TReportText::FrameBottom)
                side.Streger.emplace_back(box.bottomLeft(), box.bottomRight());
            // Tested after the frame lines, because a text object without text can still carry a
            // frame.
            if (tekst.Text.isEmpty())
                continue;
            // Texts that agree in name, size and weight share one font entry, made from the first
            // such text, so fonts are not built anew for each text.
            const auto noegle = std::make_tuple(tekst.FontName, tekst.FontSize, tekst.Bold);
            auto fundet = skrifter.find(noegle);
            if (fundet == skrifter.end()) {
                bar.Skrifter.push_back(TReportPainter::FontFor(tekst, kSkala, maaler.logicalDpiY()));
                fundet = skrifter.emplace(noegle, int(bar.Skrifter.size()) - 1).first;
            }
            const QFontMetricsF metrics(bar.Skrifter[std::size_t(fundet->second)], &maaler);
            // QPainter::drawText takes the baseline at a point, while the report gives the top of
            // the box, hence the added ascent. With a top of 100 and a GapY of 2 the baseline lies
            // at 637.5 plus the ascent.
            const QPointF sted(box.left() + tekst.GapX * kSkala, box.top() + tekst.GapY * kSkala + metrics.ascent());
            side.Tekster.push_back({sted, fundet->second, tekst.Text});
        }
        bar.Sider.push_back(std::move(side));
    }
    return bar;
}

void BM_Pdf200SiderBarQPdfWriter(benchmark::State &State)
{
    qsizetype size = 0;
    const std::vector<QByteArray> parts = Dele(Udskrift(200), &size);
    TReport report;
    TLinieBrowserUdskrift udskrift;
    udskrift.Lines = Udpak(parts);
    udskrift.BuildPages(report, true);
    const TBarUdskrift bar = BarUdskrift(report);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bar.pdf"));
    for (auto _ : State) {
        QPdfWriter writer(file);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter painter(&writer);
        // The pen is one report unit wide, 6.25 dots. Flat caps end each line exactly at its end
        // points instead of lengthening it by half the pen's width.
        painter.setPen(QPen(Qt::black, 600.0 / 96.0, Qt::SolidLine, Qt::FlatCap));
        for (std::size_t s = 0; s < bar.Sider.size(); ++s) {
            // The writer opens with a first page, so newPage comes only before the later ones;
            // calling it for page 0 would leave a blank page in front.
            if (s > 0)
                writer.newPage();
            // No font has index -1, so the first text of every page sets its font; after that the
            // font is set only when it changes.
            int skrift = -1;
            for (const TBarTekst &tekst : bar.Sider[s].Tekster) {
                if (tekst.Skrift != skrift) {
                    skrift = tekst.Skrift;
                    painter.setFont(bar.Skrifter[std::size_t(skrift)]);
                }
                painter.drawText(tekst.Sted, tekst.Tekst);
            }
            for (const QLineF &streg : bar.Sider[s].Streger)
                painter.drawLine(streg);
        }
        // Ending the painter completes the PDF, so it belongs inside the timed round, and its
        // result tells whether that succeeded.
        if (!painter.end())
            State.SkipWithError("PDF-filen blev ikke skrevet");
    }
    State.counters["kB"] = double(QFile(file).size()) / 1e3;
    State.counters["sider"] = double(bar.Sider.size());
}
BENCHMARK(BM_Pdf200SiderBarQPdfWriter)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(5));

// Covers unpacking all the parts, rendering the report and painting page 0 alone, at scale 1.0.
void BM_FoersteSideVist(benchmark::State &State)
{
    qsizetype size = 0;
    const std::vector<QByteArray> parts = Dele(Udskrift(200), &size);
    // An A4 sheet at 96 dots per inch. The image is shared by the rounds, so each one fills it
    // with white to clear the page painted before.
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
