// The system object's getter of TMomsOpgoerelseFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/main/SystemKlasse.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"

TMomsOpgoerelseFacadeCO *TSystemKlasse::momsOpgoerelseFacade()
{
    return static_cast<TMomsOpgoerelseFacadeCO *>(
        GetFacade(FMomsOpgoerelseFacade, TMomsOpgoerelseFacadeCO::StaticClass()));
}
