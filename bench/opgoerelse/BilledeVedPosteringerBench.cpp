// The bank picture "FI" of Østergård as the cash book grows: 10,000, 100,000 and 1,000,000 generated
// postings (the argument), each on a stand-in of its own: the screen from its creation until its lines are
// loaded and painted (target: under 50 ms at a million). The picture's movements on the bank and cash
// accounts are the period's postings of their payment types, so this shows whether it slows as the books
// grow.

#include <cstdlib>
#include <memory>
#include <string>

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

namespace BilledeVedPosteringerBench {

const TQ27Kolonne kIndlaanKolonner[] = {
    {"T", "", "tjekKode", tyBoolean, 20, 1, 0, 0, taCenter, true},
    {"Konto", "", "kontonummer", tyEmbedded, 70, 7},
    {"Tekst", "", "kontotekst", tyString, 200, 40},
    {"Primo", "", "primoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Bevægelse", "", "omsaetningIAltBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, false, true, true},
    {"Ultimo", "", "ultimoBelob", tyNumeric, 100, 15, 13, 2, taRightJustify, true, true, true},
};

// The picture's accounts and their linked accounts, without the parts that need a started statement.
class TfrmIndlaanVedPosteringer : public TfrmOpgorelseBillede
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "FI")

public:
    Q_INVOKABLE explicit TfrmIndlaanVedPosteringer(QWidget *Owner = nullptr)
        : TfrmOpgorelseBillede(Owner)
    {
        TilfoejKolonner(grPrimaerKonti, kIndlaanKolonner);
    }
    QString HjaelpTitel() const override { return QStringLiteral("Indlån"); }
    int BilledDele() const override { return BILLEDDEL_PRIMAERE_KONTI | BILLEDDEL_TILKNYTTEDE_KONTI; }
};

template<int Antal>
class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({QStringLiteral("--generate-postings"), QStringLiteral("10001:%1").arg(Antal)})
    { }
};

bool VentPaaBilledet(TfrmOpgorelseBillede *Form)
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

template<int Antal>
void BM_IndlaanAabnes(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe<Antal>>(State))
        return;
    int linier = 0;
    for (auto _ : State) {
        auto form = std::make_unique<TfrmIndlaanVedPosteringer>();
        form->resize(1280, 800);
        form->show();
        if (!VentPaaBilledet(form.get())) {
            State.SkipWithError("the picture did not load");
            break;
        }
        form->grPrimaerKonti->repaint();
        State.PauseTiming();
        linier = form->grPrimaerKonti->GetObjectList()->Count();
        form.reset();
        QApplication::processEvents();
        State.ResumeTiming();
    }
    if (linier == 0)
        State.SkipWithError("the picture showed no lines");
    State.counters["linier"] = linier;
}

template<int Antal>
void Registrer()
{
    benchmark::RegisterBenchmark(("BM_IndlaanAabnes/" + std::to_string(Antal)).c_str(), BM_IndlaanAabnes<Antal>)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(q27bench::Gentagelser(20));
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

} // namespace BilledeVedPosteringerBench

#include "BilledeVedPosteringerBench.moc"
