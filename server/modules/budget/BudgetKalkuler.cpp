// Unit calculations and what goes with them: the system calculation of a calculation definition (its
// lines priced from the basic information), the national calculation of a branch, the property's own
// calculation taken over from the national one, the copies of calculations and calculation lines with
// the orders of copy runs, and the monthly distribution codes.
//
// A calculation line's amount is quantity × price and the calculation's DB per unit is the sum of its
// amounts. The criteria (refnr 1 the soil, 2 the farming) scale the yield and the price of the revenue
// lines (those with a positive price) by the chosen option's factors. A transfer onto a property's
// existing calculation asks first (kEjendomskalkuleFindes) and replaces it only when repeated with
// overskriv; a locked calculation refuses every change.

#include <cmath>

#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "StandinRows.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {
namespace {

using namespace ::budget;

// Prices calculations along two paths that meet in a list of TKalkLinie: SystemLinier builds the
// lines from a definition and basic values, while KalkLinier reads stored ones. Either list is
// scaled by the criteria where needed, summed by KalkDB and turned into client states by
// KalkLinieStates. National and property calculations share the table budget_kalkule, where
// system_nummer -1 marks the national ones. Quantities and prices are stored as whole hundredths
// but handled as doubles, so each read divides by 100 and each write rounds. Copying works on the
// definitions instead, and the order table below only records runs; it must exist before the demo
// is seeded.
constexpr const char *kKalkuleSchema[] = {
    // The orders of runs that copy the calculations from one environment to another; log_dato 0 until
    // the run has been carried out.
    R"(CREATE TABLE IF NOT EXISTS budget_kopi_bestilling (
        id INTEGER PRIMARY KEY,
        koersel TEXT NOT NULL,
        koersel_dato INTEGER NOT NULL,
        koersel_klok INTEGER NOT NULL,
        kopi_fra_miljo TEXT NOT NULL,
        kopi_til_miljo TEXT NOT NULL,
        log_koersel_dato INTEGER NOT NULL DEFAULT 0,
        log_koersel_klok INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL,
        ajour_ini TEXT NOT NULL))",
};

// These two numbers are both the refnr in budget_kriterie and the refnr the client sends back, so
// they must stay in step with the stored rows.
constexpr int kJordtype = 1;
constexpr int kDriftsform = 2;
constexpr const char *kUdvalgteKalkuler = "Udvalgte kalkuler";

// The chosen options of the two criteria.
struct TKriterieValg
{
    // The two defaults apply wherever neither the client nor a property's calculation has stated
    // an option.
    int Jordtype = 2;
    int Driftsform = 1;
};

// Starts from Valg and overwrites what the list names, so a criterion left out keeps its default
// and the last of two entries for one criterion wins. The codes are not checked here;
// KriterieFaktorer lets an unknown one pass without effect.
TKriterieValg KriterieValgAf(const UdvaelgelsesKriterieStateArray &Kriterier, TKriterieValg Valg = {})
{
    for (const UdvaelgelsesKriterieState &k : Kriterier) {
        if (!k)
            continue;
        if (k->refnr() == kJordtype)
            Valg.Jordtype = k->aktuelKriterieKode();
        else if (k->refnr() == kDriftsform)
            Valg.Driftsform = k->aktuelKriterieKode();
    }
    return Valg;
}

// The factors (percent) of the chosen options on yield and price; an unknown option changes nothing.
std::pair<int, int> KriterieFaktorer(sqlite3 *Db, const TKriterieValg &Valg)
{
    // Factors are whole percentages and combine by multiplication. The division truncates: 90 and
    // then 95 gives 90 × 95 / 100 = 85, not 85.5.
    int maengde = 100;
    int pris = 100;
    for (const auto &[refnr, kode] : {std::pair{kJordtype, Valg.Jordtype}, std::pair{kDriftsform, Valg.Driftsform}}) {
        TSqlStatement q(Db, "SELECT faktor_maengde, faktor_pris FROM budget_kriterie WHERE refnr = ?1 AND kode = ?2");
        q.Bind(1, refnr).Bind(2, kode);
        // No row for the option leaves both factors as they were, which at the start means 100 and
        // thus no scaling.
        if (q.Step()) {
            maengde = maengde * int(q.Int(0)) / 100;
            pris = pris * int(q.Int(1)) / 100;
        }
    }
    return {maengde, pris};
}

// Builds the criteria the client can choose from, each with its current code and the full set of
// options. The flags leave a criterion out of the answer; they have no influence on the prices.
UdvaelgelsesKriterieStateArray KalkKriterier(
    sqlite3 *Db, const TKriterieValg &Valg, bool Jord = true, bool Drift = true)
{
    UdvaelgelsesKriterieStateArray result;
    for (const auto &[refnr, tekst, kode] :
        {std::tuple{kJordtype, "Jordtype", Valg.Jordtype}, std::tuple{kDriftsform, "Driftsform", Valg.Driftsform}}) {
        if ((refnr == kJordtype && !Jord) || (refnr == kDriftsform && !Drift))
            continue;
        auto k = std::make_shared<TUdvaelgelsesKriterieState>();
        k->setId(QString::number(refnr));
        k->setRefnr(refnr);
        k->setLinietype(u'K');
        k->setTekst(QString::fromLatin1(tekst));
        // Set without comparing it with the options read below, so the current code may be one
        // that is not among them.
        k->setAktuelKriterieKode(kode);
        TSqlStatement q(Db, "SELECT kode, tekst FROM budget_kriterie WHERE refnr = ?1 ORDER BY kode");
        q.Bind(1, refnr);
        MuligeUdvaelgelsesKriterierStateArray muligheder;
        while (q.Step()) {
            auto m = std::make_shared<TMuligeUdvaelgelsesKriterierState>();
            // Combines criterion and option, as in 1.2, because option codes alone repeat from one
            // criterion to the other.
            m->setId(QStringLiteral("%1.%2").arg(refnr).arg(q.Int(0)));
            m->setKriterieKode(int(q.Int(0)));
            m->setKriterieTekst(q.Text(1));
            muligheder.append(m);
        }
        k->setMuligeKriterier(muligheder);
        result.append(k);
    }
    return result;
}

// One line of a calculation; amounts in kroner.
struct TKalkLinie
{
    // The row in budget_kalkule_linie; 0 for a line not stored yet. SystemLinier puts a running
    // number here, as its lines have no rows.
    qint64 Raekke = 0;
    int Nr = 0;
    QString Tekst;
    // Main account and specification in one number: main account × 100 + specification, so 2210
    // and 5 make 221005. It is split again with / 100 and % 100.
    int Konto = 0;
    // A real quantity, not hundredths; the conversion happens in KalkLinier and GemKalkLinie.
    double Maengde = 0;
    QString Enhed;
    double Pris = 0;
    bool Fed = false;
    // Marks a line the user has changed; it is stored and shows up as blue figures.
    bool Tastet = false;
    // Set by SystemLinier alone. It has no column in the line table, so lines read back from there
    // have it false and count as ordinary lines in KalkDB.
    bool ErDB = false; // the line that shows the sum of those above it

    // Rounded to whole øre before any summing, so the total equals the sum of the amounts on
    // display: 1.25 × 3.33 = 4.1625 becomes 4.16.
    double Beloeb() const { return std::round(Maengde * Pris * 100) / 100; }
};

// Yield and price of a revenue line under the criteria.
TKalkLinie UnderKriterier(TKalkLinie L, std::pair<int, int> Faktor)
{
    // Costs have negative prices and pass unchanged. Multiplying by a percentage and dividing the
    // rounded result by 100 scales and keeps two decimals in one step: with factors 90 and 105, a
    // quantity of 80 becomes 7200 / 100 = 72 and a price of 155 becomes 16275 / 100 = 162.75.
    if (L.Pris > 0) {
        L.Maengde = std::round(L.Maengde * Faktor.first) / 100;
        L.Pris = std::round(L.Pris * Faktor.second) / 100;
    }
    return L;
}

// Lines come in number order, with the row id deciding between equal numbers. A calculation
// without lines gives an empty list.
QList<TKalkLinie> KalkLinier(sqlite3 *Db, qint64 Kalkule)
{
    TSqlStatement q(Db,
        "SELECT id, linie_nr, tekst, konto, maengde, enhed, pris, fed, tastet FROM budget_kalkule_linie "
        "WHERE kalkule_id = ?1 ORDER BY linie_nr, id");
    q.Bind(1, Kalkule);
    QList<TKalkLinie> result;
    while (q.Step()) {
        // The values fill the fields of TKalkLinie by position, so a field added in the middle of
        // that type has to be added here and in the save handler too.
        result.append({q.Int(0), int(q.Int(1)), q.Text(2), int(q.Int(3)), double(q.Int(4)) / 100, q.Text(5),
            double(q.Int(6)) / 100, q.Int(7) != 0, q.Int(8) != 0});
    }
    return result;
}

// Adds a row in every case and ignores L.Raekke, which is what lets national lines be copied to a
// property under new row ids.
void GemKalkLinie(sqlite3 *Db, qint64 Kalkule, const TKalkLinie &L)
{
    // Rounding instead of truncating matters: 4.35 × 100 is slightly below 435 as a double and
    // would be cut to 434. The amount is stored beside its two factors, so whoever writes quantity
    // or price must write beloeb_oere as well.
    TSqlStatement(Db,
        "INSERT INTO budget_kalkule_linie (kalkule_id, linie_nr, tekst, konto, maengde, enhed, pris, beloeb_oere, fed, "
        "tastet) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
        .Bind(1, Kalkule)
        .Bind(2, L.Nr)
        .Bind(3, L.Tekst)
        .Bind(4, L.Konto)
        .Bind(5, std::llround(L.Maengde * 100))
        .Bind(6, L.Enhed)
        .Bind(7, std::llround(L.Pris * 100))
        .Bind(8, std::llround(L.Beloeb() * 100))
        .Bind(9, int(L.Fed))
        .Bind(10, int(L.Tastet))
        .Run();
}

EnhedsKalkuleLinieState KalkLinieState(const TKalkLinie &L, bool Skrivebeskyttet)
{
    auto s = std::make_shared<TEnhedsKalkuleLinieState>();
    // An empty id tells that the line has no row yet.
    s->setId(L.Raekke ? Hovedmodul::IdOfRow(L.Raekke) : QString());
    s->setLinieNr(L.Nr);
    s->setTekst(L.Tekst);
    s->setFed(L.Fed);
    s->setBeloebIAlt(L.Beloeb());
    s->setBeloebIAltDecimaler(2);
    // The amount cannot be edited on any line, since it follows from quantity and price; only
    // those two obey Skrivebeskyttet.
    s->setBeloebIAltSkrivebeskyttet(true);
    s->setBeloebIAltTastet(L.Tastet);
    // Keyed-in figures are blue and calculated ones black; quantity and price below follow the
    // same rule.
    s->setBeloebIAltFarveKode(L.Tastet ? FarveKode::BLAA : FarveKode::SORT);
    // 221005 is split into main account 2210 and specification 5. The Old pair starts out equal to
    // the current one.
    s->setKontoGrund(L.Konto / 100);
    s->setKontoSpec(L.Konto % 100);
    s->setKontoGrundOld(L.Konto / 100);
    s->setKontoSpecOld(L.Konto % 100);
    s->setKontoSkrivebeskyttet(true);
    s->setKontoFarve(FarveKode::SORT);
    s->setMaengde1(L.Maengde);
    s->setMaengde1Decimaler(2);
    s->setMaengde1Skrivebeskyttet(Skrivebeskyttet);
    s->setMaengde1Tastet(L.Tastet);
    s->setMaengde1Farve(L.Tastet ? FarveKode::BLAA : FarveKode::SORT);
    s->setMaengde2Farve(FarveKode::SORT);
    s->setPris1(L.Pris);
    s->setPris1Decimaler(2);
    s->setPris1Skrivebeskyttet(Skrivebeskyttet);
    s->setPris1Tastet(L.Tastet);
    s->setPris1Farve(L.Tastet ? FarveKode::BLAA : FarveKode::SORT);
    s->setPris2Farve(FarveKode::SORT);
    s->setEnhed1(L.Enhed);
    return s;
}

// The lines to show: all, or only those in use (with an amount).
EnhedsKalkuleLinieStateArray KalkLinieStates(const QList<TKalkLinie> &Linier, bool Alle, bool Skrivebeskyttet)
{
    // This filter is for display only. Totals are taken from the full list, so the Alle choice
    // does not change the DB. A heading without an amount disappears when only lines in use are
    // wanted.
    EnhedsKalkuleLinieStateArray result;
    for (const TKalkLinie &l : Linier) {
        if (Alle || l.Beloeb() != 0)
            result.append(KalkLinieState(l, Skrivebeskyttet));
    }
    return result;
}

// A DB line repeats what stands above it and is therefore left out: lines of 100 and -40 with a DB
// line of 60 give 60, where counting it would give 120.
double KalkDB(const QList<TKalkLinie> &Linier)
{
    double sum = 0;
    for (const TKalkLinie &l : Linier)
        sum += l.ErDB ? 0 : l.Beloeb();
    // Removes the small binary remainders that adding doubles leaves behind.
    return std::round(sum * 100) / 100;
}

// The national calculation of a branch valid in the period; 0 when there is none.
qint64 FindLandskalkule(sqlite3 *Db, int Gren, int Fra, int Til)
{
    // The calculation only has to overlap the period, not cover it. Among several, the one that
    // starts latest is taken, and then the lowest id, so the answer is the same from call to call.
    TSqlStatement q(Db,
        "SELECT id FROM budget_kalkule WHERE system_nummer = -1 AND produktionsgren = ?1 AND periode_fra <= ?3 "
        "AND periode_til >= ?2 ORDER BY periode_fra DESC, id LIMIT 1");
    // An end of 0 means an open period and is replaced by the last date possible; compared as it
    // stands, 0 would exclude every calculation with a real start date.
    q.Bind(1, Gren).Bind(2, Fra).Bind(3, Til > 0 ? Til : 99991231);
    return q.Step() ? q.Int(0) : 0;
}

// The property's calculation of a branch for the alternative (and the site, unless it is left open)
// in the period; 0 when there is none.
qint64 FindEjendomskalkule(
    sqlite3 *Db, int System, int Alternativ, int Gren, int Fra, int Til, const int *Sted = nullptr)
{
    // Without a site the parameter ?6 is true and switches the comparison with ?7 off. The
    // transfer and the line save name the site, while the listing and the proposed options take
    // the latest calculation whatever its site.
    TSqlStatement q(Db,
        "SELECT id FROM budget_kalkule WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND produktionsgren = ?3 "
        "AND periode_fra <= ?5 AND periode_til >= ?4 AND (?6 OR sted_nr = ?7) ORDER BY periode_fra DESC, id LIMIT 1");
    q.Bind(1, System).Bind(2, Alternativ).Bind(3, Gren).Bind(4, Fra).Bind(5, Til > 0 ? Til : 99991231);
    q.Bind(6, int(Sted == nullptr)).Bind(7, Sted ? *Sted : 0);
    return q.Step() ? q.Int(0) : 0;
}

// The head of a national or a property calculation, without its lines.
struct TKalkHoved
{
    QString Navn;
    QString Kommentar;
    // 0 also serves as the sign that no head was found; the saving of a comment relies on it.
    int Gren = 0;
    int Fra = 0;
    int Til = 0;
    bool Laast = false;
    TKriterieValg Valg;
};

// Looks up by row alone, with no test of owner, so callers that must have a national or a property
// calculation check that themselves. An unknown row gives a head of default values, not a refusal.
TKalkHoved KalkHovedAf(sqlite3 *Db, qint64 Kalkule)
{
    TSqlStatement q(Db,
        "SELECT navn, kommentar, produktionsgren, periode_fra, periode_til, laast, jordtype, driftsform "
        "FROM budget_kalkule WHERE id = ?1");
    q.Bind(1, Kalkule);
    if (!q.Step())
        return {};
    return {q.Text(0), q.Text(1), int(q.Int(2)), int(q.Int(3)), int(q.Int(4)), q.Int(5) != 0,
        {int(q.Int(6)), int(q.Int(7))}};
}

// Takes the lines as an argument because they are already scaled; reading them again would give a
// DB that disregards the chosen options.
EnhedsKalkuleLandState LandsKalkuleState(sqlite3 *Db, qint64 Kalkule, const QList<TKalkLinie> &Linier)
{
    auto s = std::make_shared<TEnhedsKalkuleLandState>();
    // A branch with no national calculation is a normal answer here: the state goes out without an
    // id or figures.
    if (Kalkule == 0)
        return s;
    const TKalkHoved h = KalkHovedAf(Db, Kalkule);
    s->setId(Hovedmodul::IdOfRow(Kalkule));
    s->setKalkuleperiodeFra(h.Fra);
    s->setKalkuleperiodeTil(h.Til);
    s->setProdgren(h.Gren);
    s->setNavn(h.Navn);
    s->setKommentar(h.Kommentar);
    s->setDbIalt(KalkDB(Linier));
    return s;
}

// Reads the stored lines and applies no factors, as they were scaled when the calculation was
// taken over; scaling here would count the criteria twice.
EnhedsKalkuleEjendomState EjendomsKalkuleState(sqlite3 *Db, qint64 Kalkule)
{
    const TKalkHoved h = KalkHovedAf(Db, Kalkule);
    auto s = std::make_shared<TEnhedsKalkuleEjendomState>();
    s->setId(Hovedmodul::IdOfRow(Kalkule));
    s->setKalkuleperiodeFra(h.Fra);
    s->setKalkuleperiodeTil(h.Til);
    s->setProdgren(h.Gren);
    s->setNavn(h.Navn);
    s->setKommentar(h.Kommentar);
    s->setDbIalt(KalkDB(KalkLinier(Db, Kalkule)));
    s->setLaast(h.Laast);
    return s;
}

// The national calculation's lines under the chosen criteria.
QList<TKalkLinie> LandLinier(sqlite3 *Db, qint64 Kalkule, const TKriterieValg &Valg)
{
    // The factors are fetched once for all the lines. Row 0 finds no lines, so a missing national
    // calculation ends as an empty list.
    const auto faktor = KriterieFaktorer(Db, Valg);
    QList<TKalkLinie> result;
    for (const TKalkLinie &l : KalkLinier(Db, Kalkule))
        result.append(UnderKriterier(l, faktor));
    return result;
}

// What the national screen proposes: the options of the property's own calculation, else the defaults.
TKriterieValg ForeslaaetValg(sqlite3 *Db, int System, int Alternativ, int Gren, int Fra, int Til)
{
    // No site is passed, so the options may come from the property's calculation on any site of
    // the alternative.
    const qint64 egen = FindEjendomskalkule(Db, System, Alternativ, Gren, Fra, Til);
    return egen ? KalkHovedAf(Db, egen).Valg : TKriterieValg{};
}

// The system calculation of a definition: its lines priced from the basic information, yield and
// price under the criteria; a DB line shows the sum of the lines above it.
QList<TKalkLinie> SystemLinier(sqlite3 *Db, qint64 Definition, const TKriterieValg &Valg)
{
    const auto faktor = KriterieFaktorer(Db, Valg);
    QList<TKalkLinie> result;
    double sum = 0;
    qint64 nr = 0;
    // The order of the definition's lines matters, because a DB line shows the sum reached so far.
    for (const KalkuledefinitionslinieState &d : KalkuledefinitionsLinier(Db, Definition)) {
        TKalkLinie l;
        // These lines are not stored, so a running number stands in for the row and gives each
        // line its own id at the client.
        l.Raekke = ++nr;
        l.Nr = d->linienr();
        l.Tekst = d->tekst();
        // Without a main account the line has account 0, even if a specification is present.
        l.Konto = d->kontoGrund() > 0 ? d->kontoGrund() * 100 + d->kontoSpec() : 0;
        l.Fed = d->fed();
        if (d->linieType() == KalkuleLinieType::DBIALT) {
            l.ErDB = true;
            // Quantity 1 and the sum as price make the line's amount equal to the sum. The sum is
            // neither reset nor increased, so a second DB line covers everything above it,
            // including what the first one showed.
            l.Maengde = 1;
            l.Pris = sum;
        } else {
            // BasisVaerdi counts in hundredths. pris2 gives an amount that steps in for the price
            // when pris1 is not set.
            const double beloeb = double(BasisVaerdi(Db, d->pris2())) / 100;
            // With no quantity set, an amount of 500 from pris2 becomes 1 × 500. With neither, the
            // quantity is 0 and the line counts as not in use.
            l.Maengde = d->maengde1() ? double(BasisVaerdi(Db, d->maengde1())) / 100 : (beloeb != 0 ? 1 : 0);
            l.Pris = d->pris1() ? double(BasisVaerdi(Db, d->pris1())) / 100 : beloeb;
            // Scaling comes before the addition; the other way round, the DB lines would show a
            // sum that disagrees with the lines above them.
            l = UnderKriterier(l, faktor);
            sum += l.Beloeb();
        }
        result.append(l);
    }
    return result;
}

// Reads the row without testing that it was found, so the id must have passed through
// SystemDefinition first. The lines are passed in so that the DB reflects their criteria.
EnhedsKalkuleState SystemHoved(sqlite3 *Db, qint64 Definition, const QList<TKalkLinie> &Linier)
{
    TSqlStatement q(Db,
        "SELECT periode_fra, periode_til, prodgren_fra, prodgren_til, navn, kommentar, skabelon "
        "FROM budget_kalkuledef WHERE id = ?1");
    q.Bind(1, Definition);
    q.Step();
    auto s = std::make_shared<TEnhedsKalkuleState>();
    s->setId(Hovedmodul::IdOfRow(Definition));
    s->setPeriodeFra(int(q.Int(0)));
    s->setPeriodeTil(int(q.Int(1)));
    s->setProdgrenFra(int(q.Int(2)));
    s->setProdgrenTil(int(q.Int(3)));
    s->setNavn(q.Text(4));
    s->setKommentar(q.Text(5));
    s->setSkabelon(q.Int(6) != 0);
    s->setDbIalt(KalkDB(Linier));
    return s;
}

// The definition of a system calculation; refused (kDefinitionUkendt) when there is none.
qint64 SystemDefinition(sqlite3 *Db, const QString &Id)
{
    const qint64 raekke = Hovedmodul::RowOfId(Id);
    // Called for its refusal alone, and the answer is dropped. SystemHoved and SystemKriterier
    // rely on this having been done.
    KalkuledefinitionAf(Db, raekke);
    return raekke;
}

// The criteria of a definition: only those its flags name.
UdvaelgelsesKriterieStateArray SystemKriterier(sqlite3 *Db, qint64 Definition, const TKriterieValg &Valg)
{
    // Decides what the client may choose, not what is calculated: SystemLinier applies the factors
    // of both criteria whatever the flags say.
    TSqlStatement q(Db, "SELECT jord_bonitet, produktions_form FROM budget_kalkuledef WHERE id = ?1");
    q.Bind(1, Definition);
    q.Step();
    return KalkKriterier(Db, Valg, q.Int(0) != 0, q.Int(1) != 0);
}

// Gives one entry per number in the order received. A number for which no text row exists still
// gets its entry, only without a text.
kontoplanovrige::ProduktionsgrenStateArray KalkGrenListe(sqlite3 *Db, const QList<int> &Grene)
{
    kontoplanovrige::ProduktionsgrenStateArray result;
    for (int gren : Grene) {
        TSqlStatement q(Db,
            "SELECT tekst, kreds_nr, system_nummer FROM produktionsgren WHERE nummer = ?1 "
            "ORDER BY system_nummer DESC, kreds_nr DESC LIMIT 1");
        q.Bind(1, gren);
        auto g = std::make_shared<kontoplanovrige::TProduktionsgrenState>();
        g->setId(QString::number(gren));
        g->setEjerNiveau(u'L');
        g->setKredsNummer(-1);
        g->setSystemNummer(-1);
        g->setProduktionsGrensNummer(gren);
        g->setProduktionsGrensTekstNiv(u'L');
        g->setSamleProduktionsGrensNummer(-1);
        g->setKodeAktivPassiv(u' ');
        g->setAnvendtKode(true);
        if (q.Step())
            g->setProduktionsGrensTekst(q.Text(0));
        result.append(g);
    }
    return result;
}

// The SQL passed in must take the property as ?1 and the period as ?2 and ?3, and return the
// branch in its first column. An end of 0 is treated as open, as in FindLandskalkule.
QList<int> KalkGrene(sqlite3 *Db, const char *Sql, int System, int Fra, int Til)
{
    TSqlStatement q(Db, Sql);
    q.Bind(1, System).Bind(2, Fra).Bind(3, Til > 0 ? Til : 99991231);
    QList<int> result;
    while (q.Step())
        result.append(int(q.Int(0)));
    return result;
}

// Copies.

KalkuleKopiState KalkKopiRaekke(const KalkuledefinitionState &D, const char *Rolle, const QString &Metode)
{
    // The row takes over the definition's id, so two rows made from one definition collide until
    // the caller changes one of them. The line range is not filled in here.
    auto r = std::make_shared<TKalkuleKopiState>();
    r->setId(D->id());
    r->setKopierFraTil(QString::fromUtf8(Rolle));
    r->setSkabelon(D->skabelon());
    r->setFraDato(D->periodeFra());
    r->setTilDato(D->periodeTil());
    r->setFraProduktionsgren(D->prodgrenFra());
    r->setTilProduktionsgren(D->prodgrenTil());
    r->setKopiMetode(Metode);
    r->setAjourDato(D->ajourDato());
    r->setAjourIni(D->ajourIni());
    return r;
}

// A day a year later (29 February becomes 28 February).
int EtAarSenere(int Dato)
{
    // Leaves 0 and the open end dates of year 9999 alone, since adding a year to them would turn
    // an open period into something else.
    if (Dato <= 0 || Dato >= 99990000)
        return Dato;
    // 20240229 becomes 20250228, as the 29th does not exist a year later, while 20230228 becomes
    // 20240228 and stays on the 28th.
    const int md = Dato % 10000 == 229 ? 228 : Dato % 10000;
    return (Dato / 10000 + 1) * 10000 + md;
}

// A new definition like Fra over the period Til..., with its lines; answers its row.
qint64 KopierDefinition(sqlite3 *Db, qint64 Fra, const TKalkuleKopiState &Til, const QString &Ini)
{
    // An end of 0 is accepted as an open period, and an end equal to the start gives a period of
    // one day. The test stands before the insert, so a refused copy adds nothing.
    if (Til.fraDato() <= 0 || (Til.tilDato() != 0 && Til.tilDato() < Til.fraDato()))
        throw Afvisning(Db, kDefinitionPeriodeUgyldig, Til.id(), QStringLiteral("tilDato"));
    // The copy is made inside SQL, column by column: a column added to budget_kalkuledef has to be
    // entered in both lists to be carried over. Period, date and initials are new; the rest comes
    // from the source.
    TSqlStatement(Db,
        "INSERT INTO budget_kalkuledef (navn, periode_fra, periode_til, prodgren_fra, prodgren_til, skabelon, "
        "produktions_form, jord_bonitet, sort, jord_behandling, stald_system_kvaeg, foderration, ydelses_niveau, "
        "foder_system, sundheds_status, husdyr_goedning, ajour_dato, ajour_ini, kommentar) "
        "SELECT navn, ?2, ?3, prodgren_fra, prodgren_til, skabelon, produktions_form, jord_bonitet, sort, "
        "jord_behandling, stald_system_kvaeg, foderration, ydelses_niveau, foder_system, sundheds_status, "
        "husdyr_goedning, ?4, ?5, kommentar FROM budget_kalkuledef WHERE id = ?1")
        .Bind(1, Fra)
        .Bind(2, Til.fraDato())
        .Bind(3, Til.tilDato())
        .Bind(4, Hovedmodul::Today())
        .Bind(5, Ini)
        .Run();
    // Must be read before the lines are copied, because inserting them changes the last row id of
    // the connection.
    const qint64 ny = sqlite3_last_insert_rowid(Db);
    KopierKalkuledefLinier(Db, Fra, ny, 0, -1);
    return ny;
}

// Turns a client id into a row that is known to exist. Row 0 is refused without asking the
// database.
qint64 KraevKopiDefinition(sqlite3 *Db, const QString &Id)
{
    const qint64 raekke = Hovedmodul::RowOfId(Id);
    TSqlStatement q(Db, "SELECT 1 FROM budget_kalkuledef WHERE id = ?1");
    q.Bind(1, raekke);
    if (raekke == 0 || !q.Step())
        throw Afvisning(Db, kKopiRaekkeUkendt, Id);
    return raekke;
}

// The lines of the target definitions that a copy of the line range would replace.
int LinieOverlap(sqlite3 *Db, const TKalkuleKopiState &Fra, const KalkuleKopiStateArray &Til)
{
    // Adds up the lines in the range over all the targets, so the client can ask before
    // kopierKalkuleLinier replaces them. An unknown target refuses the whole count.
    int antal = 0;
    for (const KalkuleKopiState &t : Til) {
        TSqlStatement q(
            Db, "SELECT count(*) FROM budget_kalkuledef_linie WHERE kalkuledef_id = ?1 AND linienr BETWEEN ?2 AND ?3");
        q.Bind(1, KraevKopiDefinition(Db, Hovedmodul::Given(t, "Kopirækken").id()))
            .Bind(2, Fra.fraLinieNr())
            .Bind(3, Fra.tilLinieNr());
        q.Step();
        antal += int(q.Int(0));
    }
    return antal;
}

// Where is joined directly into the SQL text, so it must be a fixed condition from the code and
// never a value from a client. The column aliases supply the names RowValue fills the state by.
BestilKoerselState KopiBestilling(sqlite3 *Db, const char *Where)
{
    TSqlStatement q(Db,
        std::string("SELECT id, koersel, koersel_dato AS koerselDato, koersel_klok AS koerselKlok, "
                    "kopi_fra_miljo AS kopiFraMiljo, kopi_til_miljo AS kopiTilMiljo, "
                    "log_koersel_dato AS logKoerselDato, log_koersel_klok AS logKoerselKlok, ajour_dato AS ajourDato, "
                    "ajour_ini AS ajourIni FROM budget_kopi_bestilling ")
            + Where + " ORDER BY koersel_dato DESC, id DESC LIMIT 1");
    // No matching order gives a state with an empty id instead of a null pointer; OpretBestilling
    // and the cancelling both test for that empty id.
    if (!q.Step())
        return std::make_shared<TBestilKoerselState>();
    auto b = RowValue<TBestilKoerselState>(q);
    b->setId(Hovedmodul::IdOfRow(q.Int(0)));
    return b;
}

// Belongs inside a transaction, as the handlers do it, so that no other order can slip in between
// the test and the insert.
void OpretBestilling(sqlite3 *Db, const TBestilKoerselState &B, const QString &Ini)
{
    if (!KopiBestilling(Db, "WHERE log_koersel_dato = 0")->id().isEmpty())
        throw Afvisning(Db, kKopiBestillingFindes);
    // The two log columns are left to their default of 0, and that is what makes the new order
    // count as waiting.
    TSqlStatement(Db,
        "INSERT INTO budget_kopi_bestilling (koersel, koersel_dato, koersel_klok, kopi_fra_miljo, kopi_til_miljo, "
        "ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, B.koersel())
        .Bind(2, B.koerselDato())
        .Bind(3, B.koerselKlok())
        .Bind(4, B.kopiFraMiljo())
        .Bind(5, B.kopiTilMiljo())
        .Bind(6, Hovedmodul::Today())
        .Bind(7, Ini)
        .Run();
}

// Monthly distribution codes: the year before and the year of a calculation line's 24 months, the code's
// percentages in the second.
MaanedsFordelingsStateArray FordelingsKoder(sqlite3 *Db, int Kode, bool MedForventet)
{
    // A negative code selects all the codes; a code that does not exist gives an empty list.
    TSqlStatement q(Db, "SELECT kode, tekst FROM budget_fordeling WHERE (?1 < 0 OR kode = ?1) ORDER BY kode");
    q.Bind(1, Kode);
    MaanedsFordelingsStateArray result;
    while (q.Step()) {
        const int kode = int(q.Int(0));
        // The code for the expected result is held back only from the full list. Asked for by its
        // own number it is returned, whatever MedForventet says.
        if (kode == kForventetResultatKode && !MedForventet && Kode < 0)
            continue;
        auto f = std::make_shared<TMaanedsFordelingsState>();
        f->setId(QString::number(kode));
        f->setKode(kode);
        f->setTekst(q.Text(1));
        // Twelve zeros stand for the year before, so the code's first percentage lands at index
        // 12. Percentages are stored in hundredths: 833 becomes 8.33.
        generel::Doubles pct(12, 0.0);
        for (int p : FordelingsProcenter(Db, kode))
            pct.append(double(p) / 100);
        f->setPctArray(pct);
        result.append(f);
    }
    return result;
}

} // namespace

// Creates the order table only; the calculation and definition tables used here must come from
// elsewhere.
void CreateKalkuleSchema(sqlite3 *Db)
{
    for (const char *statement : kKalkuleSchema)
        TStandinDatabase::Exec(Db, statement);
}

void SeedKalkuleDemo(sqlite3 *Db)
{
    const int idag = Hovedmodul::Today();
    // Dates the run 1 December of the previous year: on 20250615 that is (2025 - 1) × 10000 + 1201
    // = 20241201. The log date is filled in, so the order counts as carried out and does not block
    // a new one. A repeated seed would add another row.
    TSqlStatement(Db,
        "INSERT INTO budget_kopi_bestilling (koersel, koersel_dato, koersel_klok, kopi_fra_miljo, kopi_til_miljo, "
        "log_koersel_dato, log_koersel_klok, ajour_dato, ajour_ini) "
        "VALUES ('KALKULEKOPI', ?1, 220000, 'Test', 'Produktion', ?1, 221500, ?1, 'ADMIN')")
        .Bind(1, (idag / 10000 - 1) * 10000 + 1201)
        .Run();
}

// Binds each call to its right and its work. Handlers that read before they write, or write
// several rows, mostly run in a Transaction so that the steps hold together; the lists use With.
void RegisterKalkuler(TFacade &Facade)
{
    // The system calculation of a definition.
    Facade.saveKalkuleKommentar(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveKalkuleKommentar &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            TSqlStatement(Db, "UPDATE budget_kalkuledef SET kommentar = ?2 WHERE id = ?1")
                .Bind(1, Hovedmodul::RowOfId(A.kalkuledefinitionId))
                .Bind(2, A.kommentar)
                .Run();
            // Tells whether the id matched, and must follow the UPDATE directly. SQLite also
            // counts a row whose comment is unchanged, so saving the same text again is not
            // refused.
            if (sqlite3_changes(Db) == 0)
                throw Afvisning(Db, kDefinitionUkendt, A.kalkuledefinitionId);
        });
    });

    Facade.listEnhedsKalkule(TAccess::Read, [](TCall &C, TFacade::TListEnhedsKalkule &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            const qint64 definition = SystemDefinition(Db, A.kalkuledefinitionId);
            // The empty braces mean the default options; the same are given to SystemKriterier
            // below, so the options shown are those the lines were priced with.
            const QList<TKalkLinie> linier = SystemLinier(Db, definition, {});
            A.linier = KalkLinieStates(linier, A.alleLinier, true);
            A.kriterier = SystemKriterier(Db, definition, {});
            A.Result = SystemHoved(Db, definition, linier);
        });
    });

    Facade.listEnhedsKalkuleMedKriterier(TAccess::Read, [](TCall &C, TFacade::TListEnhedsKalkuleMedKriterier &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            const qint64 definition = SystemDefinition(Db, A.kalkuledefinitionId);
            // The same calculation with the client's options; criteria missing from its list fall
            // back to the defaults. The criteria are not sent back.
            const QList<TKalkLinie> linier = SystemLinier(Db, definition, KriterieValgAf(A.kriterier));
            A.linier = KalkLinieStates(linier, A.alleLinier, true);
            A.Result = SystemHoved(Db, definition, linier);
        });
    });

    // The national calculation of a branch under the options the property's own calculation has.
    Facade.listEnhedsKalkuleLand(TAccess::Read, [](TCall &C, TFacade::TListEnhedsKalkuleLand &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            // If the property has its own calculation, the screen opens with the options that one
            // was made under, which makes the two comparable.
            const TKriterieValg valg = ForeslaaetValg(
                Db, A.systemNummer, A.alternativNr, A.produktionsgrensNr, A.budgetPeriodeFra, A.budgetPeriodeTil);
            // May be 0; the lines are then empty and the head is a state without an id, while the
            // criteria are still sent.
            const qint64 land = FindLandskalkule(Db, A.produktionsgrensNr, A.budgetPeriodeFra, A.budgetPeriodeTil);
            const QList<TKalkLinie> linier = LandLinier(Db, land, valg);
            A.linier = KalkLinieStates(linier, A.alleLinier, true);
            A.kriterier = KalkKriterier(Db, valg);
            A.Result = LandsKalkuleState(Db, land, linier);
        });
    });

    Facade.listEnhedsKalkuleLandMedKriterier(
        TAccess::Read, [](TCall &C, TFacade::TListEnhedsKalkuleLandMedKriterier &A) {
            C.Server.Db.With([&A](sqlite3 *Db) {
                const qint64 land = FindLandskalkule(Db, A.produktionsgrensNr, A.budgetPeriodeFra, A.budgetPeriodeTil);
                // The options come from the client here, so the property's own calculation is not
                // consulted.
                const QList<TKalkLinie> linier = LandLinier(Db, land, KriterieValgAf(A.kriterier));
                A.linier = KalkLinieStates(linier, A.alleLinier, true);
                A.Result = LandsKalkuleState(Db, land, linier);
            });
        });

    // The property's calculation for the column becomes the national one under the chosen options. An
    // existing calculation is replaced only on the repeat with overskriv; a locked one never.
    Facade.overfoerEnhedsKalkuleLandTilEjendom(TAccess::Change(Right::Property("systemNummer")),
        [](TCall &C, TFacade::TOverfoerEnhedsKalkuleLandTilEjendom &A) {
            const TEnhedsKalkuleLandState &land = Hovedmodul::Given(A.landsKalkule, "Landskalkulen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                const qint64 landRaekke = Hovedmodul::RowOfId(land.id());
                // The client's id proves nothing about the owner; the condition on -1 keeps a
                // property's calculation from being passed off as a national one.
                TSqlStatement national(
                    Db, "SELECT produktionsgren FROM budget_kalkule WHERE id = ?1 AND system_nummer = -1");
                national.Bind(1, landRaekke);
                if (landRaekke == 0 || !national.Step())
                    throw Afvisning(Db, kLandskalkuleUkendt, land.id());
                // The branch is taken from the stored row and not from the state the client sent.
                const int gren = int(national.Int(0));
                const qint64 egen = FindEjendomskalkule(
                    Db, A.systemNummer, A.alternativNr, gren, A.budgetPeriodeFra, A.budgetPeriodeTil, &A.stedNr);
                // Tested before overskriv, so that repeating the call with overskriv cannot get
                // past the lock.
                if (egen && KalkHovedAf(Db, egen).Laast)
                    throw Afvisning(Db, kKalkuleLaast, Hovedmodul::IdOfRow(egen), QStringLiteral("laast"));
                // The refusal names the existing calculation, and nothing has been changed at this
                // point.
                if (egen && !A.overskriv)
                    throw Afvisning(Db, kEjendomskalkuleFindes, Hovedmodul::IdOfRow(egen));
                // The calculation is deleted and built anew, so its row id changes and keyed-in
                // lines are lost.
                if (egen) {
                    TSqlStatement(Db, "DELETE FROM budget_kalkule_linie WHERE kalkule_id = ?1").Bind(1, egen).Run();
                    TSqlStatement(Db, "DELETE FROM budget_kalkule WHERE id = ?1").Bind(1, egen).Run();
                }
                // Options the client leaves out become the defaults, not those of the calculation
                // just replaced.
                const TKriterieValg valg = KriterieValgAf(A.kriterier);
                const TKalkHoved h = KalkHovedAf(Db, landRaekke);
                // The period stored is the budget column's and not the national calculation's, so
                // later searches for the same column find it. The new calculation starts unlocked,
                // with the options saved beside it.
                TSqlStatement(Db,
                    "INSERT INTO budget_kalkule (system_nummer, alternativ_nr, sted_nr, produktionsgren, periode_fra, "
                    "periode_til, navn, kommentar, jordtype, driftsform, laast, ajour_dato, ajour_ini) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 0, ?11, ?12)")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.alternativNr)
                    .Bind(3, A.stedNr)
                    .Bind(4, gren)
                    .Bind(5, A.budgetPeriodeFra)
                    .Bind(6, A.budgetPeriodeTil)
                    .Bind(7, h.Navn)
                    .Bind(8, h.Kommentar)
                    .Bind(9, valg.Jordtype)
                    .Bind(10, valg.Driftsform)
                    .Bind(11, Hovedmodul::Today())
                    .Bind(12, Hovedmodul::Initialer(C))
                    .Run();
                // Read before the first line is saved, since each GemKalkLinie moves the last row
                // id on.
                const qint64 ny = sqlite3_last_insert_rowid(Db);
                // The scaled figures are what is stored. Later changes to the factors or to the
                // national lines do not reach this calculation until it is taken over again.
                for (const TKalkLinie &l : LandLinier(Db, landRaekke, valg))
                    GemKalkLinie(Db, ny, l);
                return EjendomsKalkuleState(Db, ny);
            });
        });

    Facade.listEnhedsKalkuleEjendom(TAccess::Read, [](TCall &C, TFacade::TListEnhedsKalkuleEjendom &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            // No site is given, so of calculations on several sites the one that starts latest is
            // shown.
            const qint64 egen = FindEjendomskalkule(
                Db, A.systemNummer, A.alternativNr, A.produktionsgrensNr, A.budgetPeriodeFra, A.budgetPeriodeTil);
            if (egen == 0)
                throw Afvisning(Db, kEjendomskalkuleUkendt, {}, {}, {QString::number(A.produktionsgrensNr)});
            A.Result = EjendomsKalkuleState(Db, egen);
            // On a locked calculation quantity and price are sent write-protected, matching the
            // refusal that a save would meet.
            A.linier = KalkLinieStates(KalkLinier(Db, egen), A.alleLinier, A.Result->laast());
        });
    });

    // One edited line: its text, account, quantity and price; its amount follows and it counts as keyed in.
    Facade.saveEnhedsKalkuleEjendom(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TSaveEnhedsKalkuleEjendom &A) {
            const TEnhedsKalkuleLinieState &linie = Hovedmodul::Given(A.linie, "Kalkulelinien");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // The calculation is found from property, alternative, branch, period and site,
                // not from an id sent by the client.
                const qint64 egen = FindEjendomskalkule(Db, A.systemNummer, A.alternativNr, A.produktionsgrensNr,
                    A.budgetPeriodeFra, A.budgetPeriodeTil, &A.stedNr);
                if (egen == 0)
                    throw Afvisning(Db, kEjendomskalkuleUkendt, {}, {}, {QString::number(A.produktionsgrensNr)});
                if (KalkHovedAf(Db, egen).Laast)
                    throw Afvisning(Db, kKalkuleLaast, Hovedmodul::IdOfRow(egen), QStringLiteral("laast"));
                const qint64 raekke = Hovedmodul::RowOfId(linie.id());
                // The last value marks the line as keyed in. The amount in the client's state is
                // not read; Beloeb works it out from quantity and price.
                const TKalkLinie l{raekke, linie.linieNr(), linie.tekst(), linie.kontoGrund() * 100 + linie.kontoSpec(),
                    linie.maengde1(), linie.enhed1(), linie.pris1(), linie.fed(), true};
                // Leaving out the line's own row lets it keep its number on a save. For a new line
                // raekke is 0, so every existing line of the calculation is compared.
                TSqlStatement dublet(
                    Db, "SELECT 1 FROM budget_kalkule_linie WHERE kalkule_id = ?1 AND linie_nr = ?2 AND id != ?3");
                dublet.Bind(1, egen).Bind(2, l.Nr).Bind(3, raekke);
                if (dublet.Step())
                    throw Afvisning(Db, kLinieNrFindes, linie.id(), QStringLiteral("linieNr"), {QString::number(l.Nr)});
                if (raekke == 0) {
                    GemKalkLinie(Db, egen, l);
                } else {
                    // The condition on kalkule_id ties the row to the calculation that was just
                    // checked for its lock; a line id from another calculation matches nothing and
                    // is refused below.
                    TSqlStatement(Db,
                        "UPDATE budget_kalkule_linie SET linie_nr = ?3, tekst = ?4, konto = ?5, maengde = ?6, enhed = "
                        "?7, "
                        "pris = ?8, beloeb_oere = ?9, tastet = 1 WHERE id = ?1 AND kalkule_id = ?2")
                        .Bind(1, raekke)
                        .Bind(2, egen)
                        .Bind(3, l.Nr)
                        .Bind(4, l.Tekst)
                        .Bind(5, l.Konto)
                        .Bind(6, std::llround(l.Maengde * 100))
                        .Bind(7, l.Enhed)
                        .Bind(8, std::llround(l.Pris * 100))
                        .Bind(9, std::llround(l.Beloeb() * 100))
                        .Run();
                    if (sqlite3_changes(Db) == 0)
                        throw Afvisning(Db, kKalkulelinieUkendt, linie.id());
                }
                // The date and initials stand on the head, so a changed line has to update them
                // there.
                TSqlStatement(Db, "UPDATE budget_kalkule SET ajour_dato = ?2, ajour_ini = ?3 WHERE id = ?1")
                    .Bind(1, egen)
                    .Bind(2, Hovedmodul::Today())
                    .Bind(3, Hovedmodul::Initialer(C))
                    .Run();
                A.Result = EjendomsKalkuleState(Db, egen);
                // Sent as editable, because a locked calculation was refused further up.
                A.linier = KalkLinieStates(KalkLinier(Db, egen), A.alleLinier, false);
            });
        });

    // The caller names a calculation and no property, so the right is looked up through the stored
    // row. National calculations, with system_nummer -1, give no row there.
    Facade.saveEjendomKalkuleKommentar(TAccess::Change(Right::Stored("id",
                                           "SELECT NULL, system_nummer FROM budget_kalkule WHERE id = CAST(?1 AS "
                                           "INTEGER) AND system_nummer > 0")),
        [](TCall &C, TFacade::TSaveEjendomKalkuleKommentar &A) {
            C.Server.Db.With([&A](sqlite3 *Db) {
                const qint64 raekke = Hovedmodul::RowOfId(A.id);
                const TKalkHoved h = KalkHovedAf(Db, raekke);
                // Branch 0 is how KalkHovedAf shows that the row does not exist.
                if (raekke == 0 || h.Gren == 0)
                    throw Afvisning(Db, kEjendomskalkuleUkendt, A.id);
                if (h.Laast)
                    throw Afvisning(Db, kKalkuleLaast, A.id, QStringLiteral("kommentar"));
                // The condition on system_nummer keeps national calculations out of reach of this
                // update.
                TSqlStatement(Db, "UPDATE budget_kalkule SET kommentar = ?2 WHERE id = ?1 AND system_nummer > 0")
                    .Bind(1, raekke)
                    .Bind(2, A.kommentar)
                    .Run();
            });
        });

    // The branches the property has a calculation of its own for in the period.
    Facade.listEjdProduktionsgreneMedEjendomskalkule(
        TAccess::Read, [](TCall &C, TFacade::TListEjdProduktionsgreneMedEjendomskalkule &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                return KalkGrenListe(Db,
                    KalkGrene(Db,
                        "SELECT DISTINCT produktionsgren FROM budget_kalkule WHERE system_nummer = ?1 AND "
                        "periode_fra <= ?3 AND periode_til >= ?2 ORDER BY produktionsgren",
                        A.systemNummer, A.budgetPeriodeFra, A.budgetPeriodeTil));
            });
        });

    // The branches the property's tasks of the period have an extent of, that have a national calculation.
    Facade.listEjdAnvendteProduktionsgreneMedEjendomskalkule(
        TAccess::Read, [](TCall &C, TFacade::TListEjdAnvendteProduktionsgreneMedEjendomskalkule &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                return KalkGrenListe(Db,
                    KalkGrene(Db,
                        "SELECT DISTINCT k.produktionsgren FROM budget_kalkule k WHERE k.system_nummer = -1 AND "
                        "k.periode_fra <= ?3 AND k.periode_til >= ?2 AND EXISTS (SELECT 1 FROM budget_omfang o "
                        "JOIN budget_opgave t ON t.id = o.opgave_id WHERE t.system_nummer = ?1 AND "
                        "o.produktionsgren = k.produktionsgren AND t.fra_dato <= ?3 AND t.til_dato >= ?2) "
                        "ORDER BY k.produktionsgren",
                        A.systemNummer, A.budgetPeriodeFra, A.budgetPeriodeTil));
            });
        });

    // Copies of calculations: the definition at hand and its target a year later.
    Facade.listKalkuleKopiState(TAccess::Read, [](TCall &C, TFacade::TListKalkuleKopiState &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const KalkuledefinitionState d = KalkuledefinitionAf(Db, KraevKopiDefinition(Db, A.kalkuledefinitionId));
            const QString metode
                = A.kopiType == 2 ? QString::fromUtf8(kUdvalgteKalkuler) : QStringLiteral("Alle kalkuler");
            // Made from the same definition as the source row; only the id and the period are
            // changed. A definition for 20250101-20251231 is proposed for 20260101-20261231.
            KalkuleKopiState til = KalkKopiRaekke(d, "Kopier til", metode);
            // A row of its own for the client, which keeps one object per id.
            til->setId(d->id() + QStringLiteral("/til"));
            til->setFraDato(EtAarSenere(d->periodeFra()));
            til->setTilDato(EtAarSenere(d->periodeTil()));
            return KalkuleKopiStateArray{KalkKopiRaekke(d, "Kopier fra", metode), til};
        });
    });

    // Every definition of the source's period start, copied to the target's period.
    Facade.kopierKalkuler(TAccess::Change(Right::National()), [](TCall &C, TFacade::TKopierKalkuler &A) {
        const TKalkuleKopiState &fra = Hovedmodul::Given(A.fra, "Kopirækken");
        const TKalkuleKopiState &til = Hovedmodul::Given(A.til, "Kopirækken");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            // Checks that the source row still exists. What is copied is decided by the period
            // start sent with it, so definitions other than this one are included.
            KraevKopiDefinition(Db, fra.id());
            TSqlStatement q(Db, "SELECT id FROM budget_kalkuledef WHERE periode_fra = ?1 ORDER BY id");
            q.Bind(1, fra.fraDato());
            // The ids are gathered before anything is copied. A copy with the same period start
            // would otherwise match the running query and could be copied in its turn.
            QList<qint64> kilder;
            while (q.Step())
                kilder.append(q.Int(0));
            for (qint64 k : std::as_const(kilder))
                KopierDefinition(Db, k, til, Hovedmodul::Initialer(C));
            return int(kilder.size());
        });
    });

    Facade.kopierUdvalgteKalkuler(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TKopierUdvalgteKalkuler &A) {
            const TKalkuleKopiState &til = Hovedmodul::Given(A.til, "Kopirækken");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                // All the chosen definitions get the same target period. They run in one
                // transaction, and the first unknown or invalid one stops the rest.
                for (const KalkuleKopiState &f : std::as_const(A.fra))
                    KopierDefinition(Db, KraevKopiDefinition(Db, Hovedmodul::Given(f, "Kopirækken").id()), til,
                        Hovedmodul::Initialer(C));
                return int(A.fra.size());
            });
        });

    // Copies of lines: the source with the current line as its range, then the definitions valid on the
    // day that can receive it.
    Facade.listKalkulelinieKopiState(TAccess::Read, [](TCall &C, TFacade::TListKalkulelinieKopiState &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const qint64 kilde = KraevKopiDefinition(Db, A.kalkuledefinitionId);
            // The line must belong to the source definition; a line id from another definition is
            // refused.
            TSqlStatement nr(Db, "SELECT linienr FROM budget_kalkuledef_linie WHERE id = ?1 AND kalkuledef_id = ?2");
            nr.Bind(1, Hovedmodul::RowOfId(A.kalkulelinieId)).Bind(2, kilde);
            if (!nr.Step())
                throw Afvisning(Db, kKalkulelinieUkendt, A.kalkulelinieId);
            const int linienr = int(nr.Int(0));
            KalkuleKopiStateArray result;
            KalkuleKopiState fra
                = KalkKopiRaekke(KalkuledefinitionAf(Db, kilde), "Kopier fra", QStringLiteral("Kalkulelinier"));
            result.append(fra);
            // An end of 0 means the definition has no end, so it is valid on any day from its
            // start. The source is left out of its own targets.
            TSqlStatement q(Db,
                "SELECT id FROM budget_kalkuledef WHERE id != ?1 AND periode_fra <= ?2 AND "
                "(periode_til = 0 OR periode_til >= ?2) ORDER BY prodgren_fra, id");
            q.Bind(1, kilde).Bind(2, A.dato);
            while (q.Step())
                result.append(
                    KalkKopiRaekke(KalkuledefinitionAf(Db, q.Int(0)), "Kopier til", QStringLiteral("Kalkulelinier")));
            // The entries are shared pointers, so setting the range through r changes the rows
            // already in the list. Source and targets all get the current line as both ends of the
            // range.
            for (const KalkuleKopiState &r : std::as_const(result)) {
                r->setFraLinieNr(linienr);
                r->setTilLinieNr(linienr);
            }
            return result;
        });
    });

    Facade.checkForOverlap(TAccess::Read, [](TCall &C, TFacade::TCheckForOverlap &A) {
        const TKalkuleKopiState &fra = Hovedmodul::Given(A.fra, "Kopirækken");
        // Counts without changing anything.
        A.Result = C.Server.Db.With([&](sqlite3 *Db) { return LinieOverlap(Db, fra, A.til); });
    });

    // The source's lines of the range go into each target, replacing its lines of the same numbers.
    Facade.kopierKalkuleLinier(TAccess::Change(Right::National()), [](TCall &C, TFacade::TKopierKalkuleLinier &A) {
        const TKalkuleKopiState &fra = Hovedmodul::Given(A.fra, "Kopirækken");
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            const qint64 kilde = KraevKopiDefinition(Db, fra.id());
            // Equal ends are allowed and mean a single line.
            if (fra.tilLinieNr() < fra.fraLinieNr())
                throw Afvisning(Db, kLinieIntervalUgyldigt, fra.id(), QStringLiteral("tilLinieNr"));
            int antal = 0;
            for (const KalkuleKopiState &t : std::as_const(A.til)) {
                const qint64 maal = KraevKopiDefinition(Db, Hovedmodul::Given(t, "Kopirækken").id());
                // The source may be among the targets and is passed over; replacing its lines
                // would touch the very rows being copied.
                if (maal != kilde)
                    antal += KopierKalkuledefLinier(Db, kilde, maal, fra.fraLinieNr(), fra.tilLinieNr());
            }
            return antal;
        });
    });

    // Orders of copy runs between environments; at most one waits to be run.
    Facade.opretKalkuleKopiBestilling(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TOpretKalkuleKopiBestilling &A) {
            const TBestilKoerselState &b = Hovedmodul::Given(A.bestilling, "Bestillingen");
            // Test and insert run in one transaction, which the rule of one waiting order depends
            // on.
            C.Server.Db.Transaction([&](sqlite3 *Db) { OpretBestilling(Db, b, Hovedmodul::Initialer(C)); });
        });

    // Tonight at 22:00, from the test environment to production.
    Facade.opretKalkuleKopiBestillingDefault(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TOpretKalkuleKopiBestillingDefault &) {
            // Times are whole numbers in the form hhmmss, so 220000 is 22:00:00. The default order
            // obeys the same rule and is refused while another one waits.
            TBestilKoerselState b;
            b.setKoersel(QStringLiteral("KALKULEKOPI"));
            b.setKoerselDato(Hovedmodul::Today());
            b.setKoerselKlok(220000);
            b.setKopiFraMiljo(QStringLiteral("Test"));
            b.setKopiTilMiljo(QStringLiteral("Produktion"));
            C.Server.Db.Transaction([&](sqlite3 *Db) { OpretBestilling(Db, b, Hovedmodul::Initialer(C)); });
        });

    Facade.listSenesteKalkuleKopiBestillingEjUdfort(
        TAccess::Read, [](TCall &C, TFacade::TListSenesteKalkuleKopiBestillingEjUdfort &A) {
            // A log date of 0 is what marks an order as waiting. With none waiting, the answer is
            // a state with an empty id.
            A.Result = C.Server.Db.With([](sqlite3 *Db) { return KopiBestilling(Db, "WHERE log_koersel_dato = 0"); });
        });

    Facade.listSenesteKalkuleKopiBestillingUdfort(
        TAccess::Read, [](TCall &C, TFacade::TListSenesteKalkuleKopiBestillingUdfort &A) {
            // The latest order by run date among those that have a log date.
            A.Result = C.Server.Db.With([](sqlite3 *Db) { return KopiBestilling(Db, "WHERE log_koersel_dato > 0"); });
        });

    Facade.annullereSenesteKalkuleKopiBestilling(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TAnnullereSenesteKalkuleKopiBestilling &) {
            C.Server.Db.With([](sqlite3 *Db) {
                // Looks only among waiting orders, so a run already carried out cannot be removed
                // this way and stays in the table as history.
                const BestilKoerselState b = KopiBestilling(Db, "WHERE log_koersel_dato = 0");
                if (b->id().isEmpty())
                    throw Afvisning(Db, kKopiBestillingUkendt);
                TSqlStatement(Db, "DELETE FROM budget_kopi_bestilling WHERE id = ?1")
                    .Bind(1, Hovedmodul::RowOfId(b->id()))
                    .Run();
            });
        });

    // Distribution codes: all (-1) or one; the expected result's code only where a task of that kind or
    // locked months ask for it.
    Facade.listMaanedsFordelinger(TAccess::Read, [](TCall &C, TFacade::TListMaanedsFordelinger &A) {
        // Passing true includes the expected result's code in the full list as well.
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) { return FordelingsKoder(Db, A.kode, true); });
    });

    Facade.listBudgetMaanedsFordelinger(TAccess::Read, [](TCall &C, TFacade::TListBudgetMaanedsFordelinger &A) {
        // Asks for the full list; the task type decides whether the expected result's code is part
        // of it.
        A.Result = C.Server.Db.With(
            [&A](sqlite3 *Db) { return FordelingsKoder(Db, -1, A.opgType == OpgaveType::FORVENTETRESULTATOPGAVE); });
    });

    Facade.listAktuelMaanedsFordelinger(TAccess::Read, [](TCall &C, TFacade::TListAktuelMaanedsFordelinger &A) {
        // One locked month is enough. Empty entries in the client's list are skipped, and an empty
        // list counts as nothing locked.
        bool laast = false;
        for (const BudgetMaanedsfordelingslinieState &l : std::as_const(A.maanedsLinier))
            laast = laast || (l && l->laastMaaned());
        A.Result = C.Server.Db.With([laast](sqlite3 *Db) { return FordelingsKoder(Db, -1, laast); });
    });
}

} // namespace Budget
