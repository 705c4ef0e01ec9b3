// One page of 40 price groups fetched and shown in the price-group dialog: the grid controller's read
// through the facade and the stand-in (three levels overlaid, empty values made), the rows put into the
// grid and the grid painted. The dialog is open offscreen as the demo consultant on Østergård (10001).

#include <memory>

#include <benchmark/benchmark.h>

#include "../common/SkaermSession.h"
#include "../common/SkaermTid.h"
#include "controls/Q27Grid.h"
#include "controls/ThreadFetchGridController.h"
#include "kovtools/KOVList.h"
#include "modules/opgoerelse/forms/prisgrupper/FPrisGrupper.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGrupperSelectionController.h"

namespace PrisGrupperSkaermBench {

class TSkaermMiljoe : public StandinBench::TSkaermSession
{
public:
    TSkaermMiljoe()
        : TSkaermSession({}, {}, TAdgang::Demo)
    { }
};

void BM_PrisgrupperSideVist(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TSkaermMiljoe>(State))
        return;
    const std::unique_ptr<TfrmPrisGrupper> dialog(new TfrmPrisGrupper(nullptr));
    dialog->resize(1280, 800);
    dialog->show();
    TQ27Grid *grid = dialog->grPrisgrupper;
    if (!StandinBench::VentPaaSkaerm(
            [&] { return !dialog->Hentning()->henter() && grid->GetObjectList()->Count() > 0; })) {
        State.SkipWithError("the first page did not come");
        return;
    }
    TPrisGrupperGridController side(dialog->Valg());
    for (auto _ : State) {
        TKOVObjectList *liste = side.laesFraServer(0, true, 40);
        if (!liste || liste->Count() != 40) {
            State.SkipWithError("the page does not hold 40 price groups");
            FreeAndNilObjectList(liste);
            break;
        }
        dialog->Hentning()->visListe(liste);
        grid->repaint();
        FreeAndNilObjectList(liste);
    }
    State.SetItemsProcessed(State.iterations() * 40);
}
BENCHMARK(BM_PrisgrupperSideVist)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace PrisGrupperSkaermBench
