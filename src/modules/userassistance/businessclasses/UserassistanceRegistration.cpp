#include "modules/userassistance/businessclasses/UserassistanceRegistration.h"

#include "modules/main/SidepanelFacadeCO.h"

void RegisterUserassistanceClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    // The facade has no server class name: the server hands out none of its values as objects.
    RegisterClass(TSidepanelFacadeCO::StaticClass());
}
