#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"

#include "modules/bestillingsmodul/businessclasses/AarsopgoerelseSkatStateCO.h"
#include "modules/bestillingsmodul/businessclasses/AfsnitStateCO.h"
#include "modules/bestillingsmodul/businessclasses/AktuelleModtagerStateCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingOpsaetningStateCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsnummerMedUdgStateCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsnummerStateCO.h"
#include "modules/bestillingsmodul/businessclasses/KoerselsBestillingStateCO.h"
#include "modules/bestillingsmodul/businessclasses/KoerselsTypeStateCO.h"
#include "modules/bestillingsmodul/businessclasses/LandmandsUdskriftStateCO.h"
#include "modules/bestillingsmodul/businessclasses/NoteStateCO.h"
#include "modules/bestillingsmodul/businessclasses/OverfoertRegnskabStateCO.h"
#include "modules/bestillingsmodul/businessclasses/RegnskabStateCO.h"
#include "modules/bestillingsmodul/businessclasses/RegnskabSummerStateCO.h"
#include "modules/bestillingsmodul/businessclasses/SamlebestillingsnummerStateCO.h"
#include "modules/bestillingsmodul/businessclasses/SummerOverfoertRegnskabStateCO.h"
#include "modules/bestillingsmodul/businessclasses/TekstSumLinierStateCO.h"
#include "modules/bestillingsmodul/businessclasses/UdgaveLandKredsStateCO.h"
#include "modules/bestillingsmodul/businessclasses/UdgaveStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBestillingsmodulClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TTekstSumLinierStateCO>();
    RegisterStateClass<TBestillingOpsaetningStateCO>();
    RegisterStateClass<TOverfoertRegnskabStateCO>();
    RegisterStateClass<TAfsnitStateCO>();
    RegisterStateClass<TNoteStateCO>();
    RegisterStateClass<TRegnskabSummerStateCO>();
    RegisterStateClass<TSummerOverfoertRegnskabStateCO>();
    RegisterStateClass<TRegnskabStateCO>();
    RegisterStateClass<TAktuelleModtagerStateCO>();
    RegisterStateClass<TLandmandsUdskriftStateCO>();
    RegisterStateClass<TAarsopgoerelseSkatStateCO>();
    RegisterStateClass<TBestillingsnummerStateCO>();
    RegisterStateClass<TBestillingsnummerMedUdgStateCO>();
    RegisterStateClass<TUdgaveStateCO>();
    RegisterStateClass<TUdgaveLandKredsStateCO>();
    RegisterStateClass<TSamlebestillingsnummerStateCO>();
    RegisterStateClass<TKoerselsTypeStateCO>();
    RegisterStateClass<TKoerselsBestillingStateCO>();
    RegisterClass(TBestillingsModulFacadeCO::StaticClass());
}
