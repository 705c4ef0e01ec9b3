/*
 * Registers the classes of both data exports, with a static flag that makes later calls return at
 * once.
 */
#include "modules/udlaes/businessclasses/UdlaesRegistration.h"

#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/udlaes/businessclasses/UdlaesDebetKreditFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"

void RegisterUdlaesClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registrations, so that a call made from within one of them would return
    // instead of starting over.
    done = true;

    RegisterClientClasses(udlaes::ClientClasses, udlaes::ClientClassCount);
    RegisterClientClasses(udlaesdebetkredit::ClientClasses, udlaesdebetkredit::ClientClassCount, "udlaes");
    RegisterClass(TUdlaesFacadeCO::StaticClass());
    RegisterClass(TUdlaesDebetKreditFacadeCO::StaticClass());
}
