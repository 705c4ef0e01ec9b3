// The price-groups stub against golden requests and answers: per operation, in its slot, the exact request
// text and what is read back from a canned answer; the five values with all their keys, a new value with
// every key present, and the answers that read as empty or fail the call.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_c.h"

namespace PrisgruppeStubTest {

using namespace prisgruppe;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TPrisgruppeFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// 8-bit texts carry "ø", which the code page keeps; talKode3 a twelve-digit whole number, sats2 the empty value.
const std::string kPrisgruppe
    = R"({"id":"P100:4:5001:20250101","prisgruppeNummer":100,"fraDato":20250101,"tilDato":99991231,"aktiv":"A",)"
      R"("prisgruppeTekst":"Maskiner ø","sats1":25.5,"sats2":-1E125,"sats3":0,"sats4":1.25,"antalEnheder":1.5,)"
      R"("janejKode":"J","talKode1":12,"talKode2":-2147483647,"talKode3":123456789012,"diverse1":"Div",)"
      R"("prisgruppeNummerNiv":"L","fraDatoNiv":"L","tilDatoNiv":"L","aktivNiv":"L","prisgruppeTekstNiv":"L",)"
      R"("sats1Niv":"E","sats2Niv":" ","sats3Niv":"L","sats4Niv":"K","antalEnhederNiv":"L","janejKodeNiv":"*",)"
      R"("talKode1Niv":"L","talKode2Niv":" ","talKode3Niv":"L","diverse1Niv":"L","prisgruppeNiv":"E",)"
      R"("ajourfoertDato":20250106,"ajourfoertInitialer":"DEMO"})";
// The version the canned answers give back. One key differs from the text above, janejKodeNiv "E"
// for "*", so a test that expects this text cannot pass on an echo of the value sent. It is built
// at start-up from the string above and must stay below it, since globals of one source file are
// initialized in their order of definition.
const std::string kGemt = Replaced(kPrisgruppe, R"("janejKodeNiv":"*")", R"("janejKodeNiv":"E")");
// The values include cases that are easily confused: -1 and 0 as numbers, a space and a letter as
// one-character texts. The same text is round-trip value, request argument of saveKontering and
// answer of listKonteringer, so a change here reaches all three.
const std::string kKontering
    = R"({"id":"K641001001:-1:-1:20250101","konto":641001,"kontoTekst":"Traktor","fraDato":20250101,)"
      R"("tilDato":99991231,"prisgruppeNummer":10,"prisgruppeTekst":"Maskiner ø","iBrug":"A","visKode":"J",)"
      R"("danType":" ","formel":1,"konto1":641001,"konto2":-1,"fraGrundlag1":641001,"tilGrundlag1":641001,)"
      R"("fraGrundlag2":0,"tilGrundlag2":0,"fraDatoNiv":"L","tilDatoNiv":"L","prisgruppeNummerNiv":"L",)"
      R"("iBrugNiv":"L","visKodeNiv":"L","danTypeNiv":"L","konto1Niv":"L","konto2Niv":"*","fraGrundlag1Niv":"L",)"
      R"("tilGrundlag1Niv":"L","fraGrundlag2Niv":" ","tilGrundlag2Niv":" ","konteringNiv":"L",)"
      R"("ajourfoertDato":20250106,"ajourfoertInitialer":"ADMIN"})";
// Differs from the text sent in konto2Niv, "L" for "*", so that what saveKontering returns can be
// told from its argument.
const std::string kGemtKontering = Replaced(kKontering, R"("konto2Niv":"*")", R"("konto2Niv":"L")");
// Headings without text stay in the object as "" and are not left out, which keeps the number of
// keys at nineteen.
const std::string kPrisgruppeOverskrift
    = R"({"id":"PO1:100","sats1Linie1":"Afskr. pct.","sats1Linie2":"Sats 1","sats2Linie1":"Talværdi 2",)"
      R"("sats2Linie2":"Sats 2","sats3Linie1":"","sats3Linie2":"","sats4Linie1":"Talværdi 4","sats4Linie2":"Sats 4",)"
      R"("jaNejLinie1":"Kode","jaNejLinie2":"J/N","talKode1Linie1":"Talkode 1","talKode1Linie2":"",)"
      R"("talKode2Linie1":"Talkode 2","talKode2Linie2":"","talKode3Linie1":"Talkode 3","talKode3Linie2":"",)"
      R"("diverse1Linie1":"Diverse","diverse1Linie2":"ø"})";
const std::string kKonteringOverskrift
    = R"({"id":"KO1:641001","konto1Linie1":"Afskrivning","konto1Linie2":"Konto 1","konto2Linie1":"Saldo",)"
      R"("konto2Linie2":"Konto 2","grundlagFra1Linie1":"Grundlag 1","grundlagFra1Linie2":"Fra",)"
      R"("grundlagTil1Linie1":"","grundlagTil1Linie2":"Til","grundlagFra2Linie1":"Grundlag 2",)"
      R"("grundlagFra2Linie2":"Fra","grundlagTil2Linie1":"","grundlagTil2Linie2":"Til"})";
// Two entries in each sequence, so that order and separators show. The second interval begins at
// 6410, which ValuesReadByKey picks out by index 1.
const std::string kFormel
    = R"({"id":"F1","formelnummer":1,"beskrivelse":["Formel 1: Saldoafskrivning","Sats 1 er procenten ø"],)"
      R"("kontointervaller":[{"kontoGrundKontoFra":3410,"kontoSpecifikationFra":0,"kontoGrundKontoTil":3410,)"
      R"("kontoSpecifikationTil":99},{"kontoGrundKontoFra":6410,"kontoSpecifikationFra":0,)"
      R"("kontoGrundKontoTil":6410,"kontoSpecifikationTil":99}]})";
// visMuligeFormler gets this right after kFormel in one answer, so entries carried over from one
// formula to the next would show.
const std::string kFormelTom = R"({"id":"F7","formelnummer":7,"beskrivelse":[],"kontointervaller":[]})";

TEST(PrisgruppeStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Trip is handed over as a function pointer, one instance per type, with the type's golden
    // text. These texts recur in the expected requests and answers below, so a failure here can
    // explain one in EveryOperation.
    ExpectStructuresSurviveTheWire({
        {"PrisgruppeState", &Trip<PrisgruppeState>, kPrisgruppe},
        {"KonteringState", &Trip<KonteringState>, kKontering},
        {"PrisgruppeOverskriftState", &Trip<PrisgruppeOverskriftState>, kPrisgruppeOverskrift},
        {"KonteringOverskriftState", &Trip<KonteringOverskriftState>, kKonteringOverskrift},
        {"MuligeFormlerState", &Trip<MuligeFormlerState>, kFormel},
    });
}

// A new value writes every member: texts empty, numbers 0 and each character as a one-character text
// holding U+0000; a formula's two sequences as empty arrays.
TEST(PrisgruppeStructures, NewValuesSendEveryMemberEmpty)
{
    // One row per type: the text of a new value, the number of keys it must have and the name of
    // one character key to look at. That name differs between the rows and so also serves as the
    // trace that tells which one failed.
    struct TCount
    {
        std::string Json;
        std::size_t Members;
        const char *Character;
    };
    // The counts include id: 34 keys as in kPrisgruppe and 32 as in kKontering. A member added to
    // either type has to be counted here and given its key in the golden text.
    for (const TCount &c : {TCount{Text(std::make_shared<TPrisgruppeState>()), 34, "prisgruppeNummerNiv"},
             TCount{Text(std::make_shared<TKonteringState>()), 32, "konteringNiv"}}) {
        SCOPED_TRACE(c.Character);
        // The object is moved out of the temporary parse result; a reference to it would dangle
        // after this line. Looking keys up in the parsed object leaves their order out of this
        // check.
        const boost::json::object value = boost::json::parse(c.Json).as_object();
        EXPECT_EQ(value.size(), c.Members);
        // at() throws on a missing key, so these lines check presence as well as value. The three
        // keys spelled out here occur in both types.
        EXPECT_EQ(value.at("id").as_string(), "");
        // as_int64() accepts an integer: 0 passes, while 0.0 would parse as a double and fail.
        EXPECT_EQ(value.at("fraDato").as_int64(), 0);
        EXPECT_EQ(value.at("prisgruppeTekst").as_string(), "");
        // The expected string is built by length, one character of code 0. The literal "\0" would
        // become an empty std::string, and the check would ask for an empty text instead.
        EXPECT_EQ(value.at(c.Character).as_string(), std::string(1, '\0'));
    }
    // This type has no character members, so the whole text is compared, key order included.
    EXPECT_EQ(Text(std::make_shared<TMuligeFormlerState>()),
        R"({"id":"","formelnummer":0,"beskrivelse":[],"kontointervaller":[]})");
    // sats1 to sats4, jaNej, talKode1 to talKode3 and diverse1 with two lines each, and id: 9 * 2
    // + 1 = 19.
    EXPECT_EQ(boost::json::parse(Text(std::make_shared<TPrisgruppeOverskriftState>())).as_object().size(), 19u);
    // Six headings of two lines and id: 6 * 2 + 1 = 13.
    EXPECT_EQ(boost::json::parse(Text(std::make_shared<TKonteringOverskriftState>())).as_object().size(), 13u);
}

TEST(PrisgruppeStructures, ValuesReadByKey)
{
    // talKode3 keeps twelve digits: a double, not a 32-bit integer.
    EXPECT_EQ(Make<PrisgruppeState>(kPrisgruppe)->talKode3(), 123456789012.0);
    // A missing key reads empty, the others are still read.
    const PrisgruppeState uden = Make<PrisgruppeState>(Replaced(kPrisgruppe, R"("prisgruppeTekst":"Maskiner ø",)", ""));
    EXPECT_TRUE(uden->prisgruppeTekst().isEmpty());
    // sats4 stands after the removed key, so this shows that the gap neither stops nor shifts the
    // reading.
    EXPECT_EQ(uden->sats4(), 1.25);
    // A character takes the first character of its text; an absent one reads as U+0000.
    EXPECT_EQ(Make<KonteringState>(Replaced(kKontering, R"("iBrug":"A")", R"("iBrug":"AP")"))->iBrug(), QChar(u'A'));
    // isNull() is true for U+0000 alone; a missing character read as a space would fail here.
    EXPECT_TRUE(Make<KonteringState>(Replaced(kKontering, R"("visKode":"J",)", ""))->visKode().isNull());
    // A formula without guidance and intervals reads two empty sequences.
    const MuligeFormlerState tom = Make<MuligeFormlerState>(R"({"id":"F7","formelnummer":7})");
    // Here the keys are absent, while kFormelTom has them with []; both forms mean an empty
    // sequence.
    EXPECT_TRUE(tom->beskrivelse().isEmpty());
    EXPECT_TRUE(tom->kontointervaller().isEmpty());
    const MuligeFormlerState formel = Make<MuligeFormlerState>(kFormel);
    // ASSERT, since the next line indexes the second element and must not run on a shorter
    // sequence.
    ASSERT_EQ(formel->kontointervaller().size(), 2);
    EXPECT_EQ(formel->kontointervaller()[1]->kontoGrundKontoFra(), 6410);
    EXPECT_EQ(formel->beskrivelse().size(), 2);
}

// What a request carries in the place of an output parameter: a wrapper around null instead of the
// list. The list itself comes back in returnOutparameters.
const std::string kVN = R"({"value":null})";
// Two objections of different form: the first has its kind as the text "1" and no errorTexts, the
// second has the number 0 and one text. The outer pair is how a list stands in an answer, with the
// elements at index 1.
const std::string kFejl = R"([0,[{"cName":"PrisgruppeState","objectID":"[NEW]1","propertyName":"tilDato",)"
                          R"("errorCode":1030001,"errorText":"Gyldighedsperioden slutter før den begynder.",)"
                          R"("errorTexts":[],"errorOfType":{"value":"1"}},{"cName":"PrisgruppeState",)"
                          R"("objectID":"[NEW]1","propertyName":"prisgruppeNummer","errorCode":1030002,)"
                          R"("errorText":"Prisgruppen findes ikke.","errorTexts":["a"],"errorOfType":{"value":0}}]])";

// Built anew from the golden text on each call, so no case sees a value that another has changed.
PrisgruppeState Prisgruppe()
{
    return Make<PrisgruppeState>(kPrisgruppe);
}
KonteringState Kontering()
{
    return Make<KonteringState>(kKontering);
}

// A row is the slot, the operation name, the expected argument text, the canned answer and the
// call, which also checks what it reads. This table holds slots 0, 1 and 5 to 8; KonteringCases
// has the rest of 0 to 14.
std::vector<TCase> PrisgruppeCases()
{
    return {
        {0, "listPrisgrupper", "[5001,4,20251231,99,85,true]", List(kPrisgruppe + "," + kGemt),
            [](TStub &S) {
                // Comparing the joined text checks the number and the order of the elements; the
                // two differ in one key, so a swap would show.
                EXPECT_EQ(
                    Text(S.listPrisgrupper(5001, 4, 20251231, 99, 85, true)), "[" + kPrisgruppe + "," + kGemt + "]");
            }},
        // JSON null in an answer reads as an empty value.
        {0, "listPrisgrupper", "[-1,-1,20251231,0,85,true]",
            List(Replaced(Replaced(kPrisgruppe, R"("sats1":25.5)", R"("sats1":null)"), R"("diverse1":"Div")",
                R"("diverse1":null)")),
            [](TStub &S) {
                const PrisgruppeStateArray side = S.listPrisgrupper(-1, -1, 20251231, 0, 85, true);
                // ASSERT_EQ returns from this lambda, which keeps side[0] below from running on an
                // empty list.
                ASSERT_EQ(side.size(), 1);
                EXPECT_EQ(side[0]->sats1(), 0.0);
                EXPECT_TRUE(side[0]->diverse1().isEmpty());
                // The null of sats1 must not spread: a member that had its number keeps it.
                EXPECT_EQ(side[0]->sats4(), 1.25);
            }},
        {0, "listPrisgrupper", "[-1,-1,20251231,101,40,false]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listPrisgrupper(-1, -1, 20251231, 101, 40, false).isEmpty()); }},
        // The objections come first, then the saved version, which is read also with objections.
        {1, "savePrisgruppe", "[5001,4,20251231," + kPrisgruppe + "," + kVN + "]",
            R"({"returnValue":)" + kGemt + R"(,"returnOutparameters":[)" + kFejl + "]}",
            [](TStub &S) {
                // Starts empty, so the two entries counted below can only come from the answer.
                generel::InvalidStateStates fejl;
                // Objections are data for the caller, not an exception: the call returns normally
                // and gives both.
                EXPECT_EQ(Text(S.savePrisgruppe(5001, 4, 20251231, Prisgruppe(), fejl)), kGemt);
                ASSERT_EQ(fejl.size(), 2);
                EXPECT_EQ(fejl[0]->propertyName(), QStringLiteral("tilDato"));
                EXPECT_EQ(int(fejl[0]->errorOfType()), 1);
                // additionalText() is filled from the key errorTexts; the two names differ.
                EXPECT_EQ(fejl[1]->additionalText(), QStringList({QStringLiteral("a")}));
            }},
        {5, "stopPrisgruppe", "[" + kPrisgruppe + ",20251231]", Value(kGemt),
            [](TStub &S) { EXPECT_EQ(Text(S.stopPrisgruppe(Prisgruppe(), 20251231)), kGemt); }},
        // Without a result, any accepted answer will do.
        {6, "sletPrisgruppe", "[100]", "{}", [](TStub &S) { S.sletPrisgruppe(100); }},
        {6, "sletPrisgruppe", "[100]", R"({"returnValue":"x"})", [](TStub &S) { S.sletPrisgruppe(100); }},
        {7, "hentPrisgruppeOverskrift", "[0,100]", Value(kPrisgruppeOverskrift),
            [](TStub &S) { EXPECT_EQ(Text(S.hentPrisgruppeOverskrift(0, 100)), kPrisgruppeOverskrift); }},
        {8, "sletPrisgruppeVersion", "[5001,4,100,20251231]", Value(Text(std::make_shared<TPrisgruppeState>())),
            [](TStub &S) { EXPECT_TRUE(S.sletPrisgruppeVersion(5001, 4, 100, 20251231)->id().isEmpty()); }},
    };
}

// Slots 2 to 4 and 9 to 14. The rows answered with "{}" look at no result, so the request text is
// what they check.
std::vector<TCase> KonteringCases()
{
    return {
        {2, "listKonteringer", "[-1,-1,20251231,true,641000,0,85,true]", List(kKontering),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listKonteringer(-1, -1, 20251231, true, 641000, 0, 85, true)), "[" + kKontering + "]");
            }},
        {3, "saveKontering", "[-1,-1,20251231," + kKontering + "," + kVN + "]",
            R"({"returnValue":)" + kGemtKontering + R"(,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.saveKontering(-1, -1, 20251231, Kontering(), fejl)), kGemtKontering);
                // The answer holds the empty list [0,[]]. It has to be there even when there is
                // nothing to object to, as an answer without the list fails the call.
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {4, "stopKontering", "[6410,1,3,1,20250101,20251231]", "{}",
            [](TStub &S) { S.stopKontering(6410, 1, 3, 1, 20250101, 20251231); }},
        {9, "sletKonteringVersion", "[5001,4,6410,1,1,20251231]", Value(kGemtKontering),
            [](TStub &S) { EXPECT_EQ(Text(S.sletKonteringVersion(5001, 4, 6410, 1, 1, 20251231)), kGemtKontering); }},
        {10, "hentKonteringOverskrift", "[1,641001]", Value(kKonteringOverskrift),
            [](TStub &S) { EXPECT_EQ(Text(S.hentKonteringOverskrift(1, 641001)), kKonteringOverskrift); }},
        // All formulas: the account 0, 0 and each kind of guidance as an enumeration.
        {11, "visMuligeFormler", R"([true,0,0,20251231,{"value":0}])", List(kFormel + "," + kFormelTom),
            [](TStub &S) {
                // FORMEL goes as {"value":0}; the rows below pin KONTERING to 1 and PRISGRUPPE to
                // 2. A changed enumerator value would change the requests.
                EXPECT_EQ(Text(S.visMuligeFormler(true, 0, 0, 20251231, Vejledning::FORMEL)),
                    "[" + kFormel + "," + kFormelTom + "]");
            }},
        {11, "visMuligeFormler", R"([true,0,0,20251231,{"value":1}])", List(""),
            [](TStub &S) { EXPECT_TRUE(S.visMuligeFormler(true, 0, 0, 20251231, Vejledning::KONTERING).isEmpty()); }},
        {11, "visMuligeFormler", R"([true,0,0,20251231,{"value":2}])", List(kFormelTom),
            [](TStub &S) { EXPECT_EQ(S.visMuligeFormler(true, 0, 0, 20251231, Vejledning::PRISGRUPPE).size(), 1); }},
        {11, "visMuligeFormler", R"([false,6410,1,20251231,{"value":2}])", List(kFormel),
            [](TStub &S) {
                // The counterpart of the rows above: the flag is false, and 6410 and 1 stand in
                // place of 0 and 0.
                EXPECT_EQ(S.visMuligeFormler(false, 6410, 1, 20251231, Vejledning::PRISGRUPPE).size(), 1);
            }},
        {12, "sletKontering", "[6410,1,4,1]", "{}", [](TStub &S) { S.sletKontering(6410, 1, 4, 1); }},
        {13, "findesFlereKonteringerKontogrund", "[1234]", Value("true"),
            [](TStub &S) { EXPECT_TRUE(S.findesFlereKonteringerKontogrund(1234)); }},
        {13, "findesFlereKonteringerKontogrund", "[1234]", Value("false"),
            [](TStub &S) { EXPECT_FALSE(S.findesFlereKonteringerKontogrund(1234)); }},
        {14, "sletKonteringGrundkonto", "[6410]", "{}", [](TStub &S) { S.sletKonteringGrundkonto(6410); }},
    };
}

class PrisgruppeStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(PrisgruppeStubTest, EveryOperation)
{
    Run(PrisgruppeCases());
    Run(KonteringCases());
}

// A plain TEST under a suite name of its own, because googletest does not let TEST and TEST_F
// share one.
TEST(PrisgruppeStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(PrisgruppeFacade::WireInterface.Name, "dk.kov.q27.prisgruppe.PrisgruppeFacade");
    // Slots 0 to 14. A new operation breaks this line and needs its row in one of the two tables.
    EXPECT_EQ(PrisgruppeFacade::WireInterface.OperationCount, 15u);
    // Takes both tables together, as neither covers the slots alone.
    stubtest::ExpectEverySlotCovered<TStub>({PrisgruppeCases(), KonteringCases()});
}

TEST_F(PrisgruppeStubTest, MalformedAnswersFailAndAreReported)
{
    const std::vector<TRead> cases = {
        {"list of one element", R"({"returnValue":[0]})",
            [](TStub &S) { EXPECT_ANY_THROW(S.listPrisgrupper(-1, -1, 0, 0, 85, true)); }},
        {"list without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.listKonteringer(-1, -1, 0, true, 0, 0, 85, true)); }},
        {"objections missing", Value(kGemt),
            [](TStub &S) {
                // The answer has a good result and the call still fails: a save whose objection
                // list is missing must not look like one without objections.
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.savePrisgruppe(-1, -1, 0, Prisgruppe(), fejl));
            }},
        {"objection without its kind",
            R"({"returnValue":)" + kGemt + R"(,"returnOutparameters":[)"
                + Replaced(kFejl, R"(,"errorOfType":{"value":"1"})", "") + "]}",
            [](TStub &S) {
                // The text removed belongs to the first objection; the second, with {"value":0},
                // stays whole. One unreadable entry is enough to fail the call.
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.savePrisgruppe(-1, -1, 0, Prisgruppe(), fejl));
            }},
        {"objection kind no number",
            R"({"returnValue":)" + kGemtKontering + R"(,"returnOutparameters":[)"
                + Replaced(kFejl, R"({"value":"1"})", R"({"value":"en"})") + "]}",
            [](TStub &S) {
                // A kind may come as a text if that text is a number: "1" is read in the
                // savePrisgruppe case, "en" is not.
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.saveKontering(-1, -1, 0, Kontering(), fejl));
            }},
        {"price group with text for a number", Value(Replaced(kGemt, R"("sats1":25.5)", R"("sats1":"en")")),
            [](TStub &S) { EXPECT_ANY_THROW(S.stopPrisgruppe(Prisgruppe(), 0)); }},
        {"formula intervals no objects",
            List(Replaced(kFormel, R"([{"kontoGrundKontoFra")", R"([1,{"kontoGrundKontoFra")")),
            [](TStub &S) { EXPECT_ANY_THROW(S.visMuligeFormler(true, 0, 0, 0, Vejledning::FORMEL)); }},
    };
    RunFailures(cases);
}

} // namespace PrisgruppeStubTest
