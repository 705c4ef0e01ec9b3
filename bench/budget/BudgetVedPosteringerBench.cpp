// The budget's screens over Østergård's demo budget task as the cash book grows: 10,000, 100,000 and
// 1,000,000 generated postings (the argument), each on a stand-in of its own, as DEMO in a window of
// 1280 x 800:
// - "Budget" from its opening to its painted "R&esultat" (target: under 60 ms at a million);
// - a typed budget amount's round trip on that tab: the save, the answer's lines in the grid, the repaint
//   (target: under 30 ms at a million);
// - "Budgetopfølgning" from its opening to its painted result tab (target: under 80 ms at a million).
// The realised figures the stand-in answers sum the postings of the task's periods, so these show whether
// a screen slows as the books grow.

#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrol.h"

namespace BudgetVedPosteringerBench {

// The budget column's amount on "R&esultat" at detail level 1 (Konto, Privat, Moms, then a column each).
constexpr int kBudgetKolonne = 4;

// The stand-in with Antal generated postings of Østergård; the server's questions are answered Yes, as a
// user going on would, but the follow-up's opening questions No.
template<int Antal>
class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({QStringLiteral("--generate-postings"), QStringLiteral("10001:%1").arg(Antal)})
    { }

    static TMiljoe *Faelles(benchmark::State &State) { return StandinBench::FaellesMiljoe<TMiljoe>(State); }
};

// While it lives, the server's questions get Svar.
class TSvarPaaSpoergsmaal
{
public:
    explicit TSvarPaaSpoergsmaal(int Svar)
    {
        SetMessageBoxHook([Svar](const TKOVMessageBoxRequest &) { return Svar; });
    }
    ~TSvarPaaSpoergsmaal() { SetMessageBoxHook({}); }
    TSvarPaaSpoergsmaal(const TSvarPaaSpoergsmaal &) = delete;
    TSvarPaaSpoergsmaal &operator=(const TSvarPaaSpoergsmaal &) = delete;
};

std::unique_ptr<TfrmBudget> AabnBudget()
{
    auto skaerm = std::make_unique<TfrmBudget>();
    skaerm->resize(1280, 800);
    skaerm->show();
    QApplication::processEvents();
    skaerm->gridResultat->repaint();
    return skaerm;
}

template<int Antal>
void BM_BudgetAabnes(benchmark::State &State)
{
    if (!TMiljoe<Antal>::Faelles(State))
        return;
    const TSvarPaaSpoergsmaal ja(KOVMessageBox::IDYES);
    int linier = 0;
    for (auto _ : State) {
        std::unique_ptr<TfrmBudget> skaerm = AabnBudget();
        State.PauseTiming();
        linier = skaerm->gridResultat->listeAlle()->Count();
        skaerm.reset();
        QApplication::processEvents();
        State.ResumeTiming();
    }
    if (linier == 0)
        State.SkipWithError("\"R&esultat\" listed no lines");
    State.counters["linier"] = linier;
}

// Types Beloeb into the budget column of Linie as a user does; false when the cell takes no editor.
bool SkrivBeloeb(TQ27TreeGrid *Grid, TKOVForretningsKlasse *Linie, double Beloeb)
{
    Grid->setFocus();
    Grid->FocusCell(kBudgetKolonne, Grid->FixedRows() + Grid->GetObjectList()->IndexOf(Linie), true);
    QWidget *felt = Grid->Editor();
    if (!felt)
        return false;
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, QString::number(Beloeb, 'f', 0));
    return true;
}

// The typed amount saved and shown again.
void GemBeloeb(TQ27TreeGrid *Grid)
{
    Grid->UpdateCurrentCell();
    QApplication::processEvents();
    Grid->repaint();
}

template<int Antal>
void BM_TastetBudgettal(benchmark::State &State)
{
    if (!TMiljoe<Antal>::Faelles(State))
        return;
    const TSvarPaaSpoergsmaal ja(KOVMessageBox::IDYES);
    std::unique_ptr<TfrmBudget> skaerm = AabnBudget();
    TQ27TreeGrid *grid = skaerm->gridResultat;
    grid->ExpandAll();
    grid->OpdaterVisning();
    // An account line of the tab with a budget amount.
    TResultatBudgetLinieStateCO *linie = nullptr;
    for (int i = 0; i < grid->GetObjectList()->Count() && !linie; ++i) {
        auto *l = static_cast<TResultatBudgetLinieStateCO *>(grid->GetObjectList()->Objects(i));
        if (l->kontoGrund() > 0 && !l->genereretIalt() && l->resultatKol2() != 0)
            linie = l;
    }
    if (!linie) {
        State.SkipWithError("\"R&esultat\" has no account line with a budget amount");
        return;
    }
    double beloeb = linie->resultatKol2();
    bool gemt = true;
    for (auto _ : State) {
        State.PauseTiming();
        // Another amount each time, so that every save is a change.
        beloeb += 100;
        if (!SkrivBeloeb(grid, linie, beloeb)) {
            State.SkipWithError("the budget amount is not editable");
            return;
        }
        State.ResumeTiming();
        GemBeloeb(grid);
        gemt = gemt && linie->resultatKol2() == beloeb;
    }
    if (!gemt)
        State.SkipWithError("a typed amount did not come back saved");
}

template<int Antal>
void BM_BudgetopfoelgningAabnes(benchmark::State &State)
{
    if (!TMiljoe<Antal>::Faelles(State))
        return;
    // The opening's questions (the statement's periods without a task) are answered No, unseen.
    const TSvarPaaSpoergsmaal nej(KOVMessageBox::IDNO);
    int linier = 0;
    for (auto _ : State) {
        auto skaerm = std::make_unique<TfrmBudgetKontrol>();
        skaerm->resize(1280, 800);
        skaerm->show();
        QApplication::processEvents();
        skaerm->gridResultat->repaint();
        State.PauseTiming();
        linier = skaerm->gridResultat->listeAlle()->Count();
        skaerm.reset();
        QApplication::processEvents();
        State.ResumeTiming();
    }
    if (linier == 0)
        State.SkipWithError("the result tab listed no lines");
    State.counters["linier"] = linier;
}

template<int Antal>
void Registrer()
{
    const std::string n = "/" + std::to_string(Antal);
    benchmark::RegisterBenchmark(("BM_BudgetAabnes" + n).c_str(), BM_BudgetAabnes<Antal>)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(q27bench::Gentagelser(10));
    benchmark::RegisterBenchmark(("BM_TastetBudgettal" + n).c_str(), BM_TastetBudgettal<Antal>)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(q27bench::Gentagelser(20));
    benchmark::RegisterBenchmark(("BM_BudgetopfoelgningAabnes" + n).c_str(), BM_BudgetopfoelgningAabnes<Antal>)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(q27bench::Gentagelser(10));
}

// The sanitizer build runs each benchmark once for its undefined behaviour, which the smallest books show
// as well as the largest: there the larger books are not generated.
[[maybe_unused]] const bool kRegistreret = [] {
    Registrer<10000>();
    if (!std::getenv("Q27_BENCH_ONCE")) {
        Registrer<100000>();
        Registrer<1000000>();
    }
    return true;
}();

} // namespace BudgetVedPosteringerBench
