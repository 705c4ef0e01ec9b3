#include "modules/fakturering/businessclasses/FaktureringRegistration.h"

#include "modules/fakturering/businessclasses/FakturaSalgListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaSalgListeStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/LogoStateCO.h"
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
    // The facade has no server class name: the server hands out none of its values as objects.
    RegisterClass(TFaktureringFacadeCO::StaticClass());
}
