#include "modules/budget/forms/BudgetModule.h"

#include "controls/Q27Form.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/forms/FBudgetAfstem.h"
#include "modules/budget/forms/FBudgetKopiKasseregistrering.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/budget/forms/FHentSidsteAarsPrimo.h"
#include "modules/budget/forms/FIndlaesEjendomsKalkuler.h"

void RegisterBudgetModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterBudgetClasses();
    // The accounts of the delete commands' duplicate-account warning.
    RegistrerBudgetKontoNrOgTekst();

    // The budget screens and dialogs with their access levels, one line each.
    RegistrerFormAdgang(FormClass<TfrmBudgetAfstem>(), 430, 430);
    RegistrerFormAdgang(FormClass<TfrmHentSidsteAarsPrimo>(), -1, -1);
    RegistrerFormAdgang(FormClass<TfrmBudgetKopiKasseregistrering>(), -1, -1);
    RegistrerFormAdgang(FormClass<TfrmIndlaesEjendomsKalkuler>(), 499, 499);
}
