// A changed line of a 500-line statement picture (the bank picture "FI" of Østergård with generated accounts)
// against the stand-in server, as "Slut postering" sends it: the combined call saving the status posting and
// its counter-posting and recalculating the picture and the statement, then the picture's reload answered
// from that call, until the grid is painted. The amount moves back and forth, so the data stays as it was.

#include <memory>

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "SlutPostering.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"

namespace {

const TQ27Kolonne kBenchAendringKolonner[] = {
    {"T", "", "tjekKode", tyBoolean, 20, 1, 0, 0, taCenter, true},
    {"Konto", "", "kontonummer", tyEmbedded, 70, 7},
    {"Tekst", "", "kontotekst", tyString, 200, 40},
    {"Primo", "", "primoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Bevægelse", "", "omsaetningIAltBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Ultimo", "", "ultimoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, true, true, true},
};

class TfrmBenchLinieAendring : public TfrmOpgorelseBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    Q_INVOKABLE explicit TfrmBenchLinieAendring(QWidget *Owner = nullptr)
        : TfrmOpgorelseBillede(Owner)
    {
        TilfoejKolonner(grPrimaerKonti, kBenchAendringKolonner);
    }
    QString HjaelpTitel() const override { return QStringLiteral("Indlån"); }
    int BilledDele() const override { return BILLEDDEL_PRIMAERE_KONTI | BILLEDDEL_TILKNYTTEDE_KONTI; }
};

} // namespace

namespace LinieAendringBench {

constexpr int kGenererede = 497;
constexpr int kLinier = 500;

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({QStringLiteral("--picture-lines"), QString::number(kGenererede)})
    { }
};

bool VentPaaIndlaesning(TfrmOpgorelseBillede *Form)
{
    QElapsedTimer tid;
    tid.start();
    while (Form->reqIndlaesData->HasWaitingRequest()) {
        if (tid.elapsed() > 30000)
            return false;
        QApplication::processEvents();
    }
    return true;
}

void BM_LinieAendring(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    auto form = std::make_unique<TfrmBenchLinieAendring>();
    form->resize(1280, 800);
    form->show();
    if (!VentPaaIndlaesning(form.get()) || form->grPrimaerKonti->GetObjectList()->Count() != kLinier) {
        State.SkipWithError("the picture did not load its 500 lines");
        return;
    }
    double beloeb = 150;
    for (auto _ : State) {
        if (!SlutPostering::GemAendring(form.get(), beloeb)) {
            State.SkipWithError("the change was refused");
            break;
        }
        beloeb = -beloeb;
        form->IndlaesDataSenere(0);
        if (!VentPaaIndlaesning(form.get())) {
            State.SkipWithError("the reload did not run");
            break;
        }
        form->grPrimaerKonti->repaint();
    }
    TBundledCallsController::DiscardBundledCalls();
    State.counters["lines"] = form->grPrimaerKonti->GetObjectList()->Count();
}
BENCHMARK(BM_LinieAendring)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(20));

} // namespace LinieAendringBench

#include "LinieAendringBench.moc"
