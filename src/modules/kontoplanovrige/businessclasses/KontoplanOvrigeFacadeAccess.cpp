// The system object's getter of TKontoplanOvrigeFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TKontoplanOvrigeFacadeCO *TSystemKlasse::kontoplanOvrigeFacade()
{
    return static_cast<TKontoplanOvrigeFacadeCO *>(
        GetFacade(FKontoplanOvrigeFacade, TKontoplanOvrigeFacadeCO::StaticClass()));
}
