#include "modules/bestillingsmodul/forms/BestillingsmodulModule.h"

#include "controls/Q27Form.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/bestillingsmodul/forms/FAarsOpgoerelseSkat.h"
#include "modules/bestillingsmodul/forms/FBestilKoersel.h"

void RegisterBestillingsmodulModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterBestillingsmodulClasses();
    RegistrerForm<TfrmAarsOpgoerelseSkat>(98, 98);
    RegistrerForm<TfrmBestilKoersel>(12, 12);
}
