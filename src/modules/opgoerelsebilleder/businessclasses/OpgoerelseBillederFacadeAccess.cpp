// The system object's getter of TOpgoerelseBillederFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

TOpgoerelseBillederFacadeCO *TSystemKlasse::opgoerelseBillederFacade()
{
    return static_cast<TOpgoerelseBillederFacadeCO *>(
        GetFacade(FOpgoerelseBillederFacade, TOpgoerelseBillederFacadeCO::StaticClass()));
}
