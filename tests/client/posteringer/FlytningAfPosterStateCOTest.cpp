// The move order: its two accounts and their basic-account and sub-account pairs, the check that the
// accounts differ, whether it has been carried out, and the value it sends without converting nulls.

#include <memory>
#include <string>

#include <QObject>
#include <QStringList>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVTime.h"
#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "platform/KOVMessages.h"

namespace FlytningAfPosterStateCOTest {

using namespace statecotests;
using TValue = posteringer::TFlytningAfPosterState;

// A waiting order with all its 26 members. The accounts are given in parts: 1234 and 5 make
// 123405, 1020 and 0 make 102000. The time of the move is filled in although its date is 0, so a
// test can see that the date decides whether the time counts.
const std::string kFlytning
    = R"({"id":"f1","niveau":"K","systemnr":0,"kredsnr":4,"indtastningsnr":7,"kontoGrundFra":1234,)"
      R"("kontoSpecFra":5,"kontoFraTekst":"Foder","kontoGrundTil":1020,"kontoSpecTil":0,"kontoTilTekst":"Korn",)"
      R"("startDato":20250101,"regnskab":true,"okonomiStyring":false,"kontoplan1":true,"kontoplan5":false,)"
      R"("bestilFlyt":true,"bestilUdskrift":false,"alleSpec":true,"flyttetDato":0,"flyttetKlokken":120000,)"
      R"("flyttetOk":"","flyttetAfIni":"","ajourDato":20250105,"ajourKlok":93000,"ajourIni":"AB"})";

// Changes the first occurrence in a copy of the text, so the constant stays as it is. From must
// occur in Text: when find gives npos, replace throws std::out_of_range.
std::string Replaced(std::string Text, const std::string &From, const std::string &To)
{
    Text.replace(Text.find(From), From.size(), To);
    return Text;
}

// A free account number of that value.
std::unique_ptr<TQ27KontoNr> Konto(int Value)
{
    auto konto = std::make_unique<TQ27KontoNr>();
    konto->SetAsInteger(Value);
    return konto;
}

// Takes the value through its JSON text so that the tests can look members up by their wire names.
// The object is returned by value and does not depend on the parsed document.
boost::json::object Sent(TFlytningAfPosterStateCO *Flytning)
{
    return boost::json::parse(Json(Flytning->GetState())).as_object();
}

// Registers the classes before each test, so the registration runs many times in one process.
class FlytningAfPosterStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterPosteringerClasses(); }
};

TEST_F(FlytningAfPosterStateCOTest, AnAccountKeepsItsPairInStep)
{
    TNew<TFlytningAfPosterStateCO> flytning = MakeNew<TFlytningAfPosterStateCO>();
    TChangedProperties view;
    // The view hears only of the change of the first account. It must be detached before the test
    // ends, because it is declared after the order and is therefore destroyed first.
    flytning->AttachView(&view);
    const auto fra = Konto(123405);
    flytning->SetKontonummerFra(fra.get());
    flytning->DetachView(&view);
    // The last two digits are the sub-account: 123405 splits into 1234 and 5. Setting the account
    // updates both parts and tells the views of all three properties.
    EXPECT_EQ(flytning->KontonummerFra()->AsInteger(), 123405);
    EXPECT_EQ(flytning->KontoGrundFra(), 1234);
    EXPECT_EQ(flytning->KontoSpecFra(), 5);
    EXPECT_TRUE(view.Names.contains(QStringLiteral("KontonummerFra")));
    EXPECT_TRUE(view.Names.contains(QStringLiteral("KontoGrundFra")));
    EXPECT_TRUE(view.Names.contains(QStringLiteral("KontoSpecFra")));

    // The empty account splits as the division does: 0 and -1.
    const auto tom = Konto(TQ27KontoNr::NullValue);
    // Integer division rounds towards zero and the remainder keeps the sign, which is why the
    // basic account is 0 and not -1.
    flytning->SetKontonummerTil(tom.get());
    EXPECT_EQ(flytning->KontoGrundTil(), 0);
    EXPECT_EQ(flytning->KontoSpecTil(), -1);

    // The accounts decide what goes, not a pair written alone.
    flytning->SetKontoGrundFra(9999);
    const boost::json::object sent = Sent(flytning.get());
    EXPECT_EQ(sent.at("kontoGrundFra").as_int64(), 1234);
    EXPECT_EQ(sent.at("kontoSpecFra").as_int64(), 5);
    EXPECT_EQ(sent.at("kontoGrundTil").as_int64(), 0);
    EXPECT_EQ(sent.at("kontoSpecTil").as_int64(), -1);
}

// The whole account numbers are compared. Two empty accounts are equal and fail like any other
// equal pair, while a difference of one in the sub-account is enough to pass.
TEST_F(FlytningAfPosterStateCOTest, TheTwoAccountsMustDiffer)
{
    const struct
    {
        const char *Navn;
        int Fra, Til;
        bool Gyldig;
    } cases[] = {
        {"the same account", 123405, 123405, false},
        {"both empty", TQ27KontoNr::NullValue, TQ27KontoNr::NullValue, false},
        {"another sub-account", 123405, 123406, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TNew<TFlytningAfPosterStateCO> flytning = MakeNew<TFlytningAfPosterStateCO>();
        const auto fra = Konto(c.Fra);
        const auto til = Konto(c.Til);
        flytning->SetKontonummerFra(fra.get());
        flytning->SetKontonummerTil(til.get());
        EXPECT_EQ(flytning->Validate(), c.Gyldig);
        // A valid order has no error to look into, so the rest of the loop is for the rejected
        // pairs.
        if (c.Gyldig)
            continue;
        ASSERT_NE(flytning->Error(), nullptr);
        EXPECT_EQ(flytning->Error()->Code(), TFlytningAfPosterStateCO::ErrSammeKonto);
        // The error is tied to the source account, although either account could be changed to
        // mend it. Its additional text is that account as the user sees it, in a list of one.
        EXPECT_EQ(flytning->Error()->PropertyName(), QStringLiteral("KontonummerFra"));
        ASSERT_NE(flytning->Error()->AdditionalText(), nullptr);
        EXPECT_EQ(*flytning->Error()->AdditionalText(), QStringList({fra->AsString()}));
    }
}

// Nulls go out as they are: the entry number is sent as NullInt, not as 0 or -1 as a posting's
// empty numbers can be. The temporary id is sent too, so an order can go to the server before it
// has a permanent one.
TEST_F(FlytningAfPosterStateCOTest, ANewOrderSendsTheNullEntryNumber)
{
    TNew<TFlytningAfPosterStateCO> flytning = MakeNew<TFlytningAfPosterStateCO>();
    const boost::json::object sent = Sent(flytning.get());
    EXPECT_EQ(sent.at("indtastningsnr").as_int64(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(sent.at("flyttetOk").as_string(), "");
    EXPECT_EQ(sent.at("id").as_string(), flytning->ObjectID().toStdString());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(flytning->ObjectID()));
    // Matches the number of members in kFlytning, so a new order leaves no member out for being
    // empty.
    EXPECT_EQ(sent.size(), 26u);
}

TEST_F(FlytningAfPosterStateCOTest, LoadingJoinsThePairsAndKnowsACarriedOutOrder)
{
    TLoose<TFlytningAfPosterStateCO> venter = Loaded<TFlytningAfPosterStateCO>(FromJson<TValue>(kFlytning));
    EXPECT_EQ(venter->KontonummerFra()->AsInteger(), 123405);
    // 1020 and 0 join to 1020 * 100 + 0 = 102000.
    EXPECT_EQ(venter->KontonummerTil()->AsInteger(), 102000);
    EXPECT_EQ(venter->niveau(), u'K');
    EXPECT_EQ(venter->Indtastningsnr(), 7);
    EXPECT_EQ(venter->startDato()->AsInteger(), 20250101);
    EXPECT_EQ(venter->AjourKlok()->AsInteger(), 93000);
    // A waiting order has no time of its move.
    EXPECT_FALSE(venter->ErFlyttet());
    // The value said 120000, but the date is 0, so the load puts the time back to its initial
    // value.
    EXPECT_EQ(venter->FlyttetKlokken()->AsInteger(), TKOVTime::InitialValue());

    // Only the date differs from the order above, and flyttetOk is still empty. It is therefore
    // the date that makes the order count as carried out and lets the time 120000 stand.
    TLoose<TFlytningAfPosterStateCO> flyttet = Loaded<TFlytningAfPosterStateCO>(
        FromJson<TValue>(Replaced(kFlytning, R"("flyttetDato":0)", R"("flyttetDato":20250107)")));
    EXPECT_TRUE(flyttet->ErFlyttet());
    EXPECT_EQ(flyttet->FlyttetKlokken()->AsInteger(), 120000);
    // The round trip uses the carried-out order, since loading a waiting one gives up the time and
    // the text could not be expected to come back unchanged.
    EXPECT_EQ(Saved<TValue>(flyttet.get()), Replaced(kFlytning, R"("flyttetDato":0)", R"("flyttetDato":20250107)"));

    ExpectEmptyIdChangesOnlyTheId<TFlytningAfPosterStateCO, TValue>(kFlytning);
}

TEST_F(FlytningAfPosterStateCOTest, ALoadTellsTheViewsOfItsDatesTimesAndAccountsInPropertyOrder)
{
    TNew<TFlytningAfPosterStateCO> flytning = MakeNew<TFlytningAfPosterStateCO>();
    TChangedProperties view;
    // Attached after the order is made, so the list holds what the load reports and nothing from
    // the creation.
    flytning->AttachView(&view);
    Load(flytning.get(), FromJson<TValue>(kFlytning));
    flytning->DetachView(&view);
    // The lists are compared with order and repeats. FlyttetKlokken is expected twice, once in its
    // place and again after the accounts; the order loaded is a waiting one, whose time ends at
    // the initial value.
    EXPECT_EQ(view.Names,
        QStringList({QStringLiteral("AjourDato"), QStringLiteral("AjourKlok"), QStringLiteral("FlyttetDato"),
            QStringLiteral("FlyttetKlokken"), QStringLiteral("startDato"), QStringLiteral("KontonummerFra"),
            QStringLiteral("KontonummerTil"), QStringLiteral("FlyttetKlokken")}));
}

TEST_F(FlytningAfPosterStateCOTest, AssignCopiesAnotherOrderOnly)
{
    TLoose<TFlytningAfPosterStateCO> kilde = Loaded<TFlytningAfPosterStateCO>(FromJson<TValue>(kFlytning));
    TNew<TFlytningAfPosterStateCO> flytning = MakeNew<TFlytningAfPosterStateCO>();
    const QString id = flytning->ObjectID();

    TNew<TPosteringStateCO> andet = MakeNew<TPosteringStateCO>();
    // An object of another class and a null pointer are both ignored. They are tried while the
    // order is still new, so the null entry number shows that nothing was copied.
    flytning->Assign(andet.get());
    flytning->Assign(nullptr);
    EXPECT_EQ(flytning->Indtastningsnr(), TQ27CorbaObject::NullInt);

    flytning->Assign(kilde.get());
    // The copy keeps its own id and remains a separate order.
    EXPECT_EQ(flytning->ObjectID(), id);
    EXPECT_EQ(flytning->Indtastningsnr(), 7);
    // The account is right straight after Assign, with no reload in between, and the part checked
    // next has come along with it.
    EXPECT_EQ(flytning->KontonummerFra()->AsInteger(), 123405);
    EXPECT_EQ(flytning->KontoGrundTil(), 1020);
    EXPECT_EQ(flytning->AjourDato()->AsInteger(), 20250105);
    EXPECT_TRUE(flytning->alleSpec());
    EXPECT_EQ(flytning->AjourIni(), QStringLiteral("AB"));
}

} // namespace FlytningAfPosterStateCOTest
