// The summary block of the income disposition: a new block sends its new id and nothing else; its lists
// are shared, never copied, by sends and Assign; every write is announced, and a load only when it
// refreshes a live block; a value without an id leaves the block as it was; the picture name keeps what
// the narrow texts lose on the wire.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "modules/main/Q27CorbaFacade.h"

namespace IndkomstDisponeringArbejdsblokFastStateCOTest {

using namespace statecotests;
using namespace opgoerelsebilleder;
using opgoerelsebilledertest::IndkomstFast;
using TFast = TIndkomstDisponeringArbejdsblokFastStateCO;
using TValue = TIndkomstDisponeringArbejdsblokFastState;

TEST(IndkomstDisponeringArbejdsblokFastStateCO, ANewBlockSendsItsIdAndEmptyMembers)
{
    TNew<TFast> blok = MakeNew<TFast>();
    EXPECT_TRUE(blok->Validate());
    // No property has been written yet, so the id is the temporary one that IsNewID recognises.
    // The JSON below must carry that same id beside empty texts and empty arrays; a null in any
    // member would change the text and fail the comparison.
    const auto first = blok->GetState();
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(first->id()));
    EXPECT_EQ(first->id(), blok->ObjectID());
    EXPECT_EQ(Json(first),
        R"({"id":")" + blok->ObjectID().toStdString()
            + R"(","billedKode":"","undertype":"","billedNavn":"","linier":[],"kontrolUdfald":[],"notater":[]})");

    // Each send is a value of its own; the lists in both are the block's.
    const auto linier = FromJson<TValue>(IndkomstFast(2, 1))->linier();
    // The elements are shared pointers, so comparing linier()[1] compares addresses. A deep copy
    // made by the setter or by GetState would still give equal JSON but would fail these checks.
    blok->Setlinier(linier);
    const auto a = blok->GetState();
    const auto b = blok->GetState();
    EXPECT_NE(a, b);
    EXPECT_EQ(Json(a), Json(b));
    ASSERT_EQ(a->linier().size(), 2);
    EXPECT_EQ(a->linier()[1], linier[1]);
    EXPECT_EQ(b->linier()[1], linier[1]);
}

TEST(IndkomstDisponeringArbejdsblokFastStateCO, AssignSharesTheListsAndTellsEachPropertyInOrder)
{
    TLoose<TFast> kilde = Loaded<TFast>(FromJson<TValue>(IndkomstFast(2, 1)));
    TNew<TFast> blok = MakeNew<TFast>();
    TChangedProperties view;
    blok->AttachView(&view);

    TNew<TIndkomstDisponeringVisModeStateCO> andet = MakeNew<TIndkomstDisponeringVisModeStateCO>();
    // An object of another class and a null pointer are both passed over in silence: no property
    // is announced and the block keeps its empty texts.
    blok->Assign(andet.get());
    blok->Assign(nullptr);
    EXPECT_TRUE(view.Names.isEmpty());
    EXPECT_TRUE(blok->billedKode().isEmpty());

    blok->Assign(kilde.get());
    blok->DetachView(&view);
    // One name for each of the six properties, in the order in which Assign writes them. The id is
    // not among them, because the copy keeps the id it had before.
    EXPECT_EQ(view.Names,
        QStringList({QStringLiteral("billedKode"), QStringLiteral("undertype"), QStringLiteral("billedNavn"),
            QStringLiteral("linier"), QStringLiteral("kontrolUdfald"), QStringLiteral("notater")}));
    EXPECT_NE(blok->ObjectID(), kilde->ObjectID());
    EXPECT_EQ(blok->billedKode(), QStringLiteral("IDø"));
    EXPECT_EQ(blok->billedNavn(), QStringLiteral("Sammendrag Ω"));
    // Comparing the whole lists compares their shared pointers element by element, so this holds
    // only while both blocks refer to the same lines.
    EXPECT_EQ(blok->linier(), kilde->linier());
    EXPECT_EQ(blok->kontrolUdfald()[0], kilde->kontrolUdfald()[0]);
    EXPECT_EQ(blok->notater()[0], kilde->notater()[0]);

    // The texts are the block's own.
    kilde->SetbilledKode(QStringLiteral("X"));
    EXPECT_EQ(blok->billedKode(), QStringLiteral("IDø"));
}

TEST(IndkomstDisponeringArbejdsblokFastStateCO, AWriteOfTheValueHeldIsStillAnnounced)
{
    TNew<TFast> blok = MakeNew<TFast>();
    TChangedProperties view;
    blok->AttachView(&view);
    // Both writes store what the block already holds: an empty name in a new block, and its own
    // list handed back. A setter that compared old and new first would leave the view's list
    // empty.
    blok->SetbilledNavn(QString());
    blok->Setnotater(blok->notater());
    blok->DetachView(&view);
    EXPECT_EQ(view.Names, QStringList({QStringLiteral("billedNavn"), QStringLiteral("notater")}));
}

TEST(IndkomstDisponeringArbejdsblokFastStateCO, OnlyTheRefreshOfALiveBlockAnnouncesItsLoadOnce)
{
    TNew<TFast> blok = MakeNew<TFast>();
    const QString id = blok->ObjectID();
    TChangedProperties view;
    blok->AttachView(&view);

    auto value = FromJson<TValue>(IndkomstFast(1, 1));
    // The value carries the block's own id, so the load replaces the members but not the identity
    // under which the refresh further down finds the block.
    value->setId(id);
    // A direct load fills the members without a word to the view; undertype is read afterwards to
    // show that the load did take place.
    Load(blok.get(), value);
    EXPECT_TRUE(view.Names.isEmpty()) << "a load outside a refresh";
    EXPECT_EQ(blok->undertype(), QStringLiteral("S"));

    value = FromJson<TValue>(IndkomstFast(3, 1));
    value->setId(id);
    value->setUndertype(QStringLiteral("T"));
    // The id leads to the live block, which is reloaded in place instead of a second object being
    // made. The returned pointer is given back with Free, while blok keeps its own hold and is
    // still read below.
    TKOVForretningsKlasse *refreshed = TQ27CorbaFacade::GetObjectFromState<TFast>(id, value);
    blok->DetachView(&view);
    EXPECT_EQ(refreshed, blok.get());
    TKOVForretningsKlasse::Free(refreshed);
    // A refresh tells a single empty name for the block as a whole, where Assign tells six names
    // one after another. A view must therefore take an empty name to mean that any property may
    // have changed.
    EXPECT_EQ(view.Names, QStringList({QString()})) << "one change of the whole block";
    EXPECT_EQ(blok->undertype(), QStringLiteral("T"));
    EXPECT_EQ(blok->linier(), value->linier());
}

TEST(IndkomstDisponeringArbejdsblokFastStateCO, AValueWithoutAnIdLeavesTheBlockAsItWas)
{
    ExpectEmptyIdChangesOnlyTheId<TFast, TValue>(IndkomstFast(2, 1));

    TLoose<TFast> blok = Loaded<TFast>(FromJson<TValue>(IndkomstFast(2, 1)));
    TChangedProperties view;
    blok->AttachView(&view);
    // A default-made value has an empty id. The view was attached after the first load, so any
    // name it heard could only come from this one.
    Load(blok.get(), std::make_shared<TValue>());
    blok->DetachView(&view);
    EXPECT_TRUE(view.Names.isEmpty());
}

TEST(IndkomstDisponeringArbejdsblokFastStateCO, OnlyThePictureNameKeepsTextsTheCodePageLacks)
{
    TNew<TFast> blok = MakeNew<TFast>();
    // The two narrow texts are chosen apart: the code page has ø but lacks Ω, so "Sø" comes back
    // whole while "IΩ" comes back as "I?".
    blok->SetbilledKode(QStringLiteral("IΩ"));
    blok->Setundertype(QStringLiteral("Sø"));
    blok->SetbilledNavn(QStringLiteral("Sammendrag Ω"));

    // A full round trip: the block's value is written as JSON, parsed again and loaded into a
    // second object.
    TLoose<TFast> igen = Loaded<TFast>(FromJson<TValue>(Json(blok->GetState())));
    EXPECT_EQ(igen->ObjectID(), blok->ObjectID());
    EXPECT_EQ(igen->billedNavn(), QStringLiteral("Sammendrag Ω"));
    EXPECT_EQ(igen->billedKode(), QStringLiteral("I?"));
    EXPECT_EQ(igen->undertype(), QStringLiteral("Sø"));
}

} // namespace IndkomstDisponeringArbejdsblokFastStateCOTest
