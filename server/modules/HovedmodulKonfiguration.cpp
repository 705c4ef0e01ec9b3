// The per-property configuration values (such as the task selection's logo choice): text by key,
// kept per system number. A value never written reads as empty, and writing an empty value removes it.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/Hovedmodul.h"

namespace Hovedmodul {

void CreateKonfigurationSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS ejendom_konfiguration (
        system_nummer INTEGER NOT NULL,
        noegle TEXT NOT NULL,
        vaerdi TEXT NOT NULL,
        PRIMARY KEY (system_nummer, noegle)))");
}

void RegisterKonfiguration(TFacade &Facade)
{
    Facade.readStringConfig(TAccess::Session, [](TCall &C, TFacade::TReadStringConfig &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT vaerdi FROM ejendom_konfiguration WHERE system_nummer = ?1 AND noegle = ?2");
            q.Bind(1, A.systemNummer).Bind(2, A.key);
            return q.Step() ? q.Text(0) : QString();
        });
    });

    Facade.writeStringConfig(TAccess::Session, [](TCall &C, TFacade::TWriteStringConfig &A) {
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
}

} // namespace Hovedmodul
