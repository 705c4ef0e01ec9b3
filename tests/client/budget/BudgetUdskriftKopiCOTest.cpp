// Versions, printout orders, copies, column set-ups, calculation definitions and balance lines: the values
// they send back, the members they leave out, their own id property, their derived properties, the open end
// of a period, and the defaults of new objects.

#include <memory>
#include <string>

#include <QStringList>

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVTime.h"
#include "modules/budget/businessclasses/BudgetKopiVersionStateCO.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/businessclasses/BudgetVersionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"
#include "modules/main/Q27CorbaFacade.h"

namespace BudgetUdskriftKopiCOTest {

using namespace statecotests;

// Returns the object by value, so it outlives the parsed document. The single parameter gives the
// instances one signature, which lets the table below hold them as function pointers.
template<class CO, class V>
boost::json::object SentAfterLoad(const std::string &Text)
{
    return boost::json::parse(RoundTrip<CO, V>(Text)).as_object();
}

// Saves the object as it stands, without a load before it, for tests that change it by hand. V
// must be the value type that belongs to the object's class.
template<class V>
boost::json::object SentNow(TQ27CorbaObject *Obj)
{
    return boost::json::parse(Saved<V>(Obj)).as_object();
}

class BudgetUdskriftKopiCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBudgetClasses(); }
};

// A value loaded and sent back: the members named come back as given, whatever the server sent.
TEST_F(BudgetUdskriftKopiCOTest, WhatALoadedObjectSendsBack)
{
    using namespace budget;
    // The rows mix members that come back as given, members the client resets and members it
    // translates. The balance line's streg goes in as true and out as false, the raw-balance
    // antalTabs in as 2 and out as 0. A copy's fraLinieNr 0 becomes the null -2147483647 while
    // tilLinieNr 40 stays; an empty bagatelGraense goes the opposite way, from the marker -1E125
    // to 0.
    const struct
    {
        const char *Navn;
        boost::json::object (*Sent)(const std::string &);
        std::string Json;
        std::string Ventet; // the members that matter of what is sent
    } cases[] = {
        {"a line's dashes and blank line are the server's own",
            &SentAfterLoad<TBalanceLinieStateCO, TBalanceLinieState>,
            R"({"id":"b1","udfold":{"value":1},"streg":true,"streg2":true,"tomLinie":true,"primoPrisKol2":0,)"
            R"("adskilKol2FraKol1":true})",
            R"({"id":"b1","streg":false,"streg2":false,"tomLinie":false,"primoPrisKol2":0E0,)"
            R"("adskilKol2FraKol1":true})"},
        {"a raw-balance line's value type and tabs",
            &SentAfterLoad<TBalanceRaabalanceLinieStateCO, TBalanceRaabalanceLinieState>,
            R"({"id":"r1","udfold":{"value":0},"linievalueType":{"value":3},"antalTabs":2,"ultimoPrisKol5":-1E125})",
            R"({"id":"r1","linievalueType":{"value":0},"antalTabs":0,"ultimoPrisKol5":-1E125})"},
        {"a follow-up line takes nulls as they are",
            &SentAfterLoad<TBalanceKontrolLinieStateCO, TBalanceKontrolLinieState>,
            R"({"id":"k1","udfold":{"value":2},"kontoGrund":-2147483647,"linietekst":"Ærø Ω"})",
            R"({"id":"k1","kontoGrund":-2147483647,"linietekst":"Ærø Ω"})"},
        {"an empty range bound of a calculation copy goes as the null",
            &SentAfterLoad<TKalkuleKopiStateCO, TKalkuleKopiState>,
            R"({"id":"c1","fraLinieNr":0,"tilLinieNr":40,"fraProduktionsgren":0,"fraDato":20250101})",
            R"({"id":"c1","fraLinieNr":-2147483647,"tilLinieNr":40,"fraProduktionsgren":-2147483647,)"
            R"("fraDato":20250101})"},
        {"a column set-up sends no type", &SentAfterLoad<TKolonneOpsaetningStateCO, TKolonneOpsaetningState>,
            R"({"id":"o1","kolonneOpsType":1,"timeStamp_Key":5000000000})",
            R"({"id":"o1","kolonneOpsType":0,"timeStamp_Key":5000000000})"},
        {"a calculation definition keeps its comment",
            &SentAfterLoad<TKalkuledefinitionStateCO, TKalkuledefinitionState>,
            R"({"id":"d1","kommentar":"Kun økologisk","prodgrenFra":-2147483647,"periodeTil":20261231})",
            R"({"id":"d1","kommentar":"Kun økologisk","prodgrenFra":-2147483647,"periodeTil":20261231})"},
        {"an open end of a definition", &SentAfterLoad<TKalkuledefinitionStateCO, TKalkuledefinitionState>,
            R"({"id":"d1","periodeFra":20250101,"periodeTil":99991231})",
            R"({"id":"d1","periodeFra":20250101,"periodeTil":99991231})"},
        {"the day before the open end", &SentAfterLoad<TKalkuledefinitionStateCO, TKalkuledefinitionState>,
            R"({"id":"d1","periodeTil":99991230})", R"({"id":"d1","periodeTil":99991230})"},
        {"an empty lower limit of a printout goes as 0", &SentAfterLoad<TUdskriftsBestilStateCO, TUdskriftsBestilState>,
            R"({"id":"u1","bagatelGraense":-1E125,"duplex":true})",
            R"({"id":"u1","bagatelGraense":0E0,"duplex":true})"},
        {"printout dates as they are", &SentAfterLoad<TUdskriftsParamStateCO, TUdskriftsParamState>,
            R"({"id":"p1","fradato":20251399,"tildato":7})", R"({"id":"p1","fradato":20251399,"tildato":7})"},
        {"copy numbers of a version as they are", &SentAfterLoad<TBudgetVersionStateCO, TBudgetVersionState>,
            R"({"id":"v1","fraVersionNr":-2147483647,"fraAjourKlok":93000,"tilMiljoe":"T"})",
            R"({"id":"v1","fraVersionNr":-2147483647,"fraAjourKlok":93000,"tilMiljoe":"T"})"},
        {"a remark's text outside the 8-bit code page",
            &SentAfterLoad<TBudgetBemerkningStateCO, TBudgetBemerkningState>,
            R"({"id":"t1","tekst":"Ω ≈ €","isRTF":true})", R"({"id":"t1","tekst":"Ω ≈ €","isRTF":true})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        const boost::json::object sent = c.Sent(c.Json);
        // Needs a variable of its own: before C++23, a loop directly over parse(...).as_object()
        // would run on an object inside a temporary already destroyed.
        const boost::json::value ventede = boost::json::parse(c.Ventet);
        // Compared as written text, so a nested enumeration such as {"value":0} is matched whole.
        // Members sent but not named in Ventet are passed over; a named one that is missing makes
        // at throw, which fails the test.
        for (const auto &ventet : ventede.as_object())
            EXPECT_EQ(Wire::CompactText(sent.at(ventet.key())), Wire::CompactText(ventet.value())) << ventet.key();
    }
}

// 99991231 stands for a period without end: the load turns it into no date, read as 0, and
// GetState turns no date back into it, as the new object shows. One day earlier, 99991230, is an
// ordinary date, so the conversion has to test for the exact day.
TEST_F(BudgetUdskriftKopiCOTest, AnOpenEndShowsNoDateAndTravelsAsTheLastDay)
{
    using TValue = budget::TKalkuledefinitionState;
    const auto aaben = Loaded<TKalkuledefinitionStateCO>(FromJson<TValue>(R"({"id":"d1","periodeTil":99991231})"));
    EXPECT_EQ(aaben->periodeTil()->AsInteger(), 0);
    const auto slut = Loaded<TKalkuledefinitionStateCO>(FromJson<TValue>(R"({"id":"d1","periodeTil":99991230})"));
    EXPECT_EQ(slut->periodeTil()->AsInteger(), 99991230);

    auto ny = MakeNew<TKalkuledefinitionStateCO>();
    const std::shared_ptr<TValue> sendt = ny->GetState();
    EXPECT_EQ(sendt->periodeTil(), 99991231);
    EXPECT_TRUE(sendt->kommentar().isEmpty());
}

// Defaults differ between classes that look alike. TBudgetVersionStateCO starts its six copy
// numbers at null and fraMiljoe and tilMiljoe at a space, but versionNr at 0;
// TBudgetkontoSammenhaengVersionStateCO starts fraVersionNr at 0 and fraMiljoe at the character of
// code zero. Making them alike would change what is sent.
TEST_F(BudgetUdskriftKopiCOTest, NewObjectsHaveTheirDefaults)
{
    auto version = MakeNew<TBudgetVersionStateCO>();
    const boost::json::object sendt = boost::json::parse(Json(version->GetState())).as_object();
    for (const char *nr : {"fraVersionNr", "fraLinieFra", "fraLinieTil", "tilVersionNr", "tilLinieFra", "tilLinieTil"})
        EXPECT_EQ(sendt.at(nr).as_int64(), TQ27CorbaObject::NullInt) << nr;
    EXPECT_EQ(sendt.at("fraMiljoe").as_string(), " ");
    EXPECT_EQ(sendt.at("tilMiljoe").as_string(), " ");
    EXPECT_EQ(sendt.at("versionNr").as_int64(), 0);

    EXPECT_EQ(MakeNew<TBudgetKopiVersionStateCO>()->miljoe(), QChar(u' '));
    auto sammenhaeng = MakeNew<TBudgetkontoSammenhaengVersionStateCO>();
    EXPECT_EQ(sammenhaeng->fraVersionNr(), 0);
    EXPECT_EQ(sammenhaeng->fraMiljoe(), QChar());

    // GetState sends the id property, which is still unset here although the new object already
    // has an identity of its own.
    auto kopi = MakeNew<TKopiOgIndsaetStateCO>();
    EXPECT_TRUE(kopi->GetState()->id().isEmpty()) << "the id property, not the new object's id";
}

TEST_F(BudgetUdskriftKopiCOTest, ANewPrintoutOrderIsInBlackWithoutDuplex)
{
    TKOVEditSession session;
    // The session has to run before the order is made, because the changes looked for are those
    // made while the object is created.
    session.Start();
    auto bestil = MakeNew<TUdskriftsBestilStateCO>();
    EXPECT_TRUE(session.IsPropertyChanged(bestil.get(), QStringLiteral("sortHvidBelob")));
    // duplex counts as changed although it ends up false, so a new order sets it and does not
    // merely leave it alone.
    EXPECT_TRUE(session.IsPropertyChanged(bestil.get(), QStringLiteral("duplex")));
    EXPECT_TRUE(bestil->sortHvidBelob());
    EXPECT_FALSE(bestil->duplex());
    EXPECT_EQ(bestil->bagatelGraense(), 0.0);
    session.Stop();
    session.Rollback();
}

TEST_F(BudgetUdskriftKopiCOTest, ThePrintoutDialogsPropertiesShowTheirMembers)
{
    auto bestil = MakeNew<TUdskriftsBestilStateCO>();
    // Of these numbers 1 alone turns likviditet on; 2 and -1 turn it off, so a plain test for
    // non-zero would be wrong. The order of the cases matters: after 1 the flag is on, and 2 has
    // to clear it, not just be ignored.
    const struct
    {
        int Saettes;
        bool Likviditet;
        int Vises;
    } cases[] = {{1, true, 1}, {2, false, 0}, {0, false, 0}, {-1, false, 0}};
    for (const auto &c : cases) {
        bestil->SetlikviditetAsInteger(c.Saettes);
        EXPECT_EQ(bestil->likviditet(), c.Likviditet) << c.Saettes;
        EXPECT_EQ(bestil->likviditetAsInteger(), c.Vises) << c.Saettes;
    }
    // medKvantum is the opposite of udenKvantum: setting it to true by name makes udenKvantum
    // false. The view hears the name udenKvantum and no other, so a view that waits for medKvantum
    // is not told.
    TChangedProperties view;
    bestil->AttachView(&view);
    bestil->SetPropertyByName(QStringLiteral("medKvantum"), true);
    // view is a local that is destroyed before bestil, so it has to be taken off while both are
    // alive.
    bestil->DetachView(&view);
    EXPECT_FALSE(bestil->udenKvantum());
    EXPECT_TRUE(bestil->medKvantum());
    EXPECT_EQ(view.Names, QStringList({QStringLiteral("udenKvantum")}));
}

// Two identities are kept apart here: ObjectID belongs to the client object, while id is a
// property and is what gets sent. After a load both are U7, but Setid decides what goes out, U8.
// Assign copies the property and leaves ObjectID alone, so the copy stays an object of its own.
TEST_F(BudgetUdskriftKopiCOTest, TheIdPropertyIsTheIdSent)
{
    using TValue = budget::TUdskriftsBestilState;
    const auto bestil = Loaded<TUdskriftsBestilStateCO>(FromJson<TValue>(R"({"id":"U7","udgave":"A"})"));
    EXPECT_EQ(bestil->ObjectID(), QStringLiteral("U7"));
    EXPECT_EQ(bestil->id(), QStringLiteral("U7"));
    bestil->Setid(QStringLiteral("U8"));
    EXPECT_EQ(SentNow<TValue>(bestil.get()).at("id").as_string(), "U8");

    auto kopi = MakeNew<TUdskriftsBestilStateCO>();
    const QString nyId = kopi->ObjectID();
    kopi->Assign(bestil.get());
    EXPECT_EQ(kopi->id(), QStringLiteral("U8"));
    EXPECT_EQ(kopi->ObjectID(), nyId);
    EXPECT_EQ(kopi->udgave(), QStringLiteral("A"));
}

TEST_F(BudgetUdskriftKopiCOTest, ARunOrderHoldsItsTimesOfDay)
{
    using TValue = budget::TBestilKoerselState;
    const auto koersel = Loaded<TBestilKoerselStateCO>(
        FromJson<TValue>(R"({"id":"k1","koerselDato":20250302,"koerselKlok":93000,"logKoerselKlok":0})"));
    // The number packs hours, minutes and seconds without a leading zero: 93000 is 9 * 10000 + 30
    // * 100 + 0, so 09:30:00.
    EXPECT_EQ(koersel->koerselKlok()->AsPresentation(), QStringLiteral("09:30:00"));
    EXPECT_EQ(koersel->koerselKlok()->AsInteger(), 93000);
    EXPECT_EQ(koersel->koerselDato()->AsInteger(), 20250302);
}

// 250000 would be hour 25 and 20251301 month 13; the load throws instead of keeping them, and Code
// tells a bad time from a bad date. Not all classes check: the printout parameters in the table
// above send 20251399 back as it came.
TEST_F(BudgetUdskriftKopiCOTest, ADateOrTimeThatIsNoneFailsTheLoad)
{
    const auto version = MakeLoose<TBudgetVersionStateCO>();
    try {
        Load(version.get(), FromJson<budget::TBudgetVersionState>(R"({"id":"v1","fraAjourKlok":250000})"));
        // Reached when the load did not throw; without it the test would pass with nothing caught.
        // An exception of another type leaves the test and fails it.
        ADD_FAILURE() << "loaded";
    } catch (const EKOVInvalidValue &E) {
        EXPECT_EQ(E.Code, KOVInvalidValueCode::Time);
    }
    const auto opgave = MakeLoose<TRegnskabOpgaveStateCO>();
    try {
        Load(opgave.get(), FromJson<budget::TRegnskabOpgaveState>(R"({"id":"o1","datoFra":20251301})"));
        ADD_FAILURE() << "loaded";
    } catch (const EKOVInvalidValue &E) {
        EXPECT_EQ(E.Code, KOVInvalidValueCode::Date);
    }
    // A missing date is no error: it loads as none and reads as 0.
    const auto tom = Loaded<TRegnskabOpgaveStateCO>(FromJson<budget::TRegnskabOpgaveState>(R"({"id":"o1"})"));
    EXPECT_EQ(tom->datoFra()->AsInteger(), 0);
}

TEST_F(BudgetUdskriftKopiCOTest, AVersionCopySharesThePanes)
{
    using TValue = budget::TBudgetVersionState;
    const auto version = Loaded<TBudgetVersionStateCO>(
        FromJson<TValue>(R"({"id":"v1","ruderIVersion":[{"id":"PB","iType":{"value":0},"bOmraade":{"value":0}},)"
                         R"({"id":"RB","iType":{"value":1},"bOmraade":{"value":0}}]})"));
    ASSERT_EQ(version->ruderIVersion().size(), 2);
    auto kopi = MakeNew<TBudgetVersionStateCO>();
    kopi->Assign(version.get());
    ASSERT_EQ(kopi->ruderIVersion().size(), 2);
    // The copy holds the same panes and not new ones, so a change to a pane through one version is
    // seen in the other.
    EXPECT_EQ(kopi->ruderIVersion()[0].get(), version->ruderIVersion()[0].get());
    EXPECT_EQ(kopi->GetState()->ruderIVersion()[1]->id(), QStringLiteral("RB"));
}

// The identity map gives the live object the new value; its views hear once of the whole object, and of
// each date as it changes.
TEST_F(BudgetUdskriftKopiCOTest, ARefreshTellsTheViewsOfTheWholeObjectOnce)
{
    using TValue = budget::TKalkuledefinitionState;
    auto foerste = FromJson<TValue>(R"({"id":"d1","navn":"Kvæg","periodeFra":20250101,"kommentar":"A"})");
    // This object must stay alive through the second call, since it is the live object for d1 that
    // the second value has to reach.
    TNew<TKalkuledefinitionStateCO> definition(
        TQ27CorbaFacade::GetObjectFromState<TKalkuledefinitionStateCO>(foerste->id(), foerste));
    TChangedProperties view;
    definition->AttachView(&view);
    auto anden = FromJson<TValue>(R"({"id":"d1","navn":"Svin","periodeFra":20260101,"kommentar":"B"})");
    TNew<TKalkuledefinitionStateCO> igen(
        TQ27CorbaFacade::GetObjectFromState<TKalkuledefinitionStateCO>(anden->id(), anden));
    definition->DetachView(&view);
    EXPECT_EQ(igen.get(), definition.get());
    // An empty name stands for the whole object, so this one entry covers navn and kommentar as
    // well. periodeFra is named besides, because its date goes from 20250101 to 20260101.
    EXPECT_EQ(view.Names.count(QString()), 1);
    EXPECT_TRUE(view.Names.contains(QStringLiteral("periodeFra")));
    EXPECT_EQ(definition->navn(), QStringLiteral("Svin"));
    EXPECT_EQ(definition->GetState()->kommentar(), QStringLiteral("B"));
}

// Both texts hold a member that changes form on its way: periodeTil 99991231 shows as no date, and
// bagatelGraense -1E125 is sent as 0.
TEST_F(BudgetUdskriftKopiCOTest, AValueWithoutIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TKalkuledefinitionStateCO, budget::TKalkuledefinitionState>(
        R"({"id":"d1","navn":"Kvæg","kommentar":"Gammel","periodeTil":99991231})");
    ExpectEmptyIdChangesOnlyTheId<TUdskriftsBestilStateCO, budget::TUdskriftsBestilState>(
        R"({"id":"u1","udgave":"B","bagatelGraense":-1E125})");
}

} // namespace BudgetUdskriftKopiCOTest
