// A print template of 200 views read from its stored XML and laid out over an invoice of 50 lines, as every
// preview, print and PDF of an invoice starts. The target is 50 ms.

#include <vector>

#include <QDate>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "platform/Report.h"
#include "platform/ReportDesign.h"
#include "platform/ReportEngine.h"

namespace SkabelonLayoutBench {

// Builds a template in code, saves it to XML once, and then times reading that XML and preparing a
// report from it. SkabelonXml fills the bands until exactly kViews views exist, and the benchmark
// checks the loaded design against the same constant. TBenchRows supplies computed rows under two
// names, one set for the line band and one with a single record for the fields of the other bands,
// so no database or server takes part.
constexpr int kViews = 200;
constexpr int kLines = 50;

class TBenchRows : public TReportDataSet
{
public:
    TBenchRows(QString Name, int Count)
        : FName(std::move(Name))
        , FCount(Count)
    { }

    QString UserName() const override { return FName; }
    QStringList Fields() const override
    {
        return {QStringLiteral("Tekst"), QStringLiteral("Antal"), QStringLiteral("Pris"), QStringLiteral("Dato")};
    }
    int RecordCount() const override { return FCount; }
    QVariant Value(const QString &Field, int RecNo) override
    {
        // RecNo counts from 0: record 0 gives quantity 1 and price 1234.5, record 31 gives
        // quantity 32 and the date 1 June 2026. A field name not tested here gets the text.
        if (Field == QLatin1String("Antal"))
            return RecNo + 1;
        if (Field == QLatin1String("Pris"))
            return 1234.5 * (RecNo + 1);
        if (Field == QLatin1String("Dato"))
            return QDate(2026, 5, 1).addDays(RecNo);
        return QStringLiteral("Brænde, kløvet og tørret, leveret ved vejen %1").arg(RecNo);
    }

private:
    QString FName;
    int FCount;
};

// An invoice's bands: head and totals of many fields, and a line band with memos, a rich text and a rule.
QByteArray SkabelonXml()
{
    TReportDesign design;
    TDesignPage *page = design.AddPage();
    TDesignBand *title = page->AddBand(TBandKind::ReportTitle);
    title->Height = 300;
    TDesignBand *header = page->AddBand(TBandKind::PageHeader);
    header->Height = 40;
    TDesignBand *lines = page->AddBand(TBandKind::MasterData);
    lines->Height = 22;
    // The same name is given to the 50-record set in the benchmark and used in the memos'
    // expressions, so change them together.
    lines->DataSet = QStringLiteral("Fakturalinie");
    TDesignBand *summary = page->AddBand(TBandKind::ReportSummary);
    summary->Height = 200;
    TDesignBand *footer = page->AddBand(TBandKind::PageFooter);
    footer->Height = 30;

    int views = 0;
    const auto memo = [&views](TDesignBand *Band, const QString &Text, QRectF Bounds) {
        auto *m = Band->Add<TDesignMemo>();
        m->Name = QStringLiteral("Memo%1").arg(++views);
        m->Text = Text;
        m->Bounds = Bounds;
        m->DisplayFormat = QStringLiteral("%2.2n");
        return m;
    };
    memo(lines, QStringLiteral("[Fakturalinie.\"Antal\"]"), QRectF(0, 2, 40, 18));
    memo(lines, QStringLiteral("[Fakturalinie.\"Dato\"]"), QRectF(360, 2, 80, 18));
    memo(lines, QStringLiteral("[Fakturalinie.\"Pris\"]"), QRectF(440, 2, 90, 18))->HAlign
        = TReportText::THAlign::Right;
    memo(lines, QStringLiteral("[Fakturalinie.\"Tekst\"]"), QRectF(40, 2, 320, 18))->Stretch = true;
    auto *rich = lines->Add<TDesignRichText>();
    rich->TagStr = QStringLiteral("RTF");
    rich->Bounds = QRectF(540, 2, 150, 18);
    rich->Rtf = QStringLiteral("{\\rtf1\\ansi {\\b Linie} tekst\\par}");
    auto *rule = lines->Add<TDesignLine>();
    rule->Bounds = QRectF(0, 21, 690, 0);
    // The rich text and the rule do not go through memo, which does the counting, so they are
    // added by hand: 4 memos and these 2 make 6.
    views += 2;
    // Runs from 6 views to 180, so i goes from 0 to 173; every third field goes to the summary,
    // the rest to the title. Fields lie six to a row and start over after 12 rows: field 71 is at
    // (575, 220), field 72 at (0, 0) again.
    for (int i = 0; views < kViews - 20; ++i) {
        TDesignBand *band = i % 3 == 0 ? summary : title;
        memo(band, QStringLiteral("Felt %1: [Faktura.\"Pris\"]").arg(i),
            QRectF((i % 6) * 115, (i / 6 % 12) * 20, 110, 18));
    }
    // Ten views for the header and then ten for the footer. The position is worked out before memo
    // raises the count, so view 180 starts at x 0 and view 189 at 621.
    while (views < kViews - 10)
        memo(header, QStringLiteral("Side [Page] den [Date]"), QRectF((views % 10) * 69, 5, 68, 18));
    while (views < kViews)
        memo(footer, QStringLiteral("Fod [Faktura.\"Tekst\"]"), QRectF((views % 10) * 69, 5, 68, 18))->WordWrap = false;
    return design.SaveToXml();
}

void BM_SkabelonIndlaestOgLagtUd(benchmark::State &State)
{
    const QByteArray xml = SkabelonXml();
    TBenchRows lines(QStringLiteral("Fakturalinie"), kLines);
    TBenchRows head(QStringLiteral("Faktura"), 1);
    for (auto _ : State) {
        // Design, engine and report are new in each round, so nothing read or laid out earlier is
        // reused. The data sets are passed as pointers and must outlive the engine.
        TReportDesign design;
        design.LoadFromXml(xml);
        TReportEngine engine;
        engine.SetDataSets({&lines, &head});
        TReport report;
        engine.Prepare(design, report);
        benchmark::DoNotOptimize(report.PageCount());
        // Guards against timing a template that lost views on the way through XML or gave no page.
        if (design.AllObjects().size() != size_t(kViews) || report.PageCount() < 1) {
            State.SkipWithError("the template did not lay out its 200 views");
            return;
        }
    }
}
BENCHMARK(BM_SkabelonIndlaestOgLagtUd)->Iterations(q27bench::Gentagelser(50))->Unit(benchmark::kMillisecond);

} // namespace SkabelonLayoutBench
