// "Budgetopgaver" over 500 budget tasks of Østergård: the dialog opened (the tasks read from the stand-in,
// sorted and shown) and the list sorted by a click on a title; and the same from the command, as the budget
// screen's "&Budgetopgaver..." opens it modally, to the sorted list painted. Target: under 50 ms.

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27BudgetGrid.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/forms/FBudgetOpgaver.h"

namespace BudgetOpgaverBench {

constexpr int kOpgaver = 500;

// Tasks of alternatives 1 and 2 over places 0 to 249 and ten years.
QString OpgaverSql()
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, "
                          "til_dato, overskrift, under_overskrift, ajour_dato, ajour_ini) SELECT 5001, 1, 1 + n.i % 2, "
                          "n.i % 250, (2000 + n.i % 10) * 10000 + 701, (2001 + n.i % 10) * 10000 + 630, "
                          "'Opgave ' || n.i, 'Sted ' || (n.i % 250), 20200101, 'DEMO' FROM n")
        .arg(kOpgaver);
}

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({}, OpgaverSql())
    { }
};

void BM_BudgetOpgaverAabnOgSorter(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    int vist = 0;
    for (auto _ : State) {
        auto dialog = std::make_unique<TfrmBudgetOpgaver>();
        dialog->show();
        TQ27BudgetGrid *grid = dialog->gridBudgetopgaver;
        // A click on the "Sted navn" title.
        grid->TitleClick(7, 0);
        QApplication::processEvents();
        vist = grid->GetObjectList()->Count();
        dialog.reset();
    }
    if (vist < kOpgaver)
        State.SkipWithError("the 500 tasks were not listed");
    State.counters["opgaver"] = double(vist);
}
BENCHMARK(BM_BudgetOpgaverAabnOgSorter)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

void BM_BudgetOpgaverFraKommandoTilMalet(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    int vist = 0;
    for (auto _ : State) {
        QElapsedTimer ur;
        double sekunder = 0;
        // Runs in the dialog's own event loop once it is the modal window.
        QTimer vagt;
        vagt.setInterval(0);
        QObject::connect(&vagt, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<TfrmBudgetOpgaver *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            vagt.stop();
            TQ27BudgetGrid *grid = dialog->gridBudgetopgaver;
            grid->TitleClick(7, 0);
            grid->repaint();
            sekunder = double(ur.nsecsElapsed()) / 1e9;
            vist = grid->GetObjectList()->Count();
            dialog->done(0);
        });
        vagt.start();
        ur.start();
        TKOVError *fejl = nullptr;
        TfrmBudgetOpgaver::VisBudgetOpgaver(fejl, nullptr);
        const std::unique_ptr<TKOVError> fejlEjer(fejl);
        State.SetIterationTime(sekunder);
    }
    if (vist < kOpgaver)
        State.SkipWithError("the 500 tasks were not listed");
    State.counters["opgaver"] = double(vist);
}
BENCHMARK(BM_BudgetOpgaverFraKommandoTilMalet)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(q27bench::Gentagelser(20));

} // namespace BudgetOpgaverBench
