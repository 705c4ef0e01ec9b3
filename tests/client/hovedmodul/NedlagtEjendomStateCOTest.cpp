// Closed properties: the id held beside the ObjectID, the closing date and Assign.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/NedlagtEjendomStateCO.h"

namespace NedlagtEjendomStateCOTest {

using namespace statecotests;
using hovedmodul::TNedlagtEjendomState;

// Takes one closed property, N1, through loading, its setters, GetState and Assign. Whole values
// are compared as JSON, so a member lost on the way shows up without an assertion of its own.
// Loaded gives an object filled from a server value, while MakeNew gives one that still carries a
// new id. The text is parsed afresh for each use, so a change to one value can't reach another.
const std::string kNedlagt
    = R"({"id":"N1","systemNummer":77,"kredsNummer":4,"ejendomsNummer":10002,"datoSlet":20231231})";

TEST(NedlagtEjendomStateCO, AfterLoadingIdAndObjectIdHoldTheSameText)
{
    auto nedlagt = Loaded<TNedlagtEjendomStateCO>(FromJson<TNedlagtEjendomState>(kNedlagt));
    EXPECT_EQ(nedlagt->ObjectID(), QStringLiteral("N1"));
    EXPECT_EQ(nedlagt->id(), QStringLiteral("N1"));
    EXPECT_EQ(nedlagt->datoSlet()->AsInteger(), 20231231);
    EXPECT_EQ(Json(nedlagt->GetState()), Json(FromJson<TNedlagtEjendomState>(kNedlagt)));
    ExpectEmptyIdChangesOnlyTheId<TNedlagtEjendomStateCO, TNedlagtEjendomState>(kNedlagt);
}

TEST(NedlagtEjendomStateCO, TheIdPropertyDecidesTheIdThatIsSent)
{
    auto nedlagt = Loaded<TNedlagtEjendomStateCO>(FromJson<TNedlagtEjendomState>(kNedlagt));
    // Setid reaches the id property alone: N2 is sent while ObjectID stays N1, so the two texts
    // that loading made equal can part.
    nedlagt->Setid(QStringLiteral("N2"));
    EXPECT_EQ(nedlagt->GetState()->id(), QStringLiteral("N2"));
    EXPECT_EQ(nedlagt->ObjectID(), QStringLiteral("N1"));

    auto ny = MakeNew<TNedlagtEjendomStateCO>();
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(ny.get()));
    EXPECT_EQ(ny->GetState()->id(), QString()) << "a new object goes out with an empty id";
}

TEST(NedlagtEjendomStateCO, RestoringEmptiesTheClosingDate)
{
    auto nedlagt = Loaded<TNedlagtEjendomStateCO>(FromJson<TNedlagtEjendomState>(kNedlagt));
    // The loaded date is 20231231, so the 0 sent below can only come from assigning this empty
    // date.
    TKOVDate tom;
    nedlagt->SetdatoSlet(&tom);
    EXPECT_EQ(nedlagt->GetState()->datoSlet(), 0);
    EXPECT_NE(nedlagt->datoSlet(), &tom) << "the setter assigns into the object's own date";
}

TEST(NedlagtEjendomStateCO, AssignCopiesIdAndNumbersButNotTheDate)
{
    auto kilde = Loaded<TNedlagtEjendomStateCO>(FromJson<TNedlagtEjendomState>(kNedlagt));
    auto kopi = MakeNew<TNedlagtEjendomStateCO>();
    // A date unlike the source's 20231231 shows whether Assign leaves the target's own date
    // standing.
    kopi->datoSlet()->SetAsInteger(20200101);
    kopi->Assign(kilde.get());
    const auto sent = kopi->GetState();
    EXPECT_EQ(sent->datoSlet(), 20200101);
    // With the one uncopied member put right, the JSON comparison covers the rest, the id N1
    // included.
    sent->setDatoSlet(20231231);
    EXPECT_EQ(Json(sent), Json(FromJson<TNedlagtEjendomState>(kNedlagt)));

    // A source of another class must leave the id alone, so "egen" has to survive the second
    // Assign.
    auto andet = MakeNew<THjaelpeOmraadeStateCO>();
    kopi->Setid(QStringLiteral("egen"));
    kopi->Assign(andet.get());
    EXPECT_EQ(kopi->id(), QStringLiteral("egen"));
}

} // namespace NedlagtEjendomStateCOTest
