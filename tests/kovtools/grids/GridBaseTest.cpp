// The grid base: defaults, counts and extents, layout and hit-testing, painting and the change of
// counts.

#include <QImage>

#include "GridTestSupport.h"

namespace GridBaseTest {

using GridBaseTest = TGridFixture;

// Runs Call and returns the message of the grid exception it throws. Without an exception it
// returns "no error", so a comparison with an expected message fails readably. Exceptions of other
// types pass through to gtest.
template<class TCall>
QString GridErrorOf(TCall &&Call)
{
    try {
        Call();
    } catch (const EInvalidGridOperation &error) {
        return error.Message();
    }
    return QStringLiteral("no error");
}

TEST(GridBaseDefaults, NewGridHasTheDocumentedState)
{
    TRecordingGrid grid;
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.DefaultColWidth(), 64);
    EXPECT_EQ(grid.DefaultRowHeight(), 24);
    EXPECT_EQ(grid.GridLineWidth(), 1);
    EXPECT_EQ(
        grid.Options(), TGridOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect));
    EXPECT_EQ(Cell(grid.Col(), grid.Row()), Cell(1, 1));
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
    // The initial size counts cells without their lines: 5 x 64 = 320 and 5 x 24 = 120.
    EXPECT_EQ(grid.size(), QSize(320, 120));
    EXPECT_EQ(grid.EmptyAreaColor(), grid.palette().color(QPalette::Base));
    EXPECT_FALSE(grid.HasColWidths());
}

TEST(GridBaseCounts, CountsAndFixedCountsFollowTheirRules)
{
    TRecordingGrid grid;
    // Counts below 1 are raised to 1. The fixed count must stay below the count, so it drops from
    // 1 to 0 along with it.
    grid.SetColCount(0);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.FixedCols(), 0) << "a one-column grid has no fixed column";
    grid.SetRowCount(-3);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.FixedRows(), 0);

    grid.SetColCount(4);
    grid.SetRowCount(4);
    // With four columns the highest fixed count is 3. A count that is too high and a negative one
    // are refused with different messages.
    EXPECT_EQ(GridErrorOf([&] { grid.SetFixedCols(4); }), "Fixed column count must be less than column count");
    EXPECT_EQ(GridErrorOf([&] { grid.SetFixedRows(4); }), "Fixed row count must be less than row count");
    EXPECT_EQ(GridErrorOf([&] { grid.SetFixedCols(-1); }), "Grid index out of range");
    // Valid indexes are 0 to 3 here, so 4 is the first one past the end.
    EXPECT_EQ(GridErrorOf([&] { grid.SetColWidths(4, 10); }), "Grid index out of range");
    EXPECT_EQ(GridErrorOf([&] { grid.SetRowHeights(4, 10); }), "Grid index out of range");

    grid.SetFixedCols(2);
    grid.SetFixedRows(1);
    // The current cell lands on the first cell that is not fixed, column 2 and row 1.
    EXPECT_EQ(Cell(grid.Col(), grid.Row()), Cell(2, 1)) << "a new fixed count re-initialises the current cell";
}

TEST(GridBaseCounts, ExtentsArraysGrowShrinkAndReset)
{
    TRecordingGrid grid;
    EXPECT_EQ(grid.ColWidths(3), 64);
    // Setting a single width is enough for HasColWidths to become true, while the other columns
    // still read 64.
    grid.SetColWidths(3, 100);
    EXPECT_TRUE(grid.HasColWidths());
    EXPECT_EQ(grid.ColWidths(2), 64);
    EXPECT_EQ(grid.ColWidths(3), 100);

    grid.SetColCount(8);
    EXPECT_EQ(grid.ColWidths(7), 64) << "new columns get the default";
    EXPECT_EQ(grid.ColWidths(3), 100);
    // Only columns 0 to 2 remain. Reading the width of column 3 is still allowed and gives the
    // default, whereas setting a width out of range throws.
    grid.SetColCount(3);
    EXPECT_EQ(grid.ColWidths(3), 64) << "past the count a width reads as the default";
    grid.SetColCount(5);
    EXPECT_EQ(grid.ColWidths(3), 64) << "a shrunk-away width does not come back";

    grid.SetColWidths(1, 40);
    grid.SetDefaultColWidth(50);
    EXPECT_FALSE(grid.HasColWidths()) << "a new default discards every individual width";
    EXPECT_EQ(grid.ColWidths(1), 50);
}

// A grid whose SizeChanged fails for a given row count, as a descendant's might.
class TFailingSizeGrid : public TRecordingGrid
{
public:
    // Row counts are at least 1, so -1 matches none and the grid does not fail until a test sets a
    // count.
    int FailAtRowCount = -1;
    // RowCount() already returns the new count when this runs, which is why it can be compared
    // with FailAtRowCount. The base runs first, so the exception arrives after its work is done
    // and the grid has to undo the change.
    void SizeChanged(int OldColCount, int OldRowCount) override
    {
        TRecordingGrid::SizeChanged(OldColCount, OldRowCount);
        if (RowCount() == FailAtRowCount)
            throw EInvalidGridOperation(QStringLiteral("refused"));
    }
};

TEST(GridBaseCounts, FailedCountChangeRestoresTheOldCounts)
{
    TFailingSizeGrid grid;
    grid.SetRowCount(10);
    // An individual height shows that the rollback keeps the row extents as well as the count.
    grid.SetRowHeights(2, 30);
    grid.FailAtRowCount = 20;
    EXPECT_EQ(GridErrorOf([&] { grid.SetRowCount(20); }), "refused");
    EXPECT_EQ(grid.RowCount(), 10);
    EXPECT_EQ(grid.RowHeights(2), 30);

    // This count is refused with a message of its own, and again the grid keeps its ten rows.
    EXPECT_EQ(GridErrorOf([&] { grid.SetRowCount(134217726); }), "Grid too large for operation");
    EXPECT_EQ(grid.RowCount(), 10);
}

TEST_F(GridBaseTest, ShrinkingPullsTheCurrentCellBack)
{
    Show();
    FGrid->SetColCount(8);
    FGrid->SetRowCount(8);
    FGrid->FocusCell(6, 7, true);
    // Each shrink pulls its own coordinate back to the last index: column 6 becomes 3 with four
    // columns, row 7 becomes 2 with three rows. The selection collapses onto that cell.
    FGrid->SetColCount(4);
    FGrid->SetRowCount(3);
    EXPECT_EQ(Current(), Cell(3, 2));
    EXPECT_EQ(FGrid->Selection(), (TGridRect{3, 2, 3, 2}));
}

TEST(GridBaseLayout, LineWidthsFollowTheOptions)
{
    struct TCase
    {
        TGridOptions Options;
        int LineWidth;
        // Horz is the axis along which columns are laid out, so its line is the one between
        // columns and depends on the vertical-line options. goHorzLine alone therefore leaves it
        // at 0.
        int HorzLine;
        int VertLine;
    };
    const TCase cases[] = {
        {TGridOptions(goVertLine), 1, 1, 1},
        {TGridOptions(goFixedVertLine), 2, 2, 2},
        // Rows are separated by the line width whatever the options say.
        {TGridOptions(goHorzLine), 3, 0, 3},
        {TGridOptions(), 1, 0, 1},
        {TGridOptions(), 0, 0, 0},
    };
    for (const TCase &c : cases) {
        TRecordingGrid grid;
        grid.SetOptions(c.Options);
        grid.SetGridLineWidth(c.LineWidth);
        TGridDrawInfo info;
        grid.CalcDrawInfo(info);
        EXPECT_EQ(info.Horz.EffectiveLineWidth, c.HorzLine) << c.LineWidth;
        EXPECT_EQ(info.Vert.EffectiveLineWidth, c.VertLine) << c.LineWidth;
        // The fixed part ends after one fixed cell and its line. With goFixedVertLine and width 2
        // that is 64 + 2 = 66 across and 24 + 2 = 26 down.
        EXPECT_EQ(info.Horz.FixedBoundary, 64 + c.HorzLine);
        EXPECT_EQ(info.Vert.FixedBoundary, 24 + c.VertLine);
    }
}

TEST_F(GridBaseTest, LayoutCountsOnlyFullyVisibleCells)
{
    Show(330, 240);
    FGrid->SetColCount(10);
    FGrid->SetRowCount(50);
    TGridDrawInfo info;
    FGrid->CalcDrawInfo(info);
    // Columns are 65 pixels with their line: 1 fixed + 4 scrollable end at 325.
    EXPECT_EQ(info.Horz.LastFullVisibleCell, 4);
    EXPECT_EQ(info.Horz.FullVisBoundary, 325);
    // The boundary stops at the client edge. Ten columns would need 650 pixels, but only 330 are
    // there, and the last 5 show part of column 5.
    EXPECT_EQ(info.Horz.GridBoundary, 330);
    // Rows are 25 pixels: the tenth row would end at 250.
    EXPECT_EQ(info.Vert.LastFullVisibleCell, 8);
    // Nine rows end at 225, and the fixed row is not counted, which leaves 8. In the same way four
    // of the five full columns count.
    EXPECT_EQ(FGrid->VisibleRowCount(), 8);
    EXPECT_EQ(FGrid->VisibleColCount(), 4);
}

TEST_F(GridBaseTest, HitTestFindsCellsAndLines)
{
    Show();
    FGrid->SetColCount(10);
    FGrid->SetRowCount(100);
    // Rows 0 to 2 take 75 pixels, so row 3 covers 75 to 125 with its line (50 + 1 pixels) and row
    // 4 begins at 126.
    FGrid->SetRowHeights(3, 50);
    struct TCase
    {
        QPoint Point;
        TGridCoord Expected;
    };
    const TCase cases[] = {
        {{0, 0}, {0, 0}},
        {{63, 23}, {0, 0}},
        {{64, 24}, {0, 0}}, // the line belongs to the cell before it
        {{65, 25}, {1, 1}},
        {{130, 75}, {2, 3}},
        {{130, 125}, {2, 3}}, // the tall row 3 and its line end at 126
        {{130, 126}, {2, 4}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(FGrid->MouseCoord(c.Point.x(), c.Point.y()), c.Expected) << c.Point.x() << "," << c.Point.y();

    // Fixed rows keep their place when the grid scrolls, so only points from y = 25 on map to
    // scrolled rows.
    FGrid->SetTopRow(40);
    EXPECT_EQ(FGrid->MouseCoord(10, 30), Cell(0, 40)) << "the first scrolled row follows the fixed rows";
    EXPECT_EQ(FGrid->MouseCoord(10, 10), Cell(0, 0));
}

TEST_F(GridBaseTest, CellRectsOfVisibleHiddenAndPartialCells)
{
    Show(330, 240);
    FGrid->SetColCount(10);
    FGrid->SetRowCount(50);
    // A cell rectangle leaves out the line after it: 64 x 24 although the column takes 65 pixels
    // and the row 25.
    EXPECT_EQ(FGrid->CellRect(0, 0), QRect(0, 0, 64, 24));
    EXPECT_EQ(FGrid->CellRect(2, 3), QRect(130, 75, 64, 24));
    // The box includes the lines between its cells but not the one after the last: 64 + 1 + 64 =
    // 129 wide and 24 + 1 + 24 = 49 high.
    EXPECT_EQ(FGrid->BoxRect(1, 1, 2, 2), QRect(65, 25, 129, 49));
    // The partly visible column after the last full one ends at the client edge.
    EXPECT_EQ(FGrid->CellRect(5, 1), QRect(325, 25, 5, 24));
    // Column 7 would start at 455, beyond the client width of 330.
    EXPECT_TRUE(FGrid->CellRect(7, 1).isEmpty());
    FGrid->SetTopRow(10);
    EXPECT_TRUE(FGrid->CellRect(1, 5).isEmpty()) << "a scrolled-away row has no screen rectangle";
    EXPECT_EQ(FGrid->CellRect(1, 10), QRect(65, 25, 64, 24));
}

TEST_F(GridBaseTest, PaintAsksOnlyForVisibleCellsFromTopRow)
{
    Show();
    FGrid->SetColCount(4);
    FGrid->SetRowCount(100000);
    // A top row far down shows that painting depends on what is visible and not on the row count.
    FGrid->SetTopRow(50000);
    const std::vector<TDrawnCell> &drawn = FGrid->PaintAll();
    // 10 rows of 25 pixels fill 250 pixels: the fixed row and rows 50000..50008.
    EXPECT_EQ(drawn.size(), 4u * 10u);
    // The start values lie at the opposite ends, so the first scrolled row replaces both. Row 0 is
    // skipped below, since the fixed row would otherwise become the minimum.
    int minRow = 100000;
    int maxRow = 0;
    for (const TDrawnCell &cell : drawn) {
        if (cell.Row == 0)
            continue;
        minRow = std::min(minRow, cell.Row);
        maxRow = std::max(maxRow, cell.Row);
    }
    EXPECT_EQ(minRow, 50000);
    EXPECT_EQ(maxRow, 50008);
    // DrawnCell gives null for a cell that was not painted, so this has to stop the test before
    // the next line dereferences it.
    ASSERT_NE(FGrid->DrawnCell(2, 50000), nullptr);
    EXPECT_EQ(FGrid->DrawnCell(2, 50000)->Rect, QRect(130, 25, 64, 24));
}

TEST_F(GridBaseTest, DrawStatesOfFixedFocusedAndSelectedCells)
{
    Show();
    FGrid->SetOptions(FGrid->Options() | goRangeSelect);
    FGrid->FocusCell(2, 2, true);
    // The current cell (2,2) and the anchor (3,3) span the selection. Both corners are selected,
    // but only the current one is focused, and (4,4) lies outside.
    FGrid->MoveAnchor(Cell(3, 3));
    FGrid->PaintAll();
    EXPECT_EQ(FGrid->DrawnCell(0, 0)->State, TGridDrawState(gdFixed));
    EXPECT_EQ(FGrid->DrawnCell(0, 2)->State, TGridDrawState(gdFixed));
    EXPECT_EQ(FGrid->DrawnCell(2, 2)->State, TGridDrawState(gdFocused | gdSelected));
    EXPECT_EQ(FGrid->DrawnCell(3, 3)->State, TGridDrawState(gdSelected));
    EXPECT_EQ(FGrid->DrawnCell(4, 4)->State, TGridDrawState());
    EXPECT_EQ(FGrid->CaretRect(), FGrid->CellRect(2, 2)) << "the caret follows the focused cell";

    // Without the focus no cell is focused.
    FWindow.setFocus();
    FGrid->PaintAll();
    EXPECT_EQ(FGrid->DrawnCell(2, 2)->State, TGridDrawState(gdSelected));
}

TEST_F(GridBaseTest, RowSelectHighlightsTheWholeCurrentRow)
{
    Show();
    FGrid->SetOptions(FGrid->Options() | goRowSelect | goAlwaysShowEditor);
    EXPECT_FALSE(FGrid->Options() & goAlwaysShowEditor) << "row select removes the always-show-editor option";
    // Column 3 is asked for, but row select pins the column to the first one that is not fixed and
    // stretches the selection from there to the last column.
    FGrid->FocusCell(3, 2, true);
    EXPECT_EQ(Current(), Cell(1, 2)) << "the current column stays at FixedCols";
    EXPECT_EQ(FGrid->Selection(), (TGridRect{1, 2, 4, 2}));
    FGrid->PaintAll();
    for (int col = 1; col < 5; ++col)
        EXPECT_TRUE(FGrid->DrawnCell(col, 2)->State & gdSelected) << col;
    // The fixed cell of the current row is highlighted too, although the selection rectangle
    // starts at column 1.
    EXPECT_TRUE(FGrid->DrawnCell(0, 2)->State & gdSelected);
    EXPECT_FALSE(FGrid->DrawnCell(1, 3)->State & gdSelected);
}

TEST_F(GridBaseTest, EditingLeavesTheFocusedCellUnpainted)
{
    Show();
    FGrid->SetOptions(FGrid->Options() | goEditing);
    FGrid->PaintAll();
    // The current cell (1,1) is left out while an editing grid has the focus; its neighbour is
    // painted as usual.
    EXPECT_EQ(FGrid->DrawnCell(1, 1), nullptr);
    EXPECT_NE(FGrid->DrawnCell(2, 1), nullptr);
    FWindow.setFocus();
    FGrid->PaintAll();
    EXPECT_NE(FGrid->DrawnCell(1, 1), nullptr) << "without the focus the cell is painted again";
}

TEST_F(GridBaseTest, AreaBelowTheLastRowKeepsTheEmptyAreaColour)
{
    Show();
    FGrid->SetColor(Qt::yellow);
    FGrid->SetFixedColor(Qt::blue);
    // Five columns of 65 pixels end at 325 and five rows of 25 at 125, so the first two points lie
    // outside the cells. Point (100, 60) is in row 2, away from the current cell (1,1), and y = 49
    // is the line below row 1 (25 + 24).
    const QImage image = FGrid->viewport()->grab().toImage();
    const QColor empty = FGrid->palette().color(QPalette::Base);
    EXPECT_EQ(image.pixelColor(100, 200), empty) << "below the fifth row";
    EXPECT_EQ(image.pixelColor(327, 10), empty) << "right of the fifth column";
    EXPECT_EQ(image.pixelColor(100, 60), QColor(Qt::yellow)) << "a data cell";
    EXPECT_EQ(image.pixelColor(100, 10), QColor(Qt::blue)) << "a title cell";
    EXPECT_EQ(image.pixelColor(100, 49), QColor(0xC0, 0xC0, 0xC0)) << "the line between data rows";
}

TEST_F(GridBaseTest, DrawCellEventGetsEveryPaintedCell)
{
    Show();
    std::vector<TGridCoord> cells;
    FGrid->SetOnDrawCell([&](QObject *Sender, int ACol, int ARow, const QRect &, TGridDrawState) {
        EXPECT_EQ(Sender, FGrid);
        cells.push_back(Cell(ACol, ARow));
    });
    FGrid->PaintAll();
    // 5 x 5 cells are reported, fixed ones included, once each.
    EXPECT_EQ(cells.size(), 25u);
}

} // namespace GridBaseTest
