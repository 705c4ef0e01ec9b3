// The stand-in's side of a cash-book page: the dispatcher's call for the 85 postings after a cursor in the
// middle of a property's 100,000 (the SQL, the handler and the answer text the server sends), and the
// answer text of such a page alone, written by the server and, for comparison, as the generic value tree
// of the wire that the client's requests use.

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "DemoStandin.h"
#include "StandinDatabase.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_s.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/kasseregistrering/Kasseregistrering.h"

namespace AnswerBench {

constexpr int kPage = 85;

// The generated postings of property 10001; the sanitizer build's single run, which looks for undefined
// behaviour rather than time, reads the same page among fewer of them.
int Postings()
{
    return std::getenv("Q27_BENCH_ONCE") ? 2000 : 100000;
}

// The demo data and the generated postings of property 10001.
TDemoStandin &Server()
{
    static TDemoStandin server([](sqlite3 *Db) { GenererPosteringerForEjendom(Db, 10001, Postings()); });
    return server;
}

const TWireOperation &ListPosteringer()
{
    return *Wire::FindOperation(kasseregistrering::KasseregistreringFacade::WireInterface, "listPosteringer");
}

// The request of the page after the first posting of 2024: its key, as the client sends it for a cursor.
boost::json::object PageRequest(int Antal, const kasseregistrering::EksternposteringState &Cursor)
{
    auto param = std::make_shared<kasseregistrering::TListEksternposteringSoegeParamState>();
    param->setSystemNummer(5001);
    param->setFremad(true);
    param->setAntalPosteringer(Antal);
    if (Cursor) {
        param->setSidstePosteringsDato(Cursor->posteringsDato());
        param->setSidstePosteringsType(Cursor->posteringsType());
        param->setSidsteIndberetterKode(Cursor->indberetterKode());
        param->setSidstePosteringsundertype(Cursor->posteringsundertype());
        param->setSidsteLoebenummer(Cursor->lobenummerPostering());
        param->setInkluderAngivnePostering(false);
    } else {
        param->setFraGivenDato(20240101);
    }
    boost::json::object request;
    request["facadeClassName"] = std::string(kasseregistrering::KasseregistreringFacade::WireInterface.Name);
    request["methodName"] = "listPosteringer";
    const TWireOperation &op = ListPosteringer();
    TCallArgs args(op);
    *static_cast<kasseregistrering::ListEksternposteringSoegeParamState *>(args.Pointers()[0]) = param;
    Wire::WriteArgs(request, op, args.Pointers());
    return request;
}

// The page's postings as the handler answers them.
class TPage
{
public:
    TPage()
        : FArgs(ListPosteringer())
    {
        TDemoStandin &server = Server();
        TCallArgs first(ListPosteringer());
        const auto call = [&](const boost::json::object &Request, TCallArgs &Args) {
            Wire::ReadArgs(Request, ListPosteringer(), Args.Pointers());
            const TStandinSkeleton *skeleton = server.Context().Dispatcher.FindSkeleton(
                kasseregistrering::KasseregistreringFacade::WireInterface.Name);
            const std::size_t index = std::size_t(&ListPosteringer() - skeleton->Interface().Operations);
            TCall c{server.Context(), ListPosteringer(), server.Session(),
                TSessionUser{QStringLiteral("DEMO"), QString(), 10, 4, false}, {}, false, {}, {}};
            skeleton->Served(index)->Invoke(c, Args.Pointers(), Args.ResultPointer());
        };
        call(PageRequest(1, nullptr), first);
        const auto &cursor = *static_cast<const kasseregistrering::EksternposteringStateArray *>(first.ResultPointer());
        FRequest = PageRequest(kPage, cursor.value(0));
        call(FRequest, FArgs);
        if (static_cast<const kasseregistrering::EksternposteringStateArray *>(FArgs.ResultPointer())->size() != kPage)
            throw std::runtime_error("the page is short");
    }

    const boost::json::object &Request() const { return FRequest; }
    const TCallArgs &Args() const { return FArgs; }

private:
    boost::json::object FRequest;
    TCallArgs FArgs;
};

TPage &Page()
{
    static TPage page;
    return page;
}

void BM_PostingPageCall(benchmark::State &State)
{
    TDemoStandin &server = Server();
    const boost::json::object &request = Page().Request();
    for (auto _ : State) {
        TDispatcher::TResult result = server.Context().Dispatcher.Call(server.Context(), request, server.Session());
        benchmark::DoNotOptimize(result.Answer);
    }
    State.SetItemsProcessed(State.iterations() * kPage);
}
BENCHMARK(BM_PostingPageCall)->Unit(benchmark::kMicrosecond);

void BM_PostingPageAnswerText(benchmark::State &State)
{
    const TCallArgs &args = Page().Args();
    for (auto _ : State) {
        std::string text = TDispatcher::AnswerText(ListPosteringer(), args.Pointers(), args.ResultPointer());
        benchmark::DoNotOptimize(text);
    }
    State.SetItemsProcessed(State.iterations() * kPage);
}
BENCHMARK(BM_PostingPageAnswerText)->Unit(benchmark::kMicrosecond);

void BM_PostingPageAnswerAsValueTree(benchmark::State &State)
{
    const TCallArgs &args = Page().Args();
    for (auto _ : State) {
        boost::json::object answer;
        Wire::WriteAnswer(answer, ListPosteringer(), args.Pointers(), args.ResultPointer());
        std::string text = Wire::CompactText(answer);
        benchmark::DoNotOptimize(text);
    }
    State.SetItemsProcessed(State.iterations() * kPage);
}
BENCHMARK(BM_PostingPageAnswerAsValueTree)->Unit(benchmark::kMicrosecond);

} // namespace AnswerBench
