/*
 * Checks the static conversions of TQ27CorbaObject on fixed values, then drives a TTestVareStateCO
 * through its setters to see which writes reach the edit log. The fixture makes a new object for
 * each test. Its EntriesAdded wraps a write in a session and answers how far the log count grew.
 * That count is static on TKOVRealEditSession rather than kept per session, so the tests stop one
 * session before starting the next. Where a later step needs the old value, they roll back first.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "CorbaTestObjects.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/Q27CorbaObject.h"

namespace Q27CorbaObjectTest {

using Obj = TQ27CorbaObject;

TEST(Q27CorbaObjectNulls, EmptyServerValuesBecomeZeroAndBack)
{
    // As an unsigned number this is 2147483649, which wraps to 2147483649 - 4294967296 =
    // -2147483647. The marker is thus one above the smallest int.
    const int nullInt = int(0x80000001);
    EXPECT_EQ(nullInt, -2147483647);

    EXPECT_EQ(Obj::IntToNull(0), nullInt);
    EXPECT_EQ(Obj::IntFromNull(nullInt), 0);
    EXPECT_EQ(Obj::IntFromNull(0), 0);
    EXPECT_EQ(Obj::IntFromNull(-2147483647 - 1), -2147483647 - 1) << "the smallest integer is a value";
    EXPECT_EQ(Obj::IntToNull(7), 7);
    EXPECT_EQ(Obj::IntFromNullDefault(nullInt, -1), -1);
    EXPECT_EQ(Obj::IntFromNullDefault(5, -1), 5);
    EXPECT_EQ(Obj::IntToNullWhen(-1, -1), nullInt);
    EXPECT_EQ(Obj::IntToNullWhen(0, -1), 0);

    EXPECT_EQ(Obj::Int64ToNull(0), qint64(-2147483647));
    EXPECT_EQ(Obj::Int64FromNull(qint64(-2147483647)), 0);
    EXPECT_EQ(Obj::Int64FromNull(qint64(0xFFFFFFFF80000001ULL)), 0) << "high word 0xFFFFFFFF, low 0x80000001";
    // The upper 32 bits are zero here, so the number is +2147483649. A test of the low word alone
    // would wrongly turn it into 0.
    EXPECT_EQ(Obj::Int64FromNull(qint64(0x80000001)), qint64(0x80000001)) << "not sign-extended: a value";

    EXPECT_EQ(Obj::FloatToNull(0.0), -1e125);
    EXPECT_EQ(Obj::FloatFromNull(-1e125), 0.0);
    EXPECT_EQ(Obj::FloatToNull(0.5), 0.5);
    // The closest double to the marker on the side of zero. It must come back unchanged, so the
    // marker is matched exactly and without a tolerance.
    const double near = std::nextafter(-1e125, 0.0);
    EXPECT_EQ(Obj::FloatFromNull(near), near);
}

TEST(Q27CorbaObjectUpCase, DanishLettersAreUpperCasedOthersKept)
{
    // The characters '`' and '{' lie just before 'a' and just after 'z', so they catch a range
    // that is one too wide. Of the letters outside a-z, å, æ and ø change, while ä, ö, ü and é
    // stay.
    const struct
    {
        char16_t In;
        char16_t Out;
    } cases[] = {
        {u'a', u'A'},
        {u'z', u'Z'},
        {u'm', u'M'},
        {u'A', u'A'},
        {u'1', u'1'},
        {u' ', u' '},
        {u'å', u'Å'},
        {u'æ', u'Æ'},
        {u'ø', u'Ø'},
        {u'Ø', u'Ø'},
        {u'ä', u'ä'},
        {u'ö', u'ö'},
        {u'ü', u'ü'},
        {u'é', u'é'},
        {u'{', u'{'},
        {u'`', u'`'},
    };
    for (const auto &c : cases) {
        QChar ch(c.In);
        Obj::UpCaseChar(ch);
        EXPECT_EQ(ch.unicode(), c.Out) << int(c.In);
    }
    EXPECT_EQ(Obj::UpCaseFirst(QStringLiteral("øst")), QStringLiteral("Øst"));
    // An empty text has no first character to change and must come back as it is.
    EXPECT_EQ(Obj::UpCaseFirst(QString()), QString());
}

class Q27CorbaObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs again for every test in the process, so registering the classes must bear
        // repetition.
        RegisterCorbaTestClasses();
        FObj = CreateNew<TTestVareStateCO>();
    }

    void TearDown() override
    {
        FObj->Free();
        // A test that leaves its session started fails here.
        EXPECT_EQ(TaskBroker()->CurrentEditSession(), nullptr);
    }

    // The edit-log entries a write adds inside a started session.
    int EntriesAdded(TKOVEditSession &Session, const std::function<void()> &Write)
    {
        Session.Start();
        // Counted after Start and before Stop, so that only what Write logs is measured. The
        // caller owns the session and can still ask for its changes or roll it back afterwards.
        const int before = TKOVRealEditSession::EditLogCount();
        Write();
        const int added = TKOVRealEditSession::EditLogCount() - before;
        Session.Stop();
        return added;
    }

    TTestVareStateCO *FObj = nullptr;
};

TEST_F(Q27CorbaObjectTest, AWriteThatChangesNothingLeavesNoUndoEntry)
{
    FObj->Setnr(5);
    FObj->Setnavn(QStringLiteral("x"));
    FObj->Setbeloeb(1.5);
    FObj->Setkode(QLatin1Char('A'));
    // Same writes the value already held, Other a different one. For the character, 'a' is written
    // over 'A' and must count as no change, so the upper-casing has to come before the comparison.
    const struct
    {
        const char *Name;
        std::function<void(TTestVareStateCO *)> Same;
        std::function<void(TTestVareStateCO *)> Other;
    } cases[] = {
        {"integer", [](TTestVareStateCO *O) { O->Setnr(5); }, [](TTestVareStateCO *O) { O->Setnr(6); }},
        {"text", [](TTestVareStateCO *O) { O->Setnavn(QStringLiteral("x")); },
            [](TTestVareStateCO *O) { O->Setnavn(QStringLiteral("y")); }},
        {"float", [](TTestVareStateCO *O) { O->Setbeloeb(1.5); }, [](TTestVareStateCO *O) { O->Setbeloeb(2.5); }},
        {"character", [](TTestVareStateCO *O) { O->Setkode(QLatin1Char('a')); },
            [](TTestVareStateCO *O) { O->Setkode(QLatin1Char('b')); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TKOVEditSession same;
        EXPECT_EQ(EntriesAdded(same, [&] { c.Same(FObj); }), 0);
        EXPECT_FALSE(same.HasChanges());

        TKOVEditSession other;
        EXPECT_EQ(EntriesAdded(other, [&] { c.Other(FObj); }), 1);
        EXPECT_TRUE(other.HasChanges());
        // Puts the old value back, which the checks after the loop rely on.
        other.Rollback();
    }
    EXPECT_EQ(FObj->nr(), 5);
    EXPECT_EQ(FObj->navn(), QStringLiteral("x"));
}

TEST_F(Q27CorbaObjectTest, TheFirstChangeStaysLoggedWhenTheValueIsWrittenBack)
{
    FObj->Setnr(1);
    TKOVEditSession session;
    session.Start();
    // The three writes go 1 to 2, 2 to 2 and 2 to 1. The property still counts as changed at the
    // end, although its value is the one the session began with.
    FObj->Setnr(2);
    FObj->Setnr(2);
    FObj->Setnr(1);
    session.Stop();
    EXPECT_TRUE(session.IsPropertyChanged(FObj, QStringLiteral("nr")));
    session.Rollback();
    EXPECT_EQ(FObj->nr(), 1);
}

TEST_F(Q27CorbaObjectTest, BooleansAnd64BitIntegersAreNotCompared)
{
    TKOVEditSession flag;
    // Neither property has been written since SetUp made the object, and writing false or 0 must
    // still leave one entry.
    EXPECT_EQ(EntriesAdded(flag, [&] { FObj->Setaktiv(false); }), 1);
    flag.Rollback();
    TKOVEditSession wide;
    EXPECT_EQ(EntriesAdded(wide, [&] { FObj->Setloebenr(0); }), 1);
    wide.Rollback();
}

TEST_F(Q27CorbaObjectTest, OutsideAnEditSessionTheFilterDoesNothing)
{
    const int before = TKOVRealEditSession::EditLogCount();
    FObj->Setnr(FObj->nr());
    FObj->Setnr(9);
    EXPECT_EQ(TKOVRealEditSession::EditLogCount(), before);
    EXPECT_EQ(FObj->nr(), 9);
}

TEST_F(Q27CorbaObjectTest, ClearErrorAndTheCsvHooks)
{
    FObj->SetErrorText(QStringLiteral("nr"), 5, QStringLiteral("fejl"));
    ASSERT_NE(FObj->Error(), nullptr);
    TQ27CorbaObject::ClearError(FObj);
    EXPECT_EQ(FObj->Error(), nullptr);
    // An object whose error is already gone and a null object must both be accepted.
    TQ27CorbaObject::ClearError(FObj);
    TQ27CorbaObject::ClearError(nullptr);
    EXPECT_TRUE(FObj->GetCsvHeader().isEmpty());
    EXPECT_TRUE(FObj->GetCsvLine().isEmpty());
}

} // namespace Q27CorbaObjectTest
