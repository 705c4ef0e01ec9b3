// The chart-of-accounts frame over a national chart of 5,000 generated accounts on the stand-in, at
// property level on Østergård: Down and Page Down through the chart (pages of 40 merged in as the
// loader thread brings them), the text search from Enter to its first page, and the control view with
// the whole chart in one page.

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27RadioButton.h"
#include "kovtools/KOVList.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"

namespace KontoplanFrameBench {

constexpr int kKonti = 5000;

// National accounts 8000-00 onwards, each made from the demo's 7110-00 with a text of its own; the
// search word "Søgbar" is in every 500th.
QString KontiSql()
{
    return QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT OR IGNORE INTO konto_niveau (kontoplan_nr, kreds_nr, system_nummer, konto_nummer, medlemmer, "
        "ajour_dato, ajour_init) SELECT k.kontoplan_nr, -1, -1, 800000 + (n.i / 10) * 100 + n.i % 10, "
        "json_set(k.medlemmer, '$.tekstKontoplan', CASE WHEN n.i % 500 = 0 THEN 'Søgbar konto ' "
        "ELSE 'Konto ' END || n.i), k.ajour_dato, k.ajour_init FROM n, konto_niveau k "
        "WHERE k.konto_nummer = 711000 AND k.kreds_nr = -1")
        .arg(kKonti - 1);
}

// The server with the generated chart and the consultant logged on to Østergård, once for all.
class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({}, KontiSql(), TAdgang::Demo)
    { }

    static TMiljoe *Faelles(benchmark::State &State) { return StandinBench::FaellesMiljoe<TMiljoe>(State); }
};

class TVaert : public TfrmQ27
{
public:
    TVaert()
    {
        using namespace Q27Layout;
        Build(this, Column({Q27_CONTROL(fmKontoplan).Stretch(1)}));
        resize(1280, 800);
    }

    TFmKontoplan *fmKontoplan = nullptr;
};

bool Vent(const std::function<bool()> &Done)
{
    QElapsedTimer tid;
    tid.start();
    while (!Done()) {
        if (tid.elapsed() > 30000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

bool LoadFaerdig(const TFmKontoplan *Frame)
{
    return Frame->faerdig() && !Frame->henter();
}

// The frame opened on the shared server with its first load over; null, with the benchmark skipped,
// when that fails.
std::unique_ptr<TVaert> Aabn(benchmark::State &State)
{
    if (!TMiljoe::Faelles(State))
        return nullptr;
    auto vaert = std::make_unique<TVaert>();
    vaert->show();
    QApplication::setActiveWindow(vaert.get());
    vaert->fmKontoplan->Initialiser();
    if (!Vent([&] { return LoadFaerdig(vaert->fmKontoplan); })) {
        State.SkipWithError("the first page did not come");
        return nullptr;
    }
    vaert->fmKontoplan->grKonti->setFocus();
    return vaert;
}

// One key through the chart: the key, the move, the repaint it causes (the rows it changed, the whole
// grid when it scrolls) and whatever pages have come in meanwhile.
void Taster(benchmark::State &State, Qt::Key Key)
{
    std::unique_ptr<TVaert> vaert = Aabn(State);
    if (!vaert)
        return;
    TQ27Grid *grid = vaert->fmKontoplan->grKonti;
    for (auto _ : State) {
        QTest::keyClick(grid, Key);
        QApplication::processEvents();
        State.PauseTiming();
        // At the end of what is loaded the next page is awaited, outside the measurement.
        if (grid->GetObjectList()->Count() - grid->Row() < TFmKontoplan::SideStoerrelse / 2)
            Vent([&] { return !vaert->fmKontoplan->henter(); });
        State.ResumeTiming();
    }
    State.counters["rows"] = grid->GetObjectList()->Count();
}

void BM_KontoplanDown(benchmark::State &State)
{
    Taster(State, Qt::Key_Down);
}
BENCHMARK(BM_KontoplanDown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(2000));

void BM_KontoplanPageDown(benchmark::State &State)
{
    Taster(State, Qt::Key_PageDown);
}
BENCHMARK(BM_KontoplanPageDown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(200));

// Enter in "Find konto med tekst" until the hits are shown.
void BM_KontoplanFindTekst(benchmark::State &State)
{
    std::unique_ptr<TVaert> vaert = Aabn(State);
    if (!vaert)
        return;
    TFmKontoplan *frame = vaert->fmKontoplan;
    frame->edFindTekst->setText(QStringLiteral("Søgbar"));
    for (auto _ : State) {
        QTest::keyClick(frame->edFindTekst, Qt::Key_Return);
        if (!Vent([frame] { return frame->indlaest(); })) {
            State.SkipWithError("the hits did not come");
            return;
        }
        frame->grKonti->repaint();
        State.PauseTiming();
        Vent([frame] { return LoadFaerdig(frame); });
        State.ResumeTiming();
    }
    State.counters["rows"] = frame->grKonti->GetObjectList()->Count();
}
BENCHMARK(BM_KontoplanFindTekst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(20));

// "Vis control": the whole chart in one page, from the click until it is shown.
void BM_KontoplanControlView(benchmark::State &State)
{
    std::unique_ptr<TVaert> vaert = Aabn(State);
    if (!vaert)
        return;
    TFmKontoplan *frame = vaert->fmKontoplan;
    for (auto _ : State) {
        QTest::mouseClick(frame->rbVisControl, Qt::LeftButton);
        if (!Vent([frame] { return frame->indlaest(); })) {
            State.SkipWithError("the chart did not come");
            return;
        }
        frame->grKonti->repaint();
        State.PauseTiming();
        Vent([frame] { return LoadFaerdig(frame); });
        QTest::mouseClick(frame->rbVisAlle, Qt::LeftButton);
        Vent([frame] { return LoadFaerdig(frame); });
        State.ResumeTiming();
    }
    State.counters["rows"] = frame->grKonti->GetObjectList()->Count();
}
BENCHMARK(BM_KontoplanControlView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(5));

} // namespace KontoplanFrameBench
