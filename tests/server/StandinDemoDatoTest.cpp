// The demo data seeded as of a given day (--demo-date), whatever day the tests run on: nothing in them is
// dated after that day. In the first quarter the year just ended is the one worked on, its postings
// complete, reconciled and checked to its end and its statement ready to start, while the new year's tasks
// stand beside it; from April the year's own statement is worked and last year's is locked.

#include <map>
#include <ostream>
#include <string>

#include <QDate>
#include <QFile>
#include <QScopeGuard>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "StandinFixture.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinDemoDatoTest {

constexpr int kOestergaard = 5001;

int Dato(const QDate &Dag)
{
    return Dag.year() * 10000 + Dag.month() * 100 + Dag.day();
}

// Whether a column or JSON member named Navn holds a date that must not lie after the seeding day: its name
// says it holds a date, and it is no end of a period, which may lie ahead (a due date is the end of the
// period to pay in).
bool DatoUdenFremtid(const QString &Tabel, const QString &Navn)
{
    const QString navn = Navn.toLower();
    if (!navn.contains(QLatin1String("dato")) && !navn.contains(QLatin1String("date")))
        return false;
    for (const char *slut : {"til", "slut", "ultimo", "senest"}) {
        if (navn.contains(QLatin1String(slut)))
            return false;
    }
    // The day a statement closes its balances on is its period's end; a supplementary value may be
    // decided already for a later year.
    return navn != QLatin1String("opgoerelsesdato")
        && !(Tabel == QLatin1String("suppl_vaerdi") && navn == QLatin1String("dato_start"));
}

// Each date of the database after Dag, by "table.column" or "table.column.member" (a member of the JSON
// objects a column holds): how many rows hold one, and the latest. Dates are yyyymmdd numbers or texts
// beginning with an ISO date.
std::map<std::string, std::pair<qint64, qint64>> DatoerEfter(const QString &Database, const QDate &Dag)
{
    std::map<std::string, std::pair<qint64, qint64>> efter;
    sqlite3 *db = nullptr;
    // Closed once the statements are gone.
    const auto sluk = qScopeGuard([&db] { sqlite3_close_v2(db); });
    if (sqlite3_open_v2(QFile::encodeName(Database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open the database";
        return efter;
    }
    sqlite3_busy_timeout(db, 5000);
    const int dag = Dato(Dag);
    const QString iso = Dag.toString(Qt::ISODate);
    TSqlStatement kolonner(db,
        "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' "
        "ORDER BY m.name, p.cid");
    while (kolonner.Step()) {
        const QString tabel = kolonner.Text(0);
        const QString kolonne = kolonner.Text(1);
        const std::string fra = "\"" + tabel.toStdString() + "\"";
        const std::string navn = "\"" + kolonne.toStdString() + "\"";
        if (DatoUdenFremtid(tabel, kolonne)) {
            TSqlStatement q(db,
                "SELECT count(*), max(" + navn + ") FROM " + fra + " WHERE (typeof(" + navn + ") = 'integer' AND "
                    + navn + " BETWEEN ?1 + 1 AND 29991231) OR (typeof(" + navn + ") = 'text' AND substr(" + navn
                    + ", 1, 10) GLOB '[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND substr(" + navn + ", 1, 10) > ?2)");
            q.Bind(1, dag).Bind(2, iso);
            if (q.Step() && q.Int(0) > 0)
                efter[(tabel + u'.' + kolonne).toStdString()] = {q.Int(0), q.Int(1)};
        }
        TSqlStatement json(db,
            "SELECT j.key, count(*), max(j.value) FROM " + fra + " t, json_tree(t." + navn + ") j WHERE typeof(t."
                + navn + ") = 'text' AND t." + navn + " LIKE '{%' AND json_valid(t." + navn
                + ") AND j.type = 'integer' AND j.value BETWEEN ?1 + 1 AND 29991231 GROUP BY j.key");
        json.Bind(1, dag);
        while (json.Step()) {
            if (DatoUdenFremtid(tabel, json.Text(0)))
                efter[(tabel + u'.' + kolonne + u'.' + json.Text(0)).toStdString()] = {json.Int(1), json.Int(2)};
        }
    }
    return efter;
}

struct TDag
{
    const char *Navn;
    int Maaned;
    int Dag;
};

void PrintTo(const TDag &Dag, std::ostream *Os)
{
    *Os << Dag.Navn;
}

class StandinDemoDatoTest : public StandinDemoTest, public ::testing::WithParamInterface<TDag>
{
protected:
    StandinDemoDatoTest()
        : FDag(Kalender::IDag().year(), GetParam().Maaned, GetParam().Dag)
        // From April on the year is the day's own; before it the one just ended.
        , FAar(GetParam().Maaned <= 3 ? FDag.year() - 1 : FDag.year())
    { }

    QStringList ServerArgs() const override
    {
        return StandinDemoTest::ServerArgs() + QStringList{QStringLiteral("--demo-date"), FDag.toString(Qt::ISODate)};
    }

    // The server seeds the empty database itself, as of its day.
    void PrepareDatabase(const QString &) override { }

    const QDate FDag;
    const int FAar;
};

TEST_P(StandinDemoDatoTest, NothingIsDatedAfterTheDayTheDataAreSeeded)
{
    for (const auto &[navn, antal] : DatoerEfter(FServer->DatabasePath(), FDag))
        ADD_FAILURE() << navn << ": " << antal.first << " rows dated after " << Dato(FDag) << ", the latest "
                      << antal.second;
    EXPECT_EQ(Count("SELECT max(posterings_dato) FROM eksternpostering WHERE system_nummer = 5001"), Dato(FDag))
        << "the cash book runs up to the day";
}

TEST_P(StandinDemoDatoTest, TheYearWorkedOnHasItsStatementReadyAndTheNewYearsTasksBesideIt)
{
    const bool omme = FAar < FDag.year();
    const std::string aar = std::to_string(FAar);
    generel::InvalidStateStates fejl;
    opgoerelse::TOpgoerelseFacadeStub opgoerelse;
    const opgoerelse::OpgavevalgState valg = opgoerelse.hentOpgave(kOestergaard, fejl);
    ASSERT_TRUE(valg);
    EXPECT_EQ(valg->opgoerelseFradato(), FAar * 10000 + 101);
    EXPECT_EQ(valg->opgoerelseTildato(), FAar * 10000 + 1231);
    EXPECT_EQ(valg->opgoerelseSidsteTildato(), (FAar - 1) * 10000 + 1231);
    EXPECT_EQ(valg->datoSidsteAfstemning(), (omme ? FAar : FAar - 1) * 10000 + 1231);

    std::map<int, std::map<QString, QString>> opgaver;
    for (const opgoerelse::OpgoerelsesopgaveState &o : opgoerelse.listOpgoerelsesopgaver(kOestergaard))
        opgaver[o->datoFra() / 10000][o->opgoerelsesomraade()] = o->tilstandOpgoerelse();
    const std::map<QString, QString> laast{{QStringLiteral("Drift"), QStringLiteral("L")},
        {QStringLiteral("Moms"), QStringLiteral("L")}, {QStringLiteral("Skat"), QStringLiteral("L")}};
    const std::map<QString, QString> aaben{
        {QStringLiteral("Drift"), QString()}, {QStringLiteral("Moms"), QString()}, {QStringLiteral("Skat"), QString()}};
    std::map<int, std::map<QString, QString>> forventet{{FAar - 1, laast}, {FAar, aaben}};
    if (omme)
        forventet[FAar + 1] = aaben;
    EXPECT_EQ(opgaver, forventet);
    EXPECT_EQ(Count("SELECT count(*) FROM opgoerelsesopgave WHERE system_nummer = 5002 AND dato_fra = "
                  + std::to_string((FAar + 1) * 10000 + 101)),
        omme ? 2 : 0)
        << "Vestergård's new year's tasks of VAT and liquidity";

    // Every month of the year has its postings, and the cash book takes the new year's.
    EXPECT_EQ(Count("SELECT count(DISTINCT posterings_dato / 100) FROM eksternpostering WHERE system_nummer = 5001 "
                    "AND posterings_dato / 10000 = "
                  + aar),
        omme ? 12 : FDag.month());
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_regnskabsaar WHERE system_nummer = 5001 AND laast = 0 AND til_dato >= "
                  + std::to_string(Dato(FDag))),
        1);
    // Reconciled and checked up to the end of the year that is over; up to last year's otherwise.
    EXPECT_EQ(Count("SELECT max(til_dato) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND tilstand = 'A'"),
        (omme ? FAar : FAar - 1) * 10000 + 1231);
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_periodetilstand WHERE system_nummer = 5001 AND til_dato = " + aar
                  + "1231 AND tilstand IN ('A', 'B', 'T')"),
        omme ? 3 : 0);

    // The year's statement starts at its first picture, as the slip and the printouts of its period wait.
    EXPECT_EQ(opgoerelse.startOpgorelse(kOestergaard, fejl, 0), QStringLiteral("FI"));
    EXPECT_TRUE(fejl.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM statusseddel WHERE system_nummer = 5001 AND dato_fra = " + aar + "0101"), 1);
    EXPECT_GT(
        Count("SELECT count(*) FROM udskrift_oversigt WHERE system_nummer = 5001 AND periode_fra = " + aar + "0101"),
        0);
}

// The first days of the year and of April, on either side of the change of year worked on, and the middle
// of the year.
INSTANTIATE_TEST_SUITE_P(Dage, StandinDemoDatoTest,
    ::testing::Values(
        TDag{"NewYearsDay", 1, 1}, TDag{"LastOfMarch", 3, 31}, TDag{"FirstOfApril", 4, 1}, TDag{"MidJune", 6, 15}),
    [](const ::testing::TestParamInfo<TDag> &Info) { return std::string(Info.param.Navn); });

} // namespace StandinDemoDatoTest
} // namespace StandinTest
