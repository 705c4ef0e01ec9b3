// Operation types (driftsgrene) of a chart of accounts, from which a new property picks the lines of
// business it runs; a type is known by its chart and its running number. As a standard property it
// names the national accounts of its chart and the national production branches it uses.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Hovedmodul {
namespace {

// Keeps operation types in one table and their links to accounts and production branches in two
// more, and answers the client's calls to list, save, link and delete them. A client's object
// serves mainly to carry an id: StoredDriftsgren turns it into the stored row or refuses the call.
// Saving an operation type or changing a link ends in Aendret, which stamps the row and reads it
// back, so the client gets what the table holds. The demo data writes to the tables directly,
// without the checks the calls go through.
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
    R"(CREATE TABLE IF NOT EXISTS driftsgren_konto (
        driftsgren_id INTEGER NOT NULL REFERENCES driftsgren ON DELETE CASCADE,
        kontogrund INTEGER NOT NULL,
        kontospec INTEGER NOT NULL,
        PRIMARY KEY (driftsgren_id, kontogrund, kontospec)))",
    R"(CREATE TABLE IF NOT EXISTS driftsgren_pgren (
        driftsgren_id INTEGER NOT NULL REFERENCES driftsgren ON DELETE CASCADE,
        pgren INTEGER NOT NULL,
        PRIMARY KEY (driftsgren_id, pgren)))",
};

// One demo operation type. BasisEjendom stays last with a default, so a row that gives only three
// values has 0, no basis property.
struct TDemoDriftsgren
{
    int Loebenr;
    const char *Tekst;
    int BrancheKode;
    int BasisEjendom = 0;
};

// The demo chart of accounts 1's operation types; pig production and arable farming are standard
// properties with the accounts and production branches they use, arable farming built from the books of
// Søndergård (3001).
constexpr int kDemoKontoplan = 1;
constexpr TDemoDriftsgren kDemoDriftsgrene[] = {
    {1, "Planteavl", 11100, 3001},
    {2, "Svineproduktion", 14600},
    {3, "Malkekvæg", 14100},
    {4, "Slagtekvæg", 14200},
    {5, "Fjerkræ", 14700},
    {6, "Skovbrug", 21000},
    {7, "Maskinstation", 16100},
    {8, "Udlejning af jord og bygninger", 68200},
};

// The links of one demo operation type, found by its running number. Konti holds whole account
// numbers, kontogrund * 100 + kontospec, which the seeding splits again.
struct TDemoTilknytning
{
    int Loebenr;
    QList<int> Konti;
    QList<int> Pgrene;
};

// Const rather than constexpr, because the QList members allocate their contents at run time. Each
// running number here must also stand in kDemoDriftsgrene.
const TDemoTilknytning kDemoTilknytninger[] = {
    {1, {101000, 101005, 131000, 211000, 221000, 231000, 301000, 311000, 601000}, {10, 11}},
    {2, {111000, 111005, 131000, 201000, 201005, 321000, 331000, 401000, 601000}, {20, 21}},
};

// The id must stay the first column, since DriftsgrenAf reads it by position. The text ends in a
// blank so that callers can append their WHERE directly.
constexpr const char *kSelectDriftsgren
    = "SELECT id, kontoplan_nr AS kontoplan, loebenr AS loebenr, tekst AS driftsgrenTekst, "
      "basis_ejendom AS basisEjendom, branche_kode AS brancheKode, ajour_dato AS ajourfoertDato, "
      "ajour_init AS ajourfoertInitialer FROM driftsgren ";

// Q must stand on a row of kSelectDriftsgren. The id is set on its own, as the text form that
// RowOfId reads back when the client returns the object.
hovedmodul::DriftsgrenState DriftsgrenAf(const TSqlStatement &Q)
{
    auto d = RowValue<hovedmodul::TDriftsgrenState>(Q);
    d->setId(IdOfRow(Q.Int(0)));
    return d;
}

// The stored standard property the value's id names, as it is stored.
hovedmodul::DriftsgrenState StoredDriftsgren(sqlite3 *Db, const hovedmodul::DriftsgrenState &Driftsgren)
{
    // A missing object is thrown out by Given before the database is asked. An id that is empty,
    // starts with "[NEW]" or is no positive number becomes row 0.
    const qint64 row = RowOfId(Given(Driftsgren, "Driftsgrenen").id());
    TSqlStatement q(Db, std::string(kSelectDriftsgren) + "WHERE id = ?1");
    q.Bind(1, row);
    // Row 0 and a row that has since been deleted get the same refusal, so a caller that gets an
    // answer can rely on its id being a stored row.
    if (row == 0 || !q.Step())
        throw Refusal(Db, kDriftsgrenUkendt);
    return DriftsgrenAf(q);
}

// The id is built from the link's key, as the link table has no id column: row 12 with account
// 1010 and specification 5 gives "12:1010:5". RowOfId answers 0 for such an id, so it can't be
// passed where an operation type's id is expected.
hovedmodul::DriftsgrenAnvendtKontoState KontoTilknytning(qint64 Driftsgren, int Grund, int Specifikation)
{
    auto k = std::make_shared<hovedmodul::TDriftsgrenAnvendtKontoState>();
    k->setId(QStringLiteral("%1:%2:%3").arg(Driftsgren).arg(Grund).arg(Specifikation));
    k->setKontogrund(Grund);
    k->setKontospec(Specifikation);
    return k;
}

// Built like the account link's id, from the key: row 12 with production branch 10 gives "12:10".
hovedmodul::DriftsgrenAnvendtPgrenState PgrenTilknytning(qint64 Driftsgren, int Pgren)
{
    auto p = std::make_shared<hovedmodul::TDriftsgrenAnvendtPgrenState>();
    p->setId(QStringLiteral("%1:%2").arg(Driftsgren).arg(Pgren));
    p->setPgren(Pgren);
    return p;
}

// A link changed: the standard property is changed by the user, and comes back as stored.
hovedmodul::DriftsgrenState Aendret(sqlite3 *Db, const TCall &Call, qint64 Row)
{
    // Runs even when the link was already as asked, so linking the same account twice still renews
    // the date and initials.
    TSqlStatement(Db, "UPDATE driftsgren SET ajour_dato = ?2, ajour_init = ?3 WHERE id = ?1")
        .Bind(1, Row)
        .Bind(2, Today())
        .Bind(3, Initialer(Call))
        .Run();
    // Read after the update so that the answer carries the new stamp. Row must exist: the callers
    // pass one they have just looked up or inserted in the same transaction.
    TSqlStatement q(Db, std::string(kSelectDriftsgren) + "WHERE id = ?1");
    q.Bind(1, Row);
    q.Step();
    return DriftsgrenAf(q);
}

// Listing and changing links both begin with StoredDriftsgren. An unknown operation type is
// therefore refused, while a known one without links answers an empty list.
void RegisterTilknytninger(TFacade &Facade)
{
    Facade.listAnvendteKonti(TAccess::Read, [](TCall &C, TFacade::TListAnvendteKonti &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const qint64 row = RowOfId(StoredDriftsgren(Db, A.driftsgren)->id());
            TSqlStatement q(Db,
                "SELECT kontogrund, kontospec FROM driftsgren_konto WHERE driftsgren_id = ?1 "
                "ORDER BY kontogrund, kontospec");
            q.Bind(1, row);
            hovedmodul::DriftsgrenAnvendtKontoStateArray result;
            while (q.Step())
                result.append(KontoTilknytning(row, int(q.Int(0)), int(q.Int(1))));
            return result;
        });
    });

    Facade.listAnvendtePgrene(TAccess::Read, [](TCall &C, TFacade::TListAnvendtePgrene &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const qint64 row = RowOfId(StoredDriftsgren(Db, A.driftsgren)->id());
            TSqlStatement q(Db, "SELECT pgren FROM driftsgren_pgren WHERE driftsgren_id = ?1 ORDER BY pgren");
            q.Bind(1, row);
            hovedmodul::DriftsgrenAnvendtPgrenStateArray result;
            while (q.Step())
                result.append(PgrenTilknytning(row, int(q.Int(0))));
            return result;
        });
    });

    // Linking (anvendt) a national account of the standard property's chart, or unlinking it; the answer
    // keeps the link's id either way, so the client finds the link it drops.
    Facade.saveDriftsgrenKontotilknytning(TAccess::Change(Right::National().Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSaveDriftsgrenKontotilknytning &A) {
            // One transaction holds the lookup, the checks, the link and the stamp, so the
            // operation type can't change between being checked and being stamped.
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const hovedmodul::DriftsgrenState d = StoredDriftsgren(Db, A.driftsgren);
                Kontoplan::RequireRet(C, Db, Kontoplan::TNiveau());
                const qint64 row = RowOfId(d->id());
                if (A.anvendt) {
                    // The specification must be held to two digits before the number is put
                    // together. With account 1010, a specification of 105 would give 101105, which
                    // is account 1011 with specification 5, and the wrong account would be found.
                    // The chart is the stored one, not the one the client sent.
                    if (A.kontospec < 0 || A.kontospec > 99
                        || !Kontoplan::KontoFindes(
                            Db, d->kontoplan(), Kontoplan::TNiveau(), A.kontogrund * 100 + A.kontospec))
                        throw Refusal(Db, kDriftsgrenKontoUkendt);
                    // The primary key covers the whole link, so a link that is there already is
                    // left as it is instead of failing.
                    TSqlStatement(Db,
                        "INSERT OR IGNORE INTO driftsgren_konto (driftsgren_id, kontogrund, kontospec) "
                        "VALUES (?1, ?2, ?3)")
                        .Bind(1, row)
                        .Bind(2, A.kontogrund)
                        .Bind(3, A.kontospec)
                        .Run();
                } else {
                    // The account isn't looked up here, so a link can be dropped even when its
                    // account no longer stands in the chart. Dropping a link that isn't there
                    // removes nothing and is no error.
                    TSqlStatement(Db,
                        "DELETE FROM driftsgren_konto WHERE driftsgren_id = ?1 AND kontogrund = ?2 AND kontospec = ?3")
                        .Bind(1, row)
                        .Bind(2, A.kontogrund)
                        .Bind(3, A.kontospec)
                        .Run();
                }
                // Overwrites the call's own argument, so the client gets the operation type back
                // with its new stamp along with the link.
                A.driftsgren = Aendret(Db, C, row);
                A.Result = KontoTilknytning(row, A.kontogrund, A.kontospec);
            });
        });

    Facade.saveDriftsgrenPgrentilknytning(TAccess::Change(Right::National().Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSaveDriftsgrenPgrentilknytning &A) {
            // Takes the same course as the account links: find the stored row, require the right,
            // change the link, then stamp.
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const hovedmodul::DriftsgrenState d = StoredDriftsgren(Db, A.driftsgren);
                Kontoplan::RequireRet(C, Db, Kontoplan::TNiveau());
                const qint64 row = RowOfId(d->id());
                if (A.anvendt) {
                    // A number found only on rows with another kreds_nr or system_nummer is
                    // refused.
                    TSqlStatement gren(
                        Db, "SELECT 1 FROM produktionsgren WHERE kreds_nr = -1 AND system_nummer = -1 AND nummer = ?1");
                    gren.Bind(1, A.pgren);
                    if (!gren.Step())
                        throw Refusal(Db, kDriftsgrenPgrenUkendt);
                    TSqlStatement(Db, "INSERT OR IGNORE INTO driftsgren_pgren (driftsgren_id, pgren) VALUES (?1, ?2)")
                        .Bind(1, row)
                        .Bind(2, A.pgren)
                        .Run();
                } else {
                    // As with accounts, unlinking skips the lookup of the branch and accepts a
                    // link that is already gone.
                    TSqlStatement(Db, "DELETE FROM driftsgren_pgren WHERE driftsgren_id = ?1 AND pgren = ?2")
                        .Bind(1, row)
                        .Bind(2, A.pgren)
                        .Run();
                }
                A.driftsgren = Aendret(Db, C, row);
                A.Result = PgrenTilknytning(row, A.pgren);
            });
        });
}

} // namespace

void CreateDriftsgrenSchema(sqlite3 *Db)
{
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Expects a table without these rows: the inserts are plain, so a second run would break the
// UNIQUE rule on chart and running number.
void SeedDriftsgrenDemo(sqlite3 *Db)
{
    for (const TDemoDriftsgren &d : kDemoDriftsgrene) {
        TSqlStatement(Db,
            "INSERT INTO driftsgren (kontoplan_nr, loebenr, tekst, branche_kode, basis_ejendom, ajour_dato, "
            "ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, 20240115, 'DEMO')")
            .Bind(1, kDemoKontoplan)
            .Bind(2, d.Loebenr)
            .Bind(3, QString::fromUtf8(d.Tekst))
            .Bind(4, d.BrancheKode)
            .Bind(5, d.BasisEjendom)
            .Run();
    }
    // Comes after the operation types, as the links need the ids SQLite gave them.
    for (const TDemoTilknytning &t : kDemoTilknytninger) {
        // The lookup goes by chart and running number, the key known in advance. Its result isn't
        // tested, which is why a running number without a demo operation type must not appear in
        // kDemoTilknytninger.
        TSqlStatement q(Db, "SELECT id FROM driftsgren WHERE kontoplan_nr = ?1 AND loebenr = ?2");
        q.Bind(1, kDemoKontoplan).Bind(2, t.Loebenr);
        q.Step();
        const qint64 row = q.Int(0);
        for (const int konto : t.Konti) {
            // Splits the whole number: 101005 becomes kontogrund 1010 and kontospec 5.
            TSqlStatement(Db, "INSERT INTO driftsgren_konto (driftsgren_id, kontogrund, kontospec) VALUES (?1, ?2, ?3)")
                .Bind(1, row)
                .Bind(2, konto / 100)
                .Bind(3, konto % 100)
                .Run();
        }
        for (const int pgren : t.Pgrene) {
            TSqlStatement(Db, "INSERT INTO driftsgren_pgren (driftsgren_id, pgren) VALUES (?1, ?2)")
                .Bind(1, row)
                .Bind(2, pgren)
                .Run();
        }
    }
}

bool DriftsgrenFindes(sqlite3 *Db, int Kontoplan, int Loebenr)
{
    TSqlStatement q(Db, "SELECT 1 FROM driftsgren WHERE kontoplan_nr = ?1 AND loebenr = ?2");
    q.Bind(1, Kontoplan).Bind(2, Loebenr);
    return q.Step();
}

void RegisterDriftsgrene(TFacade &Facade)
{
    // In running-number order; a chart without operation types answers an empty list.
    Facade.listDriftsgrene(TAccess::Read, [](TCall &C, TFacade::TListDriftsgrene &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db, std::string(kSelectDriftsgren) + "WHERE kontoplan_nr = ?1 ORDER BY loebenr");
            q.Bind(1, A.kontoplan);
            hovedmodul::DriftsgrenStateArray result;
            while (q.Step())
                result.append(DriftsgrenAf(q));
            return result;
        });
    });
    RegisterTilknytninger(Facade);

    // A new one (an id of no row) is added to the chart it names; a stored one keeps its chart. The
    // running number is the key within the chart; the basis is a property's number, 0 for none.
    Facade.saveDriftsgren(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TSaveDriftsgren &A) {
            // A reference into the object A.driftsgren holds. It stays valid through the
            // transaction because this handler answers in A.Result and leaves A.driftsgren alone,
            // unlike the link operations.
            const hovedmodul::TDriftsgrenState &d = Given(A.driftsgren, "Driftsgrenen");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Kontoplan::RequireRet(C, Db, Kontoplan::TNiveau());
                // From here on row 0 means insert. An empty or "[NEW]" id gives 0, a stored id
                // gives its row, and anything else, such as the id of a deleted row, is refused by
                // StoredDriftsgren.
                const qint64 row = ErNytId(d.id()) ? 0 : RowOfId(StoredDriftsgren(Db, A.driftsgren)->id());
                int kontoplan = d.kontoplan();
                if (row != 0) {
                    // The chart is taken from the table, so a different one in the client's object
                    // is ignored and the duplicate check below searches the chart the row really
                    // belongs to.
                    TSqlStatement q(Db, "SELECT kontoplan_nr FROM driftsgren WHERE id = ?1");
                    q.Bind(1, row).Step();
                    kontoplan = int(q.Int(0));
                } else {
                    TSqlStatement plan(Db, "SELECT 1 FROM kontoplan WHERE kontoplan_nr = ?1");
                    plan.Bind(1, kontoplan);
                    if (!plan.Step())
                        throw Refusal(Db, kDriftsgrenKontoplanUgyldig);
                }
                if (d.loebenr() < 1 || d.loebenr() > 9999)
                    throw Refusal(Db, kDriftsgrenLoebenrUgyldigt);
                if (d.driftsgrenTekst().trimmed().isEmpty())
                    throw Refusal(Db, kDriftsgrenTekstMangler);
                // Leaving out the row itself lets a stored operation type be saved with its
                // running number unchanged. For a new one, row 0 leaves out nothing. The upsert
                // below resolves conflicts on id only, so a taken running number has to be caught
                // here to get its own refusal.
                TSqlStatement dublet(
                    Db, "SELECT 1 FROM driftsgren WHERE kontoplan_nr = ?1 AND loebenr = ?2 AND id <> ?3");
                dublet.Bind(1, kontoplan).Bind(2, d.loebenr()).Bind(3, row);
                if (dublet.Step())
                    throw Refusal(Db, kDriftsgrenLoebenrFindes);
                // The basis is matched on ejendoms_nummer, not on the system number. 0 skips the
                // lookup, and a negative number is refused whatever the table holds.
                if (d.basisEjendom() != 0) {
                    TSqlStatement basis(Db, "SELECT 1 FROM ejendom WHERE ejendoms_nummer = ?1");
                    basis.Bind(1, d.basisEjendom());
                    if (d.basisEjendom() < 0 || !basis.Step())
                        throw Refusal(Db, kDriftsgrenBasisUkendt);
                }
                // One statement both inserts and updates. NULLIF turns row 0 into NULL, for which
                // SQLite assigns a new id; row 12 conflicts with its own id and is updated
                // instead. The chart isn't among the updated columns, and the stamp is left to
                // Aendret.
                TSqlStatement(Db,
                    "INSERT INTO driftsgren (id, kontoplan_nr, loebenr, tekst, basis_ejendom, branche_kode) "
                    "VALUES (NULLIF(?1, 0), ?2, ?3, ?4, ?5, ?6) ON CONFLICT (id) DO UPDATE SET loebenr = ?3, "
                    "tekst = ?4, basis_ejendom = ?5, branche_kode = ?6")
                    .Bind(1, row)
                    .Bind(2, kontoplan)
                    .Bind(3, d.loebenr())
                    .Bind(4, d.driftsgrenTekst().trimmed())
                    .Bind(5, d.basisEjendom())
                    .Bind(6, d.brancheKode())
                    .Run();
                // The last inserted id is right only after an insert. An update doesn't set it, so
                // a stored row must be passed on by its own number.
                A.Result = Aendret(Db, C, row != 0 ? row : sqlite3_last_insert_rowid(Db));
            });
        });

    // Its links go with it.
    Facade.deleteDriftsgren(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TDeleteDriftsgren &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const qint64 row = RowOfId(StoredDriftsgren(Db, A.driftsgren)->id());
                Kontoplan::RequireRet(C, Db, Kontoplan::TNiveau());
                // The links are removed by the ON DELETE CASCADE of their tables, which SQLite
                // carries out only on a connection where foreign keys are enforced.
                TSqlStatement(Db, "DELETE FROM driftsgren WHERE id = ?1").Bind(1, row).Run();
            });
        });
}

} // namespace Hovedmodul
