#include "modules/udskrifter/forms/UdskrifterModule.h"

#include "controls/Q27Form.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "modules/udskrifter/forms/FDialogueKonfiguration.h"
#include "modules/udskrifter/forms/FKredsBestilling.h"
#include "modules/udskrifter/forms/FUdlaesDataOpl.h"
#include "modules/udskrifter/forms/FVisUdskrift.h"

void RegisterUdskrifterModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterUdskrifterClasses();

    // The main window's menu rules decide who orders the district printout.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKredsBestilling>());
    RegistrerForm<TfrmKredsBestilling>(-1, -1);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmUdlaesDataOpl>());
    RegistrerForm<TfrmUdlaesDataOpl>(30, 21);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmDialogueKonfiguration>());
    RegistrerForm<TfrmDialogueKonfiguration>(12, 12);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmVisUdskrift>());
    RegistrerForm<TfrmVisUdskrift>(90, 90);
}
