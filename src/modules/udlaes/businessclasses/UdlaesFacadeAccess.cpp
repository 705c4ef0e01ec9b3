// The system object's getters of the two data-export facades: defined with the facades, so that the system
// object needs only their names.

#include "modules/main/SystemKlasse.h"
#include "modules/udlaes/businessclasses/UdlaesDebetKreditFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"

TUdlaesFacadeCO *TSystemKlasse::udlaesFacade()
{
    return static_cast<TUdlaesFacadeCO *>(GetFacade(FUdlaesFacade, TUdlaesFacadeCO::StaticClass()));
}

TUdlaesDebetKreditFacadeCO *TSystemKlasse::udlaesDebetKreditFacade()
{
    return static_cast<TUdlaesDebetKreditFacadeCO *>(
        GetFacade(FUdlaesDebetKreditFacade, TUdlaesDebetKreditFacadeCO::StaticClass()));
}
