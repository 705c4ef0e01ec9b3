// The second remarks stub against golden requests and answers: per operation, in its slot, the exact
// request text and what is read back; its overview line carries its text and text id as wide text,
// which keeps what the code page lacks; a request differs from the first version's only in the facade.

#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_c.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_c.h"

namespace Bemerkninger2StubTest {

using namespace bemerkninger2;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TBemerkninger2FacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// The texts below serve twice: records are made from them and what a record writes is compared
// with them, so the order of the keys and the spelling of the numbers are part of the expectation.
// Moving a key here fails the tests even though the JSON means the same.
const std::string kBestilling = R"({"id":"b685","bestillingsNummer":685,"bestillingsNavn":"Regnskabsbemærkninger ø"})";
const std::string kAfsnit = R"({"id":"a1","bestillingsNummer":685,"afsnit":1,"delAfsnit":0,"afsnitTekst":"Noter ø"})";
// Its bestillingsNummer 685, afsnit 1 and delAfsnit 0 are the last three arguments of the slot 5
// call that returns it, so request and answer belong together.
const std::string kPlacering = R"({"id":"p1","bestillingsNummer":685,"afsnit":1,"delAfsnit":0,"note":"B1",)"
                               R"("noteTekst":"Bemærkninger","sekvens":2,"placeringsTekst":"Efter ø",)"
                               R"("prodgrenTilladt":false})";
// Slot 3 uses this text as both the argument and the stored record, so the ident has to write
// itself exactly as it was read. The delete in slot 4 sends it whole too, not just its id.
const std::string kIdent
    = R"({"id":"iø1","bestillingsNummer":685,"afsnit":1,"delAfsnit":0,"note":"B1","sekvens":2,)"
      R"("placeringsTekst":"Efter ø","ajourDato":20250106,"ajourInit":"DEMO","prodgrenTilladt":false,)"
      R"("kredsNummer":0})";
// tekstId and tekst are wide: they carry "Ω".
const std::string kOversigt
    = R"({"id":"bø1","oldId":"bø0","landmandsBem":true,"oprindelsesKode":"E","bemerkningNiveau":"E",)"
      R"("bestillingsNummer":685,"bestillingsNavn":"Regnskabsbemærkninger","sted":-2147483647,"afsnit":1,)"
      R"("delAfsnit":0,"note":"B1","produktionsGren":3,"sekvens":2,"placeringsTekst":"Efter ø","gyldigFra":20250101,)"
      R"("gyldigTil":20251231,"gyldigTilNiv":"E","tekstId":"[NEW] Ω","tekst":"{\\rtf1 Ω}","tekstType":"T",)"
      R"("tekstTypeNiv":"E","tekstNummer":-2147483647,"ejendomTekstNummer":0,"aktiv":"N","aktivNiv":"*",)"
      R"("rekkeFoelge":2,"rekkeFoelgeNiv":"E","navn":"Egen ø","navnNiv":"E","tolvMaaneders":"A",)"
      R"("tolvMaanedersNiv":"E","nySide":"J","nySideNiv":"E","slet":true,"ajourDato":20250106,"ajourInit":"DEMO"})";
// The same line under another id. Save and delete send "bø1" and get "bem32" back, so a stub that
// handed back its argument instead of the record in the answer would fail the comparison. The
// quotes in the pattern keep "oldId":"bø0" untouched.
const std::string kGemtOversigt = Replaced(kOversigt, R"("bø1")", R"("bem32")");
const std::string kKopi
    = R"({"id":"kø1","lbnr":7,"miljoFra":"M","miljoTil":"B","bestillingsNummerFra":600,"afsnitFra":0,)"
      R"("delafsnitFra":0,"bemFraDato":0,"bestillingsNummerTil":685,"kopiDato":20250102,"flytDato":20250103,)"
      R"("flytKlok":70509,"flytInit":"DEMO Ω","ajourDato":20250103,"ajourKlok":101500,"ajourInit":"DEMO"})";
// What stands in the request where the call has an out parameter. The content of that parameter
// travels the other way, in "returnOutparameters" of the answer.
const std::string kVN = R"({"value":null})";

TEST(Bemerkninger2Structures, KeysOrderAndTypesSurviveTheWire)
{
    // A row has the structure's name, its round trip and the text that must come out unchanged. A
    // new structure needs a row here, since nothing in this list is found by itself.
    ExpectStructuresSurviveTheWire({
        {"Bemerkninger2BestillingState", &Trip<Bemerkninger2BestillingState>, kBestilling},
        {"Bemerkninger2AfsnitState", &Trip<Bemerkninger2AfsnitState>, kAfsnit},
        {"Bemerkninger2PlaceringState", &Trip<Bemerkninger2PlaceringState>, kPlacering},
        {"Bemerkninger2IdentState", &Trip<Bemerkninger2IdentState>, kIdent},
        {"Bemerkninger2OversigtState", &Trip<Bemerkninger2OversigtState>, kOversigt},
        {"LandsBemerkninger2KopiState", &Trip<LandsBemerkninger2KopiState>, kKopi},
    });
    // Counts the keys of a newly made line, independent of kOversigt. The line has tekstId, which
    // the first version lacks, and lacks needsConversionToDLF and hasDialogueBemerkning, so 37 + 1
    // - 2 = 36.
    EXPECT_EQ(boost::json::parse(Text(std::make_shared<TBemerkninger2OversigtState>())).as_object().size(), 36u);
}

// A copy order of either version with the same values writes the same object.
TEST(Bemerkninger2Structures, ACopyOrderIsTheSameObjectInBothVersions)
{
    // With "Ω" exchanged for "x", flytInit is "DEMO x" on both sides. The comparison then rests on
    // plain letters and does not depend on which texts either version holds as wide ones.
    EXPECT_EQ(Trip<bemerkninger::LandsBemerkningerKopiState>(Replaced(kKopi, "Ω", "x")),
        Trip<LandsBemerkninger2KopiState>(Replaced(kKopi, "Ω", "x")));
}

Bemerkninger2OversigtState Oversigt()
{
    return Make<Bemerkninger2OversigtState>(kOversigt);
}

// A row holds the slot, the operation name, the expected "args" text, the canned answer and the
// call with its checks. std::nullopt stands for a request without "args", as with the lists that
// take no argument; "[]" would be a different request.
std::vector<TCase> Cases()
{
    return {
        {0, "hentBestillingsTekst", "[-1,12]", Value(R"("Tekst")"),
            [](TStub &S) { EXPECT_EQ(S.hentBestillingsTekst(-1, 12), QStringLiteral("Tekst")); }},
        {1, "listBemIdenterAfsnit", "[4,685]", List(kAfsnit),
            [](TStub &S) { EXPECT_EQ(Text(S.listBemIdenterAfsnit(4, 685)), "[" + kAfsnit + "]"); }},
        {2, "listBemIdenterPaaBestnr", "[685]", List(kIdent),
            [](TStub &S) { EXPECT_EQ(Text(S.listBemIdenterPaaBestnr(685)), "[" + kIdent + "]"); }},
        {3, "saveBemerkningerIdent", "[" + kIdent + "]", Value(kIdent),
            [](TStub &S) { EXPECT_EQ(Text(S.saveBemerkningerIdent(Make<Bemerkninger2IdentState>(kIdent))), kIdent); }},
        {4, "sletBemerkningerIdent", "[" + kIdent + "]", "{}",
            [](TStub &S) { S.sletBemerkningerIdent(Make<Bemerkninger2IdentState>(kIdent)); }},
        {5, "listBemIdenterPlaceringer", "[-1,685,1,0]", List(kPlacering),
            [](TStub &S) { EXPECT_EQ(Text(S.listBemIdenterPlaceringer(-1, 685, 1, 0)), "[" + kPlacering + "]"); }},
        {6, "listBemBestillinger", std::nullopt, List(kBestilling + "," + kBestilling),
            [](TStub &S) { EXPECT_EQ(S.listBemBestillinger().size(), 2); }},
        {7, "listBemOversigt", R"([true,685,{"value":0},4,5001,20250101,20251231])", List(kOversigt),
            [](TStub &S) {
                const Bemerkninger2OversigtStateArray linier
                    = S.listBemOversigt(true, 685, TypeList::KUN_AKTIVE, 4, 5001, 20250101, 20251231);
                // ASSERT_EQ leaves the lambda on a wrong count, so linier[0] is not reached with
                // an empty list.
                ASSERT_EQ(linier.size(), 1);
                // One backslash is meant on both sides: the raw JSON text doubles it as a JSON
                // escape, this literal doubles it as a C++ escape.
                EXPECT_EQ(linier[0]->tekst(), QStringLiteral("{\\rtf1 Ω}"));
            }},
        {8, "saveBemOversigt",
            R"([false,{"value":1},4,5001,20250101,20251231,)" + kOversigt + "," + kOversigt + ",0," + kVN + "]",
            R"({"returnValue":[0,[)" + kGemtOversigt + R"(]],"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The nine arguments must appear in the request in the order of the call, with the
                // enumeration as {"value":1} and the out parameter last. The result is the inner
                // array of [0,[...]], here one line with the new id.
                EXPECT_EQ(Text(S.saveBemOversigt(false, TypeList::ALLE_GYLDIGE, 4, 5001, 20250101, 20251231, Oversigt(),
                              Oversigt(), 0, fejl)),
                    "[" + kGemtOversigt + "]");
            }},
        {9, "deleteBemOversigt", R"([false,{"value":2},-1,-1,0,0,)" + kOversigt + "]", Value(kGemtOversigt),
            [](TStub &S) {
                // The answer is one plain record, not a list, and the call returns that record,
                // recognisable by its id "bem32".
                EXPECT_EQ(Text(S.deleteBemOversigt(false, TypeList::ALLE, -1, -1, 0, 0, Oversigt())), kGemtOversigt);
            }},
        {10, "listLandsBemerkningerKopi", std::nullopt, List(kKopi),
            [](TStub &S) { EXPECT_EQ(Text(S.listLandsBemerkningerKopi()), "[" + kKopi + "]"); }},
        {11, "listLandsBemerkningerKopiNotCopied", std::nullopt, List(""),
            [](TStub &S) { EXPECT_TRUE(S.listLandsBemerkningerKopiNotCopied().isEmpty()); }},
        {12, "saveLandsBemerkningerKopi", "[" + kKopi + "]", Value(kKopi),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveLandsBemerkningerKopi(Make<LandsBemerkninger2KopiState>(kKopi))), kKopi);
            }},
        {13, "kopier", "[" + kVN + "]", R"({"returnValue":12,"returnOutparameters":[[0,[]]]})",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The count comes from "returnValue" and the warnings from "returnOutparameters";
                // the answer needs both parts.
                EXPECT_EQ(S.kopier(fejl), 12);
            }},
        {14, "deleteLandsBemerkningerKopi", R"(["kø1"])", Value("0"),
            [](TStub &S) { EXPECT_EQ(S.deleteLandsBemerkningerKopi(QStringLiteral("kø1")), 0); }},
    };
}

class Bemerkninger2StubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(Bemerkninger2StubTest, EveryOperationSendsItsRequestAndReadsItsAnswer)
{
    // Held in a variable so that the run and the coverage check look at the same cases. It is a
    // list of lists because the coverage check takes several groups.
    const std::vector<std::vector<TCase>> lists = {Cases()};
    Run(lists[0]);
    stubtest::ExpectEverySlotCovered(lists);
    // Slots 0 to 14 make 15 operations. A new operation changes this number and needs its own case
    // above.
    EXPECT_EQ(TStub::WireInterface.OperationCount, 15u);
}

TEST_F(Bemerkninger2StubTest, AnswersThatFailTheCall)
{
    // The answer "{}" has no "returnValue". For these three calls that is an error, because they
    // return a record; sletBemerkningerIdent in slot 4 accepts the same "{}" since it returns
    // nothing.
    const std::vector<TRead> cases = {
        {"saved ident without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.saveBemerkningerIdent(Make<Bemerkninger2IdentState>(kIdent))); }},
        {"deleted line without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.deleteBemOversigt(false, TypeList::ALLE, -1, -1, 0, 0, Oversigt())); }},
        {"saved copy order without result", "{}",
            [](TStub &S) { EXPECT_ANY_THROW(S.saveLandsBemerkningerKopi(Make<LandsBemerkninger2KopiState>(kKopi))); }},
    };
    RunFailures(cases);
}

} // namespace Bemerkninger2StubTest
