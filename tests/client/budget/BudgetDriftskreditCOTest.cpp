// The operating credit's client objects: the months as objects beside their values, refreshed in place when
// read again, the server's empty values kept, the quarters never sent, and Assign from its own class only.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/businessclasses/DriftskreditStateCO.h"

namespace BudgetDriftskreditCOTest {

using namespace statecotests;
using budget::TDriftskreditState;

// Kredit writes these sentinels as -2147483647 and -1e125. The checks expect them back unchanged,
// so a loader that turned an empty year or balance into 0 would fail.
constexpr int kNull = TQ27CorbaObject::NullInt;
constexpr double kNullFloat = TQ27CorbaObject::NullFloat;

class BudgetDriftskreditCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBudgetClasses(); }
};

// Column 2 with an empty opening balance, January's draw and February without figures; one quarter.
std::string Kredit(const std::string &Id, double JanuarSaldo)
{
    // std::to_string writes six decimals, so -100.5 goes out as -100.500000 and reads back as the
    // same number. Two calls with one Id differ in January's balance alone, which is what the
    // refresh test needs.
    return R"({"id":")" + Id
        + R"(","kolonneNr":2,"alternativ":"Alt 1","sted":"Alle steder","periode":"jan 27-dec 27",)"
          R"("overskrift":"Budget 2027","primoSaldo":-1e125,"maxTraek":500,"mindsteTraek":-120.5,)"
          R"("stoersteTraek":-480,"gnsTraek":-300.25,"yMin":-600,"yMax":100,"maanedstal":[)"
          R"({"id":"M1","aar":2027,"maaned":1,"saldo":)"
        + std::to_string(JanuarSaldo)
        + R"(,"maxTraek":500},{"id":"M2","aar":-2147483647,"maaned":2,"saldo":-1e125,"maxTraek":500}],)"
          R"("kvartalstal":[{"id":"Q1","periode":"1. kvt","maxTraek":1,"mindsteTraek":2,"stoersteTraek":3,)"
          R"("gnsTraek":4}]})";
}

TDriftskreditMaanedStateCO *Maaned(const TDriftskreditStateCO &Kredit, int I)
{
    // The cast and the index are both unchecked. Assert the list's count before calling this.
    return static_cast<TDriftskreditMaanedStateCO *>(Kredit.maanedstalList()->Objects(I));
}

TEST_F(BudgetDriftskreditCOTest, TheMonthsAreObjectsAndEmptyValuesStay)
{
    auto kredit = Loaded<TDriftskreditStateCO>(FromJson<TDriftskreditState>(Kredit("D1", -100.5)));
    EXPECT_EQ(kredit->kolonneNr(), 2);
    EXPECT_EQ(kredit->overskrift(), QStringLiteral("Budget 2027"));
    EXPECT_EQ(kredit->primoSaldo(), kNullFloat) << "an empty balance is no balance of 0";
    ASSERT_EQ(kredit->maanedstalList()->Count(), 2);
    EXPECT_EQ(Maaned(*kredit, 0)->saldo(), -100.5);
    EXPECT_EQ(Maaned(*kredit, 1)->aar(), kNull);
    EXPECT_EQ(Maaned(*kredit, 1)->saldo(), kNullFloat);

    // Read again, the same months are refreshed, not made twice.
    TDriftskreditMaanedStateCO *januar = Maaned(*kredit, 0);
    // The second record repeats the ids D1, M1 and M2. January must therefore stay at the same
    // address while its balance goes from -100.5 to -250.
    Load(kredit.get(), FromJson<TDriftskreditState>(Kredit("D1", -250)));
    ASSERT_EQ(kredit->maanedstalList()->Count(), 2);
    EXPECT_EQ(Maaned(*kredit, 0), januar);
    EXPECT_EQ(januar->saldo(), -250);

    // Sent: every member as held, the months as values, no quarters.
    kredit->RunCopyState(true);
    const auto sendt = kredit->StateAs<TDriftskreditState>();
    // The object lets go of its value here, and sendt is read afterwards, so sendt has to hold the
    // value on its own.
    kredit->SetState(nullptr);
    ASSERT_NE(sendt, nullptr);
    EXPECT_EQ(sendt->id(), QStringLiteral("D1"));
    EXPECT_EQ(sendt->primoSaldo(), kNullFloat);
    ASSERT_EQ(sendt->maanedstal().size(), 2);
    EXPECT_EQ(sendt->maanedstal().at(0)->saldo(), -250);
    EXPECT_EQ(sendt->maanedstal().at(1)->aar(), kNull);
    // The record loaded carried quarter Q1, so an empty list here shows that the copy towards the
    // server left it out, not that there was none.
    EXPECT_TRUE(sendt->kvartalstal().isEmpty());
}

TEST_F(BudgetDriftskreditCOTest, AValueWithoutIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TDriftskreditStateCO, TDriftskreditState>(Kredit("D1", -100.5));
    ExpectEmptyIdChangesOnlyTheId<TDriftskreditMaanedStateCO, budget::TDriftskreditMaanedState>(
        R"({"id":"M1","aar":2027,"maaned":1,"saldo":-1e125,"maxTraek":500})");
}

TEST_F(BudgetDriftskreditCOTest, AssignTakesOnlyAnOperatingCredit)
{
    auto kilde = Loaded<TDriftskreditStateCO>(FromJson<TDriftskreditState>(Kredit("D1", -100.5)));
    auto kopi = MakeNew<TDriftskreditStateCO>();
    auto andet = MakeNew<TDriftskreditMaanedStateCO>();
    // A month object is the wrong class for a credit. The call must neither throw nor change
    // anything: kopi keeps its empty heading and its empty month list.
    kopi->Assign(andet.get());
    EXPECT_EQ(kopi->overskrift(), QString());
    EXPECT_EQ(kopi->maanedstalList()->Count(), 0);

    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->overskrift(), QStringLiteral("Budget 2027"));
    EXPECT_EQ(kopi->primoSaldo(), kNullFloat);
    ASSERT_EQ(kopi->maanedstalList()->Count(), 2);
    // Both lists hold the same month objects after Assign. A change to a month through kopi is
    // therefore seen through kilde too.
    EXPECT_EQ(kopi->maanedstalList()->Objects(0), kilde->maanedstalList()->Objects(0));
    EXPECT_EQ(kopi->maanedstal().size(), 2);
}

} // namespace BudgetDriftskreditCOTest
