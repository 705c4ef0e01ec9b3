// The history of the server's batch jobs: one row per run with its start and end, status ("C" complete,
// "E" error, "I" information, "S" running, "W" waiting), dependencies and error text. The filter picks
// runs whose texts contain its texts, whose last change was by its user and on its date, that started
// between its start and its end (an end without a time takes the whole day) and that have one of the
// statuses ticked (none ticked: any). Users of type 10, the one type the client offers the screen, and
// system administrators change a run's status and description.

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Hovedmodul {
namespace {

constexpr int kJobIngenAdgang = 1001003;
constexpr int kJobAdministrator = 10;
constexpr const char *kStatusser = "CEISW";

constexpr const char *kJobHistorikSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS job_historik (
        id INTEGER PRIMARY KEY,
        idx TEXT NOT NULL UNIQUE,
        job_navn TEXT NOT NULL,
        kort_beskrivelse TEXT NOT NULL DEFAULT '',
        start_dato INTEGER NOT NULL,
        start_tid INTEGER NOT NULL,
        slut_dato INTEGER NOT NULL DEFAULT 0,
        slut_tid INTEGER NOT NULL DEFAULT 0,
        status TEXT NOT NULL,
        afhaengigheder TEXT NOT NULL DEFAULT '',
        fejl_beskrivelse TEXT NOT NULL DEFAULT '',
        server_navn TEXT NOT NULL DEFAULT '',
        ajour_init TEXT NOT NULL DEFAULT '',
        ajour_dato INTEGER NOT NULL DEFAULT 0))",
};

struct TDemoKoersel
{
    const char *Idx;
    const char *JobNavn;
    const char *Beskrivelse;
    int DageSiden; // the run started this many days before the data was loaded
    int StartTid; // hhmmss
    int SlutTid; // hhmmss; 0: not ended
    char Status;
    const char *Afhaengigheder;
    const char *Fejl;
};

// A run of each status within the last four days, which the screen asks for at first, and older runs.
constexpr TDemoKoersel kDemoJobs[] = {
    {"2001001", "Natlig backup", "Backup af databaserne", 1, 20000, 24500, 'C', "OK", ""},
    {"2001002", "Momsafstemning", "Afstemning af momsperioder", 2, 30000, 31200, 'E', "OK",
        "Forbindelsen til SKAT blev afbrudt"},
    {"2001003", "Rentetilskrivning", "Kørslen er forsinket", 3, 10000, 10500, 'I', "OK", ""},
    {"2001004", "Kontoudtog", "Indlæsning af kontoudtog", 0, 80000, 0, 'S', "OK", ""},
    {"2001005", "Statussedler", "Overførsel af statussedler", 0, 93000, 0, 'W', "Venter på Kontoudtog", ""},
    {"2001006", "Momsafstemning", "Afstemning af momsperioder", 1, 30000, 30900, 'E', "OK",
        "Perioden er låst i opgørelsen"},
    {"2000901", "Årsafslutning", "Lukning af regnskabsåret", 10, 220000, 234500, 'C', "OK", ""},
};

constexpr const char *kJobSelect
    = "SELECT id, idx, job_navn AS jobName, kort_beskrivelse AS shortDescription, start_dato AS startDate, "
      "start_tid AS startTime, slut_dato AS endDate, slut_tid AS endTime, status, "
      "afhaengigheder AS dependensesStatus, fejl_beskrivelse AS errorDescription, server_navn AS serverName, "
      "ajour_init AS ajourInit, ajour_dato AS ajourDate FROM job_historik ";

hovedmodul::JobHistoryState Koersel(const TSqlStatement &Q)
{
    auto koersel = RowValue<hovedmodul::TJobHistoryState>(Q);
    koersel->setId(IdOfRow(Q.Int(0)));
    return koersel;
}

// A moment as yyyymmddhhmmss, so that runs compare by start.
qint64 Tidspunkt(int Dato, int Tid)
{
    return qint64(Dato) * 1000000 + Tid;
}

// The statuses ticked in the filter; all of them when none is.
QString Statusser(const hovedmodul::TJobsHistoryFilterParamState &F)
{
    QString valgt;
    const std::pair<bool, char> flag[] = {{F.checkForCompleteStatus(), 'C'}, {F.checkForErrorStatus(), 'E'},
        {F.checkForInfomationStatus(), 'I'}, {F.checkForRunningStatus(), 'S'}, {F.checkForWaitingStatus(), 'W'}};
    for (const auto &[ja, status] : flag) {
        if (ja)
            valgt.append(QLatin1Char(status));
    }
    return valgt.isEmpty() ? QString::fromLatin1(kStatusser) : valgt;
}

} // namespace

void CreateJobHistorikSchema(sqlite3 *Db)
{
    for (const char *statement : kJobHistorikSchema)
        TStandinDatabase::Exec(Db, statement);
}

void SeedJobHistorikDemo(sqlite3 *Db)
{
    const QDate idag = Idag();
    for (const TDemoKoersel &k : kDemoJobs) {
        const int dato = Dato(idag.addDays(-k.DageSiden));
        TSqlStatement(Db,
            "INSERT INTO job_historik (idx, job_navn, kort_beskrivelse, start_dato, start_tid, slut_dato, slut_tid, "
            "status, afhaengigheder, fejl_beskrivelse, server_navn, ajour_init, ajour_dato) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 'q27batch01', 'BATCH', ?4)")
            .Bind(1, QString::fromLatin1(k.Idx))
            .Bind(2, QString::fromUtf8(k.JobNavn))
            .Bind(3, QString::fromUtf8(k.Beskrivelse))
            .Bind(4, dato)
            .Bind(5, k.StartTid)
            .Bind(6, k.SlutTid ? dato : 0)
            .Bind(7, k.SlutTid)
            .Bind(8, QString(QLatin1Char(k.Status)))
            .Bind(9, QString::fromUtf8(k.Afhaengigheder))
            .Bind(10, QString::fromUtf8(k.Fejl))
            .Run();
    }
}

void RegisterJobHistorik(TFacade &Facade)
{
    Facade.listJobsHistory(TAccess::Read, [](TCall &C, TFacade::TListJobsHistory &A) {
        const hovedmodul::TJobsHistoryFilterParamState &f = Given(A.filter, "Filteret");
        const qint64 fra = f.startDate() > 0 ? Tidspunkt(f.startDate(), qMax(f.startTime(), 0)) : 0;
        const qint64 til = f.endDate() > 0 ? Tidspunkt(f.endDate(), f.endTime() > 0 ? f.endTime() : 235959) : 0;
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            // instr() finds an empty text at 1, so an empty filter text takes every run.
            TSqlStatement q(Db,
                std::string(kJobSelect)
                    + "WHERE instr(lower(idx), lower(?1)) > 0 AND instr(lower(job_navn), lower(?2)) > 0 "
                      "AND instr(lower(afhaengigheder), lower(?3)) > 0 AND (?4 = '' OR upper(ajour_init) = upper(?4)) "
                      "AND (?5 <= 0 OR ajour_dato = ?5) AND (?6 = 0 OR start_dato * 1000000 + start_tid >= ?6) "
                      "AND (?7 = 0 OR start_dato * 1000000 + start_tid <= ?7) AND instr(?8, status) > 0 "
                      "ORDER BY start_dato, start_tid, idx");
            q.Bind(1, f.idx().trimmed())
                .Bind(2, f.jobName().trimmed())
                .Bind(3, f.dependensesStatus().trimmed())
                .Bind(4, f.ajourInit().trimmed())
                .Bind(5, f.ajourDate())
                .Bind(6, fra)
                .Bind(7, til)
                .Bind(8, Statusser(f));
            hovedmodul::JobHistoryStateArray koersler;
            while (q.Step())
                koersler.append(Koersel(q));
            return koersler;
        });
    });

    Facade.saveJobHistory(
        TAccess::Change(Right::Types(UserGroup::System | UserGroup::Consultant).Refusing(kNoMainAccess)),
        [](TCall &C, TFacade::TSaveJobHistory &A) {
            const hovedmodul::TJobHistoryState &j = Given(A.job, "Kørslen");
            if (j.status().isNull() || !QString::fromLatin1(kStatusser).contains(j.status()))
                throw EStandinFault::Application(QStringLiteral("Ukendt status for kørslen: '%1'").arg(j.status()));
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TUserRecord bruger = Sikkerhed::SessionUser(C, Db);
                if (bruger.UserType != kJobAdministrator && bruger.UserType != Sikkerhed::kSystemAdministrator)
                    throw Refusal(Db, kJobIngenAdgang);
                TSqlStatement q(Db,
                    "UPDATE job_historik SET status = ?2, kort_beskrivelse = ?3, ajour_init = ?4, ajour_dato = ?5 "
                    "WHERE id = ?1");
                q.Bind(1, RowOfId(j.id()))
                    .Bind(2, QString(j.status()))
                    .Bind(3, j.shortDescription())
                    .Bind(4, Initialer(C).toUpper())
                    .Bind(5, AfDato(j.ajourDate()).isValid() ? j.ajourDate() : Today())
                    .Run();
                if (sqlite3_changes(Db) != 1)
                    throw EStandinFault::Application(QStringLiteral("Kørslen findes ikke: %1").arg(j.idx()));
            });
        });
}

} // namespace Hovedmodul
