// A monthly distribution end to end: an account of the budget column spread by the harvest code through
// the stub to the stand-in and the spread months saved as the account's figures, with the recalculated
// distribution back into values. The distribution is listed once before the runs.

#include <benchmark/benchmark.h>

#include "../common/BenchSession.h"
#include "../common/Gentagelser.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"

namespace MaanedsfordelingStandinBench {

// Østergård (10001).
constexpr int kSystemNummer = 5001;

class TFordelingsMiljoe : public StandinBench::TSession
{
public:
    static TFordelingsMiljoe *Faelles(benchmark::State &State)
    {
        return StandinBench::FaellesMiljoe<TFordelingsMiljoe>(State);
    }
};

void BM_FordelOgGemMaanedsfordeling(benchmark::State &State)
{
    if (!TFordelingsMiljoe::Faelles(State))
        return;
    budget::TBudgetFacadeStub stub;
    budget::KolonneOpstillingStateArray kolonner;
    budget::ResultatBudgetLinieStateArray resultat;
    generel::InvalidStateStates fejl;
    stub.listResultatBudget(kSystemNummer, 1, kolonner, resultat, fejl, true, false, false, false,
        QStringLiteral("BRUG_CONFIG"), true, true);
    budget::BudgetMaanedsfordelingslinieStateArray linier;
    budget::BudgetMaanedsfordelingSaldoStateArray saldi;
    budget::BudgetMaanedsfordelingModKontoStateArray modKonti;
    kontoplan::KontoState konto, modKonto;
    budget::BudgetMaanedsfordelingState hoved = stub.listMaanedsfordeling(kSystemNummer, 2110, 0, kolonner.value(1),
        budget::Modul(0), linier, true, saldi, modKonti, 0, 0, false, false, konto, modKonto, 0, 1);
    double beloeb = 120000;
    for (auto _ : State) {
        hoved = stub.fordelMaanedsfordeling(
            budget::PosteringsType::OMS, 2, budget::FordelingsMetode::ERSTAT, 0, 0, beloeb, linier, hoved, true, saldi);
        hoved = stub.saveMaanedsfordeling(
            kSystemNummer, 2110, 0, kolonner.value(1), linier, hoved, true, saldi, modKonti, 0, 0, 0, 1);
        beloeb += 100;
        benchmark::DoNotOptimize(hoved);
    }
    State.counters["maaneder"] = double(linier.size());
}
BENCHMARK(BM_FordelOgGemMaanedsfordeling)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

} // namespace MaanedsfordelingStandinBench
