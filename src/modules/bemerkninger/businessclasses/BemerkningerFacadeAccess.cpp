// The system object's getter of TBemerkningerFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TBemerkningerFacadeCO *TSystemKlasse::bemerkningerFacade()
{
    return static_cast<TBemerkningerFacadeCO *>(GetFacade(FBemerkningerFacade, TBemerkningerFacadeCO::StaticClass()));
}
