// The office agreements: the dispatch-address code's empty value, and the other members to and from
// the server.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/hovedmodul/businessclasses/StamdataKontorAftalerStateCO.h"

namespace StamdataKontorAftalerStateCOTest {

using namespace statecotests;
using hovedmodul::TStamdataKontorAftalerState;

// Checks how the dispatch-address code passes between the wire, the object and its setter, and
// that the other members come back as sent. The wire has 0 for no code, while the loaded object
// reads NullInt. The setter handles the empty value differently from loading, so the two ways have
// a test each.
const std::string kAftaler = R"({"id":"K1","kodeForsendelsesAdresse":3,"holdNr":"A2","okonomiKonsulentSkat":"Per",)"
                             R"("emailOkonomiKonsulentSkat":"per@b.dk","okonomiKonsulentDrift":"Poul",)"
                             R"("emailOkonomiKonsulentDrift":"poul@b.dk","regnskabsAssistent":"Rie",)"
                             R"("emailRegnskabsAssistent":"rie@b.dk","tilladMomsOpgoerelse":"J",)"
                             R"("tilladSkatteRegnskab":"N","tilladDriftsRegnskab":"J","tilladBudgetKontrol":"N",)"
                             R"("statusSeddelIndsendesAfLandmand":"J"})";

// Parses a new value on each call and changes only the code, so the expected value in a comparison
// never shares an object with the one that was loaded.
std::shared_ptr<TStamdataKontorAftalerState> Aftaler(int Kode)
{
    auto value = FromJson<TStamdataKontorAftalerState>(kAftaler);
    value->setKodeForsendelsesAdresse(Kode);
    return value;
}

TEST(StamdataKontorAftalerStateCO, GetStateGivesBackWhatTheServerSent)
{
    auto aftaler = Loaded<TStamdataKontorAftalerStateCO>(Aftaler(3));
    EXPECT_EQ(Json(aftaler->GetState()), Json(Aftaler(3)));
}

TEST(StamdataKontorAftalerStateCO, AValueWithAnEmptyIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TStamdataKontorAftalerStateCO, TStamdataKontorAftalerState>(kAftaler);
}

TEST(StamdataKontorAftalerStateCO, ANoughtDispatchCodeReadsEmptyAndGoesBackAsNought)
{
    struct Case
    {
        int wire;
        int read;
    };
    // A wire 0 reads as NullInt and must go out as 0 again, so GetState has to turn the empty
    // value back; 3 passes unchanged both ways.
    for (const Case &c : {Case{0, TQ27CorbaObject::NullInt}, Case{3, 3}}) {
        auto aftaler = Loaded<TStamdataKontorAftalerStateCO>(Aftaler(c.wire));
        EXPECT_EQ(aftaler->kodeForsendelsesAdresse(), c.read) << c.wire;
        EXPECT_EQ(aftaler->GetState()->kodeForsendelsesAdresse(), c.wire);
    }
}

TEST(StamdataKontorAftalerStateCO, TheSetterStoresTheEmptyValueAsNought)
{
    auto aftaler = MakeNew<TStamdataKontorAftalerStateCO>();
    aftaler->SetkodeForsendelsesAdresse(TQ27CorbaObject::NullInt);
    // Here the empty value reads 0, whereas loading a wire 0 reads NullInt. Code that asks whether
    // a code is chosen meets both values.
    EXPECT_EQ(aftaler->kodeForsendelsesAdresse(), 0);
    aftaler->SetkodeForsendelsesAdresse(5);
    EXPECT_EQ(aftaler->kodeForsendelsesAdresse(), 5);
}

TEST(StamdataKontorAftalerStateCO, AssignCopiesEveryProperty)
{
    auto kilde = Loaded<TStamdataKontorAftalerStateCO>(Aftaler(3));
    auto kopi = MakeNew<TStamdataKontorAftalerStateCO>();
    kopi->Assign(kilde.get());
    const auto value = kopi->GetState();
    // The copy is a new object and has its own id, so K1 is set before the comparison; the code 3
    // and all the texts must have come from Assign.
    value->setId(QStringLiteral("K1"));
    EXPECT_EQ(Json(value), Json(Aftaler(3)));
}

} // namespace StamdataKontorAftalerStateCOTest
