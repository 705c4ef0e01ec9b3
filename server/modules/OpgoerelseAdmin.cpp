// The statement administration: the placements of the statement pictures in their order, and which
// statement picture an account belongs to, from the intervals of basic accounts that each picture takes
// in. An account outside every interval belongs to none.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_s.h"
#include "modules/Hovedmodul.h"
#include "modules/StandinModules.h"

namespace OpgoerelseAdmin {

namespace {

using TFacade = opgoerelseadmin::TOpgoerelseAdminFacadeSkeleton;

void CreateSchema(sqlite3 *Db)
{
    // konto_fra and konto_til: basic account * 100 + sub-account, both included.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS billed_interval (
        billed_kode TEXT NOT NULL,
        billed_navn TEXT NOT NULL,
        konto_fra INTEGER NOT NULL,
        konto_til INTEGER NOT NULL,
        PRIMARY KEY (billed_kode, konto_fra)))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS billed_placering (
        id INTEGER PRIMARY KEY,
        undertype TEXT NOT NULL,
        loebe_nr INTEGER NOT NULL,
        moms_almindelig INTEGER NOT NULL,
        moms_sted_opdelt INTEGER NOT NULL,
        skat_landbrug INTEGER NOT NULL,
        skat_forretning INTEGER NOT NULL,
        drift_landbrug INTEGER NOT NULL,
        drift_forretning INTEGER NOT NULL,
        drift_sted_opdelt INTEGER NOT NULL,
        drift_produktionsgren INTEGER NOT NULL,
        likviditet INTEGER NOT NULL))");
}

opgoerelseadmin::BilledPlaceringState Placering(sqlite3 *Db, qint64 Raekke)
{
    TSqlStatement q(Db,
        "SELECT id, undertype, loebe_nr AS loebeNr, moms_almindelig AS momsAlmindelig, "
        "moms_sted_opdelt AS momsStedOpdelt, skat_landbrug AS skatLandbrug, "
        "skat_forretning AS skatForretning, drift_landbrug AS driftLandbrug, "
        "drift_forretning AS driftForretning, drift_sted_opdelt AS driftStedOpdelt, "
        "drift_produktionsgren AS driftProduktionsgren, likviditet FROM billed_placering WHERE id = ?1");
    q.Bind(1, Raekke);
    if (!q.Step())
        throw EStandinFault::InvalidState(QStringLiteral("Billedplaceringen findes ikke."));
    auto p = RowValue<opgoerelseadmin::TBilledPlaceringState>(q);
    p->setId(Hovedmodul::IdOfRow(q.Int(0)));
    return p;
}

// Stores the placement as sent: a new one as a new row, a stored one over its row.
qint64 GemPlacering(sqlite3 *Db, const opgoerelseadmin::TBilledPlaceringState &P)
{
    qint64 raekke = 0;
    if (!Hovedmodul::ErNytId(P.id()))
        raekke = Hovedmodul::RowOfId(Placering(Db, Hovedmodul::RowOfId(P.id()))->id());
    TSqlStatement q(Db,
        raekke ? "UPDATE billed_placering SET undertype = ?2, loebe_nr = ?3, moms_almindelig = ?4, "
                 "moms_sted_opdelt = ?5, skat_landbrug = ?6, skat_forretning = ?7, drift_landbrug = ?8, "
                 "drift_forretning = ?9, drift_sted_opdelt = ?10, drift_produktionsgren = ?11, "
                 "likviditet = ?12 WHERE id = ?1"
               : "INSERT INTO billed_placering (undertype, loebe_nr, moms_almindelig, moms_sted_opdelt, "
                 "skat_landbrug, skat_forretning, drift_landbrug, drift_forretning, drift_sted_opdelt, "
                 "drift_produktionsgren, likviditet) VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    if (raekke)
        q.Bind(1, raekke);
    q.Bind(2, P.undertype())
        .Bind(3, P.loebeNr())
        .Bind(4, int(P.momsAlmindelig()))
        .Bind(5, int(P.momsStedOpdelt()))
        .Bind(6, int(P.skatLandbrug()))
        .Bind(7, int(P.skatForretning()))
        .Bind(8, int(P.driftLandbrug()))
        .Bind(9, int(P.driftForretning()))
        .Bind(10, int(P.driftStedOpdelt()))
        .Bind(11, int(P.driftProduktionsgren()))
        .Bind(12, int(P.likviditet()));
    q.Run();
    return raekke ? raekke : sqlite3_last_insert_rowid(Db);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    facade.gemBilledPlacering(
        TAccess::Change(Right::Types(UserGroup::System | UserGroup::Consultant | UserGroup::National)),
        [](TCall &C, TFacade::TGemBilledPlacering &A) {
            A.Result = C.Server.Db.Transaction([&A](sqlite3 *Db) {
                return Placering(Db, GemPlacering(Db, Hovedmodul::Given(A.billedPlacering, "Billedplaceringen")));
            });
        });
    facade.findUndertypeViaKonto(TAccess::Read, [](TCall &C, TFacade::TFindUndertypeViaKonto &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT billed_kode, billed_navn FROM billed_interval WHERE ?1 BETWEEN konto_fra AND konto_til "
                "ORDER BY konto_til - konto_fra, billed_kode LIMIT 1");
            q.Bind(1, qint64(A.grundkonto) * 100 + A.specifikation);
            if (q.Step()) {
                A.Result = q.Text(0);
                A.billedNavn = q.Text(1);
            }
        });
    });
}

// The pictures of the demo chart of accounts by its account ranges.
void SeedDemo(sqlite3 *Db)
{
    struct TInterval
    {
        const char *Kode;
        const char *Navn;
        int Fra;
        int Til;
    };
    constexpr TInterval kIntervaller[] = {
        {"DI", "Driftsindtægter", 100000, 199999},
        {"DO", "Driftsomkostninger", 200000, 499999},
        {"RE", "Renter og finansiering", 500000, 579999},
        {"PR", "Private poster", 580000, 599999},
        {"LI", "Likvide beholdninger", 600000, 689999},
        {"KA", "Kapitalkonti", 690000, 699999},
        {"MO", "Moms og afgifter", 700000, 799999},
    };
    for (const TInterval &i : kIntervaller) {
        TSqlStatement(
            Db, "INSERT INTO billed_interval (billed_kode, billed_navn, konto_fra, konto_til) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, QString::fromUtf8(i.Kode))
            .Bind(2, QString::fromUtf8(i.Navn))
            .Bind(3, i.Fra)
            .Bind(4, i.Til)
            .Run();
    }
}

} // namespace

} // namespace OpgoerelseAdmin

extern const TStandinModule OpgoerelseAdminModule;
const TStandinModule OpgoerelseAdminModule = {
    "opgoerelseadmin", &OpgoerelseAdmin::RegisterHandlers, &OpgoerelseAdmin::CreateSchema, &OpgoerelseAdmin::SeedDemo};
