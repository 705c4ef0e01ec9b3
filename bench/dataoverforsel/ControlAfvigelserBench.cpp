// "Control afvigelser" against the stand-in, as the demo consultant at Østergård with 2,000 generated budget
// accounts: the window's fetch of the year's deviations in five column definitions, the tree built, the
// columns made and the grid painted (target 150 ms); and the client's part alone, from the fetched answer to
// the painted grid.

#include <memory>

#include <QScopeGuard>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27TreeGrid.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/forms/control/FControlAccount.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

namespace ControlAfvigelserBench {

// Used twice: as the number of accounts the server is told to generate, and as the least number of
// rows the grid must hold for a run to count.
constexpr int kKonti = 2000;

// Passes no SQL, so the base class writes no rows of its own, and asks for TAdgang::Demo, so
// SetFuldAdgang is not called and the consultant keeps the demo's own rights.
class TAfvigelserMiljoe : public StandinBench::TSkaermSession
{
public:
    TAfvigelserMiljoe()
        : TSkaermSession({QStringLiteral("--budget-lines"), QString::number(kKonti)}, {}, TAdgang::Demo)
    { }
};

// The year's period of the run, with one reference for the caller.
TOpfriskParamCO *AarsParametre()
{
    // Dates are whole numbers of the form yyyymmdd: for 2026 the sums give 20260101 and 20261231.
    TOpfriskParamCO *parametre = CreateNew<TOpfriskParamCO>();
    const int aar = Kalender::IDag().year();
    parametre->opfriskFraDato()->SetAsInteger(aar * 10000 + 101);
    parametre->opfriskTilDato()->SetAsInteger(aar * 10000 + 1231);
    return parametre;
}

// At least kKonti rows are asked for, not exactly that many, while the column definitions must
// number five. The column list is tested for null before it is counted.
bool FemDefinitionerOgAlleKonti(const TfrmControlAccount &Vindue)
{
    return Vindue.gridResultat->listeAlle()->Count() >= kKonti && Vindue.KolonneListe()
        && Vindue.KolonneListe()->Count() == 5;
}

void BM_ControlAfvigelserTilGrid(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TAfvigelserMiljoe>(State))
        return;
    TOpfriskParamCO *parametre = AarsParametre();
    // Declared before the window, so it runs after the window is destroyed; the parameters stay
    // valid for as long as the window may use them.
    const auto frigiv = qScopeGuard([parametre] { TKOVForretningsKlasse::Free(parametre); });
    QWidget ejer;
    const std::unique_ptr<TfrmControlAccount> vindue(
        TfrmControlAccount::VisControlAccount(&ejer, parametre, nullptr, nullptr));
    vindue->resize(1280, 800);
    for (auto _ : State) {
        vindue->Opfrisk();
        // repaint() paints before it returns, so the painting falls within the timed round;
        // update() would only queue it.
        vindue->gridResultat->repaint();
    }
    // Checked once after the loop, so the check costs no measured time and judges what the last
    // round left in the grid.
    if (!FemDefinitionerOgAlleKonti(*vindue))
        State.SkipWithError("the deviations were not listed in five definitions");
    State.SetItemsProcessed(State.iterations() * vindue->gridResultat->listeAlle()->Count());
}
// Wall-clock time is reported because CPU time would leave out the wait for the server's answer.
BENCHMARK(BM_ControlAfvigelserTilGrid)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

void BM_ControlAfvigelserSvarTilGrid(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TAfvigelserMiljoe>(State))
        return;
    TOpfriskParamCO *parametre = AarsParametre();
    const auto frigiv = qScopeGuard([parametre] { TKOVForretningsKlasse::Free(parametre); });
    QWidget ejer;
    const std::unique_ptr<TfrmControlAccount> vindue(
        TfrmControlAccount::VisControlAccount(&ejer, parametre, nullptr, nullptr));
    vindue->resize(1280, 800);
    TSystemKlasse *system = SystemKlasse();
    for (auto _ : State) {
        // The fetch runs with the clock stopped, leaving only the client's work in the figure.
        // Each round fetches a new pair of lists, which VisResultat is then given.
        State.PauseTiming();
        TKOVObjectList *kolonner = nullptr;
        TKOVObjectList *linier = nullptr;
        TMultiError *fejl = nullptr;
        system->BudgetFacade()->listResultatControl(system->aktueltMedlemSystemNummer(),
            system->aktuelBudgetVersionNr(), parametre->opfriskFraDato(), parametre->opfriskTilDato(), kolonner, linier,
            fejl, true, true, true, true, QStringLiteral("BRUG_CONFIG"));
        delete fejl;
        State.ResumeTiming();
        vindue->VisResultat(kolonner, linier);
        vindue->OpbygKolonner();
        vindue->gridResultat->repaint();
    }
    if (!FemDefinitionerOgAlleKonti(*vindue))
        State.SkipWithError("the deviations were not listed in five definitions");
}
BENCHMARK(BM_ControlAfvigelserSvarTilGrid)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

} // namespace ControlAfvigelserBench
