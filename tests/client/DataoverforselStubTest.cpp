// The data-transfer stub against golden requests and answers: the consent look-up sends its four numbers
// in order and reads the system number.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StubTestUtil.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"

namespace {

using namespace dataoverforsel;
using TStub = TDataoverforselFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;
using cannedexchange::Value;

class DataoverforselStubTest : public stubtest::TStubTest<TStub>
{ };

std::vector<TCase> OperationCases()
{
    // A case pairs a call with the exact argument list it must send and the answer it must decode.
    // The two zeros of the first case look alike when swapped; the second has four different
    // numbers, so there a changed order shows, and its answer of -1 shows that the sign survives.
    return {
        {0, "hentEjendomSystemNummerViaSamtykkeForCvrProjVirk", "[12345678,0,0,1510]", Value("5001"),
            [](TStub &S) {
                EXPECT_EQ(S.hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(12345678, 0, 0, 1510), 5001);
            }},
        {0, "hentEjendomSystemNummerViaSamtykkeForCvrProjVirk", "[87654321,20261219,3771,4002]", Value("-1"),
            [](TStub &S) {
                EXPECT_EQ(S.hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(87654321, 20261219, 3771, 4002), -1);
            }},
    };
}

TEST_F(DataoverforselStubTest, EveryOperation)
{
    Run(OperationCases());
}

TEST(DataoverforselStub, EverySlotHasItsGoldenCase)
{
    EXPECT_EQ(DataoverforselFacade::WireInterface.Name, "dk.kov.q27.dataoverforsel.DataoverforselFacade");
    // Takes the list EveryOperation runs, so a case added there counts here as well.
    stubtest::ExpectEverySlotCovered<TStub>({OperationCases()});
}

} // namespace
