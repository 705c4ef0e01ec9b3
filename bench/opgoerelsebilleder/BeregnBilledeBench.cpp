// A statement picture end to end against a property with 100,000 generated cash-book postings (half of
// them in the task period, the current year): its calculation, and the combined call that saves a posting
// and recalculates the picture, through the client's generated stubs and transport to the stand-in server
// (its SQL sums and answer) and back into statement lines. The server runs as its own process.

#include <memory>

#include <QCoreApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include "BenchMiljoe.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "platform/Kalender.h"

namespace BeregnBilledeBench {

using OpgoerelseBillederBench::kOestergaard;
using OpgoerelseBillederBench::TMiljoe;

// The bank picture ("FI") sums every posting of the period on its payment type's account besides its own;
// the grain picture ("KK") only those of its accounts.
void BM_BeregnOpgoerelse(benchmark::State &State, const char *Kode)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub stub;
    qint64 linier = 0;
    for (auto _ : State) {
        opgoerelsebilleder::OpgoerelseStateArray primaer, sekundaer;
        notater::NotatStateArray notater;
        supplerendeoplysninger::SupplerendeOplysningStateArray primaerSuppl, sekundaerSuppl;
        generel::InvalidStateStates meddelelser;
        stub.beregnOpgoerelse(3, QString::fromLatin1(Kode), kOestergaard, true, false, false, primaer, sekundaer,
            notater, primaerSuppl, sekundaerSuppl, meddelelser);
        if (primaer.isEmpty() || primaer.front()->omsaetningBelob() == 0)
            State.SkipWithError("the picture has no movements");
        linier += primaer.size() + sekundaer.size();
    }
    State.SetItemsProcessed(linier);
}
BENCHMARK_CAPTURE(BM_BeregnOpgoerelse, FI, "FI")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BeregnOpgoerelse, KK, "KK")->Unit(benchmark::kMillisecond)->UseRealTime();

posteringer::PosteringState Efterpostering(int Konto, double Belob)
{
    auto p = std::make_shared<posteringer::TPosteringState>();
    p->setSystemNummer(kOestergaard);
    p->setPosteringsTypeKode(u'E');
    p->setDato(Kalender::IDag().year() * 10000 + 1231);
    p->setKontoGrundkonto(Konto / 100);
    p->setKontoSpecifikation(Konto % 100);
    p->setTekstPostering(QStringLiteral("Efterpostering"));
    p->setBelob(Belob);
    p->setRegnskabsType(u'F');
    p->setKodeSted(-1);
    p->setKodeProduktionsgren(-1);
    return p;
}

// Every step the statement pictures ask for: an adjusting posting of grain against the bank saved, the
// picture's affection, its recalculation, its lines and its status information.
void BM_DoBundledCalls(benchmark::State &State)
{
    if (!StandinBench::FaellesMiljoe<TMiljoe>(State))
        return;
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub stub;
    auto in = std::make_shared<opgoerelsebilleder::TBundledCallsInState>();
    in->setSysNummer(kOestergaard);
    in->setBilledUndertype(QStringLiteral("KK"));
    in->setFunkBeregnOpgoerelse(3);
    in->setVisAlle(true);
    in->setUdfoerSavePostering(true);
    in->setUdfoerErBilledeBerort(true);
    in->setUdfoerBeregnBillede(true);
    in->setUdfoerBeregnOpgoerelse(true);
    in->setUdfoerHentStatusOplysninger(true);
    for (auto _ : State) {
        auto inOut = std::make_shared<opgoerelsebilleder::TBundledCallsInOutState>();
        inOut->setPostering(Efterpostering(101000, 100));
        inOut->setModPostering(Efterpostering(601000, -100));
        opgoerelsebilleder::BundledCallsOutState out;
        stub.DoBundledCalls(in, inOut, out);
        if (!out || out->bundledCallStat() != opgoerelsebilleder::BundledCallStatus::BUNDLEDCALLSTATUS_OK
            || out->primaerKonti().isEmpty())
            State.SkipWithError("the combined call did not get through");
    }
}
BENCHMARK(BM_DoBundledCalls)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace BeregnBilledeBench
