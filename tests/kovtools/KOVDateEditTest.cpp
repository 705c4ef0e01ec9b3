// The date edit: typed dates completed on exit, the year settings, default values and errors.

#include <optional>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVForm.h"

namespace KOVDateEditTest {

// Today is 15 March 2024 for every test here.
class KOVDateEditTest : public ::testing::Test
{
protected:
    // Builds a form with the date edit between two plain edits. Qt's tab order follows the order
    // of creation, so Tab leads from FBefore to FEdit to FAfter, and the tests depend on that.
    KOVDateEditTest()
    {
        TKOVDateEdit::SetToday(QDate(2024, 3, 15));
        FForm.resize(300, 120);
        FBefore = new QLineEdit(&FForm);
        FBefore->setObjectName(QStringLiteral("edBefore"));
        FEdit = new TKOVDateEdit(&FForm);
        FEdit->setObjectName(QStringLiteral("edDato"));
        FEdit->move(0, 30);
        FAfter = new QLineEdit(&FForm);
        FAfter->setObjectName(QStringLiteral("edAfter"));
        FAfter->move(0, 60);
        FForm.show();
        // Focus is given to widgets of the active window; without this the focus changes that
        // trigger storing might not happen.
        QApplication::setActiveWindow(&FForm);
    }
    // The fixed day is static and would reach later tests, so it is taken away again with a null
    // date.
    ~KOVDateEditTest() override { TKOVDateEdit::SetToday(QDate()); }

    // Enters the edit with Tab, types Keys and leaves it with Tab.
    void TypeAndLeave(const QString &Keys)
    {
        // Starting from the neighbour makes the edit go through a real entry by Tab, with the
        // caret and selection that follow from it, and the closing Tab is what makes it store.
        FBefore->setFocus();
        QTest::keyClick(FBefore, Qt::Key_Tab);
        QTest::keyClicks(FEdit, Keys);
        QTest::keyClick(FEdit, Qt::Key_Tab);
    }

    // Reads the date object behind the edit, not the text on screen, as year, month and day in one
    // number: 20240131. No date is 0.
    int Stored() { return FEdit->GetEmbeddedObject()->AsInteger(); }

    // Collects the errors that would otherwise be shown. It is declared before the form and so
    // destroyed after it, which leaves it in place while the widgets go.
    TRecordingSystemScope FScope;
    TKOVForm FForm;
    // The three edits are children of FForm, which deletes them; these pointers are for access.
    QLineEdit *FBefore;
    TKOVDateEdit *FEdit;
    QLineEdit *FAfter;
};

TEST_F(KOVDateEditTest, TypedDatesAreCompletedWhenLeavingTheField)
{
    struct TCase
    {
        bool FourDigits;
        int DefaultCentury;
        bool AutoComplete;
        const char *Typed;
        int Stored;
        const char *Shown;
    };
    // A two-digit year without a default century is split at the window limit of 50: 49 becomes
    // 2049 and 50 becomes 1950. Missing parts come from today, so "20" gives 20 March 2024. With
    // the century 19 the year's last digits still come from today, and "3101" ends in 1924.
    const TCase cases[] = {
        {true, 0, true, "3101", 20240131, "31-01-2024"},
        {false, 0, true, "310199", 19990131, "31-01-99"},
        {false, 0, true, "310149", 20490131, "31-01-49"},
        {false, 0, true, "310150", 19500131, "31-01-50"},
        {true, 0, true, "20", 20240320, "20-03-2024"},
        // Two year digits in a four-digit mask.
        {true, 0, true, "310124", 20240131, "31-01-2024"},
        {true, 0, true, "31011999", 19990131, "31-01-1999"},
        {true, 19, true, "310124", 19240131, "31-01-1924"},
        {true, 19, true, "3101", 19240131, "31-01-1924"},
        {false, 19, true, "3101", 19240131, "31-01-24"},
        {false, 0, false, "310124", 20240131, "31-01-24"},
    };
    for (const TCase &c : cases) {
        // One edit serves all the cases, so every setting is made anew for each and the previous
        // text is cleared before typing.
        FEdit->KOVYearAttr()->SetFourDigits(c.FourDigits);
        FEdit->KOVYearAttr()->SetDefaultCentury(c.DefaultCentury);
        FEdit->SetKOVAutoCompleteDate(c.AutoComplete);
        FEdit->SetText(QString());
        TypeAndLeave(QString::fromLatin1(c.Typed));
        EXPECT_EQ(Stored(), c.Stored) << c.Typed;
        EXPECT_EQ(FEdit->EditText(), QString::fromLatin1(c.Shown)) << c.Typed;
        EXPECT_TRUE(FScope.System->Errors.isEmpty()) << c.Typed;
        // The focus has moved on, so a date that could be completed does not hold the user back.
        EXPECT_TRUE(FAfter->hasFocus());
    }
}

TEST_F(KOVDateEditTest, TextsThatGiveNoDateReportTheirCodeOnceAndRetryOnTheNextExit)
{
    struct TCase
    {
        bool AutoComplete;
        const char *Typed;
    };
    // No completion; a day that does not exist (the date's own error).
    const TCase cases[] = {{false, "3101"}, {true, "31022024"}, {true, "3"}};
    for (const TCase &c : cases) {
        FScope.System->Errors.clear();
        FEdit->SetKOVAutoCompleteDate(c.AutoComplete);
        // A known date is put in first, to show below that a refused text leaves the stored date
        // as it was.
        FEdit->GetEmbeddedObject()->SetAsInteger(20200101);
        FEdit->SetText(QString());
        TypeAndLeave(QString::fromLatin1(c.Typed));
        ASSERT_EQ(FScope.System->Errors.size(), 1) << c.Typed;
        EXPECT_EQ(FScope.System->Errors[0].Code, KOVInvalidValueCode::Date);
        EXPECT_EQ(FScope.System->Errors[0].PropertyName, QStringLiteral("edDato"));
        EXPECT_EQ(FScope.System->Errors[0].Control, FEdit);
        EXPECT_EQ(Stored(), 20200101) << c.Typed;
        // The flag is set while the error is being shown and is down again once that is over.
        EXPECT_FALSE(FEdit->ShowingError());

        // Leaving again stores again.
        FEdit->setFocus();
        QTest::keyClick(FEdit, Qt::Key_Tab);
        // The refused text is still in the edit, so a second exit tries again and reports again.
        EXPECT_EQ(FScope.System->Errors.size(), 2) << c.Typed;
    }

    // A focus change while the error is shown does not store a second time.
    FScope.System->Errors.clear();
    // Runs in the middle of the report and moves the focus in and out of the edit. Each exit
    // normally stores, so without the ShowingError state this would report the same text again
    // from inside its own message.
    FScope.System->OnShow = [this](TKOVError *) {
        EXPECT_TRUE(FEdit->ShowingError());
        FEdit->setFocus();
        FBefore->setFocus();
    };
    TypeAndLeave(QStringLiteral("3"));
    EXPECT_EQ(FScope.System->Errors.size(), 1);
}

TEST_F(KOVDateEditTest, EmptyInfiniteAndReadOnly)
{
    FEdit->GetEmbeddedObject()->SetAsInteger(20200101);
    FEdit->SetText(QString());
    // The object still held 1 January 2020 when the text was emptied. GetDate takes the text into
    // account first, so the result is no date.
    EXPECT_EQ(static_cast<TKOVDate *>(FEdit->GetDate())->AsInteger(), 0);

    // 99-99-99 is the infinite date where the date allows it.
    FEdit->KOVYearAttr()->SetFourDigits(false);
    // Nines are no calendar date, so they are accepted just after the date object has been told to
    // allow it.
    static_cast<TKOVDate *>(FEdit->GetEmbeddedObject())->SetAllowInfinite(true);
    TypeAndLeave(QStringLiteral("999999"));
    EXPECT_EQ(Stored(), TKOVDate::InfiniteInteger);

    // A read-only edit never stores on exit.
    FEdit->GetEmbeddedObject()->SetAsInteger(0);
    FEdit->setReadOnly(true);
    FEdit->SetText(QStringLiteral("010124"));
    FEdit->setFocus();
    QTest::keyClick(FEdit, Qt::Key_Tab);
    // The text was set by code and could be read as a date, yet the object keeps its 0: for a
    // read-only edit the exit does not store.
    EXPECT_EQ(Stored(), 0);
}

TEST_F(KOVDateEditTest, AutoSkipWhenTheDateIsTypedToTheEndOrItsLastBlankIsFilled)
{
    FEdit->SetKOVAutoskip(true);
    FBefore->setFocus();
    QTest::keyClick(FBefore, Qt::Key_Tab);
    // Seven of the eight digits leave the focus where it is; the eighth completes the date, stores
    // it and moves on.
    QTest::keyClicks(FEdit, QStringLiteral("3101202"));
    EXPECT_TRUE(FEdit->hasFocus());
    QTest::keyClicks(FEdit, QStringLiteral("4"));
    EXPECT_TRUE(FAfter->hasFocus());
    EXPECT_EQ(Stored(), 20240131);

    // Partly typed, then the missing day digit typed over its blank in the middle.
    FEdit->SetEditText(QStringLiteral("3_-01-2024"));
    FEdit->setFocus();
    // On entry the caret goes to the blank, at index 1. Typing 0 there makes 30-01-2024, and since
    // no blank is left the edit skips on although the caret is not at the end.
    EXPECT_EQ(FEdit->cursorPosition(), 1);
    QTest::keyClicks(FEdit, QStringLiteral("0"));
    EXPECT_TRUE(FAfter->hasFocus());
    EXPECT_EQ(Stored(), 20240130);
}

TEST_F(KOVDateEditTest, EnteringAPartlyTypedDatePutsTheCaretOnTheFirstBlankWithoutTheEnterEvent)
{
    int enters = 0;
    FEdit->SetOnEnter([&enters](QObject *) { ++enters; });
    FEdit->SetEditText(QStringLiteral("31-__-2024"));
    FBefore->setFocus();
    QTest::keyClick(FBefore, Qt::Key_Tab);
    // The characters 3, 1 and the separator take the indexes 0 to 2, so the first blank is at 3.
    // Nothing is selected, so the next key fills the blank and does not replace the text.
    EXPECT_EQ(FEdit->cursorPosition(), 3);
    EXPECT_FALSE(FEdit->hasSelectedText());
    EXPECT_EQ(enters, 0);

    FEdit->SetText(QString());
    FBefore->setFocus();
    QTest::keyClick(FBefore, Qt::Key_Tab);
    // With an empty text there is nothing half typed to go on with, and the enter event fires.
    EXPECT_EQ(enters, 1);
}

TEST_F(KOVDateEditTest, YearSettingsBuildTheMaskAndRefuseOutOfRangeValues)
{
    EXPECT_EQ(FEdit->EditMask(), QStringLiteral("!99-99-9999;0;_"));
    EXPECT_EQ(FEdit->width(), 62);
    EXPECT_TRUE(FEdit->KOVAutoCompleteDate());
    FEdit->KOVYearAttr()->SetFourDigits(false);
    EXPECT_EQ(FEdit->EditMask(), QStringLiteral("!99-99-99;0;_"));
    EXPECT_EQ(FEdit->width(), 51);

    TKOVDateCharacters yearFirst;
    yearFirst.Split(QStringLiteral("yyyy/mm/dd"), u'/');
    // The parts follow the order of the date format, so the four year digits come first. The slash
    // is escaped in the mask; in the C++ text the backslash is doubled.
    EXPECT_EQ(TKOVDateEdit::BuildMask(true, u'/', yearFirst), QStringLiteral("!9999\\/99\\/99;0;_"));
    EXPECT_EQ(TKOVDateEdit::DefaultWidth(true, u'/'), 65);

    QList<TKOVMessageBoxRequest> boxes;
    // The hook answers in place of a real message box, which would stop the test waiting for a
    // click.
    SetMessageBoxHook([&boxes](const TKOVMessageBoxRequest &R) {
        boxes.append(R);
        return KOVMessageBox::IDOK;
    });
    FEdit->KOVYearAttr()->SetDefaultCentury(100);
    FEdit->KOVYearAttr()->SetYearWindowLimit(-1);
    // Removed before the first ASSERT, because that may leave the function while the hook still
    // refers to the local list.
    SetMessageBoxHook(nullptr);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("Century must be between 0 and 99"));
    EXPECT_EQ(boxes[1].Text, QStringLiteral("YearWindowLimit must be between 0 and 99"));
    // A refused value changes nothing: the century stays 0, which means none is set, and the limit
    // stays 50.
    EXPECT_EQ(FEdit->KOVYearAttr()->DefaultCentury(), 0);
    EXPECT_EQ(FEdit->KOVYearAttr()->YearWindowLimit(), 50);

    // Copied settings take effect in the mask at once.
    TKOVYearAttributes copy(nullptr);
    // The edit was left with a two-digit year above, so the longer mask afterwards can come just
    // from the copied settings.
    copy.SetFourDigits(true);
    copy.SetYearWindowLimit(30);
    FEdit->SetKOVYearAttr(&copy);
    EXPECT_EQ(FEdit->EditMask(), QStringLiteral("!99-99-9999;0;_"));
    EXPECT_EQ(FEdit->KOVYearAttr()->YearWindowLimit(), 30);
    EXPECT_EQ(FEdit->KOVYearAttr()->Characters()->ThirdPart, QStringLiteral("yyyy"));
}

TEST_F(KOVDateEditTest, DefaultValuesFillBlankPartsOrMarkThemUnfilled)
{
    struct TSetter
    {
        // A pointer to the setter lets one loop try the three setters with their own wrong values.
        void (TDateDefaultValues::*Set)(const QString &);
        const char *Value;
        const char *Message;
    };
    const TSetter refused[] = {
        {&TDateDefaultValues::SetDay, "1", "Day must contain two digits"},
        {&TDateDefaultValues::SetDay, "a1", "Day must contain two digits"},
        {&TDateDefaultValues::SetDay, "32", "Illegal day value"},
        {&TDateDefaultValues::SetMonth, "13", "Illegal month value"},
        {&TDateDefaultValues::SetMonth, "123", "Month must contain two digits"},
        {&TDateDefaultValues::SetYear, "24", "Year must contain four digits"},
    };
    TDateDefaultValues values;
    for (const TSetter &s : refused) {
        try {
            (values.*s.Set)(QString::fromLatin1(s.Value));
            // Records the failure and goes on, so the remaining rows are tried as well.
            ADD_FAILURE() << s.Value;
        } catch (const Exception &E) {
            EXPECT_EQ(E.Message(), QString::fromLatin1(s.Message));
        }
    }
    EXPECT_TRUE(values.Day().isEmpty());

    values.SetMonth(QStringLiteral("06"));
    values.SetYear(QStringLiteral("2023"));
    FEdit->SetKOVDefaultValues(&values);
    FEdit->SetEditText(QStringLiteral("15-__-____"));
    FEdit->ApplyDefaultValues();
    // The typed day 15 is kept, and the blank month and year are filled from the defaults.
    EXPECT_EQ(FEdit->EditText(), QStringLiteral("15-06-2023"));

    // A typed part stays where it is; a part without a default stays unfilled.
    FEdit->SetEditText(QStringLiteral("__-__-2020"));
    FEdit->ApplyDefaultValues();
    EXPECT_EQ(FEdit->EditText(), QStringLiteral("__-06-2020"));
    FEdit->KOVYearAttr()->SetFourDigits(false);
    FEdit->SetText(QString());
    FEdit->ApplyDefaultValues();
    // The default year is held with four digits and cut to the mask: 2023 becomes 23. The day has
    // no default, so its blanks remain.
    EXPECT_EQ(FEdit->EditText(), QStringLiteral("__-06-23"));
}

TEST(KOVDateEditAlgorithms, DateTextsAndBlanks)
{
    TKOVYearAttributes four(nullptr);
    TKOVYearAttributes two(nullptr);
    two.SetFourDigits(false);
    EXPECT_EQ(TKOVDateEdit::DateToText(0, &four), QString());
    EXPECT_EQ(TKOVDateEdit::DateToText(20240131, &four), QStringLiteral("31012024"));
    EXPECT_EQ(TKOVDateEdit::DateToText(20240131, &two), QStringLiteral("310124"));
    EXPECT_EQ(TKOVDateEdit::DateToText(99999999, &two), QStringLiteral("999999"));
    EXPECT_EQ(TKOVDateEdit::TextToDate(QString(), &two, true), 0);

    int position = -1;
    // The result says whether the text is partly typed, and position counts from 1, so index 3 is
    // reported as 4. A text that is all blanks gives false with position 1, and one without blanks
    // gives false with position 0; the position tells these two apart.
    EXPECT_TRUE(TKOVDateEdit::FindBlank(QStringLiteral("31-__-2024"), position));
    EXPECT_EQ(position, 4);
    EXPECT_FALSE(TKOVDateEdit::FindBlank(QStringLiteral("__-__-____"), position));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(TKOVDateEdit::FindBlank(QStringLiteral("31-01-2024"), position));
    EXPECT_EQ(position, 0);
}

// In a layout short of room the edit keeps its whole date in view, in whatever font: with the caret at
// the end the first digit still shows.
TEST_F(KOVDateEditTest, ALayoutNeverSqueezesTheDateOutOfView)
{
    const auto pixels = [](const char *Family, int Size) {
        QFont font{QString::fromLatin1(Family)};
        font.setPixelSize(Size);
        return font;
    };
    // The empty entry leaves the edit its own font. The others differ in family and size, so a
    // width that fits just one font would show up here.
    const std::optional<QFont> fonts[]
        = {std::nullopt, QFont(QStringLiteral("Sans Serif"), 14), pixels("DejaVu Sans Mono", 20)};
    for (const bool fireCifre : {false, true}) {
        for (const std::optional<QFont> &font : fonts) {
            SCOPED_TRACE(font ? font->toString().toStdString() : std::string("own font"));
            QWidget row;
            auto *layout = new QHBoxLayout(&row);
            auto *edit = new TKOVDateEdit(&row);
            if (font)
                edit->setFont(*font);
            edit->KOVYearAttr()->SetFourDigits(fireCifre);
            layout->addWidget(edit);
            layout->addWidget(new QLineEdit(&row), 1);
            // The row is 60 pixels wide, less than the 62 that a four-digit edit has by default,
            // and it is shared with a second edit that takes the stretch.
            row.resize(60, 40);
            row.show();
            edit->SetEditText(fireCifre ? QStringLiteral("31-12-2026") : QStringLiteral("31-12-26"));
            // With the caret at the end, a line edit too narrow for its text scrolls the beginning
            // out of sight. That is the case that would fail the check below.
            edit->setCursorPosition(int(edit->text().size()));
            QCoreApplication::processEvents();

            // Asks which character lies just inside the left edge. The answer 0 means that the
            // text has not scrolled.
            EXPECT_EQ(edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 3, edit->height() / 2)), 0)
                << edit->text().toStdString() << " in " << edit->width();
        }
    }
}

TEST_F(KOVDateEditTest, TypingIntoATextShorterThanTheMaskFillsTheMaskFirst)
{
    FBefore->setFocus();
    QTest::keyClick(FBefore, Qt::Key_Tab);
    // The grid's shared cell editor can be left with a text set past the mask.
    FEdit->QLineEdit::setText(QStringLiteral("1"));
    FEdit->setCursorPosition(1);
    QTest::keyClicks(FEdit, QStringLiteral("1012024"));
    QTest::keyClick(FEdit, Qt::Key_Tab);
    // The 1 already there and the seven typed digits make 11012024, which is 11 January 2024. No
    // digit is lost when the text is brought into the mask.
    EXPECT_EQ(Stored(), 20240111);
}

// A date edit given a date mask reads what is typed in the mask's width: the two-digit mask takes day, month and
// year as six digits, also without completing blanks from today, as the product's date fields do.
TEST_F(KOVDateEditTest, AnEditMaskGivesTheYearItsDigits)
{
    struct TCase
    {
        const char *Mask;
        bool AutoComplete;
        const char *Typed;
        int Stored;
        const char *Shown;
    };
    // The fixture's edit starts with four year digits, so the six-digit rows work just when the
    // year's width follows the mask. The window limit applies here too: 26 becomes 2026 and 99
    // becomes 1999.
    const TCase cases[] = {
        {"!99-99-99;0;_", false, "010126", 20260101, "01-01-26"},
        {"!99-99-99;0;_", false, "311299", 19991231, "31-12-99"},
        {"!99-99-99;0;_", true, "0101", 20240101, "01-01-24"},
        {"!99-99-9999;0;_", false, "01012026", 20260101, "01-01-2026"},
        {"!99-99-9999;0;_", true, "010126", 20260101, "01-01-2026"},
    };
    for (const TCase &c : cases) {
        const QString mask = QString::fromLatin1(c.Mask);
        FEdit->SetKOVAutoCompleteDate(c.AutoComplete);
        // Set by name through Qt's property system and not through the year settings. It comes
        // before the text is cleared, so that the typing meets the new mask.
        FEdit->setProperty("EditMask", mask);
        FEdit->SetText(QString());
        TypeAndLeave(QString::fromLatin1(c.Typed));
        // Leaving the field must not put a mask built from the year settings in place of the given
        // one.
        EXPECT_EQ(FEdit->EditMask(), mask) << c.Mask << " " << c.Typed;
        EXPECT_EQ(Stored(), c.Stored) << c.Mask << " " << c.Typed;
        EXPECT_EQ(FEdit->EditText(), QString::fromLatin1(c.Shown)) << c.Mask << " " << c.Typed;
        EXPECT_TRUE(FScope.System->Errors.isEmpty()) << c.Mask << " " << c.Typed;
    }
}

} // namespace KOVDateEditTest
