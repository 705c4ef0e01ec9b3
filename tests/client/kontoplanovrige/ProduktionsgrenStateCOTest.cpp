// The production-branch objects: a branch with its shown collective number, the collective branch's
// head and intervals (an interval bound never entered goes as 0), the headings, and the search of a
// page of branches, which sends every number as it is.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "modules/kontoplanovrige/businessclasses/ListProduktionsGreneSoegeParamStateCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrensIntervalStateCO.h"

namespace ProduktionsgrenStateCOTest {

using namespace statecotests;
using kontoplanovrige::KontoNiveauer;
using kontoplanovrige::ListTyper;
using kontoplanovrige::TListProduktionsGreneSoegeParamState;
using kontoplanovrige::TProduktionsgrenOverskriftState;
using kontoplanovrige::TProduktionsgrenState;
using kontoplanovrige::TSamleProduktionsgrensIntervalState;
using kontoplanovrige::TSamleProduktionsgrenState;

// The integer null and -1 among the values: this class converts neither.
const std::string kGren = R"({"id":"P1","ejerNiveau":"K","kredsNummer":4,"systemNummer":-1,)"
                          R"("produktionsGrensNummer":120,"produktionsGrensTekst":"Malkekøer",)"
                          R"("produktionsGrensTekstNiv":"L","erSamleProduktionsGren":false,)"
                          R"("samleProduktionsGrensNummer":7,"samleProduktionsGrensTekst":"Kvæg",)"
                          R"("kodeAktivPassiv":"A","anvendtKode":true,"sletMarkeret":false,)"
                          R"("ajourfoertDato":20240305,"ajourfoertInitialer":"AB"})";
// Both bounds are filled in, so the plain round trip changes nothing; the tests set a bound to
// null themselves.
const std::string kInterval = R"({"id":"I1","fraProduktionsGrensNummer":100,"fraProduktionsGrensTekst":"Planteavl",)"
                              R"("tilProduktionsGrensNummer":199,"tilProduktionsGrensTekst":"Diverse",)"
                              R"("kodeAktivPassiv":"P","ajourfoertDato":20231231,"ajourfoertInitialer":"CD"})";
// The level travels as an object around its number, here 1 for a district.
const std::string kOverskrift = R"({"id":"O1","kontoNiveau":{"value":1},"fraProduktionsGren":100,"grenNiveau":2,)"
                                R"("overskriftsTekst":"Planteavl"})";

// The shown collective number is text the client derives from samleProduktionsGrensNummer when a
// value is loaded: 7 gives "7", -1 gives empty text and 0 gives "0". Of these only -1 means no
// collective branch.
TEST(ProduktionsgrenStateCO, SendsBackWhatItReadAndShowsTheCollectiveNumber)
{
    auto gren = Loaded<TProduktionsgrenStateCO>(FromJson<TProduktionsgrenState>(kGren));
    EXPECT_EQ(gren->ejerNiveau(), u'K');
    EXPECT_EQ(gren->produktionsGrensTekstNiv(), u'L');
    EXPECT_EQ(gren->systemNummer(), -1);
    EXPECT_EQ(gren->ajourfoertDato()->AsInteger(), 20240305);
    EXPECT_EQ(gren->displaySamleProduktionsgrensNummer(), QStringLiteral("7"));
    EXPECT_EQ(Json(gren->GetState()), kGren) << "the shown number does not travel";
    ExpectEmptyIdChangesOnlyTheId<TProduktionsgrenStateCO, TProduktionsgrenState>(kGren);

    // No collective branch: nothing shown, and a reload clears what an earlier value showed.
    auto value = FromJson<TProduktionsgrenState>(kGren);
    // Loaded into the same object, which showed 7 until now, so the shown text has to be cleared
    // and not just left unset.
    value->setSamleProduktionsGrensNummer(-1);
    Load(gren.get(), value);
    EXPECT_TRUE(gren->displaySamleProduktionsgrensNummer().isEmpty());
    value->setSamleProduktionsGrensNummer(0);
    Load(gren.get(), value);
    EXPECT_EQ(gren->displaySamleProduktionsgrensNummer(), QStringLiteral("0"));
}

// The default -1 belongs to objects made as new. Without it a new branch would send 0, which is
// shown as a number and not as no collective branch.
TEST(ProduktionsgrenStateCO, ANewBranchIsInNoCollectiveBranch)
{
    auto gren = MakeNew<TProduktionsgrenStateCO>();
    EXPECT_EQ(gren->samleProduktionsGrensNummer(), -1);
    EXPECT_TRUE(gren->displaySamleProduktionsgrensNummer().isEmpty());
    EXPECT_EQ(gren->GetState()->samleProduktionsGrensNummer(), -1);
    // A loose object, as a store makes one, has no such default.
    EXPECT_EQ(MakeLoose<TProduktionsgrenStateCO>()->samleProduktionsGrensNummer(), 0);
}

TEST(ProduktionsgrenStateCO, AssignCopiesWhatTravelsAndNotTheShownNumber)
{
    auto kilde = Loaded<TProduktionsgrenStateCO>(FromJson<TProduktionsgrenState>(kGren));
    auto kopi = MakeNew<TProduktionsgrenStateCO>();
    kopi->Assign(kilde.get());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(kopi.get()));
    EXPECT_NE(kopi->ajourfoertDato(), kilde->ajourfoertDato()) << "the date by value";
    // The copy has the collective number 7, as the comparison below proves, but the shown text is
    // made on loading and does not follow from Assign.
    EXPECT_TRUE(kopi->displaySamleProduktionsgrensNummer().isEmpty());
    auto sent = kopi->GetState();
    // A copy keeps its own new id. With the source's id put in, the whole text must agree.
    sent->setId(QStringLiteral("P1"));
    EXPECT_EQ(Json(sent), kGren);

    auto interval = MakeNew<TSamleProduktionsgrensIntervalStateCO>();
    // Set to a value that neither source holds, so that a change by the next Assign would be seen.
    kopi->SetkredsNummer(9);
    kopi->Assign(interval.get());
    EXPECT_EQ(kopi->kredsNummer(), 9) << "a source of another class changes nothing";
}

// The conversion of null to 0 sits in GetState and also changes the object: asking for the value
// to send writes the 0 back into the bound.
TEST(SamleProduktionsgrensIntervalStateCO, ABoundNeverEnteredGoesAsZeroAndStaysZero)
{
    auto interval
        = Loaded<TSamleProduktionsgrensIntervalStateCO>(FromJson<TSamleProduktionsgrensIntervalState>(kInterval));
    EXPECT_EQ(interval->kodeAktivPassiv(), u'P');
    EXPECT_EQ(Json(interval->GetState()), kInterval);
    ExpectEmptyIdChangesOnlyTheId<TSamleProduktionsgrensIntervalStateCO, TSamleProduktionsgrensIntervalState>(
        kInterval);

    interval->SettilProduktionsGrensNummer(TQ27CorbaObject::NullInt);
    // Has to come before the next check, since it is this call that turns the null into 0 in the
    // object.
    EXPECT_EQ(interval->GetState()->tilProduktionsGrensNummer(), 0);
    EXPECT_EQ(interval->tilProduktionsGrensNummer(), 0) << "the object holds 0 too";
    // Each bound is converted by itself; the one that was entered keeps its 100.
    EXPECT_EQ(interval->fraProduktionsGrensNummer(), 100);
    interval->SetfraProduktionsGrensNummer(TQ27CorbaObject::NullInt);
    EXPECT_EQ(interval->GetState()->fraProduktionsGrensNummer(), 0);

    // Read from the server the null stays.
    auto value = FromJson<TSamleProduktionsgrensIntervalState>(kInterval);
    value->setTilProduktionsGrensNummer(TQ27CorbaObject::NullInt);
    Load(interval.get(), value);
    // Read before any call of GetState, so the null that was loaded is still there. A GetState in
    // between would have made it 0.
    EXPECT_EQ(interval->tilProduktionsGrensNummer(), TQ27CorbaObject::NullInt);

    auto kopi = MakeNew<TSamleProduktionsgrensIntervalStateCO>();
    // The source is a temporary that is gone at the end of this statement, so the copy must not
    // lean on anything the source owns.
    kopi->Assign(
        Loaded<TSamleProduktionsgrensIntervalStateCO>(FromJson<TSamleProduktionsgrensIntervalState>(kInterval)).get());
    auto sent = kopi->GetState();
    sent->setId(QStringLiteral("I1"));
    EXPECT_EQ(Json(sent), kInterval);
}

// Only the loading and copying are tried here, as the head is something the client reads and does
// not send back.
TEST(SamleProduktionsgrenStateCO, TheHeadIsReadOnly)
{
    const std::string hoved = R"({"id":"S7","systemNummer":5001,"samleProduktionsGrensNummer":7,)"
                              R"("samleProduktionsGrensTekst":"Kvæg"})";
    auto samle = Loaded<TSamleProduktionsgrenStateCO>(FromJson<TSamleProduktionsgrenState>(hoved));
    EXPECT_EQ(samle->ObjectID(), QStringLiteral("S7"));
    EXPECT_EQ(samle->systemNummer(), 5001);
    EXPECT_EQ(samle->samleProduktionsGrensNummer(), 7);
    EXPECT_EQ(samle->samleProduktionsGrensTekst(), QStringLiteral("Kvæg"));

    // The value has an empty id and another system number. The id is taken over, but loading stops
    // there, so 5001 is not replaced by 1.
    Load(samle.get(), FromJson<TSamleProduktionsgrenState>(R"({"id":"","systemNummer":1})"));
    EXPECT_TRUE(samle->ObjectID().isEmpty());
    EXPECT_EQ(samle->systemNummer(), 5001) << "an empty id stops the load";

    auto kopi = MakeNew<TSamleProduktionsgrenStateCO>();
    kopi->Assign(samle.get());
    // The source has just had its id emptied, yet its other members are whole and are copied.
    EXPECT_EQ(kopi->samleProduktionsGrensNummer(), 7);
    EXPECT_EQ(kopi->samleProduktionsGrensTekst(), QStringLiteral("Kvæg"));
}

TEST(ProduktionsgrenOverskriftStateCO, SendsBackWhatItReadWithItsLevel)
{
    auto overskrift = Loaded<TProduktionsgrenOverskriftStateCO>(FromJson<TProduktionsgrenOverskriftState>(kOverskrift));
    EXPECT_EQ(overskrift->kontoNiveau(), KontoNiveauer::KREDS_NIVEAU);
    // By name the level comes out as its plain number and not as the enumeration.
    EXPECT_EQ(overskrift->GetPropertyByName(QStringLiteral("kontoNiveau")).toInt(), 1);
    EXPECT_EQ(Json(overskrift->GetState()), kOverskrift);
    ExpectEmptyIdChangesOnlyTheId<TProduktionsgrenOverskriftStateCO, TProduktionsgrenOverskriftState>(kOverskrift);

    auto kopi = MakeNew<TProduktionsgrenOverskriftStateCO>();
    kopi->Assign(overskrift.get());
    auto sent = kopi->GetState();
    sent->setId(QStringLiteral("O1"));
    EXPECT_EQ(Json(sent), kOverskrift);
}

// Unlike an interval, the search converts no number: -1 and 0 are sent as they stand, since -1 has
// a meaning of its own here. NoRefresh is a plain member beside the properties and stays with the
// client.
TEST(ListProduktionsGreneSoegeParamStateCO, SendsEveryNumberAsItIsAndNeverNoRefresh)
{
    auto soeg = MakeNew<TListProduktionsGreneSoegeParamStateCO>();
    EXPECT_FALSE(soeg->NoRefresh);
    // A search gets an id of its own that differs from run to run, so the expected texts below are
    // built around it.
    const QString id = soeg->ObjectID();
    ASSERT_TRUE(id.startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(Json(soeg->GetState()),
        R"({"id":")" + id.toStdString()
            + R"(","kredsNummer":0,"systemNummer":0,"listType":{"value":0},"fraProduktionsGren":0,"antal":0,"fremad":false})");

    // One level higher up: the national level with -1 for district and property.
    soeg->Setantal(1);
    soeg->SetfraProduktionsGren(120);
    soeg->Setfremad(true);
    soeg->SetkredsNummer(-1);
    soeg->SetsystemNummer(-1);
    soeg->SetlistType(ListTyper::VIS_ANVENDTE);
    soeg->NoRefresh = true;
    EXPECT_EQ(Json(soeg->GetState()),
        R"({"id":")" + id.toStdString()
            + R"(","kredsNummer":-1,"systemNummer":-1,"listType":{"value":1},"fraProduktionsGren":120,"antal":1,"fremad":true})");
    // The value is put together from the members at each GetState, so a later change of a member
    // is in the next one sent.
    EXPECT_EQ(soeg->State(), nullptr) << "the object keeps no value";

    auto kopi = MakeNew<TListProduktionsGreneSoegeParamStateCO>();
    TKOVEditSession session;
    // The session records changes made through the setters while it runs. A copy that wrote the
    // members directly would leave it without a trace of listType.
    session.Start();
    kopi->Assign(soeg.get());
    EXPECT_TRUE(session.IsPropertyChanged(kopi.get(), QStringLiteral("listType"))) << "through the setters";
    session.Stop();
    // Takes back the recorded changes, so the next Assign starts again from a copy without them,
    // now with no session running.
    session.Rollback();
    kopi->Assign(soeg.get());
    // The source has the flag set, but Assign copies the properties only, so a copied search
    // refreshes unless told otherwise.
    EXPECT_FALSE(kopi->NoRefresh);
    auto sent = kopi->GetState();
    sent->setId(id);
    EXPECT_EQ(Json(sent), Json(soeg->GetState()));

    auto gren = MakeNew<TProduktionsgrenStateCO>();
    gren->SetkredsNummer(4);
    kopi->Assign(gren.get());
    // The branch has district 4. The search keeps the -1 it got from the earlier Assign, although
    // both classes have a member of that name.
    EXPECT_EQ(kopi->kredsNummer(), -1) << "a source of another class changes nothing";
}

} // namespace ProduktionsgrenStateCOTest
