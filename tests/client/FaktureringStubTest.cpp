// The invoicing stub against golden requests and answers: the logo of each level with its picture as
// Base64 text, the level numbers as JSON numbers, and the list of logos sent as a plain array.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StubTestUtil.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"

namespace {

using namespace fakturering;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::Make;
using stubtest::Text;
using stubtest::Trip;
using TStub = TFaktureringFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;

// "Qk0=" is the two bytes "BM"; the name, initials and type are wide text.
const std::string kLogo = R"({"id":"4-0-1","kredsNummer":4,"systemNummer":0,"nr":1,"navn":"Demo Landboforening",)"
                          R"("logo":"Qk0=","sidstAnvendtDato":20240102,"ajourDato":20250103,"ajourIni":"ØB",)"
                          R"("aendret":false,"fileExt":"BMP"})";
const std::string kTomPlads = R"({"id":"4-5001-2","kredsNummer":4,"systemNummer":5001,"nr":2,"navn":"",)"
                              R"("logo":"","sidstAnvendtDato":0,"ajourDato":0,"ajourIni":"","aendret":true,)"
                              R"("fileExt":""})";

// A search and an invoice of the sister sales product; the invoice number 0 is none.
const std::string kSoeg = R"({"id":"[NEW]1","sysNr":5001,"fakturaNr":0,"kundeNavn":"Slagteri","fraDato":20250701,)"
                          R"("tilDato":99991231,"fakturaTypeSearch":"0"})";
const std::string kSalg = R"({"id":"Q7002","fakturaNrIdfelt2":7002,"kundeNavn":"Nordjysk Slagteri","kontoNr":111000,)"
                          R"("kontoGrund":1110,"kontoSpec":0,"bilagNr":7002,"fakturaDato":20251120,)"
                          R"("prisIaltIncloms":112500,"betalt":0,"urlOprindelse":"D","qiroFakturaNr":7002,)"
                          R"("url":"https://pelvar.example/faktura?ID=7002","kontoTekst":"Salg af slagtesvin"})";

TEST(FaktureringStructures, KeysOrderAndTypesSurviveTheWire)
{
    stubtest::ExpectStructuresSurviveTheWire({{"LogoState", &Trip<LogoState>, kTomPlads},
        {"FakturaSalgListeSoegeParamState", &Trip<FakturaSalgListeSoegeParamState>, kSoeg},
        {"FakturaSalgListeState", &Trip<FakturaSalgListeState>, kSalg}});
    const LogoState logo = Make<LogoState>(kLogo);
    EXPECT_EQ(logo->logo(), QByteArray("BM"));
    EXPECT_EQ(logo->ajourIni(), QStringLiteral("ØB"));
    EXPECT_EQ(Text(logo), kLogo);
    // An empty picture reads as no bytes.
    EXPECT_TRUE(Make<LogoState>(kTomPlads)->logo().isEmpty());
}

class FaktureringStubTest : public stubtest::TStubTest<TStub>
{ };

// The facade's slots 30, 31 and 46 are the ones declared.
std::vector<TCase> OperationCases()
{
    return {
        {0, "hentLogoer", "[4,0,0]", List(kLogo + "," + kTomPlads),
            [](TStub &S) { EXPECT_EQ(Text(S.hentLogoer(4, 0, 0)), "[" + kLogo + "," + kTomPlads + "]"); }},
        {0, "hentLogoer", "[0,0,3]", List(""), [](TStub &S) { EXPECT_TRUE(S.hentLogoer(0, 0, 3).isEmpty()); }},
        {1, "saveLogoer", "[[" + kLogo + "," + kTomPlads + "],4,5001]", "{}",
            [](TStub &S) {
                S.saveLogoer({Make<LogoState>(kLogo), Make<LogoState>(kTomPlads)}, 4, 5001);
            }},
        // No logos: an empty array first, then the level.
        {1, "saveLogoer", "[[],0,0]", "{}", [](TStub &S) { S.saveLogoer({}, 0, 0); }},
        {2, "listQiroFakturaSalgsPosterTilBetalingsMatch", "[" + kSoeg + "]", List(kSalg),
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.listQiroFakturaSalgsPosterTilBetalingsMatch(Make<FakturaSalgListeSoegeParamState>(kSoeg))),
                    "[" + kSalg + "]");
            }},
    };
}

TEST_F(FaktureringStubTest, EveryOperation)
{
    Run(OperationCases());
}

TEST(FaktureringStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(FaktureringFacade::WireInterface.Name, "dk.kov.q27.fakturering.FaktureringFacade");
    EXPECT_EQ(FaktureringFacade::WireInterface.OperationCount, 3u);
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

TEST_F(FaktureringStubTest, AListWithoutItsItemsFailsTheCall)
{
    const stubtest::TReadCase<TStub> cases[] = {
        {"no item array", R"({"returnValue":[0]})", [](TStub &S) { EXPECT_ANY_THROW(S.hentLogoer(4, 0, 0)); }},
    };
    RunFailures(cases);
}

} // namespace
