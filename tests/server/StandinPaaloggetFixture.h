#pragma once

// Declares TPaalogning and StandinPaaloggetTest: a stand-in fixture logged on as the log-on dialog leaves
// the client, by default the demo consultant DEMO of district 4 with Østergård (property 10001) open. A
// screen test derives from it and keeps only its own steps; the registry, the system object and the
// windows are put back as StandinTest found them. Where a fixture says so (VentSomProgrammet), the server
// calls of the GUI thread wait as they do in the program: on the event loop, behind the program's wait
// display, so that what the loop delivers meanwhile (posted loads, deferred requests, a form's completed
// loading) comes when it comes for the user.

#include <optional>
#include <utility>

#include <QString>
#include <QStringList>

#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/ServerWaitDisplay.h"
#include "server/StandinFixture.h"

namespace StandinTest {

// Who logs on, and what of the log-on dialog's work the system object gets.
struct TPaalogning
{
    QString Bruger = QStringLiteral("DEMO");
    QString Kode = QStringLiteral("demo");
    // The client's user type, with the district 4 as the current one; none leaves both unset.
    std::optional<int> Brugertype = 10;
    // The property of district 4 that is opened (and locked); 0 for none.
    int Ejendom = 10001;
    // The user's own settings are read under his name.
    bool BrugerNavn = false;
    // Logged on as after the dialog: error texts are read in the user's session, not in a service session.
    bool LoggetPaa = true;
};

class StandinPaaloggetTest : public StandinTest
{
protected:
    static constexpr int kDemoKreds = 4;

    void SetUp() override
    {
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        if (VentSomProgrammet())
            FVentevisning.emplace();
        LogInd(Paalogning());
    }

    void TearDown() override
    {
        if (std::exchange(FRapporterer, false))
            TJson_Controller::SetErrorReportSender(nullptr);
        FVentevisning.reset();
        StandinTest::TearDown();
    }

    // The transport's failure reports go to the stand-in (klient_fejl), as they do in the program once the
    // log-on dialog has set up the transport, until the test ends.
    void RapporterTilStandin()
    {
        TJson_Controller::SetErrorReportSender(
            [](const QString &Rapport) { SystemKlasse()->stamoplysningerFacade()->logMirtaKlientFejl(Rapport); });
        FRapporterer = true;
    }

    // The stand-in ends after storing a call (--end-after-store): the client's next reconnect starts it again
    // on its database with Args and logs on anew, as the user does from "Ingen forbindelse".
    void GenstartVedGenforbindelse(const QStringList &Args)
    {
        const int port = FServer->Port();
        FSystem->SetReconnectHandler([this, port, Args, genstartet = false](TSystemKlasse *System) mutable {
            // The stand-in may still be on its way out when the client finds its answer missing.
            if (!std::exchange(genstartet, true)) {
                EXPECT_EQ(FServer->Stop(), 3) << "the stand-in ended after storing";
                if (!FServer->Start(Args, port))
                    return false;
            }
            System->ClearFacades();
            LogOn(FUser, FPassword);
            return true;
        });
    }

    // The log-on of SetUp.
    virtual TPaalogning Paalogning() const { return {}; }
    // Whether the calls wait on the event loop as in the program (else each call returns before anything
    // else runs).
    virtual bool VentSomProgrammet() const { return false; }

    // Logs on anew; the property open until now is let go first.
    void LogInd(const TPaalogning &Paalogning)
    {
        if (FSystem->aktueltMedlem())
            FSystem->OpenMember(-1, -1, false);
        LogOn(Paalogning.Bruger, Paalogning.Kode);
        if (Paalogning.BrugerNavn)
            FSystem->SetUserName(Paalogning.Bruger);
        if (Paalogning.LoggetPaa)
            FSystem->SetLoggetPaa(true);
        if (Paalogning.Brugertype) {
            FSystem->SetaktuelBrugertype(*Paalogning.Brugertype);
            FSystem->SetAktuelKredsnr(kDemoKreds);
        }
        if (Paalogning.Ejendom > 0) {
            FSystem->OpenMember(kDemoKreds, Paalogning.Ejendom, false);
            ASSERT_NE(FSystem->aktueltMedlem(), nullptr) << "property " << Paalogning.Ejendom;
        }
    }

    void LogInd(const QString &Bruger, const QString &Kode, int Brugertype, int Ejendom)
    {
        LogInd(TPaalogning{Bruger, Kode, Brugertype, Ejendom});
    }

    // The task selection's period, the current year; with SidsteAar last year as the one before it.
    void VaelgOpgaveAar(bool SidsteAar = false)
    {
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
        if (SidsteAar) {
            FSystem->SetopgaveValgSidsteFradato(DemoDato(1, 101));
            FSystem->SetopgaveValgSidsteTildato(DemoDato(1, 1231));
        }
    }

private:
    std::optional<TServerWaitDisplay> FVentevisning;
    bool FRapporterer = false;
};

} // namespace StandinTest
