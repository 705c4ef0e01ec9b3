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
    // No access levels of their own.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmMomstekster>());
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmMomsfrister>());
}
