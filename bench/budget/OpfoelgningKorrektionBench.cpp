// A correction's round trip on the follow-up screens' shared grid, in "Økonomiopfølgning" with a
// raw-balance column of Østergård's task in DEMO's set-up: the figure typed into an account line, the save,
// the answer's lines through ReloadList and the painted grid. Target: under 250 ms.

#include <memory>

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/ResultatRaabalanceLinieStateCO.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/budget/forms/opfoelgning/FRaabalance.h"

namespace OpfoelgningKorrektionBench {

// Konto, Privat, Moms, then the set-up's columns: the raw-balance column is the fourth.
constexpr int kRaabalanceKolonne = 4 + 2;

// The demo's follow-up set-up may hold the column already: the set-up keeps the one it has.
QString RaabalanceKolonneSql()
{
    return QStringLiteral(
        "INSERT OR IGNORE INTO budget_kolonne (opsaetning_id, kolonne_nr, overskrift, opg_type, data_type_tekst, "
        "alternativ_nr, sted_nr, fra_dato, til_dato, budget_opgave_id) SELECT (SELECT id FROM "
        "budget_kolonne_opsaetning WHERE system_nummer = 5001 AND kolonne_ops_type = 1), 4, 'Korrigeret', 8, "
        "'Råbalance', 1, 1, fra_dato, til_dato, id FROM budget_opgave WHERE system_nummer = 5001 AND "
        "alternativ_nr = 1");
}

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({}, RaabalanceKolonneSql())
    {
        // Every question is answered No and counted: the round trip measured is the one without one.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &) {
            ++Beskeder;
            return KOVMessageBox::IDNO;
        });
    }
    ~TMiljoe() { SetMessageBoxHook({}); }

    int Beskeder = 0;
};

// The account line of the grid's shown lines; null when it is not shown.
TResultatRaabalanceLinieStateCO *Linie(TQ27TreeGrid *Grid, int Konto)
{
    TKOVObjectList *viste = Grid->GetObjectList();
    for (int i = 0; viste && i < viste->Count(); ++i) {
        auto *l = static_cast<TResultatRaabalanceLinieStateCO *>(viste->Objects(i));
        if (l->kontoGrund() * 100 + l->kontoSpec() == Konto && !l->genereretIalt())
            return l;
    }
    return nullptr;
}

// Types the figure into the raw-balance cell of the account's line; false when it takes no editor.
bool Skriv(TQ27TreeGrid *Grid, int Konto, double Tal)
{
    TResultatRaabalanceLinieStateCO *linie = Linie(Grid, Konto);
    if (!linie)
        return false;
    Grid->setFocus();
    Grid->FocusCell(kRaabalanceKolonne, Grid->FixedRows() + Grid->GetObjectList()->IndexOf(linie), true);
    QWidget *felt = Grid->Editor();
    if (!felt)
        return false;
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, QString::number(Tal, 'f', 0));
    return true;
}

void Gem(TQ27TreeGrid *Grid)
{
    Grid->UpdateCurrentCell();
    QApplication::processEvents();
    Grid->repaint();
}

// An account line the server saves without a question; 0 when none is found.
int KontoUdenSpoergsmaal(TMiljoe &Miljoe, TQ27TreeGrid *Grid)
{
    TKOVObjectList *viste = Grid->GetObjectList();
    for (int i = 0; viste && i < viste->Count(); ++i) {
        const auto *l = static_cast<TResultatRaabalanceLinieStateCO *>(viste->Objects(i));
        const int konto = l->kontoGrund() * 100 + l->kontoSpec();
        if (l->kontoGrund() <= 0 || l->genereretIalt() || l->isResultatLaastKol4())
            continue;
        const int beskeder = Miljoe.Beskeder;
        if (!Skriv(Grid, konto, 1000))
            continue;
        Gem(Grid);
        if (Miljoe.Beskeder == beskeder && Linie(Grid, konto) && Linie(Grid, konto)->resultatKol4() == 1000)
            return konto;
        viste = Grid->GetObjectList();
    }
    return 0;
}

void BM_RaabalanceKorrektionRundtur(benchmark::State &State)
{
    TMiljoe *miljoe = StandinBench::FaellesMiljoe<TMiljoe>(State);
    if (!miljoe)
        return;
    auto skaerm = std::make_unique<TfrmRaabalance>();
    skaerm->resize(1280, 800);
    skaerm->show();
    QApplication::processEvents();
    TQ27TreeGrid *grid = skaerm->gridResultat;
    grid->ExpandAll();
    grid->OpdaterVisning();
    const int konto = KontoUdenSpoergsmaal(*miljoe, grid);
    if (konto == 0) {
        State.SkipWithError("no account line takes a correction without a question");
        return;
    }
    double tal = 1000;
    bool gemt = true;
    for (auto _ : State) {
        State.PauseTiming();
        // Another figure each time, so that every save is a change.
        tal += 100;
        if (!Skriv(grid, konto, tal)) {
            State.SkipWithError("the raw-balance cell is not editable");
            return;
        }
        State.ResumeTiming();
        Gem(grid);
        const TResultatRaabalanceLinieStateCO *linie = Linie(grid, konto);
        gemt = gemt && linie && linie->resultatKol4() == tal;
    }
    if (!gemt)
        State.SkipWithError("a typed correction did not come back saved");
    State.counters["linier"] = double(grid->listeAlle()->Count());
}
BENCHMARK(BM_RaabalanceKorrektionRundtur)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(20));

} // namespace OpfoelgningKorrektionBench
