// The system object's getter of TArkivFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/arkiv/businessclasses/ArkivFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TArkivFacadeCO *TSystemKlasse::arkivFacade()
{
    return static_cast<TArkivFacadeCO *>(GetFacade(FArkivFacade, TArkivFacadeCO::StaticClass()));
}
