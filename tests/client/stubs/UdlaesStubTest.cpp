// The data-export stub against golden requests and answers: every operation's exact "args" (the owner level
// as a one-letter text, the out placeholders last), the template with all its members, a filter without types
// sending its empty list, the extracts and invalid states of the export runs read back, the 8-bit lines of an
// extract narrowed to the code page, and the answers that fail their call, naming operation and place.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_c.h"

namespace UdlaesStubTest {

using namespace udlaes;
using stubtest::Make;
using stubtest::Replaced;
using stubtest::Text;
using stubtest::Trip;
using TStub = TUdlaesFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using TRead = stubtest::TReadCase<TStub>;

// Out placeholder in a request, placed after the real arguments: one in udlaesTilPC, two in
// udlaesViaMail.
const std::string kVN = R"({"value":null})";

// Member m holds 100 + m, a flag true at odd m, 8-bit text "sø" + m and a letter.
const std::string kSkabelon
    = R"({"id":"idø1","ejerNiveau":"E","skabelonNavn":"sø3","filterNiveau":"K","regnskabsType":"F",)"
      R"("kontoSummering":false,"fraKonto":107,"tilKonto":108,"kassePost":true,"kassePostOmpost":false,)"
      R"("kassePostRet":true,"kassePostIntern":false,"efterPost":true,"statusPost":false,"statusPostPrimo":true,)"
      R"("internPost":false,"suplOpl501":true,"suplOpl540":false,"suplOpl503":true,"suplOpl601":false,)"
      R"("suplOpl543":true,"suplOpl640":false,"suplOpl603":true,"suplOpl643":false,"revPostUdenInt":true,)"
      R"("revPostMedInt":false,"revAabniningssaldiUdenInt":true,"revAabniningssaldiMedInt":false,)"
      R"("revBalanceUdenInt":true,"revBalanceMedInt":false,"konEjdKontoPlan":true,"exportFilterId":"sø32",)"
      R"("ajourfoertDato":133,"ajourfoertInitialer":"sø34"})";
// The export choice, sent by the save and returned by both operations on it.
const std::string kData = R"({"id":"D1","udlaesSkabelonId":"S7","skabelonNiveau":"K"})";
// A single filter type. It stands above kFilter because kFilter builds its text from it, and
// constants of one file are initialised from top to bottom.
const std::string kType = R"({"id":"T1","filterType":2,"datoFormat":10,"feltSeparator":";","decimalSeparator":",",)"
                          R"("tusindtalSeparator":".","vendFortegn":true})";
// A stored filter with kType nested in its list. Nested lists are plain arrays, without the
// leading 0 of a list that is itself the return value.
const std::string kFilter = R"({"id":"F1","ejerNiveau":"K","filterNavn":"Revisor","exportFilterTyper":[)" + kType
    + R"(],"ajourfoertDato":20260105,"ajourfoertInitialer":"DEMO"})";
// A new filter as the client sends it: no types, empty texts, 0, false and the character of code 0.
const std::string kNytFilter = R"({"id":"[NEW]1","ejerNiveau":"\u0000","filterNavn":"","exportFilterTyper":[],)"
                               R"("ajourfoertDato":0,"ajourfoertInitialer":""})";
// An extract whose lines hold "æ", a letter the code page has. The narrowing test replaces "Mælk"
// in it, so that word must stay.
const std::string kUdtraek
    = R"({"id":"U1","filterTypeNavn":"Kasse","fraKonto":100000,"tilKonto":899999,"filNavn":"4_10001_Kasse.txt",)"
      R"("records":["2026-01-05;1010 00;Mælk;1.250,00","2026-01-06;2010 00;Foder;-300,00"]})";
// An invalid state with all its members. Two malformed cases cut errorOfType out of this text
// exactly as written, one of them together with the comma before it, as it is the last member.
const std::string kFejl
    = R"({"cName":"dk.kov.q27.udlaes.server.UdlaesDataState","objectID":"D1",)"
      R"("propertyName":"tilDato","errorCode":1507110,"errorText":"Perioden slutter før den begynder.",)"
      R"("errorTexts":[],"errorOfType":{"value":2}})";

// Builds the list form of an answer: a leading 0, then the array, so Items("") would give [0,[]].
// Inside the body the parameter hides the function of the same name.
std::string Items(const std::string &Items)
{
    return "[0,[" + Items + "]]";
}

TEST(UdlaesStructures, KeysOrderAndTypesSurviveTheWire)
{
    stubtest::ExpectStructuresSurviveTheWire({{"UdlaesSkabelonState", &Trip<UdlaesSkabelonState>, kSkabelon},
        {"UdlaesDataState", &Trip<UdlaesDataState>, kData},
        {"ExportFilterTypeState", &Trip<ExportFilterTypeState>, kType},
        {"ExportFilterState", &Trip<ExportFilterState>, kFilter}, {"UdtraekState", &Trip<UdtraekState>, kUdtraek}});
    // All 34 members travel, 603 among them though no screen sets it.
    const UdlaesSkabelonState skabelon = Make<UdlaesSkabelonState>(kSkabelon);
    // The count catches a member added to the structure but not to the golden text, and the
    // reverse.
    EXPECT_EQ(UdlaesSkabelonState::element_type::WireType.Struct->MemberCount, 34u);
    // By the numbering rule of kSkabelon, suplOpl603 is member 23, odd and so true, and suplOpl643
    // is member 24, even and so false. If these neighbours were swapped on the wire, both checks
    // would fail.
    EXPECT_TRUE(skabelon->suplOpl603());
    EXPECT_FALSE(skabelon->suplOpl643());
    // A one-letter text on the wire becomes a single character in the structure.
    EXPECT_EQ(skabelon->ejerNiveau(), QChar(u'E'));
    // A new filter carries its empty type list and the character of code 0.
    EXPECT_EQ(Text(std::make_shared<TExportFilterState>()), Replaced(kNytFilter, R"("id":"[NEW]1")", R"("id":"")"));
}

// Golden cases for slots 0 to 9, shared by the run and the coverage test. The deletes are answered
// by "{}", as they return nothing, and the owner level in their arguments is passed as a character
// but expected as text.
std::vector<TCase> Cases()
{
    return {
        // Five arguments, the placeholder of the errors last; the errors are read, kind and texts included.
        {0, "udlaesTilPC", R"([10001,"D1",20260101,20261231,)" + kVN + "]",
            R"({"returnValue":)" + Items(kUdtraek) + R"(,"returnOutparameters":[)" + Items(kFejl) + "]}",
            [](TStub &S) {
                generel::InvalidStateStates fejl;
                const UdtraekStateArray udtraek = S.udlaesTilPC(10001, QStringLiteral("D1"), 20260101, 20261231, fejl);
                EXPECT_EQ(Text(udtraek), "[" + kUdtraek + "]");
                // Fatal, because the lines below index fejl[0].
                ASSERT_EQ(fejl.size(), 1);
                // The kind arrives as {"value":2} and is compared by number.
                EXPECT_EQ(int(fejl[0]->errorOfType()), 2);
                EXPECT_TRUE(fejl[0]->additionalText().isEmpty());
                EXPECT_EQ(fejl[0]->errorCode(), 1507110);
            }},
        // Six arguments; two names and no errors.
        {1, "udlaesViaMail", R"([10001,"D1",20260101,20261231,)" + kVN + "," + kVN + "]",
            R"({"returnValue":"Sendt til demo@example.dk","returnOutparameters":[[0,["a.txt","b.txt"]],[0,[]]]})",
            [](TStub &S) {
                // Two lists with different contents: the names are plain texts, the errors
                // structures. Names come first in the answer, which is the order of the parameters
                // in the call.
                FileNames navne;
                generel::InvalidStateStates fejl;
                EXPECT_EQ(S.udlaesViaMail(10001, QStringLiteral("D1"), 20260101, 20261231, navne, fejl),
                    QStringLiteral("Sendt til demo@example.dk"));
                EXPECT_EQ(navne, QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
                EXPECT_TRUE(fejl.isEmpty());
            }},
        {2, "hentUdlaesData", "[10001]", R"({"returnValue":)" + kData + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.hentUdlaesData(10001)), kData); }},
        {3, "saveUdlaesData", "[10001," + kData + "]", R"({"returnValue":)" + kData + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.saveUdlaesData(10001, Make<UdlaesDataState>(kData))), kData); }},
        {4, "saveUdlaesSkabelon", "[4,10001," + kSkabelon + "]", R"({"returnValue":)" + kSkabelon + "}",
            [](TStub &S) {
                EXPECT_EQ(Text(S.saveUdlaesSkabelon(4, 10001, Make<UdlaesSkabelonState>(kSkabelon))), kSkabelon);
            }},
        // The owner level goes as a one-letter text.
        {5, "deleteUdlaesSkabelon", R"(["S7","E"])", "{}",
            [](TStub &S) { S.deleteUdlaesSkabelon(QStringLiteral("S7"), u'E'); }},
        // Element 0 of a sequence is never read.
        {6, "listUdlaesSkabeloner", "[4,10001]", R"({"returnValue":["x",[]]})",
            [](TStub &S) { EXPECT_TRUE(S.listUdlaesSkabeloner(4, 10001).isEmpty()); }},
        {7, "saveExportFilter", "[4,10001," + kNytFilter + "]", R"({"returnValue":)" + kFilter + "}",
            [](TStub &S) {
                // Request and answer differ here: the filter goes out with no types and the answer
                // holds one. Finding that type in the result proves it was read from the answer
                // and is not the sent object handed back.
                const ExportFilterState nyt = Make<ExportFilterState>(kNytFilter);
                const ExportFilterState gemt = S.saveExportFilter(4, 10001, nyt);
                ASSERT_EQ(gemt->exportFilterTyper().size(), 1);
                EXPECT_EQ(Text(gemt->exportFilterTyper()[0]), kType);
            }},
        {8, "deleteExportFilter", R"(["F1","K",10001])", "{}",
            [](TStub &S) { S.deleteExportFilter(QStringLiteral("F1"), u'K', 10001); }},
        {9, "listExportFiltre", R"([0,0,"F1"])", R"({"returnValue":)" + Items(kFilter) + "}",
            [](TStub &S) { EXPECT_EQ(Text(S.listExportFiltre(0, 0, QStringLiteral("F1"))), "[" + kFilter + "]"); }},
    };
}

// Ties the shared base to this stub for the TEST_F bodies below.
class UdlaesStubTest : public stubtest::TStubTest<TStub>
{ };

TEST_F(UdlaesStubTest, EveryOperation)
{
    Run(Cases());
}

// Kept in a suite of its own, without a fixture, as GoogleTest requires one fixture class per
// suite.
TEST(UdlaesStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(UdlaesFacade::WireInterface.Name, "dk.kov.q27.udlaes.UdlaesFacade");
    // Slots 0 to 9 make ten; a new operation has to raise this number and bring a case.
    EXPECT_EQ(UdlaesFacade::WireInterface.OperationCount, 10u);
    stubtest::ExpectEverySlotCovered<TStub>({Cases()});
}

TEST_F(UdlaesStubTest, AnExtractsLinesAreNarrowedToTheCodePage)
{
    // Puts "Ω", which the code page lacks, behind the "æ", which it has, so one line shows both
    // outcomes.
    Answer(R"({"returnValue":)" + Items(Replaced(kUdtraek, "Mælk", "Mælk Ω")) + R"(,"returnOutparameters":[[0,[]]]})");
    generel::InvalidStateStates fejl;
    const UdtraekStateArray udtraek = FStub.udlaesTilPC(10001, QStringLiteral("D1"), 0, 0, fejl);
    ASSERT_EQ(udtraek.size(), 1);
    // "Ω" is expected as "?" while "æ" stays, so the loss is limited to the one letter. value(0)
    // gives an empty text when there are no records, so that case fails the comparison instead of
    // indexing out of range.
    EXPECT_EQ(udtraek[0]->records().value(0), QStringLiteral("2026-01-05;1010 00;Mælk ?;1.250,00"));
}

// Each answer fails its call with a message naming the operation and the place of the value.
TEST_F(UdlaesStubTest, MalformedAnswersFailNamingOperationAndMember)
{
    // These four calls hold no checks; they let the exception through to the loop. Zero dates are
    // enough, since the outcome depends on the canned answer.
    const auto tilPC = [](TStub &S) {
        generel::InvalidStateStates fejl;
        S.udlaesTilPC(10001, QStringLiteral("D1"), 0, 0, fejl);
    };
    const auto mail = [](TStub &S) {
        FileNames navne;
        generel::InvalidStateStates fejl;
        S.udlaesViaMail(10001, QStringLiteral("D1"), 0, 0, navne, fejl);
    };
    const auto skabeloner = [](TStub &S) { S.listUdlaesSkabeloner(4, 10001); };
    const auto gem = [](TStub &S) { S.saveUdlaesSkabelon(4, 10001, Make<UdlaesSkabelonState>(kSkabelon)); };
    // Pairs a broken answer with the start of its message. An error without its kind and a kind
    // without its number fail at the same place, fejl[0].errorOfType, so the member is required in
    // both respects. The mail answer has a good list of names but no second list, so the failure
    // is placed at fejl. An answer to a save must hold the stored value, and that value an id.
    const struct
    {
        // Name, answer and call of the case, hence the inner braces in each row.
        TRead Read;
        // What must follow "UdlaesFacade." at the start of the message. A closing colon ends the
        // path.
        const char *Place;
    } cases[] = {
        {{"a null member",
             R"({"returnValue":)" + Items(Replaced(kSkabelon, R"("skabelonNavn":"sø3")", R"("skabelonNavn":null)"))
                 + "}",
             skabeloner},
            "listUdlaesSkabeloner returnValue[0].skabelonNavn:"},
        {{"an error without its kind",
             R"({"returnValue":[0,[]],"returnOutparameters":[)"
                 + Items(Replaced(kFejl, R"(,"errorOfType":{"value":2})", "")) + "]}",
             tilPC},
            "udlaesTilPC fejl[0].errorOfType:"},
        {{"an error kind without a number",
             R"({"returnValue":[0,[]],"returnOutparameters":[)" + Items(Replaced(kFejl, R"({"value":2})", "{}")) + "]}",
             tilPC},
            "udlaesTilPC fejl[0].errorOfType:"},
        {{"too few out parameters", R"({"returnValue":"x","returnOutparameters":[[0,["a.txt"]]]})", mail},
            "udlaesViaMail fejl:"},
        {{"a save without its value", "{}", gem}, "saveUdlaesSkabelon returnValue: the answer has no"},
        {{"a save without its id", R"({"returnValue":)" + Replaced(kSkabelon, R"("id":"idø1",)", "") + "}", gem},
            "saveUdlaesSkabelon returnValue: the stored value has no \"id\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Read.Name);
        // Empties the reports so that the count at the end of the loop belongs to this row alone.
        FReports.clear();
        Answer(c.Read.Answer);
        try {
            c.Read.Call(FStub);
            // A call that returns normally is the failure here; the loop still goes on to the next
            // row.
            ADD_FAILURE() << "no failure";
        } catch (const EWireError &e) {
            const std::string message = e.Message().toStdString();
            // Finding the text at position 0 means the message starts with it. For the null member
            // that is "UdlaesFacade.listUdlaesSkabeloner returnValue[0].skabelonNavn:", which
            // names operation, item and member.
            EXPECT_EQ(message.rfind(std::string("UdlaesFacade.") + c.Place, 0), 0u) << message;
        }
        // Besides the exception there must be one report, neither none nor a second one for the
        // same failure.
        EXPECT_EQ(FReports.size(), 1u);
    }
}

} // namespace UdlaesStubTest
