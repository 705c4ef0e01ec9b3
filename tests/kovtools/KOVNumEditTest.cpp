#include <gtest/gtest.h>

#include <limits>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "KOVTestClasses.h"
#include "kovtools/KOVNumEdit.h"

namespace {

class TCountingNumEdit : public TKOVNumEdit
{
public:
    using TKOVNumEdit::TKOVNumEdit;
    int Beeps = 0;

protected:
    void Beep() override { ++Beeps; }
};

// A shown window with the number edit and a plain edit after it in the tab order.
class KOVNumEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&Window);
        Edit = new TCountingNumEdit(&Window);
        Edit->setObjectName(QStringLiteral("neBeloeb"));
        Next = new QLineEdit(&Window);
        Next->setObjectName(QStringLiteral("edNaeste"));
        layout->addWidget(Edit);
        layout->addWidget(Next);
        Window.show();
        QApplication::setActiveWindow(&Window);
        Edit->setFocus();
    }

    void Configure(int Cifre, int Decimaler)
    {
        Edit->SetKOVCifre(Cifre);
        Edit->SetKOVDecimaler(Decimaler);
    }

    // Types into the focused edit and leaves it.
    QString TypeAndLeave(const QString &Text)
    {
        Edit->setFocus();
        Edit->clear();
        QTest::keyClicks(Edit, Text);
        Next->setFocus();
        return Edit->text();
    }

    QWidget Window;
    TCountingNumEdit *Edit = nullptr;
    QLineEdit *Next = nullptr;
};

} // namespace

TEST_F(KOVNumEditTest, TypingKeepsDigitsWithinBounds)
{
    Configure(5, 2);
    QTest::keyClicks(Edit, QStringLiteral("123456"));
    EXPECT_EQ(Edit->text(), QStringLiteral("12345"));
    EXPECT_EQ(Edit->Beeps, 1);

    Edit->clear();
    QTest::keyClicks(Edit, QStringLiteral("12,345"));
    EXPECT_EQ(Edit->text(), QStringLiteral("12,34"));
    EXPECT_EQ(Edit->Beeps, 2);

    // A second separator is refused as well; letters and other characters vanish without a beep.
    QTest::keyClicks(Edit, QStringLiteral(",x. "));
    EXPECT_EQ(Edit->text(), QStringLiteral("12,34"));
    EXPECT_EQ(Edit->Beeps, 3);

    // Without decimals the separator is no accepted character.
    Configure(5, 0);
    Edit->clear();
    QTest::keyClicks(Edit, QStringLiteral("1,5"));
    EXPECT_EQ(Edit->text(), QStringLiteral("15"));
}

TEST_F(KOVNumEditTest, MinusTogglesTheSign)
{
    Configure(5, 2);
    QTest::keyClicks(Edit, QStringLiteral("123"));
    Edit->setCursorPosition(2);
    QTest::keyClick(Edit, Qt::Key_Minus);
    EXPECT_EQ(Edit->text(), QStringLiteral("-123"));
    EXPECT_EQ(Edit->cursorPosition(), 3);
    EXPECT_TRUE(Edit->isModified());
    QTest::keyClick(Edit, Qt::Key_Minus);
    EXPECT_EQ(Edit->text(), QStringLiteral("123"));
    EXPECT_EQ(Edit->cursorPosition(), 2);

    // A selection from the start is replaced by the sign.
    Edit->setSelection(0, 2);
    QTest::keyClick(Edit, Qt::Key_Minus);
    EXPECT_EQ(Edit->text(), QStringLiteral("-3"));
    EXPECT_EQ(Edit->cursorPosition(), 1);

    // In an empty field the sign is typed.
    Edit->clear();
    QTest::keyClicks(Edit, QStringLiteral("-5"));
    EXPECT_EQ(Edit->text(), QStringLiteral("-5"));
    EXPECT_EQ(Edit->Beeps, 0);
}

TEST_F(KOVNumEditTest, LeavingFormatsTheText)
{
    struct Case
    {
        int Cifre;
        int Decimaler;
        bool PrependZeroes;
        const char *Typed;
        const char *Shown;
    };
    const Case cases[] = {
        {5, 2, false, "12,5", "12,50"},
        {5, 2, false, ",5", "0,50"},
        {5, 2, false, "-,5", "-0,50"},
        {5, 2, false, "12", "12,00"},
        {5, 2, false, "", ""},
        {5, 2, false, "-", "-"},
        {4, 0, true, "12", "0012"},
        {4, 0, true, "-12", "-12"},
        {4, 0, false, "12", "12"},
    };
    for (const Case &c : cases) {
        Configure(c.Cifre, c.Decimaler);
        Edit->SetKOVPrependZeroes(c.PrependZeroes);
        EXPECT_EQ(TypeAndLeave(QString::fromUtf8(c.Typed)), QString::fromUtf8(c.Shown)) << c.Typed;
    }
}

TEST_F(KOVNumEditTest, ThousandSeparatorsOnlyWhileNotEditing)
{
    Configure(7, 2);
    Edit->SetKOVThousandSeparator(true);
    Next->setFocus();
    Edit->SetKOVValue(1234567.5);
    EXPECT_EQ(Edit->text(), QStringLiteral("1.234.567,50"));
    EXPECT_DOUBLE_EQ(Edit->GetKOVValue(), 1234567.5);

    Edit->SetFocus();
    EXPECT_EQ(Edit->text(), QStringLiteral("1234567,50"));
    EXPECT_EQ(Edit->selectedText(), Edit->text());
    EXPECT_DOUBLE_EQ(Edit->property("KOVValue").toDouble(), 1234567.5);

    Edit->clear();
    QTest::keyClicks(Edit, QStringLiteral("-98765,4"));
    Next->setFocus();
    EXPECT_EQ(Edit->text(), QStringLiteral("-98.765,40"));
    EXPECT_DOUBLE_EQ(Edit->GetKOVValue(), -98765.4);
}

TEST_F(KOVNumEditTest, EmptyFieldReadsTheNullValueOfItsType)
{
    Configure(10, 0);
    // No system object: the null values are in use.
    EXPECT_EQ(Edit->GetKOVValue(), -2147483647.0);
    Edit->setText(QStringLiteral("-"));
    EXPECT_EQ(Edit->GetKOVValue(), -2147483647.0);
    Edit->SetKOVValue(-2147483647.0);
    EXPECT_EQ(Edit->text(), QString());
    // The calculator reads and writes the value by property name.
    Edit->setProperty("KOVValue", 42.0);
    EXPECT_EQ(Edit->text(), QStringLiteral("42"));

    const struct
    {
        TNumDataTypes Type;
        double Null;
    } types[] = {
        {TKOVNumEdit::NT_Double, -1e125},
        {TKOVNumEdit::NT_Smallint, -32768},
        {TKOVNumEdit::NT_Int64, double(std::numeric_limits<qint64>::min())},
    };
    for (const auto &t : types) {
        Edit->SetKOVDataType(t.Type);
        Edit->clear();
        EXPECT_EQ(Edit->GetKOVValue(), t.Null);
    }

    TTestSystemScope scope;
    Edit->SetKOVDataType(TKOVNumEdit::NT_Integer);
    Edit->clear();
    EXPECT_EQ(Edit->GetKOVValue(), -2147483647.0);
    scope.System->SetUndefinedValues(false);
    EXPECT_EQ(Edit->GetKOVValue(), 0.0);
    Edit->SetKOVValue(-2147483647.0);
    EXPECT_EQ(Edit->text(), QStringLiteral("-2147483647"));
    EXPECT_EQ(Edit->GetKOVValue(), -2147483647.0);
}

TEST_F(KOVNumEditTest, DecimalsMakeADoubleFieldAndSetTheLength)
{
    Configure(5, 0);
    EXPECT_EQ(Edit->KOVDataType(), TKOVNumEdit::NT_Integer);
    EXPECT_EQ(Edit->MaxLength(), 6);
    Edit->SetKOVDecimaler(2);
    EXPECT_EQ(Edit->KOVDataType(), TKOVNumEdit::NT_Double);
    EXPECT_EQ(Edit->MaxLength(), 9);
    EXPECT_TRUE(Edit->AllowedChars().contains(u','));
    Edit->SetKOVCifre(4);
    EXPECT_EQ(Edit->MaxLength(), 8);
}

TEST_F(KOVNumEditTest, FloatingDecimalsAcceptAnyDecimalsUpToTheLength)
{
    Edit->SetKOVCifre(3);
    Edit->SetKOVFloatingDecimals(true);
    EXPECT_EQ(Edit->KOVDecimaler(), 0);
    EXPECT_EQ(Edit->KOVDataType(), TKOVNumEdit::NT_Double);
    EXPECT_EQ(Edit->MaxLength(), 5);
    QTest::keyClicks(Edit, QStringLiteral("1,2345"));
    EXPECT_EQ(Edit->text(), QStringLiteral("1,234"));
    Next->setFocus();
    EXPECT_EQ(Edit->text(), QStringLiteral("1,234"));
    EXPECT_DOUBLE_EQ(Edit->GetKOVValue(), 1.234);
}

TEST_F(KOVNumEditTest, ClipboardChangesAreChecked)
{
    Configure(5, 2);
    QTest::keyClicks(Edit, QStringLiteral("12"));
    // The keyboard's paste is dropped.
    QApplication::clipboard()->setText(QStringLiteral("34"));
    QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit->text(), QStringLiteral("12"));

    // Other pastes are checked like typing.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(Edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Edit->text(), QStringLiteral("12"));
    EXPECT_EQ(Edit->Beeps, 1);
    QApplication::clipboard()->setText(QStringLiteral("3,5"));
    QTest::keyClick(Edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Edit->text(), QStringLiteral("123,5"));
    QApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::keyClick(Edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Edit->text(), QStringLiteral("123,5"));
    EXPECT_EQ(Edit->Beeps, 2);
}

TEST_F(KOVNumEditTest, AutoSkipWhenTheNumberIsFull)
{
    struct Case
    {
        int Cifre;
        int Decimaler;
        const char *Typed;
        bool Skips;
    };
    const Case cases[] = {
        {3, 0, "123", true},
        {3, 0, "12", false},
        {3, 0, "-123", true},
        {5, 2, "1,25", true},
        {5, 2, "1,2", false},
        {5, 2, "12345,67", true},
    };
    Edit->SetKOVAutoskip(true);
    for (const Case &c : cases) {
        Configure(c.Cifre, c.Decimaler);
        Edit->setFocus();
        Edit->clear();
        QTest::keyClicks(Edit, QString::fromUtf8(c.Typed));
        EXPECT_EQ(Next->hasFocus(), c.Skips) << c.Typed;
    }
    // Values set from code never skip.
    Configure(3, 0);
    Edit->setFocus();
    Edit->SetKOVValue(123);
    EXPECT_TRUE(Edit->hasFocus());
}

TEST_F(KOVNumEditTest, ValueAsInt64RoundsHalvesToEven)
{
    Configure(5, 2);
    const struct
    {
        double Value;
        qint64 Expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1.49, 1}, {12345.67, 12346}};
    for (const auto &c : cases) {
        Edit->SetKOVValue(c.Value);
        EXPECT_EQ(Edit->GetValueAsInt64(), c.Expected) << c.Value;
    }
    Edit->clear();
    EXPECT_THROW(Edit->GetValueAsInt64(), EKOVFrameworkError);
}

TEST(KOVNumEditFormatTest, FormatFloat)
{
    struct Case
    {
        double Value;
        int Precision;
        int Digits;
        bool Thousands;
        const char *Expected;
    };
    const Case cases[] = {
        {1234567.5, 9, 2, true, "1.234.567,50"},
        {1234567.5, 9, 2, false, "1234567,50"},
        {2.675, 7, 2, false, "2,68"},
        {-2.675, 7, 2, false, "-2,68"},
        {-0.001, 7, 2, false, "0,00"},
        {0, 5, 0, false, "0"},
        {0.5, 3, 0, false, "1"},
        {999.996, 7, 2, true, "1.000,00"},
        {12345.678, 7, 2, false, "12345,68"},
        {100, 3, 0, true, "100"},
        {-1000, 6, 0, true, "-1.000"},
        {123456789, 5, 2, false, "1,2346E8"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TKOVNumEdit::FormatFloat(c.Value, c.Precision, c.Digits, c.Thousands), QString::fromUtf8(c.Expected))
            << c.Value;
    }
}
