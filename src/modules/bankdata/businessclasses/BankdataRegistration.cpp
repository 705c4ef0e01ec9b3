/*
 * Registers the module's client classes and then its facade class, once per process: a static flag
 * makes every later call return at once.
 */
#include "modules/bankdata/businessclasses/BankdataRegistration.h"

#include "interfaces/bankdata/dk_kov_q27_bankdata_co.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBankdataClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(bankdata::ClientClasses, bankdata::ClientClassCount);
    RegisterClass(TBankdataFacadeCO::StaticClass());
}
