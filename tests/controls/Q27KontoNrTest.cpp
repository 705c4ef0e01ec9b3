// The account number: its forms, typed texts, range, and the program-wide switches.

#include <functional>

#include <QLineEdit>

#include <gtest/gtest.h>

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVForm.h"

// Qt's class name of a class in a named namespace carries that namespace, and screens are told apart by
// their class names: the Qt classes stay in the anonymous namespace.
namespace {

// Q_OBJECT gives the form a class name of its own in the meta-object; without it the form would
// report the name of its base class and could not be recognised as the chart of accounts.
class TfrmKontokort : public TKOVForm
{
    Q_OBJECT
};

} // namespace

namespace Q27KontoNrTest {

// The two switches are program-wide: every test leaves them as the program starts.
class Q27KontoNrTest : public ::testing::Test
{
protected:
    // Being in the destructor, the reset also runs after a failed ASSERT has cut a test short.
    ~Q27KontoNrTest() override
    {
        TQ27KontoNr::SetIgnorerValidering(false);
        TQ27KontoNr::SetVisKonto799965(false);
    }
};

// The message of the account-number error that Action raises; empty when it raises none.
QString InvalidMessage(const std::function<void()> &Action)
{
    // Only the account-number error is turned into text; any other exception passes on and fails
    // the test.
    try {
        Action();
    } catch (const EKOVInvalidValue &E) {
        EXPECT_EQ(E.Code, TQ27KontoNr::ErrorCode);
        return E.Message();
    }
    return QString();
}

TEST_F(Q27KontoNrTest, FormsOfTheValue)
{
    struct TCase
    {
        int Value;
        bool AutoFill;
        const char *String;
        const char *Presentation;
    };
    // Filling adds zeros on the left up to six digits, so 5 becomes "000005". The blank goes
    // before the last two digits, as in "100 05", and is left out when nothing would stand before
    // it. Both -1 and 799965 give empty texts.
    const TCase cases[] = {
        {10005, true, "010005", "0100 05"},
        {10005, false, "10005", "100 05"},
        {5, false, "5", "5"},
        {5, true, "000005", "0000 05"},
        {0, true, "000000", "0000 00"},
        {999999, true, "999999", "9999 99"},
        {-1, true, "", ""},
        {-1, false, "", ""},
        {799965, true, "", ""},
    };
    for (const TCase &c : cases) {
        TQ27KontoNr konto;
        konto.SetautoFill(c.AutoFill);
        konto.SetAsInteger(c.Value);
        EXPECT_EQ(konto.AsString(), QString::fromLatin1(c.String)) << c.Value;
        EXPECT_EQ(konto.AsPresentation(), QString::fromLatin1(c.Presentation)) << c.Value;
        // The variant carries the number itself, so 799965 and -1 can still be told apart although
        // their texts are equal.
        EXPECT_EQ(konto.AsVariant(), QVariant(c.Value));
    }

    TQ27KontoNr konto;
    // A new object holds 0, not the null value, and still counts as empty.
    EXPECT_EQ(konto.AsInteger(), 0);
    EXPECT_TRUE(konto.validerKontonummer());
    EXPECT_TRUE(konto.autoFill());
    EXPECT_TRUE(konto.IsEmpty());
    // The two parts combine as 100 * 100 + 5 = 10005, and the getters split the number the same
    // way.
    konto.SetKonto(100, 5);
    EXPECT_EQ(konto.AsInteger(), 10005);
    EXPECT_EQ(konto.GetGrundkonto(), 100);
    EXPECT_EQ(konto.GetSpecifikation(), 5);
    EXPECT_FALSE(konto.IsEmpty());
    // An invalid variant means no account. Both parts then report -1, which plain division of the
    // stored value would not give.
    konto.SetAsVariant(QVariant());
    EXPECT_EQ(konto.GetGrundkonto(), -1);
    EXPECT_EQ(konto.GetSpecifikation(), -1);

    // The switch applies to the whole program and makes the otherwise hidden account visible.
    TQ27KontoNr::SetVisKonto799965(true);
    konto.SetAsInteger(799965);
    EXPECT_EQ(konto.AsPresentation(), QStringLiteral("7999 65"));
}

TEST_F(Q27KontoNrTest, TypedTexts)
{
    struct TCase
    {
        const char *Text;
        bool Valider;
        bool AutoFill;
        int Stored;
        const char *Error;
    };
    // With filling, "0100" gets two zeros on the right and is stored as 10000; without it, four
    // digits are refused. Blanks alone mean no account, -1. With validation off, "10005" is read
    // as a number, but the range still applies, so "1000000" is refused.
    const TCase cases[] = {
        {"0100", true, true, 10000, ""},
        {"0100 05", true, true, 10005, ""},
        {"010005", true, true, 10005, ""},
        {"0100  ", true, true, 10000, ""},
        {"   ", true, true, -1, ""},
        {"10005", true, true, 1234, "Ugyldigt kontonummer"},
        {"12a456", true, true, 1234, "Ulovligt kontonummer"},
        {"0100", true, false, 1234, "Ugyldigt kontonummer"},
        {"10005", false, true, 10005, ""},
        {"1000000", false, true, 1234, "Ugyldigt kontonummer"},
        // Not validated as text, then no integer: the range check refuses it.
        {"12a456", false, true, 1234, "Ugyldigt kontonummer"},
    };
    for (const TCase &c : cases) {
        TQ27KontoNr konto;
        konto.SetvaliderKontonummer(c.Valider);
        konto.SetautoFill(c.AutoFill);
        // The starting value shows whether a refused text left the account alone: those cases must
        // end at 1234.
        konto.SetAsInteger(1234);
        EXPECT_EQ(InvalidMessage([&] { konto.SetAsString(QString::fromLatin1(c.Text)); }), QString::fromLatin1(c.Error))
            << c.Text;
        EXPECT_EQ(konto.AsInteger(), c.Stored) << c.Text;
    }
}

TEST_F(Q27KontoNrTest, RangeAndAssign)
{
    TQ27KontoNr konto;
    // These are the nearest values outside the range, which runs from -1 for no account to 999999.
    // A refused number leaves the old value in place.
    for (int value : {1000000, -2}) {
        EXPECT_EQ(InvalidMessage([&] { konto.SetAsInteger(value); }), QStringLiteral("Ugyldigt kontonummer"));
        EXPECT_EQ(konto.AsInteger(), 0);
    }
    konto.SetAsInteger(-1);
    EXPECT_EQ(konto.AsInteger(), -1);

    TQ27KontoNr other;
    other.SetAsInteger(20010);
    konto.Assign(&other);
    EXPECT_EQ(konto.AsInteger(), 20010);
}

TEST_F(Q27KontoNrTest, SuspendedValidationSparesOnlyThePickerAndTheChartOfAccounts)
{
    TKOVForm picker;
    TKOVForm otherForm;
    TfrmKontokort kontokort;
    // Each account is given an edit, and the form holding that edit decides whether suspension
    // applies to it.
    auto *pickerEdit = new QLineEdit(&picker);
    auto *otherEdit = new QLineEdit(&otherForm);
    auto *kontokortEdit = new QLineEdit(&kontokort);
    TQ27KontoNr inPicker(pickerEdit);
    TQ27KontoNr inOther(otherEdit);
    TQ27KontoNr inKontokort(kontokortEdit);
    TQ27KontoNr withoutForm;

    TQ27KontoNr::SetIgnorerValidering(true, &picker);
    EXPECT_TRUE(TQ27KontoNr::GetIgnorerValidering());
    inOther.SetAsString(QStringLiteral("010005"));
    withoutForm.SetAsString(QStringLiteral("010005"));
    // While validation is suspended, a text set outside the exempt forms is dropped without an
    // error, so the value stays 0. An account without a form is treated the same way.
    EXPECT_EQ(inOther.AsInteger(), 0);
    EXPECT_EQ(withoutForm.AsInteger(), 0);
    // Out of range is not checked either.
    inOther.SetAsInteger(1000000);
    // Numbers behave differently from texts here: they are stored, even outside the range.
    EXPECT_EQ(inOther.AsInteger(), 1000000);

    inPicker.SetAsString(QStringLiteral("010005"));
    EXPECT_EQ(inPicker.AsInteger(), 10005);
    // The form named when suspending keeps working as usual, with refusal of bad texts included.
    EXPECT_FALSE(InvalidMessage([&] { inPicker.SetAsString(QStringLiteral("12a456")); }).isEmpty());
    // This form was never passed to SetIgnorerValidering; it is exempt because of its class name.
    inKontokort.SetAsString(QStringLiteral("0200"));
    EXPECT_EQ(inKontokort.AsInteger(), 20000);

    TQ27KontoNr::SetIgnorerValidering(false);
    inOther.SetAsString(QStringLiteral("010005"));
    EXPECT_EQ(inOther.AsInteger(), 10005);
}

TEST_F(Q27KontoNrTest, TheClassIsFoundByItsName)
{
    const TKOVClass *cls = GetClass(u"TQ27KontoNr");
    ASSERT_EQ(cls, TQ27KontoNr::StaticClass());
    // CreateEmbedded hands the new object to the caller, and the smart pointer deletes it. Its 0
    // reads "000000" because filling is on from the start.
    std::unique_ptr<TKOVEmbeddedClass> value(TKOVEmbeddedClass::CreateEmbedded(cls, nullptr, nullptr, QString()));
    EXPECT_EQ(value->AsString(), QStringLiteral("000000"));
    ASSERT_NE(cls->FindProperty(QStringLiteral("validerKontonummer")), nullptr);
    ASSERT_NE(cls->FindProperty(QStringLiteral("autoFill")), nullptr);
}

} // namespace Q27KontoNrTest

#include "Q27KontoNrTest.moc"
