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

namespace {

template<class TCO>
void RegisterServerBound()
{
    RegisterClass(TCO::StaticClass());
    TKOVCorbaObject::RegisterServerClass(TCO::StaticClass(), TCO::ServerName);
}

} // namespace

void RegisterPosteringerClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterServerBound<TPosteringStateCO>();
    RegisterServerBound<TFlytningAfPosterStateCO>();
    RegisterServerBound<TForeslagStatusposteringStateCO>();
    RegisterServerBound<TForeslagEfterposteringStateCO>();
    RegisterServerBound<TStatusposteringSkatOgDriftStateCO>();
    RegisterServerBound<TKontokortSummerStateCO>();
    RegisterServerBound<TKontokortPosteringStateCO>();
    RegisterClass(TPosteringerFacadeCO::StaticClass());
}
