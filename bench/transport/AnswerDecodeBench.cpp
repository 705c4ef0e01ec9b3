// The answer path: from the text of a 5 MB answer holding a list of 10,000 account-card lines to the value
// objects, as the transport checks it and reads it for the stub routine in one pass (from the parser's events,
// driven by the wire's tables), against the bare parse of the same text into a Boost.JSON document. The parse and the
// decoding of the parsed document are also measured alone.

#include <chrono>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "interfaces/benchwire/dk_kov_q27_benchwire_i.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/main/Json_Controller.h"

#if defined(Q27_BENCH_SIMDJSON)
#define Q27_ON_DEMAND_VISIT OnDemandAsBuilt
#include "OnDemandVisit.h"
#undef Q27_ON_DEMAND_VISIT

namespace OnDemandHaswell {
bool VisitText(const simdjson::padded_string &Text, std::size_t &Sink);
}
#endif

namespace AnswerDecodeBench {

using benchwire::BenchFacade;
using benchwire::KontokortLinieStateArray;

const TWireOperation &ListOperation()
{
    return BenchFacade::WireOperations[0];
}

// The answer as the server writes it: [null, [line, ...]] in "returnValue" and an empty error list.
std::string AnswerText(int Count)
{
    KontokortLinieStateArray lines;
    lines.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        auto l = std::make_shared<benchwire::TKontokortLinieState>();
        l->setId(QStringLiteral("P90210-%1").arg(i));
        l->setDato(20240101 + i % 28);
        l->setBilag(i / 3);
        l->setTekst(QStringLiteral("Køb af foder hos Ærø Grovvare A/S, følgeseddel %1, levering uge %2")
                        .arg(i * 7)
                        .arg(i % 52 + 1));
        l->setDebet((i % 100000) * 1.25);
        l->setKredit(0);
        l->setSaldo(i * 3.75);
        l->setModkonto(1000 + i % 8000);
        l->setKodeMoms(1);
        l->setMomsBeloeb(i * 0.3125);
        l->setKvantum(-1e125);
        l->setKodeSted(-2147483647);
        l->setKodeProduktionsgren(i % 40);
        l->setKodeVirkprivat(u'V');
        l->setKodePerson(u' ');
        l->setAjourfoertInitialer(QStringLiteral("KOV"));
        l->setTekstFraKontoplan(i % 3 == 0);
        l->setLinieType(benchwire::LinieType::POSTERING);
        l->setUrl(QStringLiteral("https://arkiv.example.invalid/bilag/90210/%1/original.pdf").arg(i));
        l->setMarkeringer({1, i % 7, 3});
        lines.push_back(std::move(l));
    }
    int systemNummer = 90210;
    generel::InvalidStateStates fejl;
    void *const args[] = {&systemNummer, &fejl};
    boost::json::object answer;
    Wire::WriteAnswer(answer, ListOperation(), args, &lines);
    return Wire::CompactText(answer);
}

Wire::TJsonDocument Parse(const std::string &Text)
{
    boost::system::error_code error;
    Wire::TJsonDocument answer = Wire::ParseJson(Text, error);
    if (error || !answer.Value().is_object())
        throw std::runtime_error("the answer text is no JSON object");
    return answer;
}

const std::string &Answer()
{
    static const std::string text = AnswerText(10000);
    return text;
}

void Read(const boost::json::object &Object, KontokortLinieStateArray &Result)
{
    int systemNummer = 90210;
    generel::InvalidStateStates fejl;
    void *const args[] = {&systemNummer, &fejl};
    Wire::ReadAnswer(Object, ListOperation(), args, &Result);
}

void BM_AnswerTextToValueObjects(benchmark::State &State)
{
    const std::string &text = Answer();
    const QByteArray body = QByteArray::fromStdString(text);
    {
        KontokortLinieStateArray result;
        int systemNummer = 90210;
        generel::InvalidStateStates fejl;
        void *const args[] = {&systemNummer, &fejl};
        if (!Wire::ReadAnswerText(text, ListOperation(), args, &result))
            State.SkipWithError("the answer cannot be read from its text");
    }
    BenchMeasure::CompareWithBareParse(State, text, [&] {
        // As the stub routine reads an answer: checked and read in one pass.
        const Wire::TJsonDocument answer = [&] {
            const TJson_Controller::TExpectedAnswer expected(ListOperation());
            return TJson_Controller::ParseAnswer(body);
        }();
        KontokortLinieStateArray result;
        int systemNummer = 90210;
        generel::InvalidStateStates fejl;
        void *const args[] = {&systemNummer, &fejl};
        Wire::ReadAnswer(answer, ListOperation(), args, &result);
        if (result.size() != 10000)
            State.SkipWithError("the answer was not read whole");
        benchmark::DoNotOptimize(result.constData());
    });
    State.SetBytesProcessed(qint64(State.iterations()) * qint64(text.size()));
    State.counters["answer_bytes"] = double(text.size());
}
BENCHMARK(BM_AnswerTextToValueObjects)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same answer through the parsed document, as the transport read every answer before: the figure the
// path from the parser's events is to improve on.
void BM_AnswerTextToValueObjectsThroughDocument(benchmark::State &State)
{
    const std::string &text = Answer();
    BenchMeasure::CompareWithBareParse(State, text, [&] {
        const Wire::TJsonDocument answer = Parse(text);
        KontokortLinieStateArray result;
        Read(answer.Object(), result);
        benchmark::DoNotOptimize(result.constData());
    });
}
BENCHMARK(BM_AnswerTextToValueObjectsThroughDocument)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AnswerParseOnly(benchmark::State &State)
{
    const std::string &text = Answer();
    for (auto _ : State)
        BenchMeasure::BareParse(text);
    State.SetBytesProcessed(qint64(State.iterations()) * qint64(text.size()));
}
BENCHMARK(BM_AnswerParseOnly)->Unit(benchmark::kMillisecond);

void BM_AnswerDecodeOnly(benchmark::State &State)
{
    const std::string &text = Answer();
    const Wire::TJsonDocument answer = Parse(text);
    for (auto _ : State) {
        KontokortLinieStateArray result;
        Read(answer.Object(), result);
        benchmark::DoNotOptimize(result.constData());
    }
    State.SetBytesProcessed(qint64(State.iterations()) * qint64(text.size()));
}
BENCHMARK(BM_AnswerDecodeOnly)->Unit(benchmark::kMillisecond);

#if defined(Q27_BENCH_SIMDJSON)

// The fastest parse of the same text: simdjson's document, its parser kept from round to round as it is meant
// to be used, over a copy of the text with the padding it reads past the end.
class TSimdjsonDom
{
public:
    explicit TSimdjsonDom(const std::string &Text)
        : FText(Text)
    { }

    void Parse()
    {
        simdjson::dom::element root;
        if (FParser.parse(FText).get(root) != simdjson::SUCCESS)
            throw std::runtime_error("simdjson cannot parse the answer");
        benchmark::DoNotOptimize(&root);
    }

private:
    simdjson::padded_string FText;
    simdjson::dom::parser FParser;
};

// A text of Count lines, made once per size.
const std::string &AnswerOf(int Count)
{
    static std::map<int, std::string> texts;
    auto it = texts.find(Count);
    if (it == texts.end())
        it = texts.emplace(Count, Count == 10000 ? Answer() : AnswerText(Count)).first;
    return it->second;
}

// The answer path as the stub routine takes it, beside simdjson's document of the same text in the same
// round: "vs_simdjson_dom" is the document's time over the path's.
void BM_AnswerBesideSimdjsonDom(benchmark::State &State)
{
    const int count = int(State.range(0));
    const std::string &text = AnswerOf(count);
    const QByteArray body = QByteArray::fromStdString(text);
    TSimdjsonDom dom(text);
    double anchor = 0;
    double path = 0;
    for (auto _ : State) {
        const double t0 = BenchMeasure::ThreadSeconds();
        dom.Parse();
        const double t1 = BenchMeasure::ThreadSeconds();
        {
            const TJson_Controller::TExpectedAnswer expected(ListOperation());
            const Wire::TJsonDocument answer = TJson_Controller::ParseAnswer(body);
            KontokortLinieStateArray result;
            int systemNummer = 90210;
            generel::InvalidStateStates fejl;
            void *const args[] = {&systemNummer, &fejl};
            Wire::ReadAnswer(answer, ListOperation(), args, &result);
            if (result.size() != count)
                State.SkipWithError("the answer was not read whole");
            benchmark::DoNotOptimize(result.constData());
        }
        const double t2 = BenchMeasure::ThreadSeconds();
        anchor += t1 - t0;
        path += t2 - t1;
        State.SetIterationTime(t2 - t1);
    }
    const double rounds = double(State.iterations());
    State.counters["simdjson_dom_ms"] = anchor * 1000 / rounds;
    State.counters["path_ms"] = path * 1000 / rounds;
    State.counters["vs_simdjson_dom"] = path > 0 ? anchor / path : 0;
    State.counters["answer_bytes"] = double(text.size());
}
BENCHMARK(BM_AnswerBesideSimdjsonDom)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The 5 MB and the 50 MB answer. The sanitizer build runs each benchmark once for its undefined behaviour,
// which the 5 MB answer shows as well: there the large one is left to the measured runs.
void Svarstoerrelser(benchmark::internal::Benchmark *B)
{
    B->Arg(10000);
    if (!std::getenv("Q27_BENCH_ONCE"))
        B->Arg(100000);
}

// The same for a text that comes in pieces of 512 KB, as the transport reads a large answer while it arrives.
// The reader works on more than one thread, so both are timed by the wall clock.
void BM_AnswerInPiecesBesideSimdjsonDom(benchmark::State &State)
{
    const int count = int(State.range(0));
    const std::string &text = AnswerOf(count);
    TSimdjsonDom dom(text);
    double anchor = 0;
    double path = 0;
    for (auto _ : State) {
        const auto t0 = std::chrono::steady_clock::now();
        dom.Parse();
        const auto t1 = std::chrono::steady_clock::now();
        {
            Wire::TAnswerReader reader(&ListOperation());
            reader.Reserve(text.size());
            constexpr std::size_t kPiece = 512 * 1024;
            for (std::size_t at = 0; at < text.size(); at += kPiece)
                reader.Append(text.data() + at, std::min(kPiece, text.size() - at));
            boost::system::error_code error;
            const Wire::TJsonDocument answer = reader.Finish(error);
            KontokortLinieStateArray result;
            int systemNummer = 90210;
            generel::InvalidStateStates fejl;
            void *const args[] = {&systemNummer, &fejl};
            Wire::ReadAnswer(answer, ListOperation(), args, &result);
            if (error || result.size() != count)
                State.SkipWithError("the answer was not read whole");
            benchmark::DoNotOptimize(result.constData());
        }
        const auto t2 = std::chrono::steady_clock::now();
        anchor += std::chrono::duration<double>(t1 - t0).count();
        path += std::chrono::duration<double>(t2 - t1).count();
        State.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double rounds = double(State.iterations());
    State.counters["simdjson_dom_ms"] = anchor * 1000 / rounds;
    State.counters["path_ms"] = path * 1000 / rounds;
    State.counters["vs_simdjson_dom"] = path > 0 ? anchor / path : 0;
    State.counters["answer_bytes"] = double(text.size());
}
BENCHMARK(BM_AnswerInPiecesBesideSimdjsonDom)->Apply(Svarstoerrelser)->UseManualTime()->Unit(benchmark::kMillisecond);

// The parser's events dropped: what Boost.JSON's event parser costs the path by itself.
struct TNullHandler
{
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);
    using error_code = boost::system::error_code;
    using string_view = boost::json::string_view;
    std::size_t Sink = 0;
    bool on_document_begin(error_code &) { return true; }
    bool on_document_end(error_code &) { return true; }
    bool on_object_begin(error_code &) { return true; }
    bool on_object_end(std::size_t, error_code &) { return true; }
    bool on_array_begin(error_code &) { return true; }
    bool on_array_end(std::size_t, error_code &) { return true; }
    bool on_key_part(string_view, std::size_t, error_code &) { return true; }
    bool on_key(string_view S, std::size_t, error_code &) { return (Sink += S.size(), true); }
    bool on_string_part(string_view, std::size_t, error_code &) { return true; }
    bool on_string(string_view S, std::size_t, error_code &) { return (Sink += S.size(), true); }
    bool on_number_part(string_view, error_code &) { return true; }
    bool on_int64(std::int64_t I, string_view, error_code &) { return (Sink += std::size_t(I & 1), true); }
    bool on_uint64(std::uint64_t U, string_view, error_code &) { return (Sink += std::size_t(U & 1), true); }
    bool on_double(double D, string_view, error_code &) { return (Sink += std::size_t(D != 0), true); }
    bool on_bool(bool B, error_code &) { return (Sink += B, true); }
    bool on_null(error_code &) { return (Sink += 1, true); }
    bool on_comment_part(string_view, error_code &) { return true; }
    bool on_comment(string_view, error_code &) { return true; }
};

// Whether a codec on simdjson's On-Demand reader could reach the document: in one round the document, the
// path, Boost.JSON's event parser with its events dropped, and a visit of every value of an On-Demand
// document, as this build compiles the reader and as one for AVX2 alone would. The path less the dropped
// events is the codec's own work (the value objects, their texts and numbers), which a codec on any reader
// keeps; with a visit added it is the best such a codec could do.
void BM_AnswerOnDemandBound(benchmark::State &State)
{
    const int count = int(State.range(0));
    const std::string &text = AnswerOf(count);
    const QByteArray body = QByteArray::fromStdString(text);
    TSimdjsonDom dom(text);
    const simdjson::padded_string padded(text);
    simdjson::ondemand::parser onDemand;
    const bool haswell = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2");
    double anchor = 0, path = 0, events = 0, visit = 0, avx2Visit = 0;
    for (auto _ : State) {
        const double t0 = BenchMeasure::ThreadSeconds();
        dom.Parse();
        const double t1 = BenchMeasure::ThreadSeconds();
        {
            const TJson_Controller::TExpectedAnswer expected(ListOperation());
            const Wire::TJsonDocument answer = TJson_Controller::ParseAnswer(body);
            KontokortLinieStateArray result;
            int systemNummer = 90210;
            generel::InvalidStateStates fejl;
            void *const args[] = {&systemNummer, &fejl};
            Wire::ReadAnswer(answer, ListOperation(), args, &result);
            benchmark::DoNotOptimize(result.constData());
        }
        const double t2 = BenchMeasure::ThreadSeconds();
        {
            boost::json::parse_options options;
            options.allow_invalid_utf8 = true;
            boost::json::basic_parser<TNullHandler> parser(options);
            boost::system::error_code error;
            parser.write_some(false, text.data(), text.size(), error);
            if (error)
                State.SkipWithError("Boost.JSON cannot parse the answer");
            benchmark::DoNotOptimize(parser.handler().Sink);
        }
        const double t3 = BenchMeasure::ThreadSeconds();
        std::size_t sink = 0;
        if (!OnDemandAsBuilt::VisitDocument(onDemand, padded, sink))
            State.SkipWithError("the On-Demand reader cannot read the answer");
        const double t4 = BenchMeasure::ThreadSeconds();
        if (haswell && !OnDemandHaswell::VisitText(padded, sink))
            State.SkipWithError("the On-Demand reader cannot read the answer");
        const double t5 = BenchMeasure::ThreadSeconds();
        benchmark::DoNotOptimize(sink);
        anchor += t1 - t0;
        path += t2 - t1;
        events += t3 - t2;
        visit += t4 - t3;
        avx2Visit += t5 - t4;
        State.SetIterationTime(t2 - t1);
    }
    const double rounds = double(State.iterations());
    const double codec = path - events;
    State.counters["simdjson_dom_ms"] = anchor * 1000 / rounds;
    State.counters["path_ms"] = path * 1000 / rounds;
    State.counters["boost_events_ms"] = events * 1000 / rounds;
    State.counters["codec_ms"] = codec * 1000 / rounds;
    State.counters["ondemand_visit_ms"] = visit * 1000 / rounds;
    State.counters["ondemand_bound_vs_dom"] = codec + visit > 0 ? anchor / (codec + visit) : 0;
    State.counters["ondemand_avx2_visit_ms"] = avx2Visit * 1000 / rounds;
    State.counters["ondemand_avx2_bound_vs_dom"] = codec + avx2Visit > 0 ? anchor / (codec + avx2Visit) : 0;
}
BENCHMARK(BM_AnswerOnDemandBound)->Apply(Svarstoerrelser)->UseManualTime()->Unit(benchmark::kMillisecond);

#endif

} // namespace AnswerDecodeBench
