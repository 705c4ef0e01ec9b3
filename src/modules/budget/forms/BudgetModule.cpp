#include "modules/budget/forms/BudgetModule.h"

#include "controls/Q27Form.h"
#include "kovtools/KOVClass.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/forms/FAlternativ.h"
#include "modules/budget/forms/FBasisoplysninger.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/FBudgetAfstem.h"
#include "modules/budget/forms/FBudgetKontering.h"
#include "modules/budget/forms/FBudgetKopi.h"
#include "modules/budget/forms/FBudgetKopiAndenEjendom.h"
#include "modules/budget/forms/FBudgetKopiKasseregistrering.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/FBudgetSammenhaengVersioner.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/budget/forms/FEnhedsKalkuleLand.h"
#include "modules/budget/forms/FHentSidsteAarsPrimo.h"
#include "modules/budget/forms/FIndlaesEjendomsKalkuler.h"
#include "modules/budget/forms/FKolonneopsaetning.h"
#include "modules/budget/forms/FKolonneopsaetningGem.h"
#include "modules/budget/forms/FKonteringKontoInterval.h"
#include "modules/budget/forms/FKopiBudgetkontering.h"
#include "modules/budget/forms/FLagerStatus.h"
#include "modules/budget/forms/FMaanedsFordelingsKodeDialog.h"
#include "modules/budget/forms/FOpretModkonti.h"
#include "modules/budget/forms/FRegnskabOpgave.h"
#include "modules/budget/forms/FVaelgDataTilFaggrene.h"
#include "modules/budget/forms/kolonneOpstillingParameter.h"
#include "modules/main/forms/FMainForm.h"

void RegisterBudgetModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterBudgetClasses();
    // The accounts of the delete commands' duplicate-account warning.
    RegistrerBudgetKontoNrOgTekst();
    // The rows of the column set-up dialog's grid.
    RegisterClass(TkolonneOpstillingParameter::StaticClass());

    // The budget screens and dialogs with their access levels, one line each.
    RegistrerForm<TfrmBudgetValg>(499, 499);
    RegistrerForm<TfrmAlternativ>(499, 499);
    RegistrerForm<TfrmRegnskabOpgave>(499, 499);
    RegistrerForm<TfrmBudgetKopi>(499, 499);
    RegistrerForm<TfrmBudgetKopiAndenEjendom>(499, 499);
    RegistrerForm<TfrmBudgetOpgaver>(499, 499);
    RegistrerForm<TfrmKolonneopsaetning>(499, 499);
    RegistrerForm<TfrmKolonneopsaetningGem>(499, 499);
    RegistrerForm<TfrmBudget>(499, 499);
    // The budget screen is a module window of the main window.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmBudget>());
    RegistrerForm<TfrmMaanedsFordelingsKodeDialog>(440, 90);
    RegistrerForm<TfrmOpretModkonti>(499, 499);
    RegistrerForm<TfrmEnhedsKalkuleLand>(499, 499);
    RegistrerForm<TfrmLagerStatus>(90, 90);
    RegistrerFormAdgang(FormClass<TfrmBudgetAfstem>(), 430, 430);
    RegistrerFormAdgang(FormClass<TfrmHentSidsteAarsPrimo>(), -1, -1);
    RegistrerFormAdgang(FormClass<TfrmBudgetKopiKasseregistrering>(), -1, -1);
    RegistrerFormAdgang(FormClass<TfrmIndlaesEjendomsKalkuler>(), 499, 499);
    RegistrerForm<Tfrmbasisoplysninger>(499, 499);
    // Budget account links and their versions, and the transfer to the professional branches.
    RegistrerForm<TfrmBudgetKontering>(98, 12);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmBudgetKontering>());
    RegistrerForm<TfrmKonteringKontoInterval>(12, 12);
    // The copy dialog opens only from the links screen and has that screen's levels.
    RegistrerForm<TfrmKopiBudgetKontering>(98, 12);
    RegistrerForm<TfrmBudgetSammenhaengVersioner>(12, 10);
    RegistrerForm<TfrmVaelgDataTilFaggrene>(12, 12);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmVaelgDataTilFaggrene>());
}
