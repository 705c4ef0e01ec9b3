// "Budgetopfølgning" end to end against Østergård with 2,000 result lines and 100,000 generated cash-book
// postings: the screen created and its "R&esultat" listed, built and painted (target: under 500 ms); and the
// quantity/price frame's reload when the current line changes (target: under 30 ms).

#include <memory>

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include "../common/BenchSession.h"
#include "../common/Gentagelser.h"
#include "controls/Q27TreeGrid.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/budget/forms/frameMaengdePrisVirkning.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrol.h"
#include "modules/main/forms/Modules.h"

namespace BudgetKontrolSkaermBench {

class TMiljoe : public StandinBench::TSession
{
public:
    TMiljoe()
        : TSession(StandinBench::GeneratedPostings() << QStringLiteral("--budget-lines") << QStringLiteral("2000"))
    {
        RegisterModules();
        VaelgDemoEjendom();
        System().SetFuldAdgang(true);
        // The opening's questions (the statement's periods without a task) are answered No, unseen.
        SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDNO; });
    }
};

std::unique_ptr<TfrmBudgetKontrol> AabnSkaerm()
{
    auto skaerm = std::make_unique<TfrmBudgetKontrol>();
    skaerm->resize(1280, 800);
    skaerm->show();
    QApplication::processEvents();
    // Painted: the grid as the user sees it.
    skaerm->gridResultat->grab();
    return skaerm;
}

void BM_BudgetKontrolResultat(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    int linier = 0;
    for (auto _ : State) {
        std::unique_ptr<TfrmBudgetKontrol> skaerm = AabnSkaerm();
        linier = skaerm->gridResultat->listeAlle()->Count();
        State.PauseTiming();
        skaerm.reset();
        State.ResumeTiming();
    }
    if (linier < 1000)
        State.SkipWithError("the result tab did not list its lines");
    State.counters["linier"] = double(linier);
}
BENCHMARK(BM_BudgetKontrolResultat)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

void BM_MaengdePrisSkiftLinie(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    std::unique_ptr<TfrmBudgetKontrol> skaerm = AabnSkaerm();
    TQ27TreeGrid *grid = skaerm->gridResultat;
    grid->ExpandAll();
    grid->OpdaterVisning();
    const int raekker = grid->GetObjectList()->Count();
    int r = 0;
    for (auto _ : State) {
        r = (r + 1) % std::max(raekker, 1);
        grid->SetCurrentRow(grid->FixedRows() + r);
        QApplication::processEvents();
    }
    if (!skaerm->frameMPV1->gridMain->GetObjectList())
        State.SkipWithError("the quantity/price frame loaded nothing");
}
BENCHMARK(BM_MaengdePrisSkiftLinie)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(50));

} // namespace BudgetKontrolSkaermBench
