// The system object's getter of TNotaterFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"

TNotaterFacadeCO *TSystemKlasse::notatFacade()
{
    return static_cast<TNotaterFacadeCO *>(GetFacade(FNotatFacade, TNotaterFacadeCO::StaticClass()));
}
