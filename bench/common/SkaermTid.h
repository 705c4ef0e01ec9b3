#pragma once

// What the screen benchmarks share: waiting on the event loop for a screen to show what it reads, and timing
// a screen from its opening until then.

#include <functional>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace StandinBench {

// Runs the event loop until Klar answers true; false when half a minute went first.
inline bool VentPaaSkaerm(const std::function<bool()> &Klar)
{
    QElapsedTimer tid;
    tid.start();
    while (!Klar()) {
        if (tid.elapsed() > 30000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Times each iteration's Aabn, which opens the screen, waits for what it shows and paints it, or answers null
// when that did not come (the benchmark then stops with an error); closing the screen is not timed.
template<class TSkaerm>
void MaalAabning(benchmark::State &State, const std::function<std::unique_ptr<TSkaerm>()> &Aabn)
{
    for (auto _ : State) {
        std::unique_ptr<TSkaerm> skaerm = Aabn();
        if (!skaerm) {
            State.SkipWithError("the screen did not show what it reads");
            return;
        }
        State.PauseTiming();
        skaerm.reset();
        State.ResumeTiming();
    }
}

// Times a list dialog's "Find" until its first page is there again, painted; the dialog is shown and its first
// page waited for before the timing starts.
template<class TDialog, class TVist>
void MaalFindTilFoersteSide(benchmark::State &State, TDialog *Dialog, TVist Vist, QWidget *Grid)
{
    Dialog->resize(1280, 800);
    Dialog->show();
    if (!VentPaaSkaerm([&] { return Vist(Dialog); })) {
        State.SkipWithError("the first page did not come");
        return;
    }
    for (auto _ : State) {
        Dialog->Find();
        if (!VentPaaSkaerm([&] { return Vist(Dialog); })) {
            State.SkipWithError("the page did not come");
            return;
        }
        Grid->repaint();
    }
}

} // namespace StandinBench
