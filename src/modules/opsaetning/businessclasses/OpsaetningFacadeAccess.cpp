// The system object's getter of TOpsaetningFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"

TOpsaetningFacadeCO *TSystemKlasse::opsaetningFacade()
{
    return static_cast<TOpsaetningFacadeCO *>(GetFacade(FOpsaetningFacade, TOpsaetningFacadeCO::StaticClass()));
}
