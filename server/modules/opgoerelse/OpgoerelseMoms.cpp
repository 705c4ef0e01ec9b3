// The statement facade's VAT and energy-duty calculation, as far as the cash book needs it: a period that
// overlaps a locked VAT statement task of the property has its liability locked for the property's SE
// number, and the calculation answers that SE number until the call brings the user's choice for it
// (declare the difference afterwards, or carry it over to the next period). The choices are kept per
// property, period and kind of duty; the stand-in computes no statement.

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelse/Opgoerelse.h"

namespace Opgoerelse {
namespace {

using opgoerelse::MomsEnergiBeregnStateArray;

// The SE number of the property when a locked VAT task overlaps the period; 0 otherwise.
qint64 LaastSeNr(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    TSqlStatement q(Db,
        "SELECT s.se_nr FROM ejendom_stamdata s WHERE s.system_nummer = ?1 AND EXISTS (SELECT 1 FROM "
        "opgoerelsesopgave o WHERE o.system_nummer = ?1 AND o.omraade = 'Moms' AND o.tilstand_opgoerelse = 'L' "
        "AND o.dato_fra <= ?3 AND o.dato_til >= ?2)");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    return q.Step() ? q.Int(0) : 0;
}

void GemValg(sqlite3 *Db, int SystemNummer, int Fra, int Til, bool Energi, const MomsEnergiBeregnStateArray &Svar)
{
    for (const opgoerelse::MomsEnergiBeregnState &s : Svar) {
        if (!s)
            continue;
        TSqlStatement(Db,
            "INSERT OR REPLACE INTO moms_energi_valg (system_nummer, dato_fra, dato_til, energi, se_nr, "
            "efter_angiv, naeste_periode) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
            .Bind(1, SystemNummer)
            .Bind(2, Fra)
            .Bind(3, Til)
            .Bind(4, Energi ? 1 : 0)
            .Bind(5, s->seNr())
            .Bind(6, s->efterAngiv() ? 1 : 0)
            .Bind(7, s->naestePeriode() ? 1 : 0)
            .Run();
    }
}

MomsEnergiBeregnStateArray Beregn(
    sqlite3 *Db, int SystemNummer, int Fra, int Til, bool Energi, const MomsEnergiBeregnStateArray &Svar)
{
    CheckEjendom(Db, SystemNummer);
    CheckPeriode(Db, Fra, Til);
    MomsEnergiBeregnStateArray laaste;
    const qint64 seNr = LaastSeNr(Db, SystemNummer, Fra, Til);
    if (seNr == 0)
        return laaste;
    if (!Svar.isEmpty()) {
        GemValg(Db, SystemNummer, Fra, Til, Energi, Svar);
        return laaste;
    }
    auto linie = std::make_shared<opgoerelse::TMomsEnergiBeregnState>();
    linie->setId(QStringLiteral("%1:%2").arg(SystemNummer).arg(seNr));
    linie->setSeNr(int(seNr));
    laaste.append(linie);
    return laaste;
}

} // namespace

void CreateMomsSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS moms_energi_valg (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        energi INTEGER NOT NULL,
        se_nr INTEGER NOT NULL,
        efter_angiv INTEGER NOT NULL,
        naeste_periode INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, dato_fra, dato_til, energi, se_nr)))");
}

void RegisterMoms(TFacade &Facade)
{
    Facade.beregnMomsEnergiOpgoerelse(TAccess::Read, [](TCall &C, TFacade::TBeregnMomsEnergiOpgoerelse &A) {
        A.laasteSeNumre = C.Server.Db.Transaction(
            [&A](sqlite3 *Db) { return Beregn(Db, A.systemNummer, A.fraDato, A.tilDato, A.energi, A.svar); });
    });
}

} // namespace Opgoerelse
