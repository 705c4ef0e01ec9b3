// The operating credit behind the budget screens' overdraft graph: per budget column the opening balance
// of the operating-credit account, twelve month balances (the opening plus the months' net of the result
// and investment figures), the smallest, largest and mean balance, and the same per quarter. Amounts in
// thousands of kroner.

#include <algorithm>

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Budget {

namespace {

// Serves only as the key into the opening figures. The monthly movements are not filtered on this
// account; they come from the accounts of the two panes.
constexpr int kDkKreditKonto = 601000;

// 100 øre times 1000 kroner makes the divisor, so 12345600 øre becomes 123.456. Sums are made in
// whole øre first and converted here afterwards, which keeps rounding out of the running balance.
double DkTusinder(qint64 Oere)
{
    return double(Oere) / 100000.0;
}

struct TDkTraek
{
    double Mindste = 0;
    double Stoerste = 0;
    double Gns = 0;
};

// Takes the balances already converted to thousands. For 40, 90 and 50 it gives smallest 40,
// largest 90 and mean 60.
TDkTraek DkTraek(const std::vector<double> &Saldi)
{
    TDkTraek t;
    // An empty list gives zeros; without this, min_element would return the end iterator, which
    // may not be dereferenced, and the mean would divide by zero.
    if (Saldi.empty())
        return t;
    t.Mindste = *std::min_element(Saldi.begin(), Saldi.end());
    t.Stoerste = *std::max_element(Saldi.begin(), Saldi.end());
    double sum = 0;
    for (const double s : Saldi)
        sum += s;
    t.Gns = sum / double(Saldi.size());
    return t;
}

} // namespace

TDriftskreditForloeb DriftskreditForloeb(sqlite3 *Db, int SystemNummer, const TKolonne &Kolonne)
{
    TDriftskreditForloeb f;
    const TKontoTal primoTal = PrimoTal(Db, SystemNummer, Kolonne);
    const auto p = primoTal.find(kDkKreditKonto);
    // A column without an opening figure for the account starts from 0 rather than failing.
    f.Primo = p == primoTal.end() ? 0 : p->second.Oere;
    // The start date has the form yyyymmdd, so dropping the last two digits leaves yyyymm:
    // 20241101 becomes 202411.
    int m = Kolonne.Opgave.FraDato / 100;
    // December needs its own step, as adding 1 to 202412 would give 202413: (2024 + 1) * 100 + 1
    // gives 202501. Twelve months are filled whatever the task's end date is.
    for (std::size_t i = 0; i < 12; ++i, m = m % 100 == 12 ? (m / 100 + 1) * 100 + 1 : m + 1)
        f.Maaned[i] = m;
    // Each account once: in the result pane when that takes it, else in the investment pane.
    TSqlStatement q(Db,
        "SELECT t.maaned, EXISTS (SELECT 1 FROM budget_def_interval i JOIN budget_def_linie l ON l.id = i.linie_id "
        "WHERE l.rude_id = 'RB' AND l.version_nr = 0 AND t.konto BETWEEN i.fra_interval AND i.til_interval), "
        "sum(t.beloeb_oere) FROM budget_tal t WHERE t.opgave_id = ?1 AND t.del <> 3 AND EXISTS (SELECT 1 FROM "
        "budget_def_interval i JOIN budget_def_linie l ON l.id = i.linie_id WHERE l.rude_id IN ('RB', 'IF') AND "
        "l.version_nr = 0 AND t.konto BETWEEN i.fra_interval AND i.til_interval) GROUP BY 1, 2");
    q.Bind(1, Kolonne.Opgave.Id);
    // Each month gives at most two rows, flag 1 for accounts the result pane takes and flag 0 for
    // the rest. The intervals are tested with EXISTS instead of a join, so an account lying in
    // several intervals is still summed once.
    while (q.Step()) {
        // Sums for months outside the twelve are left out, as with a task that runs longer than a
        // year.
        const auto i = std::find(f.Maaned.begin(), f.Maaned.end(), int(q.Int(0)));
        if (i != f.Maaned.end())
            (q.Int(1) != 0 ? f.Resultat : f.Investering)[std::size_t(i - f.Maaned.begin())] += q.Int(2);
    }
    return f;
}

// Adds up from the opening at each call, month M included. With opening 1000 and nets of 200 and
// -500, Saldo(0) is 1200 and Saldo(1) is 700. An M past the last month gives the balance after the
// twelfth.
qint64 TDriftskreditForloeb::Saldo(std::size_t M) const
{
    qint64 saldo = Primo;
    for (std::size_t i = 0; i <= M && i < Maaned.size(); ++i)
        saldo += Resultat[i] + Investering[i];
    return saldo;
}

budget::DriftskreditState Driftskredit(sqlite3 *Db, int SystemNummer, const TKolonne &Kolonne)
{
    auto d = std::make_shared<budget::TDriftskreditState>();
    const TOpgave &o = Kolonne.Opgave;
    // Task 17 in column 2 gets "17-2", and its month and quarter ids extend that. The column
    // number keeps the ids apart when the same task stands in two columns.
    d->setId(QStringLiteral("%1-%2").arg(o.Id).arg(Kolonne.Nr));
    d->setKolonneNr(Kolonne.Nr);
    // A column may come without State; its texts are then left empty instead of dereferencing a
    // null pointer.
    d->setAlternativ(Kolonne.State ? Kolonne.State->alternativTekst() : QString());
    d->setSted(Kolonne.State ? Kolonne.State->stedTekst() : QString());
    d->setPeriode(QStringLiteral("%1 - %2").arg(o.FraDato).arg(o.TilDato));
    d->setOverskrift(Kolonne.State ? Kolonne.State->overskrift() : QString());
    const TDriftskreditForloeb f = DriftskreditForloeb(Db, SystemNummer, Kolonne);
    const qint64 primo = f.Primo;
    d->setPrimoSaldo(DkTusinder(primo));

    std::vector<double> saldi;
    budget::DriftskreditMaanedStateArray maaneder;
    // The first month has no month before it, so the opening balance stands in for it.
    double forrige = DkTusinder(primo);
    for (std::size_t i = 0; i < f.Maaned.size(); ++i) {
        const int m = f.Maaned[i];
        const double s = DkTusinder(f.Saldo(i));
        auto maaned = std::make_shared<budget::TDriftskreditMaanedState>();
        maaned->setId(QStringLiteral("%1-%2").arg(d->id()).arg(m));
        maaned->setAar(m / 100);
        maaned->setMaaned(m % 100);
        maaned->setSaldo(s);
        // The higher of the balance the month began with and the one it ended with. With opening
        // 120 and month ends 80 and 95, the first month gets 120 and the second 95.
        maaned->setMaxTraek(std::max(s, forrige));
        maaneder.append(maaned);
        saldi.push_back(s);
        forrige = s;
    }
    d->setMaanedstal(maaneder);

    // Built on the twelve month ends alone; the opening balance does not count in the mean or the
    // extremes.
    const TDkTraek aar = DkTraek(saldi);
    d->setMindsteTraek(aar.Mindste);
    d->setStoersteTraek(aar.Stoerste);
    d->setGnsTraek(aar.Gns);
    d->setMaxTraek(aar.Stoerste);
    // The axis range takes in zero and the opening balance too. Month ends between 40 and 90 with
    // an opening of 120 give an axis from 0 to 120.
    d->setYMin(std::min({0.0, aar.Mindste, DkTusinder(primo)}));
    d->setYMax(std::max({0.0, aar.Stoerste, DkTusinder(primo)}));

    budget::DriftskreditKvartalStateArray kvartaler;
    for (std::size_t k = 0; k < 4; ++k) {
        // Quarters are counted from the task's first month, not from January: a task starting in
        // April has April to June as its first. The slices rely on saldi holding exactly twelve
        // values.
        const TDkTraek t = DkTraek(std::vector<double>(saldi.begin() + long(k * 3), saldi.begin() + long(k * 3 + 3)));
        auto kvartal = std::make_shared<budget::TDriftskreditKvartalState>();
        kvartal->setId(QStringLiteral("%1-K%2").arg(d->id()).arg(k + 1));
        kvartal->setPeriode(QStringLiteral("%1. kvartal").arg(k + 1));
        kvartal->setMaxTraek(t.Stoerste);
        kvartal->setMindsteTraek(t.Mindste);
        kvartal->setStoersteTraek(t.Stoerste);
        kvartal->setGnsTraek(t.Gns);
        kvartaler.append(kvartal);
    }
    d->setKvartalstal(kvartaler);
    return d;
}

void RegisterDriftskredit(TFacade &Facade)
{
    // The budget screen's columns that show a task.
    Facade.listDriftskreditForAktiveOpgaver(TAccess::Read, [](TCall &C, TFacade::TListDriftskreditForAktiveOpgaver &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
            A.Result.clear();
            for (const TKolonne &k : Kolonner(Db, A.systemNummer, 0)) {
                // Accounting columns and columns without a task are passed over, while those kept
                // hold on to their own column number, so the numbers in the answer can have gaps.
                if (k.Opgave.Id != 0 && !k.ErRegnskab())
                    A.Result.append(Driftskredit(Db, A.systemNummer, k));
            }
        });
    });

    // The follow-up screen's task: the one chosen for follow-up.
    Facade.listDriftskreditForAktivKontrolOpgave(
        TAccess::Read, [](TCall &C, TFacade::TListDriftskreditForAktivKontrolOpgave &A) {
            C.Server.Db.With([&](sqlite3 *Db) {
                Hovedmodul::KontrollerEjendom(Db, A.systemNummer);
                A.Result.clear();
                // If several tasks are chosen for follow-up, the one with the latest start date
                // wins, and the lowest id settles a tie.
                TSqlStatement q(Db,
                    "SELECT id, opfolgning_overskrift FROM budget_opgave WHERE system_nummer = ?1 AND "
                    "opfolgning_udvalgt = 1 ORDER BY fra_dato DESC, id LIMIT 1");
                q.Bind(1, A.systemNummer);
                // Having no task chosen is not an error; the answer is then the empty list cleared
                // above.
                if (!q.Step())
                    return;
                // There is no column set-up to read here, so a single column is put together by
                // hand with what Driftskredit reads from it: number, task and State.
                TKolonne k;
                k.Nr = 1;
                k.OpgType = int(budget::OpgaveType::BUDGETOPGAVE);
                if (!FindOpgave(Db, q.Int(0), k.Opgave))
                    return;
                k.FraDato = k.Opgave.FraDato;
                k.TilDato = k.Opgave.TilDato;
                // Without a State the follow-up heading would have nowhere to stand, and
                // Driftskredit would leave the heading empty.
                k.State = std::make_shared<budget::TKolonneOpstillingState>();
                k.State->setKolonneNr(1);
                k.State->setOverskrift(q.Text(1));
                A.Result.append(Driftskredit(Db, A.systemNummer, k));
            });
        });
}

} // namespace Budget
