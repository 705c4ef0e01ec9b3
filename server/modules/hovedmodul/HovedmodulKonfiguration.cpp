// The per-property configuration values (such as the task selection's logo choice): text by key,
// kept per system number. A value never written reads as empty, and writing an empty value removes it.
// Whole-number settings per property (such as an analysis picture's print choice) are kept beside the
// texts, under keys of their own; one never written reads as 0.
// The per-user whole-number settings (such as the cash book's account-text choice), kept per user ID;
// one never written reads as 0. The per-user texts (such as a start folder) likewise; one never written
// reads as empty, and writing an empty one removes it.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Hovedmodul {

void CreateKonfigurationSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS ejendom_konfiguration (
        system_nummer INTEGER NOT NULL,
        noegle TEXT NOT NULL,
        vaerdi TEXT NOT NULL,
        PRIMARY KEY (system_nummer, noegle)))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS ejendom_tal_konfiguration (
        system_nummer INTEGER NOT NULL,
        noegle TEXT NOT NULL,
        vaerdi INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, noegle)))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS bruger_konfiguration (
        bruger_id TEXT NOT NULL,
        noegle TEXT NOT NULL,
        vaerdi INTEGER NOT NULL,
        PRIMARY KEY (bruger_id, noegle)))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS bruger_tekst_konfiguration (
        bruger_id TEXT NOT NULL,
        noegle TEXT NOT NULL,
        vaerdi TEXT NOT NULL,
        PRIMARY KEY (bruger_id, noegle)))");
}

namespace {

// A user's settings are his own: the session's user, whose ID the client sends, in any case.
QString EgenBruger(const TCall &Call, const QString &UserName)
{
    const QString bruger = Initialer(Call);
    if (bruger.isEmpty() || UserName.compare(bruger, Qt::CaseInsensitive) != 0)
        throw EStandinFault::Application(QStringLiteral("Brugerens indstillinger hører til en anden bruger."));
    return bruger.toUpper();
}

} // namespace

// A property's settings are the task selection's, which a read legalisation opens too.
constexpr TAccess kIndstillingRet = TAccess::Change(Right::Property("systemNummer", TLegalisation::Read));

void RegisterKonfiguration(TFacade &Facade)
{
    // The stand-in keeps no caches of a task's statement: there is nothing to drop.
    Facade.clearCache(TAccess::Read, [](TCall &C, TFacade::TClearCache &A) {
        if (A.systemNummer != 0)
            C.Server.Db.With([&A](sqlite3 *Db) { KontrollerEjendom(Db, A.systemNummer); });
    });

    Facade.readStringConfig(TAccess::Read, [](TCall &C, TFacade::TReadStringConfig &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT vaerdi FROM ejendom_konfiguration WHERE system_nummer = ?1 AND noegle = ?2");
            q.Bind(1, A.systemNummer).Bind(2, A.key);
            return q.Step() ? q.Text(0) : QString();
        });
    });

    Facade.writeStringConfig(kIndstillingRet, [](TCall &C, TFacade::TWriteStringConfig &A) {
        if (A.key.isEmpty())
            throw EStandinFault::Application(QStringLiteral("Konfigurationsværdien mangler sin nøgle."));
        C.Server.Db.With([&A](sqlite3 *Db) {
            if (A.value.isEmpty()) {
                TSqlStatement(Db, "DELETE FROM ejendom_konfiguration WHERE system_nummer = ?1 AND noegle = ?2")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.key)
                    .Run();
                return;
            }
            TSqlStatement(Db,
                "INSERT INTO ejendom_konfiguration (system_nummer, noegle, vaerdi) VALUES (?1, ?2, ?3) "
                "ON CONFLICT (system_nummer, noegle) DO UPDATE SET vaerdi = excluded.vaerdi")
                .Bind(1, A.systemNummer)
                .Bind(2, A.key)
                .Bind(3, A.value)
                .Run();
        });
    });

    Facade.readIntegerConfig(TAccess::Read, [](TCall &C, TFacade::TReadIntegerConfig &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(
                Db, "SELECT vaerdi FROM ejendom_tal_konfiguration WHERE system_nummer = ?1 AND noegle = ?2");
            q.Bind(1, A.systemNummer).Bind(2, A.key);
            if (q.Step())
                return int(q.Int(0));
            // A whole number stored as text (the e-invoice date, written by writeStringConfig) reads too.
            TSqlStatement tekst(
                Db, "SELECT vaerdi FROM ejendom_konfiguration WHERE system_nummer = ?1 AND noegle = ?2");
            tekst.Bind(1, A.systemNummer).Bind(2, A.key);
            bool tal = false;
            const int vaerdi = tekst.Step() ? tekst.Text(0).trimmed().toInt(&tal) : 0;
            return tal ? vaerdi : 0;
        });
    });

    Facade.writeIntegerConfig(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TWriteIntegerConfig &A) {
            if (A.key.isEmpty())
                throw EStandinFault::Application(QStringLiteral("Konfigurationsværdien mangler sin nøgle."));
            C.Server.Db.With([&A](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                TSqlStatement(Db,
                    "INSERT INTO ejendom_tal_konfiguration (system_nummer, noegle, vaerdi) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT (system_nummer, noegle) DO UPDATE SET vaerdi = excluded.vaerdi")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.key)
                    .Bind(3, A.value)
                    .Run();
            });
        });

    Facade.readIntegerLConfig(TAccess::Read, [](TCall &C, TFacade::TReadIntegerLConfig &A) {
        const QString bruger = EgenBruger(C, A.userName);
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT vaerdi FROM bruger_konfiguration WHERE bruger_id = ?1 AND noegle = ?2");
            q.Bind(1, bruger).Bind(2, A.key);
            return q.Step() ? int(q.Int(0)) : 0;
        });
    });

    Facade.writeIntegerLConfig(TAccess::Own, [](TCall &C, TFacade::TWriteIntegerLConfig &A) {
        const QString bruger = EgenBruger(C, A.userName);
        if (A.key.isEmpty())
            throw EStandinFault::Application(QStringLiteral("Konfigurationsværdien mangler sin nøgle."));
        C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement(Db,
                "INSERT INTO bruger_konfiguration (bruger_id, noegle, vaerdi) VALUES (?1, ?2, ?3) "
                "ON CONFLICT (bruger_id, noegle) DO UPDATE SET vaerdi = excluded.vaerdi")
                .Bind(1, bruger)
                .Bind(2, A.key)
                .Bind(3, A.value)
                .Run();
        });
    });

    Facade.readStringLConfig(TAccess::Read, [](TCall &C, TFacade::TReadStringLConfig &A) {
        const QString bruger = EgenBruger(C, A.userName);
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT vaerdi FROM bruger_tekst_konfiguration WHERE bruger_id = ?1 AND noegle = ?2");
            q.Bind(1, bruger).Bind(2, A.key);
            return q.Step() ? q.Text(0) : QString();
        });
    });

    Facade.writeStringLConfig(TAccess::Own, [](TCall &C, TFacade::TWriteStringLConfig &A) {
        const QString bruger = EgenBruger(C, A.userName);
        if (A.key.isEmpty())
            throw EStandinFault::Application(QStringLiteral("Konfigurationsværdien mangler sin nøgle."));
        C.Server.Db.With([&](sqlite3 *Db) {
            if (A.value.isEmpty()) {
                TSqlStatement(Db, "DELETE FROM bruger_tekst_konfiguration WHERE bruger_id = ?1 AND noegle = ?2")
                    .Bind(1, bruger)
                    .Bind(2, A.key)
                    .Run();
                return;
            }
            TSqlStatement(Db,
                "INSERT INTO bruger_tekst_konfiguration (bruger_id, noegle, vaerdi) VALUES (?1, ?2, ?3) "
                "ON CONFLICT (bruger_id, noegle) DO UPDATE SET vaerdi = excluded.vaerdi")
                .Bind(1, bruger)
                .Bind(2, A.key)
                .Bind(3, A.value)
                .Run();
        });
    });
}

} // namespace Hovedmodul
