/*
 * Gives report designs (pages holding bands holding objects) their properties as text and their
 * XML form. Each type has one table of named getters and setters, used both by the PropertyNames,
 * PropertyText and SetPropertyText methods and by the code that reads and writes attributes, so an
 * entry added to a table appears in both. Loading walks the XML into a fresh design and swaps it
 * in at the end. Elements and attributes it does not recognise go into the Unknown of their parent
 * with their place, and saving puts them back there. Saving leaves out values equal to a default
 * object's.
 */
#include "platform/ReportDesign.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include <QBuffer>
#include <QDebug>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// One property of an inspected part: its name (also its attribute in the stored form), its value as text
// and the setter from text. Content properties are the element's text rather than an attribute.
template<typename T>
struct TDesignPropertyOf
{
    QString Name;
    std::function<QString(const T &)> Get;
    // Answers false for text it cannot read and then leaves the owner as it was, so a caller may
    // try a value without keeping the old one.
    std::function<bool(T &, const QString &)> Set;
    bool Content = false;
    // The values the inspector offers; empty where any text of the kind goes.
    QStringList Choices = {};
};

// Reaches a field by reference, so one function serves both getter and setter. A plain function
// pointer is enough, as a lambda without captures converts to one.
template<typename T, typename V>
using TDesignFieldOf = V &(*)(T &);

// Read in both directions, by kind and by name. The names are what the stored form holds, so
// renaming one makes designs that use the old name fail to load; their order is the order the
// inspector offers.
constexpr std::pair<TBandKind, const char *> kDesignBandKindNames[] = {
    {TBandKind::ReportTitle, "ReportTitle"},
    {TBandKind::PageHeader, "PageHeader"},
    {TBandKind::Header, "Header"},
    {TBandKind::MasterData, "MasterData"},
    {TBandKind::DetailData, "DetailData"},
    {TBandKind::Footer, "Footer"},
    {TBandKind::ReportSummary, "ReportSummary"},
    {TBandKind::PageFooter, "PageFooter"},
};

QString DesignNumberText(double Value)
{
    // The shortest digits that read back as the same double, with a decimal point whatever the
    // user's locale: 0.1 gives "0.1". Saving and loading therefore does not drift.
    return QString::number(Value, 'g', QLocale::FloatingPointShortest);
}

bool DesignNumberFromText(const QString &Text, double &Value)
{
    bool ok = false;
    // Reads with a decimal point only, so "1,5" is refused. The conversion also accepts "inf" and
    // "nan", which is why the finite test follows.
    const double value = Text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    Value = value;
    return true;
}

QString DesignFlagText(bool Value)
{
    return Value ? QStringLiteral("true") : QStringLiteral("false");
}

// Takes 1 and 0 beside the words DesignFlagText writes. Case matters: "True" is refused, and Value
// then keeps what it had.
bool DesignFlagFromText(const QString &Text, bool &Value)
{
    const QString text = Text.trimmed();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        Value = true;
    else if (text == QLatin1String("false") || text == QLatin1String("0"))
        Value = false;
    else
        return false;
    return true;
}

QString DesignColourText(const QColor &Colour)
{
    // The form is "#rrggbb" without alpha. An invalid colour gives empty text, which
    // DesignColourFromText reads back as no colour where the property is optional.
    return Colour.isValid() ? Colour.name(QColor::HexRgb) : QString();
}

// Optional colours (fills) take the empty text as none.
bool DesignColourFromText(const QString &Text, QColor &Colour, bool Optional)
{
    const QString text = Text.trimmed();
    if (text.isEmpty()) {
        if (!Optional)
            return false;
        Colour = QColor();
        return true;
    }
    QColor colour = QColor::fromString(text);
    if (!colour.isValid())
        return false;
    // DesignColourText writes no alpha, so the colour is made opaque here to match what a later
    // load would give: "#80ff0000" is kept as "#ff0000".
    colour.setAlpha(255);
    Colour = colour;
    return true;
}

// The getter casts const away because Field hands out a writable reference, but it only reads
// through it. Callers name T themselves, since it cannot be deduced from a lambda.
template<typename T>
TDesignPropertyOf<T> DesignNumber(const char *Name, TDesignFieldOf<T, double> Field)
{
    return {QString::fromLatin1(Name),
        [Field](const T &Owner) { return DesignNumberText(Field(const_cast<T &>(Owner))); },
        [Field](T &Owner, const QString &Text) { return DesignNumberFromText(Text, Field(Owner)); }};
}

template<typename T>
TDesignPropertyOf<T> DesignFlag(const char *Name, TDesignFieldOf<T, bool> Field)
{
    return {QString::fromLatin1(Name),
        [Field](const T &Owner) { return DesignFlagText(Field(const_cast<T &>(Owner))); },
        [Field](T &Owner, const QString &Text) { return DesignFlagFromText(Text, Field(Owner)); }, false,
        {DesignFlagText(false), DesignFlagText(true)}};
}

// Takes the text untrimmed and cannot fail. Content marks the text that stands inside the element:
// the attribute code passes over it, while the inspector methods still list it and set it.
template<typename T>
TDesignPropertyOf<T> DesignText(const char *Name, TDesignFieldOf<T, QString> Field, bool Content = false)
{
    return {QString::fromLatin1(Name), [Field](const T &Owner) { return Field(const_cast<T &>(Owner)); },
        [Field](T &Owner, const QString &Text) {
            Field(Owner) = Text;
            return true;
        },
        Content};
}

template<typename T>
TDesignPropertyOf<T> DesignColour(const char *Name, TDesignFieldOf<T, QColor> Field, bool Optional = false)
{
    return {QString::fromLatin1(Name),
        [Field](const T &Owner) { return DesignColourText(Field(const_cast<T &>(Owner))); },
        [Field, Optional](
            T &Owner, const QString &Text) { return DesignColourFromText(Text, Field(Owner), Optional); }};
}

template<typename T, typename E>
TDesignPropertyOf<T> DesignChoice(
    const char *Name, TDesignFieldOf<T, E> Field, std::initializer_list<std::pair<E, const char *>> Choices)
{
    // Copied into a vector because the array behind an initializer list is gone once the call is
    // over, while the two lambdas live as long as the property. The names themselves are string
    // literals and need no copy.
    const std::vector<std::pair<E, const char *>> choices(Choices);
    QStringList offered;
    for (const auto &choice : Choices)
        offered << QString::fromLatin1(choice.second);
    return {QString::fromLatin1(Name),
        [Field, choices](const T &Owner) {
            const E value = Field(const_cast<T &>(Owner));
            for (const auto &[choice, text] : choices) {
                if (choice == value)
                    return QString::fromLatin1(text);
            }
            return QString();
        },
        [Field, choices](T &Owner, const QString &Text) {
            const QString text = Text.trimmed();
            for (const auto &[choice, name] : choices) {
                // The match is exact apart from surrounding spaces: " Left" is accepted, "left" is
                // not.
                if (text == QLatin1String(name)) {
                    Field(Owner) = choice;
                    return true;
                }
            }
            return false;
        },
        false, offered};
}

// The bounds as four properties: moving keeps the size, sizing keeps the place.
enum class TDesignEdge { Left, Top, Width, Height };

// Bounds has no separate fields to refer to, so the four edges go through the rectangle's own
// methods. With left 10 and width 50, setting Left to "30" gives 30 to 80; setting Width to "30"
// instead gives 10 to 40.
template<typename T>
TDesignPropertyOf<T> DesignEdge(const char *Name, TDesignEdge Edge)
{
    return {QString::fromLatin1(Name),
        [Edge](const T &Owner) {
            const QRectF &bounds = Owner.Bounds;
            return DesignNumberText(Edge == TDesignEdge::Left ? bounds.left()
                    : Edge == TDesignEdge::Top                ? bounds.top()
                    : Edge == TDesignEdge::Width              ? bounds.width()
                                                              : bounds.height());
        },
        [Edge](T &Owner, const QString &Text) {
            double value = 0;
            if (!DesignNumberFromText(Text, value))
                return false;
            if (Edge == TDesignEdge::Left)
                Owner.Bounds.moveLeft(value);
            else if (Edge == TDesignEdge::Top)
                Owner.Bounds.moveTop(value);
            else if (Edge == TDesignEdge::Width)
                Owner.Bounds.setWidth(value);
            else
                Owner.Bounds.setHeight(value);
            return true;
        }};
}

template<typename D>
D &DesignAs(TDesignObject &Object)
{
    // An unchecked cast: Object must really be a D. It holds because DesignPropertiesOf picks the
    // table by the object's own kind, so a table must never be used on an object of another kind.
    return static_cast<D &>(Object);
}

using TDesignObjectProperty = TDesignPropertyOf<TDesignObject>;
using TDesignObjectProperties = std::vector<TDesignObjectProperty>;

// The properties shared by the five kinds of object. Each kind's table starts with these, and the
// order in the table is the order of both the inspector's names and the written attributes.
TDesignObjectProperties DesignViewProperties()
{
    return {
        DesignText<TDesignObject>("Name", [](TDesignObject &O) -> QString & { return O.Name; }),
        DesignText<TDesignObject>("TagStr", [](TDesignObject &O) -> QString & { return O.TagStr; }),
        DesignEdge<TDesignObject>("Left", TDesignEdge::Left),
        DesignEdge<TDesignObject>("Top", TDesignEdge::Top),
        DesignEdge<TDesignObject>("Width", TDesignEdge::Width),
        DesignEdge<TDesignObject>("Height", TDesignEdge::Height),
        DesignFlag<TDesignObject>("Visible", [](TDesignObject &O) -> bool & { return O.Visible; }),
        DesignText<TDesignObject>("PrintIf", [](TDesignObject &O) -> QString & { return O.PrintIf; }),
    };
}

TDesignObjectProperties DesignMemoProperties()
{
    using M = TDesignMemo;
    using A = TReportText::THAlign;
    using V = TReportText::TVAlign;
    // The shared properties come first, then the memo's own, which are appended below as one
    // block.
    TDesignObjectProperties properties = DesignViewProperties();
    const TDesignObjectProperties own{
        DesignText<TDesignObject>(
            "Text", [](TDesignObject &O) -> QString & { return DesignAs<M>(O).Text; }, true),
        DesignText<TDesignObject>("FontName", [](TDesignObject &O) -> QString & { return DesignAs<M>(O).Font.Name; }),
        DesignNumber<TDesignObject>("FontSize", [](TDesignObject &O) -> double & { return DesignAs<M>(O).Font.Size; }),
        DesignFlag<TDesignObject>("FontBold", [](TDesignObject &O) -> bool & { return DesignAs<M>(O).Font.Bold; }),
        DesignFlag<TDesignObject>("FontItalic", [](TDesignObject &O) -> bool & { return DesignAs<M>(O).Font.Italic; }),
        DesignFlag<TDesignObject>(
            "FontUnderline", [](TDesignObject &O) -> bool & { return DesignAs<M>(O).Font.Underline; }),
        DesignFlag<TDesignObject>(
            "FontStrikeOut", [](TDesignObject &O) -> bool & { return DesignAs<M>(O).Font.StrikeOut; }),
        DesignColour<TDesignObject>(
            "FontColor", [](TDesignObject &O) -> QColor & { return DesignAs<M>(O).Font.Colour; }),
        DesignChoice<TDesignObject, A>("HAlign", [](TDesignObject &O) -> A & { return DesignAs<M>(O).HAlign; },
            {{A::Left, "Left"}, {A::Right, "Right"}, {A::Center, "Center"}, {A::Justify, "Justify"}}),
        DesignChoice<TDesignObject, V>("VAlign", [](TDesignObject &O) -> V & { return DesignAs<M>(O).VAlign; },
            {{V::Top, "Top"}, {V::Center, "Center"}, {V::Bottom, "Bottom"}}),
        DesignFlag<TDesignObject>("WordWrap", [](TDesignObject &O) -> bool & { return DesignAs<M>(O).WordWrap; }),
        DesignFlag<TDesignObject>("Stretch", [](TDesignObject &O) -> bool & { return DesignAs<M>(O).Stretch; }),
        {QStringLiteral("Frame"),
            [](const TDesignObject &O) {
                // The bits are written as words in a fixed order, whatever order they were set in:
                // 5 is FrameLeft (1) with FrameTop (4) and gives "Left,Top". No lines gives empty
                // text.
                const int lines = static_cast<const M &>(O).FrameLines;
                QStringList edges;
                if (lines & TReportText::FrameLeft)
                    edges << QStringLiteral("Left");
                if (lines & TReportText::FrameRight)
                    edges << QStringLiteral("Right");
                if (lines & TReportText::FrameTop)
                    edges << QStringLiteral("Top");
                if (lines & TReportText::FrameBottom)
                    edges << QStringLiteral("Bottom");
                return edges.join(u',');
            },
            [](TDesignObject &O, const QString &Text) {
                // Collected in a local so that a wrong word later in the list leaves the old frame
                // untouched. "Top, Left" gives 4 | 1 = 5, a word given twice counts once, and
                // empty text clears the frame.
                int lines = 0;
                for (const QString &part : Text.split(u',', Qt::SkipEmptyParts)) {
                    const QString edge = part.trimmed();
                    if (edge == QLatin1String("Left"))
                        lines |= TReportText::FrameLeft;
                    else if (edge == QLatin1String("Right"))
                        lines |= TReportText::FrameRight;
                    else if (edge == QLatin1String("Top"))
                        lines |= TReportText::FrameTop;
                    else if (edge == QLatin1String("Bottom"))
                        lines |= TReportText::FrameBottom;
                    else if (!edge.isEmpty())
                        return false;
                }
                DesignAs<M>(O).FrameLines = lines;
                return true;
            }},
        DesignColour<TDesignObject>(
            "FrameColor", [](TDesignObject &O) -> QColor & { return DesignAs<M>(O).FrameColour; }),
        DesignNumber<TDesignObject>(
            "FrameWidth", [](TDesignObject &O) -> double & { return DesignAs<M>(O).FrameWidth; }),
        DesignColour<TDesignObject>(
            "FillColor", [](TDesignObject &O) -> QColor & { return DesignAs<M>(O).FillColour; }, true),
        DesignText<TDesignObject>(
            "DisplayFormat", [](TDesignObject &O) -> QString & { return DesignAs<M>(O).DisplayFormat; }),
        DesignFlag<TDesignObject>(
            "HideWhenEmpty", [](TDesignObject &O) -> bool & { return DesignAs<M>(O).HideWhenEmpty; }),
    };
    properties.insert(properties.end(), own.begin(), own.end());
    return properties;
}

// Rtf is content like a memo's Text, so it is written inside the element and not as an attribute.
TDesignObjectProperties DesignRichTextProperties()
{
    using R = TDesignRichText;
    TDesignObjectProperties properties = DesignViewProperties();
    properties.push_back(DesignText<TDesignObject>(
        "Rtf", [](TDesignObject &O) -> QString & { return DesignAs<R>(O).Rtf; }, true));
    properties.push_back(
        DesignFlag<TDesignObject>("Stretch", [](TDesignObject &O) -> bool & { return DesignAs<R>(O).Stretch; }));
    return properties;
}

// The image itself is not in the table: it has no inspector text, and DesignReadObject and
// DesignWriteObject carry it as the element's content.
TDesignObjectProperties DesignPictureProperties()
{
    using P = TDesignPicture;
    TDesignObjectProperties properties = DesignViewProperties();
    properties.push_back(DesignFlag<TDesignObject>(
        "KeepAspectRatio", [](TDesignObject &O) -> bool & { return DesignAs<P>(O).KeepAspectRatio; }));
    return properties;
}

TDesignObjectProperties DesignLineProperties()
{
    using L = TDesignLine;
    TDesignObjectProperties properties = DesignViewProperties();
    properties.push_back(
        DesignColour<TDesignObject>("Color", [](TDesignObject &O) -> QColor & { return DesignAs<L>(O).Colour; }));
    // Named LineWidth because Width is already the width of the bounds. Lookups by name stop at
    // the first match, so a second Width in this table would never be reached.
    properties.push_back(
        DesignNumber<TDesignObject>("LineWidth", [](TDesignObject &O) -> double & { return DesignAs<L>(O).Width; }));
    return properties;
}

TDesignObjectProperties DesignShapeProperties()
{
    using S = TDesignShape;
    TDesignObjectProperties properties = DesignViewProperties();
    properties.push_back(DesignColour<TDesignObject>(
        "FrameColor", [](TDesignObject &O) -> QColor & { return DesignAs<S>(O).FrameColour; }));
    properties.push_back(DesignNumber<TDesignObject>(
        "FrameWidth", [](TDesignObject &O) -> double & { return DesignAs<S>(O).FrameWidth; }));
    // Not optional, unlike the memo's FillColor: empty text is refused here.
    properties.push_back(DesignColour<TDesignObject>(
        "FillColor", [](TDesignObject &O) -> QColor & { return DesignAs<S>(O).FillColour; }));
    return properties;
}

const TDesignObjectProperties &DesignPropertiesOf(TDesignObjectKind Kind)
{
    // The tables are built once, all five on the first call whatever kind is asked for, and live
    // until the program ends, so the reference returned stays valid.
    static const TDesignObjectProperties memo = DesignMemoProperties();
    static const TDesignObjectProperties richText = DesignRichTextProperties();
    static const TDesignObjectProperties picture = DesignPictureProperties();
    static const TDesignObjectProperties line = DesignLineProperties();
    static const TDesignObjectProperties shape = DesignShapeProperties();
    switch (Kind) {
    case TDesignObjectKind::Memo:
        return memo;
    case TDesignObjectKind::RichText:
        return richText;
    case TDesignObjectKind::Picture:
        return picture;
    case TDesignObjectKind::Line:
        return line;
    case TDesignObjectKind::Shape:
        break;
    }
    return shape;
}

// A default object of each kind: the stored form leaves out what equals it.
const TDesignObject &DesignDefaultOf(TDesignObjectKind Kind)
{
    // Indexed by the number of the kind, so the entries must stand in the order of
    // TDesignObjectKind's values. A new kind needs its entry here at the same position.
    static const std::unique_ptr<TDesignObject> defaults[] = {TDesignObject::Create(TDesignObjectKind::Memo),
        TDesignObject::Create(TDesignObjectKind::RichText), TDesignObject::Create(TDesignObjectKind::Picture),
        TDesignObject::Create(TDesignObjectKind::Line), TDesignObject::Create(TDesignObjectKind::Shape)};
    return *defaults[int(Kind)];
}

const std::vector<TDesignPropertyOf<TDesignBand>> &DesignBandProperties()
{
    using B = TDesignBand;
    // Kind has a setter written out by hand, since its names come from the table at the top. An
    // unknown name answers false and leaves Band.Kind alone. The choices are gathered once, by the
    // lambda called on the spot.
    static const std::vector<TDesignPropertyOf<B>> properties{
        {QStringLiteral("Kind"), [](const B &Band) { return DesignBandKindName(Band.Kind); },
            [](B &Band, const QString &Text) { return DesignBandKindFromName(Text.trimmed(), Band.Kind); }, false,
            [] {
                QStringList kinds;
                for (const auto &[kind, name] : kDesignBandKindNames)
                    kinds << QString::fromLatin1(name);
                return kinds;
            }()},
        DesignText<B>("Name", [](B &Band) -> QString & { return Band.Name; }),
        DesignNumber<B>("Top", [](B &Band) -> double & { return Band.Top; }),
        DesignNumber<B>("Height", [](B &Band) -> double & { return Band.Height; }),
        DesignText<B>("DataSet", [](B &Band) -> QString & { return Band.DataSet; }),
        DesignFlag<B>("Visible", [](B &Band) -> bool & { return Band.Visible; }),
        DesignText<B>("PrintIf", [](B &Band) -> QString & { return Band.PrintIf; }),
    };
    return properties;
}

const std::vector<TDesignPropertyOf<TDesignPage>> &DesignPageProperties()
{
    using P = TDesignPage;
    static const std::vector<TDesignPropertyOf<P>> properties{
        DesignText<P>("Name", [](P &Page) -> QString & { return Page.Name; }),
        DesignChoice<P, TReportOrientation>("Orientation",
            [](P &Page) -> TReportOrientation & { return Page.Orientation; },
            {{TReportOrientation::Portrait, "Portrait"}, {TReportOrientation::Landscape, "Landscape"}}),
        DesignChoice<P, TReportPaper>("Paper", [](P &Page) -> TReportPaper & { return Page.Paper; },
            {{TReportPaper::A4, "A4"}, {TReportPaper::A3, "A3"}}),
    };
    return properties;
}

// Content properties are included, so an inspector sees Text and Rtf among the names.
template<typename T>
QStringList DesignNamesOf(const std::vector<TDesignPropertyOf<T>> &Properties)
{
    QStringList names;
    for (const auto &property : Properties)
        names << property.Name;
    return names;
}

// An unknown name answers a null string, which looks the same as an empty value to a caller that
// tests only for emptiness.
template<typename T>
QString DesignTextOf(const std::vector<TDesignPropertyOf<T>> &Properties, const T &Owner, const QString &Name)
{
    for (const auto &property : Properties) {
        if (property.Name == Name)
            return property.Get(Owner);
    }
    return {};
}

// The empty list means either that the property takes free text or that there is no such property.
template<typename T>
QStringList DesignChoicesOf(const std::vector<TDesignPropertyOf<T>> &Properties, const QString &Name)
{
    for (const auto &property : Properties) {
        if (property.Name == Name)
            return property.Choices;
    }
    return {};
}

// False covers both an unknown name and a text the property refuses; in either case Owner is
// unchanged.
template<typename T>
bool DesignSetTextOf(
    const std::vector<TDesignPropertyOf<T>> &Properties, T &Owner, const QString &Name, const QString &Text)
{
    for (const auto &property : Properties) {
        if (property.Name == Name)
            return property.Set(Owner, Text);
    }
    return false;
}

// The kinds DesignReadBand looks for among a band's child elements. An element of a kind left out
// here would be kept as unknown XML and not become an object.
constexpr TDesignObjectKind kDesignObjectKinds[] = {TDesignObjectKind::Memo, TDesignObjectKind::RichText,
    TDesignObjectKind::Picture, TDesignObjectKind::Line, TDesignObjectKind::Shape};

// --- The stored form ---

[[noreturn]] void DesignRaise(const QString &Why)
{
    throw EReportDesign(QStringLiteral("Udskriftsskabelonen kan ikke læses: %1").arg(Why));
}

[[noreturn]] void DesignRaiseAt(const QXmlStreamReader &Reader, const QString &Why)
{
    DesignRaise(
        QStringLiteral("%1 (linie %2, kolonne %3)").arg(Why).arg(Reader.lineNumber()).arg(Reader.columnNumber()));
}

// The XML reader's own words go to the log; the user reads where the text stops being XML.
[[noreturn]] void DesignRaiseNotXml(const QXmlStreamReader &Reader)
{
    qWarning().noquote() << QStringLiteral("Udskriftsskabelonen kan ikke læses (linie %1, kolonne %2): %3")
                                .arg(Reader.lineNumber())
                                .arg(Reader.columnNumber())
                                .arg(Reader.errorString());
    DesignRaiseAt(Reader, QStringLiteral("den er ikke gyldig XML"));
}

// A stored design is a few hundred kilobytes; one far beyond that is refused before it is read, as reading
// it would take many times its size.
constexpr qsizetype kDesignMaxBytes = 16 * 1024 * 1024;

void DesignCheckSize(qsizetype Bytes)
{
    // The limit itself is still accepted. The size is written the Danish way, with a decimal
    // comma: 20971520 bytes are shown as "20,0 MB" against the limit of 16.
    if (Bytes > kDesignMaxBytes)
        DesignRaise(QStringLiteral("den fylder %1 MB, og en skabelon må højst fylde %2 MB")
                        .arg(QLocale(QLocale::Danish).toString(double(Bytes) / (1024 * 1024), 'f', 1))
                        .arg(kDesignMaxBytes / (1024 * 1024)));
}

bool DesignXmlChar(char32_t C)
{
    // Of the control characters below 0x20 only tab, line feed and carriage return pass. The gaps
    // between the ranges leave out the surrogates and 0xFFFE and 0xFFFF.
    return C == 0x9 || C == 0xA || C == 0xD || (C >= 0x20 && C <= 0xD7FF) || (C >= 0xE000 && C <= 0xFFFD)
        || (C >= 0x10000 && C <= 0x10FFFF);
}

// Text without the characters XML 1.0 has no form for (control characters, lone surrogates): written, they
// would make the stored design unreadable.
QString DesignXmlSafe(const QString &Text)
{
    // A quick test that spares most texts the copy. It is strict on purpose of speed alone: a
    // surrogate of any sort fails it, even in a proper pair, and the loop below then sorts pairs
    // from lone halves.
    const auto isSafe = [&Text] {
        for (const QChar c : Text) {
            if (c.unicode() < 0x20 ? !DesignXmlChar(c.unicode()) : (c.isSurrogate() || c.unicode() >= 0xFFFE))
                return false;
        }
        return true;
    };
    if (isSafe())
        return Text;
    QString safe;
    safe.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        // A high half followed by a low half is one character above 0xFFFF, which XML allows, so
        // both are kept and i moves past the second. A half on its own falls through and is
        // dropped, as are forbidden controls: "A", 0x01, "B" becomes "AB".
        if (c.isHighSurrogate() && i + 1 < Text.size() && Text.at(i + 1).isLowSurrogate()) {
            safe += c;
            safe += Text.at(++i);
        } else if (!c.isSurrogate() && DesignXmlChar(c.unicode())) {
            safe += c;
        }
    }
    return safe;
}

// Text as element content: a reader turns a carriage return in the text into a line feed, so it goes as
// a character reference.
void DesignWriteText(QXmlStreamWriter &Writer, const QString &Text)
{
    const QString text = DesignXmlSafe(Text);
    qsizetype from = 0;
    for (;;) {
        // Writes the stretch up to each carriage return, then the reference, then goes on behind
        // it: "a\rb" comes out as a, &#13; and b. When none is left, the length -1 takes the whole
        // rest and the loop ends.
        const qsizetype cr = text.indexOf(u'\r', from);
        Writer.writeCharacters(text.mid(from, cr < 0 ? -1 : cr - from));
        if (cr < 0)
            return;
        Writer.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
}

// Copies the reader's token as it was written: names with their prefixes, as the reader gives them without
// namespace processing.
void DesignCopyToken(QXmlStreamWriter &Writer, const QXmlStreamReader &Reader)
{
    // The order of the tests matters further down: a CDATA section also counts as characters, so
    // it has to be asked for first or it would be written as escaped text.
    if (Reader.isStartElement()) {
        Writer.writeStartElement(Reader.qualifiedName().toString());
        for (const QXmlStreamAttribute &attribute : Reader.attributes())
            Writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    } else if (Reader.isEndElement()) {
        Writer.writeEndElement();
    } else if (Reader.isCDATA()) {
        Writer.writeCDATA(Reader.text().toString());
    } else if (Reader.isCharacters()) {
        DesignWriteText(Writer, Reader.text().toString());
    } else if (!Reader.isStartDocument() && !Reader.isEndDocument()) {
        // Comments, processing instructions and the like go through unchanged. The start and end
        // of the document are left out, because the copy is placed inside another document.
        Writer.writeCurrentToken(Reader);
    }
}

// The element the reader stands at the start of, with everything inside it, as written by a stream writer;
// the reader is left at its end.
QByteArray DesignReadElementAsIs(QXmlStreamReader &Reader)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    // Counts open elements, starting with the one the reader stands at. For <a><b/></a> it runs 1,
    // 2, 1, 0, and the loop stops at 0 after the closing tag has been copied. The reader must
    // therefore stand at a start element when this is called.
    int depth = 0;
    for (;;) {
        DesignCopyToken(writer, Reader);
        if (Reader.isStartElement())
            ++depth;
        else if (Reader.isEndElement() && --depth == 0)
            break;
        Reader.readNext();
        if (Reader.hasError())
            DesignRaiseNotXml(Reader);
    }
    return bytes;
}

// KnownBefore is the number of recognised siblings already read, and DesignWriteUnknownAt uses it
// to find the spot again. Elements and Places grow together: entry i of one belongs to entry i of
// the other.
void DesignKeepUnknown(QXmlStreamReader &Reader, TDesignXml &Unknown, size_t KnownBefore)
{
    Unknown.Elements.push_back(DesignReadElementAsIs(Reader));
    Unknown.Places.push_back(KnownBefore);
}

// Reads the attributes of the element the reader stands at into Owner's properties; the others are kept.
template<typename T>
void DesignReadAttributes(
    QXmlStreamReader &Reader, const std::vector<TDesignPropertyOf<T>> &Properties, T &Owner, TDesignXml &Unknown)
{
    for (const QXmlStreamAttribute &attribute : Reader.attributes()) {
        const QString name = attribute.qualifiedName().toString();
        // Content properties are passed over, so an attribute that happens to be called Text does
        // not overwrite the memo's text but is kept as unknown.
        const auto property = std::find_if(Properties.begin(), Properties.end(),
            [&name](const TDesignPropertyOf<T> &Candidate) { return !Candidate.Content && Candidate.Name == name; });
        if (property == Properties.end()) {
            Unknown.Attributes.emplace_back(name, attribute.value().toString());
            continue;
        }
        // A known name with a bad value stops the load, rather than being replaced by a default.
        // Attributes that are absent leave Owner's default in place, which is what
        // DesignWriteAttributes relies on.
        if (!property->Set(Owner, attribute.value().toString())) {
            DesignRaiseAt(Reader,
                QStringLiteral("%1=\"%2\" i <%3> er ingen gyldig værdi")
                    .arg(name, attribute.value().toString(), Reader.name().toString()));
        }
    }
}

// Reads the content of an element whose children this client does not know (a view): its text goes to
// Text, its child elements are kept.
QString DesignReadViewContent(QXmlStreamReader &Reader, TDesignXml &Unknown)
{
    QString text;
    for (;;) {
        Reader.readNext();
        if (Reader.hasError())
            DesignRaiseNotXml(Reader);
        // This is the end of the view itself, as DesignKeepUnknown reads each child through to its
        // own end tag.
        if (Reader.isEndElement())
            return text;
        // Text may arrive in several pieces, for instance on both sides of a child element or of a
        // comment, and is joined into one string.
        if (Reader.isCharacters())
            text += Reader.text();
        else if (Reader.isStartElement())
            DesignKeepUnknown(Reader, Unknown, 0);
    }
}

std::unique_ptr<TDesignObject> DesignReadObject(QXmlStreamReader &Reader, TDesignObjectKind Kind)
{
    std::unique_ptr<TDesignObject> object = TDesignObject::Create(Kind);
    DesignReadAttributes(Reader, DesignPropertiesOf(Kind), *object, object->Unknown);
    // Read for all kinds, also lines and shapes that have no use for the text, because this is
    // what moves the reader to the element's end and collects its unknown children.
    const QString content = DesignReadViewContent(Reader, object->Unknown);
    switch (Kind) {
    case TDesignObjectKind::Memo:
        static_cast<TDesignMemo &>(*object).Text = content;
        break;
    case TDesignObjectKind::RichText:
        static_cast<TDesignRichText &>(*object).Rtf = content;
        break;
    case TDesignObjectKind::Picture: {
        // No content leaves the picture null, which is valid. The text is trimmed and decoded, and
        // the image format is recognised from the data.
        const QByteArray data = QByteArray::fromBase64(content.trimmed().toLatin1());
        auto &picture = static_cast<TDesignPicture &>(*object);
        // A picture this client cannot decode would be lost when the design is stored again.
        if (!data.isEmpty() && !picture.Picture.loadFromData(data))
            DesignRaiseAt(Reader, QStringLiteral("billedet i <picture> kan ikke læses"));
        break;
    }
    case TDesignObjectKind::Line:
    case TDesignObjectKind::Shape:
        break;
    }
    return object;
}

// Reads the children of the element the reader stands at: Known is asked for each child element and reads
// it when it is one it knows (returning true), the others are kept in place.
void DesignReadChildren(QXmlStreamReader &Reader, TDesignXml &Unknown, const std::function<bool()> &Known)
{
    // Counts recognised children so that each unknown one remembers its place. In <page> with x,
    // band, y, the unknown x gets place 0 and y gets place 1, so y is written after the first
    // band.
    size_t known = 0;
    for (;;) {
        Reader.readNext();
        if (Reader.hasError())
            DesignRaiseNotXml(Reader);
        if (Reader.isEndElement())
            return;
        // Whitespace and other text between the children is skipped, so the indentation SaveToXml
        // adds does not pile up over repeated loads and saves.
        if (!Reader.isStartElement())
            continue;
        // Known has to read its element through to the end tag when it answers true, and leave the
        // reader where it is when it answers false. Otherwise DesignKeepUnknown would start in the
        // wrong place, or the next end element would be taken for the parent's.
        if (Known())
            ++known;
        else
            DesignKeepUnknown(Reader, Unknown, known);
    }
}

// Attributes come before children, as reading on moves the reader off the start element and its
// attributes are then gone.
void DesignReadBand(QXmlStreamReader &Reader, TDesignBand &Band)
{
    DesignReadAttributes(Reader, DesignBandProperties(), Band, Band.Unknown);
    DesignReadChildren(Reader, Band.Unknown, [&Reader, &Band] {
        for (const TDesignObjectKind kind : kDesignObjectKinds) {
            if (Reader.name() == TDesignObject::ElementName(kind)) {
                // Inserted at the end, so the objects keep the order of the file, and Insert sets
                // their Parent.
                Band.Insert(DesignReadObject(Reader, kind), Band.Objects().size());
                return true;
            }
        }
        return false;
    });
}

// A band is added to the page before it is read, and a band without a Kind attribute stays
// MasterData. Bands are held by pointer, so the reference given to DesignReadBand stays good.
void DesignReadPage(QXmlStreamReader &Reader, TDesignPage &Page)
{
    DesignReadAttributes(Reader, DesignPageProperties(), Page, Page.Unknown);
    DesignReadChildren(Reader, Page.Unknown, [&Reader, &Page] {
        if (Reader.name() != QLatin1String("band"))
            return false;
        // The kind is read with the band's other attributes.
        DesignReadBand(Reader, *Page.AddBand(TBandKind::MasterData));
        return true;
    });
}

// --- Writing ---

void DesignWriteAsIs(QXmlStreamWriter &Writer, const QByteArray &Element)
{
    // The kept bytes are parsed again and copied token by token, so that the writer keeps track of
    // its open tags.
    QXmlStreamReader reader(Element);
    // A kept element may use a prefix that is declared on an element outside it. Read on its own
    // with namespace processing it would be an error.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.hasError())
            DesignCopyToken(Writer, reader);
    }
}

// Writes the kept elements whose place is before known child Index (all that are left when Index is the
// number of known children).
void DesignWriteUnknownAt(
    QXmlStreamWriter &Writer, const TDesignXml &Unknown, size_t Index, bool Last, const QString &Indent)
{
    for (size_t i = 0; i < Unknown.Elements.size(); ++i) {
        // An element without a recorded place counts as the very last.
        const size_t place = i < Unknown.Places.size() ? Unknown.Places[i] : size_t(-1);
        // Last also sweeps up places beyond the end, which arise when known children were removed
        // after loading. With places 0 and 2 and only one band left, the first goes before the
        // band and the second is written by the closing call with Index 1.
        if (place == Index || (Last && place > Index)) {
            // A null Indent means no whitespace at all, which differs from an empty one only in
            // intent; a view's content must not gain characters.
            if (!Indent.isNull())
                Writer.writeCharacters(Indent);
            DesignWriteAsIs(Writer, Unknown.Elements[i]);
        }
    }
}

template<typename T>
void DesignWriteAttributes(QXmlStreamWriter &Writer, const std::vector<TDesignPropertyOf<T>> &Properties,
    const T &Owner, const T &Default, const TDesignXml &Unknown, const QString &Always = {})
{
    for (const auto &property : Properties) {
        if (property.Content)
            continue;
        const QString text = property.Get(Owner);
        // Values are compared as text, the form they are stored in. Since a value equal to the
        // default is not written, changing a default in one of the design types also changes what
        // existing stored designs mean. Always names one property to write regardless.
        if (property.Name == Always || text != property.Get(Default))
            Writer.writeAttribute(property.Name, DesignXmlSafe(text));
    }
    // Kept attributes follow the known ones. They came from a reader, so they hold only characters
    // XML allows.
    for (const auto &[name, value] : Unknown.Attributes)
        Writer.writeAttribute(name, value);
}

void DesignWriteObject(QXmlStreamWriter &Writer, const TDesignObject &Object)
{
    // Attributes have to be written before any content, as the writer closes the start tag with
    // the first text or child.
    Writer.writeStartElement(TDesignObject::ElementName(Object.Kind()));
    DesignWriteAttributes(
        Writer, DesignPropertiesOf(Object.Kind()), Object, DesignDefaultOf(Object.Kind()), Object.Unknown);
    switch (Object.Kind()) {
    case TDesignObjectKind::Memo:
        DesignWriteText(Writer, static_cast<const TDesignMemo &>(Object).Text);
        break;
    case TDesignObjectKind::RichText:
        DesignWriteText(Writer, static_cast<const TDesignRichText &>(Object).Rtf);
        break;
    case TDesignObjectKind::Picture: {
        const QImage &image = static_cast<const TDesignPicture &>(Object).Picture;
        // Stored as PNG, which loses nothing, in base64 so that it is plain text. A null picture
        // writes no content and is read back as null.
        if (!image.isNull()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            Writer.writeCharacters(QString::fromLatin1(png.toBase64()));
        }
        break;
    }
    case TDesignObjectKind::Line:
    case TDesignObjectKind::Shape:
        break;
    }
    // A view's text is its content: no indentation goes inside it.
    DesignWriteUnknownAt(Writer, Object.Unknown, 0, true, QString());
    Writer.writeEndElement();
}

} // namespace

// A kind that is not in the table gives a null string.
QString DesignBandKindName(TBandKind Kind)
{
    for (const auto &[kind, name] : kDesignBandKindNames) {
        if (kind == Kind)
            return QString::fromLatin1(name);
    }
    return {};
}

// The match is exact, including case, and callers trim the text first. Kind is written only when
// the name is found.
bool DesignBandKindFromName(const QString &Name, TBandKind &Kind)
{
    for (const auto &[kind, name] : kDesignBandKindNames) {
        if (Name == QLatin1String(name)) {
            Kind = kind;
            return true;
        }
    }
    return false;
}

TDesignObject::~TDesignObject() = default;

// The one place that turns a kind into its class. DesignPropertiesOf and DesignAs depend on the
// new object being of the class that belongs to the kind.
std::unique_ptr<TDesignObject> TDesignObject::Create(TDesignObjectKind Kind)
{
    switch (Kind) {
    case TDesignObjectKind::Memo:
        return std::make_unique<TDesignMemo>();
    case TDesignObjectKind::RichText:
        return std::make_unique<TDesignRichText>();
    case TDesignObjectKind::Picture:
        return std::make_unique<TDesignPicture>();
    case TDesignObjectKind::Line:
        return std::make_unique<TDesignLine>();
    case TDesignObjectKind::Shape:
        break;
    }
    return std::make_unique<TDesignShape>();
}

// These names are part of the stored form. After a change, elements under the old name would load
// as unknown XML and no longer as objects.
QString TDesignObject::ElementName(TDesignObjectKind Kind)
{
    switch (Kind) {
    case TDesignObjectKind::Memo:
        return QStringLiteral("memo");
    case TDesignObjectKind::RichText:
        return QStringLiteral("richtext");
    case TDesignObjectKind::Picture:
        return QStringLiteral("picture");
    case TDesignObjectKind::Line:
        return QStringLiteral("line");
    case TDesignObjectKind::Shape:
        break;
    }
    return QStringLiteral("shape");
}

std::unique_ptr<TDesignObject> TDesignObject::Clone() const
{
    // Copied through the concrete class, since copying as TDesignObject would lose the members of
    // the derived one. The casts rely on Kind matching the class.
    std::unique_ptr<TDesignObject> copy;
    switch (Kind()) {
    case TDesignObjectKind::Memo:
        copy = std::make_unique<TDesignMemo>(static_cast<const TDesignMemo &>(*this));
        break;
    case TDesignObjectKind::RichText:
        copy = std::make_unique<TDesignRichText>(static_cast<const TDesignRichText &>(*this));
        break;
    case TDesignObjectKind::Picture:
        copy = std::make_unique<TDesignPicture>(static_cast<const TDesignPicture &>(*this));
        break;
    case TDesignObjectKind::Line:
        copy = std::make_unique<TDesignLine>(static_cast<const TDesignLine &>(*this));
        break;
    case TDesignObjectKind::Shape:
        copy = std::make_unique<TDesignShape>(static_cast<const TDesignShape &>(*this));
        break;
    }
    // The copy belongs to no band until Insert gives it one, so it must not point at the
    // original's.
    copy->Parent = nullptr;
    return copy;
}

QStringList TDesignObject::PropertyNames() const
{
    return DesignNamesOf(DesignPropertiesOf(Kind()));
}

QString TDesignObject::PropertyText(const QString &Name) const
{
    return DesignTextOf(DesignPropertiesOf(Kind()), *this, Name);
}

QStringList TDesignObject::PropertyChoices(const QString &Name) const
{
    return DesignChoicesOf(DesignPropertiesOf(Kind()), Name);
}

// The table follows the object's kind, so a name known to a memo, such as WordWrap, answers false
// on a line.
bool TDesignObject::SetPropertyText(const QString &Name, const QString &Text)
{
    return DesignSetTextOf(DesignPropertiesOf(Kind()), *this, Name, Text);
}

// Hands the object over to the caller, who may free it or put it into a band again with Insert.
// Null when the object is not in this band; the pointer is only compared.
std::unique_ptr<TDesignObject> TDesignBand::Take(const TDesignObject *Object)
{
    const auto found = std::find_if(
        FObjects.begin(), FObjects.end(), [Object](const auto &Candidate) { return Candidate.get() == Object; });
    if (found == FObjects.end())
        return nullptr;
    // Moved out before the erase, which would otherwise free the object along with its entry.
    std::unique_ptr<TDesignObject> taken = std::move(*found);
    FObjects.erase(found);
    taken->Parent = nullptr;
    return taken;
}

void TDesignBand::Insert(std::unique_ptr<TDesignObject> Object, size_t Index)
{
    if (!Object)
        return;
    // Set while Object still holds the object; the insert below moves it away. Parent stays valid
    // when bands change places, because a page moves only the pointers to them.
    Object->Parent = this;
    // An index past the end appends: 9 in a band of three objects inserts at 3.
    FObjects.insert(FObjects.begin() + std::ptrdiff_t(std::min(Index, FObjects.size())), std::move(Object));
}

QStringList TDesignBand::PropertyNames() const
{
    return DesignNamesOf(DesignBandProperties());
}

QString TDesignBand::PropertyText(const QString &Name) const
{
    return DesignTextOf(DesignBandProperties(), *this, Name);
}

QStringList TDesignBand::PropertyChoices(const QString &Name) const
{
    return DesignChoicesOf(DesignBandProperties(), Name);
}

bool TDesignBand::SetPropertyText(const QString &Name, const QString &Text)
{
    return DesignSetTextOf(DesignBandProperties(), *this, Name, Text);
}

// The page owns the band. The pointer stays good while more bands are added, until the band is
// taken out and freed or the page goes.
TDesignBand *TDesignPage::AddBand(TBandKind Kind)
{
    FBands.push_back(std::make_unique<TDesignBand>());
    FBands.back()->Kind = Kind;
    return FBands.back().get();
}

// Gives the band to the caller with its objects inside. Their Parent needs no change, as the band
// itself does not move in memory.
std::unique_ptr<TDesignBand> TDesignPage::TakeBand(const TDesignBand *Band)
{
    const auto found
        = std::find_if(FBands.begin(), FBands.end(), [Band](const auto &Candidate) { return Candidate.get() == Band; });
    if (found == FBands.end())
        return nullptr;
    std::unique_ptr<TDesignBand> taken = std::move(*found);
    FBands.erase(found);
    return taken;
}

// Ignores a null band and appends when Index is past the end, as TDesignBand::Insert does for
// objects.
void TDesignPage::InsertBand(std::unique_ptr<TDesignBand> Band, size_t Index)
{
    if (Band)
        FBands.insert(FBands.begin() + std::ptrdiff_t(std::min(Index, FBands.size())), std::move(Band));
}

QStringList TDesignPage::PropertyNames() const
{
    return DesignNamesOf(DesignPageProperties());
}

QString TDesignPage::PropertyText(const QString &Name) const
{
    return DesignTextOf(DesignPageProperties(), *this, Name);
}

QStringList TDesignPage::PropertyChoices(const QString &Name) const
{
    return DesignChoicesOf(DesignPageProperties(), Name);
}

bool TDesignPage::SetPropertyText(const QString &Name, const QString &Text)
{
    return DesignSetTextOf(DesignPageProperties(), *this, Name, Text);
}

TDesignPage *TReportDesign::AddPage()
{
    FPages.push_back(std::make_unique<TDesignPage>());
    return FPages.back().get();
}

// Also drops the unknown XML kept at the root, so that none of an earlier design turns up in the
// next save. Pointers to its pages, bands and objects are invalid afterwards.
void TReportDesign::Clear()
{
    FPages.clear();
    Unknown = TDesignXml();
}

// A fresh list in stored order, page by page and band by band. The design still owns the objects,
// and the list does not follow later changes.
std::vector<TDesignObject *> TReportDesign::AllObjects() const
{
    std::vector<TDesignObject *> objects;
    for (const auto &page : FPages) {
        for (const auto &band : page->Bands()) {
            for (const auto &object : band->Objects())
                objects.push_back(object.get());
        }
    }
    return objects;
}

// Names need not be unique: the first match in the order of AllObjects wins. The case must match.
TDesignObject *TReportDesign::FindObject(const QString &Name) const
{
    for (TDesignObject *object : AllObjects()) {
        if (object->Name == Name)
            return object;
    }
    return nullptr;
}

// The size is checked before the reader is made, so an oversized text costs no parsing.
void TReportDesign::LoadFromText(const QString &Text)
{
    DesignCheckSize(Text.size());
    QXmlStreamReader reader(Text);
    Load(reader);
}

QString TReportDesign::SaveToText() const
{
    // The stream writer fills the byte array with UTF-8, so it is decoded as that.
    return QString::fromUtf8(SaveToXml());
}

void TReportDesign::LoadFromXml(const QByteArray &Xml)
{
    DesignCheckSize(Xml.size());
    QXmlStreamReader reader(Xml);
    Load(reader);
}

void TReportDesign::Load(QXmlStreamReader &Reader)
{
    // Prefixed names and their declarations are kept as written.
    Reader.setNamespaceProcessing(false);
    // Everything is read into a separate design. Any error throws before the members are touched,
    // so a failed load leaves this design as it was.
    TReportDesign loaded;
    bool root = false;
    // Runs on after the root's end tag up to the end of the text, so that anything wrong after
    // </report> is found as well.
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.hasError())
            break;
        if (!Reader.isStartElement())
            continue;
        if (Reader.name() != QLatin1String("report"))
            DesignRaise(QStringLiteral("den er ingen udskriftsskabelon (<%1>)").arg(Reader.name().toString()));
        root = true;
        // The root has no properties of its own. With an empty table each of its attributes,
        // namespace declarations included, lands in Unknown and is written back by SaveToXml.
        DesignReadAttributes(Reader, std::vector<TDesignPropertyOf<TReportDesign>>(), loaded, loaded.Unknown);
        DesignReadChildren(Reader, loaded.Unknown, [&Reader, &loaded] {
            if (Reader.name() != QLatin1String("page"))
                return false;
            DesignReadPage(Reader, *loaded.AddPage());
            return true;
        });
    }
    if (Reader.hasError())
        DesignRaiseNotXml(Reader);
    if (!root)
        DesignRaise(QStringLiteral("den er tom"));
    // From here nothing is refused any more. The old pages are freed, so pointers into them must
    // not be used after a load.
    FPages = std::move(loaded.FPages);
    Unknown = std::move(loaded.Unknown);
}

QByteArray TReportDesign::SaveToXml() const
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    // Indented by hand: the writer's own indentation would also go inside the kept elements.
    writer.writeStartDocument();
    writer.writeCharacters(QStringLiteral("\n"));
    writer.writeStartElement(QStringLiteral("report"));
    for (const auto &[name, value] : Unknown.Attributes)
        writer.writeAttribute(name, value);
    const QString pageIndent = QStringLiteral("\n  ");
    const QString bandIndent = QStringLiteral("\n    ");
    const QString objectIndent = QStringLiteral("\n      ");
    // Freshly made page and band, against which DesignWriteAttributes decides what to leave out.
    const TDesignPage defaultPage;
    const TDesignBand defaultBand;
    for (size_t p = 0; p < FPages.size(); ++p) {
        // Before page p come the unknown elements with place p, and the call after the loop takes
        // those with a place of FPages.size() or more. Together the calls write each kept element
        // once; bands and objects follow the same pattern.
        DesignWriteUnknownAt(writer, Unknown, p, false, pageIndent);
        const TDesignPage &page = *FPages[p];
        writer.writeCharacters(pageIndent);
        writer.writeStartElement(QStringLiteral("page"));
        DesignWriteAttributes(writer, DesignPageProperties(), page, defaultPage, page.Unknown);
        for (size_t b = 0; b < page.Bands().size(); ++b) {
            DesignWriteUnknownAt(writer, page.Unknown, b, false, bandIndent);
            const TDesignBand &band = *page.Bands()[b];
            writer.writeCharacters(bandIndent);
            writer.writeStartElement(QStringLiteral("band"));
            // Kind is written even when it equals the default, so a stored band says what it is.
            DesignWriteAttributes(
                writer, DesignBandProperties(), band, defaultBand, band.Unknown, QStringLiteral("Kind"));
            for (size_t o = 0; o < band.Objects().size(); ++o) {
                DesignWriteUnknownAt(writer, band.Unknown, o, false, objectIndent);
                writer.writeCharacters(objectIndent);
                DesignWriteObject(writer, *band.Objects()[o]);
            }
            DesignWriteUnknownAt(writer, band.Unknown, band.Objects().size(), true, objectIndent);
            // The closing tag gets a line of its own only when something stands inside the band;
            // an empty one closes directly.
            if (!band.Objects().empty() || !band.Unknown.Elements.empty())
                writer.writeCharacters(bandIndent);
            writer.writeEndElement();
        }
        DesignWriteUnknownAt(writer, page.Unknown, page.Bands().size(), true, bandIndent);
        if (!page.Bands().empty() || !page.Unknown.Elements.empty())
            writer.writeCharacters(pageIndent);
        writer.writeEndElement();
    }
    // Unknown elements after the last page, and those whose page number no longer exists.
    DesignWriteUnknownAt(writer, Unknown, FPages.size(), true, pageIndent);
    if (!FPages.empty() || !Unknown.Elements.empty())
        writer.writeCharacters(QStringLiteral("\n"));
    writer.writeEndElement();
    writer.writeEndDocument();
    // Never hand out a text that would not read again.
    if (writer.hasError())
        throw EReportDesign(QStringLiteral("Udskriftsskabelonen kan ikke gemmes"));
    return xml;
}
