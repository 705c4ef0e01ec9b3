// The calculation-definition printout of a definition of 400 lines: the grid's 73 columns in four slices
// built into A3 pages and written as a PDF (target: under 2 s), and the page building alone.

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "modules/budget/forms/udskrifter/UdskrivKalkuledefinition.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"

namespace KalkuledefinitionUdskriftBench {

using TArt = TKalkuledefinitionGitter::TArt;

// Columns as the screen has them: number and text, then narrower cells, a group title every few columns,
// check boxes among them and the interval marker at column 10.
TKalkuledefinitionGitter Gitter(int Linier)
{
    TKalkuledefinitionGitter g;
    g.Titel = QStringLiteral("Kalkuledefinition Planteavl");
    g.Raekkehoejde = 24;
    for (int c = 0; c < 73; ++c) {
        TKalkuledefinitionGitter::TKolonne k;
        k.Gruppe = c % 4 == 0 ? QStringLiteral("Gruppe %1").arg(c) : QStringLiteral("-");
        k.Tekst = QStringLiteral("Kol %1").arg(c);
        k.Bredde = c == 1 ? 300 : c == 10 ? 18 : c > 46 ? 57 : 75;
        k.Art = c == 10 ? TArt::Markoer : (c >= 11 && c <= 16) ? TArt::Afkrydsning : TArt::Tekst;
        g.Kolonner.push_back(k);
    }
    for (int r = 0; r < Linier; ++r) {
        QStringList tekster;
        for (int c = 0; c < 73; ++c)
            tekster.append(c == 1 ? QStringLiteral("Kalkulelinie %1").arg(r) : QString::number(r * 73 + c));
        tekster[10] = r % 3 == 0 ? QStringLiteral("x") : QString();
        g.Raekker.push_back(tekster);
    }
    return g;
}

void BM_KalkuledefinitionTilPdf(benchmark::State &State)
{
    const TKalkuledefinitionGitter gitter = Gitter(400);
    QTemporaryDir mappe;
    const QString fil = mappe.filePath(QStringLiteral("kalkuledefinition.pdf"));
    for (auto _ : State) {
        const TUdskrivKalkuledefinition udskrift(gitter);
        if (!ReportOutput::WritePdf(udskrift.Rapport(), fil))
            State.SkipWithError("the PDF was not written");
        State.counters["sider"] = udskrift.Rapport().PageCount();
    }
}
BENCHMARK(BM_KalkuledefinitionTilPdf)->Unit(benchmark::kMillisecond);

void BM_KalkuledefinitionSider(benchmark::State &State)
{
    const TKalkuledefinitionGitter gitter = Gitter(400);
    for (auto _ : State) {
        const TUdskrivKalkuledefinition udskrift(gitter);
        benchmark::DoNotOptimize(udskrift.Rapport().PageCount());
    }
}
BENCHMARK(BM_KalkuledefinitionSider)->Unit(benchmark::kMillisecond);

} // namespace KalkuledefinitionUdskriftBench
