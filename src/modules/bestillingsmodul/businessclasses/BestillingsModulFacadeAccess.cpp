// The system object's getter of TBestillingsModulFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TBestillingsModulFacadeCO *TSystemKlasse::bestillingsModulFacade()
{
    return static_cast<TBestillingsModulFacadeCO *>(
        GetFacade(FBestillingsModulFacade, TBestillingsModulFacadeCO::StaticClass()));
}
