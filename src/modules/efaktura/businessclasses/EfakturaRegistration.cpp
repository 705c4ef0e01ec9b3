/*
 * Registers the efaktura class table and then the facade class, which goes in by a call of its
 * own, behind a flag that lets one run through.
 */
#include "modules/efaktura/businessclasses/EfakturaRegistration.h"

#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterEfakturaClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClientClasses(efaktura::ClientClasses, efaktura::ClientClassCount);
    RegisterClass(TEFakturaFacadeCO::StaticClass());
}
