// The master-data facade: the server settings and the version check that the client asks for before
// anyone logs on, and the client's failure reports.

#include <QDateTime>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/StandinModules.h"

namespace {

constexpr std::string_view kFacade = "dk.kov.q27.hovedmodul.StamoplysningerFacade";

// The client version the server requires: the build's own version in four numbers, the fourth 0 so
// that every build of that version is accepted.
QString RequiredClientVersion()
{
    QStringList parts = QStringLiteral(Q27_VERSION).split(QLatin1Char('.'));
    while (parts.size() < 3)
        parts.append(QStringLiteral("0"));
    parts = parts.mid(0, 3);
    parts.append(QStringLiteral("0"));
    return parts.join(QLatin1Char('.'));
}

void RegisterHandlers(TDispatcher &D)
{
    D.AddInterfaces(hovedmodul::WireInterfaces, hovedmodul::WireInterfaceCount);

    D.Handle(kFacade, "hentVersionsnumre", TAccess::Public, [](TCall &, TCallArgs &A) {
        A.Out<QString>(0) = QStringLiteral(Q27_VERSION);
        A.Out<QString>(1) = RequiredClientVersion();
    });

    D.Handle(kFacade, "getApplicationContext", TAccess::Public, [](TCall &C, TCallArgs &A) {
        const QString &key = A.In<QString>(0);
        const std::optional<QString> value = C.Server.Db.With([&key](sqlite3 *db) -> std::optional<QString> {
            TSqlStatement q(db, "SELECT vaerdi FROM indstilling WHERE noegle = ?1");
            q.Bind(1, key);
            if (!q.Step())
                return std::nullopt;
            return q.Text(0);
        });
        if (!value)
            throw EStandinFault::Application(QStringLiteral("Ukendt indstilling: %1").arg(key));
        QString text = *value;
        A.Result<QString>() = text.replace(QLatin1String("{base}"), C.Server.BaseUrl);
    });

    D.Handle(kFacade, "logMirtaKlientFejl", TAccess::Session, [](TCall &C, TCallArgs &A) {
        const QString &report = A.In<QString>(0);
        const QString user = C.User ? C.User->UserId : QString();
        C.Server.Db.With([&](sqlite3 *db) {
            TSqlStatement q(db, "INSERT INTO klient_fejl (tidspunkt, bruger_id, tekst) VALUES (?1, ?2, ?3)");
            q.Bind(1, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)).Bind(2, user).Bind(3, report);
            q.Run();
        });
    });
}

} // namespace

extern const TStandinModule HovedmodulModule;
const TStandinModule HovedmodulModule = {"hovedmodul", &RegisterHandlers, nullptr, nullptr};
