/*
 * Types into a number edit, leaves it or sets its value from code, and compares the text, the
 * number read back and the count of beeps. The fixture puts a second edit in the same window,
 * because the text is formatted when the focus leaves the number edit. A test first sets the
 * digits and decimals, which also decide the data type and the greatest length, and then sends
 * keys to the focused edit. The comma is the decimal separator and the point groups thousands. The
 * static formatter is tested at the end without a window.
 */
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

namespace KOVNumEditTest {

// Counts the beeps in place of sounding them, which turns a refused key or paste into a number a
// test can compare.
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
        auto *layout = new QVBoxLayout(&FWindow);
        // Both edits are children of FWindow, which is a member, so they go away with the fixture.
        FEdit = new TCountingNumEdit(&FWindow);
        FEdit->setObjectName(QStringLiteral("neBeloeb"));
        FNext = new QLineEdit(&FWindow);
        FNext->setObjectName(QStringLiteral("edNaeste"));
        layout->addWidget(FEdit);
        layout->addWidget(FNext);
        FWindow.show();
        // hasFocus and the focus events depend on the window being active, so this comes before
        // setFocus.
        QApplication::setActiveWindow(&FWindow);
        FEdit->setFocus();
    }

    void Configure(int Cifre, int Decimaler)
    {
        FEdit->SetKOVCifre(Cifre);
        FEdit->SetKOVDecimaler(Decimaler);
    }

    // Types into the focused edit and leaves it.
    QString TypeAndLeave(const QString &Text)
    {
        FEdit->setFocus();
        FEdit->clear();
        QTest::keyClicks(FEdit, Text);
        // Moving the focus makes the edit format its text, so what is returned is the formatted
        // text and not the typed one.
        FNext->setFocus();
        return FEdit->text();
    }

    QWidget FWindow;
    TCountingNumEdit *FEdit = nullptr;
    QLineEdit *FNext = nullptr;
};

TEST_F(KOVNumEditTest, TypingKeepsDigitsWithinBounds)
{
    Configure(5, 2);
    // Five whole digits fit, so the 6 is refused with the first beep.
    QTest::keyClicks(FEdit, QStringLiteral("123456"));
    EXPECT_EQ(FEdit->text(), QStringLiteral("12345"));
    EXPECT_EQ(FEdit->Beeps, 1);

    FEdit->clear();
    // The 5 would be a third decimal and is refused. Beeps is not reset within this test, so the
    // count goes on to 2 here and to 3 for the extra comma below.
    QTest::keyClicks(FEdit, QStringLiteral("12,345"));
    EXPECT_EQ(FEdit->text(), QStringLiteral("12,34"));
    EXPECT_EQ(FEdit->Beeps, 2);

    // A second separator is refused as well; letters and other characters vanish without a beep.
    QTest::keyClicks(FEdit, QStringLiteral(",x. "));
    EXPECT_EQ(FEdit->text(), QStringLiteral("12,34"));
    EXPECT_EQ(FEdit->Beeps, 3);

    // Without decimals the separator is taken too, so that the digits after it never join the whole number.
    Configure(5, 0);
    FEdit->clear();
    QTest::keyClicks(FEdit, QStringLiteral("1,5"));
    EXPECT_EQ(FEdit->text(), QStringLiteral("1,5"));
}

// A field of whole numbers that stores nothing itself: a zero fraction reads as the whole number, any other
// fraction gives back the figure held before, with a beep; never ten or a hundred times the figure.
TEST_F(KOVNumEditTest, AWholeNumberFieldNeverJoinsAFractionToTheNumber)
{
    struct TCase
    {
        const char *Typed;
        const char *Shown;
        int Beeps;
    };
    // Each row starts from the value 12. "4,5" has a fraction other than zero, so leaving brings
    // 12 back with one beep. "4,567" beeps for the 7 and once more on leaving.
    const TCase cases[] = {
        {"45", "45", 0},
        {"3,00", "3", 0},
        {"-3,0", "-3", 0},
        {",0", "0", 0},
        {"4,5", "12", 1},
        {"4,567", "12", 2}, // the third decimal is refused as it is typed
        {"1.234", "1234", 0}, // the thousands point is dropped
        {"12-", "-12", 0},
    };
    Configure(5, 0);
    for (const TCase &c : cases) {
        FEdit->SetKOVValue(12);
        FEdit->Beeps = 0;
        FEdit->setFocus();
        // With the 12 selected, the first key replaces it and is not added to it.
        FEdit->selectAll();
        QTest::keyClicks(FEdit, QString::fromUtf8(c.Typed));
        FNext->setFocus();
        EXPECT_EQ(FEdit->text(), QString::fromUtf8(c.Shown)) << c.Typed;
        EXPECT_EQ(FEdit->Beeps, c.Beeps) << c.Typed;
        EXPECT_EQ(FEdit->GetKOVValue(), FEdit->text().toDouble()) << c.Typed;
    }
}

TEST_F(KOVNumEditTest, MinusTogglesTheSign)
{
    Configure(5, 2);
    QTest::keyClicks(FEdit, QStringLiteral("123"));
    // The cursor stays before the 3 throughout: position 2 in 123, 3 in -123 and 2 again once the
    // sign is gone.
    FEdit->setCursorPosition(2);
    QTest::keyClick(FEdit, Qt::Key_Minus);
    EXPECT_EQ(FEdit->text(), QStringLiteral("-123"));
    EXPECT_EQ(FEdit->cursorPosition(), 3);
    // QLineEdit::setText clears the modified flag, so a sign toggled from code must still count as
    // a change by the user.
    EXPECT_TRUE(FEdit->isModified());
    QTest::keyClick(FEdit, Qt::Key_Minus);
    EXPECT_EQ(FEdit->text(), QStringLiteral("123"));
    EXPECT_EQ(FEdit->cursorPosition(), 2);

    // A selection from the start is replaced by the sign.
    FEdit->setSelection(0, 2);
    QTest::keyClick(FEdit, Qt::Key_Minus);
    EXPECT_EQ(FEdit->text(), QStringLiteral("-3"));
    EXPECT_EQ(FEdit->cursorPosition(), 1);

    // In an empty field the sign is typed.
    FEdit->clear();
    QTest::keyClicks(FEdit, QStringLiteral("-5"));
    EXPECT_EQ(FEdit->text(), QStringLiteral("-5"));
    EXPECT_EQ(FEdit->Beeps, 0);
}

TEST_F(KOVNumEditTest, LeavingFormatsTheText)
{
    struct TCase
    {
        int Cifre;
        int Decimaler;
        bool PrependZeroes;
        const char *Typed;
        const char *Shown;
    };
    // Missing decimals are filled up and a bare comma gets a 0 before it, while an empty text and
    // a lone minus stay as they are. Zeroes are put in front up to Cifre for a positive number, 12
    // to 0012, but -12 is left alone.
    const TCase cases[] = {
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
    for (const TCase &c : cases) {
        Configure(c.Cifre, c.Decimaler);
        // Set on each pass, since one edit serves the whole table and the flag would carry over to
        // the next row.
        FEdit->SetKOVPrependZeroes(c.PrependZeroes);
        EXPECT_EQ(TypeAndLeave(QString::fromUtf8(c.Typed)), QString::fromUtf8(c.Shown)) << c.Typed;
    }
}

TEST_F(KOVNumEditTest, ThousandSeparatorsOnlyWhileNotEditing)
{
    Configure(7, 2);
    FEdit->SetKOVThousandSeparator(true);
    // The focus goes elsewhere first, so that the value set from code appears in its grouped form.
    FNext->setFocus();
    FEdit->SetKOVValue(1234567.5);
    EXPECT_EQ(FEdit->text(), QStringLiteral("1.234.567,50"));
    EXPECT_DOUBLE_EQ(FEdit->GetKOVValue(), 1234567.5);

    // SetFocus is the edit's own method, not QWidget's setFocus. Afterwards the points are gone
    // and the whole text is selected.
    FEdit->SetFocus();
    EXPECT_EQ(FEdit->text(), QStringLiteral("1234567,50"));
    EXPECT_EQ(FEdit->selectedText(), FEdit->text());
    EXPECT_DOUBLE_EQ(FEdit->property("KOVValue").toDouble(), 1234567.5);

    FEdit->clear();
    QTest::keyClicks(FEdit, QStringLiteral("-98765,4"));
    FNext->setFocus();
    EXPECT_EQ(FEdit->text(), QStringLiteral("-98.765,40"));
    EXPECT_DOUBLE_EQ(FEdit->GetKOVValue(), -98765.4);
}

TEST_F(KOVNumEditTest, EmptyFieldReadsTheNullValueOfItsType)
{
    // Without decimals this is an integer field, so an empty text, or a lone minus, reads as
    // -2147483647, one above the smallest 32-bit int.
    Configure(10, 0);
    // No system object: the null values are in use.
    EXPECT_EQ(FEdit->GetKOVValue(), -2147483647.0);
    FEdit->setText(QStringLiteral("-"));
    EXPECT_EQ(FEdit->GetKOVValue(), -2147483647.0);
    // The null value works in the other direction too: setting it empties the field.
    FEdit->SetKOVValue(-2147483647.0);
    EXPECT_EQ(FEdit->text(), QString());
    // The calculator reads and writes the value by property name.
    FEdit->setProperty("KOVValue", 42.0);
    EXPECT_EQ(FEdit->text(), QStringLiteral("42"));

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
        FEdit->SetKOVDataType(t.Type);
        FEdit->clear();
        EXPECT_EQ(FEdit->GetKOVValue(), t.Null);
    }

    TTestSystemScope scope;
    FEdit->SetKOVDataType(TKOVNumEdit::NT_Integer);
    FEdit->clear();
    EXPECT_EQ(FEdit->GetKOVValue(), -2147483647.0);
    // Once undefined values are off, an empty field reads 0, and -2147483647 becomes an ordinary
    // number that is shown and read back as such.
    scope.System->SetUndefinedValues(false);
    EXPECT_EQ(FEdit->GetKOVValue(), 0.0);
    FEdit->SetKOVValue(-2147483647.0);
    EXPECT_EQ(FEdit->text(), QStringLiteral("-2147483647"));
    EXPECT_EQ(FEdit->GetKOVValue(), -2147483647.0);
}

TEST_F(KOVNumEditTest, DecimalsMakeADoubleFieldAndSetTheLength)
{
    Configure(5, 0);
    EXPECT_EQ(FEdit->KOVDataType(), TKOVNumEdit::NT_Integer);
    // Five digits and a sign make 6. Two decimals add their digits and the separator, 5 + 2 + 2 =
    // 9, and four whole digits then give 4 + 2 + 2 = 8.
    EXPECT_EQ(FEdit->MaxLength(), 6);
    FEdit->SetKOVDecimaler(2);
    EXPECT_EQ(FEdit->KOVDataType(), TKOVNumEdit::NT_Double);
    EXPECT_EQ(FEdit->MaxLength(), 9);
    EXPECT_TRUE(FEdit->AllowedChars().contains(u','));
    FEdit->SetKOVCifre(4);
    EXPECT_EQ(FEdit->MaxLength(), 8);
}

TEST_F(KOVNumEditTest, FloatingDecimalsAcceptAnyDecimalsUpToTheLength)
{
    FEdit->SetKOVCifre(3);
    FEdit->SetKOVFloatingDecimals(true);
    EXPECT_EQ(FEdit->KOVDecimaler(), 0);
    EXPECT_EQ(FEdit->KOVDataType(), TKOVNumEdit::NT_Double);
    // Three digits, the sign and the separator. "1,2345" is therefore cut after its fifth
    // character, which leaves "1,234".
    EXPECT_EQ(FEdit->MaxLength(), 5);
    QTest::keyClicks(FEdit, QStringLiteral("1,2345"));
    EXPECT_EQ(FEdit->text(), QStringLiteral("1,234"));
    FNext->setFocus();
    EXPECT_EQ(FEdit->text(), QStringLiteral("1,234"));
    EXPECT_DOUBLE_EQ(FEdit->GetKOVValue(), 1.234);
}

TEST_F(KOVNumEditTest, ClipboardChangesAreChecked)
{
    Configure(5, 2);
    QTest::keyClicks(FEdit, QStringLiteral("12"));
    // The keyboard's paste is dropped.
    QApplication::clipboard()->setText(QStringLiteral("34"));
    QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FEdit->text(), QStringLiteral("12"));

    // Other pastes are checked like typing.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(FEdit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(FEdit->text(), QStringLiteral("12"));
    EXPECT_EQ(FEdit->Beeps, 1);
    QApplication::clipboard()->setText(QStringLiteral("3,5"));
    // The paste goes in at the cursor behind 12, and the result, 123,5, is what has to fit the
    // field.
    QTest::keyClick(FEdit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(FEdit->text(), QStringLiteral("123,5"));
    QApplication::clipboard()->setText(QStringLiteral("999"));
    // 123,5999 would have four decimals, so the paste is refused as a whole and not shortened to
    // what fits.
    QTest::keyClick(FEdit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(FEdit->text(), QStringLiteral("123,5"));
    EXPECT_EQ(FEdit->Beeps, 2);
}

TEST_F(KOVNumEditTest, AutoSkipWhenTheNumberIsFull)
{
    struct TCase
    {
        int Cifre;
        int Decimaler;
        const char *Typed;
        bool Skips;
    };
    // The sign does not count as a digit, so -123 fills a field of three. With decimals, the field
    // is full when the last decimal is typed, as in 1,25, however few whole digits there are.
    const TCase cases[] = {
        {3, 0, "123", true},
        {3, 0, "12", false},
        {3, 0, "-123", true},
        {5, 2, "1,25", true},
        {5, 2, "1,2", false},
        {5, 2, "12345,67", true},
    };
    FEdit->SetKOVAutoskip(true);
    for (const TCase &c : cases) {
        Configure(c.Cifre, c.Decimaler);
        // The previous row may have skipped to FNext, so the focus is brought back before typing.
        FEdit->setFocus();
        FEdit->clear();
        QTest::keyClicks(FEdit, QString::fromUtf8(c.Typed));
        EXPECT_EQ(FNext->hasFocus(), c.Skips) << c.Typed;
    }
    // Values set from code never skip.
    Configure(3, 0);
    FEdit->setFocus();
    FEdit->SetKOVValue(123);
    EXPECT_TRUE(FEdit->hasFocus());
}

TEST_F(KOVNumEditTest, ValueAsInt64RoundsHalvesToEven)
{
    Configure(5, 2);
    const struct
    {
        double Value;
        // A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Other
        // fractions go to the nearest whole number.
        qint64 Expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1.49, 1}, {12345.67, 12346}};
    for (const auto &c : cases) {
        FEdit->SetKOVValue(c.Value);
        EXPECT_EQ(FEdit->GetValueAsInt64(), c.Expected) << c.Value;
    }
    FEdit->clear();
    // An empty field has no integer to give, so this throws, where GetKOVValue would answer the
    // null value.
    EXPECT_THROW(FEdit->GetValueAsInt64(), EKOVFrameworkError);
}

// A code shown in a field is its integer, also when it has more digits than the field lets the user
// type or the field has no digits set at all (a read-only code on a card).
TEST_F(KOVNumEditTest, ACodeIsShownWholeWhateverTheFieldsDigits)
{
    struct TCase
    {
        int Cifre;
        int Decimaler;
        bool Tusinder;
        double Value;
        const char *Expected;
    };
    // Cifre limits typing, not showing: 4459 in a field of two digits still comes out whole.
    // Decimals and grouping apply as usual, so -12500 becomes -12.500,00.
    const TCase cases[] = {
        {0, 0, false, 20, "20"},
        {0, 0, false, 39, "39"},
        {0, 0, false, 4459, "4459"},
        {2, 0, false, 4459, "4459"},
        {1, 0, false, -12, "-12"},
        {3, 2, true, -12500, "-12.500,00"},
        {4, 0, false, 0, "0"},
    };
    for (const TCase &c : cases) {
        Configure(c.Cifre, c.Decimaler);
        FEdit->SetKOVThousandSeparator(c.Tusinder);
        FEdit->SetKOVValue(c.Value);
        EXPECT_EQ(FEdit->text(), QString::fromUtf8(c.Expected)) << c.Cifre << " " << c.Value;
    }
}

TEST(KOVNumEditFormatTest, FormatFloat)
{
    struct TCase
    {
        double Value;
        int Precision;
        int Digits;
        bool Thousands;
        const char *Expected;
    };
    // Precision counts significant digits: 123456789 does not fit in 5 and turns into 1,2346E8.
    // 2.675 gives 2,68 although its double lies just below the half, and 0.5 gives 1, where
    // GetValueAsInt64 rounds halves to even. -0.001 loses its sign when it rounds to zero.
    const TCase cases[] = {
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
    for (const TCase &c : cases) {
        EXPECT_EQ(TKOVNumEdit::FormatFloat(c.Value, c.Precision, c.Digits, c.Thousands), QString::fromUtf8(c.Expected))
            << c.Value;
    }
}

} // namespace KOVNumEditTest
