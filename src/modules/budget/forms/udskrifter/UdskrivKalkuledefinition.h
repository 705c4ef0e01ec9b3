#pragma once

// Declares TUdskrivKalkuledefinition: the printout of the calculation-definition screen's grid. The grid
// is far wider than a page, so its columns are printed in four slices that follow one another down A3
// landscape pages, each cell a framed text box, with the slice's two title rows repeated at the top of
// every page it continues on. TKalkuledefinitionGitter is the grid as the printout reads it.

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

class QWidget;
class TKOVObjectListCtrl;
class TReport;

struct TKalkuledefinitionGitter
{
    enum class TArt { Tekst, Afkrydsning, Markoer };
    struct TKolonne
    {
        // First title row ("-" continues the group on the left) and second title row (the caption).
        QString Gruppe;
        QString Tekst;
        int Bredde = 50;
        TArt Art = TArt::Tekst;
    };

    QString Titel;
    QString Skrift = QStringLiteral("Arial");
    int Raekkehoejde = 24;
    std::vector<TKolonne> Kolonner;
    // The texts the grid shows, one per column.
    std::vector<QStringList> Raekker;

    // The grid's columns and data rows as shown; Markoerkolonne is the grid column of the interval marker.
    static TKalkuledefinitionGitter FraGrid(const QString &Titel, TKOVObjectListCtrl *Grid, int Markoerkolonne);
};

class TUdskrivKalkuledefinition
{
public:
    // The first grid column of each slice; the last slice runs to the last column.
    static constexpr int SnitStart[] = {0, 17, 39, 58};
    static constexpr int Skriftstoerrelse = 8;
    static constexpr double HovedMm = 30;
    static constexpr double FodMm = 25;
    // The first slice's distance from the top of the first page, in report units.
    static constexpr double FoersteTop = 10;
    // What the printout shows for a ticked check box and for a line with several account intervals.
    static const QString Flueben;
    static const QString Markoer;

    // Builds every page at once.
    explicit TUdskrivKalkuledefinition(const TKalkuledefinitionGitter &Gitter);
    ~TUdskrivKalkuledefinition();
    TUdskrivKalkuledefinition(const TUdskrivKalkuledefinition &) = delete;
    TUdskrivKalkuledefinition &operator=(const TUdskrivKalkuledefinition &) = delete;

    // Both raise "Der er ikke tilknyttet en Windows printer." when no printer is set up.
    void Udskriv();
    void VisUdskrift(QWidget *Ejer = nullptr);

    const TReport &Rapport() const { return *FRapport; }
    // The print stamp of the footer: "Dato <date> Kl. <time> <district>-<property>", trimmed.
    static QString Udskriftsstempel();

private:
    void OpbygBaand();
    void OpbygSnit(int Fra, int Til);
    void NySide(int Fra, int Til);
    void Titelraekker(int Fra, int Til);
    void Celle(const QString &Tekst, double X, double Y, double Bredde, double Hoejde, bool Symbol);
    double Bund() const;
    double Top() const;

    const TKalkuledefinitionGitter &FGitter;
    // Shared with a preview window that outlives the builder.
    std::shared_ptr<TReport> FRapport;
    int FSide = -1;
    double FY = 0;
    // The x offset of each grid column within its slice.
    std::vector<double> FX;
};
