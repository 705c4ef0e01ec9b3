// The budget's figure engine: the figures of a column per account by the column's kind, the production's
// share of a budget task, and the lines of a pane over the screen's columns with their totals.

#include <algorithm>
#include <cmath>
#include <utility>

#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "StandinRows.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/posteringer/Posteringsfortegn.h"

namespace Budget {

namespace {

// The task types are kept as plain integers because a column stores its type as int, and constexpr
// because KolonneTal uses them as case labels.
constexpr int kTalRegnskab = int(budget::OpgaveType::REGNSKABOPGAVE);
constexpr int kTalBudget = int(budget::OpgaveType::BUDGETOPGAVE);
constexpr int kTalRaabalance = int(budget::OpgaveType::RAABALANCEOPGAVE);
constexpr int kTalForventet = int(budget::OpgaveType::FORVENTETRESULTATOPGAVE);
constexpr int kTalIngenUdfold = int(budget::UdfoldType::INGENUDFOLD);

// Merges one account map into another. An account found only in Fra is created in Til by the index
// operator and then added to, so no account is lost; with Fortegn -1 the figures are subtracted,
// but the flags still carry over through Laeg.
void TalLaegTil(TKontoTal &Til, const TKontoTal &Fra, int Fortegn = 1)
{
    for (const auto &[konto, tal] : Fra)
        Til[konto].Laeg(tal, Fortegn);
}

// Dates are integers of the form yyyymmdd, so the step back goes through the calendar: 20240101
// gives 20231231, where plain subtraction would give 20240100.
int TalDagFoer(int Dato)
{
    return Hovedmodul::Dato(Hovedmodul::AfDato(Dato).addDays(-1));
}

// The corrections typed on a raw-balance column of the task: its post-adjustment part, whatever the month.
TKontoTal TalRaabalanceRettelser(sqlite3 *Db, qint64 OpgaveId)
{
    // The month is left out of the query on purpose: a correction counts in full, whichever month
    // it was stored on. The query admits only typed rows, so Tastet can be set to true without
    // reading it.
    TKontoTal tal;
    TSqlStatement q(Db,
        "SELECT konto, sum(beloeb_oere), sum(kvantum) FROM budget_tal WHERE opgave_id = ?1 AND del = ?2 AND tastet = 1 "
        "GROUP BY konto");
    q.Bind(1, OpgaveId).Bind(2, int(TDel::Efterpost));
    while (q.Step())
        tal[int(q.Int(0))] = TTal{q.Int(1), q.Int(2), true, true};
    return tal;
}

// A task's budget of the months from the day Fra on: its external and (with MedIntern) internal parts, and
// the production's share of those months; the raw balance's corrections are not budget.
TKontoTal TalBudgetFra(sqlite3 *Db, const TOpgave &Opgave, int Fra, bool MedIntern)
{
    TKontoTal tal;
    TSqlStatement q(Db,
        "SELECT konto, sum(beloeb_oere), sum(kvantum), max(tastet) FROM budget_tal WHERE opgave_id = ?1 AND "
        "(del = 0 OR (?3 AND del = 1)) AND maaned >= ?2 GROUP BY konto");
    // Budget rows are stored per month, so the day is cut off: 20240701 becomes 202407. The limit
    // therefore takes in the whole of Fra's month, and the caller passes the first day of a month.
    q.Bind(1, Opgave.Id).Bind(2, Fra / 100).Bind(3, MedIntern ? 1 : 0);
    while (q.Step())
        tal[int(q.Int(0))] = TTal{q.Int(1), q.Int(2), q.Int(3) != 0, true};
    // ProduktionsTal gives a figure for the whole task, so it is first spread over the task's full
    // period and only then cut at Fra. If 1200 were spread evenly over January to December, a Fra
    // of 20240701 would keep 600. Spreading over the remaining months alone would put the full
    // 1200 into them.
    for (const auto &[konto, t] : ProduktionsTal(Db, Opgave)) {
        const int kode = KontoFordeling(Db, konto);
        TTal andel{0, 0, false, true};
        for (const auto &[maaned, oere] : Fordel(Db, kode, Opgave.FraDato, Opgave.TilDato, t.Oere))
            andel.Oere += maaned >= Fra / 100 ? oere : 0;
        for (const auto &[maaned, kvantum] : Fordel(Db, kode, Opgave.FraDato, Opgave.TilDato, t.Kvantum))
            andel.Kvantum += maaned >= Fra / 100 ? kvantum : 0;
        // The share is added to what the account already has from the stored rows; the account
        // still counts as typed if one of those rows was, since the share itself is never marked
        // as typed.
        tal[konto].Laeg(andel);
    }
    return tal;
}

// Finds the version a pane's lines are read from: the wanted one if it has at least one line for
// this pane, otherwise version 0. The choice is made per pane, so two panes in one computation can
// come from different versions.
int TalDefinitionensVersion(sqlite3 *Db, const QString &RudeId, int VersionNr)
{
    TSqlStatement q(Db, "SELECT 1 FROM budget_def_linie WHERE rude_id = ?1 AND version_nr = ?2 LIMIT 1");
    q.Bind(1, RudeId).Bind(2, VersionNr);
    return q.Step() ? VersionNr : 0;
}

} // namespace

// Reads a pane's definition in line-number order. That order matters to TTalBeregning::Linier,
// where a total can only pick up lines of its own pane that were computed before it.
std::vector<TTalDefLinie> TalDefLinier(sqlite3 *Db, const QString &RudeId, int VersionNr)
{
    std::vector<TTalDefLinie> linier;
    TSqlStatement q(Db,
        "SELECT id, linienr, art, niveau, linietekst, fed, kursiv, vis_altid, undertryk_vis_sum, vend_fortegn, udfold, "
        "linie_sum FROM budget_def_linie WHERE rude_id = ?1 AND version_nr = ?2 ORDER BY linienr");
    q.Bind(1, RudeId).Bind(2, TalDefinitionensVersion(Db, RudeId, VersionNr));
    while (q.Step()) {
        TTalDefLinie l;
        l.Id = q.Int(0);
        l.Linienr = int(q.Int(1));
        l.Art = q.FirstChar(2).toLatin1();
        l.Niveau = int(q.Int(3));
        l.Tekst = q.Text(4);
        l.Fed = q.Int(5) != 0;
        l.Kursiv = q.Int(6) != 0;
        l.VisAltid = q.Int(7) != 0;
        l.UndertrykVisSum = q.Int(8) != 0;
        l.VendFortegn = q.Int(9) != 0;
        l.Udfold = int(q.Int(10));
        l.LinieSum = q.Text(11);
        linier.push_back(std::move(l));
    }
    TSqlStatement iv(Db,
        "SELECT fra_interval, til_interval, primo_ultimo FROM budget_def_interval WHERE linie_id = ?1 "
        "ORDER BY raekkefoelge, id");
    // One prepared statement serves all the lines. It has to be reset after each, as SQLite
    // refuses new bindings on a statement that has been stepped and not reset.
    for (TTalDefLinie &l : linier) {
        iv.Bind(1, l.Id);
        while (iv.Step())
            l.Intervaller.push_back({int(iv.Int(0)), int(iv.Int(1)), iv.Int(2) == 1});
        iv.Reset();
    }
    return linier;
}

// Maps the property's accounts to their names. The key joins the base account and its two-digit
// specification, so 1234 with specification 5 becomes 123405; this is the number the intervals and
// figures are matched against.
std::map<int, QString> TalKontoplan(sqlite3 *Db, int SystemNummer)
{
    std::map<int, QString> konti;
    TSqlStatement q(Db,
        "SELECT k.grundkonto * 100 + k.specifikation, k.navn FROM konto k JOIN ejendom e ON e.kontoplan_nr = "
        "k.kontoplan_nr WHERE e.system_nummer = ?1");
    q.Bind(1, SystemNummer);
    while (q.Step())
        konti.emplace(int(q.Int(0)), q.Text(1));
    return konti;
}

namespace {

// A total's terms: "10+20-30", a line of another pane as "RB90".
struct TTalLed
{
    // 1 or -1, multiplied onto the referred line's figures.
    int Fortegn;
    QString Rude; // empty: this pane
    int Linienr;
};

// Splits a total's formula into signed terms. "10+20-RB90" gives +10 and +20 of this pane and -90
// of pane RB; a term without a sign counts as plus. An empty formula gives no terms, and the total
// then stays at zero.
std::vector<TTalLed> TalLed(const QString &LinieSum)
{
    static const QRegularExpression led(QStringLiteral("([+-]?)\\s*([A-Z]{2})?(\\d+)"));
    std::vector<TTalLed> result;
    for (auto it = led.globalMatch(LinieSum); it.hasNext();) {
        const auto m = it.next();
        result.push_back({m.captured(1) == QLatin1String("-") ? -1 : 1, m.captured(2), m.captured(3).toInt()});
    }
    return result;
}

// Holds what the lines of one request share: the figures of the columns, read once, and the totals
// of the panes computed so far. Linier may call itself for another pane, and both calls then work
// on the same figures and totals.
struct TTalBeregning
{
    sqlite3 *Db;
    int SystemNummer;
    int VersionNr;
    // Only a reference, so the caller's columns must outlive the computation.
    const std::vector<TKolonne> &Kolonner;
    // One map per column, in the same order as Kolonner; the two are indexed together.
    std::vector<TKontoTal> Bevaegelser;
    // Opening figures by column, empty until KraevPrimo has filled them.
    std::vector<TKontoTal> Primo;
    std::map<int, QString> Konti;
    // Each computed pane's totals per line number (a map: a pane computed for another's total keeps the
    // references to those before it).
    std::map<QString, std::map<int, std::array<TTal, 5>>> Totaler;

    TTalBeregning(sqlite3 *D, int S, int V, const std::vector<TKolonne> &K, bool MedIntern)
        : Db(D)
        , SystemNummer(S)
        , VersionNr(V)
        , Kolonner(K)
        , Konti(TalKontoplan(D, S))
    {
        for (const TKolonne &k : K)
            Bevaegelser.push_back(KolonneTal(D, S, k, MedIntern));
    }

    // Opening figures need a sum over all earlier postings for each column, so they are read only
    // when a pane asks for them. A filled vector means they are already there, and a repeated call
    // does nothing.
    void KraevPrimo()
    {
        if (!Primo.empty())
            return;
        for (const TKolonne &k : Kolonner)
            Primo.push_back(PrimoTal(Db, SystemNummer, k));
    }

    std::vector<TRudeLinie> Linier(const QString &RudeId, TVisning Visning, bool MedPrimo);
};

std::vector<TRudeLinie> TTalBeregning::Linier(const QString &RudeId, TVisning Visning, bool MedPrimo)
{
    if (MedPrimo)
        KraevPrimo();
    // A line has room for five columns, so further ones are left out instead of writing past the
    // arrays.
    const std::size_t antal = std::min<std::size_t>(Kolonner.size(), 5);
    std::vector<TRudeLinie> linier;
    // The pane's entry is created before its lines are computed. This also stops endless
    // recursion: if pane A refers to B and B back to A, B finds A's entry and uses the lines A has
    // finished so far.
    std::map<int, std::array<TTal, 5>> &totaler = Totaler[RudeId];
    for (const TTalDefLinie &d : TalDefLinier(Db, RudeId, VersionNr)) {
        TRudeLinie linie;
        linie.Linienr = d.Linienr;
        linie.Niveau = d.Niveau;
        linie.Tekst = d.Tekst;
        linie.Fed = d.Fed;
        linie.Kursiv = d.Kursiv;
        linie.VisAltid = d.VisAltid;
        // A sum of accounts of different units has no quantity or price to show.
        linie.UndertrykVisSum = d.Art == 'O' || d.Art == 'T' || d.UndertrykVisSum;
        linie.Udfold = d.Udfold;
        // The turned sign is applied to each account, before summing. The heading's stored total
        // is thus already turned, and totals that refer to it take it as it stands.
        const int fortegn = d.VendFortegn ? -1 : 1;
        if (d.Art == 'T') {
            for (const TTalLed &l : TalLed(d.LinieSum)) {
                // Another pane is computed only the first time it is referred to. The overview
                // form is enough, since only its totals are wanted and they do not depend on which
                // account lines are shown.
                if (!l.Rude.isEmpty() && l.Rude != RudeId && Totaler.count(l.Rude) == 0)
                    Linier(l.Rude, TVisning::Oversigt, false);
                const auto &kilde = Totaler[l.Rude.isEmpty() ? RudeId : l.Rude];
                const auto it = kilde.find(l.Linienr);
                // A term whose line has no stored total adds nothing. That goes for a plain text
                // line, and for a line further down in the same pane.
                if (it == kilde.end())
                    continue;
                for (std::size_t k = 0; k < antal; ++k) {
                    linie.Tal[k].Laeg(it->second[k], l.Fortegn);
                    // A total is calculated, so it must not appear as typed even if figures behind
                    // it were.
                    linie.Tal[k].Tastet = false;
                }
            }
            linie.Udfold = kTalIngenUdfold;
            // Stored so that later totals, here or in other panes, can build on this one.
            totaler[d.Linienr] = linie.Tal;
            linier.push_back(std::move(linie));
            continue;
        }
        // Neither a total nor a heading: the line carries its text only and stores no total.
        if (d.Art != 'O') {
            linie.Udfold = kTalIngenUdfold;
            linier.push_back(std::move(linie));
            continue;
        }
        // A heading: its accounts (those of the chart and those with figures in its intervals), then its
        // generated total.
        std::map<int, bool> konti; // account → opening figures
        // Both ends of an interval are included. An account reached by several intervals, or by
        // both the chart and the figures, is kept once with the flag of the first interval that
        // met it, so it is not counted twice in the heading's total.
        for (const auto &iv : d.Intervaller) {
            for (auto it = Konti.lower_bound(iv.Fra); it != Konti.end() && it->first <= iv.Til; ++it)
                konti.emplace(it->first, iv.Primo);
            for (std::size_t k = 0; k < antal; ++k) {
                for (auto it = Bevaegelser[k].lower_bound(iv.Fra); it != Bevaegelser[k].end() && it->first <= iv.Til;
                     ++it)
                    konti.emplace(it->first, iv.Primo);
                if (MedPrimo) {
                    for (auto it = Primo[k].lower_bound(iv.Fra); it != Primo[k].end() && it->first <= iv.Til; ++it)
                        konti.emplace(it->first, iv.Primo);
                }
            }
        }
        std::vector<TRudeLinie> underlinier;
        TRudeLinie total;
        for (const auto &[konto, primo] : konti) {
            TRudeLinie l;
            l.Niveau = d.Niveau + 1;
            // A single account can show quantity and price, so here the definition's own setting
            // decides, unlike on the heading.
            l.UndertrykVisSum = d.UndertrykVisSum;
            l.Konto = konto;
            const auto tekst = Konti.find(konto);
            // An account with figures but no entry in the chart is kept, with an empty text.
            l.Tekst = tekst == Konti.end() ? QString() : tekst->second;
            l.Udfold = kTalIngenUdfold;
            for (std::size_t k = 0; k < antal; ++k) {
                const auto &kilde = primo ? Primo[k] : Bevaegelser[k];
                const auto it = kilde.find(konto);
                if (it != kilde.end())
                    l.Tal[k].Laeg(it->second, fortegn);
                if (MedPrimo) {
                    const auto p = Primo[k].find(konto);
                    if (p != Primo[k].end())
                        l.Primo[k].Laeg(p->second, fortegn);
                }
                // Summed before the choice of visible lines below, so an account that is not shown
                // still counts in the total.
                total.Tal[k].Laeg(l.Tal[k]);
                total.Primo[k].Laeg(l.Primo[k]);
            }
            const bool harTal = std::any_of(l.Tal.begin(), l.Tal.end(), [](const TTal &T) { return T.HarVaerdi(); })
                || std::any_of(l.Primo.begin(), l.Primo.end(), [](const TTal &T) { return T.HarVaerdi(); });
            // Alle shows each account, Anvendte those with a value in at least one column, and the
            // overview none.
            if (Visning == TVisning::Alle || (Visning == TVisning::Anvendte && harTal))
                underlinier.push_back(std::move(l));
        }
        for (std::size_t k = 0; k < antal; ++k) {
            total.Tal[k].Tastet = false;
            total.Primo[k].Tastet = false;
        }
        linie.Tal = total.Tal;
        linie.Primo = total.Primo;
        totaler[d.Linienr] = total.Tal;
        // Copied, not moved, because the generated total below is made from the same line.
        linier.push_back(linie);
        // Account lines are numbered within their heading: heading 20 gives 20001, 20002 and so
        // on, and its generated total 20999. The numbers stay distinct for up to 998 shown
        // accounts.
        int nr = d.Linienr * 1000;
        for (TRudeLinie &l : underlinier) {
            l.Linienr = ++nr;
            linier.push_back(std::move(l));
        }
        // In the overview the heading itself carries the total, so no separate line is generated.
        if (Visning != TVisning::Oversigt) {
            TRudeLinie ialt = linie;
            ialt.Linienr = d.Linienr * 1000 + 999;
            ialt.Tekst = QStringLiteral("I alt ") + d.Tekst.toLower();
            ialt.Genereret = true;
            ialt.Udfold = kTalIngenUdfold;
            linier.push_back(std::move(ialt));
        }
    }
    return linier;
}

} // namespace

// The sign affects amount and quantity only. The flags are joined by "or", so subtracting a typed
// figure still leaves the result marked as typed and existing.
void TTal::Laeg(const TTal &Andet, int Fortegn)
{
    Oere += Fortegn * Andet.Oere;
    Kvantum += Fortegn * Andet.Kvantum;
    Tastet = Tastet || Andet.Tastet;
    Findes = Findes || Andet.Findes;
}

// With amounts in øre and quantities in hundredths, the two factors of 100 cancel out and the
// result is kroner per unit: 12000 øre over 300 hundredths is 40.0. A zero quantity gives 0
// instead of a division by zero.
double TTal::Pris() const
{
    return Kvantum == 0 ? 0.0 : double(Oere) / double(Kvantum);
}

// A raw balance counts as accounts too, which decides the flag Kolonner sets on the columns after
// it.
bool TKolonne::ErRegnskab() const
{
    return OpgType == kTalRegnskab || OpgType == kTalRaabalance;
}

TKontoTal PosteringerPrKonto(sqlite3 *Db, int SystemNummer, int Fra, int Til, bool MedIntern)
{
    using Posteringsfortegn::Beloeb;
    using Posteringsfortegn::SomKassebog;
    using Posteringsfortegn::TPost;
    TKontoTal tal;
    // An empty period is a normal case: KolonneTal ends the realised part on the day before the
    // column starts when there is no follow-up yet.
    if (Til < Fra)
        return tal;
    // The cash book's postings (its day sums per account) and the statement's adjusting and internal ones,
    // in the statement's sign; the budget keeps its figures as the cash book does.
    TSqlStatement q(Db,
        "SELECT konto, sum(oere), sum(kvantum) FROM (SELECT konto, " + Beloeb(TPost::Kassebog, "belob_oere")
            + " AS oere, " + Beloeb(TPost::Kassebog, "kvantum1")
            + " AS kvantum FROM kasse_kontodagsum WHERE system_nummer = ?1 AND dato BETWEEN ?2 AND ?3 "
              "UNION ALL SELECT konto, "
            + Beloeb(TPost::Opgoerelse, "belob_oere") + ", "
            + Beloeb(TPost::Opgoerelse, "kvantum1_hundrededele / 100.0")
            + " FROM postering WHERE system_nummer = ?1 AND (posterings_type = 'E' OR (?4 AND posterings_type = "
              "'I')) AND dato BETWEEN ?2 AND ?3) GROUP BY konto");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, MedIntern ? 1 : 0);
    // The quantities are summed in whole units and brought to hundredths here, so 12.5 is kept as
    // 1250. The status changes must be added after this loop, since it assigns and would overwrite
    // them.
    while (q.Step())
        tal[int(q.Int(0))] = TTal{SomKassebog(q.Int(1)), std::llround(SomKassebog(q.Real(2)) * 100), false, true};
    // A status posting on a result account sets its closing figure of the year: it counts by the change it made.
    for (const OpgoerelseBilleder::TStatusAendring &a :
        OpgoerelseBilleder::ResultatStatusAendringer(Db, SystemNummer, Fra, Til))
        tal[a.Konto].Laeg(TTal{SomKassebog(a.Belob), SomKassebog(a.Kvantum1), false, true});
    return tal;
}

// Sums the task's stored rows per account. A bound of 0 leaves that end open, and other bounds
// count by whole month. Part 3 is left out in all cases, part 1 unless MedIntern is set; one typed
// row is enough to mark the account as typed.
TKontoTal OpgaveTal(sqlite3 *Db, qint64 OpgaveId, int Fra, int Til, bool MedIntern)
{
    TKontoTal tal;
    TSqlStatement q(Db,
        "SELECT konto, sum(beloeb_oere), sum(kvantum), max(tastet) FROM budget_tal WHERE opgave_id = ?1 AND del <> 3 "
        "AND (?4 OR del <> 1) AND (?2 = 0 OR maaned >= ?2) AND (?3 = 0 OR maaned <= ?3) GROUP BY konto");
    q.Bind(1, OpgaveId).Bind(2, Fra / 100).Bind(3, Til / 100).Bind(4, MedIntern ? 1 : 0);
    while (q.Step())
        tal[int(q.Int(0))] = TTal{q.Int(1), q.Int(2), q.Int(3) != 0, true};
    return tal;
}

std::map<int, qint64> OpgavensOmfang(sqlite3 *Db, qint64 OpgaveId)
{
    std::map<int, qint64> omfang;
    TSqlStatement q(
        Db, "SELECT produktionsgren, sum(omfang) FROM budget_omfang WHERE opgave_id = ?1 GROUP BY produktionsgren");
    q.Bind(1, OpgaveId);
    while (q.Step())
        omfang.emplace(int(q.Int(0)), q.Int(1));
    return omfang;
}

// A correction stored for the branch replaces the calculated figure, even when it is zero, because
// the test is whether the row exists.
qint64 GrenDB(sqlite3 *Db, const TOpgave &Opgave, int Produktionsgren)
{
    TSqlStatement q(Db, "SELECT db_oere FROM budget_db_korrektion WHERE opgave_id = ?1 AND produktionsgren = ?2");
    q.Bind(1, Opgave.Id).Bind(2, Produktionsgren);
    if (q.Step())
        return q.Int(0);
    return Omfang(Db, Opgave.Id, Produktionsgren) * DBPrEnhed(Db, KalkuleForOpgave(Db, Opgave, Produktionsgren)) / 100;
}

TKontoTal ProduktionsTal(sqlite3 *Db, const TOpgave &Opgave)
{
    TKontoTal tal;
    for (const auto &[gren, omfang] : OpgavensOmfang(Db, Opgave.Id)) {
        const qint64 kalkule = KalkuleForOpgave(Db, Opgave, gren);
        // A branch without a calculation has no figures per unit and adds nothing.
        if (kalkule == 0)
            continue;
        // The scope is in hundredths, hence the division. Multiplying first keeps the fraction:
        // 250 * 1200 / 100 is 3000, while dividing first would cut 2.5 to 2 and give 2400.
        // Branches that share an account are added together.
        for (const auto &[konto, prEnhed] : KalkuleKonti(Db, kalkule))
            tal[konto].Laeg(TTal{omfang * prEnhed / 100, 0, false, true});
    }
    return tal;
}

std::vector<TKolonne> Kolonner(sqlite3 *Db, int SystemNummer, int KolonneOpsType)
{
    std::vector<TKolonne> kolonner;
    // The reads by number below follow the order of this list, so a new field belongs at the end.
    // The left join keeps columns without an alternative, and the limit matches the five places a
    // line has.
    TSqlStatement q(Db,
        "SELECT k.kolonne_nr AS kolonneNr, k.overskrift AS overskrift, k.underoverskrift AS underoverskrift, "
        "k.data_type_tekst AS dataTypeTekst, k.alternativ_nr AS alternativNr, coalesce(a.tekst, '') AS "
        "alternativTekst, k.sted_nr AS stedNr, k.fra_dato AS fraDato, k.til_dato AS tilDato, k.kolonne_beregning AS "
        "kolonneBeregning, k.prognose_fra AS prognosePeriodeFra, k.prognose_til AS prognosePeriodeTil, "
        "o.ajour_dato AS ajourDato, o.ajour_ini AS ajourIni, k.opg_type, k.kol_type, coalesce(k.budget_opgave_id, 0), "
        "k.id FROM budget_kolonne k JOIN budget_kolonne_opsaetning o ON o.id = k.opsaetning_id "
        "LEFT JOIN budget_alternativ a ON a.system_nummer = o.system_nummer AND a.alternativ_nr = k.alternativ_nr "
        "WHERE o.system_nummer = ?1 AND o.kolonne_ops_type = ?2 AND o.aktuel = 1 ORDER BY k.kolonne_nr LIMIT 5");
    q.Bind(1, SystemNummer).Bind(2, KolonneOpsType);
    while (q.Step()) {
        TKolonne k;
        k.State = RowValue<budget::TKolonneOpstillingState>(q);
        k.Nr = int(q.Int(0));
        k.OpgType = int(q.Int(14));
        k.KolType = int(q.Int(15));
        k.FraDato = int(q.Int(7));
        k.TilDato = int(q.Int(8));
        k.State->setId(QStringLiteral("kol-%1").arg(q.Int(17)));
        k.State->setOpgType(budget::OpgaveType(k.OpgType));
        k.State->setKolType(budget::KolonneType(k.KolType));
        if (q.Int(16) > 0 && FindOpgave(Db, q.Int(16), k.Opgave)) {
            // A column that shows a task takes the task's period.
            k.FraDato = k.Opgave.FraDato;
            k.TilDato = k.Opgave.TilDato;
            k.State->setBudgetOpgaveID(Hovedmodul::IdOfRow(k.Opgave.Id));
            k.State->setBudgetOpgaveLaast(k.Opgave.Laast);
            k.State->setBudgetOpgaveTjekket(true);
            k.State->setBudgetPeriodeFra(k.Opgave.FraDato);
            k.State->setBudgetPeriodeTil(k.Opgave.TilDato);
            k.State->setBudgetOpfolgPeriodeTil(k.Opgave.OpfolgningTilDato);
            k.State->setFraDato(k.FraDato);
            k.State->setTilDato(k.TilDato);
        }
        // Without a start date the month and year fields are left unset. Otherwise the year is cut
        // from the date: 20240701 / 10000 is 2024.
        if (k.FraDato > 0) {
            k.State->setFramdn(KolonneMaaned(k.FraDato));
            k.State->setFraaar(k.FraDato / 10000);
            k.State->setTilmdn(KolonneMaaned(k.TilDato));
            k.State->setTilaar(k.TilDato / 10000);
        }
        kolonner.push_back(std::move(k));
    }
    // Needs the finished list, as each column looks only at those to its left; for the first
    // column that range is empty and the answer is false.
    for (std::size_t i = 0; i < kolonner.size(); ++i) {
        const bool foer = std::any_of(
            kolonner.begin(), kolonner.begin() + qsizetype(i), [](const TKolonne &K) { return K.ErRegnskab(); });
        kolonner[i].State->setFindesRegnskabFoerDenneKolonne(foer);
    }
    return kolonner;
}

// Chooses the source of a column's figures by its type. A missing or reversed period, an unknown
// type, or a budget or expected result without a task gives an empty map, which shows as a column
// without figures.
TKontoTal KolonneTal(sqlite3 *Db, int SystemNummer, const TKolonne &Kolonne, bool MedIntern)
{
    if (Kolonne.FraDato <= 0 || Kolonne.TilDato < Kolonne.FraDato)
        return {};
    switch (Kolonne.OpgType) {
    case kTalRegnskab:
        return PosteringerPrKonto(Db, SystemNummer, Kolonne.FraDato, Kolonne.TilDato, MedIntern);
    case kTalRaabalance: {
        // A raw balance stops at today even if its period runs on; the typed corrections are then
        // laid on top of the postings.
        TKontoTal tal = PosteringerPrKonto(
            Db, SystemNummer, Kolonne.FraDato, std::min(Kolonne.TilDato, Hovedmodul::Today()), MedIntern);
        if (Kolonne.Opgave.Id > 0)
            TalLaegTil(tal, TalRaabalanceRettelser(Db, Kolonne.Opgave.Id));
        return tal;
    }
    case kTalBudget: {
        if (Kolonne.Opgave.Id == 0)
            return {};
        // The zeros leave the months open, so the task's stored rows count for its whole length.
        TKontoTal tal = OpgaveTal(Db, Kolonne.Opgave.Id, 0, 0, MedIntern);
        TalLaegTil(tal, ProduktionsTal(Db, Kolonne.Opgave));
        return tal;
    }
    case kTalForventet: {
        if (Kolonne.Opgave.Id == 0)
            return {};
        // As the budget follow-up has it: the realised figures to the follow-up date, here the raw balance's
        // (the postings and the corrections typed on it), and the budget of the months after.
        const int opfoelgning = std::max(Kolonne.Opgave.OpfolgningTilDato, TalDagFoer(Kolonne.FraDato));
        TKontoTal tal = PosteringerPrKonto(Db, SystemNummer, Kolonne.FraDato, opfoelgning, MedIntern);
        TalLaegTil(tal, TalRaabalanceRettelser(Db, Kolonne.Opgave.Id));
        // The first day of the month after the follow-up: 20240630 is set to 20240601 and moved on
        // to 20240701. Realised months and budget months then meet without a month counted in
        // both.
        const int efter = Hovedmodul::Dato(Hovedmodul::AfDato(opfoelgning / 100 * 100 + 1).addMonths(1));
        TalLaegTil(tal, TalBudgetFra(Db, Kolonne.Opgave, efter, MedIntern));
        return tal;
    }
    default:
        return {};
    }
}

TKontoTal PrimoTal(sqlite3 *Db, int SystemNummer, const TKolonne &Kolonne)
{
    if (Kolonne.FraDato <= 0)
        return {};
    // The opening figure is the sum of all postings before the column's first day, hence the start
    // at 0.
    TKontoTal tal = PosteringerPrKonto(Db, SystemNummer, 0, TalDagFoer(Kolonne.FraDato));
    if (Kolonne.Opgave.Id > 0) {
        // A correction replaces the calculated opening figure and is not added to it: 1000
        // calculated and 1200 corrected gives 1200.
        for (const auto &[konto, primo] : PrimoKorrektioner(Db, Kolonne.Opgave.Id))
            tal[konto] = primo;
    }
    return tal;
}

// Each call builds its own computation, so figures and totals are read afresh and nothing is
// carried over between calls.
std::vector<TRudeLinie> RudeLinier(sqlite3 *Db, int SystemNummer, int VersionNr, const QString &RudeId,
    const std::vector<TKolonne> &Kolonner, TVisning Visning, bool MedIntern)
{
    TTalBeregning beregning(Db, SystemNummer, VersionNr, Kolonner, MedIntern);
    // Only these two panes show opening figures beside the movements; the others skip that
    // reading.
    const bool medPrimo = RudeId == QLatin1String("BA") || RudeId == QLatin1String("EK");
    return beregning.Linier(RudeId, Visning, medPrimo);
}

} // namespace Budget
