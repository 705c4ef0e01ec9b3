// "Kundeliste" over 10,000 customers of Østergård on the stand-in: from opening the dialog to its first page
// painted in the grid, and "Find" to the first page again. The target is 150 ms.

#include <memory>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "../common/SkaermTid.h"
#include "controls/Q27Grid.h"
#include "controls/ThreadFetchGridController.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/forms/kunder/FKundeListe.h"

namespace KundelisteBench {

// Times the customer list dialog on a server and session that are set up once and then serve both
// benchmarks. The rows arrive while the dialog is already open, so FoersteSideVist is polled until
// the grid's list is long enough. In the opening benchmark creation, showing, waiting and painting
// all lie in the lambda given to MaalAabning. The search benchmark passes the same test function
// and the grid to MaalFindTilFoersteSide instead.
class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({QStringLiteral("--generate-customers"), QStringLiteral("10001:10000")}, {}, TAdgang::Demo)
    { }

    static TMiljoe *Faelles(benchmark::State &State) { return StandinBench::FaellesMiljoe<TMiljoe>(State); }
};

bool FoersteSideVist(const TfrmKundeListe *Dialog)
{
    const TKOVObjectList *raekker = Dialog->grKundeliste->GetObjectList();
    // The null test comes first because the grid may have no list yet; the count then has to reach
    // a full VindueStoerrelse, not just the first row.
    return raekker && raekker->Count() >= TThreadFetchGridController::VindueStoerrelse;
}

void BM_KundelisteAabnTilFoersteSide(benchmark::State &State)
{
    if (!TMiljoe::Faelles(State))
        return;
    StandinBench::MaalAabning<TfrmKundeListe>(State, [] {
        std::unique_ptr<TfrmKundeListe> dialog(TfrmQ27Dialog::Create<TfrmKundeListe>(nullptr, true));
        dialog->resize(1280, 800);
        dialog->show();
        // The condition captures the dialog by reference and is used only during this wait. On
        // failure the dialog is destroyed here and the caller gets null.
        if (!StandinBench::VentPaaSkaerm([&] { return FoersteSideVist(dialog.get()); }))
            dialog.reset();
        else
            dialog->grKundeliste->repaint();
        return dialog;
    });
}
BENCHMARK(BM_KundelisteAabnTilFoersteSide)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

void BM_KundelisteFindTilFoersteSide(benchmark::State &State)
{
    if (!TMiljoe::Faelles(State))
        return;
    // Created before the measuring call and owned here, so the raw pointers passed on stay valid
    // until that call returns.
    std::unique_ptr<TfrmKundeListe> dialog(TfrmQ27Dialog::Create<TfrmKundeListe>(nullptr, true));
    StandinBench::MaalFindTilFoersteSide(State, dialog.get(), FoersteSideVist, dialog->grKundeliste);
}
BENCHMARK(BM_KundelisteFindTilFoersteSide)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

} // namespace KundelisteBench
