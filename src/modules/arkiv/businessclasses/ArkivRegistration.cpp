#include "modules/arkiv/businessclasses/ArkivRegistration.h"

#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterArkivClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClass(TArkivBilagSoegeStateCO::StaticClass());
    TKOVCorbaObject::RegisterServerClass(TArkivBilagSoegeStateCO::StaticClass(), TArkivBilagSoegeStateCO::ServerName);
}
