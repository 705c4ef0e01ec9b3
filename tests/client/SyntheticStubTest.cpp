// The stub of a facade of 220 operations, generated in parts, against the requests of every operation
// (written with the module by synthetic.cmake): each operation is in its slot, sends its own arguments
// and reads its own results.

#include <vector>

#include <gtest/gtest.h>

#include "StubTestUtil.h"
#include "interfaces/syntetisk/dk_kov_q27_syntetisk_c.h"

namespace SyntheticStubTest {

using namespace syntetisk;
using stubtest::Make;
using stubtest::Text;
using TStub = TSyntetiskFacadeStub;
using TCase = stubtest::TOperationCase<TStub>;

class SyntheticStubTest : public stubtest::TStubTest<TStub>
{ };

std::vector<TCase> Cases()
{
    return {
#include "SyntheticCases.inc"
    };
}

TEST_F(SyntheticStubTest, EveryOperationSendsItsRequestAndReadsItsAnswer)
{
    const std::vector<TCase> cases = Cases();
    EXPECT_EQ(cases.size(), TStub::WireInterface.OperationCount);
    stubtest::ExpectEverySlotCovered<TStub>({cases});
    Run(cases);
}

} // namespace SyntheticStubTest
