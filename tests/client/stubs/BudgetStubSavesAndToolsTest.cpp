// The budget stub's later operations against golden requests and answers: the line saves and corrections
// of the budget screen, the follow-up and the raw trial balance, monthly distributions, versions and account
// relations, printouts and printout orders, the asset register, imports, copies and remarks; and answers
// that fail their call, naming the place, with nothing handed out.

#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BudgetStubFixture.h"
#include "client/StubTestUtil.h"
#include "client/budget/BudgetTestValues.h"
#include "interfaces/budget/dk_kov_q27_budget_c.h"

namespace BudgetStubSavesAndToolsTest {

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
using BudgetStubSavesAndToolsTest = budgetstub::TBudgetStubTest;

// The set-up text of the interface unit, which the goldens show as "BRUG_CONFIG".
const QString kConfig = BRUG_CONFIG.toString();

// These texts serve three ways: as part of the expected request, as part of the canned answer, and
// as the expected text of what was read. Both ends of a case therefore change together when a
// record changes. They are initialised at start-up in the order they stand here, so
// SavesAndToolsCases has to be called from a running test. A static initialiser in another source
// file could find the strings still empty.
const std::string kKolonne = Record<TKolonneOpstillingState>(1);
// One record stands for errors, warnings and questions alike, since all three are handed out as
// InvalidStateStates. The compiler can't tell such lists apart, so a row shows a mix-up only by
// which list is filled and which is empty. Where two of them are filled at once, slot 193 uses a
// second record.
const std::string kInvalid = Record<generel::TInvalidStateState>(1);
const std::string kResultatLinie = Record<TResultatBudgetLinieState>(1);
// The second record tells an answer from an echo: where a row sends the first and expects this one
// back, a stub that left the caller's list alone would not pass. It also shows order, as in slot
// 128, which expects record 2 before record 1.
const std::string kResultatLinie2 = Record<TResultatBudgetLinieState>(2);
const std::string kKontrolLinie = Record<TResultatKontrolLinieState>(1);
const std::string kRaabalanceLinie = Record<TResultatRaabalanceLinieState>(1);
const std::string kBalanceLinie = Record<TBalanceLinieState>(1);
const std::string kBalanceKontrolLinie = Record<TBalanceKontrolLinieState>(1);
const std::string kBalanceRaabalanceLinie = Record<TBalanceRaabalanceLinieState>(1);
const std::string kMaengdePris = Record<TMaengdePrisLinieState>(1);

const std::string kFilterGruppe = Record<TAfstemInternFilterGruppeState>(1);
const std::string kProdukt = Record<TProduktState>(1);
const std::string kVersion = Record<TBudgetVersionState>(1);
const std::string kSammenhaeng = Record<TBudgetkontoSammenhaengVersionState>(1);
const std::string kKontering = Record<TBudgetKonteringState>(1);
// Slot 153 sends the first record and is answered with this one, so the returned value must come
// from the answer and not from the argument.
const std::string kKontering2 = Record<TBudgetKonteringState>(2);
const std::string kKopiVersion = Record<TBudgetKopiVersionState>(1);
const std::string kKopiVersion2 = Record<TBudgetKopiVersionState>(2);

const std::string kFordeling = Record<TBudgetMaanedsfordelingState>(1);
// The second distribution and the second month line below play the same part in slots 159 and 160:
// the first record goes out, the second comes back.
const std::string kFordeling2 = Record<TBudgetMaanedsfordelingState>(2);
const std::string kMaaned = Record<TBudgetMaanedsfordelingslinieState>(1);
const std::string kMaaned2 = Record<TBudgetMaanedsfordelingslinieState>(2);
const std::string kSaldo = Record<TBudgetMaanedsfordelingSaldoState>(1);
const std::string kModKonto = Record<TBudgetMaanedsfordelingModKontoState>(1);
const std::string kKonto = Record<kontoplan::TKontoState>(1);
// Slot 158 hands out two account records of the same type next to each other. Two different
// records are needed there to show that the account and the counter account aren't swapped.
const std::string kKonto2 = Record<kontoplan::TKontoState>(2);

const std::string kUdskriftsParam = Record<TUdskriftsParamState>(1);
const std::string kBestil = Record<TUdskriftsBestilState>(1);
const std::string kBestil2 = Record<TUdskriftsBestilState>(2);
const std::string kValg = Record<TUdskriftsBestilValgState>(1);
// The size is raised above 2147483647, the largest signed 32-bit number. Cut to 32 bits,
// 3000000000 would turn into -1294967296, so slot 166 passes only if reading, storing and writing
// all keep 64 bits. Changed assigns to the member, so the rest of the record stays as Record gave
// it.
const std::string kUdskrift = Changed(Record<udskrifter::TDialogueUdskriftState>(1), "kiloBytes", "3000000000");
const std::string kSoaParam = Record<TBudgetSOAParamState>(1);
const std::string kDriftskredit = Record<TDriftskreditState>(1);
const std::string kStamdata = Record<TIndlaesKalkuleEjendomStamdataState>(1);
const std::string kFagmodul = Record<TSOAFagmodulState>(1);
const std::string kFagmodul2 = Record<TSOAFagmodulState>(2);

const std::string kAfsLinie = Record<TAfskrivningSpecifikationLinieState>(1);
// Two different lines are needed because slot 174 hands them out through two separate parameters
// of one type, and slot 179 sends both in one array whose order counts.
const std::string kAfsLinie2 = Record<TAfskrivningSpecifikationLinieState>(2);
const std::string kAfsVariable = Record<TAfskrivningVariableState>(1);
const std::string kKontonummer = Record<TBudgetKonteringKontonummerState>(1);
const std::string kBundt = Record<TSOAKalkuleBundtState>(1);
const std::string kBemDialogue = Record<bemerkninger::TBemerkningDialogueState>(1);
const std::string kBemerkning = Record<TBudgetBemerkningState>(1);
const std::string kRegnskabOpgave = Record<TRegnskabOpgaveState>(1);
const std::string kOpgave = Record<TBudgetOpgaveState>(1);
const std::string kKopiIndsaet = Record<TKopiOgIndsaetState>(1);

// Makes the column argument that many operations take. The expected requests embed kKolonne
// itself, so the record must be written back to exactly the text it was made from.
KolonneOpstillingState Kolonne()
{
    return Make<KolonneOpstillingState>(kKolonne);
}

// The line saves of the three screens, their correction deletes, the quantity/price effects and the copies
// of closing balances to opening.
std::vector<TCase> LinieCases()
{
    // The budget screen sends a line without rules or blank line and with no business/private code.
    const std::string sentLine
        = Changed(Changed(Changed(Changed(kResultatLinie, "streg", "false"), "streg2", "false"), "tomLinie", "false"),
            "kodeVirkprivat", R"("\u0000")");
    // These makers hold no state and are copied into the rows by the [=] captures. The rows
    // outlive this function, so capturing the locals by reference would leave the calls with
    // dangling references. The k constants have namespace scope and need no capture, which is why
    // rows that use only those get by with [].
    const auto resultatLinie = [] { return Make<ResultatBudgetLinieState>(kResultatLinie); };
    const auto kontrolLinie = [] { return Make<ResultatKontrolLinieState>(kKontrolLinie); };
    const auto raabalanceLinie = [] { return Make<ResultatRaabalanceLinieState>(kRaabalanceLinie); };
    const auto balanceLinie = [] { return Make<BalanceLinieState>(kBalanceLinie); };
    const auto balanceKontrolLinie = [] { return Make<BalanceKontrolLinieState>(kBalanceKontrolLinie); };
    const auto balanceRaabalanceLinie = [] { return Make<BalanceRaabalanceLinieState>(kBalanceRaabalanceLinie); };
    // Shows the argument forms side by side. An enumeration goes as {"value":0}, an in-out list as
    // {"value":[]} with its items inside, a pure out parameter as {"value":null}, and plain inputs
    // as they are. Out parameters keep their place among the other arguments: here they stand at
    // [3], [4], [8] and [10], and the answer lists its four values in that same order.
    const std::string afstemArgs = R"([10001,1,{"value":0},{"value":[]},{"value":null},3,false,)" + kResultatLinie
        + R"(,{"value":null},false,{"value":null}])";
    // A row holds the slot, the operation's name, the expected arguments, the canned answer and
    // the call with its checks. Arguments and answer are raw text, so a new parameter has to be
    // added in three places: the argument text, the Outs list if it is handed out, and the call. A
    // slot may have several rows, as 120, 135 and 139 do here.
    return {
        {119, "listMaengdePrisVirkning",
            R"([10001,1,"L7",{"value":null},{"value":null},true,false,true,"BRUG_CONFIG"])",
            Outs({Items(kMaengdePris), Items("")}),
            [=](TStub &S) {
                // Both lists are pure out parameters: they go as {"value":null} at [3] and [4],
                // between the line id and the flags. The answer's first value fills linier and its
                // second fills fejl.
                MaengdePrisLinieStateArray linier;
                generel::InvalidStateStates fejl;
                S.listMaengdePrisVirkning(10001, 1, QStringLiteral("L7"), linier, fejl, true, false, true, kConfig);
                // Text gives a list as a plain array, while the answer carried it as [0,[...]].
                // That is why the expected text is put in brackets by hand and Items is not used
                // on this side.
                EXPECT_EQ(Text(linier), "[" + kMaengdePris + "]");
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // An empty grid goes as an empty in-out list; the lines that come back replace it.
        {120, "saveAfstemInternLinie", afstemArgs,
            Outs({Items(kResultatLinie2), Items(kResultatLinie), Items(kInvalid), Items("")}),
            [=](TStub &S) {
                ResultatBudgetLinieStateArray linier, sumLinier;
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveAfstemInternLinie(
                    10001, 1, Dialog(0), linier, sumLinier, 3, false, resultatLinie(), fejl, false, spoergsmaal);
                EXPECT_EQ(Text(linier), "[" + kResultatLinie2 + "]");
                EXPECT_EQ(Text(sumLinier), "[" + kResultatLinie + "]");
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
                EXPECT_TRUE(spoergsmaal.isEmpty());
            }},
        {120, "saveAfstemInternLinie",
            R"([10001,1,{"value":1},{"value":[)" + kResultatLinie + "," + kResultatLinie2
                + R"(]},{"value":null},0,true,)" + kResultatLinie + R"(,{"value":null},true,{"value":null}])",
            Outs({Items(""), Items(""), Items(""), Items(kInvalid)}),
            [=](TStub &S) {
                // The opposite of the row above: two lines go out inside the in-out list, in the
                // order they are held, and the answer brings none. The caller's list must end up
                // empty, which shows that an answer replaces the list and doesn't add to it.
                ResultatBudgetLinieStateArray linier{resultatLinie(), Make<ResultatBudgetLinieState>(kResultatLinie2)};
                ResultatBudgetLinieStateArray sumLinier;
                // Here the question is filled and the errors are not, the reverse of the first row
                // for this slot, so the two message lists are told apart from both sides.
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveAfstemInternLinie(
                    10001, 1, Dialog(1), linier, sumLinier, 0, true, resultatLinie(), fejl, true, spoergsmaal);
                EXPECT_TRUE(linier.isEmpty());
                EXPECT_EQ(Text(spoergsmaal), "[" + kInvalid + "]");
            }},
        // The item count comes from [1] alone.
        {121, "saveResultatBudgetLinie",
            "[10001,1," + sentLine + R"(,{"value":null},{"value":null},true,false,false,true,"BRUG_CONFIG",true,)"
                + R"({"value":null}])",
            Outs({R"(["x",[]])", Items(""), Items("")}),
            [=](TStub &S) {
                // The lists start filled although the request shows {"value":null} for them: what
                // a pure out parameter holds before the call is not sent. The answer then has to
                // clear both. Its first list is ["x",[]], whose [0] is not even a number, and it
                // still reads as an empty list.
                ResultatBudgetLinieStateArray linier{resultatLinie()};
                generel::InvalidStateStates fejl{Make<generel::InvalidStateState>(kInvalid)}, spoergsmaal;
                S.saveResultatBudgetLinie(10001, 1, Make<ResultatBudgetLinieState>(sentLine), linier, fejl, true, false,
                    false, true, kConfig, true, spoergsmaal);
                EXPECT_TRUE(linier.isEmpty());
                EXPECT_TRUE(fejl.isEmpty());
                EXPECT_TRUE(spoergsmaal.isEmpty());
            }},
        {122, "saveResultatKontrolLinie",
            "[10001,1," + kKontrolLinie + R"(,{"value":null},{"value":null},false,true,false,false,{"value":null}])",
            Outs({Items(kKontrolLinie), Items(kInvalid), Items("")}),
            [=](TStub &S) {
                // The follow-up line's save has four flags and then the questions, without the
                // set-up text and the extra flag that the budget line's save in slot 121 takes.
                // The two requests look alike but can't share one argument list.
                ResultatKontrolLinieStateArray linier;
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveResultatKontrolLinie(
                    10001, 1, kontrolLinie(), linier, fejl, false, true, false, false, spoergsmaal);
                EXPECT_EQ(Text(linier), "[" + kKontrolLinie + "]");
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {123, "saveResultatRaabalanceLinie",
            "[10001,1," + kRaabalanceLinie
                + R"(,{"value":null},{"value":null},true,false,true,false,"BRUG_CONFIG",false,{"value":null}])",
            Outs({Items(kRaabalanceLinie), Items(""), Items(kInvalid)}),
            [=](TStub &S) {
                // The set-up text stands between the fourth and the fifth flag, as in slot 121.
                // The answer leaves the errors empty and fills the questions, so reading the last
                // two values in the wrong order would fail the check on spoergsmaal.
                ResultatRaabalanceLinieStateArray linier;
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveResultatRaabalanceLinie(
                    10001, 1, raabalanceLinie(), linier, fejl, true, false, true, false, kConfig, false, spoergsmaal);
                EXPECT_EQ(Text(linier), "[" + kRaabalanceLinie + "]");
                EXPECT_EQ(Text(spoergsmaal), "[" + kInvalid + "]");
            }},
        {124, "deleteResultatBudgetLinieKorrektioner",
            "[10001,1," + kResultatLinie + R"(,{"value":null},)" + kKolonne + ",true,false]", Outs({Items("")}),
            [=](TStub &S) {
                // The errors' placeholder stands in the middle, after the line and before the
                // column. Its place in the request follows the C++ signature and is not moved to
                // the end because it is an out parameter.
                generel::InvalidStateStates fejl;
                S.deleteResultatBudgetLinieKorrektioner(10001, 1, resultatLinie(), fejl, Kolonne(), true, false);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {125, "deleteResultatKontrolLinieKorrektioner",
            "[10001,1," + kKontrolLinie + R"(,{"value":null},)" + kKolonne + ",false,true]", Outs({Items(kInvalid)}),
            [=](TStub &S) {
                generel::InvalidStateStates fejl;
                S.deleteResultatKontrolLinieKorrektioner(10001, 1, kontrolLinie(), fejl, Kolonne(), false, true);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {126, "deleteResultatRaabalanceLinieKorrektioner",
            "[10001,1," + kRaabalanceLinie + R"(,{"value":null},)" + kKolonne
                + R"(,true,false,false,true,"BRUG_CONFIG"])",
            Outs({Items("")}),
            [=](TStub &S) {
                // Nothing is checked after the call, so what this row pins down is the argument
                // text: the column comes after the errors, then four flags and the set-up text
                // last.
                generel::InvalidStateStates fejl;
                S.deleteResultatRaabalanceLinieKorrektioner(
                    10001, 1, raabalanceLinie(), fejl, Kolonne(), true, false, false, true, kConfig);
            }},
        // No version number: the line follows the system number.
        {127, "deleteUdvalgteKorrektionerType", "[10001," + kResultatLinie + R"(,{"value":null},)" + kKolonne + "]",
            Outs({Items(kInvalid)}),
            [=](TStub &S) {
                // With the version number gone, every later argument moves up one place: the line
                // stands at [1], the errors at [2] and the column at [3]. In slots 124 to 126 they
                // stand at [2], [3] and [4].
                generel::InvalidStateStates fejl;
                S.deleteUdvalgteKorrektionerType(10001, resultatLinie(), fejl, Kolonne());
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {128, "saveInvesteringFinansLinie",
            "[10001,2," + kResultatLinie
                + R"(,{"value":null},{"value":null},false,true,true,false,"BRUG_CONFIG",false,{"value":null}])",
            Outs({Items(kResultatLinie2 + "," + kResultatLinie), Items(""), Items("")}),
            [=](TStub &S) {
                // The one line sent is answered with two, record 2 before record 1. The expected
                // text keeps that order, so a stub that sorted the lines or matched them to the
                // one sent would fail here.
                ResultatBudgetLinieStateArray linier;
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveInvesteringFinansLinie(
                    10001, 2, resultatLinie(), linier, fejl, false, true, true, false, kConfig, false, spoergsmaal);
                EXPECT_EQ(Text(linier), "[" + kResultatLinie2 + "," + kResultatLinie + "]");
            }},
        {129, "saveInvesteringFinansKontrolLinie",
            "[10001,1," + kKontrolLinie + R"(,{"value":null},{"value":null},true,false,true,true,{"value":null}])",
            Outs({Items(kKontrolLinie), Items(""), Items(kInvalid)}),
            [=](TStub &S) {
                // The same argument shape as slot 122, with other flags and with the message in
                // the questions where slot 122 has it in the errors.
                ResultatKontrolLinieStateArray linier;
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveInvesteringFinansKontrolLinie(
                    10001, 1, kontrolLinie(), linier, fejl, true, false, true, true, spoergsmaal);
                EXPECT_EQ(Text(linier), "[" + kKontrolLinie + "]");
                EXPECT_EQ(Text(spoergsmaal), "[" + kInvalid + "]");
            }},
        {130, "saveInvesteringFinansRaabalanceLinie",
            "[10001,1," + kRaabalanceLinie
                + R"(,{"value":null},{"value":null},false,true,false,true,"BRUG_CONFIG",true,{"value":null}])",
            Outs({Items(kRaabalanceLinie), Items(kInvalid), Items("")}),
            [=](TStub &S) {
                // The raw balance save of the financing screen has the shape of slot 123, set-up
                // text included. The error list is filled this time and the question list is
                // empty.
                ResultatRaabalanceLinieStateArray linier;
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveInvesteringFinansRaabalanceLinie(
                    10001, 1, raabalanceLinie(), linier, fejl, false, true, false, true, kConfig, true, spoergsmaal);
                EXPECT_EQ(Text(linier), "[" + kRaabalanceLinie + "]");
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {131, "deleteInvesteringFinansRaabalanceLinieKorrektioner",
            "[10001,1," + kRaabalanceLinie + R"(,{"value":null},)" + kKolonne
                + R"(,false,true,true,false,"BRUG_CONFIG"])",
            Outs({Items(kInvalid)}),
            [=](TStub &S) {
                // The counterpart of slot 126, with the same places for line, errors, column, four
                // flags and set-up text. This row also checks that an error in the answer reaches
                // the caller.
                generel::InvalidStateStates fejl;
                S.deleteInvesteringFinansRaabalanceLinieKorrektioner(
                    10001, 1, raabalanceLinie(), fejl, Kolonne(), false, true, true, false, kConfig);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {132, "saveBalanceLinie",
            "[10001,1," + kBalanceLinie
                + R"(,{"value":null},{"value":null},false,true,false,true,"BRUG_CONFIG",false,{"value":null}])",
            Outs({Items(kBalanceLinie), Items(""), Items(kInvalid)}),
            [=](TStub &S) {
                // The line type differs from the result screen's, but the arguments stand in the
                // order of slot 121: line, lines out, errors, four flags, set-up text, one more
                // flag, questions.
                BalanceLinieStateArray linier;
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveBalanceLinie(
                    10001, 1, balanceLinie(), linier, fejl, false, true, false, true, kConfig, false, spoergsmaal);
                EXPECT_EQ(Text(linier), "[" + kBalanceLinie + "]");
                EXPECT_EQ(Text(spoergsmaal), "[" + kInvalid + "]");
            }},
        {133, "saveBalanceKontrolLinie",
            "[10001,1," + kBalanceKontrolLinie
                + R"(,{"value":null},{"value":null},true,false,true,true,{"value":null}])",
            Outs({Items(kBalanceKontrolLinie), Items(""), Items("")}),
            [=](TStub &S) {
                BalanceKontrolLinieStateArray linier;
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveBalanceKontrolLinie(
                    10001, 1, balanceKontrolLinie(), linier, fejl, true, false, true, true, spoergsmaal);
                EXPECT_EQ(Text(linier), "[" + kBalanceKontrolLinie + "]");
            }},
        {134, "saveBalanceRaabalanceLinie",
            "[10001,1," + kBalanceRaabalanceLinie
                + R"(,{"value":null},{"value":null},true,true,false,false,"BRUG_CONFIG",true,{"value":null}])",
            Outs({Items(kBalanceRaabalanceLinie), Items(kInvalid), Items("")}),
            [=](TStub &S) {
                // The balance's raw balance lines follow slot 123 in shape. The message is in the
                // errors here, while the balance line's save in slot 132 has it in the questions.
                BalanceRaabalanceLinieStateArray linier;
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveBalanceRaabalanceLinie(10001, 1, balanceRaabalanceLinie(), linier, fejl, true, true, false, false,
                    kConfig, true, spoergsmaal);
                EXPECT_EQ(Text(linier), "[" + kBalanceRaabalanceLinie + "]");
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        // The opening column deletes the opening corrections (PRI), the closing one the closing (ULT).
        {135, "deleteBalanceLinieKorrektioner",
            "[10001," + kBalanceLinie + R"(,{"value":null},)" + kKolonne + R"(,{"value":4}])", Outs({Items("")}),
            [=](TStub &S) {
                // This operation takes no version number: the line follows 10001 directly, while
                // slots 136 and 137 send the version between them. The posting type goes as its
                // number in an object, PRI as {"value":4} and ULT as {"value":5}.
                generel::InvalidStateStates fejl;
                S.deleteBalanceLinieKorrektioner(10001, balanceLinie(), fejl, Kolonne(), PosteringsType::PRI);
            }},
        {135, "deleteBalanceLinieKorrektioner",
            "[10001," + kBalanceLinie + R"(,{"value":null},)" + kKolonne + R"(,{"value":5}])", Outs({Items(kInvalid)}),
            [=](TStub &S) {
                generel::InvalidStateStates fejl;
                S.deleteBalanceLinieKorrektioner(10001, balanceLinie(), fejl, Kolonne(), PosteringsType::ULT);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {136, "deleteBalanceKontrolLinieKorrektioner",
            "[10001,1," + kBalanceKontrolLinie + R"(,{"value":null},)" + kKolonne + R"(,{"value":5}])",
            Outs({Items("")}),
            [=](TStub &S) {
                generel::InvalidStateStates fejl;
                S.deleteBalanceKontrolLinieKorrektioner(
                    10001, 1, balanceKontrolLinie(), fejl, Kolonne(), PosteringsType::ULT);
            }},
        {137, "deleteBalanceRaabalanceLinieKorrektioner",
            "[10001,1," + kBalanceRaabalanceLinie + R"(,{"value":null},)" + kKolonne
                + R"(,{"value":4},true,false,true,false,"BRUG_CONFIG"])",
            Outs({Items("")}),
            [=](TStub &S) {
                // The posting type stands before the flags, at [5], so it falls between the column
                // and the four flags. Slot 126 has the flags right after the column.
                generel::InvalidStateStates fejl;
                S.deleteBalanceRaabalanceLinieKorrektioner(10001, 1, balanceRaabalanceLinie(), fejl, Kolonne(),
                    PosteringsType::PRI, true, false, true, false, kConfig);
            }},
        {138, "kopierBalanceUltimoTilPrimo", "[10001,1," + kKolonne + R"(,{"value":null}])", Outs({Items(kInvalid)}),
            [](TStub &S) {
                // The errors come last here, after the column, the reverse of the delete
                // operations above, where they stand before it.
                generel::InvalidStateStates fejl;
                S.kopierBalanceUltimoTilPrimo(10001, 1, Kolonne(), fejl);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        // The chosen lines as a plain array; the questions come before the errors.
        {139, "kopierBalanceUdvalgteUltimoTilPrimo",
            "[10001,1," + kKolonne + ",[" + kBalanceLinie + R"(],false,{"value":null},{"value":null}])",
            Outs({Items(kInvalid), Items("")}),
            [=](TStub &S) {
                // Both lists have the same type, so calling with them swapped would compile. This
                // row fills the first and leaves the second empty, and the next row does the
                // reverse; together they pin which is which.
                generel::InvalidStateStates spoergsmaal, fejl;
                S.kopierBalanceUdvalgteUltimoTilPrimo(10001, 1, Kolonne(), {balanceLinie()}, false, spoergsmaal, fejl);
                EXPECT_EQ(Text(spoergsmaal), "[" + kInvalid + "]");
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {139, "kopierBalanceUdvalgteUltimoTilPrimo",
            "[10001,1," + kKolonne + R"(,[],true,{"value":null},{"value":null}])", Outs({Items(""), Items(kInvalid)}),
            [](TStub &S) {
                // An input list without lines goes as a bare [], not as {"value":[]}. The wrapper
                // is kept for parameters that the server may fill.
                generel::InvalidStateStates spoergsmaal, fejl;
                S.kopierBalanceUdvalgteUltimoTilPrimo(10001, 1, Kolonne(), {}, true, spoergsmaal, fejl);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
    };
}

// Filter groups, products, versions and account relations, the calculation archives and the monthly
// distribution.
std::vector<TCase> FordelingCases()
{
    const auto fordeling = [] { return Make<BudgetMaanedsfordelingState>(kFordeling); };
    // This maker takes its text as a parameter because the copy operations need two different
    // records of one type, from and to, and swapping them must show in the request.
    const auto kopiVersion = [](const std::string &Json) { return Make<BudgetKopiVersionState>(Json); };
    // Operations without arguments have std::nullopt as their expected arguments, not an empty
    // array. Operations that return nothing are answered with a bare {}, without returnValue or
    // returnOutparameters. List gives an answer whose result is a list, Value one whose result is
    // a single value or record.
    return {
        {140, "listAfstemInternGrupper", "[1]", List(kFilterGruppe),
            [](TStub &S) { EXPECT_EQ(Text(S.listAfstemInternGrupper(1)), "[" + kFilterGruppe + "]"); }},
        {141, "listProdukter", std::nullopt, List(kProdukt),
            [](TStub &S) { EXPECT_EQ(Text(S.listProdukter()), "[" + kProdukt + "]"); }},
        {142, "saveProdukt", "[" + kProdukt + "]", Value(kProdukt),
            [](TStub &S) { EXPECT_EQ(Text(S.saveProdukt(Make<ProduktState>(kProdukt))), kProdukt); }},
        {143, "deleteProdukt", R"(["P1"])", "{}", [](TStub &S) { S.deleteProdukt(QStringLiteral("P1")); }},
        {144, "listBudgetVersioner", std::nullopt, List(kVersion),
            [](TStub &S) { EXPECT_EQ(Text(S.listBudgetVersioner()), "[" + kVersion + "]"); }},
        {145, "saveBudgetVersion", "[" + kVersion + "]", Value(kVersion),
            [](TStub &S) { EXPECT_EQ(Text(S.saveBudgetVersion(Make<BudgetVersionState>(kVersion))), kVersion); }},
        {146, "deleteBudgetVersion", R"(["V1"])", "{}", [](TStub &S) { S.deleteBudgetVersion(QStringLiteral("V1")); }},
        {147, "deleteBudgetKontoSammenhaengVersion", R"(["S1"])", "{}",
            [](TStub &S) { S.deleteBudgetKontoSammenhaengVersion(QStringLiteral("S1")); }},
        {148, "listBudgetkontoSammenhaengVersioner", std::nullopt, List(kSammenhaeng),
            [](TStub &S) { EXPECT_EQ(Text(S.listBudgetkontoSammenhaengVersioner()), "[" + kSammenhaeng + "]"); }},
        {149, "listBudgetKonteringerVersioner", std::nullopt, List("3,5"),
            [](TStub &S) {
                // The items are plain numbers, not records, and their order is checked. The extra
                // parentheses around QList<int>{3, 5} are needed: the preprocessor doesn't treat
                // braces as grouping, so without them the comma would split the macro's arguments.
                EXPECT_EQ(S.listBudgetKonteringerVersioner(), (QList<int>{3, 5}));
            }},
        {150, "listBudgetVersionNumre", std::nullopt, List(""),
            [](TStub &S) { EXPECT_TRUE(S.listBudgetVersionNumre().isEmpty()); }},
        {151, "listBudgetKonteringer", "[2]", List(kKontering),
            [](TStub &S) { EXPECT_EQ(Text(S.listBudgetKonteringer(2)), "[" + kKontering + "]"); }},
        {152, "listBudgetKontering", R"(["BK1"])", Value(kKontering),
            [](TStub &S) { EXPECT_EQ(Text(S.listBudgetKontering(QStringLiteral("BK1"))), kKontering); }},
        {153, "saveBudgetKontering", "[" + kKontering + "]", Value(kKontering2),
            [](TStub &S) {
                // A save returns the record as the server holds it afterwards. The answer carries
                // another record than the one sent, so returning the argument would not pass.
                EXPECT_EQ(Text(S.saveBudgetKontering(Make<BudgetKonteringState>(kKontering))), kKontering2);
            }},
        {154, "deleteBudgetKontering", R"(["BK1"])", "{}",
            [](TStub &S) { S.deleteBudgetKontering(QStringLiteral("BK1")); }},
        // The questions from the out parameter, then the two sides from the result.
        {155, "kopierBudgetVersion", "[" + kKopiVersion + "," + kKopiVersion2 + R"(,false,{"value":null}])",
            Outs({Items(kInvalid)}, Items(kKopiVersion + "," + kKopiVersion2)),
            [=](TStub &S) {
                // An answer can carry a result and out parameters at once: returnValue holds the
                // two copies and returnOutparameters the questions. Both have to be read from the
                // one answer.
                generel::InvalidStateStates spoergsmaal;
                EXPECT_EQ(Text(S.kopierBudgetVersion(
                              kopiVersion(kKopiVersion), kopiVersion(kKopiVersion2), false, spoergsmaal)),
                    "[" + kKopiVersion + "," + kKopiVersion2 + "]");
                EXPECT_EQ(Text(spoergsmaal), "[" + kInvalid + "]");
            }},
        {156, "kopierBudgetKontoSammenhaengVersioner",
            "[" + kKopiVersion + "," + kKopiVersion2 + R"(,true,{"value":null}])", Outs({Items("")}),
            [=](TStub &S) {
                // The same arguments in the same order as slot 155, but without a result: the
                // answer has only returnOutparameters, and the call must not ask for a
                // returnValue.
                generel::InvalidStateStates spoergsmaal;
                S.kopierBudgetKontoSammenhaengVersioner(
                    kopiVersion(kKopiVersion), kopiVersion(kKopiVersion2), true, spoergsmaal);
                EXPECT_TRUE(spoergsmaal.isEmpty());
            }},
        // Four placeholders, four archives whose bytes come as Base64.
        {157, "danKalkuledefinitionXML", R"([{"value":null},{"value":null},{"value":null},{"value":null}])",
            Outs({Record<TXMLByteArrayState>(1), Record<TXMLByteArrayState>(2), Record<TXMLByteArrayState>(3),
                Record<TXMLByteArrayState>(4)}),
            [](TStub &S) {
                // Each out parameter is a single record, so the answer gives the records bare,
                // without the [0,[...]] of a list. The four variables start as null and are filled
                // by position, first to last.
                XMLByteArrayState xml1, xml2, xml3, xml4;
                S.danKalkuledefinitionXML(xml1, xml2, xml3, xml4);
                EXPECT_EQ(Text(xml1), Record<TXMLByteArrayState>(1));
                EXPECT_EQ(Text(xml4), Record<TXMLByteArrayState>(4));
                // The byte array must be decoded when it is read. In Base64 the three bytes "abc"
                // are the four characters YWJj, so keeping the text as it came would fail this
                // comparison even though a text comparison of the whole record could still agree.
                EXPECT_EQ(xml2->xMLByteArray(), QByteArray("abc"));
            }},
        // The counter accounts go as an in-out list at [8], the two account records come back at [3] and [4].
        {158, "listMaanedsfordeling",
            "[10001,2110,0," + kKolonne
                + R"(,{"value":0},{"value":null},true,{"value":null},{"value":[]},0,0,false,false,{"value":null},)"
                + R"({"value":null},211000,1])",
            Outs({Items(kMaaned), Items(kSaldo), Items(kModKonto), kKonto, kKonto2}, kFordeling),
            [](TStub &S) {
                // Three directions meet in one call. Lines and balances are pure out at [5] and
                // [7], the counter accounts are in-out at [8], and the two accounts are single out
                // records at [13] and [14]. The answer numbers only the handed-out values, so the
                // places 5, 7, 8, 13 and 14 become 0 to 4 there. The distribution itself is the
                // result.
                BudgetMaanedsfordelingslinieStateArray linier;
                BudgetMaanedsfordelingSaldoStateArray saldi;
                BudgetMaanedsfordelingModKontoStateArray modKonti;
                kontoplan::KontoState konto, modKonto;
                EXPECT_EQ(Text(S.listMaanedsfordeling(10001, 2110, 0, Kolonne(), Modul(0), linier, true, saldi,
                              modKonti, 0, 0, false, false, konto, modKonto, 211000, 1)),
                    kFordeling);
                EXPECT_EQ(Text(linier), "[" + kMaaned + "]");
                EXPECT_EQ(Text(saldi), "[" + kSaldo + "]");
                EXPECT_EQ(Text(modKonti), "[" + kModKonto + "]");
                EXPECT_EQ(Text(konto), kKonto);
                EXPECT_EQ(Text(modKonto), kKonto2);
            }},
        {159, "saveMaanedsfordeling",
            "[10001,2110,0," + kKolonne + R"(,{"value":[)" + kMaaned + "]}," + kFordeling + R"(,true,{"value":[)"
                + kSaldo + R"(]},{"value":[]},6410,1,211000,1])",
            Outs({Items(kMaaned2), Items(""), Items(kModKonto)}, kFordeling2),
            [=](TStub &S) {
                // Covers three ways an in-out list can change in one call. One month line is
                // replaced by another, one balance gives way to none, and an empty list of counter
                // accounts gains one. The distribution between them is a plain input and comes
                // back as the result, as another record.
                BudgetMaanedsfordelingslinieStateArray linier{Make<BudgetMaanedsfordelingslinieState>(kMaaned)};
                BudgetMaanedsfordelingSaldoStateArray saldi{Make<BudgetMaanedsfordelingSaldoState>(kSaldo)};
                BudgetMaanedsfordelingModKontoStateArray modKonti;
                EXPECT_EQ(Text(S.saveMaanedsfordeling(10001, 2110, 0, Kolonne(), linier, fordeling(), true, saldi,
                              modKonti, 6410, 1, 211000, 1)),
                    kFordeling2);
                EXPECT_EQ(Text(linier), "[" + kMaaned2 + "]");
                EXPECT_TRUE(saldi.isEmpty());
                EXPECT_EQ(Text(modKonti), "[" + kModKonto + "]");
            }},
        // The server's form of the doubles: 1E-5, 1E15, -1E125.
        {160, "fordelMaanedsfordeling",
            R"([{"value":0},2,{"value":2},1E-5,1E15,-1E125,{"value":[)" + kMaaned + "]}," + kFordeling
                + R"(,true,{"value":[]}])",
            Outs({Items(kMaaned2), Items(kSaldo)}, kFordeling2),
            [=](TStub &S) {
                // The text of a double is the server's: a capital E, no plus sign, no padding zero
                // and no needless decimals. 0.00001 goes as 1E-5, where printf's %g would give
                // 1e-05. The plain 2 at [1] is a number of its own, while ERSTAT at [2] happens to
                // have the value 2 and goes as {"value":2}, so the two can't be mistaken for each
                // other.
                BudgetMaanedsfordelingslinieStateArray linier{Make<BudgetMaanedsfordelingslinieState>(kMaaned)};
                BudgetMaanedsfordelingSaldoStateArray saldi;
                EXPECT_EQ(Text(S.fordelMaanedsfordeling(PosteringsType::OMS, 2, FordelingsMetode::ERSTAT, 0.00001, 1e15,
                              -1e125, linier, fordeling(), true, saldi)),
                    kFordeling2);
                EXPECT_EQ(Text(linier), "[" + kMaaned2 + "]");
                EXPECT_EQ(Text(saldi), "[" + kSaldo + "]");
            }},
        {161, "opdaterMaanedsfordeling",
            R"([{"value":[)" + kMaaned + "]}," + kFordeling + R"(,false,{"value":[]},{"value":[)" + kModKonto
                + "]},6410,1]",
            Outs({Items(kMaaned), Items(kSaldo), Items(kModKonto)}, kFordeling),
            [=](TStub &S) {
                // All three lists are in-out: lines and counter accounts go filled, the balances
                // go as {"value":[]}. An empty in-out list must not be sent as null, which is the
                // form of a pure out parameter.
                BudgetMaanedsfordelingslinieStateArray linier{Make<BudgetMaanedsfordelingslinieState>(kMaaned)};
                BudgetMaanedsfordelingSaldoStateArray saldi;
                BudgetMaanedsfordelingModKontoStateArray modKonti{Make<BudgetMaanedsfordelingModKontoState>(kModKonto)};
                EXPECT_EQ(
                    Text(S.opdaterMaanedsfordeling(linier, fordeling(), false, saldi, modKonti, 6410, 1)), kFordeling);
                EXPECT_EQ(Text(saldi), "[" + kSaldo + "]");
            }},
        {162, "fordelModkonti", "[" + kModKonto + R"(,{"value":[]},{"value":[]}])",
            Outs({Items(kMaaned), Items(kSaldo)}),
            [](TStub &S) {
                // The counter account is a plain input record, and both lists go out empty and
                // come back with one item each. The operation has no result, so the lists are the
                // only thing it gives back.
                BudgetMaanedsfordelingslinieStateArray linier;
                BudgetMaanedsfordelingSaldoStateArray saldi;
                S.fordelModkonti(Make<BudgetMaanedsfordelingModKontoState>(kModKonto), linier, saldi);
                EXPECT_EQ(Text(linier), "[" + kMaaned + "]");
                EXPECT_EQ(Text(saldi), "[" + kSaldo + "]");
            }},
        {163, "saveMaanedsfordelingSaldo", "[10001,2110,0,2," + kKolonne + "," + kSaldo + ",1]", "{}",
            [](TStub &S) {
                // The record is input only and nothing is handed out, so the row is about the
                // order of the seven arguments: four numbers, the column, the balance and a last
                // number.
                S.saveMaanedsfordelingSaldo(
                    10001, 2110, 0, 2, Kolonne(), Make<BudgetMaanedsfordelingSaldoState>(kSaldo), 1);
            }},
        // The balance's corrections: "saldo", true and the closing part.
        {164, "deleteMaanedsfordelingsKorrektion", "[10001,2110,0," + kKolonne + R"(,"saldo",true,{"value":1},0,0])",
            "{}",
            [](TStub &S) {
                S.deleteMaanedsfordelingsKorrektion(
                    10001, 2110, 0, Kolonne(), QStringLiteral("saldo"), true, PosteringsType::STA, 0, 0);
            }},
        {165, "deleteMaanedsfordelingStatus", "[10001,2110,0," + kKolonne + "]", "{}",
            [](TStub &S) { S.deleteMaanedsfordelingStatus(10001, 2110, 0, Kolonne()); }},
    };
}

// Printing and printout orders, the transfer to the specialist modules, the operating credit and the
// calculations waiting for import.
std::vector<TCase> UdskriftCases()
{
    const auto bestil = [] { return Make<UdskriftsBestilState>(kBestil); };
    return {
        // The lines as a plain array; the document's size beyond 32 bits.
        {166, "udskrivBudgetUdskrift", "[" + kUdskriftsParam + "," + kBestil + ",[" + kValg + "]]", Value(kUdskrift),
            [=](TStub &S) {
                // The printout lines are an input list and go as a bare array at [2]. The size is
                // checked as a number besides the text, so the getter itself has to return the
                // full 3000000000.
                const udskrifter::DialogueUdskriftState udskrift = S.udskrivBudgetUdskrift(
                    Make<UdskriftsParamState>(kUdskriftsParam), bestil(), {Make<UdskriftsBestilValgState>(kValg)});
                EXPECT_EQ(Text(udskrift), kUdskrift);
                EXPECT_EQ(udskrift->kiloBytes(), 3000000000LL);
            }},
        {167, "overfoerXMLTilFaggrene", "[" + kSoaParam + "]", "{}",
            [](TStub &S) { S.overfoerXMLTilFaggrene(Make<BudgetSOAParamState>(kSoaParam)); }},
        {168, "listDriftskreditForAktiveOpgaver", "[10001,1]", List(kDriftskredit),
            [](TStub &S) { EXPECT_EQ(Text(S.listDriftskreditForAktiveOpgaver(10001, 1)), "[" + kDriftskredit + "]"); }},
        {169, "listDriftskreditForAktivKontrolOpgave", "[10001]", List(kDriftskredit),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listDriftskreditForAktivKontrolOpgave(10001)), "[" + kDriftskredit + "]");
            }},
        {170, "saveUdskriftsBestil", "[10001," + kBestil + R"(,{"value":[]},{"value":null},)" + kKolonne + "]",
            Outs({Items(kValg), Items("")}, kBestil2),
            [=](TStub &S) {
                // The chosen lines are in-out and go as {"value":[]}, the errors are pure out and
                // go as {"value":null}, and the column follows both. The result is one record,
                // another than the one sent.
                UdskriftsBestilValgStateArray valg;
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.saveUdskriftsBestil(10001, bestil(), valg, fejl, Kolonne())), kBestil2);
                EXPECT_EQ(Text(valg), "[" + kValg + "]");
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {171, "listUdskriftsBestil", R"([10001,700,1,{"value":null},{"value":null},{"value":null}])",
            Outs({Items(kValg), Items(kKolonne), Items(kInvalid)}, Items(kBestil)),
            [](TStub &S) {
                // Here the chosen lines are pure out and go as {"value":null}, though slot 170
                // sends the same type as an in-out list. Direction belongs to the operation's
                // parameter, not to the type, so it can't be copied from one operation to the
                // next.
                UdskriftsBestilValgStateArray valg;
                KolonneOpstillingStateArray kolonner;
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.listUdskriftsBestil(10001, 700, 1, valg, kolonner, fejl)), "[" + kBestil + "]");
                EXPECT_EQ(Text(valg), "[" + kValg + "]");
                EXPECT_EQ(Text(kolonner), "[" + kKolonne + "]");
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {172, "deleteUdskriftsBestil", R"(["U1","2"])", "{}",
            [](TStub &S) { S.deleteUdskriftsBestil(QStringLiteral("U1"), QStringLiteral("2")); }},
        // The master data as one object, the deliveries as a list.
        {173, "hentEjendomsKalkulerTilIndlaesning", R"([10001,7,"O1",{"value":null},{"value":null}])",
            Outs({kStamdata, Items(kFagmodul)}),
            [](TStub &S) {
                // stamdata starts as a null pointer and is filled from a bare record, while
                // fagmoduler needs the [0,[...]] form. Wrapping the first in Items or leaving it
                // off the second would make the answer unreadable.
                IndlaesKalkuleEjendomStamdataState stamdata;
                SOAFagmodulStateArray fagmoduler;
                S.hentEjendomsKalkulerTilIndlaesning(10001, 7, QStringLiteral("O1"), stamdata, fagmoduler);
                EXPECT_EQ(Text(stamdata), kStamdata);
                EXPECT_EQ(Text(fagmoduler), "[" + kFagmodul + "]");
            }},
    };
}

// The asset register, name accounts, the import of property calculations, remarks and recalculation.
std::vector<TCase> AfskrivningCases()
{
    const auto afsLinie = [] { return Make<AfskrivningSpecifikationLinieState>(kAfsLinie); };
    return {
        {174, "listAfskrivningSpecifikation",
            "[10001," + kKolonne
                + R"(,6410,1,1,{"value":0},{"value":null},{"value":null},{"value":null},{"value":null}])",
            Outs({kAfsLinie, kAfsLinie2, kAfsVariable, Items("")}, Items(kAfsLinie + "," + kAfsLinie2)),
            [](TStub &S) {
                // The out parameters mix kinds: three single records and then a list. The two
                // lines also come back in the result, so they are checked twice, as separate
                // records and as a list in the same order.
                AfskrivningSpecifikationLinieState linie1, linie2;
                AfskrivningVariableState variable;
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.listAfskrivningSpecifikation(
                              10001, Kolonne(), 6410, 1, 1, Modul(0), linie1, linie2, variable, fejl)),
                    "[" + kAfsLinie + "," + kAfsLinie2 + "]");
                EXPECT_EQ(Text(linie1), kAfsLinie);
                EXPECT_EQ(Text(linie2), kAfsLinie2);
                EXPECT_EQ(Text(variable), kAfsVariable);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // The warnings before the flag and the variables.
        {175, "saveAfskrivningVariable",
            "[10001," + kKolonne + R"(,6410,1,1,{"value":null},false,)" + kAfsVariable + "]", Outs({Items(kInvalid)}),
            [](TStub &S) {
                generel::InvalidStateStates advarsler;
                S.saveAfskrivningVariable(
                    10001, Kolonne(), 6410, 1, 1, advarsler, false, Make<AfskrivningVariableState>(kAfsVariable));
                EXPECT_EQ(Text(advarsler), "[" + kInvalid + "]");
            }},
        {176, "beregnSolgtAndel", "[10001," + kKolonne + ",6410,1,1]", "{}",
            [](TStub &S) { S.beregnSolgtAndel(10001, Kolonne(), 6410, 1, 1); }},
        {177, "sletKorrektioner", "[1,2,3,4,5,6,7]", "{}", [](TStub &S) { S.sletKorrektioner(1, 2, 3, 4, 5, 6, 7); }},
        {178, "saveAfskrivningSpecifikation",
            "[10001," + kKolonne + ",6410,1,1," + kAfsLinie + R"(,{"value":null},true])", Outs({Items("")}),
            [=](TStub &S) {
                // In this save the line comes before the warnings and the flag, whereas slot 175
                // puts its record last, after both. The two requests otherwise begin alike with
                // system number, column and three numbers.
                generel::InvalidStateStates advarsler;
                S.saveAfskrivningSpecifikation(10001, Kolonne(), 6410, 1, 1, afsLinie(), advarsler, true);
                EXPECT_TRUE(advarsler.isEmpty());
            }},
        {179, "saveAfskrivningSpecifikationer",
            "[10001," + kKolonne + ",6410,1,1,[" + kAfsLinie + "," + kAfsLinie2 + R"(],{"value":null},false])",
            Outs({Items(kInvalid)}),
            [=](TStub &S) {
                // The lines are a plain input list, so they go as a bare array in the order given.
                // Apart from that array the arguments match slot 178.
                generel::InvalidStateStates advarsler;
                S.saveAfskrivningSpecifikationer(10001, Kolonne(), 6410, 1, 1,
                    {afsLinie(), Make<AfskrivningSpecifikationLinieState>(kAfsLinie2)}, advarsler, false);
                EXPECT_EQ(Text(advarsler), "[" + kInvalid + "]");
            }},
        {180, "sletKorrektionPrimo", "[10001," + kKolonne + "," + kAfsLinie + ",6410,1,1]", "{}",
            [=](TStub &S) { S.sletKorrektionPrimo(10001, Kolonne(), afsLinie(), 6410, 1, 1); }},
        // A sub-account 0 goes as 0.
        {181, "sletKorrektionEfterpostering", "[10001," + kKolonne + "," + kAfsLinie + ",6410,0,1]", "{}",
            [=](TStub &S) { S.sletKorrektionEfterpostering(10001, Kolonne(), afsLinie(), 6410, 0, 1); }},
        {182, "sletStoppedeFelter", "[10001," + kKolonne + ",6410,1,false,false,true,false,false,false,1]", "{}",
            [](TStub &S) {
                // The one true stands third among six flags, which fixes that flag's place:
                // shifting the flags by one would move it and fail the request.
                S.sletStoppedeFelter(10001, Kolonne(), 6410, 1, false, false, true, false, false, false, 1);
            }},
        // The line after the account.
        {183, "sletKorrektionSolgtAndelOgScrapVardiMaaned", "[10001," + kKolonne + ",6410,1," + kAfsLinie + ",1]", "{}",
            [=](TStub &S) { S.sletKorrektionSolgtAndelOgScrapVardiMaaned(10001, Kolonne(), 6410, 1, afsLinie(), 1); }},
        {184, "listKonteringIntervaller", "[10001,2110,0,1]", List(kKontonummer),
            [](TStub &S) { EXPECT_EQ(Text(S.listKonteringIntervaller(10001, 2110, 0, 1)), "[" + kKontonummer + "]"); }},
        // The errors' placeholder between the deliveries and the version.
        {185, "importerEjendomsKalkuler", R"([10001,1,"O1",[)" + kFagmodul + R"(],{"value":null},1])",
            Outs({Items("")}, Items(kFagmodul2)),
            [](TStub &S) {
                // The result is a list of deliveries, another record than the one sent, and the
                // errors are an out parameter at [4]. An empty error list goes with a filled
                // result here, so both parts of the answer must be read.
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.importerEjendomsKalkuler(
                              10001, 1, QStringLiteral("O1"), {Make<SOAFagmodulState>(kFagmodul)}, fejl, 1)),
                    "[" + kFagmodul2 + "]");
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {186, "sletEjendomsKalkuleBundter", R"([10001,"O1",[)" + kBundt + "]]", "{}",
            [](TStub &S) {
                S.sletEjendomsKalkuleBundter(10001, QStringLiteral("O1"), {Make<SOAKalkuleBundtState>(kBundt)});
            }},
        {187, "listBudgetBemBinaerDialogue", R"([10001,700,"O1","KO1",61,0,0,"/tmp/Dialogue/bemerkning.xml",true])",
            Value(kBemDialogue),
            [](TStub &S) {
                EXPECT_EQ(Text(S.listBudgetBemBinaerDialogue(10001, 700, QStringLiteral("O1"), QStringLiteral("KO1"),
                              61, 0, 0, QStringLiteral("/tmp/Dialogue/bemerkning.xml"), true)),
                    kBemDialogue);
            }},
        {188, "sletBudgetBemerkning", R"([10001,730,"","",10,0,0,{"value":null}])", Outs({Items(kInvalid)}),
            [](TStub &S) {
                // Both {} arguments are null QStrings, and they still go as "" and not as JSON
                // null. Slot 216 relies on the same rule for its fourth argument.
                generel::InvalidStateStates fejl;
                S.sletBudgetBemerkning(10001, 730, {}, {}, 10, 0, 0, fejl);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        // "Beregn" from the budget screen showing used lines internally.
        {189, "genberegnRuderMedSupplerende", "[10001,1,true,false,false,true,true]", "{}",
            [](TStub &S) { S.genberegnRuderMedSupplerende(10001, 1, true, false, false, true, true); }},
        {190, "genberegnKontrolRuderMedSupplerende", "[10001,1,true,false]", "{}",
            [](TStub &S) { S.genberegnKontrolRuderMedSupplerende(10001, 1, true, false); }},
        {191, "genberegnRaabalanceRuderMedSupplerende", "[10001,1,false,true,false,true]", "{}",
            [](TStub &S) { S.genberegnRaabalanceRuderMedSupplerende(10001, 1, false, true, false, true); }},
    };
}

// Accounts into budget tasks, follow-up tasks, copies to another property, copy and insert of lines,
// automatic calculation, opening balances and remarks.
std::vector<TCase> KopiCases()
{
    // The text doubles as the expected request of slot 201, so its members stand in the order the
    // record writes them, and the names are kept letter for letter: systemNummer has a capital N,
    // tilSystemnummer has not. The two raw strings are joined by the compiler, so no comma or
    // blank may be lost at the seam.
    const std::string ordre = R"({"id":"BK7","systemNummer":10001,"tilSystemnummer":10002,"budgetOpgaveIds":[],)"
                              R"("ajourDato":20260105,"ajourIni":"KN","ajourKlok":500})";
    // Assigning to a member that is already there keeps its place in the object. The text with two
    // ids therefore has the same member order as ordre, and slot 203 can compare it with the
    // record's own text.
    const std::string ordreMedOpgaver = Changed(ordre, "budgetOpgaveIds", R"(["O1","O2"])");
    const auto kopiListe = [] { return KopiOgIndsaetStateArray{Make<KopiOgIndsaetState>(kKopiIndsaet)}; };
    // The rows with a yes or no result cover several answer forms. true and the string "true" both
    // read as true (slots 198 and 206), and an answer without returnValue reads as false (slots
    // 199 and 205). A null is another matter and fails, as the failure test below shows. Slot 212
    // returns nothing and must pass over the returnValue it is sent.
    return {
        {192, "listRegnskabOpgaver", R"([10001,{"value":6}])", List(kRegnskabOpgave),
            [](TStub &S) {
                // The task type goes wrapped, here as {"value":6}, while the system number before
                // it is a bare number.
                EXPECT_EQ(
                    Text(S.listRegnskabOpgaver(10001, OpgaveType::AARSRAPPORTOPGAVE)), "[" + kRegnskabOpgave + "]");
            }},
        {193, "kopierRegistreringTilBudgetopgave",
            R"([10001,1,0,20260101,20261231,20250101,20251231,{"value":null},{"value":null},{"value":null},false,1])",
            Outs({Items(""), Items(kInvalid), Items(Record<generel::TInvalidStateState>(2))}),
            [](TStub &S) {
                // Three lists of one type are told apart by three different contents: no error,
                // record 1 as the warning and record 2 as the question. Any swap among them fails
                // a check. The dates are plain numbers of the form yyyymmdd, with the 2026 pair
                // before the 2025 pair.
                generel::InvalidStateStates fejl, advarsler, spoergsmaal;
                S.kopierRegistreringTilBudgetopgave(
                    10001, 1, 0, 20260101, 20261231, 20250101, 20251231, fejl, advarsler, spoergsmaal, false, 1);
                EXPECT_TRUE(fejl.isEmpty());
                EXPECT_EQ(Text(advarsler), "[" + kInvalid + "]");
                EXPECT_EQ(Text(spoergsmaal), "[" + Record<generel::TInvalidStateState>(2) + "]");
            }},
        {194, "kopierStatusUltimoTilBudgetopgave",
            R"([10001,1,0,20251231,20260101,true,[],{"value":null},{"value":null},1])", Outs({Items(""), Items("")}),
            [](TStub &S) {
                // The empty input list goes as [] right after the flag, and the two placeholders
                // and a last number follow. Slot 195 sends the same arguments with a line in that
                // array.
                generel::InvalidStateStates fejl, advarsler;
                S.kopierStatusUltimoTilBudgetopgave(10001, 1, 0, 20251231, 20260101, true, {}, fejl, advarsler, 1);
            }},
        {195, "kopierForventetStatusUltimoTilBudgetopgave",
            "[10001,1,0,20251231,20260101,false,[" + kBalanceLinie + R"(],{"value":null},{"value":null},1])",
            Outs({Items(kInvalid), Items("")}),
            [](TStub &S) {
                generel::InvalidStateStates fejl, advarsler;
                S.kopierForventetStatusUltimoTilBudgetopgave(10001, 1, 0, 20251231, 20260101, false,
                    {Make<BalanceLinieState>(kBalanceLinie)}, fejl, advarsler, 1);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {196, "markerKontoAnvendtHvisIndenforBudgetdefinition", R"([10001,"RB",1,211000])", "{}",
            [](TStub &S) { S.markerKontoAnvendtHvisIndenforBudgetdefinition(10001, QStringLiteral("RB"), 1, 211000); }},
        {197, "danBudgetOpgaverSomFindesIRegnskabet", R"([10001,false,{"value":null}])", Outs({Items(kInvalid)}),
            [](TStub &S) {
                generel::InvalidStateStates advarsler;
                S.danBudgetOpgaverSomFindesIRegnskabet(10001, false, advarsler);
                EXPECT_EQ(Text(advarsler), "[" + kInvalid + "]");
            }},
        {198, "visBudgetKontrolForventet", "[10001]", Value("true"),
            [](TStub &S) { EXPECT_TRUE(S.visBudgetKontrolForventet(10001)); }},
        // A missing answer reads as false.
        {199, "visBudgetKontrolRealiseret", "[10001]", "{}",
            [](TStub &S) { EXPECT_FALSE(S.visBudgetKontrolRealiseret(10001)); }},
        {200, "listBudgetKopiOpgaver", R"([10002,{"value":null},{"value":null},{"value":null}])",
            Outs({Items(kOpgave), Items(""), Items("")}),
            [](TStub &S) {
                // Three out lists of one type again. Only the first is filled, so the tasks must
                // land in opgaver and not in one of its neighbours.
                BudgetOpgaveStateArray opgaver, opgaver2, opgaver3;
                S.listBudgetKopiOpgaver(10002, opgaver, opgaver2, opgaver3);
                EXPECT_EQ(Text(opgaver), "[" + kOpgave + "]");
                EXPECT_TRUE(opgaver2.isEmpty());
            }},
        // No task ids go as an empty array; five minutes past midnight as 500.
        {201, "saveBudgetKopiTilAndenEjendom", "[" + ordre + "]", "{}",
            [=](TStub &S) {
                // The task ids are left unset on purpose of the case: the expected request still
                // contains "budgetOpgaveIds":[], so a member that was never set must be written
                // and not left out. The pointer is const but the record behind it is not, so the
                // setters work.
                const BudgetKopiTilAndenEjendomState kopi = std::make_shared<TBudgetKopiTilAndenEjendomState>();
                kopi->setId(QStringLiteral("BK7"));
                kopi->setSystemNummer(10001);
                kopi->setTilSystemnummer(10002);
                kopi->setAjourDato(20260105);
                kopi->setAjourIni(QStringLiteral("KN"));
                // The time is a number in the form hhmmss, so 00:05:00 loses its leading zeros and
                // becomes 500.
                kopi->setAjourKlok(500);
                S.saveBudgetKopiTilAndenEjendom(kopi);
            }},
        {202, "deleteBudgetKopiTilAndenEjendom", "[10002]", "{}",
            [](TStub &S) { S.deleteBudgetKopiTilAndenEjendom(10002); }},
        {203, "hentBudgetKopiOpgave", "[10002]", Value(ordreMedOpgaver),
            [=](TStub &S) {
                // The record is checked both as text and through its getter. The comparison of
                // lists also fixes the order of the ids, O1 before O2.
                const BudgetKopiTilAndenEjendomState kopi = S.hentBudgetKopiOpgave(10002);
                EXPECT_EQ(Text(kopi), ordreMedOpgaver);
                EXPECT_EQ(kopi->budgetOpgaveIds(), (QStringList{QStringLiteral("O1"), QStringLiteral("O2")}));
            }},
        // No copy waits: an order without keys is empty.
        {203, "hentBudgetKopiOpgave", "[10002]", Value("{}"),
            [](TStub &S) {
                // The answer {} still gives a record, not a null pointer, and its members take
                // their empty values. Code that wants to know whether a copy waits has to look at
                // the id, or ask with slot 204, and not test the pointer.
                const BudgetKopiTilAndenEjendomState kopi = S.hentBudgetKopiOpgave(10002);
                EXPECT_TRUE(kopi->id().isEmpty());
                EXPECT_TRUE(kopi->budgetOpgaveIds().isEmpty());
            }},
        {204, "findesBudgetKopiOpgave", "[10002]", Value("true"),
            [](TStub &S) { EXPECT_TRUE(S.findesBudgetKopiOpgave(10002)); }},
        {205, "findesBudgetOpgaver", "[10002]", "{}", [](TStub &S) { EXPECT_FALSE(S.findesBudgetOpgaver(10002)); }},
        {206, "findesEjendomsKalkulePaaBudgetopgave", "[10001,1,20260101,20261231]", Value(R"("true")"),
            [](TStub &S) { EXPECT_TRUE(S.findesEjendomsKalkulePaaBudgetopgave(10001, 1, 20260101, 20261231)); }},
        {207, "kopierOgIndsaetResultatBudget",
            "[10001,1,[" + kKopiIndsaet + R"(],{"value":null},{"value":null},false,"BRUG_CONFIG",false])",
            Outs({Items(""), Items(kInvalid)}),
            [=](TStub &S) {
                // The copied lines are a plain input array, and both message lists follow it. The
                // warning is filled and the errors are not; slot 209, with the same shape, has it
                // the other way round.
                generel::InvalidStateStates fejl, advarsler;
                S.kopierOgIndsaetResultatBudget(10001, 1, kopiListe(), fejl, advarsler, false, kConfig, false);
                EXPECT_TRUE(fejl.isEmpty());
                EXPECT_EQ(Text(advarsler), "[" + kInvalid + "]");
            }},
        {208, "kopierUdvalgtUltimoTilPrimo", R"([10001,1,[],{"value":null},{"value":null},true,"BRUG_CONFIG"])",
            Outs({Items(""), Items("")}),
            [](TStub &S) {
                // Without the last flag that slots 207 and 209 have, the request ends with the
                // set-up text. The empty list of lines goes as [].
                generel::InvalidStateStates fejl, advarsler;
                S.kopierUdvalgtUltimoTilPrimo(10001, 1, {}, fejl, advarsler, true, kConfig);
            }},
        {209, "kopierOgIndsaetFinansieringBudget",
            "[10001,1,[" + kKopiIndsaet + R"(],{"value":null},{"value":null},true,"BRUG_CONFIG",true])",
            Outs({Items(kInvalid), Items("")}),
            [=](TStub &S) {
                generel::InvalidStateStates fejl, advarsler;
                S.kopierOgIndsaetFinansieringBudget(10001, 1, kopiListe(), fejl, advarsler, true, kConfig, true);
                EXPECT_EQ(Text(fejl), "[" + kInvalid + "]");
            }},
        {210, "kopierOgIndsaetKontokoblingerMasterKontoVis",
            R"([10001,10001,1,0,20260101,20261231,2110,0,2,0,20270101,20271231,2110,1,false,{"value":null},1])",
            Outs({Items(kInvalid)}),
            [](TStub &S) {
                // Of the seventeen arguments only one is handed out, the warnings at [15], with
                // one more number after it. Many neighbours are plain integers that the compiler
                // would let change places, so the argument text is the only thing holding their
                // order.
                generel::InvalidStateStates advarsler;
                S.kopierOgIndsaetKontokoblingerMasterKontoVis(10001, 10001, 1, 0, 20260101, 20261231, 2110, 0, 2, 0,
                    20270101, 20271231, 2110, 1, false, advarsler, 1);
                EXPECT_EQ(Text(advarsler), "[" + kInvalid + "]");
            }},
        {211, "aktiverAutomatiskBeregning", R"([10001,1,{"value":2},{"value":null},false,true,false,true])",
            Outs({Items("")}),
            [](TStub &S) {
                // The module goes wrapped as {"value":2} and the errors follow it. The four flags
                // alternate, so swapping any two neighbours among them changes the request.
                generel::InvalidStateStates fejl;
                S.aktiverAutomatiskBeregning(10001, 1, Modul(2), fejl, false, true, false, true);
            }},
        {212, "inaktiverAutomatiskBeregning", "[7]", R"({"returnValue":"ignored"})",
            [](TStub &S) { S.inaktiverAutomatiskBeregning(7); }},
        {213, "isAutomatiskBeregningAktiveret", "[10001]", Value("true"),
            [](TStub &S) { EXPECT_TRUE(S.isAutomatiskBeregningAktiveret(10001)); }},
        {214, "setPrimoFraRealiseret", "[10001,0,20260101,20260630]", "{}",
            [](TStub &S) { S.setPrimoFraRealiseret(10001, 0, 20260101, 20260630); }},
        {215, "setPrimoFraUltimoRegnskab", "[10001,2,20260101,20261231]", "{}",
            [](TStub &S) { S.setPrimoFraUltimoRegnskab(10001, 2, 20260101, 20261231); }},
        {216, "hentBudgetBemerkning", R"([10001,710,"O1","",20,0,0])", Value(kBemerkning),
            [](TStub &S) {
                EXPECT_EQ(Text(S.hentBudgetBemerkning(10001, 710, QStringLiteral("O1"), {}, 20, 0, 0)), kBemerkning);
            }},
        {217, "saveBudgetBemerkning", "[" + kBemerkning + "]", "{}",
            [](TStub &S) { S.saveBudgetBemerkning(Make<BudgetBemerkningState>(kBemerkning)); }},
    };
}

} // namespace BudgetStubSavesAndToolsTest

namespace budgetstub {

// The one table of slots 119-217, in slot order.
std::vector<TCase> SavesAndToolsCases()
{
    using namespace BudgetStubSavesAndToolsTest;
    // The 99 slots give 103 rows, because 120, 135, 139 and 203 have two each. A row's slot can
    // therefore not be worked out from its index; a reader has to take it from the row itself.
    std::vector<TCase> cases;
    // The elements of a braced list are const, so part is taken by value: a reference would be
    // const and the move iterators would quietly copy the rows. The order of the five calls gives
    // slot order, with 119-139, 140-165, 166-173, 174-191 and 192-217, so a new part has to be put
    // in at its place.
    for (std::vector<TCase> part : {LinieCases(), FordelingCases(), UdskriftCases(), AfskrivningCases(), KopiCases()})
        cases.insert(cases.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    return cases;
}

} // namespace budgetstub

namespace BudgetStubSavesAndToolsTest {

// The fixture name is an alias for TBudgetStubTest. The alias gives the tests here a suite name of
// their own while they use the same fixture class as the other budget stub tests that are built on
// it.
TEST_F(BudgetStubSavesAndToolsTest, EveryOperation)
{
    // The same table that the coverage check reads is run here, so a row added to it is both
    // counted and carried out.
    Run(budgetstub::SavesAndToolsCases());
}

// Bad answers fail their call, naming the operation and the member; what the caller passed in or had stays.
TEST_F(BudgetStubSavesAndToolsTest, AnswersThatCannotBeReadFailTheirCall)
{
    // These rows hold a description, an answer and a call, but no slot and no expected arguments:
    // they are about reading. ExpectFailure puts "BudgetFacade." in front, so a message here
    // starts with the operation, then the parameter or returnValue, with index and member, and
    // last the reason.
    const std::vector<TRead> cases = {
        {"a quantity/price line without its kind of value",
            Outs({Items(Changed(kMaengdePris, "linievalueType")), Items("")}),
            [](TStub &S) {
                // Changed without a value removes the member. The failure names
                // linier[0].linievalueType, that is, the first item of the first out parameter,
                // and although the second list in the answer is readable, the call as a whole
                // fails.
                MaengdePrisLinieStateArray linier;
                generel::InvalidStateStates fejl;
                ExpectFailure(
                    [&] {
                        S.listMaengdePrisVirkning(
                            10001, 1, QStringLiteral("L7"), linier, fejl, true, false, true, kConfig);
                    },
                    "listMaengdePrisVirkning linier[0].linievalueType: The enumeration VaerdiType is missing");
                EXPECT_TRUE(linier.isEmpty());
            }},
        {"a product list as an empty array", Value("[]"),
            [](TStub &S) {
                // A list must come as [0,[...]], so the reader looks for the items at index 1. The
                // array [] has no index 1, hence the (1) in the message. A product list without
                // products would be [0,[]], the form slot 150 is answered with.
                ExpectFailure([&] { S.listProdukter(); }, "listProdukter returnValue: List index out of bounds (1)");
            }},
        {"a null answer to whether automatic calculation is on", Value("null"),
            [](TStub &S) {
                // A null result is refused, while a missing one reads as false in slots 199 and
                // 205. The two must be kept apart when the reading of booleans is changed.
                ExpectFailure([&] { S.isAutomatiskBeregningAktiveret(10001); },
                    "isAutomatiskBeregningAktiveret returnValue: JSON null cannot be read as boolean");
            }},
        {"a follow-up line with a null flag",
            Outs({Items(Changed(kKontrolLinie, "fed", "null")), Items(""), Items("")}),
            [](TStub &S) {
                // The same difference inside a record: fed as null fails, while fed left out reads
                // as false in LenientReadings below.
                ResultatKontrolLinieStateArray linier;
                generel::InvalidStateStates fejl, spoergsmaal;
                ExpectFailure(
                    [&] {
                        S.saveResultatKontrolLinie(10001, 1, Make<ResultatKontrolLinieState>(kKontrolLinie), linier,
                            fejl, false, false, false, false, spoergsmaal);
                    },
                    "saveResultatKontrolLinie linier[0].fed: JSON null cannot be read as boolean");
                EXPECT_TRUE(linier.isEmpty());
            }},
        {"an error without its kind", Outs({Items(Changed(kInvalid, "errorOfType"))}),
            [](TStub &S) {
                // Unlike a flag, an enumeration has no value to fall back on when its member is
                // missing, so the answer fails. fejl must still be empty afterwards, without a
                // half-read error in it.
                generel::InvalidStateStates fejl;
                ExpectFailure([&] { S.kopierBalanceUltimoTilPrimo(10001, 1, Kolonne(), fejl); },
                    "kopierBalanceUltimoTilPrimo fejl[0].errorOfType: The enumeration ErrorType is missing");
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // The budget screen's saved lines need their business/private character, as its lists do.
        {"a saved result line with an empty character",
            Outs({Items(Changed(kResultatLinie, "kodeVirkprivat", R"("")")), Items(""), Items("")}),
            [](TStub &S) {
                ResultatBudgetLinieStateArray linier;
                generel::InvalidStateStates fejl, spoergsmaal;
                ExpectFailure(
                    [&] {
                        S.saveResultatBudgetLinie(10001, 1, Make<ResultatBudgetLinieState>(kResultatLinie), linier,
                            fejl, false, false, false, false, kConfig, false, spoergsmaal);
                    },
                    "saveResultatBudgetLinie linier[0].kodeVirkprivat: The character is empty");
            }},
        // The questions fail after the lines were read: the lines sent stay, nothing else is handed out.
        {"a reconciliation whose questions are no list",
            Outs({Items(kResultatLinie2), Items(kResultatLinie), Items(kInvalid), "17"}),
            [](TStub &S) {
                ResultatBudgetLinieStateArray linier{Make<ResultatBudgetLinieState>(kResultatLinie)};
                ResultatBudgetLinieStateArray sumLinier;
                generel::InvalidStateStates fejl, spoergsmaal;
                // Any exception will do here, since the row is about the state left behind and not
                // the message.
                EXPECT_ANY_THROW(S.saveAfstemInternLinie(10001, 1, Dialog(0), linier, sumLinier, 0, false,
                    Make<ResultatBudgetLinieState>(kResultatLinie), fejl, false, spoergsmaal));
                EXPECT_EQ(Text(linier), "[" + kResultatLinie + "]");
                EXPECT_TRUE(sumLinier.isEmpty());
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {"a monthly distribution whose counter account record is no object",
            Outs({Items(kMaaned), Items(kSaldo), Items(kModKonto), kKonto, R"("x")"}, kFordeling),
            [](TStub &S) {
                // The failure lies in the fifth value, after four that can be read. modKonti is
                // in-out and must keep the item it was sent with, and konto must stay null
                // although its own record at [3] was good.
                BudgetMaanedsfordelingslinieStateArray linier;
                BudgetMaanedsfordelingSaldoStateArray saldi;
                BudgetMaanedsfordelingModKontoStateArray modKonti{Make<BudgetMaanedsfordelingModKontoState>(kModKonto)};
                kontoplan::KontoState konto, modKonto;
                EXPECT_ANY_THROW(S.listMaanedsfordeling(10001, 2110, 0, Kolonne(), Modul(0), linier, true, saldi,
                    modKonti, 0, 0, false, false, konto, modKonto, 0, 1));
                EXPECT_TRUE(linier.isEmpty());
                EXPECT_TRUE(saldi.isEmpty());
                EXPECT_EQ(Text(modKonti), "[" + kModKonto + "]");
                EXPECT_FALSE(konto);
            }},
        {"a copy of registrations without its questions", Outs({Items(""), Items(kInvalid)}),
            [](TStub &S) {
                // The answer has two values where the operation hands out three. The missing third
                // fails the call, and the warning that was present at [1] must not reach the
                // caller.
                generel::InvalidStateStates fejl, advarsler, spoergsmaal;
                EXPECT_ANY_THROW(S.kopierRegistreringTilBudgetopgave(
                    10001, 1, 0, 20260101, 20261231, 20250101, 20251231, fejl, advarsler, spoergsmaal, false, 1));
                EXPECT_TRUE(advarsler.isEmpty());
            }},
    };
    // The exceptions are caught inside the rows, by ExpectFailure or EXPECT_ANY_THROW.
    // ExpectFailure takes only EWireError, so an exception of another type would leave the row's
    // call.
    RunFailures(cases);
}

// A missing flag reads as false; outside the budget screen's lines an empty character reads as none.
TEST_F(BudgetStubSavesAndToolsTest, LenientReadings)
{
    // The inner Changed removes the flag and the outer one empties the character, so one line
    // shows both lenient readings. The same two defects are refused elsewhere: a null flag in any
    // line of this type, and an empty character in a budget line.
    const std::vector<TRead> cases = {
        {"a follow-up line without a flag and with an empty character",
            Outs({Items(Changed(Changed(kKontrolLinie, "fed"), "kodeVirkprivat", R"("")")), Items(""), Items("")}),
            [](TStub &S) {
                ResultatKontrolLinieStateArray linier;
                generel::InvalidStateStates fejl, spoergsmaal;
                S.saveResultatKontrolLinie(10001, 1, Make<ResultatKontrolLinieState>(kKontrolLinie), linier, fejl,
                    false, false, false, false, spoergsmaal);
                // ASSERT and not EXPECT, because linier[0] below would be out of range on an empty
                // list. ASSERT returns only from the lambda it stands in, so it guards the two
                // checks after it.
                ASSERT_EQ(linier.size(), 1);
                EXPECT_FALSE(linier[0]->fed());
                // The empty string reads as QChar(0), the value for no character, whereas
                // saveResultatBudgetLinie fails on the same text. The difference follows the line
                // type, so one shared rule for characters would break either this row or the one
                // in the failure test.
                EXPECT_EQ(linier[0]->kodeVirkprivat(), QChar(0));
            }},
    };
    RunReads(cases);
}

} // namespace BudgetStubSavesAndToolsTest
