// The remark classes of both versions are found by their class names and their server
// class names, the facades by their class names, and every client class is made by the generated members.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "kovtools/KOVClass.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerLinieStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerRegistration.h"
#include "modules/bemerkninger/businessclasses/LandsBemerkningerKopiStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2OversigtStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2Registration.h"
#include "modules/main/KOVCorbaObject.h"

namespace BemerkningerRegistrationTest {

// Each row is looked up in two ways, by server class name and by client class name, and both must
// give the very class object that StaticClass returns. The comparison is by pointer, so a
// different class registered under the same name fails the row just as a missing one does.
TEST(BemerkningerRegistration, TheRemarkClassesAreFoundByTheirServerAndClassNames)
{
    // Both versions are registered before the first look-up, so the rows also show that the two
    // sets stand side by side and neither takes over a name of the other.
    RegisterBemerkningerClasses();
    RegisterBemerkninger2Classes();
    const struct
    {
        // The server name is also the text printed when a row fails, since the checks in the loop
        // share one source line.
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.bemerkninger.server.BemerkningDialogueState", TBemerkningDialogueStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger.server.BemerkningerIdentState", TBemerkningerIdentStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger.server.LandsBemerkningerKopiState", TLandsBemerkningerKopiStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger.server.BemerkningerLinieState", TBemerkningerLinieStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger.server.BemerkningerAfsnitState", TBemerkningerAfsnitStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger.server.BemerkningerPlaceringState", TBemerkningerPlaceringStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger2.server.Bemerkninger2IdentState", TBemerkninger2IdentStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger2.server.LandsBemerkninger2KopiState", TLandsBemerkninger2KopiStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger2.server.Bemerkninger2BestillingState",
            TBemerkninger2BestillingStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger2.server.Bemerkninger2AfsnitState", TBemerkninger2AfsnitStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger2.server.Bemerkninger2PlaceringState", TBemerkninger2PlaceringStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger.server.BemerkningerOversigtState", TBemerkningerOversigtStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger.server.BemerkningerBestillingState", TBemerkningerBestillingStateCO::StaticClass()},
        {"dk.kov.q27.bemerkninger2.server.Bemerkninger2OversigtState", TBemerkninger2OversigtStateCO::StaticClass()},
    };
    // The checks are EXPECT, not ASSERT, so a single run reports every class that is missing
    // instead of stopping at the first.
    for (const auto &c : cases) {
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QLatin1String(c.ServerName)), c.Class) << c.ServerName;
        // The client name is asked of the class itself, so renaming a class needs no change in the
        // table, while a changed server name does.
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class) << c.ServerName;
    }
    // A record's server class name carries its own version's package.
    EXPECT_EQ(
        TKOVCorbaObject::ClassForServerName(QLatin1String("dk.kov.q27.bemerkninger2.server.BemerkningerIdentState")),
        nullptr);
    // The facades register their classes only.
    for (const TKOVClass *facade : {TBemerkningerFacadeCO::StaticClass(), TBemerkninger2FacadeCO::StaticClass()})
        EXPECT_EQ(GetClass(facade->ClassName()), facade);
}

// The class tables and their counts come from the generated interface headers, so a class added to
// a table is covered here without a new line. Each version has its own table, and leaving out one
// call would leave that whole version unchecked.
TEST(BemerkningerRegistration, EveryMemberTravels)
{
    statecotests::ExpectMembersTravel(bemerkninger::ClientClasses, bemerkninger::ClientClassCount);
    statecotests::ExpectMembersTravel(bemerkninger2::ClientClasses, bemerkninger2::ClientClassCount);
}

} // namespace BemerkningerRegistrationTest
