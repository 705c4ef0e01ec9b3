// The chart control: labels taken position by position from the first series that gives one, bar series
// side by side in one bar series of Qt Charts, a line broken at its empty points, the fixed and the
// automatic value axis, hidden value labels, and a redraw that replaces what was drawn before.

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

#include "controls/KOVChart.h"

namespace KOVChartTest {

QList<QAbstractSeries *> Serier(const TKOVChart &Chart)
{
    return Chart.chart()->series();
}

// Gives null both when the chart has no vertical axis and when the first one is of another type,
// so a test can assert on the pointer before it reads the range.
QValueAxis *VaerdiAkse(const TKOVChart &Chart)
{
    const auto akser = Chart.chart()->axes(Qt::Vertical);
    return akser.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(akser.first());
}

// Two bar series with a line over them, as the operating-credit graph draws its months.
void FyldMaaneder(TKOVChart &Chart)
{
    // The line is added first, so the series are numbered 0 for the line, 1 for A and 2 for B; the
    // tests reach B as Serie(2).
    TKOVChartSerie *linie = Chart.AddSerie(TKOVChartSerieType::Linie, QStringLiteral("Max træk"), Qt::black);
    linie->SetPenBredde(2);
    linie->SetPunktStoerrelse(4);
    linie->SetPunkterVist(true);
    TKOVChartSerie *a = Chart.AddSerie(TKOVChartSerieType::Soejle, QStringLiteral("A"), Qt::blue);
    TKOVChartSerie *b = Chart.AddSerie(TKOVChartSerieType::Soejle, QStringLiteral("B"), Qt::green);
    a->Add(-100, QStringLiteral("Primo"));
    b->Add(-50);
    // AddTom uses up a position without giving it a value. The line's next Add therefore lands on
    // position 1, in step with the bars' "Jan".
    linie->AddTom();
    a->Add(-300, QStringLiteral("Jan"));
    // A was added before B and has a label here, so "Jan" is the one used. The line comes before
    // both but gives no labels.
    b->Add(-200, QStringLiteral("ignored"));
    linie->Add(-500);
    a->Add(-250, QStringLiteral("Feb"));
    b->Add(0, QString(), Qt::gray);
    linie->Add(-500);
}

TEST(KOVChartTest, LabelsComeFromTheFirstSeriesThatGivesOneAtEachPosition)
{
    TKOVChart chart;
    FyldMaaneder(chart);
    EXPECT_EQ(chart.Positioner(), 3);
    EXPECT_EQ(chart.Kategorier(), QStringList({QStringLiteral("Primo"), QStringLiteral("Jan"), QStringLiteral("Feb")}));
    EXPECT_EQ(chart.Serie(2)->PunktetsFarve(2), QColor(Qt::gray)) << "a point's own colour wins";
    // This point was added without a colour and falls back on that of its series.
    EXPECT_EQ(chart.Serie(2)->PunktetsFarve(0), QColor(Qt::green));
    EXPECT_EQ(chart.FindSerie(QStringLiteral("B")), chart.Serie(2));
    EXPECT_EQ(chart.FindSerie(QStringLiteral("C")), nullptr);
}

TEST(KOVChartTest, DrawsBarsSideBySideAndTheLineFromItsFirstValue)
{
    TKOVChart chart;
    FyldMaaneder(chart);
    chart.SetVaerdiAkseTitel(QStringLiteral("1.000 kr."));
    chart.SetMaerkerVist(false);
    chart.Opdater();

    const auto serier = Serier(chart);
    // Three chart series become two in Qt: the line is a single run because its only gap is at its
    // start, and A and B are two sets in one QBarSeries.
    ASSERT_EQ(serier.size(), 2);
    auto *linie = qobject_cast<QLineSeries *>(serier.at(0));
    auto *soejler = qobject_cast<QBarSeries *>(serier.at(1));
    ASSERT_TRUE(linie && soejler);
    EXPECT_EQ(linie->name(), QStringLiteral("Max træk"));
    EXPECT_EQ(linie->pen().width(), 2);
    EXPECT_TRUE(linie->pointsVisible());
    EXPECT_FALSE(linie->pointLabelsVisible());
    ASSERT_EQ(linie->count(), 2) << "the empty first point draws nothing";
    // The x value is the position and not a count of the points drawn, so the line starts at 1,
    // over "Jan".
    EXPECT_EQ(linie->at(0), QPointF(1, -500));
    ASSERT_EQ(soejler->count(), 2);
    EXPECT_FALSE(soejler->isLabelsVisible());
    EXPECT_EQ(soejler->barSets().at(0)->label(), QStringLiteral("A"));
    EXPECT_EQ(soejler->barSets().at(0)->color(), QColor(Qt::blue));
    EXPECT_EQ(soejler->barSets().at(1)->at(1), -200);
    // The bars of a QBarSet share one colour, apart from the selected ones. A point with its own
    // colour is therefore a selected bar, here index 2, where B has 0 in grey.
    EXPECT_TRUE(soejler->barSets().at(1)->isBarSelected(2)) << "the grey placeholder";
    EXPECT_EQ(soejler->barSets().at(1)->selectedColor(), QColor(Qt::gray));

    const auto kategoriAkser = chart.chart()->axes(Qt::Horizontal);
    ASSERT_EQ(kategoriAkser.size(), 1);
    EXPECT_EQ(qobject_cast<QBarCategoryAxis *>(kategoriAkser.first())->count(), 3);
    QValueAxis *y = VaerdiAkse(chart);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->titleText(), QStringLiteral("1.000 kr."));
    // The limits are only bounded, not fixed: the values run from -500 to 0, and the automatic
    // axis may reach further.
    EXPECT_LE(y->min(), -500) << "automatic: every value in view";
    EXPECT_GE(y->max(), 0);

    chart.SetVaerdiAkseFast(-800, 100);
    chart.Opdater();
    EXPECT_EQ(Serier(chart).size(), 2) << "a redraw replaces the series";
    EXPECT_EQ(VaerdiAkse(chart)->min(), -800);
    EXPECT_EQ(VaerdiAkse(chart)->max(), 100);
    // One category axis and one value axis; more would mean that the first drawing's axes were
    // left behind.
    EXPECT_EQ(chart.chart()->axes().size(), 2);

    // Dropping the fixed limits first makes the last redraw work with neither series nor a given
    // range.
    chart.SetAkserAutomatiske();
    chart.FjernAlleSerier();
    chart.Opdater();
    EXPECT_TRUE(Serier(chart).isEmpty());
    EXPECT_EQ(chart.SerieAntal(), 0);
}

TEST(KOVChartTest, ALineBrokenByAnEmptyPointIsDrawnInRunsUnderOneTitle)
{
    TKOVChart chart;
    TKOVChartSerie *linie = chart.AddSerie(TKOVChartSerieType::Linie, QStringLiteral("L"), Qt::black);
    linie->Add(1);
    linie->Add(2);
    linie->AddTom();
    linie->Add(4);
    chart.Opdater();
    const auto serier = Serier(chart);
    ASSERT_EQ(serier.size(), 2);
    // The values 1, 2 and 4 stand at positions 0, 1 and 3. The second run is a single point and
    // keeps its own position.
    EXPECT_EQ(qobject_cast<QLineSeries *>(serier.at(1))->at(0), QPointF(3, 4));
    const auto markers = chart.chart()->legend()->markers();
    ASSERT_EQ(markers.size(), 2);
    EXPECT_EQ(markers.at(0)->label(), QStringLiteral("L"));
}

// QBarCategoryAxis does not append a category that it already holds, so labels passed on unchanged
// would leave fewer than four categories here and shift the bars against them.
TEST(KOVChartTest, RepeatedAndEmptyLabelsStayApartOnTheAxis)
{
    TKOVChart chart;
    TKOVChartSerie *s = chart.AddSerie(TKOVChartSerieType::Soejle, QStringLiteral("S"), Qt::red);
    s->Add(1, QStringLiteral("X"));
    s->Add(2, QStringLiteral("X"));
    s->Add(3);
    s->Add(4);
    chart.Opdater();
    const auto akse = qobject_cast<QBarCategoryAxis *>(chart.chart()->axes(Qt::Horizontal).first());
    EXPECT_EQ(akse->count(), 4) << "each position keeps its own category";
    EXPECT_EQ(akse->at(0), QStringLiteral("X"));
}

} // namespace KOVChartTest
