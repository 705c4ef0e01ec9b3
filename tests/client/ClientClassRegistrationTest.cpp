// A module's table of client classes registers, with the class registry and under their server class
// names, the classes of the module's own folder, or with a folder those that live in that folder.

#include <gtest/gtest.h>

#include "kovtools/KOVClassBuilder.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"

namespace ClientClassRegistrationTest {

class TTabelEgenStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TTabelEgenStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.tabel.server.EgenState");
};

class TTabelUdeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TTabelUdeStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.tabel.server.UdeState");
};

KOV_BEGIN_CLASS(TTabelEgenStateCO, TQ27CorbaObject);
KOV_END_CLASS

KOV_BEGIN_CLASS(TTabelUdeStateCO, TQ27CorbaObject);
KOV_END_CLASS

const TClientClassMembers kTabel[] = {
    {&TTabelEgenStateCO::StaticClass, nullptr, nullptr, 0, true, true, &TTabelEgenStateCO::ServerName, nullptr},
    {&TTabelUdeStateCO::StaticClass, nullptr, nullptr, 0, true, true, &TTabelUdeStateCO::ServerName, "andet"},
};

// Looks the class up by class name, by server name and from the class back to its server name, so
// a registration that reached just one of the two registries fails.
bool Registered(const TKOVClass *Class, const QString &ServerName)
{
    return GetClass(Class->ClassName()) == Class && TKOVCorbaObject::ClassForServerName(ServerName) == Class
        && TKOVCorbaObject::ServerClassNameOf(Class) == ServerName;
}

TEST(ClientClassRegistration, RegistersTheClassesOfTheFolderAskedFor)
{
    const TKOVClass *egen = TTabelEgenStateCO::StaticClass();
    const TKOVClass *ude = TTabelUdeStateCO::StaticClass();
    // No entry of the table carries the folder "tredje", so nothing may register. This call stands
    // first because the two later ones leave their classes registered, and the null look-ups would
    // then fail.
    RegisterClientClasses(kTabel, 2, "tredje");
    EXPECT_EQ(GetClass(egen->ClassName()), nullptr);
    EXPECT_EQ(GetClass(ude->ClassName()), nullptr);

    // Without a folder the entries whose last member is null are taken: the first class registers,
    // while the second, which carries "andet", stays out.
    RegisterClientClasses(kTabel, 2);
    EXPECT_TRUE(Registered(egen, TTabelEgenStateCO::ServerName));
    EXPECT_EQ(GetClass(ude->ClassName()), nullptr);
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(TTabelUdeStateCO::ServerName), nullptr);

    RegisterClientClasses(kTabel, 2, "andet");
    EXPECT_TRUE(Registered(ude, TTabelUdeStateCO::ServerName));
    // The last round must leave the first class's server name in place, still counted once.
    EXPECT_EQ(TKOVCorbaObject::RegisteredServerNames().count(TTabelEgenStateCO::ServerName), 1);
}

} // namespace ClientClassRegistrationTest
