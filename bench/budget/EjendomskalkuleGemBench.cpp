// A corrected price on "Ejendomskalkule" of Vinterhvede (110) on Østergård with 60 lines: the line saved
// through the form, the stand-in storing it and answering the calculation again, and the 60 lines shown.
// Target: under 100 ms.

#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "../common/BenchSession.h"
#include "../common/Gentagelser.h"
#include "controls/Q27BudgetGrid.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/forms/kalkuler/FEnhedsKalkuleEjendom.h"
#include "modules/main/forms/Modules.h"
#include "platform/Kalender.h"

namespace EjendomskalkuleGemBench {

constexpr int kLinier = 60;
constexpr int kIngenSted = -2147483647;

// Østergård's calculation of Vinterhvede has four lines; the rest are written straight into the database.
void GenererLinier(const QString &Database)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(Database.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("the stand-in's database does not open");
    // Waits up to ten seconds for a lock held by another connection to the database; without this
    // the insert would fail at once as busy.
    sqlite3_busy_timeout(db, 10000);
    // n counts from 1 to 56, kLinier less the four lines already there, so the new lines are
    // numbered 101 to 156 with prices from -100 down to -5600. Together they make the 60 lines the
    // benchmark requires before it starts timing.
    const QByteArray sql
        = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                         "INSERT INTO budget_kalkule_linie (kalkule_id, linie_nr, tekst, konto, maengde, enhed, pris, "
                         "beloeb_oere) SELECT (SELECT id FROM budget_kalkule WHERE system_nummer = 5001 AND "
                         "produktionsgren = 110), 100 + n.i, 'Omkostning ' || n.i, 231000, 100, 'ha', -100 * n.i, "
                         "-100 * n.i FROM n")
              .arg(kLinier - 4)
              .toUtf8();
    // The message is freed and the connection closed before the result is tested, so the throw
    // below leaks neither. sqlite3_free accepts the null that a successful run leaves here.
    char *fejl = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &fejl);
    sqlite3_free(fejl);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("the calculation lines were not generated");
}

class TMiljoe : public StandinBench::TSession
{
public:
    TMiljoe()
        : TSession(QStringList())
    {
        RegisterModules();
        // Written before the benchmark opens its form, so that the form reads all 60 lines. A
        // failed insert leaves the constructor as an exception.
        GenererLinier(DatabasePath());
        VaelgDemoEjendom();
        System().SetFuldAdgang(true);
    }
};

void BM_EjendomskalkuleLinieGem(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    const int aar = Kalender::IDag().year();
    TKOVDate fra;
    TKOVDate til;
    // Dates as yyyymmdd numbers: in 2026 the period runs from 20260101 to 20261231.
    fra.SetAsInteger(aar * 10000 + 101);
    til.SetAsInteger(aar * 10000 + 1231);
    auto form = std::make_unique<TfrmEnhedsKalkuleEjendom>();
    form->Aabn(110, 1, kIngenSted, &fra, &til, false);
    form->show();
    QApplication::processEvents();
    TQ27BudgetGrid *grid = form->grLinier;
    // Checked before the timing starts, since a shorter list would give a figure that looks too
    // good.
    if (!form->Kalkule() || !grid->GetObjectList() || grid->GetObjectList()->Count() < kLinier) {
        State.SkipWithError("the calculation's 60 lines were not shown");
        return;
    }
    double pris = 150;
    int vist = 0;
    for (auto _ : State) {
        // The first line's price, another each time, as typed into its cell.
        grid->SetRow(grid->FixedRows());
        // Fetched anew in each run, so no pointer from before a save is used after it.
        auto *linie = static_cast<TEnhedsKalkuleLinieStateCO *>(grid->GetCurrentObject());
        pris += 1;
        {
            // The session scope covers only the setter; the block ends it before gemLinie saves
            // the line.
            const TKOVSessionScope session(form->esLinier);
            linie->Setpris1(pris);
        }
        form->gemLinie();
        QApplication::processEvents();
        vist = grid->GetObjectList()->Count();
    }
    // vist holds the count after the last run, so this tests the final state of the grid and not
    // each save.
    if (vist < kLinier)
        State.SkipWithError("the save did not show the calculation's 60 lines again");
    State.counters["linier"] = double(vist);
}
BENCHMARK(BM_EjendomskalkuleLinieGem)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

} // namespace EjendomskalkuleGemBench
