#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"

#include "modules/bestillingsmodul/businessclasses/AarsopgoerelseSkatStateCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterBestillingsmodulClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TAarsopgoerelseSkatStateCO>();
    RegisterClass(TBestillingsModulFacadeCO::StaticClass());
}
