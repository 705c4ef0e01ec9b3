// The other-chart facade: production branches with their headings and collective intervals, payment
// types, places and VAT rates. Every operation wants a logged-on session; changes want the rights of the
// level they change (Kontoplan::RequireRet), VAT rates those of the national level.

#include <sqlite3.h>

#include "StandinContext.h"
#include "modules/StandinModules.h"
#include "modules/kontoplan/Kontoplan.h"

namespace KontoplanOvrige {

namespace {

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<Kontoplan::TOvrigeFacade>();
    Kontoplan::RegisterProduktionsgrene(facade);
    Kontoplan::RegisterBetalingsarter(facade);
    Kontoplan::RegisterSteder(facade);
}

void CreateSchema(sqlite3 *Db)
{
    Kontoplan::CreateProduktionsgrenSchema(Db);
    Kontoplan::CreateBetalingsartSchema(Db);
    Kontoplan::CreateStedSchema(Db);
}

void SeedDemo(sqlite3 *Db)
{
    Kontoplan::SeedProduktionsgrenDemo(Db);
    Kontoplan::SeedBetalingsartDemo(Db);
    Kontoplan::SeedStedDemo(Db);
}

} // namespace

} // namespace KontoplanOvrige

extern const TStandinModule KontoplanOvrigeModule;
const TStandinModule KontoplanOvrigeModule = {
    "kontoplanovrige", &KontoplanOvrige::RegisterHandlers, &KontoplanOvrige::CreateSchema, &KontoplanOvrige::SeedDemo};
