// The budget screen's result tab end to end: listResultatBudget through the stub to the stand-in, which sums
// a property's 100,000 postings for the accounts column and the budget task's months with the production's
// calculation lines for the budget column, and back into line values.

#include <benchmark/benchmark.h>

#include "../common/BenchSession.h"
#include "../common/Gentagelser.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"

namespace ResultatBudgetStandinBench {

// Østergård (10001).
constexpr int kSystemNummer = 5001;

class TBudgetMiljoe : public StandinBench::TSession
{
public:
    static TBudgetMiljoe *Faelles(benchmark::State &State) { return StandinBench::FaellesMiljoe<TBudgetMiljoe>(State); }
};

void BM_ListResultatBudget(benchmark::State &State)
{
    if (!TBudgetMiljoe::Faelles(State))
        return;
    budget::TBudgetFacadeStub stub;
    qsizetype linier = 0;
    for (auto _ : State) {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatBudgetLinieStateArray resultat;
        generel::InvalidStateStates fejl;
        stub.listResultatBudget(kSystemNummer, 1, kolonner, resultat, fejl, false, false, false, false,
            QStringLiteral("BRUG_CONFIG"), true, true);
        linier = resultat.size();
        benchmark::DoNotOptimize(resultat);
    }
    State.counters["linier"] = double(linier);
}
BENCHMARK(BM_ListResultatBudget)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(20));

} // namespace ResultatBudgetStandinBench
