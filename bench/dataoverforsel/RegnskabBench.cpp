// "Overfør regnskaber" against the stand-in, as the demo consultant at Østergård with 5,000 sets of last year's
// accounts ready for their receivers: the list from the server's answer to the painted grid (target 300 ms).

#include <memory>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "modules/dataoverforsel/forms/regnskab/FRegnskab.h"

namespace RegnskabBench {

constexpr int kRegnskaber = 5000;

// The rows beside the demo's: ready, unsent, their periods over, so that the list asks nothing.
const QString kRegnskabsRaekker = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
    "INSERT INTO regnskab_levering (id, system_nummer, kode_skema, modtager, bestillings_nummer, udskrifts_navn, "
    "periode_fra, periode_til, afgiver_projekt, modtager_projekt, ajour_dato, ajour_ini) "
    "SELECT '5001-B-' || i, 5001, 3, 'Demo Realkredit', 140, 'Nøgletal ' || i, 20250101, 20251231, 1510, 1550, "
    "20250101, 'DEMO' FROM n;")
                                      .arg(kRegnskaber);

class TRegnskabMiljoe : public StandinBench::TSkaermSession
{
public:
    TRegnskabMiljoe()
        : TSkaermSession({}, kRegnskabsRaekker, TAdgang::Demo)
    { }
};

void BM_OverfoerRegnskaberTilGrid(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TRegnskabMiljoe>(State))
        return;
    // The first load at creation asks about this year's unfinished periods.
    SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDYES; });
    auto form = std::make_unique<TfrmRegnskab>(nullptr);
    form->resize(1280, 800);
    form->show();
    form->oedGaaTilEjendom->SetKOVValue(10001);
    form->oedAar->SetKOVValue(2025);
    for (auto _ : State) {
        form->IndlaesOverfoerbareRegnskaber();
        form->grRegnskab->repaint();
    }
    if (form->grRegnskab->GetObjectList()->Count() < kRegnskaber)
        State.SkipWithError("the accounts were not listed");
    form.reset();
    SetMessageBoxHook(nullptr);
}
BENCHMARK(BM_OverfoerRegnskaberTilGrid)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

} // namespace RegnskabBench
