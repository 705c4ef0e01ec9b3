/*
 * Registers the client classes of the statement pictures and their facade once per run; the flag
 * is set before registering, so a further call returns without registering again.
 */
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

void RegisterOpgoerelsebillederClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(opgoerelsebilleder::ClientClasses, opgoerelsebilleder::ClientClassCount);
    RegisterClass(TOpgoerelseBillederFacadeCO::StaticClass());
}
