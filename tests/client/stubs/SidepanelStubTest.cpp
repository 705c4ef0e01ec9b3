// The side-panel stub against golden requests and answers: the system number goes as a JSON number, the
// side panel's id as a JSON string, and the side panel's state comes back member by member.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "interfaces/userassistance/dk_kov_q27_userassistance_c.h"

namespace SidepanelStubTest {

using namespace userassistance;
using stubtest::Make;
using stubtest::Text;
using stubtest::Trip;
using TStub = TSidepanelFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using cannedexchange::Value;

// The text serves as canned answer and as expected value at once, and it is compared as a whole,
// so a moved member, a number written as text or a spoiled "ø" fails the comparison.
const std::string kSidepanel = R"({"id":"forside-ø","ejendomsNummer":10001,"senesteArkivDato":20240131})";

TEST(SidepanelStructures, KeysOrderAndTypesSurviveTheWire)
{
    stubtest::ExpectStructuresSurviveTheWire({{"SidepanelState", &Trip<SidepanelState>, kSidepanel}});
    // A reader and a writer with the same mistake would cancel out in the round trip, so the
    // members are also read through their getters.
    const SidepanelState state = Make<SidepanelState>(kSidepanel);
    EXPECT_EQ(state->id(), QStringLiteral("forside-ø"));
    EXPECT_EQ(state->ejendomsNummer(), 10001);
    EXPECT_EQ(state->senesteArkivDato(), 20240131);
}

// Empty because FStub, Answer, LogText and Request come from the base; the class gives the suite
// its name and its stub type.
class SidepanelStubTest : public stubtest::TStubTest<TStub>
{ };

// A function, because both the run and the slot coverage below take the list. A case added here
// counts in both.
std::vector<TCase> OperationCases()
{
    return {
        {0, "getSidepanelData", R"(["forside-ø"])", Value(kSidepanel),
            [](TStub &S) { EXPECT_EQ(Text(S.getSidepanelData(QStringLiteral("forside-ø"))), kSidepanel); }},
        // A text that looks like a number still goes as text.
        {0, "getSidepanelData", R"(["5001"])", Value(R"({"id":"5001"})"),
            [](TStub &S) { EXPECT_EQ(S.getSidepanelData(QStringLiteral("5001"))->id(), QStringLiteral("5001")); }},
        {1, "getFrontpageSidepanelURL", "[5001]", Value(R"("https://sidepanel.example/forside?ejendom=10001&a=1")"),
            [](TStub &S) {
                // The argument is 5001 and the URL names 10001: the result is the answer's text
                // with its "&" intact, not something built from the argument.
                EXPECT_EQ(S.getFrontpageSidepanelURL(5001),
                    QStringLiteral("https://sidepanel.example/forside?ejendom=10001&a=1"));
            }},
        {1, "getFrontpageSidepanelURL", "[-1]", Value(R"("")"),
            [](TStub &S) { EXPECT_TRUE(S.getFrontpageSidepanelURL(-1).isEmpty()); }},
    };
}

TEST_F(SidepanelStubTest, EveryOperation)
{
    Run(OperationCases());
}

TEST(SidepanelStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(SidepanelFacade::WireInterface.Name, "dk.kov.q27.userassistance.SidepanelFacade");
    // Slots 0 and 1 make two. A new operation needs this count raised and a case in
    // OperationCases.
    EXPECT_EQ(SidepanelFacade::WireInterface.OperationCount, 2u);
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

TEST_F(SidepanelStubTest, LogLinesOfACall)
{
    Answer(R"({"returnValue":"https://sidepanel.example/"})");
    FStub.getFrontpageSidepanelURL(5001);
    // The whole log is compared, so an extra line or a missing line break fails too.
    EXPECT_EQ(LogText(),
        QStringLiteral("\r\n-> prep call SidepanelFacade.getFrontpageSidepanelURL\r\n -> ")
            + QString::fromStdString(Request("getFrontpageSidepanelURL", "[5001]"))
            + QStringLiteral("\r\n <- {\"returnValue\":\"https://sidepanel.example/\"}\r\n"));
}

} // namespace SidepanelStubTest
