/*
 * Checks the typed values TKOVTime, TKOVCprNr and TKOVSENumber, both free-standing and as
 * properties of a business object. Values are written in one form and read back in others, and a
 * refused write has to throw and leave the old value standing. TPersonHolder owns one of each and
 * logs the change hooks, which shows how far a write got before it stopped. The system object is
 * shared global state: the time tests vary its undefined-value setting, and
 * TTranslatingSystemScope installs one that marks messages, so a scope has to end with its test.
 */
#include <memory>

#include <QStringList>

#include <gtest/gtest.h>

#include "KOVHolderSupport.h"
#include "KOVTestClasses.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVCprNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVSENumber.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"

namespace KOVTimeCprSeTest {

// A business object with a CPR and an SE number, recording the change hooks.
class TPersonHolder : public TSetHookLog<TKOVForretningsKlasse>
{
    KOV_CLASS(TPersonHolder, TKOVForretningsKlasse)

public:
    // The accessors lend raw pointers while the holder keeps ownership, so a pointer taken here is
    // good only as long as the holder lives.
    TKOVCprNr *CprNr() const { return FCprNr.get(); }
    TKOVSENumber *SENr() const { return FSENr.get(); }
    TKOVTime *Tid() const { return FTid.get(); }

protected:
    // With a protected destructor a holder can be neither a local variable nor deleted from
    // outside, so the tests make it with CreateNew and leave its release to TFreeDeleter.
    ~TPersonHolder() override = default;

private:
    // The name given here comes back in the hook log, as in pre:CprNr, and in error texts, as in
    // (property: Tid), so renaming one changes the strings the tests expect.
    std::unique_ptr<TKOVCprNr> FCprNr = std::make_unique<TKOVCprNr>(this, QStringLiteral("CprNr"));
    std::unique_ptr<TKOVSENumber> FSENr = std::make_unique<TKOVSENumber>(this, QStringLiteral("SENr"));
    std::unique_ptr<TKOVTime> FTid = std::make_unique<TKOVTime>(this, QStringLiteral("Tid"));
};

// A system object whose text hook marks every text it translates.
class TTranslatingSystem : public TTestSystem
{
public:
    // One pair of marks around a message shows that it went through the hook once and whole;
    // pieces translated separately would leave marks inside it.
    QString TranslateText(const QString &Text) const override
    {
        return QStringLiteral("<") + Text + QStringLiteral(">");
    }

protected:
    ~TTranslatingSystem() override = default;
};

// Installs a translating system object for the life of the scope. The object is made with new but
// ended through DestroyUnregistered, because its protected destructor rules out a plain delete
// here.
class TTranslatingSystemScope
{
public:
    TTranslatingSystemScope()
        : System(new TTranslatingSystem)
    {
        SetSystemObject(System);
    }
    ~TTranslatingSystemScope()
    {
        // Unregister first, so that the global never points at a destroyed object.
        SetSystemObject(nullptr);
        System->DestroyUnregistered();
    }
    TTranslatingSystem *System;
};

KOV_BEGIN_CLASS(TPersonHolder, TKOVForretningsKlasse)
    .ReadOnly("CprNr", &TPersonHolder::CprNr)
    .ReadOnly("SENr", &TPersonHolder::SENr)
    .ReadOnly("Tid", &TPersonHolder::Tid);
KOV_END_CLASS

// --- Time ------------------------------------------------------------------------------------------

// Whether the system object keeps undefined values decides what the empty time is.
enum class TUndefined { NoSystem, On, Off };

// Runs each test body under the three settings. The scope is a member of the fixture, so its
// system object lasts through the test body and goes away with the fixture.
class KOVTimeTest : public ::testing::TestWithParam<TUndefined>
{
protected:
    void SetUp() override
    {
        // With NoSystem, FScope stays null and nothing is installed; the value types then have to
        // fall back on the same behaviour as with On.
        if (GetParam() != TUndefined::NoSystem) {
            FScope = std::make_unique<TTestSystemScope>();
            FScope->System->SetUndefinedValues(GetParam() == TUndefined::On);
        }
    }

    // The empty time as an integer: -1 normally, which leaves 0 free to mean midnight, but 0 when
    // undefined values are off.
    int Initial() const { return GetParam() == TUndefined::Off ? 0 : -1; }

    std::unique_ptr<TTestSystemScope> FScope;
};

TEST_P(KOVTimeTest, FormsAndConversions)
{
    EXPECT_EQ(TKOVTime::InitialValue(), Initial());
    TKOVTime time;
    EXPECT_TRUE(time.IsEmpty());
    EXPECT_EQ(time.AsInteger(), Initial());
    // The empty time is not turned into a fraction of a day; its number is passed on as it is, so
    // -1 gives -1.0.
    EXPECT_EQ(time.AsDateTime(), double(Initial()));

    // Integers are read as HHMMSS without leading zeros, so 5 is five seconds past midnight.
    // 240000, 236000 and 235960 overstep the hour, the minute and the second in turn. -5 is
    // refused under all three settings: being negative is not enough to count as empty.
    ExpectIntegerForms(time, 101010, 4,
        {
            {93000, true, 93000, "093000", "09:30:00"},
            {235959, true, 235959, "235959", "23:59:59"},
            {5, true, 5, "000005", "00:00:05"},
            // Only the first six digits count.
            {1234567, true, 123456, "123456", "12:34:56"},
            {240000, false, 0, nullptr, nullptr},
            {236000, false, 0, nullptr, nullptr},
            {235960, false, 0, nullptr, nullptr},
            {-5, false, 0, nullptr, nullptr},
        });
}

TEST_P(KOVTimeTest, MidnightAndTheEmptyTime)
{
    TKOVTime time;
    time.SetAsInteger(0);
    if (GetParam() == TUndefined::Off) {
        // 0 is the empty time: midnight cannot be told from it.
        EXPECT_TRUE(time.IsEmpty());
        EXPECT_EQ(time.AsPresentation(), QString());
        // With 0 as the empty time, -1 has no meaning left and is refused as an invalid value.
        EXPECT_THROW(time.SetAsInteger(-1), EKOVInvalidValue);
    } else {
        EXPECT_FALSE(time.IsEmpty());
        EXPECT_EQ(time.AsInteger(), 0);
        EXPECT_EQ(time.AsString(), QStringLiteral("000000"));
        EXPECT_EQ(time.AsPresentation(), QStringLiteral("00:00:00"));
        time.SetAsInteger(-1);
        EXPECT_TRUE(time.IsEmpty());
        EXPECT_EQ(time.AsInteger(), -1);
    }
    // A real time goes in first so that the null has something to clear.
    time.SetAsInteger(120000);
    time.SetAsVariant(VarNull());
    EXPECT_TRUE(time.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    UndefinedValues, KOVTimeTest, ::testing::Values(TUndefined::NoSystem, TUndefined::On, TUndefined::Off));

TEST(KOVTime, TextsVariantsAndAssign)
{
    TKOVTime time;
    time.SetAsString(QStringLiteral("93000"));
    EXPECT_EQ(time.AsString(), QStringLiteral("093000"));
    // The empty text does not clear a time, unlike a CPR number, where it is valid. These texts
    // fail while being read as an integer, hence EConvertError and not the EKOVInvalidValue that a
    // number such as 240000 gives.
    for (const char *bad : {"", "09:30", "abc"}) {
        EXPECT_THROW(time.SetAsString(QString::fromUtf8(bad)), EConvertError) << bad;
        EXPECT_EQ(time.AsInteger(), 93000);
    }
    time.SetAsVariant(QStringLiteral("101500"));
    EXPECT_EQ(time.AsInteger(), 101500);

    // The time of day of a date-time number, whatever its date part.
    time.SetAsDateTime(EncodeDate(2024, 3, 5) + 0.5);
    // The fraction 0.5 is half a day, so the result is 12:00:00.
    EXPECT_EQ(time.AsInteger(), 120000);

    TKOVTime copy;
    copy.Assign(&time);
    EXPECT_EQ(copy.AsDateTime(), time.AsDateTime());
    TKOVDate date;
    // Assign goes by the type of the source: a date is refused even though it has an integer form
    // too.
    EXPECT_THROW(copy.Assign(&date), EKOVFrameworkError);
}

TEST(KOVTime, ConversionFailureNamesValueAndPropertyThroughTheTextHook)
{
    // Made before the scope, the holder works without a system object in the first half and with
    // one in the second. It also outlives the scope, since locals are destroyed in reverse order.
    std::unique_ptr<TPersonHolder, TFreeDeleter> holder(CreateNew<TPersonHolder>());
    try {
        holder->Tid()->SetAsInteger(240000);
        FAIL();
    } catch (const EKOVInvalidValue &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error in time-conversion. Value 240000 is invalid (property: Tid)."));
    }
    TTranslatingSystemScope scope;
    try {
        holder->Tid()->SetAsInteger(240000);
        FAIL();
    } catch (const EKOVInvalidValue &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("<Error in time-conversion. Value 240000 is invalid (property: Tid).>"));
    }
}

// --- CPR number ------------------------------------------------------------------------------------

TEST(KOVCprNr, Validation)
{
    // Code 5 means the text is not exactly ten digits; code 6 means the first six, read as DDMMYY,
    // give no date. Days 71 and 91 are valid because 60 is taken off first, which turns day 60
    // into 0. No check digit is asked for: 0101901234 passes although its sum under the CPR
    // weights 4327654321 is 84, not a multiple of 11. The comma and minus cases are ten characters
    // long and would pass IsNumericText, so digits have to be tested more strictly here.
    struct TCase
    {
        const char *text;
        int code; // 0: valid
    } cases[] = {
        {"", 0},
        {"0101901234", 0},
        {"2902001234", 0}, // the century is always 20: 2000 is a leap year
        {"2902041234", 0},
        {"2902011234", 6},
        {"3102991234", 6},
        {"0013901234", 6},
        {"7101901234", 0}, // day 71 is day 11
        {"9101901234", 0}, // day 91 is day 31
        {"6001901234", 6}, // day 60 is day 00
        {"010190123", 5},
        {"01019012345", 5},
        {"01019a1234", 5},
        {"010190-1234", 5},
        {"010190,123", 5},
        {"-101901234", 5},
        {"0101 01234", 5},
    };
    for (const TCase &c : cases) {
        QString message = QStringLiteral("unchanged");
        int code = -1;
        const bool valid = TKOVCprNr::Validate(QString::fromUtf8(c.text), message, code);
        EXPECT_EQ(valid, c.code == 0) << c.text;
        // Message and code are compared after a failure only; for valid texts this test leaves
        // them open.
        if (c.code == 0)
            continue;
        EXPECT_EQ(code, c.code) << c.text;
        const QString expected = c.code == 5 ? QStringLiteral("Ugyldigt cprnr") : QStringLiteral("Dato er ugyldig");
        EXPECT_EQ(message, expected) << c.text;
    }
}

TEST(KOVCprNr, FormsAndFailedWrites)
{
    std::unique_ptr<TPersonHolder, TFreeDeleter> holder(CreateNew<TPersonHolder>());
    TKOVCprNr *cpr = holder->CprNr();
    EXPECT_TRUE(cpr->IsEmpty());
    EXPECT_EQ(cpr->AsInteger(), 0);
    EXPECT_EQ(cpr->AsPresentation(), QString());

    cpr->SetAsString(QStringLiteral("0101901234"));
    EXPECT_EQ(cpr->AsString(), QStringLiteral("0101901234"));
    EXPECT_EQ(cpr->AsPresentation(), QStringLiteral("010190-1234"));
    // The variant carries text, since an integer would lose the leading 0.
    EXPECT_EQ(cpr->AsVariant(), QVariant(QStringLiteral("0101901234")));
    // The integer forms are not the CPR number's.
    cpr->SetAsInteger(1234);
    // The integer write is dropped without an exception and reading gives 0, so code handling
    // typed values through their integers gets nothing from a CPR number.
    EXPECT_EQ(cpr->AsInteger(), 0);
    EXPECT_EQ(cpr->AsString(), QStringLiteral("0101901234"));

    holder->Calls.clear();
    try {
        cpr->SetAsString(QStringLiteral("3102991234"));
        FAIL();
    } catch (const EKOVInvalidValue &e) {
        EXPECT_EQ(e.Code, 6);
        EXPECT_EQ(e.Message(), QStringLiteral("Dato er ugyldig"));
    }
    EXPECT_EQ(cpr->AsString(), QStringLiteral("0101901234"));
    // The pre hook runs before validation and the post hook only after a stored value, so a pre
    // hook cannot count on the write taking place.
    EXPECT_EQ(holder->Calls, QStringList({QStringLiteral("pre:CprNr")}));

    cpr->SetAsVariant(VarNull());
    EXPECT_TRUE(cpr->IsEmpty());

    // Assign copies without validation.
    TKOVCprNr source;
    source.SetAsString(QStringLiteral("7101901234"));
    holder->Calls.clear();
    cpr->Assign(&source);
    EXPECT_EQ(cpr->AsString(), QStringLiteral("7101901234"));
    EXPECT_EQ(holder->Calls, QStringList({QStringLiteral("pre:CprNr"), QStringLiteral("post:CprNr")}));
}

TEST(KOVCprNr, MessagesPassThroughTheTextHook)
{
    // Validate is called here without an object, so it reaches the hook through the installed
    // system object and not through an owner.
    TTranslatingSystemScope scope;
    QString message;
    int code = 0;
    EXPECT_FALSE(TKOVCprNr::Validate(QStringLiteral("12"), message, code));
    EXPECT_EQ(message, QStringLiteral("<Ugyldigt cprnr>"));
    EXPECT_FALSE(TKOVCprNr::Validate(QStringLiteral("3102991234"), message, code));
    EXPECT_EQ(message, QStringLiteral("<Dato er ugyldig>"));
}

// --- SE number -------------------------------------------------------------------------------------

TEST(KOVSENumber, ValidationWithEachCheckSetting)
{
    // A text must be numeric whatever the settings; length eight and modulus 11 are tested when
    // switched on. The two are independent: 1234560 has the weighted sum 6*2+5*3+4*4+3*5+2*6+1*7 =
    // 77, remainder 0 and so check digit 0, yet it is one digit short. The empty text stands for
    // no number and passes with both checks on.
    struct TCase
    {
        const char *text;
        bool checkLength, checkModulus;
        bool valid;
    } cases[] = {
        {"", true, true, true},
        {"12345674", true, true, true},
        {"12345675", true, true, false}, // wrong check digit
        {"12345675", true, false, true},
        {"1234560", true, true, false}, // seven digits
        {"1234560", false, true, true}, // seven digits with a right check digit
        {"1234561", false, true, false},
        {"1234561", false, false, true},
        {"00000060", true, true, false}, // remainder 1: never valid
        {"00000061", true, true, false},
        {"1234567a", true, false, false}, // not numeric, whatever the checks
        {"12a", false, false, false},
        {"123456749", true, false, false},
    };
    for (const TCase &c : cases) {
        TKOVSENumber se;
        se.Validation()->CheckLength = c.checkLength;
        se.Validation()->CheckModulus = c.checkModulus;
        QString message;
        int code = 0;
        EXPECT_EQ(se.Validate(QString::fromUtf8(c.text), message, code), c.valid)
            << c.text << " length " << c.checkLength << " modulus " << c.checkModulus;
        // Code and message are the same whichever check failed, so a caller cannot tell them
        // apart.
        if (!c.valid) {
            EXPECT_EQ(code, 9) << c.text;
            EXPECT_EQ(message, QStringLiteral("SE-nummer er ugyldigt")) << c.text;
        }
    }
}

TEST(KOVSENumber, FormsAndWrites)
{
    std::unique_ptr<TPersonHolder, TFreeDeleter> holder(CreateNew<TPersonHolder>());
    TKOVSENumber *se = holder->SENr();
    EXPECT_EQ(se->AsInteger(), 0);
    EXPECT_EQ(se->AsString(), QString());
    EXPECT_EQ(se->AsPresentation(), QString());
    EXPECT_TRUE(se->Validation()->CheckLength);
    EXPECT_TRUE(se->Validation()->CheckModulus);

    se->SetAsString(QStringLiteral("12345674"));
    EXPECT_EQ(se->AsInteger(), 12345674);
    EXPECT_EQ(se->AsPresentation(), QStringLiteral("12345674"));
    EXPECT_EQ(se->AsVariant(), QVariant(QStringLiteral("12345674")));

    holder->Calls.clear();
    try {
        se->SetAsInteger(12345675);
        FAIL();
    } catch (const EKOVInvalidValue &e) {
        EXPECT_EQ(e.Code, 9);
        EXPECT_EQ(e.Message(), QStringLiteral("SE-nummer er ugyldigt"));
    }
    EXPECT_EQ(se->AsInteger(), 12345674);
    EXPECT_EQ(holder->Calls, QStringList({QStringLiteral("pre:SENr")}));

    holder->Calls.clear();
    // 0 stands for no number: it passes the checks that 12345675 failed and runs both hooks like
    // an ordinary write.
    se->SetAsInteger(0);
    EXPECT_TRUE(se->IsEmpty());
    EXPECT_EQ(holder->Calls, QStringList({QStringLiteral("pre:SENr"), QStringLiteral("post:SENr")}));

    se->SetAsVariant(QStringLiteral("12345674"));
    EXPECT_EQ(se->AsInteger(), 12345674);
    se->SetAsVariant(VarNull());
    EXPECT_EQ(se->AsInteger(), 0);

    // With both checks off a numeric text that is no integer fails in the conversion.
    se->Validation()->CheckLength = false;
    se->Validation()->CheckModulus = false;
    se->SetAsString(QStringLiteral("42"));
    EXPECT_EQ(se->AsInteger(), 42);
    // The decimal comma makes 12,5 a numeric text, so validation lets it by and the integer
    // conversion throws EConvertError instead of EKOVInvalidValue. The stored 42 survives.
    EXPECT_THROW(se->SetAsString(QStringLiteral("12,5")), EConvertError);
    EXPECT_EQ(se->AsInteger(), 42);
}

TEST(KOVSENumber, AssignCopiesTheValueButNotTheChecks)
{
    TKOVSENumber source;
    source.Validation()->CheckLength = false;
    source.Validation()->CheckModulus = false;
    // 17 is too short for the default length check, so its arrival in the target shows that Assign
    // does not validate.
    source.SetAsInteger(17);

    TKOVSENumber target;
    target.Assign(&source);
    EXPECT_EQ(target.AsInteger(), 17);
    EXPECT_TRUE(target.Validation()->CheckLength);
    EXPECT_TRUE(target.Validation()->CheckModulus);
    // Having taken over 17 does not loosen later writes: 18 is measured against the target's own
    // checks.
    EXPECT_THROW(target.SetAsInteger(18), EKOVInvalidValue);

    TKOVCprNr cpr;
    EXPECT_THROW(target.Assign(&cpr), EKOVFrameworkError);
}

} // namespace KOVTimeCprSeTest
