// A period state line: the id property goes out in place of ObjectID, and a read sets both.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/kasseregistrering/businessclasses/PeriodeTilstandStateCO.h"

namespace PeriodeTilstandStateCOTest {

using namespace statecotests;
using kasseregistrering::TPeriodeTilstandState;

// Loads a period line from this text, expects the same text when it is saved, and then sends a new
// line whose id was set by hand. The text has to keep its member order, since the saved form is
// compared as a string.
const std::string kTilstand
    = R"({"id":"12","periodeFra":20240101,"periodeTil":20240331,"vaelg":false,"tilstand":"L","sekvens":3})";

TEST(PeriodeTilstandStateCO, TheIdPropertyTravelsAndIsRead)
{
    auto tilstand = Loaded<TPeriodeTilstandStateCO>(FromJson<TPeriodeTilstandState>(kTilstand));
    EXPECT_EQ(tilstand->ObjectID(), QStringLiteral("12"));
    EXPECT_EQ(tilstand->id(), QStringLiteral("12"));
    EXPECT_EQ(tilstand->tilstand(), u'L');
    EXPECT_EQ(tilstand->periodeTil()->AsInteger(), 20240331);
    EXPECT_EQ(Saved<TPeriodeTilstandState>(tilstand.get()), kTilstand);
    ExpectEmptyIdChangesOnlyTheId<TPeriodeTilstandStateCO, TPeriodeTilstandState>(kTilstand);

    // A new object has an ObjectID of its own, so setting id to 7 makes the two differ and shows
    // which one is sent.
    auto ny = MakeNew<TPeriodeTilstandStateCO>();
    ny->Setid(QStringLiteral("7"));
    ny->Setvaelg(true);
    ny->RunCopyState(true);
    // The state must be fetched before SetState(nullptr) takes it off the object; the checks then
    // read the fetched one.
    const auto sent = ny->StateAs<TPeriodeTilstandState>();
    ny->SetState(nullptr);
    EXPECT_EQ(sent->id(), QStringLiteral("7")) << "not the new-object id " << ny->ObjectID().toStdString();
    EXPECT_TRUE(sent->vaelg());
}

} // namespace PeriodeTilstandStateCOTest
