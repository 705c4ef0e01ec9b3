// The posting default line: its members to and from the server, and what Assign copies.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_i.h"

namespace ForvalgStateCOTest {

using namespace statecotests;
using opsaetning::TForvalgState;

// A default line is filled from JSON or through Assign and written out again, and the text is
// compared with the sample. The comparison is exact, so the members must stand in the sample in
// the order they are sent.
const std::string kForvalg = R"({"id":"5001","dag":1,"maaned":12,"aar":2024,"postType":"R","idfelt1":"ÆB",)"
                             R"("idfelt2":2,"bilagsNummer":1,"link":1})";

TEST(ForvalgStateCO, ReadsEveryMemberAsSentAndWritesItBackInWireOrder)
{
    auto forvalg = Loaded<TForvalgStateCO>(FromJson<TForvalgState>(kForvalg));
    EXPECT_EQ(forvalg->dag(), 1);
    EXPECT_EQ(forvalg->maaned(), 12);
    EXPECT_EQ(forvalg->aar(), 2024);
    EXPECT_EQ(forvalg->postType(), QStringLiteral("R"));
    EXPECT_EQ(forvalg->idfelt1(), QStringLiteral("ÆB"));
    EXPECT_EQ(forvalg->idfelt2(), 2);
    EXPECT_EQ(forvalg->bilagsNummer(), 1);
    EXPECT_EQ(forvalg->link(), 1);
    // The saved text is compared directly, without decoding the sample first, so a changed member
    // order fails as surely as a changed value.
    EXPECT_EQ(Saved<TForvalgState>(forvalg.get()), kForvalg);
}

TEST(ForvalgStateCO, NoughtsAndEmptyTextsTravelAsThey)
{
    // Zero and empty text are ordinary values here: they must be sent as 0 and "", neither left
    // out nor replaced by null.
    const std::string tom = R"({"id":"5002","dag":0,"maaned":0,"aar":0,"postType":"","idfelt1":"","idfelt2":0,)"
                            R"("bilagsNummer":0,"link":0})";
    auto forvalg = Loaded<TForvalgStateCO>(FromJson<TForvalgState>(tom));
    EXPECT_EQ(forvalg->aar(), 0);
    EXPECT_EQ(Saved<TForvalgState>(forvalg.get()), tom);
}

TEST(ForvalgStateCO, AValueWithAnEmptyIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TForvalgStateCO, TForvalgState>(kForvalg);
}

TEST(ForvalgStateCO, AssignCopiesEveryPropertyOfAnotherLineOnly)
{
    auto kilde = Loaded<TForvalgStateCO>(FromJson<TForvalgState>(kForvalg));
    auto kopi = MakeNew<TForvalgStateCO>();
    kopi->Assign(kilde.get());
    auto value = kopi->GetState();
    // Assign leaves the id alone, so the value is given the source's id before the comparison.
    value->setId(QStringLiteral("5001"));
    EXPECT_EQ(Json(value), kForvalg);

    auto andet = MakeNew<TGenerelOpsaetningStateCO>();
    // The line is already filled, so aar staying at 2024 shows that a source of another class does
    // not reset it.
    kopi->Assign(andet.get());
    EXPECT_EQ(kopi->aar(), 2024);
}

} // namespace ForvalgStateCOTest
