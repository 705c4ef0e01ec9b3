// The system object's getter of TKasseregistreringFacadeCO: defined with the facade, so that the system
// object needs only the facade's name.

#include <memory>

#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/SystemKlasse.h"

std::shared_ptr<TKasseregistreringFacadeCO> TSystemKlasse::kasseregistreringFacade()
{
    return std::static_pointer_cast<TKasseregistreringFacadeCO>(
        GetSharedFacade(FKasseregistreringFacade, TKasseregistreringFacadeCO::StaticClass()));
}
