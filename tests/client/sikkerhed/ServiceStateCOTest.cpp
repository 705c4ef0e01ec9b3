// The service permissions of a district: both flags as the server sends them, each on its own.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "modules/sikkerhed/businessclasses/ServiceStateCO.h"

namespace ServiceStateCOTest {

using namespace statecotests;
using sikkerhed::TServiceState;

TEST(ServiceStateCO, ReadsEachFlagOnItsOwn)
{
    struct TCase
    {
        bool ServiceKOV;
        bool ServiceZJ;
    };
    // Both cases hold two different flags. With equal flags, a mix-up of the two members would
    // pass unnoticed.
    for (const TCase c : {TCase{true, false}, TCase{false, true}}) {
        auto value = std::make_shared<TServiceState>();
        value->setId(QStringLiteral("S4"));
        value->setServiceKOV(c.ServiceKOV);
        value->setServiceZJ(c.ServiceZJ);
        auto service = Loaded<TServiceStateCO>(value);
        EXPECT_EQ(service->serviceKOV(), c.ServiceKOV);
        EXPECT_EQ(service->serviceZJ(), c.ServiceZJ);
        // The expected text is made from the value that was loaded, so the save must give back the
        // id S4 and both flags unchanged.
        EXPECT_EQ(Saved<TServiceState>(service.get()), Json(value));

        auto kopi = MakeNew<TServiceStateCO>();
        kopi->Assign(service.get());
        // Only the flags are compared on the copy; its id is not checked here.
        EXPECT_EQ(kopi->serviceKOV(), c.ServiceKOV);
        EXPECT_EQ(kopi->serviceZJ(), c.ServiceZJ);
    }
    ExpectEmptyIdChangesOnlyTheId<TServiceStateCO, TServiceState>(R"({"id":"S4","serviceKOV":true,"serviceZJ":false})");
}

} // namespace ServiceStateCOTest
