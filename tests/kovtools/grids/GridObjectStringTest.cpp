// The object string grid: the delayed cell-selected notice, the first enterable column, removal of a
// row's texts and the right click.

#include <QElapsedTimer>

#include "GridTestSupport.h"
#include "common/VentPaa.h"
#include "kovtools/KOVObjectStringGrid.h"
#include "platform/KOVMessages.h"

namespace GridObjectStringTest {

// Records the move-cell messages the grid sends to itself.
class TRecordingObjectGrid : public TKOVObjectStringGrid
{
public:
    using TKOVObjectStringGrid::TKOVObjectStringGrid;

    std::vector<TGridCoord> MoveRequests;
    std::function<bool(int)> RowStarts;

    // Without a function no row starts at column 0.
    bool RowStartsAtFirstColumn(int ARow) const override { return RowStarts ? RowStarts(ARow) : false; }

protected:
    // Notes the requested column (WParam) and row (LParam) and returns true without calling the
    // base. The grid therefore never carries out the move, and the tests see the request alone.
    bool event(QEvent *Event) override
    {
        if (IsKOVMessage(Event, KOVMsg::GridGotoCell)) {
            const auto *message = static_cast<TMessageEvent *>(Event);
            MoveRequests.push_back(Cell(static_cast<int>(message->WParam), static_cast<int>(message->LParam)));
            return true;
        }
        return TKOVObjectStringGrid::event(Event);
    }
};

// Stores the cell named in the notice together with the cell that was current at that moment, so a
// test can tell whether the notice came before or after the move.
struct TSelected
{
    TGridCoord Cell;
    TGridCoord CurrentThen;
};

class GridObjectStringTest : public TGridFixtureOf<TRecordingObjectGrid>
{
protected:
    void SetUp() override
    {
        Show();
        FGrid->SetOnCellSelected([this](QObject *, int ACol, int ARow) {
            FSelected.push_back(TSelected{Cell(ACol, ARow), Current()});
        });
    }

    std::vector<TSelected> FSelected;
};

TEST_F(GridObjectStringTest, WithoutDelayTheNoticeComesBeforeTheMove)
{
    Key(Qt::Key_Down);
    ASSERT_EQ(FSelected.size(), 1u);
    EXPECT_EQ(FSelected[0].Cell, Cell(1, 2));
    EXPECT_EQ(FSelected[0].CurrentThen, Cell(1, 1)) << "raised inside SelectCell, before the current cell moved";

    FGrid->SetOnSelectCell([](QObject *, int, int, bool &CanSelect) { CanSelect = false; });
    Key(Qt::Key_Down);
    EXPECT_EQ(FSelected.size(), 1u) << "a refused cell raises nothing";
}

TEST_F(GridObjectStringTest, DelayRaisesOnceForTheCellWhereTheUserStopped)
{
    FGrid->SetColCount(10);
    FGrid->SetchangeDelay(400);
    // The delay can also be read by name through Qt's property system.
    EXPECT_EQ(FGrid->property("changeDelay").toInt(), 400);
    QElapsedTimer clock;
    // Five Rights lead from column 1 to 6, and the Down in the third round leads to row 2. The
    // keys come about 100 ms apart, less than the delay of 400, so each one starts the wait again.
    // The clock restarts with them and measures from the last key.
    for (int i = 0; i < 5; ++i) {
        Key(Qt::Key_Right);
        if (i == 2)
            Key(Qt::Key_Down);
        clock.start();
        QTest::qWait(100);
    }
    EXPECT_TRUE(FSelected.empty());
    EXPECT_TRUE(VentPaa([&] { return !FSelected.empty(); }, 1000));
    ASSERT_EQ(FSelected.size(), 1u);
    // A coarse timer may fire up to 5 % early, and the clock starts a little after the key.
    EXPECT_GE(clock.elapsed(), 360);
    EXPECT_EQ(FSelected[0].Cell, Cell(6, 2));
    // Longer than the delay, so a second notice would show up here.
    QTest::qWait(500);
    EXPECT_EQ(FSelected.size(), 1u);
}

TEST_F(GridObjectStringTest, RemoveRowCellsMovesTextsUp)
{
    FGrid->SetRowCount(4);
    // Column 2 holds r1 to r3 in the three data rows, which lets each check tell which row moved
    // where.
    for (int r = 1; r < 4; ++r)
        FGrid->SetCells(2, r, QStringLiteral("r%1").arg(r));
    FGrid->RemoveRowCells(1);
    EXPECT_EQ(FGrid->RowCount(), 3);
    EXPECT_EQ(FGrid->Cells(2, 1), "r2");
    EXPECT_EQ(FGrid->Cells(2, 2), "r3");

    FGrid->RemoveRowCells(2);
    EXPECT_EQ(FGrid->RowCount(), 2) << "on the last row only the count shrinks";
    EXPECT_EQ(FGrid->Cells(2, 1), "r2");

    FGrid->RemoveRowCells(1);
    EXPECT_EQ(FGrid->RowCount(), 2) << "the only data row is emptied and kept";
    EXPECT_EQ(FGrid->Cells(2, 1), "");
}

TEST_F(GridObjectStringTest, FirstColumnOfRow)
{
    EXPECT_EQ(FGrid->FirstColumnOfRow(2), 1);
    // Only row 2 may start at column 0; the other rows start after the fixed column. Without fixed
    // columns, below, every row starts at 0 anyway.
    FGrid->RowStarts = [](int ARow) { return ARow == 2; };
    EXPECT_EQ(FGrid->FirstColumnOfRow(2), 0);
    EXPECT_EQ(FGrid->FirstColumnOfRow(3), 1);
    FGrid->SetFixedCols(0);
    EXPECT_EQ(FGrid->FirstColumnOfRow(3), 0);
}

TEST_F(GridObjectStringTest, RightClickMovesTheCellAndOpensTheMenuOnce)
{
    // With this policy Qt emits customContextMenuRequested and opens no menu itself.
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    std::vector<QPoint> menus;
    QObject::connect(FGrid, &QWidget::customContextMenuRequested, [&](const QPoint &Pos) { menus.push_back(Pos); });
    struct TCase
    {
        const char *Name;
        int FixedRows;
        TGridCoord Clicked;
        std::vector<TGridCoord> Expected;
    };
    // A click left of the first enterable column asks for column 1 of that row. Row 0 gives no
    // request, whether it is a fixed row or not, but the menu is still requested.
    const TCase cases[] = {
        {"data cell", 1, {3, 2}, {{3, 2}}},
        {"left of the first enterable column", 1, {0, 3}, {{1, 3}}},
        {"title cell", 1, {2, 0}, {}},
        {"row 0 without fixed rows", 0, {2, 0}, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FGrid->SetFixedRows(c.FixedRows);
        FGrid->MoveRequests.clear();
        menus.clear();
        // Taken after the fixed rows are set, so that the point fits the layout of this case.
        const QPoint point = CellCentre(c.Clicked.X, c.Clicked.Y);
        QTest::mouseClick(FGrid->viewport(), Qt::RightButton, Qt::NoModifier, point);
        EXPECT_EQ(FGrid->MoveRequests, c.Expected);
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_EQ(menus[0], point) << "in viewport coordinates, as for every scroll area";
    }
}

} // namespace GridObjectStringTest
