#include "controls/KOVChart.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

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
    FView = new QChartView(this);
    FView->setObjectName(QStringLiteral("chartView"));
    FView->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(FView);
    chart()->legend()->setAlignment(Qt::AlignBottom);
}

TKOVChart::~TKOVChart() = default;

QChart *TKOVChart::chart() const
{
    return FView->chart();
}

TKOVChartSerie *TKOVChart::AddSerie(TKOVChartSerieType Type, const QString &Titel, const QColor &Farve)
{
    FSerier.push_back(std::make_unique<TKOVChartSerie>(Type, Titel, Farve));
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
    chart()->setTitle(Titel);
}

void TKOVChart::SetLegendVist(bool Vist)
{
    chart()->legend()->setVisible(Vist);
}

void TKOVChart::SetMaerkerVist(bool Vist)
{
    for (const auto &s : FSerier)
        s->SetMaerkerVist(Vist);
}

int TKOVChart::Positioner() const
{
    int n = 0;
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
        kategorier.append(label);
    }
    return kategorier;
}

namespace {

// A category axis takes each text once: repeated and empty labels get trailing blanks until unique.
QStringList UnikkeKategorier(const QStringList &Kategorier)
{
    QStringList unikke;
    std::set<QString> brugt;
    for (QString k : Kategorier) {
        while (brugt.count(k) > 0 || k.isEmpty())
            k.append(QLatin1Char(' '));
        brugt.insert(k);
        unikke.append(k);
    }
    return unikke;
}

} // namespace

QValueAxis *NyBeloebsAkse(QChart *Diagram)
{
    Diagram->setLocale(FormatLocale());
    Diagram->setLocalizeNumbers(true);
    auto *akse = new QValueAxis();
    akse->setLabelFormat(QStringLiteral("%.0f"));
    return akse;
}

void TKOVChart::Opdater()
{
    QChart *diagram = chart();
    diagram->removeAllSeries();
    for (QAbstractAxis *akse : diagram->axes()) {
        diagram->removeAxis(akse);
        delete akse;
    }

    auto *x = new QBarCategoryAxis();
    x->append(UnikkeKategorier(Kategorier()));
    QValueAxis *y = NyBeloebsAkse(diagram);
    y->setTitleText(FVaerdiAkseTitel);
    diagram->addAxis(x, Qt::AlignBottom);
    diagram->addAxis(y, Qt::AlignLeft);

    double mindst = 0;
    double stoerst = 0;
    QBarSeries *soejler = nullptr;
    for (const auto &s : FSerier) {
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
                soejler->setBarWidth(std::clamp(s->SoejleBredde(), 1, 100) / 100.0);
                diagram->addSeries(soejler);
                soejler->attachAxis(x);
                soejler->attachAxis(y);
            }
            auto *saet = new QBarSet(s->Titel());
            saet->setColor(s->Farve());
            saet->setBorderColor(s->Farve().darker(130));
            QColor egenFarve;
            for (int i = 0; i < s->Antal(); ++i) {
                saet->append(s->Punkt(i).Tom ? 0.0 : s->Punkt(i).Vaerdi);
                // A point of another colour (a placeholder) is drawn as a selected bar in its colour.
                if (s->Punkt(i).Farve.isValid() && s->Punkt(i).Farve != s->Farve()) {
                    egenFarve = s->Punkt(i).Farve;
                    saet->selectBar(i);
                }
            }
            if (egenFarve.isValid())
                saet->setSelectedColor(egenFarve);
            soejler->append(saet);
            soejler->setLabelsVisible(soejler->isLabelsVisible() || s->MaerkerVist());
            continue;
        }
        // A line is drawn in runs between its empty points; only the first run is in the legend.
        QLineSeries *linie = nullptr;
        bool foersteRaekke = true;
        for (int i = 0; i <= s->Antal(); ++i) {
            if (i == s->Antal() || s->Punkt(i).Tom) {
                linie = nullptr;
                continue;
            }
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
                if (!foersteRaekke) {
                    for (QLegendMarker *m : diagram->legend()->markers(linie))
                        m->setVisible(false);
                }
                foersteRaekke = false;
            }
            linie->append(i, s->Punkt(i).Vaerdi);
        }
    }

    if (FVaerdiAkseAutomatisk) {
        if (stoerst <= mindst)
            stoerst = mindst + 1;
        y->setRange(mindst, stoerst);
        y->applyNiceNumbers();
    } else {
        y->setRange(FVaerdiAkseMin, FVaerdiAkseMax > FVaerdiAkseMin ? FVaerdiAkseMax : FVaerdiAkseMin + 1);
    }
    FVistMin = y->min();
    FVistMax = y->max();
}
