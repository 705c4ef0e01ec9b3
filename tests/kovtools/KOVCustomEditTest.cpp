// The plain edit and the masked edit, driven by the keyboard.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "kovtools/KOVCustomEdit.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVMaskEdit.h"

namespace KOVCustomEditTest {

// A form with a control before and after the edit under test, shown and active.
template<class E>
struct TEditRig
{
    // The three edits are children of this form, so Qt deletes them with it and the raw pointers
    // need no delete.
    TKOVForm Form;
    QLineEdit *Before;
    E *Edit;
    QLineEdit *After;

    TEditRig()
    {
        Form.resize(300, 120);
        // Qt's default tab order is the order of creation, so Before, Edit and After must be made
        // in this sequence for the Tab and skip tests to hold.
        Before = new QLineEdit(&Form);
        Before->setObjectName(QStringLiteral("edBefore"));
        Before->setGeometry(10, 10, 100, 22);
        Edit = new E(&Form);
        Edit->setObjectName(QStringLiteral("edTest"));
        Edit->setGeometry(10, 40, 100, 22);
        After = new QLineEdit(&Form);
        After->setObjectName(QStringLiteral("edAfter"));
        After->setGeometry(10, 70, 100, 22);
        Form.show();
        // Qt gives keyboard focus only within the active window; without this the hasFocus()
        // checks would fail.
        QApplication::setActiveWindow(&Form);
    }

    // Enters the edit with Tab from the control before it.
    void Enter()
    {
        Before->setFocus();
        QTest::keyClick(Before, Qt::Key_Tab);
    }
};

// Counts the beeps, so that a test can tell how many typed characters the mask refused.
class TBeepingMaskEdit : public TKOVMaskEdit
{
public:
    using TKOVMaskEdit::TKOVMaskEdit;
    int Beeps = 0;

protected:
    void Beep() override { ++Beeps; }
};

TEST(KOVCustomEditTest, AlignmentHoldsOnlyWhileNotFocused)
{
    TEditRig<TKOVEdit> rig;
    rig.Edit->SetAlignment(Qt::AlignRight);
    rig.Edit->setText(QStringLiteral("42"));
    EXPECT_EQ(rig.Edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    rig.Enter();
    ASSERT_TRUE(rig.Edit->hasFocus());
    EXPECT_TRUE(rig.Edit->Focused());
    // Masking with AlignHorizontal_Mask drops the vertical bits, so only the left or right part is
    // compared.
    EXPECT_EQ(rig.Edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    QTest::keyClick(rig.Edit, Qt::Key_Tab);
    EXPECT_FALSE(rig.Edit->Focused());
    EXPECT_EQ(rig.Edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(KOVCustomEditTest, AutoSkipLeavesAFullFieldTypedByTheUser)
{
    TEditRig<TKOVEdit> rig;
    rig.Edit->SetMaxLength(3);
    rig.Edit->SetKOVAutoskip(true);
    int changes = 0;
    rig.Edit->SetOnChange([&changes](QObject *) { ++changes; });

    rig.Enter();
    QTest::keyClicks(rig.Edit, QStringLiteral("12"));
    EXPECT_TRUE(rig.Edit->hasFocus());
    // The third character reaches the maximum length of 3, and the focus moves on to After without
    // a Tab. Each character also counts as one change, which gives 3.
    QTest::keyClicks(rig.Edit, QStringLiteral("3"));
    EXPECT_TRUE(rig.After->hasFocus());
    EXPECT_EQ(changes, 3);

    // A text set by the program never skips, nor does a full field without the switch.
    rig.Enter();
    rig.Edit->setText(QStringLiteral("999"));
    EXPECT_TRUE(rig.Edit->hasFocus());
    rig.Edit->SetKOVAutoskip(false);
    // The field still holds the three characters of 999, so it must be emptied before the typed
    // digits can fit.
    rig.Edit->clear();
    QTest::keyClicks(rig.Edit, QStringLiteral("123"));
    EXPECT_TRUE(rig.Edit->hasFocus());
}

TEST(KOVCustomEditTest, NextTabControlSkipsWhatCannotTakeTheFocusAndWrapsRound)
{
    TEditRig<TKOVEdit> rig;
    rig.After->setEnabled(false);
    // After is disabled, so the search runs past the end of the tab order and starts again at
    // Before.
    EXPECT_EQ(KOVNextTabControl(rig.Edit), rig.Before);
    rig.After->setEnabled(true);
    // ClickFocus lacks the Tab part of the policy, so After is passed over although it is enabled.
    rig.After->setFocusPolicy(Qt::ClickFocus);
    EXPECT_EQ(KOVNextTabControl(rig.Edit), rig.Before);
    rig.Before->hide();
    // Both neighbours are now ruled out; the result is null, not the edit the search started from.
    EXPECT_EQ(KOVNextTabControl(rig.Edit), nullptr);
}

TEST(KOVCustomEditTest, EnterAndExitEventsIgnoreLeavingTheWindow)
{
    TEditRig<TKOVEdit> rig;
    QStringList events;
    rig.Edit->SetOnEnter([&events](QObject *) { events << QStringLiteral("enter"); });
    rig.Edit->SetOnExit([&events](QObject *) { events << QStringLiteral("exit"); });
    rig.Enter();

    // Another window (a message box, say) takes the focus and gives it back.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&rig.Form);
    EXPECT_TRUE(rig.Edit->hasFocus());
    // Losing and regaining the window's activation adds neither an exit nor a second enter, while
    // a Tab inside the form, as below, does count as an exit.
    EXPECT_EQ(events, QStringList{QStringLiteral("enter")});

    QTest::keyClick(rig.Edit, Qt::Key_Tab);
    EXPECT_EQ(events, (QStringList{QStringLiteral("enter"), QStringLiteral("exit")}));
}

TEST(KOVMaskEditTest, TypingFillsThePositionsAndStepsOverLiterals)
{
    struct TCase
    {
        const char *Mask;
        const char *Typed;
        const char *EditText;
        const char *Text;
        int Beeps;
    };
    // A mask has three parts: the pattern, 0 or 1 for whether Text() keeps the literals, and the
    // character shown in unfilled positions. With "9:3" the 9 fills the first position, the colon
    // is refused with a beep because a digit is still due, and the 3 fills the second, giving
    // 93:__. Unfilled positions at the end come back from Text() as blanks, and the slash in the
    // last mask is shown as a hyphen.
    const TCase cases[] = {
        {"!99:99;0;_", "0930", "09:30", "0930", 0},
        {"!99:99;0;_", "09", "09:__", "09  ", 0},
        // The literal typed where it stands is stepped over.
        {"!99:99;0;_", "9:3", "93:__", "93  ", 1},
        {"!99:99;0;_", "09:30", "09:30", "0930", 0},
        {"!99:99;0;_", "0a9", "09:__", "09  ", 1},
        // Typing past the last position is refused.
        {"!99:99;0;_", "12345", "12:34", "1234", 1},
        {"!999999-9999;0;_", "1234567890", "123456-7890", "1234567890", 0},
        // Literals kept in the text; letters shifted to upper case.
        {">LL-99;1;*", "ab12", "AB-12", "AB-12", 0},
        {"99/99;0;_", "0101", "01-01", "0101", 0},
    };
    for (const TCase &c : cases) {
        // A new rig for each case starts Beeps at 0 and the edit unmodified.
        TEditRig<TBeepingMaskEdit> rig;
        rig.Edit->SetEditMask(QString::fromLatin1(c.Mask));
        rig.Enter();
        QTest::keyClicks(rig.Edit, QString::fromLatin1(c.Typed));
        EXPECT_EQ(rig.Edit->EditText(), QString::fromLatin1(c.EditText)) << c.Mask << " " << c.Typed;
        EXPECT_EQ(rig.Edit->Text(), QString::fromLatin1(c.Text)) << c.Mask << " " << c.Typed;
        EXPECT_TRUE(rig.Edit->Modified());
        EXPECT_EQ(rig.Edit->Beeps, c.Beeps) << c.Mask << " " << c.Typed;
    }
}

TEST(KOVMaskEditTest, UnfilledPositionsAtTheStartLeaveTheMaskedText)
{
    TEditRig<TKOVMaskEdit> rig;
    rig.Edit->SetEditMask(QStringLiteral("!99-99-9999;0;_"));
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("__-__-____"));
    // Eight digit positions and two literals make 10.
    EXPECT_EQ(rig.Edit->MaxLength(), 10);
    EXPECT_EQ(rig.Edit->Text(), QString());

    rig.Edit->SetEditText(QStringLiteral("__-03-____"));
    // The unfilled day in front is dropped, while the four unfilled year positions stay as blanks:
    // 03 and four spaces.
    EXPECT_EQ(rig.Edit->Text(), QStringLiteral("03    "));
    EXPECT_FALSE(rig.Edit->Modified());

    // A short masked text fills the last positions; a blank or the blank character leaves one unfilled.
    rig.Edit->SetText(QStringLiteral("2024"));
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("__-__-2024"));
    // Eight characters for eight positions: 31 fills the day, the blank and the underscore leave
    // the month unfilled, and 2024 fills the year. Text() then gives both month positions as
    // blanks.
    rig.Edit->SetText(QStringLiteral("31 _2024"));
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("31-__-2024"));
    EXPECT_EQ(rig.Edit->Text(), QStringLiteral("31  2024"));
    EXPECT_FALSE(rig.Edit->IsFilled());

    // Without a mask the control is a plain edit.
    rig.Edit->SetEditMask(QString());
    EXPECT_FALSE(rig.Edit->IsMasked());
    rig.Edit->SetText(QStringLiteral("abc"));
    EXPECT_EQ(rig.Edit->Text(), QStringLiteral("abc"));
}

TEST(KOVMaskEditTest, DeletingLeavesPositionsUnfilledWithoutShifting)
{
    TEditRig<TKOVMaskEdit> rig;
    rig.Edit->SetEditMask(QStringLiteral("!99:99;0;_"));
    rig.Enter();
    QTest::keyClicks(rig.Edit, QStringLiteral("0930"));

    QTest::keyClick(rig.Edit, Qt::Key_Backspace);
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("09:3_"));
    // From 09:3_ the second Backspace clears the 3, and the third passes over the colon and clears
    // the 9, which leaves the caret at position 1.
    QTest::keyClick(rig.Edit, Qt::Key_Backspace);
    QTest::keyClick(rig.Edit, Qt::Key_Backspace);
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("0_:__"));
    EXPECT_EQ(rig.Edit->cursorPosition(), 1);

    QTest::keyClick(rig.Edit, Qt::Key_Home);
    QTest::keyClick(rig.Edit, Qt::Key_Delete);
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("__:__"));

    // Typing over a selection clears it first.
    rig.Edit->SetText(QStringLiteral("1234"));
    rig.Edit->setSelection(0, 2);
    // Both hour digits are cleared and the 5 takes the first position; the second stays unfilled
    // and the minutes do not move.
    QTest::keyClicks(rig.Edit, QStringLiteral("5"));
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("5_:34"));
}

TEST(KOVMaskEditTest, PasteTypesTheClipboardIntoThePositions)
{
    TEditRig<TKOVMaskEdit> rig;
    rig.Edit->SetEditMask(QStringLiteral("!99:99;0;_"));
    rig.Enter();
    QGuiApplication::clipboard()->setText(QStringLiteral("1x2:45"));
    // The x fits no digit position and is left out, and the colon is stepped over where it stands,
    // so 1x2:45 ends as 12:45.
    QTest::keyClick(rig.Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("12:45"));

    rig.Edit->selectAll();
    QTest::keyClick(rig.Edit, Qt::Key_X, Qt::ControlModifier);
    // Cut copies the text as shown, with its literal, although Text() would leave the colon out;
    // the mask itself stays in the control.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12:45"));
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("__:__"));
}

} // namespace KOVCustomEditTest
