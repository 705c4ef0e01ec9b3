#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "modules/opsaetning/businessclasses/ForvalgStateCO.h"
#include "modules/opsaetning/businessclasses/GenerelOpsaetningStateCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"

void RegisterOpsaetningClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TFeltOverspringStateCO>();
    RegisterStateClass<TForvalgStateCO>();
    RegisterStateClass<TGenerelOpsaetningStateCO>();
    RegisterClass(TOpsaetningFacadeCO::StaticClass());
}
