// The VAT-statement stub against golden requests and answers: per operation, in its slot, the exact request
// text and what is read back from a canned answer; the values with all their keys (the terms' "momsPrincip"
// and "ajourini" beside the returns' "momsprincip" and "ajourinit"), the lock and transfer's bare step among
// its out parameters, and the answers that must fail a call.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_c.h"

namespace MomsopgoerelseStubTest {

using namespace momsopgoerelse;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TMomsOpgoerelseFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// 8-bit texts carry "ø" and wide texts "Ω" (see ExpectStructuresSurviveTheWire).
const std::string kTekst = R"({"id":"tø1","linienr":100,"tekst":"Salgsmoms ø","sekvensnr":100})";
// A second text whose id and numbers differ from the first, so the list cases also show that the
// order of the elements is kept: swapped or repeated elements would give another text than the
// expected one.
const std::string kTekst2 = R"({"id":"t2","linienr":699,"tekst":"Momstilsvar","sekvensnr":699})";
// These eight keys stand in the order in which the term is written, because slot 3 expects this
// same text in its request. A member added to the term needs its place here and a new count in
// NewValuesSendEveryMember.
const std::string kTermin
    = R"({"id":"mø1","momsPrincip":2,"periodeNummer":1,"angivelsesPrimo":20250101,"angivelsesUltimo":20250331,)"
      R"("betalingsFrist":20250601,"ajourdato":20250106,"ajourini":"ÆBø"})";
// The second term is the first with two fragments exchanged: id "mø1" becomes "m2" and principle 2
// becomes 3. The fragments have to match the text of the first term, so a change of its id or
// principle must be repeated here.
const std::string kTermin2
    = Replaced(Replaced(kTermin, R"("mø1")", R"("m2")"), R"("momsPrincip":2)", R"("momsPrincip":3)");
const std::string kLinie = R"({"id":"7:100","linienr":100,"momsbelob":1234.5,"momsbelobRet":"*"})";
// Carries the null amount, which ValuesReadByKey expects back as the number -1E125 and not as
// zero. The spelling counts as well: results are compared as text, so the same number written as
// "-1e+125" would fail.
const std::string kLinie699 = R"({"id":"7:699","linienr":699,"momsbelob":-1E125,"momsbelobRet":" "})";
// The literal opens the line array and the last piece closes it after the two lines. Other values
// and cases cut or exchange fragments of this text, for example the joined lines with their comma,
// so the key order and the separators are relied on below.
const std::string kTilsvar
    = R"({"id":"7","senr":12345678,"senrRet":" ","fradato":20250101,"tildato":20250331,"sted":0,"momsprincip":2,)"
      R"("omfang":2,"version":0,"tilstand":"T","oprindelse":1,"overfoertTS":0,"statusTS":0,"betalLevService":-1E125,)"
      R"("betalDato":0,"overfoertDato":0,"overfoertAf":"","overfoertKlok":"","genOverfoert":0,"ajourdato":20250406,)"
      R"("ajourinit":"ÆBø","orgId":"7Ω","momslinier":[)"
    + kLinie + "," + kLinie699 + "]}";
// Differs from the return in three values: state "T" becomes "L", overfoertTS goes from 0 to 1 and
// statusTS from 0 to 9. Slot 11 sends the return and gets this one, so a stub that handed back its
// argument instead of the answer would fail.
const std::string kLaast = Replaced(
    Replaced(Replaced(kTilsvar, R"("tilstand":"T")", R"("tilstand":"L")"), R"("overfoertTS":0)", R"("overfoertTS":1)"),
    R"("statusTS":0)", R"("statusTS":9)");
// Cutting out both lines with their comma leaves "momslinier":[] and not a missing key. The
// version lies one above the lowest 32-bit integer, so a large negative number must come through
// with its sign and digits.
const std::string kUdenLinier
    = Replaced(Replaced(kTilsvar, kLinie + "," + kLinie699, ""), R"("version":0)", R"("version":-2147483647)");
const std::string kEmoms
    = R"({"momstilsvar":)" + kTilsvar + R"(,"momstekster":[)" + kTekst + "," + kTekst2 + R"(],"stedtekst":"Hjemme Ω"})";
// The kortid, betalingsid and kontoid are digits in quotes and must stay text. The betalingsid is
// here the senr 12345678 followed by the tildato 20250331, sixteen digits that no 32-bit integer
// could hold.
const std::string kKvittering
    = R"({"id":"7","senr":12345678,"sted":0,"fradato":20250101,"tildato":20250331,"kortid":"71",)"
      R"("betalingsid":"1234567820250331","kontoid":"80000007","kvittering":"Modtaget ø"})";

// Stands in a request at the place of an out parameter. It stays null when the caller's variable
// already has content: the second case of slot 5 passes a filled list and still expects this.
const std::string kVN = R"({"value":null})";
// A whole out parameter in sequence form, [0,[items]], with one objection. Its kind is a number
// inside a string, "1", so the reader has to convert it; the failure case that puts "et" there
// depends on this.
const std::string kFejl = R"([0,[{"cName":"MomsTilsvarState","objectID":"7","propertyName":"","errorCode":1031020,)"
                          R"("errorText":"Rettelse?","errorTexts":["12345678","1"],"errorOfType":{"value":"1"}}]])";
// The sequence form without items. This is a list that was given and is empty, which the stub
// accepts, whereas an answer that leaves the list out fails the call.
const std::string kIngen = "[0,[]]";

TEST(MomsopgoerelseStructures, KeysOrderAndTypesSurviveTheWire)
{
    ExpectStructuresSurviveTheWire({
        {"MomsTekstState", &Trip<MomsTekstState>, kTekst},
        {"MomsTerminerState", &Trip<MomsTerminerState>, kTermin},
        {"MomsTilsvarLinieState", &Trip<MomsTilsvarLinieState>, kLinie},
        {"MomsTilsvarState", &Trip<MomsTilsvarState>, kTilsvar},
        {"MomsTilsvarState without lines", &Trip<MomsTilsvarState>, kUdenLinier},
        {"MomsTilsvarStateEmoms", &Trip<MomsTilsvarStateEmoms>, kEmoms},
        {"MomsKvitteringState", &Trip<MomsKvitteringState>, kKvittering},
    });
}

// A new value writes every member: the lines as an empty array, each character as one character.
TEST(MomsopgoerelseStructures, NewValuesSendEveryMember)
{
    // Parsing the text back lets the size stand for the number of different keys. The expected 23
    // is also the number of keys in kTilsvar, so a new member changes both.
    const boost::json::object tilsvar = boost::json::parse(Text(std::make_shared<TMomsTilsvarState>())).as_object();
    EXPECT_EQ(tilsvar.size(), 23u);
    EXPECT_TRUE(tilsvar.at("momslinier").as_array().empty());
    // The expected string is built by count because the literal "\0" would turn into an empty
    // string, and a character sent as "" could then pass as the null character.
    EXPECT_EQ(tilsvar.at("senrRet").as_string(), std::string(1, '\0'));
    EXPECT_EQ(tilsvar.at("orgId").as_string(), "");
    const boost::json::object termin = boost::json::parse(Text(std::make_shared<TMomsTerminerState>())).as_object();
    EXPECT_EQ(termin.size(), 8u);
    EXPECT_TRUE(termin.contains("momsPrincip") && termin.contains("ajourini"));
    EXPECT_EQ(boost::json::parse(Text(std::make_shared<TMomsKvitteringState>())).as_object().size(), 9u);
}

TEST(MomsopgoerelseStructures, ValuesReadByKey)
{
    // Keys are matched exactly: a term's principle under the returns' spelling is not its principle.
    EXPECT_EQ(Make<MomsTerminerState>(Replaced(kTermin, "momsPrincip", "momsprincip"))->momsPrincip(), 0);
    // Qt treats a null and an empty QString as equal, so either passes here. What matters is that
    // the initials sent under the term's key are not picked up.
    EXPECT_EQ(Make<MomsTilsvarState>(Replaced(kTilsvar, "ajourinit", "ajourini"))->ajourinit(), QString());
    // A missing line array reads as no lines; the null amount stays as it is.
    EXPECT_TRUE(Make<MomsTilsvarState>(Replaced(kTilsvar, R"(,"momslinier":[)" + kLinie + "," + kLinie699 + "]", ""))
                    ->momslinier()
                    .isEmpty());
    const MomsTilsvarState tilsvar = Make<MomsTilsvarState>(kTilsvar);
    // The test ends here if the number of lines is wrong, since at(1) below needs two of them.
    ASSERT_EQ(tilsvar->momslinier().size(), 2);
    EXPECT_EQ(tilsvar->momslinier().at(1)->momsbelob(), -1E125);
    EXPECT_EQ(tilsvar->betalLevService(), -1E125);
    EXPECT_EQ(tilsvar->orgId(), QStringLiteral("7Ω"));
}

// Slots 0-5: texts, terms and the list of returns.
std::vector<TCase> ListCases()
{
    // A case holds the slot, the operation's name, the expected argument text, the canned answer
    // and the call with its checks. Operations without parameters have std::nullopt instead of an
    // argument text.
    return {
        {0, "listMomsTekst", std::nullopt, List(kTekst + "," + kTekst2),
            [](TStub &S) { EXPECT_EQ(Text(S.listMomsTekst()), "[" + kTekst + "," + kTekst2 + "]"); }},
        {0, "listMomsTekst", std::nullopt, List(""), [](TStub &S) { EXPECT_TRUE(S.listMomsTekst().isEmpty()); }},
        // No result is read.
        {1, "saveMomsTekst", "[" + kTekst + "]", "{}", [](TStub &S) { S.saveMomsTekst(Make<MomsTekstState>(kTekst)); }},
        {2, "listMomsTerminer", std::nullopt, List(kTermin + "," + kTermin2),
            [](TStub &S) { EXPECT_EQ(Text(S.listMomsTerminer()), "[" + kTermin + "," + kTermin2 + "]"); }},
        {3, "saveMomsTerminer", "[" + kTermin + "]", "{}",
            [](TStub &S) { S.saveMomsTerminer(Make<MomsTerminerState>(kTermin)); }},
        {4, "deleteMomsTerminer", "[" + kTermin2 + "]", "{}",
            [](TStub &S) { S.deleteMomsTerminer(Make<MomsTerminerState>(kTermin2)); }},
        // All lines, not summed per SE number: the second argument false, the third true.
        {5, "listMomsOpgoerelse", "[5001,false,true," + kVN + "]",
            R"({"returnValue":[0,[)" + kTilsvar + "," + kUdenLinier + R"(]],"returnOutparameters":[[0,[)" + kTekst + ","
                + kTekst2 + "]]]}",
            [](TStub &S) {
                MomsTekstStateArray tekster;
                EXPECT_EQ(
                    Text(S.listMomsOpgoerelse(5001, false, true, tekster)), "[" + kTilsvar + "," + kUdenLinier + "]");
                EXPECT_EQ(Text(tekster), "[" + kTekst + "," + kTekst2 + "]");
            }},
        {5, "listMomsOpgoerelse", "[5001,true,false," + kVN + "]",
            R"({"returnValue":[0,[]],"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                // The list starts with one text and must be empty after the call, so the stub has
                // to replace the caller's content. Appending the answer's zero items would leave
                // the old text in place.
                MomsTekstStateArray tekster = {Make<MomsTekstState>(kTekst)};
                EXPECT_TRUE(S.listMomsOpgoerelse(5001, true, false, tekster).isEmpty());
                EXPECT_TRUE(tekster.isEmpty());
            }},
    };
}

// Slots 6-13: the electronic form, receipts, saves, deletes, locks and transfers.
std::vector<TCase> TilsvarCases()
{
    return {
        {6, "listMomsOpgoerelseEmoms", "[5001,true,false]", List(kEmoms),
            [](TStub &S) { EXPECT_EQ(Text(S.listMomsOpgoerelseEmoms(5001, true, false)), "[" + kEmoms + "]"); }},
        {7, "hentMomsKvittering", R"(["7"])", Value(kKvittering),
            [](TStub &S) { EXPECT_EQ(Text(S.hentMomsKvittering(QStringLiteral("7"))), kKvittering); }},
        // The objections first, then the return.
        {8, "saveMomsAngivelse", "[5001," + kTilsvar + ",false," + kVN + "]",
            R"({"returnValue":)" + kTilsvar + R"(,"returnOutparameters":[)" + kFejl + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.saveMomsAngivelse(5001, Make<MomsTilsvarState>(kTilsvar), false, fejl)), kTilsvar);
                // A failing ASSERT leaves the lambda, so fejl[0] is not touched when no objection
                // arrived.
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorCode(), 1031020);
                EXPECT_EQ(fejl[0]->additionalText(), QStringList({QStringLiteral("12345678"), QStringLiteral("1")}));
            }},
        // A return without lines goes with an empty line array.
        {8, "saveMomsAngivelse", "[5001," + kUdenLinier + ",true," + kVN + "]",
            R"({"returnValue":)" + kTilsvar + R"(,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The return sent has no lines and the one in the answer has two. Equality with
                // kTilsvar therefore shows that the result is taken from the answer and is not the
                // argument given back.
                EXPECT_EQ(Text(S.saveMomsAngivelse(5001, Make<MomsTilsvarState>(kUdenLinier), true, fejl)), kTilsvar);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // No result is read.
        {9, "deleteMomsAngivelse", R"([5001,"7",false,)" + kVN + "]", R"({"returnOutparameters":[)" + kFejl + "]}",
            [](TStub &S) {
                // The answer has an out parameter but no returnValue, and the call must still
                // succeed because the operation returns nothing.
                generel::InvalidStateStates fejl;
                S.deleteMomsAngivelse(5001, QStringLiteral("7"), false, fejl);
                EXPECT_EQ(fejl.size(), 1);
            }},
        {9, "deleteMomsAngivelse", R"([5001,"7",true,)" + kVN + "]", R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                S.deleteMomsAngivelse(5001, QStringLiteral("7"), true, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {10, "laasMomsAngivelse", R"(["7"])", Value(kLaast),
            [](TStub &S) { EXPECT_EQ(Text(S.laasMomsAngivelse(QStringLiteral("7"))), kLaast); }},
        {11, "laasMomsAngivelseWeb", R"(["7",)" + kTilsvar + "]", Value(kLaast),
            [](TStub &S) {
                EXPECT_EQ(Text(S.laasMomsAngivelseWeb(QStringLiteral("7"), Make<MomsTilsvarState>(kTilsvar))), kLaast);
            }},
        // A wide text.
        {12, "testLaasOgOverfoerMomsTilSkat", R"([5001,"7",true])", R"({"returnValue":"Linie 100 Ω: 1.234,50"})",
            [](TStub &S) {
                EXPECT_EQ(S.testLaasOgOverfoerMomsTilSkat(5001, QStringLiteral("7"), true),
                    QStringLiteral("Linie 100 Ω: 1.234,50"));
            }},
        // The step goes as {"value": n} and comes back as a bare number before the two lists.
        {13, "laasOgOverfoerMomsTilSkat", R"([5001,{"value":1},"7",)" + kVN + "," + kVN + ",false]",
            R"({"returnValue":)" + kTilsvar + R"(,"returnOutparameters":[2,)" + kFejl + "," + kIngen + "]}",
            [](TStub &S) {
                int trin = 1;
                generel::InvalidStateStates spoergsmaal;
                generel::InvalidStateStates fejl;
                // The answer fills the first list and leaves the second empty, so the objection
                // must land in spoergsmaal and not in fejl, while the step changes from 1 to 2.
                EXPECT_EQ(Text(S.laasOgOverfoerMomsTilSkat(5001, trin, QStringLiteral("7"), spoergsmaal, fejl, false)),
                    kTilsvar);
                EXPECT_EQ(trin, 2);
                EXPECT_EQ(spoergsmaal.size(), 1);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {13, "laasOgOverfoerMomsTilSkat", R"([5001,{"value":2},"7",)" + kVN + "," + kVN + ",true]",
            R"({"returnValue":)" + kLaast + R"(,"returnOutparameters":[64,)" + kIngen + "," + kFejl + "]}",
            [](TStub &S) {
                // The counterpart of the case before: the first list is empty and the second has
                // the objection. Together the two cases catch a stub that mixes up questions and
                // errors.
                int trin = 2;
                generel::InvalidStateStates spoergsmaal;
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.laasOgOverfoerMomsTilSkat(5001, trin, QStringLiteral("7"), spoergsmaal, fejl, true)),
                    kLaast);
                EXPECT_EQ(trin, 64);
                EXPECT_TRUE(spoergsmaal.isEmpty());
                EXPECT_EQ(fejl.size(), 1);
            }},
    };
}

class MomsopgoerelseStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(MomsopgoerelseStubTest, EveryOperation)
{
    // Both tables also go to ExpectEverySlotCovered. A further table must be added in both places,
    // or its cases count as covered without being run, or run without being counted.
    Run(ListCases());
    Run(TilsvarCases());
}

TEST(MomsopgoerelseStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(MomsOpgoerelseFacade::WireInterface.Name, "dk.kov.q27.momsopgoerelse.MomsOpgoerelseFacade");
    // Slots count from 0, so 14 operations end at slot 13. A new operation needs a higher count
    // here and a case in one of the two tables.
    EXPECT_EQ(MomsOpgoerelseFacade::WireInterface.OperationCount, 14u);
    stubtest::ExpectEverySlotCovered<TStub>({ListCases(), TilsvarCases()});
}

TEST_F(MomsopgoerelseStubTest, MalformedAnswersFailAndAreReported)
{
    // Shared by the answers in which the return, the objections or a value within them is missing
    // or of the wrong kind; the call is the same, so the answer alone causes the exception.
    const auto gem = [](TStub &S) {
        generel::InvalidStateStates fejl;
        EXPECT_ANY_THROW(S.saveMomsAngivelse(5001, Make<MomsTilsvarState>(kTilsvar), false, fejl));
    };
    const auto overfoer = [](TStub &S) {
        int trin = 1;
        generel::InvalidStateStates spoergsmaal;
        generel::InvalidStateStates fejl;
        EXPECT_ANY_THROW(S.laasOgOverfoerMomsTilSkat(5001, trin, QStringLiteral("7"), spoergsmaal, fejl, false));
        // In the case "step without result" the answer has the step 64 and both lists but no
        // return, and trin must still be 1. The stub may therefore not assign the step as soon as
        // it is read, but after the rest has been read too.
        EXPECT_EQ(trin, 1) << "the step changes only with a whole answer";
    };
    const std::vector<TRead> cases = {
        {"list of one element", R"({"returnValue":[0]})", [](TStub &S) { EXPECT_ANY_THROW(S.listMomsTekst()); }},
        {"list without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.listMomsTerminer()); }},
        {"returns without their texts", List(kTilsvar),
            [](TStub &S) {
                MomsTekstStateArray tekster;
                EXPECT_ANY_THROW(S.listMomsOpgoerelse(5001, false, true, tekster));
            }},
        {"saved return without result", R"({"returnOutparameters":[[0,[]]]})", gem},
        {"saved return null", R"({"returnValue":null,"returnOutparameters":[[0,[]]]})", gem},
        {"saved return as a list", R"({"returnValue":[0,[]],"returnOutparameters":[[0,[]]]})", gem},
        {"objections missing", Value(kTilsvar), gem},
        {"objection kind no number",
            R"({"returnValue":)" + kTilsvar + R"(,"returnOutparameters":[)"
                + Replaced(kFejl, R"({"value":"1"})", R"({"value":"et"})") + "]}",
            gem},
        {"return with a null number",
            R"({"returnValue":)" + Replaced(kTilsvar, R"("senr":12345678)", R"("senr":null)")
                + R"(,"returnOutparameters":[[0,[]]]})",
            gem},
        {"line with a null amount", Value(Replaced(kLaast, R"("momsbelob":1234.5)", R"("momsbelob":null)")),
            [](TStub &S) { EXPECT_ANY_THROW(S.laasMomsAngivelse(QStringLiteral("7"))); }},
        {"receipt without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.hentMomsKvittering(QStringLiteral("7"))); }},
        {"test report without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.testLaasOgOverfoerMomsTilSkat(5001, QStringLiteral("7"), false)); }},
        {"step as a list",
            R"({"returnValue":)" + kTilsvar + R"(,"returnOutparameters":[[0,[2]],)" + kIngen + "," + kIngen + "]}",
            overfoer},
        {"step without its lists", R"({"returnValue":)" + kTilsvar + R"(,"returnOutparameters":[2]})", overfoer},
        {"step without result", R"({"returnOutparameters":[64,)" + kIngen + "," + kIngen + "]}", overfoer},
        {"deleted without objections", "{}",
            [](TStub &S) {
                // Slot 9 reads no result, yet "{}" must fail here: the objections are missing, and
                // a deletion may not look free of objections when the answer did not say so.
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.deleteMomsAngivelse(5001, QStringLiteral("7"), true, fejl));
            }},
    };
    RunFailures(cases);
}

} // namespace MomsopgoerelseStubTest
