/*
 * Registers the facade, TOpfriskParamCO and the table of client classes once per run: the flag is
 * set before the first registration, so a repeated or nested call returns at once.
 */
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_co.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"

void RegisterDataoverforselClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClass(TDataoverforselFacadeCO::StaticClass());
    RegisterClass(TOpfriskParamCO::StaticClass());
    RegisterClientClasses(dataoverforsel::ClientClasses, dataoverforsel::ClientClassCount);
}
