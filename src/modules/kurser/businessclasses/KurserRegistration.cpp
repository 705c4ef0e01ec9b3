/*
 * Registers the quote client classes and the securities-quote facade; a static flag makes later
 * calls return at once.
 */
#include "modules/kurser/businessclasses/KurserRegistration.h"

#include "interfaces/kurser/dk_kov_q27_kurser_co.h"
#include "modules/kurser/businessclasses/KursFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterKurserClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(kurser::ClientClasses, kurser::ClientClassCount);
    RegisterClass(TKursFacadeCO::StaticClass());
}
