// The system object's getter of TKursFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/kurser/businessclasses/KursFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TKursFacadeCO *TSystemKlasse::KursFacade()
{
    return static_cast<TKursFacadeCO *>(GetFacade(FKursFacade, TKursFacadeCO::StaticClass()));
}
