#include "modules/kontoplan/forms/KontoplanModule.h"

#include "controls/Q27Form.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplan/forms/FKontoplanMarkerAnvendteKonti.h"
#include "modules/kontoplan/forms/FOverskriftslinieDialog.h"
#include "modules/kontoplan/forms/FSamleproduktionsgrene.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeRegistration.h"

void RegisterKontoplanModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKontoplanClasses();
    RegisterKontoplanOvrigeClasses();

    // The chart of accounts: frame, window, picker, headings, supplementary texts, used marks.
    RegistrerForm<TOverskriftsliniedialog>(30, 30);
    RegistrerForm<TfrmKontoplanMarkerAnvendteKonti>(98, 98);

    // Production branches, their headings and collective branches.
    RegistrerForm<TfmSamleproduktionsgrene>(90, 30);

    // VAT rates, places and payment types.

    // General setup and field skip.
}
