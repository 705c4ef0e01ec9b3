#pragma once

// Declares TUdskrivBudgetControler: the production budget printed from the budget screen's tree grid as it
// is shown. The report has the page header "Budget", "Produktion" and the page number with the grid's two
// title rows below it, one row per grid line (the grid's own texts, fonts and colours, branch lines
// shaded) and the footer with the date, the property and the member's name.

#include <memory>

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;
class TQ27TreeGrid;
class TReport;
class TReportText;

class TUdskrivBudgetControler
{
public:
    TUdskrivBudgetControler();
    ~TUdskrivBudgetControler();
    TUdskrivBudgetControler(const TUdskrivBudgetControler &) = delete;
    TUdskrivBudgetControler &operator=(const TUdskrivBudgetControler &) = delete;

    void SetGrid(TQ27TreeGrid *Value) { FGrid = Value; }
    void BuildReport(const QString &Titel);
    // Both raise "Der er ikke tilknyttet en Windows printer." before anything is shown or printed.
    void Print();
    void Preview(QWidget *Ejer = nullptr);

    const TReport &Rapport() const { return *FRapport; }

    // Extra header and footer texts; this system gives none.
    QStringList HeaderLines;
    QStringList FooterLines;
    bool Portrait = true;
    // Grid pixels to report units, for the column widths.
    double Scale = 1.0;
    int FontSize = 10;
    int MaxColumns = 50;
    QColor CellFill = Qt::white;
    QColor TitleFill = QColor(218, 228, 191);
    QColor TitleColour = QColor(0, 139, 208);
    bool Footer = true;

private:
    void OpbygSidehoved(double Bredde);
    void OpbygSidefod(double Bredde);
    // The text cell of grid cell (Kol, Raekke) as the grid shows it, on the current page at X, Y.
    void BeforePrint(TReportText &Celle, int Kol, int Raekke);

    TQ27TreeGrid *FGrid = nullptr;
    // Shared with a preview window that outlives the controller.
    std::shared_ptr<TReport> FRapport;
};
