// The transport's request path: from the compact text of a 1 MB request to the bytes of the HTTP body
// (Windows-1252, AES-256-CBC, Base64, line breaks removed), as Send makes them.

#include <chrono>
#include <vector>

#include <QString>

#include <openssl/evp.h>

#include <benchmark/benchmark.h>

#include "modules/main/Json_Controller.h"

namespace RequestBodyBench {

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

// AES-256-CBC alone over Length bytes in place, as the body's cipher step does it.
double BareAesSeconds(unsigned char *Buffer, int Length)
{
    static const unsigned char key[32] = {};
    static const unsigned char iv[16] = {};
    const auto start = std::chrono::steady_clock::now();
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int written = 0;
    int last = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);
    EVP_EncryptUpdate(ctx, Buffer, &written, Buffer, Length);
    EVP_EncryptFinal_ex(ctx, Buffer + written, &last);
    EVP_CIPHER_CTX_free(ctx);
    benchmark::DoNotOptimize(Buffer[0]);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration makes the body and then enciphers the same number of bytes with nothing else;
// "vs_bare_aes" is the bare cipher's time over the body's, so 1 would be a body made at the cipher's
// own speed.
void BM_RequestTextToHttpBody(benchmark::State &State)
{
    const QString text = RequestText(qsizetype(State.range(0)));
    TBodyController controller;
    std::vector<unsigned char> plain(size_t(text.size()) + 16, 'x');
    qsizetype bodySize = 0;
    double bodySeconds = 0;
    double aesSeconds = 0;
    for (auto _ : State) {
        const auto start = std::chrono::steady_clock::now();
        const QByteArray body = controller.RequestBody(text);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bodySize = body.size();
        benchmark::DoNotOptimize(body.constData());
        State.SetIterationTime(seconds);
        bodySeconds += seconds;
        aesSeconds += BareAesSeconds(plain.data(), int(text.size()));
    }
    State.SetBytesProcessed(qint64(State.iterations()) * text.size());
    State.counters["body_bytes"] = double(bodySize);
    State.counters["vs_bare_aes"] = bodySeconds > 0 ? aesSeconds / bodySeconds : 0;
}
BENCHMARK(BM_RequestTextToHttpBody)->Arg(1 << 20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace RequestBodyBench
