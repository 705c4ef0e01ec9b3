/*
 * Registers the client class table and then the facade's own class; the flag is set beforehand, so
 * a registration that throws is not repeated.
 */
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"

#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"

void RegisterUdskrifterClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(udskrifter::ClientClasses, udskrifter::ClientClassCount);
    RegisterClass(TUdskrifterFacadeCO::StaticClass());
}
