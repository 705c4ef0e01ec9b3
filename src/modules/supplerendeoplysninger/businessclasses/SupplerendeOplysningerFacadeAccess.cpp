// The system object's getter of TSupplerendeOplysningerFacadeCO: defined with the facade, so that the
// system object needs only the facade's name.

#include "modules/main/SystemKlasse.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"

TSupplerendeOplysningerFacadeCO *TSystemKlasse::supplerendeOplysningerFacade()
{
    return static_cast<TSupplerendeOplysningerFacadeCO *>(
        GetFacade(FSupplerendeOplysningerFacade, TSupplerendeOplysningerFacadeCO::StaticClass()));
}
