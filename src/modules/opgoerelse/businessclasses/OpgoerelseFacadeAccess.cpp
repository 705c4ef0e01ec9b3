// The system object's getter of TOpgoerelseFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

TOpgoerelseFacadeCO *TSystemKlasse::opgoerelseFacade()
{
    return static_cast<TOpgoerelseFacadeCO *>(GetFacade(FOpgoerelseFacade, TOpgoerelseFacadeCO::StaticClass()));
}
