// The grid's scrolling (top-left cell, scroll bars, pixel scrolling of one column) and the sizing
// and moving of rows and columns.

#include <cmath>

#include <QScrollBar>

#include "GridTestSupport.h"

namespace GridScrollingTest {

using GridScrollingTest = TGridFixture;

// Maps a position out of Max steps to the bar's range of 0 to 127. 45 of 90 gives 63.5, which
// lround takes to 64.
int Scaled(int Value, int Max)
{
    return static_cast<int>(std::lround(Value * 127.0 / Max));
}

TEST_F(GridScrollingTest, ScrollRangesFollowWhatCanScroll)
{
    Show(400, 250);
    FGrid->SetScrollBars(TScrollStyle::ssBoth);
    QScrollBar *vert = FGrid->verticalScrollBar();
    QScrollBar *horz = FGrid->horizontalScrollBar();
    EXPECT_EQ(vert->maximum(), 0) << "every row fits";
    EXPECT_FALSE(vert->isVisible());

    FGrid->SetRowCount(100);
    EXPECT_EQ(vert->maximum(), 127);
    EXPECT_TRUE(vert->isVisible());
    // The bar takes its width from the viewport. The five columns need only 325 pixels, so the
    // horizontal range stays 0.
    EXPECT_EQ(FGrid->viewport()->width(), 400 - vert->width());
    EXPECT_EQ(horz->maximum(), 0);

    // 9 data rows fit: the last top row is 91.
    FGrid->SetTopRow(46);
    // Top rows run from 1 to 91, which is 90 steps, and top row 46 is step 45.
    EXPECT_EQ(vert->value(), Scaled(45, 90));
    FGrid->SetTopRow(91);
    EXPECT_EQ(vert->value(), 127);

    FGrid->SetColCount(12);
    EXPECT_EQ(horz->maximum(), 127);
    EXPECT_TRUE(horz->isVisible());
}

TEST_F(GridScrollingTest, GrowingGridPullsTheTopRowBack)
{
    Show(330, 250);
    FGrid->SetScrollBars(TScrollStyle::ssVertical);
    FGrid->SetRowCount(20);
    FGrid->SetTopRow(12);
    EXPECT_EQ(FGrid->TopRow(), 12);
    // 400 pixels hold the title and 15 data rows, so the top row goes back to 20 - 15 = 5. At 600
    // pixels all 20 rows fit and nothing is left to scroll.
    FGrid->setGeometry(0, 0, 330, 400);
    EXPECT_EQ(FGrid->TopRow(), 5) << "the last row ends the view, no more hidden rows than needed";
    FGrid->setGeometry(0, 0, 330, 600);
    EXPECT_EQ(FGrid->TopRow(), 1);
    EXPECT_EQ(FGrid->verticalScrollBar()->maximum(), 0);
}

TEST_F(GridScrollingTest, ScrollBarActionsMoveTheTopRow)
{
    Show(330, 250);
    FGrid->SetScrollBars(TScrollStyle::ssVertical);
    FGrid->SetRowCount(100);
    QScrollBar *vert = FGrid->verticalScrollBar();
    struct TCase
    {
        const char *Name;
        int StartTop;
        QAbstractSlider::SliderAction Action;
        int ExpectedTop;
    };
    // Paging keeps one row in common: from top row 10 the last full row is 18, which becomes the
    // new top, and paging up goes back to 10.
    const TCase cases[] = {
        {"line down", 1, QAbstractSlider::SliderSingleStepAdd, 2},
        {"line up at the top", 1, QAbstractSlider::SliderSingleStepSub, 1},
        {"page down: the last full row comes to the top", 10, QAbstractSlider::SliderPageStepAdd, 18},
        {"page up: one screen back", 18, QAbstractSlider::SliderPageStepSub, 10},
        {"bottom", 1, QAbstractSlider::SliderToMaximum, 91},
        {"top", 50, QAbstractSlider::SliderToMinimum, 1},
    };
    for (const TCase &c : cases) {
        FGrid->SetTopRow(c.StartTop);
        vert->triggerAction(c.Action);
        EXPECT_EQ(FGrid->TopRow(), c.ExpectedTop) << c.Name;
        EXPECT_EQ(vert->value(), Scaled(c.ExpectedTop - 1, 90)) << c.Name;
    }

    FGrid->SetTopRow(1);
    // Slider position 64 is converted back to a row: 64 x 90 / 127 is about 45.4, rounded to 45,
    // so the top row is 46.
    vert->setSliderPosition(64);
    EXPECT_EQ(FGrid->TopRow(), 1 + static_cast<int>(std::lround(64 * 90.0 / 127)));

    // Hidden rows are passed over.
    FGrid->SetRowHeights(2, 0);
    FGrid->SetRowHeights(3, 0);
    FGrid->SetTopRow(1);
    // Rows 2 and 3 have height 0, so one step leads from row 1 straight to row 4.
    vert->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(FGrid->TopRow(), 4);
}

TEST_F(GridScrollingTest, FarScrollRepaintsTheNewRows)
{
    Show(330, 250);
    FGrid->SetRowCount(1000);
    // Pending paints have to run before the record is cleared. Otherwise cells painted for the old
    // position could be taken for the result of the scroll.
    QApplication::processEvents();
    FGrid->Drawn.clear();
    FGrid->SetTopRow(500);
    QApplication::processEvents();
    ASSERT_NE(FGrid->DrawnCell(1, 500), nullptr);
    ASSERT_NE(FGrid->DrawnCell(1, 508), nullptr);
    // The jump over 499 rows is reported as one change.
    EXPECT_EQ(FGrid->TopLeftChanges, 1);
}

TEST_F(GridScrollingTest, CurrentCellIsKeptInView)
{
    Show(330, 250);
    FGrid->SetRowCount(1000);
    FGrid->FocusCell(1, 500, true);
    // Coming from above, the row is placed last in the view: 500 - 9 + 1 = 492.
    EXPECT_EQ(FGrid->TopRow(), 492);
    FGrid->SetRowHeights(499, 100);
    FGrid->SetTopRow(1);
    FGrid->FocusCell(1, 500, true);
    // Rows 495..500 take 5 x 25 + 101 pixels below the title row.
    EXPECT_EQ(FGrid->TopRow(), 495);
    FGrid->FocusCell(1, 20, true);
    // A row above the view becomes the top row, so the grid scrolls no further than needed in this
    // direction too.
    EXPECT_EQ(FGrid->TopRow(), 20);
}

TEST_F(GridScrollingTest, OneColumnGridScrollsByPixels)
{
    Show(330, 250);
    FGrid->SetColCount(1);
    FGrid->SetScrollBars(TScrollStyle::ssHorizontal);
    FGrid->SetColWidths(0, 500);
    QScrollBar *horz = FGrid->horizontalScrollBar();
    // With a single column the bar counts pixels instead of the scaled 0 to 127: 500 for the
    // column less 330 for the viewport leaves 170.
    EXPECT_EQ(horz->maximum(), 170);
    // One step is the width of a "0" in the grid's font, so it is computed here and not written as
    // a fixed number.
    const int step = QFontMetrics(FGrid->font()).horizontalAdvance(QLatin1Char('0'));
    horz->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(FGrid->ColOffset(), step);
    EXPECT_EQ(horz->value(), step);
    FGrid->PaintAll();
    ASSERT_NE(FGrid->DrawnCell(0, 0), nullptr);
    // The rectangle starts left of the viewport, at minus the offset.
    EXPECT_EQ(FGrid->DrawnCell(0, 0)->Rect.left(), -step) << "the title moves with the column";
    EXPECT_EQ(FGrid->DrawnCell(0, 1)->Rect.left(), -step);

    horz->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(FGrid->ColOffset(), 170);
    horz->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(FGrid->ColOffset(), 170) << "never past the column's end";
    horz->triggerAction(QAbstractSlider::SliderPageStepSub);
    // One page back covers the whole 170 pixels, and the offset stops at 0.
    EXPECT_EQ(FGrid->ColOffset(), 0);
}

// A drag from Press to Release with one sizing option on, and the size of column 1 and row 1
// afterwards.
struct TSizeCase
{
    const char *Name;
    TGridOption Option;
    QPoint Press;
    QPoint Release;
    int ExpectedWidth1;
    int ExpectedHeight1;
};

// The size changes by the distance dragged: from x = 129 to 160 makes 64 + 31 = 95, from y = 49 to
// 80 makes 24 + 31 = 55. Releasing at 66, one pixel after the column's start at 65, leaves the
// width alone. Lines can be dragged only in the fixed cells, so presses in the data area change
// nothing.
TEST_F(GridScrollingTest, SizingWithTheMouse)
{
    Show(330, 250);
    // Column 1's line is at x = 129 (in the title row); row 1's line at y = 49 (in the fixed column).
    const TSizeCase cases[] = {
        {"column wider", goColSizing, {129, 10}, {160, 10}, 95, 24},
        {"column to within a pixel of its start", goColSizing, {129, 10}, {66, 10}, 64, 24},
        {"column line in the data area", goColSizing, {129, 60}, {160, 60}, 64, 24},
        {"row taller", goRowSizing, {10, 49}, {10, 80}, 64, 55},
        {"row line in the data area", goRowSizing, {100, 49}, {100, 80}, 64, 24},
    };
    const TGridOptions base = FGrid->Options();
    for (const TSizeCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FGrid->SetOptions(base | c.Option);
        // A new default discards the individual sizes, so each case starts from 64 and 24 again.
        FGrid->SetDefaultColWidth(64);
        FGrid->SetDefaultRowHeight(24);
        QTest::mousePress(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, c.Press);
        QTest::mouseMove(FGrid->viewport(), c.Release);
        QTest::mouseRelease(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, c.Release);
        EXPECT_EQ(FGrid->ColWidths(1), c.ExpectedWidth1);
        EXPECT_EQ(FGrid->RowHeights(1), c.ExpectedHeight1);
        EXPECT_EQ(FGrid->GridState(), TGridState::gsNormal);
    }
}

TEST_F(GridScrollingTest, SizingZoneShowsTheSplitCursor)
{
    Show(330, 250);
    FGrid->SetOptions(FGrid->Options() | goColSizing);
    // The sizing zone is wider than the line: x = 128 is still the last pixel of column 1, next to
    // its line at 129. At x = 100 the arrow comes back.
    QTest::mouseMove(FGrid->viewport(), QPoint(128, 10));
    EXPECT_EQ(FGrid->viewport()->cursor().shape(), Qt::SplitHCursor);
    QTest::mouseMove(FGrid->viewport(), QPoint(100, 10));
    EXPECT_EQ(FGrid->viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(GridScrollingTest, MovingColumnsAndRowsWithTheMouse)
{
    Show(330, 250);
    std::vector<std::pair<int, int>> columnMoves;
    std::vector<std::pair<int, int>> rowMoves;
    FGrid->SetOnColumnMoved([&](QObject *, int From, int To) { columnMoves.emplace_back(From, To); });
    FGrid->SetOnRowMoved([&](QObject *, int From, int To) { rowMoves.emplace_back(From, To); });
    FGrid->SetOptions(FGrid->Options() | goColMoving | goRowMoving);
    // The odd width marks column 1, so the check after the move can tell that the width went along
    // to position 3.
    FGrid->SetColWidths(1, 70);

    // The title row is no scrollable cell: the timer follows the mouse there.
    QTest::mousePress(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 0));
    EXPECT_EQ(FGrid->GridState(), TGridState::gsColMoving);
    QTest::mouseMove(FGrid->viewport(), CellCentre(3, 0));
    // The wait lets the timer tick while the button is still down; releasing at once could end the
    // move before the target has followed the mouse.
    QTest::qWait(150);
    QTest::mouseRelease(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(3, 0));
    EXPECT_EQ(columnMoves, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(FGrid->Col(), 3) << "the current column moves with its column";
    EXPECT_EQ(FGrid->ColWidths(3), 70);

    // Row 2 is current and row 3 moves to position 1, so rows 1 and 2 each shift down by one and
    // the current row becomes 3.
    FGrid->FocusCell(1, 2, true);
    QTest::mousePress(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 3));
    QTest::mouseMove(FGrid->viewport(), CellCentre(0, 1));
    QTest::qWait(150);
    QTest::mouseRelease(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 1));
    EXPECT_EQ(rowMoves, (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(FGrid->Row(), 3) << "row 2 shifts down behind the moved row";
}

TEST_F(GridScrollingTest, MoveAndDeleteByCode)
{
    Show(330, 250);
    int moves = 0;
    FGrid->SetOnColumnMoved([&](QObject *, int, int) { ++moves; });
    FGrid->MoveColumn(2, 2);
    EXPECT_EQ(moves, 0) << "a column moved onto itself";

    FGrid->SetColWidths(1, 100);
    FGrid->SetColWidths(2, 80);
    // Deleting a column moves the widths after it along: the 80 of column 2 is now found at column
    // 1. Rows behave the same below, where the height 30 moves up from row 2 to row 1.
    FGrid->DeleteColumn(1);
    EXPECT_EQ(FGrid->ColCount(), 4);
    EXPECT_EQ(FGrid->ColWidths(1), 80);
    FGrid->SetRowHeights(1, 40);
    FGrid->SetRowHeights(2, 30);
    FGrid->DeleteRow(1);
    EXPECT_EQ(FGrid->RowCount(), 4);
    EXPECT_EQ(FGrid->RowHeights(1), 30);
}

} // namespace GridScrollingTest
