// The data export end to end against the stand-in, as the demo consultant at Østergård (10001) with 100,000
// generated cash-book postings: the property's template "Kasse og status" run over their two years by udlaesTilPC and
// every extract with lines written into a folder, from the call to the last file closed (target 1.5 s).

#include <memory>

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "../common/BenchSession.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesRegistration.h"
#include "modules/udlaes/businessclasses/UdtraekFiler.h"

namespace UdlaesStandinBench {

class TUdlaesStandinMiljoe
{
public:
    TUdlaesStandinMiljoe()
    {
        RegisterHovedmodulClasses();
        RegisterUdlaesClasses();
        FSession.VaelgDemoEjendom();
        TUdlaesDataStateCO *data = FSession.System().udlaesFacade()->hentUdlaesData(SystemNummer());
        if (!data)
            throw std::runtime_error("Østergård has no export record");
        FDataId = data->ObjectID();
        data->Free();
        // The generated postings span last year and this one.
        FFra.SetAsInteger(FSession.System().opgaveValgFradato() - 10000);
        FTil.SetAsInteger(FSession.System().opgaveValgTildato());
    }

    int SystemNummer() { return FSession.System().aktueltMedlemSystemNummer(); }
    TKOVObjectList *Koer(TMultiError *&Fejl)
    {
        return FSession.System().udlaesFacade()->udlaesTilPC(SystemNummer(), FDataId, &FFra, &FTil, Fejl);
    }

private:
    StandinBench::TSession FSession;
    QString FDataId;
    TKOVDate FFra;
    TKOVDate FTil;
};

void BM_HundredeTusindPosteringerUdlaestOgSkrevet(benchmark::State &State)
{
    auto *miljoe = StandinBench::FaellesMiljoe<TUdlaesStandinMiljoe>(State);
    if (!miljoe)
        return;
    QTemporaryDir mappe;
    if (!mappe.isValid()) {
        State.SkipWithError("no folder to write into");
        return;
    }
    qsizetype linier = 0;
    for (auto _ : State) {
        TMultiError *fejl = nullptr;
        TKOVObjectList *udtraek = miljoe->Koer(fejl);
        const QList<UdtraekFiler::TUdtraekFil> filer = UdtraekFiler::FilerAf(udtraek);
        const UdtraekFiler::TSkrivResultat resultat = UdtraekFiler::GemUdtraekIMappe(mappe.path(), filer);
        linier = 0;
        for (const UdtraekFiler::TUdtraekFil &fil : filer)
            linier += fil.Linier.size();
        if (resultat.Skrevet.isEmpty() || !resultat.Fejl.isEmpty() || linier < 100000)
            State.SkipWithError(QStringLiteral("the run wrote %1 files, %2 refused, of %3 lines")
                                    .arg(resultat.Skrevet.size())
                                    .arg(resultat.Fejl.size())
                                    .arg(linier)
                                    .toUtf8()
                                    .constData());
        FreeAndNilObjectList(udtraek);
        delete fejl;
    }
    State.counters["lines"] = double(linier);
}
BENCHMARK(BM_HundredeTusindPosteringerUdlaestOgSkrevet)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace UdlaesStandinBench
