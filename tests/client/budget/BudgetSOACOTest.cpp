// The client objects of the calculations the specialist modules deliver: each level's nested values as
// objects the parent owns, refreshed in place, the user's marks cleared by a read, the values sent back as
// received, and a nested value that cannot be read leaving its list empty.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTime.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/businessclasses/SOAFagmodulStateCO.h"
#include "modules/budget/businessclasses/SOAKalkuleLinieStateCO.h"
#include "modules/budget/businessclasses/SOAKalkuleStateCO.h"

namespace BudgetSOACOTest {

using namespace statecotests;
using budget::TSOAFagmodulState;

// Stands for no amount, written as -1e125 in the texts below. Exact comparison works because the
// marker is passed on unchanged, with no arithmetic that could round it.
constexpr double kNullFloat = TQ27CorbaObject::NullFloat;

// Registration runs again before each test, so RegisterBudgetClasses has to bear being called
// repeatedly in one run.
class BudgetSOACOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBudgetClasses(); }
};

// A delivery of two calculations; the first has a line with one price without an amount.
std::string Levering(const std::string &Kalkuler)
{
    // Kalkuler goes into the array as it is, so several calculations must come joined by commas.
    // The doubled backslash in bemerkning is JSON's escape for a single one.
    return R"({"id":"FM1","fagomraade":7,"faggren":"Kvæg","navn":"Malkekøer","center":"Centret","fagKredsnr":31,)"
           R"("fagKonsulent":"KJ","seNr":12345678,"chrNr":4711,"periodeFra":20270101,"periodeTil":20271231,)"
           R"("stedNr":1,"sted":"Hjemmet","alternativNr":2,"alternativ":"Alt","bemerkning":"{\\rtf1 x}",)"
           R"("maaOverfoeres":true,"maaSlettes":false,"modtagetDato":20270315,"modtagetKlok":143005,)"
           R"("overfoertDato":0,"overfoertKlok":0,"kalkuler":[)"
        + Kalkuler + "]}";
}

std::string Kalkule(const std::string &Id, int HoestAar)
{
    // Id and HoestAar vary, while the nested line and price keep the ids L1 and P1 whichever
    // calculation is built. Id is put in without escaping.
    return R"({"id":")" + Id + R"(","hoestAar":)" + std::to_string(HoestAar)
        + R"(,"prodgren":110,"prodgrenTekst":"Køer Ω","produktionsOmfang":120.5,"kalkuleperiodeFra":20270101,)"
          R"("kalkuleperiodeTil":20271231,"afgiver":3,"kommentar":"k","kalkuleLinier":[{"id":"L1",)"
          R"("produktNummer":501,"internomsaetning":true,"kalkulePriser":[{"id":"P1","posteringsDato":20270401,)"
          R"("pris":2.75,"beloeb":-1e125,"kvantum1":10,"kvantum2":0,"enhed1":"kg","enhed2":""}]}],)"
          R"("kalkuleNavn":"Mælk","modtager":"M"})";
}

// The cast is unchecked and the pointer is borrowed from the parent's list: check Count before the
// call, and do not delete what comes back.
TSOAKalkuleStateCO *KalkuleNr(const TSOAFagmodulStateCO &Modul, int I)
{
    return static_cast<TSOAKalkuleStateCO *>(Modul.kalkulerList()->Objects(I));
}

TEST_F(BudgetSOACOTest, EachLevelHoldsItsNestedValuesAsObjects)
{
    auto modul = Loaded<TSOAFagmodulStateCO>(
        FromJson<TSOAFagmodulState>(Levering(Kalkule("K1", 2027) + "," + Kalkule("K2", 2028))));
    EXPECT_EQ(modul->fagOmraade(), 7);
    // Dates and times are objects that read as packed numbers: 143005 on the next line is
    // 14:30:05.
    EXPECT_EQ(modul->modtagetDato()->AsInteger(), 20270315);
    EXPECT_EQ(modul->modtagetKlok()->AsInteger(), 143005);
    ASSERT_EQ(modul->kalkulerList()->Count(), 2);
    TSOAKalkuleStateCO *kalkule = KalkuleNr(*modul, 0);
    EXPECT_EQ(kalkule->hoestAar(), 2027);
    EXPECT_EQ(kalkule->prodgrenTekst(), QString::fromUtf8("Køer Ω"));
    EXPECT_EQ(kalkule->kalkuleperiodeTil()->AsInteger(), 20271231);
    ASSERT_EQ(kalkule->kalkuleLinierList()->Count(), 1);
    auto *linie = static_cast<TSOAKalkuleLinieStateCO *>(kalkule->kalkuleLinierList()->Objects(0));
    EXPECT_EQ(linie->produktNummer(), 501);
    ASSERT_EQ(linie->kalkulePriserListe()->Count(), 1);
    auto *pris = static_cast<TSOAKalkulePrisStateCO *>(linie->kalkulePriserListe()->Objects(0));
    EXPECT_EQ(pris->pris(), 2.75);
    EXPECT_EQ(pris->beloeb(), kNullFloat) << "an empty amount is no amount of 0";

    // Read again, the calculations alive are refreshed, not made twice.
    Load(modul.get(), FromJson<TSOAFagmodulState>(Levering(Kalkule("K1", 2030))));
    // The second delivery lacks K2, so the list shrinks from two to one. K1 has to be the very
    // object made by the first load, which is why the pointer taken then can still be used and
    // shows the new year 2030.
    ASSERT_EQ(modul->kalkulerList()->Count(), 1);
    EXPECT_EQ(KalkuleNr(*modul, 0), kalkule);
    EXPECT_EQ(kalkule->hoestAar(), 2030);
}

// valg and slet are not among the keys Levering writes, so it is the load itself that resets them
// and not a value from the server.
TEST_F(BudgetSOACOTest, AReadClearsTheUsersMarks)
{
    auto modul = MakeNew<TSOAFagmodulStateCO>();
    EXPECT_FALSE(modul->valg());
    EXPECT_FALSE(modul->slet());
    modul->Setvalg(true);
    modul->Setslet(true);
    Load(modul.get(), FromJson<TSOAFagmodulState>(Levering(Kalkule("K1", 2027))));
    EXPECT_FALSE(modul->valg());
    EXPECT_FALSE(modul->slet());
}

// What goes back is the calculations as received, whatever the objects show, and no period.
TEST_F(BudgetSOACOTest, ADeliverySentCarriesItsCalculationsAsReceived)
{
    auto modul = Loaded<TSOAFagmodulStateCO>(FromJson<TSOAFagmodulState>(Levering(Kalkule("K1", 2027))));
    // Changing the object but not the value received tells the two apart: had GetState gathered
    // its calculations from the objects, 1999 would be sent.
    KalkuleNr(*modul, 0)->SethoestAar(1999);
    const auto sendt = modul->GetState();
    ASSERT_EQ(sendt->kalkuler().size(), 1);
    EXPECT_EQ(sendt->kalkuler().at(0)->hoestAar(), 2027);
    EXPECT_EQ(sendt->kalkuler().at(0)->kalkuleLinier().at(0)->kalkulePriser().at(0)->beloeb(), kNullFloat);
    // The period came in as 20270101 to 20271231 and goes out as zeros, while the members checked
    // after it travel back.
    EXPECT_EQ(sendt->periodeFra(), 0);
    EXPECT_EQ(sendt->periodeTil(), 0);
    EXPECT_EQ(sendt->fagomraade(), 7);
    EXPECT_EQ(sendt->modtagetKlok(), 143005);
}

TEST_F(BudgetSOACOTest, ANestedValueThatCannotBeReadLeavesItsListEmpty)
{
    // The wire reader refuses a null element itself; a value built on the client may still hold one.
    auto value = FromJson<TSOAFagmodulState>(Levering(Kalkule("K1", 2027)));
    // The list is a copy, which is why it has to be set back on the value once the null is
    // appended.
    auto kalkuler = value->kalkuler();
    kalkuler.append(nullptr);
    value->setKalkuler(kalkuler);
    auto modul = Loaded<TSOAFagmodulStateCO>(value);
    EXPECT_EQ(modul->navn(), QStringLiteral("Malkekøer"));
    // The readable K1 is dropped along with the null: the list is filled whole or not at all. The
    // load still succeeds, with the object's own members in place.
    EXPECT_EQ(modul->kalkulerList()->Count(), 0);
}

TEST_F(BudgetSOACOTest, AValueWithoutIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TSOAFagmodulStateCO, TSOAFagmodulState>(Levering(Kalkule("K1", 2027)));
    ExpectEmptyIdChangesOnlyTheId<TSOAKalkuleStateCO, budget::TSOAKalkuleState>(Kalkule("K1", 2027));
}

TEST_F(BudgetSOACOTest, AssignSharesTheSourcesNestedObjects)
{
    auto kilde = Loaded<TSOAFagmodulStateCO>(FromJson<TSOAFagmodulState>(Levering(Kalkule("K1", 2027))));
    kilde->Setvalg(true);
    auto kopi = MakeNew<TSOAFagmodulStateCO>();
    // A source of another class leaves the copy as it was, still without a name.
    kopi->Assign(KalkuleNr(*kilde, 0));
    EXPECT_EQ(kopi->navn(), QString());

    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->navn(), QStringLiteral("Malkekøer"));
    EXPECT_EQ(kopi->modtagetDato()->AsInteger(), 20270315);
    EXPECT_TRUE(kopi->valg());
    ASSERT_EQ(kopi->kalkulerList()->Count(), 1);
    // The same pointer, not a copy: a calculation changed through one delivery shows in the other.
    EXPECT_EQ(KalkuleNr(*kopi, 0), KalkuleNr(*kilde, 0));
    EXPECT_EQ(kopi->kalkuler().size(), 1);
}

} // namespace BudgetSOACOTest
