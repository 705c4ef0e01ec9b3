/*
 * Registers the stock-export classes first and then the test dialog; a static flag turns repeated
 * calls into nothing.
 */
#include "modules/lagereksport/forms/LagereksportModule.h"

#include "controls/Q27Form.h"
#include "modules/lagereksport/businessclasses/LagereksportRegistration.h"
#include "modules/lagereksport/forms/FLagerTest.h"

void RegisterLagereksportModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterLagereksportClasses();
    RegistrerForm<TfrmLagerTest>(12, 12);
}
