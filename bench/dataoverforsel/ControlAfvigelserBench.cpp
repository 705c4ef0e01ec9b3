// "Control afvigelser" against the stand-in, as the demo consultant at Østergård with 2,000 generated budget
// accounts: the window's fetch of the year's deviations in five column definitions, the tree built, the
// columns made and the grid painted (target 150 ms).

#include <memory>

#include <QScopeGuard>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27TreeGrid.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/forms/FControlAccount.h"
#include "platform/Kalender.h"

namespace ControlAfvigelserBench {

constexpr int kKonti = 2000;

class TAfvigelserMiljoe : public StandinBench::TSkaermSession
{
public:
    TAfvigelserMiljoe()
        : TSkaermSession({QStringLiteral("--budget-lines"), QString::number(kKonti)}, {}, TAdgang::Demo)
    { }
};

void BM_ControlAfvigelserTilGrid(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TAfvigelserMiljoe>(State))
        return;
    TOpfriskParamCO *parametre = CreateNew<TOpfriskParamCO>();
    const auto frigiv = qScopeGuard([parametre] { TKOVForretningsKlasse::Free(parametre); });
    const int aar = Kalender::IDag().year();
    parametre->opfriskFraDato()->SetAsInteger(aar * 10000 + 101);
    parametre->opfriskTilDato()->SetAsInteger(aar * 10000 + 1231);
    QWidget ejer;
    const std::unique_ptr<TfrmControlAccount> vindue(
        TfrmControlAccount::VisControlAccount(&ejer, parametre, nullptr, nullptr));
    vindue->resize(1280, 800);
    for (auto _ : State) {
        vindue->Opfrisk();
        vindue->gridResultat->repaint();
    }
    if (vindue->gridResultat->listeAlle()->Count() < kKonti || !vindue->KolonneListe()
        || vindue->KolonneListe()->Count() != 5)
        State.SkipWithError("the deviations were not listed in five definitions");
    State.SetItemsProcessed(State.iterations() * vindue->gridResultat->listeAlle()->Count());
}
BENCHMARK(BM_ControlAfvigelserTilGrid)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

} // namespace ControlAfvigelserBench
