#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"

namespace {

template<class T>
void RegisterStateClass()
{
    RegisterClass(T::StaticClass());
    TKOVCorbaObject::RegisterServerClass(T::StaticClass(), T::ServerName);
}

} // namespace

void RegisterOpgoerelseClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TOpgavevalgStateCO>();
    RegisterStateClass<TStatusoplysningerStateCO>();
    RegisterStateClass<TOpgoerelsesopgaveStateCO>();
    RegisterClass(TOpgoerelseFacadeCO::StaticClass());
}
