// The farmers' printout orders and the current recipients: the id property, not the ObjectID, travels as
// the id.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"

namespace LandmandsUdskriftStateCOTest {

using namespace statecotests;
using bestillingsmodul::TAktuelleModtagerState;
using bestillingsmodul::TLandmandsUdskriftState;

// Each object is loaded from JSON, after which its id property and its ObjectID are made to
// differ, so that the saved text reveals which of the two is written. The printout order changes
// the ObjectID and the recipient changes the id property, covering the question from both sides.
const std::string kUdskrift = R"({"id":"LU1","brugertypeFra":1,"brugertypeTil":10,"bestillingsNr":310,"udgave":"B"})";
const std::string kModtager = R"({"id":"M1","modtagerNummer":4,"modtagerNavn":"Danmarks Statistik"})";

class LandmandsUdskriftStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBestillingsmodulClasses(); }
};

TEST_F(LandmandsUdskriftStateCOTest, TheIdPropertyTravelsInPlaceOfTheObjectId)
{
    auto udskrift = Loaded<TLandmandsUdskriftStateCO>(FromJson<TLandmandsUdskriftState>(kUdskrift));
    EXPECT_EQ(udskrift->id(), QStringLiteral("LU1"));
    EXPECT_EQ(Saved<TLandmandsUdskriftState>(udskrift.get()), kUdskrift);
    ExpectEmptyIdChangesOnlyTheId<TLandmandsUdskriftStateCO, TLandmandsUdskriftState>(kUdskrift);
    // Right after loading, the two could hold the same value and the save above would pass with
    // either. With ANDET as the ObjectID, only the id property can still supply LU1.
    udskrift->SetObjectID(QStringLiteral("ANDET"));
    EXPECT_EQ(Saved<TLandmandsUdskriftState>(udskrift.get()), kUdskrift);

    auto modtager = Loaded<TAktuelleModtagerStateCO>(FromJson<TAktuelleModtagerState>(kModtager));
    modtager->Setid(QStringLiteral("M2"));
    EXPECT_EQ(Saved<TAktuelleModtagerState>(modtager.get()),
        R"({"id":"M2","modtagerNummer":4,"modtagerNavn":"Danmarks Statistik"})");
    // Setting the id property does not reach the ObjectID, which keeps the M1 it got from the
    // load.
    EXPECT_EQ(modtager->ObjectID(), QStringLiteral("M1"));
}

} // namespace LandmandsUdskriftStateCOTest
