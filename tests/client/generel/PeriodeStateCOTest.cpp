// The period: both dates travel as yyyymmdd (0 when empty), read back into the same dates.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVDate.h"

namespace PeriodeStateCOTest {

using namespace statecotests;
using generel::TPeriodeState;

TEST(PeriodeStateCO, DatesTravelAsIntegers)
{
    struct TCase
    {
        int Fra;
        int Til;
    };
    // Both ends empty, and then an ordinary period with two different dates, so that a swap of the
    // two would show.
    for (const TCase &c : {TCase{0, 0}, TCase{19800101, 20071231}}) {
        auto periode = MakeNew<TPeriodeStateCO>();
        TKOVDate fra;
        fra.SetAsInteger(c.Fra);
        TKOVDate til;
        til.SetAsInteger(c.Til);
        periode->SetfraDato(&fra);
        periode->SettilDato(&til);
        const auto sent = periode->GetState();
        EXPECT_EQ(sent->id(), periode->ObjectID());
        EXPECT_EQ(sent->fraDato(), c.Fra);
        EXPECT_EQ(sent->tilDato(), c.Til);
        // This compares pointers. The first value is still held by sent, so a new one cannot turn
        // up at the same address by chance.
        EXPECT_NE(periode->GetState(), sent) << "each call gives a value of its own";
    }

    // Compared below as exact text, so the order of the keys and the lack of spaces are part of
    // what is expected.
    const std::string text = R"({"id":"P7","fraDato":20240101,"tilDato":20241231})";
    auto loaded = Loaded<TPeriodeStateCO>(FromJson<TPeriodeState>(text));
    EXPECT_EQ(loaded->ObjectID(), QStringLiteral("P7"));
    EXPECT_EQ(loaded->tilDato()->AsInteger(), 20241231);
    EXPECT_EQ(Json(loaded->GetState()), text);
    ExpectEmptyIdChangesOnlyTheId<TPeriodeStateCO, TPeriodeState>(text);
}

} // namespace PeriodeStateCOTest
