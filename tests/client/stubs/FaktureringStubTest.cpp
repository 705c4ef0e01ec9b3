// The invoicing stub against golden requests and answers: the customers found and saved with all their
// members (the payment term's level as {"value": n}, 64-bit numbers whole), the items saved with the
// import filter and the flags in their places, the refusals read from the out list; the logo of each
// level with its picture as Base64 text, the level numbers as JSON numbers, and the lists sent as plain
// arrays.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"

namespace FaktureringStubTest {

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

// A customer with the payment term's level of the property, a 64-bit EAN number and the keys spelled as the
// server spells them ("AnvendeFaktura", "levAdr1Postnr", "momsfravalg").
const std::string kKunde
    = R"({"id":"[NEW]3","kundeNr":1001,"kontoGrund":1234,"kontoSpec":56,"navn":"Hansens Kornhandel A/S",)"
      R"("titel":"","adresse":"Havnevej 4","adresse2":"","postNummer":"9000","byNavn":"Aalborg","land":"",)"
      R"("telefonNummer1":"","telefonNummer2":"","faxNummer":"","emailAdresse1":"","webAdresse":"",)"
      R"("attention":"","rabatProcent":2.5,"cvrNummer":12345678,"chrNummer":0,"momsnrUdenlandsk":"",)"
      R"("AnvendeFaktura":true,"eanNr":5790000123456,"notat":"","levAdrAktivNr":1,"levAdr1Navn":"",)"
      R"("levAdr1Adresse":"","levAdr1Adresse2":"","levAdr1Postnr":"","levAdr1By":"","levAdr2Navn":"",)"
      R"("levAdr2Adresse":"","levAdr2Adresse2":"","levAdr2Postnr":"","levAdr2By":"","levAdr3Navn":"",)"
      R"("levAdr3Adresse":"","levAdr3Adresse2":"","levAdr3Postnr":"","levAdr3By":"","diverseKunde":false,)"
      R"("defaultKunde":false,"udsktypefakturaidx":"","udsktypetilbudidx":"","udsktypegiroidx":"",)"
      R"("udsktypekontudtidx":"","udsktypeordreidx":"","udsktypefakturaNavn":"","udsktypetilbudNavn":"",)"
      R"("udsktypegiroNavn":"","udsktypekontudtNavn":"","udsktypeordreNavn":"","betalbetingidx":"",)"
      R"("betalbetingNavn":"","betalbetingniveau":{"value":1},"indbetalmaadeidx":"","indbetalmaadeNavn":"",)"
      R"("opretDato":0,"opretIni":"","andenModtager":"","forsendelseValg":0,"blanketEANnr":0,"modtagerValg":0,)"
      R"("levering":0,"ajourDato":0,"ajourIni":"","valutaBetegnelse":"","momsfravalg":false})";
// The search for one customer by number, made new: no account range and from the first customer.
const std::string kKundeSoeg
    = R"({"id":"[NEW]1","sysNr":5001,"kundeId":"","kundeNr":1001,"kontoGrundFra":0,"kontoSpecFra":-1,)"
      R"("kontoGrundTil":0,"kontoSpecTil":-1,"navn":"","adresse":"","postNummer":"","byNavn":"","notat":"",)"
      R"("offset":-1,"fremad":true,"antal":0})";
// An item, new, as an import sends it.
const std::string kVare
    = R"({"id":"[NEW]4","vareNr":"10","navn":"Mælk","enhed":"l","kundeKonto":"","kostPris":0,"salgsPris":12.5,)"
      R"("kontoGrund":1010,"kontoSpec":0,"momsForvalg":"","momsKode":0,"momsSats":0,"rabat":0,"tillaeg":0,)"
      R"("diverseVare":false,"defaultVare":false,"ajourDato":0,"ajourIni":""})";
// The filter the items were read with: prices including VAT in columns 3 and 4.
const std::string kFilter
    = R"({"id":"F7","ejerNiveau":"E","filterNavn":"Varer fra grossist","datoFormat":"dd-mm-yyyy",)"
      R"("vendFortegn":false,"feltSeparator":";","decimalSeparator":",","tusindtalSeparator":".",)"
      R"("citationstegn":"\"","begyndRaekke":2,"slutRaekke":0,"feltNrDato":0,"feltNrRefID":0,"feltNrRefNr":0,)"
      R"("feltNrBilag":0,"feltNrKonto":0,"feltNrTekst":0,"feltNrUrl":0,"feltNrBelob":0,"feltNrKvantum1":0,)"
      R"("feltNrKvantum2":0,"feltNrMomsKode":0,"feltNrNettoBelob":0,"feltNrMomsBelob":0,"feltNrKontoplanKonto":0,)"
      R"("feltNrKontoplanTekst":0,"feltNrKundenr":0,"feltNrTitel":0,"feltNrNavn":0,"feltNrAdr":0,"feltNrAdr2":0,)"
      R"("feltNrPostNr":0,"feltNrBynavn":0,"feltNrLand":0,"feltNrTlfnr1":0,"feltNrTlfnr2":0,"feltNrFaxnr":0,)"
      R"("feltNrEmailAdr":0,"feltNrWebAdr":0,"feltNrAttention":0,"feltNrRabatPct":0,"feltNrCVRnr":0,)"
      R"("feltNrCHRnr":0,"feltNrMomsnrUdland":0,"feltNrEANnr":0,"feltNrLevAdr1Navn":0,"feltNrLevAdr1Adr":0,)"
      R"("feltNrLevAdr1Adr2":0,"feltNrLevAdr1Postnr":0,"feltNrLevAdr1By":0,"feltNrVarenr":1,"feltNrVareBet":2,)"
      R"("feltNrSalgsprisExcl":0,"feltNrSalgsprisIncl":3,"feltNrRabat":0,"feltNrEnhed":0,"feltNrKundeKonto":0,)"
      R"("feltNrKostprisExcl":0,"feltNrKostPrisIncl":4,"ajourfoertDato":20250110,"ajourfoertInitialer":"DEMO"})";
const std::string kVN = R"({"value":null})";
const std::string kAfvist = R"([0,[{"cName":"dk.kov.q27.fakturering.server.KundeState","objectID":"[NEW]3",)"
                            R"("propertyName":"navn","errorCode":1628101,"errorText":"Kunden skal have et navn.",)"
                            R"("errorTexts":[],"errorOfType":{"value":0}}]])";

std::string Outs(const std::string &Outs)
{
    return R"({"returnOutparameters":[)" + Outs + "]}";
}

TEST(FaktureringStructures, KeysOrderAndTypesSurviveTheWire)
{
    stubtest::ExpectStructuresSurviveTheWire(
        {{"KundeSoegeParamState", &Trip<KundeSoegeParamState>, kKundeSoeg}, {"KundeState", &Trip<KundeState>, kKunde},
            {"VareState", &Trip<VareState>, kVare}, {"LogoState", &Trip<LogoState>, kTomPlads},
            {"FakturaSalgListeSoegeParamState", &Trip<FakturaSalgListeSoegeParamState>, kSoeg},
            {"FakturaSalgListeState", &Trip<FakturaSalgListeState>, kSalg}});
    const LogoState logo = Make<LogoState>(kLogo);
    EXPECT_EQ(logo->logo(), QByteArray("BM"));
    EXPECT_EQ(logo->ajourIni(), QStringLiteral("ØB"));
    EXPECT_EQ(Text(logo), kLogo);
    // An empty picture reads as no bytes.
    EXPECT_TRUE(Make<LogoState>(kTomPlads)->logo().isEmpty());
    const KundeState kunde = Make<KundeState>(kKunde);
    EXPECT_EQ(kunde->betalbetingniveau(), BetalBetingNiveauer::EJENDOMS_NIVEAU);
    EXPECT_EQ(kunde->eanNr(), 5790000123456);
    // The level read as text too; a level without its value fails.
    EXPECT_EQ(Make<KundeState>(stubtest::Replaced(kKunde, R"({"value":1})", R"({"value":"1"})"))->betalbetingniveau(),
        BetalBetingNiveauer::EJENDOMS_NIVEAU);
    EXPECT_ANY_THROW(Make<KundeState>(stubtest::Replaced(kKunde, R"({"value":1})", "{}")));
}

class FaktureringStubTest : public stubtest::TStubTest<TStub>
{ };

// The facade's slots 7, 10, 14, 30, 31 and 46 are the ones declared.
std::vector<TCase> OperationCases()
{
    return {
        {7, "findKunder", "[" + kKundeSoeg + "]", List(kKunde),
            [](TStub &S) {
                EXPECT_EQ(Text(S.findKunder(Make<KundeSoegeParamState>(kKundeSoeg))), "[" + kKunde + "]");
            }},
        {10, "saveKundeListe", "[5001,[" + kKunde + "," + kKunde + "],true," + kVN + "]", Outs(kAfvist),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.saveKundeListe(5001, {Make<KundeState>(kKunde), Make<KundeState>(kKunde)}, true, fejl);
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->objectID(), QStringLiteral("[NEW]3"));
                EXPECT_EQ(fejl[0]->errorCode(), 1628101);
            }},
        // No customers: an empty array, and the call is still made.
        {10, "saveKundeListe", "[5001,[],false," + kVN + "]", Outs("[0,[]]"),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.saveKundeListe(5001, {}, false, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // Cost price flag, sales price flag, the filter, the items, the marker.
        {14, "saveVareListe", "[5001,true,false," + kFilter + ",[" + kVare + "],true," + kVN + "]", Outs("[0,[]]"),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.saveVareListe(5001, true, false, Make<bankdata::ImportFilterState>(kFilter), {Make<VareState>(kVare)},
                    true, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {30, "hentLogoer", "[4,0,0]", List(kLogo + "," + kTomPlads),
            [](TStub &S) { EXPECT_EQ(Text(S.hentLogoer(4, 0, 0)), "[" + kLogo + "," + kTomPlads + "]"); }},
        {30, "hentLogoer", "[0,0,3]", List(""), [](TStub &S) { EXPECT_TRUE(S.hentLogoer(0, 0, 3).isEmpty()); }},
        {31, "saveLogoer", "[[" + kLogo + "," + kTomPlads + "],4,5001]", "{}",
            [](TStub &S) {
                S.saveLogoer({Make<LogoState>(kLogo), Make<LogoState>(kTomPlads)}, 4, 5001);
            }},
        // No logos: an empty array first, then the level.
        {31, "saveLogoer", "[[],0,0]", "{}", [](TStub &S) { S.saveLogoer({}, 0, 0); }},
        {46, "listQiroFakturaSalgsPosterTilBetalingsMatch", "[" + kSoeg + "]", List(kSalg),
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
    EXPECT_EQ(FaktureringFacade::WireInterface.OperationCount, 48u);
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

TEST_F(FaktureringStubTest, AListWithoutItsItemsFailsTheCall)
{
    const stubtest::TReadCase<TStub> cases[] = {
        {"no item array", R"({"returnValue":[0]})", [](TStub &S) { EXPECT_ANY_THROW(S.hentLogoer(4, 0, 0)); }},
        {"no refusal list", "{}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.saveKundeListe(5001, {}, false, fejl));
            }},
    };
    RunFailures(cases);
}

} // namespace FaktureringStubTest
