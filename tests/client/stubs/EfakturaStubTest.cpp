// The e-invoice stub against golden requests and answers: each search sent as one object with its keys in
// order (the empty CVR number as the integer null, the receipt search's invoice id always empty), the lists
// read from the sequence form, one invoice fetched by its id with its XML document, and the answers that
// must fail the call.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_c.h"

namespace EfakturaStubTest {

using namespace efaktura;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TEFakturaFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// "<Invoice/>" in Base64.
const std::string kBytes = "PEludm9pY2UvPg==";
const std::string kFejl = R"({"id":"F-1001","modtagetDato":20260302,"cvrLeverandor":12345678,"fejlkode":4001,)"
                          R"("forsogtGensendt":2,"faktura":"A-5501 Ω","fakturaBytes":")"
    + kBytes + R"(","regningstype":1,"ajourKlok":80000,"ajourDato":20260302,"ajourIni":"EFAKø"})";
const std::string kOversigt
    = R"({"id":"M-2001","modtagetDato":20260302,"cvrLeverandor":12345678,"navnLeverandor":"Foderstoffen Ω",)"
      R"("cvr":11223344,"fakturanr":"A-5490","fakturaDato":20260301,"mailadvissendt":true,"betalingsDato":20260316,)"
      R"("fakturaBelob":12500.5,"fakturaStatusTekst":"Modtaget","urlTilFaktura":"https://efaktura.example/M-2001",)"
      R"("faktura":"A-5490","fakturaBytes":")"
    + kBytes + R"(","ajourKlok":81500,"ajourDato":20260302,"ajourIni":"EFAKø"})";
const std::string kKvittering
    = R"({"id":"K-3003","cvrNr":99887766,"modtagetDato":20260302,"fakturaNr":"D-33","q27Fejlkode":1210,)"
      R"("q27Fejltekst":"Betalingen er afvist Ω","nyDispositionsDato":20260302,"tilbageFoertBelob":870,)"
      R"("maxBelob":500,"modtagerRegNr":1551,"modtagerKontoNr":3456789012,"urlTilFaktura":"",)"
      R"("ajourKlok":90000,"ajourDato":20260302,"ajourIni":"EFAKø"})";

TEST(EfakturaStructures, KeysOrderAndTypesSurviveTheWire)
{
    ExpectStructuresSurviveTheWire({
        {"EFakturaFejlState", &Trip<EFakturaFejlState>, kFejl},
        {"EFakturaOversigtState", &Trip<EFakturaOversigtState>, kOversigt},
        {"EFakturaKvitteringState", &Trip<EFakturaKvitteringState>, kKvittering},
    });
}

std::vector<TCase> Cases()
{
    return {
        // The sender's CVR field left empty goes as the integer null.
        {0, "listFejledeEfakturaer",
            R"([{"id":"[NEW]1","fraDato":20260302,"tilDato":20260305,"afsenderCvrNr":-2147483647}])",
            R"({"returnValue":["x",[)" + kFejl + "]]}",
            [](TStub &S) {
                auto soeg = std::make_shared<TEFakturaFejlSoegeParamState>();
                soeg->setId(QStringLiteral("[NEW]1"));
                soeg->setFraDato(20260302);
                soeg->setTilDato(20260305);
                soeg->setAfsenderCvrNr(-2147483647);
                const EFakturaFejlStateArray fejl = S.listFejledeEfakturaer(soeg);
                EXPECT_EQ(Text(fejl), "[" + kFejl + "]");
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->fakturaBytes(), QByteArray("<Invoice/>"));
            }},
        {1, "listEfakturaerOversigt",
            R"([{"id":"[NEW]2","fraDato":20260302,"tilDato":20260305,"afsenderCvrNr":12345678,"cvrNr":11223344}])",
            R"({"returnValue":[0,[)" + kOversigt + "," + kOversigt + "]]}",
            [](TStub &S) {
                auto soeg = std::make_shared<TEFakturaOversigtSoegeParamState>();
                soeg->setId(QStringLiteral("[NEW]2"));
                soeg->setFraDato(20260302);
                soeg->setTilDato(20260305);
                soeg->setAfsenderCvrNr(12345678);
                soeg->setCvrNr(11223344);
                EXPECT_EQ(Text(S.listEfakturaerOversigt(soeg)), "[" + kOversigt + "," + kOversigt + "]");
            }},
        // Only the failed receipts; the invoice id is always empty.
        {2, "listKvitteringerEfakturaer",
            R"([{"id":"[NEW]3","fraDato":20260225,"tilDato":20260302,"cvrNr":-2147483647,)"
            R"("kunFejlKvitteringer":true,"fakturaId":""}])",
            R"({"returnValue":[0,[)" + kKvittering + "]]}",
            [](TStub &S) {
                auto soeg = std::make_shared<TEFakturaKvitteringSoegeParamState>();
                soeg->setId(QStringLiteral("[NEW]3"));
                soeg->setFraDato(20260225);
                soeg->setTilDato(20260302);
                soeg->setCvrNr(-2147483647);
                soeg->setKunFejlKvitteringer(true);
                EXPECT_EQ(Text(S.listKvitteringerEfakturaer(soeg)), "[" + kKvittering + "]");
            }},
        {3, "listFejletEfaktura", R"(["F-1001"])", R"({"returnValue":)" + kFejl + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.listFejletEfaktura(QStringLiteral("F-1001"))), kFejl); }},
        // A numeric id reads as its digits; an absent document as no bytes.
        {4, "listEfakturaOversigt", R"(["4711"])", R"({"returnValue":{"id":4711,"fakturaBytes":""}})",
            [](TStub &S) {
                const EFakturaOversigtState faktura = S.listEfakturaOversigt(QStringLiteral("4711"));
                EXPECT_EQ(faktura->id(), QStringLiteral("4711"));
                EXPECT_TRUE(faktura->fakturaBytes().isEmpty());
            }},
        // No answer value: an empty record, whose empty id the caller takes as none.
        {4, "listEfakturaOversigt", R"(["M-9"])", "{}",
            [](TStub &S) { EXPECT_TRUE(S.listEfakturaOversigt(QStringLiteral("M-9"))->id().isEmpty()); }},
    };
}

class EfakturaStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(EfakturaStubTest, EveryOperation)
{
    Run(Cases());
}

TEST(EfakturaStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(EFakturaFacade::WireInterface.Name, "dk.kov.q27.efaktura.EFakturaFacade");
    EXPECT_EQ(EFakturaFacade::WireInterface.OperationCount, 5u);
    stubtest::ExpectEverySlotCovered<TStub>({Cases()});
}

TEST_F(EfakturaStubTest, MalformedAnswersFailAndAreReported)
{
    const auto liste
        = [](TStub &S) { EXPECT_ANY_THROW(S.listFejledeEfakturaer(std::make_shared<TEFakturaFejlSoegeParamState>())); };
    const auto en = [](TStub &S) { EXPECT_ANY_THROW(S.listFejletEfaktura(QStringLiteral("F-1001"))); };
    const std::vector<TRead> cases = {
        {"no list", "{}", liste},
        {"a list of one element", R"({"returnValue":[[]]})", liste},
        {"an item that is no object", R"({"returnValue":[0,[7]]})", liste},
        {"a null code", R"({"returnValue":[0,[)" + Replaced(kFejl, R"("fejlkode":4001)", R"("fejlkode":null)") + "]]}",
            liste},
        {"a date as text",
            R"({"returnValue":[0,[)" + Replaced(kFejl, R"("ajourDato":20260302)", R"("ajourDato":"2. marts")") + "]]}",
            liste},
        {"an invoice that is null", R"({"returnValue":null})", en},
        {"an invoice that is an array", R"({"returnValue":[]})", en},
    };
    RunFailures(cases);
}

} // namespace EfakturaStubTest
