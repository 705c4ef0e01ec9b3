#include "modules/budget/forms/BudgetModule.h"

#include "controls/Q27Form.h"
#include "kovtools/KOVClass.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/forms/FBasisoplysninger.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/FBudgetIBeta.h"
#include "modules/budget/forms/FBudgetKontering.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/FBudgetSammenhaengVersioner.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/budget/forms/FBudgetSupploplysninger.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/budget/forms/FBudgetVersioner.h"
#include "modules/budget/forms/FRegnskabOpgave.h"
#include "modules/budget/forms/FSupploplysningerdropdown.h"
#include "modules/budget/forms/dialoger/FAlternativ.h"
#include "modules/budget/forms/dialoger/FMaanedsFordelingsKodeDialog.h"
#include "modules/budget/forms/dialoger/FOpretModkonti.h"
#include "modules/budget/forms/kalkuler/FEnhedsKalkule.h"
#include "modules/budget/forms/kalkuler/FEnhedsKalkuleEjendom.h"
#include "modules/budget/forms/kalkuler/FEnhedsKalkuleLand.h"
#include "modules/budget/forms/kalkuler/FIndlaesEjendomsKalkuler.h"
#include "modules/budget/forms/kalkuler/FKalkuleKontoInterval.h"
#include "modules/budget/forms/kalkuler/FKalkuleKopi.h"
#include "modules/budget/forms/kalkuler/FKalkuleLinieKopi.h"
#include "modules/budget/forms/kalkuler/FKalkuledefinition.h"
#include "modules/budget/forms/kalkuler/FKalkuleoversigt.h"
#include "modules/budget/forms/kalkuler/FKonteringKontoInterval.h"
#include "modules/budget/forms/kalkuler/FProdukt.h"
#include "modules/budget/forms/kopier/FBudgetIndlaesAndenEjendom.h"
#include "modules/budget/forms/kopier/FBudgetKopi.h"
#include "modules/budget/forms/kopier/FBudgetKopiAndenEjendom.h"
#include "modules/budget/forms/kopier/FBudgetKopiKasseregistrering.h"
#include "modules/budget/forms/kopier/FHentSidsteAarsPrimo.h"
#include "modules/budget/forms/kopier/FIndlaesBasisoplysninger.h"
#include "modules/budget/forms/kopier/FKopiBudgetkontering.h"
#include "modules/budget/forms/opfoelgning/FBudgetAfstem.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrol.h"
#include "modules/budget/forms/opfoelgning/FLagerStatus.h"
#include "modules/budget/forms/opfoelgning/FRaabalance.h"
#include "modules/budget/forms/opsaetning/FBudgetKtoKobl.h"
#include "modules/budget/forms/opsaetning/FBudgetdefinition.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetning.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetningGem.h"
#include "modules/budget/forms/opsaetning/FVaelgDataTilFaggrene.h"
#include "modules/budget/forms/opsaetning/FVaelgNavnekonto.h"
#include "modules/budget/forms/opsaetning/kolonneOpstillingParameter.h"
#include "modules/budget/forms/udskrifter/FUdskrivBudgetDialog.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"

void RegisterBudgetModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterBudgetClasses();
    // What the main menu asks of the budget.
    RegistrerTjeneste<TFindesBudgetKopiOpgave>([](int SystemNummer) {
        TBudgetFacadeCO *budget = SystemKlasse()->BudgetFacade();
        return budget && budget->findesBudgetKopiOpgave(SystemNummer);
    });
    RegistrerTjeneste<TFindesBudgetOpgaver>([](int SystemNummer) {
        TBudgetFacadeCO *budget = SystemKlasse()->BudgetFacade();
        return budget && budget->findesBudgetOpgaver(SystemNummer);
    });
    RegistrerTjeneste<TVisProdukter>([] {
        TProduktStateCO *valgt = nullptr;
        TfrmProdukt::Vaelg(0, false, valgt);
    });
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
    RegistrerForm<TfrmMaanedsFordelingsKodeDialog>(440, 90);
    RegistrerForm<TfrmOpretModkonti>(499, 499);
    RegistrerForm<TfrmEnhedsKalkuleLand>(499, 499);
    RegistrerForm<TfrmEnhedsKalkuleEjendom>(499, 499);
    RegistrerForm<TfrmUdskrivBudgetDialog>(499, 499);
    RegistrerForm<TfrmLagerStatus>(90, 90);
    RegistrerFormAdgang(FormClass<TfrmBudgetAfstem>(), 430, 430);
    RegistrerFormAdgang(FormClass<TfrmHentSidsteAarsPrimo>(), -1, -1);
    RegistrerFormAdgang(FormClass<TfrmBudgetKopiKasseregistrering>(), -1, -1);
    RegistrerFormAdgang(FormClass<TfrmIndlaesEjendomsKalkuler>(), 499, 499);
    RegistrerForm<Tfrmbasisoplysninger>(499, 499);
    // The budget screen's dialogs; the main window's menu opens the copy from another property by class name.
    RegistrerForm<TfrmBudgetIndlaesAndenEjendom>(499, 499);
    RegistrerForm<TfrmVaelgNavnekonto>(499, 499);
    RegistrerForm<TfrmBudgetKtoKobl>(-1, -1);
    RegistrerForm<TfrmBudgetIBeta>(-1, -1);
    // The budget definition's administration: line control, its versions, the basis-information log, the
    // supplementary information.
    RegistrerForm<TfrmBudgetdefinition>(499, 12);
    RegistrerForm<TfrmBudgetVersioner>(12, 10);
    RegistrerForm<TfrmBudgetKopiVersioner>(12, 10);
    RegistrerForm<TfrmIndlaesBasisoplysninger>(12, 12);
    RegistrerForm<TfrmBudgetSupploplysninger>(98, 98);
    RegistrerForm<TfrmSupploplysningerdropdown>(499, 12);
    // Calculation definitions, their line copy (no access of its own) and the products.
    RegistrerForm<TfrmKalkuledefinition>(12, 12);
    RegistrerFormAdgang(FormClass<TfrmKalkuleLinieKopi>(), -1, -1);
    RegistrerForm<TfrmProdukt>(98, 12);
    // The two follow-up screens are module windows of the main window.
    RegistrerForm<TfrmBudgetKontrol>(499, 499);
    RegistrerForm<TfrmRaabalance>(499, 499);
    // Budget account links and their versions, and the transfer to the professional branches.
    RegistrerForm<TfrmBudgetKontering>(98, 12);
    RegistrerForm<TfrmKonteringKontoInterval>(12, 12);
    // The copy dialog opens only from the links screen and has that screen's levels.
    RegistrerForm<TfrmKopiBudgetKontering>(98, 12);
    RegistrerForm<TfrmBudgetSammenhaengVersioner>(12, 10);
    RegistrerForm<TfrmVaelgDataTilFaggrene>(12, 12);
    // The calculation overview (a module window) with its system calculation and its two dialogs;
    // "Kalkuledefinition" opens the system calculation and a line's account intervals through them.
    RegistrerForm<TfrmKalkuleoversigt>(499, 12);
    RegistrerForm<TfrmEnhedsKalkule>(499, 1);
    RegistrerForm<TfrmKalkuleKopi>(499, 499);
    RegistrerForm<TfrmKalkuleKontoInterval>(12, 12);
    TfrmKalkuledefinition::SetVisSystemkalkule(
        [](QWidget *, const QString &DefinitionId) { TfrmEnhedsKalkule::visSystemkalkule(DefinitionId); });
    TfrmKalkuledefinition::SetVisKontoIntervaller([](QWidget *, const QString &DefinitionId, const QString &LinieId) {
        return TfrmKalkuleKontoInterval::VisKontoIntervaller(DefinitionId, LinieId);
    });
}
