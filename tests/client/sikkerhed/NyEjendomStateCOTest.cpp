// A new property: every member as it travels, the operation types in the order set, an opening
// balance of 0 kept as 0, an empty start date, the empty id and Assign.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVDate.h"
#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"

namespace NyEjendomStateCOTest {

using namespace statecotests;
using sikkerhed::TNyEjendomState;

// The operation types are unsorted and hold 7 twice, so sorting them or dropping duplicates on the
// way would show in the compared text.
const std::string kNyEjendom = R"({"id":"N1","demoEjendom":true,"navn":"Jens Hansen","gadenavn":"Vejen",)"
                               R"("gadenummer":"12B","postNummer":8000,"bynavn":"Aarhus C",)"
                               R"("mailAdresse":"jh@demo.dk","kredsNr":4,"ejendomsNr":10003,"kontoplan":1,)"
                               R"("driftsgrene":[7,3,7],"startDatoKassekredit":20240101,)"
                               R"("startSaldoKassekredit":-12345.67})";

TEST(NyEjendomStateCO, KeepsEveryMemberAsTheServerSentIt)
{
    auto ejendom = Loaded<TNyEjendomStateCO>(FromJson<TNyEjendomState>(kNyEjendom));
    EXPECT_EQ(ejendom->ObjectID(), QStringLiteral("N1"));
    EXPECT_TRUE(ejendom->demoEjendom());
    EXPECT_EQ(ejendom->gadenummer(), QStringLiteral("12B"));
    EXPECT_EQ(ejendom->postNummer(), 8000);
    EXPECT_EQ(ejendom->ejendomsNr(), 10003);
    EXPECT_EQ(ejendom->kontoplan(), 1);
    EXPECT_EQ(ejendom->driftsgrene(), QList<int>({7, 3, 7}));
    EXPECT_EQ(ejendom->startDatoKassekredit()->AsInteger(), 20240101);
    // The amount is compared exactly, with no tolerance, so it must not be rounded to a narrower
    // type on its way through the object.
    EXPECT_EQ(ejendom->startSaldoKassekredit(), -12345.67);
    EXPECT_EQ(Json(ejendom->GetState()), kNyEjendom);
    ExpectEmptyIdChangesOnlyTheId<TNyEjendomStateCO, TNyEjendomState>(kNyEjendom);
}

TEST(NyEjendomStateCO, ANewPropertySendsWhatWasSetAndNoNullForZero)
{
    auto ejendom = MakeNew<TNyEjendomStateCO>();
    ejendom->SetkredsNr(4);
    ejendom->Setkontoplan(5);
    ejendom->Setdriftsgrene({12, 4});
    // Only the district, the chart number and the operation types were set. The checks on the
    // members left alone expect plain 0, also for the date, which travels as a whole number and
    // has 0 as its empty value.
    const auto sent = ejendom->GetState();
    EXPECT_EQ(sent->driftsgrene(), QList<int>({12, 4}));
    EXPECT_EQ(sent->kontoplan(), 5);
    EXPECT_EQ(sent->startSaldoKassekredit(), 0.0);
    EXPECT_EQ(sent->startDatoKassekredit(), 0);
    EXPECT_EQ(sent->ejendomsNr(), 0);
}

TEST(NyEjendomStateCO, AssignCopiesEveryPropertyButTheId)
{
    auto ejendom = Loaded<TNyEjendomStateCO>(FromJson<TNyEjendomState>(kNyEjendom));
    auto kopi = MakeNew<TNyEjendomStateCO>();
    kopi->Assign(ejendom.get());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(kopi.get()));
    // This compares the date objects themselves and not their dates. The copy must own a separate
    // one, or a later change to the copy's date would also change the original.
    EXPECT_NE(kopi->startDatoKassekredit(), ejendom->startDatoKassekredit());
    auto sent = kopi->GetState();
    // The copy has no id from the server, so N1 is set here to let the rest be compared as one
    // text.
    sent->setId(QStringLiteral("N1"));
    EXPECT_EQ(Json(sent), kNyEjendom);
}

} // namespace NyEjendomStateCOTest
