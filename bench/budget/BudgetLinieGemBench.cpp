// A line save of the budget screen end to end: saveResultatBudgetLinie through the stub to the stand-in,
// which turns the typed amount into a correction of the budget task's months and answers the result tab
// recalculated over a property's 100,000 postings, back into line values. Target: under 200 ms.

#include <benchmark/benchmark.h>

#include "../common/BenchSession.h"
#include "../common/Gentagelser.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"

namespace BudgetLinieGemBench {

// Østergård (10001) and an account of its result budget.
constexpr int kSystemNummer = 5001;
constexpr int kKontoGrund = 3110;

class TBudgetMiljoe : public StandinBench::TSession
{
public:
    static TBudgetMiljoe *Faelles(benchmark::State &State) { return StandinBench::FaellesMiljoe<TBudgetMiljoe>(State); }
};

void BM_SaveResultatBudgetLinie(benchmark::State &State)
{
    if (!TBudgetMiljoe::Faelles(State))
        return;
    budget::TBudgetFacadeStub stub;
    const QString config = QStringLiteral("BRUG_CONFIG");
    budget::KolonneOpstillingStateArray kolonner;
    budget::ResultatBudgetLinieStateArray resultat;
    generel::InvalidStateStates fejl;
    stub.listResultatBudget(kSystemNummer, 1, kolonner, resultat, fejl, false, false, false, false, config, true, true);
    budget::ResultatBudgetLinieState linie;
    for (const auto &l : resultat) {
        if (l->kontoGrund() == kKontoGrund && l->kontoSpec() == 0 && !l->genereretIalt())
            linie = std::make_shared<budget::TResultatBudgetLinieState>(*l);
    }
    if (!linie) {
        State.SkipWithError("the result tab has no line of account 3110 00");
        return;
    }
    linie->setResultatKol2Tastet(true);
    double beloeb = -40000;
    qsizetype linier = 0;
    for (auto _ : State) {
        // Another amount each time, so that every save is a change.
        beloeb -= 100;
        linie->setResultatKol2(beloeb);
        budget::ResultatBudgetLinieStateArray svar;
        generel::InvalidStateStates spoergsmaal;
        stub.saveResultatBudgetLinie(
            kSystemNummer, 1, linie, svar, fejl, false, false, false, false, config, true, spoergsmaal);
        linier = svar.size();
        benchmark::DoNotOptimize(svar);
    }
    State.counters["linier"] = double(linier);
}
BENCHMARK(BM_SaveResultatBudgetLinie)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

} // namespace BudgetLinieGemBench
