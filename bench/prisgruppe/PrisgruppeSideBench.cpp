// A page of 85 price groups end to end, as the price-group grid reads its first page: through the facade
// object, the stub and the transport to the stand-in server (its rows of three levels and their overlay)
// and back into client objects with their empty values made. The server runs as its own process with the
// demo data; the session is the demo consultant's on Østergård (10001, system number 5001).

#include <memory>

#include <QDate>

#include <benchmark/benchmark.h>

#include "../common/BenchSession.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeRegistration.h"
#include "platform/Kalender.h"

namespace PrisgruppeSideBench {

constexpr int kKreds = 4;
constexpr int kOestergaard = 5001;

// The demo data alone: the price groups do not need the generated postings.
class TMiljoe : public StandinBench::TSession
{
public:
    TMiljoe()
        : TSession(QStringList())
    {
        RegisterPrisgruppeClasses();
    }
};

void BM_ListPrisgrupperSide(benchmark::State &State)
{
    TMiljoe *miljoe = StandinBench::FaellesMiljoe<TMiljoe>(State);
    if (!miljoe)
        return;
    TKOVDate dato;
    dato.SetAsInteger(Kalender::IDag().year() * 10000 + 1231);
    for (auto _ : State) {
        const std::shared_ptr<TPrisgruppeFacadeCO> facade = miljoe->System().prisgruppeFacade();
        TKOVObjectList *side = facade->listPrisgrupper(85, 99, true, kKreds, kOestergaard, &dato);
        if (side->Count() != 85)
            State.SkipWithError("the page does not hold 85 price groups");
        FreeAndNilObjectList(side);
    }
    State.SetItemsProcessed(State.iterations() * 85);
}
BENCHMARK(BM_ListPrisgrupperSide)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace PrisgruppeSideBench
