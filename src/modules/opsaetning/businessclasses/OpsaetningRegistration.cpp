#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "modules/opsaetning/businessclasses/ForvalgStateCO.h"
#include "modules/opsaetning/businessclasses/GenerelOpsaetningStateCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"

namespace {

template<class T>
void RegisterStateClass()
{
    RegisterClass(T::StaticClass());
    TKOVCorbaObject::RegisterServerClass(T::StaticClass(), T::ServerName);
}

} // namespace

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
