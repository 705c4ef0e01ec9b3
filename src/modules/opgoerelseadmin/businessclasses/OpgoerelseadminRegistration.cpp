/*
 * Registers the facade class, the module's table of client classes and, for the three kinds of
 * range that have a condition, the association leading from the range to it. A static flag lets
 * only the first call do the work.
 */
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseadminRegistration.h"

#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "kovtools/KOVAssociationBroker.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelseadmin/businessclasses/BetingelseStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/KontrolStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpsamlingsnummerStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/ReferencenummerStateCO.h"

void RegisterOpgoerelseadminClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registrations start, so that a further call made while they run returns at
    // once.
    done = true;

    // The facade is registered by itself, apart from the table passed in the next line; the
    // associations follow once both are in.
    RegisterClass(TOpgoerelseAdminFacadeCO::StaticClass());
    RegisterClientClasses(opgoerelseadmin::ClientClasses, opgoerelseadmin::ClientClassCount);
    // A range's "betingelse" is the condition its "betingelseid" names.
    for (const TKOVClass *raekke : {TReferencenummerStateCO::StaticClass(), TKontrolStateCO::StaticClass(),
             TOpsamlingsnummerStateCO::StaticClass()})
        AssociationBroker()->RegisterAssociation(
            raekke, QStringLiteral("betingelse"), TBetingelseStateCO::StaticClass(), QString());
}
