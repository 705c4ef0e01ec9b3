// The standard properties of the stand-in: saved and deleted by the national administrator, the accounts
// and production branches a demo standard property uses, linked and unlinked, and the refusals of unknown
// standard properties, accounts and branches, of bad values and of users without national rights.

#include <functional>

#include "StandinFixture.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "modules/main/ServerExceptions.h"

namespace StandinTest {
namespace StandinDriftsgrenTilknytningTest {

class StandinDriftsgrenTilknytningTest : public StandinTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // looked for here before the log-on is tried.
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    }

    // The demo chart's standard property of that running number.
    hovedmodul::DriftsgrenState Driftsgren(int Loebenr)
    {
        for (const hovedmodul::DriftsgrenState &d : FFacade.listDriftsgrene(1)) {
            if (d->loebenr() == Loebenr)
                return d;
        }
        // Null tells the deletion test that the property is gone; a caller that dereferences the
        // result needs the number to exist.
        return nullptr;
    }

    // Account and sub-account become one number: 1110 with 5 gives 111005. This is unique only for
    // sub-accounts 0 to 99. The order is the server's, and the tests compare it too.
    QList<int> Konti(const hovedmodul::DriftsgrenState &D)
    {
        QList<int> numre;
        for (const hovedmodul::DriftsgrenAnvendtKontoState &k : FFacade.listAnvendteKonti(D))
            numre.append(k->kontogrund() * 100 + k->kontospec());
        return numre;
    }

    QList<int> Pgrene(const hovedmodul::DriftsgrenState &D)
    {
        QList<int> numre;
        for (const hovedmodul::DriftsgrenAnvendtPgrenState &p : FFacade.listAnvendtePgrene(D))
            numre.append(p->pgren());
        return numre;
    }

    hovedmodul::TStamoplysningerFacadeStub FFacade;
};

TEST_F(StandinDriftsgrenTilknytningTest, TheDemoStandardPropertyListsTheAccountsAndBranchesItUses)
{
    const hovedmodul::DriftsgrenState svin = Driftsgren(2);
    // Fatal, as the next line dereferences the pointer.
    ASSERT_TRUE(svin);
    EXPECT_EQ(svin->driftsgrenTekst(), QStringLiteral("Svineproduktion"));
    EXPECT_EQ(Konti(svin), QList<int>({111000, 111005, 131000, 201000, 201005, 321000, 331000, 401000, 601000}));
    EXPECT_EQ(Pgrene(svin), QList<int>({20, 21}));
    // Number 7 has no links to begin with, which the linking test builds on.
    EXPECT_TRUE(Konti(Driftsgren(7)).isEmpty());
    EXPECT_TRUE(Pgrene(Driftsgren(7)).isEmpty());
}

TEST_F(StandinDriftsgrenTilknytningTest, LinksAreSavedAndDroppedUnderOneId)
{
    hovedmodul::DriftsgrenState maskin = Driftsgren(7);
    const hovedmodul::DriftsgrenAnvendtKontoState konto = FFacade.saveDriftsgrenKontotilknytning(maskin, 3010, 0, true);
    EXPECT_EQ(konto->kontogrund(), 3010);
    EXPECT_EQ(konto->kontospec(), 0);
    // Read from the caller's own object, not from one fetched again.
    EXPECT_EQ(maskin->ajourfoertInitialer(), QStringLiteral("LANDSADM"));
    EXPECT_EQ(maskin->driftsgrenTekst(), QStringLiteral("Maskinstation"));
    // Linked twice it is there once.
    FFacade.saveDriftsgrenKontotilknytning(maskin, 3010, 0, true);
    FFacade.saveDriftsgrenKontotilknytning(maskin, 3110, 0, true);
    EXPECT_EQ(Konti(maskin), QList<int>({301000, 311000}));
    // The last argument false drops the link, and the answer carries the id the link got when it
    // was made.
    EXPECT_EQ(FFacade.saveDriftsgrenKontotilknytning(maskin, 3010, 0, false)->id(), konto->id());
    EXPECT_EQ(Konti(maskin), QList<int>({311000}));

    const hovedmodul::DriftsgrenAnvendtPgrenState gren = FFacade.saveDriftsgrenPgrentilknytning(maskin, 30, true);
    EXPECT_EQ(gren->pgren(), 30);
    EXPECT_EQ(Pgrene(maskin), QList<int>({30}));
    EXPECT_EQ(FFacade.saveDriftsgrenPgrentilknytning(maskin, 30, false)->id(), gren->id());
    EXPECT_TRUE(Pgrene(maskin).isEmpty());
    // The other standard properties keep theirs.
    EXPECT_EQ(Pgrene(Driftsgren(2)), QList<int>({20, 21}));
}

TEST_F(StandinDriftsgrenTilknytningTest, UnknownOnesAndUsersWithoutNationalRightsAreRefused)
{
    hovedmodul::DriftsgrenState svin = Driftsgren(2);
    // A copy, so that svin keeps its real id for the cases that need a known property.
    auto ukendt = std::make_shared<hovedmodul::TDriftsgrenState>(*svin);
    ukendt->setId(QStringLiteral("[NEW]1"));
    struct TCase
    {
        const char *Name;
        std::function<void()> Call;
        int Code;
    };
    // The calls run only in the loop below. Sub-account 105 under 1110 would give 1110 * 100 + 105
    // = 111105, the same number as 1111 with 5.
    const TCase cases[] = {
        {"unknown standard property", [&] { FFacade.listAnvendteKonti(ukendt); }, 1218010},
        {"link of an unknown standard property", [&] { FFacade.saveDriftsgrenPgrentilknytning(ukendt, 20, true); },
            1218010},
        {"account outside the chart", [&] { FFacade.saveDriftsgrenKontotilknytning(svin, 9999, 0, true); }, 1218011},
        {"sub-account beyond 99", [&] { FFacade.saveDriftsgrenKontotilknytning(svin, 1110, 105, true); }, 1218011},
        {"branch only of a district", [&] { FFacade.saveDriftsgrenPgrentilknytning(svin, 9999, true); }, 1218012},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RefusalCode(c.Call), c.Code);
    }

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Account 1110 with 0 is linked to this property, so only the user's missing rights can refuse
    // the call.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveDriftsgrenKontotilknytning(svin, 1110, 0, false); }), 1006001);
    // Still the nine accounts of the demo data; DEMO may read them.
    EXPECT_EQ(Konti(svin).size(), 9);
}

TEST_F(StandinDriftsgrenTilknytningTest, StandardPropertiesAreSavedAndDeletedWithTheirLinks)
{
    const hovedmodul::DriftsgrenState planteavl = Driftsgren(1);
    EXPECT_EQ(planteavl->basisEjendom(), 3001);

    auto ny = std::make_shared<hovedmodul::TDriftsgrenState>();
    ny->setId(QStringLiteral("[NEW]1"));
    ny->setKontoplan(5);
    ny->setLoebenr(12);
    ny->setDriftsgrenTekst(QStringLiteral("Handel"));
    ny->setBasisEjendom(3002);
    // Only the chart is wrong: the same object is saved once it is set to 1.
    EXPECT_EQ(RefusalCode([&] { FFacade.saveDriftsgren(ny); }), 1218017) << "the demo has no chart 5";
    ny->setKontoplan(1);
    const hovedmodul::DriftsgrenState gemt = FFacade.saveDriftsgren(ny);
    EXPECT_FALSE(gemt->id().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(gemt->ajourfoertInitialer(), QStringLiteral("LANDSADM"));
    EXPECT_EQ(Driftsgren(12)->basisEjendom(), 3002);

    // Basis property 0 is accepted and stored, while an unknown number such as 77777 is refused
    // below.
    gemt->setBasisEjendom(0);
    gemt->setKontoplan(5);
    EXPECT_EQ(FFacade.saveDriftsgren(gemt)->kontoplan(), 1) << "a stored one keeps its chart";
    EXPECT_EQ(Driftsgren(12)->basisEjendom(), 0);

    struct TCase
    {
        const char *Name;
        std::function<void(hovedmodul::TDriftsgrenState &)> Change;
        int Code;
    };
    // Each case spoils one field, so the code belongs to that field. Number 2 is taken by the pig
    // production, and a text of one blank counts as none.
    const TCase cases[] = {
        {"running number of another one", [](hovedmodul::TDriftsgrenState &D) { D.setLoebenr(2); }, 1218013},
        {"no text", [](hovedmodul::TDriftsgrenState &D) { D.setDriftsgrenTekst(QStringLiteral(" ")); }, 1218014},
        {"unknown basis property", [](hovedmodul::TDriftsgrenState &D) { D.setBasisEjendom(77777); }, 1218015},
        {"running number 0", [](hovedmodul::TDriftsgrenState &D) { D.setLoebenr(0); }, 1218016},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh copy for each case keeps the changes from adding up and leaves planteavl as it
        // was fetched for the deletion below.
        auto aendret = std::make_shared<hovedmodul::TDriftsgrenState>(*planteavl);
        c.Change(*aendret);
        EXPECT_EQ(RefusalCode([&] { FFacade.saveDriftsgren(aendret); }), c.Code);
    }
    EXPECT_EQ(Driftsgren(1)->driftsgrenTekst(), QStringLiteral("Planteavl"));

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteDriftsgren(planteavl); }), 1006001);
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    FFacade.deleteDriftsgren(planteavl);
    EXPECT_EQ(Driftsgren(1), nullptr);
    // Counted in the table itself, as the facade refuses to list the accounts of a property it
    // does not know. The local object still holds the deleted id.
    EXPECT_EQ(Count("SELECT count(*) FROM driftsgren_konto WHERE driftsgren_id = ?1", planteavl->id()), 0);
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteDriftsgren(planteavl); }), 1218010);
}

} // namespace StandinDriftsgrenTilknytningTest

} // namespace StandinTest
