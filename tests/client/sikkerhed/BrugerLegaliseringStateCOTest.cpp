// Legalisations: every member as it travels, the user's ids unenciphered, the empty id and Assign.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVDate.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"

namespace BrugerLegaliseringStateCOTest {

using namespace statecotests;
using sikkerhed::TBrugerLegaliseringState;

// A stored legalisation of a user that does not exist; zero numbers stay zero.
const std::string kLegalisering = R"({"id":"BL1","kredsNummer":4,"brugerKredsNummer":0,"brugerKredsID":"DL",)"
                                  R"("brugerKredsNavn":"Demo Landboforening","brugerID":"LANDMAND","brugerType":30,)"
                                  R"("ejendomsNummer":10001,"ejendomNavn":"Østergård","brugerNavn":"Jens Hansen",)"
                                  R"("brugerFindes":false,"kredsNavn":"Demo Landboforening",)"
                                  R"("ajourfoertDato":20240305,"ajourfoertInitialer":"AB","fraSikUser":true})";

TEST(BrugerLegaliseringStateCO, KeepsEveryMemberAsTheServerSentIt)
{
    auto legalisering = Loaded<TBrugerLegaliseringStateCO>(FromJson<TBrugerLegaliseringState>(kLegalisering));
    EXPECT_EQ(legalisering->ObjectID(), QStringLiteral("BL1"));
    EXPECT_EQ(legalisering->kredsNummer(), 4);
    // The 0 is kept as a number here, whereas a loaded TBrugerStateCO holds a kredsNummer of 0 as
    // NullInt.
    EXPECT_EQ(legalisering->brugerKredsNummer(), 0);
    EXPECT_EQ(legalisering->brugerKredsID(), QStringLiteral("DL"));
    // The id is plain text in the value and is held just as it came. TBrugerStateCO deciphers its
    // brugerID on load, so the two classes cannot share that step.
    EXPECT_EQ(legalisering->brugerID(), QStringLiteral("LANDMAND"));
    EXPECT_EQ(legalisering->brugerType(), 30);
    EXPECT_EQ(legalisering->ejendomsNummer(), 10001);
    EXPECT_EQ(legalisering->ejendomNavn(), QStringLiteral("Østergård"));
    EXPECT_FALSE(legalisering->brugerFindes());
    EXPECT_TRUE(legalisering->fraSikUser());
    EXPECT_EQ(legalisering->ajourfoertDato()->AsInteger(), 20240305);
    // Comparing the whole text also covers the members not checked one by one above, such as
    // brugerNavn and kredsNavn.
    EXPECT_EQ(Json(legalisering->GetState()), kLegalisering);
    ExpectEmptyIdChangesOnlyTheId<TBrugerLegaliseringStateCO, TBrugerLegaliseringState>(kLegalisering);
}

TEST(BrugerLegaliseringStateCO, AssignCopiesEveryPropertyButTheId)
{
    auto legalisering = Loaded<TBrugerLegaliseringStateCO>(FromJson<TBrugerLegaliseringState>(kLegalisering));
    auto kopi = MakeNew<TBrugerLegaliseringStateCO>();
    kopi->Assign(legalisering.get());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(kopi.get()));
    // This compares pointers: the copy must have a date object of its own, or a later change to
    // one date would show in both objects.
    EXPECT_NE(kopi->ajourfoertDato(), legalisering->ajourfoertDato());
    auto sent = kopi->GetState();
    // The id is what Assign leaves alone, so it is set to the source's before the two texts are
    // compared whole.
    sent->setId(QStringLiteral("BL1"));
    EXPECT_EQ(Json(sent), kLegalisering);

    // A source of another class changes nothing.
    auto linie = MakeNew<TLandmandsbrugertypeStateCO>();
    // Both classes have a brugerType, and 31 differs from the 30 already copied, so a copy made by
    // matching names would be seen.
    linie->SetbrugerType(31);
    kopi->Assign(linie.get());
    EXPECT_EQ(kopi->brugerType(), 30);
}

} // namespace BrugerLegaliseringStateCOTest
