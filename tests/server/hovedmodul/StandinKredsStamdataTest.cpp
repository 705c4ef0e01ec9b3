// The stand-in's district master data: who may change a district's record, departments and contacts,
// the removal of a department's archive mail alone, a contact that another district's save cannot take
// over, and the access codes the farmers do not get.

#include <functional>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinKredsStamdataTest {

// Drives the district facade through its client stub as one user after another and reads the
// outcome in three ways: the code from RefusalCode, where 0 means the call went through, a new
// Laes, and SQL counts. LogOn decides whose rights the following calls are judged by, so its place
// among them matters. Laes refills the shared members from the server; until it runs again they
// show the state before the latest change. The constant is the code expected when the user lacks
// the right.
constexpr int kIngenRet = 1402041;

class StandinKredsStamdataTest : public StandinTest
{
protected:
    // District 4's record, departments and contacts as the logged-on user reads them.
    void Laes(int Kreds = 4) { FFacade.listKreds(Kreds, FKreds, FAfdelinger, FKontakter); }

    hovedmodul::TStamoplysningerFacadeStub FFacade;
    hovedmodul::KredsState FKreds;
    hovedmodul::KredsAfdStateArray FAfdelinger;
    hovedmodul::KredsAfdKontaktStateArray FKontakter;
};

TEST_F(StandinKredsStamdataTest, OnlyTheDistrictsOwnStaffAndTheSystemAdministratorChangeIt)
{
    struct TTilfaelde
    {
        const char *Bruger;
        const char *Kode;
        int Svar; // of every change
    };
    const TTilfaelde tilfaelde[] = {
        {"KREDSADMIN", "kredsadm", 0},
        {"DEMO", "demo", 0},
        {"ADMIN", "admin", 0},
        {"BONDE", "bonde", kIngenRet},
        {"LANDMAND", "landmand", kIngenRet},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Bruger);
        LogOn(QString::fromLatin1(t.Bruger), QString::fromLatin1(t.Kode));
        Laes();
        // The changes below use departments 0 and 1 and the last contact, so a shorter list has to
        // end the test here.
        ASSERT_TRUE(FKreds);
        ASSERT_EQ(FAfdelinger.size(), 2);
        ASSERT_FALSE(FKontakter.isEmpty());
        // The lambdas capture by reference and read the arrays only when run. The saves send
        // entries back unchanged; the deletes come last and take department 1's archive mail and
        // the last contact.
        const std::function<void()> aendringer[] = {
            [&] { FFacade.saveKreds(FKreds); },
            [&] { FFacade.saveKredsAfd(4, FAfdelinger[0]); },
            [&] { FFacade.saveKredsAfdKontakt(4, FKontakter[0]); },
            [&] { FFacade.deleteKredsAfdArkivMail(FAfdelinger[1]->id()); },
            [&] { FFacade.deleteKredsAfdKontakt(FKontakter.last()->id()); },
        };
        for (const auto &aendring : aendringer)
            EXPECT_EQ(RefusalCode(aendring), t.Svar);
        // A refused user left everything in place; the others' deletes are restored for the next.
        if (t.Svar != 0) {
            // The count of two also rests on the earlier rounds, where each permitted user's
            // delete was made good by the restore below.
            Laes();
            EXPECT_EQ(FKontakter.size(), 2);
        } else {
            Execute("UPDATE kreds_afd SET arkiv_mail = 'arkiv@demolandbo.dk'");
            // Laes has not run since the delete, so the array still holds the deleted contact. Its
            // old id no longer names a row; the [NEW] id has it stored as a new one.
            auto kontakt = FKontakter.last();
            kontakt->setId(QStringLiteral("[NEW]1"));
            LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
            FFacade.saveKredsAfdKontakt(4, kontakt);
        }
    }

    // Another district is the system administrator's alone.
    LogOn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    auto ny = std::make_shared<hovedmodul::TKredsState>();
    ny->setId(QStringLiteral("[NEW]2"));
    ny->setKredsNr(7);
    ny->setNavn(QStringLiteral("Sydfyns Landbrugsrådgivning"));
    EXPECT_EQ(RefusalCode([&] { FFacade.saveKreds(ny); }), kIngenRet);
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    // The same object is sent again and only the user differs, so the refusal above was not about
    // the data.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveKreds(ny); }), 0);
}

TEST_F(StandinKredsStamdataTest, SletArkivRemovesTheArchiveMailAndNothingElse)
{
    LogOn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    Laes();
    ASSERT_EQ(FAfdelinger.size(), 2);
    // Keeps the department as first read, because the next Laes refills the array.
    const hovedmodul::KredsAfdState foer = FAfdelinger[1];
    FFacade.deleteKredsAfdArkivMail(foer->id());
    Laes();
    ASSERT_EQ(FAfdelinger.size(), 2);
    EXPECT_EQ(FKontakter.size(), 2);
    EXPECT_EQ(FAfdelinger[0]->arkivMail(), QStringLiteral("arkiv@demolandbo.dk"));
    const hovedmodul::KredsAfdState efter = FAfdelinger[1];
    EXPECT_EQ(efter->id(), foer->id());
    EXPECT_TRUE(efter->arkivMail().isEmpty());
    EXPECT_EQ(efter->navn(), foer->navn());
    EXPECT_EQ(efter->seNr(), foer->seNr());
    EXPECT_EQ(efter->tastselvAdgang(), foer->tastselvAdgang());
    // The one field besides the mail that may differ: the delete stamps the user who made it.
    EXPECT_EQ(efter->ajourfoertInitialer(), QStringLiteral("KREDSADMIN"));
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteKredsAfdArkivMail(QStringLiteral("999999")); }), 1402031);
}

TEST_F(StandinKredsStamdataTest, AContactOfAnotherDistrictIsNotTakenOver)
{
    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    auto kreds = std::make_shared<hovedmodul::TKredsState>();
    kreds->setId(QStringLiteral("[NEW]1"));
    kreds->setKredsNr(7);
    kreds->setNavn(QStringLiteral("Sydfyns Landbrugsrådgivning"));
    FFacade.saveKreds(kreds);
    auto afdeling = std::make_shared<hovedmodul::TKredsAfdState>();
    afdeling->setId(QStringLiteral("[NEW]2"));
    afdeling->setAfdNr(1);
    afdeling->setNavn(QStringLiteral("Afdeling Rudkøbing"));
    FFacade.saveKredsAfd(7, afdeling);
    auto kontakt = std::make_shared<hovedmodul::TKredsAfdKontaktState>();
    kontakt->setId(QStringLiteral("[NEW]3"));
    kontakt->setAfdNr(1);
    kontakt->setNavn(QStringLiteral("Birthe Holm"));
    // The returned state carries the id the server gave the contact, which the rest of the test
    // depends on.
    const hovedmodul::KredsAfdKontaktState gemt = FFacade.saveKredsAfdKontakt(7, kontakt);

    // District 4's administrator sends that contact's id as one of his own department 1's.
    LogOn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    gemt->setNavn(QStringLiteral("Overtaget"));
    // Without a department id, department number 1 and the district argument 4 are what name the
    // department.
    gemt->setKredsAfdId(QString());
    // The user may change district 4, so the code is not kIngenRet: it is the contact that does
    // not belong there.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveKredsAfdKontakt(4, gemt); }), 1402036);
    // The delete passes no district, only the contact's id, and is still refused for lack of right
    // to district 7.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteKredsAfdKontakt(gemt->id()); }), kIngenRet);
    // The old name still being there rules out both the renaming and the delete.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kreds_afd_kontakt WHERE navn = 'Birthe Holm'"), 1);
}

TEST_F(StandinKredsStamdataTest, FarmersDoNotGetTheSelfServiceAccessCodes)
{
    for (const char *bruger : {"BONDE", "KREDSADMIN"}) {
        SCOPED_TRACE(bruger);
        LogOn(QString::fromLatin1(bruger), QString::fromLatin1(bruger[0] == 'B' ? "bonde" : "kredsadm"));
        Laes();
        ASSERT_EQ(FAfdelinger.size(), 2);
        // Compares two truth values: empty for BONDE, filled for KREDSADMIN. The second user shows
        // that the code exists and is held back from the first.
        EXPECT_EQ(FAfdelinger[0]->tastselvAdgang().isEmpty(), bruger[0] == 'B');
        EXPECT_EQ(FAfdelinger[0]->tastselvId(), QStringLiteral("DLF4001"));
    }
}

} // namespace StandinKredsStamdataTest

} // namespace StandinTest
