#pragma once

// Declares IKOVChartTegning, the drawing of the charts on Qt Charts.
//
// The drawing lives in a module of its own beside the program (libq27diagram.so), opened when the first
// chart is made: the charting library and what it loads along with it cost the first chart, not every start
// of the program. The module knows the program only through this header, and of TKOVChartSerie only its
// inline readers.

#include <memory>
#include <utility>
#include <vector>

#include <QColor>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "controls/KOVChart.h"

class QChart;
class QChartView;
class QWidget;

// The value axis as the chart's owner set it: fixed to Min..Max, or following the values (and 0).
struct TKOVChartVaerdiAkse
{
    bool Automatisk = true;
    double Min = 0;
    double Max = 0;
    QString Titel;
};

// A bar of its own colour at a position of its own, as the statement preview draws its history.
struct TKOVFarvetSoejle
{
    QString Kategori;
    double Vaerdi = 0;
    QColor Farve;
};

class IKOVChartTegning
{
public:
    virtual ~IKOVChartTegning() = default;

    // The chart's view, a child of the widget the drawing was made for: as a widget for the program's layouts,
    // which see no Qt Charts header, and as itself for whoever reads the chart.
    virtual QWidget *Visning() const = 0;
    virtual QChartView *ChartView() const = 0;
    virtual QChart *Diagram() const = 0;
    virtual void SetTitel(const QString &Titel) = 0;
    virtual void SetLegendVist(bool Vist) = 0;
    // Draws the series over the positions named by Kategorier, amounts in Locale's form; answers the range
    // that the value axis shows.
    virtual std::pair<double, double> Tegn(const std::vector<std::unique_ptr<TKOVChartSerie>> &Serier,
        const QStringList &Kategorier, const TKOVChartVaerdiAkse &Akse, const QLocale &Locale)
        = 0;
    // Draws each bar at its own position in its own colour, the value axis from the least (or 0) to the
    // largest value.
    virtual void TegnFarvedeSoejler(const QList<TKOVFarvetSoejle> &Soejler, const QLocale &Locale) = 0;
};

// The module's entry: a drawing whose view is a child of Parent.
extern "C" IKOVChartTegning *Q27NyChartTegning(QWidget *Parent);
using TNyChartTegning = IKOVChartTegning *(*)(QWidget *Parent);

// A drawing from the module beside the program, which the first call opens; throws EDelayedLibraryError
// when the module cannot be had, and the next call tries again.
std::unique_ptr<IKOVChartTegning> NyChartTegning(QWidget *Parent);
