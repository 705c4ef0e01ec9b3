// The statement administration: which statement picture an account belongs to, from the intervals of
// basic accounts that each picture takes in. An account outside every interval belongs to none.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_s.h"
#include "modules/StandinModules.h"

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
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    facade.findUndertypeViaKonto(TAccess::Session, [](TCall &C, TFacade::TFindUndertypeViaKonto &A) {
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

extern const TStandinModule OpgoerelseAdminModule;
const TStandinModule OpgoerelseAdminModule = {"opgoerelseadmin", &RegisterHandlers, &CreateSchema, &SeedDemo};
