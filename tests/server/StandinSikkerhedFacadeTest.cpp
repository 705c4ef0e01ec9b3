// The system object and its security facade against the stand-in: the log-on answer written into the
// system object, a farmer's type on the property he names, user types the client refuses, and the current
// member opened, locked on the server and released again when another property is opened.

#include <memory>

#include "StandinFixture.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"

namespace StandinTest {
namespace StandinSikkerhedFacadeTest {

class StandinSikkerhedFacadeTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterSikkerhedClasses();
        StandinTest::SetUp();
    }

    TSikkerhedFacadeCO &Facade() { return *FSystem->sikkerhedFacade(); }
};

TEST_F(StandinSikkerhedFacadeTest, LogOnWritesTheUserIntoTheSystemObject)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    EXPECT_EQ(Facade().logPaa(0, false), nullptr);
    EXPECT_EQ(FSystem->aktuelBrugertype(), 10);
    EXPECT_TRUE(FSystem->systemAdministrator());
    EXPECT_EQ(FSystem->aktuelBrugerEmail(), QStringLiteral("admin@demolandbo.dk"));
    EXPECT_EQ(FSystem->aktuelKredsnr(), 4);
    EXPECT_EQ(FSystem->aktuelKredsID(), QStringLiteral("DLB04"));

    // The next log-on of the same program is an ordinary user's.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(Facade().logPaa(0, false), nullptr);
    EXPECT_EQ(FSystem->aktuelBrugertype(), 10);
    EXPECT_FALSE(FSystem->systemAdministrator());
    EXPECT_EQ(FSystem->aktuelBrugerEmail(), QStringLiteral("konsulent@demolandbo.dk"));

    LogOn(QStringLiteral("AFVIST"), QStringLiteral("afvist"));
    const std::unique_ptr<TKOVError> error(Facade().logPaa(0, false));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Code(), 1001011);
    ASSERT_NE(error->AdditionalText(), nullptr);
    EXPECT_EQ(*error->AdditionalText(), QStringList{QStringLiteral("599")});
}

// A farmer who names a property at log-on works there as his legalisation's type (31 reads only); without
// a legalisation on it, and for the other users, the user's own type holds.
TEST_F(StandinSikkerhedFacadeTest, AFarmerNamingAPropertyWorksAsHisLegalisationsType)
{
    struct TCase
    {
        const char *Bruger;
        const char *Kode;
        int Ejendom;
        int Brugertype;
    };
    const TCase cases[] = {
        {"BONDE", "bonde", 0, 30},
        {"BONDE", "bonde", 10001, 30},
        {"BONDE", "bonde", 10002, 31},
        {"BONDE", "bonde", 3001, 30},
        {"DEMO", "demo", 10002, 10},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Bruger << " on " << c.Ejendom);
        LogOn(QString::fromLatin1(c.Bruger), QString::fromLatin1(c.Kode));
        EXPECT_EQ(Facade().logPaa(c.Ejendom, false), nullptr);
        EXPECT_EQ(FSystem->aktuelBrugertype(), c.Brugertype);
    }
}

TEST_F(StandinSikkerhedFacadeTest, TheCurrentMemberIsLockedOnTheServerUntilAnotherIsOpened)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    ASSERT_EQ(Facade().logPaa(10001, false), nullptr);
    FSystem->OpenMember(4, 10001, false);
    const TMedlemsoplysningerStateCO *medlem = FSystem->aktueltMedlem();
    ASSERT_NE(medlem, nullptr);
    EXPECT_EQ(medlem->ejendomsNummer(), 10001);
    EXPECT_EQ(medlem->systemNummer(), 5001);
    EXPECT_EQ(FSystem->aktuelKredsnr(), 4);
    EXPECT_EQ(FSystem->aktuelKontoplan(), 1);
    EXPECT_TRUE(FSystem->HasAccess(false, false, true, false, false));
    EXPECT_FALSE(FSystem->readAdgang()) << "the lock was granted";

    TOtherSession admin(FServer->Port(), QStringLiteral("ADMIN"), QStringLiteral("admin"));
    bool laast = true;
    EXPECT_EQ(admin.Laas(-1, 5001, laast), QStringLiteral("DEMO"));
    EXPECT_FALSE(laast);

    // The other session now holds 5002: this one may only read it, and 5001 is free again.
    EXPECT_EQ(admin.Laas(-1, 5002, laast), QString());
    FSystem->OpenMember(4, 10002, false);
    ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    EXPECT_EQ(FSystem->aktueltMedlem()->systemNummer(), 5002);
    EXPECT_TRUE(FSystem->readAdgang());
    EXPECT_EQ(FSystem->laasTekst(), QStringLiteral("ADMIN"));
    EXPECT_EQ(admin.Laas(-1, 5001, laast), QString());
    EXPECT_TRUE(laast);

    // Dropping the property gives its lock back and ends the read access.
    admin.Laas(5001, -1, laast);
    FSystem->OpenMember(4, 10001, false);
    EXPECT_FALSE(FSystem->readAdgang());
    FSystem->OpenMember(4, -1, false);
    EXPECT_EQ(FSystem->aktueltMedlem(), nullptr);
    EXPECT_FALSE(FSystem->readAdgang());
    EXPECT_EQ(admin.Laas(-1, 5001, laast), QString());
    EXPECT_TRUE(laast);
}

} // namespace StandinSikkerhedFacadeTest

} // namespace StandinTest
