// The grid's hot paths on a large list: a full paint of the viewport, a click's hit test and a page
// down. Their cost must follow the visible rows, not the row count (Args: rows).

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "kovtools/GridBase.h"

namespace {

class TBenchGrid : public TxDrawGrid
{
public:
    using TxDrawGrid::TxDrawGrid;
    int Cells = 0;

    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override
    {
        Q_UNUSED(ACol);
        Q_UNUSED(ARow);
        Q_UNUSED(ARect);
        Q_UNUSED(AState);
        ++Cells;
    }
};

// A shown, focused grid of the given rows (every seventh row taller) scrolled to its middle.
struct TBenchWindow
{
    explicit TBenchWindow(int Rows)
    {
        Grid = new TBenchGrid(&Window);
        Grid->SetColCount(8);
        Grid->SetRowCount(Rows);
        for (int row = 1; row < Rows; row += 7)
            Grid->SetRowHeights(row, 40);
        Grid->setGeometry(0, 0, 600, 500);
        Window.resize(620, 520);
        Window.show();
        QApplication::setActiveWindow(&Window);
        Grid->setFocus();
        QApplication::processEvents();
        Grid->FocusCell(2, Rows / 2, true);
    }

    QWidget Window;
    TBenchGrid *Grid = nullptr;
};

void BM_GridFullPaint(benchmark::State &State)
{
    TBenchWindow window(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        window.Grid->Cells = 0;
        window.Grid->viewport()->repaint();
        benchmark::DoNotOptimize(window.Grid->Cells);
    }
    State.counters["cells"] = window.Grid->Cells;
}
BENCHMARK(BM_GridFullPaint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_GridHitTest(benchmark::State &State)
{
    TBenchWindow window(static_cast<int>(State.range(0)));
    int y = 30;
    for (auto _ : State) {
        benchmark::DoNotOptimize(window.Grid->MouseCoord(300, y));
        y = y >= 480 ? 30 : y + 17;
    }
}
BENCHMARK(BM_GridHitTest)->Arg(1000)->Arg(100000);

void BM_GridClick(benchmark::State &State)
{
    TBenchWindow window(static_cast<int>(State.range(0)));
    QWidget *viewport = window.Grid->viewport();
    int y = 30;
    for (auto _ : State) {
        const QPointF point(300, y);
        QMouseEvent press(QEvent::MouseButtonPress, point, viewport->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, point, viewport->mapToGlobal(point), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
        QCoreApplication::sendEvent(viewport, &release);
        y = y >= 480 ? 30 : y + 17;
    }
    benchmark::DoNotOptimize(window.Grid->Row());
}
BENCHMARK(BM_GridClick)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_GridPageDown(benchmark::State &State)
{
    const int rows = static_cast<int>(State.range(0));
    TBenchWindow window(rows);
    for (auto _ : State) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QCoreApplication::sendEvent(window.Grid, &key);
        // Near the end start again from the middle, where a page down still scrolls.
        if (window.Grid->Row() >= rows - 40)
            window.Grid->FocusCell(2, rows / 2, true);
    }
}
BENCHMARK(BM_GridPageDown)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
