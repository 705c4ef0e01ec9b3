// The client-environment reports: the setting that tells a logged-on user's client whether to report
// and on which days of the month ("TRUE 7": every 7th day), and the reports the clients send, kept
// with when and from whom. A user without a setting is not asked. And the client logging, which the
// stand-in keeps off.

#include <QDateTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Kalender.h"

namespace Hovedmodul {
namespace {

constexpr const char *kUserConfigSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS klient_miljoe_valg (
        bruger_id TEXT PRIMARY KEY,
        aktiv INTEGER NOT NULL,
        interval INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS klient_miljoe (
        id INTEGER PRIMARY KEY,
        tidspunkt TEXT NOT NULL,
        bruger_id TEXT NOT NULL,
        bruger_navn TEXT NOT NULL,
        rapport TEXT NOT NULL))",
};

// What a user without a setting is told: no reports (the interval as the client's own fallback).
constexpr const char *kIkkeSpurgt = "FALSE 30";

} // namespace

void CreateUserConfigSchema(sqlite3 *Db)
{
    for (const char *statement : kUserConfigSchema)
        TStandinDatabase::Exec(Db, statement);
}

// The consultant reports on every log-on.
void SeedUserConfigDemo(sqlite3 *Db)
{
    TSqlStatement(Db, "INSERT INTO klient_miljoe_valg (bruger_id, aktiv, interval) VALUES ('DEMO', 1, 1)").Run();
}

void RegisterUserConfig(TFacade &Facade)
{
    Facade.getUserConfigProperties(TAccess::Read, [](TCall &C, TFacade::TGetUserConfigProperties &A) {
        A.Result = C.Server.Db.With([&C](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT aktiv, interval FROM klient_miljoe_valg WHERE bruger_id = ?1");
            q.Bind(1, Initialer(C));
            if (!q.Step())
                return QString::fromLatin1(kIkkeSpurgt);
            return QStringLiteral("%1 %2")
                .arg(q.Int(0) != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                .arg(q.Int(1));
        });
    });

    // The client asks whenever task selection or a module opens and keeps the three settings unread.
    Facade.isClientLoggingEnabled(TAccess::Read, [](TCall &, TFacade::TIsClientLoggingEnabled &A) {
        A.foerste.clear();
        A.anden.clear();
        A.tredje.clear();
        A.Result = false;
    });

    // Kept under the session's user beside the user name the client sent; an empty report is a broken
    // call.
    Facade.saveUserConfig(TAccess::Own, [](TCall &C, TFacade::TSaveUserConfig &A) {
        if (A.config.isEmpty())
            throw EStandinFault::Application(QStringLiteral("Rapporten over klientens miljø er tom."));
        C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement(
                Db, "INSERT INTO klient_miljoe (tidspunkt, bruger_id, bruger_navn, rapport) VALUES (?1, ?2, ?3, ?4)")
                .Bind(1, Kalender::NuUtc().toString(Qt::ISODateWithMs))
                .Bind(2, Initialer(C))
                .Bind(3, A.userName)
                .Bind(4, A.config)
                .Run();
        });
    });
}

} // namespace Hovedmodul
