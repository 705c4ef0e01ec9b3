#include "modules/kontrol/businessclasses/KontrolRegistration.h"

#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterKontrolClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(kontrol::ClientClasses, kontrol::ClientClassCount);
    RegisterClass(TKontrolFacadeCO::StaticClass());
}
