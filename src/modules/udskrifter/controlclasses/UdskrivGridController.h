#pragma once

// Declares TUdskrivGridController: what a business-object grid shows, printed as report pages. Each page
// has a header with the title, optional header text pairs and the column titles (grouped under their
// sub-captions), the rows of cell texts, and a footer with optional text triples, the date line and page
// numbers.

#include <functional>
#include <memory>

#include <QColor>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;
class TQ27Grid;
class TReport;

class TUdskrivGridController
{
public:
    static constexpr double HeaderMm = 30;
    static constexpr double FooterMm = 25;

    // Sets up the printer; false cancels. The print dialog unless replaced (tests).
    using TPrinterValg = std::function<bool(QWidget *Ejer, QPrinter &Printer)>;
    static void SetPrinterValg(TPrinterValg Valg);
    // Whether a printer is installed; the system's printer list unless replaced (tests).
    using TPrinterFindes = std::function<bool()>;
    static void SetPrinterFindes(TPrinterFindes Findes);

    TUdskrivGridController();
    ~TUdskrivGridController();

    void SetGrid(TQ27Grid *Value) { Grid = Value; }
    // All the grid's columns, scaled, fit the width of a portrait page.
    bool FitsPortrait() const;
    void BuildReport(const QString &Title);
    // Both raise "Der er ikke tilknyttet en Windows printer." when no printer is installed.
    void Print(QWidget *Ejer = nullptr);
    void Preview(QWidget *Ejer = nullptr);

    static QString StripAmpersands(const QString &Text);

    TQ27Grid *Grid = nullptr;
    // Not owned; header lines go in pairs, footer lines in threes.
    const QStringList *HeaderLines = nullptr;
    const QStringList *FooterLines = nullptr;
    bool Portrait = true;
    double Scale = 1.0;
    int FontSize = 10;
    int MaxColumns = 50;
    bool PrintDateLine = true;
    bool PrintPageNumbers = false;
    QColor CellColor = QColor(0xE9, 0xE9, 0xF1);
    std::shared_ptr<TReport> Report;

private:
    static void KontrollerPrinter();
};
