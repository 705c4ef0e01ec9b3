// The printouts stub against golden requests and answers: every operation's arguments in order, its
// values in member order with bytes as Base64, sequences and out and in-out parameters, the overview's
// "udskriftstype" beside the document's "udskriftsType", and the answers a call cannot read.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/runtime/WireCodec.h"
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
// The unset counterpart of kPakke. Empty bytes are written as an empty text, and zeros and false
// flags are still sent, so the stub must not drop a member because it holds its default value.
const std::string kTom = R"({"id":"","filename":"b.pub","byteArray":"","kommentar":"","genstart":false,)"
                         R"("udVaelg":false,"deployDato":0,"deployKlok":0,"ajourDato":0,"ajourIni":""})";

// The characters hold one sign each and an unset one is a space, because an empty text cannot be
// read as a character. "printLok" beside "printLokNiv" shows the difference: the first is a text
// of any length ("Nej"), the second a single character ("*").
const std::string kOversigt
    = R"({"id":"77ø","systemNummer":10001,"udskriftID":9001,"udskriftNr":600,"udskriftNavn":"Årsrapport Ω",)"
      R"("udgave":"A","maerke":"M","fejl":" ","printKOV":"J","printKOVNiv":"L","printLok":"Nej","printLokNiv":"*",)"
      R"("fraSide":2,"fraSideNiv":" ","tilSide":9,"tilSideNiv":"*","antal":1,"dannetDato":20261230,)"
      R"("dannetKlok":101530,"sletteDato":20270331,"sletteDatoNiv":"K","overfoert":"J","periodeFraDato":20250101,)"
      R"("periodeTilDato":20251231,"pDFAnfordret":false,"ajourfoertInitialer":"DEMO","landmand":true,)"
      R"("udskriftstype":"AFP","pdfOvfTilArkiv":false,"pdfOvfTilMail":true,"pdfUdskrevet":false})";
// Each of the five flags has the opposite value to kOversigt, so a flag that is not read, or is
// stuck at one value, fails on one of the two rows. The unset numbers and dates are 0 and the
// unset texts are empty.
const std::string kOversigt2
    = R"({"id":"78","systemNummer":10001,"udskriftID":0,"udskriftNr":570,"udskriftNavn":"Moms","udgave":"B",)"
      R"("maerke":"","fejl":"F","printKOV":"","printKOVNiv":" ","printLok":"","printLokNiv":" ","fraSide":0,)"
      R"("fraSideNiv":" ","tilSide":0,"tilSideNiv":" ","antal":0,"dannetDato":20261229,"dannetKlok":80000,)"
      R"("sletteDato":0,"sletteDatoNiv":" ","overfoert":" ","periodeFraDato":0,"periodeTilDato":0,)"
      R"("pDFAnfordret":true,"ajourfoertInitialer":"","landmand":false,"udskriftstype":"PDF",)"
      R"("pdfOvfTilArkiv":true,"pdfOvfTilMail":false,"pdfUdskrevet":true})";
// "PK\3\4" as Base64.
const std::string kUdskrift = R"({"id":"U1","udskriftID":9001,"fraSide":1,"fraLinie":1,"tilSide":2,"tilLinie":120,)"
                              R"("linier":"UEsDBA=="})";
// The version is 3.5, so a member that held whole numbers would lose the half and fail the
// comparison.
const std::string kSkabelon
    = R"({"id":"S7","version":3.5,"kredsNummer":4,"systemNummer":0,"skabelontype":"UDSKTYPE_FAKTURA",)"
      R"("navn":"Faktura Ω","skabelon":"<design/>","sidstAnvendtDato":20261201,"ajourDato":20261202,)"
      R"("ajourIni":"KA","oprindeligKredsNummer":0,"oprindeligSystemNummer":0,"oprindeligNavn":"Land"})";
// The id is sent with the other members, its "[NEW]" prefix included; the request of
// listUdskriftSkabelon is compared with this exact text.
const std::string kSkabelonSoeg
    = R"({"id":"[NEW]3","udskriftSkabelonId":"S7","kredsNummer":0,"systemNummer":0,"hentSkabelon":true})";
// The bytes 0 to 99: 136 Base64 characters, a line break after the 76th.
const std::string k100Bytes = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4\\r\\n"
                              "OTo7PD0+P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiYw==";
// Builds the document's JSON around the given content. Binaer is placed between the quotes as it
// stands, so it must already be written as the inside of a JSON string: k100Bytes spells its line
// break as the escapes \r\n, not as the two control characters.
std::string Dokument(const std::string &Binaer)
{
    // The content is the last key, which lets one function serve both the short document and the
    // one of 100 bytes; all other members are equal in the two.
    return R"({"id":"DU5","systemNr":10001,"kredsNummer":4,"bstNr":570,"antalSider":3,"udgave":"A",)"
           R"("udgaveNavn":"Alm Ω","sted":1,"taxaNr":12,"maerke":"","fejl":" ","overfoer":"J",)"
           R"("periodeStart":20250101,"periodeSlut":20251231,"brugerId":"DEMO","dannetDato":20261230,)"
           R"("dannetKlok":90000,"sletteDato":0,"kodeLandmand":0,"version":"1","udskriftsType":"PDF",)"
           R"("kiloBytes":12,"ajourDato":20261230,"ajourIni":"DEMO","udskrift_binaer":")"
        + Binaer + R"("})";
}
const std::string kDokument = Dokument("JVBERg==");
// The content is the same Base64 text as in kDokument. The udskrivBlanket case reads it back as
// the four bytes "%PDF".
const std::string kPelvar = R"({"filNavn":"blanket Ω.pdf","kiloBytes":12,"udskrift_binaer":"JVBERg==","xml":"<x/>"})";
const std::string kLog = R"({"id":"L1","systemNr":10001,"bstNr":600,"udgave":"A","udgaveNavn":"Alm",)"
                         R"("periodeStartDato":20250101,"periodeSlutDato":20251231,"bestilDato":20261230,)"
                         R"("bestilKlok":101500,"ajourDato":20261230,"ajourIni":"DEMO"})";
// The empty "plaintextString" is sent beside the bytes, as the request of saveDlfExport shows.
const std::string kDlf = R"({"id":"[NEW]9","byteArray":"e1xydGYx","plaintextString":"","budgetBemerkningID":"B5"})";
// The search value and the template in kSkabelonDialogue spell related keys differently:
// "systemNr", "skabelonType" and "skabelonSubtype" here, "systemnr", "skabelontype" and "subtype"
// there. JSON keys are case-sensitive, so the spellings must not be aligned.
const std::string kDialogueSoeg = R"({"id":"","layoutId":"L1","systemNr":10001,"skabelonType":2,"skabelonSubtype":3})";
const std::string kSkabelonDialogue = R"({"id":"D1","systemnr":10001,"skabelontype":2,"subtype":3,)"
                                      R"("layoutId":"L1","name":"Moms Ω","ajourDato":20260101,"ajourIni":"AB"})";

// The invoicing print data.
const std::string kEjendom
    = R"({"id":"E1","ejendomsnr":10001,"cvrnr":"12345678","titel":"Gdr.","navn":"Jens Ω","adresse":"Vej 1",)"
      R"("supAdresse":"","postnr":"8000","bynavn":"Aarhus","landsbynavn":"","aegteTitel":"","aegteNavn":"",)"
      R"("telefonnr":"1","telefonnr2":"","emailadresse":"a@b.dk","webadresse":""})";
// The discount 2.5 and the negative balance -150.25 both have an exact binary form, so reading and
// writing them cannot change a digit and the texts can be compared directly.
const std::string kKunde
    = R"({"id":"K1","navn":"Slagteri Ω","titel":"","adresse1":"Gade 2","landsbynavn":"","postnr":"7000",)"
      R"("bynavn":"Fredericia","land":"DK","telefonnr":"","telefonnr2":"","faxnr":"","emailadresse":"",)"
      R"("webadresse":"","attention":"","rabatprocent":2.5,"cvrnr":"","chrnr":"","udenlandskmomsnr":"",)"
      R"("eannr":"","kontonr":"1110-00","kundenr":"1001","saldo":-150.25,"valutaBetegnelse":"DKK","udenMoms":"N"})";
// The keys are close to those of the customer but not the same: "adresse" and "landsby" here,
// "adresse1" and "landsbynavn" in kKunde.
const std::string kLevering
    = R"({"id":"LV","navn":"Lager","adresse":"Vej 3","landsby":"","postnr":"7000","bynavn":"Fredericia"})";
// The amounts agree with each other: 1000 without VAT and 250 in VAT give "iAlt" 1250. "ordrenr"
// and "ordreNummer" are two separate members, and both must be written.
const std::string kFaktura
    = R"({"id":"F1","fakturatype":"Faktura","fakturanr":"7002","ordrenr":"","dato":20261120,)"
      R"("betalesSenest":20261208,"iAltIkkeMomsFrit":1000,"iAltMomsFrit":0,"prisIaltValuta":0,"moms":250,)"
      R"("iAltUdenMoms":1000,"iAlt":1250,"rabatIAltUdenMoms":0,"rabatIAltMedMoms":0,"periodeFra":0,)"
      R"("periodeTil":0,"sted":"","ordreNummer":"","kurs":100,"momsfravalgtxt":""})";
// The amount follows from the line itself: 10 units at 100 give "beloeb" 1000, the same as the
// total without VAT in kFaktura.
const std::string kFakturalinie
    = R"({"id":"FL1","gruppeid":1,"dato":20261120,"varenr":"V1","tekst":"Byg Ω","antal":10,"antal2":0,)"
      R"("enhed":"hkg","enhed2":"","pris":100,"rabatPct":0,"tillaegPct":0,"rabatIAlt":0,"beloeb":1000,)"
      R"("lognr":"","kundekonto":"","omrSalgspris":0,"omrSalgsprisIalt":0})";
// The payment id "000123" has to stay a text; as a number it would lose its leading zeros.
const std::string kIndbetaling
    = R"({"id":"I1","betalingsmaadetype":2,"supplTekst":"","giroKortartkode":"71","giroBetalingsid":"000123",)"
      R"("giroFiknr":"85000000","kontonr":"","regnr":""})";
const std::string kBetingelser = R"({"id":"B1","navn":"Netto 8","supplTekst":"","betalingsbetingelsestype":"N",)"
                                 R"("betalingsdage":8,"rente":1.5})";
const std::string kVare = R"({"id":"V1","kontonr":"1110-00","varenr":"V1","varebetegnelse":"Byg Ω","enhed1":"hkg",)"
                          R"("enhedspris":100,"rabatPct":0,"tillaegPct":0,"koebspris":80,"kundekonto":""})";
const std::string kKontoudtog = R"({"id":"KU","dato":20261230,"periodeFra":20260101,"periodeTil":20261231,)"
                                R"("osTilgode":150.25,"primosaldo":0})";
// Used for the round trip and as the line the caller already holds before hentUdskKontoudtog; no
// canned answer contains it.
const std::string kKontolinie
    = R"({"id":"KL1","dato":20261120,"postType":"F","tekst":"Faktura 7002","beloeb":1250,"referenceID":"F1",)"
      R"("referencenr":"7002","bilag":"","kvantum1":0,"kvantum2":0,"enhed":"","betalesSenestDato":20261208})";
// This type is not in the round-trip list below. Its keys and their order are checked by the
// request of hentUdskKundeliste. The "antal" 2147483647 is the largest signed 32-bit number, so
// the member must hold the full range.
const std::string kKundeSoeg
    = R"({"id":"[NEW]1","sysNr":10001,"kundeId":"","kundeNr":0,"kontoGrundFra":0,"kontoSpecFra":0,)"
      R"("kontoGrundTil":0,"kontoSpecTil":0,"navn":"","adresse":"","postNummer":"","byNavn":"","notat":"",)"
      R"("offset":-1,"fremad":true,"antal":2147483647})";
// The "offset" is a text here, while kKundeSoeg and kOpfSoeg send it as the number -1.
const std::string kVareSoeg
    = R"({"id":"[NEW]2","sysNr":10001,"vareNr":"","vareNrSpecifik":"","vareBetegnelse":"Byg","salgsPris":0,)"
      R"("kontoGrundFra":0,"kontoSpecFra":0,"kontoGrundTil":0,"kontoSpecTil":0,"offset":"","fremad":true,)"
      R"("antal":25})";
const std::string kOpfoelgning
    = R"({"id":"O1","kundeNr":1001,"kontoGrund":1110,"kontoSpec":0,"navn":"Slagteri Ω","saldo":-150.25,)"
      R"("primoSaldo":0,"saldoUnderEnMd":0,"saldoOverEnMd":0,"sidstAnvendt":20261120,"diverseKunde":false,)"
      R"("defaultKunde":false,"fejlKode":0,"fejlKonteringBelob":0,"fejlKonteringDato":0})";
const std::string kOpfSoeg
    = R"({"id":"[NEW]4","sysNr":10001,"kundeId":"K1","periodeFra":20260101,"periodeTil":20261231,)"
      R"("kontoGrundFra":0,"kontoSpecFra":0,"kontoGrundTil":9999,"kontoSpecTil":99,"kundeNr":0,"navn":"",)"
      R"("saldoFra":0,"saldoTil":0,"offset":-1,"fremad":true,"antal":2147483647,"opfriskBetalt":false})";
// The error type is an object whose "value" is a digit written as text. The saveDialogueUdskrift
// case expects "3" to be read as the number 3.
const std::string kInvalid = R"({"cName":"dk.kov.q27.udskrifter.server.DialogueUdskriftState","objectID":"DU5",)"
                             R"("propertyName":"udskrift_binaer","errorCode":905001,"errorText":"Gemt som kopi",)"
                             R"("errorTexts":["DU5"],"errorOfType":{"value":"3"}})";

// Builds an answer that has out parameters but no result. The values must be finished JSON and are
// placed in the order given: the values 1 and 2 become {"returnOutparameters":[1,2]}.
std::string Outs(const std::vector<std::string> &Values)
{
    std::string outs;
    // The comma depends on whether anything has been written yet, so the first value gets none and
    // there is no trailing one to remove.
    for (const std::string &value : Values)
        outs += (outs.empty() ? "" : ",") + value;
    return R"({"returnOutparameters":[)" + outs + "]}";
}

// A list in an answer is a pair: the number 0 and then the array of items, so an empty list is
// [0,[]]. Lists in requests have no such pair; they are plain arrays, as in the saveDialogueDeploy
// cases.
std::string Items(const std::string &Items)
{
    return "[0,[" + Items + "]]";
}

// Each row names a type, its Trip function and a golden text. The texts list the members in wire
// order, so a key that is renamed, moved or given another type shows as a difference.
TEST(UdskrifterStructures, KeysOrderAndTypesSurviveTheWire)
{
    // The three invoicing types at the end are here because the print operations take them as
    // arguments.
    ExpectStructuresSurviveTheWire({
        {"DialogueDeployState", &Trip<DialogueDeployState>, kPakke},
        {"DialogueDeployState without content", &Trip<DialogueDeployState>, kTom},
        {"OversigtState", &Trip<OversigtState>, kOversigt},
        {"OversigtState not set", &Trip<OversigtState>, kOversigt2},
        {"UdskriftState", &Trip<UdskriftState>, kUdskrift},
        {"UdskriftSkabelonState", &Trip<UdskriftSkabelonState>, kSkabelon},
        {"UdskriftSkabelonSoegeParam", &Trip<UdskriftSkabelonSoegeParam>, kSkabelonSoeg},
        {"DialogueUdskriftState", &Trip<DialogueUdskriftState>, kDokument},
        {"PelvarPDFUdskriftState", &Trip<PelvarPDFUdskriftState>, kPelvar},
        {"UdskLogState", &Trip<UdskLogState>, kLog},
        {"DLFExportState", &Trip<DLFExportState>, kDlf},
        {"UdskriftSkabelondialogueSearchParam", &Trip<UdskriftSkabelondialogueSearchParam>, kDialogueSoeg},
        {"UdskSkabelonDialogueState", &Trip<UdskSkabelonDialogueState>, kSkabelonDialogue},
        {"UdskEjendomState", &Trip<UdskEjendomState>, kEjendom},
        {"UdskKundeState", &Trip<UdskKundeState>, kKunde},
        {"UdskLeveringsoplysningerState", &Trip<UdskLeveringsoplysningerState>, kLevering},
        {"UdskFakturaState", &Trip<UdskFakturaState>, kFaktura},
        {"UdskFakturalinieState", &Trip<UdskFakturalinieState>, kFakturalinie},
        {"UdskIndbetalingsmaadeState", &Trip<UdskIndbetalingsmaadeState>, kIndbetaling},
        {"UdskBetalingsbetingelserState", &Trip<UdskBetalingsbetingelserState>, kBetingelser},
        {"UdskVareState", &Trip<UdskVareState>, kVare},
        {"UdskKontoudtogState", &Trip<UdskKontoudtogState>, kKontoudtog},
        {"UdskKontolinieState", &Trip<UdskKontolinieState>, kKontolinie},
        {"VareSoegeParamState", &Trip<fakturering::VareSoegeParamState>, kVareSoeg},
        {"KundeOpfoelgningState", &Trip<fakturering::KundeOpfoelgningState>, kOpfoelgning},
        {"KundeOpfoelgningSoegeParamState", &Trip<fakturering::KundeOpfoelgningSoegeParamState>, kOpfSoeg},
    });
    // The length 5 is given because the content has a zero byte in the middle; without it the
    // array would end after "PUB" and hold three bytes.
    EXPECT_EQ(Make<DialogueDeployState>(kPakke)->byteArray(), QByteArray("PUB\0\xff", 5));
    EXPECT_TRUE(Make<DialogueDeployState>(kTom)->byteArray().isEmpty());
    // The overview's type and the document's differ in one letter's case; each is read from its own key.
    EXPECT_EQ(Make<OversigtState>(R"({"udskriftsType":"PDF","udskriftstype":"AFP"})")->udskriftstype(), u"AFP");
    // The two keys are in both texts with different values, so a reader that ignored case, or took
    // the first key that looked right, would return the wrong one in at least one of the checks.
    EXPECT_EQ(Make<DialogueUdskriftState>(R"({"udskriftstype":"PDF","udskriftsType":"DLF"})")->udskriftsType(), u"DLF");
    // A value straight from its constructor sends every character as the one character U+0000.
    const std::string tom = Text(std::make_shared<TOversigtState>());
    EXPECT_NE(tom.find(R"("fejl":"\u0000")"), std::string::npos) << tom;
    // A whole document travels as one Base64 text with its line breaks.
    EXPECT_EQ(Make<DialogueUdskriftState>(Dokument(k100Bytes))->udskrift_binaer().size(), 100);
}

// Each row holds the slot of an operation, its name, the arguments expected in the request, the
// canned answer, and a call with its checks. std::nullopt stands where the operation takes no
// arguments. The slots run from 0 to 29; an operation with more than one variant repeats its slot,
// as 1, 2 and 10 do. A new operation needs a row here and a higher count in
// EverySlotHasItsGoldenCase.
std::vector<TCase> Cases()
{
    // Builds a new value at each call, so no case sees changes made by another. The cases capture
    // this function by copy, because they run after Cases has returned and a reference to the
    // local would then be dangling.
    const auto oversigt = [] { return Make<OversigtState>(kOversigt); };
    return {
        {0, "listDialogueDeploy", std::nullopt, List(kPakke + "," + kTom),
            [](TStub &S) { EXPECT_EQ(Text(S.listDialogueDeploy()), "[" + kPakke + "," + kTom + "]"); }},
        // Every line as one array at the first place; no result is read.
        {1, "saveDialogueDeploy", "[[" + kPakke + "," + kTom + "]]", "{}",
            [](TStub &S) {
                // The two packages form one argument, hence the double brackets in the request;
                // the empty list of the next case becomes [[]], one argument without elements.
                S.saveDialogueDeploy({Make<DialogueDeployState>(kPakke), Make<DialogueDeployState>(kTom)});
            }},
        {1, "saveDialogueDeploy", "[[]]", "{}", [](TStub &S) { S.saveDialogueDeploy({}); }},
        {2, "listOversigt", "[12,345,false]", List(kOversigt + "," + kOversigt2),
            [](TStub &S) {
                // The result is written back as text and compared with the rows of the answer, so
                // both the order of the rows and the content of each member count.
                EXPECT_EQ(Text(S.listOversigt(12, 345, false)), "[" + kOversigt + "," + kOversigt2 + "]");
            }},
        {2, "listOversigt", "[4,-1,true]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listOversigt(4, -1, true).isEmpty()); }},
        {3, "saveOversigt", "[" + kOversigt + "]", Value(kOversigt2),
            [=](TStub &S) { EXPECT_EQ(Text(S.saveOversigt(oversigt())), kOversigt2); }},
        {4, "deleteOversigt", "[10001," + kOversigt + "]", "{}",
            [=](TStub &S) { S.deleteOversigt(10001, oversigt()); }},
        {5, "listUdskrift", "[9001]", List(kUdskrift),
            [](TStub &S) {
                const UdskriftStateArray dele = S.listUdskrift(9001);
                // The size is asserted before the element is used; ASSERT_EQ leaves the function
                // on a mismatch, so dele[0] is not reached on an empty list.
                ASSERT_EQ(dele.size(), 1);
                EXPECT_EQ(dele[0]->linier(), QByteArray("PK\3\4"));
            }},
        {6, "anfPDFPrint", "[" + kOversigt + "]", Value(kOversigt),
            [=](TStub &S) { EXPECT_EQ(Text(S.anfPDFPrint(oversigt())), kOversigt); }},
        {7, "sendPDFTilArkiv", "[4,-1," + kOversigt + "]", Value(kOversigt2),
            [=](TStub &S) { EXPECT_EQ(Text(S.sendPDFTilArkiv(4, -1, oversigt())), kOversigt2); }},
        {8, "listUdskriftSkabelon", "[" + kSkabelonSoeg + "]", List(kSkabelon),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listUdskriftSkabelon(Make<UdskriftSkabelonSoegeParam>(kSkabelonSoeg))),
                    "[" + kSkabelon + "]");
            }},
        {9, "saveUdskriftSkabelon", "[" + kSkabelon + "]", Value(kSkabelon),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveUdskriftSkabelon(Make<UdskriftSkabelonState>(kSkabelon))), kSkabelon);
            }},
        {10, "deleteUdskriftSkabelon", R"([["S7","S8","S9"]])", "{}",
            [](TStub &S) {
                // The ids travel as one array argument, not as three arguments.
                S.deleteUdskriftSkabelon({QStringLiteral("S7"), QStringLiteral("S8"), QStringLiteral("S9")});
            }},
        {10, "deleteUdskriftSkabelon", "[[]]", "{}", [](TStub &S) { S.deleteUdskriftSkabelon({}); }},
        {11, "hentUdskFaktura",
            R"([10001,"F1 Ω",{"value":null},{"value":null},{"value":null},{"value":null},{"value":null},)"
            R"({"value":null},{"value":null}])",
            Outs({kEjendom, kKunde, kLevering, kFaktura, Items(kFakturalinie), kIndbetaling, kBetingelser}),
            [](TStub &S) {
                // The out values start as null pointers. The request still has a place for each of
                // the seven, written as {"value":null}, and this also holds for the list of
                // invoice lines.
                UdskEjendomState ejendom;
                UdskKundeState kunde;
                UdskLeveringsoplysningerState levering;
                UdskFakturaState faktura;
                UdskFakturalinieStateArray linier;
                UdskIndbetalingsmaadeState indbetaling;
                UdskBetalingsbetingelserState betingelser;
                // The answer numbers the out values from the first out parameter and leaves out
                // the two arguments before it: "ejendom" is value 0 and "betingelser" value 6.
                // Moving a parameter therefore changes both the request and the reading.
                S.hentUdskFaktura(
                    10001, QStringLiteral("F1 Ω"), ejendom, kunde, levering, faktura, linier, indbetaling, betingelser);
                EXPECT_EQ(Text(ejendom), kEjendom);
                EXPECT_EQ(Text(kunde), kKunde);
                EXPECT_EQ(Text(levering), kLevering);
                EXPECT_EQ(Text(faktura), kFaktura);
                // The answer held the pair [0,[...]]; Text writes the list that was read as a
                // plain array.
                EXPECT_EQ(Text(linier), "[" + kFakturalinie + "]");
                EXPECT_EQ(Text(indbetaling), kIndbetaling);
                EXPECT_EQ(Text(betingelser), kBetingelser);
            }},
        {12, "hentUdskKundeliste", R"([10001,["K1","K2"],)" + kKundeSoeg + R"(,{"value":null},{"value":null}])",
            Outs({kEjendom, Items(kKunde + "," + kKunde)}),
            [](TStub &S) {
                UdskEjendomState ejendom;
                UdskKundeStateArray kunder;
                // The customer ids are one array at the second place, before the search value.
                S.hentUdskKundeliste(10001, {QStringLiteral("K1"), QStringLiteral("K2")},
                    Make<fakturering::KundeSoegeParamState>(kKundeSoeg), ejendom, kunder);
                EXPECT_EQ(Text(ejendom), kEjendom);
                // The answer has the same customer twice, and both are kept: the list is not
                // reduced by id.
                EXPECT_EQ(Text(kunder), "[" + kKunde + "," + kKunde + "]");
            }},
        {13, "hentUdskVareliste", R"([10001,[],)" + kVareSoeg + R"(,{"value":null},{"value":null}])",
            Outs({kEjendom, Items(kVare)}),
            [](TStub &S) {
                UdskEjendomState ejendom;
                UdskVareStateArray varer;
                // An empty list of item numbers is sent as [], so the search value keeps its third
                // place.
                S.hentUdskVareliste(10001, {}, Make<fakturering::VareSoegeParamState>(kVareSoeg), ejendom, varer);
                EXPECT_EQ(Text(varer), "[" + kVare + "]");
            }},
        {14, "hentUdskKontoudtog",
            "[10001," + kOpfoelgning + "," + kOpfSoeg
                + R"(,{"value":null},{"value":null},{"value":null},{"value":null},{"value":null}])",
            Outs({Items(""), kKunde, kEjendom, kKontoudtog, kIndbetaling}),
            [](TStub &S) {
                // The list starts with one line. The request still shows {"value":null} in its
                // place, so the caller's content is not sent, and the empty list in the answer
                // must replace the line rather than add to it.
                UdskKontolinieStateArray linier{Make<UdskKontolinieState>(kKontolinie)};
                UdskKundeState kunde;
                UdskEjendomState ejendom;
                UdskKontoudtogState kontoudtog;
                UdskIndbetalingsmaadeState indbetaling;
                // The order differs from that of hentUdskFaktura: the lines come first, and the
                // customer comes before the property. The canned answer has to follow this order.
                S.hentUdskKontoudtog(10001, Make<fakturering::KundeOpfoelgningState>(kOpfoelgning),
                    Make<fakturering::KundeOpfoelgningSoegeParamState>(kOpfSoeg), linier, kunde, ejendom, kontoudtog,
                    indbetaling);
                // A statement without lines, the other values read as usual.
                EXPECT_TRUE(linier.isEmpty());
                EXPECT_EQ(Text(kontoudtog), kKontoudtog);
                EXPECT_EQ(Text(indbetaling), kIndbetaling);
            }},
        {15, "hentDialogueUdskrift", R"(["77ø","C:\\tmp\\dok Ω.pdf",true,{"value":null}])",
            R"({"returnValue":)" + kDokument + R"(,"returnOutparameters":[42]})",
            [](TStub &S) {
                // This is a pure out parameter: the request has {"value":null} although the
                // variable is 0. The number is the fourth argument but the first value in
                // "returnOutparameters".
                int nummer = 0;
                EXPECT_EQ(Text(S.hentDialogueUdskrift(
                              QStringLiteral("77ø"), QStringLiteral("C:\\tmp\\dok Ω.pdf"), true, nummer)),
                    kDokument);
                EXPECT_EQ(nummer, 42);
            }},
        // 100 bytes go with one line break after the 76th Base64 character.
        {16, "saveDialogueUdskrift", "[" + Dokument(k100Bytes) + R"(,"<xml/>",{"value":null}])",
            R"({"returnValue":)" + kDokument + R"(,"returnOutparameters":[)" + Items(kInvalid) + "]}",
            [](TStub &S) {
                // Result and out parameter come in one answer: the stored document in
                // "returnValue" and the list of errors as the first out value.
                generel::InvalidStateStates fejl;
                QByteArray bytes;
                for (int i = 0; i < 100; ++i)
                    bytes.append(char(i));
                // Starts from the short document and replaces its content, so the rest of the
                // request equals Dokument(k100Bytes).
                auto dokument = Make<DialogueUdskriftState>(kDokument);
                dokument->setUdskrift_binaer(bytes);
                // The answer holds the short document, not the one that was sent, so the
                // comparison shows that the result is read from the answer and is not the argument
                // handed back.
                EXPECT_EQ(Text(S.saveDialogueUdskrift(dokument, QStringLiteral("<xml/>"), fejl)), kDokument);
                // One error is required before fejl[0] is read.
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorCode(), 905001);
                EXPECT_EQ(int(fejl[0]->errorOfType()), 3);
            }},
        {16, "saveDialogueUdskrift", "[" + kDokument + R"(,"",{"value":null}])",
            R"({"returnValue":)" + kDokument + R"(,"returnOutparameters":[)" + Items("") + "]}",
            [](TStub &S) {
                // A null QString is sent as an empty text, not as JSON null, and an answer without
                // errors leaves the list empty.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(
                    Text(S.saveDialogueUdskrift(Make<DialogueUdskriftState>(kDokument), QString(), fejl)), kDokument);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {17, "saveDlfExport", "[" + kDlf + "]", "{}", [](TStub &S) { S.saveDlfExport(Make<DLFExportState>(kDlf)); }},
        {18, "sletDLFUdskrifter", "[5001,570]", "{}", [](TStub &S) { S.sletDLFUdskrifter(5001, 570); }},
        // Both dates are taken from the answer, also when the list is empty.
        {19, "listUdskriftslogningerForBM", R"([10001,{"value":0},{"value":0}])",
            R"({"returnValue":[0,[]],"returnOutparameters":[20250101,20251231]})",
            [](TStub &S) {
                // The dates are in-out parameters: their current values are sent as {"value":0},
                // unlike a pure out parameter, which sends null.
                int fra = 0;
                int til = 0;
                EXPECT_TRUE(S.listUdskriftslogningerForBM(10001, fra, til).isEmpty());
                EXPECT_EQ(fra, 20250101);
                EXPECT_EQ(til, 20251231);
            }},
        {19, "listUdskriftslogningerForBM", R"([10001,{"value":0},{"value":0}])",
            R"({"returnValue":[0,[)" + kLog + R"(]],"returnOutparameters":[20250101,20251231]})",
            [](TStub &S) {
                // The same request with one log row in the answer; here the content of the list is
                // compared, while the case above checks the two dates.
                int fra = 0;
                int til = 0;
                EXPECT_EQ(Text(S.listUdskriftslogningerForBM(10001, fra, til)), "[" + kLog + "]");
            }},
        {20, "udskrivSamtykker", "[10001]", Value(kDokument),
            [](TStub &S) { EXPECT_EQ(Text(S.udskrivSamtykker(10001)), kDokument); }},
        {21, "udskrivKredsUdskrift", "[4,20250101,20251231]", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.udskrivKredsUdskrift(4, 20250101, 20251231)); }},
        {21, "udskrivKredsUdskrift", "[4,20250101,20251231]", R"({"returnValue":false})",
            [](TStub &S) { EXPECT_FALSE(S.udskrivKredsUdskrift(4, 20250101, 20251231)); }},
        {22, "udskrivMomsUdskrift", R"([10001,"2025 Ω"])", Value(kDokument),
            [](TStub &S) { EXPECT_EQ(Text(S.udskrivMomsUdskrift(10001, QStringLiteral("2025 Ω"))), kDokument); }},
        {23, "udskrivMomsUdskriftSum", R"([10001,""])", Value(kDokument),
            [](TStub &S) { EXPECT_EQ(Text(S.udskrivMomsUdskriftSum(10001, QString())), kDokument); }},
        {24, "udskrivStatusseddel", R"(["seddel 3"])", Value(kDokument),
            [](TStub &S) { EXPECT_EQ(Text(S.udskrivStatusseddel(QStringLiteral("seddel 3"))), kDokument); }},
        // The PDF printout has no id.
        {25, "udskrivBlanket", R"([7,"blanket"])", Value(kPelvar),
            [](TStub &S) {
                // The value is kept in a variable because both its text and its bytes are checked.
                const PelvarPDFUdskriftState pdf = S.udskrivBlanket(7, QStringLiteral("blanket"));
                EXPECT_EQ(Text(pdf), kPelvar);
                EXPECT_EQ(pdf->udskrift_binaer(), QByteArray("%PDF"));
            }},
        {26, "generateBlanketXML", R"([7,"blanket"])", R"({"returnValue":"<blanket Ω/>"})",
            [](TStub &S) { EXPECT_EQ(S.generateBlanketXML(7, QStringLiteral("blanket")), u"<blanket Ω/>"); }},
        {27, "udskrivKontoUdtog", "[" + kOpfoelgning + "," + kOpfSoeg + "]", Value(kPelvar),
            [](TStub &S) {
                EXPECT_EQ(Text(S.udskrivKontoUdtog(Make<fakturering::KundeOpfoelgningState>(kOpfoelgning),
                              Make<fakturering::KundeOpfoelgningSoegeParamState>(kOpfSoeg))),
                    kPelvar);
            }},
        {28, "generateKontoUdtogXML", "[" + kOpfoelgning + "," + kOpfSoeg + "]", R"({"returnValue":"<k/>"})",
            [](TStub &S) {
                // The arguments are those of udskrivKontoUdtog, but the result is a plain text
                // instead of a printout.
                EXPECT_EQ(S.generateKontoUdtogXML(Make<fakturering::KundeOpfoelgningState>(kOpfoelgning),
                              Make<fakturering::KundeOpfoelgningSoegeParamState>(kOpfSoeg)),
                    u"<k/>");
            }},
        {29, "listUdskriftSkabelonDialogue", "[" + kDialogueSoeg + "]", List(kSkabelonDialogue),
            [](TStub &S) {
                // The argument and the result use different spellings of similar keys, so this
                // case covers both sets in a single call.
                EXPECT_EQ(
                    Text(S.listUdskriftSkabelonDialogue(Make<UdskriftSkabelondialogueSearchParam>(kDialogueSoeg))),
                    "[" + kSkabelonDialogue + "]");
            }},
    };
}

// Adds nothing to the shared fixture; it binds it to this stub and gives the tests their suite
// name. Run and RunFailures come from the base.
class UdskrifterStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(UdskrifterStubTest, EveryOperation)
{
    Run(Cases());
}

// The suite name differs from the fixture's on purpose: GoogleTest does not allow TEST and TEST_F
// to share one suite name, and these checks need no fixture.
TEST(UdskrifterStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(UdskrifterFacade::WireInterface.Name, "dk.kov.q27.udskrifter.UdskrifterFacade");
    // The count must equal the number of different slots in Cases, 0 to 29. The rows themselves
    // are more, since some slots have several.
    EXPECT_EQ(UdskrifterFacade::WireInterface.OperationCount, 30u);
    stubtest::ExpectEverySlotCovered<TStub>({Cases()});
}

// A failed read names the operation and the place of the value; nothing reaches the caller's variables.
template<class TCall>
void ExpectFailure(TCall Call, const std::string &Message)
{
    // Catches EWireError alone. An exception of another type leaves the function and is reported
    // by GoogleTest as a failure of the test, so the type of the error is checked as well as its
    // text.
    try {
        Call();
        // Reached when the call returns normally; without it a read that wrongly succeeded would
        // pass unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const EWireError &e) {
        // The facade name is added here, so the cases give the message from the operation name
        // onwards.
        EXPECT_EQ(e.Message().toStdString(), "UdskrifterFacade." + Message);
    }
}

TEST_F(UdskrifterStubTest, MalformedAnswersFailNamingOperationAndMember)
{
    // These rows hold a description, the canned answer and the call; the request is not compared.
    const std::vector<TRead> cases = {
        {"list without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.listDialogueDeploy()); }},
        {"package with a null flag", List(R"({"id":"7","udVaelg":null})"),
            [](TStub &S) {
                // The members missing before "udVaelg", such as "filename" and "genstart", do not
                // stop the read; the explicit null does. The path gives the row's index from 0 and
                // then the key.
                ExpectFailure([&] { S.listDialogueDeploy(); },
                    "listDialogueDeploy returnValue[0].udVaelg: JSON null cannot be read as boolean");
            }},
        {"content that is no Base64 text", List(R"({"id":"7","byteArray":17})"),
            [](TStub &S) { EXPECT_ANY_THROW(S.listDialogueDeploy()); }},
        {"a null page number of an overview row",
            List(stubtest::Replaced(kOversigt, R"("fraSide":2)", R"("fraSide":null)")),
            [](TStub &S) {
                // Starts from a complete row and changes one member, so the null is the one thing
                // that can fail.
                ExpectFailure([&] { S.listOversigt(12, 345, false); },
                    "listOversigt returnValue[0].fraSide: JSON null cannot be read as long");
            }},
        {"an empty character", List(stubtest::Replaced(kOversigt, R"("fejl":" ")", R"("fejl":"")")),
            [](TStub &S) {
                ExpectFailure([&] { S.listOversigt(12, 345, false); },
                    "listOversigt returnValue[0].fejl: The character is empty");
            }},
        {"a missing character", List(R"({"id":"77","fejl":" "})"),
            [](TStub &S) {
                // "printKOVNiv" is the first character absent from the row. The numbers and texts
                // absent before it, such as "systemNummer" and "printKOV", are accepted, so the
                // strict rule applies to characters.
                ExpectFailure([&] { S.listOversigt(12, 345, false); },
                    "listOversigt returnValue[0].printKOVNiv: The character is missing");
            }},
        {"a save answered without the stored row", "{}",
            [](TStub &S) {
                // The same answer {} is accepted for saveDialogueDeploy, which reads no result;
                // here the stored row is required.
                ExpectFailure([&] { S.saveOversigt(Make<OversigtState>(kOversigt)); },
                    R"(saveOversigt returnValue: the answer has no "returnValue")");
            }},
        {"a stored template without its id", Value(R"({"version":4})"),
            [](TStub &S) {
                // The answer has a value and its version is readable, but a stored template must
                // carry its id to be accepted.
                ExpectFailure([&] { S.saveUdskriftSkabelon(Make<UdskriftSkabelonState>(kSkabelon)); },
                    R"(saveUdskriftSkabelon returnValue: the stored value has no "id")");
            }},
        {"a text for the property of a customer list", Outs({R"("E1")", Items("")}),
            [](TStub &S) {
                UdskEjendomState ejendom;
                UdskKundeStateArray kunder;
                ExpectFailure(
                    [&] {
                        S.hentUdskKundeliste(
                            10001, {}, Make<fakturering::KundeSoegeParamState>(kKundeSoeg), ejendom, kunder);
                    },
                    "hentUdskKundeliste ejendom: JSON string cannot be read as UdskEjendomState");
                // The pointer is still null after the failure, so no half-read property reaches
                // the caller.
                EXPECT_EQ(ejendom, nullptr);
            }},
        {"a print log with one period end", R"({"returnValue":[0,[]],"returnOutparameters":[20250101]})",
            [](TStub &S) {
                // Start values other than 0 that differ from each other, so a variable that was
                // cleared, overwritten or exchanged would show.
                int fra = 1;
                int til = 2;
                ExpectFailure([&] { S.listUdskriftslogningerForBM(10001, fra, til); },
                    "listUdskriftslogningerForBM periodeTil: List index out of bounds (1)");
                // The first date is present and readable in the answer, yet "fra" keeps 1: the
                // variables are set after all out values have been read, not one by one.
                EXPECT_EQ(fra, 1);
                EXPECT_EQ(til, 2);
            }},
        {"a document number missing", Value(kDokument),
            [](TStub &S) {
                int nummer = 7;
                // The document itself can be read; the failure comes from the missing out value at
                // index 0, and the number keeps its 7.
                ExpectFailure([&] { S.hentDialogueUdskrift(QStringLiteral("77"), QString(), true, nummer); },
                    "hentDialogueUdskrift nummer: List index out of bounds (0)");
                EXPECT_EQ(nummer, 7);
            }},
    };
    RunFailures(cases);
}

} // namespace UdskrifterStubTest
