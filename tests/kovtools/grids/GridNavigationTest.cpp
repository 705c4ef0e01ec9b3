// The grid's current cell and selection: keys, mouse presses and drags, the selection timer and the
// wheel.

#include <QElapsedTimer>
#include <QWheelEvent>

#include "GridTestSupport.h"

namespace GridNavigationTest {

// 5 columns and 30 rows; rows 1..9 are fully visible (10 rows of 25 pixels in 250).
class GridNavigationTest : public TGridFixture
{
protected:
    // In a width of 330 the fixed column and columns 1 to 4 fit completely, ending at 325. The
    // expected top rows below depend on the height of 250.
    void SetUp() override
    {
        Show(330, 250);
        FGrid->SetRowCount(30);
    }
};

// One key press from Start. Add and Remove change the fixture's options for that case only, and
// the last three fields describe the grid afterwards.
struct TKeyCase
{
    const char *Name;
    TGridOptions Add;
    TGridOptions Remove;
    // Makes column 0 enterable in every row, which moves the target of Home and Ctrl+Home from
    // column 1 to column 0.
    bool RowStarts;
    TGridCoord Start;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    TGridCoord Expected;
    // Equals Expected after a plain move. With Shift it stays at the start cell, and in row select
    // it sits in the last column, so that the range covers the row.
    TGridCoord ExpectedAnchor;
    // With nine full data rows, a current row reached from above ends the view: row 29 gives 29 -
    // 9 + 1 = 21, row 17 gives 9.
    int ExpectedTopRow;
};

// A page is eight rows, one less than the view holds: PageDown leads from 1 to 9 and from 9 to 17,
// PageUp from 29 to 21. With Ctrl the page keys go to the last or first row in view without
// scrolling.
const TKeyCase KKeyCases[] = {
    {"Down", {}, {}, false, {1, 1}, Qt::Key_Down, Qt::NoModifier, {1, 2}, {1, 2}, 1},
    {"Up on the first data row", {}, {}, false, {2, 1}, Qt::Key_Up, Qt::NoModifier, {2, 1}, {2, 1}, 1},
    {"Ctrl+Up on the first data row", {}, {}, false, {2, 1}, Qt::Key_Up, Qt::ControlModifier, {2, 1}, {2, 1}, 1},
    {"Right in the last column", {}, {}, false, {4, 3}, Qt::Key_Right, Qt::NoModifier, {4, 3}, {4, 3}, 1},
    {"Left in the first data column", {}, {}, false, {1, 3}, Qt::Key_Left, Qt::NoModifier, {1, 3}, {1, 3}, 1},
    {"End", {}, {}, false, {2, 3}, Qt::Key_End, Qt::NoModifier, {4, 3}, {4, 3}, 1},
    {"Home", {}, {}, false, {3, 3}, Qt::Key_Home, Qt::NoModifier, {1, 3}, {1, 3}, 1},
    {"Home where the row starts at column 0", {}, {}, true, {3, 3}, Qt::Key_Home, Qt::NoModifier, {0, 3}, {0, 3}, 1},
    {"Ctrl+End", {}, {}, false, {2, 3}, Qt::Key_End, Qt::ControlModifier, {4, 29}, {4, 29}, 21},
    {"Ctrl+Home", {}, {}, false, {3, 20}, Qt::Key_Home, Qt::ControlModifier, {1, 1}, {1, 1}, 1},
    {"Ctrl+Home where the row starts at column 0", {}, {}, true, {3, 20}, Qt::Key_Home, Qt::ControlModifier, {0, 1},
        {0, 1}, 1},
    {"PageDown inside the view", {}, {}, false, {1, 1}, Qt::Key_PageDown, Qt::NoModifier, {1, 9}, {1, 9}, 1},
    {"PageDown past the view", {}, {}, false, {1, 9}, Qt::Key_PageDown, Qt::NoModifier, {1, 17}, {1, 17}, 9},
    {"PageUp to the top of the view", {}, {}, false, {1, 29}, Qt::Key_PageUp, Qt::NoModifier, {1, 21}, {1, 21}, 21},
    {"Ctrl+PageDown", {}, {}, false, {1, 3}, Qt::Key_PageDown, Qt::ControlModifier, {1, 9}, {1, 9}, 1},
    {"Ctrl+PageUp", {}, {}, false, {1, 5}, Qt::Key_PageUp, Qt::ControlModifier, {1, 1}, {1, 1}, 1},
    {"Shift+Down extends the range", {}, {}, false, {2, 2}, Qt::Key_Down, Qt::ShiftModifier, {2, 3}, {2, 2}, 1},
    {"Shift+Down without range select", {}, goRangeSelect, false, {2, 2}, Qt::Key_Down, Qt::ShiftModifier, {2, 3},
        {2, 3}, 1},
    {"Tab wraps to the first cell", goTabs, {}, false, {4, 29}, Qt::Key_Tab, Qt::NoModifier, {1, 1}, {1, 1}, 1},
    {"Tab moves right", goTabs, {}, false, {2, 4}, Qt::Key_Tab, Qt::NoModifier, {3, 4}, {3, 4}, 1},
    {"Shift+Tab wraps to the last cell", goTabs, {}, false, {1, 1}, Qt::Key_Tab, Qt::ShiftModifier, {4, 29}, {4, 29},
        21},
    {"Right moves down in row select", goRowSelect, {}, false, {1, 2}, Qt::Key_Right, Qt::NoModifier, {1, 3}, {4, 3},
        1},
    {"Left moves up in row select", goRowSelect, {}, false, {1, 2}, Qt::Key_Left, Qt::NoModifier, {1, 1}, {4, 1}, 1},
    {"Home goes to the first row in row select", goRowSelect, {}, false, {1, 6}, Qt::Key_Home, Qt::NoModifier, {1, 1},
        {4, 1}, 1},
    {"End goes to the last row in row select", goRowSelect, {}, false, {1, 6}, Qt::Key_End, Qt::NoModifier, {1, 29},
        {4, 29}, 21},
    {"Ctrl+Right pages nowhere in row select", goRowSelect, {}, false, {1, 6}, Qt::Key_Right, Qt::ControlModifier,
        {1, 6}, {4, 6}, 1},
};

TEST_F(GridNavigationTest, KeysMoveTheCurrentCell)
{
    const TGridOptions base = FGrid->Options();
    for (const TKeyCase &c : KKeyCases) {
        SCOPED_TRACE(c.Name);
        // Options are rebuilt from base and RowStarts is set or cleared for each case, so nothing
        // carries over from the one before.
        FGrid->SetOptions((base | c.Add) & ~c.Remove);
        FGrid->RowStarts = c.RowStarts ? std::function<bool(int)>([](int) { return true; }) : nullptr;
        // The view goes back to the top before the start cell is focused. Focusing then scrolls
        // just as far as needed, for example to top row 21 for a start in row 29, which makes the
        // expected top row predictable.
        FGrid->SetTopRow(1);
        FGrid->FocusCell(c.Start.X, c.Start.Y, true);
        Key(c.Key, c.Modifiers);
        EXPECT_EQ(Current(), c.Expected);
        EXPECT_EQ(FGrid->Anchor(), c.ExpectedAnchor);
        EXPECT_EQ(FGrid->TopRow(), c.ExpectedTopRow);
    }
}

TEST_F(GridNavigationTest, MoveInsideTheVisibleRowsScrollsOnlySideways)
{
    FGrid->SetColCount(10);
    // Columns 1 to 4 are fully visible and column 5 shows only 5 pixels. Moving into it shifts the
    // left column from 1 to 2, while row 3 is in view and needs no vertical scroll.
    FGrid->FocusCell(4, 3, true);
    Key(Qt::Key_Right);
    EXPECT_EQ(Current(), Cell(5, 3));
    EXPECT_EQ(FGrid->TopRow(), 1);
    EXPECT_EQ(FGrid->LeftCol(), 2) << "the partly shown column is brought fully into view";
}

TEST_F(GridNavigationTest, KeyDownHandlerCanSwallowTheKey)
{
    int seen = 0;
    // The handler gets the key by reference and runs before the grid acts on it. Setting it to 0
    // leaves the grid nothing to do.
    FGrid->SetOnKeyDown([&](QObject *, int &AKey, TShiftState) {
        seen = AKey;
        AKey = 0;
    });
    Key(Qt::Key_Down);
    EXPECT_EQ(seen, Qt::Key_Down);
    EXPECT_EQ(Current(), Cell(1, 1));
}

TEST_F(GridNavigationTest, CharactersReachKeyPressControlCharactersIncluded)
{
    QString typed;
    FGrid->SetOnKeyPress([&](QObject *, QChar &AKey) { typed += AKey; });
    Key(Qt::Key_A);
    Key(Qt::Key_Return);
    Key(Qt::Key_Escape);
    // Return arrives as \r and Escape as \x1b. The letter is lower case because no Shift is
    // pressed.
    EXPECT_EQ(typed, QStringLiteral("a\r\x1b"));
    EXPECT_EQ(Current(), Cell(1, 1)) << "no key opens an editor or moves on";
}

TEST_F(GridNavigationTest, ClicksMoveTheCurrentCellOrTheAnchor)
{
    int clicks = 0;
    FGrid->SetOnClick([&](QObject *) { ++clicks; });
    ClickCell(3, 4);
    EXPECT_EQ(Current(), Cell(3, 4));
    EXPECT_EQ(FGrid->Selection(), (TGridRect{3, 4, 3, 4}));
    EXPECT_EQ(clicks, 1);

    // Shift+click works the other way round from Shift+arrow: here the current cell stays and the
    // anchor moves. The range between (3,4) and (2,6) is reported with its edges in order, as
    // columns 2 to 3 and rows 4 to 6.
    ClickCell(2, 6, Qt::ShiftModifier);
    EXPECT_EQ(Current(), Cell(3, 4)) << "Shift+click moves only the anchor";
    EXPECT_EQ(FGrid->Selection(), (TGridRect{2, 4, 3, 6}));

    // A fixed cell without the moving options only takes the focus.
    FWindow.setFocus();
    // One click in the fixed column and one in the title row. The focus was taken away first, so
    // hasFocus() below proves that the clicks brought it back.
    ClickCell(0, 5);
    ClickCell(2, 0);
    EXPECT_TRUE(FGrid->hasFocus());
    EXPECT_EQ(Current(), Cell(3, 4));
    EXPECT_EQ(FGrid->Selection(), (TGridRect{2, 4, 3, 6}));
}

TEST_F(GridNavigationTest, ClickInAnEditingGridStartsNoSelection)
{
    FGrid->SetOptions(FGrid->Options() | goEditing);
    int clicks = 0;
    int downs = 0;
    FGrid->SetOnClick([&](QObject *) { ++clicks; });
    FGrid->SetOnMouseDown([&](QObject *, Qt::MouseButton, TShiftState, int, int) { ++downs; });
    // The press hits the cell that is already current. The state has to be checked before the
    // release, because releasing ends a selection anyway.
    QTest::mousePress(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 1));
    EXPECT_EQ(FGrid->GridState(), TGridState::gsNormal);
    QTest::mouseRelease(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);

    ClickCell(2, 3);
    EXPECT_EQ(Current(), Cell(2, 3));
}

TEST_F(GridNavigationTest, DraggingSelectsARangeAndReportsEachCell)
{
    QTest::mousePress(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 1));
    EXPECT_EQ(FGrid->GridState(), TGridState::gsSelecting);
    // Dragging moves the anchor, while the current cell stays where the button went down.
    QTest::mouseMove(FGrid->viewport(), CellCentre(2, 2));
    QTest::mouseMove(FGrid->viewport(), CellCentre(3, 4));
    QTest::mouseRelease(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(3, 4));
    EXPECT_EQ(FGrid->GridState(), TGridState::gsNormal);
    EXPECT_EQ(Current(), Cell(1, 1));
    EXPECT_EQ(FGrid->Selection(), (TGridRect{1, 1, 3, 4}));
    // Cells are reported in the order the mouse reaches them; the cell of the press itself is not
    // among them.
    EXPECT_EQ(FGrid->Entered, (std::vector<TGridCoord>{Cell(2, 2), Cell(3, 4)}));
}

TEST_F(GridNavigationTest, HoldingTheMouseBelowTheGridExtendsRowByRow)
{
    FGrid->SetRowCount(14);
    // Rows 1 to 9 are in view and row 13 is the last, so the anchor has four rows to go beyond the
    // view.
    QTest::mousePress(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 5));
    QElapsedTimer clock;
    clock.start();
    // The move itself reaches the row just below the view.
    QTest::mouseMove(FGrid->viewport(), QPoint(100, 270));
    EXPECT_EQ(FGrid->Anchor(), Cell(1, 10));
    QTest::qWait(130);
    // The upper bound comes from the measured time, since a busy machine may wait longer than 130
    // ms. An elapsed time of 135 ms gives 2 ticks and allows row 11 or 12.
    const int ticks = static_cast<int>(clock.elapsed() / 60);
    EXPECT_GE(FGrid->Anchor().Y, 11);
    EXPECT_LE(FGrid->Anchor().Y, 10 + ticks) << "one row per tick of 60 ms";
    // Another 400 ms is time for about six ticks, more than the rows left, so the anchor must have
    // stopped at row 13. Nine visible rows then put the top at 13 - 9 + 1 = 5.
    QTest::qWait(400);
    EXPECT_EQ(FGrid->Anchor(), Cell(1, 13)) << "until the last row";
    EXPECT_EQ(FGrid->TopRow(), 5) << "the anchor is kept in view";
    QTest::mouseRelease(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 270));
    EXPECT_EQ(FGrid->Selection(), (TGridRect{1, 5, 1, 13}));
}

TEST_F(GridNavigationTest, WheelMovesTheCurrentRowUnlessAHandlerTakesIt)
{
    // Sends one wheel event to the viewport, where a real one would arrive. A Delta of 120 is one
    // notch, and a negative value turns the wheel down, towards higher rows.
    auto wheel = [this](int Delta) {
        QWheelEvent event(QPointF(50, 50), FGrid->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, Delta),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(FGrid->viewport(), &event);
    };
    wheel(-120);
    EXPECT_EQ(Current(), Cell(1, 2));
    wheel(120);
    wheel(120);
    EXPECT_EQ(Current(), Cell(1, 1)) << "the wheel stops at the first data row";
    // Setting Handled keeps the grid from moving the current row itself.
    FGrid->SetOnMouseWheelDown([](QObject *, TShiftState, const QPoint &, bool &Handled) { Handled = true; });
    wheel(-120);
    EXPECT_EQ(Current(), Cell(1, 1));
}

TEST_F(GridNavigationTest, MoveCurrentOutsideTheGridFails)
{
    // Five columns have the indexes 0 to 4, so 5 is just past the end. A negative row is refused
    // in the same way, by an exception and not by clamping.
    EXPECT_THROW(FGrid->MoveCurrent(5, 1, true, true), EInvalidGridOperation);
    EXPECT_THROW(FGrid->MoveCurrent(1, -1, true, true), EInvalidGridOperation);
    bool refuse = true;
    // The handler captures refuse by reference, so clearing the flag below lets the same key
    // succeed without installing another handler.
    FGrid->SetOnSelectCell([&](QObject *, int, int, bool &CanSelect) { CanSelect = !refuse; });
    Key(Qt::Key_Down);
    EXPECT_EQ(Current(), Cell(1, 1)) << "a refused cell does not become current";
    refuse = false;
    Key(Qt::Key_Down);
    EXPECT_EQ(Current(), Cell(1, 2));
}

} // namespace GridNavigationTest
