// The remarks overview of the second remark version on Østergård with 2,000 national remarks of printout
// 600 in the stand-in: reading the list through the facade into the grid and painting it, in a window of
// 1280 x 800.

#include <memory>

#include <QString>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "modules/opgoerelseadmin/forms/FBem2Oversigt.h"

namespace BemOversigtBench {

constexpr int kBemerkninger = 2000;

// Copies of the demo's first national remark, each named after its number.
QString BemerkningerSql()
{
    return QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO bem_linie (kreds_nr, system_nummer, medlemmer) SELECT -1, -1, "
        "json_set(b.medlemmer, '$.navn', 'Bem ' || n.i, '$.rekkeFoelge', n.i) FROM n, bem_linie b WHERE b.nr = 1")
        .arg(kBemerkninger - 1);
}

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({}, BemerkningerSql())
    { }
};

void BM_BemOversigt(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    auto form = std::make_unique<TfrmBem2Oversigt>();
    form->resize(1280, 800);
    form->show();
    for (auto _ : State) {
        State.PauseTiming();
        form->Kriterier()->SetBestillingsnummer(0);
        State.ResumeTiming();
        form->Kriterier()->SetBestillingsnummer(600);
        form->grBemerkninger->repaint();
    }
    const int raekker = form->grBemerkninger->GetObjectList()->Count();
    if (raekker < kBemerkninger)
        State.SkipWithError("the overview did not list the generated remarks");
    State.counters["rows"] = raekker;
}
BENCHMARK(BM_BemOversigt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

} // namespace BemOversigtBench
