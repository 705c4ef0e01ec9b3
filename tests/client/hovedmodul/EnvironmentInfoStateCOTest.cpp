// An entry of the server's environment: its members as they travel, the empty id and Assign.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/hovedmodul/businessclasses/EnvironmentInfoStateCO.h"

namespace EnvironmentInfoStateCOTest {

using namespace statecotests;
using hovedmodul::TEnvironmentInfoState;

// The three texts are wide text: "Ω" travels unchanged.
const std::string kInfo = R"({"id":"E1","key":"q27.miljø","value":"Ω-test","displayText":"Miljø: test"})";

TEST(EnvironmentInfoStateCO, KeepsTheEntryAndCopiesIt)
{
    auto info = Loaded<TEnvironmentInfoStateCO>(FromJson<TEnvironmentInfoState>(kInfo));
    EXPECT_EQ(info->ObjectID(), QStringLiteral("E1"));
    EXPECT_EQ(info->key(), QString::fromUtf8("q27.miljø"));
    EXPECT_EQ(info->value(), QString::fromUtf8("Ω-test"));
    EXPECT_EQ(info->displayText(), QString::fromUtf8("Miljø: test"));
    EXPECT_EQ(Json(info->GetState()), kInfo);
    ExpectEmptyIdChangesOnlyTheId<TEnvironmentInfoStateCO, TEnvironmentInfoState>(kInfo);

    auto kopi = MakeNew<TEnvironmentInfoStateCO>();
    kopi->Assign(info.get());
    auto sent = kopi->GetState();
    sent->setId(QStringLiteral("E1"));
    EXPECT_EQ(Json(sent), kInfo);
}

} // namespace EnvironmentInfoStateCOTest
