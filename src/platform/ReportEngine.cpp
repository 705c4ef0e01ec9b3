/*
 * Turns a design into report pages in two steps: LayOut builds a band's objects measured from the
 * band's own top, then PlaceCopy moves them down to their place and hands them to the page.
 * Prepare makes one run for all design pages; RunPage sorts a page's bands into groups, RunGroup
 * steps through the records, and Place breaks to a new page when a band does not fit. These
 * methods share a cursor and limits that StartPage sets, so it must come before the first Place.
 * Fields are read at the record number the data set itself holds, so the order of SetRecNo and
 * layout decides what prints.
 */
#include "platform/ReportEngine.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include "platform/Kalender.h"
#include "platform/Report.h"
#include "platform/ReportDesign.h"
#include "platform/ReportPainter.h"

namespace {

// One shared constant locale, with a comma for decimals and a dot between thousands. Callers that
// need other number options change a copy of it.
const QLocale &EngineLocale()
{
    static const QLocale locale(QLocale::Danish, QLocale::Denmark);
    return locale;
}

// An amount as a view's display format asks: "%2.2n" two decimals with thousands separators, "%.1f" one
// decimal without, "%d" whole, "%g" general; text around the format is kept, a width pads with blanks.
QString EngineNumberText(double Value, const QString &Format)
{
    // The groups are the minus for left alignment, the width, the precision and the conversion
    // letter. For "%2.2n" they are empty, "2", "2" and "n".
    static const QRegularExpression formatMoenster(QStringLiteral("%(-?)(\\d*)(?:\\.(\\d+))?([nmfdeg])"));
    const QRegularExpressionMatch match = Format.isEmpty() ? QRegularExpressionMatch() : formatMoenster.match(Format);
    // Without a directive in the format its words are dropped as well: a format of "kr." gives the
    // bare number.
    if (!match.hasMatch()) {
        QLocale plain = EngineLocale();
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return plain.toString(Value, 'g', QLocale::FloatingPointShortest);
    }
    const bool hasPrecision = match.capturedLength(3) > 0;
    const int precision = hasPrecision ? match.captured(3).toInt() : -1;
    QLocale locale = EngineLocale();
    QString text;
    switch (match.captured(4).at(0).unicode()) {
    case 'n':
    case 'm':
        text = locale.toString(Value, 'f', hasPrecision ? precision : 2);
        break;
    case 'f':
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        text = locale.toString(Value, 'f', hasPrecision ? precision : 2);
        break;
    case 'd':
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        // Halves round away from zero, so 2.5 gives "3" and -2.5 gives "-3".
        text = locale.toString(qint64(std::llround(Value)));
        break;
    case 'e':
        text = locale.toString(Value, 'e', hasPrecision ? precision : 6);
        break;
    default:
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        text = locale.toString(Value, 'g', hasPrecision ? precision : 15);
        break;
    }
    // An empty width reads as 0, and a text longer than its width is never cut. With "%8.2n",
    // 1234.5 becomes "1.234,50", exactly eight characters, so no blanks are added.
    const int width = match.captured(2).toInt();
    text = match.captured(1).isEmpty() ? text.rightJustified(width) : text.leftJustified(width);
    // Only the first directive is filled; a second one stays in the text as written. "kr. %.1f"
    // with 12.34 gives "kr. 12,3".
    return QString(Format).replace(match.capturedStart(), match.capturedLength(), text);
}

// Picks the text form by the variant's type; the format reaches floating-point values only. An
// invalid date gives an empty text, which Evaluate then counts as an empty field.
QString EngineValueText(const QVariant &Value, const QString &Format)
{
    switch (Value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return EngineNumberText(Value.toDouble(), Format);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // Numbers and counts (an item number beside its amount in one memo) are whole.
        return Value.toString();
    case QMetaType::QDate: {
        const QDate date = Value.toDate();
        return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    }
    case QMetaType::QDateTime: {
        const QDate date = Value.toDateTime().date();
        return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    }
    default:
        return Value.toString();
    }
}

// A data band with the bands that print around its records and the detail bands under each record; without
// a data band, headers and footers that print once.
struct TEngineDataGroup
{
    // The bands are borrowed from the design page, which must outlive the group. RunPage fills
    // Details for master bands only, so groups nest one level deep, though RunGroup would follow
    // deeper ones.
    TDesignBand *Data = nullptr;
    std::vector<TDesignBand *> Headers;
    std::vector<TDesignBand *> Footers;
    std::vector<TEngineDataGroup> Details;
};

// A band laid out once: its objects placed from its top, and its height with what stretched.
struct TEngineBandCopy
{
    // Placing moves the objects out to the page, so a copy can be placed only once.
    std::vector<std::unique_ptr<TReportObject>> Objects;
    double Height = 0;
};

class TEngineRun
{
public:
    TEngineRun(TReportEngine &Engine, const std::vector<TReportDataSet *> &DataSets, TReport &Out)
        : FEngine(Engine)
        , FDataSets(DataSets)
        , FOut(Out)
    { }

    void RunPage(TDesignPage &Page);

private:
    TReportDataSet *DataSetNamed(const QString &Name) const;
    QString Evaluate(const QString &Text, const QString &Format, bool *FieldsEmpty = nullptr) const;
    bool Holds(const QString &Condition) const;
    bool Prints(const TDesignBand &Band) const { return Band.Visible && Holds(Band.PrintIf); }
    TEngineBandCopy LayOut(TDesignBand &Band, TReportDataSet *DataSet);
    void Place(TDesignBand &Band, TReportDataSet *DataSet);
    void PlaceCopy(TEngineBandCopy &Copy, double Top);
    void StartPage(bool First);
    void RunGroup(TEngineDataGroup &Group);

    TReportEngine &FEngine;
    const std::vector<TReportDataSet *> &FDataSets;
    TReport &FOut;
    TDesignPage *FPage = nullptr;
    // Borrowed from FOut, and null until the first StartPage; PlaceCopy writes to it without a
    // check.
    TReportPage *FOutPage = nullptr;
    std::vector<TDesignBand *> FTitles;
    std::vector<TDesignBand *> FPageHeaders;
    std::vector<TDesignBand *> FPageFooters;
    // Where the next band goes, where the page's own bands start and where the page footers begin.
    double FY = 0;
    // Equal to FY only while no other band has been placed on the page, which is how Place knows
    // that a further page would give no more room.
    double FContentTop = 0;
    double FBottom = 0;
};

// Null entries are passed over, the match is case sensitive, and of two sets with the same name
// the first one wins.
TReportDataSet *TEngineRun::DataSetNamed(const QString &Name) const
{
    if (Name.isEmpty())
        return nullptr;
    for (TReportDataSet *dataSet : FDataSets) {
        if (dataSet && dataSet->UserName() == Name)
            return dataSet;
    }
    return nullptr;
}

// Fills the text's expressions. [Page] stays for the placement, which knows the page; what is no
// expression of a known data set stays as written. FieldsEmpty tells whether the text shows fields and
// each of them came out empty.
QString TEngineRun::Evaluate(const QString &Text, const QString &Format, bool *FieldsEmpty) const
{
    if (FieldsEmpty)
        *FieldsEmpty = false;
    // Most of the scan's work is spared for plain text; FieldsEmpty is already false here, so
    // HideWhenEmpty does not remove a memo of fixed words.
    if (!Text.contains(u'['))
        return Text;
    bool anyField = false;
    bool anyFilled = false;
    QString out;
    out.reserve(Text.size());
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i < n) {
        const QChar c = Text.at(i);
        if (c != u'[') {
            out += c;
            ++i;
            continue;
        }
        if (Text.mid(i, 6) == QLatin1String("[Date]")) {
            out += Kalender::IDag().toString(QStringLiteral("dd-MM-yyyy"));
            i += 6;
            continue;
        }
        // [Set."Field"]
        const qsizetype dot = Text.indexOf(QLatin1String(".\""), i + 1);
        // In [Faktura."Type"] the bracket is at 0, the dot at 8 and the closing quote at 14: the
        // set name is the 7 characters from 1, the field the 4 from 10, and the scan goes on at
        // 16.
        const qsizetype close = dot < 0 ? -1 : Text.indexOf(QLatin1String("\"]"), dot + 2);
        const QString setName = dot < 0 ? QString() : Text.mid(i + 1, dot - i - 1);
        // The search for the dot may run past this bracket into a later expression. In "[Page]
        // [Faktura."Type"]" the name found from the first bracket contains "]", so just that
        // bracket is copied and the scan goes on one character later. That keeps [Page] whole and
        // still finds the real expression.
        if (close < 0 || setName.isEmpty() || setName.contains(u'[') || setName.contains(u']') || setName.contains(u'"')
            || Text.mid(dot + 2, close - dot - 2).contains(u'"')) {
            out += c;
            ++i;
            continue;
        }
        TReportDataSet *dataSet = DataSetNamed(setName);
        // An unknown set is not counted as a field, so a memo showing nothing else is not taken as
        // empty.
        if (!dataSet) {
            out += Text.mid(i, close + 2 - i);
            i = close + 2;
            continue;
        }
        const QString field = Text.mid(dot + 2, close - dot - 2);
        // The record is the set's current one, whichever band is being laid out: a detail band can
        // show its master's fields. The record count is not checked here, so Value is also asked
        // for record 0 of a set without records.
        const QString value = EngineValueText(dataSet->Value(field, dataSet->RecNo()), Format);
        anyField = true;
        // A zero amount has a text, such as "0,00", and so counts as filled.
        anyFilled = anyFilled || !value.trimmed().isEmpty();
        out += value;
        i = close + 2;
    }
    // A text without fields is not "empty", even when it is blank.
    if (FieldsEmpty)
        *FieldsEmpty = anyField && !anyFilled;
    return out;
}

// The two sides of an "=" or "<>" compared as texts, each with its expressions filled, trimmed and without the
// quotes around a constant; a condition without a comparison holds when its text is not blank.
bool TEngineRun::Holds(const QString &Condition) const
{
    // A view or band without a condition prints.
    if (Condition.trimmed().isEmpty())
        return true;
    // The comparison stands outside the expressions' brackets and the constants' quotes.
    qsizetype at = -1;
    // The split is found in the condition as written, before any field is filled, so an "=" inside
    // a field's value cannot be taken for the comparison. The first operator outside brackets and
    // quotes ends the search.
    qsizetype length = 0;
    int depth = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < Condition.size() && at < 0; ++i) {
        const QChar c = Condition.at(i);
        if (c == u'\'' && depth == 0)
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'[')
            ++depth;
        else if (c == u']' && depth > 0)
            --depth;
        else if (depth == 0 && (c == u'=' || Condition.mid(i, 2) == QLatin1String("<>"))) {
            at = i;
            length = c == u'=' ? 1 : 2;
        }
    }
    // Evaluated without a format, an amount compares in its plain form: 1234.5 is the text
    // "1234,5", and zero is "0", which is not blank. Trimming comes before the quotes are taken
    // off, so blanks inside a constant count, and '' compares equal to an empty field.
    const auto side = [this](const QString &Text) {
        QString value = Evaluate(Text.trimmed(), QString()).trimmed();
        if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\''))
            value = value.mid(1, value.size() - 2);
        return value;
    };
    if (at < 0)
        return !side(Condition).isEmpty();
    const bool equal = side(Condition.left(at)) == side(Condition.mid(at + length));
    return length == 2 ? !equal : equal;
}

// Builds the band's report objects from its views without placing them, so that the caller knows
// the height before it chooses a page. A band grows by its largest single stretch; views below a
// stretched one are not moved down.
TEngineBandCopy TEngineRun::LayOut(TDesignBand &Band, TReportDataSet *DataSet)
{
    TEngineBandCopy copy;
    double growth = 0;
    for (size_t i = 0; i < Band.Objects().size(); ++i) {
        TDesignObject &view = *Band.Objects()[i];
        // Called for hidden views too, and before the tests below, so the callback can still
        // change Visible, PrintIf or the contents.
        if (FEngine.OnBeforePrint)
            FEngine.OnBeforePrint(view, DataSet);
        if (!view.Visible || !Holds(view.PrintIf))
            continue;
        std::unique_ptr<TReportObject> object;
        // Each kind must give an object here, since the lines after the switch use it without a
        // check.
        switch (view.Kind()) {
        case TDesignObjectKind::Memo: {
            const auto &memo = static_cast<const TDesignMemo &>(view);
            auto text = std::make_unique<TReportText>();
            text->Bounds = memo.Bounds;
            bool fieldsEmpty = false;
            // The filled text goes into the new object only, so the memo keeps its expressions for
            // the next record.
            text->Text = Evaluate(memo.Text, memo.DisplayFormat, &fieldsEmpty);
            if (memo.HideWhenEmpty && fieldsEmpty)
                continue;
            // Line texts come with Windows line breaks; the page breaks its lines at line feeds.
            if (text->Text.contains(u'\r'))
                text->Text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
            text->FontName = memo.Font.Name;
            text->FontSize = memo.Font.Size;
            text->Bold = memo.Font.Bold;
            text->Italic = memo.Font.Italic;
            text->Underline = memo.Font.Underline;
            text->StrikeOut = memo.Font.StrikeOut;
            text->FontColour = memo.Font.Colour;
            text->HAlign = memo.HAlign;
            text->VAlign = memo.VAlign;
            text->WordWrap = memo.WordWrap;
            text->FrameLines = memo.FrameLines;
            text->FrameColour = memo.FrameColour;
            text->FrameWidth = memo.FrameWidth;
            text->FillColour = memo.FillColour;
            if (memo.Stretch) {
                // Measured with [Page] still unfilled, as the page is not chosen yet. The height
                // never falls below the designed one.
                const double height = std::max(memo.Bounds.height(), TReportPainter::TextHeight(*text));
                // A memo designed 18 high whose text needs 50 gives a growth of 32, so a band of
                // 20 becomes 52.
                growth = std::max(growth, height - memo.Bounds.height());
                text->Bounds.setHeight(height);
            }
            object = std::move(text);
            break;
        }
        case TDesignObjectKind::RichText: {
            const auto &rich = static_cast<const TDesignRichText &>(view);
            auto text = std::make_unique<TReportRichText>();
            text->Bounds = rich.Bounds;
            // Copied as it stands: bracket expressions in rich text are not filled, neither here
            // nor in PlaceCopy.
            text->Rtf = rich.Rtf;
            if (rich.Stretch && !rich.Rtf.isEmpty()) {
                const double height
                    = std::max(rich.Bounds.height(), TReportPainter::RichTextHeight(rich.Rtf, rich.Bounds.width()));
                growth = std::max(growth, height - rich.Bounds.height());
                text->Bounds.setHeight(height);
            }
            object = std::move(text);
            break;
        }
        case TDesignObjectKind::Picture: {
            const auto &picture = static_cast<const TDesignPicture &>(view);
            auto out = std::make_unique<TReportPicture>();
            out->Bounds = picture.Bounds;
            out->Picture = picture.Picture;
            out->KeepAspectRatio = picture.KeepAspectRatio;
            object = std::move(out);
            break;
        }
        case TDesignObjectKind::Line: {
            const auto &line = static_cast<const TDesignLine &>(view);
            auto out = std::make_unique<TReportLine>();
            out->Bounds = line.Bounds;
            out->Colour = line.Colour;
            out->FrameWidth = line.Width;
            object = std::move(out);
            break;
        }
        case TDesignObjectKind::Shape: {
            const auto &shape = static_cast<const TDesignShape &>(view);
            auto out = std::make_unique<TReportShape>();
            out->Bounds = shape.Bounds;
            out->FrameColour = shape.FrameColour;
            out->FrameWidth = shape.FrameWidth;
            out->FillColour = shape.FillColour;
            object = std::move(out);
            break;
        }
        }
        object->Name = view.Name;
        object->Tag = view.TagStr;
        copy.Objects.push_back(std::move(object));
    }
    copy.Height = Band.Height + growth;
    return copy;
}

void TEngineRun::PlaceCopy(TEngineBandCopy &Copy, double Top)
{
    // The page being filled is the last one added, so the count is its number from 1. It runs on
    // across design pages, which share one report.
    const int pageNo = FOut.PageCount();
    for (auto &object : Copy.Objects) {
        object->Bounds.translate(0, Top);
        if (object->Kind() == TReportObjectKind::Text) {
            auto &text = static_cast<TReportText &>(*object);
            text.Text = TReportPainter::PageText(text.Text, pageNo);
        }
        FOutPage->Adopt(std::move(object));
    }
}

void TEngineRun::Place(TDesignBand &Band, TReportDataSet *DataSet)
{
    // Tested before the layout, so a band left out takes no room, calls no OnBeforePrint and
    // starts no page.
    if (!Prints(Band))
        return;
    // Laid out once and kept across a page break, so OnBeforePrint is not called twice for the
    // same view and record.
    TEngineBandCopy copy = LayOut(Band, DataSet);
    // A band that does not fit goes on a new page, unless it is the first there: it cannot fit anywhere.
    if (FY + copy.Height > FBottom && FY > FContentTop)
        StartPage(false);
    PlaceCopy(copy, FY);
    FY += copy.Height;
}

// Adds a page, prints its fixed bands and sets the limits for Place. It places its bands directly,
// because Place compares with limits that are not yet set for this page and could call back into
// StartPage.
void TEngineRun::StartPage(bool First)
{
    FOutPage = FOut.AddPage(FPage->Orientation, FPage->Paper);
    const double height = FOutPage->PrintableSize().height();
    FY = 0;
    if (First) {
        for (TDesignBand *band : FTitles) {
            if (!Prints(*band))
                continue;
            TEngineBandCopy copy = LayOut(*band, nullptr);
            PlaceCopy(copy, FY);
            FY += copy.Height;
        }
    }
    for (TDesignBand *band : FPageHeaders) {
        if (!Prints(*band))
            continue;
        TEngineBandCopy copy = LayOut(*band, nullptr);
        PlaceCopy(copy, FY);
        FY += copy.Height;
    }
    // Footers are laid out first and placed afterwards, since their total height decides where the
    // first begins. They are filled as the page starts, so their fields show the record current
    // then. With a height of 1000 and footers of 30 and 20, FBottom is 950 and they go at 950 and
    // 980.
    std::vector<TEngineBandCopy> footers;
    double footerHeight = 0;
    for (TDesignBand *band : FPageFooters) {
        if (!Prints(*band))
            continue;
        footers.push_back(LayOut(*band, nullptr));
        footerHeight += footers.back().Height;
    }
    FBottom = height - footerHeight;
    double top = FBottom;
    for (TEngineBandCopy &copy : footers) {
        PlaceCopy(copy, top);
        top += copy.Height;
    }
    FContentTop = FY;
}

// Prints one group and, through recursion, the groups under each of its records. A group without a
// data band has a count of 0, so the loop is skipped and only its headers and footers print.
void TEngineRun::RunGroup(TEngineDataGroup &Group)
{
    TReportDataSet *dataSet = Group.Data ? DataSetNamed(Group.Data->DataSet) : nullptr;
    // A data band without a data set of its own prints once.
    const int count = !Group.Data ? 0 : dataSet ? dataSet->RecordCount() : 1;
    // A data band with Visible off takes its headers, footers and details with it. PrintIf is
    // tested per record in Place instead, and leaves out just the band: the details under that
    // record still run.
    if (Group.Data && (count <= 0 || !Group.Data->Visible))
        return;
    for (TDesignBand *header : Group.Headers)
        Place(*header, nullptr);
    for (int record = 0; record < count; ++record) {
        // Set before Place, so that PrintIf, the callback and the expressions all see this record.
        if (dataSet)
            dataSet->SetRecNo(record);
        Place(*Group.Data, dataSet);
        // The detail's record count is asked anew for each master record, so a detail set may
        // follow its master's current record.
        for (TEngineDataGroup &detail : Group.Details)
            RunGroup(detail);
    }
    // The record number stays on the last record after the loop, so a footer's fields show that
    // record.
    for (TDesignBand *footer : Group.Footers)
        Place(*footer, nullptr);
}

void TEngineRun::RunPage(TDesignPage &Page)
{
    FPage = &Page;
    // The run is used again for each design page; without clearing, the former page's titles, page
    // headers and footers would print here too.
    FTitles.clear();
    FPageHeaders.clear();
    FPageFooters.clear();
    std::vector<TDesignBand *> summaries;
    std::deque<TEngineDataGroup> groups;
    // Headers wait here until the next data band takes them. In the order Header, MasterData,
    // Header, DetailData, Footer, the second header and the footer both belong to the detail; a
    // master's own footer has to stand before its first detail band.
    std::vector<TDesignBand *> headers;
    TEngineDataGroup *master = nullptr;
    TEngineDataGroup *last = nullptr;
    for (const auto &owned : Page.Bands()) {
        TDesignBand *band = owned.get();
        switch (band->Kind) {
        case TBandKind::ReportTitle:
            FTitles.push_back(band);
            break;
        case TBandKind::PageHeader:
            FPageHeaders.push_back(band);
            break;
        case TBandKind::PageFooter:
            FPageFooters.push_back(band);
            break;
        case TBandKind::ReportSummary:
            summaries.push_back(band);
            break;
        case TBandKind::Header:
            headers.push_back(band);
            break;
        case TBandKind::DetailData:
            if (master) {
                master->Details.push_back({band, std::move(headers), {}, {}});
                headers.clear();
                // Taken anew after each push, because a growing vector may move its elements and
                // leave an older pointer dangling.
                last = &master->Details.back();
                break;
            }
            // A detail band without a master band over it prints as one.
            [[fallthrough]];
        case TBandKind::MasterData:
            groups.push_back({band, std::move(headers), {}, {}});
            // A moved-from vector has no promised contents, so it is emptied before it collects
            // again.
            headers.clear();
            master = last = &groups.back();
            break;
        case TBandKind::Footer:
            if (last)
                last->Footers.push_back(band);
            else
                groups.push_back({nullptr, {}, {band}, {}});
            break;
        }
    }
    // Headers that no data band follows print once, where they stand.
    if (!headers.empty())
        groups.push_back({nullptr, std::move(headers), {}, {}});

    // Runs before any group, so a design page gives at least one report page even when none of its
    // bands print.
    StartPage(true);
    for (TEngineDataGroup &group : groups)
        RunGroup(group);
    for (TDesignBand *summary : summaries)
        Place(*summary, nullptr);
}

} // namespace

void TReportEngine::SetDataSets(std::vector<TReportDataSet *> DataSets)
{
    // Only the pointers are kept: the data sets belong to the caller and must live through
    // Prepare.
    FDataSets = std::move(DataSets);
}

void TReportEngine::Prepare(TReportDesign &Design, TReport &Out)
{
    // Laid out apart from Out, which is replaced only at the end, so a run that throws leaves Out
    // as it was.
    TReport report;
    // Done before OnBeginDoc, so the callback and the title bands find each set at its first
    // record, not where an earlier run stopped.
    for (TReportDataSet *dataSet : FDataSets) {
        if (dataSet)
            dataSet->SetRecNo(0);
    }
    if (OnBeginDoc)
        OnBeginDoc();
    try {
        TEngineRun run(*this, FDataSets, report);
        for (const auto &page : Design.Pages())
            run.RunPage(*page);
    } catch (...) {
        // The end of the run puts back what its start changed in the design (logos, line texts), also when
        // the layout failed; its own failure then gives way to the first one.
        if (OnEndDoc) {
            try {
                OnEndDoc();
            } catch (...) { }
        }
        throw;
    }
    if (OnEndDoc)
        OnEndDoc();
    // The move replaces everything in Out, so its name, which serves as PDF title and print job
    // name, is carried over first.
    report.Name = Out.Name;
    Out = std::move(report);
}
