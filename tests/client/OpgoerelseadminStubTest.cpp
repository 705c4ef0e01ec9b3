// The statement-administration stub against golden requests and answers: the account's two parts go as
// numbers, the picture's name comes back as the out parameter beside the code.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StubTestUtil.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_c.h"

namespace {

using namespace opgoerelseadmin;
using TStub = TOpgoerelseAdminFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;

class OpgoerelseadminStubTest : public stubtest::TStubTest<TStub>
{ };

std::vector<TCase> OperationCases()
{
    return {
        {0, "findUndertypeViaKonto", R"([1010,5,{"value":null}])",
            R"({"returnValue":"DR","returnOutparameters":["Driftsresultat Ø"]})",
            [](TStub &S) {
                QString navn;
                EXPECT_EQ(S.findUndertypeViaKonto(1010, 5, navn), QStringLiteral("DR"));
                EXPECT_EQ(navn, QStringLiteral("Driftsresultat Ø"));
            }},
        // An account in no picture: two empty texts.
        {0, "findUndertypeViaKonto", R"([9999,0,{"value":null}])", R"({"returnValue":"","returnOutparameters":[""]})",
            [](TStub &S) {
                QString navn = QStringLiteral("x");
                EXPECT_TRUE(S.findUndertypeViaKonto(9999, 0, navn).isEmpty());
                EXPECT_TRUE(navn.isEmpty());
            }},
    };
}

TEST_F(OpgoerelseadminStubTest, EveryOperation)
{
    Run(OperationCases());
}

TEST(OpgoerelseadminStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(OpgoerelseAdminFacade::WireInterface.Name, "dk.kov.q27.opgoerelseadmin.OpgoerelseAdminFacade");
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

} // namespace
