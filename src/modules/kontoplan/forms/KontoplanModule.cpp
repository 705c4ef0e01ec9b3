#include "modules/kontoplan/forms/KontoplanModule.h"

#include "controls/Q27Form.h"
#include "controls/Q27ModulDialoger.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplan/forms/FProdGrene.h"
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

    // Production branches, their headings and collective branches.
    RegistrerForm<TfrmProdgrene>(499, 499);
    RegistrerForm<TfmSamleproduktionsgrene>(90, 30);
    TModulDialoger::RegistrerProduktionsgrenVaelger(&TfrmProdgrene::VaelgProduktionsgren);

    // VAT rates, places and payment types.

    // General setup and field skip.
}
