#include "platform/ReportPainter.h"

#include <numeric>
#include <vector>

#include <QFont>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/Report.h"

namespace {

QRectF ReportDeviceRect(const QRectF &Bounds, QPointF Origin, double Scale)
{
    return QRectF(Origin.x() + Bounds.left() * Scale, Origin.y() + Bounds.top() * Scale, Bounds.width() * Scale,
        Bounds.height() * Scale);
}

int ReportTextFlags(const TReportText &Text)
{
    int flags = Text.WordWrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine | Qt::TextDontClip);
    switch (Text.HAlign) {
    case TReportText::THAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case TReportText::THAlign::Right:
        flags |= Qt::AlignRight;
        break;
    case TReportText::THAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    case TReportText::THAlign::Justify:
        flags |= Qt::AlignJustify;
        break;
    }
    switch (Text.VAlign) {
    case TReportText::TVAlign::Top:
        flags |= Qt::AlignTop;
        break;
    case TReportText::TVAlign::Center:
        flags |= Qt::AlignVCenter;
        break;
    case TReportText::TVAlign::Bottom:
        flags |= Qt::AlignBottom;
        break;
    }
    return flags;
}

void PaintReportTextFrame(QPainter &Painter, const TReportText &Text, const QRectF &Box, double Scale)
{
    Painter.setPen(QPen(Text.FrameColour, Text.FrameWidth * Scale, Qt::SolidLine, Qt::FlatCap));
    if (Text.FrameLines & TReportText::FrameTop)
        Painter.drawLine(Box.topLeft(), Box.topRight());
    if (Text.FrameLines & TReportText::FrameBottom)
        Painter.drawLine(Box.bottomLeft(), Box.bottomRight());
    if (Text.FrameLines & TReportText::FrameLeft)
        Painter.drawLine(Box.topLeft(), Box.bottomLeft());
    if (Text.FrameLines & TReportText::FrameRight)
        Painter.drawLine(Box.topRight(), Box.bottomRight());
}

void PaintReportText(
    QPainter &Painter, const TReportText &Text, QPointF Origin, double Scale, bool DrawFrames, int PageNo)
{
    const QRectF box = ReportDeviceRect(Text.Bounds, Origin, Scale);
    if (Text.FillColour.isValid())
        Painter.fillRect(box, Text.FillColour);
    if (Text.FrameLines != 0)
        PaintReportTextFrame(Painter, Text, box, Scale);
    if (DrawFrames) {
        Painter.setPen(QPen(Qt::gray, 0));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(box);
    }
    if (Text.Text.isEmpty())
        return;
    Painter.save();
    if (Text.Clipped)
        Painter.setClipRect(box, Qt::IntersectClip);
    Painter.setFont(TReportPainter::FontFor(Text, Scale, Painter.device()->logicalDpiY()));
    Painter.setPen(Text.FontColour);
    QRectF inner = box;
    if (Text.Rotation == 90) {
        // Painted in a turned frame whose width is the box's height.
        Painter.translate(box.bottomLeft());
        Painter.rotate(-90);
        inner = QRectF(0, 0, box.height(), box.width());
    }
    inner.adjust(Text.GapX * Scale, Text.GapY * Scale, -Text.GapX * Scale, -Text.GapY * Scale);
    Painter.drawText(inner, ReportTextFlags(Text), TReportPainter::PageText(Text.Text, PageNo));
    Painter.restore();
}

void PaintReportLine(QPainter &Painter, const TReportLine &Line, QPointF Origin, double Scale)
{
    const QRectF box = ReportDeviceRect(Line.Bounds, Origin, Scale);
    Painter.setPen(QPen(Line.Colour, Line.FrameWidth * Scale, Qt::SolidLine, Qt::FlatCap));
    if (Line.Bounds.width() >= Line.Bounds.height())
        Painter.drawLine(box.topLeft(), box.topRight());
    else
        Painter.drawLine(box.topLeft(), box.bottomLeft());
}

void PaintReportShape(QPainter &Painter, const TReportShape &Shape, QPointF Origin, double Scale)
{
    Painter.setPen(QPen(Shape.FrameColour, Shape.FrameWidth * Scale));
    Painter.setBrush(Shape.FillColour);
    Painter.drawRect(ReportDeviceRect(Shape.Bounds, Origin, Scale));
    Painter.setBrush(Qt::NoBrush);
}

QPageLayout ReportPageLayout(const TReportPage &Page)
{
    return QPageLayout(QPageSize(Page.Paper() == TReportPaper::A3 ? QPageSize::A3 : QPageSize::A4),
        Page.Orientation() == TReportOrientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
        QMarginsF(TReportPage::MarginMm, TReportPage::MarginMm, TReportPage::MarginMm, TReportPage::MarginMm),
        QPageLayout::Millimeter);
}

void PaintReportObjects(QPainter &Painter, const std::vector<std::unique_ptr<TReportObject>> &Objects, QPointF Origin,
    double Scale, bool DrawFrames, int PageNo)
{
    for (const auto &object : Objects) {
        switch (object->Kind()) {
        case TReportObjectKind::Text:
            PaintReportText(Painter, static_cast<const TReportText &>(*object), Origin, Scale, DrawFrames, PageNo);
            break;
        case TReportObjectKind::Line:
            PaintReportLine(Painter, static_cast<const TReportLine &>(*object), Origin, Scale);
            break;
        case TReportObjectKind::Shape:
            PaintReportShape(Painter, static_cast<const TReportShape &>(*object), Origin, Scale);
            break;
        }
    }
}

} // namespace

void TReportPainter::PaintPage(
    QPainter &Painter, const TReportPage &Page, QPointF Origin, double Scale, bool DrawFrames)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    PaintReportObjects(Painter, Page.Objects(), Origin, Scale, DrawFrames, 0);
    Painter.restore();
}

void TReportPainter::PaintPage(
    QPainter &Painter, const TReport &Report, int Index, QPointF Origin, double Scale, bool DrawFrames)
{
    const TReportPage &page = Report.Page(Index);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (Report.PageHeader.Height > 0)
        PaintReportObjects(Painter, Report.PageHeader.Objects(), Origin, Scale, DrawFrames, Index + 1);
    if (Report.PageFooter.Height > 0) {
        const double top = page.PrintableSize().height() - Report.PageFooter.Height;
        PaintReportObjects(
            Painter, Report.PageFooter.Objects(), Origin + QPointF(0, top * Scale), Scale, DrawFrames, Index + 1);
    }
    PaintReportObjects(Painter, page.Objects(), Origin, Scale, DrawFrames, Index + 1);
    Painter.restore();
}

QString TReportPainter::PageText(const QString &Text, int PageNo)
{
    if (PageNo <= 0 || !Text.contains(QLatin1String("[Page]")))
        return Text;
    return QString(Text).replace(QLatin1String("[Page]"), QString::number(PageNo));
}

QFont TReportPainter::FontFor(const TReportText &Text, double Scale, double Dpi)
{
    QFont font(FamilyFor(Text.FontName));
    // A point is 96/72 report units; on the device those are Scale pixels each, and the device turns points
    // into pixels at its own resolution.
    font.setPointSizeF(std::max(0.1, Text.FontSize * Scale * 96.0 / Dpi));
    font.setBold(Text.Bold);
    font.setItalic(Text.Italic);
    font.setKerning(false);
    return font;
}

QString TReportPainter::FamilyFor(const QString &FontName)
{
    if (FontName.compare(QLatin1String("Ariel"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Arial");
    return FontName;
}

namespace {

// Paints the report's pages of Indices (from 0, in order) on the device, each page in its own orientation.
bool PaintReportPages(const TReport &Report, QPagedPaintDevice &Device, const std::vector<int> &Indices)
{
    if (Indices.empty())
        return false;
    Device.setPageLayout(ReportPageLayout(Report.Page(Indices.front())));
    QPainter painter;
    if (!painter.begin(&Device))
        return false;
    for (std::size_t n = 0; n < Indices.size(); ++n) {
        const int i = Indices[n];
        if (n > 0) {
            Device.setPageLayout(ReportPageLayout(Report.Page(i)));
            if (!Device.newPage()) {
                painter.end();
                return false;
            }
        }
        // The painter's origin is the printable area's top left; a report unit is 1/96 inch.
        TReportPainter::PaintPage(painter, Report, i, QPointF(0, 0), Device.logicalDpiX() / 96.0);
    }
    return painter.end();
}

} // namespace

bool ReportOutput::PaintReport(const TReport &Report, QPagedPaintDevice &Device)
{
    std::vector<int> sider(std::size_t(Report.PageCount()));
    std::iota(sider.begin(), sider.end(), 0);
    return PaintReportPages(Report, Device, sider);
}

bool ReportOutput::WritePdf(const TReport &Report, const QString &FileName, QString *Error)
{
    if (Report.PageCount() == 0) {
        if (Error)
            *Error = QStringLiteral("Udskriften har ingen sider");
        return false;
    }
    QPdfWriter writer(FileName);
    writer.setResolution(600);
    writer.setTitle(Report.Name);
    writer.setCreator(QStringLiteral("Q27"));
    if (PaintReport(Report, writer))
        return true;
    if (Error)
        *Error = QStringLiteral("Kan ikke skrive filen %1").arg(FileName);
    return false;
}

bool ReportOutput::Print(const TReport &Report, QPrinter &Printer)
{
    Printer.setDocName(Report.Name);
    Printer.setFullPage(false);
    const QPageRanges valgte = Printer.printRange() == QPrinter::PageRange ? Printer.pageRanges() : QPageRanges();
    std::vector<int> sider;
    for (int i = 0; i < Report.PageCount(); ++i) {
        if (valgte.isEmpty() || valgte.contains(i + 1))
            sider.push_back(i);
    }
    return PaintReportPages(Report, Printer, sider);
}
