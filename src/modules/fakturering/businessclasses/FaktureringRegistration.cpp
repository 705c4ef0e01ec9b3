#include "modules/fakturering/businessclasses/FaktureringRegistration.h"

#include "interfaces/fakturering/dk_kov_q27_fakturering_co.h"
#include "modules/fakturering/businessclasses/FakturaKundeCO.h"
#include "modules/fakturering/businessclasses/FakturaVareCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterFaktureringClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(fakturering::ClientClasses, fakturering::ClientClassCount);
    // The import's file reader makes its lines by class name.
    RegisterClass(TFakturaKundeCO::StaticClass());
    RegisterClass(TFakturaVareCO::StaticClass());
    // The facade has no server class name: the server hands out none of its values as objects.
    RegisterClass(TFaktureringFacadeCO::StaticClass());
}
