#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"

#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KredsPostkasseStateCO.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/businessclasses/PosteringOpfolgningStateCO.h"

void RegisterDataoverforselClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClass(TDataoverforselFacadeCO::StaticClass());
    RegisterClass(TOpfriskParamCO::StaticClass());
    RegisterStateClass<TKredsPostkasseStateCO>();
    RegisterStateClass<TPosteringOpfolgningStateCO>();
}
