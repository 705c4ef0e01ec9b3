// The system object's getter of TBankdataFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TBankdataFacadeCO *TSystemKlasse::bankdataFacade()
{
    return static_cast<TBankdataFacadeCO *>(GetFacade(FBankdataFacade, TBankdataFacadeCO::StaticClass()));
}
