// The system object's getter of TPrisgruppeFacadeCO: defined with the facade, so that the system object
// needs only the facade's name.

#include <memory>

#include "modules/main/SystemKlasse.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"

std::shared_ptr<TPrisgruppeFacadeCO> TSystemKlasse::prisgruppeFacade()
{
    return std::static_pointer_cast<TPrisgruppeFacadeCO>(
        GetSharedFacade(FPrisgruppeFacade, TPrisgruppeFacadeCO::StaticClass()));
}
