// The controls stub against golden requests and answers: every operation of slots 0-28 with its exact
// "args" (out parameters as {"value":null} in their own place, the reply code after the withdrawal's out
// parameter) and what it reads back; every record in its wire form; and the acceptance answers without
// an outcome, which fail their call.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_c.h"

namespace KontrolStubTest {

using namespace kontrol;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TKontrolFacadeStub;

const std::string kUdfald
    = R"({"id":"kø1","kontrolnr":101,"kontonrGrund":1010,"kontonrSpec":5,"kontonrProd":12,"kontonrSted":3,)"
      R"("kontonrVKode":1,"kontonrPKode":2,"kontrolstatus":"A","bemerkning":true,"kontroludfaldtekst1":"Tekst Ω1",)"
      R"("kontroludfaldtekst2":"Tekst 2","udfaldstekst1":"Grænse 1","granse1":1.5,"udfaldstekst2":"Grænse 2",)"
      R"("granse2":-2.5,"udfaldstekst3":"BelΩb","granse3":-1E125,"bemerkningtekst1":"Bem 1",)"
      R"("bemerkningtekst2":"Bem 2","moms":true,"skat":false,"drift":true,"likv":false,"udfaldsnr":7,)"
      R"("utyp":"K","ajourini":"JB","ajourdato":20240102,"kodebem":"\u0000","hasBemerkningtekst1":true,)"
      R"("hasBemerkningtekst2":false})";

// Members that travel as {"value":n} stand beside bare integers, and the difference is part of the
// golden text: aktivPassiv is wrapped, kontrolNr is not. The key is spelt kontrolNr here but
// kontrolnr in kUdfald, so the spellings must not be made alike.
const std::string kOplysning
    = R"({"id":"kø1","niveau":{"value":1},"kontrolNr":17,"tekstLinie1":"Foderforbrug pr. ko",)"
      R"("tekstLinie2":"over grænsen","aktivPassiv":{"value":2},"aktivPassivNiv":{"value":0},"granse1":2.5,)"
      R"("granse1Niv":{"value":1},"granse2":-1E125,"granse2Niv":{"value":0},"startDato":20250101,)"
      R"("retteKodeGr1":{"value":0},"retteKodeGr2":{"value":3},"brugerAccepterbar":true,)"
      R"("ajourfortDato":20250105,"ajourfortInitialer":"ÆB"})";

// The id "pø" is searched for by the case of slot 28, which swaps it for "p2" to get a second
// period; change both together.
const std::string kPeriode = R"({"id":"pø","fraDato":20250101,"tilDato":20251231})";

// The texts hold an empty string, a leading blank in " -7" and a "$1F", so trimming or converting
// them on the way would break the comparison. The integers reach down to -2147483647, one above
// the smallest 32-bit value, and must come back as numbers.
const std::string kDefinition
    = R"({"id":"dø1","kontrolNr":1203,"sumTekst":"Sum","hvisProcedure":12,"saaProcedure":999,)"
      R"("udfaldstekstnr":-2147483647,"insatGrund":-2147483647,"insatSpec":-1,"insatProd":-1,"insatSted":0,)"
      R"("insatVKode":3,"insatPKode":-2147483647,"insatFormelled":"Hb","variableTekstS1":"12",)"
      R"("variableTekstS2":"","variableTekstS3":"$1F","variableTekstS4":" -7","gennemlobS1":true,)"
      R"("gennemlobS2":false,"gennemlobS3":true,"gennemlobS4":false,"overordnetGennemlobsKriterier":{"value":5},)"
      R"("ajourDato":20241231,"ajourIni":"KN"})";

// formelLed is a single blank, which has to come back as a blank and not as an empty text. Slot 7
// derives a second line from this one by replacing "lø1", so that id must stay in the text.
const std::string kLinie
    = R"({"id":"lø1","hvisSaa":{"value":1},"formelLed":" ","lbnr":1,"fra":1000,"fraSpec":0,"fraProd":-2147483647,)"
      R"("fraSted":-2147483647,"personkode":3,"virksomhedkode":-2147483647,"til":2999,"tilSpec":99,)"
      R"("tilProd":-2147483647,"tilSted":5,"feltnavn":{"value":16},"felttype":{"value":28},"vendfortegn":{"value":1},)"
      R"("filtertal":{"value":2},"konstant":-1E125,"gennemlob":true,"ajourDato":20250105,"ajourIni":"KN"})";

const std::string kTekst = R"({"id":"tø1","tekstLinie1":"Én","tekstLinie2":"TΩ"})";

const std::string kOversigt = R"({"id":"oø1","nummer":1203,"tekst1":"FΩrste linje","tekst2":"Anden"})";

// The id "cø1" is what slot 23 replaces to build the unsaved copy it sends.
const std::string kKopi = R"({"id":"cø1","kontrolKopiFra":100,"kontrolKopiTil":-2147483647,)"
                          R"("kontrolKopiKlar":0,"koerselFlag":2,"ajourDato":20250215,"ajourIni":"AB"})";

const std::string kKopierFormelled
    = R"({"id":"[NEW]fø","tabelType":1,"nummer":42,"hvisSaa":{"value":0},"formelLed":"q"})";

// The three amounts are exact binary fractions (1.5, -2.25, 100.75), so a double writes them back
// with the same digits.
const std::string kKontoopsamling
    = R"({"id":"aø1","kontonrGrund":1010,"kontonrSpec":5,"kontonrProd":12,"kontonrSted":3,"kontonrVKode":1,)"
      R"("kontonrPKode":2,"regnskabskode":"S","vaerdi1":1.5,"vaerdi2":-2.25,"vaerdi3":100.75})";

// One bare item, without the sequence around it: slot 17 wraps it with List, the failing
// withdrawal writes the wrapping by hand. It is used in answers and checked member by member, not
// as a whole text.
const std::string kInvalidState = R"({"cName":"KontrolUdfaldState","objectID":"kø1","propertyName":"",)"
                                  R"("errorCode":1202011,"errorText":"Vil du?","errorTexts":["a","b","c"],)"
                                  R"("errorOfType":{"value":2}})";

// What a request carries in the place of an out parameter, whatever the caller's variable holds:
// slot 16 passes a bool that is true and still sends this.
const std::string kOut = R"({"value":null})";

// A sequence as a result or out parameter: its items at element 1; element 0 is never read.
std::string List(const std::string &Items = std::string())
{
    // List("{}") gives ["egal",[{}]] and List() gives ["egal",[]], the empty sequence. Several
    // items are passed as one string with the commas already in it.
    return R"(["egal",[)" + Items + "]]";
}

// The expected text of a one-item sequence once it has been read: Items("{}") gives [{}], without
// the leading element that List puts into the answer.
std::string Items(const std::string &Item)
{
    return "[" + Item + "]";
}

// Has a suite name of its own because GoogleTest does not allow TEST and TEST_F to share one, and
// KontrolStubTest belongs to the fixture.
TEST(KontrolStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Each row ties a name to the Trip of one record type and its golden text. A new record type
    // is not picked up by itself; it needs a constant above and a row here.
    stubtest::ExpectStructuresSurviveTheWire({
        {"KontrolUdfaldState", &Trip<KontrolUdfaldState>, kUdfald},
        {"KontrolOplysningState", &Trip<KontrolOplysningState>, kOplysning},
        {"KontrolTekstState", &Trip<KontrolTekstState>, kTekst},
        {"KontrolDefinitionState", &Trip<KontrolDefinitionState>, kDefinition},
        {"KontrolDefinitionLinieState", &Trip<KontrolDefinitionLinieState>, kLinie},
        {"KontrolDefinitionOversigtState", &Trip<KontrolDefinitionOversigtState>, kOversigt},
        {"KontrolKopiState", &Trip<KontrolKopiState>, kKopi},
        {"KontrolKopierFormelledState", &Trip<KontrolKopierFormelledState>, kKopierFormelled},
        {"KontoopsamlingState", &Trip<KontoopsamlingState>, kKontoopsamling},
    });
}

// Binds the shared fixture to this facade's stub. Run, RunFailures, Answer, LogText, FStub and
// FExchange used in the tests below come from the base class.
class KontrolStubTest : public stubtest::TStubTest<TStub>
{ };

// A case holds the slot, the operation's name, the exact args text, the answer to give, and a
// lambda that makes the call and checks what was read. The tables are grouped by subject, not by
// number, which is why slot 9 follows slot 4 here; the slot in the row is what counts.
std::vector<stubtest::TOperationCase<TStub>> OplysningCases()
{
    // The list answer of slot 0 holds two items that differ only in their id, "kø1" and "kø2", so
    // a lost, doubled or swapped item shows in the text. The operations without a result are
    // answered with a bare "{}", which they must accept.
    return {
        {0, "listKontrolOplysninger", "[-1," + kPeriode + "]",
            R"({"returnValue":)" + List(kOplysning + "," + Replaced(kOplysning, "kø1", "kø2")) + "}",
            [](TStub &S) {
                // The -1 has to go out as the plain number -1, not be dropped or replaced as if it
                // meant no value.
                const auto liste = S.listKontrolOplysninger(-1, Make<generel::PeriodeState>(kPeriode));
                EXPECT_EQ(Text(liste), "[" + kOplysning + "," + Replaced(kOplysning, "kø1", "kø2") + "]");
            }},
        {1, "gemKontrolOplysning", "[" + kOplysning + ",4," + kPeriode + "]", R"({"returnValue":)" + kOplysning + "}",
            [](TStub &S) {
                // The number stands between the record and the period, in the request as in the
                // call.
                const auto gemt = S.gemKontrolOplysning(
                    Make<KontrolOplysningState>(kOplysning), 4, Make<generel::PeriodeState>(kPeriode));
                EXPECT_EQ(Text(gemt), kOplysning);
            }},
        {2, "sletKontrolOplysning", "[" + kOplysning + ",-1," + kPeriode + "]", "{}",
            [](TStub &S) {
                S.sletKontrolOplysning(
                    Make<KontrolOplysningState>(kOplysning), -1, Make<generel::PeriodeState>(kPeriode));
            }},
        {3, "sletAltKontrolOplysning", "[" + kOplysning + "]", "{}",
            [](TStub &S) { S.sletAltKontrolOplysning(Make<KontrolOplysningState>(kOplysning)); }},
        {4, "stopKontrolOplysning", "[" + kOplysning + "," + kPeriode + "]", "{}",
            [](TStub &S) {
                S.stopKontrolOplysning(Make<KontrolOplysningState>(kOplysning), Make<generel::PeriodeState>(kPeriode));
            }},
        {9, "hentKontroltekst", "[17," + kPeriode + "]", R"({"returnValue":)" + kTekst + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.hentKontroltekst(17, Make<generel::PeriodeState>(kPeriode))), kTekst); }},
    };
}

// Sequences look different in the two directions. As an argument the lines are a bare array,
// [line], but in an answer they have the two-element form List builds, ["egal",[line]].
std::vector<stubtest::TOperationCase<TStub>> DefinitionCases()
{
    return {
        {5, "testUdforKontrolDefinition", "[0," + kDefinition + ",[" + kLinie + "]," + kPeriode + ",5001,4]",
            R"({"returnValue":"Hvis a: 12,50"})",
            [](TStub &S) {
                // The result is plain text, and the comma in "12,50" must come through untouched
                // rather than be read as a number.
                EXPECT_EQ(
                    S.testUdforKontrolDefinition(0, Make<KontrolDefinitionState>(kDefinition),
                        {Make<KontrolDefinitionLinieState>(kLinie)}, Make<generel::PeriodeState>(kPeriode), 5001, 4),
                    QStringLiteral("Hvis a: 12,50"));
            }},
        // A definition without lines sends an empty array.
        {6, "gemKontrolDefinition", "[1," + kDefinition + ",[]]", "{}",
            [](TStub &S) { S.gemKontrolDefinition(1, Make<KontrolDefinitionState>(kDefinition), {}); }},
        {7, "hentKontrolDefinition", "[0,17,1," + kOut + "," + kOut + "]",
            R"({"returnOutparameters":[)" + kDefinition + "," + List(kLinie + "," + Replaced(kLinie, "lø1", "lø2"))
                + "]}",
            [](TStub &S) {
                // Both variables are filled from returnOutparameters by position: element 0 is the
                // bare definition record, element 1 the sequence of lines. The answer has no
                // returnValue, and the call must succeed without one.
                KontrolDefinitionState hoved;
                KontrolDefinitionLinieStateArray linier;
                S.hentKontrolDefinition(0, 17, 1, hoved, linier);
                EXPECT_EQ(Text(hoved), kDefinition);
                EXPECT_EQ(Text(linier), "[" + kLinie + "," + Replaced(kLinie, "lø1", "lø2") + "]");
            }},
        {8, "sletKontrolDefinition", "[" + kDefinition + "]", "{}",
            [](TStub &S) { S.sletKontrolDefinition(Make<KontrolDefinitionState>(kDefinition)); }},
        {24, "startUdskriftKontrolDef", R"([["BESTILLINGSNR=111,","KONTROLDEFINITION     ","000101,000105"]])", "{}",
            [](TStub &S) {
                // The three texts are one argument, hence the double brackets in the golden
                // request: the outer pair is the argument list, the inner one the text list. The
                // trailing comma and the trailing blanks are content and must be sent as they
                // stand.
                S.startUdskriftKontrolDef({QStringLiteral("BESTILLINGSNR=111,"),
                    QStringLiteral("KONTROLDEFINITION     "), QStringLiteral("000101,000105")});
            }},
        {25, "listKontrolDefinitionOversigt", "[0,20251231]", R"({"returnValue":)" + List(kOversigt) + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.listKontrolDefinitionOversigt(0, 20251231)), Items(kOversigt)); }},
    };
}

// Four of these operations return sequences of outcomes and share kUdfald or a variation of it;
// slot 11 covers the empty sequence. Slot 13 has the number 0 as the leading element where List
// writes a text, so the reader must not depend on its type.
std::vector<stubtest::TOperationCase<TStub>> UdfaldCases()
{
    return {
        {10, "hentKontrolUdfaldRelevante", R"([5001,"FI"])", R"({"returnValue":)" + List(kUdfald) + "}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.hentKontrolUdfaldRelevante(5001, QStringLiteral("FI"))), Items(kUdfald));
            }},
        {11, "hentKontrolUdfaldStamdata", "[5001,20250101,20251231]", R"({"returnValue":)" + List() + "}",
            [](TStub &S) { EXPECT_TRUE(S.hentKontrolUdfaldStamdata(5001, 20250101, 20251231).isEmpty()); }},
        {12, "hentKontrolUdfaldAlleMedUdslag", "[5001]", R"({"returnValue":)" + List(kUdfald) + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.hentKontrolUdfaldAlleMedUdslag(5001)), Items(kUdfald)); }},
        // An item without the members the client does not keep reads them as empty.
        {13, "hentKontrolUdfaldAlle", "[5001]", R"({"returnValue":[0,[{"id":"k2","kontrolstatus":"A"}]]})",
            [](TStub &S) {
                const auto alle = S.hentKontrolUdfaldAlle(5001);
                // ASSERT rather than EXPECT, since it leaves the lambda when the size is wrong;
                // the lines below index item 0 and would otherwise reach into an empty list.
                ASSERT_EQ(alle.size(), 1);
                // The one member checked here that the answer does carry. It shows that the item
                // was really read and that the empty values below do not come from a default-built
                // record.
                EXPECT_EQ(alle[0]->kontrolstatus(), QLatin1Char('A'));
                EXPECT_TRUE(alle[0]->utyp().isEmpty());
                EXPECT_FALSE(alle[0]->hasBemerkningtekst1());
                EXPECT_FALSE(alle[0]->hasBemerkningtekst2());
            }},
        // The outcome first, the system number second.
        {14, "gemKontrolUdfald", "[" + kUdfald + ",5001]", "{}",
            [](TStub &S) { S.gemKontrolUdfald(Make<KontrolUdfaldState>(kUdfald), 5001); }},
        {15, "udforKontroller", R"(["FI",1234,5])", "{}",
            [](TStub &S) { S.udforKontroller(QStringLiteral("FI"), 1234, 5); }},
    };
}

// These operations take the system number first and the outcome second, the reverse of slot 14.
// Slots 16 to 18 return the outcome and slot 19 returns nothing. Slot 20 has no arguments, so its
// row holds std::nullopt in place of an args text.
std::vector<stubtest::TOperationCase<TStub>> AcceptCases()
{
    return {
        {16, "accepterKontroludfald", "[5001," + kUdfald + "," + kOut + "," + kOut + "]",
            R"({"returnOutparameters":[)" + List() + R"(,false],"returnValue":)" + kUdfald + "}",
            [](TStub &S) {
                generel::InvalidStateStates spoergsmaal;
                // Starts as true so that the false in the answer is seen to be written; starting
                // from false, the check below would pass even if the stub never set it.
                bool accepteret = true;
                EXPECT_EQ(
                    Text(S.accepterKontroludfald(5001, Make<KontrolUdfaldState>(kUdfald), spoergsmaal, accepteret)),
                    kUdfald);
                EXPECT_TRUE(spoergsmaal.isEmpty());
                EXPECT_FALSE(accepteret);
            }},
        // The reply code stands after the out parameter; the list is element 0 of the out parameters.
        {17, "ophaevAcceptAfKontroludfald", "[5001," + kUdfald + "," + kOut + ",0]",
            R"({"returnOutparameters":[)" + List(kInvalidState) + R"(],"returnValue":)" + kUdfald + "}",
            [](TStub &S) {
                generel::InvalidStateStates spoergsmaal;
                EXPECT_EQ(Text(S.ophaevAcceptAfKontroludfald(5001, Make<KontrolUdfaldState>(kUdfald), spoergsmaal, 0)),
                    kUdfald);
                // Stops the lambda before item 0 is indexed when the list did not arrive.
                ASSERT_EQ(spoergsmaal.size(), 1);
                EXPECT_EQ(spoergsmaal[0]->errorCode(), 1202011);
                // The wire calls this member errorTexts while the client reads it through
                // additionalText; the order of the texts is kept.
                EXPECT_EQ(spoergsmaal[0]->additionalText(), QStringList({"a", "b", "c"}));
                // The wrapped {"value":2} arrives as an enumeration, so it is cast to int to
                // compare it with the number on the wire.
                EXPECT_EQ(int(spoergsmaal[0]->errorOfType()), 2);
            }},
        {18, "flytAcceptAfKontroludfald", "[5001," + kUdfald + "]", R"({"returnValue":)" + kUdfald + "}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.flytAcceptAfKontroludfald(5001, Make<KontrolUdfaldState>(kUdfald))), kUdfald);
            }},
        {19, "sletAccepteretKontroludfald", "[5001," + kUdfald + "]", "{}",
            [](TStub &S) { S.sletAccepteretKontroludfald(5001, Make<KontrolUdfaldState>(kUdfald)); }},
        {20, "clearCacheKontroludfald", std::nullopt, "{}", [](TStub &S) { S.clearCacheKontroludfald(); }},
    };
}

// Slots 21 and 28 answer with empty sequences, which must read as empty lists and not as failures;
// slot 27 carries an item.
std::vector<stubtest::TOperationCase<TStub>> KopiOgOpsamlingCases()
{
    return {
        {21, "hentKontrolKopiList", "[0]", R"({"returnValue":)" + List() + "}",
            [](TStub &S) { EXPECT_TRUE(S.hentKontrolKopiList(0).isEmpty()); }},
        {22, "sletKontrolKopi", "[" + kKopi + "]", "{}",
            [](TStub &S) { S.sletKontrolKopi(Make<KontrolKopiState>(kKopi)); }},
        {23, "gemKontrolKopi", "[1," + Replaced(kKopi, "cø1", "[NEW]c") + "]", R"({"returnValue":)" + kKopi + "}",
            [](TStub &S) {
                // The copy goes out with the id "[NEW]c" and the answer holds "cø1". Since the two
                // differ, the comparison proves that the result is taken from the answer and is
                // not the argument handed back.
                EXPECT_EQ(Text(S.gemKontrolKopi(1, Make<KontrolKopiState>(Replaced(kKopi, "cø1", "[NEW]c")))), kKopi);
            }},
        {26, "validerKontrolKopierFormelled", "[" + kKopierFormelled + "]", "{}",
            [](TStub &S) { S.validerKontrolKopierFormelled(Make<KontrolKopierFormelledState>(kKopierFormelled)); }},
        {27, "udfoerKontoopsamling", "[101,5001]", R"({"returnValue":)" + List(kKontoopsamling) + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.udfoerKontoopsamling(101, 5001)), Items(kKontoopsamling)); }},
        // The two periods in argument order.
        {28, "udfoerKontoopsamlingPeriode", "[101,5001," + kPeriode + "," + Replaced(kPeriode, "pø", "p2") + "]",
            R"({"returnValue":)" + List() + "}",
            [](TStub &S) {
                // The periods are alike except for their ids, "pø" and "p2", so exchanging them
                // would change the request text and fail the case.
                EXPECT_TRUE(S.udfoerKontoopsamlingPeriode(101, 5001, Make<generel::PeriodeState>(kPeriode),
                                 Make<generel::PeriodeState>(Replaced(kPeriode, "pø", "p2")))
                                .isEmpty());
            }},
    };
}

// Makes every call in the five tables, then checks that together they leave no slot out: 6 + 6 + 6
// + 5 + 6 cases for the 29 slots 0 to 28.
TEST_F(KontrolStubTest, EveryOperation)
{
    Run(OplysningCases());
    Run(DefinitionCases());
    Run(UdfaldCases());
    Run(AcceptCases());
    Run(KopiOgOpsamlingCases());
    // Takes all tables in one call because no single table covers the interface. A new table has
    // to be added both to the Run calls above and to this list; with only the latter, its slots
    // would count as covered without being called.
    stubtest::ExpectEverySlotCovered<TStub>(
        {OplysningCases(), DefinitionCases(), UdfaldCases(), AcceptCases(), KopiOgOpsamlingCases()});
}

TEST_F(KontrolStubTest, ARecordBuiltForSendingCarriesTheEmptyMembersTheClientDoesNotKeep)
{
    EXPECT_EQ(Text(std::make_shared<TKontrolUdfaldState>()),
        R"({"id":"","kontrolnr":0,"kontonrGrund":0,"kontonrSpec":0,"kontonrProd":0,"kontonrSted":0,)"
        R"("kontonrVKode":0,"kontonrPKode":0,"kontrolstatus":"\u0000","bemerkning":false,"kontroludfaldtekst1":"",)"
        R"("kontroludfaldtekst2":"","udfaldstekst1":"","granse1":0,"udfaldstekst2":"","granse2":0,)"
        R"("udfaldstekst3":"","granse3":0,"bemerkningtekst1":"","bemerkningtekst2":"","moms":false,"skat":false,)"
        R"("drift":false,"likv":false,"udfaldsnr":0,"utyp":"","ajourini":"","ajourdato":0,"kodebem":"\u0000",)"
        R"("hasBemerkningtekst1":false,"hasBemerkningtekst2":false})");
}

// An acceptance answer without the outcome would otherwise read as an empty outcome, and the facade would
// take that empty id into the outcome the user works on.
TEST_F(KontrolStubTest, AnAcceptanceAnswerWithoutTheOutcomeFails)
{
    // Each answer lacks returnValue but is otherwise well formed, so the missing outcome alone
    // must cause the failure. The bare "{}" of the move is the same answer that slot 19 accepts,
    // because that operation has no result to read.
    const std::vector<stubtest::TReadCase<TStub>> cases = {
        {"accept", R"({"returnOutparameters":[[0,[]],true]})",
            [](TStub &S) {
                generel::InvalidStateStates spoergsmaal;
                bool accepteret = false;
                EXPECT_THROW(S.accepterKontroludfald(5001, Make<KontrolUdfaldState>(kUdfald), spoergsmaal, accepteret),
                    EWireError);
                // The answer said true, yet the caller's variable keeps its false: out parameters
                // must not be set when the call fails.
                EXPECT_FALSE(accepteret);
            }},
        {"withdraw", R"({"returnOutparameters":[[0,[)" + kInvalidState + "]]]}",
            [](TStub &S) {
                generel::InvalidStateStates spoergsmaal;
                EXPECT_THROW(S.ophaevAcceptAfKontroludfald(5001, Make<KontrolUdfaldState>(kUdfald), spoergsmaal, 64),
                    EWireError);
                // The answer did carry a question, but a failed call must not leave it in the
                // caller's list.
                EXPECT_TRUE(spoergsmaal.isEmpty());
            }},
        {"move", "{}",
            [](TStub &S) {
                EXPECT_THROW(S.flytAcceptAfKontroludfald(5001, Make<KontrolUdfaldState>(kUdfald)), EWireError);
            }},
    };
    // Goes through RunFailures instead of Run, as these rows have no slot and no golden request,
    // just a label, an answer and a reading.
    RunFailures(cases);
}

TEST_F(KontrolStubTest, LogLinesOfACall)
{
    // The answer has to be in place before the call, which uses it up as its reply.
    Answer("{}");
    FStub.clearCacheKontroludfald();
    // The expected request text is taken from what the exchange received, so this checks the
    // layout of the log and not the request itself. Requests[0] is right because this test makes a
    // single call.
    EXPECT_EQ(LogText(),
        QStringLiteral("\r\n-> prep call KontrolFacade.clearCacheKontroludfald\r\n -> ")
            + QString::fromStdString(FExchange.Requests[0]) + QStringLiteral("\r\n <- {}\r\n"));
}

} // namespace KontrolStubTest
