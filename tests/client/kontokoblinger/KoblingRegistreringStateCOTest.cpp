// The registration: every member both ways as it is, under property names that differ from some members.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_co.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_i.h"
#include "kovtools/KOVDate.h"

namespace KoblingRegistreringStateCOTest {

using namespace statecotests;
using kontokoblinger::TKoblingRegistreringState;

// The empty integer and floating-point values stand where a screen leaves a field empty.
const std::string kRegistrering
    = R"({"id":"R1","posteringsDato":20250105,"kontoGrundkonto":1010,"kontoSpecifikation":5,)"
      R"("tekstPostering":"Foder","eFakturaNote":"Note","kodeAjour":"I","kodeBetalingsart":3,"idfelt1":"DA",)"
      R"("idfelt2":4711,"bilagPostering":33,"kvantum1Postering":1.5,"kvantum2Postering":-1E125,"moms":25.1,)"
      R"("belob":125.5,"kodeMoms":1,"kodeVirkPrivat":"1","kodePerson":" ","kodeSted":-2147483647,)"
      R"("kodeProduktionsgren":20,"kodeAflusning":"F","posteringsundertype":"U","indberetterKode":"K",)"
      R"("kodeGodkend":"L","predictionId":"pr1","ajourfoertDato":20250106,"ajourfoertInitialer":"AB"})";

// Checks that a registration carries its values unchanged from the server's state into the client
// object and back, by comparing the exact JSON text. Loading, GetState and Assign are the three
// paths tested, and each has to keep empty values as empty values rather than turning them into 0.
TEST(KoblingRegistreringStateCO, EveryMemberTravelsBothWaysAsItIs)
{
    auto registrering = Loaded<TKoblingRegistreringStateCO>(FromJson<TKoblingRegistreringState>(kRegistrering));
    EXPECT_EQ(registrering->idFelt2(), 4711);
    EXPECT_EQ(registrering->kodeProduktionsGren(), 20);
    EXPECT_EQ(registrering->kontoGrundKonto(), 1010);
    EXPECT_EQ(registrering->posteringsUndertype(), QStringLiteral("U"));
    // The text holds -2147483647 and -1E125 for these two empty fields. They are sent back as
    // such, whereas a detail line sends an empty floating-point value as 0.
    EXPECT_EQ(registrering->kodeSted(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(registrering->kvantum2Postering(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(registrering->posteringsDato()->AsInteger(), 20250105);
    EXPECT_EQ(Json(registrering->GetState()), kRegistrering);
    ExpectEmptyIdChangesOnlyTheId<TKoblingRegistreringStateCO, TKoblingRegistreringState>(kRegistrering);

    // A new registration is empty.
    auto ny = MakeNew<TKoblingRegistreringStateCO>();
    // A new object gives 0 for a date without a value and a null character, not a blank, for a
    // code.
    const auto sendt = ny->GetState();
    EXPECT_TRUE(sendt->predictionId().isEmpty());
    EXPECT_EQ(sendt->posteringsDato(), 0);
    EXPECT_TRUE(sendt->kodeAjour().isNull());
}

TEST(KoblingRegistreringStateCO, AssignCopiesEveryMember)
{
    auto kilde = Loaded<TKoblingRegistreringStateCO>(FromJson<TKoblingRegistreringState>(kRegistrering));
    auto kopi = MakeNew<TKoblingRegistreringStateCO>();
    kopi->Assign(kilde.get());
    auto forventet = FromJson<TKoblingRegistreringState>(kRegistrering);
    // Assign leaves the copy its own id, so that id is put into the expected state before the
    // texts are compared.
    forventet->setId(kopi->ObjectID());
    EXPECT_EQ(Json(kopi->GetState()), Json(forventet));
    // Compares the pointers: the copy has a date object of its own with the same value, so a later
    // change to one registration's date does not move the other's.
    EXPECT_NE(kopi->posteringsDato(), kilde->posteringsDato());
}

} // namespace KoblingRegistreringStateCOTest
