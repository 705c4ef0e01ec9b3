// The first remarks stub against golden requests and answers: per operation, in its slot, the exact
// request text and what is read back from a canned answer; the records with all their keys, and the
// answers that must fail a call: a save or delete whose record the client takes into a live object
// fails without one instead of reading as an empty record.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_c.h"

namespace BemerkningerStubTest {

using namespace bemerkninger;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TBemerkningerFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// 8-bit texts carry "ø"; the copy order's wide texts carry "Ω" (see ExpectStructuresSurviveTheWire).
const std::string kBestilling = R"({"id":"b600","bestillingsNummer":600,"bestillingsNavn":"Årsrapport ø"})";
const std::string kAfsnit
    = R"({"id":"a1","bestillingsNummer":600,"afsnit":2,"delAfsnit":1,"afsnitTekst":"Resultatopgørelse"})";
// Answers slot 5, which is asked with other numbers (12, 3, 1) than the record holds (600, 2, 1).
// The stub passes on what the answer says and does not compare it with the question.
const std::string kPlacering = R"({"id":"p1","bestillingsNummer":600,"afsnit":2,"delAfsnit":1,"note":"N2",)"
                               R"("noteTekst":"Nettoomsætning","sekvens":3,"placeringsTekst":"Før ø",)"
                               R"("prodgrenTilladt":true})";
// Eleven members, with prodgrenTilladt true and kredsNummer 4, so that neither can be mistaken for
// the value of a newly made record.
const std::string kIdent
    = R"({"id":"iø1","bestillingsNummer":600,"afsnit":2,"delAfsnit":1,"note":"N2","sekvens":3,)"
      R"("placeringsTekst":"Før ø","ajourDato":20250106,"ajourInit":"DEMO","prodgrenTilladt":true,)"
      R"("kredsNummer":4})";
// The ident as the answer returns it after a save. The id differs from the one sent, which shows
// that the result is read from the answer and not taken from the argument.
const std::string kGemtIdent = Replaced(kIdent, R"("iø1")", R"("ident7")");
// What a record made without values must write: empty texts, zeros and false, with no member left
// out. Slot 3 sends one made by make_shared and compares the request with this text, so a changed
// default in the record shows up there.
const std::string kNyIdent = R"({"id":"","bestillingsNummer":0,"afsnit":0,"delAfsnit":0,"note":"","sekvens":0,)"
                             R"("placeringsTekst":"","ajourDato":0,"ajourInit":"","prodgrenTilladt":false,)"
                             R"("kredsNummer":0})";
// The flags differ in type on the wire: needsConversionToDLF is a boolean, while
// hasDialogueBemerkning is the number 1. Writing either in the other's form would break the text
// comparison.
const std::string kOversigt
    = R"({"id":"bø1","oldId":"","landmandsBem":false,"oprindelsesKode":"L","bemerkningNiveau":"E",)"
      R"("bestillingsNummer":600,"bestillingsNavn":"Årsrapport","sted":-2147483647,"afsnit":2,"delAfsnit":1,)"
      R"("note":"N2","produktionsGren":-2147483647,"sekvens":3,"placeringsTekst":"Før ø","gyldigFra":20250101,)"
      R"("gyldigTil":0,"gyldigTilNiv":"L","tekst":"Omsætning ø","tekstType":"T","tekstTypeNiv":"L","tekstNummer":0,)"
      R"("ejendomTekstNummer":0,"aktiv":"J","aktivNiv":"K","rekkeFoelge":1,"rekkeFoelgeNiv":"L","navn":"Omsætning",)"
      R"("navnNiv":"*","tolvMaaneders":"A","tolvMaanedersNiv":"L","nySide":"N","nySideNiv":"L","slet":false,)"
      R"("needsConversionToDLF":true,"hasDialogueBemerkning":1,"ajourDato":20250106,"ajourInit":"DEMO"})";
// Two replacements, one inside the other: the inner gives id "bem31", the outer gives oldId
// "[NEW]4". The outer pattern includes the key, so it can hit no other empty text.
const std::string kGemtOversigt
    = Replaced(Replaced(kOversigt, R"("bø1")", R"("bem31")"), R"("oldId":"")", R"("oldId":"[NEW]4")");
// The four sequences have 2, 1, 2 and 2 entries on purpose: they are read one by one and not
// brought to a common length. The second text is empty and must still keep its place in the list.
const std::string kLinie = R"({"id":"l1","bemerkningId":"bø1","linieNr":2,"linieType":"T",)"
                           R"("feltFedFormateringer":[true,false],"feltUnderstregningFormateringer":[false],)"
                           R"("feltTekstStoerrelser":[11,14],"feltTekster":["Omsætning ø",""]})";
// The counterpart of kLinie: its four sequences are there but empty, and must be written as [] and
// not left out.
const std::string kTomLinie = R"({"id":"l2","bemerkningId":"","linieNr":0,"linieType":"","feltFedFormateringer":[],)"
                              R"("feltUnderstregningFormateringer":[],"feltTekstStoerrelser":[],"feltTekster":[]})";
// The document's bytes travel as Base64 text. The eight characters with their two padding signs
// hold four bytes, which slot 21 compares one for one.
const std::string kDokument = R"({"id":"dok1","bemerkningId":"bø1","bemerkning_binaer":"AAEC/w=="})";
const std::string kTomtDokument = R"({"id":"dok2","bemerkningId":"b2","bemerkning_binaer":""})";
const std::string kKopi
    = R"({"id":"kø1","lbnr":2,"miljoFra":"M","miljoTil":"B Ω","bestillingsNummerFra":600,"afsnitFra":2,)"
      R"("delafsnitFra":-1,"bemFraDato":20250101,"bestillingsNummerTil":685,"kopiDato":20250102,"flytDato":0,)"
      R"("flytKlok":70509,"flytInit":"","ajourDato":20250103,"ajourKlok":101500,"ajourInit":"DEMO Ω"})";
// The same copy order under the id "kopi3". Slot 24 lists both, so two records in one answer can
// be told apart, and slot 26 returns this one after sending "kø1".
const std::string kGemtKopi = Replaced(kKopi, R"("kø1")", R"("kopi3")");

const std::string kVN = R"({"value":null})";
// An out list with one warning, in the same form as a list result: a number followed by the array
// of entries. errorOfType is an object around its number, and the failure cases below replace just
// that part.
const std::string kFejl
    = R"([0,[{"cName":"BemerkningerOversigtState","objectID":"bø1","propertyName":"",)"
      R"("errorCode":1902013,"errorText":"Overlapper","errorTexts":[],"errorOfType":{"value":2}}]])";

TEST(BemerkningerStructures, KeysOrderAndTypesSurviveTheWire)
{
    // A round trip reads the text into the structure and writes it again. It covers the structures
    // by themselves, without a stub, so a failure here points to a record's reading or writing and
    // not to an operation.
    ExpectStructuresSurviveTheWire({
        {"BemerkningerBestillingState", &Trip<BemerkningerBestillingState>, kBestilling},
        {"BemerkningerAfsnitState", &Trip<BemerkningerAfsnitState>, kAfsnit},
        {"BemerkningerPlaceringState", &Trip<BemerkningerPlaceringState>, kPlacering},
        {"BemerkningerIdentState", &Trip<BemerkningerIdentState>, kIdent},
        {"BemerkningerOversigtState", &Trip<BemerkningerOversigtState>, kOversigt},
        {"BemerkningerLinieState", &Trip<BemerkningerLinieState>, kLinie},
        {"BemerkningDialogueState", &Trip<BemerkningDialogueState>, kDokument},
        {"LandsBemerkningerKopiState", &Trip<LandsBemerkningerKopiState>, kKopi},
    });
}

TEST(BemerkningerStructures, ValuesReadByKey)
{
    // The overview line has its 37 members; a new one writes each character as U+0000.
    const boost::json::object ny = boost::json::parse(Text(std::make_shared<TBemerkningerOversigtState>())).as_object();
    // Counted on a parsed object, so the number concerns the keys and not the layout of the text.
    // Adding a member to the structure must change this number together with kOversigt.
    EXPECT_EQ(ny.size(), 37u);
    // The string is built with an explicit length of 1. A plain "\0" literal would be taken as a C
    // string of length 0 and would not match the one character that is written.
    EXPECT_EQ(ny.at("aktiv").as_string(), std::string(1, '\0'));
    // A line without one of its sequences reads it empty; sequences keep the lengths they come with.
    const BemerkningerLinieState linie
        = Make<BemerkningerLinieState>(Replaced(kLinie, R"("feltTekster":["Omsætning ø",""])", R"("x":1)"));
    // The replacement removes the key "feltTekster" and puts an unrelated "x":1 in its place. The
    // line can still be made, which shows that neither a lost sequence nor an unknown key stops
    // the reading.
    EXPECT_TRUE(linie->feltTekster().isEmpty());
    // Two entries here and one in the next sequence, as kLinie has them. Code that walks the
    // sequences together must therefore check the length of each.
    EXPECT_EQ(linie->feltFedFormateringer().size(), 2);
    EXPECT_EQ(linie->feltUnderstregningFormateringer().size(), 1);
    // A document of no bytes reads and writes the empty text.
    EXPECT_TRUE(Make<BemerkningDialogueState>(kTomtDokument)->bemerkning_binaer().isEmpty());
    // The empty text comes back as "" and not as null or a lost key.
    EXPECT_EQ(Trip<BemerkningDialogueState>(kTomtDokument), kTomtDokument);
}

// The three helpers below make their records from the golden texts where a case needs them, so a
// call's argument and the request text expected for it have one source.
BemerkningerOversigtState Oversigt()
{
    return Make<BemerkningerOversigtState>(kOversigt);
}
BemerkningerIdentState Ident()
{
    return Make<BemerkningerIdentState>(kIdent);
}
LandsBemerkningerKopiState Kopi()
{
    return Make<LandsBemerkningerKopiState>(kKopi);
}

// Slots 0-6: orders, sections, placements and idents.
std::vector<TCase> IdentCases()
{
    // Slots 3 and 4 have two rows each, for different arguments or answers. The coverage check
    // later needs at least one row per slot; further rows for a slot are allowed.
    return {
        {0, "hentBestillingsTekst", "[-1,12]", Value(R"("Årsrapport")"),
            [](TStub &S) { EXPECT_EQ(S.hentBestillingsTekst(-1, 12), QStringLiteral("Årsrapport")); }},
        {1, "listBemIdenterAfsnit", "[4,600]", List(kAfsnit + "," + kAfsnit),
            [](TStub &S) { EXPECT_EQ(Text(S.listBemIdenterAfsnit(4, 600)), "[" + kAfsnit + "," + kAfsnit + "]"); }},
        {2, "listBemIdenterPaaBestnr", "[600]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listBemIdenterPaaBestnr(600).isEmpty()); }},
        {3, "saveBemerkningerIdent", "[" + kIdent + "]", Value(kGemtIdent),
            [](TStub &S) { EXPECT_EQ(Text(S.saveBemerkningerIdent(Ident())), kGemtIdent); }},
        // A new ident goes with all eleven members, empty as they are.
        {3, "saveBemerkningerIdent", "[" + kNyIdent + "]", Value(kGemtIdent),
            [](TStub &S) { S.saveBemerkningerIdent(std::make_shared<TBemerkningerIdentState>()); }},
        // Whatever the answer holds.
        {4, "sletBemerkningerIdent", "[" + kIdent + "]", Value("[1,2]"),
            [](TStub &S) { S.sletBemerkningerIdent(Ident()); }},
        {4, "sletBemerkningerIdent", "[" + kIdent + "]", "{}", [](TStub &S) { S.sletBemerkningerIdent(Ident()); }},
        {5, "listBemIdenterPlaceringer", "[-1,12,3,1]", List(kPlacering),
            [](TStub &S) { EXPECT_EQ(Text(S.listBemIdenterPlaceringer(-1, 12, 3, 1)), "[" + kPlacering + "]"); }},
        {6, "listBemBestillinger", std::nullopt, List(kBestilling),
            [](TStub &S) { EXPECT_EQ(Text(S.listBemBestillinger()), "[" + kBestilling + "]"); }},
    };
}

// Slots 7-9: overview lines.
std::vector<TCase> OversigtCases()
{
    return {
        {7, "listBemOversigt", R"([false,-1,{"value":1},5,-1,20250101,20251231])",
            List(kOversigt + "," + kGemtOversigt),
            [](TStub &S) {
                // Two lines with different ids in one answer, so the comparison covers the count
                // and the order as well as the content. The arguments -1 are sent as they are, and
                // ALLE_GYLDIGE goes as {"value":1}.
                EXPECT_EQ(Text(S.listBemOversigt(false, -1, TypeList::ALLE_GYLDIGE, 5, -1, 20250101, 20251231)),
                    "[" + kOversigt + "," + kGemtOversigt + "]");
            }},
        {8, "saveBemOversigt",
            R"([true,{"value":0},4,5001,20250101,20251231,)" + kOversigt + "," + kOversigt + ",1902013," + kVN + "]",
            R"({"returnValue":[0,[)" + kGemtOversigt + "," + kOversigt + R"(]],"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The stub returns a list although one line was saved; here the stored line and a
                // second one come back. The number 1902013 is an argument placed after the two
                // lines, just before the out parameter.
                const BemerkningerOversigtStateArray gemt = S.saveBemOversigt(
                    true, TypeList::KUN_AKTIVE, 4, 5001, 20250101, 20251231, Oversigt(), Oversigt(), 1902013, fejl);
                // The out list [0,[]] is present but empty, which reads as no warnings. Without
                // the out list the call would fail, as the failure cases below show.
                EXPECT_TRUE(fejl.isEmpty());
                EXPECT_EQ(Text(gemt), "[" + kGemtOversigt + "," + kOversigt + "]");
            }},
        // A warning comes in the out list, and the call still succeeds.
        {8, "saveBemOversigt", R"([false,{"value":2},-1,-1,0,0,)" + kOversigt + "," + kOversigt + ",0," + kVN + "]",
            R"({"returnValue":[0,[]],"returnOutparameters":[)" + kFejl + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_TRUE(
                    S.saveBemOversigt(false, TypeList::ALLE, -1, -1, 0, 0, Oversigt(), Oversigt(), 0, fejl).isEmpty());
                // The entry is read by index next, so the count must stop the lambda when it is
                // wrong.
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorCode(), 1902013);
                EXPECT_TRUE(fejl[0]->additionalText().isEmpty());
                // The cast compares the number from the wire, {"value":2}, without naming the
                // enumeration value.
                EXPECT_EQ(int(fejl[0]->errorOfType()), 2);
            }},
        {9, "deleteBemOversigt", R"([false,{"value":2},4,5001,20250101,20251231,)" + kOversigt + "]",
            Value(kGemtOversigt),
            [](TStub &S) {
                EXPECT_EQ(Text(S.deleteBemOversigt(false, TypeList::ALLE, 4, 5001, 20250101, 20251231, Oversigt())),
                    kGemtOversigt);
            }},
    };
}

// Slots 10-17: formatted lines; slots 18-23: documents.
std::vector<TCase> LinieCases()
{
    return {
        {10, "listEjendomsBemLinier", R"(["bø1"])", List(kLinie + "," + kTomLinie),
            [](TStub &S) {
                // The empty line stands last in the answer and must still come out as a record of
                // its own with its four empty sequences.
                EXPECT_EQ(Text(S.listEjendomsBemLinier(QStringLiteral("bø1"))), "[" + kLinie + "," + kTomLinie + "]");
            }},
        {11, "listKredsBemLinier", R"(["k"])", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listKredsBemLinier(QStringLiteral("k")).isEmpty()); }},
        {12, "listLandsBemLinier", R"(["l"])", List(kLinie),
            [](TStub &S) { EXPECT_EQ(Text(S.listLandsBemLinier(QStringLiteral("l"))), "[" + kLinie + "]"); }},
        // The overview record comes plain in the out parameters, also with no lines.
        {13, "listEjendomsBemLinierFraNOP", R"(["n",)" + kVN + "]",
            R"({"returnValue":[0,[]],"returnOutparameters":[)" + kOversigt + "]}",
            [](TStub &S) {
                // The variable starts without a record, so the comparison with kOversigt can
                // succeed only when the stub has put the record from the answer into it.
                BemerkningerOversigtState oversigt;
                EXPECT_TRUE(S.listEjendomsBemLinierFraNOP(QStringLiteral("n"), oversigt).isEmpty());
                // Here the out parameter is one record directly inside "returnOutparameters",
                // without the [0,[...]] around it that lists have.
                EXPECT_EQ(Text(oversigt), kOversigt);
            }},
        {14, "gemEjendomsBemLinier", "[[" + kLinie + "," + kTomLinie + "]]", "{}",
            [](TStub &S) {
                // The lines are one argument, an array, inside the array of arguments. That gives
                // the double brackets in the expected request, and "[[]]" in slot 15 for no lines.
                S.gemEjendomsBemLinier({Make<BemerkningerLinieState>(kLinie), Make<BemerkningerLinieState>(kTomLinie)});
            }},
        {15, "gemKredsBemLinier", "[[]]", "{}", [](TStub &S) { S.gemKredsBemLinier({}); }},
        {16, "gemLandsBemLinier", "[[" + kLinie + "]]", Value("7"),
            [](TStub &S) { S.gemLandsBemLinier({Make<BemerkningerLinieState>(kLinie)}); }},
        {17, "kopierBemLinier", "[" + kOversigt + "," + kGemtOversigt + "]", "{}",
            [](TStub &S) { S.kopierBemLinier(Oversigt(), Make<BemerkningerOversigtState>(kGemtOversigt)); }},
        {18, "gemEjendomsBemBinaerDialogue", "[" + kDokument + "]", "{}",
            [](TStub &S) { S.gemEjendomsBemBinaerDialogue(Make<BemerkningDialogueState>(kDokument)); }},
        {19, "gemKredsBemBinaerDialogue", "[" + kTomtDokument + "]", "{}",
            [](TStub &S) { S.gemKredsBemBinaerDialogue(Make<BemerkningDialogueState>(kTomtDokument)); }},
        {20, "gemLandsBemBinaerDialogue", "[" + kDokument + "]", "{}",
            [](TStub &S) { S.gemLandsBemBinaerDialogue(Make<BemerkningDialogueState>(kDokument)); }},
        {21, "listEjendomsBemBinaerDialogue", R"(["bø1","/tmp/Dialogue/bemerkning.xml",true])", Value(kDokument),
            [](TStub &S) {
                const BemerkningDialogueState d = S.listEjendomsBemBinaerDialogue(
                    QStringLiteral("bø1"), QStringLiteral("/tmp/Dialogue/bemerkning.xml"), true);
                // The bytes 00 and ff are the hard ones: a zero byte must not end the content, and
                // ff must not be changed by a text conversion.
                EXPECT_EQ(d->bemerkning_binaer(), QByteArray::fromHex("000102ff"));
            }},
        {22, "listKredsBemBinaerDialogue", R"(["b2","f",false])", Value(kTomtDokument),
            [](TStub &S) {
                // An empty document is an answer like another: the record comes back with its id
                // and bemerkningId, and the content as empty text.
                EXPECT_EQ(Text(S.listKredsBemBinaerDialogue(QStringLiteral("b2"), QStringLiteral("f"), false)),
                    kTomtDokument);
            }},
        {23, "listLandsBemBinaerDialogue", R"(["b3","f",false])", Value(kDokument),
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.listLandsBemBinaerDialogue(QStringLiteral("b3"), QStringLiteral("f"), false)), kDokument);
            }},
    };
}

// Slots 24-28: national copy orders.
std::vector<TCase> KopiCases()
{
    return {
        {24, "listLandsBemerkningerKopi", std::nullopt, List(kKopi + "," + kGemtKopi),
            [](TStub &S) { EXPECT_EQ(Text(S.listLandsBemerkningerKopi()), "[" + kKopi + "," + kGemtKopi + "]"); }},
        {25, "listLandsBemerkningerKopiNotCopied", std::nullopt, List(""),
            [](TStub &S) { EXPECT_TRUE(S.listLandsBemerkningerKopiNotCopied().isEmpty()); }},
        {26, "saveLandsBemerkningerKopi", "[" + kKopi + "]", Value(kGemtKopi),
            [](TStub &S) { EXPECT_EQ(Text(S.saveLandsBemerkningerKopi(Kopi())), kGemtKopi); }},
        {27, "kopier", "[" + kVN + "]", R"({"returnValue":3,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                // An empty list passed in. The number returned and the list filled come from
                // different members of the answer, so they are checked separately.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(S.kopier(fejl), 3);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {27, "kopier", "[" + kVN + "]", R"({"returnValue":0,"returnOutparameters":[)" + kFejl + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // A warning does not raise an exception: the call returns 0 and the entry is in
                // the list. A caller has to look at the list to learn about it.
                EXPECT_EQ(S.kopier(fejl), 0);
                EXPECT_EQ(fejl.size(), 1);
            }},
        {28, "deleteLandsBemerkningerKopi", R"(["kø1"])", Value("1"),
            [](TStub &S) { EXPECT_EQ(S.deleteLandsBemerkningerKopi(QStringLiteral("kø1")), 1); }},
    };
}

class BemerkningerStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(BemerkningerStubTest, EveryOperationSendsItsRequestAndReadsItsAnswer)
{
    // The four groups are built once and used for both the run and the coverage check, so a group
    // added to the file but not to this list would leave its slots uncovered and fail the check.
    const std::vector<std::vector<TCase>> lists = {IdentCases(), OversigtCases(), LinieCases(), KopiCases()};
    for (const auto &cases : lists)
        Run(cases);
    stubtest::ExpectEverySlotCovered(lists);
    // Slots 0 to 28 make 29 operations.
    EXPECT_EQ(TStub::WireInterface.OperationCount, 29u);
}

TEST_F(BemerkningerStubTest, AnswersThatFailTheCall)
{
    // The first three answers lack the record that the call returns. The rest concern calls with
    // both a result and an out list, where either part can be at fault.
    const std::vector<TRead> cases = {
        // The record a live ident, line or copy order takes: an answer without it is a faulty answer.
        {"saved ident without result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.saveBemerkningerIdent(Ident())); }},
        {"deleted line without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.deleteBemOversigt(false, TypeList::ALLE, 4, 5001, 0, 0, Oversigt())); }},
        {"saved copy order without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.saveLandsBemerkningerKopi(Kopi())); }},
        {"saved lines without result", R"({"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The out list is there and readable, but "returnValue" is not. A readable half of
                // the answer is not enough.
                EXPECT_ANY_THROW(
                    S.saveBemOversigt(false, TypeList::ALLE, 4, 5001, 0, 0, Oversigt(), Oversigt(), 0, fejl));
            }},
        {"saved lines without warnings", List(kOversigt),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The reverse of the case before: the lines are there, but "returnOutparameters"
                // is not. An answer without the list differs from one with the empty list [0,[]],
                // which slot 8 accepts.
                EXPECT_ANY_THROW(
                    S.saveBemOversigt(false, TypeList::ALLE, 4, 5001, 0, 0, Oversigt(), Oversigt(), 0, fejl));
            }},
        {"warning kind no number",
            R"({"returnValue":0,"returnOutparameters":[)" + Replaced(kFejl, R"({"value":2})", R"({"value":"to"})")
                + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The count 0 is readable; the entry's kind is the text "to" where a number is
                // expected. One unreadable value inside the out list fails the whole call.
                EXPECT_ANY_THROW(S.kopier(fejl));
            }},
    };
    RunFailures(cases);
}

TEST_F(BemerkningerStubTest, AnEmptyRecordIsAnAnswerAndAMissingTextOfAnOrderReadsEmpty)
{
    // The limits of the failures above. A record with an empty id is still a record, so the delete
    // succeeds. A text result without "returnValue" reads as empty, unlike a record result.
    const std::vector<TRead> cases = {
        {"deleted line gone", Value(R"({"id":""})"),
            [](TStub &S) {
                // Reading id() from the result also shows that a record was returned, although the
                // answer gave it no other member.
                EXPECT_TRUE(S.deleteBemOversigt(false, TypeList::ALLE, 4, 5001, 0, 0, Oversigt())->id().isEmpty());
            }},
        {"order text missing", "{}", [](TStub &S) { EXPECT_TRUE(S.hentBestillingsTekst(4, 600).isEmpty()); }},
    };
    // RunReads is used here because these calls must succeed; the same form of row goes to
    // RunFailures when the call is expected to throw.
    RunReads(cases);
}

} // namespace BemerkningerStubTest
