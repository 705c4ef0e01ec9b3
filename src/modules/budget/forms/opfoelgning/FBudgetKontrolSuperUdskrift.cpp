// The follow-up screens' printout order: the budget printout ordering dialog, which the printouts' screens
// offer as a service (TBestilBudgetUdskrift).

#include <QAction>

#include "controls/Q27RadioButton.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrolSuper.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

void TfrmBudgetKontrolSuper::TilbydBudgetUdskrift(int BestillingsNummer)
{
    const TSystemKlasse *system = SystemKlasse();
    auto *hoved = system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr;
    if (!hoved)
        return;
    hoved->AktiverUdskriv(bool(Tjeneste<TBestilBudgetUdskrift>()));
    if (QAction *udskriv = hoved->findChild<QAction *>(QStringLiteral("mniUdskriv")))
        connect(
            udskriv, &QAction::triggered, this, [this, BestillingsNummer] { BestilBudgetUdskrift(BestillingsNummer); });
}

void TfrmBudgetKontrolSuper::BestilBudgetUdskrift(int BestillingsNummer)
{
    const auto &bestil = Tjeneste<TBestilBudgetUdskrift>();
    if (!bestil)
        return;
    bool forventet = false;
    if (BestillingsNummer == 710) {
        // The follow-up printout needs the follow-up's budget task.
        const int systemNummer = SystemKlasse()->aktueltMedlemSystemNummer();
        TBudgetOpgaveStateCO *opgave = MedGenforsoeg(
            [systemNummer] { return SystemKlasse()->BudgetFacade()->hentAktuelKontrolBudgetOpgave(systemNummer); });
        if (!opgave)
            return;
        opgave->Free();
        const TKolonneOpstillingStateCO *femte = Kolonne(5);
        forventet = femte && femte->opgType() == budget::OpgaveType::FORVENTETRESULTATOPGAVE;
    }
    if (bestil(this, BestillingsNummer, rbKasseOmsaetning->isChecked(), forventet, IsOpstillingIntern()))
        OpdaterAktivSide(this);
}
