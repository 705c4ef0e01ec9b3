// The ordering stub against golden requests and answers: the start of the operations year, the annual-statement line
// with its amounts (the null amount -1e125 included) in member order, the tax authority's questions as the out
// parameter at its position, and the answers a call cannot read.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_c.h"

namespace BestillingsmodulStubTest {

using namespace bestillingsmodul;
using cannedexchange::Value;
using stubtest::Make;
using stubtest::Text;
using stubtest::Trip;
using TStub = TBestillingsModulFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;

const std::string kLinie = R"({"id":"sø1","linieTekst":"Renteudgifter, bank","vaerdiQ27":-4210.5,)"
                           R"("vaerdiSKAT":-4210.25,"vaerdiDiff":-0.25,"niveau":2,"udfold":false})";
// A heading: no amounts, deeper lines under it.
const std::string kOverskrift = R"({"id":"sø0","linieTekst":"Kapitalindkomst","vaerdiQ27":-1e+125,)"
                                R"("vaerdiSKAT":-1e+125,"vaerdiDiff":-1e+125,"niveau":1,"udfold":true})";
const std::string kSpoergsmaal = R"([0,[{"cName":"c","objectID":"","propertyName":"","errorCode":1904001,)"
                                 R"("errorText":"Allerede bestilt","errorTexts":[],"errorOfType":{"value":1}},)"
                                 R"({"cName":"c","objectID":"","propertyName":"","errorCode":1904002,)"
                                 R"("errorText":"Hentes i nat","errorTexts":["x"],"errorOfType":{"value":2}}]])";

TEST(BestillingsmodulStructures, KeysOrderAndTypesSurviveTheWire)
{
    stubtest::ExpectStructuresSurviveTheWire({
        {"AarsopgoerelseSkatState", &Trip<AarsopgoerelseSkatState>, kLinie},
        {"AarsopgoerelseSkatState", &Trip<AarsopgoerelseSkatState>, kOverskrift},
    });
    const AarsopgoerelseSkatState overskrift = Make<AarsopgoerelseSkatState>(kOverskrift);
    EXPECT_EQ(overskrift->vaerdiSKAT(), -1e125);
    EXPECT_EQ(overskrift->niveau(), 1);
    EXPECT_TRUE(overskrift->udfold());
}

class BestillingsmodulStubTest : public stubtest::TStubTest<TStub>
{ };

std::vector<TCase> OperationCases()
{
    return {
        // A date as a plain number.
        {0, "hentPrimoDrift", "[5001]", Value("20250101"),
            [](TStub &S) { EXPECT_EQ(S.hentPrimoDrift(5001), 20250101); }},
        // The lines in the answer's order.
        {1, "listAarsOpgoerelseLinier", "[5001,20240101,20241231]",
            R"({"returnValue":[0,[)" + kOverskrift + "," + kLinie + "]]}",
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.listAarsOpgoerelseLinier(5001, 20240101, 20241231)), "[" + kOverskrift + "," + kLinie + "]");
            }},
        {1, "listAarsOpgoerelseLinier", "[-1,0,0]", R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listAarsOpgoerelseLinier(-1, 0, 0).isEmpty()); }},
        // The out parameter follows the system number.
        {2, "hentKontrolOplysningerFraSkat", R"([5001,{"value":null}])",
            R"({"returnOutparameters":[)" + kSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.hentKontrolOplysningerFraSkat(5001, fejl);
                ASSERT_EQ(fejl.size(), 2);
                EXPECT_EQ(fejl[0]->errorCode(), 1904001);
                EXPECT_EQ(fejl[1]->errorText(), QStringLiteral("Hentes i nat"));
                EXPECT_EQ(fejl[1]->additionalText(), QStringList{QStringLiteral("x")});
            }},
        {2, "hentKontrolOplysningerFraSkat", R"([5002,{"value":null}])", R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.hentKontrolOplysningerFraSkat(5002, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {3, "maaKontrolOplysningerHentes", "[5001]", Value("true"),
            [](TStub &S) { EXPECT_TRUE(S.maaKontrolOplysningerHentes(5001)); }},
        {3, "maaKontrolOplysningerHentes", "[5002]", Value("false"),
            [](TStub &S) { EXPECT_FALSE(S.maaKontrolOplysningerHentes(5002)); }},
    };
}

TEST_F(BestillingsmodulStubTest, EveryOperation)
{
    Run(OperationCases());
}

TEST(BestillingsmodulStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(BestillingsModulFacade::WireInterface.Name, "dk.kov.q27.bestillingsmodul.BestillingsModulFacade");
    EXPECT_EQ(BestillingsModulFacade::WireInterface.OperationCount, 4u);
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

TEST_F(BestillingsmodulStubTest, AnswersWithoutWhatTheCallReadsFailAndAreReported)
{
    const std::vector<stubtest::TReadCase<TStub>> cases = {
        {"lines without their item array", R"({"returnValue":[0]})",
            [](TStub &S) { EXPECT_ANY_THROW(S.listAarsOpgoerelseLinier(5001, 20240101, 20241231)); }},
        {"lines as null", R"({"returnValue":null})",
            [](TStub &S) { EXPECT_ANY_THROW(S.listAarsOpgoerelseLinier(5001, 20240101, 20241231)); }},
        {"no out parameters", "{}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.hentKontrolOplysningerFraSkat(5001, fejl));
            }},
    };
    RunFailures(cases);
}

} // namespace BestillingsmodulStubTest
