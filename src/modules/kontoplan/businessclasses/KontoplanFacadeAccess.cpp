// The system object's getter of TKontoplanFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TKontoplanFacadeCO *TSystemKlasse::kontoplanFacade()
{
    return static_cast<TKontoplanFacadeCO *>(GetFacade(FKontoplanFacade, TKontoplanFacadeCO::StaticClass()));
}
