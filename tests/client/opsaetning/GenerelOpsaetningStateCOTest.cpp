// The general setup: both levels of every pair to and from the server, the VAT flag under its two
// spellings, and what Assign copies.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_i.h"

namespace GenerelOpsaetningStateCOTest {

using namespace statecotests;
using opsaetning::TGenerelOpsaetningState;

// Every member differs, so that a pair read or written the wrong way round shows.
const std::string kOpsaetning
    = R"({"id":"4:5001","kolonneSekvensEjendom":1,"kolonneSekvensKreds":2,"visPosteringsTekstEjendom":2,)"
      R"("visPosteringsTekstKreds":1,"visKontoplanEjendom":3,"visKontoplanKreds":2,"momsAnvendelseKreds":true,)"
      R"("visKolonneRaekkeFoelgeKreds":2,"visKolonnerKreds":3,"visKolonneRaekkeFoelgeEjendom":1,)"
      R"("visKolonnerEjendom":2,"visProduktionsgrenEjendom":2,"visProduktionsgrenKreds":1})";

// The load is checked property by property. The object is then saved and compared with the input
// as text, so a missing, extra or reordered member fails even when the numbers are right. If the
// kolonneSekvens pair were swapped, for example, the first row would give 2 where 1 is expected.
TEST(GenerelOpsaetningStateCO, ReadsEachLevelIntoItsOwnPropertyAndWritesItBackInWireOrder)
{
    auto opsaetning = Loaded<TGenerelOpsaetningStateCO>(FromJson<TGenerelOpsaetningState>(kOpsaetning));
    const struct
    {
        const char *Navn;
        int Vaerdi;
        int Forventet;
    } cases[] = {
        {"kolonneSekvensEjendom", opsaetning->kolonneSekvensEjendom(), 1},
        {"kolonneSekvensKreds", opsaetning->kolonneSekvensKreds(), 2},
        {"visPosteringsTekstEjendom", opsaetning->visPosteringsTekstEjendom(), 2},
        {"visPosteringsTekstKreds", opsaetning->visPosteringsTekstKreds(), 1},
        {"visKontoplanEjendom", opsaetning->visKontoplanEjendom(), 3},
        {"visKontoplanKreds", opsaetning->visKontoplanKreds(), 2},
        {"visKolonneRaekkeFoelgeKreds", opsaetning->visKolonneRaekkeFoelgeKreds(), 2},
        {"visKolonnerKreds", opsaetning->visKolonnerKreds(), 3},
        {"visKolonneRaekkeFoelgeEjendom", opsaetning->visKolonneRaekkeFoelgeEjendom(), 1},
        {"visKolonnerEjendom", opsaetning->visKolonnerEjendom(), 2},
        {"visProduktionsgrenEjendom", opsaetning->visProduktionsgrenEjendom(), 2},
        {"visProduktionsgrenKreds", opsaetning->visProduktionsgrenKreds(), 1},
    };
    // The getters have already run while the table was built. The loop only compares, and it goes
    // on after a mismatch, so one run names each property that is wrong.
    for (const auto &c : cases)
        EXPECT_EQ(c.Vaerdi, c.Forventet) << c.Navn;
    // The flag is a boolean and so stands outside the table of numbers. The value spells it
    // momsAnvendelseKreds, the property momsanvendelseKreds, and the load has to bridge the two.
    EXPECT_TRUE(opsaetning->momsanvendelseKreds());
    EXPECT_EQ(Saved<TGenerelOpsaetningState>(opsaetning.get()), kOpsaetning);
}

TEST(GenerelOpsaetningStateCO, TheVatFlagIsFoundUnderThePropertysSpelling)
{
    // The second check compares the name exactly, so a lookup that ignores case cannot hide a
    // property registered under the value's spelling. ASSERT ends the test before a null result is
    // dereferenced.
    const TKOVPropInfo *info = TGenerelOpsaetningStateCO::StaticClass()->FindProperty(u"momsanvendelseKreds");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Name, QStringLiteral("momsanvendelseKreds"));
}

TEST(GenerelOpsaetningStateCO, AValueWithAnEmptyIdChangesOnlyTheId)
{
    // The start value fills the whole setup, which leaves no property out of the comparison.
    ExpectEmptyIdChangesOnlyTheId<TGenerelOpsaetningStateCO, TGenerelOpsaetningState>(kOpsaetning);
}

TEST(GenerelOpsaetningStateCO, AssignCopiesEveryPropertyOfAnotherSetupOnly)
{
    auto kilde = Loaded<TGenerelOpsaetningStateCO>(FromJson<TGenerelOpsaetningState>(kOpsaetning));
    auto kopi = MakeNew<TGenerelOpsaetningStateCO>();
    kopi->Assign(kilde.get());
    auto value = kopi->GetState();
    // The copy was made as a new object, and the comparison does not count on Assign to bring the
    // id. With the source's id set on the value, the remaining text has to match member for
    // member.
    value->setId(QStringLiteral("4:5001"));
    EXPECT_EQ(Json(value), kOpsaetning);

    auto andet = MakeNew<TForvalgStateCO>();
    // An object of another class must be ignored. The flag is already true from the first Assign,
    // so a call that cleared it would show here.
    kopi->Assign(andet.get());
    EXPECT_TRUE(kopi->momsanvendelseKreds());
}

} // namespace GenerelOpsaetningStateCOTest
