// The time and CPR edits: typed texts stored into their values, the values shown, auto-skip.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "kovtools/KOVCprEdit.h"
#include "kovtools/KOVCprNr.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVTimeEdit.h"
#include "kovtools/KOVUtils.h"

namespace KOVTimeCprEditTest {

// A form with the edit under test between two line edits. Qt's tab order follows the order of
// creation, so Before, Edit and After must be created in this sequence for Tab and auto-skip to
// land where the tests expect. The form is their parent and deletes them.
template<class E>
struct TRig
{
    TKOVForm Form;
    QLineEdit *Before;
    E *Edit;
    QLineEdit *After;

    TRig()
    {
        Before = new QLineEdit(&Form);
        Edit = new E(&Form);
        Edit->setObjectName(QStringLiteral("edTest"));
        Edit->move(0, 30);
        After = new QLineEdit(&Form);
        After->move(0, 60);
        Form.show();
        // Without an active window, setFocus would not give a control the focus, and the hasFocus
        // checks would fail.
        QApplication::setActiveWindow(&Form);
    }

    // Enters the edit by Tab from the control before it, so it gains focus through the keyboard
    // before the first character arrives.
    void Type(const QString &Keys)
    {
        Before->setFocus();
        QTest::keyClick(Before, Qt::Key_Tab);
        QTest::keyClicks(Edit, Keys);
    }
};

// Runs the action and returns the code of the EKOVInvalidValue it throws, or 0 if it throws
// nothing. Exceptions of other types pass through and fail the test.
int ErrorCodeOf(const std::function<void()> &Action)
{
    try {
        Action();
    } catch (const EKOVInvalidValue &E) {
        return E.Code;
    }
    return 0;
}

TEST(KOVTimeEditTest, TypedTimesAreStoredAsHhmmss)
{
    TRecordingSystemScope scope;
    struct TCase
    {
        bool Seconds;
        const char *Typed;
        int Stored;
        const char *Shown;
    };
    // The stored integer is hours * 10000 + minutes * 100 + seconds, so 09:30 becomes 93000 and
    // loses its leading zero. With seconds switched on but not typed, they count as 00.
    const TCase cases[] = {
        {false, "0930", 93000, "09:30"},
        {true, "0930", 93000, "09:30:00"},
        {true, "093015", 93015, "09:30:15"},
        {false, "2359", 235900, "23:59"},
    };
    for (const TCase &c : cases) {
        TRig<TKOVTimeEdit> rig;
        rig.Edit->SetKOVIncludeSeconds(c.Seconds);
        EXPECT_EQ(rig.Edit->width(), c.Seconds ? 50 : 35);
        rig.Type(QString::fromLatin1(c.Typed));
        EXPECT_EQ(rig.Edit->Time()->AsInteger(), c.Stored) << c.Typed;
        // Rewrites the text from the stored value, so the check below sees the value formatted and
        // not just the keys typed.
        rig.Edit->ShowValue();
        EXPECT_EQ(rig.Edit->EditText(), QString::fromLatin1(c.Shown)) << c.Typed;
    }
}

TEST(KOVTimeEditTest, EmptyAndInvalidTimes)
{
    TRecordingSystemScope scope;
    TRig<TKOVTimeEdit> rig;
    rig.Edit->Time()->SetAsInteger(120000);
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("12:00"));

    rig.Edit->SetText(QString());
    // An emptied edit is valid: it yields the initial value without an error, and the mask shows
    // only its blanks.
    EXPECT_EQ(rig.Edit->Time()->AsInteger(), TKOVTime::InitialValue());
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("__:__"));

    // A blank inside the text is no number; 25:00 is no time of day.
    rig.Edit->SetEditText(QStringLiteral("0_:30"));
    EXPECT_EQ(ErrorCodeOf([&] { rig.Edit->Time(); }), KOVInvalidValueCode::Time);
    // SetText takes the digits without the separator, whereas SetEditText above takes the text as
    // masked.
    rig.Edit->SetText(QStringLiteral("2500"));
    EXPECT_EQ(ErrorCodeOf([&] { rig.Edit->Time(); }), KOVInvalidValueCode::Time);
    // Reads the value object without converting the text, which Time() would refuse. The failed
    // conversions left the initial value from the emptied edit in place.
    EXPECT_EQ(rig.Edit->GetEmbeddedObject()->AsInteger(), TKOVTime::InitialValue());

    try {
        rig.Edit->SetEditText(QStringLiteral("1_:__"));
        rig.Edit->StoreText();
        // Reached only if StoreText accepts the half-filled hour.
        ADD_FAILURE();
    } catch (const EKOVInvalidValue &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Error in time-conversion"));
    }
}

TEST(KOVTimeEditTest, TimeTexts)
{
    const int initial = TKOVTime::InitialValue();
    EXPECT_EQ(TKOVTimeEdit::TextToTime(QString(), false), initial);
    // Trailing blanks are allowed: the two missing seconds count as 00.
    EXPECT_EQ(TKOVTimeEdit::TextToTime(QStringLiteral("0930  "), true), 93000);
    // Without seconds the last two digits are ignored, so 093059 gives 93000 and not 93059.
    EXPECT_EQ(TKOVTimeEdit::TextToTime(QStringLiteral("093059"), false), 93000);
    EXPECT_EQ(TKOVTimeEdit::TimeToText(initial, true), QString());
    EXPECT_EQ(TKOVTimeEdit::TimeToText(93015, true), QStringLiteral("093015"));
    EXPECT_EQ(TKOVTimeEdit::TimeToText(93015, false), QStringLiteral("0930"));
    // Five seconds past midnight is a real time, so it shows as 0000; only the initial value gives
    // an empty text.
    EXPECT_EQ(TKOVTimeEdit::TimeToText(5, false), QStringLiteral("0000"));
    // A blank between digits is refused here with EConvertError, while the edit reports its bad
    // texts as EKOVInvalidValue.
    EXPECT_THROW(TKOVTimeEdit::TextToTime(QStringLiteral("09 3"), false), EConvertError);
}

TEST(KOVEmbeddedEditTest, TheLastTypedCharacterOfATimeOrCprNumberSkipsToTheNextControl)
{
    TRecordingSystemScope scope;
    {
        TRig<TKOVTimeEdit> rig;
        rig.Edit->SetKOVAutoskip(true);
        // Three of the four digits must leave the focus where it is; only the fourth fills the
        // mask and moves it on.
        rig.Type(QStringLiteral("093"));
        EXPECT_TRUE(rig.Edit->hasFocus());
        QTest::keyClicks(rig.Edit, QStringLiteral("0"));
        EXPECT_TRUE(rig.After->hasFocus());
    }
    {
        TRig<TKOVCprEdit> rig;
        rig.Edit->SetKOVAutoskip(true);
        rig.Type(QStringLiteral("010190123"));
        EXPECT_TRUE(rig.Edit->hasFocus());
        QTest::keyClicks(rig.Edit, QStringLiteral("4"));
        EXPECT_TRUE(rig.After->hasFocus());
        // The number is still complete and readable after the focus has left the edit.
        EXPECT_EQ(rig.Edit->CprNr()->AsString(), QStringLiteral("0101901234"));
    }
    {
        // Without the switch the focus stays.
        TRig<TKOVTimeEdit> rig;
        rig.Type(QStringLiteral("0930"));
        EXPECT_TRUE(rig.Edit->hasFocus());
    }
}

TEST(KOVEmbeddedEditTest, CprNumbersAreValidatedWhenStored)
{
    TRecordingSystemScope scope;
    TRig<TKOVCprEdit> rig;
    EXPECT_EQ(rig.Edit->EditMask(), QStringLiteral("!999999-9999;0;_"));
    EXPECT_EQ(rig.Edit->width(), 72);

    // Five of the ten digits: an incomplete number gets the code CprNr, before any question of its
    // date.
    rig.Type(QStringLiteral("01019"));
    EXPECT_EQ(ErrorCodeOf([&] { rig.Edit->CprNr(); }), KOVInvalidValueCode::CprNr);
    // All ten digits are there, but day 32 of month 02 does not exist, so the code is CprDate.
    rig.Edit->SetText(QStringLiteral("3202901234"));
    EXPECT_EQ(ErrorCodeOf([&] { rig.Edit->CprNr(); }), KOVInvalidValueCode::CprDate);
    // Neither refused text reached the value object, which is still empty.
    EXPECT_EQ(rig.Edit->GetEmbeddedObject()->AsString(), QString());

    // A change of the value shows at once.
    rig.Edit->GetEmbeddedObject()->SetAsString(QStringLiteral("1512851234"));
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("151285-1234"));

    // A new value object replaces the old one and reports to the edit.
    auto *other = new TKOVCprNr(static_cast<QObject *>(rig.Edit));
    rig.Edit->SetEmbeddedObject(other);
    EXPECT_EQ(rig.Edit->GetEmbeddedObject(), other);
    // Changed only after it was handed over, so the new text shows that the edit now follows this
    // object.
    other->SetAsString(QStringLiteral("0101901234"));
    EXPECT_EQ(rig.Edit->EditText(), QStringLiteral("010190-1234"));
}

} // namespace KOVTimeCprEditTest
