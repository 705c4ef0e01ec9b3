// Move, copy and close orders of the district and national screens and the receipts of the runs:
// values as the server sends them and back, the new district order's action, an order refreshed with
// what the server filled in after a save, and a receipt without a run date.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"
#include "modules/main/Q27CorbaFacade.h"

namespace FlytNedlaegEjendomStateCOTest {

using namespace statecotests;
using hovedmodul::TFlytEjendomOgEjendomSletningArkivState;
using hovedmodul::TFlytNedlaegEjendomState;
using hovedmodul::TFlytningKopiEjendomState;

// Runs three kinds of value through their client objects: the district order, the national order
// with an optional intermediate stop, and the receipt of a run. Most tests load a JSON literal,
// read the members and compare the JSON of GetState with the same literal. That text is compared
// directly, so member order and spacing in the literals must match what Json writes. The save test
// instead starts from a new object, plays the server's part by editing a copy of the sent value,
// and hands that to UpdateFromSavedState.
const std::string kFlytNedlaeg = R"({"id":"FN1","systemNummer":5501,"kredsNummer":4,"ejendomFraNummer":10001,)"
                                 R"("ejendomFraNavn":"Østergård","ejendomTilNummer":10009,"kodeFlytSlet":"F"})";

const std::string kFlytningKopi = R"({"id":"FK1","kredsFra":4,"kredsFraNavn":"Demo Landboforening",)"
                                  R"("ejendomFra":10001,"ejendomFraNavn":"Østergård","flytningKopi":"K",)"
                                  R"("kredsTil":7,"kredsTilNavn":"Vestkredsen","ejendomTil":20001,)"
                                  R"("ejendomTilNavn":"Nørregård","kopiTilMedio":"K","kredsTilMedio":8,)"
                                  R"("ejendomTilMedio":30001})";

const std::string kKvittering = R"({"id":"A1","kredsFra":4,"ejendomFra":10001,"kredsTil":7,"ejendomTil":20001,)"
                                R"("flytningKopi":"M","datoKoersel":20240615,"fejl":"Ejendommen er låst",)"
                                R"("overfort":true})";

// Comparing the whole JSON text at the end also covers members without a check of their own: one
// that GetState left out or changed would make the texts differ.
TEST(FlytNedlaegEjendomStateCO, ReadsTheOrderAndSendsItBackUnchanged)
{
    auto ordre = Loaded<TFlytNedlaegEjendomStateCO>(FromJson<TFlytNedlaegEjendomState>(kFlytNedlaeg));
    EXPECT_EQ(ordre->systemNummer(), 5501);
    EXPECT_EQ(ordre->kredsNummer(), 4);
    EXPECT_EQ(ordre->ejendomFraNummer(), 10001);
    EXPECT_EQ(ordre->ejendomFraNavn(), QStringLiteral("Østergård"));
    EXPECT_EQ(ordre->ejendomTilNummer(), 10009);
    EXPECT_EQ(ordre->kodeFlytSlet(), QStringLiteral("F"));
    EXPECT_EQ(Json(ordre->GetState()), kFlytNedlaeg);
}

// The expected value is default constructed and gets just an id and the action "S". Comparing the
// full JSON therefore holds the remaining members of a new order to their defaults, so a new
// default in CreateNew has to be added here too.
TEST(FlytNedlaegEjendomStateCO, ANewDistrictOrderIsAClosingWithEveryNumberZero)
{
    auto ordre = MakeNew<TFlytNedlaegEjendomStateCO>();
    auto expected = std::make_shared<TFlytNedlaegEjendomState>();
    // The id is taken from the object because a new object gets its own, which the test cannot
    // know beforehand.
    expected->setId(ordre->ObjectID());
    expected->setKodeFlytSlet(QStringLiteral("S"));
    EXPECT_EQ(Json(ordre->GetState()), Json(expected));

    // Only CreateNew chooses the action: an object made for a server value starts empty.
    EXPECT_TRUE(MakeLoose<TFlytNedlaegEjendomStateCO>()->kodeFlytSlet().isEmpty());
}

TEST(FlytningKopiEjendomStateCO, ReadsTheOrderAndSendsItBackUnchanged)
{
    auto ordre = Loaded<TFlytningKopiEjendomStateCO>(FromJson<TFlytningKopiEjendomState>(kFlytningKopi));
    EXPECT_EQ(ordre->kredsFra(), 4);
    EXPECT_EQ(ordre->kredsFraNavn(), QStringLiteral("Demo Landboforening"));
    EXPECT_EQ(ordre->ejendomFra(), 10001);
    EXPECT_EQ(ordre->flytningKopi(), QStringLiteral("K"));
    EXPECT_EQ(ordre->kredsTil(), 7);
    EXPECT_EQ(ordre->ejendomTilNavn(), QStringLiteral("Nørregård"));
    EXPECT_EQ(ordre->kopiTilMedio(), QStringLiteral("K"));
    EXPECT_EQ(ordre->kredsTilMedio(), 8);
    EXPECT_EQ(ordre->ejendomTilMedio(), 30001);
    EXPECT_EQ(Json(ordre->GetState()), kFlytningKopi);

    // The id is overwritten before the comparison, so this part proves that Assign copies the
    // other members and says nothing about the id.
    auto kopi = MakeNew<TFlytningKopiEjendomStateCO>();
    kopi->Assign(ordre.get());
    auto sent = kopi->GetState();
    sent->setId(QStringLiteral("FK1"));
    EXPECT_EQ(Json(sent), kFlytningKopi);
}

// Follows one object through a save: created with a new id, filled with numbers only, sent, and
// then refreshed in place. The object must stay the same one throughout, since whoever holds a
// pointer to it should see the server's id and names without fetching it again.
TEST(FlytningKopiEjendomStateCO, ASavedOrderTakesTheIdAndTheNamesTheServerFilledIn)
{
    auto ordre = MakeNew<TFlytningKopiEjendomStateCO>();
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(ordre.get()));
    ordre->SetkredsFra(4);
    ordre->SetejendomFra(10001);
    ordre->SetflytningKopi(QStringLiteral("F"));
    ordre->SetkredsTil(7);
    ordre->SetejendomTil(20001);

    const auto sent = ordre->GetState();
    // The client sets numbers and leaves the names empty, so the names found after the update can
    // only have come from the stored value.
    EXPECT_TRUE(sent->kredsFraNavn().isEmpty());
    EXPECT_TRUE(sent->ejendomTilNavn().isEmpty());
    // The server stores the order under its own id and fills in the names.
    auto stored = FromJson<TFlytningKopiEjendomState>(Json(sent));
    // The stored value was parsed from the JSON of the sent one, so it is a separate object and
    // these changes do not reach what was sent.
    stored->setId(QStringLiteral("FK9"));
    stored->setKredsFraNavn(QStringLiteral("Demo Landboforening"));
    stored->setEjendomFraNavn(QStringLiteral("Østergård"));
    stored->setKredsTilNavn(QStringLiteral("Vestkredsen"));
    stored->setEjendomTilNavn(QStringLiteral("Nørregård"));
    // Three things must change together here: the object's id, its standing as new, and its
    // members. If the id changed but the lookup did not follow, the Find on "FK9" below would miss
    // the object.
    TQ27CorbaFacade::UpdateFromSavedState(ordre.get(), stored->id(), stored);

    EXPECT_EQ(ordre->ObjectID(), QStringLiteral("FK9"));
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(ordre.get()));
    EXPECT_TRUE(ordre->Stored());
    EXPECT_EQ(ordre->kredsFraNavn(), QStringLiteral("Demo Landboforening"));
    EXPECT_EQ(ordre->ejendomTilNavn(), QStringLiteral("Nørregård"));
    // The action "F" survives because the stored value was built from the sent one; the update
    // takes over the whole value and not just the names.
    EXPECT_EQ(ordre->flytningKopi(), QStringLiteral("F"));
    TKOVForretningsKlasse *found
        = TKOVCorbaObject::Find(TFlytningKopiEjendomStateCO::StaticClass(), QStringLiteral("FK9"));
    EXPECT_EQ(found, ordre.get());
    // Find hands out a reference of its own, which has to be given back even though the pointer
    // equals the one already held.
    TKOVForretningsKlasse::Free(found);
}

TEST(FlytEjendomOgEjendomSletningArkivStateCO, ReadsTheReceiptAsTheRunLeftIt)
{
    auto kvittering = Loaded<TFlytEjendomOgEjendomSletningArkivStateCO>(
        FromJson<TFlytEjendomOgEjendomSletningArkivState>(kKvittering));
    EXPECT_EQ(kvittering->kredsFra(), 4);
    EXPECT_EQ(kvittering->ejendomFra(), 10001);
    EXPECT_EQ(kvittering->kredsTil(), 7);
    EXPECT_EQ(kvittering->ejendomTil(), 20001);
    EXPECT_EQ(kvittering->flytningKopi(), QStringLiteral("M"));
    // The server's whole number is year, month and day in one: 20240615 is 15 June 2024. The
    // client keeps it in a date object, and AsInteger gives the same number back.
    EXPECT_EQ(kvittering->datoKoersel()->AsInteger(), 20240615);
    EXPECT_EQ(kvittering->fejl(), QStringLiteral("Ejendommen er låst"));
    EXPECT_TRUE(kvittering->overfort());
    EXPECT_EQ(Json(kvittering->GetState()), kKvittering);

    // Assign copies the run date's value into the receipt's own date.
    auto kopi = MakeNew<TFlytEjendomOgEjendomSletningArkivStateCO>();
    kopi->Assign(kvittering.get());
    // The pointers must differ. With a shared date object, an edit in the copy would show up in
    // the original receipt as well.
    EXPECT_NE(kopi->datoKoersel(), kvittering->datoKoersel());
    EXPECT_EQ(kopi->datoKoersel()->AsInteger(), 20240615);
    EXPECT_EQ(kopi->fejl(), QStringLiteral("Ejendommen er låst"));
    EXPECT_TRUE(kopi->overfort());
}

TEST(FlytEjendomOgEjendomSletningArkivStateCO, AReceiptWithoutARunDateShowsAnEmptyDate)
{
    auto value = FromJson<TFlytEjendomOgEjendomSletningArkivState>(kKvittering);
    // A date of 0 is how an empty date travels. It must load without an error and give an empty
    // text to show, not a date made of zeros.
    value->setDatoKoersel(0);
    auto kvittering = Loaded<TFlytEjendomOgEjendomSletningArkivStateCO>(value);
    EXPECT_EQ(kvittering->datoKoersel()->AsInteger(), 0);
    EXPECT_TRUE(kvittering->datoKoersel()->IsEmpty());
    EXPECT_TRUE(kvittering->datoKoersel()->AsPresentation().isEmpty());
}

} // namespace FlytNedlaegEjendomStateCOTest
