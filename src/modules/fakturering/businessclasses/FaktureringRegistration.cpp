#include "modules/fakturering/businessclasses/FaktureringRegistration.h"

#include "modules/fakturering/businessclasses/FakturaKundeCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeStateCO.h"
#include "modules/fakturering/businessclasses/FakturaVareCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/LogoStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterFaktureringClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TLogoStateCO>();
    RegisterStateClass<TFakturaSalgListeSoegeParamStateCO>();
    RegisterStateClass<TFakturaSalgListeStateCO>();
    RegisterStateClass<TKundeSoegeParamStateCO>();
    RegisterStateClass<TKundeStateCO>();
    RegisterStateClass<TVareStateCO>();
    // The import's file reader makes its lines by class name.
    RegisterClass(TFakturaKundeCO::StaticClass());
    RegisterClass(TFakturaVareCO::StaticClass());
    // The facade has no server class name: the server hands out none of its values as objects.
    RegisterClass(TFaktureringFacadeCO::StaticClass());
}
