#include "modules/momsopgoerelse/forms/MomsopgoerelseModule.h"

#include "modules/main/forms/FMainForm.h"
#include "modules/momsopgoerelse/businessclasses/MomsopgoerelseRegistration.h"
#include "modules/momsopgoerelse/forms/FMomsfrister.h"
#include "modules/momsopgoerelse/forms/FMomstekster.h"

void RegisterMomsopgoerelseModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterMomsopgoerelseClasses();
    // Open to every user type: the main window's menu rules decide who reaches them.
    RegistrerForm<TfrmMomstekster>(-1, -1);
    RegistrerForm<TfrmMomsfrister>(-1, -1);
}
