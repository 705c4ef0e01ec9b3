// The import of the property calculations a specialist module delivered: each calculation of a chosen
// delivery becomes the property's own calculation of its branch for the task's alternative, site and
// period (replacing the one it had), with the delivered extent as the task's extent of the branch. A
// delivered line's product number in the chart's form (basic account × 100 + sub-account) feeds that
// account; its amounts are per unit of the extent.

#include <QString>
#include <QStringList>
#include <QTime>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "platform/Kalender.h"

namespace Budget {

namespace {

// Ties a refusal to one delivery by its id, so the caller can collect several in fejl and carry on
// with the next delivery instead of throwing.
generel::InvalidStateState ImportBesked(
    sqlite3 *Db, int Code, const QString &ObjectId, const QStringList &Parametre = {})
{
    return BudgetIndvending(Db, Code, QStringLiteral("SOAFagmodulState"), ObjectId, Parametre);
}

// The property's own calculation of the branch for the task; 0 when none.
qint64 ImportEjendomsKalkule(sqlite3 *Db, const TOpgave &Opgave, int Produktionsgren)
{
    // The periods need only overlap, not be equal: a calculation for 20240701 to 20250630 is found
    // for a task covering 20240101 to 20241231. If several overlap, the one with the lowest id is
    // taken.
    TSqlStatement q(Db,
        "SELECT id FROM budget_kalkule WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND sted_nr = ?3 AND "
        "produktionsgren = ?4 AND periode_fra <= ?6 AND periode_til >= ?5 ORDER BY id LIMIT 1");
    q.Bind(1, Opgave.SystemNummer).Bind(2, Opgave.AlternativNr).Bind(3, Opgave.StedNr).Bind(4, Produktionsgren);
    q.Bind(5, Opgave.FraDato).Bind(6, Opgave.TilDato);
    return q.Step() ? q.Int(0) : 0;
}

// Looks in the chart of accounts the property uses, so the same product number may be found for
// one property and not for another.
bool ImportKontoFindes(sqlite3 *Db, int SystemNummer, int Konto)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM konto k JOIN ejendom e ON e.kontoplan_nr = k.kontoplan_nr WHERE e.system_nummer = ?1 AND "
        "k.grundkonto = ?2 AND k.specifikation = ?3");
    // The last two digits are the sub-account: 210005 is looked up as basic account 2100 with
    // sub-account 5.
    q.Bind(1, SystemNummer).Bind(2, Konto / 100).Bind(3, Konto % 100);
    return q.Step();
}

// Deletes the old calculation before the new one is written, so it must run inside the caller's
// transaction; a failure in between would otherwise leave the branch with neither. It does not
// look at the lock itself, so the caller must have done that first.
void ImporterKalkule(
    const TCall &C, sqlite3 *Db, const TOpgave &Opgave, const budget::TSOAKalkuleState &K, const QString &UserId)
{
    // Looked up afresh for each calculation, because an earlier one in the same import may already
    // have written one for this branch.
    const qint64 gammel = ImportEjendomsKalkule(Db, Opgave, K.prodgren());
    if (gammel != 0)
        TSqlStatement(Db, "DELETE FROM budget_kalkule WHERE id = ?1").Bind(1, gammel).Run();
    const QString navn = !K.kalkuleNavn().isEmpty() ? K.kalkuleNavn() : K.prodgrenTekst();
    // The calculation gets the task's period, not one from the delivery, so ImportEjendomsKalkule
    // will find it for the same task at the next import.
    TSqlStatement(Db,
        "INSERT INTO budget_kalkule (system_nummer, alternativ_nr, sted_nr, produktionsgren, periode_fra, "
        "periode_til, navn, kommentar, ajour_dato, ajour_ini) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
        .Bind(1, Opgave.SystemNummer)
        .Bind(2, Opgave.AlternativNr)
        .Bind(3, Opgave.StedNr)
        .Bind(4, K.prodgren())
        .Bind(5, Opgave.FraDato)
        .Bind(6, Opgave.TilDato)
        .Bind(7, navn)
        .Bind(8, K.kommentar())
        .Bind(9, Hovedmodul::Today())
        .Bind(10, UserId)
        .Run();
    // Must be read before the lines are inserted, since each insert into a rowid table moves this
    // value on.
    const qint64 kalkule = sqlite3_last_insert_rowid(Db);
    // A missing or negative extent counts as 1, which leaves the delivered figures undivided and
    // avoids division by zero.
    const double omfang = K.produktionsOmfang() > 0 ? K.produktionsOmfang() : 1;
    // Runs on across the products, so the price rows are numbered 10, 20, 30 and so on without
    // starting over at each product.
    int nr = 0;
    for (const auto &l : K.kalkuleLinier()) {
        // A product number that matches no account does not stop the import: its line is kept with
        // account 0, and the number can still be read in the line's text.
        const int konto = ImportKontoFindes(Db, Opgave.SystemNummer, l->produktNummer()) ? l->produktNummer() : 0;
        for (const auto &p : l->kalkulePriser()) {
            // Quantities and amounts are totals and are divided by the extent, while the price is
            // already per unit and is taken as it stands. With an extent of 50, a quantity of 5000
            // becomes 100 and an amount of 25000 becomes 500.
            TSqlStatement(Db,
                "INSERT INTO budget_kalkule_linie (kalkule_id, linie_nr, tekst, konto, maengde, enhed, pris, "
                "beloeb_oere, maengde2, enhed2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
                .Bind(1, kalkule)
                .Bind(2, (++nr) * 10)
                .Bind(3, QStringLiteral("Produkt %1").arg(l->produktNummer()))
                .Bind(4, konto)
                .Bind(5, Hovedmodul::Hundrededele(C, p->kvantum1() / omfang))
                .Bind(6, p->enhed1())
                .Bind(7, Hovedmodul::Hundrededele(C, p->pris()))
                .Bind(8, Hovedmodul::Hundrededele(C, p->beloeb() / omfang))
                .Bind(9, Hovedmodul::Hundrededele(C, p->kvantum2() / omfang))
                .Bind(10, p->enhed2())
                .Run();
        }
    }
    // Tests the delivered extent and not omfang, so the substitute 1 is never stored as the task's
    // extent; without a delivered extent the one already there stays.
    if (K.produktionsOmfang() > 0) {
        TSqlStatement(Db,
            "INSERT OR REPLACE INTO budget_omfang (opgave_id, produktionsgren, reference_nr, omfang, tastet) "
            "VALUES (?1, ?2, 0, ?3, 1)")
            .Bind(1, Opgave.Id)
            .Bind(2, K.prodgren())
            .Bind(3, Hovedmodul::Hundrededele(C, K.produktionsOmfang()))
            .Run();
    }
}

} // namespace

void RegisterEjendomsKalkuleImport(TFacade &Facade)
{
    // A delivery that may not be transferred, or whose calculation is locked, is refused in fejl and
    // left as it was; the others come back marked transferred now.
    Facade.importerEjendomsKalkuler(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TImporterEjendomsKalkuler &A) {
            const QString bruger = Hovedmodul::Initialer(C);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                // The task is fetched by its id alone, while the access right is tied to
                // systemNummer. The comparison below stops a caller from reaching another
                // property's task through a property they may change.
                const TOpgave opgave = Opgave(Db, A.budgetOpgaveID);
                if (opgave.SystemNummer != A.systemNummer)
                    throw Hovedmodul::Refusal(Db, kOpgaveUkendt);
                KraevAabenOpgave(Db, opgave, bruger);
                budget::SOAFagmodulStateArray svar;
                // Read once, so the deliveries of one import carry the same time.
                const QTime nu = Kalender::Klokken();
                for (const auto &f : A.fagmoduler) {
                    const auto &fagmodul = Hovedmodul::Given(f, "fagmodul");
                    // A copy, so the marks below are not set on the delivery in the request. It
                    // joins the answer before the checks, and therefore refused deliveries are
                    // returned too, in their original order and without new marks.
                    auto levering = std::make_shared<budget::TSOAFagmodulState>(fagmodul);
                    svar.append(levering);
                    if (!fagmodul.maaOverfoeres()) {
                        A.fejl.append(ImportBesked(Db, kImportIkkeTilladt, fagmodul.id(), {fagmodul.navn()}));
                        continue;
                    }
                    bool laast = false;
                    // The locks of the whole delivery are checked before its first calculation is
                    // written. A delivery with one locked calculation is thereby refused as a
                    // whole rather than imported in part.
                    for (const auto &k : fagmodul.kalkuler()) {
                        const qint64 gammel = ImportEjendomsKalkule(Db, opgave, k->prodgren());
                        TSqlStatement q(Db, "SELECT laast FROM budget_kalkule WHERE id = ?1");
                        // A branch without a calculation gives 0 here; no row is then expected,
                        // and the branch does not count as locked.
                        q.Bind(1, gammel);
                        laast = laast || (q.Step() && q.Int(0) != 0);
                    }
                    if (laast) {
                        A.fejl.append(ImportBesked(Db, kKalkuleLaast, fagmodul.id()));
                        continue;
                    }
                    for (const auto &k : fagmodul.kalkuler())
                        ImporterKalkule(C, Db, opgave, Hovedmodul::Given(k, "kalkule"), bruger);
                    levering->setOverfoertDato(Hovedmodul::Today());
                    // The time is stored as a number of the form hhmmss: 14:05:09 becomes 140509,
                    // and 09:05:00 becomes 90500.
                    levering->setOverfoertKlok(nu.hour() * 10000 + nu.minute() * 100 + nu.second());
                }
                return svar;
            });
        });
    // Whether a task of the alternative and period holds a calculation of the property's own.
    Facade.findesEjendomsKalkulePaaBudgetopgave(
        TAccess::Read, [](TCall &C, TFacade::TFindesEjendomsKalkulePaaBudgetopgave &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                // Neither site nor branch is asked about, so one overlapping calculation on
                // another site of the alternative is enough for a yes. This is wider than the
                // lookup the import uses to find what it replaces.
                TSqlStatement q(Db,
                    "SELECT 1 FROM budget_kalkule WHERE system_nummer = ?1 AND alternativ_nr = ?2 AND "
                    "periode_fra <= ?4 AND periode_til >= ?3 LIMIT 1");
                q.Bind(1, A.systemNummer).Bind(2, A.alternativNr).Bind(3, A.fraDato).Bind(4, A.tilDato);
                return q.Step();
            });
        });
}

} // namespace Budget
