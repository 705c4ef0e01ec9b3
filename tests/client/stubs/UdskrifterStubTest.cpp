// The printouts stub against golden requests and answers: the design packages with their content as
// Base64 in member order, the deletion of a property's editable documents, the district order's Boolean
// answer, and the answers a call cannot read.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"

namespace UdskrifterStubTest {

using namespace udskrifter;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Text;
using stubtest::Trip;
using TStub = TUdskrifterFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// "PUB\0\xff" as Base64; wide texts carry "Ω".
const std::string kPakke = R"({"id":"7ø","filename":"C:\\pakker\\faktura Ω.pub","byteArray":"UFVCAP8=",)"
                           R"("kommentar":"ny Ω","genstart":true,"udVaelg":true,"deployDato":20261229,)"
                           R"("deployKlok":101530,"ajourDato":20261229,"ajourIni":"LANDSADM"})";
const std::string kTom = R"({"id":"","filename":"b.pub","byteArray":"","kommentar":"","genstart":false,)"
                         R"("udVaelg":false,"deployDato":0,"deployKlok":0,"ajourDato":0,"ajourIni":""})";

TEST(UdskrifterStructures, KeysOrderAndTypesSurviveTheWire)
{
    ExpectStructuresSurviveTheWire({
        {"DialogueDeployState", &Trip<DialogueDeployState>, kPakke},
        {"DialogueDeployState without content", &Trip<DialogueDeployState>, kTom},
    });
    EXPECT_EQ(Make<DialogueDeployState>(kPakke)->byteArray(), QByteArray("PUB\0\xff", 5));
    EXPECT_TRUE(Make<DialogueDeployState>(kTom)->byteArray().isEmpty());
}

std::vector<TCase> Cases()
{
    return {
        {0, "listDialogueDeploy", std::nullopt, List(kPakke + "," + kTom),
            [](TStub &S) { EXPECT_EQ(Text(S.listDialogueDeploy()), "[" + kPakke + "," + kTom + "]"); }},
        // Every line as one array at the first place; no result is read.
        {1, "saveDialogueDeploy", "[[" + kPakke + "," + kTom + "]]", "{}",
            [](TStub &S) {
                S.saveDialogueDeploy({Make<DialogueDeployState>(kPakke), Make<DialogueDeployState>(kTom)});
            }},
        {1, "saveDialogueDeploy", "[[]]", "{}", [](TStub &S) { S.saveDialogueDeploy({}); }},
        {2, "sletDLFUdskrifter", "[5001,570]", "{}", [](TStub &S) { S.sletDLFUdskrifter(5001, 570); }},
        {3, "udskrivKredsUdskrift", "[4,20250101,20251231]", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.udskrivKredsUdskrift(4, 20250101, 20251231)); }},
        {3, "udskrivKredsUdskrift", "[4,20250101,20251231]", R"({"returnValue":false})",
            [](TStub &S) { EXPECT_FALSE(S.udskrivKredsUdskrift(4, 20250101, 20251231)); }},
    };
}

class UdskrifterStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(UdskrifterStubTest, EveryOperation)
{
    Run(Cases());
}

TEST(UdskrifterStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(UdskrifterFacade::WireInterface.Name, "dk.kov.q27.udskrifter.UdskrifterFacade");
    EXPECT_EQ(UdskrifterFacade::WireInterface.OperationCount, 4u);
    stubtest::ExpectEverySlotCovered<TStub>({Cases()});
}

TEST_F(UdskrifterStubTest, MalformedAnswersFailAndAreReported)
{
    const std::vector<TRead> cases = {
        {"list without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.listDialogueDeploy()); }},
        {"package with a null flag", List(R"({"id":"7","udVaelg":null})"),
            [](TStub &S) { EXPECT_ANY_THROW(S.listDialogueDeploy()); }},
        {"content that is no Base64 text", List(R"({"id":"7","byteArray":17})"),
            [](TStub &S) { EXPECT_ANY_THROW(S.listDialogueDeploy()); }},
    };
    RunFailures(cases);
}

} // namespace UdskrifterStubTest
