/*
 * Keeps a chart's series and value axis settings as plain data and hands them to a drawing object
 * when Opdater is called. Changes to series, axis or value labels show only after that call, while
 * the title and the legend go straight to the drawing.
 */
#include "controls/KOVChart.h"

#include <algorithm>

#include <QVBoxLayout>

#include "controls/KOVChartTegning.h"
#include "kovtools/KOVUtils.h"

TKOVChartSerie::TKOVChartSerie(TKOVChartSerieType Type, const QString &Titel, const QColor &Farve)
    : FType(Type)
    , FTitel(Titel)
    , FFarve(Farve)
{ }

void TKOVChartSerie::Add(double Vaerdi, const QString &Label, const QColor &Farve)
{
    FPunkter.push_back({Vaerdi, Label, Farve, false});
}

void TKOVChartSerie::AddTom(const QString &Label)
{
    // The 0 is only a filler; the flag is what marks the point as having no value.
    FPunkter.push_back({0, Label, QColor(), true});
}

QColor TKOVChartSerie::PunktetsFarve(int I) const
{
    const QColor &egen = Punkt(I).Farve;
    return egen.isValid() ? egen : FFarve;
}

TKOVChart::TKOVChart(QWidget *Parent)
    : QWidget(Parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FTegning = NyChartTegning(this);
    layout->addWidget(FTegning->Visning());
}

// Defaulted here because deleting the drawing needs its full type, which the header only declares.
TKOVChart::~TKOVChart() = default;

QChart *TKOVChart::chart() const
{
    return FTegning->Diagram();
}

QChartView *TKOVChart::chartView() const
{
    return FTegning->ChartView();
}

TKOVChartSerie *TKOVChart::AddSerie(TKOVChartSerieType Type, const QString &Titel, const QColor &Farve)
{
    FSerier.push_back(std::make_unique<TKOVChartSerie>(Type, Titel, Farve));
    // The pointer survives later additions, since the vector holds owners and not the series
    // themselves; FjernAlleSerier ends its life.
    return FSerier.back().get();
}

void TKOVChart::FjernAlleSerier()
{
    FSerier.clear();
}

TKOVChartSerie *TKOVChart::FindSerie(const QString &Titel) const
{
    for (const auto &s : FSerier) {
        if (s->Titel() == Titel)
            return s.get();
    }
    return nullptr;
}

void TKOVChart::SetVaerdiAkseFast(double Min, double Max)
{
    FVaerdiAkseAutomatisk = false;
    FVaerdiAkseMin = Min;
    FVaerdiAkseMax = Max;
}

void TKOVChart::SetVaerdiAkseAutomatisk()
{
    FVaerdiAkseAutomatisk = true;
}

void TKOVChart::SetAkserAutomatiske()
{
    SetVaerdiAkseAutomatisk();
}

void TKOVChart::SetTitel(const QString &Titel)
{
    FTegning->SetTitel(Titel);
}

void TKOVChart::SetLegendVist(bool Vist)
{
    FTegning->SetLegendVist(Vist);
}

void TKOVChart::SetMaerkerVist(bool Vist)
{
    // Reaches only the series present now; one added later starts with its labels shown.
    for (const auto &s : FSerier)
        s->SetMaerkerVist(Vist);
}

int TKOVChart::Positioner() const
{
    int n = 0;
    // Series of 3 and 5 points give 5; no series gives 0.
    for (const auto &s : FSerier)
        n = std::max(n, s->Antal());
    return n;
}

QStringList TKOVChart::Kategorier() const
{
    QStringList kategorier;
    const int n = Positioner();
    for (int i = 0; i < n; ++i) {
        QString label;
        for (const auto &s : FSerier) {
            if (i < s->Antal() && !s->Punkt(i).Label.isEmpty()) {
                label = s->Punkt(i).Label;
                break;
            }
        }
        // A position that no series labels gets an empty string, so the list index stays equal to
        // the position.
        kategorier.append(label);
    }
    return kategorier;
}

void TKOVChart::Opdater()
{
    const auto [vistMin, vistMax] = FTegning->Tegn(FSerier, Kategorier(),
        {FVaerdiAkseAutomatisk, FVaerdiAkseMin, FVaerdiAkseMax, FVaerdiAkseTitel}, FormatLocale());
    FVistMin = vistMin;
    FVistMax = vistMax;
}
