// Help areas and help links: values as they travel, and the emptied number cells sent as 0.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"

namespace HjaelpesammenhaengStateCOTest {

using namespace statecotests;
using hovedmodul::THjaelpeOmraadeState;
using hovedmodul::THjaelpesammenhaengState;

// Takes help areas and help links through reading, sending, Assign and the date setter. A null
// number is accepted as it comes when read, but a null area number or link ident goes out as 0
// while the object keeps the null. A link's reference to its area is the exception and is sent as
// null. The link owns its date object, so the copy tests compare both the pointers and the values.
const std::string kOmraade = R"({"id":"O1","omraadeNr":0,"omraadeNavn":"Kontoplan"})";
// The area number in this link is the client's null integer, which lets the same literal show that
// null passes through a link in both directions.
const std::string kLink = R"({"id":"H1","omraadenr":-2147483647,"ident":7,)"
                          R"("hyperlink":"https://hjaelp.example/kontoplan#7","ajourdato":20240615,"ajourIni":"AB"})";

TEST(HjaelpesammenhaengStateCO, ValuesAreReadAsTheyCome)
{
    auto omraade = Loaded<THjaelpeOmraadeStateCO>(FromJson<THjaelpeOmraadeState>(kOmraade));
    EXPECT_EQ(omraade->omraadeNr(), 0) << "an area numbered 0 keeps 0";
    EXPECT_EQ(Json(omraade->GetState()), Json(FromJson<THjaelpeOmraadeState>(kOmraade)));
    ExpectEmptyIdChangesOnlyTheId<THjaelpeOmraadeStateCO, THjaelpeOmraadeState>(kOmraade);

    auto link = Loaded<THjaelpesammenhaengStateCO>(FromJson<THjaelpesammenhaengState>(kLink));
    EXPECT_EQ(link->omraadenr(), TQ27CorbaObject::NullInt) << "no conversion on reading";
    EXPECT_EQ(link->ajourdato()->AsInteger(), 20240615);
    EXPECT_EQ(Json(link->GetState()), Json(FromJson<THjaelpesammenhaengState>(kLink)))
        << "the link's area number is sent as it is, null or not";
    ExpectEmptyIdChangesOnlyTheId<THjaelpesammenhaengStateCO, THjaelpesammenhaengState>(kLink);

    auto tomtNr = FromJson<THjaelpeOmraadeState>(kOmraade);
    tomtNr->setOmraadeNr(TQ27CorbaObject::NullInt);
    EXPECT_EQ(Loaded<THjaelpeOmraadeStateCO>(tomtNr)->omraadeNr(), TQ27CorbaObject::NullInt);
}

TEST(HjaelpesammenhaengStateCO, AnEmptiedNumberCellIsSentAsZero)
{
    const struct
    {
        int Nr;
        int Sent;
    } cases[] = {{TQ27CorbaObject::NullInt, 0}, {0, 0}, {12345, 12345}, {-1, -1}};
    // Null becomes 0 and -1 stays -1, so the conversion must test for the null integer itself and
    // not for a negative number.
    for (const auto &c : cases) {
        auto link = MakeNew<THjaelpesammenhaengStateCO>();
        link->Setident(c.Nr);
        EXPECT_EQ(link->GetState()->ident(), c.Sent) << c.Nr;
        EXPECT_EQ(link->ident(), c.Nr) << "the object keeps its value";

        auto omraade = MakeNew<THjaelpeOmraadeStateCO>();
        omraade->SetomraadeNr(c.Nr);
        EXPECT_EQ(omraade->GetState()->omraadeNr(), c.Sent) << c.Nr;
    }
}

TEST(HjaelpesammenhaengStateCO, AssignAndTheDateSetterCopyTheDateByValue)
{
    auto link = Loaded<THjaelpesammenhaengStateCO>(FromJson<THjaelpesammenhaengState>(kLink));
    auto kopi = MakeNew<THjaelpesammenhaengStateCO>();
    kopi->Assign(link.get());
    EXPECT_NE(kopi->ajourdato(), link->ajourdato());
    auto sent = kopi->GetState();
    sent->setId(QStringLiteral("H1"));
    EXPECT_EQ(Json(sent), Json(FromJson<THjaelpesammenhaengState>(kLink)));

    // This date lives on the stack and is passed by address, so the setter has to copy its value;
    // keeping the pointer would leave the link with a dead object. The source link still shows
    // 20240615, which proves that the two links do not share a date.
    TKOVDate dato;
    dato.SetAsInteger(20250101);
    kopi->Setajourdato(&dato);
    EXPECT_EQ(kopi->ajourdato()->AsInteger(), 20250101);
    EXPECT_EQ(link->ajourdato()->AsInteger(), 20240615);

    auto omraade = Loaded<THjaelpeOmraadeStateCO>(FromJson<THjaelpeOmraadeState>(kOmraade));
    auto omraadeKopi = MakeNew<THjaelpeOmraadeStateCO>();
    omraadeKopi->Assign(omraade.get());
    EXPECT_EQ(omraadeKopi->omraadeNavn(), QStringLiteral("Kontoplan"));
    // The source is now a link and not an area. Assign has to recognise the foreign class and
    // leave the name from the previous Assign in place.
    omraadeKopi->Assign(link.get());
    EXPECT_EQ(omraadeKopi->omraadeNavn(), QStringLiteral("Kontoplan")) << "another class changes nothing";
}

} // namespace HjaelpesammenhaengStateCOTest
