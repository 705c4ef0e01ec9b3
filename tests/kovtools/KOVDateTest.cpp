/*
 * Tests the date value TKOVDate on its own and as part of an owning object, together with the
 * embedded-value base class and the format helpers it works with. Standalone tests write an
 * integer, text, variant or day count and read the other forms back. Owner tests use a holder
 * whose hooks append to a call log, or a QObject that reads the value on each message, so the
 * number and order of notifications can be compared as lists. The regional format settings are
 * shared between tests, so the tests that change them run in a fixture that puts the Danish ones
 * back.
 */
#include <cmath>
#include <memory>

#include <QDate>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include "KOVHolderSupport.h"
#include "KOVTestClasses.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"
#include "platform/KOVMessages.h"
#include "platform/Kalender.h"

namespace KOVDateTest {

// A business object that owns a date in its published property "Dato" and records the hooks that
// the date calls on it.
class TDatoHolder : public TSetHookLog<TKOVForretningsKlasse>
{
    KOV_CLASS(TDatoHolder, TKOVForretningsKlasse)

public:
    // The holder keeps ownership. The pointer stays the same for the holder's whole life, also
    // after SetDato, because the setter writes into the existing date.
    TKOVDate *Dato() const { return FDato.get(); }
    // Writing the property copies the value into the owned date.
    void SetDato(TKOVDate *Value) { FDato->Assign(Value); }
    TKOVTime *Tid() const { return FTid.get(); }

    void OnPreGetProperty(const QString &Name) override
    {
        // The "get:" prefix keeps reads apart from the "pre:" and "post:" entries that a write
        // leaves in the same list.
        Calls.append(QStringLiteral("get:") + Name);
        inherited::OnPreGetProperty(Name);
    }

protected:
    // Protected, so a holder can be neither a local variable nor deleted directly. HolderPtr
    // releases it through TFreeDeleter instead.
    ~TDatoHolder() override = default;

private:
    // The name must match a property published below: constructing an embedded value with a name
    // its owner does not publish throws.
    std::unique_ptr<TKOVDate> FDato = std::make_unique<TKOVDate>(this, QStringLiteral("Dato"));
    std::unique_ptr<TKOVTime> FTid = std::make_unique<TKOVTime>(this, QStringLiteral("Tid"));
};

// An edit control stand-in that counts "value changed" messages and reads the value's text on each.
class TValueView : public QObject
{
public:
    // One text per message, in order of arrival. A date that was emptied adds an empty string, so
    // the count still matches the number of changes.
    QStringList Seen;

    bool event(QEvent *E) override
    {
        if (!IsKOVMessage(E, KOVMsg::ValueChanged))
            return QObject::event(E);
        // LParam holds the address of the changed value. The cast is valid only for this kind of
        // message, which is why the check above comes first.
        auto *value = reinterpret_cast<TKOVEmbeddedClass *>(static_cast<TMessageEvent *>(E)->LParam);
        // Reading inside the handler shows that the new value is already in place when the message
        // arrives; a message sent before the write would record the old text.
        Seen.append(value->AsString());
        return true;
    }
};

using HolderPtr = std::unique_ptr<TDatoHolder, TFreeDeleter>;

HolderPtr NewHolder()
{
    return HolderPtr(CreateNew<TDatoHolder>());
}

// Gives a whole number of days as a double. The time of day is the fraction, so adding 0.75 means
// 18:00 on the same day.
double DateOf(int Y, int M, int D)
{
    return EncodeDate(Y, M, D);
}

// Tid has no setter here, yet the time can still be changed through the pointer that the property
// answers.
KOV_BEGIN_CLASS(TDatoHolder, TKOVForretningsKlasse)
    .Property("Dato", &TDatoHolder::Dato, &TDatoHolder::SetDato)
    .ReadOnly("Tid", &TDatoHolder::Tid);
KOV_END_CLASS

TEST(KOVDate, IntegerFormsRoundTripAndInvalidDatesKeepTheValue)
{
    TKOVDate date;
    // Each row holds the integer written, whether it is accepted, and the integer, text and
    // presentation expected afterwards. Rejected rows have no texts to compare, hence nullptr.
    // 20000229 passes while 19000229 fails, because a century year is a leap year only when 400
    // divides it. Zero is accepted and means an empty date, which the last check ties to IsEmpty.
    ExpectIntegerForms<TKOVDate>(date, 19991231, 1,
        {
            {20240305, true, 20240305, "20240305", "05-03-2024"},
            {20240229, true, 20240229, "20240229", "29-02-2024"},
            {20000229, true, 20000229, "20000229", "29-02-2000"},
            {99991231, true, 99991231, "99991231", "31-12-9999"},
            {10000101, true, 10000101, "10000101", "01-01-1000"},
            // Seven digits: year from the first four, month from the next two, day from the last one.
            {2024011, true, 20240101, "20240101", "01-01-2024"},
            {0, true, 0, "", ""},
            {20230229, false, 0, nullptr, nullptr},
            {19000229, false, 0, nullptr, nullptr},
            {20241301, false, 0, nullptr, nullptr},
            {20240100, false, 0, nullptr, nullptr},
            {20240132, false, 0, nullptr, nullptr},
            {99999999, false, 0, nullptr, nullptr},
            {10000000, false, 0, nullptr, nullptr},
            {99991232, false, 0, nullptr, nullptr},
            {1231, false, 0, nullptr, nullptr},
            {-20240101, false, 0, nullptr, nullptr},
        },
        [](const TKOVDate &Value, const TIntegerFormCase &C) { EXPECT_EQ(Value.IsEmpty(), C.value == 0) << C.value; });
}

// A holder that keeps the integer alone takes it unchecked exactly when a date would answer it unchanged.
TEST(KOVDate, AnIntegerIsTakenAsIsOnlyWhenADateAnswersItUnchanged)
{
    // The list mixes valid and invalid integers with some that a date accepts but answers
    // differently, such as 2024011, which comes back as 20240101. The dates around 30 December
    // 1899 lie where day counts have a second meaning: 18991230 is day 0 in the usual TDateTime
    // count, as is an empty date, and the day before is -1, which an infinite date answers.
    for (const int value : {20240305, 20240229, 10000101, 99991231, 0, 2024011, 20230229, 20241301, 20240100, 99999999,
             10000000, -20240101, 18991229, 18991230, 18991231, 18991228}) {
        // Stays false when the write throws, so a rejected integer counts as changed. The expected
        // answer is thus taken from a real date and not from a hand-written column.
        bool unchanged = false;
        try {
            TKOVDate date;
            date.SetAsInteger(value);
            unchanged = date.AsInteger() == value;
        } catch (const EKOVInvalidValue &) { }
        EXPECT_EQ(TKOVDate::TakesIntegerAsIs(value), unchanged) << value;
    }
}

TEST(KOVDate, ConversionFailureNamesValueAndProperty)
{
    auto holder = NewHolder();
    try {
        // This is the infinite integer, which is refused like an invalid date as long as
        // AllowInfinite is off. An owned date is used because the message also names the property.
        holder->Dato()->SetAsInteger(99999999);
        // Without this the test would pass when nothing is thrown.
        FAIL();
    } catch (const EKOVInvalidValue &e) {
        EXPECT_EQ(e.Code, 1);
        EXPECT_EQ(e.Message(), QStringLiteral("Error in date-conversion. Value 99999999 is invalid (property: Dato)."));
        EXPECT_EQ(e.ClassName(), QStringLiteral("EKOVInvalidValue"));
    }
}

TEST(KOVDate, InfiniteDateNeedsAllowInfinite)
{
    TKOVDate date;
    // The flag has to be set before the infinite integer is written, or the write throws.
    date.SetAllowInfinite(true);
    date.SetAsInteger(TKOVDate::InfiniteInteger);
    EXPECT_TRUE(date.IsInfinite());
    EXPECT_EQ(date.AsDateTime(), -1.0);
    EXPECT_EQ(date.AsInteger(), 99999999);
    EXPECT_EQ(date.AsString(), QStringLiteral("99999999"));
    EXPECT_EQ(date.AsPresentation(), QStringLiteral("99-99-9999"));
    EXPECT_EQ(date.FormatDate(false), QStringLiteral("99-99-99"));
    EXPECT_EQ(date.FormatDate(true), QStringLiteral("99-99-9999"));
    // No calendar day lies behind an infinite date, so the calendar readers answer 0 or false just
    // as for an empty one. IsEmpty is what tells the two apart.
    EXPECT_EQ(date.DaysInMonth(), 0);
    EXPECT_FALSE(date.LeapYear());
    EXPECT_EQ(date.WeekNumber(), 0);
    EXPECT_FALSE(date.IsEmpty());
}

TEST(KOVDate, EmptyDate)
{
    TKOVDate date;
    EXPECT_TRUE(date.IsEmpty());
    EXPECT_EQ(date.AsInteger(), 0);
    EXPECT_EQ(date.AsString(), QString());
    EXPECT_EQ(date.AsPresentation(), QString());
    EXPECT_EQ(date.FormatDate(true), QString());
    EXPECT_EQ(date.DaysInMonth(), 0);
    EXPECT_FALSE(date.LeapYear());
    EXPECT_EQ(date.WeekNumber(), 0);
    EXPECT_FALSE(date.AllowInfinite());
}

TEST(KOVDate, YearBelowOneThousandIsNotPadded)
{
    TKOVDate date;
    // Written as a day count because the integer form reads seven digits as four, two and one:
    // 9990305 would be year 9990, month 30.
    date.SetAsDateTime(DateOf(999, 3, 5));
    EXPECT_EQ(date.AsInteger(), 9990305);
    EXPECT_EQ(date.AsString(), QStringLiteral("9990305"));
}

TEST(KOVDate, TimeOfDayIsKeptButNotCounted)
{
    TKOVDate date;
    // The fraction survives in AsDateTime and AsDate, while the integer and the presentation cover
    // the day alone. Two values with the same AsInteger may therefore differ in AsDateTime.
    const double value = DateOf(2024, 3, 5) + 0.75;
    date.SetAsDateTime(value);
    EXPECT_EQ(date.AsDateTime(), value);
    EXPECT_EQ(date.AsDate(), value);
    EXPECT_EQ(date.AsInteger(), 20240305);
    EXPECT_EQ(date.AsPresentation(), QStringLiteral("05-03-2024"));
}

TEST(KOVDate, TextsAndVariants)
{
    TKOVDate date;
    date.SetAsString(QStringLiteral("20240101"));
    EXPECT_EQ(date.AsInteger(), 20240101);
    // These texts are not integers and fail with EConvertError before any date rule applies.
    // "20241301" further down does parse and then fails on month 13 with EKOVInvalidValue. Empty
    // text belongs to the first kind, although the integer 0 and a null variant do mean an empty
    // date.
    for (const char *bad : {"", "2024-01-01", "abc", "20240101x"}) {
        EXPECT_THROW(date.SetAsString(QString::fromUtf8(bad)), EConvertError) << bad;
        EXPECT_EQ(date.AsInteger(), 20240101);
    }
    EXPECT_THROW(date.SetAsString(QStringLiteral("20241301")), EKOVInvalidValue);

    // The variant may carry an integer, digits as text, or null, which empties the date.
    date.SetAsVariant(20230615);
    EXPECT_EQ(date.AsInteger(), 20230615);
    date.SetAsVariant(QStringLiteral("20230616"));
    EXPECT_EQ(date.AsInteger(), 20230616);
    date.SetAsVariant(VarNull());
    EXPECT_TRUE(date.IsEmpty());
}

TEST(KOVDate, CalendarProperties)
{
    // February rows show the leap year in both columns: 19000210 gives 28 and false, 20000201
    // gives 29 and true.
    struct TCase
    {
        int date;
        int daysInMonth;
        bool leapYear;
    } cases[] = {
        {20240215, 29, true},
        {20230215, 28, false},
        {19000210, 28, false},
        {20000201, 29, true},
        {20240430, 30, true},
        {20231231, 31, false},
    };
    for (const TCase &c : cases) {
        TKOVDate date;
        date.SetAsInteger(c.date);
        EXPECT_EQ(date.DaysInMonth(), c.daysInMonth) << c.date;
        EXPECT_EQ(date.LeapYear(), c.leapYear) << c.date;
    }
}

TEST(KOVDate, WeekNumbers)
{
    // The numbers follow ISO 8601, where weeks start on Monday and week 1 is the one that holds 4
    // January. Days around New Year can therefore belong to a week of the neighbouring year: 1
    // January 2023 is a Sunday and closes the week that began on 26 December, number 52.
    struct TCase
    {
        int date;
        int week;
    } cases[] = {
        {20210101, 53}, // a Friday: last week of 2020
        {20241231, 1}, // a Tuesday: first week of 2025
        {20200104, 1},
        {20210104, 1},
        {20220104, 1},
        {20230104, 1},
        {20240104, 1},
        {20250104, 1},
        {20230101, 52}, // a Sunday
        {20240101, 1}, // a Monday
        {20201231, 53},
        {20151231, 53},
        {20240630, 26},
    };
    for (const TCase &c : cases) {
        TKOVDate date;
        date.SetAsInteger(c.date);
        EXPECT_EQ(date.WeekNumber(), c.week) << c.date;
    }

    // Every day of three decades agrees with the ISO week of the calendar.
    TKOVDate date;
    for (QDate d(2000, 1, 1); d.year() < 2030; d = d.addDays(1)) {
        // Adding half a day also shows that the time of day does not move a date into another
        // week.
        date.SetAsDateTime(DateTimeFromQDate(d) + 0.5);
        // ASSERT stops at the first mismatch; EXPECT could report up to 10958 days.
        ASSERT_EQ(date.WeekNumber(), d.weekNumber()) << d.toString(Qt::ISODate).toStdString();
    }
}

TEST(KOVDate, SetToFirstDayOfYear)
{
    TKOVDate date;
    date.SetToFirstDayOfYear(2021);
    EXPECT_EQ(date.AsInteger(), 20210101);
    // Year 0 selects the current year. The expected integer is built as year * 10000 + 101, which
    // for 2021 would be 20210101.
    date.SetToFirstDayOfYear(0);
    EXPECT_EQ(date.AsInteger(), Kalender::IDag().year() * 10000 + 101);
}

TEST(KOVDate, AssignCopiesValueAndAllowInfinite)
{
    TKOVDate source;
    source.SetAllowInfinite(true);
    source.SetAsInteger(TKOVDate::InfiniteInteger);
    TKOVDate target;
    // Assign carries AllowInfinite over along with the value, so the target can hold 99999999
    // without being prepared for it.
    target.Assign(&source);
    EXPECT_TRUE(target.AllowInfinite());
    EXPECT_EQ(target.AsInteger(), 99999999);

    TKOVTime time;
    try {
        // Both are embedded values, but Assign refuses a source of this other class and names both
        // classes in the text.
        target.Assign(&time);
        FAIL();
    } catch (const EKOVFrameworkError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a TKOVTime to a TKOVDate"));
    }
    EXPECT_THROW(target.Assign(nullptr), EKOVFrameworkError);
}

// Display formats follow the regional settings; the fixture restores them.
class KOVDateFormatTest : public ::testing::Test
{
protected:
    // The settings outlive a test, so a format left behind would change the presentation expected
    // by tests that run later.
    void TearDown() override { FormatSettings() = TFormatSettings::Danish(); }
};

TEST_F(KOVDateFormatTest, DanishPresentationAndTwoDigitYears)
{
    TKOVDate date;
    date.SetAsInteger(20240305);
    EXPECT_EQ(TKOVDate::DisplayFormat(), QStringLiteral("dd-MM-yyyy"));
    EXPECT_EQ(date.AsPresentation(), QStringLiteral("05-03-2024"));
    EXPECT_EQ(date.FormatDate(true), QStringLiteral("05-03-2024"));
    EXPECT_EQ(date.FormatDate(false), QStringLiteral("05-03-24"));
}

TEST_F(KOVDateFormatTest, OtherOrdersAndMonthNames)
{
    // MMM would give a month name, but DisplayFormat cuts it to MM so that the date stays all
    // digits. The single d is kept and drops the leading zero, which makes 5 March 2024 read
    // 2024/03/5.
    FormatSettings().ShortDateFormat = QStringLiteral("yyyy/MMM/d");
    FormatSettings().DateSeparator = u'/';
    EXPECT_EQ(TKOVDate::DisplayFormat(), QStringLiteral("yyyy/MM/d"));

    TKOVDate date;
    date.SetAsInteger(20240305);
    EXPECT_EQ(date.AsPresentation(), QStringLiteral("2024/03/5"));
    EXPECT_EQ(date.FormatDate(false), QStringLiteral("24/03/5"));
    date.SetAllowInfinite(true);
    date.SetAsInteger(TKOVDate::InfiniteInteger);
    // An infinite date follows the same pattern with a 9 for each letter: yyyy/MM/d becomes
    // 9999/99/9.
    EXPECT_EQ(date.AsPresentation(), QStringLiteral("9999/99/9"));
    EXPECT_EQ(date.FormatDate(false), QStringLiteral("99/99/9"));
}

TEST(KOVDate, FormatDateText)
{
    const double date = EncodeDate(2024, 3, 5);
    // The slash is a placeholder for the date separator and comes out as a dash under the Danish
    // settings, which this test relies on. Dots and quoted text pass through as written, and the
    // case of the letters does not matter.
    EXPECT_EQ(FormatDateText(QStringLiteral("d/m/yy"), date), QStringLiteral("5-3-24"));
    EXPECT_EQ(FormatDateText(QStringLiteral("DD.MM.YYYY"), date), QStringLiteral("05.03.2024"));
    EXPECT_EQ(FormatDateText(QStringLiteral("'uge' dd"), date), QStringLiteral("uge 05"));
    EXPECT_EQ(FormatDateText(QStringLiteral("mmmm"), date), QStringLiteral("marts"));
}

TEST(KOVDateCharacters, SplitAndBuildFormat)
{
    struct TCase
    {
        // The three parts are what Split must find. With normalize on, day and month become two
        // lower-case letters, so d/M/yy turns into dd/mm/yyyy; with it off they stay as found.
        // "unchanged" marks formats that BuildFormat leaves alone because a part is missing or no
        // part begins with a lower-case y.
        const char *format;
        char separator;
        const char *first, *second, *third;
        bool fourDigits;
        bool normalize;
        const char *built;
    } cases[] = {
        {"dd-MM-yyyy", '-', "dd", "MM", "yyyy", false, false, "dd-MM-yy"},
        {"dd-MM-yyyy", '-', "dd", "MM", "yyyy", true, true, "dd-mm-yyyy"},
        {"d/M/yy", '/', "d", "M", "yy", true, true, "dd/mm/yyyy"},
        {"d/M/yy", '/', "d", "M", "yy", false, false, "d/M/yy"},
        {"yyyy.MM.dd", '.', "yyyy", "MM", "dd", false, true, "yy.mm.dd"},
        // Only the first part that begins with a lower-case y is the year.
        {"Y-dd-MM", '-', "Y", "dd", "MM", true, false, "unchanged"},
        {"dd-MM", '-', "dd", "MM", "", true, false, "unchanged"},
        {"ddMMyyyy", '-', "ddMMyyyy", "", "", true, false, "unchanged"},
    };
    for (const TCase &c : cases) {
        TKOVDateCharacters chars;
        chars.Split(QString::fromUtf8(c.format), QChar::fromLatin1(c.separator));
        EXPECT_EQ(chars.FirstPart, QString::fromUtf8(c.first)) << c.format;
        EXPECT_EQ(chars.SecondPart, QString::fromUtf8(c.second)) << c.format;
        EXPECT_EQ(chars.ThirdPart, QString::fromUtf8(c.third)) << c.format;
        // Starting from a known text tells an untouched output argument apart from a cleared one.
        QString built = QStringLiteral("unchanged");
        chars.BuildFormat(c.fourDigits, QChar::fromLatin1(c.separator), built, c.normalize);
        EXPECT_EQ(built, QString::fromUtf8(c.built)) << c.format;
    }

    TKOVDateCharacters danish;
    EXPECT_EQ(danish.FirstPart, QStringLiteral("dd"));
    EXPECT_EQ(danish.SecondPart, QStringLiteral("MM"));
    EXPECT_EQ(danish.ThirdPart, QStringLiteral("yyyy"));
}

TEST(KOVEmbeddedClass, BaseValueReadsEmpty)
{
    TKOVEmbeddedClass value;
    EXPECT_EQ(value.AsInteger(), 0);
    EXPECT_EQ(value.AsString(), QString());
    EXPECT_EQ(value.AsPresentation(), QString());
    EXPECT_TRUE(value.IsEmpty());
    // Writes to the base class raise nothing and have no effect on what AsInteger answers.
    // AsVariant is the reader that throws.
    value.SetAsInteger(5);
    value.SetAsString(QStringLiteral("x"));
    EXPECT_EQ(value.AsInteger(), 0);
    EXPECT_THROW(value.AsVariant(), EKOVFrameworkError);
}

TEST(KOVEmbeddedClass, OwnerMustPublishTheProperty)
{
    auto holder = NewHolder();
    try {
        // The name is checked while the value is being constructed, so a misspelt property shows
        // up here and not at the first write.
        TKOVDate date(holder.get(), QStringLiteral("Xyz"));
        FAIL();
    } catch (const EKOVFrameworkError &e) {
        EXPECT_EQ(
            e.Message(), QStringLiteral("TKOVEmbeddedClass.Create: Property [Xyz] unknown to class [TDatoHolder]"));
    }
    // Property names are found without regard to case.
    TKOVDate other(holder.get(), QStringLiteral("dato"));
    EXPECT_EQ(other.OwnerObject(), holder.get());
    EXPECT_EQ(other.OwnerComponent(), nullptr);
}

TEST(KOVEmbeddedClass, APropertyKnownToOneClassIsCheckedAgainForAnother)
{
    auto holder = NewHolder();
    // Accepting a known name several times must not make the later checks of another name or
    // another class pass.
    for (int i = 0; i < 3; ++i)
        EXPECT_NO_THROW(TKOVDate(holder.get(), QStringLiteral("Dato")));
    // Same length and first letter as the known one, and the known one on a class without it.
    EXPECT_THROW(TKOVDate(holder.get(), QStringLiteral("Daxo")), EKOVFrameworkError);
    std::unique_ptr<TTestPerson, TFreeDeleter> person(CreateNew<TTestPerson>());
    EXPECT_THROW(TKOVDate(person.get(), QStringLiteral("Dato")), EKOVFrameworkError);
}

TEST(KOVEmbeddedClass, CreateEmbeddedMakesValuesOfARegisteredClass)
{
    auto holder = NewHolder();
    // The time and number classes are accepted under "Dato" as well: the check is that the owner
    // publishes the name, not that the property has the value's type.
    for (const char *name : {"TKOVDate", "TKOVTime", "TKOVCprNr", "TKOVSENumber"}) {
        const TKOVClass *cls = GetClass(QString::fromLatin1(name));
        ASSERT_NE(cls, nullptr) << name;
        std::unique_ptr<TKOVEmbeddedClass> value(
            TKOVEmbeddedClass::CreateEmbedded(cls, holder.get(), nullptr, QStringLiteral("Dato")));
        EXPECT_EQ(value->ClassType(), cls);
        EXPECT_EQ(value->OwnerObject(), holder.get());
        EXPECT_EQ(value->PropertyName(), QStringLiteral("Dato"));
    }

    // Declared before the value it owns, so it is destroyed after it and the owner pointer stays
    // valid.
    TValueView view;
    std::unique_ptr<TKOVEmbeddedClass> owned(
        TKOVEmbeddedClass::CreateEmbedded(TKOVDate::StaticClass(), nullptr, &view, QString()));
    EXPECT_EQ(owned->OwnerComponent(), &view);

    // Both refusals raise the same exception type: a class that is no embedded value, and a name
    // the owner does not publish.
    EXPECT_THROW(
        TKOVEmbeddedClass::CreateEmbedded(TTestPerson::StaticClass(), nullptr, nullptr, QString()), EKOVFrameworkError);
    EXPECT_THROW(
        TKOVEmbeddedClass::CreateEmbedded(TKOVDate::StaticClass(), holder.get(), nullptr, QStringLiteral("Xyz")),
        EKOVFrameworkError);
}

TEST(KOVEmbeddedClass, OwnerSeesEachChangeOnceBeforeAndOnceAfter)
{
    auto holder = NewHolder();
    TKOVDate *date = holder->Dato();

    holder->Calls.clear();
    date->SetAsInteger(20240101);
    EXPECT_EQ(holder->Calls, QStringList({QStringLiteral("pre:Dato"), QStringLiteral("post:Dato")}));

    // A failed write: the owner saw the announcement but no change, and the value stays.
    holder->Calls.clear();
    EXPECT_THROW(date->SetAsInteger(20241301), EKOVInvalidValue);
    EXPECT_EQ(holder->Calls, QStringList({QStringLiteral("pre:Dato")}));
    EXPECT_EQ(date->AsInteger(), 20240101);

    // Writing the owner's property copies into the owned date.
    TKOVDate source;
    source.SetAsInteger(20250505);
    holder->Calls.clear();
    // The variant carries a pointer to source, and SetDato copies from it into the existing date.
    // The pointer taken at the start therefore stays valid, and the log shows a single pre and
    // post pair.
    SetPropertyByName(holder.get(), QStringLiteral("Dato"), VarFromObject(&source));
    EXPECT_EQ(holder->Dato(), date);
    EXPECT_EQ(holder->Calls, QStringList({QStringLiteral("pre:Dato"), QStringLiteral("post:Dato")}));

    // Every reader asks the owner first; the value's own date-time property does not.
    holder->Calls.clear();
    EXPECT_EQ(date->AsInteger(), 20250505);
    (void)date->AsString();
    (void)date->AsPresentation();
    (void)date->AsVariant();
    (void)date->AsDateTime();
    // The exact count matters: a reader that asked the owner twice would add a fifth entry.
    EXPECT_EQ(holder->Calls, QStringList(4, QStringLiteral("get:Dato")));
}

TEST(KOVEmbeddedClass, ViewsOfTheOwnerGetAChangeNoticeForTheProperty)
{
    auto holder = NewHolder();
    TNoticeRecorder view;
    holder->AttachView(&view);
    holder->Dato()->SetAsInteger(20240101);
    holder->Tid()->SetAsInteger(120000);
    // The view is declared after the holder and so is destroyed before it. Detaching keeps the
    // holder from pointing at a dead view.
    holder->DetachView(&view);

    ASSERT_EQ(view.Notices.size(), 2);
    EXPECT_EQ(view.Notices[0].Kind, KOVNotice::Changed);
    EXPECT_EQ(view.Notices[0].Object, holder.get());
    EXPECT_EQ(view.Notices[0].PropertyName, QStringLiteral("Dato"));
    EXPECT_EQ(view.Notices[1].PropertyName, QStringLiteral("Tid"));
}

TEST(KOVEmbeddedClass, OwningControlGetsValueChangedAfterEachChange)
{
    TValueView view;
    TKOVDate date(&view);
    EXPECT_EQ(date.OwnerComponent(), &view);
    EXPECT_EQ(date.OwnerObject(), nullptr);

    date.SetAsInteger(20240101);
    // 1 is not a date, so this write sends no message: three writes leave two texts. Day count 0
    // empties the date and accounts for the second.
    EXPECT_THROW(date.SetAsInteger(1), EKOVInvalidValue);
    date.SetAsDateTime(0);
    EXPECT_EQ(view.Seen, QStringList({QStringLiteral("20240101"), QString()}));
}

TEST(KOVEmbeddedClass, StampNowSetsDateAndTimeToTheSameMoment)
{
    auto holder = NewHolder();
    const double before = Now();
    holder->StampNow(holder->Dato(), holder->Tid());
    const double after = Now();

    // The date holds whole days and the time holds the fraction, so their sum is the stamped
    // moment and must lie between the two clock readings. The margin of 1e-9 days, about 0.09
    // milliseconds, absorbs rounding from the split.
    const double stamped = holder->Dato()->AsDateTime() + holder->Tid()->AsDateTime();
    EXPECT_EQ(holder->Dato()->AsDateTime(), std::trunc(holder->Dato()->AsDateTime()));
    EXPECT_GE(stamped, before - 1e-9);
    EXPECT_LE(stamped, after + 1e-9);

    // Either may be left out.
    holder->StampNow(nullptr, nullptr);
    // Emptied first, so that the check below sees the new stamp and not the one made earlier.
    holder->Dato()->SetAsInteger(0);
    holder->StampNow(holder->Dato(), nullptr);
    EXPECT_FALSE(holder->Dato()->IsEmpty());
}

} // namespace KOVDateTest
