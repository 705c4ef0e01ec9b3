// The second-version remark objects: each value read and sent back exactly; a copy order of this version
// keeps its numbers as they are and sends its property id in place of its object id.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/bemerkninger/BemerkningerTestUtil.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_i.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2Registration.h"

namespace Bemerkninger2StateCOTest {

using namespace statecotests;
using namespace bemerkningertest;
using TKopiValue = bemerkninger2::TLandsBemerkninger2KopiState;

// SetUp runs before each test, so the registration is called several times in one process. The
// tests work on wire JSON alone: no facade, system object or transport takes part.
class Bemerkninger2StateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBemerkninger2Classes(); }
};

// Compares the JSON text exactly, so the member order counts as well as the values. The second
// case is received with its id last and must go back with the id first. The third shows the one
// value that is dropped: flytInit comes as "XY" and goes back empty.
TEST_F(Bemerkninger2StateCOTest, EachValueComesBackAsTheServerSentItButWhatTheClientDoesNotKeep)
{
    // Each row holds the client class, the wire type that parses the text, the JSON received and
    // the JSON expected back.
    const TRoundTrip cases[] = {
        {TBemerkninger2IdentStateCO::StaticClass(), &bemerkninger2::TBemerkninger2IdentState::WireType,
            R"({"id":"i1","bestillingsNummer":110,"afsnit":12,"delAfsnit":1,"note":"N4","sekvens":5,)"
            R"("placeringsTekst":"Før noter","ajourDato":20240315,"ajourInit":"ABC","prodgrenTilladt":true,)"
            R"("kredsNummer":4})",
            R"({"id":"i1","bestillingsNummer":110,"afsnit":12,"delAfsnit":1,"note":"N4","sekvens":5,)"
            R"("placeringsTekst":"Før noter","ajourDato":20240315,"ajourInit":"ABC","prodgrenTilladt":true,)"
            R"("kredsNummer":4})"},
        {TBemerkninger2BestillingStateCO::StaticClass(), &bemerkninger2::TBemerkninger2BestillingState::WireType,
            R"({"bestillingsNavn":"Årsrapport","bestillingsNummer":685,"id":"o1"})",
            R"({"id":"o1","bestillingsNummer":685,"bestillingsNavn":"Årsrapport"})"},
        // No null rule in this version: -1 and the null go back as they came.
        {TLandsBemerkninger2KopiStateCO::StaticClass(), &TKopiValue::WireType,
            R"({"id":"k1","lbnr":7,"miljoFra":"M","miljoTil":"B","bestillingsNummerFra":110,"afsnitFra":-1,)"
            R"("delafsnitFra":-2147483647,"bemFraDato":20240101,"bestillingsNummerTil":120,"kopiDato":20240201,)"
            R"("flytDato":20240202,"flytKlok":930,"flytInit":"XY","ajourDato":20240115,"ajourKlok":120000,)"
            R"("ajourInit":"Ωø"})",
            R"({"id":"k1","lbnr":7,"miljoFra":"M","miljoTil":"B","bestillingsNummerFra":110,"afsnitFra":-1,)"
            R"("delafsnitFra":-2147483647,"bemFraDato":20240101,"bestillingsNummerTil":120,"kopiDato":20240201,)"
            R"("flytDato":20240202,"flytKlok":930,"flytInit":"","ajourDato":20240115,"ajourKlok":120000,)"
            R"("ajourInit":"Ωø"})"},
    };
    // The received text labels a failure, since the rows have no name of their own.
    for (const TRoundTrip &c : cases) {
        SCOPED_TRACE(c.Received);
        EXPECT_EQ(SentAfterReading(c), c.Sent);
    }
}

// Covers the sending side without a value read first: the defaults of a new order, then what the
// setters put in its state.
TEST_F(Bemerkninger2StateCOTest, ANewCopyOrderSendsZerosAndItsIdProperty)
{
    TNew<TLandsBemerkninger2KopiStateCO> kopi = MakeNew<TLandsBemerkninger2KopiStateCO>();
    // The object id is a temporary "[NEW]" one, yet the state below goes with an empty id. The two
    // are separate values, and a server must not be sent the temporary one here.
    ASSERT_TRUE(kopi->ObjectID().startsWith(QStringLiteral("[NEW]")));
    const std::string tom
        = R"({"id":"","lbnr":0,"miljoFra":"","miljoTil":"","bestillingsNummerFra":0,"afsnitFra":0,)"
          R"("delafsnitFra":0,"bemFraDato":0,"bestillingsNummerTil":0,"kopiDato":0,"flytDato":0,"flytKlok":0,)"
          R"("flytInit":"","ajourDato":0,"ajourKlok":0,"ajourInit":""})";
    // Numbers and dates that were not set go as 0 and not as a null number.
    EXPECT_EQ(Json(kopi->GetState()), tom);
    EXPECT_EQ(kopi->afsnitFra(), 0);

    kopi->Setid(QStringLiteral("K-17"));
    // The null number must pass through both ways: GetState sends it unconverted, and the getter
    // still returns it afterwards.
    kopi->SetafsnitFra(TQ27CorbaObject::NullInt);
    const auto sendt = kopi->GetState();
    EXPECT_EQ(sendt->id(), QStringLiteral("K-17"));
    EXPECT_EQ(sendt->afsnitFra(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(kopi->afsnitFra(), TQ27CorbaObject::NullInt);
}

// The date getter gives a date object even when no date is set, so callers ask IsEmpty instead of
// testing for a null pointer.
TEST_F(Bemerkninger2StateCOTest, ANewIdentHasDistrictZero)
{
    TNew<TBemerkninger2IdentStateCO> ident = MakeNew<TBemerkninger2IdentStateCO>();
    EXPECT_EQ(ident->kredsNummer(), 0);
    EXPECT_TRUE(ident->ajourDato()->IsEmpty());
}

} // namespace Bemerkninger2StateCOTest
