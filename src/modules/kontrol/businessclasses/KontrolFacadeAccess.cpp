// The system object's getter of TKontrolFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TKontrolFacadeCO *TSystemKlasse::kontrolFacade()
{
    return static_cast<TKontrolFacadeCO *>(GetFacade(FKontrolFacade, TKontrolFacadeCO::StaticClass()));
}
