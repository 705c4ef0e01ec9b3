#include "controls/Q27ControlsRegistration.h"

#include "controls/Q27Form.h"
#include "controls/Q27Hjaelp.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27MainMenu.h"
#include "kovtools/KOVClassRegistration.h"

void RegisterControlsClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKOVToolsClasses();
    RegisterClass(TQ27KontoNr::StaticClass());
    GetFormAdgangRegister();
    // Letters typed in every popup menu of the program are served by the product's popup list.
    TQ27PopupList::Install();
    // Help requests of every form end in the web help.
    Hjaelpefremviser();
    // The controls' own forms have registered their access levels by now; a form class without one is
    // open to every user type, which debug builds point out.
    AdvarOmFormKlasserUdenAdgang();
}
