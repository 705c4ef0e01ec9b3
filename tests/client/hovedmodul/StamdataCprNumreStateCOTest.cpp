// The CPR numbers: both to and from the server unchecked, and Assign.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"

namespace StamdataCprNumreStateCOTest {

using namespace statecotests;
using hovedmodul::TStamdataCprNumreState;

// The spouse's number is no valid CPR number: the screen checks them, not the object.
const std::string kCpr = R"({"id":"C1","personnummerEjer":"0101701234","personnummerAagtefaalle":"12345"})";

TEST(StamdataCprNumreStateCO, GetStateGivesBackWhatTheServerSent)
{
    auto cpr = Loaded<TStamdataCprNumreStateCO>(FromJson<TStamdataCprNumreState>(kCpr));
    EXPECT_EQ(cpr->personnummerAagtefaalle(), QStringLiteral("12345"));
    EXPECT_EQ(Json(cpr->GetState()), Json(FromJson<TStamdataCprNumreState>(kCpr)));
}

TEST(StamdataCprNumreStateCO, AValueWithAnEmptyIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TStamdataCprNumreStateCO, TStamdataCprNumreState>(kCpr);
}

TEST(StamdataCprNumreStateCO, AssignCopiesBothNumbers)
{
    auto kilde = Loaded<TStamdataCprNumreStateCO>(FromJson<TStamdataCprNumreState>(kCpr));
    auto kopi = MakeNew<TStamdataCprNumreStateCO>();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->personnummerEjer(), QStringLiteral("0101701234"));
    EXPECT_EQ(kopi->personnummerAagtefaalle(), QStringLiteral("12345"));
}

} // namespace StamdataCprNumreStateCOTest
