// The supplementary-information stub against golden requests and answers: a save or delete sends its pass
// before the two values (0 checks, 64 carries out), errors and questions come back as two lists, a
// consequence check hands back three items, and the run logs and national items go as plain arrays.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_c.h"

namespace SupplerendeoplysningerStubTest {

using namespace supplerendeoplysninger;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::Make;
using stubtest::Text;
using TStub = TSupplerendeOplysningerFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// The request parameters that the item operations send. Adjacent raw literals join into one text,
// so each break falls between two pieces with nothing added. Enumerated members such as niveau
// travel as {"value":n}, dates as plain integers like 20250101.
const std::string kParam = R"({"id":"p1","datoPrimo":20250101,"datoUltimo":20251231,"dialogBetegnelse":{"value":9},)"
                           R"("kredsNummer":4,"niveau":{"value":2},"sted":0,"systemNummer":5001,"visAlle":false,)"
                           R"("sorterJfDatatilknyt":false,"opgorelseUndertype":"FI"})";
// The 8-bit texts carry "ø".
const std::string kOpl
    = R"({"id":"sø1","boolskOplysning":false,"datoOplysning":0,"datoSlut":0,"datoStart":20250101,)"
      R"("numeriskOplysning":1234.5,"oplysningNiv":{"value":2},"oplysningLaast":false,"oplysningsType":{"value":8},)"
      R"("isOplTilgaengelig":true,"periodeSpecifik":true,"produktionsGren":0,"sted":0,"referenceNummer":100200,)"
      R"("refGrpNr":0,"sorteringsGruppe":7,"tekst":"Jordkøb","tekstNiv":{"value":2},"tekstLaast":false,)"
      R"("ajourfoertDato":20250702,"ajourfoertInitialer":"ABC","referenceLbnr":0,"billedKode":"FI"})";
// The three items differ in their id alone: "s0" here, "sø1" in kOpl, "s2" in kEfter. When one
// answer holds several of them, a mix-up of their places shows as a wrong id. They are cut from
// kOpl, so kOpl must stay defined above them, since constants of one file are initialised from top
// to bottom.
const std::string kFoer = stubtest::Replaced(kOpl, R"("id":"sø1")", R"("id":"s0")");
const std::string kEfter = stubtest::Replaced(kOpl, R"("id":"sø1")", R"("id":"s2")");
// No such item: the server's value with an empty id.
const std::string kIngen = stubtest::Replaced(kOpl, R"("id":"sø1")", R"("id":"")");
// One entry of an error or question list. ExpectCodes looks at errorCode alone, so that number is
// what tells entries apart. The "å" in its text makes the entry carry a letter outside ASCII as
// well.
const std::string kFejl = R"({"cName":"dk.kov.q27.supplerendeoplysninger.server.SupplerendeOplysningState",)"
                          R"("objectID":"sø1","propertyName":"","errorCode":1110030,"errorText":"Oplysningen er låst",)"
                          R"("errorTexts":[],"errorOfType":{"value":0}})";
// Same entry with another code, 1110031 for 1110030. If a call filled its error list from the
// question list, the codes would no longer match.
const std::string kSpoergsmaal = stubtest::Replaced(kFejl, "1110030", "1110031");
// A run log as hentLandslog hands it back and gemLandslog sends it. The reading case compares the
// whole text, so member order and number format count, not just the values.
const std::string kLog = R"({"id":"l1","ajourfoertDato":20250102,"ajourfoertInitialer":"LA","anvendt":true,)"
                         R"("hvisProcedure":2,"koerselsdato":20250301,"refNr":100200,"skatDriftKode":"S",)"
                         R"("sumPrProdgren":false,"sumPrSted":true,"aarFra":2024,"aarTil":2025,"refTekst":"Salg"})";
// One line of a run log. It is used twice in a single answer to show that a list of two comes back
// as two, and once inside the array that gemLandslog sends.
const std::string kLinie = R"({"id":"ll1","feltnavn":"BEL","felttype":"SUP","filtertal":"-","fra":1000,"fraSpec":0,)"
                           R"("hvisSaa":"S","lbnr":3,"personkode":"","til":1999,"tilSpec":99,"vendfortegn":"V",)"
                           R"("virksomhedkode":"2"})";
const std::string kLand
    = R"({"id":"n1","billedKode":"FI","referenceNummer":100200,"referenceTekst":"Salg","indhold":-1,)"
      R"("datoKode":"P","gyldighedFraDato":20250101,"gyldighedTilDato":-1,"sted":-2147483647,)"
      R"("produktionsgren":-2147483647,"ajourfoertDato":0,"ajourfoertInitialer":"","tekstType":"\u0000",)"
      R"("sorteringsGruppeLand":0,"laasIndberetningLand":"J","tomRaekke":false,"indholdAflusningsKode":2,)"
      R"("indholdDecimalKode":0})";
// A master record, used as request and as answer. It mixes empty texts ("") with one-blank values
// (" "), and since listMaster and saveMaster compare the whole text, a blank that came back as an
// empty text would fail them.
const std::string kMaster
    = R"({"id":"m1","referenceNummer":100200,"billedKodeEjd":"FI","billedKodeKrs":"","billedKodeLand":"",)"
      R"("datoKode":"P","referenceTekst":"Salg","tekstType":"V","gemKode":"J","aflusningsKode":1,)"
      R"("maxVaerdi":-2147483647,"maxVaerdiIndtastet":" ","minVaerdi":-2147483647,"minVaerdiIndtastet":" ",)"
      R"("decimalAntal":2,"decimalAntalIndtastet":"J","arkiveringsKode":0,"arkiveringsKodeIndtastet":" ",)"
      R"("sorteringsGruppeEjd":1,"sorteringsGruppeKrs":0,"sorteringsGruppeLand":0,"laasIndberetningLand":"N",)"
      R"("laasIndberetningKrs":"N","laasIndberetningEjd":"N","parameterKode":" ","sletKode":"N",)"
      R"("kodProdLandbrug":0,"kodProdForretning":0,"ajourfoertDato":20250104,"ajourfoertInitialer":"ØÆ"})";
// Answer to operations that return nothing: both members are there but null, and the call has to
// finish without trying to read a value from either.
const std::string kIgnored = R"({"returnValue":null,"returnOutparameters":null})";
// Placeholder that a request carries for each out parameter. The position still counts as an
// argument, so an operation with four out parameters sends four of these.
const std::string kOut = R"({"value":null})";

// Wraps items, already joined by commas, in the list form used inside answers: a leading 0, then
// the array. Seq("") gives [0,[]], an empty list, which differs from a missing one.
std::string Seq(const std::string &Items)
{
    return "[0,[" + Items + "]]";
}

// Builds the answer of an operation with out parameters. Result must be JSON text itself, so
// "null" stands for no return value. Parameters holds the out values joined by commas, in the
// order the operation declares them. Outs("null", Seq("") + "," + Seq("")) gives
// {"returnValue":null,"returnOutparameters":[[0,[]],[0,[]]]}.
std::string Outs(const std::string &Result, const std::string &Parameters)
{
    return R"({"returnValue":)" + Result + R"(,"returnOutparameters":[)" + Parameters + "]}";
}

// The pass goes first, then the parameters and the item; the two out lists last.
std::string PassArgs(int Pass)
{
    // Save and delete share this because their arguments are the same. PassArgs(64) starts with
    // "[64," and ends with two placeholders, one for the errors and one for the questions.
    return "[" + std::to_string(Pass) + "," + kParam + "," + kOpl + "," + kOut + "," + kOut + "]";
}

// Compares a list with the expected codes, in order. Duplicates count: {1110031, 1110031} asks for
// two entries.
void ExpectCodes(const generel::InvalidStateStates &Errors, const std::vector<int> &Codes)
{
    // A fatal check, so a wrong size leaves this function before the loop can index past the end
    // of Errors. It ends this helper only; the calling test goes on. The casts bridge Qt's signed
    // sizes and the unsigned ones of std::vector.
    ASSERT_EQ(std::size_t(Errors.size()), Codes.size());
    for (std::size_t i = 0; i < Codes.size(); ++i)
        EXPECT_EQ(Errors[qsizetype(i)]->errorCode(), Codes[i]);
}

// Binds the shared test base to this stub, which gives the TEST_F bodies below Run, RunReads and
// RunFailures.
class SupplerendeoplysningerStubTest : public stubtest::TStubTest<TStub>
{ };

// Golden cases for slots 0 to 7. Each holds the slot number, the operation name, the expected
// arguments, the canned answer and the call with its checks. A slot may have several cases: save
// has three, one for each pass with empty lists and one with entries in both. It is a function
// because the run and the coverage test both need the same list, so a case added here reaches
// both.
std::vector<TCase> ItemCases()
{
    // Arguments of both consequence checks: parameters and item, then four placeholders for the
    // error list and the three items. Unlike save and delete, no pass is sent.
    const std::string konsekvensArgs
        = "[" + kParam + "," + kOpl + "," + kOut + "," + kOut + "," + kOut + "," + kOut + "]";
    // The answer when there is nothing to report: no return value, but both lists present and
    // empty.
    const std::string tomme = Outs("null", Seq("") + "," + Seq(""));
    // Makes the call for a given pass, so passes 0 and 64 run the same checks. The inner lambda is
    // stored in the case and runs after this one has returned, so it must hold Pass by value; a
    // reference would dangle.
    const auto save = [](int Pass) {
        return [Pass](TStub &S) {
            generel::InvalidStateStates fejl, spoergsmaal;
            S.saveSupplerendeOplysning(Pass, Make<SupplerendeOplysningerParamState>(kParam),
                Make<SupplerendeOplysningState>(kOpl), fejl, spoergsmaal);
            EXPECT_TRUE(fejl.isEmpty());
            EXPECT_TRUE(spoergsmaal.isEmpty());
        };
    };
    return {
        {0, "listSupplerendeOplysninger", "[" + kParam + "," + kOut + "]", Outs(Seq(kOpl + "," + kEfter), Seq(kFejl)),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The array is compared as plain JSON, "[" items "]", without the leading 0 that
                // Seq puts in the answer. Two items with different ids also fix their order.
                EXPECT_EQ(Text(S.listSupplerendeOplysninger(Make<SupplerendeOplysningerParamState>(kParam), fejl)),
                    "[" + kOpl + "," + kEfter + "]");
                ExpectCodes(fejl, {1110030});
            }},
        {1, "hentSupplerendeOplysning", "[" + kParam + ",100200,12]", Value(kOpl),
            [](TStub &S) {
                // The two numbers travel bare after the parameters, so the request ends in
                // ",100200,12]".
                EXPECT_EQ(
                    Text(S.hentSupplerendeOplysning(Make<SupplerendeOplysningerParamState>(kParam), 100200, 12)), kOpl);
            }},
        // No such item: a new value with an empty id, for the caller to judge.
        {1, "hentSupplerendeOplysning", "[" + kParam + ",7,0]", Value(kIngen),
            [](TStub &S) {
                const SupplerendeOplysningState opl
                    = S.hentSupplerendeOplysning(Make<SupplerendeOplysningerParamState>(kParam), 7, 0);
                // Stops this case before the next line would go through a null pointer. The answer
                // holds an item, so the result must not be null even though its id is empty.
                ASSERT_TRUE(opl);
                EXPECT_TRUE(opl->id().isEmpty());
            }},
        // A save checks with pass 0, then carries out with 64.
        {2, "saveSupplerendeOplysning", PassArgs(0), tomme, save(0)},
        {2, "saveSupplerendeOplysning", PassArgs(64), tomme, save(64)},
        {2, "saveSupplerendeOplysning", PassArgs(0),
            Outs("null", Seq(kFejl) + "," + Seq(kSpoergsmaal + "," + kSpoergsmaal)),
            [](TStub &S) {
                // One error but two questions: if the lists were swapped, the sizes alone would
                // already differ, before a code is compared.
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveSupplerendeOplysning(0, Make<SupplerendeOplysningerParamState>(kParam),
                    Make<SupplerendeOplysningState>(kOpl), fejl, spoergsmaal);
                ExpectCodes(fejl, {1110030});
                ExpectCodes(spoergsmaal, {1110031, 1110031});
            }},
        {3, "checkOpdateringsKonsekvens", konsekvensArgs,
            Outs("true", Seq(kFejl) + "," + kFoer + "," + kOpl + "," + kEfter),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // Three out items of one type, which the compiler cannot tell apart. The answer
                // gives them the ids "s0", "sø1" and "s2", so the three text checks below prove
                // that each variable got the item of its own position.
                SupplerendeOplysningState foer, ny, efter;
                // The returned flag and the out parameters come from the same answer: true arrives
                // together with an error and the three items, and neither hides the other.
                EXPECT_TRUE(S.checkOpdateringsKonsekvens(Make<SupplerendeOplysningerParamState>(kParam),
                    Make<SupplerendeOplysningState>(kOpl), fejl, foer, ny, efter));
                ExpectCodes(fejl, {1110030});
                EXPECT_EQ(Text(foer), kFoer);
                EXPECT_EQ(Text(ny), kOpl);
                EXPECT_EQ(Text(efter), kEfter);
            }},
        {4, "deleteSupplerendeOplysning", PassArgs(0), tomme,
            [](TStub &S) {
                generel::InvalidStateStates fejl, spoergsmaal;
                S.deleteSupplerendeOplysning(0, Make<SupplerendeOplysningerParamState>(kParam),
                    Make<SupplerendeOplysningState>(kOpl), fejl, spoergsmaal);
            }},
        {4, "deleteSupplerendeOplysning", PassArgs(64), Outs("null", Seq("") + "," + Seq(kSpoergsmaal)),
            [](TStub &S) {
                // A question can also come back on pass 64. The error list is empty beside it, so
                // this case has entries in the second list alone.
                generel::InvalidStateStates fejl, spoergsmaal;
                S.deleteSupplerendeOplysning(64, Make<SupplerendeOplysningerParamState>(kParam),
                    Make<SupplerendeOplysningState>(kOpl), fejl, spoergsmaal);
                EXPECT_TRUE(fejl.isEmpty());
                ExpectCodes(spoergsmaal, {1110031});
            }},
        {5, "checkSletningsKonsekvens", konsekvensArgs,
            Outs("false", Seq("") + "," + kIngen + "," + kIngen + "," + kIngen),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                SupplerendeOplysningState foer, slettet, efter;
                EXPECT_FALSE(S.checkSletningsKonsekvens(Make<SupplerendeOplysningerParamState>(kParam),
                    Make<SupplerendeOplysningState>(kOpl), fejl, foer, slettet, efter));
                EXPECT_TRUE(fejl.isEmpty());
                // All three are tested before one is used. With no item to show, the answer sends
                // items with an empty id, not null, and a caller tells "none" by the id. The check
                // is fatal and leaves the lambda.
                ASSERT_TRUE(foer && slettet && efter);
                EXPECT_TRUE(slettet->id().isEmpty());
            }},
        {6, "checkModOpgaveTilstand", "[" + kParam + "," + kOpl + "," + kOut + "]",
            Outs(R"({"value":2})", R"("Opgaven er låst")"),
            [](TStub &S) {
                QString tekst;
                // The result travels as {"value":2} and is compared as a number, so the case does
                // not depend on the name of an enumerator.
                EXPECT_EQ(int(S.checkModOpgaveTilstand(Make<SupplerendeOplysningerParamState>(kParam),
                              Make<SupplerendeOplysningState>(kOpl), tekst)),
                    2);
                // The out parameter is a bare JSON text here, not a list. The "å" shows that the
                // text is decoded and not taken byte by byte.
                EXPECT_EQ(tekst, QStringLiteral("Opgaven er låst"));
            }},
        {7, "checkHeleDialogenLaast", "[" + kParam + ",true]", Value("true"),
            [](TStub &S) {
                // The flag is sent as a bare true, not wrapped as the enumerated members are.
                EXPECT_TRUE(S.checkHeleDialogenLaast(Make<SupplerendeOplysningerParamState>(kParam), true));
            }},
    };
}

// Golden cases for slots 8 to 16, continuing ItemCases without a gap; together they cover 17
// slots. Some requests fix edge cases of the arguments: listMaster with a null QString sends [""]
// and not null, and gemLandslog sends the lines as a plain array without a leading 0. The answer
// to deleteMaster holds nothing but an empty id, and that is enough for a value to be read.
std::vector<TCase> NationalCases()
{
    return {
        {8, "hentLandslog", "[100200,20250301," + kOut + "," + kOut + "," + kOut + "]",
            Outs("null", Seq(kLog) + "," + Seq(kLinie + "," + kLinie) + "," + Seq("")),
            [](TStub &S) {
                // Logs, lines and errors are three lists of different types, filled in this order
                // from the answer. One log, two lines and no errors make each list a different
                // length.
                LandslogStateArray logs;
                LandsloglinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.hentLandslog(100200, 20250301, logs, linier, fejl);
                EXPECT_EQ(Text(logs), "[" + kLog + "]");
                EXPECT_EQ(linier.size(), 2);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // The opening dialog asks for every log: reference number 0, no date.
        {8, "hentLandslog", "[0,0," + kOut + "," + kOut + "," + kOut + "]",
            Outs("null", Seq(kLog) + "," + Seq("") + "," + Seq(kFejl)),
            [](TStub &S) {
                LandslogStateArray logs;
                LandsloglinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.hentLandslog(0, 0, logs, linier, fejl);
                EXPECT_EQ(logs.size(), 1);
                EXPECT_TRUE(linier.isEmpty());
                // An error does not empty the other lists: the log sent beside it must still
                // arrive.
                ExpectCodes(fejl, {1110030});
            }},
        {9, "sletLandslog", R"(["l1"])", kIgnored, [](TStub &S) { S.sletLandslog(QStringLiteral("l1")); }},
        {10, "gemLandslog", "[" + kLog + ",[" + kLinie + "]]", kIgnored,
            [](TStub &S) { S.gemLandslog(Make<LandslogState>(kLog), {Make<LandsloglinieState>(kLinie)}); }},
        // A log without lines sends an empty array.
        {10, "gemLandslog", "[" + kLog + ",[]]", kIgnored,
            [](TStub &S) { S.gemLandslog(Make<LandslogState>(kLog), {}); }},
        {11, "listLandSupplerendeOplysninger", "[-1,-1]", List(kLand),
            [](TStub &S) { EXPECT_EQ(Text(S.listLandSupplerendeOplysninger(-1, -1)), "[" + kLand + "]"); }},
        {11, "listLandSupplerendeOplysninger", "[20250101,20251231]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listLandSupplerendeOplysninger(20250101, 20251231).isEmpty()); }},
        {12, "gemLandSupplerendeOplysning", "[" + kLand + "]", Value(kLand),
            [](TStub &S) {
                EXPECT_EQ(Text(S.gemLandSupplerendeOplysning(Make<LandSupplerendeOplysningState>(kLand))), kLand);
            }},
        {13, "sletLandSupplerendeOplysning", "[" + kLand + "]", kIgnored,
            [](TStub &S) { S.sletLandSupplerendeOplysning(Make<LandSupplerendeOplysningState>(kLand)); }},
        {14, "listMaster", R"(["Salg"])", List(kMaster),
            [](TStub &S) { EXPECT_EQ(Text(S.listMaster(QStringLiteral("Salg"))), "[" + kMaster + "]"); }},
        {14, "listMaster", R"([""])", List(""), [](TStub &S) { EXPECT_TRUE(S.listMaster(QString()).isEmpty()); }},
        {15, "saveMaster", "[" + kMaster + "," + kOut + "]", Outs(kMaster, Seq(kFejl)),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // Checks the returned record as well as the errors: a save can hand back a value
                // and an error in one answer, and both must reach the caller.
                EXPECT_EQ(Text(S.saveMaster(Make<MasterState>(kMaster), fejl)), kMaster);
                ExpectCodes(fejl, {1110030});
            }},
        {16, "deleteMaster", "[" + kMaster + "]", Value(R"({"id":""})"),
            [](TStub &S) { EXPECT_TRUE(S.deleteMaster(Make<MasterState>(kMaster))->id().isEmpty()); }},
    };
}

TEST_F(SupplerendeoplysningerStubTest, EveryItemOperation)
{
    Run(ItemCases());
}

// The case list is shared with the coverage test below, so a new national or master operation
// needs its case in NationalCases alone.
TEST_F(SupplerendeoplysningerStubTest, EveryNationalAndMasterOperation)
{
    Run(NationalCases());
}

// A char member reads as the first character of its text; an empty or absent one as the null character.
TEST_F(SupplerendeoplysningerStubTest, ACharacterReadsAsItsFirstOrAsNull)
{
    // Makes a check for one expected character. The returned lambda keeps Expected by value, since
    // it runs after this call has ended.
    const auto datoKode = [](QChar Expected) {
        return [Expected](TStub &S) {
            const LandSupplerendeOplysningStateArray items = S.listLandSupplerendeOplysninger(-1, -1);
            // Fatal, so an empty list ends the case before items[0] is touched.
            ASSERT_EQ(items.size(), 1);
            EXPECT_EQ(items[0]->datoKode(), Expected);
        };
    };
    // Each case changes datoKode alone in kLand: "PF" must read as 'P', while "" and a missing
    // member must both read as QChar(), the character of code 0. The absent case removes the comma
    // together with the member, otherwise the JSON itself would be broken and the case would test
    // something else.
    const std::vector<TRead> cases = {
        {"two characters", List(stubtest::Replaced(kLand, R"("datoKode":"P")", R"("datoKode":"PF")")), datoKode(u'P')},
        {"empty", List(stubtest::Replaced(kLand, R"("datoKode":"P")", R"("datoKode":"")")), datoKode(QChar())},
        {"absent", List(stubtest::Replaced(kLand, R"("datoKode":"P",)", "")), datoKode(QChar())},
    };
    RunReads(cases);
}

TEST_F(SupplerendeoplysningerStubTest, AMalformedAnswerFailsAndIsReported)
{
    const auto save = [](TStub &S) {
        generel::InvalidStateStates fejl, spoergsmaal;
        // Accepts an exception of whatever type. Without this check here, the exception would
        // leave the lambda.
        EXPECT_ANY_THROW(S.saveSupplerendeOplysning(64, Make<SupplerendeOplysningerParamState>(kParam),
            Make<SupplerendeOplysningState>(kOpl), fejl, spoergsmaal));
    };
    // Each answer has one flaw and is otherwise well formed. The first carries the error list but
    // no question list, so the second out parameter is missing. In the second the return value is
    // [0], without the array that should follow, while its out list is a proper empty one.
    const std::vector<TRead> cases = {
        {"save with one list of two", Outs("null", Seq(kFejl)), save},
        {"list without its item array", R"({"returnValue":[0],"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.listSupplerendeOplysninger(Make<SupplerendeOplysningerParamState>(kParam), fejl));
            }},
    };
    RunFailures(cases);
}

// The suite name lacks the ending "Test" of the fixture's name on purpose of GoogleTest's rule
// that TEST and TEST_F may not share a suite. No fixture is needed, as no call is made.
TEST(SupplerendeoplysningerStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(SupplerendeOplysningerFacade::WireInterface.Name,
        "dk.kov.q27.supplerendeoplysninger.SupplerendeOplysningerFacade");
    // A new operation changes this count, and the check below then asks for a golden case for its
    // slot.
    EXPECT_EQ(SupplerendeOplysningerFacade::WireInterface.OperationCount, 17u);
    stubtest::ExpectEverySlotCovered<TStub>({ItemCases(), NationalCases()});
}

} // namespace SupplerendeoplysningerStubTest
