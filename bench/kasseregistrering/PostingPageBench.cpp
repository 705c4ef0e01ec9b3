// One page of the cash book end to end: the request for the 85 postings after a cursor in the middle of a
// property's 100,000, through the client's transport to the stand-in server (its SQL and answer) and back
// into posting objects. The server runs as its own process, as it does for the client.

#include <memory>
#include <stdexcept>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

namespace {

constexpr int kPostings = 100000;
constexpr int kPage = 85;

// The stand-in with the demo data and kPostings generated postings of property 10001, on a free port.
class TStandin
{
public:
    TStandin()
    {
        if (!FFolder.isValid())
            throw std::runtime_error("no temporary folder");
        // Both sides read the same (empty) configuration: the built-in keys.
        const QString config = FFolder.filePath(QStringLiteral("q27.conf"));
        QFile(config).open(QIODevice::WriteOnly);
        qputenv("Q27_CONFIG", config.toLocal8Bit());
        FProcess.setStandardErrorFile(FFolder.filePath(QStringLiteral("stderr.txt")));
        FProcess.start(QStringLiteral(Q27_STANDIN_PATH),
            {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"),
                FFolder.filePath(QStringLiteral("standin.db")), QStringLiteral("--seed-demo"),
                QStringLiteral("--generate-postings"), QStringLiteral("10001:%1").arg(kPostings)});
        static const QRegularExpression listening(QStringLiteral("listening on (http://\\S+/clientapi)"));
        QElapsedTimer timer;
        timer.start();
        QByteArray output;
        while (timer.elapsed() < 60000) {
            FProcess.waitForReadyRead(100);
            output += FProcess.readAllStandardOutput();
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(output));
            if (match.hasMatch()) {
                FUrl = match.captured(1);
                return;
            }
            if (FProcess.state() == QProcess::NotRunning)
                break;
        }
        throw std::runtime_error("the stand-in server did not start");
    }

    ~TStandin()
    {
        FProcess.terminate();
        FProcess.waitForFinished(10000);
    }

    const QString &Url() const { return FUrl; }

private:
    QTemporaryDir FFolder;
    QProcess FProcess;
    QString FUrl;
};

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

} // namespace
