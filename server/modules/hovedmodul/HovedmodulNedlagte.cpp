// Closed properties: a property whose books were shut down on a date. It keeps its rows but no longer
// opens; restoring it (saving it with an empty closing date) opens it again. A closed property's id is
// its system number.

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Hovedmodul {
namespace {

constexpr int kNedlagtUkendt = 1101010;
constexpr int kNedlagteIngenAdgang = 1101011;

// System and national administrators see every district's closed properties; the other user types
// that may restore (types below 13) their own district's.
constexpr int kHoejesteType = 12;

void KontrollerNedlagteAdgang(const TCall &C, sqlite3 *Db, int KredsNr)
{
    const int type = C.User ? C.User->UserType : 0;
    const bool tilladt = type == kSystemAdministrator || type == kLandsadministrator
        || (type > 0 && type <= kHoejesteType && C.User->KredsNr == KredsNr);
    if (!tilladt)
        throw Refusal(Db, kNedlagteIngenAdgang);
}

hovedmodul::NedlagtEjendomState Nedlagt(const TSqlStatement &Q)
{
    auto n = RowValue<hovedmodul::TNedlagtEjendomState>(Q);
    n->setId(QString::number(Q.Int(0)));
    return n;
}

} // namespace

void CreateNedlagteSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS ejendom_nedlagt (
        system_nummer INTEGER PRIMARY KEY REFERENCES ejendom,
        dato_slet INTEGER NOT NULL))");
}

void SeedNedlagteDemo(sqlite3 *Db)
{
    // Nørremark was closed two months ago.
    TSqlStatement(Db,
        "INSERT INTO ejendom (system_nummer, kreds_nr, ejendoms_nummer, navn, kontoplan_nr) "
        "SELECT 5009, kreds_nr, 3009, 'Nørremark', kontoplan_nr FROM ejendom WHERE system_nummer = 5001")
        .Run();
    TSqlStatement(Db, "INSERT INTO ejendom_nedlagt (system_nummer, dato_slet) VALUES (5009, ?1)")
        .Bind(1, Dato(Idag().addMonths(-2)))
        .Run();
    GemFejltekst(Db, kNedlagtUkendt, 1, QStringLiteral("Ejendommen er ikke nedlagt."));
    GemFejltekst(Db, kNedlagteIngenAdgang, 1, QStringLiteral("Du har ikke adgang til kredsens nedlagte ejendomme."));
}

void RegisterNedlagte(TFacade &Facade)
{
    Facade.listKredsNedlagteEjendomme(TAccess::Read, [](TCall &C, TFacade::TListKredsNedlagteEjendomme &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            KontrollerNedlagteAdgang(C, Db, A.kredsNummer);
            TSqlStatement q(Db,
                "SELECT e.system_nummer, e.system_nummer AS systemNummer, e.kreds_nr AS kredsNummer, "
                "e.ejendoms_nummer AS ejendomsNummer, n.dato_slet AS datoSlet FROM ejendom_nedlagt n "
                "JOIN ejendom e ON e.system_nummer = n.system_nummer WHERE e.kreds_nr = ?1 ORDER BY e.ejendoms_nummer");
            q.Bind(1, A.kredsNummer);
            hovedmodul::NedlagtEjendomStateArray liste;
            while (q.Step())
                liste.push_back(Nedlagt(q));
            return liste;
        });
    });

    // An empty closing date restores the property; a date moves its closing to that day.
    Facade.saveNedlagtEjendom(TAccess::Change(Right::District("ejendom.kredsNummer",
                                  UserGroup::System | UserGroup::Consultant | UserGroup::National | UserGroup::Staff)
                                                  .AnywhereFor(UserGroup::System | UserGroup::National)),
        [](TCall &C, TFacade::TSaveNedlagtEjendom &A) {
            const hovedmodul::TNedlagtEjendomState &ejendom = Given(A.ejendom, "Den nedlagte ejendom");
            C.Server.Db.With([&](sqlite3 *Db) {
                bool ok = false;
                const int systemNummer = ejendom.id().toInt(&ok);
                TSqlStatement q(Db,
                    "SELECT e.kreds_nr FROM ejendom_nedlagt n JOIN ejendom e ON e.system_nummer = n.system_nummer "
                    "WHERE n.system_nummer = ?1");
                q.Bind(1, systemNummer);
                if (!ok || !q.Step())
                    throw Refusal(Db, kNedlagtUkendt);
                KontrollerNedlagteAdgang(C, Db, int(q.Int(0)));
                if (ejendom.datoSlet() <= 0) {
                    TSqlStatement(Db, "DELETE FROM ejendom_nedlagt WHERE system_nummer = ?1")
                        .Bind(1, systemNummer)
                        .Run();
                } else {
                    TSqlStatement(Db, "UPDATE ejendom_nedlagt SET dato_slet = ?2 WHERE system_nummer = ?1")
                        .Bind(1, systemNummer)
                        .Bind(2, ejendom.datoSlet())
                        .Run();
                }
            });
        });
}

} // namespace Hovedmodul
