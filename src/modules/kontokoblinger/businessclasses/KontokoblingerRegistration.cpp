/*
 * Makes the client classes of the account links and their facade known to the class registry; a
 * static flag makes repeated calls return without registering twice.
 */
#include "modules/kontokoblinger/businessclasses/KontokoblingerRegistration.h"

#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_co.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterKontokoblingerClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(kontokoblinger::ClientClasses, kontokoblinger::ClientClassCount);
    RegisterClass(TKontoKoblingerFacadeCO::StaticClass());
}
