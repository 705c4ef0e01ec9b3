/*
 * Registers the client classes of the other-chart module and the facade's class, once per program
 * run; a repeated call returns at once.
 */
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeRegistration.h"

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterKontoplanOvrigeClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before registering, so a nested call would also return at once.
    done = true;

    RegisterClientClasses(kontoplanovrige::ClientClasses, kontoplanovrige::ClientClassCount);
    RegisterClass(TKontoplanOvrigeFacadeCO::StaticClass());
}
