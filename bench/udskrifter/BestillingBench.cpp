// The ordering screen on Østergård from its creation to its open orders and its ready printouts shown: the
// set-up, the open orders and the ready list read from the stand-in into the grids and painted, in a
// window of 1280 x 800, with two printouts ready.

#include <memory>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27Grid.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVList.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/udskrifter/forms/bestilling/FBestilling.h"

namespace BestillingBench {

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession({})
    {
        // Edition A of 600 and of 620 ready for ordering, with the periods of the open orders.
        TBestillingsModulFacadeCO *facade = System().bestillingsModulFacade();
        TKOVObjectList *aabne = facade->listAabneBestillingsNumre(4, 5001, 0);
        auto *nye = new TKOVObjectList;
        for (TObject *o : *aabne) {
            auto *b = static_cast<TBestillingStateCO *>(o);
            if (b->bestillingsNummer() != 600 && b->bestillingsNummer() != 620)
                continue;
            TBestillingStateCO *ny = CreateNew<TBestillingStateCO>();
            ny->Assign(b);
            ny->Setudgave(QLatin1Char('A'));
            nye->Add(ny);
        }
        TMultiError *spoergsmaal = nullptr;
        TMultiError *meddelelser = nullptr;
        facade->overfoerBestillinger(spoergsmaal, nye, true, meddelelser, 4, 5001);
        delete spoergsmaal;
        delete meddelelser;
        FreeAndNilObjectList(nye);
        FreeAndNilObjectList(aabne);
    }
};

void BM_BestillingVist(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    int aabne = 0;
    int klar = 0;
    for (auto _ : State) {
        auto form = std::make_unique<TfrmBestilling>();
        form->resize(1280, 800);
        form->show();
        form->repaint();
        aabne = form->grBestilling->GetObjectList()->Count();
        klar = form->grValgteUdskrifter->GetObjectList()->Count();
        State.PauseTiming();
        form.reset();
        State.ResumeTiming();
    }
    if (aabne == 0 || klar != 2)
        State.SkipWithError("the screen did not show the open orders and the two ready printouts");
    State.counters["open"] = aabne;
    State.counters["ready"] = klar;
}
BENCHMARK(BM_BestillingVist)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(10));

} // namespace BestillingBench
