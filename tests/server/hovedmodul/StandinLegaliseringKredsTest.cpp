// The legalisations and the session's district of the stand-in, through the client's generated stub.
// A second district 6 holds a property numbered 10001 like Østergård of district 4: a legalisation saved
// without a district, and the holder of a property's lock, name the property of the session's district,
// which follows the property the session locks. A user key takes the staff's or the farmers' district ID,
// and no other.

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_c.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinLegaliseringKredsTest {

class StandinLegaliseringKredsTest : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        Execute("INSERT INTO kreds (kreds_nr, navn) VALUES (6, 'Anden Landboforening')");
        Execute("INSERT INTO ejendom (system_nummer, kreds_nr, ejendoms_nummer, navn, kontoplan_nr) "
                "VALUES (7001, 6, 10001, 'Sydgård', 1)");
        LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    }

    static sikkerhed::BrugerLegaliseringState Ny(const QString &KredsId, const QString &BrugerId)
    {
        auto ny = std::make_shared<sikkerhed::TBrugerLegaliseringState>();
        ny->setId(QStringLiteral("[NEW]1"));
        ny->setEjendomsNummer(10001);
        ny->setBrugerKredsID(KredsId);
        ny->setBrugerID(BrugerId);
        ny->setBrugerType(30);
        return ny;
    }

    sikkerhed::TSikkerhedFacadeStub FFacade;
};

TEST_F(StandinLegaliseringKredsTest, APropertyNumberNamesThePropertyOfTheSessionsDistrict)
{
    sikkerhed::BrugerState bruger;
    const sikkerhed::BrugerLegaliseringState fire
        = FFacade.gemLegalisering(Ny(QString(), QStringLiteral("AFVIST")), bruger);
    EXPECT_EQ(fire->kredsNummer(), 4) << "the session starts in its user's district";
    EXPECT_EQ(fire->ejendomNavn(), QStringLiteral("Østergård"));
    EXPECT_TRUE(FFacade.ejendomBruger(10001).isEmpty());

    // Opening Sydgård moves the session to district 6.
    bool laast = false;
    FFacade.laasEjendom(-1, 7001, laast);
    ASSERT_TRUE(laast);
    EXPECT_EQ(FFacade.ejendomBruger(10001), QStringLiteral("ADMIN"));
    const sikkerhed::BrugerLegaliseringState seks
        = FFacade.gemLegalisering(Ny(QString(), QStringLiteral("AFVIST")), bruger);
    EXPECT_EQ(seks->kredsNummer(), 6);
    EXPECT_EQ(seks->ejendomNavn(), QStringLiteral("Sydgård"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM legalisering WHERE bruger_id = 'AFVIST'"), 2);

    // A district given is taken as it is.
    auto givet = Ny(QString(), QStringLiteral("KREDSADMIN"));
    givet->setKredsNummer(4);
    EXPECT_EQ(FFacade.gemLegalisering(givet, bruger)->ejendomNavn(), QStringLiteral("Østergård"));
}

TEST_F(StandinLegaliseringKredsTest, AUserKeyTakesTheStaffsOrTheFarmersDistrictId)
{
    struct TCase
    {
        const char *KredsId;
        int Refusal;
    };
    const TCase cases[] = {{"DLB04", 0}, {"dlb04l", 0}, {"DLB06", 1005002}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.KredsId);
        sikkerhed::BrugerState bruger;
        EXPECT_EQ(RefusalCode([&] {
            FFacade.gemLegalisering(Ny(QString::fromLatin1(c.KredsId), QStringLiteral("AFVIST")), bruger);
        }),
            c.Refusal);
    }
    EXPECT_EQ(FFacade.listLegaliseringer(QStringLiteral("DLB04BONDE"), 0).size(), 2);
    EXPECT_EQ(FFacade.listLegaliseringer(QStringLiteral("dlb04lbonde"), 0).size(), 2);
    EXPECT_EQ(FFacade.findAntalLegaliseringer(QStringLiteral("DLB04LBONDE")), 2);
    EXPECT_TRUE(FFacade.listLegaliseringer(QStringLiteral("DLB06BONDE"), 0).isEmpty());
}

} // namespace StandinLegaliseringKredsTest

} // namespace StandinTest
