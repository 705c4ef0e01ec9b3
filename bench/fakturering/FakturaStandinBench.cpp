// The stand-in's invoicing end to end, through the client's stub and transport to the server as its own
// process: the first page of the invoice list of a property with 10,000 posted invoices, and the posting
// of a form of 50 lines through the whole handshake (the question to start, the answer, the posting).

#include <memory>

#include <QCoreApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include "../kasseregistrering/BenchStandin.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_c.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "platform/Kalender.h"

namespace FakturaStandinBench {

constexpr int kOestergaard = 5001;
constexpr int kFakturaer = 10000;
constexpr int kSide = 85;
constexpr int kLinier = 50;

// The server with Østergård's demo invoicing and kFakturaer generated invoices, and DEMO's session.
class TMiljoe
{
public:
    TMiljoe()
        : FServer({QStringLiteral("--generate-invoices"), QStringLiteral("10001:%1").arg(kFakturaer)})
    {
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSystem->SetJsonUrl(FServer.Url());
        FSystem->SetJsonTimeout(30000);
        corbafw::TSessionBrokerStub().createSession(TSikkerhedFacadeCO::EnCryptString(QStringLiteral("DEMO")),
            TSikkerhedFacadeCO::EnCryptString(QStringLiteral("demo")));
    }

    ~TMiljoe()
    {
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    fakturering::TFaktureringFacadeStub Facade;

private:
    StandinBench::TStandin FServer;
    TSystemKlasse *FSystem = nullptr;
};

void BM_FakturalisteFoersteSide(benchmark::State &State)
{
    TMiljoe *miljoe = StandinBench::FaellesMiljoe<TMiljoe>(State);
    if (!miljoe)
        return;
    auto soeg = std::make_shared<fakturering::TFakturaListeSoegeParamState>();
    soeg->setSysNr(kOestergaard);
    soeg->setOffset(-1);
    soeg->setFremad(true);
    soeg->setAntal(kSide);
    for (auto _ : State) {
        const fakturering::FakturaListeStateArray side = miljoe->Facade.listFakturaListe(kOestergaard, soeg);
        if (side.size() != kSide)
            State.SkipWithError("the page is short");
    }
    State.SetItemsProcessed(State.iterations() * kSide);
}
BENCHMARK(BM_FakturalisteFoersteSide)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new form of kLinier lines to Søndergård, saved outside the measurement; the measurement is its
// handshake: the call that asks to start, and the call with the answer that posts it.
void BM_Bogfoer50Linier(benchmark::State &State)
{
    TMiljoe *miljoe = StandinBench::FaellesMiljoe<TMiljoe>(State);
    if (!miljoe)
        return;
    const int idag = Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt();
    for (auto _ : State) {
        State.PauseTiming();
        auto b = std::make_shared<fakturering::TBlanketState>();
        b->setId(QStringLiteral("[NEW]1"));
        b->setBlanketType(2);
        b->setFakturaDato(idag);
        b->setKundeNr(2);
        b->setKontoGrund(6210);
        b->setKontoSpec(2);
        b->setNavn(QStringLiteral("Søndergård"));
        generel::InvalidStateStates fejl;
        const fakturering::BlanketState gemt = miljoe->Facade.saveBlanket(kOestergaard, b, fejl);
        for (int i = 0; i < kLinier; ++i) {
            auto l = std::make_shared<fakturering::TBlanketLinieState>();
            l->setId(QStringLiteral("[NEW]%1").arg(i));
            l->setBlanketId(gemt->id());
            l->setVareNr(QStringLiteral("51"));
            l->setAntal(1 + i % 7);
            l->setSalgsPris(650);
            l->setMomsSats(25);
            l->setKodeAflusning(u' ');
            l->setLeveringsDato(idag);
            miljoe->Facade.saveBlanketLinie(kOestergaard, l, fejl);
        }
        State.ResumeTiming();
        auto kontrol = std::make_shared<fakturering::TBogfoerControlParamState>();
        kontrol->setId(QStringLiteral("[NEW]2"));
        kontrol->setAccStartBogfoer(-1);
        kontrol->setAccFakturaDato(-1);
        kontrol->setAccSamleFaktura(-1);
        kontrol->setAccAflusKodeKundePostering(-1);
        kontrol->setAccOphaevTjek(-1);
        kontrol->setAccOphaevTjekOpgave(-1);
        generel::InvalidStateStates afvist;
        generel::InvalidStateStates spoergsmaal;
        generel::InvalidStateStates oevrige;
        miljoe->Facade.bogfoer(kOestergaard, gemt->id(), kontrol, afvist, spoergsmaal, oevrige);
        kontrol->setAccStartBogfoer(100);
        miljoe->Facade.bogfoer(kOestergaard, gemt->id(), kontrol, afvist, spoergsmaal, oevrige);
        if (!fejl.isEmpty() || !afvist.isEmpty() || kontrol->AccStartBogfoer() == 1000)
            State.SkipWithError("the form was not posted");
    }
    State.SetItemsProcessed(State.iterations() * kLinier);
}
BENCHMARK(BM_Bogfoer50Linier)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace FakturaStandinBench
