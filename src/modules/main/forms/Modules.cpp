#include "modules/main/forms/Modules.h"

#include "controls/Q27Form.h"
#include "modules/arkiv/businessclasses/ArkivRegistration.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/bemerkninger/businessclasses/BemerkningerRegistration.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2Registration.h"
#include "modules/bestillingsmodul/forms/BestillingsmodulModule.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/hovedmodul/forms/HovedmodulModule.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingerRegistration.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplan/forms/KontoplanModule.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeRegistration.h"
#include "modules/kontrol/businessclasses/KontrolRegistration.h"
#include "modules/kurser/businessclasses/KurserRegistration.h"
#include "modules/main/forms/FOpgavevalg.h"
#include "modules/main/forms/MainModule.h"
#include "modules/momsopgoerelse/businessclasses/MomsopgoerelseRegistration.h"
#include "modules/notater/businessclasses/NotaterRegistration.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseadminRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeRegistration.h"
#include "modules/sikkerhed/forms/SikkerhedModule.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"
#include "modules/userassistance/businessclasses/UserassistanceRegistration.h"

void RegisterModules()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterHovedmodulModule();
    RegisterGenerelClasses();
    RegisterSikkerhedModule();
    RegisterOpsaetningClasses();
    RegisterKontoplanClasses();
    RegisterKontoplanOvrigeClasses();
    RegisterUserassistanceClasses();
    RegisterOpgoerelseModule();
    RegisterOpgoerelseadminClasses();
    RegisterOpgoerelsebillederClasses();
    RegisterNotaterClasses();
    RegisterSupplerendeoplysningerClasses();
    RegisterPosteringerClasses();
    RegisterBemerkningerClasses();
    RegisterBemerkninger2Classes();
    RegisterKontrolClasses();
    RegisterBudgetClasses();
    RegisterBestillingsmodulModule();
    RegisterFaktureringModule();
    RegisterKasseregistreringModule();
    RegisterKontokoblingerModule();
    RegisterBankdataModule();
    RegisterKontoplanModule();
    RegisterKontokoblingerClasses();
    RegisterArkivClasses();
    RegisterDataoverforselModule();
    RegisterBankdataClasses();
    RegisterPrisgruppeClasses();
    RegisterMomsopgoerelseClasses();
    RegisterKurserClasses();
    RegisterMainModule();
    // The task selection is the main window's start module.
    RegistrerOpgavevalg();
    // Every screen has registered its access levels by now; a form class without one is open to every
    // user type, which debug builds point out.
    AdvarOmFormKlasserUdenAdgang();
}
