// "Fakturaliste" over 10,000 posted invoices of Østergård on the stand-in: from opening the dialog to its first
// page painted in the grid, and "Find" to the first page again. The target is 200 ms.

#include <memory>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "../common/SkaermTid.h"
#include "controls/Q27Grid.h"
#include "controls/ThreadFetchGridController.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/forms/FFakturaListe.h"

namespace FakturalisteBench {

// Measures the invoice list dialog with two benchmarks that share one server and session, made on
// first use and kept for the program. Each asks for that environment first and returns when it is
// null, the benchmark then being marked as skipped. Both use FoersteSideVist as the sign that the
// rows have come. The opening benchmark builds a new dialog in each call of its lambda, the other
// builds one before it measures.
class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({QStringLiteral("--generate-invoices"), QStringLiteral("10001:10000")}, {}, TAdgang::Demo)
    { }

    static TMiljoe *Faelles(benchmark::State &State) { return StandinBench::FaellesMiljoe<TMiljoe>(State); }
};

bool FoersteSideVist(const TfmFakturaListe *Dialog)
{
    const TKOVObjectList *raekker = Dialog->grFakturaListe->GetObjectList();
    // A missing list counts as not shown, and one shorter than VindueStoerrelse never passes, so
    // the generated data must hold at least that many invoices.
    return raekker && raekker->Count() >= TThreadFetchGridController::VindueStoerrelse;
}

void BM_FakturalisteAabnTilFoersteSide(benchmark::State &State)
{
    if (!TMiljoe::Faelles(State))
        return;
    StandinBench::MaalAabning<TfmFakturaListe>(State, [] {
        std::unique_ptr<TfmFakturaListe> dialog(TfrmQ27Dialog::Create<TfmFakturaListe>(nullptr));
        dialog->resize(1280, 800);
        dialog->show();
        // A failed wait returns a null dialog. Otherwise repaint() draws at once instead of
        // queueing a paint event, so the painting is finished before the dialog is returned.
        if (!StandinBench::VentPaaSkaerm([&] { return FoersteSideVist(dialog.get()); }))
            dialog.reset();
        else
            dialog->grFakturaListe->repaint();
        return dialog;
    });
}
BENCHMARK(BM_FakturalisteAabnTilFoersteSide)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

void BM_FakturalisteFindTilFoersteSide(benchmark::State &State)
{
    if (!TMiljoe::Faelles(State))
        return;
    std::unique_ptr<TfmFakturaListe> dialog(TfrmQ27Dialog::Create<TfmFakturaListe>(nullptr));
    StandinBench::MaalFindTilFoersteSide(State, dialog.get(), FoersteSideVist, dialog->grFakturaListe);
}
BENCHMARK(BM_FakturalisteFindTilFoersteSide)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

} // namespace FakturalisteBench
