// The ordering stub against golden requests and answers: the text and sum lines per level with the edition as a
// one-character text, the printout and edition names, the farmers' printouts, the start of the operations year, the
// annual-statement line with its amounts (the null amount -1e125 included) in member order, the tax authority's
// questions as the out parameter at its position, the run types and runs ordered, and the answers a call
// cannot read.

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

// A text line with its sum codes: edition A changed at district level, edition B as at land level, the
// other editions without a code.
const std::string kTekstLinie = R"({"id":"tø1","gruppe":3,"numTxt":120,"note":"7","kodeSum":"S",)"
                                R"("sumTekst":"Renteudgifter i alt","sumTekstNiv":"L","ajourDatoSumTekst":20250110,)"
                                R"("ajourInitSumTekst":"abc","koderMaaRettes":false,)"
                                R"("kodeSumA":"S","kodeSumANiv":"K","ajourDatoA":20250115,"ajourInitA":"kø",)"
                                R"("kodeSumB":"T","kodeSumBNiv":"L","ajourDatoB":20250110,"ajourInitB":"abc",)"
                                R"("kodeSumC":" ","kodeSumCNiv":" ","ajourDatoC":0,"ajourInitC":"",)"
                                R"("kodeSumD":" ","kodeSumDNiv":" ","ajourDatoD":0,"ajourInitD":"",)"
                                R"("kodeSumE":" ","kodeSumENiv":" ","ajourDatoE":0,"ajourInitE":"",)"
                                R"("kodeSumF":" ","kodeSumFNiv":" ","ajourDatoF":0,"ajourInitF":"",)"
                                R"("kodeSumG":" ","kodeSumGNiv":" ","ajourDatoG":0,"ajourInitG":"",)"
                                R"("kodeSumH":" ","kodeSumHNiv":" ","ajourDatoH":0,"ajourInitH":"",)"
                                R"("kodeSumI":" ","kodeSumINiv":" ","ajourDatoI":0,"ajourInitI":"",)"
                                R"("kodeSumJ":" ","kodeSumJNiv":" ","ajourDatoJ":0,"ajourInitJ":"",)"
                                R"("supTekst":"Bank","tomState":false})";
// The same line as stored, under its new id.
const std::string kGemtLinie = stubtest::Replaced(kTekstLinie, R"("id":"tø1")", R"("id":"tø2")");
const std::string kUdskrift = R"({"id":"lø1","brugertypeFra":1,"brugertypeTil":3,"bestillingsNr":101,"udgave":"A"})";

const std::string kKoerselsType = R"({"id":"k1","nr":"R12","navn":"Årsafslutning","bemaerkning":"nat",)"
                                  R"("tarvikNavn":"Q27AARS","tarvikType":"S","ajourInit":"DEMO","ajourDato":20250110,)"
                                  R"("bestil":true})";
const std::string kKoerselsBestilling = R"({"id":"b1","nr":"R12","navn":"Årsafslutning","tarvikNavn":"Q27AARS",)"
                                        R"("dato":20250110,"klok":101500,"startDato":20250110,"startKlok":220000,)"
                                        R"("slutDato":0,"slutKlok":0,"init":"DEMO","status":"Venter",)"
                                        R"("ajourInit":"DEMO","ajourDato":20250110})";

KoerselsTypeState KoerselsType()
{
    return Make<KoerselsTypeState>(kKoerselsType);
}

TekstSumLinierState TekstLinie()
{
    return Make<TekstSumLinierState>(kTekstLinie);
}

TEST(BestillingsmodulStructures, KeysOrderAndTypesSurviveTheWire)
{
    stubtest::ExpectStructuresSurviveTheWire({
        {"AarsopgoerelseSkatState", &Trip<AarsopgoerelseSkatState>, kLinie},
        {"AarsopgoerelseSkatState", &Trip<AarsopgoerelseSkatState>, kOverskrift},
        {"TekstSumLinierState", &Trip<TekstSumLinierState>, kTekstLinie},
        {"LandmandsUdskriftState", &Trip<LandmandsUdskriftState>, kUdskrift},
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
        // The edition stands before the line, as a one-character text.
        {0, "saveTekstSumLinieLand", R"([101,"A",)" + kTekstLinie + "]", Value(kGemtLinie),
            [](TStub &S) { EXPECT_EQ(Text(S.saveTekstSumLinieLand(101, u'A', TekstLinie())), kGemtLinie); }},
        {1, "saveTekstSumLinieKreds", R"([4,101,"B",)" + kTekstLinie + "]", Value(kGemtLinie),
            [](TStub &S) { EXPECT_EQ(Text(S.saveTekstSumLinieKreds(4, 101, u'B', TekstLinie())), kGemtLinie); }},
        {2, "saveTekstSumLinieEjendom", R"([5001,4,101,"A",)" + kTekstLinie + "]", Value(kGemtLinie),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveTekstSumLinieEjendom(5001, 4, 101, u'A', TekstLinie())), kGemtLinie);
            }},
        // The delete reads nothing of its answer.
        {3, "deleteTekstSumLinieLand", "[101," + kTekstLinie + "]", "{}",
            [](TStub &S) { S.deleteTekstSumLinieLand(101, TekstLinie()); }},
        {4, "listTekstSumLinierLand", R"([101,"A"])", R"({"returnValue":[0,[)" + kTekstLinie + "," + kGemtLinie + "]]}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.listTekstSumLinierLand(101, u'A')), "[" + kTekstLinie + "," + kGemtLinie + "]");
            }},
        {5, "listTekstSumLinierKreds", R"([4,101,"C"])", R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listTekstSumLinierKreds(4, 101, u'C').isEmpty()); }},
        {6, "listTekstSumLinierEjendom", R"([5001,4,101,"A"])", R"({"returnValue":[0,[)" + kTekstLinie + "]]}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.listTekstSumLinierEjendom(5001, 4, 101, u'A')), "[" + kTekstLinie + "]");
            }},
        {7, "hentUdskriftNavn", "[101]", Value(R"("Årsregnskab ø")"),
            [](TStub &S) { EXPECT_EQ(S.hentUdskriftNavn(101), QStringLiteral("Årsregnskab ø")); }},
        // The land level asks with district -1.
        {8, "hentUdgaveNavn", R"([-1,101,"B"])", Value(R"("Kort udgave")"),
            [](TStub &S) { EXPECT_EQ(S.hentUdgaveNavn(-1, 101, u'B'), QStringLiteral("Kort udgave")); }},
        {9, "findLandmandsBestNumre", "[2]", R"({"returnValue":[0,[)" + kUdskrift + "]]}",
            [](TStub &S) { EXPECT_EQ(Text(S.findLandmandsBestNumre(2)), "[" + kUdskrift + "]"); }},
        // A date as a plain number.
        {10, "hentPrimoDrift", "[5001]", Value("20250101"),
            [](TStub &S) { EXPECT_EQ(S.hentPrimoDrift(5001), 20250101); }},
        // The lines in the answer's order.
        {11, "listAarsOpgoerelseLinier", "[5001,20240101,20241231]",
            R"({"returnValue":[0,[)" + kOverskrift + "," + kLinie + "]]}",
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.listAarsOpgoerelseLinier(5001, 20240101, 20241231)), "[" + kOverskrift + "," + kLinie + "]");
            }},
        {11, "listAarsOpgoerelseLinier", "[-1,0,0]", R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listAarsOpgoerelseLinier(-1, 0, 0).isEmpty()); }},
        // The out parameter follows the system number.
        {12, "hentKontrolOplysningerFraSkat", R"([5001,{"value":null}])",
            R"({"returnOutparameters":[)" + kSpoergsmaal + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.hentKontrolOplysningerFraSkat(5001, fejl);
                ASSERT_EQ(fejl.size(), 2);
                EXPECT_EQ(fejl[0]->errorCode(), 1904001);
                EXPECT_EQ(fejl[1]->errorText(), QStringLiteral("Hentes i nat"));
                EXPECT_EQ(fejl[1]->additionalText(), QStringList{QStringLiteral("x")});
            }},
        {12, "hentKontrolOplysningerFraSkat", R"([5002,{"value":null}])", R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.hentKontrolOplysningerFraSkat(5002, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {13, "maaKontrolOplysningerHentes", "[5001]", Value("true"),
            [](TStub &S) { EXPECT_TRUE(S.maaKontrolOplysningerHentes(5001)); }},
        {13, "maaKontrolOplysningerHentes", "[5002]", Value("false"),
            [](TStub &S) { EXPECT_FALSE(S.maaKontrolOplysningerHentes(5002)); }},
        // The run lists carry no "args" at all.
        {14, "listKoerselsTyper", std::nullopt, R"({"returnValue":[0,[)" + kKoerselsType + "]]}",
            [](TStub &S) { EXPECT_EQ(Text(S.listKoerselsTyper()), "[" + kKoerselsType + "]"); }},
        {14, "listKoerselsTyper", std::nullopt, R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listKoerselsTyper().isEmpty()); }},
        {15, "saveKoerselsType", "[" + kKoerselsType + "]", Value(kKoerselsType),
            [](TStub &S) { EXPECT_EQ(Text(S.saveKoerselsType(KoerselsType())), kKoerselsType); }},
        {16, "sletKoerselsType", "[" + kKoerselsType + "]", "{}", [](TStub &S) { S.sletKoerselsType(KoerselsType()); }},
        {17, "listKoerselsBestillinger", std::nullopt, R"({"returnValue":[0,[)" + kKoerselsBestilling + "]]}",
            [](TStub &S) { EXPECT_EQ(Text(S.listKoerselsBestillinger()), "[" + kKoerselsBestilling + "]"); }},
        // One argument: the array of every run type, ordered or not.
        {18, "bestilKoersel", "[[" + kKoerselsType + "," + kKoerselsType + "]]", "{}",
            [](TStub &S) {
                S.bestilKoersel({KoerselsType(), KoerselsType()});
            }},
        {18, "bestilKoersel", "[[]]", "{}", [](TStub &S) { S.bestilKoersel({}); }},
        {19, "sletKoerselBestilling", "[" + kKoerselsBestilling + "]", "{}",
            [](TStub &S) { S.sletKoerselBestilling(Make<KoerselsBestillingState>(kKoerselsBestilling)); }},
    };
}

TEST_F(BestillingsmodulStubTest, EveryOperation)
{
    Run(OperationCases());
}

TEST(BestillingsmodulStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(BestillingsModulFacade::WireInterface.Name, "dk.kov.q27.bestillingsmodul.BestillingsModulFacade");
    EXPECT_EQ(BestillingsModulFacade::WireInterface.OperationCount, 20u);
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
