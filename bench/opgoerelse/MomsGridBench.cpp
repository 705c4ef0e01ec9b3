// The VAT statement grid built from twelve saved returns of 60 VAT lines each (and the 60 texts that caption
// them): the frame takes the lists over, builds its columns and rows and paints, in a dialog of 1280 x 800.

#include <memory>

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "controls/Q27Grid.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_i.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/opgoerelse/forms/moms/frameMomsOpgoerelse.h"
#include "platform/Kalender.h"

namespace MomsGridBench {

// Also used as the month number in the dates below, so a value above 12 would give dates that do
// not exist.
constexpr int kAngivelser = 12;
constexpr int kLinier = 60;

class TMiljoe : public StandinBench::TSkaermSession
{
public:
    TMiljoe()
        : TSkaermSession(StandinBench::GeneratedPostings())
    { }
};

// Twelve months of one year, each return with lines 100, 105, ... and its texts.
void LavLister(TKOVObjectList *&Angivelser, TKOVObjectList *&Tekster)
{
    // Both pointers are overwritten with new lists, and whatever they held before is not freed
    // here.
    QList<std::shared_ptr<TValueState>> tilsvar;
    QList<std::shared_ptr<TValueState>> tekster;
    // The returns follow the calendar's current year, so the dates differ from year to year while
    // the number of rows and columns stays the same.
    const int aar = Kalender::IDag().year();
    for (int l = 0; l < kLinier; ++l) {
        auto t = std::make_shared<momsopgoerelse::TMomsTekstState>();
        t->setId(QStringLiteral("bench-t%1").arg(l));
        // The same formula numbers the VAT lines further down, which is how a text and its lines
        // share a number; it runs from 100 to 395. Change both together.
        t->setLinienr(100 + 5 * l);
        t->setTekst(QStringLiteral("Momslinie %1").arg(100 + 5 * l));
        tekster.append(t);
    }
    for (int m = 0; m < kAngivelser; ++m) {
        auto a = std::make_shared<momsopgoerelse::TMomsTilsvarState>();
        a->setId(QStringLiteral("%1").arg(90001 + m));
        a->setSenr(12345678);
        // Dates are integers in the form yyyymmdd: in 2025, m = 0 gives 20250101 and m = 11 gives
        // 20251201.
        a->setFradato(aar * 10000 + (m + 1) * 100 + 1);
        // Day 28 exists in every month, so no month length has to be worked out.
        a->setTildato(aar * 10000 + (m + 1) * 100 + 28);
        a->setMomsprincip(3);
        a->setOmfang(2);
        a->setVersion(0);
        a->setTilstand(u'T');
        momsopgoerelse::MomsTilsvarLinieStateArray linier;
        for (int l = 0; l < kLinier; ++l) {
            auto v = std::make_shared<momsopgoerelse::TMomsTilsvarLinieState>();
            v->setId(QStringLiteral("%1:%2").arg(90001 + m).arg(l));
            v->setLinienr(100 + 5 * l);
            // Each cell gets an amount of its own, because l stays below 1000: m = 2 and l = 5
            // give 3005.
            v->setMomsbelob(1000.0 * (m + 1) + l);
            v->setMomsbelobRet(u' ');
            linier.append(v);
        }
        a->setMomslinier(linier);
        tilsvar.append(a);
    }
    // Wraps the plain states in objects of the business class given as the first argument, the
    // kind of list the frame is handed.
    Angivelser = FacadeCalls::ListFromStates(TMomsTilsvarStateCO::StaticClass(), tilsvar);
    Tekster = FacadeCalls::ListFromStates(TMomsTekstStateCO::StaticClass(), tekster);
}

void BM_MomsGrid(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    // One frame serves all iterations, so each run after the first rebuilds a grid that is already
    // filled.
    auto frame = std::make_unique<TfmMomsOpgoerelse>();
    frame->resize(1280, 800);
    frame->show();
    frame->Initialiser({});
    for (auto _ : State) {
        // Building the 12 returns with their 720 lines is test data and stays out of the timing.
        State.PauseTiming();
        TKOVObjectList *angivelser = nullptr;
        TKOVObjectList *tekster = nullptr;
        // A fresh pair is needed for each iteration, since the frame takes over the lists of the
        // one before.
        LavLister(angivelser, tekster);
        State.ResumeTiming();
        // The lists go in before OpbygGrid, which builds the columns and rows from them; repaint
        // then paints at once, within the timing.
        frame->SaetLister(angivelser, tekster, true);
        frame->OpbygGrid(false, false);
        frame->grMomsOpgoerelse->repaint();
    }
    // Expects one column per return, 12, and 73 rows: the 60 VAT lines and 13 others. A change in
    // the frame's fixed rows has to be followed here.
    if (frame->AntalKolonner() != kAngivelser || frame->grMomsOpgoerelse->GetObjectList()->Count() != 13 + kLinier)
        State.SkipWithError("the grid did not get its columns and rows");
    State.counters["rows"] = frame->grMomsOpgoerelse->GetObjectList()->Count();
}
BENCHMARK(BM_MomsGrid)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(q27bench::Gentagelser(20));

} // namespace MomsGridBench
