/*
 * Registers the client classes of the VAT module and its facade class; a static flag makes every
 * call after the first return without doing anything.
 */
#include "modules/momsopgoerelse/businessclasses/MomsopgoerelseRegistration.h"

#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"

void RegisterMomsopgoerelseClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(momsopgoerelse::ClientClasses, momsopgoerelse::ClientClassCount);
    RegisterClass(TMomsOpgoerelseFacadeCO::StaticClass());
}
