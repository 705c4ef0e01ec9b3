// The account-links stub against golden requests and answers: per operation, in its slot, the exact
// request text and what is read back from a canned answer; the three values with all their keys, the
// level variants that differ in their arguments, and the answers that must fail a call or read as empty.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_c.h"

namespace KontokoblingerStubTest {

using namespace kontokoblinger;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TKontoKoblingerFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// Wide texts carry "Ω", which every member keeps; 8-bit texts carry "ø" (see ExpectStructuresSurviveTheWire).
const std::string kKobling
    = R"({"id":"kø1","koblingNiv":"K","kontoGrundkonto":1010,"kontoSpecifikation":5,"loebeNr":2,)"
      R"("gyldigFra":20250101,"gyldigTil":20251231,"gyldigTilNiv":"E","koblingNavn":"Foder Ω","koblingNavnNiv":"*",)"
      R"("kontoTekst":"Indkob Ω","oprindelsesKode":"K","aktivKode":"A","aktivKodeNiv":"L","ajourfoertDato":20250106,)"
      R"("ajourfoertInitialer":"ÆB"})";
// The same link as the server stores it.
const std::string kGemt
    = Replaced(Replaced(kKobling, R"("kø1")", R"("k2")"), R"("koblingNavnNiv":"*")", R"("koblingNavnNiv":"K")");
// Every member of a detail line in wire order, 31 in all. Texts built from it are compared
// character by character, so the order of the keys and the spelling of the numbers (2.5, 0 without
// a fraction, -1E125) are part of the expectation. A change here changes the expected request of
// each slot that sends a line, 13 to 19.
const std::string kDetail
    = R"({"id":"dø1","koblingNiv":"K","kontoGrundkonto":4710,"kontoSpecifikation":20,"loebeNr":1,)"
      R"("kontoTekst":"Kvantum Ω","oprindelsesKode":"L","aktivKode":"A","aktivKodeNiv":"L","typeKode":"BE",)"
      R"("typeKodeNiv":"L","beregnBelobA":"B","beregnBelobANiv":"K","beregnBelobB":2.5,"beregnBelobBNiv":"*",)"
      R"("beregnBelobC":100,"beregnBelobCNiv":"L","beregnKvantum1A":"1","beregnKvantum1ANiv":"L",)"
      R"("beregnKvantum1B":-1E125,"beregnKvantum1BNiv":"E","beregnKvantum1C":1,"beregnKvantum1CNiv":"L",)"
      R"("beregnKvantum2A":" ","beregnKvantum2ANiv":" ","beregnKvantum2B":0,"beregnKvantum2BNiv":" ",)"
      R"("beregnKvantum2C":0,"beregnKvantum2CNiv":" ","ajourfoertDato":20250106,"ajourfoertInitialer":"ÆB"})";
// Differs from kDetail in the id alone. Requests carry "dø1" and answers "d2", so a stub that
// handed its own argument back instead of reading the answer would fail the comparison. Globals of
// one file are initialised in the order they stand, so this has to stay below kDetail.
const std::string kGemtDetail = Replaced(kDetail, R"("dø1")", R"("d2")");
// The 27 members of a registration. The blank in kodePerson is a real one-character value, and the
// -1 in kodeProduktionsgren and the 0 in kvantum2Postering are ordinary numbers; none of them may
// be left out of the text as if it were unset.
const std::string kRegistrering
    = R"({"id":"rø1","posteringsDato":20250105,"kontoGrundkonto":1010,"kontoSpecifikation":5,)"
      R"("tekstPostering":"Foder Ω","eFakturaNote":"Note Ω","kodeAjour":"I","kodeBetalingsart":3,"idfelt1":"DA Ω",)"
      R"("idfelt2":4711,"bilagPostering":33,"kvantum1Postering":1.5,"kvantum2Postering":0,"moms":25.1,)"
      R"("belob":125.5,"kodeMoms":1,"kodeVirkPrivat":"1","kodePerson":" ","kodeSted":2,"kodeProduktionsgren":-1,)"
      R"("kodeAflusning":"F","posteringsundertype":"U Ω","indberetterKode":"K","kodeGodkend":"L",)"
      R"("predictionId":"prø1","ajourfoertDato":20250106,"ajourfoertInitialer":"ÆB"})";
// Only the moms figure differs from kRegistrering, 25.12 against 25.1. That is enough to tell the
// answer from the request in slot 21, and the first entry from the second in the list of slot 20.
const std::string kBeregnet = Replaced(kRegistrering, R"("moms":25.1)", R"("moms":25.12)");
// Seven members, sent as the first argument of slot 22. In this file the value is only ever sent,
// so no canned answer contains it.
const std::string kSoeg = R"({"id":"sø1","posteringsDato":20250105,"kontoGrundkonto":1010,"kontoSpecifikation":5,)"
                          R"("kontoplanNr":1,"kredsNr":4,"sysNr":5001})";
// The posting held inside kEbogf, kept as a constant of its own so that slot 23 can compare the
// nested value by itself. One of the failing answers further down looks for the exact piece
// "posteringsType":"E", in this text, so that member has to keep its value and its trailing comma.
const std::string kPostering
    = R"({"id":"p1","systemNummer":17,"posteringsDato":20250105,"posteringsType":"E","indberetterKode":"K",)"
      R"("lobenummerPostering":12,"kontoGrundkonto":1010,"kontoSpecifikation":5,"gammelPosteringsDato":20250104,)"
      R"("bilagPostering":33,"tekstPostering":"Foder Ω","kvantum1Postering":1.5,"kvantum2Postering":0,)"
      R"("belob":125.5,"belobPostering":0,"belobMoms":25.1,"kodeProduktionsgren":-1,"kodeSted":2,"kodeMoms":1,)"
      R"("kodeVirkprivat":"1","kodePerson":" ","kodeAjour":"I","kodeGodkend":"L","kodeGodkendO":"T",)"
      R"("kodeBetalingsart":3,"kodeAflusning":"F","posteringsundertype":"U","idfelt1":"DA","idfelt2":4711,)"
      R"("idfeltBeskrivelse":"Faktura Ω","ajourfoertDato":20250106,"ajourfoertInitialer":"AB",)"
      R"("tekstFraKontoplan":true,"posteringsTilstandsaendring":7,"urlOprindelse":"A","url":"https://arkiv/1",)"
      R"("arkivKommentar":"ok","eFakturaNote":"Note Ω","nemFaktura":true,"predictionId":"pr1"})";
// The posting goes in as a JSON object and not as quoted text, so plain concatenation is enough,
// and Replaced can also reach the inner members of the finished text. It has to follow kPostering,
// from which it is initialised.
const std::string kEbogf = R"({"id":"e1","eksternpostState":)" + kPostering
    + R"(,"kontoTekst":"Foder Ω","modkontoTekst":"Bank","modkontoGrund":5800,"modkontoSpec":1,"indtaegt":0,)"
      R"("udgift":125.5})";

// Covers the four value types of the kontokoblinger namespace. The e-bookkeeping posting belongs
// to kasseregistrering and is not listed; here its text is checked through the request of slot 23.
TEST(KontokoblingerStructures, KeysOrderAndTypesSurviveTheWire)
{
    // A row ties a name, the round trip for one type and the text that must come back. The type
    // given to Trip and the text have to belong together, since nothing else in the row connects
    // them.
    ExpectStructuresSurviveTheWire({
        {"KontokoblingState", &Trip<KontokoblingState>, kKobling},
        {"KoblingDetailState", &Trip<KoblingDetailState>, kDetail},
        {"KoblingRegistreringState", &Trip<KoblingRegistreringState>, kRegistrering},
        {"KontokoblingEbogfSoegeParamState", &Trip<KontokoblingEbogfSoegeParamState>, kSoeg},
    });
}

// A new value writes every member: texts empty, numbers 0 and each character as a one-character text
// holding U+0000.
TEST(KontokoblingerStructures, NewValuesSendEveryMemberEmpty)
{
    // One row per value type that is checked fresh. Only what differs between the types is held
    // here; the four keys that all three types share are written out in the loop.
    struct TCount
    {
        // The text written for a value on which no setter has been called.
        std::string Json;
        // The number of distinct keys expected in the text: 16 for a link, 31 for a detail line,
        // 27 for a registration. A member added to a type has to raise its number here.
        std::size_t Members;
        // The key of one character member of the type. It also names the row in a failure message,
        // so it should be different in each row.
        const char *Character;
    };
    for (const TCount &c : {TCount{Text(std::make_shared<TKontokoblingState>()), 16, "aktivKodeNiv"},
             TCount{Text(std::make_shared<TKoblingDetailState>()), 31, "beregnKvantum2CNiv"},
             TCount{Text(std::make_shared<TKoblingRegistreringState>()), 27, "kodeGodkend"}}) {
        // Without the trace a failure in the loop would not show which of the three types it
        // concerns, since the checks are the same lines for all.
        SCOPED_TRACE(c.Character);
        // The object is taken over from the temporary parse result into a value of its own, so it
        // stays valid for the checks below. A text that is not a JSON object throws here and fails
        // the test.
        const boost::json::object value = boost::json::parse(c.Json).as_object();
        // The size catches a member that is left out because it is empty, which the single lookups
        // below would miss for every key they do not name.
        EXPECT_EQ(value.size(), c.Members);
        // at() throws on a missing key, so a member written under another name fails here even
        // when the count is right.
        EXPECT_EQ(value.at("id").as_string(), "");
        // as_int64 accepts only a number parsed as a signed integer. A plain 0 passes, whereas 0.0
        // would be parsed as a floating-point number and fail.
        EXPECT_EQ(value.at("kontoGrundkonto").as_int64(), 0);
        EXPECT_EQ(value.at("ajourfoertDato").as_int64(), 0);
        EXPECT_EQ(value.at("ajourfoertInitialer").as_string(), "");
        // The expected text is built with a length because a literal "\0" would end at its first
        // character and compare as empty. The member must hold one character, not none.
        EXPECT_EQ(value.at(c.Character).as_string(), std::string(1, '\0'));
    }
    // moms is a number with a fraction, so it is converted and not taken by kind: the check holds
    // whether the zero is written as 0 or as 0.0.
    EXPECT_EQ(
        boost::json::parse(Text(std::make_shared<TKoblingRegistreringState>())).at("moms").to_number<double>(), 0.0);
}

TEST(KontokoblingerStructures, ValuesReadByKey)
{
    // A character keeps the first character of a longer text.
    EXPECT_EQ(Make<KontokoblingState>(Replaced(kKobling, R"("aktivKode":"A")", R"("aktivKode":"AB")"))->aktivKode(),
        QChar(u'A'));

    // A missing text or number reads empty, the others are still read; the order of the keys and keys the
    // value does not know do not matter.
    const KontokoblingState uden = Make<KontokoblingState>("{\"ekstra\":[1],"
        + Replaced(Replaced(kKobling, R"("kontoTekst":"Indkob Ω",)", ""), R"("loebeNr":2,)", "").substr(1));
    // substr(1) drops the opening brace of the link text so that the unknown key can be put in
    // front of it. What is read starts {"ekstra":[1],"id":"kø1", and has neither loebeNr nor
    // kontoTekst.
    EXPECT_TRUE(uden->kontoTekst().isEmpty());
    // kKobling holds 2 here, so 0 shows the default of a number whose key is absent.
    EXPECT_EQ(uden->loebeNr(), 0);
    // koblingNavn stands after the removed loebeNr, so its value shows that reading went on past
    // the unknown key and the gap.
    EXPECT_EQ(uden->koblingNavn(), QStringLiteral("Foder Ω"));

    // The null number passes unchanged both ways.
    const KoblingDetailState detail = Make<KoblingDetailState>(kDetail);
    // Exact comparison is right for this floating-point number: the literal and the wire text name
    // the same decimal value, and both are read as the nearest double.
    EXPECT_EQ(detail->beregnKvantum1B(), -1E125);
    // Comparing the whole text also fixes the spelling: the number has to go out as -1E125, not as
    // a long row of digits or with a small e and a plus sign.
    EXPECT_EQ(Text(detail), kDetail);

    // A number where text is expected reads as its decimal text.
    EXPECT_EQ(
        Make<KoblingRegistreringState>(Replaced(kRegistrering, R"("predictionId":"prø1")", R"("predictionId":17)"))
            ->predictionId(),
        QStringLiteral("17"));
    // The same rule for an id. It works in one direction only: a text such as "en" where a number
    // is expected fails the call, as a row of the malformed answers shows.
    EXPECT_EQ(Make<KontokoblingState>(Replaced(kKobling, R"("id":"kø1")", R"("id":17)"))->id(), QStringLiteral("17"));
}

// What the request carries in the place of an out parameter. The parameter keeps its position
// among the arguments although it has no value to send.
const std::string kVN = R"({"value":null})";
// A refusal list with one entry, in the same form as other lists: a leading element and then the
// array of items. The kind is a number given as text, "2", which must be read as 2; a row of the
// malformed answers swaps it for a word.
const std::string kFejl = R"([0,[{"cName":"c","objectID":"k1","propertyName":"","errorCode":1501061,)"
                          R"("errorText":"Fejl","errorTexts":["a","b"],"errorOfType":{"value":"2"}}]])";

// The link that the operations send. It is read from kKobling, and the expected requests are put
// together from the same constant, so the two sides agree whatever the text holds.
KontokoblingState Kobling()
{
    return Make<KontokoblingState>(kKobling);
}
// The detail line sent next to a link. In the argument lists of slots 13 to 19 it comes after the
// link, and the expected texts depend on that order.
KoblingDetailState Detail()
{
    return Make<KoblingDetailState>(kDetail);
}
// The registration sent in slots 20 and 21. The answers there begin with kBeregnet, whose moms
// differs, so handing this value back would be noticed.
KoblingRegistreringState Registrering()
{
    return Make<KoblingRegistreringState>(kRegistrering);
}

// Slots 0-9: links.
std::vector<TCase> KoblingCases()
{
    // A row holds the slot, the operation name, the exact argument text, the canned answer and the
    // call that checks what was read. The slot and the name both have to fit the interface, and
    // the argument values in the call have to match those in the text.
    return {
        {0, "listLandKoblinger", "[1,true,19800101,29991231]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listLandKoblinger(1, true, 19800101, 29991231).isEmpty()); }},
        {1, "listKredsKoblinger", "[1,12,true,19800101,29991231]", List(kKobling + "," + kGemt + "," + kKobling),
            [](TStub &S) {
                // The first and last entries are equal on purpose: the list must come back with
                // three entries in the order answered, neither sorted nor freed of duplicates.
                EXPECT_EQ(Text(S.listKredsKoblinger(1, 12, true, 19800101, 29991231)),
                    "[" + kKobling + "," + kGemt + "," + kKobling + "]");
            }},
        {2, "listEjendomKoblinger", "[1,4,5001,false,20250101,20251231]", List(kGemt),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listEjendomKoblinger(1, 4, 5001, false, 20250101, 20251231)), "[" + kGemt + "]");
            }},
        {3, "deleteLandKobling", "[1,true," + kKobling + "]", Value(kGemt),
            [](TStub &S) { EXPECT_EQ(Text(S.deleteLandKobling(1, true, Kobling())), kGemt); }},
        {4, "deleteKredsKobling", "[1,4,false," + kKobling + "]", Value(Text(std::make_shared<TKontokoblingState>())),
            [](TStub &S) { EXPECT_TRUE(S.deleteKredsKobling(1, 4, false, Kobling())->id().isEmpty()); }},
        {5, "deleteEjendomKobling", "[1,4,5001,true," + kKobling + "]", Value(kGemt),
            [](TStub &S) { EXPECT_EQ(Text(S.deleteEjendomKobling(1, 4, 5001, true, Kobling())), kGemt); }},
        {6, "saveLandKobling", "[1," + kKobling + "]", Value(kGemt),
            [](TStub &S) { EXPECT_EQ(Text(S.saveLandKobling(1, Kobling())), kGemt); }},
        {7, "saveKredsKobling", "[1,4,false," + kKobling + "]", Value(kGemt),
            [](TStub &S) { EXPECT_EQ(Text(S.saveKredsKobling(1, 4, false, Kobling())), kGemt); }},
        // A link sent with every member empty goes whole.
        {8, "saveEjendomKobling", "[1,4,5001,false," + Text(std::make_shared<TKontokoblingState>()) + "]", Value(kGemt),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveEjendomKobling(1, 4, 5001, false, std::make_shared<TKontokoblingState>())), kGemt);
            }},
        // The level letter stands fourth, as a one-character text.
        {9, "hentKontoKobling", R"([1,4,5001,"K",false,)" + kKobling + "]", Value(kGemt),
            [](TStub &S) { EXPECT_EQ(Text(S.hentKontoKobling(1, 4, 5001, u'K', false, Kobling())), kGemt); }},
    };
}

// Slots 10-19: detail lines.
std::vector<TCase> DetailCases()
{
    // Requests here send kDetail while most answers hold kGemtDetail, so reading the answer and
    // returning the argument give different texts. The property, where there is one, comes after
    // the district and before the flag.
    return {
        {10, "listLandDetail", "[1,true," + kKobling + "]", List(kDetail + "," + kGemtDetail),
            [](TStub &S) {
                // Both lines are equal but for the id, "dø1" and then "d2", so a list that came
                // back in the wrong order would be seen by that alone.
                EXPECT_EQ(Text(S.listLandDetail(1, true, Kobling())), "[" + kDetail + "," + kGemtDetail + "]");
            }},
        {11, "listKredsDetail", "[1,4,false," + kKobling + "]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listKredsDetail(1, 4, false, Kobling()).isEmpty()); }},
        {12, "listEjendomDetail", "[1,4,5001,true," + kKobling + "]", List(kDetail),
            [](TStub &S) { EXPECT_EQ(Text(S.listEjendomDetail(1, 4, 5001, true, Kobling())), "[" + kDetail + "]"); }},
        {13, "saveLandDetailKobling", "[1," + kKobling + "," + kDetail + "]", Value(kGemtDetail),
            [](TStub &S) { EXPECT_EQ(Text(S.saveLandDetailKobling(1, Kobling(), Detail())), kGemtDetail); }},
        {14, "saveKredsDetailKobling", "[1,4,false," + kKobling + "," + kDetail + "]", Value(kGemtDetail),
            [](TStub &S) { EXPECT_EQ(Text(S.saveKredsDetailKobling(1, 4, false, Kobling(), Detail())), kGemtDetail); }},
        // A saved line with an empty id is a line, not a failure.
        {15, "saveEjendomDetailKobling", "[1,4,5001,false," + kKobling + "," + kDetail + "]",
            Value(Text(std::make_shared<TKoblingDetailState>())),
            [](TStub &S) {
                // The answer is a whole line with all its members, only empty ones. The call must
                // return it without throwing; an absent result is a different case and fails.
                EXPECT_TRUE(S.saveEjendomDetailKobling(1, 4, 5001, false, Kobling(), Detail())->id().isEmpty());
            }},
        // The national delete reads nothing of its answer.
        {16, "deleteLandDetailKobling", "[1," + kKobling + "," + kDetail + "]", "{}",
            [](TStub &S) { S.deleteLandDetailKobling(1, Kobling(), Detail()); }},
        {16, "deleteLandDetailKobling", "[1," + kKobling + "," + kDetail + "]", R"({"returnValue":"x"})",
            [](TStub &S) { S.deleteLandDetailKobling(1, Kobling(), Detail()); }},
        {17, "deleteKredsDetailKobling", "[1,4,true," + kKobling + "," + kDetail + "]", Value(kGemtDetail),
            [](TStub &S) {
                EXPECT_EQ(Text(S.deleteKredsDetailKobling(1, 4, true, Kobling(), Detail())), kGemtDetail);
            }},
        {18, "deleteEjendomDetailKobling", "[1,4,5001,false," + kKobling + "," + kDetail + "]", Value(kGemtDetail),
            [](TStub &S) {
                EXPECT_EQ(Text(S.deleteEjendomDetailKobling(1, 4, 5001, false, Kobling(), Detail())), kGemtDetail);
            }},
        {19, "hentDetailLinie", R"([1,4,-1,"L",false,)" + kKobling + "," + kDetail + "]", Value(kGemtDetail),
            [](TStub &S) {
                // The -1 goes out unchanged in the place of the property, and the character u'L'
                // as the text "L". The letter stands before the flag, just as in slot 9.
                EXPECT_EQ(Text(S.hentDetailLinie(1, 4, -1, u'L', false, Kobling(), Detail())), kGemtDetail);
            }},
    };
}

// Slots 20-23: registrations.
std::vector<TCase> RegistreringCases()
{
    return {
        {20, "listRegistreringer", "[1,4,5001," + kKobling + "," + kRegistrering + "]",
            List(kBeregnet + "," + kRegistrering),
            [](TStub &S) {
                // The answer puts the computed registration before the one that was sent. Each
                // entry must be read from its own text, since the two share an id and differ only
                // in moms.
                EXPECT_EQ(Text(S.listRegistreringer(1, 4, 5001, Kobling(), Registrering())),
                    "[" + kBeregnet + "," + kRegistrering + "]");
            }},
        {21, "genBeregnRegistrering", "[" + kRegistrering + "]", Value(kBeregnet),
            [](TStub &S) { EXPECT_EQ(Text(S.genBeregnRegistrering(Registrering())), kBeregnet); }},
        // The refusals first, then the link.
        {22, "findUnikAktivKontoKoblingEbogf", "[" + kSoeg + "," + kVN + "]",
            R"({"returnValue":)" + kGemt + R"(,"returnOutparameters":[)" + kFejl + "]}",
            [](TStub &S) {
                // An out parameter: the call fills it from returnOutparameters, so the checks on
                // it have to come after the call.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(
                    Text(S.findUnikAktivKontoKoblingEbogf(Make<KontokoblingEbogfSoegeParamState>(kSoeg), fejl)), kGemt);
                // ASSERT and not EXPECT, because the lines below index the first entry. It leaves
                // only this lambda, which is possible because the lambda returns nothing.
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorCode(), 1501061);
                EXPECT_EQ(fejl[0]->additionalText(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
                // The cast compares the kind by its wire number, so the text "2" in the answer
                // must have become the value 2.
                EXPECT_EQ(int(fejl[0]->errorOfType()), 2);
            }},
        {22, "findUnikAktivKontoKoblingEbogf", "[" + kSoeg + "," + kVN + "]",
            R"({"returnValue":)" + kKobling + R"(,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.findUnikAktivKontoKoblingEbogf(Make<KontokoblingEbogfSoegeParamState>(kSoeg), fejl)),
                    kKobling);
                // A well-formed but empty refusal list is an ordinary answer and gives an empty
                // array next to the link.
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {23, "listRegistreringerEbogf", "[1,4,5001," + kKobling + "," + kEbogf + "]", List(kEbogf),
            [](TStub &S) {
                const kasseregistrering::EksternposteringEbogfStateArray liste = S.listRegistreringerEbogf(
                    1, 4, 5001, Kobling(), Make<kasseregistrering::EksternposteringEbogfState>(kEbogf));
                ASSERT_EQ(liste.size(), 1);
                // Only the nested posting is compared here. The outer members, such as udgift
                // 125.5, are covered by the request, which writes the value out again after Make
                // has read it from kEbogf.
                EXPECT_EQ(Text(liste[0]->eksternpostState()), kPostering);
            }},
        {23, "listRegistreringerEbogf", "[1,4,5001," + kKobling + "," + kEbogf + "]", List(""),
            [](TStub &S) {
                EXPECT_TRUE(S.listRegistreringerEbogf(
                                 1, 4, 5001, Kobling(), Make<kasseregistrering::EksternposteringEbogfState>(kEbogf))
                                .isEmpty());
            }},
    };
}

// Empty because the base supplies what the tests use. It exists to give TEST_F its suite name, and
// GoogleTest does not let TEST and TEST_F share one, so the tests without a fixture use other
// names.
class KontokoblingerStubTest : public stubtest::TStubTest<TStub>
{ };

// The tables are functions, so the coverage test below can go through the same rows. A new table
// has to be added in both places.
TEST_F(KontokoblingerStubTest, EveryOperation)
{
    Run(KoblingCases());
    Run(DetailCases());
    Run(RegistreringCases());
}

TEST(KontokoblingerStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(KontoKoblingerFacade::WireInterface.Name, "dk.kov.q27.kontokoblinger.KontoKoblingerFacade");
    // The slots 0-9, 10-19 and 20-23 of the three tables make 24. A new operation has to raise
    // this number and bring a row for its slot.
    EXPECT_EQ(KontoKoblingerFacade::WireInterface.OperationCount, 24u);
    stubtest::ExpectEverySlotCovered<TStub>({KoblingCases(), DetailCases(), RegistreringCases()});
}

TEST_F(KontokoblingerStubTest, MalformedAnswersFailAndAreReported)
{
    // Which gaps are tolerated depends on the member. A missing text or number reads empty, but a
    // missing or empty character fails the call, as do null and an object or a word in place of a
    // number. A missing or null result also fails, whereas a result with an empty id does not.
    const std::vector<TRead> cases = {
        {"list of one element", R"({"returnValue":[0]})",
            [](TStub &S) { EXPECT_ANY_THROW(S.listLandKoblinger(1, true, 0, 0)); }},
        {"list without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.listKredsDetail(1, 4, true, Kobling())); }},
        {"list items no objects", R"({"returnValue":[0,[1]]})",
            [](TStub &S) { EXPECT_ANY_THROW(S.listRegistreringer(1, 4, 5001, Kobling(), Registrering())); }},
        {"saved link without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.saveLandKobling(1, Kobling())); }},
        {"fetched link null", R"({"returnValue":null})",
            [](TStub &S) { EXPECT_ANY_THROW(S.hentKontoKobling(1, 4, 5001, u'K', false, Kobling())); }},
        {"saved line without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.saveKredsDetailKobling(1, 4, false, Kobling(), Detail())); }},
        {"deleted line without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.deleteEjendomDetailKobling(1, 4, 5001, false, Kobling(), Detail())); }},
        {"fetched line no object", R"({"returnValue":[0,[]]})",
            [](TStub &S) { EXPECT_ANY_THROW(S.hentDetailLinie(1, 4, -1, u'L', false, Kobling(), Detail())); }},
        {"registration without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.genBeregnRegistrering(Registrering())); }},
        {"unique link without result", R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The refusals are well formed and empty, but that does not make up for the absent
                // link: the call must throw and not return an empty one.
                EXPECT_ANY_THROW(S.findUnikAktivKontoKoblingEbogf(Make<KontokoblingEbogfSoegeParamState>(kSoeg), fejl));
            }},
        {"registration null", R"({"returnValue":null})",
            [](TStub &S) { EXPECT_ANY_THROW(S.genBeregnRegistrering(Registrering())); }},
        {"link without its level", Value(Replaced(kGemt, R"("koblingNiv":"K",)", "")),
            [](TStub &S) { EXPECT_ANY_THROW(S.saveKredsKobling(1, 4, false, Kobling())); }},
        {"listed link with an empty code", List(Replaced(kGemt, R"("aktivKode":"A")", R"("aktivKode":"")")),
            [](TStub &S) { EXPECT_ANY_THROW(S.listEjendomKoblinger(1, 4, 5001, true, 0, 0)); }},
        {"line with a null number", Value(Replaced(kGemtDetail, R"("beregnBelobB":2.5)", R"("beregnBelobB":null)")),
            [](TStub &S) { EXPECT_ANY_THROW(S.saveLandDetailKobling(1, Kobling(), Detail())); }},
        {"line with text for a number", Value(Replaced(kGemtDetail, R"("loebeNr":1)", R"("loebeNr":"en")")),
            [](TStub &S) { EXPECT_ANY_THROW(S.deleteKredsDetailKobling(1, 4, false, Kobling(), Detail())); }},
        {"registration without its person code", Value(Replaced(kBeregnet, R"("kodePerson":" ",)", "")),
            [](TStub &S) { EXPECT_ANY_THROW(S.genBeregnRegistrering(Registrering())); }},
        {"registration with an object for a number", Value(Replaced(kBeregnet, R"("belob":125.5)", R"("belob":{})")),
            [](TStub &S) { EXPECT_ANY_THROW(S.genBeregnRegistrering(Registrering())); }},
        {"refusals missing", Value(kGemt),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The link itself is readable here. The call must still fail, because the out
                // parameter belongs to the answer just as the result does.
                EXPECT_ANY_THROW(S.findUnikAktivKontoKoblingEbogf(Make<KontokoblingEbogfSoegeParamState>(kSoeg), fejl));
            }},
        {"refusal kind no number",
            R"({"returnValue":)" + kGemt + R"(,"returnOutparameters":[)"
                + Replaced(kFejl, R"({"value":"2"})", R"({"value":"to"})") + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.findUnikAktivKontoKoblingEbogf(Make<KontokoblingEbogfSoegeParamState>(kSoeg), fejl));
            }},
        {"e-bookkeeping posting without its type",
            List(Replaced(kEbogf, R"("posteringsType":"E",)", R"("posteringsType":"",)")),
            [](TStub &S) {
                // The emptied code sits inside the nested posting, so this shows that the rule for
                // characters holds there too and that one bad entry fails the whole list.
                EXPECT_ANY_THROW(S.listRegistreringerEbogf(
                    1, 4, 5001, Kobling(), Make<kasseregistrering::EksternposteringEbogfState>(kEbogf)));
            }},
    };
    RunFailures(cases);
}

} // namespace KontokoblingerStubTest
