#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"
#include "modules/posteringer/businessclasses/ForeslagEfterposteringStateCO.h"
#include "modules/posteringer/businessclasses/ForeslagStatusposteringStateCO.h"
#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"
#include "modules/posteringer/businessclasses/KontokortSummerStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/posteringer/businessclasses/StatusposteringSkatOgDriftStateCO.h"

void RegisterPosteringerClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TPosteringStateCO>();
    RegisterStateClass<TFlytningAfPosterStateCO>();
    RegisterStateClass<TForeslagStatusposteringStateCO>();
    RegisterStateClass<TForeslagEfterposteringStateCO>();
    RegisterStateClass<TStatusposteringSkatOgDriftStateCO>();
    RegisterStateClass<TKontokortSummerStateCO>();
    RegisterStateClass<TKontokortPosteringStateCO>();
    RegisterClass(TPosteringerFacadeCO::StaticClass());
}
