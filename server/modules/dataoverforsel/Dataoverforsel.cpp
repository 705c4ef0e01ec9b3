// The data-transfer facade: the consents through which a property lets an outside company exchange data
// with the system, kept per property with the project and company they are given to. The look-up finds
// the property by its SE number; project 0 stands for any project, and consents have no end date here.
// The district mailboxes, the companies, the deliveries, the goods-text rules and the delivered accounts are kept in
// their own units.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/StandinModules.h"
#include "modules/dataoverforsel/Dataoverforsel.h"

namespace Dataoverforsel {

namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

void CreateSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS samtykke (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        proj_nr INTEGER NOT NULL,
        virk_nr INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, proj_nr, virk_nr)))");
    Dataoverforsel::CreatePostkasseSchema(Db);
    Dataoverforsel::CreateKundesegmentSchema(Db);
    Dataoverforsel::CreateVirksomhedSchema(Db);
    Dataoverforsel::CreateLeveranceSchema(Db);
    Dataoverforsel::CreateVareregelSchema(Db);
    Dataoverforsel::CreateRegnskabSchema(Db);
    Dataoverforsel::CreateTilladelseSchema(Db);
    Dataoverforsel::CreateLaanSchema(Db);
    Dataoverforsel::CreateLeverandoerSchema(Db);
    Dataoverforsel::CreateBilagsregelSchema(Db);
    Dataoverforsel::CreateGruppeSchema(Db);
    Dataoverforsel::CreateKonteringsreglSchema(Db);
    Dataoverforsel::CreateWebserviceSchema(Db);
    Dataoverforsel::CreateKoerselSchema(Db);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<TFacade>();
    facade.hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(
        TAccess::Read, [](TCall &C, TFacade::THentEjendomSystemNummerViaSamtykkeForCvrProjVirk &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                TSqlStatement q(Db,
                    "SELECT s.system_nummer FROM samtykke s JOIN ejendom_stamdata e ON e.system_nummer = "
                    "s.system_nummer WHERE e.se_nr = ?1 AND s.virk_nr = ?2 AND (?3 = 0 OR s.proj_nr = ?3) "
                    "ORDER BY s.system_nummer LIMIT 1");
                q.Bind(1, A.cvr).Bind(2, A.virknr).Bind(3, A.projNr);
                return q.Step() ? int(q.Int(0)) : 0;
            });
        });
    Dataoverforsel::RegisterPostkasser(facade);
    Dataoverforsel::RegisterKundesegmenter(facade);
    Dataoverforsel::RegisterVirksomheder(facade);
    Dataoverforsel::RegisterLeverancer(facade);
    Dataoverforsel::RegisterVareregler(facade);
    Dataoverforsel::RegisterRegnskaber(D);
    Dataoverforsel::RegisterTilladelser(facade);
    Dataoverforsel::RegisterLaan(facade);
    Dataoverforsel::RegisterLeverandoerer(facade);
    Dataoverforsel::RegisterBilagsregler(facade);
    Dataoverforsel::RegisterGrupper(facade);
    Dataoverforsel::RegisterKonteringsregler(facade);
    Dataoverforsel::RegisterKredse(facade);
    Dataoverforsel::RegisterWebservice(facade);
}

// Østergård (system number 5001) has given consent 1510; Vestergård has none.
void SeedDemo(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, "INSERT INTO samtykke (system_nummer, proj_nr, virk_nr) VALUES (5001, 0, 1510)");
    Dataoverforsel::SeedPostkasser(Db);
    Dataoverforsel::SeedKundesegmenter(Db);
    Dataoverforsel::SeedVirksomheder(Db);
    Dataoverforsel::SeedLeverancer(Db);
    Dataoverforsel::SeedVareregler(Db);
    Dataoverforsel::SeedRegnskaber(Db);
    Dataoverforsel::SeedTilladelser(Db);
    Dataoverforsel::SeedLaan(Db);
    Dataoverforsel::SeedLeverandoerer(Db);
    Dataoverforsel::SeedBilagsregler(Db);
    Dataoverforsel::SeedGrupper(Db);
    Dataoverforsel::SeedKonteringsregler(Db);
    Dataoverforsel::SeedKredse(Db);
    Dataoverforsel::SeedWebservice(Db);
    Dataoverforsel::SeedKoersel(Db);
}

} // namespace

} // namespace Dataoverforsel

extern const TStandinModule DataoverforselModule;
const TStandinModule DataoverforselModule
    = {"dataoverforsel", &Dataoverforsel::RegisterHandlers, &Dataoverforsel::CreateSchema, &Dataoverforsel::SeedDemo};
