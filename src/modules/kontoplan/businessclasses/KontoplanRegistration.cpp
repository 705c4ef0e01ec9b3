#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"

#include "kovtools/KOVAssociationBroker.h"
#include "modules/kontoplan/businessclasses/KontoForvalgCO.h"
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/ListKontiSoegeParamStateCO.h"
#include "modules/kontoplan/businessclasses/ListKontoOverskrifterParamStateCO.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterKontoplanClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClass(TKontoplanFacadeCO::StaticClass());
    RegisterStateClass<TKontoStateCO>();
    AssociationBroker()->RegisterAssociation(TKontoStateCO::StaticClass(), QStringLiteral("supplerendeTekst"),
        TSupplerendeTeksterStateCO::StaticClass(), QString());
    RegisterStateClass<TListKontiSoegeParamStateCO>();
    RegisterStateClass<TSupplerendeTeksterStateCO>();
    RegisterStateClass<TKontoForvalgCO>();
    RegisterStateClass<TKontoOverskriftStateCO>();
    RegisterStateClass<TListKontoOverskrifterParamStateCO>();
}
