// The request parameters of the supplementary items: a new object shows every item and governs the place,
// a value read and sent again keeps its members and sends the data-link sort false, a copy keeps its own
// place rule, and moving a level up stops at the national level without telling anyone.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"

namespace SupplerendeOplysningerParamStateCOTest {

using namespace statecotests;
using namespace supplerendeoplysninger;
using TParam = TSupplerendeOplysningerParamStateCO;
using TValue = TSupplerendeOplysningerParamState;

// The defaults are checked both through the getters and as the saved text, because the two can
// differ: paramStyrerSted is true here yet has no key in that text.
TEST(SupplerendeOplysningerParamStateCO, ANewObjectShowsEveryItemAndGovernsThePlace)
{
    TNew<TParam> param = MakeNew<TParam>();
    EXPECT_TRUE(param->visAlle());
    EXPECT_TRUE(param->paramStyrerSted());
    EXPECT_TRUE(param->opgorelseUndertype().isEmpty());
    EXPECT_TRUE(param->Validate());
    // The comparison is on the whole text, so key order counts as well as values. A new object has
    // an id of its own making, which is why the expected text is built around ObjectID().
    EXPECT_EQ(Saved<TValue>(param.get()),
        R"({"id":")" + param->ObjectID().toStdString()
            + R"(","datoPrimo":0,"datoUltimo":0,"dialogBetegnelse":{"value":0},"kredsNummer":0,)"
              R"("niveau":{"value":0},"sted":0,"systemNummer":0,"visAlle":true,"sorterJfDatatilknyt":false,)"
              R"("opgorelseUndertype":""})");
}

// Each row goes from wire text to value, into a client object, and out again through its save, so
// a member lost in either direction shows in Out.
TEST(SupplerendeOplysningerParamStateCO, AValueTravelsBackAsItCameButTheDataLinkSort)
{
    // The first row sends the sort as true and expects false, with the other members equal. The
    // second leaves out members such as sted and datoPrimo, which must come back as 0, false or an
    // empty text rather than be missing.
    const struct
    {
        std::string In, Out;
    } cases[] = {
        {R"({"id":"p1","datoPrimo":20250101,"datoUltimo":20251231,"dialogBetegnelse":{"value":45},)"
         R"("kredsNummer":4,"niveau":{"value":2},"sted":3,"systemNummer":5001,"visAlle":false,)"
         R"("sorterJfDatatilknyt":true,"opgorelseUndertype":"Sø"})",
            R"({"id":"p1","datoPrimo":20250101,"datoUltimo":20251231,"dialogBetegnelse":{"value":45},)"
            R"("kredsNummer":4,"niveau":{"value":2},"sted":3,"systemNummer":5001,"visAlle":false,)"
            R"("sorterJfDatatilknyt":false,"opgorelseUndertype":"Sø"})"},
        {R"({"id":"p2","dialogBetegnelse":{"value":31},"niveau":{"value":5},"visAlle":true})",
            R"({"id":"p2","datoPrimo":0,"datoUltimo":0,"dialogBetegnelse":{"value":31},"kredsNummer":0,)"
            R"("niveau":{"value":5},"sted":0,"systemNummer":0,"visAlle":true,"sorterJfDatatilknyt":false,)"
            R"("opgorelseUndertype":""})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.In);
        TLoose<TParam> param = Loaded<TParam>(FromJson<TValue>(c.In));
        EXPECT_EQ(Saved<TValue>(param.get()), c.Out);
    }
}

// Assign takes over the data members but leaves paramStyrerSted as the receiving object had it.
// Both values of the flag are tried, since one alone could not tell a kept flag from a fixed one.
TEST(SupplerendeOplysningerParamStateCO, ACopyKeepsItsOwnPlaceRule)
{
    TLoose<TParam> kilde = Loaded<TParam>(
        FromJson<TValue>(R"({"id":"p1","datoPrimo":20250101,"datoUltimo":20251231,"dialogBetegnelse":{"value":22},)"
                         R"("kredsNummer":4,"niveau":{"value":1},"sted":3,"systemNummer":5001,"visAlle":false,)"
                         R"("opgorelseUndertype":"AS"})"));
    // A new object has the flag true, so the source must hold false for the first copy to prove
    // anything.
    kilde->SetparamStyrerSted(false);

    TNew<TParam> kopi = MakeNew<TParam>();
    kopi->Assign(kilde.get());
    EXPECT_TRUE(kopi->paramStyrerSted());
    // The getter returns a pointer, so this compares addresses: the copy must have a date object
    // of its own, or a later change to one object's date would show in the other. The next line
    // compares the dates themselves.
    EXPECT_NE(kopi->datoPrimo(), kilde->datoPrimo());
    EXPECT_EQ(kopi->datoPrimo()->AsInteger(), 20250101);
    EXPECT_EQ(kopi->datoUltimo()->AsInteger(), 20251231);
    // The source text gave the number 22 for this enumeration and 1 for niveau, which read as
    // PERIODENS_DATA_BERUD and KREDS_NIVEAU.
    EXPECT_EQ(kopi->dialogBetegnelse(), SupplOplDialogbetegnelse::PERIODENS_DATA_BERUD);
    EXPECT_EQ(kopi->kredsNummer(), 4);
    EXPECT_EQ(kopi->niveau(), SupplOplNiveau::KREDS_NIVEAU);
    EXPECT_EQ(kopi->opgorelseUndertype(), QStringLiteral("AS"));
    EXPECT_EQ(kopi->sted(), 3);
    EXPECT_EQ(kopi->systemNummer(), 5001);
    // A new object starts with visAlle true, so false can only have come from the source.
    EXPECT_FALSE(kopi->visAlle());

    // The same check with the flags turned round: the copy holds false, the source true, and the
    // copy must stay false.
    kopi->SetparamStyrerSted(false);
    kilde->SetparamStyrerSted(true);
    kopi->Assign(kilde.get());
    EXPECT_FALSE(kopi->paramStyrerSted());
}

TEST(SupplerendeOplysningerParamStateCO, ALevelUpStopsAtTheNationalLevelWithoutNotices)
{
    // Each row holds the starting level and the level expected after one, two and three calls.
    // From EJENDOMS_NIVEAU the steps are KREDS_NIVEAU, LANDS_NIVEAU and LANDS_NIVEAU again; the
    // other three starting levels have nothing above them and stay put.
    const struct
    {
        SupplOplNiveau Start, First, Second, Third;
    } cases[] = {
        {SupplOplNiveau::EJENDOMS_NIVEAU, SupplOplNiveau::KREDS_NIVEAU, SupplOplNiveau::LANDS_NIVEAU,
            SupplOplNiveau::LANDS_NIVEAU},
        {SupplOplNiveau::MASTER_NIVEAU, SupplOplNiveau::MASTER_NIVEAU, SupplOplNiveau::MASTER_NIVEAU,
            SupplOplNiveau::MASTER_NIVEAU},
        {SupplOplNiveau::IKKE_TILGAENGELIG, SupplOplNiveau::IKKE_TILGAENGELIG, SupplOplNiveau::IKKE_TILGAENGELIG,
            SupplOplNiveau::IKKE_TILGAENGELIG},
        {SupplOplNiveau::INDTASTET, SupplOplNiveau::INDTASTET, SupplOplNiveau::INDTASTET, SupplOplNiveau::INDTASTET},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Start));
        TNew<TParam> param = MakeNew<TParam>();
        // The level is set before the view is attached, so that a notice from the setter cannot be
        // mistaken for one from the move.
        param->Setniveau(c.Start);
        TChangedProperties view;
        param->AttachView(&view);
        param->GaaTilOvenliggendeNiveau();
        EXPECT_EQ(param->niveau(), c.First);
        param->GaaTilOvenliggendeNiveau();
        EXPECT_EQ(param->niveau(), c.Second);
        // The third call is the one that shows the stop, as the first row reaches LANDS_NIVEAU
        // with the second.
        param->GaaTilOvenliggendeNiveau();
        EXPECT_EQ(param->niveau(), c.Third);
        // The view is declared after param and is therefore destroyed first; detaching it here
        // keeps param from holding a pointer to a view that is gone.
        param->DetachView(&view);
        EXPECT_TRUE(view.Names.isEmpty());
    }
}

} // namespace SupplerendeOplysningerParamStateCOTest
