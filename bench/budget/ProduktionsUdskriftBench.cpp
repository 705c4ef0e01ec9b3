// The production budget's printout of 300 branch lines in five budget columns, from the tree grid as the
// budget screen shows it to a PDF file: the report laid out (the grid's texts, fonts and colours, page by
// page) and painted. Target: under 1 s.

#include <memory>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/ProduktionsBudgetLinieStateCO.h"
#include "kovtools/KOVList.h"
#include "modules/budget/forms/udskrifter/UdskrivBudgetControler.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"

namespace ProduktionsUdskriftBench {

// One line object per i below this count, so the page count in the "sider" counter follows from it
// and from the scale and font size set in the loop.
constexpr int kLinier = 300;

// One text column, then a quantity and a DB column for each of the five budgets. The third string
// names the line's property and has to go with a setter filled below: omfangkol1 with
// Setomfangkol1.
const TQ27Kolonne kProduktionKolonner[] = {
    {"Produktionsgrene", "", "linietekst", tyString, 200, 60},
    {"Budget 1", "Enheder", "omfangkol1", tyDouble, 80, 10, 10, 2, taRightJustify},
    {"-", "DB", "dbkol1", tyDouble, 80, 10, 10, 0, taRightJustify, false, true, true},
    {"Budget 2", "Enheder", "omfangkol2", tyDouble, 80, 10, 10, 2, taRightJustify},
    {"-", "DB", "dbkol2", tyDouble, 80, 10, 10, 0, taRightJustify, false, true, true},
    {"Budget 3", "Enheder", "omfangkol3", tyDouble, 80, 10, 10, 2, taRightJustify},
    {"-", "DB", "dbkol3", tyDouble, 80, 10, 10, 0, taRightJustify, false, true, true},
    {"Budget 4", "Enheder", "omfangkol4", tyDouble, 80, 10, 10, 2, taRightJustify},
    {"-", "DB", "dbkol4", tyDouble, 80, 10, 10, 0, taRightJustify, false, true, true},
    {"Budget 5", "Enheder", "omfangkol5", tyDouble, 80, 10, 10, 2, taRightJustify},
    {"-", "DB", "dbkol5", tyDouble, 80, 10, 10, 0, taRightJustify, false, true, true},
};

void BM_ProduktionsbudgetTilPdf(benchmark::State &State)
{
    // The grid and its lines are made once, ahead of the loop, so an iteration's time holds the
    // controller, the layout and the PDF alone.
    TQ27TreeGrid grid;
    TilfoejKolonner(&grid, kProduktionKolonner);
    grid.Loaded();
    grid.resize(1200, 800);
    TKOVObjectList linier;
    // Both %1 take the same number: i = 0 gives "1 Produktionsgren 1" with 10.5 and 0 in budget 1,
    // and i = 299 gives 313.5 and 418600 in budget 5.
    for (int i = 0; i < kLinier; ++i) {
        auto *linie = CreateNew<TProduktionsBudgetLinieStateCO>();
        linie->Setlinietekst(QStringLiteral("%1 Produktionsgren %1").arg(i + 1));
        linie->SetproduktionsgrensNr(i + 1);
        linie->Setomfangkol1(10.5 + i);
        linie->Setdbkol1(1000.0 * i);
        linie->Setomfangkol2(11.5 + i);
        linie->Setdbkol2(1100.0 * i);
        linie->Setomfangkol3(12.5 + i);
        linie->Setdbkol3(1200.0 * i);
        linie->Setomfangkol4(13.5 + i);
        linie->Setdbkol4(1300.0 * i);
        linie->Setomfangkol5(14.5 + i);
        linie->Setdbkol5(1400.0 * i);
        linier.Add(linie);
    }
    grid.ShowList(&linier);
    QTemporaryDir mappe;
    const QString fil = mappe.filePath(QStringLiteral("produktion.pdf"));
    int sider = 0;
    for (auto _ : State) {
        // A new controller each round, so that no round starts from a report already laid out.
        TUdskrivBudgetControler udskrift;
        udskrift.SetGrid(&grid);
        udskrift.Scale = 0.85;
        udskrift.FontSize = 8;
        udskrift.MaxColumns = grid.ColCount();
        udskrift.BuildReport(QStringLiteral("Udskriftsdialog - Budget"));
        QString fejl;
        // A failure leaves the loop by break, not return, so the lines below are still freed.
        if (!ReportOutput::WritePdf(udskrift.Rapport(), fil, &fejl)) {
            State.SkipWithError(fejl.toUtf8().constData());
            break;
        }
        // Read here because the report goes with the controller at the end of the round; the last
        // round's count is the one reported.
        sider = udskrift.Rapport().PageCount();
    }
    State.counters["sider"] = double(sider);
    // The grid lets go of the lines before they are freed; Clear then drops the pointers that Free
    // left dangling.
    grid.ClearList();
    for (int i = 0; i < linier.Count(); ++i)
        static_cast<TKOVForretningsKlasse *>(linier.Objects(i))->Free();
    linier.Clear();
}
BENCHMARK(BM_ProduktionsbudgetTilPdf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(5));

} // namespace ProduktionsUdskriftBench
