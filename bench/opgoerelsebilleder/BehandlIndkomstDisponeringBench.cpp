// The income disposition end to end against a property with 100,000 generated cash-book postings: the
// request through the client's generated stub and transport, the stand-in's SQL sums of the result accounts
// and of the private consumption over the task period, the summary block and the nine tabs with their
// linked accounts, and the answer decoded back into its values.

#include <memory>

#include <benchmark/benchmark.h>

#include "BenchMiljoe.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"

namespace BehandlIndkomstDisponeringBench {

using OpgoerelseBillederBench::kOestergaard;
using OpgoerelseBillederBench::TMiljoe;

opgoerelsebilleder::IndkomstDisponeringInParamState InParam()
{
    auto in = std::make_shared<opgoerelsebilleder::TIndkomstDisponeringInParamState>();
    in->setSysNummer(kOestergaard);
    in->setAktuelKredsnr(4);
    in->setAktuelKontoplan(1);
    // Confirmed, so that it recalculates even after the other benchmarks' postings.
    in->setOpfriskAnfordring(64);
    in->setEjerVisning(true);
    using TSetter = void (opgoerelsebilleder::TIndkomstDisponeringInParamState::*)(
        const opgoerelsebilleder::IndkomstDisponeringVisModeState &);
    for (const TSetter set : {&opgoerelsebilleder::TIndkomstDisponeringInParamState::setVisOverblik,
             &opgoerelsebilleder::TIndkomstDisponeringInParamState::setVisKapitalOgRente,
             &opgoerelsebilleder::TIndkomstDisponeringInParamState::setVisVSMellemregning,
             &opgoerelsebilleder::TIndkomstDisponeringInParamState::setVisVSOpsparing,
             &opgoerelsebilleder::TIndkomstDisponeringInParamState::setVisKonjunkturUdligning,
             &opgoerelsebilleder::TIndkomstDisponeringInParamState::setVisUnderskudOgTab,
             &opgoerelsebilleder::TIndkomstDisponeringInParamState::setVisSkatteGrundlag,
             &opgoerelsebilleder::TIndkomstDisponeringInParamState::setVisEjendomsVaerdiSkat,
             &opgoerelsebilleder::TIndkomstDisponeringInParamState::setVisSelvangivelse}) {
        auto visMode = std::make_shared<opgoerelsebilleder::TIndkomstDisponeringVisModeState>();
        visMode->setId(QStringLiteral("0"));
        visMode->setVisAlle(true);
        ((*in).*set)(visMode);
    }
    return in;
}

void BM_BehandlIndkomstDisponering(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub stub;
    const opgoerelsebilleder::IndkomstDisponeringInParamState in = InParam();
    for (auto _ : State) {
        opgoerelsebilleder::IndkomstDisponeringOutState out;
        stub.behandlIndkomstDisponering(in, out);
        if (!out || out->bundledCallStat() != opgoerelsebilleder::BundledCallStatus::BUNDLEDCALLSTATUS_OK
            || !out->faneOverblik() || out->faneOverblik()->sekundaerKonti().isEmpty())
            State.SkipWithError("the income disposition was not calculated");
    }
}
BENCHMARK(BM_BehandlIndkomstDisponering)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace BehandlIndkomstDisponeringBench
