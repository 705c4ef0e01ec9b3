// The overviews of the consents ("fuldmagter") over the districts: how many each company holds in a
// district, how one company's spread over the districts, the search for single properties' consents, and
// the number of active properties per district: those with a consent that is neither suspended nor
// over. A number of the search left at 0 or below asks for no particular one.

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_s.h"
#include "modules/dataoverforsel/Dataoverforsel.h"
#include "modules/dataoverforsel/DataoverforselTilladelser.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {
namespace {

using TFacade = dataoverforsel::TDataoverforselFacadeSkeleton;

// A number for the demo data alone; the queries take their districts from the call or from the
// tables.
constexpr int kNordKreds = 12;

// The consent overviews are the administration's: the companies' and the property search the national
// levels' and the consultants', a district's own users see their district's consents only.
constexpr unsigned kSerAlleKredse = UserGroup::System | UserGroup::Consultant | UserGroup::National;
// "kredsNr" names the argument that holds the district asked for. Staff are added to the groups
// that are not tied to one district.
constexpr TRight kKredsoversigt
    = Right::District("kredsNr", UserGroup::All & ~UserGroup::Farmer).AnywhereFor(kSerAlleKredse | UserGroup::Staff);
// Given by user group and not by district, because the calls that use it span districts: even the
// property search may leave its district number at 0.
constexpr TRight kVirksomhedsoversigt = Right::Types(kSerAlleKredse);

// One row per company with a consent in the district; a company without any has no row. The total
// is handed back through IAlt, which is set to 0 first so that a district without consents does
// not keep the caller's old value. Unlike AktiveEjendomme, the query adds no condition on
// suspension or period.
dataoverforsel::FuldmagterPrKredsFordelPaVirksomhederStateArray PrVirksomhed(sqlite3 *Db, int KredsNr, qint64 &IAlt)
{
    dataoverforsel::FuldmagterPrKredsFordelPaVirksomhederStateArray liste;
    IAlt = 0;
    // kSamtykkeKilde stands between the columns and the joins and brings the aliases s, v and d
    // that both sides use. Dates are yyyymmdd numbers, so the highest is the latest; a consent
    // without a last-used date counts as 0.
    TSqlStatement q(Db,
        std::string(
            "SELECT v.id, v.proj_nr, v.virk_nr, v.navn, max(coalesce(d.senest_anvendt, 0)), count(*), v.bilagnr")
            + kSamtykkeKilde
            + "JOIN ejendom e ON e.system_nummer = s.system_nummer WHERE e.kreds_nr = ?1 GROUP BY v.id, "
              "v.proj_nr, v.virk_nr, v.navn, v.bilagnr ORDER BY v.proj_nr, v.virk_nr");
    q.Bind(1, KredsNr);
    while (q.Step()) {
        auto f = std::make_shared<dataoverforsel::TFuldmagterPrKredsFordelPaVirksomhederState>();
        // District and company together, such as "12/1502-1", because the company's id alone would
        // be the same in the lists of other districts.
        f->setId(QString::number(KredsNr) + QLatin1Char('/') + q.Text(0));
        f->setProjNr(int(q.Int(1)));
        f->setVirknr(int(q.Int(2)));
        f->setVirksomhedsnavn(q.Text(3));
        // Read out of turn: the voucher number is the query's last column, after the date (4) and
        // the count (5).
        f->setRefnr(int(q.Int(6)));
        f->setAnvendt(int(q.Int(4)));
        f->setAntalFuldmagter(q.Int(5));
        IAlt += q.Int(5);
        liste.append(f);
    }
    return liste;
}

// The same count turned round, one row per district for a single company. The company is found by
// its id, or by project and company number when the id is empty; with an id given, the two numbers
// are ignored.
dataoverforsel::AntalFuldmagterFordeltPaAlleKredseStateArray PrKreds(
    sqlite3 *Db, const dataoverforsel::VirksomhedstilladelseState &V)
{
    dataoverforsel::AntalFuldmagterFordeltPaAlleKredseStateArray liste;
    TSqlStatement q(Db,
        std::string("SELECT k.kreds_nr, k.navn, max(coalesce(d.senest_anvendt, 0)), count(*)") + kSamtykkeKilde
            + "JOIN ejendom e ON e.system_nummer = s.system_nummer JOIN kreds k ON k.kreds_nr = e.kreds_nr WHERE "
              "v.id = ?1 OR (?1 = '' AND v.proj_nr = ?2 AND v.virk_nr = ?3) GROUP BY k.kreds_nr, k.navn ORDER BY "
              "k.kreds_nr");
    q.Bind(1, V->id()).Bind(2, V->projNr()).Bind(3, V->virknr());
    while (q.Step()) {
        auto f = std::make_shared<dataoverforsel::TAntalFuldmagterFordeltPaAlleKredseState>();
        f->setId(q.Text(0) + QLatin1Char('/') + V->id());
        f->setKredsnr(int(q.Int(0)));
        f->setKredsnavn(q.Text(1));
        f->setDatoanvendt(int(q.Int(2)));
        f->setAntalFuldmagter(q.Int(3));
        liste.append(f);
    }
    return liste;
}

// Retning 0: the consents with the companies that deliver data to the property, whose number there is the
// property's customer or supplier number; 1: those with the companies that receive its data. The
// suspended consents only when asked for.
dataoverforsel::EjendomFuldmagterStateArray SoegFuldmagter(sqlite3 *Db, const TFacade::TListEjendomFuldmagter &A)
{
    dataoverforsel::EjendomFuldmagterStateArray liste;
    // Each filter is written so that its "none" value makes it true: 0 or below for a number, an
    // empty text for the company. Any direction other than 0 counts as receiving. The customer
    // number is compared without coalesce, so a consent that has none is never found by one. A
    // company that both delivers and receives turns up in either direction.
    TSqlStatement q(Db,
        std::string("SELECT s.system_nummer, s.proj_nr, s.virk_nr, e.kreds_nr, e.ejendoms_nummer, e.navn, v.navn, "
                    "coalesce(d.kunde_lev_nr, 0), coalesce(d.sted, 0), coalesce(d.prodgren, 0), "
                    "coalesce(d.periode_fra, 0), coalesce(d.periode_til, 0), coalesce(d.senest_anvendt, 0), "
                    "coalesce(d.suspenderet, 0), coalesce(d.ajour_dato, 0), coalesce(d.ajour_init, '')")
            + kSamtykkeKilde
            + "JOIN ejendom e ON e.system_nummer = s.system_nummer WHERE (CASE ?1 WHEN 0 THEN v.afgiver ELSE "
              "v.modtager END) = 1 AND (?2 <= 0 OR e.kreds_nr = ?2) AND (?3 <= 0 OR e.ejendoms_nummer = ?3) AND "
              "(?4 = '' OR v.id = ?4) AND (?5 <= 0 OR d.kunde_lev_nr = ?5) AND (?6 <> 0 OR "
              "coalesce(d.suspenderet, 0) = 0) ORDER BY e.kreds_nr, e.ejendoms_nummer, v.proj_nr, v.virk_nr");
    q.Bind(1, A.retning).Bind(2, A.kredsNr).Bind(3, A.ejendomNr).Bind(4, A.virkId).Bind(5, A.detailNr);
    q.Bind(6, A.suspenderet);
    while (q.Step()) {
        auto f = std::make_shared<dataoverforsel::TEjendomFuldmagterState>();
        // Property, project and company number identify a consent, for example "5101-1502-1".
        f->setId(QStringLiteral("%1-%2-%3").arg(q.Int(0)).arg(q.Int(1)).arg(q.Int(2)));
        f->setKredsnr(int(q.Int(3)));
        f->setEjendomnr(int(q.Int(4)));
        f->setEjendomnavn(q.Text(5));
        f->setVirksomhedsnavn(q.Text(6));
        f->setDetailnr(q.Int(7));
        f->setSted(int(q.Int(8)));
        f->setProdgren(int(q.Int(9)));
        f->setDatofra(int(q.Int(10)));
        f->setDatotil(int(q.Int(11)));
        f->setDatoanv(int(q.Int(12)));
        f->setSuspenderet(q.Int(13) != 0);
        f->setAjourdato(int(q.Int(14)));
        f->setAjourini(q.Text(15));
        liste.append(f);
    }
    return liste;
}

dataoverforsel::AktiveEjendommeFordeltPaaKredseStateArray AktiveEjendomme(sqlite3 *Db)
{
    dataoverforsel::AktiveEjendommeFordeltPaaKredseStateArray liste;
    // Properties are counted, not consents: Bakkegård in the demo has two and counts once. The
    // consent and its company must both be unsuspended. An end date of 0 or none means no end, and
    // a consent still counts on its last day. A district without an active property gets no row.
    TSqlStatement q(Db,
        std::string("SELECT k.kreds_nr, k.navn, count(DISTINCT s.system_nummer)") + kSamtykkeKilde
            + "JOIN ejendom e ON e.system_nummer = s.system_nummer JOIN kreds k ON k.kreds_nr = e.kreds_nr WHERE "
              "coalesce(d.suspenderet, 0) = 0 AND v.suspenderet = 0 AND (coalesce(d.periode_til, 0) = 0 OR "
              "d.periode_til >= ?1) GROUP BY k.kreds_nr, k.navn ORDER BY k.kreds_nr");
    q.Bind(1, Hovedmodul::Today());
    while (q.Step()) {
        auto a = std::make_shared<dataoverforsel::TAktiveEjendommeFordeltPaaKredseState>();
        a->setId(q.Text(0));
        a->setKredsnr(q.Text(0));
        a->setKredsnavn(q.Text(1));
        a->setAntal(q.Text(2));
        liste.append(a);
    }
    return liste;
}

} // namespace

// The four calls read and change nothing. They are registered as Secret with one of the two rights
// above.
void RegisterKredse(TFacade &Facade)
{
    Facade.listAntalFuldmagterForEnKredsFordelPaVirksomheder(
        TAccess::Secret(kKredsoversigt), [](TCall &C, TFacade::TListAntalFuldmagterForEnKredsFordelPaVirksomheder &A) {
            // The call has two answers, the list and antalIAlt; PrVirksomhed fills the second by
            // reference while it builds the first.
            A.Result = C.Server.Db.With([&](sqlite3 *Db) { return PrVirksomhed(Db, A.kredsNr, A.antalIAlt); });
        });
    Facade.listAntalFuldmagterFordeltPaAlleKredse(
        TAccess::Secret(kVirksomhedsoversigt), [](TCall &C, TFacade::TListAntalFuldmagterFordeltPaAlleKredse &A) {
            // Must come before the query, since PrKreds reads the company's fields without testing
            // for null.
            Hovedmodul::Given(A.virksomhed, "virksomhed");
            const auto &v = A.virksomhed;
            A.Result = C.Server.Db.With([&](sqlite3 *Db) { return PrKreds(Db, v); });
        });
    Facade.listEjendomFuldmagter(
        TAccess::Secret(kVirksomhedsoversigt), [](TCall &C, TFacade::TListEjendomFuldmagter &A) {
            A.Result = C.Server.Db.With([&](sqlite3 *Db) { return SoegFuldmagter(Db, A); });
        });
    Facade.listAktiveEjendommeFordeltPaaKredse(
        TAccess::Secret(kVirksomhedsoversigt), [](TCall &C, TFacade::TListAktiveEjendommeFordeltPaaKredse &A) {
            // Needs nothing from the call but the database, so the function is passed on directly.
            A.Result = C.Server.Db.With(&AktiveEjendomme);
        });
}

// District 12, north of the demo's district, with three properties: Bakkegård gets Foderstoffen's invoices
// and gives its tax return to SKAT, Engholm gives its accounts to Demo Realkredit, and Skovly's consent
// with the machine station is suspended.
void SeedKredse(sqlite3 *Db)
{
    // The district goes in first, then its properties, then their consents, because each step
    // refers to the numbers of the one before. The numbers are fixed, so this is meant for one run
    // on a new database.
    TSqlStatement(Db, "INSERT INTO kreds (kreds_nr, navn) VALUES (?1, 'Demo Landboforening Nord')")
        .Bind(1, kNordKreds)
        .Run();
    const struct
    {
        int SysNr;
        int EjdNr;
        const char *Navn;
    } ejendomme[] = {{5101, 20001, "Bakkegård"}, {5102, 20002, "Engholm"}, {5103, 20003, "Skovly"}};
    for (const auto &e : ejendomme) {
        // The properties take the lowest-numbered account plan there is. Without any plan min
        // gives NULL, so the account plans have to be in place before this runs.
        TSqlStatement(Db,
            "INSERT INTO ejendom (system_nummer, kreds_nr, ejendoms_nummer, navn, kontoplan_nr) VALUES (?1, ?2, ?3, "
            "?4, (SELECT min(kontoplan_nr) FROM kontoplan))")
            .Bind(1, e.SysNr)
            .Bind(2, kNordKreds)
            .Bind(3, e.EjdNr)
            .Bind(4, QString::fromUtf8(e.Navn))
            .Run();
    }
    // Last-used dates are built from this year as yyyymmdd: with 2024, aar * 10000 + 1215 is
    // 20241215, and (aar - 1) * 10000 + 905 is 20230905.
    const int aar = Hovedmodul::DemoAar();
    const struct
    {
        int SysNr;
        int ProjNr;
        int VirkNr;
        qint64 KundeLevNr;
        int Anvendt;
        bool Suspenderet;
    } samtykker[] = {
        {5101, 1502, 1, 51877, aar * 10000 + 1215, false},
        {5101, 1530, 1, 67452301, aar * 10000 + 630, false},
        {5102, 1550, 1, 78563412, (aar - 1) * 10000 + 1120, false},
        {5103, 1502, 2, 9031, (aar - 1) * 10000 + 905, true},
    };
    for (const auto &s : samtykker) {
        // A consent is two rows under the same three numbers: the consent itself here and its
        // terms in samtykke_vilkaar below. The queries above take number, dates and suspension
        // from the terms.
        TSqlStatement(Db, "INSERT INTO samtykke (system_nummer, proj_nr, virk_nr) VALUES (?1, ?2, ?3)")
            .Bind(1, s.SysNr)
            .Bind(2, s.ProjNr)
            .Bind(3, s.VirkNr)
            .Run();
        // ?5 serves as both the start of the period and the change date, the 1st of January two
        // years before the demo year. No end date is given, so that column keeps the table's
        // default.
        TSqlStatement(Db,
            "INSERT INTO samtykke_vilkaar (system_nummer, proj_nr, virk_nr, kunde_lev_nr, periode_fra, "
            "senest_anvendt, suspenderet, ajour_init, ajour_dato) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'DEMO', ?5)")
            .Bind(1, s.SysNr)
            .Bind(2, s.ProjNr)
            .Bind(3, s.VirkNr)
            .Bind(4, s.KundeLevNr)
            .Bind(5, (aar - 2) * 10000 + 101)
            .Bind(6, HoejstIdag(s.Anvendt))
            .Bind(7, s.Suspenderet ? 1 : 0)
            .Run();
    }
}

} // namespace Dataoverforsel
