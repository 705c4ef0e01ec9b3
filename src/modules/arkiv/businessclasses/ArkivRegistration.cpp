#include "modules/arkiv/businessclasses/ArkivRegistration.h"

#include "modules/arkiv/businessclasses/ArkivBilagSoegeParamStateCO.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/arkiv/businessclasses/ArkivFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterArkivClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TArkivBilagSoegeStateCO>();
    RegisterStateClass<TArkivBilagSoegeParamStateCO>();
    RegisterClass(TArkivFacadeCO::StaticClass());
}
