// The stand-in's national move and copy orders, through the client's generated stub as the national
// administrator: Østergård (10001) copied to another district takes its rows of every table, with the
// rows that hang on them (posting marks, bank-data rules, account texts) pointing at the copy's own;
// a move renumbers a property and keeps its system number; the refusals of a save; and a consultant
// who may list the orders but not change them.

#include <map>
#include <string>

#include <sqlite3.h>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "modules/main/ServerExceptions.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace StandinFlytningTest {

constexpr int kTilOptaget = 1101021;
constexpr int kHandlingUgyldig = 1101023;
constexpr int kIngenAdgang = 1101025;
// Expected both for a number that does not exist (4711) and for a closed property (3009).
constexpr int kEjendomUkendt = 1101001;
constexpr int kKredsUkendt = 1402030;

// Only builds the order; nothing is stored until it is passed to saveFlytningKopiEjendom. The
// tests use "K" for a copy and "F" for a move. The three medio arguments may be left out, which
// sends an empty action and zeros.
hovedmodul::FlytningKopiEjendomState Ordre(int KredsFra, int EjendomFra, const char *Handling, int KredsTil,
    int EjendomTil, const char *Medio = "", int KredsMedio = 0, int EjendomMedio = 0)
{
    auto o = std::make_shared<hovedmodul::TFlytningKopiEjendomState>();
    o->setId(QStringLiteral("[NEW]1"));
    o->setKredsFra(KredsFra);
    o->setEjendomFra(EjendomFra);
    o->setFlytningKopi(QString::fromLatin1(Handling));
    o->setKredsTil(KredsTil);
    o->setEjendomTil(EjendomTil);
    o->setKopiTilMedio(QString::fromLatin1(Medio));
    o->setKredsTilMedio(KredsMedio);
    o->setEjendomTilMedio(EjendomMedio);
    return o;
}

class StandinFlytningTest : public StandinTest
{
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        // The target district has to exist before an order names it; an order to the missing
        // district 99 is refused with kKredsUkendt.
        Execute("INSERT INTO kreds (kreds_nr, navn) VALUES (7, 'Anden kreds')");
        LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    }

    // Count is used here to fetch a single value: the system number of the property, or -1 when
    // the district has no property with that number.
    qint64 SystemNummer(int Kreds, int Nummer) const
    {
        return Count(
            "SELECT system_nummer FROM ejendom WHERE kreds_nr = " + std::to_string(Kreds) + " AND ejendoms_nummer = ?1",
            QString::number(Nummer));
    }

    // The rows of each table that holds a property's rows by system number, for one system number.
    std::map<std::string, qint64> Raekker(qint64 SystemNummer) const
    {
        // The tables are found in the schema and not listed by hand, so a new table with a
        // system_nummer column is compared without a change here.
        std::map<std::string, qint64> raekker;
        sqlite3 *db = nullptr;
        // A read-only connection of its own to the server's database file, so the counting cannot
        // change what it measures.
        sqlite3_open_v2(FServer->DatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *tabeller = nullptr;
        sqlite3_prepare_v2(db,
            "SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) c WHERE m.type = 'table' "
            "AND c.name = 'system_nummer'",
            -1, &tabeller, nullptr);
        while (sqlite3_step(tabeller) == SQLITE_ROW) {
            const std::string tabel = reinterpret_cast<const char *>(sqlite3_column_text(tabeller, 0));
            sqlite3_stmt *q = nullptr;
            // A table name cannot be bound as a parameter, so it is quoted and joined into the
            // text; the system number is bound.
            sqlite3_prepare_v2(
                db, ("SELECT count(*) FROM \"" + tabel + "\" WHERE system_nummer = ?1").c_str(), -1, &q, nullptr);
            sqlite3_bind_int64(q, 1, SystemNummer);
            sqlite3_step(q);
            // count(*) gives a row even when nothing matches, so a table without rows is entered
            // with 0. The maps of two properties therefore have the same keys and can be compared
            // directly.
            raekker[tabel] = sqlite3_column_int64(q, 0);
            sqlite3_finalize(q);
        }
        // sqlite3_close refuses to close a connection that still has unfinalized statements.
        sqlite3_finalize(tabeller);
        sqlite3_close(db);
        return raekker;
    }

    // The orders must be gone as soon as the call returns, so the tests can check the outcome
    // without waiting.
    void Koer()
    {
        EXPECT_TRUE(FFacade.triggerFlytningKopiJob());
        EXPECT_EQ(Count("SELECT count(*) FROM ejendom_flytning"), 0) << "the run takes every order";
    }

    hovedmodul::TStamoplysningerFacadeStub FFacade;
};

TEST_F(StandinFlytningTest, ACopyToAnotherDistrictTakesEveryRowWithWhatHangsOnIt)
{
    const std::map<std::string, qint64> original = Raekker(5001);
    // Guards the comparisons below: with empty tables, 0 would equal 0 and prove nothing.
    ASSERT_GT(original.at("eksternpostering"), 2000);
    ASSERT_GT(original.at("konto_niveau"), 0);
    ASSERT_GT(original.at("bankdata_tekst_konto"), 0);
    const hovedmodul::FlytningKopiEjendomState gemt = FFacade.saveFlytningKopiEjendom(Ordre(4, 10001, "K", 7, 3100));
    ASSERT_TRUE(gemt);
    // The order was sent with numbers only; the names in the answer were filled in on the way.
    EXPECT_EQ(gemt->ejendomFraNavn(), QString::fromUtf8("Østergård"));
    EXPECT_EQ(gemt->kredsTilNavn(), QStringLiteral("Anden kreds"));
    ASSERT_EQ(FFacade.listFlytningKopiEjendomme().size(), 1);
    Koer();

    const qint64 kopi = SystemNummer(7, 3100);
    // Also fails when the copy is missing, as SystemNummer then gives -1.
    ASSERT_GT(kopi, 5001);
    std::map<std::string, qint64> kopiens = Raekker(kopi);
    // The sister product's invoices are its own, not part of the books; so are the companies' deliveries, the
    // accounts delivered of the property, its spouse's property, its goods-text and voucher rules, its loans, the
    // data-transfer runs' messages and the predictions.
    for (const char *tabel : {"qiro_salgsfaktura", "leverance", "regnskab_levering", "ejendom_agtefalle",
             "varetekst_individuel", "bilagskontering_regel", "laan", "dataoverforsel_meddelelse", "ml_prediction"})
        kopiens.erase(tabel);
    // The counts must be equal, not just large enough, so rows copied twice fail as well.
    for (const auto &[tabel, antal] : kopiens)
        EXPECT_EQ(antal, original.at(tabel)) << tabel;
    EXPECT_EQ(Raekker(5001), original) << "the original stays as it was";
    EXPECT_EQ(Count(kKasseKontodagsumAfvigelser), 0) << "the copy's account totals are its postings'";

    const std::string k = std::to_string(kopi);
    // Counted through the posting each mark hangs on: a mark still pointing at an original posting
    // would count for 5001 and be lacking for the copy.
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_posteringsmaerke m JOIN eksternpostering p ON p.id = m.postering_id "
                    "WHERE p.system_nummer = "
                  + k),
        Count("SELECT count(*) FROM kasse_posteringsmaerke m JOIN eksternpostering p ON p.id = m.postering_id "
              "WHERE p.system_nummer = 5001"));
    // Both the text row and the rule it refers to must belong to the copy. A text row that points
    // at the original's rule drops out of the join and lowers the count.
    EXPECT_EQ(
        Count("SELECT count(*) FROM bankdata_tekst_konto t JOIN bankdata_sammenhaeng s ON s.id = t.sammenhaeng_id "
              "WHERE t.system_nummer = "
            + k + " AND s.system_nummer = " + k),
        original.at("bankdata_tekst_konto"));
    EXPECT_EQ(Count("SELECT count(*) FROM konto_niveau WHERE system_nummer = " + k + " AND kreds_nr <> 7"), 0);
    // The text ids carry district and system number: for a copy numbered 6000 the pattern finds
    // ids with ":7:6000:" in them.
    EXPECT_GT(Count("SELECT count(*) FROM konto_tekst WHERE tekst_id LIKE 'T%:7:" + k + ":%'"), 0);
    EXPECT_EQ(
        Count("SELECT count(*) FROM konto_niveau WHERE system_nummer = " + k + " AND medlemmer LIKE '%:5001:%'"), 0)
        << "the copy's accounts name texts of their own";

    const hovedmodul::FlytEjendomOgEjendomSletningArkivStateArray kvitteringer
        = FFacade.hentAlleKvitteringerLandsNiveau();
    // ASSERT, because the lines below read element 0.
    ASSERT_EQ(kvitteringer.size(), 1);
    EXPECT_EQ(kvitteringer[0]->flytningKopi(), QStringLiteral("K"));
    EXPECT_EQ(kvitteringer[0]->kredsTil(), 7);
    EXPECT_EQ(kvitteringer[0]->ejendomTil(), 3100);
    EXPECT_TRUE(kvitteringer[0]->overfort());
    // The date is a number in the form yyyymmdd, so a date left at 0 fails.
    EXPECT_GT(kvitteringer[0]->datoKoersel(), 20000101);
}

TEST_F(StandinFlytningTest, AMoveRenumbersThePropertyAndKeepsItsSystemNumber)
{
    const qint64 posteringer = Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5002");
    FFacade.saveFlytningKopiEjendom(Ordre(4, 10002, "F", 7, 3200));
    Koer();
    // The new number leads to the old system number, so the property's own row was changed and no
    // second one made; the old number then finds nothing.
    EXPECT_EQ(SystemNummer(7, 3200), 5002);
    EXPECT_EQ(SystemNummer(4, 10002), -1);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5002"), posteringer);
    EXPECT_EQ(Count("SELECT count(*) FROM konto_niveau WHERE system_nummer = 5002 AND kreds_nr <> 7"), 0);
}

TEST_F(StandinFlytningTest, ASaveIsRefusedWhenTheOrderCannotBeCarriedOut)
{
    // This order stays stored throughout the test. It occupies target 3300 in district 7, is the
    // one order counted at the end, and is the one the consultant tries to delete.
    FFacade.saveFlytningKopiEjendom(Ordre(4, 10001, "K", 7, 3300));
    // The first two cases collide on purpose, with property 10002 of district 4 and with the
    // stored order's 3300. The others have targets of their own, 3301 to 3305, so each is refused
    // for the fault it is named after.
    const struct
    {
        const char *Hvad;
        hovedmodul::FlytningKopiEjendomState Ordre;
        int Kode;
    } tilfaelde[] = {
        {"a taken number", Ordre(4, 10001, "K", 4, 10002), kTilOptaget},
        {"another order's target", Ordre(4, 10002, "K", 7, 3300), kTilOptaget},
        {"the medio target is the target", Ordre(4, 10001, "F", 7, 3301, "K", 7, 3301), kTilOptaget},
        {"no action", Ordre(4, 10001, "", 7, 3302), kHandlingUgyldig},
        {"an unknown property", Ordre(4, 4711, "K", 7, 3303), kEjendomUkendt},
        {"an unknown district", Ordre(4, 10001, "K", 99, 3304), kKredsUkendt},
        {"a closed property", Ordre(4, 3009, "K", 7, 3305), kEjendomUkendt},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        EXPECT_EQ(RefusalCode([&] { FFacade.saveFlytningKopiEjendom(t.Ordre); }), t.Kode);
    }
    EXPECT_EQ(FFacade.listFlytningKopiEjendomme().size(), 1) << "a refused order is not stored";

    // A consultant lists the orders and their receipts, and changes nothing.
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    const hovedmodul::FlytningKopiEjendomStateArray liste = FFacade.listFlytningKopiEjendomme();
    ASSERT_EQ(liste.size(), 1);
    // The order really exists, so the refusal comes from the missing right and not from an unknown
    // order.
    EXPECT_EQ(RefusalCode([&] { FFacade.deleteFlytningKopiEjendom(liste[0]); }), kIngenAdgang);
    EXPECT_EQ(RefusalCode([&] { FFacade.triggerFlytningKopiJob(); }), kIngenAdgang);
    // 0 means that the call went through.
    EXPECT_EQ(RefusalCode([&] { FFacade.hentAlleKvitteringerLandsNiveau(); }), 0);
}

} // namespace StandinFlytningTest

} // namespace StandinTest
