#include "modules/dataoverforsel/forms/DataoverforselModule.h"

#include "controls/Q27Form.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/forms/FIndlaesFraPostkasse.h"
#include "modules/main/forms/FMainForm.h"

void RegisterDataoverforselModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterDataoverforselClasses();

    // The district mailboxes, kept by the national administration; every other user below 99 sees them
    // read-only.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmIndlaesFraPostkasse>());
    RegistrerForm<TfrmIndlaesFraPostkasse>(98, 12);
}
