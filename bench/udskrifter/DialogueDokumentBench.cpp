// A document of the composition tool of 20 MB taken from its answer (hentDialogueUdskrift, the bytes as
// Base64) to its work file, as the document window opens it: the stub reads the answer into the document
// object, the controller writes its bytes to a new file in the tool's work folder. The transport is a canned
// one, so the figure holds no network or server time. Target: below 300 ms.

#include <memory>
#include <stdexcept>
#include <string>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <boost/json/object.hpp>

#include <benchmark/benchmark.h>

#include "../common/CannedAnswer.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_i.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

namespace DialogueDokumentBench {

// Bytes that do not repeat in a short period, as a packed document's do not.
QByteArray Dokument(qsizetype Stoerrelse)
{
    QByteArray bytes(Stoerrelse, Qt::Uninitialized);
    quint32 tal = 2463534242u;
    for (char &b : bytes) {
        tal ^= tal << 13;
        tal ^= tal >> 17;
        tal ^= tal << 5;
        b = char(tal);
    }
    return bytes;
}

std::string Svar(qsizetype Stoerrelse)
{
    const TWireOperation *op = Wire::FindOperation(udskrifter::UdskrifterFacade::WireInterface, "hentDialogueUdskrift");
    if (!op)
        throw std::logic_error("the printouts interface has no hentDialogueUdskrift");
    auto dokument = std::make_shared<udskrifter::TDialogueUdskriftState>();
    dokument->setId(QStringLiteral("4711"));
    dokument->setBstNr(700);
    dokument->setUdskriftsType(QStringLiteral("DLF"));
    dokument->setUdskrift_binaer(Dokument(Stoerrelse));
    QString id = dokument->id();
    QString fil = QStringLiteral("/tmp/LiveOutput.dlf");
    bool medIndhold = true;
    int nummer = 500;
    void *const args[] = {&id, &fil, &medIndhold, &nummer};
    udskrifter::DialogueUdskriftState svar = dokument;
    boost::json::object answer;
    Wire::WriteAnswer(answer, *op, args, &svar);
    return Wire::CompactText(answer);
}

void BM_DokumentTilArbejdsfil(benchmark::State &State)
{
    QTemporaryDir temp;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    RegisterUdskrifterClasses();
    TSystemKlasse *system = new TSystemKlasse;
    SetSystemKlasse(system);
    const std::string svar = Svar(qsizetype(State.range(0)) * 1024 * 1024);
    BenchMeasure::TCannedAnswer transport(svar);
    TJson_Controller::SetCurrent(&transport);

    for (auto _ : State) {
        QString fil;
        TDialogueUdskriftStateCO *udskrift
            = TUdskriftsController::SaveDialogueUdskriftToFile(QStringLiteral("4711"), nullptr, fil);
        if (!udskrift || fil.isEmpty())
            State.SkipWithError("no document written");
        State.PauseTiming();
        if (udskrift)
            TKOVForretningsKlasse::Free(udskrift);
        QFile::remove(fil);
        State.ResumeTiming();
    }
    State.counters["answer_MiB"] = double(svar.size()) / (1024.0 * 1024.0);

    TJson_Controller::SetCurrent(nullptr);
    SetSystemKlasse(nullptr);
    system->Free();
    qputenv("TMPDIR", tmpdir);
}
BENCHMARK(BM_DokumentTilArbejdsfil)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace DialogueDokumentBench
