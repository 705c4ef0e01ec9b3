#include "modules/notater/businessclasses/NotaterRegistration.h"

#include "modules/notater/businessclasses/NotatKaldParametre.h"

void RegisterNotaterClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterClass(TNotatKaldParametreCO::StaticClass());
}
