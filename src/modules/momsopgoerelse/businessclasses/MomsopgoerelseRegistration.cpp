#include "modules/momsopgoerelse/businessclasses/MomsopgoerelseRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/momsopgoerelse/businessclasses/MomsKvitteringStateCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTekstStateCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTerminerStateCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarLinieStateCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"

void RegisterMomsopgoerelseClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TMomsTekstStateCO>();
    RegisterStateClass<TMomsTerminerStateCO>();
    RegisterStateClass<TMomsKvitteringStateCO>();
    RegisterStateClass<TMomsTilsvarLinieStateCO>();
    RegisterStateClass<TMomsTilsvarStateCO>();
    RegisterClass(TMomsOpgoerelseFacadeCO::StaticClass());
}
