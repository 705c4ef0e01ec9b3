#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeRegistration.h"

#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/kontoplanovrige/businessclasses/ListProduktionsGreneSoegeParamStateCO.h"
#include "modules/kontoplanovrige/businessclasses/MomsSatsStateCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenOverskriftStateCO.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrenStateCO.h"
#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrensIntervalStateCO.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterKontoplanOvrigeClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TProduktionsgrenStateCO>();
    RegisterStateClass<TSamleProduktionsgrenStateCO>();
    RegisterStateClass<TProduktionsgrenOverskriftStateCO>();
    RegisterStateClass<TSamleProduktionsgrensIntervalStateCO>();
    RegisterStateClass<TBetalingsArtStateCO>();
    RegisterStateClass<TStederStateCO>();
    RegisterStateClass<TMomsSatsStateCO>();
    RegisterStateClass<TListProduktionsGreneSoegeParamStateCO>();
    RegisterClass(TKontoplanOvrigeFacadeCO::StaticClass());
}
