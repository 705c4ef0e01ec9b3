// The master-data facade: the server settings and the version check that the client asks for before
// anyone logs on, the server's date and the client's failure reports; the member data, error texts,
// help links, districts, operation types and client-environment reports come from the module's other units.

#include <cmath>

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Kalender.h"

namespace Hovedmodul {

qint64 RowOfId(const QString &Id)
{
    bool ok = false;
    const qint64 row = Id.toLongLong(&ok);
    return ok && row > 0 ? row : 0;
}

QString IdOfRow(qint64 Row)
{
    return QString::number(Row);
}

bool ErNytId(const QString &Id)
{
    return Id.isEmpty() || Id.startsWith(QLatin1String("[NEW]"));
}

QChar TegnAf(const QString &Text)
{
    return Text.isEmpty() ? QChar(u' ') : Text.front();
}

QString TegnTekst(QChar C)
{
    return QString(C.isNull() ? QChar(u' ') : C);
}

void KontrollerEjendom(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    if (!q.Step())
        throw Refusal(Db, kEjendomUkendt);
}

qint64 Hundrededele(const TCall &Call, double Value)
{
    // 2^63, the first double beyond qint64; below it a rounded double converts exactly.
    constexpr double kGraense = 9223372036854775808.0;
    const double hundrededele = std::round(Value * 100);
    if (!(hundrededele >= -kGraense && hundrededele < kGraense))
        throw EStandinFault::UnreadableArguments(
            Call.Operation, QStringLiteral("%1 is beyond the amounts the server keeps").arg(Value, 0, 'g', 17));
    return qint64(hundrededele);
}

int Dato(const QDate &Dag)
{
    return Dag.year() * 10000 + Dag.month() * 100 + Dag.day();
}

QDate AfDato(int Dato)
{
    return QDate(Dato / 10000, Dato / 100 % 100, Dato % 100);
}

namespace {

// The day the demo data load as of on this thread; invalid outside TDemoDag.
thread_local QDate demoDag;

} // namespace

QDate Idag()
{
    return demoDag.isValid() ? demoDag : Kalender::IDag();
}

int Today()
{
    return Dato(Idag());
}

int DemoAar()
{
    const QDate idag = Idag();
    return idag.month() <= 3 ? idag.year() - 1 : idag.year();
}

bool DemoAaretOmme()
{
    return DemoAar() < Idag().year();
}

TDemoDag::TDemoDag(const QDate &Dag)
    : FFoer(demoDag)
{
    demoDag = Dag;
}

TDemoDag::~TDemoDag()
{
    demoDag = FFoer;
}

QString Initialer(const TCall &Call)
{
    return Call.User ? Call.User->UserId : QString();
}

namespace {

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

// A failure report of the client, with when and from whom.
void GemKlientFejl(TCall &C, const QString &Tekst)
{
    const QString user = C.User ? C.User->UserId : QString();
    C.Server.Db.With([&](sqlite3 *Db) {
        TSqlStatement q(Db, "INSERT INTO klient_fejl (tidspunkt, bruger_id, tekst) VALUES (?1, ?2, ?3)");
        q.Bind(1, Kalender::NuUtc().toString(Qt::ISODateWithMs)).Bind(2, user).Bind(3, Tekst);
        q.Run();
    });
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();

    facade.hentVersionsnumre(TAccess::Public, [](TCall &, TFacade::THentVersionsnumre &A) {
        A.serverVersion = QStringLiteral(Q27_VERSION);
        A.kraevetVersion = RequiredClientVersion();
    });

    facade.getApplicationContext(TAccess::Public, [](TCall &C, TFacade::TGetApplicationContext &A) {
        const std::optional<QString> value = C.Server.Db.With([&A](sqlite3 *Db) -> std::optional<QString> {
            TSqlStatement q(Db, "SELECT vaerdi FROM indstilling WHERE noegle = ?1");
            q.Bind(1, A.key);
            if (!q.Step())
                return std::nullopt;
            return q.Text(0);
        });
        if (!value)
            throw EStandinFault::Application(QStringLiteral("Ukendt indstilling: %1").arg(A.key));
        QString text = *value;
        A.Result = text.replace(QLatin1String("{base}"), C.Server.BaseUrl);
    });

    facade.logMirtaKlientFejl(
        TAccess::Own, [](TCall &C, TFacade::TLogMirtaKlientFejl &A) { GemKlientFejl(C, A.mirtaFejl); });
    // The client's reports of unhandled exceptions and of failed updates, kept with the call failures.
    facade.logKlientFejl(TAccess::Own, [](TCall &C, TFacade::TLogKlientFejl &A) { GemKlientFejl(C, A.fejl); });

    facade.getCurrentDate(TAccess::Read, [](TCall &, TFacade::TGetCurrentDate &A) { A.Result = Today(); });
    // The client's keep-alive: the call itself keeps the session from running out.
    facade.notice(TAccess::Read, [](TCall &, TFacade::TNotice &) {});
    // The log-on's check of the property it opened. Results 2 and 5 report a property that may not be
    // worked on; the stand-in keeps no such state, so every property passes.
    facade.checkEjendom(TAccess::Read, [](TCall &, TFacade::TCheckEjendom &A) { A.Result = 0; });
    // The person-information check of the task selection: the stand-in keeps no person data to find
    // wanting.
    facade.erPersonoplAflusningOK(TAccess::Read, [](TCall &, TFacade::TErPersonoplAflusningOK &A) { A.Result = true; });

    RegisterStamdata(facade);
    RegisterStamdataFasteDel(facade);
    RegisterStamdataSider(facade);
    RegisterFejltekster(facade);
    RegisterHjaelp(facade);
    RegisterKredse(facade);
    RegisterDriftsgrene(facade);
    RegisterUserConfig(facade);
    RegisterKonfiguration(facade);
    RegisterNedlagte(facade);
    RegisterFlytning(facade);
    RegisterKassebog(facade);
    RegisterJobHistorik(facade);
    RegisterISSammensaetning(facade);
    RegisterCvr(facade);
}

void CreateSchema(sqlite3 *Db)
{
    CreateStamdataSchema(Db);
    CreateStamdataFasteDelSchema(Db);
    CreateStamdataSiderSchema(Db);
    CreateFejltekstSchema(Db);
    CreateHjaelpSchema(Db);
    CreateKredsSchema(Db);
    CreateDriftsgrenSchema(Db);
    CreateUserConfigSchema(Db);
    CreateKonfigurationSchema(Db);
    CreateNedlagteSchema(Db);
    CreateFlytningSchema(Db);
    CreateKassebogSchema(Db);
    CreateJobHistorikSchema(Db);
    CreateISSammensaetningSchema(Db);
}

void SeedDemo(sqlite3 *Db)
{
    SeedStamdataDemo(Db);
    SeedFejltekstDemo(Db);
    SeedHjaelpDemo(Db);
    SeedKredsDemo(Db);
    SeedDriftsgrenDemo(Db);
    SeedUserConfigDemo(Db);
    SeedNedlagteDemo(Db);
    SeedFlytningDemo(Db);
    SeedKassebogDemo(Db);
    SeedJobHistorikDemo(Db);
    // After the error texts, whose areas its own texts join.
    SeedStamdataFasteDelDemo(Db);
    SeedISSammensaetningDemo(Db);
    SeedStamdataSiderDemo(Db);
}

} // namespace

} // namespace Hovedmodul

extern const TStandinModule HovedmodulModule;
const TStandinModule HovedmodulModule
    = {"hovedmodul", &Hovedmodul::RegisterHandlers, &Hovedmodul::CreateSchema, &Hovedmodul::SeedDemo};
