// The first-version remark objects: each value read and sent back exactly, the copy order's null and -1
// rule for its section numbers, the property id sent in place of the object id, and the defaults of new
// objects.

#include <memory>
#include <string>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/bemerkninger/BemerkningerTestUtil.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_i.h"
#include "kovtools/KOVDate.h"
#include "modules/bemerkninger/businessclasses/BemerkningerLinieStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerRegistration.h"
#include "modules/bemerkninger/businessclasses/LandsBemerkningerKopiStateCO.h"

namespace BemerkningerStateCOTest {

using namespace statecotests;
using namespace bemerkningertest;
using TKopiValue = bemerkninger::TLandsBemerkningerKopiState;
using TLinieValue = bemerkninger::TBemerkningerLinieState;

// The tests create objects and read values through class objects, so the first-version classes
// have to be registered before a test body runs.
class BemerkningerStateCOTest : public ::testing::Test
{
protected:
    // GoogleTest calls this before each test of the fixture, so the registration runs several
    // times in one process and has to stand being repeated.
    void SetUp() override { RegisterBemerkningerClasses(); }
};

// Each row is read into a new client object, copied into a fresh value and written out as text by
// SentAfterReading. The texts are compared whole, so the order of the members counts as much as
// their values, and a member left out of the received text still has to appear in the sent one
// with its default.
TEST_F(BemerkningerStateCOTest, EachValueComesBackAsTheServerSentItButWhatTheClientDoesNotKeep)
{
    // The class object and the wire type of a row must belong together, since one makes the object
    // and the other names the members read and written. The last row shows three rules at once:
    // the sub-section -1 goes back as -2147483647, the order number -1 goes back as -1, and the
    // members not received go back as 0 or empty text.
    const TRoundTrip cases[] = {
        // The document's bytes travel as Base64, none as an empty text.
        {TBemerkningDialogueStateCO::StaticClass(), &bemerkninger::TBemerkningDialogueState::WireType,
            R"({"id":"d1","bemerkningId":"b1","bemerkning_binaer":"AAEC/w=="})",
            R"({"id":"d1","bemerkningId":"b1","bemerkning_binaer":"AAEC/w=="})"},
        {TBemerkningDialogueStateCO::StaticClass(), &bemerkninger::TBemerkningDialogueState::WireType,
            R"({"id":"d2","bemerkningId":"b1","bemerkning_binaer":""})",
            R"({"id":"d2","bemerkningId":"b1","bemerkning_binaer":""})"},
        // Its texts are 8-bit: what the code page lacks goes back as "?".
        {TBemerkningDialogueStateCO::StaticClass(), &bemerkninger::TBemerkningDialogueState::WireType,
            R"({"id":"d3","bemerkningId":"Ω ø"})", R"({"id":"d3","bemerkningId":"? ø","bemerkning_binaer":""})"},
        {TBemerkningerIdentStateCO::StaticClass(), &bemerkninger::TBemerkningerIdentState::WireType,
            R"({"id":"i1","bestillingsNummer":110,"afsnit":12,"delAfsnit":1,"note":"N4","sekvens":5,)"
            R"("placeringsTekst":"Før noter","ajourDato":20240315,"ajourInit":"ABC","prodgrenTilladt":true,)"
            R"("kredsNummer":4})",
            R"({"id":"i1","bestillingsNummer":110,"afsnit":12,"delAfsnit":1,"note":"N4","sekvens":5,)"
            R"("placeringsTekst":"Før noter","ajourDato":20240315,"ajourInit":"ABC","prodgrenTilladt":true,)"
            R"("kredsNummer":4})"},
        // The sections' members travel in wire order, whatever the order of the properties.
        {TBemerkningerAfsnitStateCO::StaticClass(), &bemerkninger::TBemerkningerAfsnitState::WireType,
            R"({"afsnitTekst":"Noter","delAfsnit":2,"afsnit":3,"bestillingsNummer":110,"id":"a1"})",
            R"({"id":"a1","bestillingsNummer":110,"afsnit":3,"delAfsnit":2,"afsnitTekst":"Noter"})"},
        // Whether a production branch is admitted never reaches the placement, and goes back false.
        {TBemerkningerPlaceringStateCO::StaticClass(), &bemerkninger::TBemerkningerPlaceringState::WireType,
            R"({"id":"p1","bestillingsNummer":110,"afsnit":3,"delAfsnit":0,"note":"A12","noteTekst":"Husdyr",)"
            R"("sekvens":20,"placeringsTekst":"Efter noten","prodgrenTilladt":true})",
            R"({"id":"p1","bestillingsNummer":110,"afsnit":3,"delAfsnit":0,"note":"A12","noteTekst":"Husdyr",)"
            R"("sekvens":20,"placeringsTekst":"Efter noten","prodgrenTilladt":false})"},
        {TBemerkningerLinieStateCO::StaticClass(), &bemerkninger::TBemerkningerLinieState::WireType,
            R"({"id":"l1","bemerkningId":"b1","linieNr":3,"linieType":"T","feltFedFormateringer":[true,false],)"
            R"("feltUnderstregningFormateringer":[false,true],"feltTekstStoerrelser":[11,14],)"
            R"("feltTekster":["Søer","i alt"]})",
            R"({"id":"l1","bemerkningId":"b1","linieNr":3,"linieType":"T","feltFedFormateringer":[true,false],)"
            R"("feltUnderstregningFormateringer":[false,true],"feltTekstStoerrelser":[11,14],)"
            R"("feltTekster":["Søer","i alt"]})"},
        // A section of -1 from the server is held as the null and sent so; who carried the order out
        // stays with the server; times go back as hhmmss.
        {TLandsBemerkningerKopiStateCO::StaticClass(), &TKopiValue::WireType,
            R"({"id":"k1","lbnr":7,"miljoFra":"M","miljoTil":"B","bestillingsNummerFra":110,"afsnitFra":-1,)"
            R"("delafsnitFra":3,"bemFraDato":20240101,"bestillingsNummerTil":120,"kopiDato":20240201,)"
            R"("flytDato":20240202,"flytKlok":930,"flytInit":"XY","ajourDato":20240115,"ajourKlok":235959,)"
            R"("ajourInit":"Ωø"})",
            R"({"id":"k1","lbnr":7,"miljoFra":"M","miljoTil":"B","bestillingsNummerFra":110,)"
            R"("afsnitFra":-2147483647,"delafsnitFra":3,"bemFraDato":20240101,"bestillingsNummerTil":120,)"
            R"("kopiDato":20240201,"flytDato":20240202,"flytKlok":930,"flytInit":"","ajourDato":20240115,)"
            R"("ajourKlok":235959,"ajourInit":"Ωø"})"},
        {TLandsBemerkningerKopiStateCO::StaticClass(), &TKopiValue::WireType,
            R"({"id":"k2","lbnr":8,"afsnitFra":3,"delafsnitFra":-1,"bestillingsNummerFra":-1})",
            R"({"id":"k2","lbnr":8,"miljoFra":"","miljoTil":"","bestillingsNummerFra":-1,"afsnitFra":3,)"
            R"("delafsnitFra":-2147483647,"bemFraDato":0,"bestillingsNummerTil":0,"kopiDato":0,"flytDato":0,)"
            R"("flytKlok":0,"flytInit":"","ajourDato":0,"ajourKlok":0,"ajourInit":""})"},
    };
    for (const TRoundTrip &c : cases) {
        // The rows share one check, so the received text is put in the trace to tell which of them
        // failed.
        SCOPED_TRACE(c.Received);
        EXPECT_EQ(SentAfterReading(c), c.Sent);
    }
}

// The section row of the round trip proves something only while the two orders differ. Here the
// properties run afsnitTekst, bestillingsNummer, delAfsnit, while on the wire afsnitTekst comes
// last. Should the orders ever coincide, this test fails and shows that the row has lost its
// point.
TEST_F(BemerkningerStateCOTest, TheSectionsPropertiesAreNotInWireOrder)
{
    const QStringList names = TBemerkningerAfsnitStateCO::StaticClass()->PropertyNames();
    EXPECT_LT(names.indexOf(QStringLiteral("afsnitTekst")), names.indexOf(QStringLiteral("bestillingsNummer")));
    EXPECT_LT(names.indexOf(QStringLiteral("bestillingsNummer")), names.indexOf(QStringLiteral("delAfsnit")));
    // With no such property on the placement, a received true has nowhere to be held, which is why
    // the round trip ends with false.
    EXPECT_FALSE(
        TBemerkningerPlaceringStateCO::StaticClass()->PropertyNames().contains(QStringLiteral("prodgrenTilladt")));
}

// The rule is tested by reading the properties, not by sending, so it is seen to be applied on
// loading and not first when a value is built.
TEST_F(BemerkningerStateCOTest, ACopyOrderReadsTheNullForASectionOfMinusOne)
{
    // The first row has -1 in all three numbers: the two sections become the null and the order
    // number stays -1. The last row marks the edges: a null from the server stays the null, -2 is
    // kept as an ordinary number, and an order number that was not sent reads as 0.
    const struct
    {
        std::string Value;
        int AfsnitFra, DelafsnitFra, BestillingsNummerFra;
    } cases[] = {
        {R"({"id":"k1","afsnitFra":-1,"delafsnitFra":-1,"bestillingsNummerFra":-1})", TQ27CorbaObject::NullInt,
            TQ27CorbaObject::NullInt, -1},
        {R"({"id":"k1","afsnitFra":3,"delafsnitFra":0,"bestillingsNummerFra":110})", 3, 0, 110},
        {R"({"id":"k1","afsnitFra":-2147483647,"delafsnitFra":-2})", TQ27CorbaObject::NullInt, -2, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Value);
        // A new object is loaded for each row, so no number from the row before can hide a member
        // that the text leaves out.
        TLoose<TLandsBemerkningerKopiStateCO> kopi
            = Loaded<TLandsBemerkningerKopiStateCO>(FromJson<TKopiValue>(c.Value));
        EXPECT_EQ(kopi->afsnitFra(), c.AfsnitFra);
        EXPECT_EQ(kopi->delafsnitFra(), c.DelafsnitFra);
        EXPECT_EQ(kopi->bestillingsNummerFra(), c.BestillingsNummerFra);
    }
}

// The facade's save builds a value twice (once in SaveObject, once to send), so the null sections reach
// the server as -1 while the order numbers stay at the null.
TEST_F(BemerkningerStateCOTest, ANewCopyOrderSendsTheNullOnceAndMinusOneAfterwards)
{
    // Building a value changes the order itself, so the sequence of calls matters here. The first
    // GetState sends the null sections as they are and leaves -1 in the object, and the second
    // GetState then sends that -1.
    TNew<TLandsBemerkningerKopiStateCO> kopi = MakeNew<TLandsBemerkningerKopiStateCO>();
    // The first value is kept in a variable because a second call would not give the same one.
    const auto foerste = kopi->GetState();
    EXPECT_EQ(foerste->afsnitFra(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(foerste->delafsnitFra(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(foerste->bestillingsNummerFra(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(foerste->bestillingsNummerTil(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(foerste->lbnr(), 0);
    EXPECT_TRUE(foerste->flytInit().isEmpty());
    // The object is read after the first value was built: its two sections have turned into -1,
    // whereas its order number is still the null.
    EXPECT_EQ(kopi->afsnitFra(), -1);
    EXPECT_EQ(kopi->delafsnitFra(), -1);
    EXPECT_EQ(kopi->bestillingsNummerFra(), TQ27CorbaObject::NullInt);

    // The whole text is compared, so the two kinds of number are seen side by side: -2147483647
    // for both order numbers and -1 for both sections.
    const std::string anden = Json(kopi->GetState());
    EXPECT_EQ(anden,
        R"({"id":"","lbnr":0,"miljoFra":"","miljoTil":"","bestillingsNummerFra":-2147483647,"afsnitFra":-1,)"
        R"("delafsnitFra":-1,"bemFraDato":0,"bestillingsNummerTil":-2147483647,"kopiDato":0,"flytDato":0,)"
        R"("flytKlok":0,"flytInit":"","ajourDato":0,"ajourKlok":0,"ajourInit":""})");
}

// A new object has a temporary object id beginning with [NEW], and for these two classes that id
// must not reach the server. The id sent is the id property, which is empty until it is set.
TEST_F(BemerkningerStateCOTest, ANewOrderOrLineSendsItsIdPropertyNeverItsObjectId)
{
    TNew<TLandsBemerkningerKopiStateCO> kopi = MakeNew<TLandsBemerkningerKopiStateCO>();
    TNew<TBemerkningerLinieStateCO> linie = MakeNew<TBemerkningerLinieStateCO>();
    // This is a precondition: without a filled object id, the empty ids checked below would not
    // show which of the two was sent.
    ASSERT_TRUE(kopi->ObjectID().startsWith(QStringLiteral("[NEW]")));
    ASSERT_TRUE(linie->ObjectID().startsWith(QStringLiteral("[NEW]")));
    EXPECT_TRUE(kopi->GetState()->id().isEmpty());
    EXPECT_TRUE(linie->GetState()->id().isEmpty());

    // Setting the property changes what is sent but leaves the object id alone, as the last check
    // of the copy order shows.
    kopi->Setid(QStringLiteral("K-17"));
    linie->Setid(QStringLiteral("L-4"));
    EXPECT_EQ(kopi->GetState()->id(), QStringLiteral("K-17"));
    EXPECT_EQ(linie->GetState()->id(), QStringLiteral("L-4"));
    EXPECT_TRUE(kopi->ObjectID().startsWith(QStringLiteral("[NEW]")));

    // After a load the object id and the id property agree, both taken from the id received.
    TLoose<TBemerkningerLinieStateCO> laest
        = Loaded<TBemerkningerLinieStateCO>(FromJson<TLinieValue>(R"({"id":"l9"})"));
    EXPECT_EQ(laest->ObjectID(), QStringLiteral("l9"));
    EXPECT_EQ(laest->id(), QStringLiteral("l9"));
}

// The expected values are what a screen sees before anything is typed or loaded.
TEST_F(BemerkningerStateCOTest, NewObjectsStartWithTheirDefaults)
{
    TNew<TBemerkningerLinieStateCO> linie = MakeNew<TBemerkningerLinieStateCO>();
    // All four lists start with ten entries, so an index that fits one of them fits the others.
    // The text size starts at 11, not at 0.
    EXPECT_EQ(linie->feltFedFormateringer(), QList<bool>(10, false));
    EXPECT_EQ(linie->feltUnderstregningFormateringer(), QList<bool>(10, false));
    EXPECT_EQ(linie->feltTekstStoerrelser(), QList<int>(10, 11));
    EXPECT_EQ(linie->feltTekster(), QStringList(10, QString()));

    TNew<TBemerkningerIdentStateCO> ident = MakeNew<TBemerkningerIdentStateCO>();
    EXPECT_EQ(ident->kredsNummer(), 0);
    // The date object exists from the start and reads as 0 while no date is set, so callers may
    // ask it without testing for null.
    EXPECT_EQ(ident->ajourDato()->AsInteger(), 0);
    // Unlike the copy order and the line, a new object of this class sends its object id as its
    // id. That id is made at run time, so the expected text takes it from the object.
    EXPECT_EQ(Json(ident->GetState()),
        R"({"id":")" + ident->ObjectID().toStdString()
            + R"(","bestillingsNummer":0,"afsnit":0,"delAfsnit":0,"note":"","sekvens":0,"placeringsTekst":"",)"
              R"("ajourDato":0,"ajourInit":"","prodgrenTilladt":false,"kredsNummer":0})");
}

// A time travels as the number hhmmss, so 250000 would be hour 25. The load has to end in an
// exception, not in a time that is wrapped or cut.
TEST_F(BemerkningerStateCOTest, AServerTimeThatIsNoTimeOfDayFailsNamingTheProperty)
{
    TLoose<TLandsBemerkningerKopiStateCO> kopi = MakeLoose<TLandsBemerkningerKopiStateCO>();
    try {
        Load(kopi.get(), FromJson<TKopiValue>(R"({"id":"k1","flytKlok":250000})"));
        // Reached only when the load went through. ADD_FAILURE records the failure, as a missing
        // exception would otherwise let the test pass.
        ADD_FAILURE() << "no failure";
    } catch (const std::exception &e) {
        // Only the property name is looked for, so the wording of the message may change, but it
        // must still tell which member was wrong.
        EXPECT_NE(std::string(e.what()).find("flytKlok"), std::string::npos) << e.what();
    }
}

} // namespace BemerkningerStateCOTest
