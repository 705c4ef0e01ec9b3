// One page of the cash book end to end: the request for the 85 postings after a cursor in the middle of a
// property's 100,000, through the client's transport to the stand-in server (its SQL and answer) and back
// into posting objects. The server runs as its own process, as it does for the client.

#include <memory>

#include <benchmark/benchmark.h>

#include "BenchStandin.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

namespace PostingPageBench {

using StandinBench::TStandin;
constexpr int kPage = 85;

void BM_PostingPageEndToEnd(benchmark::State &State)
{
    std::unique_ptr<TStandin> server;
    try {
        server = std::make_unique<TStandin>();
    } catch (const std::exception &E) {
        State.SkipWithError(E.what());
        return;
    }
    RegisterGenerelClasses();
    RegisterKasseregistreringClasses();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    system->SetJsonUrl(server->Url());
    system->SetJsonTimeout(30000);
    corbafw::TSessionBrokerStub().createSession(TSikkerhedFacadeCO::EnCryptString(QStringLiteral("DEMO")),
        TSikkerhedFacadeCO::EnCryptString(QStringLiteral("demo")));
    auto facade = system->kasseregistreringFacade();

    // The cursor: the first posting of a page in the middle of the property's postings.
    auto *param = CreateNew<TListEksternposteringSoegeParamStateCO>();
    param->SetsystemNummer(5001);
    param->Setfremad(true);
    TKOVDate fra;
    fra.SetAsInteger(20240101);
    param->SetfraGivenDato(&fra);
    param->SetantalPosteringer(1);
    TKOVObjectList *first = facade->listPosteringer(param);
    if (first->Count() != 1) {
        State.SkipWithError("the generated postings are missing");
    } else {
        auto *cursor = static_cast<TEksternposteringStateCO *>(first->Items(0));
        param->SetsidstePosteringsDato(cursor->posteringsDato());
        param->SetsidstePosteringsType(cursor->posteringsType());
        param->SetsidsteIndberetterKode(cursor->indberetterKode());
        param->SetsidstePosteringsundertype(cursor->posteringsundertype());
        param->SetsidsteLoebenummer(cursor->lobenummerPostering());
        param->SetinkluderAngivnePostering(false);
        param->SetantalPosteringer(kPage);
        for (auto _ : State) {
            TKOVObjectList *page = facade->listPosteringer(param);
            if (page->Count() != kPage)
                State.SkipWithError("the page is short");
            FreeAndNilObjectList(page);
        }
        State.SetItemsProcessed(State.iterations() * kPage);
    }
    FreeAndNilObjectList(first);
    param->Free();
    facade.reset();
    SetSystemKlasse(nullptr);
    system->Free();
}
BENCHMARK(BM_PostingPageEndToEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace PostingPageBench
