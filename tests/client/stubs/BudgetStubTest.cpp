// The budget stub against golden requests and answers: every operation of slots 0-118 with its exact "args"
// (out parameters as {"value":null} in their own place) and what it reads from "returnOutparameters" and
// "returnValue"; the report's bytes under the empty key; the counts that a cut answer must not turn into 0;
// and answers that fail their call, naming the place, with the caller's variables left as they were.

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BudgetStubFixture.h"
#include "client/StubTestUtil.h"
#include "client/budget/BudgetTestValues.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/main/ServerExceptions.h"

namespace BudgetStubTest {

using namespace budget;
using budgetstub::Changed;
using budgetstub::ExpectFailure;
using budgetstub::Items;
using budgetstub::Outs;
using budgetstub::TCase;
using budgetstub::TRead;
using budgetstub::TStub;
using budgettest::Record;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::Make;
using stubtest::Text;
using BudgetStubTest = budgetstub::TBudgetStubTest;

// These texts are the golden records. One constant serves three ends: spliced into the expected
// "args", spliced into the canned answer, and compared with what Text writes from the object the
// stub returned. Make turns the same text into an object to pass in. A field lost or renamed in
// either direction therefore shows as a difference in text, so a case must use the constant and
// not a hand-written copy of it.
const std::string kDefinition = Record<TKalkuledefinitionState>(1);
// The second record of the type differs from the first, so that a case can tell them apart. Slot 2
// sends the first and is answered with the second: a stub that handed back its own argument
// instead of the answer would fail there. In slot 0 the pair proves the order of a list.
const std::string kDefinition2 = Record<TKalkuledefinitionState>(2);
const std::string kSimpel = Record<TKalkuledefinitionSimpelState>(1);
const std::string kLinie = Record<TKalkuledefinitionslinieState>(1);
const std::string kInterval = Record<TKalkuledefinitionKontoIntervalState>(1);
const std::string kKopi = Record<TKalkuleKopiState>(1);
// Needed because the copy operations take two arguments of one type. With kKopi as the first and
// kKopi2 as the second, swapped arguments change the "args" text; with the same record twice the
// swap would go unseen.
const std::string kKopi2 = Record<TKalkuleKopiState>(2);
const std::string kBestilling = Record<TBestilKoerselState>(1);
const std::string kKonteringInterval = Record<TKonteringKontoIntervalState>(1);
const std::string kParam = Record<TBudgetKtoKoblParamState>(1);
const std::string kMaster = Record<TBudgetMasterKtoKoblState>(1);
const std::string kDetail = Record<TBudgetDetailKtoKoblState>(1);
// One text for the lists that the calls return as errors, warnings or questions: they share the
// type generel::InvalidStateStates, whatever the local variable is called.
const std::string kInvalid = Record<generel::TInvalidStateState>(1);
const std::string kEnhedsKalkule = Record<TEnhedsKalkuleState>(1);
const std::string kEnhedsLinie = Record<TEnhedsKalkuleLinieState>(1);
const std::string kKriterie = Record<TUdvaelgelsesKriterieState>(1);
const std::string kProdgren = Record<kontoplanovrige::TProduktionsgrenState>(1);
const std::string kLand = Record<TEnhedsKalkuleLandState>(1);
const std::string kEjendom = Record<TEnhedsKalkuleEjendomState>(1);
const std::string kFordeling = Record<TMaanedsFordelingsState>(1);
const std::string kMaanedsLinie = Record<TBudgetMaanedsfordelingslinieState>(1);
const std::string kEmneGruppe = Record<TEmneGruppeState>(1);
const std::string kSoegeParam = Record<TBasisOplysningSoegeParamState>(1);
const std::string kBasisOplysning = Record<TBasisOplysningState>(1);
const std::string kFiler = Record<TIndlaesBasisoplysningerState>(1);
const std::string kStamdata = Record<TStamdataBasisoplState>(1);
const std::string kLog = Record<TIndlaesBasisoplysningerLogState>(1);
const std::string kRapportSoeg = Record<TKommasepareretRapportSoegeParamState>(1);
const std::string kRude = Record<TBudgetDefRudeState>(1);
const std::string kDefLinie = Record<TBudgetDefLinieState>(1);
const std::string kDefInterval = Record<TBudgetDefLinieIntervalState>(1);

const std::string kAlternativ = Record<TAlternativState>(1);
const std::string kOpgave = Record<TBudgetOpgaveState>(1);
const std::string kOpgave2 = Record<TBudgetOpgaveState>(2);
const std::string kBudgetKopi = Record<TBudgetKopiState>(1);
// Stands for the second of the two copies in slots 73 to 77, distinct from the first for the same
// reason as kKopi2 above.
const std::string kBudgetKopi2 = Record<TBudgetKopiState>(2);
const std::string kKolonne = Record<TKolonneOpstillingState>(1);
const std::string kOpsaetning = Record<TKolonneOpsaetningState>(1);
const std::string kProduktionsLinie = Record<TProduktionsBudgetLinieState>(1);
const std::string kValgmulighed = Record<TValgmulighedState>(1);
const std::string kSupLinie = Record<TBudgetSupLinieState>(1);
const std::string k5SupLinie = Record<TBudget5SupLinierState>(1);

const std::string kResultatLinie = Record<TResultatBudgetLinieState>(1);
// Used as the answer to slot 109, whose request carries kResultatLinie in the same parameter. The
// two must differ, or lines that were never replaced would look like lines that were read.
const std::string kResultatLinie2 = Record<TResultatBudgetLinieState>(2);
const std::string kBalanceLinie = Record<TBalanceLinieState>(1);
const std::string kEgenkapitalLinie = Record<TEgenkapitalLinieState>(1);

const std::string kKontrolLinie = Record<TResultatKontrolLinieState>(1);
const std::string kBalanceKontrolLinie = Record<TBalanceKontrolLinieState>(1);
const std::string kRaabalanceLinie = Record<TResultatRaabalanceLinieState>(1);
const std::string kBalanceRaabalanceLinie = Record<TBalanceRaabalanceLinieState>(1);
const std::string kControlLinie = Record<TResultatControlLinieState>(1);

// The JSON texts below repeat this id literally as "K7", so a new value here must be carried into
// those "args" as well.
const QString kId = QStringLiteral("K7");

// Rows for slots 0 to 55. A row holds the slot, the operation name, the expected "args", the
// canned answer and a lambda that makes the call and checks what came back. std::nullopt stands
// for "args" where the operation takes no arguments, which is not the same as an empty list
// argument, written "[[]]". Slots 5 and 48 have two rows, the second with an empty list.
std::vector<TCase> KalkuleCases()
{
    // The helpers build a new object at every call, so no two cases share a state. The rows take
    // them by value with [=], because the returned table outlives this function and a captured
    // reference would dangle. The record texts need no capture, being constants of the namespace.
    const auto kopi = [] { return Make<KalkuleKopiState>(kKopi); };
    const auto kopi2 = [] { return Make<KalkuleKopiState>(kKopi2); };
    const auto param = [] { return Make<BudgetKtoKoblParamState>(kParam); };
    // An array of one criterion for slots 38, 40 and 41, where the criteria are input. In slots 35
    // and 39 the same type is an out parameter instead and the request carries a placeholder for
    // it.
    const auto kriterier = [] { return UdvaelgelsesKriterieStateArray{Make<UdvaelgelsesKriterieState>(kKriterie)}; };
    return {
        {0, "listKalkuleDefinition", std::nullopt, List(kDefinition + "," + kDefinition2),
            [](TStub &S) { EXPECT_EQ(Text(S.listKalkuleDefinition()), "[" + kDefinition + "," + kDefinition2 + "]"); }},
        {1, "listKalkuleDefinitionPaaDato", "[20260101]", List(kDefinition),
            [](TStub &S) { EXPECT_EQ(Text(S.listKalkuleDefinitionPaaDato(20260101)), "[" + kDefinition + "]"); }},
        {2, "saveKalkuleDefinition", R"(["",)" + kDefinition + "]", Value(kDefinition2),
            [](TStub &S) {
                // The empty id must be sent as "" and keep its place at [0]; were it dropped or
                // sent as null, the record would be read as the wrong argument or the text would
                // differ. The expected result is the second record, the one in the answer, not the
                // one sent.
                EXPECT_EQ(Text(S.saveKalkuleDefinition({}, Make<KalkuledefinitionState>(kDefinition))), kDefinition2);
            }},
        {3, "deleteKalkuleDefinition", R"(["K7"])", "{}", [](TStub &S) { S.deleteKalkuleDefinition(kId); }},
        {4, "deleteKalkuleDefinitionPaaDato", "[20260101]", "{}",
            [](TStub &S) { S.deleteKalkuleDefinitionPaaDato(20260101); }},
        {5, "deleteKalkuleDefinitioner", R"([["a","b"]])", "{}",
            [](TStub &S) {
                // The ids are one argument that is itself a list, hence the double brackets:
                // [["a","b"]], not ["a","b"]. The next row sends no ids at all and must still give
                // [[]], one argument holding an empty list.
                S.deleteKalkuleDefinitioner({QStringLiteral("a"), QStringLiteral("b")});
            }},
        {5, "deleteKalkuleDefinitioner", "[[]]", "{}", [](TStub &S) { S.deleteKalkuleDefinitioner({}); }},
        {6, "listKalkulelinieKopiState", R"(["K7","L3",20260101])", List(kKopi + "," + kKopi2),
            [](TStub &S) {
                // Two texts and a number in one request: the date goes as a bare number and the
                // ids in quotes. The two records of the answer must come back in the order they
                // were sent.
                EXPECT_EQ(Text(S.listKalkulelinieKopiState(kId, QStringLiteral("L3"), 20260101)),
                    "[" + kKopi + "," + kKopi2 + "]");
            }},
        {7, "listKalkuleKopiState", R"(["K7",2])", List(kKopi),
            [](TStub &S) { EXPECT_EQ(Text(S.listKalkuleKopiState(kId, 2)), "[" + kKopi + "]"); }},
        {8, "listKalkuleLinier", R"(["K7"])", List(kLinie),
            [](TStub &S) { EXPECT_EQ(Text(S.listKalkuleLinier(kId)), "[" + kLinie + "]"); }},
        {9, "saveKalkuleLinie", R"(["K7",)" + kLinie + "]", Value(kLinie),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveKalkuleLinie(kId, Make<KalkuledefinitionslinieState>(kLinie))), kLinie);
            }},
        {10, "deleteKalkuleLinie", R"(["L3"])", "{}", [](TStub &S) { S.deleteKalkuleLinie(QStringLiteral("L3")); }},
        {11, "listKalkuleLinie", R"(["L3"])", Value(kLinie),
            [](TStub &S) { EXPECT_EQ(Text(S.listKalkuleLinie(QStringLiteral("L3"))), kLinie); }},
        {12, "listKalkuleKontoIntervaller", R"(["K7","L3"])", List(kInterval),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listKalkuleKontoIntervaller(kId, QStringLiteral("L3"))), "[" + kInterval + "]");
            }},
        {13, "saveKalkuleKontoInterval", R"(["K7","L3",)" + kInterval + "]", Value(kInterval),
            [](TStub &S) {
                // Both ids are texts, so the compiler would accept them in either order; the
                // different values K7 and L3 are what pins the calculation id to [0] and the line
                // id to [1].
                EXPECT_EQ(Text(S.saveKalkuleKontoInterval(
                              kId, QStringLiteral("L3"), Make<KalkuledefinitionKontoIntervalState>(kInterval))),
                    kInterval);
            }},
        {14, "deleteKalkuleKontoInterval", R"(["I1"])", "{}",
            [](TStub &S) { S.deleteKalkuleKontoInterval(QStringLiteral("I1")); }},
        {15, "kopierKalkuler", "[" + kKopi + "," + kKopi2 + "]", Value("3"),
            [=](TStub &S) { EXPECT_EQ(S.kopierKalkuler(kopi(), kopi2()), 3); }},
        {16, "kopierUdvalgteKalkuler", "[[" + kKopi + "]," + kKopi2 + "]", Value("2"),
            [=](TStub &S) { EXPECT_EQ(S.kopierUdvalgteKalkuler({kopi()}, kopi2()), 2); }},
        {17, "opretKalkuleKopiBestilling", "[" + kBestilling + "]", "{}",
            [](TStub &S) { S.opretKalkuleKopiBestilling(Make<BestilKoerselState>(kBestilling)); }},
        {18, "opretKalkuleKopiBestillingDefault", std::nullopt, "{}",
            [](TStub &S) { S.opretKalkuleKopiBestillingDefault(); }},
        {19, "listSenesteKalkuleKopiBestillingEjUdfort", std::nullopt, Value(kBestilling),
            [](TStub &S) { EXPECT_EQ(Text(S.listSenesteKalkuleKopiBestillingEjUdfort()), kBestilling); }},
        // No order yet: an answer without one reads as an empty order, which the caller takes for none.
        {20, "listSenesteKalkuleKopiBestillingUdfort", std::nullopt, "{}",
            [](TStub &S) { EXPECT_TRUE(S.listSenesteKalkuleKopiBestillingUdfort()->id().isEmpty()); }},
        {21, "annullereSenesteKalkuleKopiBestilling", std::nullopt, "{}",
            [](TStub &S) { S.annullereSenesteKalkuleKopiBestilling(); }},
        {22, "kopierKalkuleLinier", "[" + kKopi + ",[" + kKopi2 + "]]", Value("5"),
            [=](TStub &S) { EXPECT_EQ(S.kopierKalkuleLinier(kopi(), {kopi2()}), 5); }},
        {23, "checkForOverlap", "[" + kKopi + ",[]]", Value("0"),
            [=](TStub &S) { EXPECT_EQ(S.checkForOverlap(kopi(), {}), 0); }},
        {24, "listKonteringKontoIntervaller", R"(["BK1"])", List(kKonteringInterval),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listKonteringKontoIntervaller(QStringLiteral("BK1"))), "[" + kKonteringInterval + "]");
            }},
        {25, "saveKonteringKontoInterval", R"(["BK1",)" + kKonteringInterval + "]", Value(kKonteringInterval),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveKonteringKontoInterval(
                              QStringLiteral("BK1"), Make<KonteringKontoIntervalState>(kKonteringInterval))),
                    kKonteringInterval);
            }},
        {26, "deleteKonteringKontoInterval", R"(["KI1"])", "{}",
            [](TStub &S) { S.deleteKonteringKontoInterval(QStringLiteral("KI1")); }},
        {27, "deleteBudgetKonteringVerion", "[3]", "{}", [](TStub &S) { S.deleteBudgetKonteringVerion(3); }},
        {28, "listBudgetMasterKtoKobl", "[" + kParam + "]", List(kMaster),
            [=](TStub &S) { EXPECT_EQ(Text(S.listBudgetMasterKtoKobl(param())), "[" + kMaster + "]"); }},
        {29, "saveBudgetMasterKtoKobl", "[" + kParam + "," + kMaster + "]", Value(kMaster),
            [=](TStub &S) {
                EXPECT_EQ(Text(S.saveBudgetMasterKtoKobl(param(), Make<BudgetMasterKtoKoblState>(kMaster))), kMaster);
            }},
        {30, "listBudgetDetailKtoKobl", "[" + kParam + R"(,{"value":null},{"value":null}])",
            Outs({kMaster, Items(kInvalid)}, Items(kDetail)),
            [=](TStub &S) {
                // Two out parameters and a result in one answer. The request holds a placeholder
                // for each at [1] and [2]. The first argument of Outs lists their values in the
                // same order, and its second is the result. hovedKonto is a single record and so
                // stands bare, while fejl is a list and is wrapped by Items.
                BudgetMasterKtoKoblState hovedKonto;
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.listBudgetDetailKtoKobl(param(), hovedKonto, fejl)), "[" + kDetail + "]");
                EXPECT_EQ(Text(hovedKonto), kMaster);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {31, "saveBudgetDetailKtoKobl", "[" + kParam + "," + kDetail + ",3]", Value(kDetail),
            [=](TStub &S) {
                // The trailing 3 follows the record at [2]. The next transfer operation, slot 33,
                // has an out parameter before its number, so the two requests cannot share one
                // pattern.
                EXPECT_EQ(
                    Text(S.saveBudgetDetailKtoKobl(param(), Make<BudgetDetailKtoKoblState>(kDetail), 3)), kDetail);
            }},
        {32, "deleteBudgetDetailKtoKobl", "[" + kParam + R"(,"D1"])", "{}",
            [=](TStub &S) { S.deleteBudgetDetailKtoKobl(param(), QStringLiteral("D1")); }},
        // The out parameter stands before the version number.
        {33, "overfoerBudgetDetailKtoKobl", "[" + kParam + R"(,{"value":null},3])", Outs({Items(kInvalid)}),
            [=](TStub &S) {
                // Outs has a single entry although the placeholder stands at [1] of the request:
                // the values of out parameters are counted among themselves, not by their position
                // in "args". The operation gives no result, so the list is all there is to check.
                generel::InvalidStateStates advarsler;
                S.overfoerBudgetDetailKtoKobl(param(), advarsler, 3);
                EXPECT_EQ(Text(advarsler), "[" + kInvalid + "]");
            }},
        {34, "saveKalkuleKommentar", R"(["K7","Ny ø"])", "{}",
            [](TStub &S) { S.saveKalkuleKommentar(kId, QStringLiteral("Ny ø")); }},
        {35, "listEnhedsKalkule", R"([20260101,20261231,"K7",true,{"value":null},{"value":null}])",
            Outs({Items(kEnhedsLinie), Items(kKriterie)}, kEnhedsKalkule),
            [](TStub &S) {
                // Here the criteria come from the server. The request ends with two placeholders,
                // lines at [4] and criteria at [5], and the answer fills them in that order, while
                // the calculation itself is the result. Reading the two lists in the wrong order
                // would meet records of another type.
                EnhedsKalkuleLinieStateArray linier;
                UdvaelgelsesKriterieStateArray kriterier;
                EXPECT_EQ(Text(S.listEnhedsKalkule(20260101, 20261231, kId, true, linier, kriterier)), kEnhedsKalkule);
                EXPECT_EQ(Text(linier), "[" + kEnhedsLinie + "]");
                EXPECT_EQ(Text(kriterier), "[" + kKriterie + "]");
            }},
        {36, "listEjdProduktionsgreneMedEjendomskalkule", "[10001,20260101,20261231]", List(kProdgren),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listEjdProduktionsgreneMedEjendomskalkule(10001, 20260101, 20261231)),
                    "[" + kProdgren + "]");
            }},
        {37, "listEjdAnvendteProduktionsgreneMedEjendomskalkule", "[10001,20260101,20261231]", List(""),
            [](TStub &S) {
                // An empty list in the answer is a valid result and must give an empty array, not
                // a failure. That differs from an answer in which the value is missing, which the
                // failure cases below treat for the counts and saved rows.
                EXPECT_TRUE(S.listEjdAnvendteProduktionsgreneMedEjendomskalkule(10001, 20260101, 20261231).isEmpty());
            }},
        {38, "listEnhedsKalkuleMedKriterier", R"([20260101,20261231,"K7",false,[)" + kKriterie + R"(],{"value":null}])",
            Outs({Items(kEnhedsLinie)}, kEnhedsKalkule),
            [=](TStub &S) {
                // The counterpart of slot 35 with the criteria given by the caller: they are
                // written out in full at [4] and only the lines keep a placeholder, at [5]. The
                // answer accordingly has one out value instead of two.
                EnhedsKalkuleLinieStateArray linier;
                EXPECT_EQ(Text(S.listEnhedsKalkuleMedKriterier(20260101, 20261231, kId, false, kriterier(), linier)),
                    kEnhedsKalkule);
                EXPECT_EQ(Text(linier), "[" + kEnhedsLinie + "]");
            }},
        // The placeholders of the lines and criteria stand at [4] and [5], before the flag and the alternative.
        {39, "listEnhedsKalkuleLand", R"([10001,110,20260101,20261231,{"value":null},{"value":null},false,1])",
            Outs({Items(kEnhedsLinie), Items(kKriterie)}, kLand),
            [](TStub &S) {
                // Both lists start empty, so what Text finds in them afterwards can only have come
                // from the answer. The flag and the number behind the placeholders, false and 1,
                // must not slide forward into [4] and [5].
                EnhedsKalkuleLinieStateArray linier;
                UdvaelgelsesKriterieStateArray kriterier;
                EXPECT_EQ(
                    Text(S.listEnhedsKalkuleLand(10001, 110, 20260101, 20261231, linier, kriterier, false, 1)), kLand);
                EXPECT_EQ(Text(linier), "[" + kEnhedsLinie + "]");
                EXPECT_EQ(Text(kriterier), "[" + kKriterie + "]");
            }},
        {40, "listEnhedsKalkuleLandMedKriterier",
            "[10001,110,20260101,20261231,[" + kKriterie + R"(],{"value":null},true,1])",
            Outs({Items(kEnhedsLinie)}, kLand),
            [=](TStub &S) {
                // The given criteria take [4] and the placeholder of the lines [5], so the flag
                // and the last number stay at [6] and [7], just as in slot 39 where both lists
                // were out parameters.
                EnhedsKalkuleLinieStateArray linier;
                EXPECT_EQ(Text(S.listEnhedsKalkuleLandMedKriterier(
                              10001, 110, 20260101, 20261231, kriterier(), linier, true, 1)),
                    kLand);
                EXPECT_EQ(Text(linier), "[" + kEnhedsLinie + "]");
            }},
        {41, "overfoerEnhedsKalkuleLandTilEjendom",
            "[10001,1,-2147483647,20260101,20261231," + kLand + ",[" + kKriterie + "],true]", Value(kEjendom),
            [=](TStub &S) {
                // Everything here is input, eight arguments without a placeholder, and the result
                // is a record of another type than the one sent. The large negative number must go
                // out with its sign and all its digits, as a plain JSON number.
                EXPECT_EQ(Text(S.overfoerEnhedsKalkuleLandTilEjendom(10001, 1, -2147483647, 20260101, 20261231,
                              Make<EnhedsKalkuleLandState>(kLand), kriterier(), true)),
                    kEjendom);
            }},
        {42, "listEnhedsKalkuleEjendom", R"([10001,1,110,20260101,20261231,{"value":null},false])",
            Outs({Items(kEnhedsLinie)}, kEjendom),
            [](TStub &S) {
                // The placeholder stands at [5], between the last date and the flag; an out
                // parameter keeps the place it has in the signature and is not moved to the end.
                EnhedsKalkuleLinieStateArray linier;
                EXPECT_EQ(Text(S.listEnhedsKalkuleEjendom(10001, 1, 110, 20260101, 20261231, linier, false)), kEjendom);
                EXPECT_EQ(Text(linier), "[" + kEnhedsLinie + "]");
            }},
        {43, "saveEnhedsKalkuleEjendom",
            "[10001,1,1,-2147483647,110,20260101,20261231," + kEnhedsLinie + R"(,{"value":null},true])",
            Outs({Items(kEnhedsLinie)}, kEjendom),
            [](TStub &S) {
                // The same record type occurs as input and as output. The line to save is written
                // out at [7], the list of lines coming back is a placeholder at [8], and the flag
                // closes at [9]. The list must be filled from the answer, not from the line that
                // was sent.
                EnhedsKalkuleLinieStateArray linier;
                EXPECT_EQ(Text(S.saveEnhedsKalkuleEjendom(10001, 1, 1, -2147483647, 110, 20260101, 20261231,
                              Make<EnhedsKalkuleLinieState>(kEnhedsLinie), linier, true)),
                    kEjendom);
                EXPECT_EQ(Text(linier), "[" + kEnhedsLinie + "]");
            }},
        {44, "saveEjendomKalkuleKommentar", R"(["E1","k"])", "{}",
            [](TStub &S) { S.saveEjendomKalkuleKommentar(QStringLiteral("E1"), QStringLiteral("k")); }},
        {45, "listKalkuleDefinitionSimpel", std::nullopt, List(kSimpel),
            [](TStub &S) { EXPECT_EQ(Text(S.listKalkuleDefinitionSimpel()), "[" + kSimpel + "]"); }},
        {46, "listMaanedsFordelinger", "[-1,0]", List(kFordeling),
            [](TStub &S) { EXPECT_EQ(Text(S.listMaanedsFordelinger(-1, 0)), "[" + kFordeling + "]"); }},
        {47, "listBudgetMaanedsFordelinger", R"([{"value":1}])", List(kFordeling),
            [](TStub &S) {
                // An enumeration travels as an object holding its ordinal, {"value":1} for
                // BUDGETOPGAVE, and not as a bare 1. The placeholder of an out parameter has the
                // same shape with null, so the value inside is what tells the two apart.
                EXPECT_EQ(Text(S.listBudgetMaanedsFordelinger(OpgaveType::BUDGETOPGAVE)), "[" + kFordeling + "]");
            }},
        {48, "listAktuelMaanedsFordelinger", "[[" + kMaanedsLinie + "]]", List(kFordeling),
            [](TStub &S) {
                // One record in a list argument gives double brackets around it. The second row of
                // this slot passes an empty list and expects both "[[]]" in the request and an
                // empty array as the result.
                EXPECT_EQ(
                    Text(S.listAktuelMaanedsFordelinger({Make<BudgetMaanedsfordelingslinieState>(kMaanedsLinie)})),
                    "[" + kFordeling + "]");
            }},
        {48, "listAktuelMaanedsFordelinger", "[[]]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listAktuelMaanedsFordelinger({}).isEmpty()); }},
        {49, "listEmneGrupper", R"([{"value":2}])", List(kEmneGruppe),
            [](TStub &S) { EXPECT_EQ(Text(S.listEmneGrupper(VaerdiType::MAENGDE)), "[" + kEmneGruppe + "]"); }},
        {50, "listBasisOplysninger", "[" + kSoegeParam + "]", List(kBasisOplysning),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listBasisOplysninger(Make<BasisOplysningSoegeParamState>(kSoegeParam))),
                    "[" + kBasisOplysning + "]");
            }},
        {51, "indlaesBasisoplysninger", "[" + kFiler + "," + kStamdata + R"(,{"value":null}])",
            Outs({Items(kInvalid)}, Items(kLog)),
            [](TStub &S) {
                // The two input records come first and the placeholder last, at [2]. The answer
                // carries two lists of different types, errors as the out value and log lines as
                // the result, so a mix-up between the two cannot read cleanly into these checks.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.indlaesBasisoplysninger(Make<IndlaesBasisoplysningerState>(kFiler),
                              Make<StamdataBasisoplState>(kStamdata), fejl)),
                    "[" + kLog + "]");
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {52, "listIndlaesBasisoplysningerLog", R"([{"value":null}])", Outs({kStamdata}, Items(kLog)),
            [](TStub &S) {
                // The out parameter is the whole request here, so "args" holds one placeholder and
                // is not std::nullopt. Its value is a single record, given to Outs without Items,
                // whereas the result is a list.
                StamdataBasisoplState stamdata;
                EXPECT_EQ(Text(S.listIndlaesBasisoplysningerLog(stamdata)), "[" + kLog + "]");
                EXPECT_EQ(Text(stamdata), kStamdata);
            }},
        // The report's bytes come as Base64 text under the empty key.
        {53, "hentKommasepareretRapport", "[1," + kRapportSoeg + "]", Value(R"({"":"YWJj"})"),
            [](TStub &S) {
                // The four characters YWJj are the Base64 form of three bytes, 24 bits split into
                // four groups of six, so no padding is needed. The answer wraps the text in an
                // object whose only key is empty; the bare text without that object must fail, as
                // a failure case below checks.
                const KommasepareretRapport rapport
                    = S.hentKommasepareretRapport(1, Make<KommasepareretRapportSoegeParamState>(kRapportSoeg));
                // The check is on the decoded bytes. A stub that kept the Base64 text would return
                // four characters here instead of the three of "abc".
                EXPECT_EQ(rapport->rapport(), QByteArray("abc"));
            }},
        {54, "listBudgetDefRuder", std::nullopt, List(kRude),
            [](TStub &S) { EXPECT_EQ(Text(S.listBudgetDefRuder()), "[" + kRude + "]"); }},
        {55, "listBudgetDefLinier", R"(["PB",1,{"value":null},{"value":null}])",
            Outs({Items(kDefLinie), Items(kDefInterval)}),
            [](TStub &S) {
                // Nothing is returned, so the two lists are the only way to see that the answer
                // was read. Their records are of different types and their order in Outs follows
                // the placeholders at [2] and [3].
                BudgetDefLinieStateArray linier;
                BudgetDefLinieIntervalStateArray intervaller;
                S.listBudgetDefLinier(QStringLiteral("PB"), 1, linier, intervaller);
                EXPECT_EQ(Text(linier), "[" + kDefLinie + "]");
                EXPECT_EQ(Text(intervaller), "[" + kDefInterval + "]");
            }},
    };
}

// Definition lines and intervals, alternatives, tasks, copies, column set-ups, the production budget,
// options and supplementary lines.
std::vector<TCase> BudgetCases()
{
    // Slots 56 to 97 use these helpers in the same way as the first table: a fresh object per
    // call, captured by value since the table outlives the function.
    const auto defLinie = [] { return Make<BudgetDefLinieState>(kDefLinie); };
    // From and to are built from different records, the first and the second, and in the requests
    // below they must appear in that order.
    const auto fra = [] { return Make<BudgetKopiState>(kBudgetKopi); };
    const auto til = [] { return Make<BudgetKopiState>(kBudgetKopi2); };
    const auto opsaetning = [] { return Make<KolonneOpsaetningState>(kOpsaetning); };
    const auto supLinie = [] { return Make<BudgetSupLinieState>(kSupLinie); };
    // Joined without brackets on purpose. Slots 73 and 75 to 77 splice it in as two arguments in a
    // row, while slot 74 puts brackets around it to make one list argument of the same two
    // records.
    const std::string kopier = kBudgetKopi + "," + kBudgetKopi2;
    // The text and the array describe the same five columns, one for the expected request of slot
    // 83 and one for its call. They are filled in one loop so that they cannot drift apart.
    std::string fiveColumns;
    KolonneOpstillingStateArray kolonner;
    for (int n = 1; n <= 5; ++n) {
        // The comma goes before every record but the first: n = 1 adds the bare record, n = 2 adds
        // a comma and the next, and so on to five records with four commas. A comma at either end
        // would make the expected "args" invalid JSON.
        fiveColumns += (n > 1 ? "," : "") + Record<TKolonneOpstillingState>(n);
        kolonner.append(Make<KolonneOpstillingState>(Record<TKolonneOpstillingState>(n)));
    }
    return {
        {56, "saveBudgetDefLinie", R"(["PB",1,)" + kDefLinie + "]", Value(kDefLinie),
            [=](TStub &S) { EXPECT_EQ(Text(S.saveBudgetDefLinie(QStringLiteral("PB"), 1, defLinie())), kDefLinie); }},
        {57, "saveBudgetDefLinieUpdateInterval", R"(["PB",1,)" + kDefLinie + R"(,{"value":null}])",
            Outs({Items(kDefInterval)}, kDefLinie),
            [=](TStub &S) {
                // The saved line is the result and its intervals are the out list, so one call
                // refreshes both. Slot 60 below has it the other way round.
                BudgetDefLinieIntervalStateArray intervaller;
                EXPECT_EQ(Text(S.saveBudgetDefLinieUpdateInterval(QStringLiteral("PB"), 1, defLinie(), intervaller)),
                    kDefLinie);
                EXPECT_EQ(Text(intervaller), "[" + kDefInterval + "]");
            }},
        {58, "deleteBudgetDefLinie", R"(["PB","DL1"])", "{}",
            [](TStub &S) { S.deleteBudgetDefLinie(QStringLiteral("PB"), QStringLiteral("DL1")); }},
        {59, "deleteVersionBudgetDefLinier", R"(["PB",2])", "{}",
            [](TStub &S) { S.deleteVersionBudgetDefLinier(QStringLiteral("PB"), 2); }},
        {60, "saveBudgetDefLinieIntv", R"(["R1","DL1",)" + kDefInterval + R"(,{"value":null}])",
            Outs({kDefLinie}, kDefInterval),
            [](TStub &S) {
                // Here the interval is the result and the line that owns it comes back as the out
                // value, a single record and not a list. Both are compared, because reading them
                // crosswise would put one type into the other.
                BudgetDefLinieState linie;
                EXPECT_EQ(Text(S.saveBudgetDefLinieIntv(QStringLiteral("R1"), QStringLiteral("DL1"),
                              Make<BudgetDefLinieIntervalState>(kDefInterval), linie)),
                    kDefInterval);
                EXPECT_EQ(Text(linie), kDefLinie);
            }},
        {61, "deleteBudgetDefLinieIntv", R"(["PB","DL1","I1",{"value":null}])", Outs({kDefLinie}),
            [](TStub &S) {
                // A delete that still has something to read: the line comes back in the out
                // parameter at [3], behind three ids. The ids all differ, so a change in their
                // order shows in the request.
                BudgetDefLinieState linie;
                S.deleteBudgetDefLinieIntv(QStringLiteral("PB"), QStringLiteral("DL1"), QStringLiteral("I1"), linie);
                EXPECT_EQ(Text(linie), kDefLinie);
            }},
        {62, "listAlternativ", "[10001]", List(kAlternativ),
            [](TStub &S) { EXPECT_EQ(Text(S.listAlternativ(10001)), "[" + kAlternativ + "]"); }},
        {63, "saveAlternativ", "[" + kAlternativ + ",10001]", Value(kAlternativ),
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveAlternativ(Make<AlternativState>(kAlternativ), 10001)), kAlternativ);
            }},
        {64, "deleteAlternativ", R"(["A1"])", "{}", [](TStub &S) { S.deleteAlternativ(QStringLiteral("A1")); }},
        {65, "listBudgetOpgaver", R"([10001,1,{"value":null},{"value":null},{"value":null},true])",
            Outs({Items(kOpgave + "," + kOpgave2), Items(""), Items(kOpgave)}),
            [](TStub &S) {
                // Three lists of one type cannot be told apart by the compiler, so their contents
                // must do it: two tasks, none, and one. Whichever two lists a stub confused, at
                // least one of the checks would fail. The true at the end stands behind all three
                // placeholders, at [5].
                BudgetOpgaveStateArray opgaver, opgaver2, opgaver3;
                S.listBudgetOpgaver(10001, 1, opgaver, opgaver2, opgaver3, true);
                EXPECT_EQ(Text(opgaver), "[" + kOpgave + "," + kOpgave2 + "]");
                EXPECT_TRUE(opgaver2.isEmpty());
                EXPECT_EQ(Text(opgaver3), "[" + kOpgave + "]");
            }},
        {66, "saveBudgetOpgave", "[10001,1," + kOpgave + R"(,false,{"value":null}])",
            Outs({Items(kInvalid)}, Items(kOpgave)),
            [](TStub &S) {
                // One task is saved but the result is a list of tasks, so the answer is wrapped by
                // Items and the expected text has brackets. The flag at [3] stands between the
                // task and the placeholder for the questions.
                generel::InvalidStateStates spoergsmaal;
                EXPECT_EQ(Text(S.saveBudgetOpgave(10001, 1, Make<BudgetOpgaveState>(kOpgave), false, spoergsmaal)),
                    "[" + kOpgave + "]");
                EXPECT_EQ(Text(spoergsmaal), "[" + kInvalid + "]");
            }},
        {67, "hentBudgetOpgave", R"([10001,"O1"])", Value(kOpgave),
            [](TStub &S) { EXPECT_EQ(Text(S.hentBudgetOpgave(10001, QStringLiteral("O1"))), kOpgave); }},
        {68, "deleteBudgetOpgave", R"([10001,1,"O1"])", List(kOpgave),
            [](TStub &S) {
                // The delete answers with a list of tasks, which must be read; it is not one of
                // the deletes that are content with "{}".
                EXPECT_EQ(Text(S.deleteBudgetOpgave(10001, 1, QStringLiteral("O1"))), "[" + kOpgave + "]");
            }},
        // Confirmed at [3], first attempt at [4], between the two lists.
        {69, "saveBudgetOpfolgningTimeStampTilDato", R"([10001,"O1",{"value":null},true,false,{"value":null},1])",
            Outs({Items(kInvalid), Items("")}),
            [](TStub &S) {
                // Both lists have the same type and stand at [2] and [5], on either side of the
                // flags. One is answered with a record and the other empty, and the flags are true
                // and false, so exchanging either pair fails the case.
                generel::InvalidStateStates spoergsmaal, fejl;
                S.saveBudgetOpfolgningTimeStampTilDato(10001, QStringLiteral("O1"), spoergsmaal, true, false, fejl, 1);
                EXPECT_EQ(Text(spoergsmaal), "[" + kInvalid + "]");
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {70, "findesAktuelKontrolBudgetOpgave", R"([10001,{"value":null},{"value":null},{"value":null},false,true,1])",
            Outs({"20260131", R"("O1")", Items("")}, "true"),
            [](TStub &S) {
                // Out parameters need not be lists. The answer gives a bare number, a JSON text
                // whose quotes belong to the value, and an empty list, in that order, and the
                // result is a boolean. The variables start at 0 and empty, so the expected
                // 20260131 and O1 can only come from the answer.
                int dato = 0;
                QString opgave;
                generel::InvalidStateStates fejl;
                EXPECT_TRUE(S.findesAktuelKontrolBudgetOpgave(10001, dato, opgave, fejl, false, true, 1));
                EXPECT_EQ(dato, 20260131);
                EXPECT_EQ(opgave, u"O1");
            }},
        {71, "budgetKontrolBeregning", "[10001,false,true]", "{}",
            [](TStub &S) { S.budgetKontrolBeregning(10001, false, true); }},
        {72, "hentAktuelKontrolBudgetOpgave", "[10001]", Value(kOpgave),
            [](TStub &S) { EXPECT_EQ(Text(S.hentAktuelKontrolBudgetOpgave(10001)), kOpgave); }},
        {73, "kopierBudgetOpgave", "[10001,1," + kopier + R"(,false,{"value":null}])", Outs({Items(kInvalid)}),
            [=](TStub &S) {
                // The two copies are separate arguments at [2] and [3], followed by the flag and
                // the placeholder at [5]. The next slot takes the same pair as one list, which
                // leaves its placeholder at [5] only because it has one more number in front.
                generel::InvalidStateStates fejl;
                S.kopierBudgetOpgave(10001, 1, fra(), til(), false, fejl);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {74, "kopierBudgetAndenEjendom", "[10002,10001,1,[" + kopier + R"(],false,{"value":null}])", Outs({Items("")}),
            [=](TStub &S) {
                // Two numbers of one meaning to the compiler open the request, 10002 and then
                // 10001; different values are needed to pin their order. The braces make one array
                // of the two copies, matching the added brackets around kopier.
                generel::InvalidStateStates fejl;
                S.kopierBudgetAndenEjendom(10002, 10001, 1, {fra(), til()}, false, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {75, "kopierBudgetOpgaveFremITiden", "[10001,1," + kopier + R"(,true,{"value":null}])", Outs({Items("")}),
            [=](TStub &S) {
                // Slots 75 to 77 differ in the number of flags between the copies and the
                // placeholder: one here, then two, then four. The placeholder moves with them from
                // [5] to [6] to [8]. These rows are about the request, so they pass a list for the
                // errors without comparing it.
                generel::InvalidStateStates fejl;
                S.kopierBudgetOpgaveFremITiden(10001, 1, fra(), til(), true, fejl);
            }},
        {76, "kopierAlternativOgSted", "[10001,1," + kopier + R"(,true,false,{"value":null}])", Outs({Items("")}),
            [=](TStub &S) {
                generel::InvalidStateStates fejl;
                S.kopierAlternativOgSted(10001, 1, fra(), til(), true, false, fejl);
            }},
        {77, "kopierBudgetOpgaveForventetResultat", "[10001,1," + kopier + R"(,true,false,true,false,{"value":null}])",
            Outs({Items("")}),
            [=](TStub &S) {
                // The four flags alternate between true and false, so two neighbours that changed
                // places would alter the request. With equal values such a swap would go
                // unnoticed.
                generel::InvalidStateStates fejl;
                S.kopierBudgetOpgaveForventetResultat(10001, 1, fra(), til(), true, false, true, false, fejl);
            }},
        {78, "listKolonneOpstilling", "[10001,1]", List(kKolonne),
            [](TStub &S) { EXPECT_EQ(Text(S.listKolonneOpstilling(10001, 1)), "[" + kKolonne + "]"); }},
        {79, "listKolonneOpstillingTilKolonneOpsaetning", R"([10001,{"value":1},"KO1"])", List(kKolonne),
            [](TStub &S) {
                // The ordinal is cast directly, so the case is tied to the number on the wire and
                // not to an enumerator's name. It must appear as {"value":1} between the number
                // and the id.
                EXPECT_EQ(
                    Text(S.listKolonneOpstillingTilKolonneOpsaetning(10001, KolonneOpsType(1), QStringLiteral("KO1"))),
                    "[" + kKolonne + "]");
            }},
        {80, "kolonneOpsaetningIndeholderLaastBudgetOpgave", R"([10001,"KO1"])", Value("true"),
            [](TStub &S) {
                EXPECT_TRUE(S.kolonneOpsaetningIndeholderLaastBudgetOpgave(10001, QStringLiteral("KO1")));
            }},
        {81, "deleteKolonneOpsaetning", R"([10001,"KO1"])", "{}",
            [](TStub &S) { S.deleteKolonneOpsaetning(10001, QStringLiteral("KO1")); }},
        {82, "listKolonneOpsaetning", R"([10001,{"value":0},1])", List(kOpsaetning),
            [](TStub &S) {
                // Ordinal 0 has to be written like any other, as {"value":0}. If it were treated
                // as nothing to send, the 1 that follows would be taken for the kind of set-up.
                EXPECT_EQ(Text(S.listKolonneOpsaetning(10001, KolonneOpsType(0), 1)), "[" + kOpsaetning + "]");
            }},
        // The out list at [1], before the flag, the kind, the set-up, its five columns and the version.
        {83, "saveKolonneOpsaetningMedOpstilling",
            R"([10001,{"value":null},false,{"value":1},)" + kOpsaetning + ",[" + fiveColumns + "],1]",
            Outs({Items("")}),
            [=](TStub &S) {
                generel::InvalidStateStates fejl;
                // kolonner is the array filled by the loop above, captured as a copy, and has to
                // produce the same text as fiveColumns inside its own brackets at [5]. The version
                // 1 comes after that list, at [6].
                S.saveKolonneOpsaetningMedOpstilling(10001, fejl, false, KolonneOpsType(1), opsaetning(), kolonner, 1);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {84, "saveKolonneOpsaetning", R"([10001,{"value":0},)" + kOpsaetning + "]", Value(kOpsaetning),
            [=](TStub &S) {
                EXPECT_EQ(Text(S.saveKolonneOpsaetning(10001, KolonneOpsType(0), opsaetning())), kOpsaetning);
            }},
        {85, "hentAktuelleKolonneOpsaetning", R"([10001,{"value":1}])", Value(kOpsaetning),
            [](TStub &S) { EXPECT_EQ(Text(S.hentAktuelleKolonneOpsaetning(10001, KolonneOpsType(1))), kOpsaetning); }},
        {86, "listProduktionsBudget", R"([10001,1,{"value":null},{"value":null},{"value":null},false])",
            Outs({Items(kKolonne), Items(kProduktionsLinie), Items(kInvalid)}),
            [](TStub &S) {
                // This local kolonner is an out parameter and hides the array of five columns
                // declared at the top of the function, which this lambda does not capture. It
                // starts empty and must end with the one column of the answer.
                KolonneOpstillingStateArray kolonner;
                ProduktionsBudgetLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listProduktionsBudget(10001, 1, kolonner, linier, fejl, false);
                EXPECT_EQ(Text(kolonner), "[" + kKolonne + "]");
                EXPECT_EQ(Text(linier), "[" + kProduktionsLinie + "]");
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {87, "saveProduktionsOmfang", "[10001,1,-2147483647,20260101,20261231,110,7,130.5]", "{}",
            [](TStub &S) { S.saveProduktionsOmfang(10001, 1, -2147483647, 20260101, 20261231, 110, 7, 130.5); }},
        {88, "listValgmuligheder", std::nullopt, List(kValgmulighed),
            [](TStub &S) { EXPECT_EQ(Text(S.listValgmuligheder()), "[" + kValgmulighed + "]"); }},
        {89, "saveValgmulighed", R"(["[NEW]4",)" + kValgmulighed + "]", Value(kValgmulighed),
            [](TStub &S) {
                // The id contains brackets of its own. They belong to the text and must stay
                // inside its quotes; the record follows as a separate argument at [1].
                EXPECT_EQ(Text(S.saveValgmulighed(QStringLiteral("[NEW]4"), Make<ValgmulighedState>(kValgmulighed))),
                    kValgmulighed);
            }},
        {90, "deleteValgmulighed", R"(["V1"])", "{}", [](TStub &S) { S.deleteValgmulighed(QStringLiteral("V1")); }},
        {91, "listBudgetDefRuderTilBilledKode", R"([{"value":1}])", List(kRude),
            [](TStub &S) { EXPECT_EQ(Text(S.listBudgetDefRuderTilBilledKode(BilledKode(1))), "[" + kRude + "]"); }},
        {92, "listDefRuderOnBilledOmraade", R"([{"value":2}])", List(kRude),
            [](TStub &S) {
                // PREVIEWBILLEDE has ordinal 2 on the wire. Renumbering the enumeration would
                // change what is sent, and this expected text would catch it.
                EXPECT_EQ(Text(S.listDefRuderOnBilledOmraade(BilledOmraade::PREVIEWBILLEDE)), "[" + kRude + "]");
            }},
        {93, "listBudgetSupTilRude", R"(["FA",1,10001,0,0,20260101,20261231,{"value":0}])", List(kSupLinie),
            [](TStub &S) {
                // Zeros are arguments like the rest: the two at [3] and [4] and the ordinal of
                // LANDS_NIVEAU at [7] must all be sent. Leaving one out would shift the dates into
                // the wrong places.
                EXPECT_EQ(Text(S.listBudgetSupTilRude(QStringLiteral("FA"), 1, 10001, 0, 0, 20260101, 20261231,
                              supplerendeoplysninger::SupplOplNiveau::LANDS_NIVEAU)),
                    "[" + kSupLinie + "]");
            }},
        {94, "saveBudgetSup", R"([10001,{"value":0},)" + kSupLinie + "]", Value(kSupLinie),
            [=](TStub &S) {
                EXPECT_EQ(
                    Text(S.saveBudgetSup(10001, supplerendeoplysninger::SupplOplNiveau::LANDS_NIVEAU, supLinie())),
                    kSupLinie);
            }},
        {95, "deleteBudgetSup", R"([10001,{"value":0},)" + kSupLinie + "]", Value(kSupLinie),
            [=](TStub &S) {
                // The delete sends the whole record, not just an id, and reads a record back.
                // Request and answer look the same as for the save in slot 94, so the slot and the
                // name are what separate the two rows.
                EXPECT_EQ(
                    Text(S.deleteBudgetSup(10001, supplerendeoplysninger::SupplOplNiveau::LANDS_NIVEAU, supLinie())),
                    kSupLinie);
            }},
        {96, "listBudget5SupLinier", R"(["FB",17,2])", List(k5SupLinie),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listBudget5SupLinier(QStringLiteral("FB"), 17, 2)), "[" + k5SupLinie + "]");
            }},
        {97, "listBudgetSupLinier", R"(["FB",17,2,{"value":1}])", List(k5SupLinie),
            [](TStub &S) {
                // The same start as slot 96, with a module added at the end as {"value":1}, and
                // the same type of lines in the answer. The name and the extra argument tell the
                // two operations apart.
                EXPECT_EQ(Text(S.listBudgetSupLinier(QStringLiteral("FB"), 17, 2, Modul(1))), "[" + k5SupLinie + "]");
            }},
    };
}

// Five-column supplementary lines, contribution-margin corrections and the line lists of the budget screen.
std::vector<TCase> LinieCases()
{
    // For slots 98 and 99, which save and delete the five-column record. The remaining rows of
    // this table, up to slot 109, build their arguments in place.
    const auto supLinie = [] { return Make<Budget5SupLinierState>(k5SupLinie); };
    // The flags of a list of lines and the set-up text at [9]; the three out lists at [2] to [4].
    const std::string listArgs = R"([10001,1,{"value":null},{"value":null},{"value":null},true,false,false,true,)"
                                 R"("BRUG_CONFIG",true,false])";
    // Shared by slots 105 and 106, which both read columns, result lines and errors. Slots 107 and
    // 108 send the same listArgs but read lines of their own types, so they spell out an answer
    // each.
    const std::string listAnswer = Outs({Items(kKolonne), Items(kResultatLinie), Items(kInvalid)});
    return {
        {98, "saveBudget5SupLinier", R"(["FB",10001,)" + k5SupLinie + "]", Value(k5SupLinie),
            [=](TStub &S) {
                EXPECT_EQ(Text(S.saveBudget5SupLinier(QStringLiteral("FB"), 10001, supLinie())), k5SupLinie);
            }},
        {99, "deleteBudget5SupLinier", R"(["FA",10001,)" + k5SupLinie + "]", Value(k5SupLinie),
            [=](TStub &S) {
                EXPECT_EQ(Text(S.deleteBudget5SupLinier(QStringLiteral("FA"), 10001, supLinie())), k5SupLinie);
            }},
        {100, "saveDBKorrektion", "[10001,1,1,-2147483647,20260101,20261231,110,1234.5]", "{}",
            [](TStub &S) { S.saveDBKorrektion(10001, 1, 1, -2147483647, 20260101, 20261231, 110, 1234.5); }},
        {101, "deleteKalkuleDB", R"([10001,1,2,20260101,20261231,110,7,false,true,{"value":null}])",
            Outs({Items(kInvalid)}),
            [](TStub &S) {
                // Nine input values come before the placeholder at [9]. The numbers 1, 2, 110 and
                // 7 all differ, as do the two flags next to each other, so an exchange between
                // neighbours shows in the request.
                generel::InvalidStateStates fejl;
                S.deleteKalkuleDB(10001, 1, 2, 20260101, 20261231, 110, 7, false, true, fejl);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {102, "deleteUdvalgteKorrektioner",
            "[10001,1,110,20260101,20261231," + kEnhedsLinie + R"(,true,{"value":null}])", Outs({Items("")}),
            [](TStub &S) {
                // The record goes at [5], between the dates and the flag, and the placeholder
                // closes the request at [7]. The answer holds an empty list, meaning no errors,
                // which must be read without failing.
                generel::InvalidStateStates fejl;
                S.deleteUdvalgteKorrektioner(
                    10001, 1, 110, 20260101, 20261231, Make<EnhedsKalkuleLinieState>(kEnhedsLinie), true, fejl);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {103, "deleteAlleDBKorrektioner", "[10001,1,110,20260101,20261231]", "{}",
            [](TStub &S) { S.deleteAlleDBKorrektioner(10001, 1, 110, 20260101, 20261231); }},
        // The site comes last.
        {104, "deleteProdOmfangKorrektioner", "[10001,1,110,20260101,20261231,7,2]", "{}",
            [](TStub &S) { S.deleteProdOmfangKorrektioner(10001, 1, 110, 20260101, 20261231, 7, 2); }},
        {105, "listResultatBudget", listArgs, listAnswer,
            [](TStub &S) {
                // This row compares all three out lists. The order in the answer is fixed as
                // columns, lines, errors, the order of the placeholders at [2] to [4]. The
                // arguments after them must match listArgs: four flags, the set-up text, two
                // flags.
                KolonneOpstillingStateArray kolonner;
                ResultatBudgetLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listResultatBudget(10001, 1, kolonner, linier, fejl, true, false, false, true,
                    QStringLiteral("BRUG_CONFIG"), true, false);
                EXPECT_EQ(Text(kolonner), "[" + kKolonne + "]");
                EXPECT_EQ(Text(linier), "[" + kResultatLinie + "]");
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {106, "listInvesteringFinans", listArgs, listAnswer,
            [](TStub &S) {
                // Request and answer are the same texts as in slot 105, so what this row adds is
                // the slot and the operation name. It therefore checks the lines alone; the other
                // two lists are covered by the row before.
                KolonneOpstillingStateArray kolonner;
                ResultatBudgetLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listInvesteringFinans(10001, 1, kolonner, linier, fejl, true, false, false, true,
                    QStringLiteral("BRUG_CONFIG"), true, false);
                EXPECT_EQ(Text(linier), "[" + kResultatLinie + "]");
            }},
        {107, "listBalance", listArgs, Outs({Items(kKolonne), Items(kBalanceLinie), Items("")}),
            [](TStub &S) {
                KolonneOpstillingStateArray kolonner;
                // The line type is what changes against slot 105. The columns before it and the
                // errors after it keep theirs, and the errors are answered empty here.
                BalanceLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listBalance(10001, 1, kolonner, linier, fejl, true, false, false, true, QStringLiteral("BRUG_CONFIG"),
                    true, false);
                EXPECT_EQ(Text(linier), "[" + kBalanceLinie + "]");
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {108, "listEgenkapital", listArgs, Outs({Items(kKolonne), Items(kEgenkapitalLinie), Items("")}),
            [](TStub &S) {
                KolonneOpstillingStateArray kolonner;
                EgenkapitalLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listEgenkapital(10001, 1, kolonner, linier, fejl, true, false, false, true,
                    QStringLiteral("BRUG_CONFIG"), true, false);
                EXPECT_EQ(Text(linier), "[" + kEgenkapitalLinie + "]");
            }},
        // The lines go as an in-out value and come back replaced.
        {109, "listAfstemIntern",
            R"([10001,1,{"value":1},3,false,{"value":null},{"value":[)" + kResultatLinie
                + R"(]},{"value":null},{"value":null},true])",
            Outs({Items(kKolonne), Items(kResultatLinie2), Items(kResultatLinie), Items("")}),
            [](TStub &S) {
                KolonneOpstillingStateArray kolonner;
                // The lines are filled before the call because they are sent as well as received.
                // At [6] the request has {"value":[...]} with this record, where a pure out
                // parameter would have null; the columns, sums and errors at [5], [7] and [8] do
                // have null.
                ResultatBudgetLinieStateArray linier{Make<ResultatBudgetLinieState>(kResultatLinie)};
                ResultatBudgetLinieStateArray sumLinier;
                generel::InvalidStateStates fejl;
                S.listAfstemIntern(10001, 1, Dialog(1), 3, false, kolonner, linier, sumLinier, fejl, true);
                // Text compares the whole list, so the old line must be gone: had the answer been
                // appended, the list would hold two records. The in-out parameter counts as one of
                // the four out values of the answer, second after the columns.
                EXPECT_EQ(Text(linier), "[" + kResultatLinie2 + "]");
                EXPECT_EQ(Text(sumLinier), "[" + kResultatLinie + "]");
            }},
    };
}

// The follow-up, the raw trial balance and the Control screen.
std::vector<TCase> KontrolCases()
{
    // Fourteen arguments, the set-up text at [11].
    const std::string kontrolArgs = R"([10001,1,{"value":null},{"value":null},{"value":null},true,false,true,false,)"
                                    R"(true,false,"BRUG_CONFIG",false,true])";
    // Twelve arguments with the set-up text at [9], the same layout as listArgs but with other
    // flags. Slots 115 to 117 share it, so the values passed in their calls must be kept in step
    // with this text.
    const std::string raabalanceArgs = R"([10001,1,{"value":null},{"value":null},{"value":null},false,true,false,)"
                                       R"(true,"BRUG_CONFIG",true,true])";
    // Wraps a line record in the answer that most of this table uses: one column, the given lines,
    // and no errors. It is called while the table is built, so the rows hold the finished text and
    // need not capture it.
    const auto answer = [](const std::string &Linie) { return Outs({Items(kKolonne), Items(Linie), Items("")}); };
    // Captured by value in the rows that pass it on, and the same text that stands quoted in the
    // two argument strings above and in slot 118.
    const QString config = QStringLiteral("BRUG_CONFIG");
    return {
        {110, "listResultatKontrol", kontrolArgs, answer(kKontrolLinie),
            [=](TStub &S) {
                // The three placeholders at [2] to [4] are followed by six alternating flags, the
                // set-up text and two more flags, fourteen arguments in all. Passing one flag too
                // few would not only change a value but move the text away from [11].
                KolonneOpstillingStateArray kolonner;
                ResultatKontrolLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listResultatKontrol(
                    10001, 1, kolonner, linier, fejl, true, false, true, false, true, false, config, false, true);
                EXPECT_EQ(Text(kolonner), "[" + kKolonne + "]");
                EXPECT_EQ(Text(linier), "[" + kKontrolLinie + "]");
            }},
        {111, "listInvesteringFinansKontrol", kontrolArgs, answer(kKontrolLinie),
            [=](TStub &S) {
                // Slot 111 reads the same line type from the same answer and sends the same
                // arguments as slot 110. Name and slot are what distinguish them.
                KolonneOpstillingStateArray kolonner;
                ResultatKontrolLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listInvesteringFinansKontrol(
                    10001, 1, kolonner, linier, fejl, true, false, true, false, true, false, config, false, true);
                EXPECT_EQ(Text(linier), "[" + kKontrolLinie + "]");
            }},
        {112, "listBalanceKontrol", kontrolArgs, answer(kBalanceKontrolLinie),
            [=](TStub &S) {
                // Same request as the two rows before, but the lines are of the balance type, so
                // the answer is built from another record.
                KolonneOpstillingStateArray kolonner;
                BalanceKontrolLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listBalanceKontrol(
                    10001, 1, kolonner, linier, fejl, true, false, true, false, true, false, config, false, true);
                EXPECT_EQ(Text(linier), "[" + kBalanceKontrolLinie + "]");
            }},
        {113, "initRaabalance", R"([10001,{"value":null},true,true,2])", Outs({Items(kInvalid)}),
            [](TStub &S) {
                // The placeholder comes early, at [1], and the two flags and the number follow it.
                // The out parameter is a list with one record, the only thing the call gives back.
                generel::InvalidStateStates fejl;
                S.initRaabalance(10001, fejl, true, true, 2);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {114, "resetVirksomhedsform", "[10001]", "{}", [](TStub &S) { S.resetVirksomhedsform(10001); }},
        {115, "listResultatRaabalance", raabalanceArgs, answer(kRaabalanceLinie),
            [=](TStub &S) {
                // Without the two extra flags of the follow-up the text is back at [9]. The flags
                // before it alternate, starting with false, so this request also differs from the
                // one in slots 105 to 108.
                KolonneOpstillingStateArray kolonner;
                ResultatRaabalanceLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listResultatRaabalance(
                    10001, 1, kolonner, linier, fejl, false, true, false, true, config, true, true);
                EXPECT_EQ(Text(linier), "[" + kRaabalanceLinie + "]");
            }},
        {116, "listInvesteringFinansRaabalance", raabalanceArgs, answer(kRaabalanceLinie),
            [=](TStub &S) {
                KolonneOpstillingStateArray kolonner;
                ResultatRaabalanceLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listInvesteringFinansRaabalance(
                    10001, 1, kolonner, linier, fejl, false, true, false, true, config, true, true);
                EXPECT_EQ(Text(linier), "[" + kRaabalanceLinie + "]");
            }},
        {117, "listBalanceRaabalance", raabalanceArgs, answer(kBalanceRaabalanceLinie),
            [=](TStub &S) {
                // The third operation to use raabalanceArgs, and the one with its own line type;
                // slots 115 and 116 share theirs.
                KolonneOpstillingStateArray kolonner;
                BalanceRaabalanceLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listBalanceRaabalance(10001, 1, kolonner, linier, fejl, false, true, false, true, config, true, true);
                EXPECT_EQ(Text(linier), "[" + kBalanceRaabalanceLinie + "]");
            }},
        {118, "listResultatControl",
            R"([10001,1,20260101,20261231,{"value":null},{"value":null},{"value":null},true,true,false,true,)"
            R"("BRUG_CONFIG"])",
            answer(kControlLinie),
            [=](TStub &S) {
                // The two dates at [2] and [3] push the placeholders to [4] to [6], two places
                // further than in the other lists of this table. Four flags follow and the set-up
                // text ends the request at [11], with nothing behind it.
                KolonneOpstillingStateArray kolonner;
                ResultatControlLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listResultatControl(
                    10001, 1, 20260101, 20261231, kolonner, linier, fejl, true, true, false, true, config);
                EXPECT_EQ(Text(linier), "[" + kControlLinie + "]");
            }},
    };
}

// The one table of golden cases, in slot order.
std::vector<TCase> Cases()
{
    // Collects the four parts in the order they are named, which keeps the slots ascending from 0
    // to 118. A new part must be added to the list below, or its rows are neither run nor counted
    // as covered.
    std::vector<TCase> cases;
    // The loop variable is a copy on purpose. The elements of an initializer list are const, so
    // move iterators over a reference to them would silently copy every case again; from the copy
    // the rows can really be moved.
    for (std::vector<TCase> part : {KalkuleCases(), BudgetCases(), LinieCases(), KontrolCases()})
        cases.insert(cases.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    return cases;
}

// One test runs the whole table through the fixture. The name BudgetStubTest is here the alias for
// the fixture class, declared at the top of the namespace, because TEST_F takes its first argument
// as the class to derive from.
TEST_F(BudgetStubTest, EveryOperation)
{
    Run(Cases());
}

// Guards the tables themselves. The suite has a name of its own since GoogleTest does not allow
// TEST and TEST_F to share one, and no exchange is needed to compare slots.
TEST(BudgetStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(BudgetFacade::WireInterface.Name, "dk.kov.q27.budget.BudgetFacade");
    // Counting from 0, 218 operations are slots 0 to 217. The table of this file gives slots 0 to
    // 118, which is 119 of them, so the other 99 must come from SavesAndToolsCases. A new
    // operation means changing this number and adding its golden row.
    EXPECT_EQ(BudgetFacade::WireInterface.OperationCount, 218u);
    stubtest::ExpectEverySlotCovered<TStub>({Cases(), budgetstub::SavesAndToolsCases()});
}

// The rows here have a description, an answer and a call, but no slot or "args", since the answer
// is what is being tested. The lambda itself expects the exception and then looks at its
// variables. ExpectFailure also compares the message, which names the operation, the place and the
// reason; EXPECT_ANY_THROW is used where the wording does not matter.
TEST_F(BudgetStubTest, AnswersThatCannotBeReadFailTheirCall)
{
    const auto kopi = [] { return Make<KalkuleKopiState>(kKopi); };
    // With two arguments Changed gives the record without the named field; with three, as further
    // down, the field gets the given JSON text instead. The rest of the record stays readable, so
    // the failure can be traced to that one field.
    const std::string noUdfold = Changed(kDefLinie, "udfold");
    const std::vector<TRead> cases = {
        // A copy or overlap count that did not come: read as 0, an overlap would go unasked.
        {"an overlap check without its count", "{}",
            [=](TStub &S) {
                // Compare slot 20, where "{}" is read as an empty order. A count has no such empty
                // form: 0 is a real answer, the one slot 23 expects for no overlap, so a missing
                // count must raise instead.
                ExpectFailure([&] { S.checkForOverlap(kopi(), {}); },
                    R"(checkForOverlap returnValue: the answer has no "returnValue")");
            }},
        {"a copy of lines without its count", "{}",
            [=](TStub &S) {
                // The same rule for a copy of lines. The row after this one has the key with the
                // value null, which is a second way for the count to be missing and must fail as
                // well.
                ExpectFailure([&] { S.kopierKalkuleLinier(kopi(), {}); },
                    R"(kopierKalkuleLinier returnValue: the answer has no "returnValue")");
            }},
        {"a copy without its count", R"({"returnValue":null})",
            [=](TStub &S) { EXPECT_ANY_THROW(S.kopierKalkuler(kopi(), kopi())); }},
        {"a copy of chosen calculations without its count", "{}",
            [=](TStub &S) { EXPECT_ANY_THROW(S.kopierUdvalgteKalkuler({kopi()}, kopi())); }},
        {"an alternative saved without the stored row", "{}",
            [](TStub &S) {
                // A save returns the stored row, which takes the place of the one the caller sent.
                // An answer without it must not be passed on as an empty alternative.
                ExpectFailure([&] { S.saveAlternativ(Make<AlternativState>(kAlternativ), 10001); },
                    R"(saveAlternativ returnValue: the answer has no "returnValue")");
            }},
        {"an option saved without the stored row", "{}",
            [](TStub &S) {
                ExpectFailure([&] { S.saveValgmulighed(QStringLiteral("V1"), Make<ValgmulighedState>(kValgmulighed)); },
                    R"(saveValgmulighed returnValue: the answer has no "returnValue")");
            }},
        {"a task list whose third list is missing", Outs({Items(kOpgave), Items("")}),
            [](TStub &S) {
                // The request has three out lists and the answer values for two. The first list
                // was there and readable, with one task, yet opgaver must stay empty: out
                // parameters may be assigned only after every one of them has been read.
                BudgetOpgaveStateArray opgaver, opgaver2, opgaver3;
                EXPECT_ANY_THROW(S.listBudgetOpgaver(10001, 1, opgaver, opgaver2, opgaver3, true));
                EXPECT_TRUE(opgaver.isEmpty());
            }},
        // The line lists need every line's business/private character.
        {"a result line with an empty character",
            Outs({Items(kKolonne), Items(Changed(kResultatLinie, "kodeVirkprivat", R"("")")), Items("")}),
            [](TStub &S) {
                // The character is sent as an empty JSON text, so the field is present but holds
                // nothing. The columns before it are in order; they are declared here to show
                // afterwards that they were not handed over either.
                KolonneOpstillingStateArray kolonner;
                ResultatBudgetLinieStateArray linier;
                generel::InvalidStateStates fejl;
                // The message gives the path to the fault: the operation, the parameter linier,
                // the index 0 of the line and the field. Parameters are named as in the signature,
                // so renaming one there changes the text expected here.
                ExpectFailure(
                    [&] {
                        S.listResultatBudget(10001, 1, kolonner, linier, fejl, false, false, false, false,
                            QStringLiteral("BRUG_CONFIG"), false, false);
                    },
                    "listResultatBudget linier[0].kodeVirkprivat: The character is empty");
                EXPECT_TRUE(kolonner.isEmpty());
                EXPECT_TRUE(linier.isEmpty());
            }},
        {"a result line without its unfolding",
            Outs({Items(kKolonne), Items(Changed(kResultatLinie, "udfold")), Items("")}),
            [](TStub &S) {
                // The field is missing altogether this time, not empty. The caller's lines must
                // still be untouched, even though the columns before them could be read.
                KolonneOpstillingStateArray kolonner;
                ResultatBudgetLinieStateArray linier;
                generel::InvalidStateStates fejl;
                EXPECT_ANY_THROW(S.listResultatBudget(10001, 1, kolonner, linier, fejl, false, false, false, false,
                    QStringLiteral("BRUG_CONFIG"), false, false));
                EXPECT_TRUE(linier.isEmpty());
            }},
        {"a report as a bare text", Value(R"("YWJj")"),
            [](TStub &S) {
                // The same Base64 text as in slot 53 but without the object around it. It has to
                // be refused, as the report is looked for under the empty key and not in the value
                // itself.
                EXPECT_ANY_THROW(
                    S.hentKommasepareretRapport(1, Make<KommasepareretRapportSoegeParamState>(kRapportSoeg)));
            }},
        {"a definition line without its unfolding", Outs({Items(noUdfold), Items(kDefInterval)}),
            [](TStub &S) {
                // The list is filled beforehand with a complete line. Starting empty it could not
                // show whether the call had cleared it before failing; this way both clearing and
                // overwriting would be noticed.
                BudgetDefLinieStateArray linier{Make<BudgetDefLinieState>(kDefLinie)};
                BudgetDefLinieIntervalStateArray intervaller;
                ExpectFailure([&] { S.listBudgetDefLinier(QStringLiteral("PB"), 1, linier, intervaller); },
                    "listBudgetDefLinier linier[0].udfold: The enumeration UdfoldType is missing");
                // ASSERT and not EXPECT, because the next line reads element 0. On a wrong size it
                // leaves the lambda at once instead of indexing into an empty list.
                ASSERT_EQ(linier.size(), 1);
                EXPECT_EQ(Text(linier[0]), kDefLinie);
                EXPECT_TRUE(intervaller.isEmpty());
            }},
        // The criteria fail after the lines were read: neither out parameter nor the result changes.
        {"a unit calculation whose criteria are no list", Outs({Items(kEnhedsLinie), "17"}, kEnhedsKalkule),
            [](TStub &S) {
                // One variable starts empty and the other filled, so both kinds of damage show:
                // lines assigned too early, and criteria cleared before they were known to be
                // readable. The number 17 is valid JSON, so the failure comes from its type and
                // not from parsing.
                EnhedsKalkuleLinieStateArray linier;
                UdvaelgelsesKriterieStateArray kriterier{Make<UdvaelgelsesKriterieState>(kKriterie)};
                EXPECT_ANY_THROW(S.listEnhedsKalkule(20260101, 20261231, kId, true, linier, kriterier));
                EXPECT_TRUE(linier.isEmpty());
                EXPECT_EQ(Text(kriterier), "[" + kKriterie + "]");
            }},
        {"an ordinal beyond a byte",
            Outs({Items(kDefLinie), Items(Changed(kDefInterval, "iType", R"({"value":258})"))}),
            [](TStub &S) {
                // 258 is 256 + 2, so cut down to one byte it would become 2 and could pass for a
                // proper ordinal. The range has to be checked before the value is narrowed. The
                // lines in front of the intervals are readable and must not be handed over.
                BudgetDefLinieStateArray linier;
                BudgetDefLinieIntervalStateArray intervaller;
                EXPECT_ANY_THROW(S.listBudgetDefLinier(QStringLiteral("PB"), 1, linier, intervaller));
                EXPECT_TRUE(linier.isEmpty());
            }},
    };
    RunFailures(cases);
}

// Outside the budget screen's line lists an empty or missing character reads as none.
TEST_F(BudgetStubTest, ElsewhereAnEmptyCharacterReadsAsNone)
{
    // The same change to kodeVirkprivat that fails slot 105 in the test above is made here to a
    // line of slot 110, where it must be accepted. The two tests together fix which lists are
    // strict, so a common reader for both line types has to keep them apart.
    const std::vector<TRead> cases = {
        {"a follow-up line with an empty character",
            Outs({Items(kKolonne), Items(Changed(kKontrolLinie, "kodeVirkprivat", R"("")")), Items("")}),
            [](TStub &S) {
                KolonneOpstillingStateArray kolonner;
                ResultatKontrolLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listResultatKontrol(10001, 1, kolonner, linier, fejl, false, false, false, false, false, false,
                    QStringLiteral("BRUG_CONFIG"), false, true);
                // The size is asserted first because the following line takes element 0. It also
                // shows that the line was kept and not skipped on account of its empty character.
                ASSERT_EQ(linier.size(), 1);
                // No character is the null QChar, a value the caller can test for, and not a space
                // or a digit.
                EXPECT_EQ(linier[0]->kodeVirkprivat(), QChar(0));
            }},
    };
    // The rows have the same form as those for failures, but go to RunReads since these calls are
    // expected to succeed.
    RunReads(cases);
}

// An exception of a class the client does not know fails the corrections that read nothing from their
// answer, so that a failed reset is not taken for done.
TEST_F(BudgetStubTest, AnUnknownServerExceptionFailsTheCorrectionsThatReadNothing)
{
    // Replaces the normal answer: the exchange raises what this function throws. The exception is
    // produced by the real RaiseServerException from a JSON answer, so the test also covers the
    // step from a class name to a client exception, here one that ends as EUnknownServerException.
    FExchange.Failure = [] {
        boost::system::error_code error;
        const Wire::TJsonDocument answer
            = Wire::ParseJson(R"({"exception":{"cName":"NullPointerException","errorText":"boom"}})", error);
        RaiseServerException(answer.Object());
    };
    // The four operations belong to slots 100, 103, 104 and 114, whose golden answer is "{}". As
    // they have no result and no out parameter, a swallowed exception would leave the caller with
    // no sign that anything went wrong.
    const std::vector<std::function<void(TStub &)>> calls = {
        [](TStub &S) { S.saveDBKorrektion(10001, 1, 1, 0, 20260101, 20261231, 110, 5); },
        [](TStub &S) { S.deleteAlleDBKorrektioner(10001, 1, 110, 20260101, 20261231); },
        [](TStub &S) { S.deleteProdOmfangKorrektioner(10001, 1, 110, 20260101, 20261231, 7, 2); },
        [](TStub &S) { S.resetVirksomhedsform(10001); },
    };
    // The failure stays set for the whole loop, so every call meets it. EXPECT_THROW does not stop
    // the test, and a correction that lets the exception disappear does not hide the result of
    // those after it.
    for (const auto &call : calls)
        EXPECT_THROW(call(FStub), EUnknownServerException);
}

} // namespace BudgetStubTest
