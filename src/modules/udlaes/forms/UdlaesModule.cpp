#include "modules/udlaes/forms/UdlaesModule.h"

#include "controls/Q27Form.h"
#include "modules/udlaes/businessclasses/UdlaesRegistration.h"
#include "modules/udlaes/forms/FOpsaetningUdlaesData.h"
#include "modules/udlaes/forms/FUdlaesData.h"
#include "modules/udlaes/forms/FUdlaesDebetKredit.h"
#include "modules/udlaes/forms/FUdlaesInterval.h"
#include "modules/udlaes/forms/UdlaesListeDialog.h"

void RegisterUdlaesModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterUdlaesClasses();
    // The export screen and the filter editor, opened by the main window as its module window, and the two
    // pick dialogs they open.
    RegistrerForm<TfrmUdlaesData>(90, 90);
    RegistrerForm<TfrmOpsaetningUdlaesData>(90, 90);
    RegistrerForm<TfrmEksportfiltre>(90, 90);
    RegistrerForm<TfrmUdlaesskabeloner>(90, 90);
    // Opened from the export screen only, for the user types up to the district's staff.
    RegistrerForm<TfrmUdlaesDebetKredit>(12, 12);
    // The national account tables of the debit/credit export; no menu item opens it yet.
    RegistrerForm<TfrmUdlaesInterval>(12, 12);
}
