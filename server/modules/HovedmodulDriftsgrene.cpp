// Operation types (driftsgrene) of a chart of accounts, from which a new property picks the lines of
// business it runs; a type is known by its chart and its running number.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/Hovedmodul.h"

namespace Hovedmodul {
namespace {

// Creates the table of operation types, fills it with demo rows and answers from it, either
// whether one type exists or with the whole list of a chart. The schema has to be created before
// any of the other functions run, since they all use the table. The pair of chart and running
// number is unique, and both the lookup and the list's order build on it.
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS driftsgren (
        id INTEGER PRIMARY KEY,
        kontoplan_nr INTEGER NOT NULL REFERENCES kontoplan,
        loebenr INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        basis_ejendom INTEGER NOT NULL DEFAULT 0,
        branche_kode INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT '',
        UNIQUE (kontoplan_nr, loebenr)))",
};

struct TDemoDriftsgren
{
    int Loebenr;
    const char *Tekst;
    int BrancheKode;
};

// The demo chart of accounts 1's operation types.
constexpr int kDemoKontoplan = 1;
constexpr TDemoDriftsgren kDemoDriftsgrene[] = {
    {1, "Planteavl", 11100},
    {2, "Svineproduktion", 14600},
    {3, "Malkekvæg", 14100},
    {4, "Slagtekvæg", 14200},
    {5, "Fjerkræ", 14700},
    {6, "Skovbrug", 21000},
    {7, "Maskinstation", 16100},
    {8, "Udlejning af jord og bygninger", 68200},
};

} // namespace

void CreateDriftsgrenSchema(sqlite3 *Db)
{
    // An existing table is left as it is, so running this again is harmless, but a column added to
    // the statement above does not reach a database that already has the table.
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Plain inserts, so the table must not yet hold these rows: a second run would break the unique
// pair of chart and running number. The column basis_ejendom is not named and gets its default 0.
void SeedDriftsgrenDemo(sqlite3 *Db)
{
    for (const TDemoDriftsgren &d : kDemoDriftsgrene) {
        // The texts hold letters such as æ as UTF-8 bytes, hence fromUtf8 below.
        TSqlStatement(Db,
            "INSERT INTO driftsgren (kontoplan_nr, loebenr, tekst, branche_kode, ajour_dato, ajour_init) "
            "VALUES (?1, ?2, ?3, ?4, 20240115, 'DEMO')")
            .Bind(1, kDemoKontoplan)
            .Bind(2, d.Loebenr)
            .Bind(3, QString::fromUtf8(d.Tekst))
            .Bind(4, d.BrancheKode)
            .Run();
    }
}

// True when the pair has a row; the same running number under another chart does not count.
bool DriftsgrenFindes(sqlite3 *Db, int Kontoplan, int Loebenr)
{
    TSqlStatement q(Db, "SELECT 1 FROM driftsgren WHERE kontoplan_nr = ?1 AND loebenr = ?2");
    q.Bind(1, Kontoplan).Bind(2, Loebenr);
    return q.Step();
}

void RegisterDriftsgrene(TFacade &Facade)
{
    // In running-number order; a chart without operation types answers an empty list.
    Facade.listDriftsgrene(TAccess::Session, [](TCall &C, TFacade::TListDriftsgrene &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT id, kontoplan_nr AS kontoplan, loebenr AS loebenr, tekst AS driftsgrenTekst, "
                "basis_ejendom AS basisEjendom, branche_kode AS brancheKode, ajour_dato AS ajourfoertDato, "
                "ajour_init AS ajourfoertInitialer FROM driftsgren WHERE kontoplan_nr = ?1 ORDER BY loebenr");
            q.Bind(1, A.kontoplan);
            hovedmodul::DriftsgrenStateArray result;
            while (q.Step()) {
                auto d = RowValue<hovedmodul::TDriftsgrenState>(q);
                // The id is set separately from column 0, so it must stay first in the SELECT.
                d->setId(IdOfRow(q.Int(0)));
                result.append(d);
            }
            return result;
        });
    });
}

} // namespace Hovedmodul
