// The system object's getter of the e-invoice facade, kept with the facade so that main needs none of it.

#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TEFakturaFacadeCO *TSystemKlasse::efakturaFacade()
{
    return static_cast<TEFakturaFacadeCO *>(GetFacade(FEFakturaFacade, TEFakturaFacadeCO::StaticClass()));
}
