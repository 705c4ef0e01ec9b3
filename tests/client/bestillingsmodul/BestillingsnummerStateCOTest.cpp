// Order numbers, their editions and grouped orders: what travels, the chosen mark of an edition that only
// the client holds, and the grouped order's 15 pairs, always all sent.

#include <string>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/bestillingsmodul/businessclasses/UdgaveStateCO.h"

namespace BestillingsnummerStateCOTest {

using namespace statecotests;
using namespace bestillingsmodul;

// Most checks run JSON text through a state object into a client object, save that back and
// compare the two strings whole, so these constants must match the saved text exactly, down to key
// order and the absence of spaces. The edition test loads twice into one object, because its mark
// lives outside the JSON. The grouped order starts from setters instead: its saved text is parsed
// to inspect the keys, then used as input for its own round trip.
const std::string kBestillingsnummer
    = R"({"id":"B310","bestillingsNummer":310,"niveau":"L","navn":"Årsregnskab","navn1":"Årsrapport",)"
      R"("navn2":"for 2024","mellemlangtNavn":"Årsrapp.","kortNavn":"ÅR","lukketBestillingKode":"W",)"
      R"("lukketUdgaveTekst":"Nej","ajourDato":20240305,"ajourInit":"AB"})";
const std::string kUdgave = R"({"id":"U1","udgave":"A","udgaveNavn":"Bank"})";
const std::string kUdgaveLandKreds
    = R"({"id":"UK1","niveau":"K","udgave":"C","udgaveNavn":"Revisor","ajourDato":20240305,"ajourInit":"AB"})";

// Gives an order with ten edition names, one per letter from A to J. Both the load and the
// comparison call it, so the result must be the same each time.
std::string MedUdg()
{
    std::string text = R"({"id":"BM1","bestillingsNummer":310,"navn":"Årsregnskab",)";
    // The pass for 'A' appends "udgavenavnA":"Navn A" and a comma. The pass for 'J' closes the
    // object instead, since a comma left before the brace would make the JSON invalid.
    for (char e = 'A'; e <= 'J'; ++e)
        text += R"("udgavenavn)" + std::string(1, e) + R"(":"Navn )" + std::string(1, e) + (e == 'J' ? "\"}" : "\",");
    return text;
}

class BestillingsnummerStateCOTest : public ::testing::Test
{
protected:
    // Runs before each test in the fixture, so the registration has to tolerate being repeated
    // within one process.
    void SetUp() override { RegisterBestillingsmodulClasses(); }
};

TEST_F(BestillingsnummerStateCOTest, OrderNumbersAndEditionsTravelAsTheyCame)
{
    auto nummer = Loaded<TBestillingsnummerStateCO>(FromJson<TBestillingsnummerState>(kBestillingsnummer));
    EXPECT_EQ(Saved<TBestillingsnummerState>(nummer.get()), kBestillingsnummer);
    ExpectEmptyIdChangesOnlyTheId<TBestillingsnummerStateCO, TBestillingsnummerState>(kBestillingsnummer);

    auto medUdg = Loaded<TBestillingsnummerMedUdgStateCO>(FromJson<TBestillingsnummerMedUdgState>(MedUdg()));
    // Read through the getter as well, because a round trip alone would still pass if two names
    // were swapped both on the way in and on the way out.
    EXPECT_EQ(medUdg->udgavenavnJ(), QStringLiteral("Navn J"));
    EXPECT_EQ(Saved<TBestillingsnummerMedUdgState>(medUdg.get()), MedUdg());
    ExpectEmptyIdChangesOnlyTheId<TBestillingsnummerMedUdgStateCO, TBestillingsnummerMedUdgState>(MedUdg());

    auto landKreds = Loaded<TUdgaveLandKredsStateCO>(FromJson<TUdgaveLandKredsState>(kUdgaveLandKreds));
    EXPECT_EQ(Saved<TUdgaveLandKredsState>(landKreds.get()), kUdgaveLandKreds);
    ExpectEmptyIdChangesOnlyTheId<TUdgaveLandKredsStateCO, TUdgaveLandKredsState>(kUdgaveLandKreds);
}

TEST_F(BestillingsnummerStateCOTest, TheChosenMarkOfAnEditionStaysOnTheClient)
{
    auto udgave = MakeNew<TUdgaveStateCO>();
    Load(udgave.get(), FromJson<TUdgaveState>(kUdgave));
    udgave->Setvalgt(true);
    // This text has no valgt key, so the load must leave the mark alone. The changed name shows
    // that the second load really took effect.
    Load(udgave.get(), FromJson<TUdgaveState>(R"({"id":"U1","udgave":"A","udgaveNavn":"Bank A/S"})"));
    EXPECT_TRUE(udgave->valgt()) << "a reload keeps the mark";
    EXPECT_EQ(udgave->udgaveNavn(), QStringLiteral("Bank A/S"));
    // The mark is true at this point, so an exact match also proves that it is not written.
    EXPECT_EQ(Saved<TUdgaveState>(udgave.get()), R"({"id":"U1","udgave":"A","udgaveNavn":"Bank A/S"})");
    EXPECT_TRUE(udgave->GetPropertyByName(QStringLiteral("valgt")).toBool());

    auto kopi = MakeNew<TUdgaveStateCO>();
    // The copy is never loaded from JSON, so its mark and name can only come from Assign.
    kopi->Assign(udgave.get());
    EXPECT_TRUE(kopi->valgt());
    EXPECT_EQ(kopi->udgaveNavn(), QStringLiteral("Bank A/S"));
    ExpectEmptyIdChangesOnlyTheId<TUdgaveStateCO, TUdgaveState>(kUdgave);
}

TEST_F(BestillingsnummerStateCOTest, AGroupedOrderAlwaysSendsAllFifteenPairs)
{
    auto samle = MakeNew<TSamlebestillingsnummerStateCO>();
    samle->SetObjectID(QStringLiteral("S1"));
    samle->Setsamlebestillingsnr(7);
    // Only the second pair is filled. The other fourteen keep their initial values, which shows
    // whether unset pairs are still sent.
    samle->Setbestillingsnr2(310);
    samle->Setudgave2(u'B');
    const boost::json::object sent = boost::json::parse(Saved<TSamlebestillingsnummerState>(samle.get())).as_object();
    // The 30 is fifteen pairs of two keys each; the remaining five keys, id among them, lie
    // outside the pairs. A key added to or dropped from the JSON changes this sum.
    EXPECT_EQ(sent.size(), 3u + 30u + 2u);
    for (int i = 1; i <= 15; ++i) {
        const std::string nr = "bestillingsnr" + std::to_string(i);
        ASSERT_TRUE(sent.contains(nr)) << nr;
        ASSERT_TRUE(sent.contains("udgave" + std::to_string(i))) << i;
        // as_int64 throws unless the value was parsed as a signed integer, so an unset number has
        // to be sent as a plain 0, not as null or text.
        EXPECT_EQ(sent.at(nr).as_int64(), i == 2 ? 310 : 0);
    }
    EXPECT_EQ(sent.at("udgave2").as_string(), "B");
    EXPECT_EQ(sent.at("id").as_string(), "S1");

    const std::string text = Saved<TSamlebestillingsnummerState>(samle.get());
    auto loaded = Loaded<TSamlebestillingsnummerStateCO>(FromJson<TSamlebestillingsnummerState>(text));
    EXPECT_EQ(Saved<TSamlebestillingsnummerState>(loaded.get()), text);
    ExpectEmptyIdChangesOnlyTheId<TSamlebestillingsnummerStateCO, TSamlebestillingsnummerState>(text);
}

} // namespace BestillingsnummerStateCOTest
