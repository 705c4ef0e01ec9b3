#include "modules/kontoplan/forms/KontoplanModule.h"

#include "controls/Q27Form.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplan/forms/FFeltOverspring.h"
#include "modules/kontoplan/forms/FGenerelOpsaetning.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeRegistration.h"
#include "modules/main/forms/FMainForm.h"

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

    // VAT rates, places and payment types.

    // General setup and field skip.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmGenerelOpsaetning>());
    RegistrerForm<TfrmGenerelOpsaetning>(90, 90);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmFeltOverspring>());
    RegistrerForm<TfrmFeltOverspring>(90, 90);
}
