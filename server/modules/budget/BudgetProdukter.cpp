// The budget's national products and the filter groups of the internal reconciliation per definition
// version, and the registration of the budget tools: the monthly distribution, the operating credit, the
// printouts, the versions and the calculation archives.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

// Sets up the tables for products, reconciliation groups, counter accounts and account relation
// data, fills in demo rows, and binds the facade's calls to the lambdas that serve them. The
// schema has to exist before the seeding, which inserts straight into it. Lists run under Db.With,
// while saving and deleting a product run under Db.Transaction and end in a thrown Afvisning when
// a check fails. The product list and the save both build their answer through PrProdukt, so a
// saved product comes back in the same shape as a listed one.
struct TPrGruppe
{
    int Gruppe;
    const char *Tekst;
};

// Seeded as version 0, the set that versions without groups fall back on.
constexpr TPrGruppe kPrGrupper[] = {
    {1, "Intern omsætning, planteavl"},
    {2, "Intern omsætning, husdyr"},
};

struct TPrProdukt
{
    int Nr;
    const char *Tekst;
};

constexpr TPrProdukt kPrProdukter[] = {
    {110, "Vinterhvede"},
    {120, "Vårbyg"},
    {20, "Slagtesvin"},
};

// Reads the columns by position, so both SELECTs that feed it must keep the order id, number,
// text, date, initials. The statement must already stand on a row.
budget::ProduktState PrProdukt(TSqlStatement &Q)
{
    auto p = std::make_shared<budget::TProduktState>();
    p->setId(QString::number(Q.Int(0)));
    p->setProduktNr(int(Q.Int(1)));
    p->setProduktTekst(Q.Text(2));
    p->setAjourDato(int(Q.Int(3)));
    p->setAjourIni(Q.Text(4));
    return p;
}

} // namespace

// IF NOT EXISTS makes a repeated run harmless, but it also means that a column added here doesn't
// reach a table that already exists.
void CreateVaerktoejSchema(sqlite3 *Db)
{
    // The defaults of the two ajour columns let saveProdukt insert a row first and stamp it
    // afterwards.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS budget_produkt (
        id INTEGER PRIMARY KEY,
        produkt_nr INTEGER NOT NULL UNIQUE,
        produkt_tekst TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_ini TEXT NOT NULL DEFAULT ''))");
    // The key spans both columns, so each version can number its groups from 1 without colliding
    // with another.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS budget_afstem_gruppe (
        version_nr INTEGER NOT NULL,
        gruppe INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        PRIMARY KEY (version_nr, gruppe)))");
    // The counter accounts of an account's post-adjustments in a task, with their sums.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS budget_modkonto (
        opgave_id INTEGER NOT NULL REFERENCES budget_opgave ON DELETE CASCADE,
        konto INTEGER NOT NULL,
        mod_konto INTEGER NOT NULL,
        sum_oere INTEGER NOT NULL,
        PRIMARY KEY (opgave_id, konto, mod_konto)))");
    // The members of an account relation beyond its interval, version and text.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS budget_kontering_data (
        kontering_id INTEGER PRIMARY KEY REFERENCES budget_kontering ON DELETE CASCADE,
        data TEXT NOT NULL))");
    CreateUdskriftSchema(Db);
    CreateKalkuleArkivSchema(Db);
}

// Uses plain INSERTs and so needs tables without these rows: a second run would collide on group
// key (0, 1).
void SeedVaerktoejDemo(sqlite3 *Db)
{
    for (const TPrGruppe &g : kPrGrupper) {
        TSqlStatement(Db, "INSERT INTO budget_afstem_gruppe (version_nr, gruppe, tekst) VALUES (0, ?1, ?2)")
            .Bind(1, g.Gruppe)
            .Bind(2, QString::fromUtf8(g.Tekst))
            .Run();
    }
    for (const TPrProdukt &p : kPrProdukter) {
        TSqlStatement(Db,
            "INSERT INTO budget_produkt (produkt_nr, produkt_tekst, ajour_dato, ajour_ini) VALUES (?1, ?2, 20250101, "
            "'DEMO')")
            .Bind(1, p.Nr)
            .Bind(2, QString::fromUtf8(p.Tekst))
            .Run();
    }
    SeedUdskriftDemo(Db);
    SeedKalkuleArkivDemo(Db);
}

void RegisterVaerktoejer(TFacade &Facade)
{
    RegisterMaanedsfordeling(Facade);
    RegisterDriftskredit(Facade);
    RegisterBudgetUdskrifter(Facade);
    RegisterVersioner(Facade);
    RegisterKalkuleArkiver(Facade);

    // A version without groups of its own has version 0's.
    Facade.listAfstemInternGrupper(TAccess::Read, [](TCall &C, TFacade::TListAfstemInternGrupper &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            A.Result.clear();
            // The subquery gives the asked version when it has rows, else max is NULL and coalesce
            // turns it into 0. With the demo rows, version 3 gets groups 1 and 2 of version 0,
            // under the ids "3-1" and "3-2", since the id is built from the version asked for.
            TSqlStatement q(Db,
                "SELECT gruppe, tekst FROM budget_afstem_gruppe WHERE version_nr = (SELECT coalesce(max(version_nr), "
                "0) FROM budget_afstem_gruppe WHERE version_nr = ?1) ORDER BY gruppe");
            q.Bind(1, A.versionNr);
            while (q.Step()) {
                auto g = std::make_shared<budget::TAfstemInternFilterGruppeState>();
                g->setId(QStringLiteral("%1-%2").arg(A.versionNr).arg(q.Int(0)));
                g->setGruppe(int(q.Int(0)));
                g->setGruppeTekst(q.Text(1));
                A.Result.append(g);
            }
        });
    });

    Facade.listProdukter(TAccess::Read, [](TCall &C, TFacade::TListProdukter &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            A.Result.clear();
            TSqlStatement q(Db,
                "SELECT id, produkt_nr, produkt_tekst, ajour_dato, ajour_ini FROM budget_produkt ORDER BY produkt_nr");
            while (q.Step())
                A.Result.append(PrProdukt(q));
        });
    });

    // A product without id is new; its number is unique and positive and it has a text.
    Facade.saveProdukt(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveProdukt &A) {
        const auto &p = Hovedmodul::Given(A.produkt, "Produktet");
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            if (p.produktNr() <= 0)
                throw Afvisning(Db, kPrNummerUgyldigt, p.id(), QStringLiteral("produktNr"));
            if (p.produktTekst().trimmed().isEmpty())
                throw Afvisning(Db, kPrTekstMangler, p.id(), QStringLiteral("produktTekst"));
            // Excluding the product's own id lets it keep its number when only the text changes.
            // For a new product the id is 0, so with the demo rows number 110 is refused as taken.
            TSqlStatement findes(Db, "SELECT 1 FROM budget_produkt WHERE produkt_nr = ?1 AND id <> ?2");
            findes.Bind(1, p.produktNr()).Bind(2, p.id().toLongLong());
            if (findes.Step())
                throw Afvisning(
                    Db, kPrNummerFindes, p.id(), QStringLiteral("produktNr"), {QString::number(p.produktNr())});
            // An empty id converts to 0, and 0 selects the insert below.
            qint64 id = p.id().toLongLong();
            if (id == 0) {
                TSqlStatement(Db, "INSERT INTO budget_produkt (produkt_nr, produkt_tekst) VALUES (?1, ?2)")
                    .Bind(1, p.produktNr())
                    .Bind(2, p.produktTekst().trimmed())
                    .Run();
                // Has to be read before any other insert on this connection. The id column is the
                // table's INTEGER PRIMARY KEY and therefore the rowid itself.
                id = sqlite3_last_insert_rowid(Db);
            } else {
                TSqlStatement ret(Db, "UPDATE budget_produkt SET produkt_nr = ?2, produkt_tekst = ?3 WHERE id = ?1");
                ret.Bind(1, id).Bind(2, p.produktNr()).Bind(3, p.produktTekst().trimmed()).Run();
                // SQLite counts a matched row as changed even when its values stay the same, so 0
                // means that the id doesn't exist. The check must follow the UPDATE directly,
                // before another statement changes the count.
                if (sqlite3_changes(Db) == 0)
                    throw Afvisning(Db, kPrUkendt, p.id());
            }
            // Runs for both branches, which is why id was set to the new rowid after the insert.
            TSqlStatement(Db, "UPDATE budget_produkt SET ajour_dato = ?2, ajour_ini = ?3 WHERE id = ?1")
                .Bind(1, id)
                .Bind(2, Hovedmodul::Today())
                .Bind(3, Hovedmodul::Initialer(C))
                .Run();
            // Read back from the table so that the client gets the trimmed text, the assigned id
            // and the new stamp.
            TSqlStatement q(
                Db, "SELECT id, produkt_nr, produkt_tekst, ajour_dato, ajour_ini FROM budget_produkt WHERE id = ?1");
            q.Bind(1, id);
            q.Step();
            A.Result = PrProdukt(q);
        });
    });

    Facade.deleteProdukt(TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteProdukt &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            TSqlStatement(Db, "DELETE FROM budget_produkt WHERE id = CAST(?1 AS INTEGER)").Bind(1, A.id).Run();
            // Deleting an id a second time ends here, since no row is left to match.
            if (sqlite3_changes(Db) == 0)
                throw Afvisning(Db, kPrUkendt, A.id);
        });
    });
}

} // namespace Budget
