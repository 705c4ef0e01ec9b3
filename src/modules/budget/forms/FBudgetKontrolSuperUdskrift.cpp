// The follow-up screens' printout order: the budget printout ordering dialog, which another unit builds, is
// found by its class name in the main window's registry.

#include <memory>

#include <QAction>

#include "controls/Q27RadioButton.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudgetKontrolSuper.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "platform/Exception.h"

namespace {

// Lets a follow-up screen order its printout through the main window's print item. The first
// method turns that item on or off by whether the dialog's class is registered and connects it to
// the second, which looks the class up again, works out the arguments and runs the dialog by name
// through Qt's meta-object system. After a placed order the active page is refreshed.
const QString kBestillingsDialog = QStringLiteral("TfrmUdskriftsBestillingDialog");

} // namespace

void TfrmBudgetKontrolSuper::TilbydBudgetUdskrift(int BestillingsNummer)
{
    const TSystemKlasse *system = SystemKlasse();
    auto *hoved = system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr;
    if (!hoved)
        return;
    hoved->AktiverUdskriv(!TfrmMainForm::FindModulKlasse(kBestillingsDialog).IsNull());
    // The screen is the connection's context object, so Qt drops the connection when the screen is
    // destroyed and the lambda never runs on a dead this.
    if (QAction *udskriv = hoved->findChild<QAction *>(QStringLiteral("mniUdskriv")))
        connect(
            udskriv, &QAction::triggered, this, [this, BestillingsNummer] { BestilBudgetUdskrift(BestillingsNummer); });
}

void TfrmBudgetKontrolSuper::BestilBudgetUdskrift(int BestillingsNummer)
{
    const TfrmQ27Class klasse = TfrmMainForm::FindModulKlasse(kBestillingsDialog);
    if (klasse.IsNull())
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
    // The dialog has the screen as parent but is deleted here; a QObject's destructor takes it off
    // its parent, so it is not deleted twice.
    const std::unique_ptr<QObject> dialog(klasse.MetaObject()->newInstance(Q_ARG(QWidget *, this)));
    bool bestilt = false;
    // A false invokeMethod means no matching Aabn was found and raises the exception; a dialog
    // that ran without an order leaves bestilt false instead.
    if (!dialog
        || !QMetaObject::invokeMethod(dialog.get(), "Aabn", Q_RETURN_ARG(bool, bestilt), Q_ARG(int, BestillingsNummer),
            Q_ARG(bool, rbKasseOmsaetning->isChecked()), Q_ARG(bool, forventet), Q_ARG(bool, IsOpstillingIntern())))
        throw Exception(QStringLiteral("Skærmen %1 kan ikke oprettes").arg(klasse.ClassName()));
    if (bestilt)
        OpdaterAktivSide(this);
}
