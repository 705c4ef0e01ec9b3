// The sections and notes of ordered printouts per level, the order numbers with their closing codes,
// the edition names of land and district, and the collective orders of a district, on the stand-in
// through the generated ordering stub.

#include "StandinFixture.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_c.h"
#include "modules/main/ServerExceptions.h"

namespace StandinTest {
namespace StandinBestillingAfsnitTest {

using bestillingsmodul::AfsnitState;
using bestillingsmodul::RetUdgaver;

constexpr int kOestergaard = 5001;
constexpr int kKreds = 4;

class StandinBestillingAfsnitTest : public StandinTest
{
protected:
    AfsnitState Afsnit(int Kreds, int System, int Nr, QChar Udgave)
    {
        for (const AfsnitState &a : FFacade.listAfsnit(System, Kreds, 600, Udgave)) {
            if (a->afsnitNummer() == Nr)
                return a;
        }
        ADD_FAILURE() << "no section " << Nr;
        return std::make_shared<bestillingsmodul::TAfsnitState>();
    }

    // The section's flags A to J with the level of each: "J:L N:K ...".
    static QString Flag(const AfsnitState &A)
    {
        const QString f[] = {A->indgaarA(), A->indgaarB(), A->indgaarC(), A->indgaarD(), A->indgaarE(), A->indgaarF(),
            A->indgaarG(), A->indgaarH(), A->indgaarI(), A->indgaarJ()};
        const QChar n[] = {A->indgaarNivA(), A->indgaarNivB(), A->indgaarNivC(), A->indgaarNivD(), A->indgaarNivE(),
            A->indgaarNivF(), A->indgaarNivG(), A->indgaarNivH(), A->indgaarNivI(), A->indgaarNivJ()};
        QStringList flag;
        for (int i = 0; i < 10; ++i)
            flag.append(f[i] + QLatin1Char(':') + n[i]);
        return flag.join(u' ');
    }

    bestillingsmodul::TBestillingsModulFacadeStub FFacade;
};

TEST_F(StandinBestillingAfsnitTest, EachLevelReadsAndChangesTheFlagsItMay)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Property level: its own J of section 1, the district's B of section 2, the land's fixed C of 12.
    EXPECT_EQ(Flag(Afsnit(kKreds, kOestergaard, 1, u'A')), "J:L J:L J:L J:L J:L N:L N:L J:L J:L N:E");
    EXPECT_EQ(Flag(Afsnit(kKreds, kOestergaard, 2, u'A')), "J:L N:K J:L J:L J:L J:L J:L J:L J:L J:L");
    AfsnitState tolv = Afsnit(kKreds, kOestergaard, 12, u'C');
    EXPECT_EQ(tolv->indgaar(), QStringLiteral("F"));
    EXPECT_EQ(tolv->indgaarNiv(), u'L');
    EXPECT_EQ(Afsnit(-1, -1, 1, u'J')->indgaar(), QStringLiteral("J")) << "land does not see the property's";

    // The property may not change the land's F; a refused save stores nothing.
    const qint64 foer = Count("SELECT count(*) FROM best_indgaar");
    tolv->setIndgaar(QStringLiteral("N"));
    tolv->setIndgaarNiv(u'E');
    try {
        FFacade.saveAfsnit(kOestergaard, kKreds, 600, u'C', 12, 0, tolv, RetUdgaver::AKTUEL_UDGAVE);
        ADD_FAILURE() << "a fixed flag is refused";
    } catch (const EInvalidStateException &e) {
        EXPECT_EQ(e.errorCode(), 1905340);
        EXPECT_EQ(e.propertyName(), QStringLiteral("indgaar"));
    }
    EXPECT_EQ(Count("SELECT count(*) FROM best_indgaar"), foer);

    // Above 90 the district may: all eleven markers of a section changed at "K" store every flag there.
    AfsnitState femoghalvfems = Afsnit(kKreds, -1, 95, u'A');
    femoghalvfems->setIndgaarH(QStringLiteral("J"));
    femoghalvfems->setIndgaarNivA(u'K');
    femoghalvfems->setIndgaarNivB(u'K');
    femoghalvfems->setIndgaarNivC(u'K');
    femoghalvfems->setIndgaarNivD(u'K');
    femoghalvfems->setIndgaarNivE(u'K');
    femoghalvfems->setIndgaarNivF(u'K');
    femoghalvfems->setIndgaarNivG(u'K');
    femoghalvfems->setIndgaarNivH(u'K');
    femoghalvfems->setIndgaarNivI(u'K');
    femoghalvfems->setIndgaarNivJ(u'K');
    const AfsnitState gemt = FFacade.saveAfsnit(-1, kKreds, 600, u'A', 95, 0, femoghalvfems, RetUdgaver::ALLE_UDGAVER);
    EXPECT_EQ(Flag(gemt), "J:K N:K N:K N:K N:K N:K N:K J:K N:K N:K");
    EXPECT_EQ(Count("SELECT count(*) FROM best_indgaar i JOIN best_afsnit a ON a.id = i.ejer AND i.art = 'A' "
                    "WHERE i.niveau = 'K' AND i.sted = 4 AND a.afsnit_nummer = 95"),
        10);
    EXPECT_EQ(Flag(Afsnit(-1, -1, 95, u'A')), "J:L N:L N:L N:L N:L N:L N:L F:L N:L N:L");

    // New sections and notes are the land's; at another level a note's refusal comes back as its errors.
    auto ny = std::make_shared<bestillingsmodul::TAfsnitState>();
    ny->setId(QStringLiteral("[NEW]1"));
    ny->setAfsnitNummer(40);
    EXPECT_EQ(
        RefusalCode([&] { FFacade.saveAfsnit(-1, kKreds, 600, u'A', 40, 0, ny, RetUdgaver::ALLE_UDGAVER); }), 1905330);
    auto note = std::make_shared<bestillingsmodul::TNoteState>();
    note->setId(QStringLiteral("[NEW]2"));
    note->setNote(QStringLiteral("N9"));
    generel::InvalidStateStates fejl;
    const auto svar = FFacade.saveNote(kOestergaard, kKreds, 600, u'A', 1, 0, note, RetUdgaver::ALLE_UDGAVER, fejl);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1905330);
    EXPECT_EQ(svar->id(), QStringLiteral("[NEW]2"));
    EXPECT_EQ(Count("SELECT count(*) FROM best_note WHERE note = 'N9'"), 0);
}

TEST_F(StandinBestillingAfsnitTest, TheLandCreatesAndDeletesSectionsWithTheirNotes)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    auto ny = std::make_shared<bestillingsmodul::TAfsnitState>();
    ny->setId(QStringLiteral("[NEW]1"));
    ny->setAfsnitNummer(40);
    ny->setAfsnitTekst(QStringLiteral("Pengestrømme"));
    ny->setIndgaar(QStringLiteral("F"));
    ny->setIndgaarNiv(u'L');
    const AfsnitState gemt = FFacade.saveAfsnit(-1, -1, 600, u'B', 40, 0, ny, RetUdgaver::AKTUEL_UDGAVE);
    EXPECT_FALSE(gemt->id().isEmpty());
    EXPECT_EQ(gemt->afsnitTekst(), QStringLiteral("Pengestrømme"));
    EXPECT_EQ(gemt->indgaarB(), QStringLiteral("F"));
    EXPECT_EQ(
        RefusalCode([&] { FFacade.saveAfsnit(-1, -1, 600, u'B', 40, 0, ny, RetUdgaver::AKTUEL_UDGAVE); }), 1905310);

    auto note = std::make_shared<bestillingsmodul::TNoteState>();
    note->setId(QStringLiteral("[NEW]2"));
    note->setNote(QStringLiteral("P1"));
    note->setNoteTekst(QStringLiteral("Pengestrømsopgørelse"));
    note->setKEKode(u'J');
    generel::InvalidStateStates fejl;
    EXPECT_FALSE(FFacade.saveNote(-1, -1, 600, u'B', 40, 0, note, RetUdgaver::ALLE_UDGAVER, fejl)->id().isEmpty());
    EXPECT_TRUE(fejl.isEmpty());
    ASSERT_EQ(FFacade.listNoter(-1, -1, 600, u'B', 40, 0, true).size(), 1);

    FFacade.deleteAfsnit(-1, 600, 40, 0);
    EXPECT_EQ(Count("SELECT count(*) FROM best_note WHERE note = 'P1'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM best_afsnit WHERE afsnit_nummer = 40"), 0);
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteAfsnit(-1, 600, 40, 0); }), 1905320);
}

TEST_F(StandinBestillingAfsnitTest, OrderNumbersEditionNamesAndCollectiveOrders)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    auto nummer = std::make_shared<bestillingsmodul::TBestillingsnummerState>();
    nummer->setId(QStringLiteral("[NEW]1"));
    nummer->setBestillingsNummer(777);
    nummer->setNavn(QStringLiteral("Likviditetsbudget"));
    nummer->setLukketBestillingKode(u'W');
    nummer->setLukketUdgaveTekst(QStringLiteral("Nej"));
    const auto gemt = FFacade.saveBestillingsnummerLand(nummer);
    EXPECT_EQ(gemt->id(), QStringLiteral("bn777"));
    EXPECT_EQ(gemt->ajourInit(), QStringLiteral("LANDSADM"));
    const struct
    {
        int Nr;
        QChar Kode;
        const char *Udgaver;
        int Afvist;
    } tilfaelde[] = {{777, u'W', "Nej", 1905220}, {0, u'W', "Nej", 1905210}, {778, u'X', "Nej", 1905250},
        {778, u'J', "ABCD", 1905260}};
    for (const auto &t : tilfaelde) {
        auto n = std::make_shared<bestillingsmodul::TBestillingsnummerState>(*nummer);
        n->setBestillingsNummer(t.Nr);
        n->setLukketBestillingKode(t.Kode);
        n->setLukketUdgaveTekst(QString::fromLatin1(t.Udgaver));
        EXPECT_EQ(RefusalCode([&] { FFacade.saveBestillingsnummerLand(n); }), t.Afvist) << t.Nr;
    }
    EXPECT_EQ(Count("SELECT count(*) FROM bestilling WHERE nr = 778"), 0);

    // A district names an edition its own way and gives the name up again.
    LogOn(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    auto udgaver = FFacade.listUdgaverLandKreds(kKreds, 600);
    ASSERT_EQ(udgaver.size(), 10);
    EXPECT_EQ(udgaver[0]->niveau(), u'K');
    EXPECT_EQ(udgaver[2]->niveau(), u'L');
    udgaver[2]->setUdgaveNavn(QStringLiteral("Kredsens bank"));
    EXPECT_EQ(FFacade.saveUdgavenavn(600, kKreds, udgaver[2])->niveau(), u'K');
    FFacade.deleteUdgavenavn(600, kKreds, u'C');
    EXPECT_EQ(FFacade.hentUdgaveNavn(kKreds, 600, u'C'), QStringLiteral("Pengeinstitut"));
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteUdgavenavn(600, -1, u'C'); }), 1005001) << "not the land's";

    auto samle = FFacade.listSamlebestillinger(kKreds);
    ASSERT_EQ(samle.size(), 2);
    EXPECT_EQ(samle[1]->bestillingsnr2(), 600);
    EXPECT_EQ(samle[1]->udgave2(), u'C');
    EXPECT_EQ(samle[1]->bestillingsnr15(), 0);
    EXPECT_EQ(samle[1]->udgave15(), u' ');
    auto ny = std::make_shared<bestillingsmodul::TSamlebestillingsnummerState>(*samle[1]);
    ny->setId(QStringLiteral("[NEW]3"));
    ny->setSamlebestillingsnr(3);
    ny->setBestillingsnr4(999);
    ny->setUdgave4(u'A');
    EXPECT_EQ(RefusalCode([&] { FFacade.saveSamlebestillingsnummer(kKreds, ny); }), 1905300);
    ny->setBestillingsnr4(620);
    EXPECT_EQ(FFacade.saveSamlebestillingsnummer(kKreds, ny)->bestillingsnr4(), 620);
    FFacade.deleteSamlebestillingsnummer(kKreds, 3);
    EXPECT_EQ(Count("SELECT count(*) FROM samlebestilling_linie"), 6);
}

// Land-level sections belong to the national administrator: a consultant or a district administrator
// who saves or deletes one at land level is refused, and nothing of it is stored.
TEST_F(StandinBestillingAfsnitTest, OnlyTheNationalAdministratorChangesTheLandsSections)
{
    const struct
    {
        const char *Bruger;
        const char *Kode;
    } tilfaelde[] = {{"DEMO", "demo"}, {"KREDSADMIN", "kredsadm"}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Bruger);
        LogOn(QLatin1String(t.Bruger), QLatin1String(t.Kode));
        const qint64 markeringer = Count("SELECT count(*) FROM best_indgaar");
        AfsnitState tolv = Afsnit(-1, -1, 12, u'C');
        tolv->setAfsnitTekst(QStringLiteral("Omdøbt"));
        tolv->setIndgaar(QStringLiteral("N"));
        tolv->setIndgaarNiv(u'L');
        EXPECT_NE(
            RefusalCode([&] { FFacade.saveAfsnit(-1, -1, 600, u'C', 12, 0, tolv, RetUdgaver::AKTUEL_UDGAVE); }), 0);
        EXPECT_NE(RefusalCode([&] { FFacade.deleteAfsnit(-1, 600, 12, 0); }), 0);
        EXPECT_EQ(Count("SELECT count(*) FROM best_indgaar"), markeringer);
        EXPECT_EQ(Count("SELECT count(*) FROM best_afsnit WHERE afsnit_nummer = 12 AND tekst = 'Noter'"), 1);
    }
}

} // namespace StandinBestillingAfsnitTest
} // namespace StandinTest
