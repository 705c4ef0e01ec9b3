// The stand-in's side of "Indlæs data": a cash-book file of 200,000 lines from another system posted to
// Østergård through the dispatcher (unzipped, read with the demo filter, checked and stored in one
// transaction). Each round sends a file of its own and its postings are deleted again untimed.

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include <QDate>
#include <QTemporaryDir>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <zip.h>

#include "DemoStandin.h"
#include "StandinDatabase.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_s.h"
#include "interfaces/runtime/WireCodec.h"
#include "platform/Kalender.h"

namespace TransferBench {

constexpr int kOestergaard = 5001;
constexpr int kFoersteBilag = 1000000;

// The file's outside accounts 2000 (feed) and 6000 (bank) are Østergård's 2010-00 and 6010-00.
void SeedRelationer(sqlite3 *Db)
{
    for (const auto &[ekstern, konto, sekvens] : {std::tuple{2000, 201000, 1}, std::tuple{6000, 601000, 2}}) {
        TSqlStatement(Db,
            "INSERT INTO bankdata_kontorelation (system_nummer, ekstern_konto, ekstern_tekst, konto, sekvens, "
            "ajour_dato, ajour_ini) VALUES (?1, ?2, 'Ekstern', ?3, ?4, 20260101, 'DEMO')")
            .Bind(1, kOestergaard)
            .Bind(2, ekstern)
            .Bind(3, konto)
            .Bind(4, sekvens)
            .Run();
    }
}

TDemoStandin &Server()
{
    static TDemoStandin server(&SeedRelationer);
    return server;
}

// Lines lines dated through the current year's open months (the demo's books are checked up to May), the
// vouchers numbered from FoersteBilag.
QByteArray Fil(int Linier, int FoersteBilag)
{
    const int aar = Kalender::IDag().year();
    QByteArray fil("SYSTEMNUMMER=05001;EKSTERN OMS\xC6TNING\r\nDato;Bilag;Konto;Tekst;Bel\xF8"
                   "b\r\n");
    fil.reserve(qsizetype(Linier) * 40);
    for (int i = 0; i < Linier; ++i) {
        const QDate dato(aar, 6 + i % 7, 1 + i % 28);
        fil += dato.toString(QStringLiteral("dd-MM-yyyy")).toLatin1() + ';' + QByteArray::number(FoersteBilag + i)
            + (i % 2 == 0 ? ";2000;Foder;-1.250,50\r\n" : ";6000;Bank;300,00\r\n");
    }
    return fil;
}

QByteArray Zip(const QByteArray &Indhold)
{
    QTemporaryDir mappe;
    const QByteArray sti = QFile::encodeName(mappe.filePath(QStringLiteral("a.zip")));
    int kode = 0;
    zip_t *arkiv = zip_open(sti.constData(), ZIP_CREATE | ZIP_TRUNCATE, &kode);
    zip_source_t *kilde
        = arkiv ? zip_source_buffer(arkiv, Indhold.constData(), zip_uint64_t(Indhold.size()), 0) : nullptr;
    if (!kilde || zip_file_add(arkiv, "q27tmpzip.bin", kilde, ZIP_FL_ENC_RAW) < 0 || zip_close(arkiv) != 0)
        throw std::runtime_error("the archive cannot be written");
    QFile fil(QFile::decodeName(sti));
    if (!fil.open(QIODevice::ReadOnly))
        throw std::runtime_error("the archive cannot be read");
    return fil.readAll();
}

boost::json::object Request(const QByteArray &Arkiv)
{
    const TWireOperation &op
        = *Wire::FindOperation(bankdata::BankdataFacade::WireInterface, "overfoerIndlaesDataZipped");
    boost::json::object request;
    request["facadeClassName"] = std::string(bankdata::BankdataFacade::WireInterface.Name);
    request["methodName"] = "overfoerIndlaesDataZipped";
    auto fil = std::make_shared<bankdata::TZippedFileByteArrayState>();
    fil->setId(QStringLiteral("[NEW]1"));
    fil->setZippedFileByteArray(Arkiv);
    TCallArgs args(op);
    *static_cast<bankdata::ZippedFileByteArrayState *>(args.Pointers()[0]) = fil;
    *static_cast<int *>(args.Pointers()[1]) = kOestergaard;
    Wire::WriteArgs(request, op, args.Pointers());
    return request;
}

void BM_TransferCashFile(benchmark::State &State)
{
    TDemoStandin &server = Server();
    const int linier = int(State.range(0));
    int runde = 0;
    for (auto _ : State) {
        State.PauseTiming();
        const boost::json::object request = Request(Zip(Fil(linier, kFoersteBilag + runde++ * linier)));
        State.ResumeTiming();
        const TDispatcher::TResult result
            = server.Context().Dispatcher.Call(server.Context(), request, server.Session());
        State.PauseTiming();
        if (!result.Outcome.startsWith(QLatin1String("ok")))
            throw std::runtime_error(("the transfer failed: " + result.Outcome).toStdString());
        server.Db().Transaction([](sqlite3 *Db) {
            TSqlStatement(Db, "DELETE FROM eksternpostering WHERE system_nummer = ?1 AND bilag >= ?2")
                .Bind(1, kOestergaard)
                .Bind(2, kFoersteBilag)
                .Run();
        });
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * linier);
}
// The file's lines: the sanitizer build's single run goes through the same transfer with a short file.
void Linier(benchmark::internal::Benchmark *B)
{
    B->Arg(std::getenv("Q27_BENCH_ONCE") ? 2000 : 200000);
}
BENCHMARK(BM_TransferCashFile)->Apply(Linier)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace TransferBench
