// The system object's getter of TSikkerhedFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

TSikkerhedFacadeCO *TSystemKlasse::sikkerhedFacade()
{
    return static_cast<TSikkerhedFacadeCO *>(GetFacade(FSikkerhedFacade, TSikkerhedFacadeCO::StaticClass()));
}
