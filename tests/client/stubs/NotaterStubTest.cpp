// The notes stub against golden requests and answers: a new note goes with its "[NEW]" id and its status
// as the null character, the questions of a save come back beside the note, and an answer without the
// note fails every operation that returns one.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/notater/dk_kov_q27_notater_c.h"

namespace NotaterStubTest {

using namespace notater;
using cannedexchange::List;
using cannedexchange::Value;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TNotaterFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// Wide texts carry "Ω", the 8-bit id "ø" (see ExpectStructuresSurviveTheWire).
const std::string kNotat
    = R"({"id":"nø1","moreTekst":true,"notatGyldighed":{"value":2},"kontoTekst":"Salg af korn Ω",)"
      R"("systemNummer":5001,"notatkontoGrundkonto":1010,"notatkontoSpecifikation":5,"loebeNr":3,)"
      R"("notatPeriodefra":20250101,"notatPeriodetil":20251231,"gyldighedsomraadeKasse":true,)"
      R"("gyldighedsomraadeOpgoerelse":false,"gyldighedsomraadeFaerdiggoerelse":true,)"
      R"("gyldighedsomraadeAflevering":false,"regnskabstypeNotat":{"value":1},"status":"Ω",)"
      R"("acceptDato":20250115,"acceptIni":"ÆB Ω","ajourfoertDato":20250116,"ajourfoertInitialer":"DEMO Ω",)"
      R"("notatTekst":"Linie 1\r\nLinie 2 Ω"})";
// A note the client made, without account: its new-object id and a status it never had.
const std::string kNyNotat
    = R"({"id":"[NEW]7","moreTekst":false,"notatGyldighed":{"value":1},"kontoTekst":"","systemNummer":5001,)"
      R"("notatkontoGrundkonto":-1,"notatkontoSpecifikation":-1,"loebeNr":0,"notatPeriodefra":20250101,)"
      R"("notatPeriodetil":0,"gyldighedsomraadeKasse":false,"gyldighedsomraadeOpgoerelse":true,)"
      R"("gyldighedsomraadeFaerdiggoerelse":false,"gyldighedsomraadeAflevering":false,)"
      R"("regnskabstypeNotat":{"value":0},"status":"\u0000","acceptDato":0,"acceptIni":"","ajourfoertDato":0,)"
      R"("ajourfoertInitialer":"","notatTekst":"Ny Ω"})";
// Enumerations travel wrapped as {"value": n}, while the dates and the system number are bare
// numbers. The two enumerations have different values, 1 and 2, so an exchange of them would show.
const std::string kSoegeParam = R"({"id":"sø1","systemNummer":5001,"visDato":20251231,"billedUndertype":"Fø",)"
                                R"("opgavetype":{"value":1},"soegekriterie":{"value":2}})";
// A single message without the sequence around it; Gemt adds that. The kind is a bare number here,
// and objectID repeats the "[NEW]7" of kNyNotat.
const std::string kFejl = R"({"cName":"dk.kov.q27.notater.server.NotatState","objectID":"[NEW]7","propertyName":"",)"
                          R"("errorCode":1120009,"errorText":"Der findes allerede et gyldigt notat","errorTexts":[],)"
                          R"("errorOfType":{"value":0}})";
// Serves two opposite purposes: sletNotat reads no result and must accept it, while findNotat
// needs a note and must fail on the null.
const std::string kIgnored = R"({"returnValue":null,"returnOutparameters":null})";

std::string Gemt(const std::string &Notat, const std::string &Fejl)
{
    // The outermost brackets are the list of out parameters, and inside stands one sequence
    // [0,[items]]. Gemt(kNotat, "") thus ends in "returnOutparameters":[[0,[]]], an empty list of
    // messages and not a missing one.
    return R"({"returnValue":)" + Notat + R"(,"returnOutparameters":[[0,[)" + Fejl + "]]]}";
}

class NotaterStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(NotaterStubTest, EveryStructureSurvivesTheWire)
{
    ExpectStructuresSurviveTheWire({
        {"NotatState", &Trip<NotatState>, kNotat},
        {"NotatState new", &Trip<NotatState>, kNyNotat},
        {"NotatSoegeParamState", &Trip<NotatSoegeParamState>, kSoegeParam},
    });
}

std::vector<TCase> OperationCases()
{
    // After the note come the date, the text, the task type and the action, and last the out
    // parameter as null. OPGOERELSE goes as 1 and GEM as 0.
    const std::string gemArgs = "[" + kNyNotat + R"(,20251231,"FI",{"value":1},{"value":0},{"value":null}])";
    return {
        {0, "gemNotat", gemArgs, Gemt(kNotat, ""),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                EXPECT_EQ(Text(S.gemNotat(Make<NotatState>(kNyNotat), 20251231, QStringLiteral("FI"),
                              generel::Opgavetyper::OPGOERELSE, Handlinger::GEM, fejl)),
                    kNotat);
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // The questions come beside the note; the accepting action is the sixth value.
        {0, "gemNotat", "[" + kNotat + R"(,0,"",{"value":0},{"value":5},{"value":null}])", Gemt(kNyNotat, kFejl),
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                // The note sent is kNotat and the one in the answer is kNyNotat, so the checks on
                // id and status prove that the answer is read. The unset QString goes as "", and
                // ACCEPTER_BEKRAEFTET as 5.
                const NotatState notat = S.gemNotat(Make<NotatState>(kNotat), 0, QString(),
                    generel::Opgavetyper::KASSEREGISTRERING, Handlinger::ACCEPTER_BEKRAEFTET, fejl);
                EXPECT_EQ(notat->id(), QStringLiteral("[NEW]7"));
                EXPECT_EQ(notat->status(), QChar());
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->errorCode(), 1120009);
            }},
        {1, "sletNotat", R"(["nø1"])", kIgnored, [](TStub &S) { S.sletNotat(QStringLiteral("nø1")); }},
        {2, "findNotat", R"(["nø1",20251231,{"value":1}])", Value(kNotat),
            [](TStub &S) {
                const NotatState notat = S.findNotat(QStringLiteral("nø1"), 20251231, generel::Opgavetyper::OPGOERELSE);
                EXPECT_EQ(Text(notat), kNotat);
                // Checks the meaning of the wire value and not just its round trip: 2 has to be
                // NAESTE_PERIODE. A renumbered enumeration could still give back the same text.
                EXPECT_EQ(notat->notatGyldighed(), NotatGyldigheder::NAESTE_PERIODE);
                EXPECT_EQ(notat->status(), QChar(u'Ω'));
            }},
        {3, "ophaevAccepterNotat", R"(["nø1",20251231,{"value":3}])", Value(kNotat),
            [](TStub &S) {
                EXPECT_EQ(
                    Text(S.ophaevAccepterNotat(QStringLiteral("nø1"), 20251231, generel::Opgavetyper::AFLEVERING)),
                    kNotat);
            }},
        {4, "listNotater", "[" + kSoegeParam + "]", List(kNotat + "," + kNyNotat),
            [](TStub &S) {
                // The answer holds an existing and a new note, and the joined text fixes both
                // their content and their order.
                EXPECT_EQ(
                    Text(S.listNotater(Make<NotatSoegeParamState>(kSoegeParam))), "[" + kNotat + "," + kNyNotat + "]");
            }},
        {4, "listNotater", "[" + kSoegeParam + "]", List(""),
            [](TStub &S) { EXPECT_TRUE(S.listNotater(Make<NotatSoegeParamState>(kSoegeParam)).isEmpty()); }},
    };
}

TEST_F(NotaterStubTest, EveryOperation)
{
    Run(OperationCases());
}

TEST_F(NotaterStubTest, AnAnswerWithoutTheNoteFailsAndIsReported)
{
    // The action is a plain GEM, and the answers differ: one has questions but no note, the other
    // has nothing. Both must throw, so questions alone do not make a save succeed.
    const auto gem = [](TStub &S) {
        generel::InvalidStateStates fejl;
        EXPECT_ANY_THROW(S.gemNotat(
            Make<NotatState>(kNotat), 0, QString(), generel::Opgavetyper::OPGOERELSE, Handlinger::GEM, fejl));
    };
    const auto find
        = [](TStub &S) { EXPECT_ANY_THROW(S.findNotat(QStringLiteral("nø1"), 0, generel::Opgavetyper::OPGOERELSE)); };
    const auto ophaev = [](TStub &S) {
        EXPECT_ANY_THROW(S.ophaevAccepterNotat(QStringLiteral("nø1"), 0, generel::Opgavetyper::OPGOERELSE));
    };
    // The last case guards against narrowing: 258 is 256 + 2, so cut down to one byte it would
    // read as 2, the valid NAESTE_PERIODE. The number has to be refused before it is narrowed.
    const std::vector<TRead> cases = {
        {"save with questions only", R"({"returnOutparameters":[[0,[)" + kFejl + "]]]}", gem},
        {"save without anything", "{}", gem},
        {"fetch", "{}", find},
        {"fetch with a null note", kIgnored, find},
        {"withdrawal", "{}", ophaev},
        {"list", "{}", [](TStub &S) { EXPECT_ANY_THROW(S.listNotater(Make<NotatSoegeParamState>(kSoegeParam))); }},
        {"note of a validity beyond a byte", Value(Replaced(kNotat, R"({"value":2})", R"({"value":258})")), find},
    };
    RunFailures(cases);
}

TEST(NotaterStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(NotaterFacade::WireInterface.Name, "dk.kov.q27.notater.NotaterFacade");
    // The five operations stand in slots 0 to 4 of one table. A new operation needs its case in
    // OperationCases, which then serves the run and this check alike.
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

} // namespace NotaterStubTest
