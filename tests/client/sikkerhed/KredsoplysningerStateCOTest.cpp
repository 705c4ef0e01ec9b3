// Districts of the district administration: every member as it travels (no null and no enciphering),
// a district kind the client has no name for, the empty id and Assign.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVDate.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"
#include "modules/sikkerhed/businessclasses/ServiceStateCO.h"

namespace KredsoplysningerStateCOTest {

using namespace statecotests;
using sikkerhed::KredsType;
using sikkerhed::TKredsoplysningerState;

// A district number of 0 and ids that would not decipher: both travel as they are.
const std::string kKreds = R"({"id":"K4","kredsensType":{"value":1},"kredsNummer":0,"navn":"Demo Landboforening",)"
                           R"("kredsID":"DL","kredsIDLandmand":"DLL","serviceZJ":true,"serviceKOV":false,)"
                           R"("ajourfoertDato":20240305,"ajourfoertInitialer":"AB"})";

TEST(KredsoplysningerStateCO, KeepsEveryMemberAsTheServerSentIt)
{
    auto kreds = Loaded<TKredsoplysningerStateCO>(FromJson<TKredsoplysningerState>(kKreds));
    EXPECT_EQ(kreds->ObjectID(), QStringLiteral("K4"));
    EXPECT_EQ(kreds->kredsensType(), KredsType::FAG_KONTOR);
    EXPECT_EQ(kreds->kredsNummer(), 0);
    EXPECT_EQ(kreds->kredsID(), QStringLiteral("DL"));
    EXPECT_EQ(kreds->kredsIDLandmand(), QStringLiteral("DLL"));
    EXPECT_TRUE(kreds->serviceZJ());
    EXPECT_FALSE(kreds->serviceKOV());
    EXPECT_EQ(kreds->ajourfoertDato()->AsInteger(), 20240305);
    EXPECT_EQ(Json(kreds->GetState()), kKreds);
    ExpectEmptyIdChangesOnlyTheId<TKredsoplysningerStateCO, TKredsoplysningerState>(kKreds);
}

TEST(KredsoplysningerStateCO, AKindWithoutANameIsHeldAsItsOrdinal)
{
    auto value = FromJson<TKredsoplysningerState>(kKreds);
    value->setKredsensType(static_cast<KredsType>(7));
    auto kreds = Loaded<TKredsoplysningerStateCO>(value);
    EXPECT_EQ(static_cast<int>(kreds->kredsensType()), 7);
    EXPECT_EQ(kreds->GetPropertyByName(QStringLiteral("kredsensType")).toInt(), 7);
    EXPECT_EQ(static_cast<int>(kreds->GetState()->kredsensType()), 7);
}

TEST(KredsoplysningerStateCO, AssignCopiesEveryPropertyButTheId)
{
    auto kreds = Loaded<TKredsoplysningerStateCO>(FromJson<TKredsoplysningerState>(kKreds));
    auto kopi = MakeNew<TKredsoplysningerStateCO>();
    kopi->Assign(kreds.get());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(kopi.get()));
    EXPECT_NE(kopi->ajourfoertDato(), kreds->ajourfoertDato());
    auto sent = kopi->GetState();
    sent->setId(QStringLiteral("K4"));
    EXPECT_EQ(Json(sent), kKreds);

    // A source of another class changes nothing.
    auto service = MakeNew<TServiceStateCO>();
    service->SetserviceKOV(true);
    kopi->Assign(service.get());
    EXPECT_FALSE(kopi->serviceKOV());
}

} // namespace KredsoplysningerStateCOTest
