#include "modules/bemerkninger/businessclasses/BemerkningerRegistration.h"

#include "modules/bemerkninger/businessclasses/BemerkningDialogueStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerAfsnitStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerBestillingStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerIdentStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerLinieStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerPlaceringStateCO.h"
#include "modules/bemerkninger/businessclasses/LandsBemerkningerKopiStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBemerkningerClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TBemerkningDialogueStateCO>();
    RegisterStateClass<TBemerkningerIdentStateCO>();
    RegisterStateClass<TLandsBemerkningerKopiStateCO>();
    RegisterStateClass<TBemerkningerLinieStateCO>();
    RegisterStateClass<TBemerkningerAfsnitStateCO>();
    RegisterStateClass<TBemerkningerPlaceringStateCO>();
    RegisterStateClass<TBemerkningerOversigtStateCO>();
    RegisterStateClass<TBemerkningerBestillingStateCO>();
    RegisterClass(TBemerkningerFacadeCO::StaticClass());
}
