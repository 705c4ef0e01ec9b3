#include "modules/bankdata/businessclasses/BankdataRegistration.h"

#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBankdataClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TImportFilterStateCO>();
}
