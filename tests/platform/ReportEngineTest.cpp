// A print template's design laid out into report pages: bands per record and per page, page breaks,
// stretching views, the expressions of memos, conditions of bands and views, and the run's events.

#include <functional>
#include <stdexcept>

#include <QDate>

#include <gtest/gtest.h>

#include "platform/Kalender.h"
#include "platform/Report.h"
#include "platform/ReportDesign.h"
#include "platform/ReportEngine.h"

namespace ReportEngineTest {

// A data set held in memory. Each row lists its values in the order of the field names, so a row
// needs as many values as there are fields.
class TRows : public TReportDataSet
{
public:
    TRows(QString Name, QStringList Fields, std::vector<std::vector<QVariant>> Rows)
        : FName(std::move(Name))
        , FFields(std::move(Fields))
        , FRows(std::move(Rows))
    { }

    QString UserName() const override { return FName; }
    QStringList Fields() const override { return FFields; }
    int RecordCount() const override { return int(FRows.size()); }
    QVariant Value(const QString &Field, int RecNo) override
    {
        // The name must match exactly, case included. An unknown field gives a marker text instead
        // of an empty value, so the tests can tell that the engine asked the data set from a
        // placeholder it left as written.
        const qsizetype column = FFields.indexOf(Field);
        if (column < 0)
            return QStringLiteral("<?>");
        // A record number outside the rows throws instead of reading past them, which makes an
        // engine that runs beyond the last record fail the test.
        return FRows.at(size_t(RecNo)).at(size_t(column));
    }

private:
    QString FName;
    QStringList FFields;
    std::vector<std::vector<QVariant>> FRows;
};

// The band owns the memo; the pointer returned is for setting more properties. The default bounds
// are 18 units high, so they fit the bands of 20 units and more used here.
TDesignMemo *AddMemo(TDesignBand &Band, const QString &Text, QRectF Bounds = QRectF(0, 0, 200, 18))
{
    auto *memo = Band.Add<TDesignMemo>();
    // The memo is already in the band when its objects are counted, so the first one becomes
    // Memo1.
    memo->Name = QStringLiteral("Memo%1").arg(Band.Objects().size());
    memo->Text = Text;
    memo->Bounds = Bounds;
    return memo;
}

// Without a data set name the band belongs to no set, and a data band of that sort is printed
// once.
TDesignBand *AddBand(TDesignPage &Page, TBandKind Kind, double Height, const QString &DataSet = {})
{
    TDesignBand *band = Page.AddBand(Kind);
    band->Height = Height;
    band->DataSet = DataSet;
    return band;
}

// A copy of what a test compares, so it does not depend on the page's objects staying alive.
struct TPlaced
{
    QString Text;
    QRectF Bounds;
};

// Gives the plain texts of a page from top to bottom, whatever order the engine placed them in.
// Rich texts are left out, and tests that need them go through the objects themselves.
std::vector<TPlaced> TextsOf(const TReportPage &Page)
{
    std::vector<TPlaced> texts;
    for (const auto &object : Page.Objects()) {
        if (object->Kind() == TReportObjectKind::Text)
            texts.push_back({static_cast<const TReportText &>(*object).Text, object->Bounds});
    }
    // Stable, so that texts with the same top keep the order in which they were placed. The
    // stretch test has two memos side by side at 5 and relies on it.
    std::stable_sort(
        texts.begin(), texts.end(), [](const TPlaced &A, const TPlaced &B) { return A.Bounds.top() < B.Bounds.top(); });
    return texts;
}

QStringList TextList(const TReportPage &Page)
{
    QStringList texts;
    for (const TPlaced &placed : TextsOf(Page))
        texts << placed.Text;
    return texts;
}

// Lists compared as one text, so that a failure shows them.
std::string Joined(const QStringList &List)
{
    return List.join(QStringLiteral(" | ")).toStdString();
}

// Runs one layout with a fresh engine. The data sets are passed as plain pointers and stay the
// caller's, so they must live until Prepare returns; the report is used after the engine is gone.
TReport LaidOut(TReportDesign &Design, std::vector<TReportDataSet *> DataSets = {})
{
    TReportEngine engine;
    engine.SetDataSets(std::move(DataSets));
    TReport report;
    engine.Prepare(Design, report);
    return report;
}

TRows Items(int Count)
{
    std::vector<std::vector<QVariant>> rows;
    // Prices from 1234.5 upwards have both thousands and decimals, so a number format shows its
    // two separators.
    for (int i = 1; i <= Count; ++i)
        rows.push_back({i, 1000.0 * i + 234.5});
    return TRows(QStringLiteral("Vare"), {QStringLiteral("Varenr."), QStringLiteral("Pris")}, rows);
}

TEST(ReportEngineLayout, PrintsTheDataBandOncePerRecordBetweenItsHeaderAndFooter)
{
    TReportDesign design;
    TDesignPage *page = design.AddPage();
    AddMemo(*AddBand(*page, TBandKind::ReportTitle, 40), QStringLiteral("Vareliste"));
    AddMemo(*AddBand(*page, TBandKind::Header, 20), QStringLiteral("Nr. Pris"));
    TDesignBand *data = AddBand(*page, TBandKind::MasterData, 25, QStringLiteral("Vare"));
    // One format serves the whole memo but shapes the price only: the item number is an integer
    // and stays 1, while 1234.5 becomes 1.234,50.
    AddMemo(*data, QStringLiteral("[Vare.\"Varenr.\"] [Vare.\"Pris\"]"))->DisplayFormat = QStringLiteral("%2.2n");
    AddMemo(*AddBand(*page, TBandKind::Footer, 20), QStringLiteral("Ialt"));
    AddMemo(*AddBand(*page, TBandKind::ReportSummary, 20), QStringLiteral("Slut"));

    TRows items = Items(3);
    const TReport report = LaidOut(design, {&items});

    ASSERT_EQ(report.PageCount(), 1);
    const std::vector<TPlaced> texts = TextsOf(report.Page(0));
    QStringList shown;
    std::vector<double> tops;
    for (const TPlaced &placed : texts) {
        shown << placed.Text;
        tops.push_back(placed.Bounds.top());
    }
    EXPECT_EQ(
        Joined(shown), Joined({"Vareliste", "Nr. Pris", "1 1.234,50", "2 2.234,50", "3 3.234,50", "Ialt", "Slut"}));
    // Each band begins where the one before ends: the title is 40 high and the header 20, so the
    // records start at 60 and follow 25 apart. After the third, 110 + 25 = 135 is the footer, and
    // 20 further down comes the summary.
    EXPECT_EQ(tops, std::vector<double>({0, 40, 60, 85, 110, 135, 155}));
}

// Twenty records of 100 units spread over three pages, with the page header on top and the page
// footer at the bottom edge of each, also on the last page, which is not full.
TEST(ReportEngineLayout, StartsANewPageForABandThatDoesNotFitWithHeaderAndFooterOnEach)
{
    TReportDesign design;
    TDesignPage *page = design.AddPage();
    AddMemo(*AddBand(*page, TBandKind::PageHeader, 30), QStringLiteral("Side [Page]"));
    AddMemo(*AddBand(*page, TBandKind::PageFooter, 30), QStringLiteral("Fod [Page]"));
    AddMemo(*AddBand(*page, TBandKind::MasterData, 100, QStringLiteral("Vare")), QStringLiteral("[Vare.\"Varenr.\"]"));

    TRows items = Items(20);
    const TReport report = LaidOut(design, {&items});

    // A4 portrait leaves 1047 units: 987 between header and footer, nine records.
    ASSERT_EQ(report.PageCount(), 3);
    // Counts on across the pages, so a record lost or repeated at a page break is found.
    int record = 0;
    for (int p = 0; p < report.PageCount(); ++p) {
        const std::vector<TPlaced> texts = TextsOf(report.Page(p));
        const double height = report.Page(p).PrintableSize().height();
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts.front().Text, QStringLiteral("Side %1").arg(p + 1));
        EXPECT_EQ(texts.front().Bounds.top(), 0);
        EXPECT_EQ(texts.back().Text, QStringLiteral("Fod %1").arg(p + 1));
        EXPECT_DOUBLE_EQ(texts.back().Bounds.top(), height - 30);
        // The first and last texts are the header and footer; those between are the records.
        for (size_t i = 1; i + 1 < texts.size(); ++i) {
            EXPECT_EQ(texts[i].Text, QString::number(++record));
            EXPECT_LE(texts[i].Bounds.top() + 100, height - 30) << "record " << record << " runs into the footer";
        }
        // Nine on each of the first two pages leave 20 - 18 = 2 for the third.
        EXPECT_EQ(texts.size() - 2, p < 2 ? 9u : 2u);
    }
    EXPECT_EQ(record, 20);
}

// The same design is laid out twice, without and with stretching, so the growth can be measured
// against fixed positions instead of exact text heights, which depend on the font.
TEST(ReportEngineLayout, AStretchingViewGrowsWithItsTextAndPushesTheNextBandDown)
{
    const QString longText = QStringLiteral("En tekst der er alt for lang til en linie i sit felt, "
                                            "og som derfor brydes over flere linier, der alle skal kunne læses.");
    const QString rtf = QStringLiteral("{\\rtf1\\ansi Første\\par Anden\\par Tredje\\par Fjerde\\par Femte\\par }");
    for (const bool stretch : {false, true}) {
        TReportDesign design;
        TDesignPage *page = design.AddPage();
        TDesignBand *band = AddBand(*page, TBandKind::ReportTitle, 30);
        TDesignMemo *memo = AddMemo(*band, longText, QRectF(10, 5, 120, 20));
        memo->Stretch = stretch;
        AddMemo(*band, QStringLiteral("fast"), QRectF(200, 5, 100, 20));
        // This data band has no data set, so it is printed once, straight below the title band.
        TDesignBand *lines = AddBand(*page, TBandKind::MasterData, 30);
        auto *rich = lines->Add<TDesignRichText>();
        rich->Bounds = QRectF(0, 0, 300, 20);
        rich->Rtf = rtf;
        rich->Stretch = stretch;
        AddMemo(*AddBand(*page, TBandKind::ReportSummary, 20), QStringLiteral("under"));

        const TReport report = LaidOut(design);
        ASSERT_EQ(report.PageCount(), 1);
        const std::vector<TPlaced> texts = TextsOf(report.Page(0));
        ASSERT_EQ(texts.size(), 3u);
        const TReportRichText *placedRich = nullptr;
        // TextsOf gives plain texts only, so the rich text is looked up among the page's objects.
        for (const auto &object : report.Page(0).Objects()) {
            if (object->Kind() == TReportObjectKind::RichText)
                placedRich = static_cast<const TReportRichText *>(object.get());
        }
        ASSERT_NE(placedRich, nullptr);
        EXPECT_EQ(placedRich->Rtf, rtf);
        if (!stretch) {
            EXPECT_EQ(texts[0].Bounds.height(), 20);
            EXPECT_EQ(placedRich->Bounds, QRectF(0, 30, 300, 20));
            // Without stretching the two bands keep their 30 units each, though the texts do not
            // fit their views.
            EXPECT_EQ(texts[2].Bounds.top(), 60);
            continue;
        }
        // Four lines and more of ten points, and five paragraphs.
        const double memoGrowth = texts[0].Bounds.height() - 20;
        EXPECT_GT(texts[0].Bounds.height(), 4 * 13);
        EXPECT_EQ(texts[1].Bounds.height(), 20) << "a view that does not stretch keeps its height";
        EXPECT_DOUBLE_EQ(placedRich->Bounds.top(), 30 + memoGrowth);
        EXPECT_GT(placedRich->Bounds.height(), 5 * 13);
        // Both growths add up. Were the memo 70 high and the rich text 80, the rich text would
        // start at 30 + 50 = 80 and the last band at 30 + 50 + 30 + 60 = 170.
        EXPECT_DOUBLE_EQ(texts[2].Bounds.top(), 30 + memoGrowth + 30 + placedRich->Bounds.height() - 20);
    }
}

// Three groups on one page: a master with details, a master whose set has no records, and a band
// without a set.
TEST(ReportEngineLayout, RunsDetailsUnderEachMasterRecordAndLeavesOutEmptyDataSets)
{
    TReportDesign design;
    TDesignPage *page = design.AddPage();
    AddMemo(*AddBand(*page, TBandKind::MasterData, 20, QStringLiteral("Faktura")), QStringLiteral("F[Faktura.\"Nr\"]"));
    AddMemo(*AddBand(*page, TBandKind::DetailData, 20, QStringLiteral("Linie")), QStringLiteral("L[Linie.\"Nr\"]"));
    // This header and the footer below belong to the data band between them. That band's set is
    // empty, so all three are left out and take up no room.
    AddMemo(*AddBand(*page, TBandKind::Header, 20), QStringLiteral("Ingen overskrift"));
    AddMemo(*AddBand(*page, TBandKind::MasterData, 20, QStringLiteral("Tom")), QStringLiteral("ingen"));
    AddMemo(*AddBand(*page, TBandKind::Footer, 20), QStringLiteral("Ingen fod"));
    AddMemo(*AddBand(*page, TBandKind::MasterData, 20), QStringLiteral("en gang"));

    TRows invoices(QStringLiteral("Faktura"), {QStringLiteral("Nr")}, {{1}, {2}});
    TRows lines(QStringLiteral("Linie"), {QStringLiteral("Nr")}, {{1}, {2}, {3}});
    TRows empty(QStringLiteral("Tom"), {QStringLiteral("Nr")}, {});
    const TReport report = LaidOut(design, {&invoices, &lines, &empty});

    ASSERT_EQ(report.PageCount(), 1);
    // The details start again from their first record under each master: L1 to L3 follow F1 and
    // then F2.
    EXPECT_EQ(Joined(TextList(report.Page(0))), Joined({"F1", "L1", "L2", "L3", "F2", "L1", "L2", "L3", "en gang"}));
}

// Puts one memo at a time in a title band, which has no data set of its own, so the fields are
// read from the only record of the customer set.
TEST(ReportEngineExpressions, FillsFieldsOfTheCurrentRecordAndLeavesTheRestAsWritten)
{
    struct TCase
    {
        const char *Text;
        const char *Format;
        QString Shown;
    };
    // Without a format a number gets a decimal comma but no thousands separator, a date is written
    // day first and an empty date gives an empty text. Line breaks of either kind become a single
    // newline. The name of the data set must match in case, the field must stand in quotes and the
    // bracket must be closed, or the text stays as written. With doubled brackets the inner pair
    // is the field and the outer pair remains.
    const TCase cases[] = {
        {"[Kunde.\"Navn\"]", "", QStringLiteral("Åse Hansen")},
        {"Kære [Kunde.\"Navn\"], Deres saldo er [Kunde.\"Saldo\"] kr.", "%2.2n",
            QStringLiteral("Kære Åse Hansen, Deres saldo er -1.234,50 kr.")},
        {"[Kunde.\"Saldo\"]", "", QStringLiteral("-1234,5")},
        {"[Kunde.\"Rente\"]", "%2.2n", QStringLiteral("0,26")},
        {"[Kunde.\"Rente\"]", "%.1f", QStringLiteral("0,3")},
        {"[Kunde.\"Dage\"]", "", QStringLiteral("8")},
        {"[Kunde.\"Tekst\"]", "", QStringLiteral("Første linie\nAnden\ntredje")},
        {"[Kunde.\"Dato\"]", "", QStringLiteral("05-03-2026")},
        {"[Kunde.\"Tom dato\"]", "", QString()},
        // The field name as written, case and full stops included: the data set answers for it.
        {"[Kunde.\"navn\"]", "", QStringLiteral("<?>")},
        {"[Ukendt.\"Navn\"]", "", QStringLiteral("[Ukendt.\"Navn\"]")},
        {"[kunde.\"Navn\"]", "", QStringLiteral("[kunde.\"Navn\"]")},
        {"[Kunde.Navn]", "", QStringLiteral("[Kunde.Navn]")},
        {"[Kunde.\"Navn\"", "", QStringLiteral("[Kunde.\"Navn\"")},
        {"[[Kunde.\"Navn\"]]", "", QStringLiteral("[Åse Hansen]")},
        {"Side [Page]", "", QStringLiteral("Side 1")},
        {"[Date]", "", Kalender::IDag().toString(QStringLiteral("dd-MM-yyyy"))},
    };
    TRows customers(QStringLiteral("Kunde"),
        {QStringLiteral("Navn"), QStringLiteral("Saldo"), QStringLiteral("Rente"), QStringLiteral("Dage"),
            QStringLiteral("Dato"), QStringLiteral("Tom dato"), QStringLiteral("Tekst")},
        {{QStringLiteral("Åse Hansen"), -1234.5, 0.26, 8, QDate(2026, 3, 5), QDate(),
            QStringLiteral("Første linie\r\nAnden\rtredje")}});
    for (const TCase &c : cases) {
        TReportDesign design;
        TDesignMemo *memo = AddMemo(*AddBand(*design.AddPage(), TBandKind::ReportTitle, 20), QString::fromUtf8(c.Text));
        memo->DisplayFormat = QString::fromLatin1(c.Format);
        const TReport report = LaidOut(design, {&customers});
        ASSERT_EQ(report.PageCount(), 1);
        // value(0) gives an empty text when the list is empty, so the empty date needs no case of
        // its own.
        EXPECT_EQ(TextList(report.Page(0)).value(0).toStdString(), c.Shown.toStdString()) << c.Text;
    }
}

// Fixed words such as "Att.:" do not count as content; only the values of the fields decide.
TEST(ReportEngineExpressions, AMemoHiddenWhenEmptyIsLeftOutOnlyWhenAllItsFieldsAreEmpty)
{
    struct TCase
    {
        const char *Text;
        bool Hide;
        bool Shown;
    };
    // A field holding only blanks counts as empty. With two fields, one that has a value is enough
    // to keep the memo.
    const TCase cases[] = {
        {"Att.: [Kunde.\"Attention\"]", true, false},
        {"Att.: [Kunde.\"Blank\"]", true, false},
        {"Att.: [Kunde.\"Navn\"]", true, true},
        {"[Kunde.\"Attention\"] [Kunde.\"Navn\"]", true, true},
        {"Att.: [Kunde.\"Attention\"]", false, true},
        // Without a field there is nothing to be empty; an unknown set shows as written.
        {"Att.:", true, true},
        {"Att.: [Ukendt.\"Attention\"]", true, true},
    };
    TRows customers(QStringLiteral("Kunde"),
        {QStringLiteral("Navn"), QStringLiteral("Attention"), QStringLiteral("Blank")},
        {{QStringLiteral("Åse Hansen"), QString(), QStringLiteral("  ")}});
    for (const TCase &c : cases) {
        TReportDesign design;
        TDesignPage *page = design.AddPage();
        TDesignBand *band = AddBand(*page, TBandKind::PageHeader, 40);
        // This memo is printed in each case, so the page shows two texts when the memo under test
        // is there and one when it is hidden.
        AddMemo(*band, QStringLiteral("[Kunde.\"Navn\"]"));
        AddMemo(*band, QString::fromUtf8(c.Text), QRectF(0, 20, 200, 18))->HideWhenEmpty = c.Hide;
        const TReport report = LaidOut(design, {&customers});
        ASSERT_EQ(report.PageCount(), 1);
        EXPECT_EQ(TextList(report.Page(0)).size(), c.Shown ? 2 : 1)
            << c.Text << " " << Joined(TextList(report.Page(0)));
    }
}

// A band and a view under a condition print while it holds: a comparison of texts, or a text not blank.
TEST(ReportEngineExpressions, ABandAndAViewUnderAConditionPrintOnlyWhileItHolds)
{
    struct TCase
    {
        const char *Condition;
        const char *Type;
        bool Holds;
    };
    // The text compared with may stand in single quotes or without, and blanks around the
    // condition don't matter. A condition without an operator holds when its text is more than
    // blanks. An empty condition sets no limit.
    const TCase cases[] = {
        {"[Faktura.\"Type\"] <> 'Kreditnota'", "Faktura", true},
        {"[Faktura.\"Type\"] <> 'Kreditnota'", "Kreditnota", false},
        {" [Faktura.\"Type\"]='Faktura' ", "Faktura", true},
        {"[Faktura.\"Type\"] = Faktura", "Kreditnota", false},
        {"[Faktura.\"Type\"]", "Faktura", true},
        {"[Faktura.\"Type\"]", " ", false},
        {"", "Kreditnota", true},
    };
    for (const TCase &c : cases) {
        TRows faktura(QStringLiteral("Faktura"), {QStringLiteral("Type")}, {{QString::fromUtf8(c.Type)}});
        TReportDesign design;
        TDesignPage *page = design.AddPage();
        TDesignBand *hoved = AddBand(*page, TBandKind::PageHeader, 40);
        AddMemo(*hoved, QStringLiteral("Hoved"));
        // The condition is set on the memo here and on the whole band below, so each case tests
        // both. The memo beside it has none and shows that the header itself is still printed.
        AddMemo(*hoved, QStringLiteral("Betales senest"), QRectF(0, 20, 200, 18))->PrintIf
            = QString::fromUtf8(c.Condition);
        TDesignBand *kort = AddBand(*page, TBandKind::ReportSummary, 20);
        kort->PrintIf = QString::fromUtf8(c.Condition);
        AddMemo(*kort, QStringLiteral("INDBETALINGSKORT"));
        const TReport report = LaidOut(design, {&faktura});
        ASSERT_EQ(report.PageCount(), 1);
        const QStringList vist = TextList(report.Page(0));
        EXPECT_EQ(vist,
            c.Holds ? QStringList(
                {QStringLiteral("Hoved"), QStringLiteral("Betales senest"), QStringLiteral("INDBETALINGSKORT")})
                    : QStringList({QStringLiteral("Hoved")}))
            << c.Condition << " with " << c.Type << ": " << Joined(vist);
    }
}

// Notes each event of a run as text. The handlers also change the views, to show that a change
// made just before printing reaches the page and that one made at the end does not.
TEST(ReportEngineEvents, BeginBeforeEachViewAndEndInOrderWithTheViewsChangesShown)
{
    TReportDesign design;
    TDesignPage *page = design.AddPage();
    AddMemo(*AddBand(*page, TBandKind::PageHeader, 20), QStringLiteral("Hoved"))->Name = QStringLiteral("Hoved");
    TDesignBand *data = AddBand(*page, TBandKind::MasterData, 20, QStringLiteral("Vare"));
    AddMemo(*data, QStringLiteral("[Vare.\"Varenr.\"]"))->Name = QStringLiteral("Linie");
    auto *rich = data->Add<TDesignRichText>();
    rich->Name = QStringLiteral("Tekst");
    rich->TagStr = QStringLiteral("RTF");
    rich->Bounds = QRectF(220, 0, 200, 18);
    rich->Stretch = false;

    TRows items = Items(2);
    TReportEngine engine;
    engine.SetDataSets({&items});
    QStringList events;
    engine.OnBeginDoc = [&] { events << QStringLiteral("begin"); };
    engine.OnEndDoc = [&] {
        events << QStringLiteral("end");
        // Clears the design's view after the layout. The report must hold its own copy of the
        // text, as the checks at the end show.
        rich->Rtf.clear();
    };
    engine.OnBeforePrint = [&](TDesignObject &View, TReportDataSet *DataSet) {
        // A view on a band without a data set comes with a null pointer, noted as "-" and -1.
        // Record numbers count from 0.
        events << QStringLiteral("%1 %2 %3")
                      .arg(View.Name, DataSet ? DataSet->UserName() : QStringLiteral("-"))
                      .arg(DataSet ? DataSet->RecNo() : -1);
        // The view is the design's own object, changed anew for each record, so the two placed
        // texts must differ by record number.
        if (View.TagStr == QLatin1String("RTF") && DataSet)
            static_cast<TDesignRichText &>(View).Rtf = QStringLiteral("{\\rtf1 linie %1}").arg(DataSet->RecNo());
        // The event comes before the expressions are filled in, so the [Page] written here is
        // replaced too and the second record reads "ændret på side 1". The view of this name lies
        // on the data band, where a data set is given.
        if (View.Name == QLatin1String("Linie") && DataSet->RecNo() == 1)
            static_cast<TDesignMemo &>(View).Text = QStringLiteral("ændret på side [Page]");
    };
    TReport report;
    engine.Prepare(design, report);

    // Views come in the order of their bands and, within a band, in the order they were added,
    // once per record.
    EXPECT_EQ(Joined(events),
        Joined({"begin", "Hoved - -1", "Linie Vare 0", "Tekst Vare 0", "Linie Vare 1", "Tekst Vare 1", "end"}));
    ASSERT_EQ(report.PageCount(), 1);
    EXPECT_EQ(Joined(TextList(report.Page(0))), Joined({"Hoved", "1", "ændret på side 1"}));
    QStringList rtf;
    for (const auto &object : report.Page(0).Objects()) {
        if (object->Kind() == TReportObjectKind::RichText)
            rtf << static_cast<const TReportRichText &>(*object).Rtf;
    }
    EXPECT_EQ(Joined(rtf), Joined({"{\\rtf1 linie 0}", "{\\rtf1 linie 1}"}));
    EXPECT_TRUE(rich->Rtf.isEmpty());
}

TEST(ReportEngineEvents, AFailingLayoutStillEndsTheRunAndLeavesTheOldPages)
{
    TReportDesign design;
    AddMemo(*AddBand(*design.AddPage(), TBandKind::MasterData, 20), QStringLiteral("x"));
    TReport report;
    report.AddPage(TReportOrientation::Portrait);
    TReportEngine engine;
    bool ended = false;
    engine.OnEndDoc = [&] { ended = true; };
    // The first view to be printed throws, which is after the run has begun and before any band is
    // finished.
    engine.OnBeforePrint = [](TDesignObject &, TReportDataSet *) { throw std::runtime_error("logo"); };
    // Prepare lets the handler's exception through to its caller, but OnEndDoc is still called, so
    // cleanup placed there is done.
    EXPECT_THROW(engine.Prepare(design, report), std::runtime_error);
    EXPECT_TRUE(ended);
    EXPECT_EQ(report.PageCount(), 1);

    // An empty design lays out no page; a page without bands one empty page.
    TReportDesign empty;
    TReportEngine().Prepare(empty, report);
    // A successful layout replaces the report's pages even when it yields none, so the page from
    // before is gone.
    EXPECT_EQ(report.PageCount(), 0);
    // The same design now has a page and is laid out again; landscape shows that the page printed
    // takes its orientation from the design.
    empty.AddPage()->Orientation = TReportOrientation::Landscape;
    TReportEngine().Prepare(empty, report);
    ASSERT_EQ(report.PageCount(), 1);
    EXPECT_EQ(report.Page(0).Orientation(), TReportOrientation::Landscape);
}

} // namespace ReportEngineTest
