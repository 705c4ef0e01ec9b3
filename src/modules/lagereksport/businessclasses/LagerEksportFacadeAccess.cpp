// The system object's getter of TLagerEksportFacadeCO: defined with the facade, so that the system object
// needs only the facade's name.

#include "modules/lagereksport/businessclasses/LagerEksportFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TLagerEksportFacadeCO *TSystemKlasse::lagerEksportFacade()
{
    return static_cast<TLagerEksportFacadeCO *>(GetFacade(FLagerEksportFacade, TLagerEksportFacadeCO::StaticClass()));
}
