// The rows of a monthly distribution: shown figures of 0 that load as empty and go back as 0, the closing
// part and the balance row only while their text is white, the data replication the screen sets, and the
// counter account whose parts follow the account number picked.

#include <memory>
#include <string>

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingModKontoStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingSaldoStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingslinieStateCO.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"

namespace BudgetFordelingCOTest {

using namespace statecotests;
using TLinie = budget::TBudgetMaanedsfordelingslinieState;
using TSaldo = budget::TBudgetMaanedsfordelingSaldoState;
using TModKonto = budget::TBudgetMaanedsfordelingModKontoState;

// The tests compare with EXPECT_EQ, so this null has to be a number that equals itself; a NaN
// would fail even against itself.
constexpr double Tom = TQ27CorbaObject::NullFloat;

// Returned by value, so the object outlives the temporary that parse makes. Text whose top level
// is not an object throws and fails the test.
boost::json::object SentMembers(const std::string &Text)
{
    return boost::json::parse(Text).as_object();
}

class BudgetFordelingCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBudgetClasses(); }
};

// A shown quantity or amount of 0 turns empty only while its correction is 0 too: quantity 0 with
// correction 2 stays 0. Prices differ: visPrisIntern stays empty despite both corrections given
// here, and the closing price keeps its 0 for a quantity correction but not for an amount
// correction. Closing figures also need white text, 16777215; in black or red even an uncorrected
// 0 stays.
TEST_F(BudgetFordelingCOTest, AMonthRowShowsAZeroWithoutCorrectionEmpty)
{
    const struct
    {
        const char *Navn;
        std::string Json; // the figures of the row; every other member 0
        const char *Egenskab;
        double Vist;
    } cases[] = {
        {"quantity and its correction 0", R"({"id":"m1","korKvantum1Intern":0})", "visKvantum1Ekstern", Tom},
        {"quantity 0 with a correction", R"({"id":"m1","korKvantum1Ekstern":2})", "visKvantum1Ekstern", 0.0},
        {"a price 0 with a correction", R"({"id":"m1","korKvantum1Intern":2,"korBelobIntern":3})", "visPrisIntern",
            Tom},
        {"adjusting amount 0", R"({"id":"m1"})", "visBelobEfterpost", Tom},
        {"adjusting amount 0 with a correction", R"({"id":"m1","korBelobEfterpost":-1})", "visBelobEfterpost", 0.0},
        {"a figure not 0", R"({"id":"m1","visBelobEkstern":12.5})", "visBelobEkstern", 12.5},
        {"closing zeros in white", R"({"id":"m1","forgrundsfarveRGBUltimo":16777215})", "visBelobUltimo", Tom},
        {"closing zeros in black", R"({"id":"m1","forgrundsfarveRGBUltimo":0})", "visBelobUltimo", 0.0},
        {"closing zeros in red", R"({"id":"m1","forgrundsfarveRGBUltimo":16711680})", "visKvantum1Ultimo", 0.0},
        {"closing price with a quantity correction",
            R"({"id":"m1","forgrundsfarveRGBUltimo":16777215,)"
            R"("korKvantum1Ultimo":4})",
            "visPrisUltimo", 0.0},
        {"closing price with an amount correction",
            R"({"id":"m1","forgrundsfarveRGBUltimo":16777215,)"
            R"("korBelobUltimo":4})",
            "visPrisUltimo", Tom},
        {"an uncorrected figure stays", R"({"id":"m1"})", "oprKvantum1Ekstern", 0.0},
        {"a correction stays", R"({"id":"m1"})", "korBelobIntern", 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        const auto linie = Loaded<TBudgetMaanedsfordelingslinieStateCO>(FromJson<TLinie>(c.Json));
        EXPECT_EQ(linie->GetPropertyByName(QString::fromLatin1(c.Egenskab)).toDouble(), c.Vist);
    }
}

// A load turns the 0 into the null and a save sends the null as 0, but the object itself must keep
// the null, or the row would show 0 after its first save.
TEST_F(BudgetFordelingCOTest, AnEmptyShownFigureIsSentAsZeroAndStaysEmpty)
{
    const auto linie = Loaded<TBudgetMaanedsfordelingslinieStateCO>(
        FromJson<TLinie>(R"({"id":"m1","visBelobIntern":7,"forgrundsfarveRGBUltimo":16777215})"));
    ASSERT_EQ(linie->visPrisEkstern(), Tom);
    const boost::json::object sent = SentMembers(Saved<TLinie>(linie.get()));
    // to_number accepts the figure whether the parser stored it as an integer or as a floating
    // number; as_double would throw for an integer.
    for (const char *key : {"visKvantum1Ekstern", "visPrisEkstern", "visBelobUltimo", "visPrisUltimo"})
        EXPECT_EQ(sent.at(key).to_number<double>(), 0.0) << key;
    EXPECT_EQ(sent.at("visBelobIntern").to_number<double>(), 7.0);
    // Has to come after the save, the step that could have written the 0 back into the object.
    EXPECT_EQ(linie->visPrisEkstern(), Tom);
    EXPECT_EQ(linie->visBelobUltimo(), Tom);
}

TEST_F(BudgetFordelingCOTest, TheDataReplicationIsResetByEveryLoadCopyAndNewRow)
{
    const std::shared_ptr<TLinie> value = FromJson<TLinie>(R"({"id":"m1","maanedTekst":"Januar"})");
    // Gives both counters values other than 0, and different ones. It is called again before each
    // action to be tested, because the action before has already reset them.
    const auto replikeret = [](TBudgetMaanedsfordelingslinieStateCO *Linie) {
        Linie->SetdataReplicationIntern(3);
        Linie->SetdataReplicationEfterpost(4);
    };
    const auto nulstillet = [](const TBudgetMaanedsfordelingslinieStateCO *Linie) {
        return Linie->dataReplicationIntern() == 0 && Linie->dataReplicationEfterpost() == 0;
    };

    const auto linie = Loaded<TBudgetMaanedsfordelingslinieStateCO>(value);
    replikeret(linie.get());
    Load(linie.get(), value);
    EXPECT_TRUE(nulstillet(linie.get())) << "load";
    replikeret(linie.get());
    Saved<TLinie>(linie.get());
    EXPECT_TRUE(nulstillet(linie.get())) << "send";

    auto kopi = MakeNew<TBudgetMaanedsfordelingslinieStateCO>();
    EXPECT_TRUE(nulstillet(kopi.get())) << "new row";
    replikeret(kopi.get());
    // The target holds 3 and 4 at this point, so a copy that passed over the counters would leave
    // them standing.
    kopi->Assign(linie.get());
    EXPECT_TRUE(nulstillet(kopi.get())) << "copy";
    EXPECT_EQ(kopi->maanedTekst(), QStringLiteral("Januar"));

    // Written straight into the field: the views hear nothing.
    TChangedProperties view;
    kopi->AttachView(&view);
    replikeret(kopi.get());
    // The view is declared after kopi and so is destroyed before it; detaching keeps kopi from
    // holding a pointer to a dead view.
    kopi->DetachView(&view);
    EXPECT_TRUE(view.Names.isEmpty());
}

// The correction plays no part here: with korSaldoPris 2 a white 0 is still empty, whereas a
// quantity correction keeps the closing price of a month row at 0. White empties zeros only, so
// 3.5 stays 3.5.
TEST_F(BudgetFordelingCOTest, ABalanceRowIsEmptyOnlyInWhite)
{
    const struct
    {
        const char *Navn;
        std::string Json;
        double Vist;
    } cases[] = {
        {"zeros in white", R"({"id":"s1","forgrundsfarveRGB":16777215,"korSaldoPris":2})", Tom},
        {"zeros in black", R"({"id":"s1","forgrundsfarveRGB":0})", 0.0},
        {"a price in white", R"({"id":"s1","forgrundsfarveRGB":16777215,"visSaldoPris":3.5})", 3.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        const auto saldo = Loaded<TBudgetMaanedsfordelingSaldoStateCO>(FromJson<TSaldo>(c.Json));
        EXPECT_EQ(saldo->visSaldoPris(), c.Vist);
        EXPECT_EQ(saldo->oprSaldoPris(), 0.0) << "an uncorrected figure stays";
        EXPECT_EQ(
            SentMembers(Saved<TSaldo>(saldo.get())).at("visSaldoPris").to_number<double>(), c.Vist == Tom ? 0 : c.Vist);
    }
}

// The account is kontoGrund * 100 + kontoSpec, so 1234 and 5 give 123405. A kontoGrund of -1 gives
// the empty account even though kontoSpec is 7, while 0 and 0 give account 0, which is not empty.
TEST_F(BudgetFordelingCOTest, TheCounterAccountIsMadeFromItsParts)
{
    const struct
    {
        const char *Navn;
        std::string Json;
        int Konto;
    } cases[] = {
        {"1234 05", R"({"id":"k1","kontoGrund":1234,"kontoSpec":5})", 123405},
        {"no basic account", R"({"id":"k1","kontoGrund":-1,"kontoSpec":7})", TQ27KontoNr::NullValue},
        {"0000 00", R"({"id":"k1"})", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        const auto modKonto = Loaded<TBudgetMaanedsfordelingModKontoStateCO>(FromJson<TModKonto>(c.Json));
        EXPECT_EQ(modKonto->konto()->AsInteger(), c.Konto);
        auto kopi = MakeNew<TBudgetMaanedsfordelingModKontoStateCO>();
        kopi->Assign(modKonto.get());
        EXPECT_EQ(kopi->konto()->AsInteger(), c.Konto) << "after Assign";
    }
}

TEST_F(BudgetFordelingCOTest, ANewCounterAccountIsSentAtTheFirstSave)
{
    const auto modKonto = Loaded<TBudgetMaanedsfordelingModKontoStateCO>(
        FromJson<TModKonto>(R"({"id":"k1","kontoGrund":1100,"kontoSpec":5,"kontoTekst":"Løn"})"));
    TQ27KontoNr ny;
    ny.SetAsInteger(120000);
    // The save splits 120000 into 1200 and 0, which replace the loaded 1100 and 5. The text is not
    // derived from the account and goes back as it was loaded.
    modKonto->Setkonto(&ny);
    boost::json::object sent = SentMembers(Saved<TModKonto>(modKonto.get()));
    EXPECT_EQ(sent.at("kontoGrund").as_int64(), 1200);
    EXPECT_EQ(sent.at("kontoSpec").as_int64(), 0);
    EXPECT_EQ(sent.at("kontoTekst").as_string(), "Løn");

    ny.SetAsInteger(TQ27KontoNr::NullValue);
    modKonto->Setkonto(&ny);
    // An empty account sends -1 in both parts, and a kontoGrund of -1 is what a load reads as
    // empty again.
    sent = SentMembers(Saved<TModKonto>(modKonto.get()));
    EXPECT_EQ(sent.at("kontoGrund").as_int64(), -1);
    EXPECT_EQ(sent.at("kontoSpec").as_int64(), -1);
}

// 12345 * 100 + 0 = 1234500 has seven digits and is refused. The account is composed after the
// plain members are taken over, so the exception leaves the object partly loaded: oprSum is
// already 4 while the account is still 0.
TEST_F(BudgetFordelingCOTest, ACounterAccountOutOfRangeFailsTheLoadAfterTheMembers)
{
    // Made before the load and outside the try, so the object is still there to be examined after
    // the exception.
    const auto modKonto = MakeLoose<TBudgetMaanedsfordelingModKontoStateCO>();
    try {
        Load(modKonto.get(), FromJson<TModKonto>(R"({"id":"k1","kontoGrund":12345,"kontoSpec":0,"oprSum":4})"));
        FAIL() << "loaded";
    } catch (const EKOVInvalidValue &E) {
        EXPECT_EQ(E.Code, TQ27KontoNr::ErrorCode);
    }
    EXPECT_EQ(modKonto->oprSum(), 4.0);
    EXPECT_EQ(modKonto->konto()->AsInteger(), 0);
}

} // namespace BudgetFordelingCOTest
