// The invoicing stub against golden requests and answers: the payment terms and methods, the customers
// listed, found and saved with all their members (the payment term's level as {"value": n}, 64-bit numbers
// whole), the items saved with the import filter and the flags in their places, the refusals and messages
// read from their out lists; the logo of each level with its picture as Base64 text, the level numbers as
// JSON numbers, and the lists sent as plain arrays; the follow-up, the invoice list and its updates, the
// master data and the sister product's switch. Answers that fail their call name the place.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FaktureringStubFixture.h"
#include "client/StubTestUtil.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "interfaces/runtime/JsonReader.h"
#include "modules/main/ServerExceptions.h"

namespace FaktureringStubTest {

using namespace fakturering;
using cannedexchange::List;
using cannedexchange::Value;
using faktureringstub::Changed;
using faktureringstub::ExpectFailure;
using faktureringstub::Items;
using faktureringstub::kBetal;
using faktureringstub::kBlanket;
using faktureringstub::kIndbetal;
using faktureringstub::kKladde;
using faktureringstub::kKundeBetal;
using faktureringstub::kKundeListe;
using faktureringstub::kListeRaekke;
using faktureringstub::kListeSoeg;
using faktureringstub::kOpf;
using faktureringstub::kOpfSoeg;
using faktureringstub::kOrdre;
using faktureringstub::kStamdata;
using faktureringstub::kVareSoeg;
using faktureringstub::kVN;
using faktureringstub::Outs;
using stubtest::Make;
using stubtest::Text;
using stubtest::Trip;
using TStub = TFaktureringFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;

// "Qk0=" is the two bytes "BM"; the name, initials and type are wide text.
const std::string kLogo = R"({"id":"4-0-1","kredsNummer":4,"systemNummer":0,"nr":1,"navn":"Demo Landboforening",)"
                          R"("logo":"Qk0=","sidstAnvendtDato":20240102,"ajourDato":20250103,"ajourIni":"ØB",)"
                          R"("aendret":false,"fileExt":"BMP"})";
// The logo without a picture: its texts are empty, its dates are 0 and only "aendret" is true. It
// follows kLogo in the two-logo cases, so one list mixes a filled picture with an empty one, and
// it is the base for the Base64 line-length checks, where only the picture is replaced.
const std::string kTomPlads = R"({"id":"4-5001-2","kredsNummer":4,"systemNummer":5001,"nr":2,"navn":"",)"
                              R"("logo":"","sidstAnvendtDato":0,"ajourDato":0,"ajourIni":"","aendret":true,)"
                              R"("fileExt":""})";

// A search and an invoice of the sister sales product; the invoice number 0 is none.
const std::string kSoeg = R"({"id":"[NEW]1","sysNr":5001,"fakturaNr":0,"kundeNavn":"Slagteri","fraDato":20250701,)"
                          R"("tilDato":99991231,"fakturaTypeSearch":"0"})";
// "urlOprindelse" holds a single character and not free text. ABadAnswerFailsNamingThePlace
// empties and removes it by that key, and both must fail the call, so the key has to stay in this
// text.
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
// A whole out list as the server sends it: a number first, then the array of refusals. The number
// is not a count, since the empty list is written "[0,[]]" and this one, with one refusal, also
// starts with 0. The objectID repeats the id of kKunde. faktureringstub::kAfvist is another
// constant, a single refusal without the list around it, and is therefore written with its
// namespace below.
const std::string kAfvist = R"([0,[{"cName":"dk.kov.q27.fakturering.server.KundeState","objectID":"[NEW]3",)"
                            R"("propertyName":"navn","errorCode":1628101,"errorText":"Kunden skal have et navn.",)"
                            R"("errorTexts":[],"errorOfType":{"value":0}}]])";

// First each structure makes the trip with its golden text, then single members are changed to pin
// down what the reader accepts: which other spellings of a value are read, which fail, and what a
// missing member becomes.
TEST(FaktureringStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Each row ties a structure's name to its trip function and its golden text, so a structure
    // added to the stub needs a row here. LogoState goes through with the empty picture; the
    // filled one is compared by hand just below.
    stubtest::ExpectStructuresSurviveTheWire({{"KundeSoegeParamState", &Trip<KundeSoegeParamState>, kKundeSoeg},
        {"KundeState", &Trip<KundeState>, kKunde}, {"VareState", &Trip<VareState>, kVare},
        {"LogoState", &Trip<LogoState>, kTomPlads},
        {"FakturaSalgListeSoegeParamState", &Trip<FakturaSalgListeSoegeParamState>, kSoeg},
        {"FakturaSalgListeState", &Trip<FakturaSalgListeState>, kSalg},
        {"KundeListState", &Trip<KundeListState>, kKundeListe}, {"BetalBetingState", &Trip<BetalBetingState>, kBetal},
        {"IndbetalMaadeState", &Trip<IndbetalMaadeState>, kIndbetal},
        {"VareSoegeParamState", &Trip<VareSoegeParamState>, kVareSoeg},
        {"KundeOpfoelgningSoegeParamState", &Trip<KundeOpfoelgningSoegeParamState>, kOpfSoeg},
        {"KundeOpfoelgningState", &Trip<KundeOpfoelgningState>, kOpf}, {"KladdeState", &Trip<KladdeState>, kKladde},
        {"StamdataFaktureringState", &Trip<StamdataFaktureringState>, kStamdata},
        {"FakturaListeSoegeParamState", &Trip<FakturaListeSoegeParamState>, kListeSoeg},
        {"FakturaListeState", &Trip<FakturaListeState>, kListeRaekke},
        {"KundeBetalState", &Trip<KundeBetalState>, kKundeBetal}});
    // Reading decodes the Base64 text to raw bytes and writing encodes them again. The last of the
    // three checks compares the whole text, so a changed key order or a letter lost from "ØB"
    // would show as well.
    const LogoState logo = Make<LogoState>(kLogo);
    EXPECT_EQ(logo->logo(), QByteArray("BM"));
    EXPECT_EQ(logo->ajourIni(), QStringLiteral("ØB"));
    EXPECT_EQ(Text(logo), kLogo);
    // An empty picture reads as no bytes.
    EXPECT_TRUE(Make<LogoState>(kTomPlads)->logo().isEmpty());
    // The level is an object on the wire and an enumeration in the structure: {"value":1} becomes
    // EJENDOMS_NIVEAU. The EAN number 5790000123456 is far above 2147483647, so a member or a
    // conversion of 32 bits would cut it.
    const KundeState kunde = Make<KundeState>(kKunde);
    EXPECT_EQ(kunde->betalbetingniveau(), BetalBetingNiveauer::EJENDOMS_NIVEAU);
    EXPECT_EQ(kunde->eanNr(), 5790000123456);
    // The level read as text too; a level without its value fails.
    EXPECT_EQ(Make<KundeState>(stubtest::Replaced(kKunde, R"({"value":1})", R"({"value":"1"})"))->betalbetingniveau(),
        BetalBetingNiveauer::EJENDOMS_NIVEAU);
    EXPECT_ANY_THROW(Make<KundeState>(stubtest::Replaced(kKunde, R"({"value":1})", "{}")));
    EXPECT_EQ(Make<BetalBetingState>(Changed(kBetal, "niveau", R"({"value":"1"})"))->niveau(),
        BetalBetingNiveauer::EJENDOMS_NIVEAU);
    // The item list's paging key is text, sent as such when empty.
    EXPECT_EQ(
        Text(Make<VareSoegeParamState>(Changed(kVareSoeg, "offset", R"("")"))), Changed(kVareSoeg, "offset", R"("")"));
    // A customer number in text reads as the number, a fraction as its whole part; other text fails.
    EXPECT_EQ(Make<KundeListState>(Changed(kKundeListe, "kundeNr", R"("123")"))->kundeNr(), 123);
    // The fraction is dropped and not rounded: 123.9 gives 123, where rounding would give 124.
    EXPECT_EQ(Make<KundeListState>(Changed(kKundeListe, "kundeNr", "123.9"))->kundeNr(), 123);
    EXPECT_ANY_THROW(Make<KundeListState>(Changed(kKundeListe, "kundeNr", R"("abc")")));
    // A null is not the same as a missing member: null for a text fails the read, while the same
    // member left out reads as empty, as the last check of this test shows.
    EXPECT_ANY_THROW(Make<KundeListState>(Changed(kKundeListe, "navn", "null")));
    EXPECT_ANY_THROW(Make<KundeListState>(Changed(kKundeListe, "navn", "{}")));
    // An array with one number in it is not unwrapped to that number; it fails.
    EXPECT_ANY_THROW(Make<KundeListState>(Changed(kKundeListe, "kundeNr", "[1]")));
    // An 8-bit id given as a number is its decimal text.
    EXPECT_EQ(Make<BetalBetingState>(Changed(kBetal, "id", "17"))->id(), QStringLiteral("17"));
    // A picture's Base64 text ends each line of 76 characters with CR LF ("eHh4" is "xxx").
    std::string linie;
    // 19 groups of 4 characters make exactly one full line of 76. Each group stands for 3 bytes,
    // which is why the picture below is 19 * 3 = 57 bytes long.
    for (int i = 0; i < 19; ++i)
        linie += "eHh4";
    const LogoState billede = Make<LogoState>(kTomPlads);
    billede->setLogo(QByteArray(57, 'x'));
    // The line end follows a full line even when no more text comes after it, since the closing
    // quote stands right behind it. In the raw string \r\n is four characters, the JSON escapes as
    // they stand in the sent text, and not the two control characters.
    EXPECT_NE(Text(billede).find(R"("logo":")" + linie + R"(\r\n")"), std::string::npos) << Text(billede);
    // 3 bytes give 4 characters, far short of a full line, so nothing is added after them.
    billede->setLogo(QByteArray(3, 'x'));
    EXPECT_NE(Text(billede).find(R"("logo":"eHh4")"), std::string::npos) << Text(billede);
    // Changed without a new value takes the member out of the text.
    EXPECT_TRUE(Make<KundeListState>(Changed(kKundeListe, "navn"))->navn().isEmpty());
}

// Binds the shared fixture to this stub. The tests call FStub, and what FExchange is set up with
// decides how the call ends.
class FaktureringStubTest : public stubtest::TStubTest<TStub>
{ };

// A customer text with a letter outside the 8-bit code page: it goes as wide text.
const std::string kNotat = "Ring før levering, Ω";

// The golden cases, one or more for each slot listed. The same table is run by EveryOperation and
// counted by EverySlotHasItsGoldenCase, so a row added here serves both. Slots 17 to 29 are not in
// it; they have to come from faktureringstub::FormCases().
std::vector<TCase> OperationCases()
{
    // A row holds the slot, the operation's name, the exact parameters as one JSON array, the
    // canned answer and the call with its checks. The parameters are compared as text, so their
    // order and the spelling of numbers matter. List("") is an empty list, and several items are
    // given as one text with commas between them. The rows need not follow the slot numbers, and a
    // slot may have several, such as listOrdrer with its flag both false and true.
    return {
        {0, "listBetalBeting", "[10001]", List(kBetal),
            [](TStub &S) { EXPECT_EQ(Text(S.listBetalBeting(10001)), "[" + kBetal + "]"); }},
        {1, "saveBetalBeting", "[10001," + kBetal + "]", Value(kBetal),
            [](TStub &S) { EXPECT_EQ(Text(S.saveBetalBeting(10001, Make<BetalBetingState>(kBetal))), kBetal); }},
        {2, "deleteBetalBeting", "[" + kBetal + "]", "{}",
            [](TStub &S) { S.deleteBetalBeting(Make<BetalBetingState>(kBetal)); }},
        {3, "listIndbetalMaade", "[10001]", List(kIndbetal),
            [](TStub &S) { EXPECT_EQ(Text(S.listIndbetalMaade(10001)), "[" + kIndbetal + "]"); }},
        {4, "saveIndbetalMaade", "[10001," + kIndbetal + "]", Value(kIndbetal),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveIndbetalMaade(10001, Make<IndbetalMaadeState>(kIndbetal))), kIndbetal);
            }},
        {5, "deleteIndbetalMaade", R"(["IM1"])", "{}", [](TStub &S) { S.deleteIndbetalMaade(QStringLiteral("IM1")); }},
        {6, "listKunder", "[" + kKundeSoeg + "]", List(kKundeListe),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listKunder(Make<KundeSoegeParamState>(kKundeSoeg))), "[" + kKundeListe + "]");
            }},
        {8, "findNaesteKundeKontoNr", "[10001]", Value("220105"),
            [](TStub &S) { EXPECT_EQ(S.findNaesteKundeKontoNr(10001), 220105); }},
        // The placeholder is there for the refusals; they are read before the customer.
        {9, "saveKunde", "[10001," + kKunde + "," + kVN + "]", Outs({kAfvist}, kKunde),
            [](TStub &S) {
                // The refusals come back through the reference argument and the stored customer as
                // the result. One answer may carry both, and the call must deliver both.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.saveKunde(10001, Make<KundeState>(kKunde), fejl)), kKunde);
                // ASSERT and not EXPECT, because the next line reads element 0, which must not be
                // touched in an empty list. It leaves only this lambda, and the rows after it are
                // not stopped by it.
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->propertyName(), QStringLiteral("navn"));
            }},
        {11, "deleteKunde", "[[]]", "{}", [](TStub &S) { S.deleteKunde({}); }},
        {11, "deleteKunde", R"([["K1","K2"]])", "{}",
            [](TStub &S) {
                // The ids are one parameter, so they form an array inside the parameter array:
                // [["K1","K2"]]. With no ids that inner array is still sent, as [[]] in the row
                // above.
                S.deleteKunde({QStringLiteral("K1"), QStringLiteral("K2")});
            }},
        {12, "listVarer", "[" + kVareSoeg + "]", List(kVare),
            [](TStub &S) { EXPECT_EQ(Text(S.listVarer(Make<VareSoegeParamState>(kVareSoeg))), "[" + kVare + "]"); }},
        // The errors, then the messages of a save that went through, then the item.
        {13, "saveVare", "[10001," + kVare + "," + kVN + "," + kVN + "]", Outs({"[0,[]]", kAfvist}, kVare),
            [](TStub &S) {
                // The two lists are told apart by position alone: the first out list fills fejl,
                // the second meddelelser, and each has its own marker among the parameters. The
                // canned lists have 0 and 1 entries, so a swap would fail both checks.
                generel::InvalidStateStates fejl, meddelelser;
                EXPECT_EQ(Text(S.saveVare(10001, Make<VareState>(kVare), fejl, meddelelser)), kVare);
                EXPECT_TRUE(fejl.isEmpty());
                EXPECT_EQ(meddelelser.size(), 1);
            }},
        {15, "saveVareListeRetKonto", "[10001,142000,[" + kVare + "," + kVare + "]," + kVN + "]", Outs({kAfvist}),
            [](TStub &S) {
                // The call has no result, only the list of refusals, so Outs is given no value.
                // The same item twice is sent twice; the stub does not merge equal entries.
                generel::InvalidStateStates fejl;
                S.saveVareListeRetKonto(10001, 142000, {Make<VareState>(kVare), Make<VareState>(kVare)}, fejl);
                EXPECT_EQ(fejl.size(), 1);
            }},
        {16, "deleteVare", "[[]]", "{}", [](TStub &S) { S.deleteVare({}); }},
        {32, "listKundeOpfoelgning", "[" + kOpfSoeg + "]", List(kOpf),
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.listKundeOpfoelgning(Make<KundeOpfoelgningSoegeParamState>(kOpfSoeg))), "[" + kOpf + "]");
            }},
        // A sum reads nothing, not even a result the answer carries.
        {33, "beregnSumKundeOpfListe", "[" + kOpfSoeg + "]", Value("17"),
            [](TStub &S) { S.beregnSumKundeOpfListe(Make<KundeOpfoelgningSoegeParamState>(kOpfSoeg)); }},
        {34, "listFakturaListe", "[10001," + kListeSoeg + "]", List(kListeRaekke),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listFakturaListe(10001, Make<FakturaListeSoegeParamState>(kListeSoeg))),
                    "[" + kListeRaekke + "]");
            }},
        {35, "beregnSumFakturaListe", "[10001," + kListeSoeg + "]", "{}",
            [](TStub &S) { S.beregnSumFakturaListe(10001, Make<FakturaListeSoegeParamState>(kListeSoeg)); }},
        {36, "listKladder", "[10001,5000000001]", List(kKladde),
            [](TStub &S) { EXPECT_EQ(Text(S.listKladder(10001, 5000000001)), "[" + kKladde + "]"); }},
        {37, "listOrdrer", "[10001,1001,false]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listOrdrer(10001, 1001, false).isEmpty()); }},
        {37, "listOrdrer", "[10001,1001,true]", List(kOrdre),
            [](TStub &S) { EXPECT_EQ(Text(S.listOrdrer(10001, 1001, true)), "[" + kOrdre + "]"); }},
        {38, "setbetalt", R"(["B1",false])", "{}", [](TStub &S) { S.setbetalt(QStringLiteral("B1"), false); }},
        {39, "hentStamdataFakturering", "[10001]", Value(kStamdata),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStamdataFakturering(10001)), kStamdata); }},
        {40, "saveStamdataFakturering", "[10001," + kStamdata + "]", "{}",
            [](TStub &S) { S.saveStamdataFakturering(10001, Make<StamdataFaktureringState>(kStamdata)); }},
        {41, "setDefaultStamdataFakturering", "[10001]", "{}",
            [](TStub &S) { S.setDefaultStamdataFakturering(10001); }},
        {42, "opdaterNotat", "[10001,1001,\"" + kNotat + "\"]", "{}",
            [](TStub &S) { S.opdaterNotat(10001, 1001, QString::fromStdString(kNotat)); }},
        {43, "opdaterUdskrevet", R"(["B1",true])", "{}",
            [](TStub &S) { S.opdaterUdskrevet(QStringLiteral("B1"), true); }},
        {44, "opdaterUdskType", R"(["B1","UΩ7"])", "{}",
            [](TStub &S) { S.opdaterUdskType(QStringLiteral("B1"), QStringLiteral("UΩ7")); }},
        {45, "hentNyesteFakturaPaaFakturaNrIPeriode", "[10001,17,20260101,20261231]", Value(kBlanket),
            [](TStub &S) {
                EXPECT_EQ(Text(S.hentNyesteFakturaPaaFakturaNrIPeriode(10001, 17, 20260101, 20261231)), kBlanket);
            }},
        {47, "isPelvarSalgEnabled", "[10002]", Value("true"),
            [](TStub &S) { EXPECT_TRUE(S.isPelvarSalgEnabled(10002)); }},
        {7, "findKunder", "[" + kKundeSoeg + "]", List(kKunde),
            [](TStub &S) {
                // The search is the one listKunder sends, but the rows come back as full customers
                // (KundeState) and not as the shorter list rows (KundeListState).
                EXPECT_EQ(Text(S.findKunder(Make<KundeSoegeParamState>(kKundeSoeg))), "[" + kKunde + "]");
            }},
        {10, "saveKundeListe", "[5001,[" + kKunde + "," + kKunde + "],true," + kVN + "]", Outs({kAfvist}),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.saveKundeListe(5001, {Make<KundeState>(kKunde), Make<KundeState>(kKunde)}, true, fejl);
                ASSERT_EQ(fejl.size(), 1);
                // The refusal's objectID is the id the customer was sent with, "[NEW]3", which is
                // how a caller can tie a refusal to a customer it has just sent.
                EXPECT_EQ(fejl[0]->objectID(), QStringLiteral("[NEW]3"));
                EXPECT_EQ(fejl[0]->errorCode(), 1628101);
            }},
        // No customers: an empty array, and the call is still made.
        {10, "saveKundeListe", "[5001,[],false," + kVN + "]", Outs({"[0,[]]"}),
            [](TStub &S) {
                // Nothing was refused, yet the answer still has its list, "[0,[]]". An answer
                // without the list fails the call, as AListWithoutItsItemsFailsTheCall shows.
                generel::InvalidStateStates fejl;
                S.saveKundeListe(5001, {}, false, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // Cost price flag, sales price flag, the filter, the items, the marker.
        {14, "saveVareListe", "[5001,true,false," + kFilter + ",[" + kVare + "],true," + kVN + "]", Outs({"[0,[]]"}),
            [](TStub &S) {
                // The first two flags are given different values, true and false, so that a swap
                // changes the sent text. The third flag comes after the items, not beside the
                // other two. The filter is a structure of bankdata and travels between the flags
                // and the items with all its members.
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
                // A list goes out as a plain array, [a,b], while lists in an answer hold their
                // items in a second place after a number, [0,[a,b]]. The two forms must not be
                // mixed up when a case is written.
                S.saveLogoer({Make<LogoState>(kLogo), Make<LogoState>(kTomPlads)}, 4, 5001);
            }},
        // No logos: an empty array first, then the level.
        {31, "saveLogoer", "[[],0,0]", "{}", [](TStub &S) { S.saveLogoer({}, 0, 0); }},
        {46, "listQiroFakturaSalgsPosterTilBetalingsMatch", "[" + kSoeg + "]", List(kSalg),
            [](TStub &S) {
                // The whole row is compared, so the single character of "urlOprindelse" has to
                // come back as the text "D" and not as a number.
                EXPECT_EQ(
                    Text(S.listQiroFakturaSalgsPosterTilBetalingsMatch(Make<FakturaSalgListeSoegeParamState>(kSoeg))),
                    "[" + kSalg + "]");
            }},
    };
}

TEST_F(FaktureringStubTest, EveryOperation)
{
    // Only this file's own table is run here. FormCases() is merely counted by the next test.
    Run(OperationCases());
}

// Guards the table against the interface: an operation without a golden case fails here. The
// operation count is written out as a number, so adding an operation means changing it and adding
// a case for the new slot.
TEST(FaktureringStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(FaktureringFacade::WireInterface.Name, "dk.kov.q27.fakturering.FaktureringFacade");
    // 48 operations are the slots 0 to 47. OperationCases() has 0 to 16 and 30 to 47, which is 35
    // of them; the remaining 13, 17 to 29, must be in the form cases.
    EXPECT_EQ(FaktureringFacade::WireInterface.OperationCount, 48u);
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases(), faktureringstub::FormCases()});
}

TEST_F(FaktureringStubTest, AListWithoutItsItemsFailsTheCall)
{
    // Two ways for a list to be incomplete: the number is there but the item array after it is
    // not, or the whole out list is absent. Neither may pass as an empty list, since a caller
    // would take that for "no logos" or "nothing refused".
    const stubtest::TReadCase<TStub> cases[] = {
        {"no item array", R"({"returnValue":[0]})", [](TStub &S) { EXPECT_ANY_THROW(S.hentLogoer(4, 0, 0)); }},
        {"no refusal list", "{}",
            [](TStub &S) {
                // saveKundeListe has no result to read, but its refusals are required. That sets
                // it apart from calls such as deleteKunde, for which "{}" is a complete answer.
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.saveKundeListe(5001, {}, false, fejl));
            }},
    };
    RunFailures(cases);
}

// Bad answers fail the call, naming the operation and the member, and hand nothing out.
TEST_F(FaktureringStubTest, ABadAnswerFailsNamingThePlace)
{
    // The expected messages are built as the operation, then the path to the value, then the
    // reason. The path counts rows from 0 and ends with the member, so a change in how places are
    // named must be made in these texts too.
    const stubtest::TReadCase<TStub> cases[] = {
        {"a follow-up row's error code as null", List(Changed(kOpf, "fejlKode", "null")),
            [](TStub &S) {
                ExpectFailure([&] { S.listKundeOpfoelgning(Make<KundeOpfoelgningSoegeParamState>(kOpfSoeg)); },
                    "listKundeOpfoelgning returnValue[0].fejlKode: JSON null cannot be read as long");
            }},
        {"an invoice-list row as null", List(kListeRaekke + ",null"),
            [](TStub &S) {
                // The first row is good and the second is null, hence returnValue[1]. One bad row
                // fails the whole call; the good row is not handed out alone.
                ExpectFailure([&] { S.listFakturaListe(10001, Make<FakturaListeSoegeParamState>(kListeSoeg)); },
                    "listFakturaListe returnValue[1]: JSON null cannot be read as FakturaListeState");
            }},
        {"a sales invoice's origin empty", List(Changed(kSalg, "urlOprindelse", R"("")")),
            [](TStub &S) {
                ExpectFailure(
                    [&] {
                        S.listQiroFakturaSalgsPosterTilBetalingsMatch(Make<FakturaSalgListeSoegeParamState>(kSoeg));
                    },
                    "listQiroFakturaSalgsPosterTilBetalingsMatch returnValue[0].urlOprindelse: The character is empty");
            }},
        {"a sales invoice without its origin", List(Changed(kSalg, "urlOprindelse")),
            [](TStub &S) {
                // A missing character fails as an empty one does, unlike a missing text member,
                // which reads as empty.
                EXPECT_ANY_THROW(
                    S.listQiroFakturaSalgsPosterTilBetalingsMatch(Make<FakturaSalgListeSoegeParamState>(kSoeg)));
            }},
        {"a payment term's level without its value", List(Changed(kBetal, "niveau", "{}")),
            [](TStub &S) { EXPECT_ANY_THROW(S.listBetalBeting(10001)); }},
        {"the master data as null", Value("null"),
            [](TStub &S) { EXPECT_ANY_THROW(S.hentStamdataFakturering(10001)); }},
        {"a customer saved without its refusals", Value(kKunde),
            [](TStub &S) {
                // The list starts with one refusal already in it. After the failed call it must
                // still have that one entry: the caller's list is neither cleared nor added to
                // unless the answer could be read.
                generel::InvalidStateStates fejl{Make<generel::InvalidStateState>(faktureringstub::kAfvist)};
                EXPECT_ANY_THROW(S.saveKunde(10001, Make<KundeState>(kKunde), fejl));
                EXPECT_EQ(fejl.size(), 1);
            }},
        // The customer's level of payment terms is an enumeration, which must be there.
        {"a customer saved without the stored customer", Outs({"[0,[]]"}),
            [](TStub &S) {
                // The missing customer is not reported as such. It is read as a customer without
                // members, and the first thing that cannot be empty is the enumeration, so the
                // message points at returnValue.betalbetingniveau.
                generel::InvalidStateStates fejl;
                ExpectFailure([&] { S.saveKunde(10001, Make<KundeState>(kKunde), fejl); },
                    "saveKunde returnValue.betalbetingniveau: The enumeration BetalBetingNiveauer is missing");
            }},
        {"an item saved with one of its two lists", Outs({"[0,[]]"}, kVare),
            [](TStub &S) {
                // The answer has a list at position 0 but the call needs two. The refusals are
                // found, and the messages then ask for position 1, which is the number in the
                // message. The item itself is present and does not help.
                generel::InvalidStateStates fejl, meddelelser;
                ExpectFailure([&] { S.saveVare(10001, Make<VareState>(kVare), fejl, meddelelser); },
                    "saveVare meddelelser: List index out of bounds (1)");
            }},
    };
    RunFailures(cases);
}

// What is absent reads as empty and fails nothing, save an enumeration: the caller of a save or of the
// master data must tell an answer without the stored value from one with it.
TEST_F(FaktureringStubTest, AnAbsentResultReadsEmpty)
{
    // The counterpart of the failures above: a value that is left out reads as an empty structure,
    // whereas the same value sent as null fails, as the master data case there shows.
    const stubtest::TReadCase<TStub> cases[] = {
        {"a form saved without the stored form", Outs({"[0,[]]"}),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The result can be used without a null check here; it is an object with an empty
                // id. That empty id is what tells a caller that the stored form was not in the
                // answer.
                EXPECT_TRUE(S.saveBlanket(10001, Make<BlanketState>(kBlanket), fejl)->id().isEmpty());
            }},
        {"no master data", "{}", [](TStub &S) { EXPECT_TRUE(S.hentStamdataFakturering(10001)->id().isEmpty()); }},
    };
    RunReads(cases);
}

// The sums' outcome is the server's exception, which the stub passes on unchanged, as it does a lost
// connection: telling the two apart is the caller's.
TEST_F(FaktureringStubTest, TheSumsRaiseWhatTheServerAnswers)
{
    // Failure takes the place of an answer: the call ends with whatever it throws. Here it parses
    // a server error and raises it through RaiseServerException, so the exception has the type and
    // members a real error answer would give.
    FExchange.Failure = [] {
        boost::system::error_code error;
        const Wire::TJsonDocument answer = Wire::ParseJson(
            R"({"exception":{"cName":"InvalidStateException","objectID":"","propertyName":"","errorCode":1632001,)"
            R"("errorText":"12 fakturaer, i alt 48.125,00","additionalText":["12","48125"],"errorOfType":{"value":1}}})",
            error);
        RaiseServerException(answer.Object());
    };
    try {
        FStub.beregnSumFakturaListe(10001, Make<FakturaListeSoegeParamState>(kListeSoeg));
        // Without this line a call that returned normally would skip the catch block and the test
        // would pass with nothing checked.
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidStateException &e) {
        EXPECT_EQ(e.errorCode(), 1632001);
        // The count and the amount are also sent as separate texts, "12" and "48125", so a caller
        // need not pick them out of the formatted message with its "48.125,00".
        EXPECT_EQ(e.additionalText(), QStringList({QStringLiteral("12"), QStringLiteral("48125")}));
    }
    // Replaces the first failure before the other sum is called, since both calls share FExchange.
    // A lost connection must arrive as EKOVFrameworkError and not be turned into the exception
    // that carries a sum.
    FExchange.Failure = [] { throw EKOVFrameworkError(QStringLiteral("Forbindelsen blev afbrudt")); };
    EXPECT_THROW(FStub.beregnSumKundeOpfListe(Make<KundeOpfoelgningSoegeParamState>(kOpfSoeg)), EKOVFrameworkError);
}

} // namespace FaktureringStubTest
