#pragma once

// The stand-in server of the statement-pictures benchmarks, with 100,000 generated cash-book postings of
// Østergård (property 10001, system number 5001), and a session of the demo consultant on it.

#include <QCoreApplication>

#include "../kasseregistrering/BenchStandin.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

namespace OpgoerelseBillederBench {

constexpr int kOestergaard = 5001;

// The server and a logged-on session, shared by the benchmarks of the program.
class TMiljoe
{
public:
    TMiljoe()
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
    TMiljoe(const TMiljoe &) = delete;
    TMiljoe &operator=(const TMiljoe &) = delete;

private:
    StandinBench::TStandin FServer;
    TSystemKlasse *FSystem = nullptr;
};

} // namespace OpgoerelseBillederBench
