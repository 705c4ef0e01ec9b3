/*
 * Registers the module's client classes, the facade and the row class, then the two associations
 * of the row class. It must run before the first TKontrolMemStateCO is created, because that
 * constructor looks to the associations by name.
 */
#include "modules/kontrol/businessclasses/KontrolRegistration.h"

#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "kovtools/KOVAssociationBroker.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolMemStateCO.h"
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterKontrolClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work starts, so a nested call returns at once; a run broken off by an
    // exception is not repeated either.
    done = true;

    RegisterClientClasses(kontrol::ClientClasses, kontrol::ClientClassCount);
    RegisterClass(TKontrolFacadeCO::StaticClass());
    RegisterClass(TKontrolMemStateCO::StaticClass());
    AssociationBroker()->RegisterAssociation(TKontrolMemStateCO::StaticClass(), QStringLiteral("kontroloplysning"),
        TKontrolOplysningStateCO::StaticClass(), QString());
    AssociationBroker()->RegisterAssociation(TKontrolMemStateCO::StaticClass(), QStringLiteral("kontroludfald"),
        TKontrolUdfaldStateCO::StaticClass(), QString());
}
