// The business-object grid's columns: order, moves, hiding, title rows, finding columns, decimal
// ranges and sorting by title clicks and by unbound columns.

#include "KOVObjectListCtrlTestSupport.h"

namespace KOVObjectListCtrlColumnsTest {

// The tests read the grid back in two ways: the text in title row 0, and the property of the
// column behind each grid position. A test adds columns in design order, calls Bind, shows objects
// where the rows matter, then acts through a call or a mouse event and compares. Two indexes are
// in play. KOVColumns()->GetItem counts in design order and GetColumnByGridCol in the order on
// screen, so they part after a move. Changes to visibility or arrangement reach the screen order
// through ReloadColumns or ArrangeColumns.
class KOVObjectListCtrlColumnsTest : public KOVObjectListCtrlFixture
{
protected:
    // The titles in grid-column order, as the grid shows them.
    QStringList Titles() const
    {
        // Row 0 holds the main titles even when sub-captions add a second title row. A column
        // merged into the title on its left reads "-" here, not the group's title.
        QStringList titles;
        for (int col = 0; col < FGrid->ColCount(); ++col)
            titles.append(FGrid->Cells(col, 0));
        return titles;
    }
    // The properties in grid-column order.
    QStringList Order() const
    {
        // The bound is the collection, which hidden columns have left after a reload, so each
        // position has a column. Past the last one GetColumnByGridCol returns null, and the
        // dereference would crash.
        QStringList order;
        for (int col = 0; col < FGrid->KOVColumns()->Count(); ++col)
            order.append(FGrid->GetColumnByGridCol(col)->PropertyName);
        return order;
    }
    // ARow 1 is the second title row, where a click can mean another column than in row 0.
    void ClickTitle(int GridCol, int ARow = 0)
    {
        // CellRect is in viewport coordinates, so the click goes to the viewport and not to the
        // grid. The centre keeps clear of the column borders, where a press may start a resize.
        const QRect rect = FGrid->CellRect(GridCol, ARow);
        QTest::mouseClick(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    void ShowSortable()
    {
        // The arguments are Tekst, Beloeb and Antal. Ascending order is a, b, c by Tekst and by
        // Beloeb (1, 2, 3), and c, a, b by Antal (10, 20, 30). The order shown here, b, c, a,
        // equals none of these, so an unsorted grid can be told from a sorted one.
        ShowObjects({NewPost(QStringLiteral("b"), 2, 30), NewPost(QStringLiteral("c"), 3, 10),
            NewPost(QStringLiteral("a"), 1, 20)});
    }
};

// The column's texts decide how many title rows there are: none without a title, one with a title,
// two when a sub-caption is added.
TEST_F(KOVObjectListCtrlColumnsTest, TitleRowsFollowTheTitlesAndSubCaptions)
{
    struct TCase
    {
        const char *Title;
        const char *SubCaption;
        int Rows;
        int FixedRows;
    };
    // No objects are shown, yet RowCount is one more than FixedRows in each case: an empty grid
    // keeps one row below its titles.
    const TCase cases[] = {
        {"", "", 1, 0},
        {"Tekst", "", 2, 1},
        {"Tekst", "i alt", 3, 2},
    };
    for (const TCase &c : cases) {
        // One grid serves all the cases, so the previous column must go first. Left in place, its
        // title would still call for a title row.
        FGrid->KOVColumns()->Clear();
        AddColumn(QString::fromUtf8(c.Title), QStringLiteral("Tekst"))->SubCaption = QString::fromUtf8(c.SubCaption);
        FGrid->RebuildColumns(false);
        EXPECT_EQ(FGrid->RowCount(), c.Rows) << c.Title << "/" << c.SubCaption;
        EXPECT_EQ(FGrid->FixedRows(), c.FixedRows) << c.Title << "/" << c.SubCaption;
    }
}

TEST_F(KOVObjectListCtrlColumnsTest, TitlesAndSubCaptionsFillTheTitleCells)
{
    AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"))->SubCaption = QStringLiteral("kr.");
    // Both sub-caption fields are set here to show which one wins. The first column sets
    // SubCaption alone and shows it as it is.
    TObjectColumn *antal = AddColumn(QStringLiteral("Antal"), QStringLiteral("Antal"));
    antal->SubCaption = QStringLiteral("stk");
    antal->SubCaptionText = QStringLiteral("styk");
    antal->ColWidth = 90;
    // Bind comes after the column fields are set, because it is the step that carries titles,
    // sub-captions and widths into the grid.
    Bind();
    EXPECT_EQ(Titles(), (QStringList{QStringLiteral("Beløb"), QStringLiteral("Antal")}));
    EXPECT_EQ(FGrid->Cells(0, 1), QStringLiteral("kr."));
    EXPECT_EQ(FGrid->Cells(1, 1), QStringLiteral("styk")) << "SubCaptionText replaces SubCaption";
    EXPECT_EQ(FGrid->ColWidths(1), 90);
}

// Group titles are worked out again after each move. A column that leaves its group takes the
// group's title with it, and the columns still standing beside the head stay merged.
TEST_F(KOVObjectListCtrlColumnsTest, MovingAColumnShiftsTheOthersAndRepairsMergedTitles)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"))->TitleAlignment = taRightJustify;
    // The title "-" merges a column with the one on its left. Beloeb, Antal and Note thus form one
    // group under "Beløb", with Beloeb as its head.
    AddColumn(QStringLiteral("-"), QStringLiteral("Antal"));
    AddColumn(QStringLiteral("-"), QStringLiteral("Note"));
    AddColumn(QStringLiteral("Dato"), QStringLiteral("Dato"));
    Bind();
    // Bind has copied the head's title into the merged column. The column needs this copy later,
    // when it is moved away from the head.
    ASSERT_EQ(FGrid->KOVColumns()->GetItem(2)->GroupTitle, QStringLiteral("Beløb"));

    // Dato goes from position 4 to 1, and the columns at 1 to 3 each shift one place right. The
    // group stays whole, so its titles still read "Beløb", "-", "-".
    FGrid->MoveColumn(4, 1);
    EXPECT_EQ(Order(),
        (QStringList{QStringLiteral("Tekst"), QStringLiteral("Dato"), QStringLiteral("Beloeb"), QStringLiteral("Antal"),
            QStringLiteral("Note")}));
    EXPECT_EQ(Titles(),
        (QStringList{QStringLiteral("Tekst"), QStringLiteral("Dato"), QStringLiteral("Beløb"), QStringLiteral("-"),
            QStringLiteral("-")}))
        << "the group title follows its columns";

    // Dragging the middle of the group out makes it the head of its own title.
    FGrid->MoveColumn(3, 0);
    EXPECT_EQ(Order(),
        (QStringList{QStringLiteral("Antal"), QStringLiteral("Tekst"), QStringLiteral("Dato"), QStringLiteral("Beloeb"),
            QStringLiteral("Note")}));
    // Antal, taken from position 3 to 0, has no head on its left any more and shows "Beløb"
    // itself. Note now stands directly beside Beloeb and keeps its "-".
    EXPECT_EQ(Titles(),
        (QStringList{QStringLiteral("Beløb"), QStringLiteral("Tekst"), QStringLiteral("Dato"), QStringLiteral("Beløb"),
            QStringLiteral("-")}));
    // Antal was added without an alignment of its own, so the right alignment can come only from
    // Beloeb.
    EXPECT_EQ(FGrid->GetColumnByGridCol(0)->TitleAlignment, taRightJustify) << "the alignment of the group's head";
    // On screen Antal is now first, but item 0 is still Tekst. Code that holds a design index can
    // go on using it after a move.
    EXPECT_EQ(FGrid->KOVColumns()->GetItem(0)->PropertyName, QStringLiteral("Tekst"))
        << "the collection stays in design order";
}

// With SetDesignOrderOnly on, a move leaves the columns in the order in which they were added.
TEST_F(KOVObjectListCtrlColumnsTest, DesignOrderOnlyIgnoresMovedPositions)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"));
    Bind();
    FGrid->SetDesignOrderOnly(true);
    FGrid->MoveColumn(1, 0);
    EXPECT_EQ(Order(), (QStringList{QStringLiteral("Tekst"), QStringLiteral("Beloeb")}));
}

// Splits a title drag into press, move and release, so that a test can look at the grid's state,
// its painting and its scrolling while the button is still down.
class KOVObjectListCtrlColumnDragTest : public KOVObjectListCtrlColumnsTest
{
protected:
    // Tekst, Beloeb, Antal, Note and Dato, 70 pixels each, movable by their titles.
    void DesignMovable(int Extra = 0)
    {
        // Title and property are the same word, so one list can be compared with both Titles() and
        // Order().
        for (const char *name : {"Tekst", "Beloeb", "Antal", "Note", "Dato"})
            AddColumn(QString::fromLatin1(name), QString::fromLatin1(name));
        // The extra columns are there for their width. They repeat the property Tekst, so a search
        // for Tekst by name would not single out one of them.
        for (int i = 0; i < Extra; ++i)
            AddColumn(QStringLiteral("X%1").arg(i), QStringLiteral("Tekst"));
    }
    // The flag is added to the options already set, so the others keep their values.
    void Movable() { FGrid->SetOptions(FGrid->Options() | goColMoving); }
    void PressTitle(int GridCol) { QTest::mousePress(FGrid->viewport(), Qt::LeftButton, {}, TitleCentre(GridCol)); }
    // Over the title row, no scrollable cell, the timer's ticks follow the mouse.
    void MoveOverTitle(int GridCol)
    {
        QTest::mouseMove(FGrid->viewport(), TitleCentre(GridCol));
        // The wait gives the timer time to tick. A release straight after the move could come
        // before the grid has seen the new column.
        QTest::qWait(250);
    }
    QPoint TitleCentre(int GridCol) const { return FGrid->CellRect(GridCol, 0).center(); }
};

TEST_F(KOVObjectListCtrlColumnDragTest, ATitleDraggedToAnotherColumnMovesTheColumnWithItsCells)
{
    DesignMovable();
    Bind();
    Movable();
    ShowSortable();
    // The handler's calls are collected in a list, so a move reported twice would show as well as
    // a wrong one.
    std::vector<std::pair<int, int>> moves;
    FGrid->SetOnColumnMoved([&moves](QObject *, int From, int To) { moves.emplace_back(From, To); });
    // The amounts are read before the drag, while Beloeb is still at position 1. After the drop
    // they are looked for at position 2.
    const QStringList amounts = ColumnTexts(1);

    PressTitle(3);
    EXPECT_EQ(FGrid->GridState(), TGridState::gsColMoving);
    MoveOverTitle(1);
    QTest::mouseRelease(FGrid->viewport(), Qt::LeftButton, {}, TitleCentre(1));
    EXPECT_EQ(FGrid->GridState(), TGridState::gsNormal);
    // Note was taken from position 3 and dropped at 1. Beloeb and Antal moved aside, but that is
    // not reported as moves of their own.
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{3, 1}}));
    const QStringList moved{QStringLiteral("Tekst"), QStringLiteral("Note"), QStringLiteral("Beloeb"),
        QStringLiteral("Antal"), QStringLiteral("Dato")};
    EXPECT_EQ(Order(), moved);
    EXPECT_EQ(Titles(), moved);
    EXPECT_EQ(ColumnTexts(2), amounts) << "the cells moved with their column";
    // The release happens over a title, where a plain click would sort. The rows still in the
    // order b, c, a show that it did not.
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}))
        << "a drag is no title click";

    // Arranging again keeps the dragged place until SetDesignOrderOnly is on. Then the same call
    // puts Note back behind Antal.
    FGrid->ArrangeColumns();
    EXPECT_EQ(Order(), moved) << "the dragged place is kept";
    FGrid->SetDesignOrderOnly(true);
    FGrid->ArrangeColumns();
    EXPECT_EQ(Order(),
        (QStringList{QStringLiteral("Tekst"), QStringLiteral("Beloeb"), QStringLiteral("Antal"), QStringLiteral("Note"),
            QStringLiteral("Dato")}));
}

// The grid paints its two title rows itself, over the grid base's painting: the drop mark must
// show there all the same, and go with the release.
TEST_F(KOVObjectListCtrlColumnDragTest, TheDropMarkShowsInTwoTitleRows)
{
    DesignMovable();
    // One sub-caption on a single column is enough to give the whole grid two title rows.
    FGrid->KOVColumns()->GetItem(1)->SubCaption = QStringLiteral("kr.");
    Bind();
    Movable();
    ASSERT_TRUE(FGrid->TwoTitleRows());
    // QRect::right() is the last pixel inside the column, so one more is the border to the next
    // column. The strip copied below is 5 pixels wide and reaches two pixels to each side of it.
    const int markX = FGrid->CellRect(2, 0).right() + 1;
    const int titleY = FGrid->CellRect(2, 0).center().y();
    auto titleStrip = [&] { return FGrid->viewport()->grab().toImage().copy(markX - 2, titleY - 3, 5, 6); };
    const QImage plain = titleStrip();

    PressTitle(0);
    MoveOverTitle(2);
    // The picture is taken with the button still down. For a column dragged to the right, the mark
    // stands on the far side of the target column.
    EXPECT_NE(titleStrip(), plain);
    QTest::mouseRelease(FGrid->viewport(), Qt::LeftButton, {}, TitleCentre(2));
    // Tekst has gone from position 0 to 2, which leaves Beloeb first.
    EXPECT_EQ(Order().first(), QStringLiteral("Beloeb"));
}

// Held past the last whole column, the timer scrolls the view on; the release stops it.
TEST_F(KOVObjectListCtrlColumnDragTest, TheHeldMouseScrollsTheViewUntilTheRelease)
{
    // Five columns and three extra ones at 70 pixels make 560, and the check below makes sure that
    // this is wider than the view. Otherwise there would be nothing to scroll to.
    DesignMovable(3);
    Bind();
    Movable();
    ASSERT_GT(FGrid->ColCount() * 70, FGrid->viewport()->width());
    // Two pixels inside the right edge: still within the viewport, but past the last column that
    // is shown whole.
    const QPoint edge(FGrid->viewport()->width() - 2, TitleCentre(0).y());

    PressTitle(1);
    QTest::mouseMove(FGrid->viewport(), edge);
    // No further mouse event is sent during the wait, so the scrolling must come from the timer.
    QTest::qWait(450);
    EXPECT_GT(FGrid->LeftCol(), 0);
    QTest::mouseRelease(FGrid->viewport(), Qt::LeftButton, {}, edge);
    const int left = FGrid->LeftCol();
    // How far the view scrolls depends on the number of ticks. The test therefore asks only that
    // Beloeb has left position 1, not where it landed.
    EXPECT_NE(Order().indexOf(QStringLiteral("Beloeb")), 1) << "dropped where the view scrolled to";
    // A timer still running after the release would change LeftCol during this wait.
    QTest::qWait(250);
    EXPECT_EQ(FGrid->LeftCol(), left);
}

TEST_F(KOVObjectListCtrlColumnDragTest, AColumnBorderDraggedByTheMouseGivesTheColumnItsWidth)
{
    DesignMovable();
    Bind();
    FGrid->SetOptions(FGrid->Options() | goColSizing);
    // A press here, just past the last pixel of column 0, takes hold of its right border and not
    // of a title.
    const QPoint border(FGrid->CellRect(0, 0).right() + 1, TitleCentre(0).y());

    QTest::mousePress(FGrid->viewport(), Qt::LeftButton, {}, border);
    ASSERT_EQ(FGrid->GridState(), TGridState::gsColSizing);
    QTest::mouseMove(FGrid->viewport(), border + QPoint(30, 0));
    QTest::mouseRelease(FGrid->viewport(), Qt::LeftButton, {}, border + QPoint(30, 0));
    // The border moved 30 pixels, so 70 becomes 100. The width is kept in the column object as
    // well as in the grid, and filling the title cells again does not bring back 70.
    EXPECT_EQ(FGrid->ColWidths(0), 100);
    EXPECT_EQ(FGrid->GetColumnByGridCol(0)->ColWidth, 100);
    FGrid->FillTitleCells(true);
    EXPECT_EQ(FGrid->ColWidths(0), 100) << "kept when the title cells are filled again";
}

// SetVisible alone does not rearrange the grid; ReloadColumns follows each change. A hidden column
// leaves the collection for a separate hidden list, but its design position is remembered.
TEST_F(KOVObjectListCtrlColumnsTest, AHiddenColumnComesBackAtItsOldPosition)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"));
    AddColumn(QStringLiteral("Antal"), QStringLiteral("Antal"));
    Bind();
    ShowObjects({NewPost(QStringLiteral("a"), 1, 2)});

    FGrid->KOVColumns()->GetItem(1)->SetVisible(false);
    FGrid->ReloadColumns();
    EXPECT_EQ(Order(), (QStringList{QStringLiteral("Tekst"), QStringLiteral("Antal")}));
    EXPECT_EQ(FGrid->ColCount(), 2);
    ASSERT_EQ(FGrid->KOVColumns()->GetHiddenCount(), 1);
    int gridCol = -1;
    // With true the search takes in the hidden columns. The index it then gives is a place in the
    // hidden list, so it must not be used as a grid column before the column is known to be
    // visible.
    EXPECT_NE(FGrid->FindColumnByProperty(QStringLiteral("Beloeb"), true, gridCol), nullptr);
    EXPECT_EQ(gridCol, 0) << "the index in the hidden list";
    EXPECT_EQ(FGrid->FindColumnByProperty(QStringLiteral("Beloeb"), false, gridCol), nullptr);

    // The column has to be fetched from the hidden list, since the collection now holds Tekst and
    // Antal alone.
    FGrid->KOVColumns()->GetHiddenItem(0)->SetVisible(true);
    FGrid->ReloadColumns();
    EXPECT_EQ(Order(), (QStringList{QStringLiteral("Tekst"), QStringLiteral("Beloeb"), QStringLiteral("Antal")}));
    // Row 1 is the first object and column 2 is Antal again, so the cell shows the post's count,
    // 2.
    EXPECT_EQ(FGrid->Cells(2, 1), QStringLiteral("2")) << "the rows are shown again in the new columns";
}

TEST_F(KOVObjectListCtrlColumnsTest, ColumnsAreFoundByTheirPathOrItsLastSegmentInAnyCase)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto.Navn"));
    Bind();
    struct TCase
    {
        const char *Name;
        int GridCol;
    };
    // A column bound to "Konto.Navn" is found by the whole path or by "navn", in any case. The
    // first segment alone, "Konto", does not find it.
    const TCase cases[] = {{"tekst", 0}, {"KONTO.NAVN", 1}, {"navn", 1}, {"Konto", -1}, {"Beloeb", -1}};
    for (const TCase &c : cases) {
        int gridCol = -1;
        const TObjectColumn *found = FGrid->FindColumnByProperty(QString::fromUtf8(c.Name), true, gridCol);
        // The returned pointer decides whether there was a match; the index is looked at only
        // after a find.
        EXPECT_EQ(found ? gridCol : -1, c.GridCol) << c.Name;
    }
    // RefersToProperty follows other rules than the search: it accepts the first segment too, but
    // it does care about case.
    EXPECT_TRUE(FGrid->GetColumnByGridCol(1)->RefersToProperty(QStringLiteral("Konto")));
    EXPECT_TRUE(FGrid->GetColumnByGridCol(1)->RefersToProperty(QStringLiteral("Navn")));
    EXPECT_FALSE(FGrid->GetColumnByGridCol(1)->RefersToProperty(QStringLiteral("navn")));
    EXPECT_EQ(FGrid->GetColumnByGridCol(2), nullptr);
}

// Bind looks up the property's type in the class. A column left automatic becomes tyDouble for
// Beloeb, and a tyNumeric one becomes tyInteger for Antal. A text property leaves the column
// automatic.
TEST_F(KOVObjectListCtrlColumnsTest, BindingResolvesAutomaticNumberColumnsFromTheClass)
{
    TObjectColumn *beloeb = AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"));
    TObjectColumn *antal = AddColumn(QStringLiteral("Antal"), QStringLiteral("Antal"), tyNumeric);
    TObjectColumn *tekst = AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    Bind();
    EXPECT_EQ(beloeb->ColType, tyDouble);
    EXPECT_EQ(antal->ColType, tyInteger);
    EXPECT_EQ(tekst->ColType, tyAutomatic);
}

// The ranges are tried in the order they were added and the first match wins. The lower end
// belongs to the range and the upper end does not: 999.999 falls in the first range, 1000 in the
// second.
TEST_F(KOVObjectListCtrlColumnsTest, DecimalsFollowTheFirstMatchingValueRange)
{
    TObjectColumn *column = AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"));
    // Used when no range matches, as for -5, which then gets 3 decimals and rsRound.
    column->Decimals = 3;
    TDecimalConfigurationItem *low = column->SpecialConfig().Add();
    low->fromValue = 0;
    low->toValue = 1000;
    low->numberOfDecimals = 2;
    low->roundingStyle = rsTrunc;
    TDecimalConfigurationItem *high = column->SpecialConfig().Add();
    high->fromValue = 1000;
    // An upper end of -1e125 leaves the range open upwards, so 1e12 still matches it.
    high->toValue = -1e125;
    high->numberOfDecimals = 0;
    high->roundingStyle = rsRound;
    // This range covers 500 to 2000, which the two before it cover already. At 600 the result
    // stays 2 decimals, not 5.
    TDecimalConfigurationItem *overlap = column->SpecialConfig().Add();
    overlap->fromValue = 500;
    overlap->toValue = 2000;
    overlap->numberOfDecimals = 5;
    Bind();
    struct TCase
    {
        double Value;
        int Decimals;
        TRoundingStyle Rounding;
    };
    const TCase cases[] = {
        {0, 2, rsTrunc},
        {999.999, 2, rsTrunc},
        {600, 2, rsTrunc},
        {1000, 0, rsRound},
        {1e12, 0, rsRound},
        {-5, 3, rsRound},
    };
    for (const TCase &c : cases) {
        // Neither start value is what the fallback gives, so the case -5 shows that both results
        // are written even without a match.
        int decimals = -1;
        TRoundingStyle rounding = rsTrunc;
        FGrid->FindDecimalRange(column, c.Value, decimals, rounding);
        EXPECT_EQ(decimals, c.Decimals) << c.Value;
        EXPECT_EQ(rounding, c.Rounding) << c.Value;
    }
}

TEST_F(KOVObjectListCtrlColumnsTest, ClickingTitlesSortsAndTogglesTheDirection)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    AddColumn(QStringLiteral("Antal"), QStringLiteral("Antal"));
    Bind();
    ShowSortable();
    // Row 0 is the title and row 1 the first object, so row 2 is "c". A sort must move the cursor
    // along with this object and not leave it on row 2.
    FGrid->FocusCell(0, 2, true);
    TKOVForretningsKlasse *current = FController->CurrentObject();
    ASSERT_EQ(static_cast<TGPost *>(current)->Tekst(), QStringLiteral("c"));

    // The first click on a title sorts ascending and the next one on the same title descending. A
    // click on another title starts ascending again, and so does coming back to column 0: its
    // earlier direction is not remembered.
    const struct
    {
        int Col;
        QStringList Rows;
    } clicks[] = {
        {0, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {0, {QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}},
        {1, {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}},
        {0, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
    };
    for (const auto &click : clicks) {
        ClickTitle(click.Col);
        // RowTexts follows the objects behind the rows and ColumnTexts the cells. Both are
        // compared, so cells left behind by a sort would be noticed.
        EXPECT_EQ(RowTexts(), click.Rows) << "after a click on " << click.Col;
        EXPECT_EQ(ColumnTexts(0), click.Rows);
        EXPECT_EQ(FGrid->ObjectOfRow(FGrid->Row()), current) << "the current object keeps the cursor";
    }
    // After four clicks there is one sort entry: a click replaces the former sort and does not add
    // to it.
    ASSERT_EQ(FGrid->KOVSortCollection()->Count(), 1);
    EXPECT_EQ(FGrid->KOVSortCollection()->GetItem(0)->PropertyName, QStringLiteral("Tekst"));
}

// In row 0 the merged title stands for the whole group, so a click on any part of it means the
// head. In row 1 each column has its own cell and sorts by itself.
TEST_F(KOVObjectListCtrlColumnsTest, AMergedTitleSortsByItsHeadAndTheSecondTitleRowByTheClickedColumn)
{
    AddColumn(QStringLiteral("Tal"), QStringLiteral("Antal"))->SubCaption = QStringLiteral("antal");
    AddColumn(QStringLiteral("-"), QStringLiteral("Beloeb"))->SubCaption = QStringLiteral("beløb");
    Bind();
    ShowSortable();
    ASSERT_EQ(FGrid->FixedRows(), 2);

    ClickTitle(1, 0);
    EXPECT_EQ(FGrid->KOVSortCollection()->GetItem(0)->PropertyName, QStringLiteral("Antal"));
    // Antal is 10 for c, 20 for a and 30 for b. Sorting by the clicked column, Beloeb, would have
    // given a, b, c.
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    ClickTitle(1, 1);
    EXPECT_EQ(FGrid->KOVSortCollection()->GetItem(0)->PropertyName, QStringLiteral("Beloeb"));
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(KOVObjectListCtrlColumnsTest, ARelationColumnSortsByItsDisplayProperty)
{
    TObjectColumn *konto = AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto"), tyRelation);
    konto->DisplayProperty = QStringLiteral("Navn");
    Bind();
    TGKonto *bank = NewKonto(1, QStringLiteral("Bank"));
    // The names run against the numbers: account 2 sorts first by name. The order b, a therefore
    // shows that the display property is compared, not the number.
    TGKonto *kasse = NewKonto(2, QStringLiteral("Afrunding"));
    TGPost *a = NewPost(QStringLiteral("a"));
    TGPost *b = NewPost(QStringLiteral("b"));
    a->SetKonto(bank);
    b->SetKonto(kasse);
    ShowObjects({a, b});
    ClickTitle(0);
    // The sort key is the relation's path joined with the display property.
    EXPECT_EQ(FGrid->KOVSortCollection()->GetItem(0)->PropertyName, QStringLiteral("Konto.Navn"));
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(ColumnTexts(0), (QStringList{QStringLiteral("Afrunding"), QStringLiteral("Bank")}));
}

// A handler for custom title sorting takes over the whole job: the grid changes neither the order
// of the rows nor its record of the last sort. It takes the direction from that record, so the
// second click is passed on as ascending again.
TEST_F(KOVObjectListCtrlColumnsTest, ACustomTitleSortGetsTheDirectionAndTheGridDoesNotSort)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    Bind();
    ShowSortable();
    std::vector<TSortOrder> orders;
    FGrid->SetOnKOVCustomTitleSort([&orders](TObjectColumn *, TSortOrder Order) { orders.push_back(Order); });
    ClickTitle(0);
    ClickTitle(0);
    EXPECT_EQ(orders, (std::vector<TSortOrder>{soAscending, soAscending})) << "the grid's own last sort is not updated";
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
}

TEST_F(KOVObjectListCtrlColumnsTest, TitleSortIsOffWithoutKOVTitleSort)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    // With the option off, a title click leaves both the sort collection and the rows alone.
    FGrid->SetKOVTitleSort(false);
    Bind();
    ShowSortable();
    ClickTitle(0);
    EXPECT_EQ(FGrid->KOVSortCollection()->Count(), 0);
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
}

TEST_F(KOVObjectListCtrlColumnsTest, UnboundColumnsSortByTheirValues)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    // An empty property name makes the column unbound. This one gets its values from the event;
    // the next, with EventBased off, keeps the values given to it by ShowCellValue.
    TObjectColumn *event = AddColumn(QStringLiteral("Navn"), QString(), tyString);
    TObjectColumn *stored = AddColumn(QStringLiteral("Tal"), QString(), tyDouble);
    stored->EventBased = false;
    FGrid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        // The check also shows that the stored column, design index 2, never asks for its value
        // through the event.
        EXPECT_EQ(Col, 1) << "the design index";
        const QString tekst = static_cast<TGPost *>(Obj)->Tekst();
        // Case is ignored: "B" sorts between "a" and "c".
        Value = tekst == QLatin1String("b") ? QStringLiteral("B") : tekst;
    });
    Bind();
    TGPost *a = NewPost(QStringLiteral("a"));
    TGPost *b = NewPost(QStringLiteral("b"));
    TGPost *c = NewPost(QStringLiteral("c"));
    ShowObjects({c, a, b});
    ASSERT_EQ(event->GridPosition, 1);

    ClickTitle(1);
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    ClickTitle(1);
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));

    // As text, "30" would come before "4". Compared as numbers the order is c (empty, counted as
    // 0), b (4), a (30).
    FGrid->ShowCellValue(a, 2, 30.0);
    FGrid->ShowCellValue(b, 2, 4.0);
    FGrid->ShowCellValue(c, 2, -1e125);
    ClickTitle(2);
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}))
        << "numbers compare as numbers, the empty value as 0";
    // CompareByColumn takes an unbound column's design index written as text. A key such as
    // "Tekst" cannot be read as an index, and the two objects then count as equal.
    EXPECT_EQ(FGrid->CompareByColumn(a, b, QStringLiteral("Tekst"), false), 0) << "a key that is no number";
}

TEST_F(KOVObjectListCtrlColumnsTest, AnUnboundColumnsValuesAreAskedForOncePerObjectAndSort)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    AddColumn(QStringLiteral("Navn"), QString(), tyString);
    int asked = 0;
    FGrid->SetOnKOVGetValue([&asked](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) {
        ++asked;
        Value = static_cast<TGPost *>(Obj)->Tekst();
    });
    Bind();
    std::vector<TKOVForretningsKlasse *> posts;
    QStringList sorted;
    for (int i = 0; i < 50; ++i) {
        // 37 and 50 have no common factor, so the numbers 0 to 49 each come up once, in a mixed
        // order: 0, 37, 24 and so on. Two digits with a leading zero make the text order equal the
        // number order.
        posts.push_back(NewPost(QStringLiteral("p%1").arg((i * 37) % 50, 2, 10, QLatin1Char('0'))));
        sorted.append(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    ShowObjects(posts);

    // Showing the rows asks for values too, so the count starts again just before the sort.
    asked = 0;
    // The key "1" is the design index of the unbound column, which has no property name to sort
    // by.
    FGrid->KOVSortCollection()->AddSort(QStringLiteral("1"), soAscending);
    FGrid->SortList();
    EXPECT_EQ(RowTexts(), sorted);
    // The values must be fetched once per object and reused. Sorting 50 objects takes at least 49
    // comparisons, so asking for both values in each would make 98 calls or more.
    EXPECT_EQ(asked, 50);
}

} // namespace KOVObjectListCtrlColumnsTest
