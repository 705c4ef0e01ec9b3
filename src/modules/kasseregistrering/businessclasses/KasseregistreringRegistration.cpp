#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"

#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
// The module's other client objects.
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataImportLinieCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaStateCO.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerSoegeParam.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerStateCO.h"
#include "modules/kasseregistrering/businessclasses/FindSumStateCO.h"
#include "modules/kasseregistrering/businessclasses/KredsISOplysningStateCO.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"
#include "modules/kasseregistrering/businessclasses/PeriodeTilstandStateCO.h"
#include "modules/kasseregistrering/businessclasses/PrimoSaldoStateCO.h"
#include "modules/kasseregistrering/businessclasses/SumFelterNotaterStateCO.h"
#include "modules/kasseregistrering/businessclasses/SumFelterStateCO.h"
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"

void RegisterKasseregistreringClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TEksternposteringStateCO>();
    RegisterClass(TKasseregistreringFacadeCO::StaticClass());

    RegisterStateClass<TPeriodeTilstandStateCO>();
    RegisterStateClass<TListEksternposteringSoegeParamStateCO>();
    RegisterStateClass<TFindPosteringerStateCO>();
    RegisterStateClass<TFindSumStateCO>();
    RegisterClass(TFindPosteringerSoegeParamCO::StaticClass());
    RegisterStateClass<TAfstemningsLinieStateCO>();
    RegisterStateClass<TTjekOgLaasAfstemPeriodeStateCO>();
    RegisterStateClass<TSumFelterStateCO>();
    RegisterStateClass<TSumFelterNotaterStateCO>();
    RegisterStateClass<TControlFakturaDetailStateCO>();
    RegisterStateClass<TControlFakturaStateCO>();
    RegisterStateClass<TKredsISOplysningStateCO>();
    RegisterStateClass<TPrimoSaldoStateCO>();

    // The bank-data reader's lines and the link of a bank file to the cash book.
    RegisterClass(TBankdataImportLinieCO::StaticClass());
    RegisterClass(TBankdataKassepostCO::StaticClass());
    RegisterClass(TTilknytSammenhaengCO::StaticClass());
}
