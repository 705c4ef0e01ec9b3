// Districts as the security module sees them: number and name (the shared district table), the kind of
// office, the district identifiers of staff and farmers and the service permissions. A district's id
// is its number. A save stamps the row with today's date and the user's ID.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Sikkerhed {
namespace {

// Joins two tables to serve districts: kreds holds number and name, kreds_sikkerhed the rest, and
// a district may lack its row there. Reads of whole districts and of permissions go through
// kSelectKreds, which fills such gaps with defaults, and Kreds() turns its rows into state objects
// for the list and for the answer to a save. Save and delete run their checks and writes inside
// one transaction and throw a refusal when a rule is broken. The schema has to be created before
// the demo seed, whose row refers to district 4 in kreds.
constexpr const char *kKredsSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS kreds_sikkerhed (
        kreds_nr INTEGER PRIMARY KEY REFERENCES kreds,
        kreds_type INTEGER NOT NULL DEFAULT 0,
        kreds_id TEXT NOT NULL DEFAULT '',
        kreds_id_landmand TEXT NOT NULL DEFAULT '',
        service_zj INTEGER NOT NULL DEFAULT 0,
        service_kov INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT ''))",
};

// The LEFT JOIN keeps a district that has no security row, with 0 and empty text for what is
// missing. Column positions matter: Kreds() reads 0 (number) and 2 (type), getServiceTilladelser
// reads 5 and 6 (the two services), so a new column belongs at the end. The text ends in a space
// because callers append WHERE or ORDER BY.
constexpr const char *kSelectKreds
    = "SELECT k.kreds_nr AS kredsNummer, k.navn AS navn, coalesce(s.kreds_type, 0), "
      "coalesce(s.kreds_id, '') AS kredsID, coalesce(s.kreds_id_landmand, '') AS kredsIDLandmand, "
      "coalesce(s.service_zj, 0) AS serviceZJ, coalesce(s.service_kov, 0) AS serviceKOV, "
      "coalesce(s.ajour_dato, 0) AS ajourfoertDato, coalesce(s.ajour_init, '') AS ajourfoertInitialer FROM kreds k "
      "LEFT JOIN kreds_sikkerhed s ON s.kreds_nr = k.kreds_nr ";

sikkerhed::KredsoplysningerState Kreds(const TSqlStatement &Q)
{
    auto k = RowValue<sikkerhed::TKredsoplysningerState>(Q);
    k->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    // The type column has no alias, so it is set here by position and cast from its stored number.
    k->setKredsensType(sikkerhed::KredsType(Q.Int(2)));
    return k;
}

bool KredsIBrug(sqlite3 *Db, int KredsNr)
{
    // The outer SELECT has no FROM and so gives one row holding 0 or 1. One property, user or
    // kreds_afd row with this number is enough to count as in use.
    TSqlStatement q(Db,
        "SELECT EXISTS (SELECT 1 FROM ejendom WHERE kreds_nr = ?1) OR EXISTS (SELECT 1 FROM bruger WHERE kreds_nr = "
        "?1) "
        "OR EXISTS (SELECT 1 FROM kreds_afd WHERE kreds_nr = ?1)");
    q.Bind(1, KredsNr);
    return q.Step() && q.Int(0) != 0;
}

constexpr int kDemoKreds = 4;

} // namespace

void CreateKredsSchema(sqlite3 *Db)
{
    for (const char *statement : kKredsSchema)
        TStandinDatabase::Exec(Db, statement);
}

void SeedKredsDemo(sqlite3 *Db)
{
    // A plain INSERT: seeding a second time would hit the primary key on kreds_nr instead of
    // overwriting the row.
    TSqlStatement(Db,
        "INSERT INTO kreds_sikkerhed (kreds_nr, kreds_type, kreds_id, kreds_id_landmand, service_zj, service_kov, "
        "ajour_dato, ajour_init) VALUES (?1, 0, 'DLB04', 'DLB04L', 0, 1, 20240115, 'DEMO')")
        .Bind(1, kDemoKreds)
        .Run();
}

void RegisterKredse(TFacade &Facade)
{
    Facade.listKredsoplysninger(TAccess::Read, [](TCall &C, TFacade::TListKredsoplysninger &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            TSqlStatement q(Db, std::string(kSelectKreds) + "ORDER BY k.kreds_nr");
            sikkerhed::KredsoplysningerStateArray result;
            while (q.Step())
                result.append(Kreds(q));
            return result;
        });
    });

    // A new district (id empty or "[NEW]...") only by a system administrator; a stored one also by its
    // own administrators. A district identifier names one district only.
    Facade.gemKredsoplysninger(
        TAccess::Change(Right::District("kreds.kredsNummer", UserGroup::System | UserGroup::DistrictAdmin)),
        [](TCall &C, TFacade::TGemKredsoplysninger &A) {
            const sikkerhed::TKredsoplysningerState &kreds = Hovedmodul::Given(A.kreds, "Kredsen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TUserRecord user = SessionUser(C, Db);
                // 0 stands for a district that is not stored yet; other values are the district
                // number taken from the id.
                const qint64 row = Hovedmodul::RowOfId(kreds.id());
                if (row == 0) {
                    RequireSystemAdministrator(user);
                    if (kreds.kredsNummer() <= 0)
                        throw Refusal(kKredsNrUgyldigt);
                    // Without this check a taken number would surface as a primary key error from
                    // the INSERT rather than as a refusal the user can read.
                    if (KredsFindes(Db, kreds.kredsNummer()))
                        throw Refusal(kKredsFindes);
                    TSqlStatement(Db, "INSERT INTO kreds (kreds_nr, navn) VALUES (?1, ?2)")
                        .Bind(1, kreds.kredsNummer())
                        .Bind(2, kreds.navn())
                        .Run();
                } else {
                    // The number is the key that other tables point to, so it cannot be changed
                    // here: id 4 sent with kredsNummer 5 is refused.
                    if (row != kreds.kredsNummer())
                        throw Refusal(kKredsNrAendret);
                    RequireKredsAdministrator(user, kreds.kredsNummer());
                    TSqlStatement(Db, "UPDATE kreds SET navn = ?2 WHERE kreds_nr = ?1")
                        .Bind(1, row)
                        .Bind(2, kreds.navn())
                        .Run();
                    // Has to follow the UPDATE directly, since the count belongs to the latest
                    // change on the connection. SQLite counts the matched row even when the name
                    // stays the same, so 0 means that the district does not exist.
                    if (sqlite3_changes(Db) == 0)
                        throw Refusal(kKredsUkendt);
                }
                // An empty identifier may be shared by several districts and skips the check.
                // Otherwise case is ignored, so dlb04 collides with DLB04, and the kreds_nr
                // condition keeps a district from colliding with itself when it is saved again.
                // The name has been written by now, so a refusal here relies on the transaction to
                // undo it.
                if (!kreds.kredsID().isEmpty()) {
                    TSqlStatement taget(
                        Db, "SELECT 1 FROM kreds_sikkerhed WHERE upper(kreds_id) = upper(?1) AND kreds_nr <> ?2");
                    taget.Bind(1, kreds.kredsID()).Bind(2, kreds.kredsNummer());
                    if (taget.Step())
                        throw Refusal(kKredsIdFindes);
                }
                // An upsert, because even a stored district may have no security row yet.
                TSqlStatement(Db,
                    "INSERT INTO kreds_sikkerhed (kreds_nr, kreds_type, kreds_id, kreds_id_landmand, service_zj, "
                    "service_kov, ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
                    "ON CONFLICT (kreds_nr) DO UPDATE SET kreds_type = ?2, kreds_id = ?3, kreds_id_landmand = ?4, "
                    "service_zj = ?5, service_kov = ?6, ajour_dato = ?7, ajour_init = ?8")
                    .Bind(1, kreds.kredsNummer())
                    .Bind(2, int(kreds.kredsensType()))
                    .Bind(3, kreds.kredsID())
                    .Bind(4, kreds.kredsIDLandmand())
                    .Bind(5, kreds.serviceZJ() ? 1 : 0)
                    .Bind(6, kreds.serviceKOV() ? 1 : 0)
                    .Bind(7, Hovedmodul::Today())
                    .Bind(8, user.UserId)
                    .Run();
                // Reads the district back through the shared select, so the caller receives the
                // stored values with the new date and user stamp.
                TSqlStatement q(Db, std::string(kSelectKreds) + "WHERE k.kreds_nr = ?1");
                q.Bind(1, kreds.kredsNummer());
                if (!q.Step())
                    throw Refusal(kKredsUkendt);
                return Kreds(q);
            });
        });

    // Only a district that nothing refers to any more; its address goes with it.
    Facade.sletKredsoplysninger(
        TAccess::Change(Right::Types(UserGroup::System)), [](TCall &C, TFacade::TSletKredsoplysninger &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                RequireSystemAdministrator(SessionUser(C, Db));
                // Existence is tested first, so an unknown number is reported as unknown and not
                // as a delete that did nothing.
                if (!KredsFindes(Db, A.kredsNummer))
                    throw Refusal(kKredsUkendt);
                if (KredsIBrug(Db, A.kredsNummer))
                    throw Refusal(kKredsIBrug);
                // The kreds row goes last because kreds_sikkerhed refers to it.
                for (const char *sql : {"DELETE FROM kreds_sikkerhed WHERE kreds_nr = ?1",
                         "DELETE FROM kreds_opl WHERE kreds_nr = ?1", "DELETE FROM kreds WHERE kreds_nr = ?1"})
                    TSqlStatement(Db, sql).Bind(1, A.kredsNummer).Run();
            });
        });

    // An unknown district answers permissions without an id, which the client reads as none.
    Facade.getServiceTilladelser(TAccess::Read, [](TCall &C, TFacade::TGetServiceTilladelser &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            auto service = std::make_shared<sikkerhed::TServiceState>();
            TSqlStatement q(Db, std::string(kSelectKreds) + "WHERE k.kreds_nr = ?1");
            q.Bind(1, A.kredsNummer);
            if (q.Step()) {
                service->setId(Hovedmodul::IdOfRow(q.Int(0)));
                service->setServiceZJ(q.Int(5) != 0);
                service->setServiceKOV(q.Int(6) != 0);
            }
            return service;
        });
    });

    Facade.hentKredsnavn(TAccess::Read, [](TCall &C, TFacade::THentKredsnavn &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db, "SELECT navn FROM kreds WHERE kreds_nr = ?1");
            q.Bind(1, A.kredsNummer);
            // Unlike the permissions above, an unknown district is refused here, as there is no
            // name to answer.
            if (!q.Step())
                throw Refusal(kKredsUkendt);
            return q.Text(0);
        });
    });
}

} // namespace Sikkerhed
