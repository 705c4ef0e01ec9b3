// The system object's getter of TSidepanelFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/main/SystemKlasse.h"
#include "modules/userassistance/businessclasses/SidepanelFacadeCO.h"

TSidepanelFacadeCO *TSystemKlasse::sidepanelFacade()
{
    return static_cast<TSidepanelFacadeCO *>(GetFacade(FSidepanelFacade, TSidepanelFacadeCO::StaticClass()));
}
