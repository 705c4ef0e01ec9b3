#include "modules/budget/forms/BudgetModule.h"

#include "controls/Q27Form.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/budget/forms/FMaanedsFordelingsKodeDialog.h"
#include "modules/budget/forms/FOpretModkonti.h"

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
    RegistrerForm<TfrmMaanedsFordelingsKodeDialog>(440, 90);
    RegistrerForm<TfrmOpretModkonti>(499, 499);
}
