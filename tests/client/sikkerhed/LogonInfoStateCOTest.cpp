// The log-on answer: every member as the server sends it, with no empty-value conversion, and the
// mail address in full UTF-16.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "modules/sikkerhed/businessclasses/LogonInfoStateCO.h"

namespace LogonInfoStateCOTest {

using namespace statecotests;
using sikkerhed::TLogonInfoState;

// Zero and the integer null stay as they are; the address holds letters outside the 8-bit code page.
const std::string kLogonInfo = R"({"id":"L1","brugerType":0,"kredsNummer":4,"kredsID":"DL","brugernavn":"",)"
                               R"("kredsIDLandmand":"DLL","antalEjendomsLegaliseringer":-2147483647,)"
                               R"("demoBruger":true,"brugerEmail":"łukasz@dæmo.dk","aktuelEjendom":-1})";

TEST(LogonInfoStateCO, KeepsEveryMemberAsTheServerSentIt)
{
    auto info = Loaded<TLogonInfoStateCO>(FromJson<TLogonInfoState>(kLogonInfo));
    EXPECT_EQ(info->ObjectID(), QStringLiteral("L1"));
    EXPECT_EQ(info->brugerType(), 0);
    EXPECT_EQ(info->kredsNummer(), 4);
    EXPECT_EQ(info->kredsID(), QStringLiteral("DL"));
    EXPECT_TRUE(info->brugernavn().isEmpty());
    EXPECT_EQ(info->kredsIDLandmand(), QStringLiteral("DLL"));
    EXPECT_EQ(info->antalEjendomsLegaliseringer(), TQ27CorbaObject::NullInt);
    EXPECT_TRUE(info->demoBruger());
    EXPECT_EQ(info->brugerEmail(), QStringLiteral("łukasz@dæmo.dk"));
    EXPECT_EQ(info->aktuelEjendom(), -1);
    EXPECT_EQ(Saved<TLogonInfoState>(info.get()), kLogonInfo);
    ExpectEmptyIdChangesOnlyTheId<TLogonInfoStateCO, TLogonInfoState>(kLogonInfo);

    auto kopi = MakeNew<TLogonInfoStateCO>();
    kopi->Assign(info.get());
    kopi->SetObjectID(QStringLiteral("L1"));
    EXPECT_EQ(Saved<TLogonInfoState>(kopi.get()), kLogonInfo);
}

} // namespace LogonInfoStateCOTest
