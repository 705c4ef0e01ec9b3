// The budget client objects: their values through the codec, the float null marker of a column kept as it
// is, and their registration.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClass.h"
#include "modules/budget/businessclasses/AfskrivningSpecifikationLinieStateCO.h"
#include "modules/budget/businessclasses/AfskrivningVariableStateCO.h"
#include "modules/budget/businessclasses/BasisoplysningSoegeParamStateCO.h"
#include "modules/budget/businessclasses/Budget5SupLinierStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieIntervalStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieStateCO.h"
#include "modules/budget/businessclasses/BudgetKopiStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/businessclasses/BudgetSupLinieStateCO.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionKontoIntervalStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionslinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"

namespace BudgetStateCOTest {

using namespace statecotests;

// The texts here are compared character for character with what the writer gives, so they must
// have its spelling: no spaces between members, the members in their order, and the marker as
// -1E125. With -1e125 the value would read the same and the comparison would still fail.
const std::string kKriterie = R"({"id":"m1","kriterieKode":3,"kriterieTekst":"Ærter"})";
// Has a column with a fraction, an empty one, a zero and a negative, so that the empty one can be
// told from 0 and from an ordinary negative number.
const std::string kLinie = R"({"id":"b1","linieTekst":"Salg af korn","colNr1":1250.5,"colNr2":-1E125,"colNr3":0,)"
                           R"("colNr4":-3.25,"skrivebeskyttet":true,"fed":false})";

// The tests look classes up by name, so registration comes first. It is repeated before each test
// and must add no second entry, since the counts further down expect a server name once.
class BudgetStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBudgetClasses(); }
};

TEST_F(BudgetStateCOTest, TheValuesTravelBackUnchanged)
{
    // RoundTrip is a template, but its instances share one signature, so cases of different client
    // classes fit in one table by function pointer. An instance needs the client class together
    // with the value type it is loaded from.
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
    // The third case sets the two flags the other way round from kLinie, false and true, so a flag
    // stuck at one value shows. EXPECT lets the remaining cases run when one differs.
    for (const auto &c : cases)
        EXPECT_EQ(c.RoundTrip(c.Text), c.Text) << c.Name;
}

// A client object must hand on -1E125 as it stands. Turned into 0 when loaded, an empty column
// would look like an amount of 0 and would be saved as one.
TEST_F(BudgetStateCOTest, AColumnKeepsTheFloatNullMarker)
{
    const auto linie = Loaded<TBudgetLinieStateCO>(FromJson<budget::TBudgetLinieState>(kLinie));
    EXPECT_EQ(linie->ObjectID(), QStringLiteral("b1"));
    EXPECT_EQ(linie->colNr1(), 1250.5);
    EXPECT_EQ(linie->colNr2(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(linie->linieTekst(), QStringLiteral("Salg af korn"));
    EXPECT_TRUE(linie->skrivebeskyttet());
}

// The pairs are written out by hand, which the loop over ClientClasses in the next test cannot
// replace: there the name is asked of the class itself, so two classes registered under each
// other's names would pass. Here such an exchange fails at the first lookup. A changed server name
// needs its row changed too.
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
        {"dk.kov.q27.budget.server.KalkuledefinitionSimpelState", TKalkuledefinitionSimpelStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.KalkuledefinitionslinieState", TKalkuledefinitionslinieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.KalkuledefinitionKontoIntervalState",
            TKalkuledefinitionKontoIntervalStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.EnhedsKalkuleState", TEnhedsKalkuleStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.EnhedsKalkuleLandState", TEnhedsKalkuleLandStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.EnhedsKalkuleLinieState", TEnhedsKalkuleLinieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.UdvaelgelsesKriterieState", TUdvaelgelsesKriterieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.EmneGruppeState", TEmneGruppeStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.BasisoplysningSoegeParamState", TBasisoplysningSoegeParamStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.BasisoplysningState", TBasisoplysningStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.BudgetDefLinieIntervalState", TBudgetDefLinieIntervalStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.BudgetDefLinieState", TBudgetDefLinieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.BudgetDefRudeState", TBudgetDefRudeStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.AlternativState", TAlternativStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.BudgetOpgaveState", TBudgetOpgaveStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.KolonneOpstillingState", TKolonneOpstillingStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.ProduktionsBudgetLinieState", TProduktionsBudgetLinieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.ResultatBudgetLinieState", TResultatBudgetLinieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.ResultatKontrolLinieState", TResultatKontrolLinieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.ResultatControlLinieState", TResultatControlLinieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.ResultatRaabalanceLinieState", TResultatRaabalanceLinieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.MaengdePrisLinieState", TMaengdePrisLinieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.EnhedsKalkuleEjendomState", TEnhedsKalkuleEjendomStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.ValgmulighedState", TValgmulighedStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.BudgetSupLinieState", TBudgetSupLinieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.Budget5SupLinierState", TBudget5SupLinierStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.BudgetKopiState", TBudgetKopiStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.IndlaesBasisoplysningerState", TIndlaesBasisoplysningerStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.IndlaesBasisoplysningerLogState", TIndlaesBasisoplysningerLogStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.StamdataBasisoplState", TStamdataBasisoplStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.ProduktState", TProduktStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.BudgetMaanedsfordelingState", TBudgetMaanedsfordelingStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.XMLByteArrayState", TXMLByteArrayStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.AfskrivningSpecifikationLinieState",
            TAfskrivningSpecifikationLinieStateCO::StaticClass()},
        {"dk.kov.q27.budget.server.AfskrivningVariableState", TAfskrivningVariableStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        // The lookups go from server name to class, from class name to class and from class to
        // server name. The count finds a name entered twice, which the lookups would not show, as
        // they return one class.
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QLatin1String(c.ServerName)), c.Class) << c.ServerName;
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class) << c.ServerName;
        EXPECT_EQ(TKOVCorbaObject::ServerClassNameOf(c.Class), QLatin1String(c.ServerName));
        EXPECT_EQ(TKOVCorbaObject::RegisteredServerNames().count(QLatin1String(c.ServerName)), 1) << c.ServerName;
    }
    // A name with the right package but no class gives null, not a near match such as
    // BudgetLinieState.
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.budget.server.BudgetState")), nullptr);
}

// Every client class of the module, the ones listed above and the rest alike: its server name maps to it and
// back, once.
TEST_F(BudgetStateCOTest, EveryClientClassOfTheModuleMapsToItsServerNameAndBack)
{
    // Without a lower bound the loop would pass on an empty table. It is a minimum, so classes can
    // be added without touching it, while a table cut below 65 stops the test.
    ASSERT_GE(budget::ClientClassCount, std::size_t(65));
    for (std::size_t i = 0; i < budget::ClientClassCount; ++i) {
        const TKOVClass *klasse = budget::ClientClasses[i].Class();
        // Has to stop the test, as klasse is dereferenced further down; the index streamed with it
        // tells which entry failed.
        ASSERT_TRUE(klasse) << i;
        const QString navn = TKOVCorbaObject::ServerClassNameOf(klasse);
        EXPECT_TRUE(navn.startsWith(QLatin1String("dk.kov.q27.budget.server."))) << navn.toStdString();
        // Two classes sharing a server name fail here for one of them, because the name can lead
        // back to one class alone.
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(navn), klasse) << navn.toStdString();
        EXPECT_EQ(GetClass(klasse->ClassName()), klasse) << navn.toStdString();
        EXPECT_EQ(TKOVCorbaObject::RegisteredServerNames().count(navn), 1) << navn.toStdString();
    }
}

// The properties of an association are named by text, so the compiler does not catch a misspelt
// one. The checks follow it round: from the line by budgetDefLinieIntervaller to the interval
// class, then the inverse name budgetDefLinie, and by that name from the interval back to the
// line.
TEST_F(BudgetStateCOTest, ADefinitionLineAndItsIntervalsAreAssociatedBothWays)
{
    TKOVAssociationBroker *broker = AssociationBroker();
    EXPECT_EQ(broker->TargetClassOf(TBudgetDefLinieStateCO::StaticClass(), QStringLiteral("budgetDefLinieIntervaller")),
        TBudgetDefLinieIntervalStateCO::StaticClass());
    EXPECT_EQ(broker->InversePropertyNameOf(
                  TBudgetDefLinieStateCO::StaticClass(), QStringLiteral("budgetDefLinieIntervaller")),
        QStringLiteral("budgetDefLinie"));
    EXPECT_EQ(broker->TargetClassOf(TBudgetDefLinieIntervalStateCO::StaticClass(), QStringLiteral("budgetDefLinie")),
        TBudgetDefLinieStateCO::StaticClass());
}

} // namespace BudgetStateCOTest
