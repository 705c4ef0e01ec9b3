#include "modules/bankdata/businessclasses/BankdataRegistration.h"

#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/businessclasses/KontorelationStateCO.h"
#include "modules/bankdata/businessclasses/OpsaetIndlaesDataStateCO.h"
#include "modules/bankdata/businessclasses/ZippedFileByteArrayStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBankdataClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TImportFilterStateCO>();
    RegisterStateClass<TZippedFileByteArrayStateCO>();
    RegisterStateClass<TOpsaetIndlaesDataStateCO>();
    RegisterStateClass<TKontorelationStateCO>();
    RegisterStateClass<TBankdataSammenhaengStateCO>();
    RegisterStateClass<TBankdataTekstTilKontoStateCO>();
    RegisterClass(TBankdataFacadeCO::StaticClass());
}
