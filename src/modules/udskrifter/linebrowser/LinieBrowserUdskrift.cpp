/*
 * Turns raw print lines into report pages. Render stores the lines and has BuildPages go through
 * them: each is read into columns, given a size code and record format if it lacks them, cut into
 * texts by SplitFields, moved to its position, and passed to PlaceFields or DrawMarkerLine.
 * Position, size code, orientation and the F08 flag carry over from line to line, so the lines
 * must be handled in order. The ident and format tables are built on first use and then shared.
 */
#include "modules/udskrifter/linebrowser/LinieBrowserUdskrift.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include <QWidget>

#include "modules/udskrifter/linebrowser/LinieBrowserMetaLinie.h"
#include "modules/udskrifter/linebrowser/LinieBrowserOverskrifter.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUtility.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"

namespace {

using TFeltSnit = std::vector<std::pair<int, int>>;

// "12+7, 19+15" as (start, length) pairs.
TFeltSnit ParseSnit(const char *Text)
{
    // Each part must have both numbers, since at(1) is read without a check. Starts count from 1,
    // as Columns expects.
    TFeltSnit result;
    for (const QString &part : QString::fromLatin1(Text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList numbers = part.trimmed().split(QLatin1Char('+'));
        result.emplace_back(numbers.at(0).toInt(), numbers.at(1).toInt());
    }
    return result;
}

// A cut applies only to the idents listed with it; SplitFields gives no fields for another ident
// that names the same format.
struct TPostFormat
{
    QStringList Idents;
    TFeltSnit Snit;
};

// Used both for deriving RF02 and for the idents RF02 accepts, so the two cannot drift apart.
const QStringList &KontoIdenter()
{
    static const QStringList idents = QString::fromLatin1("010 011 015 016 020 021 022 027 030 035 036 038 039 040 045 "
                                                          "046 050 053 054 060 063 064 070 071 072 073 082")
                                          .split(QLatin1Char(' '));
    return idents;
}

QStringList IdentListe(const char *Text)
{
    return QString::fromLatin1(Text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Record formats RF02 to RF23 (there is no RF17); RF01 is cut by rules of its own.
const std::unordered_map<QString, TPostFormat> &PostFormater()
{
    // The first cut is field 3, so in RF03 "20+2" is field 4; inserting a cut renumbers the later
    // fields and calls for the same change in the layouts. Cuts start at column 12, after carriage
    // control and meta. RF12 runs to column 193, the padded length, and its "180+4" is the record
    // format column itself.
    static const std::unordered_map<QString, TPostFormat> formats = [] {
        std::unordered_map<QString, TPostFormat> f;
        f[QStringLiteral("RF02")] = {
            KontoIdenter(), ParseSnit("12+7, 19+15, 34+12, 46+12, 58+12, 70+12, 82+12, 94+12, 106+12, 118+12, 130+50")};
        f[QStringLiteral("RF03")]
            = {IdentListe("100"), ParseSnit("12+8, 20+2, 22+4, 26+2, 28+5, 33+15, 48+7, 55+2, 57+45")};
        f[QStringLiteral("RF04")] = {IdentListe("102"),
            ParseSnit("12+8, 20+2, 22+4, 26+2, 28+5, 33+14, 47+15, 62+7, 69+2, 71+2, 73+1, 74+1, 75+45")};
        f[QStringLiteral("RF05")] = {IdentListe("105"),
            ParseSnit("12+7, 19+2, 21+2, 23+1, 24+1, 25+4, 29+1, 30+1, 31+1, 32+1, 33+1, 34+1, 35+1, 36+1, 37+1, "
                      "38+1, 39+1, 40+6, 46+1, 47+6, 53+1, 54+1, 55+45")};
        f[QStringLiteral("RF06")] = {IdentListe("107"),
            ParseSnit("12+7, 19+2, 21+2, 23+1, 24+1, 25+4, 29+1, 30+1, 31+1, 32+1, 33+1, 34+1, 35+1, 36+6, 42+1, "
                      "43+6, 49+1, 50+1, 51+45")};
        f[QStringLiteral("RF07")] = {IdentListe("108"), ParseSnit("12+4, 16+4, 20+45, 65+45")};
        f[QStringLiteral("RF08")] = {IdentListe("003"), ParseSnit("12+7, 19+120")};
        f[QStringLiteral("RF09")] = {IdentListe("090 091 092"), ParseSnit("12+12, 24+12, 36+12, 48+12, 60+12")};
        f[QStringLiteral("RF10")] = {IdentListe("F04 H00 H01 H02"), ParseSnit("12+3, 15+4, 19+45")};
        f[QStringLiteral("RF11")]
            = {IdentListe("B00 B01"), ParseSnit("12+1, 13+6, 19+6, 25+6, 31+4, 35+2, 37+4, 41+2, 43+3, 46+18")};
        f[QStringLiteral("RF12")]
            = {IdentListe("080 081"), ParseSnit("12+7, 19+8, 27+7, 34+6, 40+120, 160+20, 180+4, 184+10")};
        f[QStringLiteral("RF13")]
            = {IdentListe("120"), ParseSnit("12+7, 19+10, 29+2, 31+4, 35+13, 48+14, 62+2, 64+2, 66+3, 69+1, 70+45")};
        f[QStringLiteral("RF14")]
            = {IdentListe("122"), ParseSnit("12+7, 19+7, 26+14, 40+14, 54+14, 68+3, 71+1, 72+45")};
        f[QStringLiteral("RF15")] = {IdentListe("124"),
            ParseSnit("12+7, 19+10, 29+2, 31+4, 35+2, 37+5, 42+13, 55+13, 68+14, 82+2, 84+2, 86+3, 89+1, 90+45")};
        f[QStringLiteral("RF16")] = {IdentListe("109"), ParseSnit("12+2, 14+4, 18+2, 20+5, 25+7, 32+15, 47+45")};
        f[QStringLiteral("RF18")] = {IdentListe("025"), ParseSnit("12+15, 27+15, 42+15, 57+60, 117+21")};
        // RecordFormatForIdent does not derive RF19 to RF23, so lines of idents 111 to 115 must
        // name their format to be cut this way.
        f[QStringLiteral("RF19")] = {IdentListe("111"), ParseSnit("12+6, 18+80")};
        f[QStringLiteral("RF20")] = {IdentListe("112"), ParseSnit("12+20, 32+3, 35+20, 55+3, 58+20, 78+20, 98+3")};
        f[QStringLiteral("RF21")] = {IdentListe("113"),
            ParseSnit("12+18, 30+3, 33+6, 39+1, 40+3, 43+6, 49+1, 50+3, 53+6, 59+1, 60+3, 63+6, 69+1, 70+2, 72+1, "
                      "73+2, 75+1, 76+3, 79+2")};
        f[QStringLiteral("RF22")]
            = {IdentListe("114"), ParseSnit("12+1, 13+2, 15+3, 18+12, 30+4, 34+4, 38+4, 42+7, 49+8, 57+3")};
        f[QStringLiteral("RF23")] = {IdentListe("115"),
            ParseSnit("12+1, 13+2, 15+3, 18+4, 22+2, 24+4, 28+2, 30+1, 31+1, 32+3, 35+4, 39+4, 43+4, 47+4, 51+4, 55+3, "
                      "58+1, 59+12, 71+3")};
        return f;
    }();
    return formats;
}

// Idents whose blank record format means RF01 (unless kind "T" decides for 090 to 092).
const QStringList &Rf01Identer()
{
    static const QStringList idents = IdentListe("001 119 125 F00 F01 F02 F03 F05 F06 F07 F08 F09 FA0 FA1 FA2 FA3 "
                                                 "FB0 FB1 FB2 FC0 FC1 FC2 FC3 FD0 FD1 FD2 FD3 FE0 FE1 FE2 FE3 FF0 FF1 "
                                                 "FF2 FF3 FS0 FS1 FS2 FS3 FS4 FS5 FS6 FS7 FS8 FS9 O20 095 O01 O02 O03 "
                                                 "O04 O10 O15 O16 O27 O30 O35 O45 O46 O50 O53 O60 O63 O71 O72 O80");
    return idents;
}

// These lines are cut into two halves of 60 columns, 12-71 and 72-131, which become fields 3 and 4
// under RF01.
const QStringList &KolonneOverskriftIdenter()
{
    static const QStringList idents = IdentListe("O04 O10 O15 O16 O27 O30 O35 O45 O46 O50 O53 O60 O63 O70 O71 O72 O80");
    return idents;
}

// Padding of the line guarantees that each cut has its full length, even when the text received
// was short.
void AppendSnit(QStringList &Fields, const TLinieBrowserUdskriftsmetalinie &Line, const TFeltSnit &Snit)
{
    for (const auto &[start, length] : Snit)
        Fields.append(Line.Columns(start, length));
}

// Whether Code is one of the blank-separated codes of Codes.
bool IsOneOf(const QString &Code, const char *Codes)
{
    const char *token = Codes;
    while (*token) {
        const char *end = token;
        while (*end && *end != ' ')
            ++end;
        // Whole codes are compared, so "F0" does not match "F00". An empty stretch between two
        // blanks is skipped, which also means that an empty Code never matches.
        if (end > token && Code == QLatin1String(token, end - token))
            return true;
        token = *end ? end + 1 : end;
    }
    return false;
}

} // namespace

TLinieBrowserUdskrift::TLinieBrowserUdskrift() = default;

// The order of the tests matters. Kind "U" comes first because such a line is one long text
// whatever its ident: 010 gives RF01 with "U" but RF02 otherwise. An ident found nowhere gives an
// empty format, and SplitFields then leaves the line without fields.
QString TLinieBrowserUdskrift::RecordFormatForIdent(const TLinieBrowserUdskriftsmetalinie &Line)
{
    const QString &ident = Line.Ident;
    if (Line.Kind == QLatin1String("U"))
        return QStringLiteral("RF01");
    if (IsOneOf(ident, "090 091 092"))
        return Line.Kind == QLatin1String("T") ? QStringLiteral("RF01") : QStringLiteral("RF09");
    if (Rf01Identer().contains(ident))
        return QStringLiteral("RF01");
    if (KontoIdenter().contains(ident))
        return QStringLiteral("RF02");
    // A format given here must also list the ident in PostFormater, or the line ends up without
    // fields.
    static const std::vector<std::pair<const char *, const char *>> own
        = {{"003", "RF08"}, {"080 081", "RF12"}, {"100", "RF03"}, {"102", "RF04"}, {"105", "RF05"}, {"107", "RF06"},
            {"108", "RF07"}, {"109", "RF16"}, {"120", "RF13"}, {"122", "RF14"}, {"124", "RF15"}, {"B00 B01", "RF11"},
            {"F04 H00 H01 H02", "RF10"}, {"025", "RF18"}};
    for (const auto &[idents, format] : own) {
        if (IsOneOf(ident, idents))
            return QString::fromLatin1(format);
    }
    return {};
}

// Fields 1 and 2 are always carriage control and meta when there are any fields, and the field
// numbers of the layouts count from there. An unknown format, or an ident the format does not
// list, leaves the list empty, which BuildPages takes as a line that does not move the position by
// its spacing code.
void TLinieBrowserUdskrift::SplitFields(QStringList &Fields, const TLinieBrowserUdskriftsmetalinie &Line)
{
    Fields.clear();
    QString format = Line.RecordFormat.trimmed();
    if (format.isEmpty())
        format = RecordFormatForIdent(Line);
    // The line's own columns are ignored here. With another format the same meta field is cut as
    // ordinary data.
    if (const TOverskriftsvariant *variant = FindOverskriftsvariant(Line.Meta); variant && format == variant->Format) {
        Fields << Line.CarriageControl << Line.Meta << variant->Tekster;
        return;
    }
    if (format == QLatin1String("RF01")) {
        // Padding makes Ident three characters long, so ident[2] below is always in range.
        const QString &ident = Line.Ident;
        if (Line.Kind == QLatin1String("U")) {
            Fields << Line.CarriageControl << Line.Meta << Line.Columns(12, 120);
        } else if (IsOneOf(ident, "001 090 091 092 095 119 O01 O02 O03")) {
            Fields << Line.CarriageControl << Line.Meta << Line.Columns(12, 120);
        } else if (IsOneOf(ident, "F00 F01 F06 F07 F09")
            || (ident.startsWith(QLatin1String("FS")) && ident[2].isDigit())) {
            Fields << Line.CarriageControl << Line.Meta << Line.Columns(12, 45);
        } else if (IsOneOf(ident,
                       "F02 F03 F05 F08 FA0 FA1 FA2 FA3 FB0 FB1 FB2 FC0 FC1 FC2 FC3 FD0 FD1 FD2 FD3 FE0 "
                       "FE1 FE2 FE3 FF0 FF1 FF2 FF3")) {
            Fields << Line.CarriageControl << Line.Meta << Line.Columns(12, 45) << Line.Columns(57, 45);
        } else if (IsOneOf(ident, "125 O20")) {
            Fields << Line.CarriageControl << Line.Meta << Line.Columns(12, 45) << Line.Columns(57, 45)
                   << Line.Columns(102, 20);
        }
        if (KolonneOverskriftIdenter().contains(ident))
            Fields << Line.CarriageControl << Line.Meta << Line.Columns(12, 60) << Line.Columns(72, 60);
        return;
    }
    const auto found = PostFormater().find(format);
    if (found == PostFormater().end() || !found->second.Idents.contains(Line.Ident))
        return;
    Fields << Line.CarriageControl << Line.Meta;
    AppendSnit(Fields, Line, found->second.Snit);
    // RF10 has three cuts, fields 3 to 5, so this fixed label becomes field 6.
    if (format == QLatin1String("RF10") && Line.Ident != QLatin1String("H02"))
        Fields << QStringLiteral("Side");
}

// Builds the screen version, with click markers. Without a preview the report is still built and
// named, but nothing is shown.
void TLinieBrowserUdskrift::Render(TReport &Report, const QStringList &NewLines, TQ27frxPreview *Preview)
{
    Lines = NewLines;
    BuildPages(Report, false);
    Report.Name = QStringLiteral("Q27 - Udskrift");
    if (!Preview)
        return;
    Preview->SetDrawFrames(DrawFrames);
    Preview->SetReport(&Report);
    // A preview that is its own window is not shown from here; one placed inside another window
    // has that window shown.
    if (QWidget *window = Preview->window(); window && window != Preview)
        window->show();
}

namespace {

// Positions that some idents are always placed at, whatever came before them on the page.
double FastPosition(const QString &Ident, bool EfterF08, bool *Fast)
{
    // Fast tells a fixed position from none, as the returned 0 alone could not. F06 depends on
    // what came before: it takes 32, the place of F08, unless an F08 line has been met, and then
    // moves to 90.
    static const std::unordered_map<QString, double> positions
        = {{QStringLiteral("F00"), 90}, {QStringLiteral("F01"), 181}, {QStringLiteral("F05"), 45},
            {QStringLiteral("F08"), 32}, {QStringLiteral("F09"), 211}, {QStringLiteral("FA0"), 51},
            {QStringLiteral("FA2"), 132}, {QStringLiteral("FB0"), 38}, {QStringLiteral("FC0"), 38},
            {QStringLiteral("FC2"), 132}, {QStringLiteral("FD0"), 50}, {QStringLiteral("FD2"), 146},
            {QStringLiteral("FE0"), 56}, {QStringLiteral("FE2"), 119}, {QStringLiteral("FF0"), 70},
            {QStringLiteral("FF2"), 171}, {QStringLiteral("B00"), 280}, {QStringLiteral("B01"), 193},
            {QStringLiteral("FS0"), 92}, {QStringLiteral("FS5"), 105}, {QStringLiteral("FS6"), 118},
            {QStringLiteral("FS1"), 163}, {QStringLiteral("FS2"), 188}, {QStringLiteral("FS8"), 232}};
    *Fast = true;
    if (Ident == QLatin1String("F06"))
        return EfterF08 ? 90 : 32;
    const auto found = positions.find(Ident);
    if (found != positions.end())
        return found->second;
    *Fast = false;
    return 0;
}

// In print units; idents not listed get 5.
double LinieHoejde(const QString &Ident)
{
    static const std::unordered_map<QString, double> heights = [] {
        std::unordered_map<QString, double> h;
        h[QStringLiteral("119")] = 4.25;
        for (const char *ident : {"FB0", "FC0", "FC1", "FF0", "FF1", "FF3"})
            h[QString::fromLatin1(ident)] = 6;
        for (const char *ident : {"FD0", "FD1", "FD3"})
            h[QString::fromLatin1(ident)] = 7;
        for (const char *ident : {"F01", "F07", "FA3", "FC3", "FE3", "H00", "H01", "H02", "FS7"})
            h[QString::fromLatin1(ident)] = 8;
        for (const char *ident : {"FS1", "FS2"})
            h[QString::fromLatin1(ident)] = 10;
        for (const char *ident : {"F00", "FA2", "FC2", "FD2", "FE2", "FF2", "FS0", "FS5", "FS6"})
            h[QString::fromLatin1(ident)] = 15;
        return h;
    }();
    const auto found = heights.find(Ident);
    return found != heights.end() ? found->second : 5;
}

// A page started by one of these turns back to portrait after a landscape page.
bool IsPortraitStart(const QString &Ident)
{
    return IsOneOf(Ident, "H00 F00 FA0 FB0 FC0 FD0 FE0 FF0 FS0");
}

} // namespace

void TLinieBrowserUdskrift::BuildPages(TReport &Report, bool ForPrint)
{
    for (int i = 0; i < Report.PageCount(); ++i)
        Report.Page(i).Clear();
    Report.Clear();

    // PlaceFields and DrawMarkerLine read the margins from the object, so they must be set before
    // the first line is placed.
    LeftMargin = 14;
    TopMargin = 9;
    QStringList fields;
    TReportPage *page = nullptr;
    double position = 0;
    QString carriedSize;
    TReportOrientation orientation = TReportOrientation::Portrait;
    bool efterF08 = false;

    for (int i = 0; i < Lines.size(); ++i) {
        TLinieBrowserUdskriftsmetalinie line(Lines.at(i));
        // A line with another size code inherits the last valid one, so "*" after a "D" line also
        // counts as "D". This must happen before the spacing step and PlaceFields, which both test
        // for "D". Until a valid code has been met the size is empty.
        if (IsOneOf(line.SizeCode, "9 0 A D"))
            carriedSize = line.SizeCode;
        else
            line.SizeCode = carriedSize;

        const QString &ident = line.Ident;
        // Orientation lasts until an ident changes it: after an H01 page, a page started by an
        // ident that is in neither group is landscape too.
        if (line.StartsPage()) {
            if (IsPortraitStart(ident))
                orientation = TReportOrientation::Portrait;
            else if (ident == QLatin1String("H01"))
                orientation = TReportOrientation::Landscape;
            page = Report.AddPage(orientation);
            position = 0;
        }
        if (line.RecordFormat.trimmed().isEmpty())
            line.RecordFormat = RecordFormatForIdent(line);
        SplitFields(fields, line);

        double lineHeight = 5;
        bool fast = false;
        // A fixed position replaces the running one, and later lines continue from it. The spacing
        // code of the line itself is then ignored.
        const double fastPosition = FastPosition(ident, efterF08, &fast);
        if (fast)
            position = fastPosition;
        if (ident == QLatin1String("F08"))
            efterF08 = true;
        // Lines without fields are not moved by the spacing code below, so these idents get their
        // step here.
        if (ident == QLatin1String("BLK") || ident == QLatin1String("S04") || ident == QLatin1String("S05"))
            position += 5;
        else if (ident == QLatin1String("S03"))
            position += 6;
        lineHeight = LinieHoejde(ident);

        const QString &meta = line.Meta;
        // "105**O1** " and "107**O1** " match both tests and move two line heights, the others
        // one. This is the room for the rule that PlaceFields draws above the headings, so the
        // steps and its offsets must change together.
        if (meta == QLatin1String("100**O1** ") || meta == QLatin1String("102**O1** ")
            || meta == QLatin1String("105**O1** ") || meta == QLatin1String("107**O1** "))
            position += lineHeight;
        if (meta == QLatin1String("105**O1** ") || meta == QLatin1String("105**O2** ")
            || meta == QLatin1String("107**O1** ") || meta == QLatin1String("107**O2** "))
            position += lineHeight;

        // Blank, "0" and "-" move one, two and three lines, and size "D" adds one. With line
        // height 5, "0" and "D" together move 15. Any other code adds nothing here, which lets a
        // line print on top of the one before.
        if (!fast && !fields.isEmpty()) {
            const int extra = line.SizeCode == QLatin1String("D") ? 1 : 0;
            if (line.Spacing == QLatin1String(" "))
                position += (1 + extra) * lineHeight;
            else if (line.Spacing == QLatin1String("0"))
                position += (2 + extra) * lineHeight;
            else if (line.Spacing == QLatin1String("-"))
                position += (3 + extra) * lineHeight;
        }

        // Lines before the first page start are not drawn, but they have already updated the
        // carried size and the F08 flag.
        if (!page)
            continue;
        // The marker text covers the spacing column with "2", so the spacing code does not move a
        // marker: it lands beside the line before it. Builds for print leave markers out.
        if (line.IsMarker()) {
            if (!ForPrint)
                DrawMarkerLine(i, *page, line, position);
        } else {
            PlaceFields(i, line, fields, lineHeight, position, *page);
        }
    }
}

// Draws the yellow box in the left margin, 3 wide and 4 high. At position 100 it runs from 104 to
// 108 with the top margin of 9, just above the lower edge of the text at 109.
void TLinieBrowserUdskrift::DrawMarkerLine(
    int Index, TReportPage &Page, const TLinieBrowserUdskriftsmetalinie &Line, double Position)
{
    auto *shape = Page.Add<TReportShape>();
    shape->Bounds = QRectF(TLinieBrowserUtility::ToUnits(LeftMargin - 10),
        TLinieBrowserUtility::ToUnits(TopMargin + Position - 5), TLinieBrowserUtility::ToUnits(3),
        TLinieBrowserUtility::ToUnits(4));
    shape->FrameColour = Qt::black;
    shape->FrameWidth = 1;
    shape->FillColour = Qt::yellow;
    // The tag keeps the line's text, at most 193 characters, and the name is built from the line's
    // index in Lines, so both identify the line behind the box.
    shape->Tag = Line.Line.left(TLinieBrowserUdskriftsmetalinie::kLineLength);
    shape->Name = QStringLiteral("klik") + TLinieBrowserUtility::PadNumber(QLatin1Char('0'), Index, 8);
}
