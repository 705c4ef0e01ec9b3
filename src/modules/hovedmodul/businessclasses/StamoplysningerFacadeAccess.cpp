// The system object's getter of TStamoplysningerFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TStamoplysningerFacadeCO *TSystemKlasse::stamoplysningerFacade()
{
    return static_cast<TStamoplysningerFacadeCO *>(
        GetFacade(FStamoplysningerFacade, TStamoplysningerFacadeCO::StaticClass()));
}
