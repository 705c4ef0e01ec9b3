// The status picture objects: the note counts of the areas chosen on screen, the arrays a new picture
// state starts with, and the operating state that travels with a small d.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"

namespace StatusBilledeStateCOTest {

using namespace statecotests;
using TValgte = TStatusBilledeTilstandStateCO::TValgte;

TEST(StatusBilledeState, NotesAreCountedOverTheChosenAreas)
{
    // Accepted (2, 3, 5) and open (1, 4, 6): [0] VAT and tax, [1] operating and liquidity, [2] all four.
    const struct
    {
        // The four flags stand in the order VAT, tax, operating, liquidity. The first two share
        // index 0 and the last two index 1, so one or both of a pair give the same counts: 2 + 5 =
        // 7 accepted and 1 + 6 = 7 open. One from each pair gives 2 + 3 + 5 = 10 and 1 + 4 + 6 =
        // 11. With no area chosen the common count at index 2 is left out too.
        TValgte Valgte;
        int Accepterede, Aabne;
    } cases[] = {
        {{true, false, false, false}, 7, 7},
        {{true, true, false, false}, 7, 7},
        {{false, false, true, true}, 8, 10},
        {{false, false, false, true}, 8, 10},
        {{true, false, true, false}, 10, 11},
        {{false, false, false, false}, 0, 0},
    };
    // Both classes get the same counts under different member names, so one table of cases serves
    // both and shows that they count alike.
    TLoose<TStatusBilledeStateCO> status = Loaded<TStatusBilledeStateCO>(FromJson<opgoerelse::TStatusBilledeState>(
        R"({"id":"b1","faerdigAabneNotater":[1,4,6],"faerdigAccepteredeNotater":[2,3,5]})"));
    TLoose<TStatusBilledeTilstandStateCO> tilstand
        = Loaded<TStatusBilledeTilstandStateCO>(FromJson<opgoerelse::TStatusBilledeTilstandState>(
            R"({"id":"t1","aabneNotater":[1,4,6],"accepteredeNotater":[2,3,5]})"));
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Valgte));
        status->GenberegnOptaellinger(c.Valgte);
        EXPECT_EQ(status->bfaerdigAccepteredeNotater(), c.Accepterede);
        EXPECT_EQ(status->bfaerdigAabneNotater(), c.Aabne);
        tilstand->GenberegnOptaellinger(c.Valgte);
        EXPECT_EQ(tilstand->baccepteredeNotater(), c.Accepterede);
        EXPECT_EQ(tilstand->baabneNotater(), c.Aabne);
    }
    // Counts missing from a short array count as none.
    int accepterede = -1, aabne = -1;
    // The outputs start at -1, which no count can give, so a 0 afterwards was really written. Of
    // the accepted counts only index 0 exists and gives 2; the open array is empty and gives 0.
    TStatusBilledeTilstandStateCO::Optael({true, true, true, true}, {2}, {}, accepterede, aabne);
    EXPECT_EQ(accepterede, 2);
    EXPECT_EQ(aabne, 0);
}

TEST(StatusBilledeState, ANewPictureStateHasThreeZeroCountsANewStatusPictureNone)
{
    // The module's classes are registered before MakeNew creates objects of them.
    RegisterOpgoerelseClasses();
    TNew<TStatusBilledeTilstandStateCO> tilstand = MakeNew<TStatusBilledeTilstandStateCO>();
    EXPECT_EQ(tilstand->aabneNotater(), QList<int>({0, 0, 0}));
    EXPECT_EQ(tilstand->accepteredeNotater(), QList<int>({0, 0, 0}));
    TNew<TStatusBilledeStateCO> status = MakeNew<TStatusBilledeStateCO>();
    EXPECT_TRUE(status->faerdigAabneNotater().isEmpty());
    EXPECT_TRUE(status->faerdigAccepteredeNotater().isEmpty());
}

TEST(StatusBilledeState, TheOperatingStateTravelsWithASmallD)
{
    // The key "faerdigTilstanddrift" has a small d where its neighbours, such as
    // "faerdigTilstandMoms", have a capital, while the accessor is spelled with a capital D.
    const std::string json
        = R"({"id":"b1","fraDato":20240101,"tilDato":20241231,"driftStatus":1,"likviditetStatus":0,"momsStatus":2,)"
          R"("skatStatus":2,"faerdigTilstandMoms":"M","faerdigTilstandSkat":"S","faerdigTilstanddrift":"Låst",)"
          R"("faerdigTilstandLikv":"L","faerdigAabneNotater":[1,4,6],"faerdigAccepteredeNotater":[2,3,5]})";
    TLoose<TStatusBilledeStateCO> status
        = Loaded<TStatusBilledeStateCO>(FromJson<opgoerelse::TStatusBilledeState>(json));
    EXPECT_EQ(status->faerdigTilstandDrift(), QStringLiteral("Låst"));
    // The whole text is compared, so the saved state must also keep the order of the members and
    // write "å" as it came.
    EXPECT_EQ(Saved<opgoerelse::TStatusBilledeState>(status.get()), json);
}

} // namespace StatusBilledeStateCOTest
