// The string grid and its sparse storage.

#include "GridTestSupport.h"
#include "kovtools/KOVIntegerList.h"
#include "platform/TObject.h"

namespace GridStringTest {

using TItemList = TSparseList<TStringSparseList::TStringItem>;

// Checks string storage at three levels: the sparse list, the pointer array beneath it, and a
// shown string grid that keeps its cells in such lists. The list tests build entries with the
// helper below and compare the list as text, so an entry at a wrong index or a lost empty slot
// shows up at once. The grid tests call Show() first, because the fixture creates the grid there.
// They then compare what Cells() answers with the row lists behind Data(), with the row and column
// views, or with what the edit events were given.
std::unique_ptr<TStringSparseList::TStringItem> Item(const QString &Text)
{
    return std::make_unique<TStringSparseList::TStringItem>(TStringSparseList::TStringItem{Text, nullptr});
}

// The texts of indices 0..Count-1, with "-" for an empty slot.
QStringList Texts(const TItemList &List)
{
    QStringList result;
    for (int i = 0; i < List.Count(); ++i)
        result << (List.Get(i) ? List.Get(i)->Text : QStringLiteral("-"));
    return result;
}

TEST(GridSparseList, InsertDeleteMoveAndExchangeShiftTheEntries)
{
    TItemList list(TSPAQuantum::SPASmall);
    list.Put(0, Item("a"));
    list.Put(1, Item("b"));
    list.Put(2, Item("c"));
    list.Insert(1, Item("x"));
    EXPECT_EQ(Texts(list), QStringList({"a", "x", "b", "c"}));
    // The count is 4 here, so the item lands on index 6 and slots 4 and 5 stay empty, which gives
    // a count of 7.
    list.Insert(6, Item("z"));
    EXPECT_EQ(Texts(list), QStringList({"a", "x", "b", "c", "-", "-", "z"})) << "an insert past the end extends";
    list.Delete(4);
    EXPECT_EQ(Texts(list), QStringList({"a", "x", "b", "c", "-", "z"}));
    list.Delete(9);
    EXPECT_EQ(list.Count(), 6) << "a delete past the end does nothing";
    // The target index counts after the entry has been taken out: "a" leaves slot 0, the next
    // three move down one, and "a" ends up at exactly 3.
    list.Move(0, 3);
    EXPECT_EQ(Texts(list), QStringList({"x", "b", "c", "a", "-", "z"}));
    list.Exchange(1, 5);
    EXPECT_EQ(Texts(list), QStringList({"x", "z", "c", "a", "-", "b"}));
    // Slot 4 is already empty, so the count falls from 6 to 4 and not to 5; the highest item left
    // is at index 3.
    list.Put(5, nullptr);
    EXPECT_EQ(list.Count(), 4) << "emptying the last entry shrinks the count to the highest item";
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Get(3), nullptr);
}

TEST(GridSparseList, NegativeIndexIsAListError)
{
    TItemList list(TSPAQuantum::SPASmall);
    // Reading past the end gives null, but a negative index must raise. ADD_FAILURE does not
    // throw, so it is reached only when a call returns without an error.
    for (const auto &call : std::vector<std::function<void()>>{
             [&] { list.Get(-1); }, [&] { list.Put(-1, Item("a")); }, [&] { list.Insert(-1, Item("a")); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const EListError &error) {
            EXPECT_EQ(error.Message(), "List index out of bounds (-1)");
        }
    }
}

TEST(GridSparseList, CachedReadSeesEveryWrite)
{
    TSparsePointerArray<TStringSparseList::TStringItem> array(TSPAQuantum::SPALarge);
    // This read before the write matters: if the array remembers the miss, the item put at 300
    // next must still be found. The same holds the other way round when 300 is emptied below.
    EXPECT_EQ(array.Get(300), nullptr);
    array.Put(300, Item("a"));
    ASSERT_NE(array.Get(300), nullptr);
    EXPECT_EQ(array.Get(300)->Text, "a");
    EXPECT_EQ(array.SectionCount(), 1);
    EXPECT_EQ(array.HighBound(), 300);
    // Index 5 gives the high bound something to fall back to once 300 is emptied.
    array.Put(5, Item("b"));
    array.Put(300, nullptr);
    EXPECT_EQ(array.Get(300), nullptr);
    EXPECT_EQ(array.HighBound(), 5);
    std::vector<int> visited;
    array.Put(7, Item("c"));
    // Returning 0 lets the walk go on. The indices come in ascending order, and the emptied 300 is
    // not visited.
    array.ForAll([&](int Index, TStringSparseList::TStringItem *) {
        visited.push_back(Index);
        return 0;
    });
    EXPECT_EQ(visited, (std::vector<int>{5, 7}));
}

class TTag : public TObject
{ };

using GridStringTest = TGridFixtureOf<TxStringGrid>;

TEST_F(GridStringTest, OnlyWrittenCellsTakeMemory)
{
    Show();
    // Data() is indexed by row and each row's list by column. Writing row 1000 therefore makes the
    // count 1001, yet only one section is allocated at either level.
    FGrid->SetCells(3, 1000, QStringLiteral("x"));
    EXPECT_EQ(FGrid->Data().Count(), 1001);
    EXPECT_EQ(FGrid->Data().List().SectionCount(), 1);
    ASSERT_NE(FGrid->Data().Get(1000), nullptr);
    EXPECT_EQ(FGrid->Data().Get(1000)->List().List().SectionCount(), 1);
    EXPECT_EQ(FGrid->Cells(3, 1000), "x");
    EXPECT_EQ(FGrid->Cells(2, 1000), "");
    EXPECT_EQ(FGrid->Cells(3, 999), "");
    EXPECT_EQ(FGrid->Cells(40, 4000), "") << "beyond the counts a cell reads empty";
}

TEST_F(GridStringTest, EmptyTextRemovesAnItemOnlyWithoutObject)
{
    Show();
    TTag tag;
    FGrid->SetCells(1, 1, QStringLiteral("a"));
    FGrid->SetCells(2, 1, QStringLiteral("b"));
    FGrid->SetObjects(2, 1, &tag);
    // Both texts are emptied, but only column 2 carries an object. Its item has to stay, or the
    // object would be lost with the text.
    FGrid->SetCells(1, 1, QString());
    FGrid->SetCells(2, 1, QString());
    const TStringSparseList *row = FGrid->Data().Get(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->List().Get(1), nullptr);
    ASSERT_NE(row->List().Get(2), nullptr);
    EXPECT_EQ(FGrid->Objects(2, 1), &tag);
    EXPECT_EQ(FGrid->Cells(2, 1), "");
}

TEST_F(GridStringTest, RowAndColumnViews)
{
    Show();
    TStrings *row = FGrid->Rows(2);
    EXPECT_EQ(row->Count(), 5);
    // A truly empty text would leave slot 0 free, and the first Add in the loop below would answer
    // 0 again instead of 1.
    EXPECT_EQ(row->Add(QString()), 0) << "an empty text takes the first empty slot as a space";
    EXPECT_EQ(FGrid->Cells(0, 2), " ");
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(row->Add(QStringLiteral("t%1").arg(i)), i);
    EXPECT_EQ(row->Add(QStringLiteral("more")), -1) << "every slot has text";
    EXPECT_EQ(FGrid->Cells(4, 2), "t4");

    TStrings *col = FGrid->Cols(3);
    EXPECT_EQ(col->Count(), 5);
    EXPECT_EQ(col->Get(2), "t3");
    col->Put(4, QStringLiteral("c"));
    EXPECT_EQ(FGrid->Cells(3, 4), "c");
    // The column view clears one cell in each row, so "t4" in column 4 survives until the row view
    // is cleared.
    col->Clear();
    EXPECT_EQ(FGrid->Cells(3, 2), "");
    EXPECT_EQ(FGrid->Cells(4, 2), "t4");
    row->Clear();
    EXPECT_EQ(FGrid->Cells(4, 2), "");

    for (const auto &call : std::vector<std::function<void()>>{[&] { row->Insert(0, "a"); }, [&] { col->Delete(0); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const EInvalidGridOperation &error) {
            EXPECT_EQ(error.Message(), "Cannot insert or delete rows from grid");
        }
    }

    // Seven strings meet five columns: s0 to s4 arrive, s5 and s6 are dropped.
    TStringSparseList source(TSPAQuantum::SPASmall);
    for (int i = 0; i < 7; ++i)
        source.Insert(i, QStringLiteral("s%1").arg(i));
    FGrid->Rows(3)->Assign(source);
    EXPECT_EQ(FGrid->Cells(4, 3), "s4");
    EXPECT_EQ(FGrid->Data().Get(3)->Count(), 5) << "only the grid's columns are copied";
}

TEST_F(GridStringTest, InsertRowsKeepsTheViewOnTheSameData)
{
    Show();
    FGrid->SetRowCount(30);
    for (int r = 1; r < 30; ++r)
        FGrid->SetCells(1, r, QStringLiteral("r%1").arg(r));
    FGrid->SetTopRow(5);
    FGrid->FocusCell(1, 7, true);
    QApplication::processEvents();

    // Two rows go in before row 1, so r1 moves to row 3, the top row from 5 to 7 and the current
    // row from 7 to 9.
    FGrid->InsertRows(2, 1);
    EXPECT_EQ(FGrid->RowCount(), 32);
    EXPECT_EQ(FGrid->Cells(1, 1), "");
    EXPECT_EQ(FGrid->Cells(1, 3), "r1");
    EXPECT_EQ(FGrid->TopRow(), 7);
    EXPECT_EQ(FGrid->Row(), 9);
    EXPECT_EQ(FGrid->Cells(1, FGrid->Row()), "r7") << "the current row still points at the same data";
    EXPECT_EQ(FGrid->Rows(3)->Get(1), "r1") << "a row view shows its row after the insert";

    // Rows inserted below the view leave it alone.
    FGrid->InsertRows(1, 20);
    EXPECT_EQ(FGrid->TopRow(), 7);
    // r18 was written at row 18, moved to 20 with the first insert and to 21 with this one.
    EXPECT_EQ(FGrid->Cells(1, 21), "r18");
}

TEST_F(GridStringTest, MovedColumnsAndRowsTakeTheirTexts)
{
    Show();
    for (int c = 0; c < 5; ++c)
        FGrid->SetCells(c, 1, QStringLiteral("c%1").arg(c));
    FGrid->SetCells(0, 3, QStringLiteral("row3"));
    // The row now reads c0, c2, c3, c1, c4: the columns between the two positions close up to the
    // left.
    FGrid->MoveColumn(1, 3);
    EXPECT_EQ(FGrid->Rows(1)->Get(1), "c2");
    EXPECT_EQ(FGrid->Cells(3, 1), "c1");
    // Row 3 takes the place of row 1, which pushes the old row 1, with c1 in column 3, down to row
    // 2.
    FGrid->MoveRow(3, 1);
    EXPECT_EQ(FGrid->Cells(0, 1), "row3");
    EXPECT_EQ(FGrid->Cells(3, 2), "c1");
}

TEST_F(GridStringTest, EditTextGoesThroughTheCellsAndTheEvents)
{
    Show();
    FGrid->SetCells(2, 2, QStringLiteral("old"));
    // The handler gets the cell's text by reference and can change what the editor shows.
    FGrid->SetOnGetEditText([](QObject *, int, int, QString &Value) { Value += QStringLiteral("!"); });
    EXPECT_EQ(FGrid->GetEditText(2, 2), "old!");
    QString seen;
    FGrid->SetOnSetEditText([&](QObject *, int, int, const QString &Value) { seen = Value; });
    FGrid->SetEditText(2, 2, QStringLiteral("new"));
    EXPECT_EQ(FGrid->Cells(2, 2), "new");
    EXPECT_EQ(seen, "new");
}

} // namespace GridStringTest
