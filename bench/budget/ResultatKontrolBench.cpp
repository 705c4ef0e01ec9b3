// The budget follow-up's result tab end to end against a property with 100,000 generated cash-book postings
// (half of them in the budget task's year): the request through the client's stub and transport, the
// stand-in's sums of the postings and of the task's months per account, the lines with their totals, and
// the answer read back into line values. The server runs as its own process.

#include <benchmark/benchmark.h>

#include "../common/BenchSession.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "platform/Kalender.h"

namespace ResultatKontrolBench {

// Østergård, property 10001.
constexpr int kSystemNummer = 5001;
constexpr int kVersion = 1;

using TMiljoe = StandinBench::TSession;

void BM_ListResultatKontrol(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    budget::TBudgetFacadeStub stub;
    qint64 linier = 0;
    for (auto _ : State) {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatKontrolLinieStateArray resultat;
        generel::InvalidStateStates fejl;
        stub.listResultatKontrol(kSystemNummer, kVersion, kolonner, resultat, fejl, false, false, true, true, true,
            true, QStringLiteral("BRUG_CONFIG"), true, true);
        if (kolonner.size() != 5 || resultat.isEmpty() || resultat.last()->resultatKol1() == 0)
            State.SkipWithError("the follow-up has no realised figures");
        linier += resultat.size();
    }
    State.SetItemsProcessed(linier);
}
BENCHMARK(BM_ListResultatKontrol)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Control review's list of the year to date: the same sums between two days.
void BM_ListResultatControl(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    budget::TBudgetFacadeStub stub;
    const int aar = Kalender::IDag().year();
    for (auto _ : State) {
        budget::KolonneOpstillingStateArray kolonner;
        budget::ResultatControlLinieStateArray resultat;
        generel::InvalidStateStates fejl;
        stub.listResultatControl(kSystemNummer, kVersion, aar * 10000 + 101, aar * 10000 + 1231, kolonner, resultat,
            fejl, false, false, true, true, QStringLiteral("BRUG_CONFIG"));
        if (resultat.isEmpty())
            State.SkipWithError("the Control review has no lines");
    }
}
BENCHMARK(BM_ListResultatControl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace ResultatKontrolBench
