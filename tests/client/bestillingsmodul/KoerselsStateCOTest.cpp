// Run types and ordered runs: what travels, and the dates and times of a run that has not started or
// ended, which read as empty.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTime.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"

namespace KoerselsStateCOTest {

using namespace statecotests;
using bestillingsmodul::TKoerselsBestillingState;
using bestillingsmodul::TKoerselsTypeState;

// Both kinds of run are loaded from JSON, read through their getters and saved back to the
// identical string. An ordered run goes through this once for each stage it can be in, with zero
// in the JSON marking a date or time that is not there yet. Such a zero must come back as zero,
// with its key still present.
const std::string kType
    = R"({"id":"KT1","nr":"R12","navn":"Regnskabstal","bemaerkning":"Natlig",)"
      R"("tarvikNavn":"REGN","tarvikType":"B","ajourInit":"AB","ajourDato":20240305,"bestil":true})";

// The four start and end values vary while the rest of the run stays fixed. Numbers go in as plain
// integers, so a zero gives "slutDato":0 rather than a missing key or a null.
std::string Bestilling(int Start, int StartKlok, int Slut, int SlutKlok)
{
    return R"({"id":"KB1","nr":"R12","navn":"Regnskabstal","tarvikNavn":"REGN","dato":20240305,"klok":101500,)"
           R"("startDato":)"
        + std::to_string(Start) + R"(,"startKlok":)" + std::to_string(StartKlok) + R"(,"slutDato":)"
        + std::to_string(Slut) + R"(,"slutKlok":)" + std::to_string(SlutKlok)
        + R"(,"init":"AB","status":"Venter","ajourInit":"AB","ajourDato":20240305})";
}

class KoerselsStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBestillingsmodulClasses(); }
};

TEST_F(KoerselsStateCOTest, RunTypesAndOrderedRunsTravelAsTheyCame)
{
    auto type = Loaded<TKoerselsTypeStateCO>(FromJson<TKoerselsTypeState>(kType));
    EXPECT_TRUE(type->bestil());
    EXPECT_EQ(Saved<TKoerselsTypeState>(type.get()), kType);
    ExpectEmptyIdChangesOnlyTheId<TKoerselsTypeStateCO, TKoerselsTypeState>(kType);

    struct TCase
    {
        int Start, StartKlok, Slut, SlutKlok;
    };
    // In order: a run that has ended, one that has started but not ended, and one that has not
    // started.
    for (const TCase &c : {TCase{20240306, 20000, 20240306, 43015}, TCase{20240306, 20000, 0, 0}, TCase{0, 0, 0, 0}}) {
        const std::string text = Bestilling(c.Start, c.StartKlok, c.Slut, c.SlutKlok);
        auto bestilling = Loaded<TKoerselsBestillingStateCO>(FromJson<TKoerselsBestillingState>(text));
        // The getters are dereferenced without a null check, so even a zero must yield a date or
        // time object, one whose integer value is 0.
        EXPECT_EQ(bestilling->startDato()->AsInteger(), c.Start);
        EXPECT_EQ(bestilling->startKlok()->AsInteger(), c.StartKlok);
        EXPECT_EQ(bestilling->slutDato()->AsInteger(), c.Slut);
        EXPECT_EQ(bestilling->slutKlok()->AsInteger(), c.SlutKlok);
        // Checks both directions: 20240306 must give some text, and 0 must give an empty one
        // rather than a formatted zero date.
        EXPECT_EQ(bestilling->slutDato()->AsString().isEmpty(), c.Slut == 0);
        EXPECT_EQ(Saved<TKoerselsBestillingState>(bestilling.get()), text);
    }
}

} // namespace KoerselsStateCOTest
