// The budget client objects: their values through the codec, the float null marker of a column kept as it
// is, and their registration.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVClass.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"

namespace BudgetStateCOTest {

using namespace statecotests;

const std::string kKriterie = R"({"id":"m1","kriterieKode":3,"kriterieTekst":"Ærter"})";
const std::string kLinie = R"({"id":"b1","linieTekst":"Salg af korn","colNr1":1250.5,"colNr2":-1E125,"colNr3":0,)"
                           R"("colNr4":-3.25,"skrivebeskyttet":true,"fed":false})";

class BudgetStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBudgetClasses(); }
};

TEST_F(BudgetStateCOTest, TheValuesTravelBackUnchanged)
{
    const struct
    {
        const char *Name;
        std::string (*RoundTrip)(const std::string &);
        std::string Text;
    } cases[] = {
        {"criterion", &RoundTrip<TMuligeUdvaelgelsesKriterierStateCO, budget::TMuligeUdvaelgelsesKriterierState>,
            kKriterie},
        {"line", &RoundTrip<TBudgetLinieStateCO, budget::TBudgetLinieState>, kLinie},
        {"line of empty columns", &RoundTrip<TBudgetLinieStateCO, budget::TBudgetLinieState>,
            R"({"id":"b2","linieTekst":"","colNr1":-1E125,"colNr2":-1E125,"colNr3":-1E125,"colNr4":-1E125,)"
            R"("skrivebeskyttet":false,"fed":true})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.RoundTrip(c.Text), c.Text) << c.Name;
}

TEST_F(BudgetStateCOTest, AColumnKeepsTheFloatNullMarker)
{
    const auto linie = Loaded<TBudgetLinieStateCO>(FromJson<budget::TBudgetLinieState>(kLinie));
    EXPECT_EQ(linie->ObjectID(), QStringLiteral("b1"));
    EXPECT_EQ(linie->colNr1(), 1250.5);
    EXPECT_EQ(linie->colNr2(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(linie->linieTekst(), QStringLiteral("Salg af korn"));
    EXPECT_TRUE(linie->skrivebeskyttet());
}

TEST_F(BudgetStateCOTest, TheClassesAreFoundByTheirServerAndClassNames)
{
    const struct
    {
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.budget.server.MuligeUdvaelgelsesKriterierState",
            TMuligeUdvaelgelsesKriterierStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.BudgetLinieState", TBudgetLinieStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QLatin1String(c.ServerName)), c.Class) << c.ServerName;
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class) << c.ServerName;
    }
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.budget.server.BudgetState")), nullptr);
}

} // namespace BudgetStateCOTest
