// The statement-administration stub against golden requests and answers: a picture placement goes with
// all its members and comes back as saved; the account's two parts go as numbers, the picture's name comes
// back as the out parameter beside the code.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_c.h"

namespace OpgoerelseadminStubTest {

using namespace opgoerelseadmin;
using cannedexchange::Value;
using stubtest::Make;
using stubtest::Text;
using TStub = TOpgoerelseAdminFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;

// The 8-bit texts carry "ø".
const std::string kPlacering
    = R"({"id":"pø1","undertype":"Fø","loebeNr":120,"momsAlmindelig":true,"momsStedOpdelt":false,)"
      R"("skatLandbrug":true,"skatForretning":false,"driftLandbrug":true,"driftForretning":false,)"
      R"("driftStedOpdelt":true,"driftProduktionsgren":false,"likviditet":true})";
const std::string kNyPlacering
    = R"({"id":"[NEW]3","undertype":"","loebeNr":0,"momsAlmindelig":false,"momsStedOpdelt":false,)"
      R"("skatLandbrug":false,"skatForretning":false,"driftLandbrug":false,"driftForretning":false,)"
      R"("driftStedOpdelt":false,"driftProduktionsgren":false,"likviditet":false})";

class OpgoerelseadminStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(OpgoerelseadminStubTest, ThePlacementSurvivesTheWire)
{
    stubtest::ExpectStructuresSurviveTheWire(
        {{"BilledPlaceringState", &stubtest::Trip<BilledPlaceringState>, kPlacering}});
}

std::vector<TCase> OperationCases()
{
    return {
        {0, "gemBilledPlacering", "[" + kNyPlacering + "]", Value(kPlacering),
            [](TStub &S) {
                EXPECT_EQ(Text(S.gemBilledPlacering(Make<BilledPlaceringState>(kNyPlacering))), kPlacering);
            }},
        {1, "findUndertypeViaKonto", R"([1010,5,{"value":null}])",
            R"({"returnValue":"DR","returnOutparameters":["Driftsresultat Ø"]})",
            [](TStub &S) {
                QString navn;
                EXPECT_EQ(S.findUndertypeViaKonto(1010, 5, navn), QStringLiteral("DR"));
                EXPECT_EQ(navn, QStringLiteral("Driftsresultat Ø"));
            }},
        // An account in no picture: two empty texts.
        {1, "findUndertypeViaKonto", R"([9999,0,{"value":null}])", R"({"returnValue":"","returnOutparameters":[""]})",
            [](TStub &S) {
                QString navn = QStringLiteral("x");
                EXPECT_TRUE(S.findUndertypeViaKonto(9999, 0, navn).isEmpty());
                EXPECT_TRUE(navn.isEmpty());
            }},
    };
}

TEST_F(OpgoerelseadminStubTest, EveryOperation)
{
    Run(OperationCases());
}

TEST(OpgoerelseadminStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(OpgoerelseAdminFacade::WireInterface.Name, "dk.kov.q27.opgoerelseadmin.OpgoerelseAdminFacade");
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

} // namespace OpgoerelseadminStubTest
