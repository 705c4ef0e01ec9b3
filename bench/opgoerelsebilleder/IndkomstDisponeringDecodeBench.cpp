// The income disposition as the client takes it in: an answer of behandlIndkomstDisponering of a farm's size
// (a summary of 40 lines with 20 control outcomes and 20 notes, nine tabs of 40 lines, 3 x 25 supplementary
// items and 30 linked accounts each) read by the stub and handed out by the facade as the answer's client
// object, made anew each round as when the picture opens, against the bare parse of the same text. The
// transport is a canned one, so the figure holds no network or server time.

#include <string>

#include <benchmark/benchmark.h>

#include "../../tests/client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "../common/BareParse.h"
#include "../common/CannedAnswer.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringInparamStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"

namespace IndkomstDisponeringDecodeBench {

void BM_IndkomstDisponeringAnswerToObjects(benchmark::State &State)
{
    RegisterOpgoerelseClasses();
    RegisterOpgoerelsebillederClasses();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    const std::string text = R"({"returnOutparameters":[)" + opgoerelsebilledertest::IndkomstOut(40, 20, 25, 30) + "]}";
    BenchMeasure::TCannedAnswer transport(text);
    TJson_Controller::SetCurrent(&transport);
    auto *facade = CreateNew<TOpgoerelseBillederFacadeCO>();
    auto *ind = CreateNew<TIndkomstDisponeringInparamStateCO>();

    BenchMeasure::CompareWithBareParse(State, text, [&] {
        auto *ud = CreateNew<TIndkomstDisponeringOutStateCO>();
        TIndkomstDisponeringInparamStateCO *indVar = ind;
        TIndkomstDisponeringOutStateCO *udVar = ud;
        facade->behandlIndkomstDisponering(indVar, udVar);
        if (udVar == ud || udVar->faneSelvangivelse()->linier().size() != 40)
            State.SkipWithError("the answer's object does not hold the tabs' lines");
        TKOVForretningsKlasse::Free(udVar);
        TKOVForretningsKlasse::Free(indVar);
        TKOVForretningsKlasse::Free(ud);
    });

    TKOVForretningsKlasse::Free(ind);
    facade->Free();
    TJson_Controller::SetCurrent(nullptr);
    SetSystemKlasse(nullptr);
    system->Free();
}
BENCHMARK(BM_IndkomstDisponeringAnswerToObjects)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace IndkomstDisponeringDecodeBench
