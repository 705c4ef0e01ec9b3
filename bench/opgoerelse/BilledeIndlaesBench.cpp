// An account-based statement picture of 500 lines (the bank picture "FI" of Østergård with generated
// accounts) against the stand-in server: from the deferred load posted to the grid painted, through the
// combined call, the picture's content read from its answer, the status information and the grid's reload.

#include <memory>

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"

namespace {

const TQ27Kolonne kBenchIndlaanKolonner[] = {
    {"T", "", "tjekKode", tyBoolean, 20, 1, 0, 0, taCenter, true},
    {"Konto", "", "kontonummer", tyEmbedded, 70, 7},
    {"Tekst", "", "kontotekst", tyString, 200, 40},
    {"Primo", "", "primoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Bevægelse", "", "omsaetningIAltBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Ultimo", "", "ultimoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, true, true, true},
};

class TfrmBenchIndlaan : public TfrmOpgorelseBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    Q_INVOKABLE explicit TfrmBenchIndlaan(QWidget *Owner = nullptr)
        : TfrmOpgorelseBillede(Owner)
    {
        TilfoejKolonner(grPrimaerKonti, kBenchIndlaanKolonner);
    }
    QString HjaelpTitel() const override { return QStringLiteral("Indlån"); }
    int BilledDele() const override { return BILLEDDEL_PRIMAERE_KONTI | BILLEDDEL_TILKNYTTEDE_KONTI; }
};

} // namespace

namespace BilledeIndlaesBench {

// With the three demo accounts the picture has 500 lines.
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

void BM_IndlaesBillede(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    auto form = std::make_unique<TfrmBenchIndlaan>();
    form->resize(1280, 800);
    form->show();
    if (!VentPaaIndlaesning(form.get()) || form->grPrimaerKonti->GetObjectList()->Count() != kLinier) {
        State.SkipWithError("the picture did not load its 500 lines");
        return;
    }
    for (auto _ : State) {
        form->IndlaesDataSenere(0);
        if (!VentPaaIndlaesning(form.get())) {
            State.SkipWithError("the load did not run");
            break;
        }
        form->grPrimaerKonti->repaint();
    }
    State.counters["lines"] = form->grPrimaerKonti->GetObjectList()->Count();
}
BENCHMARK(BM_IndlaesBillede)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(20));

} // namespace BilledeIndlaesBench

#include "BilledeIndlaesBench.moc"
