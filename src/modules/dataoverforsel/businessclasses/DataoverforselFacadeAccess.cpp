// The system object's getter of TDataoverforselFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TDataoverforselFacadeCO *TSystemKlasse::DataoverforselFacade()
{
    return static_cast<TDataoverforselFacadeCO *>(
        GetFacade(FDataoverforselFacade, TDataoverforselFacadeCO::StaticClass()));
}
