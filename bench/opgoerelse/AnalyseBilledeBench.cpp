// An analysis picture of 2,000 lines (the distribution on production branches "SD" of Østergård with
// generated lines, a sum line every tenth) against the stand-in server: the headings and lines read, the
// separator lines inserted, the grid filled and the full sum calculation run, as "Beregn" does it.

#include <memory>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseSkabeloner.h"

namespace AnalyseBilledeBench {

constexpr int kLinier = 2000;

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({QStringLiteral("--analysis-lines"), QString::number(kLinier)})
    { }
};

void BM_IndlaesAnalyseBillede(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    auto form = std::make_unique<TfrmAnalyseDriftsgrene>();
    form->resize(1280, 800);
    form->show();
    QApplication::processEvents();
    if (form->grAnalyse->GetObjectList()->Count() < kLinier) {
        State.SkipWithError("the picture did not load its 2,000 lines");
        return;
    }
    for (auto _ : State) {
        form->IndlaesBillede();
        form->BeregnSummer();
        form->grAnalyse->repaint();
    }
    State.counters["lines"] = form->grAnalyse->GetObjectList()->Count();
}
BENCHMARK(BM_IndlaesAnalyseBillede)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

} // namespace AnalyseBilledeBench
