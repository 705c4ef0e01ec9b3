// The accounts a property delivers to its recipients: the tax return to SKAT (1530), the annual report to
// the mortgage bank (1550) and the VAT return (1539), one row each per period. Delivering a row marks it
// sent today and records one transfer; a row already sent is refused, so a retry after a lost answer
// sends nothing twice. SKAT's receipt of a sent tax return is answered as one text.

#include <QString>
#include <QTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRights.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Kalender.h"

namespace Dataoverforsel {
namespace {

using TBestilling = bestillingsmodul::TBestillingsModulFacadeSkeleton;
using TRegnskab = bestillingsmodul::RegnskabState;

constexpr TRefusal kAlleredeSendt{1520001, "Regnskabet er allerede sendt til modtageren."};
constexpr TRefusal kRegnskabUkendt{1520002, "Regnskabet findes ikke. Det kan være slettet af en anden bruger."};

constexpr int kSkat = 1530;

constexpr const char *kRegnskabKolonner
    = "r.id, r.system_nummer, e.ejendoms_nummer, r.kode_skema, r.modtager, r.afsend_dato, r.afsend_klok, "
      "r.bestillings_nummer, r.udskrifts_navn, r.periode_fra, r.periode_til, r.afgiver_projekt, r.modtager_projekt, "
      "r.ajour_dato, r.ajour_ini";

TRegnskab Regnskab(TSqlStatement &Q)
{
    auto r = std::make_shared<bestillingsmodul::TRegnskabState>();
    r->setId(Q.Text(0));
    r->setSystemNummer(int(Q.Int(1)));
    r->setEjendomsNummer(int(Q.Int(2)));
    r->setKodeSkema(int(Q.Int(3)));
    r->setModtager(Q.Text(4));
    r->setAfsend(Q.Int(5) > 0);
    r->setAfsendIkke(Q.Int(5) == 0);
    r->setAfsendDato(int(Q.Int(5)));
    r->setAfsendKlok(int(Q.Int(6)));
    r->setBestillingsNummer(int(Q.Int(7)));
    r->setUdskriftsNavn(Q.Text(8));
    r->setPeriodeFra(int(Q.Int(9)));
    r->setPeriodeTil(int(Q.Int(10)));
    r->setUdgave(QLatin1Char('A'));
    r->setKodeAccept(QLatin1Char(' '));
    r->setAfgiverProjekt(int(Q.Int(11)));
    r->setModtagerProjekt(int(Q.Int(12)));
    r->setAjourDato(int(Q.Int(13)));
    r->setAjourIni(Q.Text(14));
    return r;
}

TRegnskab FindRegnskab(sqlite3 *Db, const QString &Id)
{
    TSqlStatement q(Db,
        std::string("SELECT ") + kRegnskabKolonner
            + " FROM regnskab_levering r JOIN ejendom e ON e.system_nummer = r.system_nummer WHERE r.id = ?1");
    q.Bind(1, Id);
    return q.Step() ? Regnskab(q) : nullptr;
}

int Klokken()
{
    const QTime nu = Kalender::Nu().time();
    return nu.hour() * 10000 + nu.minute() * 100 + nu.second();
}

} // namespace

void CreateRegnskabSchema(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS regnskab_levering (
        id TEXT PRIMARY KEY,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        kode_skema INTEGER NOT NULL,
        modtager TEXT NOT NULL,
        afsend_dato INTEGER NOT NULL DEFAULT 0,
        afsend_klok INTEGER NOT NULL DEFAULT 0,
        bestillings_nummer INTEGER NOT NULL,
        udskrifts_navn TEXT NOT NULL,
        periode_fra INTEGER NOT NULL,
        periode_til INTEGER NOT NULL,
        afgiver_projekt INTEGER NOT NULL,
        modtager_projekt INTEGER NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))");
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS regnskab_overfoersel (
        regnskab_id TEXT NOT NULL REFERENCES regnskab_levering,
        dato INTEGER NOT NULL,
        klok INTEGER NOT NULL,
        bruger_id TEXT NOT NULL,
        email TEXT NOT NULL))");
}

void RegisterRegnskaber(TDispatcher &D)
{
    auto &facade = D.Serve<TBestilling>();
    facade.listRegnskaber(TAccess::Read, [](TCall &C, TBestilling::TListRegnskaber &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            bestillingsmodul::RegnskabStateArray liste;
            TSqlStatement q(Db,
                std::string("SELECT ") + kRegnskabKolonner
                    + " FROM regnskab_levering r JOIN ejendom e ON e.system_nummer = r.system_nummer WHERE "
                      "e.kreds_nr = ?1 AND (?2 = -1 OR e.ejendoms_nummer = ?2) AND (?3 = -1 OR r.periode_til / "
                      "10000 = ?3) AND r.modtager_projekt BETWEEN ?4 AND ?5 ORDER BY e.ejendoms_nummer, "
                      "r.modtager_projekt");
            q.Bind(1, A.kredsNummer).Bind(2, A.ejendomsNummer).Bind(3, A.aar).Bind(4, A.projektFra);
            q.Bind(5, A.projektTil);
            while (q.Step())
                liste.append(Regnskab(q));
            return liste;
        });
    });
    facade.saveRegnskab(
        TAccess::Change(Right::Property("regnskabState.systemNummer")), [](TCall &C, TBestilling::TSaveRegnskab &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TRegnskab gemt = FindRegnskab(Db, A.regnskabState->id());
                if (!gemt || gemt->systemNummer() != A.regnskabState->systemNummer())
                    throw EStandinFault::InvalidState(QString::fromUtf8(kRegnskabUkendt.Text), kRegnskabUkendt.Code);
                if (!A.bekraeftet)
                    return gemt;
                if (gemt->afsendDato() > 0)
                    throw EStandinFault::InvalidState(QString::fromUtf8(kAlleredeSendt.Text), kAlleredeSendt.Code);
                const int idag = Hovedmodul::Today();
                const int klok = Klokken();
                const QString bruger = C.User ? C.User->UserId : QString();
                TSqlStatement(Db,
                    "UPDATE regnskab_levering SET afsend_dato = ?2, afsend_klok = ?3, ajour_dato = ?2, ajour_ini = ?4 "
                    "WHERE id = ?1")
                    .Bind(1, gemt->id())
                    .Bind(2, idag)
                    .Bind(3, klok)
                    .Bind(4, bruger)
                    .Run();
                TSqlStatement(Db,
                    "INSERT INTO regnskab_overfoersel (regnskab_id, dato, klok, bruger_id, email) VALUES (?1, ?2, ?3, "
                    "?4, ?5)")
                    .Bind(1, gemt->id())
                    .Bind(2, idag)
                    .Bind(3, klok)
                    .Bind(4, bruger)
                    .Bind(5, A.emailAdresse)
                    .Run();
                return FindRegnskab(Db, gemt->id());
            });
        });
    facade.listSkatSvar(TAccess::Read, [](TCall &C, TBestilling::TListSkatSvar &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT afsend_dato, afsend_klok, periode_til FROM regnskab_levering WHERE system_nummer = ?1 AND "
                "modtager_projekt = ?2 AND afsend_dato > 0 ORDER BY afsend_dato DESC, afsend_klok DESC LIMIT 1");
            q.Bind(1, A.systemNummer).Bind(2, kSkat);
            if (!q.Step())
                return QString();
            const int dato = int(q.Int(0));
            return QStringLiteral("SKAT har modtaget selvangivelsen for %1 den %2-%3-%4. Kvitteringsnummer %5-%6.")
                .arg(q.Int(2) / 10000)
                .arg(dato % 100, 2, 10, QLatin1Char('0'))
                .arg(dato / 100 % 100, 2, 10, QLatin1Char('0'))
                .arg(dato / 10000)
                .arg(A.systemNummer)
                .arg(dato);
        });
    });
}

// Østergård's tax return, annual report and VAT return of the demo's year, none sent yet.
void SeedRegnskaber(sqlite3 *Db)
{
    const int aar = Hovedmodul::DemoAar();
    TSqlStatement(Db,
        "INSERT INTO regnskab_levering (id, system_nummer, kode_skema, modtager, bestillings_nummer, udskrifts_navn, "
        "periode_fra, periode_til, afgiver_projekt, modtager_projekt, ajour_dato, ajour_ini) VALUES "
        "('5001-1530', 5001, 1, 'SKAT', 110, 'Selvangivelse', ?1, ?2, 1510, 1530, ?1, 'DEMO'), "
        "('5001-1550', 5001, 2, 'Demo Realkredit', 120, 'Årsrapport', ?1, ?2, 1510, 1550, ?1, 'DEMO'), "
        "('5001-1539', 5001, 3, 'Projnr 1539 Moms', 130, 'Momsangivelse', ?1, ?2, 1510, 1539, ?1, 'DEMO')")
        .Bind(1, aar * 10000 + 101)
        .Bind(2, aar * 10000 + 1231)
        .Run();
    Hovedmodul::GemFejltekstOmraade(Db, 520, QString::fromUtf8("Regnskabsoverførsel"));
    for (const TRefusal &t : {kAlleredeSendt, kRegnskabUkendt})
        Hovedmodul::GemFejltekst(Db, t.Code, 1, QString::fromUtf8(t.Text));
}

} // namespace Dataoverforsel
