// The system object's getter of TOpgoerelseAdminFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"

TOpgoerelseAdminFacadeCO *TSystemKlasse::opgoerelseAdminFacade()
{
    return static_cast<TOpgoerelseAdminFacadeCO *>(
        GetFacade(FOpgoerelseAdminFacade, TOpgoerelseAdminFacadeCO::StaticClass()));
}
