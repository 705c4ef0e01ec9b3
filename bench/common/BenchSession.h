#pragma once

// A stand-in server and a session of the demo consultant on it, with the client's system object talking
// to it: what the benchmarks that go end to end through a facade share.

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include "../kasseregistrering/BenchStandin.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "platform/Kalender.h"

namespace StandinBench {

class TSession
{
public:
    // Ekstra: the server's arguments after the demo data (TStandin's).
    explicit TSession(const QStringList &Ekstra = GeneratedPostings())
        : FServer(Ekstra)
    {
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSystem->SetJsonUrl(FServer.Url());
        FSystem->SetJsonTimeout(30000);
        // A refused log-on leaves no system object behind: the destructor does not run for it.
        try {
            corbafw::TSessionBrokerStub().createSession(TSikkerhedFacadeCO::EnCryptString(QStringLiteral("DEMO")),
                TSikkerhedFacadeCO::EnCryptString(QStringLiteral("demo")));
        } catch (...) {
            Frigiv();
            throw;
        }
    }
    ~TSession() { Frigiv(); }
    TSession(const TSession &) = delete;
    TSession &operator=(const TSession &) = delete;

    TSystemKlasse &System() { return *FSystem; }
    // The client as after the demo consultant's log-on with Østergård (10001, district 4) chosen, working
    // in this year's task.
    void VaelgDemoEjendom()
    {
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(10);
        FSystem->SetAktuelKredsnr(4);
        FSystem->OpenMember(4, 10001, false);
        const int aar = Kalender::IDag().year();
        FSystem->SetopgaveValgFradato(aar * 10000 + 101);
        FSystem->SetopgaveValgTildato(aar * 10000 + 1231);
    }
    QString DatabasePath() const { return FServer.DatabasePath(); }
    QString LogPath() const { return FServer.LogPath(); }

private:
    void Frigiv()
    {
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    TStandin FServer;
    TSystemKlasse *FSystem = nullptr;
};

} // namespace StandinBench
