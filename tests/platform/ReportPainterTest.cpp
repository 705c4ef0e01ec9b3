#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/Report.h"
#include "platform/ReportPainter.h"

namespace ReportPainterTest {

TReportText *AddText(TReportPage &Page, const QString &Text, QRectF Bounds, double Size = 10)
{
    auto *text = Page.Add<TReportText>();
    text->Text = Text;
    text->Bounds = Bounds;
    text->FontName = QStringLiteral("Ariel");
    text->FontSize = Size;
    return text;
}

QString RunPoppler(const QString &Program, const QStringList &Arguments)
{
    QProcess process;
    process.start(Program, Arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

class ReportPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        ASSERT_TRUE(FDir.isValid());
        FFileName = FDir.filePath(QStringLiteral("udskrift.pdf"));
    }

    QTemporaryDir FDir;
    QString FFileName;
};

TEST_F(ReportPdf, HoldsTheTextsInTheirSizeAndKeepsEachPagesOrientation)
{
    TReport report;
    report.Name = QStringLiteral("Q27 - Udskrift");
    TReportPage *portrait = report.AddPage(TReportOrientation::Portrait);
    AddText(*portrait, QStringLiteral("Resultatopgørelse"), QRectF(0, 0, 300, 20));
    TReportText *right = AddText(*portrait, QStringLiteral("1.234,56"), QRectF(300, 0, 100, 20));
    right->HAlign = TReportText::THAlign::Right;
    TReportPage *landscape = report.AddPage(TReportOrientation::Landscape);
    AddText(*landscape, QStringLiteral("Driftsresultat"), QRectF(800, 600, 200, 20));

    QString error;
    ASSERT_TRUE(ReportOutput::WritePdf(report, FFileName, &error)) << error.toStdString();

    const QString text
        = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), FFileName, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Resultatopgørelse"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.234,56")));
    // A text placed beyond a portrait page's width survives only on a page that stayed landscape.
    EXPECT_TRUE(text.contains(QStringLiteral("Driftsresultat")));

    const QString info = RunPoppler(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), FFileName});
    const QRegularExpression size(QStringLiteral("Page +(\\d) size: +([\\d.]+) x ([\\d.]+)"));
    auto match = size.globalMatch(info);
    std::vector<std::pair<double, double>> sizes;
    while (match.hasNext()) {
        const auto m = match.next();
        sizes.emplace_back(m.captured(2).toDouble(), m.captured(3).toDouble());
    }
    ASSERT_EQ(sizes.size(), 2U) << info.toStdString();
    EXPECT_LT(sizes[0].first, sizes[0].second);
    EXPECT_GT(sizes[1].first, sizes[1].second);

    // A 10-point word is about 10 points high in the file, not six times that.
    const QString boxes
        = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), FFileName, QStringLiteral("-")});
    const QRegularExpression word(
        QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">Resultatopgørelse<"));
    const auto m = word.match(boxes);
    ASSERT_TRUE(m.hasMatch()) << boxes.toStdString();
    const double height = m.captured(2).toDouble() - m.captured(1).toDouble();
    EXPECT_GT(height, 7.0);
    EXPECT_LT(height, 16.0);
}

// A printer told to write a file (as the print dialog's file choice does) gets the same pages.
TEST_F(ReportPdf, APrinterWritingAFileGetsEveryPageInItsOrientation)
{
    TReport report;
    report.Name = QStringLiteral("Q27 - Udskrift");
    AddText(*report.AddPage(TReportOrientation::Portrait), QStringLiteral("Forside"), QRectF(0, 0, 300, 20));
    AddText(*report.AddPage(TReportOrientation::Landscape), QStringLiteral("Tværside"), QRectF(900, 0, 100, 20));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(FFileName);
    ASSERT_TRUE(ReportOutput::Print(report, printer));

    const QString text = RunPoppler(QStringLiteral("pdftotext"), {FFileName, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Forside"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tværside")));
    const QString info = RunPoppler(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), FFileName});
    const auto m = QRegularExpression(QStringLiteral("Page +2 size: +([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
}

TEST_F(ReportPdf, AnEmptyReportOrAnUnwritableFileIsRefusedWithAReason)
{
    TReport report;
    QString error;
    EXPECT_FALSE(ReportOutput::WritePdf(report, FFileName, &error));
    EXPECT_FALSE(error.isEmpty());

    AddText(*report.AddPage(TReportOrientation::Portrait), QStringLiteral("x"), QRectF(0, 0, 10, 10));
    error.clear();
    EXPECT_FALSE(ReportOutput::WritePdf(report, FDir.filePath(QStringLiteral("mangler/udskrift.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The painted ink of a text object stays inside its bounds, whatever the text's length.
TEST(ReportPainter, ClipsTextAtItsBoundsAndDrawsFramesOnlyWhenAsked)
{
    TReportPage page;
    AddText(page, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), QRectF(10, 10, 60, 20), 12);
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TReportPainter::PaintPage(painter, page, QPointF(0, 0), 1.0);
    }
    int inkInside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 200)
                continue;
            EXPECT_TRUE(QRect(10, 10, 60, 20).contains(x, y)) << x << "," << y;
            ++inkInside;
        }
    }
    EXPECT_GT(inkInside, 20);

    QImage framed(200, 60, QImage::Format_RGB32);
    framed.fill(Qt::white);
    TReportPage empty;
    AddText(empty, QString(), QRectF(10, 10, 60, 20));
    {
        QPainter painter(&framed);
        TReportPainter::PaintPage(painter, empty, QPointF(0, 0), 1.0, true);
    }
    EXPECT_NE(framed.pixel(10, 20), QColor(Qt::white).rgb());
}

TEST(ReportPainter, SizesFontsForTheDeviceAndPaintsArielAsArial)
{
    TReportText text;
    text.FontName = QStringLiteral("Ariel");
    text.FontSize = 10;
    EXPECT_EQ(TReportPainter::FamilyFor(text.FontName), QStringLiteral("Arial"));
    EXPECT_EQ(TReportPainter::FamilyFor(QStringLiteral("Courier New")), QStringLiteral("Courier New"));
    // On a 600 dpi file a report unit is 6.25 dots: the font keeps its 10 points there.
    EXPECT_DOUBLE_EQ(TReportPainter::FontFor(text, 600.0 / 96, 600).pointSizeF(), 10.0);
    // At twice the size on a screen of 96 dpi it doubles.
    EXPECT_DOUBLE_EQ(TReportPainter::FontFor(text, 2.0, 96).pointSizeF(), 20.0);
}

} // namespace ReportPainterTest
