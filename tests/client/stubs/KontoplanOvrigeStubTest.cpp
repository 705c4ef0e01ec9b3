// The other-chart stub against golden requests and answers: per operation, in its slot, the exact request
// text ("args" by position, the national level's -1 as it is, structures with their members in order, the
// levels and list types as {"value":n}, one-character strings for the codes and level markers, the VAT
// rate as a number with its fraction, the interval bounds as two plain arrays) and what is read back from
// a canned answer. Then the reading rules the facade object relies on.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_c.h"

namespace KontoplanOvrigeStubTest {

using namespace kontoplanovrige;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TKontoplanOvrigeFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using cannedexchange::List;
using cannedexchange::Value;

// An answer that carries nothing an operation without a result may read.
const std::string kIgnored = R"({"returnValue":null,"returnOutparameters":null})";

// One or two values of each structure, every member set, in member order; 8-bit text members hold "ø".
const std::string kSoege = R"({"id":"[NEW]7","kredsNummer":-1,"systemNummer":-1,"listType":{"value":1},)"
                           R"("fraProduktionsGren":100,"antal":10000,"fremad":true})";
// The level is a structure holding a number, here 2, while grenNiveau beside it is a plain number.
// The two forms must not be mixed up when a member is added.
const std::string kOverskrift1 = R"({"id":"oø1","kontoNiveau":{"value":2},"fraProduktionsGren":100,"grenNiveau":1,)"
                                 R"("overskriftsTekst":"Planteavl ø"})";
// Has level 3, the one that reads as VIRTUELT. Its id and number differ from the first heading, so
// order in a list and the source of an answer can be told apart.
const std::string kOverskrift2 = R"({"id":"oø2","kontoNiveau":{"value":3},"fraProduktionsGren":300,"grenNiveau":2,)"
                                 R"("overskriftsTekst":"Husdyr ø"})";
// A branch at property level, with the district and system number set. Of its three flags only
// anvendtKode is true.
const std::string kGren1
    = R"({"id":"gø1","ejerNiveau":"E","kredsNummer":4,"systemNummer":4711,"produktionsGrensNummer":120,)"
      R"("produktionsGrensTekst":"Hvede ø","produktionsGrensTekstNiv":"*","erSamleProduktionsGren":false,)"
      R"("samleProduktionsGrensNummer":100,"samleProduktionsGrensTekst":"Korn ø","kodeAktivPassiv":"P",)"
      R"("anvendtKode":true,"sletMarkeret":false,"ajourfoertDato":20240131,"ajourfoertInitialer":"ABø"})";
// The national counterpart: -1 for both numbers, an empty text, empty initials and 0 as a date.
// Each flag is the opposite of the one in kGren1, so over the two values every flag is seen both
// set and unset.
const std::string kGren2
    = R"({"id":"gø2","ejerNiveau":"L","kredsNummer":-1,"systemNummer":-1,"produktionsGrensNummer":300,)"
      R"("produktionsGrensTekst":"Svin ø","produktionsGrensTekstNiv":"L","erSamleProduktionsGren":true,)"
      R"("samleProduktionsGrensNummer":0,"samleProduktionsGrensTekst":"","kodeAktivPassiv":"A",)"
      R"("anvendtKode":false,"sletMarkeret":true,"ajourfoertDato":0,"ajourfoertInitialer":""})";
// The head that slot 5 delivers through its out parameter. Its number 100 is the one kGren1 names
// as its collective branch.
const std::string kSamle
    = R"({"id":"sø1","systemNummer":-1,"samleProduktionsGrensNummer":100,"samleProduktionsGrensTekst":"Korn ø"})";
// An interval with first bound 100 and last bound 199, each followed by its text. The members
// stand in the exact order that the comparison expects.
const std::string kInterval1
    = R"({"id":"iø1","fraProduktionsGrensNummer":100,"fraProduktionsGrensTekst":"Byg ø","tilProduktionsGrensNummer":199,)"
      R"("tilProduktionsGrensTekst":"Raps ø","kodeAktivPassiv":"P","ajourfoertDato":20240131,"ajourfoertInitialer":"ABø"})";
// Turns 100-199 into 300-300, an interval of a single number. The patterns are bare digits, so
// they must stay unique in kInterval1: a date such as 19920101 there would also contain 199.
const std::string kInterval2 = Replaced(Replaced(Replaced(kInterval1, "iø1", "iø2"), "100", "300"), "199", "300");
// Holds the flags as true and then false; kBetaling2 has them the other way round, so reading or
// writing the pair swapped shows up in either.
const std::string kBetaling1
    = R"({"id":"bø1","betalingsArtNummer":3,"grundKontoNummer":1000,"specKontoNummer":5,"kontoTekst":"Kasse ø",)"
      R"("ajourfoertDato":20240131,"ajourfoertInitialer":"ABø","erEjendomsNiveau":true,)"
      R"("findesKunPaaEjendomsNiveau":false})";
// Has 0 as its specification number, which must go over the wire as a number and not be left out.
const std::string kBetaling2
    = R"({"id":"bø2","betalingsArtNummer":7,"grundKontoNummer":1100,"specKontoNummer":0,"kontoTekst":"Bank ø",)"
      R"("ajourfoertDato":20231231,"ajourfoertInitialer":"CDø","erEjendomsNiveau":false,)"
      R"("findesKunPaaEjendomsNiveau":true})";
// A place with a bounded period and level 2. Each of the two level markers, momsPrincipNiv and
// tekstStedNiv, directly follows the member it belongs to.
const std::string kSted1
    = R"({"id":"stø1","kodeSted":2,"datoFra":20240101,"datoTil":20241231,"momsPrincip":"F","momsPrincipNiv":"*",)"
      R"("tekstSted":"Mark ø","tekstStedNiv":"K","seNummer":12345678,"ajourfoertDato":20240131,)"
      R"("ajourfoertInitialer":"ABø","kontoNiveau":{"value":2},"sletMarkeret":false})";
// A place at level 0 with 0 as its last date and as its seNummer, and with sletMarkeret set. It
// covers the zeros that the first place leaves out.
const std::string kSted2
    = R"({"id":"stø2","kodeSted":9,"datoFra":20230101,"datoTil":0,"momsPrincip":"B","momsPrincipNiv":"L",)"
      R"("tekstSted":"Stald ø","tekstStedNiv":"L","seNummer":0,"ajourfoertDato":20230105,)"
      R"("ajourfoertInitialer":"CDø","kontoNiveau":{"value":0},"sletMarkeret":true})";
// The rate with a fraction. 12.5 must be written as it stands, with no digits added behind it.
const std::string kMoms1 = R"({"id":"mø1","forvalg":"H","momsKode":1,"momsSats":12.5,"datoFra":20240101,)"
                           R"("datoTil":0,"ajourfoertDato":20240131,"ajourfoertInitialer":"ABø"})";
// The whole rate. 25 must go out without a decimal point although the member is a floating-point
// number, so the same writer has to give both spellings.
const std::string kMoms2 = R"({"id":"mø2","forvalg":"F","momsKode":2,"momsSats":25,"datoFra":19920101,)"
                           R"("datoTil":20231231,"ajourfoertDato":20231231,"ajourfoertInitialer":"CDø"})";

// Structures with a special level or a special number form appear twice. The rows compare texts
// only; which typed value a wire number stands for is checked in the next test.
TEST(KontoplanOvrigeStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Every text of this facade is 8-bit.
    ExpectStructuresSurviveTheWire({
        {"ListProduktionsGreneSoegeParamState", &Trip<ListProduktionsGreneSoegeParamState>, kSoege},
        {"ProduktionsgrenOverskriftState", &Trip<ProduktionsgrenOverskriftState>, kOverskrift1},
        {"ProduktionsgrenOverskriftState, VIRTUELT", &Trip<ProduktionsgrenOverskriftState>, kOverskrift2},
        {"ProduktionsgrenState", &Trip<ProduktionsgrenState>, kGren1},
        {"ProduktionsgrenState, national", &Trip<ProduktionsgrenState>, kGren2},
        {"SamleProduktionsgrenState", &Trip<SamleProduktionsgrenState>, kSamle},
        {"SamleProduktionsgrensIntervalState", &Trip<SamleProduktionsgrensIntervalState>, kInterval1},
        {"BetalingsArtState", &Trip<BetalingsArtState>, kBetaling1},
        {"StederState", &Trip<StederState>, kSted1},
        {"StederState, national", &Trip<StederState>, kSted2},
        {"MomsSatsState", &Trip<MomsSatsState>, kMoms1},
        {"MomsSatsState, whole rate", &Trip<MomsSatsState>, kMoms2},
    });
}

// A round trip would not notice a level that is read and written with the same wrong mapping. Here
// the wire numbers are therefore held against the names of the enum values and the members against
// their types.
TEST(KontoplanOvrigeStructures, ReadingFillsTheTypedMembers)
{
    const ListProduktionsGreneSoegeParamState soege = Make<ListProduktionsGreneSoegeParamState>(kSoege);
    // The wire holds {"value":1}, so VIS_ANVENDTE must keep the number 1. Values inserted before
    // it in the enum would change what is sent.
    EXPECT_EQ(soege->listType(), ListTyper::VIS_ANVENDTE);
    // Level 3 is the highest wire number used here; the checks below add 2 and 0.
    EXPECT_EQ(Make<ProduktionsgrenOverskriftState>(kOverskrift2)->kontoNiveau(), KontoNiveauer::VIRTUELT);
    const ProduktionsgrenState gren = Make<ProduktionsgrenState>(kGren1);
    EXPECT_EQ(gren->ejerNiveau(), QChar(u'E'));
    // The marker * is an ordinary character in the member and has no special treatment on the way
    // in.
    EXPECT_EQ(gren->produktionsGrensTekstNiv(), QChar(u'*'));
    EXPECT_EQ(gren->kodeAktivPassiv(), QChar(u'P'));
    const StederState sted = Make<StederState>(kSted1);
    // The same structure form, {"value":2}, as in the headings, here read as the property level.
    EXPECT_EQ(sted->kontoNiveau(), KontoNiveauer::EJENDOMS_NIVEAU);
    EXPECT_EQ(sted->momsPrincip(), QChar(u'F'));
    EXPECT_EQ(sted->tekstStedNiv(), QChar(u'K'));
    // Level 0 has to be read as the national level and not be taken for an absent value; a missing
    // level is an error, as the failing answers show.
    EXPECT_EQ(Make<StederState>(kSted2)->kontoNiveau(), KontoNiveauer::LANDS_NIVEAU);
    // Both rates can be held exactly in binary, so comparing for equality needs no tolerance.
    EXPECT_EQ(Make<MomsSatsState>(kMoms1)->momsSats(), 12.5);
    EXPECT_EQ(Make<MomsSatsState>(kMoms2)->momsSats(), 25.0);
}

// Shows what the caller gets without setting anything, which matters because a new value does not
// start at the national level: its numbers are 0, not -1.
TEST(KontoplanOvrigeStructures, ANewValueGoesWithEmptyMembers)
{
    // The temporary id of a new search, 0 in the numbers, false and the first list type.
    const auto soege = std::make_shared<TListProduktionsGreneSoegeParamState>();
    // The only setter called. The brackets in the id must pass through unchanged into the text.
    soege->setId(QStringLiteral("[NEW]1"));
    // Every member is present although only the id was set, and the list type goes as {"value":0},
    // in the same form as a chosen one.
    EXPECT_EQ(Text(soege),
        R"({"id":"[NEW]1","kredsNummer":0,"systemNummer":0,"listType":{"value":0},)"
        R"("fraProduktionsGren":0,"antal":0,"fremad":false})");
    // A character never set goes as the one character U+0000.
    EXPECT_EQ(Text(std::make_shared<TSamleProduktionsgrensIntervalState>()),
        R"({"id":"","fraProduktionsGrensNummer":0,"fraProduktionsGrensTekst":"","tilProduktionsGrensNummer":0,)"
        R"("tilProduktionsGrensTekst":"","kodeAktivPassiv":"\u0000","ajourfoertDato":0,"ajourfoertInitialer":""})");
}

// Only names the suite for TEST_F; the canned answers, the stub and the run methods come from the
// base. The tests without a fixture carry other suite names, as GoogleTest requires.
class KontoplanOvrigeStubTest : public stubtest::TStubTest<TStub>
{ };

// Slots 0 to 17. A function and not a fixture member, so that the coverage test can go through the
// same rows without a fixture.
std::vector<TCase> ProductionBranchCases()
{
    // A slot may have several rows, as 0 and 4 do, to cover both a filled and an empty list. The
    // number in front must be the operation's slot, whatever the order of the rows.
    return {
        {0, "listProduktionsgrenOverskrifter", "[-1,-1]", List(kOverskrift1 + "," + kOverskrift2),
            [](TStub &S) {
                // Both arguments are -1, and the text "[-1,-1]" shows that they are sent and not
                // dropped. The headings come back in the order answered.
                EXPECT_EQ(
                    Text(S.listProduktionsgrenOverskrifter(-1, -1)), "[" + kOverskrift1 + "," + kOverskrift2 + "]");
            }},
        {0, "listProduktionsgrenOverskrifter", "[4,4711]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listProduktionsgrenOverskrifter(4, 4711).isEmpty()); }},
        {1, "listProduktionsgrene", "[" + kSoege + "]", List(kGren2 + "," + kGren1),
            [](TStub &S) {
                // The answer has number 300 before 120, so a list sorted by number on the way in
                // would fail the comparison.
                EXPECT_EQ(Text(S.listProduktionsgrene(Make<ListProduktionsGreneSoegeParamState>(kSoege))),
                    "[" + kGren2 + "," + kGren1 + "]");
            }},
        {2, "listEjdAnvendteProduktionsgrene", "[4711]", List(kGren1),
            [](TStub &S) { EXPECT_EQ(Text(S.listEjdAnvendteProduktionsgrene(4711)), "[" + kGren1 + "]"); }},
        {3, "listProduktionsgreneUdfraSamleProduktionsgren", "[4,4711,100]", List(kGren1),
            [](TStub &S) {
                // The branch that comes back names 100 as its collective branch, the number asked
                // for, so the row is also consistent in its data.
                EXPECT_EQ(Text(S.listProduktionsgreneUdfraSamleProduktionsgren(4, 4711, 100)), "[" + kGren1 + "]");
            }},
        // The intervals 100-199 and 300-300: the first bounds, then the last bounds.
        {4, "listProduktionsgreneUdfraIntervaller", "[4,4711,[100,300],[199,300]]", List(kGren1 + "," + kGren2),
            [](TStub &S) {
                // The two lists are paired by position: 100 with 199, and 300 with 300. They go as
                // plain arrays inside the argument array, without the leading element that a list
                // in an answer has.
                EXPECT_EQ(Text(S.listProduktionsgreneUdfraIntervaller(4, 4711, {100, 300}, {199, 300})),
                    "[" + kGren1 + "," + kGren2 + "]");
            }},
        {4, "listProduktionsgreneUdfraIntervaller", "[4,-1,[],[]]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listProduktionsgreneUdfraIntervaller(4, -1, {}, {}).isEmpty()); }},
        // The head from the out parameter, the intervals from the result.
        {5, "listSamleProduktionsgrene", R"([4,4711,120,{"value":null}])",
            R"({"returnValue":[0,[)" + kInterval1 + "," + kInterval2 + R"(]],"returnOutparameters":[)" + kSamle + "]}",
            [](TStub &S) {
                // Has no value before the call, and the request shows this as {"value":null} in
                // the fourth position.
                SamleProduktionsgrenState samle;
                // The result is read from returnValue and the head from returnOutparameters in one
                // call, so this line also fills samle.
                EXPECT_EQ(
                    Text(S.listSamleProduktionsgrene(4, 4711, 120, samle)), "[" + kInterval1 + "," + kInterval2 + "]");
                // Has to follow the call above. The head is a bare object in the out parameters,
                // with no list around it.
                EXPECT_EQ(Text(samle), kSamle);
            }},
        {6, "hentProduktiongrenTekst", "[1,2,3]", R"({"returnValue":"Hvede ø"})",
            [](TStub &S) { EXPECT_EQ(S.hentProduktiongrenTekst(1, 2, 3), QStringLiteral("Hvede ø")); }},
        {7, "saveProduktionsgrenOverskrift", "[-1,-1," + kOverskrift1 + "]", kIgnored,
            [](TStub &S) {
                // The answer kIgnored has null as its result. That would fail an operation that
                // returns a text, so passing shows that this one reads nothing.
                S.saveProduktionsgrenOverskrift(-1, -1, Make<ProduktionsgrenOverskriftState>(kOverskrift1));
            }},
        {8, "deleteProduktionsgrenOverskrift", "[4,-1," + kOverskrift2 + "]", Value(kOverskrift1),
            [](TStub &S) {
                // Sends the second heading and answers with the first, so the text compared can
                // only come from the answer.
                EXPECT_EQ(
                    Text(S.deleteProduktionsgrenOverskrift(4, -1, Make<ProduktionsgrenOverskriftState>(kOverskrift2))),
                    kOverskrift1);
            }},
        {9, "saveLandsProduktionsgren", "[" + kGren2 + "]", Value(kGren2),
            [](TStub &S) { EXPECT_EQ(Text(S.saveLandsProduktionsgren(Make<ProduktionsgrenState>(kGren2))), kGren2); }},
        {10, "saveKredsProduktionsgren", "[" + kGren1 + "]", Value(kGren2),
            [](TStub &S) { EXPECT_EQ(Text(S.saveKredsProduktionsgren(Make<ProduktionsgrenState>(kGren1))), kGren2); }},
        {11, "saveEjendomsProduktionsgren", "[" + kGren1 + "]", Value(kGren1),
            [](TStub &S) {
                // Request and answer hold the same branch here, so this row checks the slot and
                // the two texts; slot 10 above is the one that tells answer from argument.
                EXPECT_EQ(Text(S.saveEjendomsProduktionsgren(Make<ProduktionsgrenState>(kGren1))), kGren1);
            }},
        {12, "deleteLandsProduktionsgren", "[300]", Value(kGren2),
            [](TStub &S) { EXPECT_EQ(Text(S.deleteLandsProduktionsgren(300)), kGren2); }},
        {13, "deleteKredsProduktionsgren", "[4,120]", Value(kGren2),
            [](TStub &S) { EXPECT_EQ(Text(S.deleteKredsProduktionsgren(4, 120)), kGren2); }},
        {14, "deleteEjendomsProduktionsgren", "[4,4711,120]", Value(kGren1),
            [](TStub &S) { EXPECT_EQ(Text(S.deleteEjendomsProduktionsgren(4, 4711, 120)), kGren1); }},
        {15, "saveSamleProduktionsgrenInterval", "[4,4711,100," + kInterval1 + "]", Value(kInterval2),
            [](TStub &S) {
                // The collective number 100 is an argument of its own, ahead of the interval. The
                // answer is the other interval, 300-300, so the argument cannot be mistaken for
                // the result.
                EXPECT_EQ(Text(S.saveSamleProduktionsgrenInterval(
                              4, 4711, 100, Make<SamleProduktionsgrensIntervalState>(kInterval1))),
                    kInterval2);
            }},
        {16, "deleteSamleProduktionsgrenInterval", "[4711,100,300]", kIgnored,
            [](TStub &S) { S.deleteSamleProduktionsgrenInterval(4711, 100, 300); }},
        {17, "saveKredsBetalingsArt", "[1,4," + kBetaling1 + "]", Value(kBetaling2),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveKredsBetalingsArt(1, 4, Make<BetalingsArtState>(kBetaling1))), kBetaling2);
            }},
    };
}

// Runs the first half of the slots; the second half has a test of its own, so a failure shows
// which area is concerned.
TEST_F(KontoplanOvrigeStubTest, ProductionBranchesAndTheirHeadings)
{
    Run(ProductionBranchCases());
}

// Slots 18 to 35, starting with the payment type saved for one property; its district variant ends
// the table above.
std::vector<TCase> PaymentPlaceAndVatCases()
{
    return {
        {18, "saveEjendomsBetalingsArt", "[1,4,4711," + kBetaling1 + "]", Value(kBetaling1),
            [](TStub &S) {
                // The property number 4711 is added after the district; apart from that and the
                // name, the request matches slot 17.
                EXPECT_EQ(
                    Text(S.saveEjendomsBetalingsArt(1, 4, 4711, Make<BetalingsArtState>(kBetaling1))), kBetaling1);
            }},
        {19, "deleteKredsBetalingsArt", "[1,4,7]", Value(kBetaling2),
            [](TStub &S) { EXPECT_EQ(Text(S.deleteKredsBetalingsArt(1, 4, 7)), kBetaling2); }},
        {20, "deleteEjendomsBetalingsArt", "[1,4,4711,3]", Value(kBetaling2),
            [](TStub &S) { EXPECT_EQ(Text(S.deleteEjendomsBetalingsArt(1, 4, 4711, 3)), kBetaling2); }},
        {21, "listBetalingsArter", "[1,4,-1]", List(kBetaling2 + "," + kBetaling1),
            [](TStub &S) {
                // Number 7 comes before 3 in the answer and must stay there. The -1 is sent as the
                // third argument, in the place of the property.
                EXPECT_EQ(Text(S.listBetalingsArter(1, 4, -1)), "[" + kBetaling2 + "," + kBetaling1 + "]");
            }},
        {22, "naesteSamleProduktionsgrensNummer", "[4,4711,true]", R"({"returnValue":101})",
            [](TStub &S) { EXPECT_EQ(S.naesteSamleProduktionsgrensNummer(4, 4711, true), 101); }},
        {22, "naesteSamleProduktionsgrensNummer", "[-1,-1,false]", R"({"returnValue":-1})",
            [](TStub &S) { EXPECT_EQ(S.naesteSamleProduktionsgrensNummer(-1, -1, false), -1); }},
        {23, "saveLandsSted", "[" + kSted2 + "]", Value(kSted2),
            [](TStub &S) { EXPECT_EQ(Text(S.saveLandsSted(Make<StederState>(kSted2))), kSted2); }},
        {24, "saveKredsSted", "[4," + kSted1 + "]", Value(kSted1),
            [](TStub &S) { EXPECT_EQ(Text(S.saveKredsSted(4, Make<StederState>(kSted1))), kSted1); }},
        {25, "saveEjendomsSted", "[4,4711," + kSted1 + "]", Value(kSted2),
            [](TStub &S) { EXPECT_EQ(Text(S.saveEjendomsSted(4, 4711, Make<StederState>(kSted1))), kSted2); }},
        {26, "deleteLandsSted", "[9,20230101]", kIgnored, [](TStub &S) { S.deleteLandsSted(9, 20230101); }},
        {27, "deleteKredsSted", "[4,2,20240101]", kIgnored, [](TStub &S) { S.deleteKredsSted(4, 2, 20240101); }},
        // The property by its system number alone.
        {28, "deleteEjendomsSted", "[4711,2,20240101]", kIgnored,
            [](TStub &S) { S.deleteEjendomsSted(4711, 2, 20240101); }},
        // The national level lists all places.
        {29, "listSteder", "[-1,-1,20240615,0]", List(kSted2),
            [](TStub &S) { EXPECT_EQ(Text(S.listSteder(-1, -1, 20240615, 0)), "[" + kSted2 + "]"); }},
        {29, "listSteder", "[4,4711,20240615,1]", List(kSted1 + "," + kSted2),
            [](TStub &S) { EXPECT_EQ(Text(S.listSteder(4, 4711, 20240615, 1)), "[" + kSted1 + "," + kSted2 + "]"); }},
        {30, "hentStedGennemlaest", "[4,-1,2,20240101]", Value(kSted1),
            [](TStub &S) { EXPECT_EQ(Text(S.hentStedGennemlaest(4, -1, 2, 20240101)), kSted1); }},
        {31, "saveMomsSats", "[" + kMoms1 + "]", Value(kMoms1),
            [](TStub &S) { EXPECT_EQ(Text(S.saveMomsSats(Make<MomsSatsState>(kMoms1))), kMoms1); }},
        {32, "deleteMomsSats", "[" + kMoms2 + "]", kIgnored,
            [](TStub &S) { S.deleteMomsSats(Make<MomsSatsState>(kMoms2)); }},
        {33, "listMomsSatser", "[1]", List(kMoms1),
            [](TStub &S) { EXPECT_EQ(Text(S.listMomsSatser(1)), "[" + kMoms1 + "]"); }},
        {33, "listMomsSatser", "[0]", List(kMoms2 + "," + kMoms1),
            [](TStub &S) { EXPECT_EQ(Text(S.listMomsSatser(0)), "[" + kMoms2 + "," + kMoms1 + "]"); }},
        // The server's order and its duplicates are kept.
        {34, "listEjendomsBetalingsarter", "[4711]", R"({"returnValue":[0,[7,2,5,2]]})",
            [](TStub &S) {
                // The items are plain numbers and not objects. They are taken from the second
                // element of the result, and the row below puts 9 into the first element and still
                // expects an empty list.
                EXPECT_EQ(S.listEjendomsBetalingsarter(4711), QList<int>({7, 2, 5, 2}));
            }},
        {34, "listEjendomsBetalingsarter", "[4711]", R"({"returnValue":[[9],[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listEjendomsBetalingsarter(4711).isEmpty()); }},
        {35, "hentBetalingsartEjendom", "[1,4,4711,3]", Value(kBetaling1),
            [](TStub &S) { EXPECT_EQ(Text(S.hentBetalingsartEjendom(1, 4, 4711, 3)), kBetaling1); }},
    };
}

TEST_F(KontoplanOvrigeStubTest, PaymentTypesPlacesAndVatRates)
{
    Run(PaymentPlaceAndVatCases());
}

// Does not call the server side at all: it compares the interface description with the two tables.
// A table left out of the list below would show as uncovered slots.
TEST(KontoplanOvrigeStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(KontoplanOvrigeFacade::WireInterface.Name, "dk.kov.q27.kontoplanovrige.KontoplanOvrigeFacade");
    // 0 to 17 in the first table and 18 to 35 in the second make 36. A new operation changes this
    // number and needs a row in one of them.
    EXPECT_EQ(KontoplanOvrigeFacade::WireInterface.OperationCount, 36u);
    stubtest::ExpectEverySlotCovered<TStub>({ProductionBranchCases(), PaymentPlaceAndVatCases()});
}

using TReadCase = stubtest::TReadCase<TStub>;

// These answers are incomplete or unusual but still accepted. The arguments do not matter; each
// row looks only at what is made of the answer.
TEST_F(KontoplanOvrigeStubTest, ReadingRulesOfTheAnswer)
{
    // The first text names the rule in a message, the second is the whole answer. The objects
    // mostly hold just the members a rule is about; the others then read as empty.
    const TReadCase cases[] = {
        {"kontoNiveau 2", R"({"returnValue":{"id":"s1","kontoNiveau":{"value":2}}})",
            [](TStub &S) {
                // The level has to be given even in this short object. It is the member that may
                // not be left out, unlike kodeSted or the dates, which are absent here.
                EXPECT_EQ(S.hentStedGennemlaest(4, -1, 2, 0)->kontoNiveau(), KontoNiveauer::EJENDOMS_NIVEAU);
            }},
        {"kontoNiveau \"2\"", R"({"returnValue":{"id":"s1","kontoNiveau":{"value":"2"}}})",
            [](TStub &S) {
                // The number inside the level may also come as text: "2" gives the same level as
                // 2. A name in its place is refused.
                EXPECT_EQ(S.hentStedGennemlaest(4, -1, 2, 0)->kontoNiveau(), KontoNiveauer::EJENDOMS_NIVEAU);
            }},
        // A character is the first of its text; an empty or missing one is U+0000.
        {"characters", R"({"returnValue":[0,[{"id":"g1","ejerNiveau":"Kreds","kodeAktivPassiv":""}]]})",
            [](TStub &S) {
                const ProduktionsgrenStateArray grene = S.listEjdAnvendteProduktionsgrene(4711);
                // Stops this lambda before the entry is indexed, should the list come back empty.
                ASSERT_EQ(grene.size(), 1);
                // "Kreds" is longer than the member can hold, so only its K remains and the rest
                // is dropped without an error.
                EXPECT_EQ(grene[0]->ejerNiveau(), QChar(u'K'));
                // The key is present with an empty text. The account-links stub treats the same
                // case as a failure, so the rule cannot be carried over from one interface to the
                // other.
                EXPECT_EQ(grene[0]->kodeAktivPassiv(), QChar());
                // This key is absent altogether and gives the same character as the empty text, so
                // the two cannot be told apart after reading.
                EXPECT_EQ(grene[0]->produktionsGrensTekstNiv(), QChar());
            }},
        {"momsSats missing", R"({"returnValue":{"id":"m1"}})",
            [](TStub &S) { EXPECT_EQ(S.saveMomsSats(Make<MomsSatsState>(kMoms1))->momsSats(), 0.0); }},
        // A deleted entry comes back with an empty id.
        {"deleted payment type", R"({"returnValue":{"id":""}})",
            [](TStub &S) { EXPECT_TRUE(S.deleteKredsBetalingsArt(1, 4, 7)->id().isEmpty()); }},
        {"text result missing", "{}", [](TStub &S) { EXPECT_TRUE(S.hentProduktiongrenTekst(1, 2, 3).isEmpty()); }},
        {"number result missing", "{}",
            [](TStub &S) { EXPECT_EQ(S.naesteSamleProduktionsgrensNummer(1, 2, true), 0); }},
        // Operations without a result read nothing.
        {"no result, anything answered", R"({"returnValue":[1,2]})", [](TStub &S) { S.deleteLandsSted(9, 20230101); }},
    };
    RunReads(cases);
}

// The kind of exception is part of the expectation. A value that is there but cannot be converted,
// or a missing level, gives EWireConvertError; a list or an out parameter that is absent or too
// short gives EWireIndexError.
TEST_F(KontoplanOvrigeStubTest, AnswersThatFailTheCall)
{
    // Some rows mirror accepted ones closely. A missing momsSats reads as 0, but null fails; a
    // missing text result reads as empty, but null fails. Absent and null are therefore two
    // different things here.
    const TReadCase cases[] = {
        {"kontoNiveau by name", R"({"returnValue":{"id":"s1","kontoNiveau":{"value":"EJENDOMS_NIVEAU"}}})",
            [](TStub &S) { EXPECT_THROW(S.hentStedGennemlaest(4, -1, 2, 0), EWireConvertError); }},
        {"kontoNiveau missing", R"({"returnValue":[0,[{"id":"s1","kodeSted":2}]]})",
            [](TStub &S) { EXPECT_THROW(S.listSteder(-1, -1, 0, 0), EWireConvertError); }},
        {"member null", R"({"returnValue":{"id":"m1","momsSats":null}})",
            [](TStub &S) { EXPECT_THROW(S.saveMomsSats(Make<MomsSatsState>(kMoms1)), EWireConvertError); }},
        {"text result null", R"({"returnValue":null})",
            [](TStub &S) { EXPECT_THROW(S.hentProduktiongrenTekst(1, 2, 3), EWireConvertError); }},
        {"list missing", "{}", [](TStub &S) { EXPECT_THROW(S.listMomsSatser(1), EWireIndexError); }},
        {"list of one element", R"({"returnValue":[0]})",
            [](TStub &S) { EXPECT_THROW(S.listEjendomsBetalingsarter(4711), EWireIndexError); }},
        {"head of the collective branch missing", R"({"returnValue":[0,[]]})",
            [](TStub &S) {
                SamleProduktionsgrenState samle;
                // The result is a valid empty list, so the failure comes from the head alone. An
                // empty set of intervals does not excuse a missing out parameter.
                EXPECT_THROW(S.listSamleProduktionsgrene(4, 4711, 120, samle), EWireIndexError);
            }},
    };
    // Goes through the same kind of rows as RunReads, but for answers that make the call fail.
    RunFailures(cases);
}

// Fixes the log of one successful call down to its line breaks: a line with the interface and
// operation, then the request, then the answer.
TEST_F(KontoplanOvrigeStubTest, LogLinesOfACall)
{
    // The canned answer has to be in place before the call, since the stub reads it during the
    // call.
    Answer(R"({"returnValue":"Hvede"})");
    // The result is dropped; only the lines written along the way are of interest.
    FStub.hentProduktiongrenTekst(1, 2, 3);
    // The request line is built with Request from the operation and its arguments, so it follows
    // the wire format. The rest is literal: the log opens with a line break, the arrows -> and <-
    // mark what is sent and received, and the answer stands exactly as it was given.
    EXPECT_EQ(LogText(),
        QStringLiteral("\r\n-> prep call KontoplanOvrigeFacade.hentProduktiongrenTekst\r\n -> ")
            + QString::fromStdString(Request("hentProduktiongrenTekst", "[1,2,3]"))
            + QStringLiteral("\r\n <- {\"returnValue\":\"Hvede\"}\r\n"));
}

} // namespace KontoplanOvrigeStubTest
