// The transport's request path: from the compact text of a 1 MB request to the bytes of the HTTP body
// (Windows-1252, AES-256-CBC, Base64, line breaks removed), as Send makes them.

#include <QString>

#include <benchmark/benchmark.h>

#include "modules/main/Json_Controller.h"

namespace {

// The body as Send builds it, through the controller's own cipher.
class TBodyController : public TJson_Controller
{
public:
    using TJson_Controller::RequestBody;
};

// A request of about Size characters: a save of many small structures with Danish texts and numbers.
QString RequestText(qsizetype Size)
{
    QString text = QStringLiteral("{\"facadeClassName\":\"dk.kov.q27.kasseregistrering.KasseregistreringFacade\","
                                  "\"methodName\":\"gemPosteringer\","
                                  "\"args\":[[");
    int i = 0;
    while (text.size() < Size - 200) {
        if (i > 0)
            text += QLatin1Char(',');
        text += QStringLiteral("{\"id\":\"%1\",\"systemNummer\":90210,\"dato\":20240131,\"kontoGrundkonto\":%2,"
                               "\"tekstPostering\":\"Køb af foder, Ærø Grovvare – faktura %3\",\"belob\":%4.75,"
                               "\"kodeMoms\":1,\"tekstFraKontoplan\":false}")
                    .arg(i)
                    .arg(1000 + i % 8000)
                    .arg(i * 7)
                    .arg(i % 100000);
        ++i;
    }
    text += QStringLiteral("],{\"value\":null}]}");
    return text;
}

void BM_RequestTextToHttpBody(benchmark::State &State)
{
    const QString text = RequestText(qsizetype(State.range(0)));
    TBodyController controller;
    qsizetype bodySize = 0;
    for (auto _ : State) {
        const QByteArray body = controller.RequestBody(text);
        bodySize = body.size();
        benchmark::DoNotOptimize(body.constData());
    }
    State.SetBytesProcessed(qint64(State.iterations()) * text.size());
    State.counters["body_bytes"] = double(bodySize);
}
BENCHMARK(BM_RequestTextToHttpBody)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace
