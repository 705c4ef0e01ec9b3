// The business-object grid's keys, mouse and selection: the visit order of cells, keys between the
// editor and the grid, the move-cell message, multi-row selection and the double click.

#include <QClipboard>
#include <QMenu>
#include <QWheelEvent>

#include "KOVObjectListCtrlEditingSupport.h"
#include "platform/KOVMessages.h"

namespace KOVObjectListCtrlKeysTest {

using KOVObjectListCtrlKeysTest = KOVObjectListCtrlEditingFixture;

// One walk through the grid: the strategy and the cell the cursor should stand on after each key
// press. The starting cell, column 0 of row 1, is not listed.
struct TVisitCase
{
    TVisitStrategy Strategy;
    std::vector<TGridCoord> Visited;
};

class KOVObjectListCtrlVisitTest : public KOVObjectListCtrlEditingFixture,
                                   public ::testing::WithParamInterface<TVisitCase>
{ };

// Antal is read-only and Bogfoert omitted; the keypad's Enter walks from Tekst of the first row.
TEST_P(KOVObjectListCtrlVisitTest, TheKeypadEnterVisitsCellsByTheStrategy)
{
    DesignEntries();
    // Column 2 is made read-only and column 3 omitted, so each strategy can be told apart by which
    // of these two columns it stops on.
    FGrid->KOVColumns()->GetItem(2)->Editable = false;
    FGrid->KOVColumns()->GetItem(3)->Omit = true;
    FGrid->SetKOVVisitStrategy(GetParam().Strategy);
    BindEditable();
    ShowTwoEntries();

    std::vector<TGridCoord> visited;
    // The length of the expected list decides how many times the key is pressed, so a walk is
    // checked exactly as far as its list goes. A longer list tests further steps without any
    // change here.
    for (size_t i = 0; i < GetParam().Visited.size(); ++i) {
        KeypadEnter();
        visited.push_back(Current());
    }
    EXPECT_EQ(visited, GetParam().Visited);
    // Walking past the last cell must not add a row. The vs_Edit and vs_Omit walks do pass it; the
    // vs_All walk ends earlier, in column 1 of row 2.
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 2);
}

// Cells are given as column, row, and row 0 is the title. From (1, 1) vs_All goes on to (2, 1),
// vs_Edit skips the read-only column 2 and lands on the omitted column 3, and vs_Omit skips both
// and lands on (4, 1). The last two walks also show the wrap from (4, 2) back to (0, 1).
INSTANTIATE_TEST_SUITE_P(Strategies, KOVObjectListCtrlVisitTest,
    ::testing::Values(TVisitCase{vs_All, {Cell(1, 1), Cell(2, 1), Cell(3, 1), Cell(4, 1), Cell(0, 2), Cell(1, 2)}},
        TVisitCase{
            vs_Edit, {Cell(1, 1), Cell(3, 1), Cell(4, 1), Cell(0, 2), Cell(1, 2), Cell(3, 2), Cell(4, 2), Cell(0, 1)}},
        TVisitCase{vs_Omit, {Cell(1, 1), Cell(4, 1), Cell(0, 2), Cell(1, 2), Cell(4, 2), Cell(0, 1)}}));

TEST_F(KOVObjectListCtrlKeysTest, AStrategyWithNewLinesGoesOnIntoTheEmptyLineAndMakesANewRow)
{
    DesignEntries();
    FGrid->SetKOVVisitStrategy(vs_Edit_NL);
    FGrid->SetKOVMaintainEmptyLine(true);
    BindEditable();
    ShowTwoEntries();
    // The walk starts in the last column of the last entry, so a single key press has to leave the
    // existing rows.
    FGrid->FocusCell(4, 2, true);

    KeypadEnter();
    EXPECT_EQ(Current(), Cell(0, 3));
    // The new object is in the list as soon as its row is entered, though it is still pending: two
    // entries plus one makes 3.
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 3);
    EXPECT_TRUE(FGrid->NewRowPending());
    EXPECT_EQ(FController->CurrentObject(), FGrid->ObjectOfRow(3));
    EXPECT_NE(Editor(), nullptr);
}

TEST_F(KOVObjectListCtrlKeysTest, TheMainEnterGoesToTheGridsKeyPressAndCharactersOnTheGridGoNowhere)
{
    DesignEntries();
    // A read-only column gives a cell without an editor, which the second half of the test needs
    // in order to leave the focus on the grid itself.
    FGrid->KOVColumns()->GetItem(2)->Editable = false;
    BindEditable();
    ShowTwoEntries();
    QString typed;
    // The handler gathers the characters in order, so the later comparisons show both which keys
    // arrived and that no others did.
    FGrid->SetOnKeyPress([&typed](QObject *, QChar &Key) { typed += Key; });

    Press(Qt::Key_Return);
    EXPECT_EQ(typed, QStringLiteral("\r"));
    EXPECT_EQ(Current(), Cell(0, 1)) << "only the keypad's Enter moves on";
    // The caret stands after the seven letters of Husleje.
    EXPECT_EQ(Edit()->cursorPosition(), 7);
    EXPECT_FALSE(Edit()->hasSelectedText()) << "a wholly selected text gets the caret at its end";
    Type(QStringLiteral("x"));
    EXPECT_EQ(typed, QStringLiteral("\rx"));

    // With no editor in the cell the keys go to the grid itself, and the y below must not reach
    // the handler: the gathered text stays as it was after the x.
    FGrid->FocusCell(2, 1, true);
    ASSERT_EQ(Editor(), nullptr);
    ASSERT_TRUE(FGrid->hasFocus());
    Type(QStringLiteral("y"));
    EXPECT_EQ(typed, QStringLiteral("\rx"));
}

TEST_F(KOVObjectListCtrlKeysTest, RightAndLeftCrossTheEndsOfTheRows)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();
    // Column 4 is the last one, so Right has to go to column 0 of the next row, and Left from
    // there has to come back.
    FGrid->FocusCell(4, 1, true);

    Press(Qt::Key_Right);
    EXPECT_EQ(Current(), Cell(0, 2));
    Press(Qt::Key_Left);
    EXPECT_EQ(Current(), Cell(4, 1));
}

TEST_F(KOVObjectListCtrlKeysTest, LeftMovesTheCaretInsideTheTextAndLeavesTheCellAtItsStart)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();
    FGrid->FocusCell(1, 1, true);
    ASSERT_NE(Edit(), nullptr);

    struct TCase
    {
        int Caret;
        Qt::KeyboardModifiers Modifiers;
        TGridCoord Expected;
    };
    // With the caret at 3, Left goes to 2 and stays in the cell; at 0 there is nothing left to
    // pass, so the cell to the left is entered. Ctrl leaves the cell at once, even with the caret
    // at 3.
    const TCase cases[] = {
        {3, Qt::NoModifier, Cell(1, 1)},
        {0, Qt::NoModifier, Cell(0, 1)},
        {3, Qt::ControlModifier, Cell(0, 1)},
    };
    for (const TCase &c : cases) {
        // Each round returns to the cell first, because the round before may have left it. The
        // editor is fetched after that, since it belongs to the current cell.
        FGrid->FocusCell(1, 1, true);
        QLineEdit *edit = Edit();
        // The selection is removed so that the caret's position alone decides what Left does.
        edit->deselect();
        edit->setCursorPosition(c.Caret);
        Press(Qt::Key_Left, c.Modifiers);
        EXPECT_EQ(Current(), c.Expected) << c.Caret << " " << int(c.Modifiers);
        if (Current() == Cell(1, 1)) {
            EXPECT_EQ(edit->cursorPosition(), c.Caret - 1);
        }
    }
}

TEST_F(KOVObjectListCtrlKeysTest, ShiftInsertInAnEditorDoesNothing)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();
    QGuiApplication::clipboard()->setText(QStringLiteral("Indsat"));
    // Without a selection a paste would add to the text instead of replacing it; either way the
    // comparison below would show it.
    Edit()->deselect();

    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Edit()->text(), QStringLiteral("Husleje"));
    EXPECT_FALSE(FGrid->CellModified());
}

TEST_F(KOVObjectListCtrlKeysTest, TheMoveCellMessageMovesTheCursorAfterTheCurrentHandler)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();

    // The two numbers are column and row. A posted message waits for the event loop, so the cursor
    // is still on the old cell until processEvents runs.
    PostKOVMessage(FGrid, KOVMsg::GridGotoCell, 2, 2);
    EXPECT_EQ(Current(), Cell(0, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(Current(), Cell(2, 2));
    EXPECT_EQ(FController->CurrentObject(), FFoder);
    EXPECT_EQ(QApplication::focusWidget(), Editor());
    EXPECT_EQ(Edit()->text(), QStringLiteral("2"));

    // A sent message is handled before the call returns, so no events need to be run before the
    // check. The cursor goes from (2, 2) to (2, 1).
    SendKOVMessage(FGrid, KOVMsg::GridGotoCell, -1, 1);
    EXPECT_EQ(Current(), Cell(2, 1)) << "-1 keeps the column";
}

TEST_F(KOVObjectListCtrlKeysTest, TheWheelOverAnEditorMovesTheGridsRowUnlessTheScreenKeepsIt)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();
    bool doHandle = true;
    // The handler reads the local flag by reference, so the test can switch the answer between two
    // turns of the wheel without setting a new handler.
    FGrid->SetOnKOVHandleScrollMouse([&doHandle](bool &DoHandle) { DoHandle = doHandle; });
    // Sends one turn to the middle of the editor, not to the grid. The editor is looked up on each
    // call because a row change may have put another one in place. A delta of 120 is one notch in
    // Qt, and a negative one moves down.
    auto wheel = [this](int Delta) {
        QWidget *editor = Editor();
        const QPointF pos = editor->rect().center();
        QWheelEvent event(pos, editor->mapToGlobal(pos), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor, &event);
    };

    wheel(-120);
    EXPECT_EQ(Current(), Cell(0, 2));
    EXPECT_EQ(Edit()->text(), QStringLiteral("Foder")) << "the editor's value is not scrolled";
    // The refused notch must leave the cursor on row 2; the same notch moves it up once the
    // handler allows it again.
    doHandle = false;
    wheel(120);
    EXPECT_EQ(Current(), Cell(0, 2));
    doHandle = true;
    wheel(120);
    EXPECT_EQ(Current(), Cell(0, 1));
}

TEST_F(KOVObjectListCtrlKeysTest, WithAChangeDelayAMouseRowChangeIsAnnouncedSoonerThanAKeyOne)
{
    DesignEntries();
    Bind();
    ShowTwoEntries();
    int changes = 0;
    // The handler is set after the entries are shown, so the count starts at 0 and covers just the
    // two row changes below.
    FController->SetOnKOVChange([&changes](QObject *) { ++changes; });
    FGrid->SetchangeDelay(500);

    ClickCell(0, 2);
    // The controller's current object follows the click at once; it is the change event that
    // waits.
    EXPECT_EQ(FController->CurrentObject(), FFoder);
    EXPECT_EQ(changes, 0) << "withheld while the row changes";
    QTest::qWait(150);
    EXPECT_EQ(changes, 1);

    // The same 150 ms that were enough after the click are too few after a key. The next wait
    // brings the total to 750 ms, past the delay of 500.
    Key(Qt::Key_Up);
    QTest::qWait(150);
    EXPECT_EQ(changes, 1);
    QTest::qWait(600);
    EXPECT_EQ(changes, 2);
}

// Shows four rows, A to D, in a grid that is not editable and allows range selection. Row n holds
// the n-th letter, since row 0 is the title.
class KOVObjectListCtrlSelectionTest : public KOVObjectListCtrlEditingFixture
{
protected:
    void SetUp() override
    {
        KOVObjectListCtrlEditingFixture::SetUp();
        DesignEntries();
        // The flag is added to the options already set, which stay as they are.
        FGrid->SetOptions(FGrid->Options() | goRangeSelect);
        Bind();
        for (const char *text : {"A", "B", "C", "D"})
            FPosts.push_back(NewPost(QString::fromLatin1(text)));
        ShowObjects(FPosts);
    }

    // The texts are sorted, so a comparison does not depend on the order in which rows were
    // selected. The cast holds because the rows shown here come from NewPost.
    QStringList Selected() const
    {
        QStringList texts;
        for (TObject *obj : *FGrid->Selection())
            texts.append(static_cast<TGPost *>(obj)->Tekst());
        texts.sort();
        return texts;
    }

    void ClickRow(int ARow, Qt::KeyboardModifiers Modifiers = Qt::NoModifier, Qt::MouseButton Button = Qt::LeftButton)
    {
        QTest::mouseClick(FGrid->viewport(), Button, Modifiers, CellCentre(0, ARow));
    }

    std::vector<TKOVForretningsKlasse *> FPosts;
};

TEST_F(KOVObjectListCtrlSelectionTest, ShiftExtendsAndCtrlTogglesTheSelectedRows)
{
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("A")});

    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));

    ClickRow(4, Qt::ControlModifier);
    EXPECT_EQ(
        Selected(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    // Ctrl on a selected row takes it out and leaves a gap: A, C and D remain.
    ClickRow(2, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}));

    ClickRow(3, Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(Selected().size(), 3) << "a right click on a selected row keeps the selection";

    // A plain click cuts the selection down to its row and becomes the start of the next range, so
    // Shift on row 3 selects rows 1 to 3.
    ClickRow(1);
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("A")});
    ClickRow(3, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    ClickRow(4);
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("D")});
}

TEST_F(KOVObjectListCtrlSelectionTest, AnEditableGridSelectsOnlyTheCurrentRow)
{
    FSession = new TKOVEditSession();
    FController->SetKOVEditSession(FSession);
    // The set-up bound the grid without editing, so this test switches it over afterwards;
    // goRangeSelect is still set.
    FGrid->SetKOVEditable(true);
    FGrid->setFocus();

    FGrid->FocusCell(0, 2, true);
    // From row 2 the cursor moves to row 3, and the selection moves with it instead of growing to
    // B and C.
    Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("C")});
}

TEST_F(KOVObjectListCtrlSelectionTest, ADoubleClickOnARowRunsTheMenusDefaultAction)
{
    QMenu menu;
    int runs = 0;
    QAction *open = menu.addAction(QStringLiteral("Åbn"));
    QObject::connect(open, &QAction::triggered, [&runs] { ++runs; });
    // The menu is never opened; the double click triggers its default action directly.
    menu.setDefaultAction(open);
    FGrid->SetPopupMenu(&menu);

    QTest::mouseDClick(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 2));
    EXPECT_EQ(runs, 1);
    QTest::mouseDClick(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 0));
    EXPECT_EQ(runs, 1) << "not on a title row";

    int dblClicks = 0;
    FGrid->SetOnDblClick([&dblClicks](QObject *) { ++dblClicks; });
    // The same double click that ran the action before now reaches the handler alone: runs stays
    // at 1.
    QTest::mouseDClick(FGrid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 2));
    EXPECT_EQ(runs, 1) << "the grid's own handler comes first";
    EXPECT_EQ(dblClicks, 1);
}

} // namespace KOVObjectListCtrlKeysTest
