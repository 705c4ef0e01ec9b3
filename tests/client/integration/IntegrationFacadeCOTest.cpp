// The integration facade object: the system object hands out one until its facades are cleared, each with a
// stub of its own.

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "modules/integration/businessclasses/IntegrationFacadeCO.h"
#include "modules/integration/businessclasses/IntegrationRegistration.h"

namespace IntegrationFacadeCOTest {

class IntegrationFacadeCOTest : public TFacadeTest<TIntegrationFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterIntegrationClasses(); }
};

TEST_F(IntegrationFacadeCOTest, TheSystemObjectHandsOutOneFacadeUntilItsFacadesAreCleared)
{
    TIntegrationFacadeCO *first = FSystem->IntegrationFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->Stub(), nullptr);
    EXPECT_EQ(FSystem->IntegrationFacade(), first);

    FSystem->ClearFacades();
    TIntegrationFacadeCO *next = FSystem->IntegrationFacade();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_NE(next->Stub(), nullptr);
    EXPECT_NE(next->Stub(), first->Stub());
}

} // namespace IntegrationFacadeCOTest
