// The module's start-up step: every client class of the cash book found by its name and its server name.

#include <gtest/gtest.h>

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaStateCO.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"
#include "modules/kasseregistrering/businessclasses/PeriodeTilstandStateCO.h"
#include "modules/kasseregistrering/businessclasses/SumFelterStateCO.h"
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"

namespace KasseregistreringRegistrationTest {

// Checks a table of client classes against the class registry in three directions: server name to
// class, class to server name, and the class's own name back to the class. Classes are compared by
// their StaticClass() pointer, so a look-up must return that very class and not one that merely
// looks alike. Registration has to run before the first look-up.
TEST(KasseregistreringRegistration, FindsEveryClassByItsNameAndItsServerName)
{
    // The look-ups come after both calls, so they also hold the rule that registering the module
    // again does no harm: a repeat that threw or spoiled an entry would fail here.
    RegisterKasseregistreringClasses();
    RegisterKasseregistreringClasses();
    const struct
    {
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.kasseregistrering.server.PeriodeTilstandState", TPeriodeTilstandStateCO::StaticClass()},
        {"dk.kov.q27.kasseregistrering.server.ListEksternposteringSoegeParamState",
            TListEksternposteringSoegeParamStateCO::StaticClass()},
        {"dk.kov.q27.kasseregistrering.server.FindPosteringerState", TFindPosteringerStateCO::StaticClass()},
        {"dk.kov.q27.kasseregistrering.server.FindSumState", TFindSumStateCO::StaticClass()},
        {"dk.kov.q27.kasseregistrering.server.AfstemningsLinieState", TAfstemningsLinieStateCO::StaticClass()},
        {"dk.kov.q27.kasseregistrering.server.TjekOgLaasAfstemPeriodeState",
            TTjekOgLaasAfstemPeriodeStateCO::StaticClass()},
        {"dk.kov.q27.kasseregistrering.server.SumFelterState", TSumFelterStateCO::StaticClass()},
        {"dk.kov.q27.kasseregistrering.server.SumFelterNotaterState", TSumFelterNotaterStateCO::StaticClass()},
        {"dk.kov.q27.kasseregistrering.server.ControlFakturaDetailState", TControlFakturaDetailStateCO::StaticClass()},
        {"dk.kov.q27.kasseregistrering.server.ControlFakturaState", TControlFakturaStateCO::StaticClass()},
        {"dk.kov.q27.kasseregistrering.server.KredsISOplysningState", TKredsISOplysningStateCO::StaticClass()},
    };
    // The checks are EXPECTs, so a wrong row does not stop the rows after it, and the trace names
    // the row that failed.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ServerName);
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QString::fromLatin1(c.ServerName)), c.Class);
        EXPECT_EQ(TKOVCorbaObject::ServerClassNameOf(c.Class), QString::fromLatin1(c.ServerName));
        // The name is taken from the class itself, so this proves the round trip through the
        // registry, not how the name is spelled.
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class);
    }
}

} // namespace KasseregistreringRegistrationTest
