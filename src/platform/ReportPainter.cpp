#include "platform/ReportPainter.h"

#include <array>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include "platform/Report.h"
#include "platform/Rtf.h"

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

// A font as a text object is painted in on a device, with what its fit is judged by: the font's metrics
// and, for Latin letters, each letter's advance and ink, read once.
class TReportDeviceFont
{
public:
    TReportDeviceFont(const QFont &Font, QPaintDevice *Device)
        : Font(Font)
        , Metrics(Font, Device)
        , Height(Metrics.height())
        , LineSpacing(Metrics.lineSpacing())
        , Ascent(Metrics.ascent())
    { }

    struct TLetter
    {
        double Advance = 0;
        QRectF Ink;
        bool Read = false;
    };
    static constexpr char16_t kLatinEnd = 0x250;

    const TLetter &Letter(QChar C)
    {
        TLetter &letter = FLetters[C.unicode()];
        if (!letter.Read) {
            letter.Advance = Metrics.horizontalAdvance(C);
            if (!C.isSpace())
                letter.Ink = Metrics.boundingRect(C);
            letter.Read = true;
        }
        return letter;
    }

    const QFont Font;
    const QFontMetricsF Metrics;
    // Asked of every text; each question of the metrics costs as much as a short text's placing.
    const double Height;
    const double LineSpacing;
    const double Ascent;

private:
    std::array<TLetter, kLatinEnd> FLetters;
};

// The fonts of the texts painted in one go: a printout uses a handful, on thousands of texts. Each font set
// on the painter is a new font to it, looked up again when the text is laid out, so a font is set only when
// it changes.
class TReportFonts
{
public:
    void Use(QPainter &Painter, TReportDeviceFont &Font)
    {
        if (FOnPainter == &Font)
            return;
        Painter.setFont(Font.Font);
        FOnPainter = &Font;
    }
    // What the painter holds after a restore is the font of the save, unknown here.
    void Forget() { FOnPainter = nullptr; }

    TReportDeviceFont &For(const TReportText &Text, double Scale, QPaintDevice *Device)
    {
        const TKey key{Text.FontName, Text.FontSize * Scale, Text.Bold, Text.Italic, Text.Underline, Text.StrikeOut,
            Device->logicalDpiX(), Device->logicalDpiY()};
        for (auto &[known, font] : FFonts) {
            if (known == key)
                return *font;
        }
        FFonts.emplace_back(key,
            std::make_unique<TReportDeviceFont>(TReportPainter::FontFor(Text, Scale, Device->logicalDpiY()), Device));
        return *FFonts.back().second;
    }

private:
    struct TKey
    {
        QString FontName;
        double Size;
        bool Bold;
        bool Italic;
        bool Underline;
        bool StrikeOut;
        int DpiX;
        int DpiY;
        bool operator==(const TKey &) const = default;
    };
    std::vector<std::pair<TKey, std::unique_ptr<TReportDeviceFont>>> FFonts;
    TReportDeviceFont *FOnPainter = nullptr;
};

// Text takes only its colour from the pen, so the pen a line left is kept when it has that colour: every
// pen set is written into a PDF page.
void UseTextPen(QPainter &Painter, const QColor &Colour)
{
    const QPen &pen = Painter.pen();
    if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || pen.color() != Colour)
        Painter.setPen(Colour);
}

// How one line of a text lies in Inner as a box-aligned drawText lays it: whether its ink stays inside Frame
// (the clip), so that the clip would cut nothing, and for Latin text the baseline drawText starts it at.
struct TReportTextPlace
{
    bool Fits = false;
    std::optional<QPointF> Baseline;
};

TReportTextPlace ReportTextPlace(
    const QString &Text, TReportDeviceFont &Font, const QRectF &Frame, const QRectF &Inner, const TReportText &Object)
{
    TReportTextPlace place;
    if (Object.WordWrap || Object.HAlign == TReportText::THAlign::Justify)
        return place;
    for (const QChar c : Text) {
        if (c.unicode() < 0x20)
            return place;
    }
    const QFontMetricsF &metrics = Font.Metrics;
    double top = Inner.top();
    if (Object.VAlign == TReportText::TVAlign::Center)
        top += (Inner.height() - Font.Height) / 2;
    else if (Object.VAlign == TReportText::TVAlign::Bottom)
        top += Inner.height() - Font.Height;
    // The line's box with its leading, wherever the leading goes.
    const double leading = std::max(0.0, Font.LineSpacing - Font.Height);
    if (top - leading < Frame.top() || top + Font.Height + leading > Frame.bottom())
        return place;
    // A single line is aligned by its whole advance, blanks at the end included; a glyph's ink may reach
    // past its advance. Latin letters are laid glyph after glyph (kerning is off), so their advance and
    // ink are summed from each letter's metrics without shaping the text once more.
    double inkLeft = std::numeric_limits<double>::max();
    double inkRight = std::numeric_limits<double>::lowest();
    double inkTop = inkLeft;
    double inkBottom = inkRight;
    double width = 0;
    bool latin = true;
    for (const QChar c : Text) {
        // A soft hyphen or a control character inside a line is shaped to no glyph of its own.
        if (c.unicode() >= TReportDeviceFont::kLatinEnd || c.unicode() == 0xAD
            || c.category() == QChar::Other_Control) {
            latin = false;
            break;
        }
        const TReportDeviceFont::TLetter &letter = Font.Letter(c);
        if (!letter.Ink.isEmpty()) {
            inkLeft = std::min(inkLeft, width + letter.Ink.left());
            inkRight = std::max(inkRight, width + letter.Ink.right());
            inkTop = std::min(inkTop, letter.Ink.top());
            inkBottom = std::max(inkBottom, letter.Ink.bottom());
        }
        width += letter.Advance;
    }
    QRectF ink;
    if (inkLeft <= inkRight)
        ink = QRectF(QPointF(inkLeft, inkTop), QPointF(inkRight, inkBottom));
    if (!latin) {
        width = metrics.horizontalAdvance(Text);
        ink = metrics.tightBoundingRect(Text);
    }
    double left = Inner.left();
    if (Object.HAlign == TReportText::THAlign::Right)
        left += Inner.width() - width;
    else if (Object.HAlign == TReportText::THAlign::Center)
        left += (Inner.width() - width) / 2;
    const QPointF baseline(left, top + Font.Ascent);
    ink.translate(baseline);
    place.Fits = ink.isEmpty() || (Frame.contains(ink.topLeft()) && Frame.contains(ink.bottomRight()));
    if (latin)
        place.Baseline = baseline;
    return place;
}

void PaintReportText(QPainter &Painter, const TReportText &Text, QPointF Origin, double Scale, bool DrawFrames,
    int PageNo, TReportFonts &Fonts)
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
    TReportDeviceFont &font = Fonts.For(Text, Scale, Painter.device());
    const QString text = TReportPainter::PageText(Text.Text, PageNo);
    // A turned text is painted in a turned frame whose width is the box's height.
    const QRectF frame = Text.Rotation == 90 ? QRectF(0, 0, box.height(), box.width()) : box;
    const QRectF inner = frame.adjusted(Text.GapX * Scale, Text.GapY * Scale, -Text.GapX * Scale, -Text.GapY * Scale);
    // Every clip and saved state is written into a PDF page; a text whose ink stays in its box needs neither.
    const TReportTextPlace place = ReportTextPlace(text, font, frame, inner, Text);
    const bool clip = Text.Clipped && !place.Fits;
    const bool own = clip || Text.Rotation == 90;
    // Set ahead of the save, so that they outlive its restore.
    Fonts.Use(Painter, font);
    UseTextPen(Painter, Text.FontColour);
    if (own) {
        Painter.save();
        if (clip)
            Painter.setClipRect(box, Qt::IntersectClip);
        if (Text.Rotation == 90) {
            Painter.translate(box.bottomLeft());
            Painter.rotate(-90);
        }
    }
    // Drawn at its baseline the line skips the box layout's line breaking, which one line does not need.
    if (place.Fits && place.Baseline)
        Painter.drawText(*place.Baseline, text);
    else
        Painter.drawText(inner, ReportTextFlags(Text), text);
    if (own)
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

// A rich-text view's margin inside its bounds, in report units, as a memo keeps its text off its edges.
constexpr double kReportRichTextMargin = 2;

// Lays the document out for Device at Width report units: in the device's own dots, so that its fonts are
// sized once, for that device.
void ReportRichTextLayout(QTextDocument &Document, const QString &Rtf, QPaintDevice *Device, double Width)
{
    Document.documentLayout()->setPaintDevice(Device);
    QFont font(TReportPainter::FamilyFor(QStringLiteral("Arial")));
    font.setPointSizeF(10);
    Document.setDefaultFont(font);
    Rtf::Laes(Rtf, Document);
    // The layout scales its margins to the device's resolution itself; the width it takes in dots.
    Document.setDocumentMargin(kReportRichTextMargin);
    Document.setTextWidth(std::max(0.0, Width) * Device->logicalDpiX() / 96.0);
}

// What report-unit measures are taken on: a device of 96 dots per inch, a dot a report unit.
QPaintDevice *ReportUnitDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return &device;
}

void PaintReportRichText(QPainter &Painter, const TReportRichText &Rich, QPointF Origin, double Scale)
{
    if (Rich.Rtf.isEmpty())
        return;
    const QRectF box = ReportDeviceRect(Rich.Bounds, Origin, Scale);
    QPaintDevice *device = Painter.device();
    QTextDocument document;
    ReportRichTextLayout(document, Rich.Rtf, device, Rich.Bounds.width());
    // Laid out in device dots; the painter scales only where the device shows a report unit in other than
    // its resolution's share, as the preview's zoom does.
    const double dotsPerUnit = device->logicalDpiX() / 96.0;
    const double zoom = Scale / dotsPerUnit;
    Painter.save();
    Painter.setClipRect(box, Qt::IntersectClip);
    Painter.translate(box.topLeft());
    Painter.scale(zoom, zoom);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, box.width() / zoom, box.height() / zoom);
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&Painter, context);
    Painter.restore();
}

void PaintReportPicture(QPainter &Painter, const TReportPicture &Picture, QPointF Origin, double Scale)
{
    if (Picture.Picture.isNull() || Picture.Bounds.isEmpty())
        return;
    QRectF box = ReportDeviceRect(Picture.Bounds, Origin, Scale);
    if (Picture.KeepAspectRatio) {
        const QSizeF size = QSizeF(Picture.Picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
        box.setSize(size);
    }
    Painter.save();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    Painter.drawImage(box, Picture.Picture);
    Painter.restore();
}

QPageLayout ReportPageLayout(const TReportPage &Page)
{
    return QPageLayout(QPageSize(Page.Paper() == TReportPaper::A3 ? QPageSize::A3 : QPageSize::A4),
        Page.Orientation() == TReportOrientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
        QMarginsF(TReportPage::MarginMm, TReportPage::MarginMm, TReportPage::MarginMm, TReportPage::MarginMm),
        QPageLayout::Millimeter);
}

void PaintReportObjects(QPainter &Painter, const std::vector<std::unique_ptr<TReportObject>> &Objects, QPointF Origin,
    double Scale, bool DrawFrames, int PageNo, TReportFonts &Fonts)
{
    for (const auto &object : Objects) {
        switch (object->Kind()) {
        case TReportObjectKind::Text:
            PaintReportText(
                Painter, static_cast<const TReportText &>(*object), Origin, Scale, DrawFrames, PageNo, Fonts);
            break;
        case TReportObjectKind::Line:
            PaintReportLine(Painter, static_cast<const TReportLine &>(*object), Origin, Scale);
            break;
        case TReportObjectKind::Shape:
            PaintReportShape(Painter, static_cast<const TReportShape &>(*object), Origin, Scale);
            break;
        case TReportObjectKind::RichText:
            PaintReportRichText(Painter, static_cast<const TReportRichText &>(*object), Origin, Scale);
            break;
        case TReportObjectKind::Picture:
            PaintReportPicture(Painter, static_cast<const TReportPicture &>(*object), Origin, Scale);
            break;
        }
    }
}

void PaintReportPage(QPainter &Painter, const TReport &Report, int Index, QPointF Origin, double Scale, bool DrawFrames,
    TReportFonts &Fonts)
{
    const TReportPage &page = Report.Page(Index);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (Report.PageHeader.Height > 0)
        PaintReportObjects(Painter, Report.PageHeader.Objects(), Origin, Scale, DrawFrames, Index + 1, Fonts);
    if (Report.PageFooter.Height > 0) {
        const double top = page.PrintableSize().height() - Report.PageFooter.Height;
        PaintReportObjects(Painter, Report.PageFooter.Objects(), Origin + QPointF(0, top * Scale), Scale, DrawFrames,
            Index + 1, Fonts);
    }
    PaintReportObjects(Painter, page.Objects(), Origin, Scale, DrawFrames, Index + 1, Fonts);
    Painter.restore();
    Fonts.Forget();
}

} // namespace

void TReportPainter::PaintPage(
    QPainter &Painter, const TReportPage &Page, QPointF Origin, double Scale, bool DrawFrames)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    TReportFonts fonts;
    PaintReportObjects(Painter, Page.Objects(), Origin, Scale, DrawFrames, 0, fonts);
    Painter.restore();
}

void TReportPainter::PaintPage(
    QPainter &Painter, const TReport &Report, int Index, QPointF Origin, double Scale, bool DrawFrames)
{
    TReportFonts fonts;
    PaintReportPage(Painter, Report, Index, Origin, Scale, DrawFrames, fonts);
}

QString TReportPainter::PageText(const QString &Text, int PageNo)
{
    // Looking for the bracket alone is a fraction of looking for the macro, on every text of a printout.
    if (PageNo <= 0 || !Text.contains(u'[') || !Text.contains(QLatin1String("[Page]")))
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
    font.setUnderline(Text.Underline);
    font.setStrikeOut(Text.StrikeOut);
    font.setKerning(false);
    return font;
}

double TReportPainter::TextHeight(const TReportText &Text)
{
    QPaintDevice *device = ReportUnitDevice();
    const QFontMetricsF metrics(FontFor(Text, 1, device->logicalDpiY()), device);
    const double width = std::max(1.0, Text.Bounds.width() - 2 * Text.GapX);
    const QString text = PageText(Text.Text, 0);
    const int flags = Text.WordWrap ? int(Qt::TextWordWrap) : 0;
    const double height
        = text.isEmpty() ? metrics.height() : metrics.boundingRect(QRectF(0, 0, width, 1e9), flags, text).height();
    return height + 2 * Text.GapY;
}

double TReportPainter::RichTextHeight(const QString &Rtf, double Width)
{
    QTextDocument document;
    ReportRichTextLayout(document, Rtf, ReportUnitDevice(), Width);
    return document.size().height();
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
    TReportFonts fonts;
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
        PaintReportPage(painter, Report, i, QPointF(0, 0), Device.logicalDpiX() / 96.0, false, fonts);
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
