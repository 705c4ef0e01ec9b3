/*
 * Registers the facade, the module's client classes and the posting defaults, and links an
 * account's "supplerendeTekst" to its text class, all once per process.
 */
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"

#include "interfaces/kontoplan/dk_kov_q27_kontoplan_co.h"
#include "kovtools/KOVAssociationBroker.h"
#include "modules/kontoplan/businessclasses/KontoForvalgCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterKontoplanClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registrations, so that a nested call made while they run returns at once.
    done = true;

    RegisterClass(TKontoplanFacadeCO::StaticClass());
    RegisterClientClasses(kontoplan::ClientClasses, kontoplan::ClientClassCount);
    AssociationBroker()->RegisterAssociation(TKontoStateCO::StaticClass(), QStringLiteral("supplerendeTekst"),
        TSupplerendeTeksterStateCO::StaticClass(), QString());
    RegisterStateClass<TKontoForvalgCO>();
}
