// The chart-of-accounts stub against golden requests and answers: per operation, in its slot, the exact
// request text ("args" by position, the national level's -1 as it is, the account with its 67 members in
// order, the level letter and the codes as one-character strings, out parameters as {"value":null}, the
// in-out text inside "value", no "args" without parameters) and what is read back from a canned answer
// (the out parameters before the result, sequences as two-element arrays, the text lines as a plain
// array). Then the reading rules the facade object relies on.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_c.h"

namespace KontoplanStubTest {

using namespace kontoplan;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TKontoplanFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using cannedexchange::List;
using cannedexchange::Value;

// An answer that carries nothing an operation without a result may read.
const std::string kIgnored = R"({"returnValue":null,"returnOutparameters":null})";

// An account with every member set, in member order: every character member one distinct character,
// every text member longer; 8-bit texts hold "ø", the wide texts "Ω".
const std::string kKonto
    = R"({"id":"kø1","ejerNiveau":"E","kontoplanNummer":1,"kredsNummer":4,"systemNummer":4711,)"
      R"("kontoGrundkonto":1000,"kontoSpecifikation":5,"tekstKontoplan":"Salg af korn Ω",)"
      R"("tekstKontoplanNiv":"L","aabningskodeMoms":"B","aabningskodeMomsNiv":"K",)"
      R"("aabningskodeEksternOmsaetning":"C","aabningskodeEksternOmsaetningNiv":"E",)"
      R"("aabningskodeEfterpostSkat":"D","aabningskodeEfterpostSkatNiv":"*","aabningskodeEfterpostDrift":"F",)"
      R"("aabningskodeEfterpostDriftNiv":"L","aabningskodeStatusSkat":"G","aabningskodeStatusSkatNiv":"K",)"
      R"("aabningskodeStatusDrift":"H","aabningskodeStatusDriftNiv":"E","aabningskodeInternOmsaetning":"I",)"
      R"("aabningskodeInternOmsaetningNiv":"*","aflusningskodePosteringsTekst":"J",)"
      R"("aflusningskodePosteringsTekstNiv":"L","aflusningskodeKvantum1":"M","aflusningskodeKvantum1Niv":"K",)"
      R"("aflusningskodeKvantum2":"N","aflusningskodeKvantum2Niv":"E","aflusningskodeFortegn":"O",)"
      R"("aflusningskodeFortegnNiv":"*","aflusningskodeProduktionsgren":"P",)"
      R"("aflusningskodeProduktionsgrenNiv":"L","kodeMomsiu":"Q","kodeMomsiuNiv":"K","kodeSted":-1,)"
      R"("kodeStedNiv":"E","kodePerson":"R","kodePersonNiv":"*","kodeVirkprivat":"T","kodeVirkprivatNiv":"L",)"
      R"("kodeProduktionsgren":120,"kodeProduktionsgrenNiv":"K","betegnelseKvantum1":"Tons Ω",)"
      R"("betegnelseKvantum1Niv":"E","betegnelseKvantum2":"Hektar Ω","betegnelseKvantum2Niv":"*",)"
      R"("betegnelseKvantum1Ret":true,"betegnelseKvantum1RetNiv":"L","betegnelseKvantum2Ret":false,)"
      R"("betegnelseKvantum2RetNiv":"K","ajourfoertDato":20240131,"ajourfoertInitialer":"ABø",)"
      R"("supplerendeTekstID":"tø1","supplerendeTekstNiv":"E","kodeSlettet":"S","kodeUgyldigKonto":"V",)"
      R"("anvendtKode":true,"plusMinus":"+","underKonto":false,"isNavneKonto":true,"controlA":"X",)"
      R"("controlANiv":"*","controlBeloeb":-1,"controlBeloebNiv":"L","controlKvantum":250000,)"
      R"("controlKvantumNiv":"K"})";
// A national basic account.
const std::string kKonto2
    = Replaced(Replaced(Replaced(Replaced(kKonto, "kø1", "kø2"), R"("ejerNiveau":"E")", R"("ejerNiveau":"L")"),
                   R"("kontoSpecifikation":5)", R"("kontoSpecifikation":0)"),
        R"("systemNummer":4711)", R"("systemNummer":-1)");
// The middle line is two blanks, so a reader that trims or drops blank lines would change the text
// and shift the third line.
const std::string kTekst = R"({"id":"tø1","linier":["Linie 1 Ω","  ","tredje Ω"]})";
// No lines, and an id other than kTekst's: a case that answers with this one shows that the text
// really came from the answer.
const std::string kTekst2 = R"({"id":"tø2","linier":[]})";
// What a newly constructed TSupplerendeTeksterState is sent as, and also an answer for an account
// without a text: an object with empty members, not null.
const std::string kTekstTom = R"({"id":"","linier":[]})";
// "kodePerson" is an empty string and has to stay one. It is a text member here, so it does not go
// as the U+0000 that an unset character member of the account gives.
const std::string kForvalg = R"({"id":"fø1","tekstPostering":"Korn ø","kodeMomsiu":1,"kodeSted":2,)"
                             R"("kodeVirkprivat":"V","kodePerson":"","kodeProduktionsgren":120})";
// Two kinds of level in one structure: "kontoNiveau" is an enumeration wrapped in its own object
// with "value", "grenNiveau" a bare number. Both hold 1, so only the form tells them apart.
const std::string kOverskrift = R"({"id":"oø1","kontoNiveau":{"value":1},"fraKontoNummer":100000,"grenNiveau":1,)"
                                R"("overskriftsTekst":"Indtægter ø"})";
// The answer to a deletion. It differs from kOverskrift in every value, so the case for
// deleteKontoOverskrift cannot pass by handing the argument back.
const std::string kOverskriftSlettet = R"({"id":"","kontoNiveau":{"value":0},"fraKontoNummer":0,"grenNiveau":0,)"
                                       R"("overskriftsTekst":""})";
// Here "kredsNummer" stands before "systemNummer"; in kOverskriftParam the order is the other way
// round. Requests are compared as text, so the order of each structure has to be kept as it is.
const std::string kSoege
    = R"({"id":"[NEW]3","kontoplanNummer":1,"kredsNummer":-1,"systemNummer":-1,"fraKonto":100000,"tilKonto":0,)"
      R"("antal":50,"fremad":true,"soegeord":"korn ø","visAlle":true,"visAnvendte":false,"kunAabenForOmsaetning":false,)"
      R"("kunLikvideKonti":true,"medtagNavnekonti":false,"kodeSted":-1,"visControl":true})";
const std::string kOverskriftParam = R"({"id":"[NEW]4","kontoplanNummer":1,"systemNummer":4711,"kredsNummer":4})";
// "momsSats" is written without decimals although the member is read as a floating-point number:
// 25 has to give 25.0, and has to go out again as 25.
const std::string kVare = R"({"id":"vø1","kontoGrundkonto":1000,"kontoSpecifikation":5,)"
                          R"("tekstKontoplan":"Salg af korn Ω","momsSats":25})";
// A warning of a property-level save, as the server sends it.
const std::string kFejl = R"({"cName":"Konto","objectID":"kø1","propertyName":"kodeMomsiu","errorCode":1100086,)"
                          R"("errorText":"Momskode %s","errorTexts":["Q"],"errorOfType":{"value":1}})";

// Each row gives a label, the Trip instance for its type and the literal to carry through. The
// label tells rows of the same type apart, as with the two supplementary texts. A structure added
// to the interface needs a row here, since the operation cases only cover the structures they
// happen to pass.
TEST(KontoplanStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Wide text: the account texts, the names of the quantities and the lines of a supplementary text.
    ExpectStructuresSurviveTheWire({
        {"KontoState", &Trip<KontoState>, kKonto},
        {"KontoForvalg", &Trip<KontoForvalg>, kForvalg},
        {"SupplerendeTeksterState", &Trip<SupplerendeTeksterState>, kTekst},
        {"SupplerendeTeksterState without lines", &Trip<SupplerendeTeksterState>, kTekst2},
        {"KontoOverskriftState", &Trip<KontoOverskriftState>, kOverskrift},
        {"ListKontiSoegeParamState", &Trip<ListKontiSoegeParamState>, kSoege},
        {"ListKontoOverskrifterParamState", &Trip<ListKontoOverskrifterParamState>, kOverskriftParam},
        {"VareSalgKontoWebState", &Trip<VareSalgKontoWebState>, kVare},
    });
}

// Complements the round trip, which would still pass if two members of the same kind were swapped
// both in reading and in writing. Here the values are fetched through the getters, so each one has
// to sit in the member its key names.
TEST(KontoplanStructures, ReadingFillsTheTypedMembers)
{
    // "Q" and "T" each occur once as a value in kKonto, so a mix-up with a neighbouring code shows
    // at once. controlKvantumNiv is the last key, which shows that reading reaches the end of the
    // object.
    const KontoState konto = Make<KontoState>(kKonto);
    EXPECT_EQ(konto->ejerNiveau(), QChar(u'E'));
    EXPECT_EQ(konto->kodeMomsiu(), QChar(u'Q'));
    EXPECT_EQ(konto->kodeVirkprivat(), QChar(u'T'));
    EXPECT_EQ(konto->controlKvantumNiv(), QChar(u'K'));
    EXPECT_EQ(konto->tekstKontoplan(), QStringLiteral("Salg af korn Ω"));
    // A negative number is an ordinary value here: -1 is neither turned into 0 nor treated as
    // missing.
    EXPECT_EQ(konto->kodeSted(), -1);
    EXPECT_TRUE(konto->isNavneKonto());
    // The posting defaults carry the VAT code as a number and the other codes as text.
    const KontoForvalg forvalg = Make<KontoForvalg>(kForvalg);
    // The same key is a QChar in KontoState and a number in KontoForvalg, so the two structures
    // cannot share a reader for it.
    EXPECT_EQ(forvalg->kodeMomsiu(), 1);
    EXPECT_EQ(forvalg->kodeVirkprivat(), QStringLiteral("V"));
    EXPECT_TRUE(forvalg->kodePerson().isEmpty());
    // Compares the whole list, so the number of lines, their order and the blanks of the second
    // line all count.
    EXPECT_EQ(Make<SupplerendeTeksterState>(kTekst)->linier(),
        QStringList({QStringLiteral("Linie 1 Ω"), QStringLiteral("  "), QStringLiteral("tredje Ω")}));
    // The wrapped 1 becomes the enumerator, not just an equal integer.
    EXPECT_EQ(Make<KontoOverskriftState>(kOverskrift)->kontoNiveau(), KontoNiveauer::KREDS_NIVEAU);
    EXPECT_EQ(Make<VareSalgKontoWebState>(kVare)->momsSats(), 25.0);
}

TEST(KontoplanStructures, ANewAccountGoesWithAllItsKeysEmpty)
{
    // The keys of the full account in its order; a character member goes as the one character U+0000.
    std::string expected = "{";
    // Held by value, because the parsed document is a temporary that ends with this statement. The
    // object iterates in the order the keys were inserted, which is what makes the comparison of
    // key order below possible.
    const boost::json::object full = boost::json::parse(kKonto).as_object();
    for (const auto &member : full) {
        // Numbers are what remains after the two tests below, so 4711 and -1 both turn into 0. A
        // string of size 1 is taken for a character member. The size is counted in UTF-8 bytes:
        // "E" gives 1, but a lone "ø" would give 2 and pass for a text, so the character members
        // of kKonto have to stay ASCII and its texts longer than one byte.
        std::string empty = "0";
        if (member.value().is_bool())
            empty = "false";
        else if (member.value().is_string())
            empty = member.value().as_string().size() == 1 ? R"("\u0000")" : R"("")";
        // The opening brace alone has size 1, so the first key gets no comma and the later ones
        // do. Serializing the key puts the quotes around it.
        expected += (expected.size() > 1 ? "," : "") + boost::json::serialize(member.key()) + ":" + empty;
    }
    expected += "}";
    // Guards the derivation itself: the expected text is only as complete as kKonto. A key left
    // out there, or written twice and so merged by the parser, would bring the count below 67.
    EXPECT_EQ(full.size(), 67u);
    // Default construction has to initialise every number and flag; a member left unset could come
    // out as anything but 0 or false.
    EXPECT_EQ(Text(std::make_shared<TKontoState>()), expected);
}

// The fixture for the tests that make calls through a stub. It adds nothing of its own, but gives
// them a suite name of their own.
class KontoplanStubTest : public stubtest::TStubTest<TStub>
{ };

// Slots 0 to 6, 17 and 18. A function and not a fixed table, because two tests need the rows: one
// runs them, the other checks which slots they cover.
std::vector<TCase> AccountListCases()
{
    // A row holds the slot, the operation name, the expected "args", the canned answer and the
    // call with its checks. std::nullopt means that no "args" is expected, which is different from
    // an empty array "[]".
    return {
        // The texts from the out parameter, the accounts from the result.
        {0, "listKonti", "[" + kSoege + R"(,{"value":null}])",
            R"({"returnValue":[0,[)" + kKonto + "," + kKonto2 + R"(]],"returnOutparameters":[[0,[)" + kTekst + ","
                + kTekst2 + "]]]}",
            [](TStub &S) {
                // Starts empty and is filled by the call. The accounts and the texts arrive in
                // separate parts of the answer, so both are checked, each with two different
                // elements to show their order.
                SupplerendeTeksterStateArray tekster;
                EXPECT_EQ(Text(S.listKonti(Make<ListKontiSoegeParamState>(kSoege), tekster)),
                    "[" + kKonto + "," + kKonto2 + "]");
                EXPECT_EQ(Text(tekster), "[" + kTekst + "," + kTekst2 + "]");
            }},
        {0, "listKonti", "[" + kSoege + R"(,{"value":null}])",
            R"({"returnValue":[0,[]],"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                // Filled beforehand on purpose. The request still carries null for it, so old
                // content is not sent, and the empty answer has to replace the one text instead of
                // adding to it.
                SupplerendeTeksterStateArray tekster = {Make<SupplerendeTeksterState>(kTekst)};
                EXPECT_TRUE(S.listKonti(Make<ListKontiSoegeParamState>(kSoege), tekster).isEmpty());
                EXPECT_TRUE(tekster.isEmpty());
            }},
        {1, "listKontiWeb", "[" + kSoege + "]", List(kKonto),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listKontiWeb(Make<ListKontiSoegeParamState>(kSoege))), "[" + kKonto + "]");
            }},
        {2, "listVareSalgKontiWeb", "[" + kSoege + "]", List(kVare + "," + kVare),
            [](TStub &S) {
                // The same element twice: equal elements are kept, not merged.
                EXPECT_EQ(Text(S.listVareSalgKontiWeb(Make<ListKontiSoegeParamState>(kSoege))),
                    "[" + kVare + "," + kVare + "]");
            }},
        {3, "listKontiUdfraIntervaller", "[1,4,4711,[100000,199999]]", List(kKonto),
            [](TStub &S) {
                // The bounds go as one flat array of numbers, [100000,199999], not as nested
                // pairs.
                EXPECT_EQ(Text(S.listKontiUdfraIntervaller(1, 4, 4711, {100000, 199999})), "[" + kKonto + "]");
            }},
        {3, "listKontiUdfraIntervaller", "[1,4,4711,[]]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listKontiUdfraIntervaller(1, 4, 4711, {}).isEmpty()); }},
        // A name account at national level; the out parameter last.
        {4, "listNavneKontoMedlemmer", R"([1,-1,-1,1000,0,{"value":null}])",
            R"({"returnValue":[0,[)" + kKonto + R"(]],"returnOutparameters":[[0,[)" + kTekst + "]]]}",
            [](TStub &S) {
                SupplerendeTeksterStateArray tekster;
                // Both -1 arguments go out unchanged, followed by 1000 and 0. The 0 is also sent
                // as it is and not left out.
                EXPECT_EQ(Text(S.listNavneKontoMedlemmer(1, -1, -1, 1000, 0, tekster)), "[" + kKonto + "]");
                EXPECT_EQ(Text(tekster), "[" + kTekst + "]");
            }},
        {5, "listKontiUdfraNumre", "[1,4,-1,[100005,100010]]", List(kKonto + "," + kKonto2),
            [](TStub &S) {
                // The two accounts come back in the order of the answer, and the -1 stands in the
                // request between the 4 and the array.
                EXPECT_EQ(Text(S.listKontiUdfraNumre(1, 4, -1, {100005, 100010})), "[" + kKonto + "," + kKonto2 + "]");
            }},
        {5, "listKontiUdfraNumre", "[1,4,-1,[]]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listKontiUdfraNumre(1, 4, -1, {}).isEmpty()); }},
        {6, "listKontoOverskrifter", "[" + kOverskriftParam + "]", List(kOverskrift),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listKontoOverskrifter(Make<ListKontoOverskrifterParamState>(kOverskriftParam))),
                    "[" + kOverskrift + "]");
            }},
        {17, "listKontoPlanerLand", std::nullopt, R"({"returnValue":[0,[1,3]]})",
            [](TStub &S) {
                // Plain numbers use the same two-element form as structures: the values are in the
                // second element, so [0,[1,3]] gives 1 and 3, without the leading 0.
                EXPECT_EQ(S.listKontoPlanerLand(), QList<int>({1, 3}));
            }},
        {17, "listKontoPlanerLand", std::nullopt, R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listKontoPlanerLand().isEmpty()); }},
        {18, "listKontoPlanerKreds", "[4]", R"({"returnValue":[0,[41,1]]})",
            [](TStub &S) {
                // 41 before 1: the order of the answer is kept, not sorted.
                EXPECT_EQ(S.listKontoPlanerKreds(4), QList<int>({41, 1}));
            }},
    };
}

TEST_F(KontoplanStubTest, AccountListsAndCharts)
{
    Run(AccountListCases());
}

// Slots 7 to 16 and 19 to 23, which together with AccountListCases() make up the whole interface.
// Several rows may use one slot when an operation has more than one form worth checking.
std::vector<TCase> AccountCases()
{
    // Out parameters are counted on their own, not by their place in "args": the text is sixth in
    // the request but element 0 here, and the warnings are ninth but element 1. The [0,[]] at the
    // end is an empty list of warnings, which has to be present.
    const std::string gemt = R"({"returnValue":)" + kKonto + R"(,"returnOutparameters":[)" + kTekst + ",[0,[]]]}";
    return {
        {7, "saveLandskonto", "[1,100000," + kKonto2 + "]", Value(kKonto2),
            [](TStub &S) { EXPECT_EQ(Text(S.saveLandskonto(1, 100000, Make<KontoState>(kKonto2))), kKonto2); }},
        // The text goes along but is not read back.
        {8, "saveKredskonto", "[4,1,100005," + kKonto + "," + kTekst + "]",
            R"({"returnValue":)" + kKonto + R"(,"returnOutparameters":[)" + kTekst2 + "]}",
            [](TStub &S) {
                // The answer holds kTekst2, not the text that was sent. It has to be passed over
                // without disturbing the account read from the result.
                EXPECT_EQ(Text(S.saveKredskonto(
                              4, 1, 100005, Make<KontoState>(kKonto), Make<SupplerendeTeksterState>(kTekst))),
                    kKonto);
            }},
        // An account without a text sends an empty one; the text comes back as saved, no warnings.
        {9, "saveEjendomskonto",
            "[1,4,4711,100005," + kKonto + R"(,{"value":)" + kTekstTom + R"(},false,true,{"value":null}])", gemt,
            [](TStub &S) {
                // An object, not an empty pointer as for the pure out parameters further down,
                // because its content is sent. Its default values give exactly kTekstTom inside
                // "value".
                SupplerendeTeksterState tekst = std::make_shared<TSupplerendeTeksterState>();
                generel::InvalidStateStates advarsler;
                EXPECT_EQ(Text(S.saveEjendomskonto(
                              1, 4, 4711, 100005, Make<KontoState>(kKonto), tekst, false, true, advarsler)),
                    kKonto);
                // Sent empty and now equal to kTekst, so the call has replaced the content the
                // variable had before.
                EXPECT_EQ(Text(tekst), kTekst);
                EXPECT_TRUE(advarsler.isEmpty());
            }},
        // Confirmed, with only the used mark changed; the warnings from out parameter 1.
        {9, "saveEjendomskonto",
            "[1,4,4711,100005," + kKonto + R"(,{"value":)" + kTekst + R"(},true,false,{"value":null}])",
            R"({"returnValue":)" + kKonto + R"(,"returnOutparameters":[)" + kTekst + ",[0,[" + kFejl + "]]]}",
            [](TStub &S) {
                SupplerendeTeksterState tekst = Make<SupplerendeTeksterState>(kTekst);
                generel::InvalidStateStates advarsler;
                // The two flags are true, false here and false, true in the row above, so swapping
                // them would show in the request. The returned account is left unread because that
                // row already checks it.
                S.saveEjendomskonto(1, 4, 4711, 100005, Make<KontoState>(kKonto), tekst, true, false, advarsler);
                EXPECT_EQ(Text(advarsler), "[" + kFejl + "]");
            }},
        {10, "sletAlleEjendomsKontoAnvendtMarkering", "[1,4,4711]", kIgnored,
            [](TStub &S) { S.sletAlleEjendomsKontoAnvendtMarkering(1, 4, 4711); }},
        // The level as a one-character string.
        {11, "hentKontoGennemlaest", R"([4,-1,1,100005,"K",{"value":null}])",
            R"({"returnValue":)" + kKonto + R"(,"returnOutparameters":[)" + kTekst + "]}",
            [](TStub &S) {
                // An empty pointer is enough for a pure out parameter: the request has null in its
                // place, and the call sets the variable to the text it reads.
                SupplerendeTeksterState tekst;
                EXPECT_EQ(Text(S.hentKontoGennemlaest(4, -1, 1, 100005, u'K', tekst)), kKonto);
                EXPECT_EQ(Text(tekst), kTekst);
            }},
        {11, "hentKontoGennemlaest", R"([-1,-1,1,100005,"L",{"value":null}])",
            R"({"returnValue":)" + kKonto2 + R"(,"returnOutparameters":[)" + kTekstTom + "]}",
            [](TStub &S) {
                // The answer has an empty text object, so the caller gets an object with empty
                // members and can use it like any other text.
                SupplerendeTeksterState tekst;
                EXPECT_EQ(Text(S.hentKontoGennemlaest(-1, -1, 1, 100005, u'L', tekst)), kKonto2);
                EXPECT_EQ(Text(tekst), kTekstTom);
            }},
        {12, "deleteLandskonto", "[1,100005]", kIgnored, [](TStub &S) { S.deleteLandskonto(1, 100005); }},
        {13, "deleteKredskonto", "[4,1,100005]", kIgnored, [](TStub &S) { S.deleteKredskonto(4, 1, 100005); }},
        {14, "deleteEjendomskonto", "[4711,100005]", kIgnored, [](TStub &S) { S.deleteEjendomskonto(4711, 100005); }},
        {15, "deleteKontoOverskrift", "[1,-1,-1," + kOverskrift + "]", Value(kOverskriftSlettet),
            [](TStub &S) {
                // The heading goes out in full, and the cleared one comes back as the result.
                EXPECT_EQ(Text(S.deleteKontoOverskrift(1, -1, -1, Make<KontoOverskriftState>(kOverskrift))),
                    kOverskriftSlettet);
            }},
        {16, "saveKontoOverskrift", "[1,4,-1," + kOverskrift + "]", kIgnored,
            [](TStub &S) { S.saveKontoOverskrift(1, 4, -1, Make<KontoOverskriftState>(kOverskrift)); }},
        {19, "hentEjdKonto", R"([4711,1000,5,{"value":null}])",
            R"({"returnValue":)" + kKonto + R"(,"returnOutparameters":[)" + kTekst + "]}",
            [](TStub &S) {
                // Operation 19 and operation 20 take the same arguments. Their answers carry
                // different texts, kTekst here and kTekst2 there, so the two rows do not expect
                // the same outcome.
                SupplerendeTeksterState tekst;
                EXPECT_EQ(Text(S.hentEjdKonto(4711, 1000, 5, tekst)), kKonto);
                EXPECT_EQ(Text(tekst), kTekst);
            }},
        {20, "hentEjdKontoEbogf", R"([4711,1000,5,{"value":null}])",
            R"({"returnValue":)" + kKonto + R"(,"returnOutparameters":[)" + kTekst2 + "]}",
            [](TStub &S) {
                SupplerendeTeksterState tekst;
                EXPECT_EQ(Text(S.hentEjdKontoEbogf(4711, 1000, 5, tekst)), kKonto);
                EXPECT_EQ(Text(tekst), kTekst2);
            }},
        {21, "saetEjendomsKontoAnvendtMarkering", "[1,4,4711,20240101,true,false]", kIgnored,
            [](TStub &S) { S.saetEjendomsKontoAnvendtMarkering(1, 4, 4711, 20240101, true, false); }},
        {22, "opdaterAnvendtMarkering", "[1,2,3,true]", kIgnored,
            [](TStub &S) { S.opdaterAnvendtMarkering(1, 2, 3, true); }},
        {23, "hentForvalg", "[4,4711,1,1000,5,20240615]", Value(kForvalg),
            [](TStub &S) { EXPECT_EQ(Text(S.hentForvalg(4, 4711, 1, 1000, 5, 20240615)), kForvalg); }},
    };
}

TEST_F(KontoplanStubTest, AccountsHeadingsAndUsedMarks)
{
    Run(AccountCases());
}

// The suite is called KontoplanStub and not KontoplanStubTest, since googletest does not allow
// TEST and TEST_F to share a suite name, and no fixture is needed here.
TEST(KontoplanStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(KontoplanFacade::WireInterface.Name, "dk.kov.q27.kontoplan.KontoplanFacade");
    // Written as a number on purpose: adding or removing an operation fails here until the count
    // is changed, and with it the rows.
    EXPECT_EQ(KontoplanFacade::WireInterface.OperationCount, 24u);
    // Takes the same lists that the two tests above run, so a slot counts as covered by a row that
    // is really executed. A new list of cases has to be added both here and to a test of its own.
    stubtest::ExpectEverySlotCovered<TStub>({AccountListCases(), AccountCases()});
}

using TReadCase = stubtest::TReadCase<TStub>;

// What reading tolerates. A row has a label, an answer and the checks, with no expected request,
// since the operation cases settle that. A key missing inside an object gives the empty value of
// its type, and a number given as a string is converted; the limits of this are in
// AnswersThatFailTheCall.
TEST_F(KontoplanStubTest, ReadingRulesOfTheAnswer)
{
    const TReadCase cases[] = {
        // A text without lines, whether the array is empty or missing.
        {"linier missing", R"({"returnValue":{"id":"k1"},"returnOutparameters":[{"id":"t1"}]})",
            [](TStub &S) {
                // hentEjdKonto serves because it reads a text as its only out parameter.
                SupplerendeTeksterState tekst;
                S.hentEjdKonto(4711, 1000, 5, tekst);
                EXPECT_EQ(tekst->id(), QStringLiteral("t1"));
                EXPECT_TRUE(tekst->linier().isEmpty());
            }},
        // A missing account member reads empty: no supplementary text, no characters.
        {"account members missing", R"({"returnValue":[0,[{"id":"k1","kontoGrundkonto":1000}]]})",
            [](TStub &S) {
                const KontoStateArray konti = S.listKontiWeb(Make<ListKontiSoegeParamState>(kSoege));
                // ASSERT and not EXPECT: it leaves the lambda when the list has another size, so
                // konti[0] below is not reached on an empty list.
                ASSERT_EQ(konti.size(), 1);
                EXPECT_EQ(konti[0]->kontoGrundkonto(), 1000);
                EXPECT_TRUE(konti[0]->supplerendeTekstID().isEmpty());
                // QChar() is U+0000, the same value a new account has, so a missing character and
                // an unset one cannot be told apart after reading.
                EXPECT_EQ(konti[0]->ejerNiveau(), QChar());
            }},
        {"kontoNiveau \"3\"", R"({"returnValue":{"id":"o1","kontoNiveau":{"value":"3"}}})",
            [](TStub &S) {
                // The string "3" inside "value" is converted to the number 3 and then to the
                // enumerator.
                EXPECT_EQ(S.deleteKontoOverskrift(1, -1, -1, Make<KontoOverskriftState>(kOverskrift))->kontoNiveau(),
                    KontoNiveauer::VIRTUELT);
            }},
        // The objections of a save: the enumeration read from its "value".
        {"errorOfType \"2\"",
            R"({"returnValue":{},"returnOutparameters":[{},[0,[{"errorCode":7,"errorOfType":{"value":"2"}}]]]})",
            [](TStub &S) {
                // The answer has {} for both the account and the text. That is accepted, since
                // only their members are missing; the objects themselves are in place.
                SupplerendeTeksterState tekst = std::make_shared<TSupplerendeTeksterState>();
                generel::InvalidStateStates advarsler;
                S.saveEjendomskonto(1, 4, 4711, 100005, Make<KontoState>(kKonto), tekst, false, true, advarsler);
                ASSERT_EQ(advarsler.size(), 1);
                EXPECT_EQ(advarsler[0]->errorCode(), 7);
                EXPECT_EQ(static_cast<int>(advarsler[0]->errorOfType()), 2);
            }},
    };
    RunReads(cases);
}

// Where the tolerance ends. A whole part that is absent, be it the result, an out parameter or the
// item array of a sequence, gives EWireIndexError. A null where a value is expected gives
// EWireConvertError. So a missing member reads as empty, while the same member set to null fails
// the call.
TEST_F(KontoplanStubTest, AnswersThatFailTheCall)
{
    const TReadCase cases[] = {
        {"texts missing", R"({"returnValue":[0,[]]})",
            [](TStub &S) {
                // The empty list of accounts is a valid result, yet the call fails: the out
                // parameter may not be left out even when there is nothing to put in it.
                SupplerendeTeksterStateArray tekster;
                EXPECT_THROW(S.listKonti(Make<ListKontiSoegeParamState>(kSoege), tekster), EWireIndexError);
            }},
        {"texts without their item array", R"({"returnValue":[0,[]],"returnOutparameters":[[0]]})",
            [](TStub &S) {
                // [0] alone is not an empty sequence; that would be [0,[]].
                SupplerendeTeksterStateArray tekster;
                EXPECT_THROW(S.listNavneKontoMedlemmer(1, -1, -1, 1000, 0, tekster), EWireIndexError);
            }},
        {"accounts missing", R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                // The reverse of the first row: the texts are in order but there is no
                // "returnValue", and that is not read as an empty list.
                SupplerendeTeksterStateArray tekster;
                EXPECT_THROW(S.listKonti(Make<ListKontiSoegeParamState>(kSoege), tekster), EWireIndexError);
            }},
        {"a line null", R"({"returnValue":{},"returnOutparameters":[{"id":"t1","linier":["a",null]}]})",
            [](TStub &S) {
                // One null among the lines fails the whole call instead of giving an empty line.
                SupplerendeTeksterState tekst;
                EXPECT_THROW(S.hentEjdKonto(4711, 1000, 5, tekst), EWireConvertError);
            }},
        {"an account member null", R"({"returnValue":[0,[{"id":"k1","ejerNiveau":null}]]})",
            [](TStub &S) { EXPECT_THROW(S.listKontiUdfraIntervaller(1, 4, 4711, {}), EWireConvertError); }},
        {"the warnings missing", R"({"returnValue":{},"returnOutparameters":[{}]})",
            [](TStub &S) {
                // The text is present as {} and reads without trouble, so the failure comes from
                // the warnings: element 1 is asked for in an array that has only element 0.
                SupplerendeTeksterState tekst = std::make_shared<TSupplerendeTeksterState>();
                generel::InvalidStateStates advarsler;
                EXPECT_THROW(
                    S.saveEjendomskonto(1, 4, 4711, 100005, Make<KontoState>(kKonto), tekst, false, true, advarsler),
                    EWireIndexError);
            }},
    };
    RunFailures(cases);
}

} // namespace KontoplanStubTest
