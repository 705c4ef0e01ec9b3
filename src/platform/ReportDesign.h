#pragma once

// The stored design of a print template: pages of bands, each band holding memo, rich-text, picture, line and
// shape views placed in report units (1/96 inch) from the band's top left. Declares TDesignXml,
// TDesignObject and its kinds, TDesignBand, TDesignPage, TReportDesign and EReportDesign.
//
// The stored form is XML: <report> holds <page> elements, a page its <band> elements, a band its views
// (<memo>, <richtext>, <picture>, <line>, <shape>); properties are attributes, a memo's text and a rich-text
// view's document are the element's text. Elements and attributes this client does not know are kept and
// written back unchanged, so a template stored by a newer client is never damaged.
//
// Attributes are the properties of the object inspector under the same names; one left out has its default
// (shown after the name). Numbers are written with a full stop, sizes and positions in report units,
// colours as #rrggbb, flags as "true"/"false" ("1"/"0" are read too):
//   <page>      Name, Orientation ("Portrait"; "Landscape"), Paper ("A4"; "A3")
//   <band>      Kind (always written: "ReportTitle", "PageHeader", "Header", "MasterData", "DetailData",
//               "Footer", "ReportSummary", "PageFooter"), Name, Top (0), Height (0), DataSet, Visible (true),
//               PrintIf (none)
//   every view  Name, TagStr, Left, Top, Width, Height (0), Visible (true), PrintIf (none)
//   <memo>      the text as element text; FontName ("Arial"), FontSize (10), FontBold, FontItalic,
//               FontUnderline, FontStrikeOut (false), FontColor (#000000), HAlign ("Left"; "Right",
//               "Center", "Justify"), VAlign ("Top"; "Center", "Bottom"), WordWrap (true), Stretch (false),
//               Frame (the framed edges, comma separated: "Left,Right,Top,Bottom"; none), FrameColor
//               (#000000), FrameWidth (1), FillColor (none), DisplayFormat (none), HideWhenEmpty (false)
//   <richtext>  the RTF document as element text; Stretch (true)
//   <picture>   the picture as Base64 of a PNG file as element text; KeepAspectRatio (true)
//   <line>      Color (#000000), LineWidth (1)
//   <shape>     FrameColor (#000000), FrameWidth (1), FillColor (#ffffff)
// PrintIf is a condition the band or view prints under (platform/ReportEngine.h): [Faktura."Type"] <>
// 'Kreditnota' leaves a payment slip off a credit note.
// An empty design is <report/>.

#include <memory>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "platform/Exception.h"
#include "platform/Report.h"

// A stored text that is not a design.
class EReportDesign : public Exception
{
    Q27_EXCEPTION_CLASS(EReportDesign)
public:
    using Exception::Exception;
};

// What an element held that this client does not read: its other attributes and child elements, as
// stored.
struct TDesignXml
{
    std::vector<std::pair<QString, QString>> Attributes;
    // Each unknown child element, written as it was read.
    std::vector<QByteArray> Elements;
    // For each of Elements, how many known children came before it, so that it is written back in its
    // place; one without a place goes after the known children.
    std::vector<size_t> Places;
};

enum class TDesignObjectKind { Memo, RichText, Picture, Line, Shape };

class QXmlStreamReader;
class TDesignBand;

class TDesignObject
{
public:
    virtual ~TDesignObject();
    virtual TDesignObjectKind Kind() const = 0;

    static std::unique_ptr<TDesignObject> Create(TDesignObjectKind Kind);
    // The stored form's element: "memo", "richtext", "picture", "line", "shape".
    static QString ElementName(TDesignObjectKind Kind);
    // A copy outside any band (Parent null), its unknown parts included.
    std::unique_ptr<TDesignObject> Clone() const;

    // The object inspector's properties in display order, each value as text as the stored form writes it.
    QStringList PropertyNames() const;
    // Empty for a name the kind does not have.
    QString PropertyText(const QString &Name) const;
    // The values a property takes when they are few (alignments, kinds, "true"/"false"); else empty.
    QStringList PropertyChoices(const QString &Name) const;
    // False, leaving the object as it was, for an unknown name or a text that is no value of the property.
    bool SetPropertyText(const QString &Name, const QString &Text);

    QString Name;
    // Free text the template's author attaches: "RTF" and "Logo1".."Logo9" have meanings.
    QString TagStr;
    // Within the band.
    QRectF Bounds;
    bool Visible = true;
    // Prints only while the condition holds; empty always.
    QString PrintIf;
    TDesignBand *Parent = nullptr;
    TDesignXml Unknown;
};

struct TDesignFont
{
    QString Name = QStringLiteral("Arial");
    double Size = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Colour = Qt::black;
};

// Text with expressions: [DataSet."Field"] shows a field of the data set's current record, [Page] the page
// number, [Date] today's date.
class TDesignMemo : public TDesignObject
{
public:
    TDesignObjectKind Kind() const override { return TDesignObjectKind::Memo; }

    QString Text;
    TDesignFont Font;
    TReportText::THAlign HAlign = TReportText::THAlign::Left;
    TReportText::TVAlign VAlign = TReportText::TVAlign::Top;
    bool WordWrap = true;
    // Grows with its text, moving the band's lower edge.
    bool Stretch = false;
    // TReportText::TFrameLine bits.
    int FrameLines = 0;
    QColor FrameColour = Qt::black;
    double FrameWidth = 1;
    // No fill while invalid.
    QColor FillColour;
    // A number format for amounts ("%2.2n": two decimals with thousands separators); empty shows as is.
    QString DisplayFormat;
    // Left out of the page when every field its text shows is empty ("Att.: " without an attention line).
    bool HideWhenEmpty = false;
};

// A rich-text document (RTF); the one tagged "RTF" in the line band shows each line's text.
class TDesignRichText : public TDesignObject
{
public:
    TDesignObjectKind Kind() const override { return TDesignObjectKind::RichText; }

    QString Rtf;
    bool Stretch = true;
};

class TDesignPicture : public TDesignObject
{
public:
    TDesignObjectKind Kind() const override { return TDesignObjectKind::Picture; }

    QImage Picture;
    bool KeepAspectRatio = true;
};

class TDesignLine : public TDesignObject
{
public:
    TDesignObjectKind Kind() const override { return TDesignObjectKind::Line; }

    QColor Colour = Qt::black;
    double Width = 1;
};

class TDesignShape : public TDesignObject
{
public:
    TDesignObjectKind Kind() const override { return TDesignObjectKind::Shape; }

    QColor FrameColour = Qt::black;
    double FrameWidth = 1;
    QColor FillColour = Qt::white;
};

// Where a band prints: once (titles, summaries), on every page (page header and footer), or once per record
// of its data set (master and detail data, with header and footer around the records).
enum class TBandKind { ReportTitle, PageHeader, Header, MasterData, DetailData, Footer, ReportSummary, PageFooter };

// "MasterData" and so on, as the stored form writes a band's kind.
QString DesignBandKindName(TBandKind Kind);
// False for a name that is no band kind.
bool DesignBandKindFromName(const QString &Name, TBandKind &Kind);

class TDesignBand
{
public:
    TBandKind Kind = TBandKind::MasterData;
    QString Name;
    // Within the page's printable area, in design order.
    double Top = 0;
    double Height = 0;
    // The data set's user name, for data bands.
    QString DataSet;
    bool Visible = true;
    // Prints only while the condition holds; empty always.
    QString PrintIf;
    TDesignXml Unknown;

    template<typename T>
    T *Add()
    {
        auto object = std::make_unique<T>();
        T *result = object.get();
        result->Parent = this;
        FObjects.push_back(std::move(object));
        return result;
    }
    // Null for an object of another band.
    std::unique_ptr<TDesignObject> Take(const TDesignObject *Object);
    // At Index, or last when Index is past the end; the object becomes this band's.
    void Insert(std::unique_ptr<TDesignObject> Object, size_t Index);
    const std::vector<std::unique_ptr<TDesignObject>> &Objects() const { return FObjects; }

    // The inspector's properties, as TDesignObject's.
    QStringList PropertyNames() const;
    QString PropertyText(const QString &Name) const;
    QStringList PropertyChoices(const QString &Name) const;
    bool SetPropertyText(const QString &Name, const QString &Text);

private:
    std::vector<std::unique_ptr<TDesignObject>> FObjects;
};

class TDesignPage
{
public:
    QString Name;
    TReportOrientation Orientation = TReportOrientation::Portrait;
    TReportPaper Paper = TReportPaper::A4;
    TDesignXml Unknown;

    TDesignBand *AddBand(TBandKind Kind);
    // Null for a band of another page.
    std::unique_ptr<TDesignBand> TakeBand(const TDesignBand *Band);
    // At Index, or last when Index is past the end.
    void InsertBand(std::unique_ptr<TDesignBand> Band, size_t Index);
    const std::vector<std::unique_ptr<TDesignBand>> &Bands() const { return FBands; }

    // The inspector's properties, as TDesignObject's.
    QStringList PropertyNames() const;
    QString PropertyText(const QString &Name) const;
    QStringList PropertyChoices(const QString &Name) const;
    bool SetPropertyText(const QString &Name, const QString &Text);

private:
    std::vector<std::unique_ptr<TDesignBand>> FBands;
};

class TReportDesign
{
public:
    TDesignXml Unknown;

    TDesignPage *AddPage();
    const std::vector<std::unique_ptr<TDesignPage>> &Pages() const { return FPages; }
    void Clear();
    // Every view of every page, in page, band and object order.
    std::vector<TDesignObject *> AllObjects() const;
    TDesignObject *FindObject(const QString &Name) const;

    // Raises EReportDesign for a text that is not a stored design, or that is larger than a design may be
    // (16 MB, refused unread); the design is then left as it was. The bytes are UTF-8, as the stored form's
    // declaration says.
    void LoadFromXml(const QByteArray &Xml);
    QByteArray SaveToXml() const;
    // The same as a template's stored text (the XML's characters, whatever its declaration names).
    void LoadFromText(const QString &Text);
    QString SaveToText() const;

private:
    void Load(QXmlStreamReader &Reader);

    std::vector<std::unique_ptr<TDesignPage>> FPages;
};
