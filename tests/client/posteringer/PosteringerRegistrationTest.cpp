// The module's start-up step: every client class of the postings found by its name and its server name,
// the move order under its own server package.

#include <gtest/gtest.h>

#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"
#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

namespace PosteringerRegistrationTest {

// Each class is looked up in both directions, so a wrong entry shows whether the server name or
// the class name is at fault.
TEST(PosteringerRegistration, FindsEveryClassByItsNameAndItsServerName)
{
    RegisterPosteringerClasses();
    // The repeated call is deliberate: the lookups below must give the same classes after two
    // registrations as after one, since test fixtures call this step again for each test.
    RegisterPosteringerClasses();
    const struct
    {
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.posteringer.server.PosteringState", TPosteringStateCO::StaticClass()},
        {"dk.kov.q27.posteringer_typer.server.FlytningAfPosterState", TFlytningAfPosterStateCO::StaticClass()},
        {"dk.kov.q27.posteringer.server.ForeslagStatusposteringState", TForeslagStatusposteringStateCO::StaticClass()},
        {"dk.kov.q27.posteringer.server.ForeslagEfterposteringState", TForeslagEfterposteringStateCO::StaticClass()},
        {"dk.kov.q27.posteringer.server.StatusposteringSkatOgDriftState",
            TStatusposteringSkatOgDriftStateCO::StaticClass()},
        {"dk.kov.q27.posteringer.server.KontokortSummerState", TKontokortSummerStateCO::StaticClass()},
        {"dk.kov.q27.posteringer_typer.server.KontokortPosteringState", TKontokortPosteringStateCO::StaticClass()},
    };
    // A row passes three lookups: server name to class, class back to server name, and class name
    // to class through GetClass. A class registered under another row's server name fails the
    // first two.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ServerName);
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QString::fromLatin1(c.ServerName)), c.Class);
        EXPECT_EQ(TKOVCorbaObject::ServerClassNameOf(c.Class), QString::fromLatin1(c.ServerName));
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class);
    }
    // The facade class has no row above because it is checked by class name only, with no server
    // name compared.
    EXPECT_EQ(GetClass(QStringLiteral("TPosteringerFacadeCO")), TPosteringerFacadeCO::StaticClass());
}

} // namespace PosteringerRegistrationTest
