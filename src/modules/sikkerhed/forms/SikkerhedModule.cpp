#include "modules/sikkerhed/forms/SikkerhedModule.h"

#include "controls/Q27Form.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"
#include "modules/sikkerhed/forms/FLandmandsBrugertyper.h"
#include "modules/sikkerhed/forms/FLandmandsBrugertyperVedligehold.h"
#include "modules/sikkerhed/forms/FOpretNyEjendom.h"

void RegisterSikkerhedModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterSikkerhedClasses();
    // The menu item and the property chooser decide who gets here.
    RegistrerForm<TfrmOpretNyEjendom>(-1, -1);
    // The list is how farmers' legalisations get their type; the server decides who may change the types.
    RegistrerForm<TfrmLandmandsBrugertyper>(-1, -1);
    RegistrerForm<TfrmLandmandsBrugertyperVedligehold>(-1, -1);
}
