// The statement-pictures stub against golden requests and answers: every operation of slots 0-49 with
// its exact "args" (out parameters as {"value":null} in their own place, in-out values wrapped in "value")
// and what it reads from "returnOutparameters" and "returnValue"; every record in its wire form; an
// income disposition of realistic size; and answers that fail their call, naming the place, with the
// caller's variables left as they were.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "modules/main/ServerExceptions.h"

namespace OpgoerelsebillederStubTest {

using namespace opgoerelsebilleder;
using namespace opgoerelsebilledertest;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TOpgoerelseBillederFacadeStub;

// Request side of DoBundledCalls' in-out value: a new bundle, marked by the "[NEW]" id, holding
// the same posting twice under ids "pø1" and "pø2". The differing ids make a swap of "postering"
// and "modPostering" visible in the text. kInOutGemt is derived from this string during start-up,
// and such globals are initialised in the order they are defined in the source, so this definition
// has to stay above it.
const std::string kInOut = R"({"id":"[NEW]io1","postering":)" + kPostering + R"(,"modPostering":)"
    + Replaced(kPostering, R"("id":"pø1")", R"("id":"pø2")") + "}";
// The in-out value as the server returns it: the postings under their stored ids.
const std::string kInOutGemt = Replaced(Replaced(kInOut, R"("id":"[NEW]io1")", R"("id":"io-gemt")"), "pø", "gemt");

// Builds the answer of an operation with two out parameters: Answer("a", "b") gives
// {"returnOutparameters":[a,b]}. Tests of the fixture below have a one-argument Answer of their
// own that hides this function, and the fixture carries the same name as the namespace. Calls from
// there therefore need the full form with a leading "::", since without it the name would mean the
// class.
std::string Answer(const std::string &InOut, const std::string &Out)
{
    return R"({"returnOutparameters":[)" + InOut + "," + Out + "]}";
}

// One row per record type: the name shown on failure, the Trip instantiation for that type and its
// wire text. A new record type needs a row here, and a renamed or reordered key needs its golden
// text changed with it.
TEST(OpgoerelsebillederStructures, KeysOrderAndTypesSurviveTheWire)
{
    // Where a row holds a list of two, the items differ: the two energy-tax entries carry ids
    // "me1" and "me2", so a reader that repeated the first item or turned the order round would
    // not give the same text back.
    stubtest::ExpectStructuresSurviveTheWire({
        {"PosteringState", &Trip<posteringer::PosteringState>, kPostering},
        {"KontrolUdfaldState", &Trip<kontrol::KontrolUdfaldState>, kKontrolUdfald},
        {"NotatState", &Trip<notater::NotatState>, kNotat},
        {"SupplerendeOplysningState", &Trip<supplerendeoplysninger::SupplerendeOplysningState>, kSupplerendeOplysning},
        {"OpgoerelseState", &Trip<OpgoerelseState>, kOpgoerelse},
        {"BundledCallsInState", &Trip<BundledCallsInState>, kInState},
        {"BundledCallsInOutState", &Trip<BundledCallsInOutState>, kInOut},
        {"BundledCallsOutState", &Trip<BundledCallsOutState>, OutState("uø1", R"({"value":14})")},
        {"ForskelsBeloebState", &Trip<ForskelsBeloebState>, kForskelsBeloeb},
        {"BevUltimoAfskState", &Trip<BevUltimoAfskState>, kBevUltimoAfsk},
        {"ProdgreneResultatProdgrenState", &Trip<ProdgreneResultatProdgrenState>, kProdgren},
        {"ProdgreneResultatLinieState", &Trip<ProdgreneResultatLinieState>, kProdgrenLinie},
        {"ProdgreneResultatValueState", &Trip<ProdgreneResultatValueState>, kProdgrenValue},
        {"BbrVurderingState", &Trip<BbrVurderingState>, kBbrVurdering},
        {"AnalyseKolonneOverskriftState", &Trip<AnalyseKolonneOverskriftState>, kKolonneOverskrift},
        {"AnalyseIntervalState", &Trip<AnalyseIntervalState>, kAnalyseInterval},
        {"AnalyseLinieState", &Trip<AnalyseLinieState>, kAnalyseLinie},
        {"AnalyseNrDataState", &Trip<AnalyseNrDataState>, kAnalyseNrData},
        {"AnalyseFordelingState", &Trip<AnalyseFordelingState>, kAnalyseFordeling},
        {"AnalyseEnhedsTypeState", &Trip<AnalyseEnhedsTypeState>, kAnalyseEnhedsType},
        {"IndkomstDisponeringInParamState", &Trip<IndkomstDisponeringInParamState>, kIndkomstInParam},
        {"IndkomstDisponeringOutState", &Trip<IndkomstDisponeringOutState>, IndkomstOut(2, 1, 1, 1)},
        {"OpgoerelseMomsInState", &Trip<OpgoerelseMomsInState>,
            MomsIn("[" + kMomsEnergiBeregn + "," + Replaced(kMomsEnergiBeregn, "me1", "me2") + "]")},
        {"OpgoerelseMomsOutState", &Trip<OpgoerelseMomsOutState>, MomsOut("[" + kMomsEnergiBeregn + "]")},
        {"MomsTilsvarState", &Trip<momsopgoerelse::MomsTilsvarState>, kMomsTilsvar},
        {"MomsTekstState", &Trip<momsopgoerelse::MomsTekstState>, kMomsTekst},
        {"PreviewInState", &Trip<PreviewInState>, kPreviewIn},
        {"PreviewOutState", &Trip<PreviewOutState>, PreviewOut()},
    });
}

// Pins what a posting looks like before anything is set. Untouched members are still sent, so a
// member left out of the writer, or one without an initial value, shows up here.
TEST(OpgoerelsebillederStructures, ANewPostingSendsEveryMemberEmpty)
{
    EXPECT_EQ(Text(std::make_shared<posteringer::TPosteringState>()),
        R"({"id":"","systemNummer":0,"posteringsTypeKode":"\u0000","posteringsundertype":"","dato":0,)"
        R"("datoUltimo":0,"indberetterKode":"\u0000","lobenummerPostering":0,"debetKredit":"\u0000",)"
        R"("kontoGrundkonto":0,"kontoSpecifikation":0,"tekstPostering":"","bilagPostering":0,)"
        R"("kvantum1Postering":0,"kvantum2Postering":0,"belob":0,"belobPostering":0,"belobMoms":0,)"
        R"("regnskabsType":"\u0000","kodeProduktionsgren":0,"kodeSted":0,"kodeGodkend":"\u0000",)"
        R"("kodeAflusning":"\u0000","kodeVirkprivat":"\u0000","kodePerson":"\u0000","kodeAjour":"\u0000",)"
        R"("kodeMoms":0,"idfelt1":"","idfelt2":0,"ajourfoertDato":0,"ajourfoertInitialer":"",)"
        R"("tekstFraKontoplan":false,"urlOprindelse":"\u0000","url":""})");
}

// Adds nothing to its base. It fixes the stub type and gives the tests their suite name, while the
// base supplies what they share: the stub FStub, the exchange FExchange with its recorded
// requests, the report list FReports and the helpers Answer, Request and LogText.
class OpgoerelsebillederStubTest : public stubtest::TStubTest<TStub>
{ };

// What an out parameter looks like in "args", whatever the caller's variable holds:
// beregnAfskrivningsObjekt is called below with its flag set to true and still sends
// {"value":null}. The placeholder keeps the later arguments at their positions.
const std::string kOut = R"({"value":null})";
// Travels as {"value":0}. A level of zero is therefore sent like the others and not dropped as if
// it were unset.
const Niveau kLandsNiveau = Niveau(0);
// Travels as {"value":2}.
const Niveau kEjendomsNiveau = Niveau(2);

// A sequence as a result or out parameter: its items at element 1.
std::string List(const std::string &Items = std::string())
{
    // List("x") gives [null,[x]] and List() gives [null,[]]. The leading null belongs to the form
    // and is no missing value. An empty list is written out in full, since a bare null in its
    // place is refused, as the failure cases further down show.
    return "[null,[" + Items + "]]";
}

// The form in which Text writes a list with one item: Items("x") gives [x], without the leading
// null that List puts in front. Cases therefore answer with List(value) and compare the result
// with Items(value).
std::string Items(const std::string &Item)
{
    return "[" + Item + "]";
}

// Golden cases of slots 0-8. A case holds the slot, the operation's name, the exact "args" text,
// the answer to give and a function that makes the call and checks what came back. The list is
// built anew on each call because two tests use it: one runs the cases, the other counts the
// slots.
std::vector<stubtest::TOperationCase<TStub>> PictureCases()
{
    return {
        // All six lists are read whatever the parts mask asks.
        {0, "beregnOpgoerelse",
            R"([1,"AOD",5001,true,false,true,)" + kOut + "," + kOut + "," + kOut + "," + kOut + "," + kOut + "," + kOut
                + "]",
            R"({"returnOutparameters":[)" + List(kOpgoerelse) + "," + List() + "," + List(kNotat) + ","
                + List(kSupplerendeOplysning) + "," + List() + "," + List(InvalidState(1702001)) + "]}",
            [](TStub &S) {
                // Primary and secondary lists have the same types, so the compiler would not
                // notice a mix-up. The answer fills elements 0, 2, 3 and 5 and leaves 1 and 4
                // empty. Were primaer and sekundaer exchanged, the first check below would meet an
                // empty list.
                OpgoerelseStateArray primaer, sekundaer;
                notater::NotatStateArray notatListe;
                supplerendeoplysninger::SupplerendeOplysningStateArray primaerSuppl, sekundaerSuppl;
                generel::InvalidStateStates meddelelser;
                // The flags go true, false, true, so exchanging two neighbouring ones changes the
                // request text.
                S.beregnOpgoerelse(1, QStringLiteral("AOD"), 5001, true, false, true, primaer, sekundaer, notatListe,
                    primaerSuppl, sekundaerSuppl, meddelelser);
                EXPECT_EQ(Text(primaer), Items(kOpgoerelse));
                EXPECT_TRUE(sekundaer.isEmpty());
                EXPECT_EQ(Text(notatListe), Items(kNotat));
                EXPECT_EQ(Text(primaerSuppl), Items(kSupplerendeOplysning));
                EXPECT_TRUE(sekundaerSuppl.isEmpty());
                EXPECT_EQ(Text(meddelelser), Items(InvalidState(1702001)));
            }},
        {1, "beregnBillede", R"([5001,"FI",64,)" + kOut + "," + kOut + "," + kOut + "," + kOut + "]",
            R"({"returnOutparameters":[)" + List(InvalidState(1703001)) + "," + List() + ","
                + List(InvalidState(1703002)) + "," + kKontoNummer + "]}",
            [](TStub &S) {
                // Three lists of one type, told apart only by position: errors with 1703001, no
                // messages, questions with 1703002. Here the order is errors, messages, questions,
                // but beregnAfskrivningsObjekt has questions before messages. Copying the reading
                // order from one operation to the other would compile and still mix up the lists.
                generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
                // A single record and not a list, so the answer carries it bare at element 3,
                // without the [null,[...]] form of the three lists before it.
                posteringer::KontoNummer14CifretState foersteFejl;
                S.beregnBillede(5001, QStringLiteral("FI"), 64, fejl, meddelelser, spoergsmaal, foersteFejl);
                EXPECT_EQ(Text(fejl), Items(InvalidState(1703001)));
                EXPECT_TRUE(meddelelser.isEmpty());
                EXPECT_EQ(Text(spoergsmaal), Items(InvalidState(1703002)));
                EXPECT_EQ(Text(foersteFejl), kKontoNummer);
            }},
        {2, "udtraekAllePosteringer", "[5001]", R"({"returnValue":)" + List(kPostering) + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.udtraekAllePosteringer(5001)), Items(kPostering)); }},
        {3, "udtraekBilledPosteringer", R"([5001,"FI"])", R"({"returnValue":)" + List(kPostering) + "}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.udtraekBilledPosteringer(5001, QStringLiteral("FI"))), Items(kPostering));
            }},
        // Account 1234 05 as two integers after the system number.
        {4, "udtraekKontoPosteringer", "[5001,1234,5]", R"({"returnValue":)" + List() + "}",
            [](TStub &S) { EXPECT_TRUE(S.udtraekKontoPosteringer(5001, 1234, 5).isEmpty()); }},
        // The account object with all seven keys; a proposal keeps its "[NEW]" id.
        {5, "listForslagPosteringer", R"([5001,"E",)" + kKontoNummer + "]",
            R"({"returnValue":)" + List(Replaced(kPostering, R"("id":"pø1")", R"("id":"[NEW]17")")) + "}",
            [](TStub &S) {
                // The argument is made from its own wire text, and "args" must then contain that
                // same text. The case so covers both directions: reading kKontoNummer into the
                // record and writing it out again.
                const posteringer::PosteringStateArray forslag
                    = S.listForslagPosteringer(5001, u'E', Make<posteringer::KontoNummer14CifretState>(kKontoNummer));
                // A fatal check, because the next line indexes element 0 and would reach past the
                // end of an empty list.
                ASSERT_EQ(forslag.size(), 1);
                EXPECT_EQ(forslag[0]->id(), QStringLiteral("[NEW]17"));
            }},
        {6, "udtraekStatusPosterForrigePeriode", "[5001]", R"({"returnValue":)" + List(kPostering) + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.udtraekStatusPosterForrigePeriode(5001)), Items(kPostering)); }},
        // Æ, Ø and Å of picture codes survive the code page.
        {7, "hentBruttoraekkefolgeForAktuelleOpgave", "[5001]", R"({"returnValue":[null,["AOD","BN","ÆØÅ"]]})",
            [](TStub &S) {
                EXPECT_EQ(S.hentBruttoraekkefolgeForAktuelleOpgave(5001),
                    (QStringList{QStringLiteral("AOD"), QStringLiteral("BN"), QStringLiteral("ÆØÅ")}));
            }},
        // The warnings' placeholder stands between the picture code and the accepted warnings.
        {8, "aktiverBillede", R"([5001,"AOD",)" + kOut + ",3]",
            R"({"returnValue":true,"returnOutparameters":[)" + List(InvalidState(1701004)) + "]}",
            [](TStub &S) {
                // Positions are counted differently on the two sides. In "args" the warnings stand
                // at index 2, counted among all parameters; in "returnOutparameters" they stand at
                // index 0, counted among the out parameters alone. The truth value comes
                // separately from "returnValue".
                generel::InvalidStateStates advarsler;
                EXPECT_TRUE(S.aktiverBillede(5001, QStringLiteral("AOD"), advarsler, 3));
                EXPECT_EQ(Text(advarsler), Items(InvalidState(1701004)));
            }},
    };
}

// Golden cases of slots 9-20. Several of these operations combine a result with in-out or out
// parameters, so "returnValue" and "returnOutparameters" are both read, whichever of the two the
// answer puts first.
std::vector<stubtest::TOperationCase<TStub>> SpecificationCases()
{
    return {
        // The statement date first, the system number second.
        {9, "hentForskelsBeloeb", "[20231231,5001]", R"({"returnValue":)" + kForskelsBeloeb + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.hentForskelsBeloeb(20231231, 5001)), kForskelsBeloeb); }},
        {10, "gemForskelsBeloeb", "[5001," + kForskelsBeloeb + "]",
            R"({"returnValue":)" + Replaced(kForskelsBeloeb, "fø1", "fø2") + "}",
            [](TStub &S) {
                // The answer carries id "fø2" while the argument has "fø1". Had both been the
                // same, a stub that handed back its own argument would pass too.
                EXPECT_EQ(Text(S.gemForskelsBeloeb(5001, Make<ForskelsBeloebState>(kForskelsBeloeb))),
                    Replaced(kForskelsBeloeb, "fø1", "fø2"));
            }},
        {11, "opretPrimoForskelsBelob", "[5001]", R"({"returnValue":)" + kForskelsBeloeb + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.opretPrimoForskelsBelob(5001)), kForskelsBeloeb); }},
        // The depreciation-list state goes as {"value":n} at index 8 and comes back at returnOutparameters[0].
        {12, "listAfskrivningSpecifikation", R"([5001,1234,5,1,"AOD",20240101,20241231,"AOD_ORP",{"value":0}])",
            R"({"returnValue":)" + List(kOpgoerelse) + R"(,"returnOutparameters":[2]})",
            [](TStub &S) {
                // Starts at 0 and must end at 2. The number goes out wrapped as {"value":0} but
                // comes back bare as 2; a wrapped number in an answer is refused, which the
                // failure case of hentForrigeBBRVurdering shows.
                int tilstand = 0;
                const OpgoerelseStateArray linier = S.listAfskrivningSpecifikation(
                    5001, 1234, 5, 1, QStringLiteral("AOD"), 20240101, 20241231, QStringLiteral("AOD_ORP"), tilstand);
                EXPECT_EQ(Text(linier), Items(kOpgoerelse));
                EXPECT_EQ(tilstand, 2);
            }},
        {13, "danOpgoerelseStateObjekt", R"([5001,1234,5,"AOD",20240101,20241231])",
            R"({"returnValue":)" + kOpgoerelse + "}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.danOpgoerelseStateObjekt(5001, 1234, 5, QStringLiteral("AOD"), 20240101, 20241231)),
                    kOpgoerelse);
            }},
        {14, "checkAfstemningPrimo", R"([5001,1234,5,"AOD",20240101,20241231,)" + kOut + "]",
            R"({"returnOutparameters":[)" + List(InvalidState(1704001)) + "]}",
            [](TStub &S) {
                // The operation has no result, so the answer has no "returnValue" and the messages
                // are read from the out parameter alone.
                generel::InvalidStateStates meddelelser;
                S.checkAfstemningPrimo(5001, 1234, 5, QStringLiteral("AOD"), 20240101, 20241231, meddelelser);
                EXPECT_EQ(Text(meddelelser), Items(InvalidState(1704001)));
            }},
        {15, "listBevUltimoAfskStates", R"([5001,1234,5,"AOD",20240101,20241231])",
            R"({"returnValue":)" + List(kBevUltimoAfsk) + "}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.listBevUltimoAfskStates(5001, 1234, 5, QStringLiteral("AOD"), 20240101, 20241231)),
                    Items(kBevUltimoAfsk));
            }},
        // Placeholders at 9-12 after the text; the lines are read also when nothing was calculated.
        {16, "beregnAfskrivningsObjekt",
            R"([5001,"AOS",)" + kOpgoerelse + R"(,1,20240101,20241231,64,2,"",)" + kOut + "," + kOut + "," + kOut + ","
                + kOut + "]",
            R"({"returnOutparameters":[false,)" + List(InvalidState(1705001)) + "," + List() + ","
                + List(InvalidState(1705002)) + R"(],"returnValue":)" + List(kOpgoerelse) + "}",
            [](TStub &S) {
                // Starts as true while the answer says false, so a flag the stub forgot to assign
                // would fail the check below.
                bool beregnet = true;
                generel::InvalidStateStates fejl, spoergsmaal, meddelelser;
                // The out parameters follow the order flag, errors, questions, messages. Errors
                // and messages carry 1705001 and 1705002 with the empty question list between
                // them, which makes any exchange of two of the three lists visible.
                const OpgoerelseStateArray linier
                    = S.beregnAfskrivningsObjekt(5001, QStringLiteral("AOS"), Make<OpgoerelseState>(kOpgoerelse), 1,
                        20240101, 20241231, 64, 2, QString(), beregnet, fejl, spoergsmaal, meddelelser);
                EXPECT_FALSE(beregnet);
                EXPECT_EQ(Text(fejl), Items(InvalidState(1705001)));
                EXPECT_TRUE(spoergsmaal.isEmpty());
                EXPECT_EQ(Text(meddelelser), Items(InvalidState(1705002)));
                EXPECT_EQ(Text(linier), Items(kOpgoerelse));
            }},
        // Five integers, the place 0 included, then the three placeholders.
        {17, "listProdgreneResultat", "[1,3,0,4,5001," + kOut + "," + kOut + "," + kOut + "]",
            R"({"returnOutparameters":[)" + List(kProdgren) + "," + List(kProdgrenLinie) + "," + List(kProdgrenValue)
                + "]}",
            [](TStub &S) {
                ProdgreneResultatProdgrenStateArray prodgrene;
                ProdgreneResultatLinieStateArray linier;
                ProdgreneResultatValueStateArray values;
                // The five integers are all different, so any two of them exchanged would change
                // "[1,3,0,4,5001,...".
                S.listProdgreneResultat(1, 3, 0, 4, 5001, prodgrene, linier, values);
                EXPECT_EQ(Text(prodgrene), Items(kProdgren));
                EXPECT_EQ(Text(linier), Items(kProdgrenLinie));
                EXPECT_EQ(Text(values), Items(kProdgrenValue));
            }},
        {18, "hentNaesteBBRVurdering", R"([5001,{"value":6}])",
            R"({"returnOutparameters":[7],"returnValue":)" + List(kBbrVurdering) + "}",
            [](TStub &S) {
                // Goes out as {"value":6} and is overwritten with the 7 of the answer. The
                // variable both tells the server where to continue from and receives the new
                // number.
                int bbr = 6;
                EXPECT_EQ(Text(S.hentNaesteBBRVurdering(5001, bbr)), Items(kBbrVurdering));
                EXPECT_EQ(bbr, 7);
            }},
        // An empty list still brings the unit's number; 0 goes as {"value":0}.
        {19, "hentForrigeBBRVurdering", R"([5001,{"value":0}])",
            R"({"returnOutparameters":[3],"returnValue":)" + List() + "}",
            [](TStub &S) {
                // The number is taken from the answer even though the list is empty: 0 is sent, 3
                // is received. Skipping the out parameter when there is nothing to list would
                // leave 0 here.
                int bbr = 0;
                EXPECT_TRUE(S.hentForrigeBBRVurdering(5001, bbr).isEmpty());
                EXPECT_EQ(bbr, 3);
            }},
        {20, "DoBundledCalls", "[" + kInState + R"(,{"value":)" + kInOut + "}," + kOut + "]",
            ::OpgoerelsebillederStubTest::Answer(kInOutGemt, OutState("uø1", R"({"value":14})")),
            [](TStub &S) {
                // The caller's value is replaced by the one the server returns: ids "[NEW]io1" and
                // "pø1" go out, "io-gemt" and the stored posting ids come back. Only the in-out
                // value is compared here; the out value is compared in the separate DoBundledCalls
                // test.
                BundledCallsInOutState inOut = Make<BundledCallsInOutState>(kInOut);
                BundledCallsOutState outState;
                S.DoBundledCalls(Make<BundledCallsInState>(kInState), inOut, outState);
                EXPECT_EQ(Text(inOut), kInOutGemt);
            }},
    };
}

// Golden cases of slots 21-40, the list, save and delete operations of the analysis set-up and its
// pictures. Related operations differ in which arguments they take and in what order, so the
// "args" of one cannot be copied to its neighbour.
std::vector<stubtest::TOperationCase<TStub>> AnalyseCases()
{
    return {
        // The level as {"value":n}.
        {21, "listKolonneOverskrift", R"([10,"P",{"value":2},5001])",
            R"({"returnValue":)" + List(kKolonneOverskrift) + "}",
            [](TStub &S) {
                // The division code is a single character and goes as a text of length one, "P";
                // the level is an enumeration and goes as an object with "value".
                EXPECT_EQ(Text(S.listKolonneOverskrift(10, u'P', kEjendomsNiveau, 5001)), Items(kKolonneOverskrift));
            }},
        {22, "saveKolonneOverskrift", R"([10,"SA","P",{"value":0},5001,)" + kKolonneOverskrift + "," + kOut + "]",
            R"({"returnValue":)" + kKolonneOverskrift + R"(,"returnOutparameters":[)" + List(InvalidState(1780002))
                + "]}",
            [](TStub &S) {
                // A returned heading and an entry in the error list can come in the same answer.
                // Both are read: the list is not skipped because there is a result, nor the other
                // way round.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.saveKolonneOverskrift(10, QStringLiteral("SA"), u'P', kLandsNiveau, 5001,
                              Make<AnalyseKolonneOverskriftState>(kKolonneOverskrift), fejl)),
                    kKolonneOverskrift);
                EXPECT_EQ(Text(fejl), Items(InvalidState(1780002)));
            }},
        // No division code.
        {23, "deleteKolonneOverskrift", R"([10,"SA",{"value":2},5001,)" + kKolonneOverskrift + "]", "{}",
            [](TStub &S) {
                // An operation without result or out parameters accepts the empty object {} as its
                // answer. Such cases check the request text, and that the call returns without an
                // exception.
                S.deleteKolonneOverskrift(10, QStringLiteral("SA"), kEjendomsNiveau, 5001,
                    Make<AnalyseKolonneOverskriftState>(kKolonneOverskrift));
            }},
        {24, "listAnalyseInterval", R"([30,"S",{"value":2},4,5001,true,20241231])",
            R"({"returnValue":)" + List(kAnalyseInterval) + "}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.listAnalyseInterval(30, u'S', kEjendomsNiveau, 4, 5001, true, 20241231)),
                    Items(kAnalyseInterval));
            }},
        // The placeholder at 8, the first-attempt flag at 9.
        {25, "saveAnalyseInterval",
            R"([30,"SA","S",{"value":2},4,5001,20241231,)" + kAnalyseInterval + "," + kOut + ",false]",
            R"({"returnValue":)" + kAnalyseInterval + R"(,"returnOutparameters":[)" + List() + "]}",
            [](TStub &S) {
                // An out parameter followed by an ordinary argument. The flag must keep its place
                // after the placeholder and does not move up into it. The empty list in the answer
                // is a valid reply that means no questions.
                generel::InvalidStateStates spoergsmaal;
                EXPECT_EQ(Text(S.saveAnalyseInterval(30, QStringLiteral("SA"), u'S', kEjendomsNiveau, 4, 5001, 20241231,
                              Make<AnalyseIntervalState>(kAnalyseInterval), spoergsmaal, false)),
                    kAnalyseInterval);
                EXPECT_TRUE(spoergsmaal.isEmpty());
            }},
        // The placeholder at 6, the first-attempt flag at 7.
        {26, "deleteAnalyseInterval", R"([30,"SA","S",{"value":0},5001,)" + kAnalyseInterval + "," + kOut + ",true]",
            R"({"returnOutparameters":[)" + List(InvalidState(1780003)) + "]}",
            [](TStub &S) {
                // Compared with saveAnalyseInterval, this call sends neither the number 4 before
                // 5001 nor the date after it, which is why the placeholder and the flag stand two
                // places earlier. There is no result; the question is the only thing read.
                generel::InvalidStateStates spoergsmaal;
                S.deleteAnalyseInterval(30, QStringLiteral("SA"), u'S', kLandsNiveau, 5001,
                    Make<AnalyseIntervalState>(kAnalyseInterval), spoergsmaal, true);
                EXPECT_EQ(Text(spoergsmaal), Items(InvalidState(1780003)));
            }},
        // The line-list argument before the analysis number.
        {27, "listAnalyseLinie", "[-1,40]", R"({"returnValue":)" + List(kAnalyseLinie) + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.listAnalyseLinie(-1, 40)), Items(kAnalyseLinie)); }},
        {28, "saveAnalyseLinie", "[40," + kAnalyseLinie + "]", R"({"returnValue":)" + kAnalyseLinie + "}",
            [](TStub &S) {
                // The saved line comes back as the result. It is read into a new value and
                // compared by its text; the argument itself is passed as a temporary.
                EXPECT_EQ(Text(S.saveAnalyseLinie(40, Make<AnalyseLinieState>(kAnalyseLinie))), kAnalyseLinie);
            }},
        {29, "deleteAnalyseLinie", "[40," + kAnalyseLinie + "]", "{}",
            [](TStub &S) { S.deleteAnalyseLinie(40, Make<AnalyseLinieState>(kAnalyseLinie)); }},
        // A division code of a blank goes as " ".
        {30, "listAnalyseBillede", R"([40," ","SA",5001,20240101,20241231,true])",
            R"({"returnValue":)" + List(kAnalyseNrData) + "}",
            [](TStub &S) {
                // The blank is a real value and has to arrive as " ". Trimmed to "" or treated as
                // an unset character, it would change the request text.
                EXPECT_EQ(Text(S.listAnalyseBillede(40, u' ', QStringLiteral("SA"), 5001, 20240101, 20241231, true)),
                    Items(kAnalyseNrData));
            }},
        {31, "beregnAnalyseBillede", R"([40," ","SA",5001,20240101,20241231,false])",
            R"({"returnValue":)" + List() + "}",
            [](TStub &S) {
                EXPECT_TRUE(
                    S.beregnAnalyseBillede(40, u' ', QStringLiteral("SA"), 5001, 20240101, 20241231, false).isEmpty());
            }},
        // The lines as a plain array.
        {32, "saveAnalyseBillederListe", R"([40," ",4,5001,20240101,20241231,false,"Berørt",[)" + kAnalyseNrData + "]]",
            "{}",
            [](TStub &S) {
                // The braces make a list with one line. As an argument a list goes as [x], whereas
                // lists in answers come as [null,[x]]; the two forms are not interchangeable.
                S.saveAnalyseBillederListe(40, u' ', 4, 5001, 20240101, 20241231, false, QStringLiteral("Berørt"),
                    {Make<AnalyseNrDataState>(kAnalyseNrData)});
            }},
        // The placeholders at 9 and 10, the statement state at 11.
        {33, "saveAnalyseBilleder",
            R"([40,"SA",4,5001,20240101,20241231,true,)" + kAnalyseNrData + ",64," + kOut + "," + kOut + R"(,"Låst"])",
            R"({"returnValue":)" + kAnalyseNrData + R"(,"returnOutparameters":[)" + List() + ","
                + List(InvalidState(1780004)) + "]}",
            [](TStub &S) {
                // Errors are empty and warnings filled in the answer, so the two lists of equal
                // type cannot be exchanged unnoticed. deleteAnalyseBilledeLinie below has it the
                // other way round, errors filled and warnings empty.
                generel::InvalidStateStates fejl, advarsler;
                EXPECT_EQ(Text(S.saveAnalyseBilleder(40, QStringLiteral("SA"), 4, 5001, 20240101, 20241231, true,
                              Make<AnalyseNrDataState>(kAnalyseNrData), 64, fejl, advarsler, QStringLiteral("Låst"))),
                    kAnalyseNrData);
                EXPECT_TRUE(fejl.isEmpty());
                EXPECT_EQ(Text(advarsler), Items(InvalidState(1780004)));
            }},
        {34, "ajourUdskrivLinie", "[40,5001,20240101,20241231,true," + kAnalyseNrData + "]",
            R"({"returnValue":)" + kAnalyseNrData + "}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.ajourUdskrivLinie(
                              40, 5001, 20240101, 20241231, true, Make<AnalyseNrDataState>(kAnalyseNrData))),
                    kAnalyseNrData);
            }},
        {35, "deleteAnalyseBillede", R"([40," ",4,5001,20240101,20241231,true,""])", "{}",
            [](TStub &S) { S.deleteAnalyseBillede(40, u' ', 4, 5001, 20240101, 20241231, true, QString()); }},
        // The confirmation value first, the placeholders last; line -1 for every line.
        {36, "deleteAnalyseBilledeLinie",
            R"([64,40,"SA"," ",4,5001,-1,20240101,20241231,false,"Låst",)" + kOut + "," + kOut + "]",
            R"({"returnOutparameters":[)" + List(InvalidState(1780005)) + "," + List() + "]}",
            [](TStub &S) {
                // The two out parameters are the last arguments here, whereas saveAnalyseBilleder
                // has the statement state after them.
                generel::InvalidStateStates fejl, advarsler;
                S.deleteAnalyseBilledeLinie(64, 40, QStringLiteral("SA"), u' ', 4, 5001, -1, 20240101, 20241231, false,
                    QStringLiteral("Låst"), fejl, advarsler);
                EXPECT_EQ(Text(fejl), Items(InvalidState(1780005)));
                EXPECT_TRUE(advarsler.isEmpty());
            }},
        {37, "listAnalyseFordeling", R"(["P"])", R"({"returnValue":)" + List(kAnalyseFordeling) + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.listAnalyseFordeling(u'P')), Items(kAnalyseFordeling)); }},
        {38, "saveAnalyseFordeling", R"(["P",20241231,)" + kAnalyseFordeling + "]",
            R"({"returnValue":)" + kAnalyseFordeling + "}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveAnalyseFordeling(u'P', 20241231, Make<AnalyseFordelingState>(kAnalyseFordeling))),
                    kAnalyseFordeling);
            }},
        {39, "deleteAnalyseFordeling", R"(["P",)" + kAnalyseFordeling + "]", "{}",
            [](TStub &S) { S.deleteAnalyseFordeling(u'P', Make<AnalyseFordelingState>(kAnalyseFordeling)); }},
        // No "args" at all.
        {40, "listAnalyseEnhedsType", std::nullopt, R"({"returnValue":)" + List(kAnalyseEnhedsType) + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.listAnalyseEnhedsType()), Items(kAnalyseEnhedsType)); }},
    };
}

// Golden cases of slots 41-49. Slot 44 stands twice, once for an answer without "returnValue" and
// once for one with a text, so the number of cases is one higher than the number of slots.
std::vector<stubtest::TOperationCase<TStub>> IndkomstMomsPreviewCases()
{
    // The saved forms get new ids, "plø2" for the line and "pbø2" for the remark, so the checks
    // can tell the server's value from the argument. The case functions capture these strings by
    // value: they are returned to the caller and run after this function has ended, when a
    // reference to a local string would no longer be valid.
    const std::string linieGemt = Replaced(kPreviewLinie, "plø1", "plø2");
    const std::string bemerkningGemt = Replaced(kPreviewBemerkning, "pbø1", "pbø2");
    return {
        // The in value with its 18 members, the nine display modes at their places, then the placeholder.
        {41, "behandlIndkomstDisponering", "[" + kIndkomstInParam + "," + kOut + "]",
            R"({"returnOutparameters":[)" + IndkomstOut(1, 1, 1, 1) + "]}",
            [](TStub &S) {
                // Starts as a null pointer; the stub has to supply the object. The caller need not
                // create one before the call.
                IndkomstDisponeringOutState out;
                S.behandlIndkomstDisponering(Make<IndkomstDisponeringInParamState>(kIndkomstInParam), out);
                EXPECT_EQ(Text(out), IndkomstOut(1, 1, 1, 1));
            }},
        // A call repeated after confirmed questions and accepted warnings, without energy-tax choices.
        {42, "behandlOpgoerelseMoms", "[" + MomsIn("[]") + "," + kOut + "]",
            R"({"returnOutparameters":[)" + MomsOut("[]") + "]}",
            [](TStub &S) {
                OpgoerelseMomsOutState out;
                S.behandlOpgoerelseMoms(Make<OpgoerelseMomsInState>(MomsIn("[]")), out);
                EXPECT_EQ(Text(out), MomsOut("[]"));
                // Both conditions are needed before the next line: out must point to an object and
                // its list must have an element 0. If either fails, the test stops here instead of
                // following a null pointer or indexing an empty list.
                ASSERT_TRUE(out && out->momsTilsvar().size() == 1);
                EXPECT_EQ(out->momsTilsvar()[0]->momslinier().size(), 2);
            }},
        {43, "behandlPreview", "[" + kPreviewIn + "," + kOut + "]", R"({"returnOutparameters":[)" + PreviewOut() + "]}",
            [](TStub &S) {
                PreviewOutState out;
                S.behandlPreview(Make<PreviewInState>(kPreviewIn), out);
                EXPECT_EQ(Text(out), PreviewOut());
                // Distinguishes a tab that is present without lines from a tab that is missing.
                // fane07 must be an object, and its list of lines empty.
                ASSERT_TRUE(out && out->fane07());
                EXPECT_TRUE(out->fane07()->linier().isEmpty());
            }},
        // No "returnValue" reads as the empty text.
        {44, "HentTestSkatteberegning", R"(["år=2024 ø"])", "{}",
            [](TStub &S) { EXPECT_EQ(S.HentTestSkatteberegning(QStringLiteral("år=2024 ø")), QString()); }},
        {44, "HentTestSkatteberegning", R"([""])", R"({"returnValue":"Skat Ω"})",
            [](TStub &S) { EXPECT_EQ(S.HentTestSkatteberegning(QString()), QStringLiteral("Skat Ω")); }},
        // The district first.
        {45, "hentFagoplysninger", "[4,5001,20240101,20241231,10001,10002]", R"({"returnValue":"<fag>Ω</fag>"})",
            [](TStub &S) {
                EXPECT_EQ(
                    S.hentFagoplysninger(4, 5001, 20240101, 20241231, 10001, 10002), QStringLiteral("<fag>Ω</fag>"));
            }},
        {46, "markerOpgoerelseIBrug", "[17,true,20240101,20241231]", "{}",
            [](TStub &S) { S.markerOpgoerelseIBrug(17, true, 20240101, 20241231); }},
        // The system number first, then the district and the preview's order number.
        {47, "savePreviewLinie", "[5001,4,77," + kPreviewLinie + "]", R"({"returnValue":)" + linieGemt + "}",
            [linieGemt](TStub &S) {
                // The expected text is the captured copy with id "plø2", while the argument still
                // has "plø1".
                EXPECT_EQ(Text(S.savePreviewLinie(5001, 4, 77, Make<PreviewLinieState>(kPreviewLinie))), linieGemt);
            }},
        // The district first.
        {48, "saveBemPreview", "[4,5001,77," + kPreviewBemerkning + "]", R"({"returnValue":)" + bemerkningGemt + "}",
            [bemerkningGemt](TStub &S) {
                EXPECT_EQ(Text(S.saveBemPreview(4, 5001, 77, Make<PreviewBemerkningState>(kPreviewBemerkning))),
                    bemerkningGemt);
            }},
        // A deleted remark comes back with an empty id.
        {49, "deleteBemPreview", "[4,5001,77," + kPreviewBemerkning + "]",
            R"({"returnValue":)" + Replaced(kPreviewBemerkning, R"("id":"pbø1")", R"("id":"")") + "}",
            [](TStub &S) {
                // The remark is not null after deletion: only its id is emptied, and the other
                // members, such as the active flag "J", are still there. A caller recognises the
                // deleted remark by the empty id and can go on using its content.
                const PreviewBemerkningState svar
                    = S.deleteBemPreview(4, 5001, 77, Make<PreviewBemerkningState>(kPreviewBemerkning));
                ASSERT_TRUE(svar);
                EXPECT_TRUE(svar->id().isEmpty());
                EXPECT_EQ(svar->aktiv(), QChar(u'J'));
            }},
    };
}

// Runs the four groups against the fixture's stub. A new group must be added both here and in
// EverySlotHasItsGoldenCase; added only there, its slots would count as covered although none of
// its cases is run.
TEST_F(OpgoerelsebillederStubTest, EveryOperation)
{
    Run(PictureCases());
    Run(SpecificationCases());
    Run(AnalyseCases());
    Run(IndkomstMomsPreviewCases());
}

// Guards against an operation that was added without a case. The groups hold slots 0-8, 9-20,
// 21-40 and 41-49, that is 9 + 12 + 20 + 9 = 50.
TEST(OpgoerelsebillederStub, EverySlotHasItsGoldenCase)
{
    // The number is written out on purpose as a second source: when the interface grows, this line
    // fails until somebody has looked at the cases as well.
    EXPECT_EQ(OpgoerelseBillederFacade::WireInterface.OperationCount, 50u);
    stubtest::ExpectEverySlotCovered<TStub>(
        {PictureCases(), SpecificationCases(), AnalyseCases(), IndkomstMomsPreviewCases()});
}

// The income disposition as the server sends it: a summary of 40 lines with 20 control outcomes and 20
// notes, and nine tabs of 40 lines, 3 x 25 supplementary items and 30 secondary accounts each.
TEST_F(OpgoerelsebillederStubTest, AnIncomeDispositionOfRealisticSizeReadsIntoItsValues)
{
    // The arguments are lines per block, control outcomes and notes, supplementary items per list,
    // and secondary accounts per tab. The text is kept because it serves both as the answer and as
    // the expected result.
    const std::string outJson = IndkomstOut(40, 20, 25, 30);
    Answer(R"({"returnOutparameters":[)" + outJson + "]}");
    IndkomstDisponeringOutState out;
    FStub.behandlIndkomstDisponering(Make<IndkomstDisponeringInParamState>(kIndkomstInParam), out);
    ASSERT_TRUE(out);
    // Compares the whole value with the text it was read from. The checks that follow go through
    // the accessors, because a mistake made alike in reading and writing, such as two members
    // exchanged in both, would cancel out in this comparison.
    EXPECT_EQ(Text(out), outJson);
    EXPECT_EQ(out->id(), QStringLiteral("ud1"));
    EXPECT_TRUE(out->erBilledeBeroertTidlBeregnet());

    const IndkomstDisponeringArbejdsblokFastState &fast = out->fastSammendrag();
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->billedNavn(), QStringLiteral("Sammendrag Ω"));
    // Sizes are checked fatally before the last element is indexed. Looking at element 39 of 40
    // also shows that the end of the list was read and not just its beginning.
    ASSERT_EQ(fast->linier().size(), 40);
    EXPECT_EQ(Text(fast->linier()[39]), IndkomstLinie(0, 39));
    ASSERT_EQ(fast->kontrolUdfald().size(), 20);
    EXPECT_EQ(Text(fast->kontrolUdfald()[19]), kKontrolUdfald);
    ASSERT_EQ(fast->notater().size(), 20);
    EXPECT_EQ(fast->notater()[7]->notatGyldighed(), notater::NotatGyldigheder::FREMTIDIG_PERIODE);

    // Must follow the order of kIndkomstFaner, as the loop uses the position for the tab's number,
    // name and expected content. Two entries exchanged here would make the checks fail with a
    // correct stub.
    const IndkomstDisponeringArbejdsblokFaneState faner[] = {out->faneOverblik(), out->faneKapitalOgRente(),
        out->faneVSMellemregning(), out->faneVSOpsparing(), out->faneKonjunkturUdligning(), out->faneUnderskudOgTab(),
        out->faneSkatteGrundlag(), out->faneEjendomsVaerdiSkat(), out->faneSelvangivelse()};
    // Counts from 1 because number 0 belongs to the summary; hence the tab - 1 when the two arrays
    // are indexed.
    for (int tab = 1; tab <= 9; ++tab) {
        // Puts the tab's name into the failure messages, since the same checks run for nine tabs.
        SCOPED_TRACE(kIndkomstFaner[tab - 1]);
        const IndkomstDisponeringArbejdsblokFaneState &fane = faner[tab - 1];
        ASSERT_TRUE(fane);
        EXPECT_EQ(fane->undertype(), QStringLiteral("T%1").arg(tab));
        // The test values make odd tabs visible and even ones hidden, so 1 gives true and 2 gives
        // false. Both values of the flag thus occur.
        EXPECT_EQ(fane->visible(), tab % 2 == 1);
        ASSERT_EQ(fane->linier().size(), 40);
        const IndkomstDisponeringLinieState &linie = fane->linier()[tab];
        EXPECT_EQ(Text(linie), IndkomstLinie(tab, tab));
        EXPECT_EQ(linie->vaerdi3(), tab * 1000 + tab + 0.25);
        ASSERT_TRUE(linie->skala());
        EXPECT_EQ(linie->skala()->aktuelSkala(), tab);
        // Goes through pointers to the three lists so that the same checks serve them all without
        // copying a list. Taking the addresses relies on the accessors returning references; it
        // would not compile with lists returned by value.
        for (const auto *suppl : {&fane->primaerSupplerendeOplysninger(), &fane->simuleringSupplerendeOplysninger(),
                 &fane->sekundaerSupplerendeOplysninger()}) {
            ASSERT_EQ(suppl->size(), 25);
            EXPECT_EQ(Text(suppl->at(24)), kSupplerendeOplysning);
        }
        EXPECT_EQ(fane->primaerSupplerendeOplysninger()[3]->oplysningNiv(),
            supplerendeoplysninger::SupplOplNiveau::EJENDOMS_NIVEAU);
        ASSERT_EQ(fane->sekundaerKonti().size(), 30);
        EXPECT_EQ(Text(fane->sekundaerKonti()[29]), kOpgoerelse);
    }
    // Lines of identical tabs are values of their own.
    EXPECT_NE(out->faneOverblik()->sekundaerKonti()[0], out->faneSelvangivelse()->sekundaerKonti()[0]);

    EXPECT_EQ(Text(out->statusOplysninger()), kStatusoplysninger);
    ASSERT_EQ(out->fejl().size(), 1);
    EXPECT_EQ(out->fejl()[0]->errorCode(), 1790001);
    EXPECT_TRUE(out->meddelelser().isEmpty());
    EXPECT_EQ(out->spoergsmaal().size(), 1);
    EXPECT_EQ(out->bundledCallStat(), BundledCallStatus::BUNDLEDCALLSTATUS_OK);
    // An answer that was read completely leaves no report behind.
    EXPECT_TRUE(FReports.empty());
}

// Calls and expects the failure Message; what the caller held before stays.
template<class TCall>
void ExpectFailure(TCall Call, const std::string &Message)
{
    // Catches EWireError alone. An exception of another type passes through and fails the running
    // test, so a case cannot succeed by failing for the wrong reason.
    try {
        Call();
        // Reached only if the call returned normally. The failure is not fatal, so the checks on
        // the caller's variables after it are still made.
        ADD_FAILURE() << "no failure";
    } catch (const EWireError &e) {
        // The full text is prefix, operation, place, then the reason. "hentForskelsBeloeb
        // returnValue: JSON string cannot be read as ForskelsBeloebState" is thus expected with
        // "OpgoerelseBillederFacade." in front. The comparison is exact, so a reworded message has
        // to be changed in the cases too.
        EXPECT_EQ(e.Message().toStdString(), "OpgoerelseBillederFacade." + Message);
    }
}

// A depreciation recalculation whose answer fails at Place: the flag and the three lists stay as they were.
std::function<void(TStub &)> RecalculationFails(const std::string &Place)
{
    // Place is captured by value because the returned function is run later, after this call's
    // parameter is gone.
    return [Place](TStub &S) {
        const generel::InvalidStateStates held{Make<generel::InvalidStateState>(InvalidState(1))};
        // The answers used with this helper carry true for the flag. It starts as false, so a stub
        // that stored the flag as soon as it was read would be caught by the check after the call.
        bool beregnet = false;
        // All three lists start filled. An early assignment would be noticed even when the
        // answer's list is empty, because the held message would then have disappeared.
        generel::InvalidStateStates fejl = held, spoergsmaal = held, meddelelser = held;
        ExpectFailure(
            [&] {
                S.beregnAfskrivningsObjekt(5001, QStringLiteral("AOS"), Make<OpgoerelseState>(kOpgoerelse), 1, 20240101,
                    20241231, 0, 0, QString(), beregnet, fejl, spoergsmaal, meddelelser);
            },
            "beregnAfskrivningsObjekt " + Place);
        EXPECT_FALSE(beregnet);
        EXPECT_EQ(fejl, held);
        EXPECT_EQ(spoergsmaal, held);
        EXPECT_EQ(meddelelser, held);
    };
}

TEST_F(OpgoerelsebillederStubTest, ABadAnswerFailsNamingThePlaceAndChangesNoVariable)
{
    // Values the caller holds before a call. The case functions capture the list by value and so
    // have their own copy when they are run.
    const generel::InvalidStateStates held{
        Make<generel::InvalidStateState>(InvalidState(1)), Make<generel::InvalidStateState>(InvalidState(2))};
    const std::vector<stubtest::TReadCase<TStub>> cases = {
        {"a null statement line",
            R"({"returnOutparameters":[[null,[null]],)" + List() + "," + List() + "," + List() + "," + List() + ","
                + List() + "]}",
            [held](TStub &S) {
                // In the answer [null,[null]] the outer null is the usual first element of a list;
                // the inner one is the broken line, hence the index 0 in primaerKonti[0].
                OpgoerelseStateArray primaer{Make<OpgoerelseState>(kOpgoerelse)};
                const OpgoerelseStateArray before = primaer;
                OpgoerelseStateArray sekundaer;
                notater::NotatStateArray notatListe;
                supplerendeoplysninger::SupplerendeOplysningStateArray primaerSuppl, sekundaerSuppl;
                // The last of the six out parameters. Its list in the answer is a good, empty one,
                // and the caller must still keep the two held messages because an earlier
                // parameter failed.
                generel::InvalidStateStates meddelelser = held;
                ExpectFailure(
                    [&] {
                        S.beregnOpgoerelse(1, QStringLiteral("AOD"), 5001, true, false, false, primaer, sekundaer,
                            notatListe, primaerSuppl, sekundaerSuppl, meddelelser);
                    },
                    "beregnOpgoerelse primaerKonti[0]: JSON null cannot be read as OpgoerelseState");
                EXPECT_EQ(primaer, before);
                EXPECT_EQ(meddelelser, held);
            }},
        {"a text for the account of the first error",
            R"({"returnOutparameters":[)" + List(InvalidState(1703001)) + "," + List() + "," + List() + R"(,"x"]})",
            [held](TStub &S) {
                // The error list at element 0 reads well with 1703001, and the account at element
                // 3 then fails. For fejl to stay unchanged, the stub has to read all the values
                // first and assign to the caller's variables only after the last one has
                // succeeded.
                generel::InvalidStateStates fejl = held, meddelelser, spoergsmaal;
                posteringer::KontoNummer14CifretState foersteFejl
                    = Make<posteringer::KontoNummer14CifretState>(kKontoNummer);
                const posteringer::KontoNummer14CifretState before = foersteFejl;
                ExpectFailure(
                    [&] {
                        S.beregnBillede(5001, QStringLiteral("FI"), 0, fejl, meddelelser, spoergsmaal, foersteFejl);
                    },
                    "beregnBillede foersteFejlidentState: JSON string cannot be read as KontoNummer14CifretState");
                EXPECT_EQ(fejl, held);
                EXPECT_EQ(foersteFejl, before);
            }},
        {"a text for the difference amounts", R"({"returnValue":"x"})",
            [](TStub &S) {
                ExpectFailure([&] { S.hentForskelsBeloeb(20231231, 5001); },
                    "hentForskelsBeloeb returnValue: JSON string cannot be read as ForskelsBeloebState");
            }},
        {"an error kind that is no number",
            R"({"returnValue":true,"returnOutparameters":[[null,[{"errorCode":1,"errorOfType":{"value":"x"}}]]]})",
            [held](TStub &S) {
                // The place leads into the list: parameter name, index, then the member. The truth
                // value in the answer reads well, but with the exception the caller does not get
                // it either.
                generel::InvalidStateStates advarsler = held;
                ExpectFailure([&] { S.aktiverBillede(5001, QStringLiteral("AOD"), advarsler, 0); },
                    "aktiverBillede advarsler[0].errorOfType: 'x' is not a valid ErrorType value");
                EXPECT_EQ(advarsler, held);
            }},
        {"no depreciation-list state", R"({"returnValue":)" + List(kOpgoerelse) + R"(,"returnOutparameters":[]})",
            [](TStub &S) {
                // The result list is complete and only the in-out number is missing. The message
                // then gives the missing index, counted within "returnOutparameters".
                int tilstand = 2;
                ExpectFailure(
                    [&] {
                        S.listAfskrivningSpecifikation(
                            5001, 1234, 5, 0, QStringLiteral("AOD"), 20240101, 20241231, QString(), tilstand);
                    },
                    "listAfskrivningSpecifikation specifikationsTilstand: List index out of bounds (0)");
                EXPECT_EQ(tilstand, 2);
            }},
        // The calculated flag and the first lists read well; the messages are missing.
        {"no messages of a recalculation",
            R"({"returnOutparameters":[true,)" + List(InvalidState(1705001)) + "," + List() + R"(],"returnValue":)"
                + List() + "}",
            RecalculationFails("meddelelser: List index out of bounds (3)")},
        // The lines fail after the flag and the three lists read well.
        {"a text for a depreciation line",
            R"({"returnOutparameters":[true,)" + List() + "," + List() + "," + List()
                + R"(],"returnValue":[null,["x"]]})",
            RecalculationFails("returnValue[0]: JSON string cannot be read as OpgoerelseState")},
        {"no values of the production-branch result",
            R"({"returnOutparameters":[)" + List(kProdgren) + "," + List(kProdgrenLinie) + "]}",
            [](TStub &S) {
                // The first two lists start empty and must end empty although the answer has one
                // item for each; the third starts filled and must keep its item. The missing list
                // is the third, hence index 2 in the message.
                ProdgreneResultatProdgrenStateArray prodgrene;
                ProdgreneResultatLinieStateArray linier;
                ProdgreneResultatValueStateArray values{Make<ProdgreneResultatValueState>(kProdgrenValue)};
                const ProdgreneResultatValueStateArray before = values;
                ExpectFailure([&] { S.listProdgreneResultat(1, 3, 0, 4, 5001, prodgrene, linier, values); },
                    "listProdgreneResultat values: List index out of bounds (2)");
                EXPECT_TRUE(prodgrene.isEmpty());
                EXPECT_TRUE(linier.isEmpty());
                EXPECT_EQ(values, before);
            }},
        // The unit's number reads well, a valuation does not.
        {"a null valuation", R"({"returnOutparameters":[7],"returnValue":[null,[)" + kBbrVurdering + ",null]]}",
            [](TStub &S) {
                // Keeps 6 although the 7 in the answer could be read. Otherwise a caller that
                // tries again would continue from a unit whose valuations it never received. The
                // first valuation is good, so the place names index 1.
                int bbr = 6;
                ExpectFailure([&] { S.hentNaesteBBRVurdering(5001, bbr); },
                    "hentNaesteBBRVurdering returnValue[1]: JSON null cannot be read as BbrVurderingState");
                EXPECT_EQ(bbr, 6);
            }},
        {"a number for a unit's number", R"({"returnOutparameters":[{"value":7}],"returnValue":)" + List() + "}",
            [](TStub &S) {
                // The form used in the request, {"value":7}, is not accepted in the answer, where
                // the number has to stand bare.
                int bbr = 6;
                ExpectFailure([&] { S.hentForrigeBBRVurdering(5001, bbr); },
                    "hentForrigeBBRVurdering bbrNummer: JSON object cannot be read as long");
                EXPECT_EQ(bbr, 6);
            }},
        {"a second list that is no list",
            R"({"returnValue":)" + kAnalyseNrData + R"(,"returnOutparameters":[)" + List() + R"(,{"x":1}]})",
            [held](TStub &S) {
                // The first list in the answer is good and empty, the second is an object. Both
                // variables keep the held messages; were fejl assigned before advarsler had been
                // read, it would come out empty.
                generel::InvalidStateStates fejl = held, advarsler = held;
                ExpectFailure(
                    [&] {
                        S.saveAnalyseBilleder(40, QStringLiteral("SA"), 4, 5001, 20240101, 20241231, true,
                            Make<AnalyseNrDataState>(kAnalyseNrData), 0, fejl, advarsler, QString());
                    },
                    "saveAnalyseBilleder advarsler: JSON object cannot be read as InvalidStateStateArray");
                EXPECT_EQ(fejl, held);
                EXPECT_EQ(advarsler, held);
            }},
    };
    RunFailures(cases);
}

// A call of Operation with the in value In whose answer fails at Place: the caller's out value stays.
template<class TIn, class TOut>
std::function<void(TStub &)> OutValueFails(
    void (TStub::*Operation)(const TIn &, TOut &), const std::string &In, const std::string &Place)
{
    // TIn and TOut follow from the member function passed in, so one helper serves the three
    // operations with one in and one out value. Everything is captured by value, as the returned
    // function runs after the parameters are gone.
    return [=](TStub &S) {
        // Starts with an object, not null, so there is something to lose. before points to the
        // same object, and the comparison after the call asks whether out still points to it.
        TOut out = std::make_shared<typename TOut::element_type>();
        const TOut before = out;
        ExpectFailure([&] { (S.*Operation)(Make<TIn>(In), out); }, Place);
        EXPECT_EQ(out, before);
    };
}

// Place continues the parameter's name directly and therefore brings its own separator: ": List
// index..." for the value itself, ".faneOverblik: ..." for a member of it. The parameter is called
// outParam in this operation and outState in the other two.
std::function<void(TStub &)> IndkomstFails(const std::string &Place)
{
    return OutValueFails(
        &TStub::behandlIndkomstDisponering, kIndkomstInParam, "behandlIndkomstDisponering outParam" + Place);
}

std::function<void(TStub &)> MomsFails(const std::string &Place)
{
    return OutValueFails(&TStub::behandlOpgoerelseMoms, MomsIn("[]"), "behandlOpgoerelseMoms outState" + Place);
}

std::function<void(TStub &)> PreviewFails(const std::string &Place)
{
    return OutValueFails(&TStub::behandlPreview, kPreviewIn, "behandlPreview outState" + Place);
}

// The answer of an operation with a single out parameter and no result.
std::string OutAnswer(const std::string &Out)
{
    return R"({"returnOutparameters":[)" + Out + "]}";
}

TEST_F(OpgoerelsebillederStubTest, ABadIncomeVatOrPreviewAnswerFailsNamingThePlaceAndChangesNoVariable)
{
    const std::string indkomst = IndkomstOut(4, 2, 2, 2);
    const std::string moms = MomsOut("[" + kMomsEnergiBeregn + "]");
    const std::string preview = PreviewOut();
    // The broken answers are made by replacing a piece of a good one, so each has a single fault.
    // The piece searched for must match the golden text exactly. If a key is renamed or moved in
    // the test values, the replacement finds nothing, the answer stays good and the case ends with
    // "no failure".
    const std::vector<stubtest::TReadCase<TStub>> cases = {
        {"no out parameters", R"({"returnValue":null})", IndkomstFails(": List index out of bounds (0)")},
        {"no out value", R"({"returnOutparameters":[]})", IndkomstFails(": List index out of bounds (0)")},
        // The tab's object stays in the answer under a key nobody reads.
        {"a number for a tab",
            OutAnswer(Replaced(indkomst, R"("faneOverblik":{"id":"fa1")", R"("faneOverblik":5,"x":{"id":"fa1")")),
            IndkomstFails(".faneOverblik: JSON number cannot be read as IndkomstDisponeringArbejdsblokFaneState")},
        {"null lines of a tab",
            OutAnswer(Replaced(indkomst, R"("visible":false,"linier":[{"id":"lø2000")",
                R"("visible":false,"linier":null,"x":[{"id":"lø2000")")),
            IndkomstFails(
                ".faneKapitalOgRente.linier: JSON null cannot be read as IndkomstDisponeringLinieStateArray")},
        {"a number for a line", OutAnswer(Replaced(indkomst, R"("linier":[{"id":"lø0")", R"("linier":[7,{"id":"lø0")")),
            IndkomstFails(".fastSammendrag.linier[0]: JSON number cannot be read as IndkomstDisponeringLinieState")},
        {"a null value of a line", OutAnswer(Replaced(indkomst, R"("vaerdi3":7003.25)", R"("vaerdi3":null)")),
            IndkomstFails(".faneSkatteGrundlag.linier[3].vaerdi3: JSON null cannot be read as double")},
        {"no level of a supplementary item", OutAnswer(Replaced(indkomst, R"("oplysningNiv":{"value":2},)", "")),
            IndkomstFails(".faneOverblik.primaerSupplerendeOplysninger[0].oplysningNiv: The enumeration "
                          "SupplOplNiveau is missing")},
        {"a call status that is no number",
            OutAnswer(Replaced(indkomst, R"("bundledCallStat":{"value":14})", R"("bundledCallStat":{"value":"x"})")),
            IndkomstFails(".bundledCallStat: 'x' is not a valid BundledCallStatus value")},
        // 258 is no byte: it is not read as its low byte 2.
        {"a note's validity past a byte",
            OutAnswer(Replaced(indkomst, R"("notatGyldighed":{"value":3})", R"("notatGyldighed":{"value":258})")),
            IndkomstFails(".fastSammendrag.notater[0].notatGyldighed: 258 is out of range for NotatGyldigheder")},
        // 2^32 + 1 is not read as its low 32 bits 1.
        {"a level past 32 bits",
            OutAnswer(Replaced(indkomst, R"("id":"lø8002","niveau":2)", R"("id":"lø8002","niveau":4294967297)")),
            IndkomstFails(".faneEjendomsVaerdiSkat.linier[2].niveau: 4294967297 is out of range for long")},
        {"no call status", OutAnswer(Replaced(indkomst, R"(,"bundledCallStat":{"value":14})", "")),
            IndkomstFails(".bundledCallStat: The enumeration BundledCallStatus is missing")},
        {"a null amount of a VAT line", OutAnswer(Replaced(moms, R"("momsbelob":99.5)", R"("momsbelob":null)")),
            MomsFails(".momsTilsvar[0].momslinier[1].momsbelob: JSON null cannot be read as double")},
        {"an SE number past 32 bits", OutAnswer(Replaced(moms, "12345678,\"efter", "4294967297,\"efter")),
            MomsFails(".momsEnergiBeregninger[0].seNr: 4294967297 is out of range for long")},
        {"a VAT call status past a byte",
            OutAnswer(Replaced(moms, R"("bundledCallStat":{"value":14})", R"("bundledCallStat":{"value":258})")),
            MomsFails(".bundledCallStat: 258 is out of range for BundledCallStatus")},
        {"no preview", R"({"returnOutparameters":[]})", PreviewFails(": List index out of bounds (0)")},
        {"a null active flag of a remark", OutAnswer(Replaced(preview, R"("aktiv":"J")", R"("aktiv":null)")),
            PreviewFails(".fane06.linier[0].aktiv: JSON null cannot be read as char")},
        {"a bar that is no number", OutAnswer(Replaced(preview, R"("value":-125000)", R"("value":"x")")),
            PreviewFails(".statistik[0].value: 'x' is not a valid long value")},
        {"a null test result", R"({"returnValue":null})",
            [](TStub &S) {
                // A "returnValue" of null is an error, while one that is left out reads as the
                // empty text, as the first golden case of slot 44 shows.
                ExpectFailure([&] { S.HentTestSkatteberegning(QString()); },
                    "HentTestSkatteberegning returnValue: JSON null cannot be read as wstring");
            }},
        {"an object for a saved line's flag",
            R"({"returnValue":)" + Replaced(kPreviewLinie, R"("bold":true)", R"("bold":{})") + "}",
            [](TStub &S) {
                ExpectFailure([&] { S.savePreviewLinie(5001, 4, 77, Make<PreviewLinieState>(kPreviewLinie)); },
                    "savePreviewLinie returnValue.bold: JSON object cannot be read as boolean");
            }},
    };
    RunFailures(cases);
}

// The server's refusal of a posting names its account; it reaches the caller as the transport raised it, and
// nothing of the caller's changes.
TEST_F(OpgoerelsebillederStubTest, APostingRefusalOfARecalculationCarriesItsAccount)
{
    // Takes the place of an answer: the exchange runs this function, and it throws as the
    // transport would on a refusal. The stub therefore never gets to read any out parameters.
    FExchange.Failure = [] {
        boost::system::error_code error;
        const Wire::TJsonDocument answer
            = Wire::ParseJson(R"({"exception":{"cName":"PosteringInvalidStateException","objectID":"o1",)"
                              R"("propertyName":"belob","errorCode":1703010,"errorText":"Fejl","additionalText":["ø"],)"
                              R"("kontoNr14CifretState":)"
                    + kKontoNummer + "}}",
                error);
        // The exception type follows from "cName": PosteringInvalidStateException becomes
        // EPosteringInvalidStateException, which carries the account number in addition to the
        // error code.
        RaiseServerException(answer.Object());
    };
    generel::InvalidStateStates fejl{Make<generel::InvalidStateState>(InvalidState(1))};
    const generel::InvalidStateStates before = fejl;
    generel::InvalidStateStates meddelelser, spoergsmaal;
    posteringer::KontoNummer14CifretState foersteFejl;
    // Only the specific type is caught. Had the stub turned the refusal into its own wire error,
    // the exception would pass this handler and fail the test.
    try {
        FStub.beregnBillede(5001, QStringLiteral("FI"), 0, fejl, meddelelser, spoergsmaal, foersteFejl);
        ADD_FAILURE() << "no exception";
    } catch (const EPosteringInvalidStateException &e) {
        EXPECT_EQ(e.errorCode(), 1703010);
        // The message is the name of the exception class, not the server's text "Fejl".
        EXPECT_EQ(e.Message(), QStringLiteral("EPosteringInvalidStateException"));
        EXPECT_EQ(Text(e.kontoNr14CifretState()), kKontoNummer);
    }
    EXPECT_EQ(fejl, before);
    // The out variable stays null although the refusal names an account. A caller has to take the
    // account from the exception in this case.
    EXPECT_FALSE(foersteFejl);
    // The refusal is shown to the user: no fault of the client's to report.
    EXPECT_TRUE(FReports.empty());
}

TEST_F(OpgoerelsebillederStubTest, DoBundledCallsSendsItsThreeArgumentsAndReadsBothOutParameters)
{
    // The full name is written out as a literal so that a change of the interface's name is
    // noticed here.
    EXPECT_EQ(OpgoerelseBillederFacade::WireInterface.Name,
        std::string("dk.kov.q27.opgoerelsebilleder.OpgoerelseBillederFacade"));
    const std::string out = OutState("uø1", R"({"value":14})");
    Answer(::OpgoerelsebillederStubTest::Answer(kInOutGemt, out));
    BundledCallsInOutState inOut = Make<BundledCallsInOutState>(kInOut);
    BundledCallsOutState outState;
    FStub.DoBundledCalls(Make<BundledCallsInState>(kInState), inOut, outState);

    // Exactly one request was sent, so the call was neither repeated nor split up. The check is
    // fatal because the next line reads element 0.
    ASSERT_EQ(FExchange.Requests.size(), 1u);
    EXPECT_EQ(FExchange.Requests[0],
        Request("DoBundledCalls", "[" + kInState + R"(,{"value":)" + kInOut + R"(},{"value":null}])"));
    // Element 0 is the in-out value, element 1 the out value; each is read whole.
    ASSERT_TRUE(inOut && outState);
    // The in-out value must show the stored ids. Had the stub left the caller's value as it was,
    // "[NEW]io1" would still be there.
    EXPECT_EQ(Text(inOut), kInOutGemt);
    EXPECT_EQ(Text(outState), out);
    EXPECT_EQ(outState->bundledCallStat(), BundledCallStatus::BUNDLEDCALLSTATUS_OK);
    EXPECT_TRUE(FReports.empty());
}

TEST_F(OpgoerelsebillederStubTest, TheStatusAndTheListsOfTheOutValue)
{
    // Each row has a label, the out value to answer with, and the status and number of control
    // outcomes expected from it. The status number may come as a number or as digits in a text: 14
    // and "14" both give BUNDLEDCALLSTATUS_OK, and 13 gives POST_HENTSTATUSOPLYSNINGER.
    const struct
    {
        const char *Name;
        std::string Out;
        BundledCallStatus Stat;
        qsizetype Udfald;
    } cases[] = {
        {"status as text", OutState("u1", R"({"value":"14"})"), BundledCallStatus::BUNDLEDCALLSTATUS_OK, 1},
        {"status as number", OutState("u1", R"({"value":13})"), BundledCallStatus::POST_HENTSTATUSOPLYSNINGER, 1},
        {"no control outcomes", Replaced(OutState("u1", R"({"value":14})"), "[" + kKontrolUdfald + "]", "[]"),
            BundledCallStatus::BUNDLEDCALLSTATUS_OK, 0},
    };
    // Answer is set anew and the variables are created anew in each round, so a status or list
    // from the round before cannot satisfy a check.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Answer(::OpgoerelsebillederStubTest::Answer(kInOut, c.Out));
        BundledCallsInOutState inOut = Make<BundledCallsInOutState>(kInOut);
        BundledCallsOutState outState;
        FStub.DoBundledCalls(Make<BundledCallsInState>(kInState), inOut, outState);
        ASSERT_TRUE(outState);
        EXPECT_EQ(outState->bundledCallStat(), c.Stat);
        EXPECT_EQ(outState->kontrolUdfaldStateArray().size(), c.Udfald);
    }
    EXPECT_TRUE(FReports.empty());
}

TEST_F(OpgoerelsebillederStubTest, AnAnswerWithoutBothOutParametersFailsAndIsReported)
{
    // Two ways to fail on the second out parameter: it is missing, or its status is a text without
    // a number. "14" is accepted as a status, "OK" is not, even though it resembles the end of a
    // status name.
    const std::vector<stubtest::TReadCase<TStub>> cases = {
        {"in-out value only", R"({"returnOutparameters":[)" + kInOut + "]}",
            [](TStub &S) {
                // Checks only that the call throws, whatever the type or text. The exact messages
                // of such failures are compared in the tests further up.
                BundledCallsInOutState inOut = Make<BundledCallsInOutState>(kInOut);
                BundledCallsOutState outState;
                EXPECT_ANY_THROW(S.DoBundledCalls(Make<BundledCallsInState>(kInState), inOut, outState));
            }},
        {"a status that is no number",
            ::OpgoerelsebillederStubTest::Answer(kInOut, OutState("u1", R"({"value":"OK"})")),
            [](TStub &S) {
                BundledCallsInOutState inOut = Make<BundledCallsInOutState>(kInOut);
                BundledCallsOutState outState;
                EXPECT_ANY_THROW(S.DoBundledCalls(Make<BundledCallsInState>(kInState), inOut, outState));
            }},
    };
    RunFailures(cases);
}

TEST_F(OpgoerelsebillederStubTest, LogLinesOfACall)
{
    // Kept in a variable because the log is expected to quote the answer unchanged.
    const std::string answer = ::OpgoerelsebillederStubTest::Answer(kInOut, OutState("u1", R"({"value":14})"));
    Answer(answer);
    BundledCallsInOutState inOut = Make<BundledCallsInOutState>(kInOut);
    BundledCallsOutState outState;
    FStub.DoBundledCalls(Make<BundledCallsInState>(kInState), inOut, outState);
    // The log of one call is compared as a whole: an empty line, the operation, the request as it
    // was sent, the answer as it was received, and a closing line break. The lines end in \r\n,
    // and fromStdString reads the bytes as UTF-8, so the Danish letters must come through the log
    // intact as well.
    EXPECT_EQ(LogText(),
        QStringLiteral("\r\n-> prep call OpgoerelseBillederFacade.DoBundledCalls\r\n -> ")
            + QString::fromStdString(FExchange.Requests[0]) + QStringLiteral("\r\n <- ")
            + QString::fromStdString(answer) + QStringLiteral("\r\n"));
}

} // namespace OpgoerelsebillederStubTest
