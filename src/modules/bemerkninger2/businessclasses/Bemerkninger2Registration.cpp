#include "modules/bemerkninger2/businessclasses/Bemerkninger2Registration.h"

#include "modules/bemerkninger2/businessclasses/Bemerkninger2AfsnitStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2BestillingStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2IdentStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2OversigtStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2PlaceringStateCO.h"
#include "modules/bemerkninger2/businessclasses/LandsBemerkninger2KopiStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBemerkninger2Classes()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TBemerkninger2IdentStateCO>();
    RegisterStateClass<TLandsBemerkninger2KopiStateCO>();
    RegisterStateClass<TBemerkninger2BestillingStateCO>();
    RegisterStateClass<TBemerkninger2AfsnitStateCO>();
    RegisterStateClass<TBemerkninger2PlaceringStateCO>();
    RegisterStateClass<TBemerkninger2OversigtStateCO>();
    RegisterClass(TBemerkninger2FacadeCO::StaticClass());
}
