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

namespace {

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
        Form.show();
        QApplication::setActiveWindow(&Form);
        Edit = Form.findChild<TQ27KontoNrEdit *>(QStringLiteral("edKonto"));
        Next = Form.findChild<QLineEdit *>(QStringLiteral("edTekst"));
    }

    QStringList PanelLines() const
    {
        QStringList lines;
        const auto *list = Form.findChild<QTreeWidget *>(QStringLiteral("listFejl"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            lines.append(list->topLevelItem(i)->text(0));
        return lines;
    }

    // Enters the field with Shift+Tab from the next one.
    void Enter()
    {
        Next->setFocus();
        QTest::keyClick(Next, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(Edit->hasFocus());
    }

    TQ27TestSystemScope Scope;
    TfrmKonto Form;
    TQ27KontoNrEdit *Edit;
    QLineEdit *Next;
};

} // namespace

TEST_F(Q27KontoNrEditTest, TheAccountIsEditedCompactAndShownWithABlank)
{
    EXPECT_EQ(Edit->sizeHint().width(), 60);
    EXPECT_EQ(Edit->palette().color(QPalette::Base), QColor(Qt::white));
    Edit->GetEmbeddedObject()->SetAsInteger(10005);
    EXPECT_EQ(Edit->text(), QStringLiteral("0100 05"));

    Enter();
    EXPECT_EQ(Edit->text(), QStringLiteral("010005"));
    EXPECT_EQ(Edit->selectedText(), QStringLiteral("010005"));
    QTest::keyClicks(Edit, QStringLiteral("0200"));
    QTest::keyClick(Edit, Qt::Key_Tab);
    EXPECT_TRUE(Next->hasFocus());
    EXPECT_EQ(Edit->text(), QStringLiteral("0200 00"));
    EXPECT_EQ(Edit->GetKontoNr()->AsInteger(), 20000);
    EXPECT_TRUE(PanelLines().isEmpty());

    // Clearing the field leaves no account.
    Enter();
    QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClick(Edit, Qt::Key_Tab);
    EXPECT_EQ(Edit->GetKontoNr()->AsInteger(), TQ27KontoNr::NullValue);
    EXPECT_EQ(Edit->text(), QString());
}

TEST_F(Q27KontoNrEditTest, AnInvalidAccountKeepsTheUserInTheFieldAndShowsInThePanel)
{
    struct Case
    {
        const char *Text;
        const char *Message;
    };
    const Case cases[] = {{"12a456", "Ulovligt kontonummer"}, {"10005", "Ugyldigt kontonummer"}};
    for (const Case &c : cases) {
        Form.fmErrorPanel->RydAlt();
        Edit->GetEmbeddedObject()->SetAsInteger(30000);
        Enter();
        int exits = 0;
        Edit->SetOnExit([&exits](QObject *) { ++exits; });
        // Letters do not come from the keyboard; a pasted text brings them.
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.Text));
        QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(Edit, Qt::Key_Tab);

        EXPECT_TRUE(Edit->hasFocus()) << c.Text;
        EXPECT_EQ(Edit->text(), QString::fromLatin1(c.Text));
        EXPECT_EQ(PanelLines(), QStringList{QString::fromUtf8(c.Message)});
        EXPECT_EQ(Edit->GetEmbeddedObject()->AsInteger(), 30000);
        EXPECT_EQ(exits, 0);
        EXPECT_TRUE(Scope.System->DisplayedCodes.isEmpty());

        // Corrected, the field can be left.
        Edit->selectAll();
        QTest::keyClicks(Edit, QStringLiteral("012345"));
        QTest::keyClick(Edit, Qt::Key_Tab);
        EXPECT_TRUE(Next->hasFocus());
        EXPECT_EQ(Edit->text(), QStringLiteral("0123 45"));
        EXPECT_EQ(exits, 1);
    }
}

TEST_F(Q27KontoNrEditTest, OnlyDigitsAndEditingKeysReachTheText)
{
    Enter();
    QTest::keyClicks(Edit, QStringLiteral("12a4!5"));
    EXPECT_EQ(Edit->text(), QStringLiteral("1245"));
    QTest::keyClick(Edit, Qt::Key_Backspace);
    QTest::keyClick(Edit, Qt::Key_Space);
    EXPECT_EQ(Edit->text(), QStringLiteral("124 "));

    struct Case
    {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        bool Allowed;
    };
    const Case cases[] = {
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
    for (const Case &c : cases)
        EXPECT_EQ(TQ27KontoNrEdit::KeyAllowed(c.Key, c.Modifiers), c.Allowed) << c.Key;
}

TEST_F(Q27KontoNrEditTest, NoStandardContextMenuAndCaretAtTheStartOfAnEmptyField)
{
    QMenu *menu = PopupMenu(Edit);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isEmpty());
    EXPECT_EQ(Edit->contextMenuPolicy(), Qt::CustomContextMenu);

    Edit->setText(QStringLiteral("   "));
    Edit->setFocus();
    QTest::mouseClick(Edit, Qt::LeftButton, Qt::NoModifier, QPoint(Edit->width() - 3, Edit->height() / 2));
    EXPECT_EQ(Edit->cursorPosition(), 0);
}

TEST_F(Q27KontoNrEditTest, PassingThroughTheFieldKeepsAnAccountThatShowsEmptyOrShort)
{
    struct Case
    {
        int Value;
        bool AutoFill;
    };
    // The hidden account 7999 65; an account whose compact form has five digits.
    const Case cases[] = {{799965, true}, {10005, false}, {TQ27KontoNr::NullValue, true}};
    for (const Case &c : cases) {
        auto *konto = static_cast<TQ27KontoNr *>(Edit->GetEmbeddedObject());
        konto->SetautoFill(c.AutoFill);
        konto->SetAsInteger(c.Value);
        Enter();
        QTest::keyClick(Edit, Qt::Key_Tab);
        EXPECT_TRUE(Next->hasFocus()) << c.Value;
        EXPECT_EQ(Edit->GetKontoNr()->AsInteger(), c.Value);
        EXPECT_TRUE(PanelLines().isEmpty()) << c.Value;
    }
}

TEST_F(Q27KontoNrEditTest, ValidationFollowsTheEdit)
{
    Edit->SetvaliderKontonummer(false);
    auto *konto = static_cast<TQ27KontoNr *>(Edit->GetEmbeddedObject());
    EXPECT_FALSE(konto->validerKontonummer());
    Edit->setText(QStringLiteral("10005"));
    EXPECT_EQ(Edit->GetKontoNr()->AsInteger(), 10005);
}
