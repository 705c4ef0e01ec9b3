/*
 * Reports are built in memory and rendered two ways, and the result is then measured rather than
 * compared with stored files. The PDF tests go through ReportOutput into a temporary folder and
 * read the file back with pdftotext and pdfinfo, so text, page sizes and word boxes are checked as
 * another program sees them. The image tests call TReportPainter directly on a white QImage and
 * look at pixels, where scale 1.0 makes a report unit one pixel. A unit is 1/96 inch, or 0.75
 * points, which links the coordinates given here to the points read from the files.
 */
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

// Works on a page as well as on a header or footer band, since it needs nothing of the owner but
// Add. The returned pointer is for setting further properties before painting; callers do not
// delete it. The default of 10 points is what the height checks on PDF words count on.
template<class TOwner>
TReportText *AddText(TOwner &Page, const QString &Text, QRectF Bounds, double Size = 10)
{
    // The word template is required because Page has a dependent type; without it the < would be
    // parsed as less-than.
    auto *text = Page.template Add<TReportText>();
    text->Text = Text;
    text->Bounds = Bounds;
    // The painter maps this family to Arial, so the texts made here also pass through FamilyFor.
    text->FontName = QStringLiteral("Ariel");
    text->FontSize = Size;
    return text;
}

// Gives the tool's standard output, or a null string if it fails to start, runs past the time
// limit or exits with an error. Callers get no separate failure signal, so each needs a check that
// an empty result cannot satisfy.
QString RunPoppler(const QString &Program, const QStringList &Arguments)
{
    QProcess process;
    process.start(Program, Arguments);
    // No event loop runs here, so the wait is what drives the process; its output is read only
    // after it has ended.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// GoogleTest builds a new fixture for each test, so each one writes udskrift.pdf into a folder of
// its own and cannot read a file left by another.
class ReportPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so a machine without the tool
        // reports skipped tests, not failed ones.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        ASSERT_TRUE(FDir.isValid());
        FFileName = FDir.filePath(QStringLiteral("udskrift.pdf"));
    }

    // Deletes the folder and the files in it when the fixture is destroyed, so nothing may use
    // FFileName after the test.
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
    // 800 units are 600 points, just past the 595-point width of an upright A4 sheet.
    AddText(*landscape, QStringLiteral("Driftsresultat"), QRectF(800, 600, 200, 20));

    QString error;
    ASSERT_TRUE(ReportOutput::WritePdf(report, FFileName, &error)) << error.toStdString();

    // The closing "-" sends the text to standard output, where RunPoppler reads it; without it
    // pdftotext would write a file beside the PDF. -layout keeps the placing of the texts on the
    // page.
    const QString text
        = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), FFileName, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Resultatopgørelse"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.234,56")));
    // A text placed beyond a portrait page's width survives only on a page that stayed landscape.
    EXPECT_TRUE(text.contains(QStringLiteral("Driftsresultat")));

    // Given a page range, pdfinfo prints a numbered size line for each page; without one it prints
    // a single unnumbered line, which the pattern below would not match.
    const QString info = RunPoppler(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), FFileName});
    const QRegularExpression size(QStringLiteral("Page +(\\d) size: +([\\d.]+) x ([\\d.]+)"));
    auto match = size.globalMatch(info);
    std::vector<std::pair<double, double>> sizes;
    while (match.hasNext()) {
        const auto m = match.next();
        // Captures 2 and 3 are width and height in points; capture 1 is the page number and is not
        // needed, as the lines come in page order.
        sizes.emplace_back(m.captured(2).toDouble(), m.captured(3).toDouble());
    }
    // Has to be fatal, because the next checks index both entries. It also catches an empty answer
    // from pdfinfo.
    ASSERT_EQ(sizes.size(), 2U) << info.toStdString();
    EXPECT_LT(sizes[0].first, sizes[0].second);
    EXPECT_GT(sizes[1].first, sizes[1].second);

    // A 10-point word is about 10 points high in the file, not six times that.
    const QString boxes
        = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), FFileName, QStringLiteral("-")});
    // In -bbox output each word carries its box as attributes in the order xMin, yMin, xMax, yMax.
    // Capture 1 is the top and capture 2 the bottom, counted downwards from the top of the page.
    const QRegularExpression word(
        QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">Resultatopgørelse<"));
    const auto m = word.match(boxes);
    ASSERT_TRUE(m.hasMatch()) << boxes.toStdString();
    const double height = m.captured(2).toDouble() - m.captured(1).toDouble();
    // The box spans the font's ascent and descent, not just the letters, so the range is wide
    // enough for fonts whose box is somewhat taller or lower than 10 points.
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
    // With PDF output the test needs no installed printer; the format and file name must be set
    // before printing starts.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(FFileName);
    ASSERT_TRUE(ReportOutput::Print(report, printer));

    const QString text = RunPoppler(QStringLiteral("pdftotext"), {FFileName, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Forside"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tværside")));
    // Asks for page 2 alone: the second page must have turned although the first was upright.
    const QString info = RunPoppler(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), FFileName});
    const auto m = QRegularExpression(QStringLiteral("Page +2 size: +([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
}

// Covers two separate refusals: a report without pages, though the path is fine, and a report with
// a page whose path cannot be opened.
TEST_F(ReportPdf, AnEmptyReportOrAnUnwritableFileIsRefusedWithAReason)
{
    TReport report;
    QString error;
    EXPECT_FALSE(ReportOutput::WritePdf(report, FFileName, &error));
    EXPECT_FALSE(error.isEmpty());

    AddText(*report.AddPage(TReportOrientation::Portrait), QStringLiteral("x"), QRectF(0, 0, 10, 10));
    // The first refusal left its reason here; without clearing it the last check would pass even
    // if the second call set none.
    error.clear();
    // The subfolder is never created, so the file cannot be opened for writing.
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
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        TReportPainter::PaintPage(painter, page, QPointF(0, 0), 1.0);
    }
    int inkInside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Lighter pixels count as background, so faint smoothing at the edge of a letter is
            // not taken for ink. The box covers x 10 to 69 and y 10 to 29.
            if (qGray(image.pixel(x, y)) > 200)
                continue;
            EXPECT_TRUE(QRect(10, 10, 60, 20).contains(x, y)) << x << "," << y;
            ++inkInside;
        }
    }
    // Guards the loop above, which would also pass on a page where nothing was painted.
    EXPECT_GT(inkInside, 20);

    QImage framed(200, 60, QImage::Format_RGB32);
    framed.fill(Qt::white);
    TReportPage empty;
    AddText(empty, QString(), QRectF(10, 10, 60, 20));
    {
        QPainter painter(&framed);
        // The last argument asks for frames. The text is empty, so anything dark can only come
        // from the frame; the pixel read next lies on the left edge, halfway down.
        TReportPainter::PaintPage(painter, empty, QPointF(0, 0), 1.0, true);
    }
    EXPECT_NE(framed.pixel(10, 20), QColor(Qt::white).rgb());
}

// A text is cut at its box wherever its ink would leave it, however it is aligned or turned; a text that
// stays inside looks the same as one never clipped.
TEST(ReportPainter, CutsAtTheBoxWhateverTheAlignmentAndOnlyWhereInkWouldLeaveIt)
{
    using TH = TReportText::THAlign;
    using TV = TReportText::TVAlign;
    // One text with its placement, and the expected answer to whether its ink overflows, which the
    // test verifies instead of trusting.
    struct TCase
    {
        const char *Name;
        QString Text;
        QRectF Bounds;
        double Size;
        TH HAlign;
        TV VAlign;
        int Rotation;
        // Whether the ink, unclipped, would reach past the box.
        bool Leaves;
    };
    // Blanks at the end of a right-aligned or centred line move its letters left, past the box.
    const QString blanks(12, u' ');
    // The overflows come from different directions. A 14-point font is about 14 * 96 / 72 = 18.7
    // units high against a box of 12, so it overflows at the top when bottom-aligned and on both
    // sides when centred. Turned by 90 degrees, a text runs along the box's 40-unit height instead
    // of its 20-unit width.
    const TCase cases[] = {
        {"right, blanks at the end", QStringLiteral("WWW") + blanks, QRectF(60, 20, 60, 20), 10, TH::Right, TV::Top, 0,
            true},
        {"centred, blanks at the end", QStringLiteral("WWW") + blanks, QRectF(60, 20, 60, 20), 10, TH::Center, TV::Top,
            0, true},
        {"too high, at the bottom", QStringLiteral("Wg"), QRectF(60, 20, 60, 12), 14, TH::Left, TV::Bottom, 0, true},
        {"too high, centred", QStringLiteral("Wg"), QRectF(60, 20, 60, 12), 14, TH::Left, TV::Center, 0, true},
        {"turned, too long", QStringLiteral("WWWWWWWWWWWWWWWW"), QRectF(60, 10, 20, 40), 10, TH::Left, TV::Top, 90,
            true},
        {"fits", QStringLiteral("Wg") + blanks, QRectF(60, 20, 100, 24), 10, TH::Left, TV::Top, 0, false},
        {"turned, fits", QStringLiteral("Wg"), QRectF(60, 10, 24, 40), 10, TH::Right, TV::Top, 90, false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // Builds the page anew for each call, so the two images differ in nothing but the Clipped
        // flag.
        const auto paint = [&c](bool Clipped) {
            TReportPage page;
            TReportText *text = AddText(page, c.Text, c.Bounds, c.Size);
            text->HAlign = c.HAlign;
            text->VAlign = c.VAlign;
            text->Rotation = c.Rotation;
            text->Clipped = Clipped;
            QImage image(240, 70, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            TReportPainter::PaintPage(painter, page, QPointF(0, 0), 1.0);
            return image;
        };
        const QImage clipped = paint(true);
        const QImage free = paint(false);
        const QRect box = c.Bounds.toAlignedRect();
        bool leaves = false;
        int inkInside = 0;
        for (int y = 0; y < clipped.height(); ++y) {
            for (int x = 0; x < clipped.width(); ++x) {
                const bool inside = box.contains(x, y);
                // Looks at the unclipped image and counts even the faintest pixel, unlike the
                // check with a threshold above.
                leaves = leaves || (!inside && free.pixel(x, y) != QColor(Qt::white).rgb());
                if (clipped.pixel(x, y) == QColor(Qt::white).rgb())
                    continue;
                EXPECT_TRUE(inside) << x << "," << y;
                ++inkInside;
            }
        }
        EXPECT_GT(inkInside, 0);
        // Confirms that the case does what its row says with the fonts at hand; a text that never
        // left its box would prove nothing about cutting. Being fatal, it ends the test and not
        // just this case.
        ASSERT_EQ(leaves, c.Leaves);
        // Only a text that stays inside can look the same both ways. The whole images are
        // compared, so clipping may not even change the smoothing of a letter's edge.
        if (!leaves) {
            EXPECT_EQ(clipped, free);
        }
    }
}

// A text that fits its box lies exactly where a box-aligned drawText puts it, in every alignment.
TEST(ReportPainter, PlacesAFittingTextAsTheBoxAlignedDrawTextDoes)
{
    using TH = TReportText::THAlign;
    using TV = TReportText::TVAlign;
    // The second text has blanks at both ends, which count towards its width and so shift the
    // letters when it is right-aligned or centred.
    const QString texts[] = {QStringLiteral("Æblegrød 1.234,50"), QStringLiteral("  -7,25   ")};
    // A fractional scale puts the texts between device pixels, where a small shift shows.
    const double scale = 2.37;
    for (const QString &shown : texts) {
        for (const TH h : {TH::Left, TH::Right, TH::Center}) {
            for (const TV v : {TV::Top, TV::Center, TV::Bottom}) {
                SCOPED_TRACE(shown.toStdString() + " " + std::to_string(int(h)) + "/" + std::to_string(int(v)));
                TReportPage page;
                // At scale 2.37 the corner lands at 24.411, 18.249, and the box ends near 380, 89,
                // inside the 420 by 110 image.
                TReportText *text = AddText(page, shown, QRectF(10.3, 7.7, 150, 30), 11);
                text->HAlign = h;
                text->VAlign = v;
                // Ties bold to one vertical alignment, so heavier letters are covered without
                // another loop.
                text->Bold = v == TV::Center;
                QImage ours(420, 110, QImage::Format_RGB32);
                ours.fill(Qt::white);
                QImage plain = ours;
                {
                    QPainter painter(&ours);
                    TReportPainter::PaintPage(painter, page, QPointF(0, 0), scale);
                }
                {
                    QPainter painter(&plain);
                    // The images must match pixel for pixel, so the reference needs the same
                    // smoothing and the very font the painter would use.
                    painter.setRenderHint(QPainter::TextAntialiasing, true);
                    painter.setFont(TReportPainter::FontFor(*text, scale, plain.logicalDpiY()));
                    const QRectF box(text->Bounds.topLeft() * scale, text->Bounds.size() * scale);
                    const int flags = Qt::TextSingleLine | Qt::TextDontClip
                        | (h == TH::Left         ? Qt::AlignLeft
                                : h == TH::Right ? Qt::AlignRight
                                                 : Qt::AlignHCenter)
                        | (v == TV::Top           ? Qt::AlignTop
                                : v == TV::Bottom ? Qt::AlignBottom
                                                  : Qt::AlignVCenter);
                    // The inset that the painter's texts must keep: 2 units at the sides and 3
                    // above and below, scaled with the page. Here that is 4.74 and 7.11 pixels,
                    // leaving 146 by 24 units for the text.
                    painter.drawText(box.adjusted(2 * scale, 3 * scale, -2 * scale, -3 * scale), flags, shown);
                }
                EXPECT_EQ(ours, plain);
            }
        }
    }
}

// FontFor takes device dots per report unit and the device's dpi. The checks fit size * scale * 96
// / dpi: 10 * 6.25 * 96 / 600 = 10 points, and 10 * 2 * 96 / 96 = 20.
TEST(ReportPainter, SizesFontsForTheDeviceAndPaintsArielAsArial)
{
    TReportText text;
    text.FontName = QStringLiteral("Ariel");
    text.FontSize = 10;
    EXPECT_EQ(TReportPainter::FamilyFor(text.FontName), QStringLiteral("Arial"));
    // A family without a mapping passes through unchanged.
    EXPECT_EQ(TReportPainter::FamilyFor(QStringLiteral("Courier New")), QStringLiteral("Courier New"));
    // On a 600 dpi file a report unit is 6.25 dots: the font keeps its 10 points there.
    EXPECT_DOUBLE_EQ(TReportPainter::FontFor(text, 600.0 / 96, 600).pointSizeF(), 10.0);
    // At twice the size on a screen of 96 dpi it doubles.
    EXPECT_DOUBLE_EQ(TReportPainter::FontFor(text, 2.0, 96).pointSizeF(), 20.0);
    text.Underline = true;
    text.StrikeOut = true;
    const QFont marked = TReportPainter::FontFor(text, 1.0, 96);
    EXPECT_TRUE(marked.underline() && marked.strikeOut());
}

// The bands show on every page, the footer at the bottom of the printable area, "[Page]" as the number.
TEST_F(ReportPdf, TheHeaderAndFooterBandsShowOnEveryPageWithItsNumber)
{
    TReport report;
    report.PageHeader.Height = 40;
    AddText(report.PageHeader, QStringLiteral("Side [Page]"), QRectF(0, 0, 200, 20));
    report.PageFooter.Height = 40;
    // Positions in a band count from the band's own top: 20 units down and 20 high, this text ends
    // exactly at the bottom of the 40-unit footer.
    AddText(report.PageFooter, QStringLiteral("Fodlinie"), QRectF(0, 20, 200, 20));
    AddText(*report.AddPage(TReportOrientation::Portrait), QStringLiteral("Første"), QRectF(0, 100, 200, 20));
    AddText(*report.AddPage(TReportOrientation::Portrait), QStringLiteral("Anden"), QRectF(0, 100, 200, 20));
    ASSERT_TRUE(ReportOutput::WritePdf(report, FFileName));

    const QString text = RunPoppler(QStringLiteral("pdftotext"), {FFileName, QStringLiteral("-")});
    // pdftotext puts a form feed after each page, so two pages give three pieces, the last one
    // empty.
    const QStringList pages = text.split(QLatin1Char('\f'));
    // Needed before indexing, and it also stops an empty result, which splits into one piece, from
    // passing the check for a leftover "[Page]".
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Side 1")) && pages[0].contains(QStringLiteral("Fodlinie")))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Side 2")) && pages[1].contains(QStringLiteral("Fodlinie")))
        << pages[1].toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("[Page]")));

    // The footer's text lies below the page's own text, near the sheet's bottom.
    const QString boxes
        = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), FFileName, QStringLiteral("-")});
    const auto m = QRegularExpression(QStringLiteral("yMin=\"([\\d.]+)\"[^>]*>Fodlinie<")).match(boxes);
    ASSERT_TRUE(m.hasMatch()) << boxes.toStdString();
    // On an A4 sheet of 842 points with a 28.3-point margin, the text's top would be about 842 -
    // 28.3 - 15 = 799 points down.
    EXPECT_GT(m.captured(1).toDouble(), 760.0);
}

// Numbers count from 1; 0 stands for no page number and leaves the macro readable as it was
// written.
TEST(ReportPainter, PageTextReplacesThePageMacroOnlyWithANumber)
{
    EXPECT_EQ(TReportPainter::PageText(QStringLiteral("Side [Page]"), 3), QStringLiteral("Side 3"));
    EXPECT_EQ(TReportPainter::PageText(QStringLiteral("Side [Page]"), 0), QStringLiteral("Side [Page]"));
}

// Fill, frame lines on chosen edges, an unclipped text and a wrapped one.
TEST(ReportPainter, PaintsFillFrameLinesWrapAndUnclippedText)
{
    TReportPage page;
    TReportText *filled = AddText(page, QString(), QRectF(10, 10, 40, 20));
    filled->FillColour = QColor(0xDA, 0xE4, 0xBF);
    filled->FrameLines = TReportText::FrameTop;
    filled->FrameColour = Qt::red;
    filled->FrameWidth = 3;
    // Lines of this size are about 15 units high, so two of them end around y 40 to 45 and ink in
    // the lower half of the box needs a third.
    TReportText *wrapped = AddText(page, QStringLiteral("WWWW WWWW WWWW WWWW"), QRectF(100, 10, 60, 80), 10);
    wrapped->WordWrap = true;
    TReportText *free = AddText(page, QStringLiteral("WWWWWWWWWWWWWWWW"), QRectF(10, 100, 20, 20), 10);
    free->Clipped = false;
    QImage image(300, 140, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TReportPainter::PaintPage(painter, page, QPointF(0, 0), 1.0);
    }
    // Row 25 lies well below the 3-unit line at the top, so only the fill can show here; row 11 in
    // the next check lies within that line.
    EXPECT_EQ(image.pixel(30, 25), filled->FillColour.rgb());
    EXPECT_EQ(image.pixel(30, 11), QColor(Qt::red).rgb());
    // No line on the other edges.
    EXPECT_EQ(image.pixel(10, 25), filled->FillColour.rgb());
    // QRect's bottom and right are the last row and column inside it, hence the inclusive loops.
    const auto inkIn = [&image](QRect Area) {
        int ink = 0;
        for (int y = Area.top(); y <= Area.bottom(); ++y) {
            for (int x = Area.left(); x <= Area.right(); ++x)
                ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
        return ink;
    };
    // Wrapped words reach a third line of the box; the unclipped text runs past its box.
    EXPECT_GT(inkIn(QRect(100, 45, 60, 40)), 0);
    // The box ends at column 159; leaving out one more column allows for smoothing at its edge.
    EXPECT_EQ(inkIn(QRect(161, 10, 100, 80)), 0);
    // The text's own box ends at column 29, so ink from column 40 on can only be overflow.
    EXPECT_GT(inkIn(QRect(40, 100, 100, 20)), 0);
}

// Dark pixels in an area of an image.
int InkIn(const QImage &Image, QRect Area)
{
    // Callers may pass an area reaching past the image, where pixel() must not be called. An area
    // wholly outside becomes empty and counts 0.
    Area = Area.intersected(Image.rect());
    int ink = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        for (int x = Area.left(); x <= Area.right(); ++x)
            ink += qGray(Image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}

QImage PaintedPage(const TReportPage &Page, QSize Size, double Scale)
{
    QImage image(Size, QImage::Format_RGB32);
    // 3780 dots per metre are 96 dpi. Fixing it keeps font sizes independent of the screen the
    // test runs on, and zoom then comes from Scale alone.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    TReportPainter::PaintPage(painter, Page, QPointF(0, 0), Scale);
    return image;
}

// A picture fills its bounds, or keeps its shape from their top left; rich text stays inside its bounds and
// grows with the preview's zoom as the other texts do.
TEST(ReportPainter, PaintsPicturesScaledIntoTheirBoundsAndRichTextAtTheDevicesScale)
{
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    for (const bool keep : {true, false}) {
        TReportPage page;
        auto *picture = page.Add<TReportPicture>();
        picture->Bounds = QRectF(10, 10, 80, 80);
        picture->Picture = logo;
        picture->KeepAspectRatio = keep;
        const QImage image = PaintedPage(page, QSize(100, 100), 1.0);
        // Kept in shape, the 2:1 logo covers x 10 to 89 and y 10 to 49; stretched, it reaches down
        // to 89. The first two points are blue either way, and only the one at y 70 tells the
        // modes apart.
        EXPECT_EQ(image.pixel(15, 15), QColor(Qt::blue).rgb()) << keep;
        EXPECT_EQ(image.pixel(85, 45), QColor(Qt::blue).rgb()) << keep;
        // Kept in shape, 80 by 40; stretched, the whole box.
        EXPECT_EQ(image.pixel(50, 70), keep ? QColor(Qt::white).rgb() : QColor(Qt::blue).rgb()) << keep;
        EXPECT_EQ(image.pixel(95, 45), QColor(Qt::white).rgb()) << keep;
    }

    // Returns the distance from the first to the last row with ink, checking on the way that
    // nothing was painted above or below the bounds.
    const auto inkHeight = [](double Scale) {
        TReportPage page;
        auto *rich = page.Add<TReportRichText>();
        rich->Bounds = QRectF(10, 10, 150, 30);
        // Four paragraphs do not fit in a height of 30 units, so the check below the bounds has
        // something to catch.
        rich->Rtf = QStringLiteral("{\\rtf1\\ansi {\\b WWWW} HHHH\\par WWWW\\par WWWW\\par WWWW\\par}");
        const QImage image = PaintedPage(page, QSize(int(400 * Scale), int(200 * Scale)), Scale);
        // Both areas keep a pixel away from the bounds, whose edges lie at rows 10 and 40 at scale
        // 1.0, and 20 and 80 at 2.0.
        EXPECT_EQ(InkIn(image, QRect(0, 0, image.width(), int(10 * Scale) - 1)), 0) << "above its bounds";
        EXPECT_EQ(InkIn(image, QRect(0, int(40 * Scale) + 1, image.width(), image.height())), 0)
            << "the paragraphs past its bounds are cut";
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (InkIn(image, QRect(0, y, image.width(), 1)) > 0) {
                // Set once, at the first row with ink, while bottom moves on with each later one.
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        // With no ink the result would be 0 at both scales, and the comparison of heights would
        // pass; this check is what fails then.
        EXPECT_GE(top, 0) << "no text painted";
        return bottom - top;
    };
    const int single = inkHeight(1.0);
    const int zoomed = inkHeight(2.0);
    // The few pixels of slack allow for rounding and smoothing at the first and last rows.
    EXPECT_NEAR(zoomed, 2 * single, 4);
}

// A rich-text view is real text in a PDF file, as the memos are.
TEST_F(ReportPdf, HoldsTheTextOfRichTextViews)
{
    TReport report;
    TReportPage *page = report.AddPage(TReportOrientation::Portrait);
    auto *rich = page->Add<TReportRichText>();
    rich->Bounds = QRectF(0, 0, 400, 60);
    // The switch to bold falls inside a line, so finding "Brænde levering" below shows that the
    // two runs stay on one line with their blank between them.
    rich->Rtf = QStringLiteral("{\\rtf1\\ansi Brænde {\\b levering}\\par Anden linie\\par}");
    ASSERT_TRUE(ReportOutput::WritePdf(report, FFileName));

    const QString text = RunPoppler(QStringLiteral("pdftotext"), {FFileName, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Brænde levering"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Anden linie"))) << text.toStdString();
    // Ten points, laid out for the file's resolution, not for the screen's: a line's box is about 10 points.
    const QString boxes
        = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), FFileName, QStringLiteral("-")});
    const auto m
        = QRegularExpression(QStringLiteral("yMin=\"([\\d.]+)\"[^>]*yMax=\"([\\d.]+)\"[^>]*>Anden<")).match(boxes);
    ASSERT_TRUE(m.hasMatch()) << boxes.toStdString();
    // Accepts 8.5 to 14.5 points, since the box covers the whole line height of the font and not
    // just its nominal 10 points.
    EXPECT_NEAR(m.captured(2).toDouble() - m.captured(1).toDouble(), 11.5, 3);
    // Its first word sits inside the view's small margin from the printable area's corner (10 mm = 28.3
    // points), not pushed in by a margin scaled once more for the file's resolution.
    const auto first
        = QRegularExpression(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>Brænde<")).match(boxes);
    ASSERT_TRUE(first.hasMatch()) << boxes.toStdString();
    // An inset of 2 units is 1.5 points, which puts the word at 28.3 + 1.5 = 29.8. Multiplied
    // again by 6.25, as for 600 dpi, it would be 9.4 points and the word would start near 37.7,
    // outside the tolerance.
    EXPECT_NEAR(first.captured(1).toDouble(), 30, 2);
    EXPECT_NEAR(first.captured(2).toDouble(), 30, 3);
}

} // namespace ReportPainterTest
