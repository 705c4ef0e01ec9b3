// The system object's getter of TKontoKoblingerFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TKontoKoblingerFacadeCO *TSystemKlasse::kontokoblingerFacade()
{
    return static_cast<TKontoKoblingerFacadeCO *>(
        GetFacade(FKontokoblingerFacade, TKontoKoblingerFacadeCO::StaticClass()));
}
