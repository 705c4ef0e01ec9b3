// The posting grid frame of the cash book over a property of 100,000 postings on the stand-in: the frame
// opened until its first page is painted, a page down through the postings (paging further postings in
// on its fetch thread), and one keystroke typed into a cell while the save thread is saving lines.

#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "KassebogSession.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/controlclasses/PosteringSaveThread.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"

namespace PosteringsGridBench {

// The server and the logged-on consultant on Østergård, once for all the benchmarks.
class TMiljoe : public StandinBench::TSession
{
public:
    TMiljoe() { StandinBench::LogKassebogenPaa(*this); }

    static TMiljoe *Faelles(benchmark::State &State) { return StandinBench::FaellesMiljoe<TMiljoe>(State); }
};

class TVaert : public TfrmQ27
{
public:
    TVaert()
    {
        using namespace Q27Layout;
        Build(this, Column({Q27_CONTROL(fmPosteringsGrid).Stretch(1), Q27_CONTROL(fmErrorPanel)}));
        fmPosteringsGrid->SetFejlpanel(fmErrorPanel);
        resize(1280, 800);
    }

    TfmPosteringsGrid *fmPosteringsGrid = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
};

// Opens the frame and waits until its first page is painted; null after 20 seconds.
std::unique_ptr<TVaert> Aabn()
{
    auto vaert = std::make_unique<TVaert>();
    vaert->show();
    QApplication::setActiveWindow(vaert.get());
    QElapsedTimer tid;
    tid.start();
    while (vaert->fmPosteringsGrid->ListeStatus() != 1) {
        if (tid.elapsed() > 20000)
            return nullptr;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    vaert->fmPosteringsGrid->grPosteringer->repaint();
    return vaert;
}

// The frame opened on the shared server; null, with the benchmark skipped, when that fails.
std::unique_ptr<TVaert> AabnForMaaling(benchmark::State &State)
{
    if (!TMiljoe::Faelles(State))
        return nullptr;
    std::unique_ptr<TVaert> vaert = Aabn();
    if (!vaert)
        State.SkipWithError("the first page did not come");
    return vaert;
}

void BM_GridOpenToFirstPage(benchmark::State &State)
{
    if (!TMiljoe::Faelles(State))
        return;
    for (auto _ : State) {
        std::unique_ptr<TVaert> vaert = Aabn();
        if (!vaert) {
            State.SkipWithError("the first page did not come");
            return;
        }
        State.PauseTiming();
        vaert.reset();
        QApplication::processEvents();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_GridOpenToFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

// Page Up from the newest posting towards the oldest: the key, the move and the repaint; pages of 40
// earlier postings come in on the fetch thread meanwhile.
void BM_GridPageUp(benchmark::State &State)
{
    std::unique_ptr<TVaert> vaert = AabnForMaaling(State);
    if (!vaert)
        return;
    TQ27Grid *grid = vaert->fmPosteringsGrid->grPosteringer;
    grid->setFocus();
    for (auto _ : State) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        grid->repaint();
        State.PauseTiming();
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        State.ResumeTiming();
    }
    State.counters["rows"] = grid->GetObjectList()->Count();
}
BENCHMARK(BM_GridPageUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(300));

// One digit typed into the amount of a line while the save thread saves 40 changed postings.
void BM_GridKeystrokeWhileSaving(benchmark::State &State)
{
    std::unique_ptr<TVaert> vaert = AabnForMaaling(State);
    if (!vaert)
        return;
    TfmPosteringsGrid *frame = vaert->fmPosteringsGrid;
    TQ27Grid *grid = frame->grPosteringer;
    TKOVObjectList *liste = grid->GetObjectList();
    const int antal = liste->Count();
    int runder = 0;
    auto koe = [&] {
        ++runder;
        for (int i = 0; i < 40 && i < antal - 1; ++i)
            frame->GemmeTraad()->Enqueue(static_cast<TEksternposteringStateCO *>(liste->Objects(i)));
    };
    grid->GaaTilKolonne(QStringLiteral("belob"));
    grid->GotoCell(grid->Col(), grid->FixedRows() + antal - 1);
    QApplication::processEvents();
    koe();
    for (auto _ : State) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        State.PauseTiming();
        QApplication::processEvents(QEventLoop::AllEvents, 2);
        if (frame->GemmeTraad()->WaitUntilSaved(0))
            koe();
        State.ResumeTiming();
    }
    grid->CancelCellEdit();
    frame->VentPaaGemning();
    // How often the 40 lines were queued: 1 means the thread was still saving them at the end.
    State.counters["queued"] = runder;
}
BENCHMARK(BM_GridKeystrokeWhileSaving)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(200));

} // namespace PosteringsGridBench
