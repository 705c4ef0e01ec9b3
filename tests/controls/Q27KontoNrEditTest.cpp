// The account-number edit on a product form with an error panel, driven as the user would.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/ComponentUtility.h"
#include "controls/Q27Form.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/frameErrorPanel.h"

namespace Q27KontoNrEditTest {

// A form with the account edit, a plain edit to tab to and from, and the panel that receives the
// errors. The edits are created in tab order, so Tab goes from edKonto to edTekst and Shift+Tab
// goes back.
class TfrmKonto : public TfrmQ27
{
public:
    TfrmKonto()
    {
        auto *layout = new QVBoxLayout(this);
        edKonto = new TQ27KontoNrEdit(this);
        edKonto->setObjectName(QStringLiteral("edKonto"));
        layout->addWidget(edKonto);
        edTekst = new QLineEdit(this);
        edTekst->setObjectName(QStringLiteral("edTekst"));
        layout->addWidget(edTekst);
        fmErrorPanel = new TfmErrorPanel(this);
        fmErrorPanel->SetBip(false);
        layout->addWidget(fmErrorPanel);
    }

    // Directs an error to this form's own panel, where PanelLines can read it back.
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override
    {
        return VisFejlIPanel(fmErrorPanel, Error, Control);
    }

    TQ27KontoNrEdit *edKonto;
    QLineEdit *edTekst;
    TfmErrorPanel *fmErrorPanel;
};

class Q27KontoNrEditTest : public ::testing::Test
{
protected:
    Q27KontoNrEditTest()
    {
        // The window must be shown and active, since a widget reports hasFocus only in the active
        // window.
        FForm.show();
        QApplication::setActiveWindow(&FForm);
        FEdit = FForm.findChild<TQ27KontoNrEdit *>(QStringLiteral("edKonto"));
        FNext = FForm.findChild<QLineEdit *>(QStringLiteral("edTekst"));
    }

    // Reads the messages in the order shown, one for each top-level row, from the first column.
    QStringList PanelLines() const
    {
        QStringList lines;
        const auto *list = FForm.findChild<QTreeWidget *>(QStringLiteral("listFejl"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            lines.append(list->topLevelItem(i)->text(0));
        return lines;
    }

    // Enters the field with Shift+Tab from the next one.
    void Enter()
    {
        // Real key events make the edit gain focus as it does for a user, including the selection
        // of the whole text that Tab focus brings.
        FNext->setFocus();
        QTest::keyClick(FNext, Qt::Key_Backtab, Qt::ShiftModifier);
        // A failing ASSERT here leaves only Enter, not the test that called it.
        ASSERT_TRUE(FEdit->hasFocus());
    }

    // Declared before the form, so the test system exists when the form is built and is destroyed
    // after it.
    TQ27TestSystemScope FScope;
    TfrmKonto FForm;
    TQ27KontoNrEdit *FEdit;
    QLineEdit *FNext;
};

TEST_F(Q27KontoNrEditTest, TheAccountIsEditedCompactAndShownWithABlank)
{
    EXPECT_EQ(FEdit->sizeHint().width(), 60);
    EXPECT_EQ(FEdit->palette().color(QPalette::Base), QColor(Qt::white));
    // 10005 is filled to six digits, 010005, and shown with a blank after the fourth: "0100 05".
    FEdit->GetEmbeddedObject()->SetAsInteger(10005);
    EXPECT_EQ(FEdit->text(), QStringLiteral("0100 05"));

    Enter();
    // Gaining focus swaps the display form for the compact one. All of it is selected, so the
    // digits typed next replace it.
    EXPECT_EQ(FEdit->text(), QStringLiteral("010005"));
    EXPECT_EQ(FEdit->selectedText(), QStringLiteral("010005"));
    QTest::keyClicks(FEdit, QStringLiteral("0200"));
    QTest::keyClick(FEdit, Qt::Key_Tab);
    EXPECT_TRUE(FNext->hasFocus());
    // Four digits name an account without its last two, which are filled with zeros on leaving:
    // "0200" becomes 020000, stored as 20000 and shown as "0200 00".
    EXPECT_EQ(FEdit->text(), QStringLiteral("0200 00"));
    EXPECT_EQ(FEdit->GetKontoNr()->AsInteger(), 20000);
    EXPECT_TRUE(PanelLines().isEmpty());

    // Clearing the field leaves no account.
    Enter();
    QTest::keyClick(FEdit, Qt::Key_Delete);
    QTest::keyClick(FEdit, Qt::Key_Tab);
    EXPECT_EQ(FEdit->GetKontoNr()->AsInteger(), TQ27KontoNr::NullValue);
    EXPECT_EQ(FEdit->text(), QString());
}

TEST_F(Q27KontoNrEditTest, AnInvalidAccountKeepsTheUserInTheFieldAndShowsInThePanel)
{
    struct TCase
    {
        const char *Text;
        const char *Message;
    };
    // The two texts fail for different reasons: the first contains a letter, the second has five
    // digits, which is neither the four-digit nor the six-digit form.
    const TCase cases[] = {{"12a456", "Ulovligt kontonummer"}, {"10005", "Ugyldigt kontonummer"}};
    for (const TCase &c : cases) {
        // The form is reused for both cases, so the panel is emptied to keep the first message out
        // of the second comparison.
        FForm.fmErrorPanel->RydAlt();
        // A known valid account to start from; finding 30000 again afterwards shows that the
        // refused text never reached the value.
        FEdit->GetEmbeddedObject()->SetAsInteger(30000);
        Enter();
        int exits = 0;
        FEdit->SetOnExit([&exits](QObject *) { ++exits; });
        // Letters do not come from the keyboard; a pasted text brings them.
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.Text));
        QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(FEdit, Qt::Key_Tab);

        EXPECT_TRUE(FEdit->hasFocus()) << c.Text;
        EXPECT_EQ(FEdit->text(), QString::fromLatin1(c.Text));
        EXPECT_EQ(PanelLines(), QStringList{QString::fromUtf8(c.Message)});
        EXPECT_EQ(FEdit->GetEmbeddedObject()->AsInteger(), 30000);
        // OnExit runs only when the field is really left; the refused Tab does not count, and the
        // corrected one below brings the counter to 1.
        EXPECT_EQ(exits, 0);
        // The error is shown in the panel alone, with no message displayed through the system as
        // well.
        EXPECT_TRUE(FScope.System->DisplayedCodes.isEmpty());

        // Corrected, the field can be left.
        FEdit->selectAll();
        QTest::keyClicks(FEdit, QStringLiteral("012345"));
        QTest::keyClick(FEdit, Qt::Key_Tab);
        EXPECT_TRUE(FNext->hasFocus());
        EXPECT_EQ(FEdit->text(), QStringLiteral("0123 45"));
        EXPECT_EQ(exits, 1);
    }
}

TEST_F(Q27KontoNrEditTest, OnlyDigitsAndEditingKeysReachTheText)
{
    Enter();
    QTest::keyClicks(FEdit, QStringLiteral("12a4!5"));
    // Refused keys are dropped one by one without disturbing the rest, so "12a4!5" leaves "1245".
    EXPECT_EQ(FEdit->text(), QStringLiteral("1245"));
    QTest::keyClick(FEdit, Qt::Key_Backspace);
    // A blank is accepted as a key because the display form contains one: "1245" loses its last
    // digit and becomes "124 ".
    QTest::keyClick(FEdit, Qt::Key_Space);
    EXPECT_EQ(FEdit->text(), QStringLiteral("124 "));

    struct TCase
    {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        bool Allowed;
    };
    // The decision rests on key and modifiers together: 5 passes plain or from the keypad but not
    // with Shift, and plus passes only from the keypad. Function, arrow and delete keys pass
    // because they add no text.
    const TCase cases[] = {
        {Qt::Key_5, Qt::NoModifier, true},
        {Qt::Key_5, Qt::ShiftModifier, false},
        {Qt::Key_5, Qt::KeypadModifier, true},
        {Qt::Key_Plus, Qt::KeypadModifier, true},
        {Qt::Key_Slash, Qt::KeypadModifier, true},
        {Qt::Key_Plus, Qt::NoModifier, false},
        {Qt::Key_Minus, Qt::KeypadModifier, false},
        {Qt::Key_Comma, Qt::NoModifier, false},
        {Qt::Key_F12, Qt::NoModifier, true},
        {Qt::Key_Left, Qt::NoModifier, true},
        {Qt::Key_Delete, Qt::NoModifier, true},
        {Qt::Key_A, Qt::NoModifier, false},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(TQ27KontoNrEdit::KeyAllowed(c.Key, c.Modifiers), c.Allowed) << c.Key;
}

TEST_F(Q27KontoNrEditTest, NoStandardContextMenuAndCaretAtTheStartOfAnEmptyField)
{
    // The menu exists but is empty, and the custom policy keeps QLineEdit from showing its own.
    QMenu *menu = PopupMenu(FEdit);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isEmpty());
    EXPECT_EQ(FEdit->contextMenuPolicy(), Qt::CustomContextMenu);

    // Three blanks count as an empty field. The click near the right edge would otherwise put the
    // caret after them, and typed digits would follow the blanks.
    FEdit->setText(QStringLiteral("   "));
    FEdit->setFocus();
    QTest::mouseClick(FEdit, Qt::LeftButton, Qt::NoModifier, QPoint(FEdit->width() - 3, FEdit->height() / 2));
    EXPECT_EQ(FEdit->cursorPosition(), 0);
}

// Leaving an untouched field must not read its text back. 799965 shows as empty and would turn
// into no account, and 10005 without filling shows five digits, which would be refused as typed
// text.
TEST_F(Q27KontoNrEditTest, PassingThroughTheFieldKeepsAnAccountThatShowsEmptyOrShort)
{
    struct TCase
    {
        int Value;
        bool AutoFill;
    };
    // The hidden account 7999 65; an account whose compact form has five digits.
    const TCase cases[] = {{799965, true}, {10005, false}, {TQ27KontoNr::NullValue, true}};
    for (const TCase &c : cases) {
        // The fill setting belongs to the account object behind the edit, so it is reached through
        // the embedded object.
        auto *konto = static_cast<TQ27KontoNr *>(FEdit->GetEmbeddedObject());
        konto->SetautoFill(c.AutoFill);
        konto->SetAsInteger(c.Value);
        Enter();
        QTest::keyClick(FEdit, Qt::Key_Tab);
        EXPECT_TRUE(FNext->hasFocus()) << c.Value;
        EXPECT_EQ(FEdit->GetKontoNr()->AsInteger(), c.Value);
        EXPECT_TRUE(PanelLines().isEmpty()) << c.Value;
    }
}

TEST_F(Q27KontoNrEditTest, ValidationFollowsTheEdit)
{
    // The switch set on the edit reaches its account object. Five digits are then read as a plain
    // number, 10005, where validation would refuse them.
    FEdit->SetvaliderKontonummer(false);
    auto *konto = static_cast<TQ27KontoNr *>(FEdit->GetEmbeddedObject());
    EXPECT_FALSE(konto->validerKontonummer());
    FEdit->setText(QStringLiteral("10005"));
    EXPECT_EQ(FEdit->GetKontoNr()->AsInteger(), 10005);
}

} // namespace Q27KontoNrEditTest
