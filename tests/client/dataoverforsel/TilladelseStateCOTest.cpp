// The consent client object: the production branch held in 64 bits and sent as its low 32, read back
// sign-extended; the client's own sort key never sent and emptied by a copy; a value without an id
// changing nothing but the id.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVDate.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/businessclasses/TilladelseStateCO.h"

namespace TilladelseStateCOTest {

using namespace statecotests;
using TV = dataoverforsel::TTilladelseState;

// kundeLevNr is too large for 32 bits and prodgren is negative, so a member cut to 32 bits or a
// lost sign shows in the tests below. The same text is the source value for each test here.
const std::string kTilladelse
    = R"({"id":"5001-1502-3","virkid":"1502-3","sysNr":5001,"prodgren":-7,"sted":2,"kundeLevNr":9876543210,)"
      R"("periodeFra":20260301,"periodeTil":20271231,"senestAnvendt":20261229,"sletmarkering":false,)"
      R"("suspenderet":true,"ajourInit":"DEMO","ajourforingsdato":20261230,"passiv":false,"virknr":3,"projnr":1502})";

class TilladelseStateCOTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataoverforselClasses(); }
};

TEST_F(TilladelseStateCOTest, TheProductionBranchTravelsAsItsLow32Bits)
{
    // The expected numbers are the low 32 bits read as a signed int. 2147483648 has only the top
    // bit of those set and becomes the lowest int, written as -2147483647 - 1 because 2147483648
    // is no int literal; 4294967297 is 2^32 + 1 and leaves 1.
    const struct
    {
        qint64 Klient;
        int Sendt;
    } tilfaelde[] = {
        {0, 0},
        {4711, 4711},
        {2147483647LL, 2147483647},
        {2147483648LL, -2147483647 - 1},
        {4294967297LL, 1},
        {-5, -5},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Klient);
        const TLoose<TTilladelseStateCO> obj = Loaded<TTilladelseStateCO>(FromJson<TV>(kTilladelse));
        obj->Setprodgren(t.Klient);
        // The saved text is parsed back into the wire type, so the comparison is with its int
        // member and not with a piece of JSON.
        const std::shared_ptr<TV> sendt = FromJson<TV>(Saved<TV>(obj.get()));
        EXPECT_EQ(sendt->prodgren(), t.Sendt);
    }
    // Read back the branch is sign-extended.
    EXPECT_EQ(Loaded<TTilladelseStateCO>(FromJson<TV>(kTilladelse))->prodgren(), -7);
}

TEST_F(TilladelseStateCOTest, TheMembersComeAndGoUnderTheirWireNames)
{
    const TLoose<TTilladelseStateCO> obj = Loaded<TTilladelseStateCO>(FromJson<TV>(kTilladelse));
    EXPECT_EQ(obj->ObjectID(), QStringLiteral("5001-1502-3"));
    EXPECT_EQ(obj->kundeLevNr(), 9876543210LL);
    EXPECT_EQ(obj->periodeFra()->AsInteger(), 20260301);
    EXPECT_EQ(obj->senestAnvendt()->AsInteger(), 20261229);
    EXPECT_EQ(obj->ajourforingsdato()->AsInteger(), 20261230);
    EXPECT_TRUE(obj->suspenderet());
    EXPECT_EQ(obj->projnr(), 1502);
    // The expected text is the fixture parsed and written once by the wire type, so member order
    // and number format cannot differ; only what the client object loses or changes does.
    const std::string rundtur = RoundTrip<TTilladelseStateCO, TV>(kTilladelse);
    EXPECT_EQ(rundtur, Json(FromJson<TV>(kTilladelse)));

    // The sort key stays on the client.
    obj->SetvirksomhedsnavnTilSortering(QStringLiteral("DEMO GROVVARER A/S"));
    // The search is for the value, not for a member name, so the key would be found under whatever
    // name it was sent.
    EXPECT_EQ(Saved<TV>(obj.get()).find("DEMO GROVVARER"), std::string::npos);
}

TEST_F(TilladelseStateCOTest, AValueWithoutAnIdLeavesThePropertiesAsTheyWere)
{
    ExpectEmptyIdChangesOnlyTheId<TTilladelseStateCO, TV>(kTilladelse);
    const TLoose<TTilladelseStateCO> obj = Loaded<TTilladelseStateCO>(FromJson<TV>(kTilladelse));
    Load(obj.get(), std::make_shared<TV>());
    EXPECT_EQ(obj->prodgren(), -7);
}

TEST_F(TilladelseStateCOTest, ACopyTakesTheTermsButNotTheSortKey)
{
    const TLoose<TTilladelseStateCO> kilde = Loaded<TTilladelseStateCO>(FromJson<TV>(kTilladelse));
    // Over the wire 5000000000 would come back as 705032704, so the full value in the copy shows
    // that Assign takes the 64-bit member directly.
    kilde->Setprodgren(5000000000LL);
    kilde->SetvirksomhedsnavnTilSortering(QStringLiteral("DEMO GROVVARER A/S"));
    const TNew<TTilladelseStateCO> kopi = MakeNew<TTilladelseStateCO>();
    // The target has a sort key of its own beforehand. An Assign that merely skipped the member
    // would leave GAMMEL standing.
    kopi->SetvirksomhedsnavnTilSortering(QStringLiteral("GAMMEL"));
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->prodgren(), 5000000000LL);
    EXPECT_EQ(kopi->kundeLevNr(), 9876543210LL);
    EXPECT_EQ(kopi->periodeTil()->AsInteger(), 20271231);
    EXPECT_EQ(kopi->virkid(), QStringLiteral("1502-3"));
    EXPECT_TRUE(kopi->virksomhedsnavnTilSortering().isEmpty());
}

} // namespace TilladelseStateCOTest
