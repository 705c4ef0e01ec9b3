// The module's start-up step: every client class found by its name and by its server class name.

#include <gtest/gtest.h>

#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"
#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"
#include "modules/sikkerhed/businessclasses/LogonInfoStateCO.h"
#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"
#include "modules/sikkerhed/businessclasses/ServiceStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"

namespace SikkerhedRegistrationTest {

TEST(SikkerhedRegistration, FindsEveryClassByItsNameAndItsServerName)
{
    RegisterSikkerhedClasses();
    // The second call is deliberate: registering the same classes again must be allowed and must
    // leave the lookups below as they were.
    RegisterSikkerhedClasses();
    // The server names are written out in full because they are what an answer carries. A class
    // renamed on the client must still be found under the same server name, so these texts must
    // not follow such a rename.
    const struct
    {
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.sikkerhed.server.ServiceState", TServiceStateCO::StaticClass()},
        {"dk.kov.q27.sikkerhed.server.BrugerState", TBrugerStateCO::StaticClass()},
        {"dk.kov.q27.sikkerhed.server.KredsoplysningerState", TKredsoplysningerStateCO::StaticClass()},
        {"dk.kov.q27.sikkerhed.server.LogonInfoState", TLogonInfoStateCO::StaticClass()},
        {"dk.kov.q27.sikkerhed.server.BrugerLegaliseringState", TBrugerLegaliseringStateCO::StaticClass()},
        {"dk.kov.q27.sikkerhed.server.NyEjendomState", TNyEjendomStateCO::StaticClass()},
        {"dk.kov.q27.sikkerhed.server.LandmandsbrugertypeState", TLandmandsbrugertypeStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        // The rows share the same checks, so a failure names its row through this trace.
        SCOPED_TRACE(c.ServerName);
        // The mapping is tested both ways, from server name to class and back, and last by the
        // client's own class name. A class registered under another row's name would fail at least
        // one of them.
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QString::fromLatin1(c.ServerName)), c.Class);
        EXPECT_EQ(TKOVCorbaObject::ServerClassNameOf(c.Class), QString::fromLatin1(c.ServerName));
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class);
    }
}

} // namespace SikkerhedRegistrationTest
