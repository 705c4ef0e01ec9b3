/*
 * Enters the module's business classes, field-skip services, forms and pickers in the program's
 * registries. RegisterKontoplanModule does it all in one pass, with the business classes ahead of
 * the screens, and later calls return at once. No dialog is opened here; the registries receive
 * types and function pointers to use later.
 */
#include "modules/kontoplan/forms/KontoplanModule.h"

#include "controls/Q27Form.h"
#include "controls/Q27ModulDialoger.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplan/forms/dimensioner/FBetalingsArter.h"
#include "modules/kontoplan/forms/dimensioner/FDriftsgrene.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/dimensioner/FSamleproduktionsgrene.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplan.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanMarkerAnvendteKonti.h"
#include "modules/kontoplan/forms/opsaetning/FFeltOverspring.h"
#include "modules/kontoplan/forms/opsaetning/FGenerelOpsaetning.h"
#include "modules/kontoplan/forms/opsaetning/FMoms.h"
#include "modules/kontoplan/forms/opsaetning/FSupplerendeTeksterDialog.h"
#include "modules/kontoplan/forms/opsaetning/SupplerendeTekstLinie.h"
#include "modules/kontoplan/forms/overskrifter/FOverskriftslinieDialog.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeRegistration.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"

void RegisterKontoplanModule()
{
    static bool done = false;
    if (done)
        return;
    // The flag is set before the work starts, so a nested call returns at once. It also means that
    // a call which ends in an exception is not repeated by the next one.
    done = true;

    RegisterKontoplanClasses();
    RegisterKontoplanOvrigeClasses();
    // The template argument names the service and the function argument supplies it, so each of
    // the two functions needs its own type.
    RegistrerTjeneste<TVisOverspringKasseregistrering>(VisOverspringKasseregistrering);
    RegistrerTjeneste<TVisOverspringFakturering>(VisOverspringFakturering);

    // The chart of accounts: frame, window, picker, headings, supplementary texts, used marks.
    RegistrerForm<TfrmKontoplan>(98, 98);
    RegistrerForm<TfrmKontoplanDialog>(499, 499);
    TfrmKontoplanDialog::Registrer();
    RegistrerForm<TOverskriftsliniedialog>(30, 30);
    RegistrerForm<TfrmKontoplanMarkerAnvendteKonti>(98, 98);
    RegistrerForm<TdlgSupplerendeTekster>(98, 98);

    RegistrerSupplerendeTekstLinie();

    // Production branches, their headings and collective branches.
    RegistrerForm<TfrmProdgrene>(499, 499);
    RegistrerForm<TfmSamleproduktionsgrene>(90, 30);
    // The picker is handed over as a function pointer, so code that wants a production branch can
    // go through TModulDialoger without knowing the form class.
    TModulDialoger::RegistrerProduktionsgrenVaelger(&TfrmProdgrene::VaelgProduktionsgren);
    // Standard properties, which link accounts and production branches; the dialog is open to every user type.
    RegistrerForm<TfrmDriftsgrene>(-1, -1);

    // VAT rates, places and payment types.
    RegistrerForm<TfrmMoms>(90, 12);
    TModulDialoger::RegistrerMomssatsVaelger(&TfrmMoms::VaelgMomssats);
    RegistrerForm<TfrmSteder>(499, 30);
    TModulDialoger::RegistrerStedVaelger(&TfrmSteder::VaelgSted);
    RegistrerForm<TfrmBetalingsarter>(90, 30);
    // This one registers the dialog class under an enum value instead of a picker function.
    // TfrmBetalingsarter implements IBetalingsarterDialog, so a holder of that interface can
    // initialise it and read the choice.
    TModulDialoger::RegistrerModulDialog<TfrmBetalingsarter>(TModulDialog::Betalingsarter);

    // General setup and field skip.
    RegistrerForm<TfrmGenerelOpsaetning>(90, 90);
    RegistrerForm<TfrmFeltOverspring>(90, 90);
}
