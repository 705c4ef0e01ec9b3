/*
 * Makes the module's client objects known to the class registry, first the interface's table of
 * classes in one call, then those named one by one.
 */
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
// The module's other client objects.
#include "modules/kasseregistrering/businessclasses/BankdataImportLinieCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerSoegeParam.h"
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"

void RegisterKasseregistreringClasses()
{
    // The static flag lets any number of callers ask for the registration, and the first call does
    // the work. It is raised before the classes are registered, so a nested call during
    // registration returns at once as well.
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(kasseregistrering::ClientClasses, kasseregistrering::ClientClassCount);
    RegisterClass(TKasseregistreringFacadeCO::StaticClass());

    RegisterClass(TFindPosteringerSoegeParamCO::StaticClass());

    // The bank-data reader's lines and the link of a bank file to the cash book.
    RegisterClass(TBankdataImportLinieCO::StaticClass());
    RegisterClass(TBankdataKassepostCO::StaticClass());
    RegisterClass(TTilknytSammenhaengCO::StaticClass());
}
