#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"

void RegisterPosteringerClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClass(TPosteringStateCO::StaticClass());
    TKOVCorbaObject::RegisterServerClass(TPosteringStateCO::StaticClass(), TPosteringStateCO::ServerName);
    RegisterClass(TPosteringerFacadeCO::StaticClass());
}
