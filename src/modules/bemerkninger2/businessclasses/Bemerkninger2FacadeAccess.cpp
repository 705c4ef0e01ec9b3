// The system object's getter of TBemerkninger2FacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"
#include "modules/main/SystemKlasse.h"

TBemerkninger2FacadeCO *TSystemKlasse::bemerkninger2Facade()
{
    return static_cast<TBemerkninger2FacadeCO *>(
        GetFacade(FBemerkninger2Facade, TBemerkninger2FacadeCO::StaticClass()));
}
