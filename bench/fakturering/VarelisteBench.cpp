// "Vareliste" over 10,000 items of Østergård on the stand-in: from opening the dialog to its first page
// painted in the grid, and "Find" to the first page again. The target is 150 ms.

#include <memory>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "../common/SkaermTid.h"
#include "controls/Q27Grid.h"
#include "controls/ThreadFetchGridController.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/forms/FVareListe.h"

namespace VarelisteBench {

constexpr int kVarer = 10000;

// Items V00000 onwards, each made from the demo's item 10 with a number and a name of its own.
QString VarerSql()
{
    return QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO faktura_vare (system_nummer, vare_nr, vaerdi) SELECT v.system_nummer, printf('V%05d', n.i), "
        "json_set(json_set(v.vaerdi, '$.vareNr', printf('V%05d', n.i)), '$.navn', 'Vare ' || n.i) "
        "FROM n, faktura_vare v WHERE v.vare_nr = '10'")
        .arg(kVarer - 1);
}

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({}, VarerSql(), TAdgang::Demo)
    { }

    static TMiljoe *Faelles(benchmark::State &State) { return StandinBench::FaellesMiljoe<TMiljoe>(State); }
};

bool FoersteSideVist(const TfrmVareListe *Dialog)
{
    return Dialog->Hentning() && !Dialog->Hentning()->henter()
        && Dialog->grVareListe->GetObjectList()->Count() >= TThreadFetchGridController::VindueStoerrelse;
}

void BM_VarelisteAabnTilFoersteSide(benchmark::State &State)
{
    if (!TMiljoe::Faelles(State))
        return;
    StandinBench::MaalAabning<TfrmVareListe>(State, [] {
        std::unique_ptr<TfrmVareListe> dialog(TfrmQ27Dialog::Create<TfrmVareListe>(nullptr));
        dialog->Forbered(nullptr, true);
        dialog->resize(1280, 800);
        dialog->show();
        if (!StandinBench::VentPaaSkaerm([&] { return FoersteSideVist(dialog.get()); }))
            dialog.reset();
        else
            dialog->grVareListe->repaint();
        return dialog;
    });
}
BENCHMARK(BM_VarelisteAabnTilFoersteSide)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

void BM_VarelisteFindTilFoersteSide(benchmark::State &State)
{
    if (!TMiljoe::Faelles(State))
        return;
    std::unique_ptr<TfrmVareListe> dialog(TfrmQ27Dialog::Create<TfrmVareListe>(nullptr));
    dialog->Forbered(nullptr, true);
    StandinBench::MaalFindTilFoersteSide(State, dialog.get(), FoersteSideVist, dialog->grVareListe);
}
BENCHMARK(BM_VarelisteFindTilFoersteSide)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

} // namespace VarelisteBench
