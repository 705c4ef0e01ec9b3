// The fixed part of the master data: every member to and from the server, the two stamp dates, and
// Assign.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"

namespace StamdataFasteDelStateCOTest {

using namespace statecotests;
using hovedmodul::TStamdataFasteDelState;

// Sends one fixed part of the master data, F1, through loading, GetState, Assign and the date
// setters, and compares whole values as JSON. The two stamp dates are objects held by the state
// object, so the tests look both at the number in them and at which date object it is. The main
// address has its house number and postcode as text ("12B", "8800"), the alternative address has
// them as numbers (7, 8600), and both forms must come back as they were sent.
const std::string kFasteDel
    = R"({"id":"F1","titel":"Gdr.","navn":"Jens*Hansen","supAdr":"c/o Karen","gade":"Østervej",)"
      R"("gadeNr":"12B","landsByNavn":"Lille Rise","postNr":"8800","byNavn":"Viborg",)"
      R"("aegtefaeldeTitel":"Fru","aegtefaeldeNavn":"Karen Hansen","altNavn":"Hansen I/S",)"
      R"("altGade":"Vestervej","altGadeNr":7,"altLandsByNavn":"Store Rise","altPostNr":8600,)"
      R"("altByNavn":"Silkeborg","opretDato":20240131,"opretInit":"AB","ajourDato":20250601,)"
      R"("ajourInit":"CD"})";

TEST(StamdataFasteDelStateCO, GetStateGivesBackWhatTheServerSent)
{
    auto fasteDel = Loaded<TStamdataFasteDelStateCO>(FromJson<TStamdataFasteDelState>(kFasteDel));
    EXPECT_EQ(fasteDel->navn(), QStringLiteral("Jens*Hansen")) << "the screen, not the object, shows stars as blanks";
    EXPECT_EQ(fasteDel->altGadeNr(), 7);
    EXPECT_EQ(fasteDel->opretDato()->AsInteger(), 20240131);
    EXPECT_EQ(fasteDel->ajourDato()->AsInteger(), 20250601);

    const auto value = fasteDel->GetState();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(Json(value), Json(FromJson<TStamdataFasteDelState>(kFasteDel)));
    EXPECT_EQ(fasteDel->State(), nullptr) << "the object keeps no copy";
}

TEST(StamdataFasteDelStateCO, AValueWithAnEmptyIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TStamdataFasteDelStateCO, TStamdataFasteDelState>(kFasteDel);
}

TEST(StamdataFasteDelStateCO, AnImpossibleDateFromTheServerFailsTheLoad)
{
    auto value = FromJson<TStamdataFasteDelState>(kFasteDel);
    // 20250231 has the shape of a date, but 31 February does not exist; the load must throw
    // instead of leaving the date empty or moving it into March.
    value->setAjourDato(20250231);
    auto fasteDel = MakeLoose<TStamdataFasteDelStateCO>();
    EXPECT_THROW(Load(fasteDel.get(), value), EKOVInvalidValue);
}

TEST(StamdataFasteDelStateCO, AssignCopiesAllButTheStampDates)
{
    auto kilde = Loaded<TStamdataFasteDelStateCO>(FromJson<TStamdataFasteDelState>(kFasteDel));
    auto kopi = MakeNew<TStamdataFasteDelStateCO>();
    // Only opretDato gets a value beforehand. Afterwards it must still be 20200101 and ajourDato
    // still 0, which shows that Assign neither overwrites a stamp date nor fills an empty one.
    kopi->opretDato()->SetAsInteger(20200101);
    kopi->Assign(kilde.get());

    EXPECT_EQ(kopi->opretDato()->AsInteger(), 20200101);
    EXPECT_EQ(kopi->ajourDato()->AsInteger(), 0);
    const auto value = kopi->GetState();
    // The id and both dates are filled in by hand because kopi holds its own; the comparison then
    // tests the names and addresses that Assign did copy.
    value->setId(QStringLiteral("F1"));
    value->setOpretDato(20240131);
    value->setAjourDato(20250601);
    EXPECT_EQ(Json(value), Json(FromJson<TStamdataFasteDelState>(kFasteDel)));
}

TEST(StamdataFasteDelStateCO, DateSettersAssignIntoTheObjectsOwnDate)
{
    auto kilde = Loaded<TStamdataFasteDelStateCO>(FromJson<TStamdataFasteDelState>(kFasteDel));
    auto fasteDel = MakeNew<TStamdataFasteDelStateCO>();
    // The pointer is kept from before the call. If the setter took over the date it is given,
    // kilde and fasteDel would share one date, and a change in either would show in both.
    TKOVDate *egen = fasteDel->ajourDato();
    fasteDel->SetPropertyByName(QStringLiteral("ajourDato"), VarFromObject(kilde->ajourDato()));
    EXPECT_EQ(fasteDel->ajourDato(), egen);
    EXPECT_EQ(egen->AsInteger(), 20250601);
}

} // namespace StamdataFasteDelStateCOTest
