#include "modules/opgoerelseadmin/businessclasses/OpgoerelseadminRegistration.h"

#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"

void RegisterOpgoerelseadminClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClass(TOpgoerelseAdminFacadeCO::StaticClass());
    RegisterClientClasses(opgoerelseadmin::ClientClasses, opgoerelseadmin::ClientClassCount);
}
