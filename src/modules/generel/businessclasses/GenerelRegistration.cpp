/*
 * Passes the table of client classes to RegisterClientClasses on the first call only; later calls
 * return at once.
 */
#include "modules/generel/businessclasses/GenerelRegistration.h"

#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterGenerelClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(generel::ClientClasses, generel::ClientClassCount);
}
