// The report generator: of its facade the stand-in serves only the test run, which checks the request's
// shape and records the run; the definition lines themselves are not kept here.
//
// A request holds 15 fields separated by ";", or 17 with the two optional ones; any other count is
// refused and nothing is recorded.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "interfaces/reportandcalculate/dk_kov_q27_reportandcalculate_s.h"
#include "modules/StandinModules.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Reportandcalculate {

namespace {

using Kontoplan::Refusal;
using Kontoplan::TFejl;
using TFacade = reportandcalculate::TReportGeneratorFacadeSkeleton;

constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS rapportgen_test (
        id INTEGER PRIMARY KEY,
        system_nummer INTEGER NOT NULL,
        request TEXT NOT NULL,
        bestilt_af TEXT NOT NULL,
        bestilt_dato INTEGER NOT NULL))",
};

constexpr TFejl kForkertRequest{
    1901290, "Rapport request parameter skal have 15 eller 17 felter adskilt af semikolon."};

constexpr const TFejl *kFejltekster[] = {&kForkertRequest};

constexpr qsizetype kFelter = 15;
constexpr qsizetype kFelterMedValgfri = 17;

void CreateSchema(sqlite3 *Db)
{
    for (const char *sql : kSchema)
        TStandinDatabase::Exec(Db, sql);
}

void RegisterHandlers(TDispatcher &D)
{
    auto &f = D.Serve<TFacade>();
    f.generateReportInTest(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TGenerateReportInTest &A) {
            const qsizetype felter = A.requestParm.count(QLatin1Char(';')) + 1;
            if (felter != kFelter && felter != kFelterMedValgfri)
                throw Refusal(kForkertRequest);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                TSqlStatement(Db,
                    "INSERT INTO rapportgen_test (system_nummer, request, bestilt_af, bestilt_dato) "
                    "VALUES (?1, ?2, ?3, ?4)")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.requestParm)
                    .Bind(3, Hovedmodul::Initialer(C))
                    .Bind(4, Hovedmodul::Today())
                    .Run();
            });
        });
}

void SeedDemo(sqlite3 *Db)
{
    Hovedmodul::GemFejltekstOmraade(Db, 901, QStringLiteral("Udskrifter"));
    for (const TFejl *fejl : kFejltekster)
        Hovedmodul::GemFejltekst(Db, fejl->Code, 1, QString::fromUtf8(fejl->Text));
}

} // namespace

} // namespace Reportandcalculate

extern const TStandinModule ReportandcalculateModule;
const TStandinModule ReportandcalculateModule = {"reportandcalculate", &Reportandcalculate::RegisterHandlers,
    &Reportandcalculate::CreateSchema, &Reportandcalculate::SeedDemo};
