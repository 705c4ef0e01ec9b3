// The taxation form: read from the server as sent, with its wide-text id.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/hovedmodul/businessclasses/BeskatningsformStateCO.h"

namespace BeskatningsformStateCOTest {

using namespace statecotests;
using hovedmodul::TBeskatningsformState;

// The Ø in the id takes two bytes in UTF-8, so a conversion that treats bytes as characters would
// show. The two flags differ, so reading one for the other would show as well.
const std::string kBeskatning = R"({"id":"B-Ø1","aegteFaelleStatus":2,"virksomhedsType":7,"erVirOrdning":true,)"
                                R"("erKapitalOrdning":false})";

TEST(BeskatningsformStateCO, ReadsEveryMemberAsSent)
{
    auto beskatning = Loaded<TBeskatningsformStateCO>(FromJson<TBeskatningsformState>(kBeskatning));
    EXPECT_EQ(beskatning->ObjectID(), QStringLiteral("B-Ø1"));
    EXPECT_EQ(beskatning->aegteFaelleStatus(), 2);
    EXPECT_EQ(beskatning->virksomhedsType(), 7);
    EXPECT_TRUE(beskatning->erVirOrdning());
    EXPECT_FALSE(beskatning->erKapitalOrdning());
    // The expected side is parsed and written again, not taken as the literal, so both sides have
    // the same layout and the comparison is about the values alone.
    EXPECT_EQ(Saved<TBeskatningsformState>(beskatning.get()), Json(FromJson<TBeskatningsformState>(kBeskatning)));
}

TEST(BeskatningsformStateCO, AValueWithAnEmptyIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TBeskatningsformStateCO, TBeskatningsformState>(kBeskatning);
}

} // namespace BeskatningsformStateCOTest
