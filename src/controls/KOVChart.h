#pragma once

// Declares TKOVChart, the product's chart control, and TKOVChartSerie, one series of it.
//
// A chart holds its series as data: each series is a line or a bar series with a title, a colour and
// its points in order; a point's position is its index in the series, so bar series stand side by side
// at each position and a line series runs across them. The labels of the category axis are, position
// by position, the first label that a series gives there. Opdater draws the data on Qt Charts (through the
// module of KOVChartTegning.h); the screens fill the series, set the value axis and call it once.

#include <memory>
#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

class IKOVChartTegning;
class QChart;
class QChartView;

enum class TKOVChartSerieType { Linie, Soejle };

struct TKOVChartPunkt
{
    double Vaerdi = 0;
    QString Label;
    // Invalid: the series' colour.
    QColor Farve;
    // A point without a value: a line has a gap there, a bar series no bar.
    bool Tom = false;
};

class TKOVChartSerie
{
public:
    TKOVChartSerie(TKOVChartSerieType Type, const QString &Titel, const QColor &Farve);

    TKOVChartSerieType Type() const { return FType; }
    const QString &Titel() const { return FTitel; }
    const QColor &Farve() const { return FFarve; }
    void SetFarve(const QColor &Farve) { FFarve = Farve; }

    // Lines: pen width, and the circle marks of the points (size 0 draws none).
    int PenBredde() const { return FPenBredde; }
    void SetPenBredde(int Bredde) { FPenBredde = Bredde; }
    int PunktStoerrelse() const { return FPunktStoerrelse; }
    void SetPunktStoerrelse(int Stoerrelse) { FPunktStoerrelse = Stoerrelse; }
    const QColor &PunktFarve() const { return FPunktFarve; }
    void SetPunktFarve(const QColor &Farve) { FPunktFarve = Farve; }
    bool PunkterVist() const { return FPunkterVist; }
    void SetPunkterVist(bool Vist) { FPunkterVist = Vist; }

    // Bars: the share of a position's room that the bars take, in percent; with side margins the bars
    // leave room at both ends of the axis.
    int SoejleBredde() const { return FSoejleBredde; }
    void SetSoejleBredde(int Procent) { FSoejleBredde = Procent; }
    bool SideMargener() const { return FSideMargener; }
    void SetSideMargener(bool Margener) { FSideMargener = Margener; }

    // Value labels over the points.
    bool MaerkerVist() const { return FMaerkerVist; }
    void SetMaerkerVist(bool Vist) { FMaerkerVist = Vist; }

    void Add(double Vaerdi, const QString &Label = QString(), const QColor &Farve = QColor());
    void AddTom(const QString &Label = QString());
    int Antal() const { return int(FPunkter.size()); }
    const TKOVChartPunkt &Punkt(int I) const { return FPunkter.at(size_t(I)); }
    // The point's own colour, else the series'.
    QColor PunktetsFarve(int I) const;

private:
    TKOVChartSerieType FType;
    QString FTitel;
    QColor FFarve;
    int FPenBredde = 1;
    int FPunktStoerrelse = 0;
    QColor FPunktFarve;
    bool FPunkterVist = false;
    int FSoejleBredde = 70;
    bool FSideMargener = false;
    bool FMaerkerVist = true;
    std::vector<TKOVChartPunkt> FPunkter;
};

class TKOVChart : public QWidget
{
    Q_OBJECT

public:
    explicit TKOVChart(QWidget *Parent = nullptr);
    ~TKOVChart() override;

    // A new series at the end; the chart owns it.
    TKOVChartSerie *AddSerie(TKOVChartSerieType Type, const QString &Titel, const QColor &Farve = QColor());
    void FjernAlleSerier();
    int SerieAntal() const { return int(FSerier.size()); }
    TKOVChartSerie *Serie(int I) const { return FSerier.at(size_t(I)).get(); }
    // The first series of that title, else null.
    TKOVChartSerie *FindSerie(const QString &Titel) const;

    // The value axis: fixed to a range, or following the values (and 0).
    void SetVaerdiAkseFast(double Min, double Max);
    void SetVaerdiAkseAutomatisk();
    bool VaerdiAkseAutomatisk() const { return FVaerdiAkseAutomatisk; }
    double VaerdiAkseMin() const { return FVaerdiAkseMin; }
    double VaerdiAkseMax() const { return FVaerdiAkseMax; }
    // Every axis follows its values again.
    void SetAkserAutomatiske();
    const QString &VaerdiAkseTitel() const { return FVaerdiAkseTitel; }
    void SetVaerdiAkseTitel(const QString &Titel) { FVaerdiAkseTitel = Titel; }

    void SetTitel(const QString &Titel);
    void SetLegendVist(bool Vist);
    // Hides (shows) the value labels of every point of every series.
    void SetMaerkerVist(bool Vist);

    // The number of positions (the longest series) and their labels.
    int Positioner() const;
    QStringList Kategorier() const;
    // The range that the value axis shows after Opdater.
    double VistMin() const { return FVistMin; }
    double VistMax() const { return FVistMax; }

    // Draws the series as they stand.
    void Opdater();

    QChart *chart() const;
    QChartView *chartView() const;

private:
    std::vector<std::unique_ptr<TKOVChartSerie>> FSerier;
    std::unique_ptr<IKOVChartTegning> FTegning;
    bool FVaerdiAkseAutomatisk = true;
    double FVaerdiAkseMin = 0;
    double FVaerdiAkseMax = 0;
    QString FVaerdiAkseTitel;
    double FVistMin = 0;
    double FVistMax = 0;
};
