// The remarks overview of the second remark version on Østergård with 2,000 national remarks of printout
// 600 in the stand-in: reading the list through the facade into the grid and painting it, in a window of
// 1280 x 800.

#include <memory>
#include <stdexcept>

#include <QString>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "../common/BenchSession.h"
#include "../common/Gentagelser.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "modules/main/forms/Modules.h"
#include "modules/opgoerelseadmin/forms/FBem2Oversigt.h"

namespace BemOversigtBench {

constexpr int kBemerkninger = 2000;

// Copies of the demo's first national remark, each named after its number.
void GenererBemerkninger(const QString &Database)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(Database.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("the stand-in's database does not open");
    sqlite3_busy_timeout(db, 10000);
    const QByteArray sql = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO bem_linie (kreds_nr, system_nummer, medlemmer) SELECT -1, -1, "
        "json_set(b.medlemmer, '$.navn', 'Bem ' || n.i, '$.rekkeFoelge', n.i) FROM n, bem_linie b WHERE b.nr = 1")
                               .arg(kBemerkninger - 1)
                               .toUtf8();
    char *fejl = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &fejl);
    sqlite3_free(fejl);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("the remarks were not generated");
}

class TMiljoe : public StandinBench::TSession
{
public:
    TMiljoe()
        : TSession(QStringList())
    {
        RegisterModules();
        GenererBemerkninger(DatabasePath());
        VaelgDemoEjendom();
        System().SetFuldAdgang(true);
    }
};

void BM_BemOversigt(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    auto form = std::make_unique<TfrmBem2Oversigt>();
    form->resize(1280, 800);
    form->show();
    for (auto _ : State) {
        State.PauseTiming();
        form->Kriterier()->SetBestillingsnummer(0);
        State.ResumeTiming();
        form->Kriterier()->SetBestillingsnummer(600);
        form->grBemerkninger->repaint();
    }
    const int raekker = form->grBemerkninger->GetObjectList()->Count();
    if (raekker < kBemerkninger)
        State.SkipWithError("the overview did not list the generated remarks");
    State.counters["rows"] = raekker;
}
BENCHMARK(BM_BemOversigt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

} // namespace BemOversigtBench
