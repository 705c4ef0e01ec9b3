// A line of a farmer user type: its members as they travel, the empty id and Assign.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"

namespace LandmandsbrugertypeStateCOTest {

using namespace statecotests;
using sikkerhed::TLandmandsbrugertypeState;

// The keys stand in the order and spacing in which the object writes them, since the test compares
// whole texts. A reordered literal would fail even with equal values.
const std::string kLinie = R"({"id":"LB1","brugerType":31,"linieNummer":2,"tekst":"Må se bilag og årsregnskab"})";

TEST(LandmandsbrugertypeStateCO, KeepsTheLineAndCopiesIt)
{
    auto linie = Loaded<TLandmandsbrugertypeStateCO>(FromJson<TLandmandsbrugertypeState>(kLinie));
    EXPECT_EQ(linie->ObjectID(), QStringLiteral("LB1"));
    EXPECT_EQ(linie->brugerType(), 31);
    EXPECT_EQ(linie->linieNummer(), 2);
    EXPECT_EQ(linie->tekst(), QStringLiteral("Må se bilag og årsregnskab"));
    EXPECT_EQ(Json(linie->GetState()), kLinie);
    ExpectEmptyIdChangesOnlyTheId<TLandmandsbrugertypeStateCO, TLandmandsbrugertypeState>(kLinie);

    auto kopi = MakeNew<TLandmandsbrugertypeStateCO>();
    // Assign copies the members but leaves the id alone, so the copy still counts as new. LB1 is
    // therefore put on the sent value by hand before the two texts are compared.
    kopi->Assign(linie.get());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(kopi.get()));
    auto sent = kopi->GetState();
    sent->setId(QStringLiteral("LB1"));
    EXPECT_EQ(Json(sent), kLinie);
}

} // namespace LandmandsbrugertypeStateCOTest
