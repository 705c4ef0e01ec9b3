// The section and the placement of the second-version remarks: their values through the codec in the
// server's member order (not the order of their properties), the placement sending the production-branch
// flag it does not carry as false.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_i.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2Registration.h"

namespace Bemerkninger2AfsnitOgPlaceringStateCOTest {

using namespace statecotests;

// Reads JSON into the client objects and writes it out again, comparing the two texts character by
// character, so both the values and the order of the members count. The classes are registered
// before each test. One object is also loaded and read through its getters, which a round trip
// alone does not cover.
const std::string kAfsnit = R"({"id":"a1","bestillingsNummer":310,"afsnit":2,"delAfsnit":-2147483647,)"
                            R"("afsnitTekst":"Driftsøkonomi"})";
const std::string kPlacering
    = R"({"id":"p1","bestillingsNummer":310,"afsnit":2,"delAfsnit":1,"note":"N3","noteTekst":"Gæld",)"
      R"("sekvens":4,"placeringsTekst":"Efter note 3","prodgrenTilladt":false})";

class Bemerkninger2AfsnitOgPlaceringStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBemerkninger2Classes(); }
};

TEST_F(Bemerkninger2AfsnitOgPlaceringStateCOTest, TheValuesTravelBackInTheServersOrder)
{
    // Read and Sent are separate because the trip is not always symmetric: the last case reads the
    // flag as true and must send false. It also has zeros and empty texts, which have to come back
    // as they are and not be left out.
    const struct
    {
        const char *Name;
        std::string (*RoundTrip)(const std::string &);
        std::string Read;
        std::string Sent;
    } cases[] = {
        {"section", &RoundTrip<TBemerkninger2AfsnitStateCO, bemerkninger2::TBemerkninger2AfsnitState>, kAfsnit,
            kAfsnit},
        {"placement", &RoundTrip<TBemerkninger2PlaceringStateCO, bemerkninger2::TBemerkninger2PlaceringState>,
            kPlacering, kPlacering},
        {"placement allowing a branch",
            &RoundTrip<TBemerkninger2PlaceringStateCO, bemerkninger2::TBemerkninger2PlaceringState>,
            R"({"id":"p2","bestillingsNummer":1,"afsnit":0,"delAfsnit":0,"note":"","noteTekst":"","sekvens":0,)"
            R"("placeringsTekst":"","prodgrenTilladt":true})",
            R"({"id":"p2","bestillingsNummer":1,"afsnit":0,"delAfsnit":0,"note":"","noteTekst":"","sekvens":0,)"
            R"("placeringsTekst":"","prodgrenTilladt":false})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.RoundTrip(c.Read), c.Sent) << c.Name;

    // Two values swapped on the way in and swapped back on the way out would pass the comparison
    // above, so the getters are checked as well. The sub-section -2147483647 in the text is the
    // null integer, not a real number.
    const auto afsnit
        = Loaded<TBemerkninger2AfsnitStateCO>(FromJson<bemerkninger2::TBemerkninger2AfsnitState>(kAfsnit));
    EXPECT_EQ(afsnit->afsnit(), 2);
    EXPECT_EQ(afsnit->delAfsnit(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(afsnit->bestillingsNummer(), 310);
    EXPECT_EQ(afsnit->afsnitTekst(), QStringLiteral("Driftsøkonomi"));
}

} // namespace Bemerkninger2AfsnitOgPlaceringStateCOTest
