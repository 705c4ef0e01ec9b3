// The supplementary-information client classes are found by their class names and their server class
// names, which for the request parameters and the master definition lie in the types package.

#include <gtest/gtest.h>

#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "kovtools/KOVClass.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/LandsloglinieStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"

namespace SupplerendeoplysningerRegistrationTest {

// Two lookups are covered, one from the server's full class name and one from the client's own
// class name, and both must lead to the same class object.
TEST(SupplerendeoplysningerRegistration, TheClassesAreFoundByTheirServerAndClassNames)
{
    // Registration comes first because the lookups below depend on it.
    RegisterSupplerendeoplysningerClasses();
    // Three of the seven server names lie in the supplerendeoplysninger_typer package,
    // LandSupplerendeOplysningState among them; the other four lie in supplerendeoplysninger. A
    // name must carry the right package to be found.
    const struct
    {
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.supplerendeoplysninger_typer.server.SupplerendeOplysningerParamState",
            TSupplerendeOplysningerParamStateCO::StaticClass()},
        {"dk.kov.q27.supplerendeoplysninger.server.LandslogState", TLandslogStateCO::StaticClass()},
        {"dk.kov.q27.supplerendeoplysninger.server.LandsloglinieState", TLandsloglinieStateCO::StaticClass()},
        {"dk.kov.q27.supplerendeoplysninger_typer.server.MasterState", TMasterStateCO::StaticClass()},
        {"dk.kov.q27.supplerendeoplysninger.server.SupplerendeOplysningState",
            TSupplerendeOplysningStateCO::StaticClass()},
        {"dk.kov.q27.supplerendeoplysninger.server.SupplerendeOplysningBatch",
            TSupplerendeOplysningBatchCO::StaticClass()},
        {"dk.kov.q27.supplerendeoplysninger_typer.server.LandSupplerendeOplysningState",
            TLandSupplerendeOplysningStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        // The comparison is between pointers, so the lookup must return the very class object that
        // StaticClass() gives, not an equal one.
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QLatin1String(c.ServerName)), c.Class) << c.ServerName;
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class) << c.ServerName;
    }
    // The facade is looked up by class name alone and has no server name in the table.
    EXPECT_EQ(
        GetClass(QStringLiteral("TSupplerendeOplysningerFacadeCO")), TSupplerendeOplysningerFacadeCO::StaticClass());
    // The first two names are known classes under the wrong package, so a lookup that compared
    // only the last part of the name would wrongly find them. The third has a known package but an
    // unknown class. The answer to each is null, not an exception.
    for (const char *unknown : {"dk.kov.q27.supplerendeoplysninger.server.SupplerendeOplysningerParamState",
             "dk.kov.q27.supplerendeoplysninger.server.MasterState",
             "dk.kov.q27.supplerendeoplysninger_typer.server.Ukendt"})
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QLatin1String(unknown)), nullptr) << unknown;
}

} // namespace SupplerendeoplysningerRegistrationTest
