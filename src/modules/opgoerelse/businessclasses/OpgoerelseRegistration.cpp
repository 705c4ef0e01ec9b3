/*
 * Makes the statement's classes known to the client on the first call and does nothing on later
 * ones.
 */
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"

#include <memory>

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgFacade.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

void RegisterOpgoerelseClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registrations, so a call that comes back in from one of them returns at once.
    done = true;

    RegisterClientClasses(opgoerelse::ClientClasses, opgoerelse::ClientClassCount);
    RegisterClass(TOpgoerelseFacadeCO::StaticClass());
    // The task selection reaches the statement facade through the interface main declares.
    RegistrerOpgavevalgFacade(std::make_unique<TOpgavevalgFacade>());
}
