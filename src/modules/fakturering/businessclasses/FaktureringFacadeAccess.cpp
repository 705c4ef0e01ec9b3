// The system object's getter of TFaktureringFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TFaktureringFacadeCO *TSystemKlasse::faktureringFacade()
{
    return static_cast<TFaktureringFacadeCO *>(GetFacade(FFaktureringFacade, TFaktureringFacadeCO::StaticClass()));
}
