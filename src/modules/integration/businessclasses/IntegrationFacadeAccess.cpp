// The system object's getter of TIntegrationFacadeCO: defined with the facade, so that the system object
// needs only the facade's name.

#include "modules/integration/businessclasses/IntegrationFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TIntegrationFacadeCO *TSystemKlasse::IntegrationFacade()
{
    return static_cast<TIntegrationFacadeCO *>(GetFacade(FIntegrationFacade, TIntegrationFacadeCO::StaticClass()));
}
