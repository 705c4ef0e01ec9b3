#pragma once

// Paints report pages (platform/Report.h) on any device: the preview, a printer, a PDF file. Declares
// TReportPainter and the output functions of the ReportOutput namespace.

#include <QPointF>
#include <QString>

class QFont;
class QPainter;
class QPagedPaintDevice;
class QPrinter;
class TReport;
class TReportPage;
class TReportText;

class TReportPainter
{
public:
    // Paints the page's objects with the printable area's top left at Origin (device coordinates) and
    // Scale device pixels to a report unit. The painter itself stays unscaled, so that fonts are sized for
    // the device once, from Scale and the device's resolution. DrawFrames outlines every text object.
    static void PaintPage(
        QPainter &Painter, const TReportPage &Page, QPointF Origin, double Scale, bool DrawFrames = false);
    // The report's page at Index (from 0) with its header and footer bands and "[Page]" as its number.
    static void PaintPage(
        QPainter &Painter, const TReport &Report, int Index, QPointF Origin, double Scale, bool DrawFrames = false);
    // Text as printed on page PageNo (from 1; 0 keeps "[Page]").
    static QString PageText(const QString &Text, int PageNo);
    // The font a text object is painted in on a device of Dpi dots per inch at Scale.
    static QFont FontFor(const TReportText &Text, double Scale, double Dpi);
    // The height in report units a word-wrapping text needs at the width of its bounds, its gaps included.
    static double TextHeight(const TReportText &Text);
    // The height in report units a rich-text document takes at Width report units.
    static double RichTextHeight(const QString &Rtf, double Width);
    // The family a layout's font name is painted in: the misspelt "Ariel" of older layouts means Arial.
    static QString FamilyFor(const QString &FontName);
};

namespace ReportOutput {

// Paints every page on the device, each page in its own orientation; false when the device refuses.
bool PaintReport(const TReport &Report, QPagedPaintDevice &Device);
// Writes the report to a PDF file; false with the reason in Error.
bool WritePdf(const TReport &Report, const QString &FileName, QString *Error = nullptr);
// Prints the report on the printer as set up (a print dialog may have chosen it, or a file to write): the
// pages of the printer's page range, or all.
bool Print(const TReport &Report, QPrinter &Printer);

} // namespace ReportOutput
