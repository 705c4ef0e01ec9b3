// The output of a 50-line invoice of Østergård as a PDF file (target 300 ms): its print data read from the
// stand-in (hentUdskFaktura), laid out in the country's "Standard faktura" and written as the PDF of the mail.

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include "../common/Gentagelser.h"
#include "../common/SkaermSession.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/controlclasses/OpsaetningUdskrifterController.h"
#include "modules/fakturering/forms/FFakturering.h"
#include "modules/fakturering/forms/udskrift/FakturaUdskriftController.h"
#include "platform/Kalender.h"

namespace FakturaUdskriftBench {

constexpr int kUdskLinier = 50;

class TUdskriftMiljoe : public StandinBench::TSkaermSession
{
public:
    // Saves the invoice and its lines once, when the environment is built, so that the measured
    // rounds do nothing but read and print it.
    TUdskriftMiljoe()
        : TSkaermSession({}, {}, TAdgang::Demo)
    {
        TFaktureringFacadeCO *facade = System().faktureringFacade();
        const int sysNr = System().aktueltMedlemSystemNummer();
        auto *ny = CreateNew<TBlanketStateCO>();
        ny->SetblanketType(TfrmFakturering::btFaktura);
        ny->SetkundeNr(2);
        ny->fakturaDato()->SetAsInteger(Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt());
        TBlanketStateCO *blanket = facade->saveBlanket(sysNr, ny);
        // The facade may return the object it was given or another one. Whichever comes back is
        // kept for the printing; the new one is freed only if it is not the same, which avoids
        // both a leak and freeing it twice.
        FBlanket = blanket;
        if (blanket != ny)
            TKOVForretningsKlasse::Free(ny);
        // Counts from 1, so the running numbers start at one step and not at zero. Without a saved
        // form the loop does not run, and the benchmark reports the failure.
        for (int i = 1; i <= kUdskLinier && FBlanket; ++i) {
            auto *linie = CreateNew<TBlanketLinieStateCO>();
            linie->SetblanketId(FBlanket->ObjectID());
            linie->SetloebeNr(qint64(i) * TfrmFakturering::LoebeNrSkridt);
            linie->SetvareNr(QStringLiteral("10"));
            linie->SetvareBetegnelse(QStringLiteral("Hvede, læs %1 fra marken ved Søndergård").arg(i));
            linie->Setantal(i);
            linie->SetsalgsPris(165);
            TKOVForretningsKlasse *gemt = facade->saveBlanketLinie(sysNr, linie);
            // The same ownership rule as for the form, except that no line is kept: a separate
            // returned object is freed here and the one sent is freed after it.
            if (gemt != linie)
                TKOVForretningsKlasse::Free(gemt);
            TKOVForretningsKlasse::Free(linie);
        }
    }

    // Runs before the base class is taken down, so the session still exists while the form is
    // freed.
    ~TUdskriftMiljoe() { TKOVForretningsKlasse::Free(FBlanket); }

    TBlanketStateCO *Blanket() const { return FBlanket; }

private:
    TBlanketStateCO *FBlanket = nullptr;
};

void BM_Faktura50LinierTilPdf(benchmark::State &State)
{
    auto *miljoe = StandinBench::FaellesMiljoe<TUdskriftMiljoe>(State);
    if (!miljoe)
        return;
    if (!miljoe->Blanket()) {
        State.SkipWithError("the invoice was not saved");
        return;
    }
    TOpsaetningUdskrifterController *udskrivning = miljoe->System().udskriftController();
    for (auto _ : State) {
        int fejlKode = 0;
        // Empties the list from the round before, so that exactly one file in it must come from
        // this round's call.
        udskrivning->ClearPdfFiles();
        // The order of the tests matters: first() is reached only when the list holds one file. A
        // file that is missing or empty has size 0 and fails as well.
        if (!TFakturaUtilController::UdskrivFaktura(miljoe->Blanket(), fejlKode, false, true, true)
            || udskrivning->PdfFiles().size() != 1 || QFileInfo(udskrivning->PdfFiles().first()).size() == 0) {
            State.SkipWithError("no PDF was written");
            return;
        }
    }
}
// Wall time, so that waiting for the server to deliver the print data and for the file to be
// written is counted.
BENCHMARK(BM_Faktura50LinierTilPdf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(q27bench::Gentagelser(10));

} // namespace FakturaUdskriftBench
