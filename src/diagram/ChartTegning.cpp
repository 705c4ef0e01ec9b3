/*
 * Draws charts with Qt Charts behind the IKOVChartTegning interface. Tegn draws bar and line
 * series against shared category and value axes and returns the range the value axis ended up
 * with; TegnFarvedeSoejler draws a single row of bars, each in its own colour. Both start with
 * Ryd, so a drawing replaces the one before it, while title and legend visibility are set apart
 * and stay. The chart owns the series and axes added to it, and callers reach the class through
 * the factory function at the end.
 */
#include <algorithm>
#include <set>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "controls/KOVChartTegning.h"

namespace {

// A category axis takes each text once: repeated and empty labels get trailing blanks until unique.
QStringList UnikkeKategorier(const QStringList &Kategorier)
{
    QStringList unikke;
    std::set<QString> brugt;
    for (QString k : Kategorier) {
        // "Jan", "Jan", "" become "Jan", "Jan " and " ". No label is dropped or moved, so label i
        // still stands under point i of each series.
        while (brugt.count(k) > 0 || k.isEmpty())
            k.append(QLatin1Char(' '));
        brugt.insert(k);
        unikke.append(k);
    }
    return unikke;
}

class TChartTegning : public IKOVChartTegning
{
public:
    explicit TChartTegning(QWidget *Parent)
        : FView(new QChartView(Parent))
    {
        FView->setObjectName(QStringLiteral("chartView"));
        FView->setRenderHint(QPainter::Antialiasing);
        Diagram()->legend()->setAlignment(Qt::AlignBottom);
    }

    QWidget *Visning() const override { return FView; }
    QChartView *ChartView() const override { return FView; }
    QChart *Diagram() const override { return FView->chart(); }
    void SetTitel(const QString &Titel) override { Diagram()->setTitle(Titel); }
    void SetLegendVist(bool Vist) override { Diagram()->legend()->setVisible(Vist); }

    std::pair<double, double> Tegn(const std::vector<std::unique_ptr<TKOVChartSerie>> &Serier,
        const QStringList &Kategorier, const TKOVChartVaerdiAkse &Akse, const QLocale &Locale) override;
    void TegnFarvedeSoejler(const QList<TKOVFarvetSoejle> &Soejler, const QLocale &Locale) override;

private:
    void Ryd();
    // A value axis for amounts: whole numbers in Locale's form ("1.222.399"), whatever the machine's.
    QValueAxis *NyBeloebsAkse(const QLocale &Locale);

    QChartView *FView;
};

void TChartTegning::Ryd()
{
    QChart *diagram = Diagram();
    diagram->removeAllSeries();
    // The axes outlive the series removed above. removeAxis hands each one back to the caller,
    // hence the delete; axes() returns a list of its own, so removing inside the loop does not
    // disturb it.
    for (QAbstractAxis *akse : diagram->axes()) {
        diagram->removeAxis(akse);
        delete akse;
    }
}

QValueAxis *TChartTegning::NyBeloebsAkse(const QLocale &Locale)
{
    // Axis labels follow the chart's locale only when number localisation is switched on as well.
    // The new axis has no owner until the caller adds it to the chart.
    Diagram()->setLocale(Locale);
    Diagram()->setLocalizeNumbers(true);
    auto *akse = new QValueAxis();
    akse->setLabelFormat(QStringLiteral("%.0f"));
    return akse;
}

std::pair<double, double> TChartTegning::Tegn(const std::vector<std::unique_ptr<TKOVChartSerie>> &Serier,
    const QStringList &Kategorier, const TKOVChartVaerdiAkse &Akse, const QLocale &Locale)
{
    Ryd();
    QChart *diagram = Diagram();
    auto *x = new QBarCategoryAxis();
    x->append(UnikkeKategorier(Kategorier));
    QValueAxis *y = NyBeloebsAkse(Locale);
    y->setTitleText(Akse.Titel);
    diagram->addAxis(x, Qt::AlignBottom);
    diagram->addAxis(y, Qt::AlignLeft);

    // Starting at 0 keeps the zero line inside an automatic range: values from 40 to 90 give 0 to
    // 90, values from -20 to -5 give -20 to 0.
    double mindst = 0;
    double stoerst = 0;
    QBarSeries *soejler = nullptr;
    for (const auto &s : Serier) {
        for (int i = 0; i < s->Antal(); ++i) {
            if (!s->Punkt(i).Tom) {
                mindst = std::min(mindst, s->Punkt(i).Vaerdi);
                stoerst = std::max(stoerst, s->Punkt(i).Vaerdi);
            }
        }
        if (s->Type() == TKOVChartSerieType::Soejle) {
            // Every bar series stands beside the others at each position: one set each in one series.
            if (!soejler) {
                soejler = new QBarSeries();
                // The first bar series sets the width for all: 60 gives 0.6 of a category, 250 is
                // cut to 1.0.
                soejler->setBarWidth(std::clamp(s->SoejleBredde(), 1, 100) / 100.0);
                // Series and axis must both be in the chart before attachAxis can join them.
                diagram->addSeries(soejler);
                soejler->attachAxis(x);
                soejler->attachAxis(y);
            }
            auto *saet = new QBarSet(s->Titel());
            saet->setColor(s->Farve());
            saet->setBorderColor(s->Farve().darker(130));
            QColor egenFarve;
            for (int i = 0; i < s->Antal(); ++i) {
                // An empty point still takes its place with 0, or the values after it would slide
                // to the wrong category.
                saet->append(s->Punkt(i).Tom ? 0.0 : s->Punkt(i).Vaerdi);
                // A point of another colour (a placeholder) is drawn as a selected bar in its colour.
                if (s->Punkt(i).Farve.isValid() && s->Punkt(i).Farve != s->Farve()) {
                    egenFarve = s->Punkt(i).Farve;
                    saet->selectBar(i);
                }
            }
            // A set has one colour for selected bars, so if several points bring their own, the
            // last one's is used.
            if (egenFarve.isValid())
                saet->setSelectedColor(egenFarve);
            soejler->append(saet);
            // Labels are switched for the joined series as a whole: one bar series that wants them
            // turns them on for all.
            soejler->setLabelsVisible(soejler->isLabelsVisible() || s->MaerkerVist());
            continue;
        }
        // A line is drawn in runs between its empty points; only the first run is in the legend.
        QLineSeries *linie = nullptr;
        bool foersteRaekke = true;
        // The points 3, empty, 5, 6 give one run with 3 at position 0 and another with 5 and 6 at
        // positions 2 and 3. The turn past the last point closes the final run, and its test comes
        // first so that no point is read there.
        for (int i = 0; i <= s->Antal(); ++i) {
            if (i == s->Antal() || s->Punkt(i).Tom) {
                linie = nullptr;
                continue;
            }
            // Made only when a point is there to draw, so neighbouring empty points leave no empty
            // series behind.
            if (!linie) {
                linie = new QLineSeries();
                linie->setName(s->Titel());
                QPen pen(s->Farve());
                pen.setWidth(s->PenBredde());
                linie->setPen(pen);
                linie->setPointsVisible(s->PunkterVist() && s->PunktStoerrelse() > 0);
                linie->setMarkerSize(2.0 * s->PunktStoerrelse());
                linie->setPointLabelsVisible(s->MaerkerVist());
                diagram->addSeries(linie);
                linie->attachAxis(x);
                linie->attachAxis(y);
                // The legend has markers only for series already in the chart, so this has to
                // follow addSeries.
                if (!foersteRaekke) {
                    for (QLegendMarker *m : diagram->legend()->markers(linie))
                        m->setVisible(false);
                }
                foersteRaekke = false;
            }
            // Category i is centred on the value i of its axis, which puts the point above its
            // label.
            linie->append(i, s->Punkt(i).Vaerdi);
        }
    }

    if (Akse.Automatisk) {
        // Happens only when no point differs from 0; the axis then runs from 0 to 1 instead of
        // having no height.
        if (stoerst <= mindst)
            stoerst = mindst + 1;
        y->setRange(mindst, stoerst);
        y->applyNiceNumbers();
    } else {
        y->setRange(Akse.Min, Akse.Max > Akse.Min ? Akse.Max : Akse.Min + 1);
    }
    // Read back from the axis, since applyNiceNumbers may have widened the range.
    return {y->min(), y->max()};
}

void TChartTegning::TegnFarvedeSoejler(const QList<TKOVFarvetSoejle> &Soejler, const QLocale &Locale)
{
    Ryd();
    if (Soejler.isEmpty())
        return;
    QChart *diagram = Diagram();
    // One set per bar, so that each keeps its own colour: a set holds its value at its own position only.
    auto *serie = new QStackedBarSeries();
    QStringList kategorier;
    qreal mindst = 0;
    qreal stoerst = 0;
    for (qsizetype i = 0; i < Soejler.size(); ++i) {
        const TKOVFarvetSoejle &soejle = Soejler.at(i);
        kategorier.append(soejle.Kategori);
        auto *saet = new QBarSet(soejle.Kategori);
        saet->setObjectName(QStringLiteral("bar%1").arg(i + 1));
        // Values 5, 8, 2 give the sets (5, 0, 0), (0, 8, 0) and (0, 0, 2), so the stack at each
        // position is the height of one bar.
        for (qsizetype j = 0; j < Soejler.size(); ++j)
            saet->append(j == i ? soejle.Vaerdi : 0);
        saet->setColor(soejle.Farve);
        serie->append(saet);
        mindst = std::min<qreal>(mindst, soejle.Vaerdi);
        stoerst = std::max<qreal>(stoerst, soejle.Vaerdi);
    }
    diagram->addSeries(serie);
    auto *x = new QBarCategoryAxis();
    x->append(kategorier);
    diagram->addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);
    QValueAxis *y = NyBeloebsAkse(Locale);
    // The range takes in 0, and bars that are all 0 get an axis from 0 to 1.
    y->setRange(mindst, stoerst > mindst ? stoerst : mindst + 1);
    diagram->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
}

} // namespace

// C linkage keeps the exported name undecorated, so that it can be looked up by name in a library.
// The object is made with new and no pointer to it is kept here.
extern "C" Q_DECL_EXPORT IKOVChartTegning *Q27NyChartTegning(QWidget *Parent)
{
    return new TChartTegning(Parent);
}
