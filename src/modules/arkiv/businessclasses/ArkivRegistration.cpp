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

    RegisterClass(TArkivBilagSoegeStateCO::StaticClass());
    TKOVCorbaObject::RegisterServerClass(TArkivBilagSoegeStateCO::StaticClass(), TArkivBilagSoegeStateCO::ServerName);
    RegisterClass(TArkivBilagSoegeParamStateCO::StaticClass());
    TKOVCorbaObject::RegisterServerClass(
        TArkivBilagSoegeParamStateCO::StaticClass(), TArkivBilagSoegeParamStateCO::ServerName);
    RegisterClass(TArkivFacadeCO::StaticClass());
}
