#pragma once

// The page model of printouts: a report of A4 (or A3) pages, each holding text, line and shape objects placed in
// report units (1/96 inch) from the top left of the page's printable area, and a page header and footer
// band that every page shows. Declares TReportObject, TReportText, TReportLine, TReportShape,
// TReportRichText, TReportPicture, TReportBand, TReportPage and TReport.

#include <memory>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

enum class TReportOrientation { Portrait, Landscape };
enum class TReportPaper { A4, A3 };
enum class TReportObjectKind { Text, Line, Shape, RichText, Picture };

class TReportObject
{
public:
    virtual ~TReportObject();
    virtual TReportObjectKind Kind() const = 0;

    QString Name;
    // Free text the report's producer attaches; the preview acts on it for some names.
    QString Tag;
    QRectF Bounds;
};

// Text in a box, the text kept GapX and GapY inside its edges: one line clipped at the box unless told
// otherwise, on a fill and with frame lines on the chosen edges when asked. "[Page]" in the text shows the
// page's number, from 1.
class TReportText : public TReportObject
{
public:
    enum class THAlign { Left, Right, Center, Justify };
    enum class TVAlign { Top, Center, Bottom };
    enum TFrameLine { FrameLeft = 1, FrameRight = 2, FrameTop = 4, FrameBottom = 8 };

    TReportObjectKind Kind() const override { return TReportObjectKind::Text; }

    QString Text;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    THAlign HAlign = THAlign::Left;
    TVAlign VAlign = TVAlign::Top;
    // Degrees counter-clockwise; 0 or 90.
    int Rotation = 0;
    double GapX = 2;
    double GapY = 3;
    QColor FontColour = Qt::black;
    // No fill while invalid.
    QColor FillColour;
    bool WordWrap = false;
    bool Clipped = true;
    // TFrameLine bits.
    int FrameLines = 0;
    QColor FrameColour = Qt::black;
    double FrameWidth = 1;
};

// A straight line from the top left of its bounds: horizontal when the bounds are at least as wide as
// high, else vertical.
class TReportLine : public TReportObject
{
public:
    TReportObjectKind Kind() const override { return TReportObjectKind::Line; }

    QColor Colour = Qt::black;
    double FrameWidth = 1;
};

// A filled rectangle with a frame.
class TReportShape : public TReportObject
{
public:
    TReportObjectKind Kind() const override { return TReportObjectKind::Shape; }

    QColor FrameColour = Qt::black;
    double FrameWidth = 1;
    QColor FillColour = Qt::white;
};

// A rich-text document (RTF as platform/Rtf.h reads it) laid out at the width of its bounds from their top
// left, clipped at their bottom.
class TReportRichText : public TReportObject
{
public:
    TReportObjectKind Kind() const override { return TReportObjectKind::RichText; }

    QString Rtf;
};

// A picture scaled into its bounds: whole and undistorted from their top left when KeepAspectRatio, else
// filling them. A null picture paints nothing.
class TReportPicture : public TReportObject
{
public:
    TReportObjectKind Kind() const override { return TReportObjectKind::Picture; }

    QImage Picture;
    bool KeepAspectRatio = true;
};

// Objects placed from the band's top left; Height 0 leaves the band out.
class TReportBand
{
public:
    double Height = 0;

    template<typename T>
    T *Add()
    {
        auto object = std::make_unique<T>();
        T *result = object.get();
        FObjects.push_back(std::move(object));
        return result;
    }
    void Clear()
    {
        FObjects.clear();
        Height = 0;
    }
    const std::vector<std::unique_ptr<TReportObject>> &Objects() const { return FObjects; }

private:
    std::vector<std::unique_ptr<TReportObject>> FObjects;
};

class TReportPage
{
public:
    explicit TReportPage(
        TReportOrientation Orientation = TReportOrientation::Portrait, TReportPaper Paper = TReportPaper::A4);

    // Page margins on every side, in millimetres.
    static constexpr double MarginMm = 10;
    static double MmToUnits(double Mm) { return Mm * 96.0 / 25.4; }

    TReportOrientation Orientation() const { return FOrientation; }
    TReportPaper Paper() const { return FPaper; }
    // The whole sheet and its printable area, in report units.
    QSizeF PaperSize() const;
    QSizeF PrintableSize() const;

    template<typename T>
    T *Add()
    {
        auto object = std::make_unique<T>();
        T *result = object.get();
        FObjects.push_back(std::move(object));
        return result;
    }
    // Takes an object made elsewhere (a layout that measured it first).
    void Adopt(std::unique_ptr<TReportObject> Object) { FObjects.push_back(std::move(Object)); }
    // Frees the object; an object of another page is left alone.
    void Remove(const TReportObject *Object);
    void Clear() { FObjects.clear(); }
    const std::vector<std::unique_ptr<TReportObject>> &Objects() const { return FObjects; }

private:
    TReportOrientation FOrientation;
    TReportPaper FPaper;
    std::vector<std::unique_ptr<TReportObject>> FObjects;
};

class TReport
{
public:
    QString Name;
    // Shown on every page: the header at the top of the printable area, the footer at its bottom.
    TReportBand PageHeader;
    TReportBand PageFooter;

    TReportPage *AddPage(TReportOrientation Orientation, TReportPaper Paper = TReportPaper::A4);
    // Pages and bands.
    void Clear();
    int PageCount() const { return int(FPages.size()); }
    const TReportPage &Page(int Index) const { return *FPages.at(size_t(Index)); }
    TReportPage &Page(int Index) { return *FPages.at(size_t(Index)); }

private:
    std::vector<std::unique_ptr<TReportPage>> FPages;
};
