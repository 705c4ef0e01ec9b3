// The criteria of the voucher search: what a new object sends, every property in its member, null
// amounts sent as 0, and a load from a value taken as it comes.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/StubTestUtil.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "kovtools/KOVDate.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeParamStateCO.h"
#include "modules/arkiv/businessclasses/ArkivRegistration.h"

namespace ArkivBilagSoegeParamStateCOTest {

using namespace statecotests;
using arkiv::BilagSoegSortOrder;
using arkiv::TArkivBilagSoegeParamState;

// The tests set criteria on a client object, have it build the value for the server and compare
// that value's JSON text with a text written out here, and the load test goes the other way. This
// one text serves both directions, so a member that is lost or swapped shows as a text difference.
// It holds a negative amount, a letter outside Latin-1 and the sort order that a new object does
// not have, and the tests vary it by replacing one member at a time.
const std::string kKriterier = R"({"id":"K1","systemNummer":5001,"fraDato":20250101,"tilDato":20251231,)"
                               R"("fraBeloeb":-100.5,"tilBeloeb":2500,"visRegnskabsBilag":1,"friTekst":"Foder Ω",)"
                               R"("tags":"foder,2025","fraDatoArkiv":20250102,"tilDatoArkiv":20250131,)"
                               R"("sortOrder":{"value":1}})";

class ArkivBilagSoegeParamStateCOTest : public ::testing::Test
{
protected:
    // Registration has to come before the tests that look classes up by name, and the fixture
    // repeats it ahead of each test, so no test depends on another having run first.
    void SetUp() override { RegisterArkivClasses(); }
};

TEST_F(ArkivBilagSoegeParamStateCOTest, ANewObjectSortsNewestFirstAndSendsEmptyCriteria)
{
    auto kriterier = MakeNew<TArkivBilagSoegeParamStateCO>();
    EXPECT_EQ(kriterier->sortOrder(), BilagSoegSortOrder::BILAG_DESC);
    const std::string sendt = Saved<TArkivBilagSoegeParamState>(kriterier.get());
    // The id is made by the object itself, so the expected text takes it from there. Sort order 0
    // is BILAG_DESC, and the untouched dates and amounts go out as 0, not as a null value.
    EXPECT_EQ(sendt,
        R"({"id":")" + kriterier->ObjectID().toStdString()
            + R"(","systemNummer":0,"fraDato":0,"tilDato":0,"fraBeloeb":0,"tilBeloeb":0,"visRegnskabsBilag":0,)"
              R"("friTekst":"","tags":"","fraDatoArkiv":0,"tilDatoArkiv":0,"sortOrder":{"value":0}})");
}

TEST_F(ArkivBilagSoegeParamStateCOTest, EveryPropertyGoesToItsMemberAndNullAmountsAsZero)
{
    auto kriterier = MakeLoose<TArkivBilagSoegeParamStateCO>();
    kriterier->SetObjectID(QStringLiteral("K1"));
    kriterier->SetsystemNummer(5001);
    kriterier->fraDato()->SetAsInteger(20250101);
    kriterier->tilDato()->SetAsInteger(20251231);
    kriterier->SetfraBeloeb(-100.5);
    kriterier->SettilBeloeb(2500);
    kriterier->SetvisRegnskabsBilag(1);
    kriterier->SetfriTekst(QStringLiteral("Foder Ω"));
    kriterier->Settags(QStringLiteral("foder,2025"));
    kriterier->fraDatoArkiv()->SetAsInteger(20250102);
    kriterier->tilDatoArkiv()->SetAsInteger(20250131);
    kriterier->SetsortOrder(BilagSoegSortOrder::BILAG_ASC);
    EXPECT_EQ(Saved<TArkivBilagSoegeParamState>(kriterier.get()), kKriterier);

    // A copy takes every criterion.
    auto kopi = MakeLoose<TArkivBilagSoegeParamStateCO>();
    // The id is given by hand before the copy, so the comparison speaks for the criteria and
    // leaves open whether Assign takes the id along.
    kopi->SetObjectID(QStringLiteral("K1"));
    kopi->Assign(kriterier.get());
    EXPECT_EQ(Saved<TArkivBilagSoegeParamState>(kopi.get()), kKriterier);

    // The null is turned into 0 only in the value sent. The property still reads as NullFloat
    // afterwards, so building the value does not change the object.
    kriterier->SetfraBeloeb(TQ27CorbaObject::NullFloat);
    kriterier->SettilBeloeb(TQ27CorbaObject::NullFloat);
    EXPECT_EQ(Saved<TArkivBilagSoegeParamState>(kriterier.get()),
        stubtest::Replaced(stubtest::Replaced(kKriterier, R"("fraBeloeb":-100.5)", R"("fraBeloeb":0)"),
            R"("tilBeloeb":2500)", R"("tilBeloeb":0)"));
    EXPECT_EQ(kriterier->fraBeloeb(), TQ27CorbaObject::NullFloat) << "held as set";
}

TEST_F(ArkivBilagSoegeParamStateCOTest, ALoadTakesTheValuesAsTheyCome)
{
    // Here the amount arrives as -1E125 and reads back as NullFloat, so a null from the server is
    // kept as null, while the remaining members load as written in the text.
    auto kriterier = Loaded<TArkivBilagSoegeParamStateCO>(FromJson<TArkivBilagSoegeParamState>(
        stubtest::Replaced(kKriterier, R"("fraBeloeb":-100.5)", R"("fraBeloeb":-1E125)")));
    EXPECT_EQ(kriterier->ObjectID(), QStringLiteral("K1"));
    EXPECT_EQ(kriterier->fraBeloeb(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(kriterier->tilDatoArkiv()->AsInteger(), 20250131);
    EXPECT_EQ(kriterier->sortOrder(), BilagSoegSortOrder::BILAG_ASC);
    EXPECT_EQ(kriterier->friTekst(), QStringLiteral("Foder Ω"));
    ExpectEmptyIdChangesOnlyTheId<TArkivBilagSoegeParamStateCO, TArkivBilagSoegeParamState>(kKriterier);
}

TEST_F(ArkivBilagSoegeParamStateCOTest, IsRegisteredUnderItsServerName)
{
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.arkiv.server.ArkivBilagSoegeParamState")),
        TArkivBilagSoegeParamStateCO::StaticClass());
    EXPECT_EQ(GetClass(QStringLiteral("TArkivBilagSoegeParamStateCO")), TArkivBilagSoegeParamStateCO::StaticClass());
}

} // namespace ArkivBilagSoegeParamStateCOTest
