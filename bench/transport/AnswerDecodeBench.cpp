// The answer path: from the text of a 5 MB answer holding a list of 10,000 account-card lines to the value
// objects, as the transport checks it and reads it for the stub routine in one pass (from the parser's events,
// driven by the wire's tables), against the bare parse of the same text into a Boost.JSON document. The parse and the
// decoding of the parsed document are also measured alone.

#include <stdexcept>
#include <string>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/BareParse.h"
#include "interfaces/benchwire/dk_kov_q27_benchwire_i.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/main/Json_Controller.h"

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

} // namespace AnswerDecodeBench
