// The statement-administration stub against golden requests and answers, one case per operation in slot
// order: values go with all their members and come back as saved; a range's condition goes in and comes
// back in its place; the lists read their items from element [1], the conditions of a list from its out
// parameter; the account's two parts go as numbers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_c.h"

namespace OpgoerelseadminStubTest {

using namespace opgoerelseadmin;
using cannedexchange::Value;
using stubtest::Make;
using stubtest::Text;
using TStub = TOpgoerelseAdminFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;

// The 8-bit texts carry "ø" and "å".
const std::string kPlacering
    = R"({"id":"pø1","undertype":"Fø","loebeNr":120,"momsAlmindelig":true,"momsStedOpdelt":false,)"
      R"("skatLandbrug":true,"skatForretning":false,"driftLandbrug":true,"driftForretning":false,)"
      R"("driftStedOpdelt":true,"driftProduktionsgren":false,"likviditet":true})";
const std::string kNyPlacering
    = R"({"id":"[NEW]3","undertype":"","loebeNr":0,"momsAlmindelig":false,"momsStedOpdelt":false,)"
      R"("skatLandbrug":false,"skatForretning":false,"driftLandbrug":false,"driftForretning":false,)"
      R"("driftStedOpdelt":false,"driftProduktionsgren":false,"likviditet":false})";
const std::string kBilled = R"({"id":"b7","navn":"Indlån og andre tilgodehavender","undertype":"FI","relevans":true,)"
                            R"("beskatningsform":1,"kortperiodisk":2,"isIS":0,"isDeltager":2})";
const std::string kInterval = R"({"id":"i1","kontogrundfra":1234,"kontospecfra":5,"kontogrundtil":1299,)"
                              R"("kontospectil":99,"loebeNr":3,"anvendelseskode":4,"billedid":"FI"})";
const std::string kReferenceNummer = R"({"id":"r1","refnrfra":100,"refnrtil":200,"loebenr":1,"anvendelseskode":5,)"
                                     R"("billedid":"FI","betingelseid":"c1"})";
const std::string kKontrol = R"({"id":"k1","kontrolnrFra":10,"kontrolnrTil":20,"prlinie":true,"prbillede":false,)"
                             R"("loebenr":2,"billedid":"FI","betingelseid":"c1"})";
const std::string kOpsamlingsnummer = R"({"id":"o1","opsnrFra":30,"opsnrTil":40,"prlinie":false,"prbillede":true,)"
                                      R"("loebenr":3,"billedid":"KK","betingelseid":"c2"})";
const std::string kBetingelse
    = R"({"id":"c1","opgavemoms":"M","opgaveskat":" ","opgavedrift":"D","opgavelikvid":" ","momsprincip":0,)"
      R"("beskatningsform":1,"skatstatistik":2,"kontrolts":2,"virktype":2,"stedmoms":2,"steddrift":2,"pgren":1,)"
      R"("driftstatistik":2,"foeistatistik":2,"prodomfang":2,"analyser":0,"sammenligtal":2,"budgetkontrol":2,)"
      R"("refnrbeid":"r1","kontrolbeid":"k1","iSIS":1,"iSDelt":2,"selskab":0,"almKontrD":2,"vtype":3,)"
      R"("opsnrbeid":"o1"})";
// As the server stored it: a new id, and the server's own ids of the ranges that use it.
const std::string kGemtBetingelse = stubtest::Replaced(kBetingelse, R"("id":"c1")", R"("id":"c9")");
const std::string kOut = R"({"value":null})";

std::string List(const std::string &Items = std::string())
{
    return R"(["egal",[)" + Items + "]]";
}

std::string Items(const std::string &Item = std::string())
{
    return "[" + Item + "]";
}

class OpgoerelseadminStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(OpgoerelseadminStubTest, EveryStructureSurvivesTheWire)
{
    stubtest::ExpectStructuresSurviveTheWire({
        {"BilledPlaceringState", &stubtest::Trip<BilledPlaceringState>, kPlacering},
        {"BilledState", &stubtest::Trip<BilledState>, kBilled},
        {"IntervalState", &stubtest::Trip<IntervalState>, kInterval},
        {"ReferenceNummerState", &stubtest::Trip<ReferenceNummerState>, kReferenceNummer},
        {"KontrolState", &stubtest::Trip<KontrolState>, kKontrol},
        {"OpsamlingsnummerState", &stubtest::Trip<OpsamlingsnummerState>, kOpsamlingsnummer},
        {"BetingelseState", &stubtest::Trip<BetingelseState>, kBetingelse},
    });
}

// The saves of a range with its condition: the range goes first, the condition as an in-out value; the
// condition that comes back replaces the caller's, even when it is the same.
template<class TValue, class TSave>
void ExpectSavedWithCondition(const std::string &Range, TSave Save)
{
    BetingelseState betingelse = Make<BetingelseState>(kBetingelse);
    const BetingelseState sendt = betingelse;
    EXPECT_EQ(Text(Save(Make<TValue>(Range), betingelse)), Range);
    EXPECT_NE(betingelse, sendt);
    EXPECT_EQ(Text(betingelse), kGemtBetingelse);
}

std::vector<TCase> OperationCases()
{
    const std::string savedWithCondition = "{\"returnOutparameters\":[" + kGemtBetingelse + "],\"returnValue\":";
    return {
        {0, "gemBilledPlacering", "[" + kNyPlacering + "]", Value(kPlacering),
            [](TStub &S) {
                EXPECT_EQ(Text(S.gemBilledPlacering(Make<BilledPlaceringState>(kNyPlacering))), kPlacering);
            }},
        {1, "sletBilledPlacering", R"(["pø1"])", "{}", [](TStub &S) { S.sletBilledPlacering(QStringLiteral("pø1")); }},
        {2, "listBilledPlaceringer", std::nullopt, Value(List(kPlacering)),
            [](TStub &S) { EXPECT_EQ(Text(S.listBilledPlaceringer()), Items(kPlacering)); }},
        {3, "listBilleder", std::nullopt, Value(List(kBilled + "," + kBilled)),
            [](TStub &S) { EXPECT_EQ(Text(S.listBilleder()), Items(kBilled + "," + kBilled)); }},
        // An empty list is no failure.
        {3, "listBilleder", std::nullopt, Value(List()), [](TStub &S) { EXPECT_TRUE(S.listBilleder().isEmpty()); }},
        {4, "gemInterval", "[" + kInterval + "]", Value(kInterval),
            [](TStub &S) { EXPECT_EQ(Text(S.gemInterval(Make<IntervalState>(kInterval))), kInterval); }},
        {5, "sletInterval", R"(["i1"])", "{}", [](TStub &S) { S.sletInterval(QStringLiteral("i1")); }},
        {6, "listIntervaller", R"(["FI",4])", Value(List(kInterval)),
            [](TStub &S) { EXPECT_EQ(Text(S.listIntervaller(QStringLiteral("FI"), 4)), Items(kInterval)); }},
        {7, "gemReferenceNummer", "[" + kReferenceNummer + R"(,{"value":)" + kBetingelse + "}]",
            savedWithCondition + kReferenceNummer + "}",
            [](TStub &S) {
                ExpectSavedWithCondition<ReferenceNummerState>(kReferenceNummer,
                    [&](const ReferenceNummerState &R, BetingelseState &B) { return S.gemReferenceNummer(R, B); });
            }},
        {8, "sletReferenceNummer", R"(["r1"])", "{}", [](TStub &S) { S.sletReferenceNummer(QStringLiteral("r1")); }},
        {9, "listReferenceNummer", R"(["FI",5,)" + kOut + "]",
            R"({"returnOutparameters":[)" + List(kBetingelse) + R"(],"returnValue":)" + List(kReferenceNummer) + "}",
            [](TStub &S) {
                BetingelseStateArray betingelser;
                EXPECT_EQ(Text(S.listReferenceNummer(QStringLiteral("FI"), 5, betingelser)), Items(kReferenceNummer));
                EXPECT_EQ(Text(betingelser), Items(kBetingelse));
            }},
        {10, "gemKontrol", "[" + kKontrol + R"(,{"value":)" + kBetingelse + "}]", savedWithCondition + kKontrol + "}",
            [](TStub &S) {
                ExpectSavedWithCondition<KontrolState>(
                    kKontrol, [&](const KontrolState &K, BetingelseState &B) { return S.gemKontrol(K, B); });
            }},
        {11, "sletKontrol", R"(["k1"])", "{}", [](TStub &S) { S.sletKontrol(QStringLiteral("k1")); }},
        // The conditions are read even when there are no controls.
        {12, "listKontroller", R"(["FI",)" + kOut + "]",
            R"({"returnOutparameters":[)" + List(kBetingelse) + R"(],"returnValue":)" + List() + "}",
            [](TStub &S) {
                BetingelseStateArray betingelser;
                EXPECT_TRUE(S.listKontroller(QStringLiteral("FI"), betingelser).isEmpty());
                EXPECT_EQ(Text(betingelser), Items(kBetingelse));
            }},
        {13, "gemOpsamlingsnummer", "[" + kOpsamlingsnummer + R"(,{"value":)" + kBetingelse + "}]",
            savedWithCondition + kOpsamlingsnummer + "}",
            [](TStub &S) {
                ExpectSavedWithCondition<OpsamlingsnummerState>(kOpsamlingsnummer,
                    [&](const OpsamlingsnummerState &O, BetingelseState &B) { return S.gemOpsamlingsnummer(O, B); });
            }},
        {14, "sletOpsamlingsnummer", R"(["o1"])", "{}", [](TStub &S) { S.sletOpsamlingsnummer(QStringLiteral("o1")); }},
        {15, "listOpsamlingsnummer", R"(["KK",)" + kOut + "]",
            R"({"returnOutparameters":[)" + List() + R"(],"returnValue":)" + List(kOpsamlingsnummer) + "}",
            [](TStub &S) {
                BetingelseStateArray betingelser;
                EXPECT_EQ(Text(S.listOpsamlingsnummer(QStringLiteral("KK"), betingelser)), Items(kOpsamlingsnummer));
                EXPECT_TRUE(betingelser.isEmpty());
            }},
        // The picture code, the basic account, its sub-account, the usage code.
        {16, "erKontoIIntervaller", R"(["FI",1234,5,4])", R"({"returnValue":true})",
            [](TStub &S) { EXPECT_TRUE(S.erKontoIIntervaller(QStringLiteral("FI"), 1234, 5, 4)); }},
        {16, "erKontoIIntervaller", R"(["FI",6010,0,5])", "{}",
            [](TStub &S) { EXPECT_FALSE(S.erKontoIIntervaller(QStringLiteral("FI"), 6010, 0, 5)); }},
        {17, "findUndertypeViaKonto", R"([1010,5,{"value":null}])",
            R"({"returnValue":"DR","returnOutparameters":["Driftsresultat Ø"]})",
            [](TStub &S) {
                QString navn;
                EXPECT_EQ(S.findUndertypeViaKonto(1010, 5, navn), QStringLiteral("DR"));
                EXPECT_EQ(navn, QStringLiteral("Driftsresultat Ø"));
            }},
        // An account in no picture: two empty texts.
        {17, "findUndertypeViaKonto", R"([9999,0,{"value":null}])", R"({"returnValue":"","returnOutparameters":[""]})",
            [](TStub &S) {
                QString navn = QStringLiteral("x");
                EXPECT_TRUE(S.findUndertypeViaKonto(9999, 0, navn).isEmpty());
                EXPECT_TRUE(navn.isEmpty());
            }},
        {18, "findBilledeUndertypeViaKontrolnummer", "[1510]", R"({"returnValue":"KK"})",
            [](TStub &S) { EXPECT_EQ(S.findBilledeUndertypeViaKontrolnummer(1510), QStringLiteral("KK")); }},
        {18, "findBilledeUndertypeViaKontrolnummer", "[9]", R"({"returnValue":null})",
            [](TStub &S) { EXPECT_TRUE(S.findBilledeUndertypeViaKontrolnummer(9).isEmpty()); }},
    };
}

TEST_F(OpgoerelseadminStubTest, EveryOperation)
{
    Run(OperationCases());
}

// Members the answer leaves out read as their empty values; a character as NUL.
TEST_F(OpgoerelseadminStubTest, MissingMembersReadEmpty)
{
    Answer(R"({"returnOutparameters":[["x",[{"id":"c1","opgavemoms":""}]]],"returnValue":["x",[{"id":"k1"}]]})");
    BetingelseStateArray betingelser;
    const KontrolStateArray kontroller = FStub.listKontroller(QStringLiteral("FI"), betingelser);
    ASSERT_EQ(kontroller.size(), 1);
    EXPECT_EQ(kontroller[0]->loebenr(), 0);
    EXPECT_FALSE(kontroller[0]->prlinie());
    EXPECT_TRUE(kontroller[0]->billedid().isEmpty());
    ASSERT_EQ(betingelser.size(), 1);
    EXPECT_EQ(betingelser[0]->opgavemoms(), QChar(u'\0'));
    EXPECT_EQ(betingelser[0]->opgaveskat(), QChar(u'\0'));
    EXPECT_TRUE(FReports.empty());
}

// A save that answers no stored row, or one without its id, fails the call: the caller would otherwise
// take an empty row for the saved one.
TEST_F(OpgoerelseadminStubTest, ASaveWithoutItsRowFails)
{
    const stubtest::TReadCase<TStub> cases[] = {
        {"no result", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.gemInterval(Make<IntervalState>(kInterval))); }},
        {"no id", R"({"returnValue":{"loebeNr":3}})",
            [](TStub &S) { EXPECT_ANY_THROW(S.gemInterval(Make<IntervalState>(kInterval))); }},
        {"no condition", R"({"returnValue":)" + kKontrol + "}",
            [](TStub &S) {
                BetingelseState betingelse = Make<BetingelseState>(kBetingelse);
                EXPECT_ANY_THROW(S.gemKontrol(Make<KontrolState>(kKontrol), betingelse));
                EXPECT_EQ(Text(betingelse), kBetingelse);
            }},
        {"a list without its items", R"({"returnValue":["x"]})", [](TStub &S) { EXPECT_ANY_THROW(S.listBilleder()); }},
    };
    RunFailures(cases);
}

TEST(OpgoerelseadminStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(OpgoerelseAdminFacade::WireInterface.Name, "dk.kov.q27.opgoerelseadmin.OpgoerelseAdminFacade");
    EXPECT_EQ(OpgoerelseAdminFacade::WireInterface.OperationCount, 19u);
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

} // namespace OpgoerelseadminStubTest
