// The in-place fields of the business-object grid: their owner, the duplicate key, the check box, the
// list combo, the grid's discard message, the double click across grid and field, and Esc in a select
// box.

#include <algorithm>
#include <functional>

#include <QAction>
#include <QMouseEvent>

#include "KOVObjectListCtrlEditingSupport.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "platform/KOVMessages.h"

namespace KOVObjectListCtrlFieldsTest {

using KOVObjectListCtrlFieldsTest = KOVObjectListCtrlEditingFixture;

// Each field class checks its owner in the constructor and throws EInvalidCast, both for another
// kind of widget and for null.
TEST_F(KOVObjectListCtrlFieldsTest, AFieldWhoseOwnerIsNoBusinessObjectGridIsRefused)
{
    QWidget notAGrid;
    const std::function<QWidget *(QWidget *)> factories[] = {
        [](QWidget *Owner) { return new TGridTextField(Owner); },
        [](QWidget *Owner) { return new TGridNumEditField(Owner); },
        [](QWidget *Owner) { return new TGridDateField(Owner); },
        [](QWidget *Owner) { return new TGridTimeField(Owner); },
        [](QWidget *Owner) { return new TGridEmbeddedField(Owner); },
        [](QWidget *Owner) { return new TGridComboBox(Owner); },
        [](QWidget *Owner) { return new TGridCheckBoxField(Owner, taCenter); },
        [](QWidget *Owner) { return new TGridRadioButtonField(Owner, taCenter); },
    };
    for (const auto &make : factories) {
        EXPECT_THROW(make(&notAGrid), EInvalidCast);
        EXPECT_THROW(make(nullptr), EInvalidCast);
    }
    // When a constructor throws, C++ destroys the base parts already built. A field that had
    // become a child of the owner before the check must therefore be gone again.
    EXPECT_TRUE(notAGrid.children().isEmpty());
}

// One press of the keypad's multiply key: the column and option it happens under, the text before
// and after, and whether the cursor goes one column to the right.
struct TDuplicateCase
{
    int Col;
    bool UseDupKey;
    // Null leaves the editor as it was on entering the cell, with its whole text selected. Any
    // other text replaces it and has no selection.
    const char *Before;
    const char *Expected;
    bool MovesOn;
};

class KOVObjectListCtrlDuplicateKeyTest : public KOVObjectListCtrlEditingFixture,
                                          public ::testing::WithParamInterface<TDuplicateCase>
{ };

// The numeric keypad's * copies the cell above into the editor and moves on.
TEST_P(KOVObjectListCtrlDuplicateKeyTest, TheKeypadMultiplyCopiesTheCellAbove)
{
    const TDuplicateCase &c = GetParam();
    DesignEntries();
    // Without decimals the amount above is copied as "1200", which keeps the expected text short.
    // It is set before the grid is bound.
    FGrid->KOVColumns()->GetItem(1)->Decimals = 0;
    FGrid->KOVOptions().UseDupKey = c.UseDupKey;
    BindEditable();
    ShowTwoEntries();
    // Row 2, because the row above must hold an entry: Husleje with the amount 1200.
    FGrid->FocusCell(c.Col, 2, true);
    QLineEdit *edit = Edit();
    ASSERT_NE(edit, nullptr);
    if (c.Before) {
        edit->setText(QString::fromUtf8(c.Before));
        // A selection would change the case: with the whole text selected the key copies the cell
        // above.
        edit->deselect();
    }

    Press(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.Expected));
    EXPECT_EQ(Current(), c.MovesOn ? Cell(c.Col + 1, 2) : Cell(c.Col, 2));
}

// In the third case the character replaces the selected "Foder", which leaves "*" alone. In the
// last one the number field does not take the character, so "7" stays and the cursor does not
// move.
INSTANTIATE_TEST_SUITE_P(Fields, KOVObjectListCtrlDuplicateKeyTest,
    ::testing::Values(TDuplicateCase{0, true, nullptr, "Husleje", true}, // whole text selected
        TDuplicateCase{0, true, "Fo", "Fo*", false}, // typed text, nothing selected: a character
        TDuplicateCase{0, false, nullptr, "*", false}, // without the option it is a character
        TDuplicateCase{1, true, "-", "-1200", true}, // a lone minus takes the value above negated
        TDuplicateCase{1, true, "7", "7", false}));

TEST_F(KOVObjectListCtrlFieldsTest, SpaceTogglesACheckBoxAndStoresAtOnceButARefusedStoreDoesNotMoveOn)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();
    // Captured by reference, so the test can let the first store through and refuse the second
    // with the same handler.
    bool refuse = false;
    FGrid->SetOnKOVNewValue([&refuse](TKOVForretningsKlasse *, const QString &Property, TKOVError *&Error) {
        // Setting Error is what refuses the value. The property is checked, so other columns could
        // still be stored.
        if (refuse && Property == QLatin1String("Bogfoert"))
            Error = TKOVError::CreateCode(Property, 302, QStringLiteral("Allerede bogført"));
    });
    FGrid->FocusCell(3, 1, true);
    auto *box = qobject_cast<TGridCheckBoxField *>(Editor());
    ASSERT_NE(box, nullptr);
    // The move to the next column depends on this; without it the later checks on the position
    // would mean nothing.
    ASSERT_TRUE(box->AutoSkip());

    Press(Qt::Key_Space);
    EXPECT_TRUE(FHusleje->Bogfoert()) << "stored before the cell is left";
    EXPECT_EQ(Current(), Cell(4, 1)) << "auto-skip";

    // The cell is entered before refusing begins, so the error can come only from the key press.
    FGrid->FocusCell(3, 2, true);
    refuse = true;
    Press(Qt::Key_Space);
    // The error was shown once. The cursor stays on the check box, although auto-skip is on.
    EXPECT_EQ(FSystem.System->ShownCodes, QList<int>{302});
    EXPECT_EQ(Current(), Cell(3, 2));
}

TEST_F(KOVObjectListCtrlFieldsTest, DeleteInAListComboClearsTheChoiceAndStoresItAtOnce)
{
    TObjectColumn *valg = AddColumn(QStringLiteral("Note"), QStringLiteral("Note"), tyString);
    valg->ColButtonStyle = cbsCombo;
    valg->ComboItems = QStringList{QStringLiteral("Kontant"), QStringLiteral("Bank")};
    // Makes the combo store each choice at once and not when the cell is left.
    valg->ComboImmediateUpdate = true;
    BindEditable();
    TGPost *post = NewPost(QStringLiteral("X"));
    post->SetNote(QStringLiteral("Bank"));
    ShowObjects({post});
    std::vector<int> gridKeys;
    FGrid->SetOnKeyDown([&gridKeys](QObject *, int &Key, TShiftState) { gridKeys.push_back(Key); });
    auto *combo = qobject_cast<TGridComboBox *>(Editor());
    ASSERT_NE(combo, nullptr);
    // The list is Kontant, Bank, so the stored text "Bank" is found at index 1. After Delete the
    // index is -1, no choice, and the stored text is empty.
    EXPECT_EQ(combo->ItemIndex(), 1);

    Press(Qt::Key_Delete);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(post->Note(), QString()) << "stored at once";
    // The grid's handler would see any key the combo passed on. If Delete got there, the grid
    // could act on it as well.
    EXPECT_TRUE(gridKeys.empty()) << "the Delete key stays with the combo";
}

// The same message has two effects. A date field loses its content, while a text field keeps its
// text and gives up only its modified flag.
TEST_F(KOVObjectListCtrlFieldsTest, TheDiscardMessageEmptiesDatesAndClearsTheModifiedFlag)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();
    // The date is set as year, month and day in one number: 20240501 is shown as 01-05-24.
    FHusleje->Dato()->SetAsInteger(20240501);

    FGrid->FocusCell(4, 1, true);
    auto *date = qobject_cast<TGridDateField *>(Editor());
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->EditText(), QStringLiteral("01-05-24"));
    SendKOVMessage(date, KOVMsg::GridDiscardEdit);
    // Trimmed, so that blanks left in the field count as empty.
    EXPECT_TRUE(date->Text().trimmed().isEmpty());

    FGrid->FocusCell(0, 1, true);
    Type(QStringLiteral("Ny"));
    ASSERT_TRUE(Edit()->isModified());
    SendKOVMessage(Edit(), KOVMsg::GridDiscardEdit);
    EXPECT_FALSE(Edit()->isModified());
    EXPECT_EQ(Edit()->text(), QStringLiteral("Ny"));
}

// The first press goes to the grid, which then puts an editor over the cell, so the second press
// lands on another widget. The two must still count as one double click.
TEST_F(KOVObjectListCtrlFieldsTest, ASecondClickOnTheFieldThatTheFirstClickPlacedIsOneDoubleClick)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();
    int dblClicks = 0;
    FGrid->SetOnDblClick([&dblClicks](QObject *) { ++dblClicks; });

    // Presses with their own message times: QTest spaces its clicks beyond the double-click time.
    auto press = [](QWidget *Target, QPoint Pos, ulong Stamp) {
        QMouseEvent down(
            QEvent::MouseButtonPress, Pos, Target->mapToGlobal(Pos), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The time between presses is read from these stamps and not from the clock, so the test
        // does not need to wait.
        down.setTimestamp(Stamp);
        QApplication::sendEvent(Target, &down);
        QMouseEvent up(
            QEvent::MouseButtonRelease, Pos, Target->mapToGlobal(Pos), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        up.setTimestamp(Stamp + 20);
        QApplication::sendEvent(Target, &up);
    };
    // The press moves the cursor to row 2 and opens the editor there.
    press(FGrid->viewport(), CellCentre(0, 2), 100000);
    QWidget *editor = Editor();
    ASSERT_EQ(Current(), Cell(0, 2));
    // The second press follows 100 ms after the first, on the editor now covering the same cell.
    press(editor, editor->rect().center(), 100100);
    EXPECT_EQ(dblClicks, 1);

    // Two intervals after the last press is too long for a pair, so the count stays at 1.
    press(editor, editor->rect().center(), 100100 + 2 * QApplication::doubleClickInterval());
    EXPECT_EQ(dblClicks, 1) << "too late for a double click";
}

// Presses with their own message times (QTest spaces its clicks beyond the double-click time); a
// second press of Qt's own double click comes as a press followed by a double click.
void PressAt(QWidget *Target, QPoint Pos, ulong Stamp, bool AsDoubleClick = false)
{
    // The left button causes each event, while Buttons tells what is held afterwards: the left one
    // after a press, none after the release.
    auto send = [&](QEvent::Type Type, Qt::MouseButtons Buttons, ulong Time) {
        QMouseEvent event(Type, Pos, Target->mapToGlobal(Pos), Qt::LeftButton, Buttons, Qt::NoModifier);
        event.setTimestamp(Time);
        QApplication::sendEvent(Target, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, Stamp);
    // Here the double-click event is sent after the press with the same stamp, so one physical
    // press reaches the widget as two events.
    if (AsDoubleClick)
        send(QEvent::MouseButtonDblClick, Qt::LeftButton, Stamp);
    send(QEvent::MouseButtonRelease, Qt::NoButton, Stamp + 20);
}

// Counts the key presses that reach a widget (also those its children pass on).
class TKeyPressCounter : public QObject
{
public:
    // An event filter sees an event before the widget itself does. Qt drops the filter when the
    // counter is destroyed, so it may live shorter than the widget.
    explicit TKeyPressCounter(QWidget *Target) { Target->installEventFilter(this); }
    int Count() const { return FCount; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        Q_UNUSED(Watched);
        if (Event->type() == QEvent::KeyPress)
            ++FCount;
        // False lets the event go on, so counting does not change what the form does with the key.
        return false;
    }

private:
    int FCount = 0;
};

// A relation column edited by a select box (typed in or not), over Tekst.
class KOVObjectListCtrlSelectBoxTest : public KOVObjectListCtrlEditingFixture,
                                       public ::testing::WithParamInterface<bool>
{
protected:
    // Returns the editor of the first cell, or null if it is no select box. Callers check that
    // before using it.
    TGridObjectSelectBox *ShowAccounts()
    {
        TObjectColumn *konto = AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto"), tyRelation);
        konto->ColButtonStyle = cbsEllipsis;
        konto->EllipsisEditable = GetParam();
        konto->RelatedClassName = QStringLiteral("TGKonto");
        konto->DisplayProperty = QStringLiteral("Navn");
        AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"), tyString);
        BindEditable();
        TGKonto *kasse = NewKonto(1000, QStringLiteral("Kasse"));
        FHusleje = NewPost(QStringLiteral("Husleje"));
        FFoder = NewPost(QStringLiteral("Foder"));
        FHusleje->SetKonto(kasse);
        FFoder->SetKonto(kasse);
        ShowObjects({FHusleje, FFoder});
        auto *box = qobject_cast<TGridObjectSelectBox *>(Editor());
        // A function that returns a value cannot use googletest's ASSERT macros, so null is passed
        // on to the caller's check.
        if (box) {
            EXPECT_EQ(box->KOVEditable(), GetParam());
        }
        return box;
    }
};

TEST_P(KOVObjectListCtrlSelectBoxTest, APressOnTheInnerEditCompletesADoubleClickBegunOnTheGrid)
{
    TGridObjectSelectBox *box = ShowAccounts();
    ASSERT_NE(box, nullptr);
    int dblClicks = 0;
    FGrid->SetOnDblClick([&dblClicks](QObject *) { ++dblClicks; });
    const int interval = QApplication::doubleClickInterval();

    PressAt(FGrid->viewport(), CellCentre(0, 2), 100000);
    ASSERT_EQ(Current(), Cell(0, 2));
    // The select box is made of parts, and a press in its middle lands on the inner edit. That one
    // has to tell the grid about the press.
    QWidget *edit = box->EditControl();
    ASSERT_TRUE(edit->isVisible());
    PressAt(edit, edit->rect().center(), 100100);
    EXPECT_EQ(dblClicks, 1);

    PressAt(edit, edit->rect().center(), 100100 + 2 * interval);
    EXPECT_EQ(dblClicks, 1) << "too late for a double click";
    // 100 ms after the last press, and with Qt's own double-click event as well. Either could be
    // counted as the second click, so counting both would give 3.
    PressAt(edit, edit->rect().center(), 100200 + 2 * interval, true);
    EXPECT_EQ(dblClicks, 2) << "both presses on the edit: one double click, not two";
    EXPECT_EQ(box->Text(), QStringLiteral("Kasse"));
}

// Esc in the select box is its own: neither a shortcut nor a key press of the form sees it, and the
// grid does not get it either. A text field leaves it to the form, which takes it as Cancel.
TEST_P(KOVObjectListCtrlSelectBoxTest, EscInTheSelectBoxIsNoCancelOfTheForm)
{
    TGridObjectSelectBox *box = ShowAccounts();
    ASSERT_NE(box, nullptr);
    int cancels = 0;
    QAction cancel(&FWindow);
    // A window shortcut sees Esc before an ordinary key press does, unless the focused widget
    // claims the key first.
    cancel.setShortcut(QKeySequence(Qt::Key_Escape));
    cancel.setShortcutContext(Qt::WindowShortcut);
    FWindow.addAction(&cancel);
    QObject::connect(&cancel, &QAction::triggered, [&cancels] { ++cancels; });
    std::vector<int> gridKeys;
    FGrid->SetOnKeyDown([&gridKeys](QObject *, int &Key, TShiftState) { gridKeys.push_back(Key); });

    ASSERT_TRUE(box->EditControl()->hasFocus());
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(cancels, 0);
    // Only Esc is counted, so other keys that reach the grid do not disturb the test.
    EXPECT_EQ(std::count(gridKeys.begin(), gridKeys.end(), int(Qt::Key_Escape)), 0);
    EXPECT_TRUE(box->EditControl()->hasFocus());
    EXPECT_EQ(box->Text(), QStringLiteral("Kasse"));

    // With the action in place, its shortcut could take Esc before it became a key press, and the
    // counter would show 0 for the wrong reason.
    FWindow.removeAction(&cancel);
    TKeyPressCounter formKeys(&FWindow);
    Press(Qt::Key_Escape);
    EXPECT_EQ(formKeys.Count(), 0) << "the key press does not reach the form either";

    // The action comes back for the opposite case: Esc in the plain text field of column 1 must
    // trigger it.
    FWindow.addAction(&cancel);
    FGrid->FocusCell(1, 1, true);
    ASSERT_NE(Edit(), nullptr);
    Press(Qt::Key_Escape);
    EXPECT_EQ(cancels, 1) << "a text field leaves Esc to the form";
}

// Runs each test with false and with true, the values that GetParam() gives to EllipsisEditable.
INSTANTIATE_TEST_SUITE_P(Fields, KOVObjectListCtrlSelectBoxTest, ::testing::Bool());

} // namespace KOVObjectListCtrlFieldsTest
