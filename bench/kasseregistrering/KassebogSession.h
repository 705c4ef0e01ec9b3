#pragma once

// What the cash-book benchmarks' clients share: the cash book's classes and screens registered, and the
// consultant DEMO logged on at Østergård (10001) of district 4.

#include <QString>

#include "../common/BenchSession.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"

namespace StandinBench {

inline void LogKassebogenPaa(TSession &Session)
{
    RegisterGenerelClasses();
    RegisterHovedmodulClasses();
    RegisterKontoplanClasses();
    RegisterOpsaetningClasses();
    RegisterKasseregistreringModule();
    RegisterKontokoblingerModule();
    RegisterBankdataModule();
    Session.System().SetUserName(QStringLiteral("DEMO"));
    Session.System().SetLoggetPaa(true);
    Session.System().SetAktuelKredsnr(4);
    Session.System().SetaktueltMedlem(Session.System().stamoplysningerFacade()->hentStamoplysninger(4, 10001, false));
}

} // namespace StandinBench
