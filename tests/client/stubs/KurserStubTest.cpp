// The securities-quote stub against golden requests and answers: the one operation's exact request with its
// two out placeholders, the securities and invalid states read back, the value with all its keys (8-bit ISIN
// code beside the wide names), and the answers that must fail the call.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/kurser/dk_kov_q27_kurser_c.h"

namespace KurserStubTest {

using namespace kurser;
using stubtest::ExpectStructuresSurviveTheWire;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TKursFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// Compared as text, so the blanks in farve, euroAmerika and optionType must stay distinct from the
// empty underliggendeFondskode, and 0.785 must come back with the same digits.
const std::string kPapir
    = R"({"id":"1:20250101","papirtypenavn":"Obligation Ω","isinkode":"DK0009700011","papirnavn":"Realkredit Ω 1% 2053",)"
      R"("kurs":78.5,"kursPrStk":0.785,"kursdato":20250101,"kursGyldigTil":20250131,"valuta":"DKK",)"
      R"("stykstoerrelse":100,"noteringsenhed":1,"handelsenhed":"S","sluttermin":20531001,"nominelRente":1,)"
      R"("kontantEllerObligationslaan":"O","farve":" ","forrentning":"F","laantype":1,"fysiskLevering":"VPø",)"
      R"("underliggendeFondskode":"","udloeb":0,"euroAmerika":" ","optionType":" ","aftalekurs":-1E125,)"
      R"("generalforsamlingsdato":0,"ajourdato":20250101,"ajourini":"KURSø"})";
// A second security made from kPapir by two replacements, the ISIN code first and then the id. The
// search texts include key and quotes, so the bare dates 20250101 in kursdato and ajourdato are
// left alone.
const std::string kEur = Replaced(Replaced(kPapir, R"("isinkode":"DK0009700011")", R"("isinkode":"EUR")"),
    R"("id":"1:20250101")", R"("id":"11:20250101")");
const std::string kVN = R"({"value":null})";
// A whole sequence with its leading element, ready to stand as the second out parameter.
const std::string kFejl
    = R"([0,[{"cName":"PapirState","objectID":"","propertyName":"tilDato","errorCode":1031101,)"
      R"("errorText":"Til-datoen ligger før fra-datoen.","errorTexts":[],"errorOfType":{"value":0}}]])";

TEST(KurserStructures, KeysOrderAndTypesSurviveTheWire)
{
    ExpectStructuresSurviveTheWire({{"PapirState", &Trip<PapirState>, kPapir}});
}

// Both cases call slot 0: the first with two securities and no invalid states, the second with one
// of each.
std::vector<TCase> Cases()
{
    return {
        // Empty dates go as 0; the texts as typed.
        {0, "findPapirer", R"([0,0,"DK00097","kredit",)" + kVN + "," + kVN + "]",
            R"({"returnOutparameters":[[0,[)" + kPapir + "," + kEur + R"(]],[0,[]]]})",
            [](TStub &S) {
                PapirStateArray papirer;
                generel::InvalidStateStates fejl;
                // The two lists are filled by position, securities from element 0 and invalid
                // states from element 1.
                S.findPapirer(0, 0, QStringLiteral("DK00097"), QStringLiteral("kredit"), papirer, fejl);
                EXPECT_EQ(Text(papirer), "[" + kPapir + "," + kEur + "]");
                EXPECT_TRUE(fejl.isEmpty());
            }},
        // Securities and invalid states at once; no result is read.
        {0, "findPapirer", R"([20250601,20250101,"EUR","",)" + kVN + "," + kVN + "]",
            R"({"returnValue":"x","returnOutparameters":[[0,[)" + kEur + "]]," + kFejl + "]}",
            [](TStub &S) {
                PapirStateArray papirer;
                generel::InvalidStateStates fejl;
                // The default-built QString must go out as "", not as null. The "returnValue":"x"
                // in the answer must not disturb the call.
                S.findPapirer(20250601, 20250101, QStringLiteral("EUR"), QString(), papirer, fejl);
                EXPECT_EQ(papirer.size(), 1);
                // Leaves the lambda before fejl[0] is touched if the list is empty.
                ASSERT_EQ(fejl.size(), 1);
                EXPECT_EQ(fejl[0]->propertyName(), QStringLiteral("tilDato"));
                EXPECT_EQ(fejl[0]->errorCode(), 1031101);
            }},
    };
}

class KurserStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(KurserStubTest, EveryOperation)
{
    Run(Cases());
}

// Needs no stub instance, so it is a plain TEST, and its suite name must therefore differ from
// that of the fixture.
TEST(KurserStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(KursFacade::WireInterface.Name, "dk.kov.q27.kurser.KursFacade");
    // Pins the size of the interface; a second operation would fail here until this number and the
    // table of cases are extended.
    EXPECT_EQ(KursFacade::WireInterface.OperationCount, 1u);
    stubtest::ExpectEverySlotCovered<TStub>({Cases()});
}

TEST_F(KurserStubTest, MalformedAnswersFailAndAreReported)
{
    // One call shared by all the answers below. It accepts an exception of whatever type, and the
    // list is checked afterwards because several of these answers contain securities, or an empty
    // list of them, ahead of the faulty part.
    const auto find = [](TStub &S) {
        PapirStateArray papirer;
        generel::InvalidStateStates fejl;
        EXPECT_ANY_THROW(S.findPapirer(0, 0, QString(), QString(), papirer, fejl));
        EXPECT_TRUE(papirer.isEmpty()) << "nothing is taken from a failed answer";
    };
    // Each answer departs from a valid one in one respect. In "securities of one element" the
    // sequence is [0], without the item array at element 1; the last two keep the structure and
    // spoil a single value, kurs as null and kursdato as text.
    const std::vector<TRead> cases = {
        {"no out parameters", "{}", find},
        {"invalid states missing", R"({"returnOutparameters":[[0,[]]]})", find},
        {"securities of one element", R"({"returnOutparameters":[[0],[0,[]]]})", find},
        {"a null quote",
            R"({"returnOutparameters":[[0,[)" + Replaced(kPapir, R"("kurs":78.5)", R"("kurs":null)") + R"(]],[0,[]]]})",
            find},
        {"a quote date as text",
            R"({"returnOutparameters":[[0,[)" + Replaced(kPapir, R"("kursdato":20250101)", R"("kursdato":"1. januar")")
                + R"(]],[0,[]]]})",
            find},
    };
    RunFailures(cases);
}

} // namespace KurserStubTest
