#include "modules/udskrifter/forms/UdskrifterModule.h"

#include <memory>
#include <utility>

#include <QScopeGuard>

#include "controls/Q27Form.h"
#include "interfaces/budget/co/UdskriftsParamStateCO.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FBekraeftImportRTF.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FRichTextEditDialog2.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/reportandcalculate/businessclasses/ReportandcalculateRegistration.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/FAfsnitOgNoter.h"
#include "modules/udskrifter/forms/FDialogueBemEditor.h"
#include "modules/udskrifter/forms/FDialogueKonfiguration.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"
#include "modules/udskrifter/forms/FRapportgenTest.h"
#include "modules/udskrifter/forms/FUdlaesDataOpl.h"
#include "modules/udskrifter/forms/FUdskLog.h"
#include "modules/udskrifter/forms/FUdskrivValgPrinter.h"
#include "modules/udskrifter/forms/FVisUdskrift.h"
#include "modules/udskrifter/forms/FVisUdskriftDialogue.h"
#include "modules/udskrifter/forms/FVisUdskriftDialogueModal.h"
#include "modules/udskrifter/forms/bestilling/FBestilling.h"
#include "modules/udskrifter/forms/bestilling/FBestillingLandmand.h"
#include "modules/udskrifter/forms/bestilling/FBestillingsnumre.h"
#include "modules/udskrifter/forms/bestilling/FKredsBestilling.h"
#include "modules/udskrifter/forms/bestilling/FSamlebestillinger.h"
#include "modules/udskrifter/forms/bestilling/FUdskriftsBestillingDialog.h"

void RegisterUdskrifterModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterUdskrifterClasses();
    RegisterReportandcalculateClasses();
    RegisterBestillingsmodulClasses();
    RegistrerTjeneste<TVisAfsnitOgNoter>(&TfrmAfsnitOgNoter::Vis);
    RegistrerTjeneste<TVisUdskriftsoversigt>([](QWidget *Owner, QString &Id, std::unique_ptr<TKOVError> Fejl) {
        TUdskriftsController::VisOversigtDialogue(Owner, Id, std::move(Fejl));
    });

    // The main window's menu rules decide who orders the district printout.
    RegistrerForm<TfrmKredsBestilling>(-1, -1);
    RegistrerForm<TfrmUdlaesDataOpl>(30, 21);
    RegistrerForm<TfrmDialogueKonfiguration>(12, 12);
    // Every user may open the RTF editor and the printer choice.
    RegistrerForm<TfrmRichTextEditDialog2>(-1, -1);
    RegistrerForm<TfrmBekraeftImportRTF>(98, 98);
    RegistrerForm<TfrmUdskrivValgPrinter>(-1, -1);
    // Opened from the ordering screen at the property level.
    RegistrerForm<TfrmRapportgenTest>(90, 90);
    RegistrerForm<TfrmBestilling>(90, 90);
    RegistrerForm<TfrmVisUdskrift>(90, 90);
    RegistrerForm<TfrmBestillingLandmand>(99, 90);
    // "Bestilling Online..." of the cash-book screen: the property's produced documents, over which the
    // farmer's online order opens at once.
    RegistrerTjeneste<TKasseBestillingOnline>([](TfrmKasseregistrering &Form) {
        TfrmOversigtDialogue::RequestLandmandBestilling(true);
        TUdskriftsController::VisAlleUdskrifter(&Form);
    });
    RegistrerForm<TfrmOversigtDialogue>(499, 499);
    RegistrerForm<TfrmUdskLog>(90, 90);
    // The composition tool's documents: the module window, and the modal one of the budget orders.
    RegistrerForm<TfrmVisUdskriftDialogue>(90, 90);
    RegistrerForm<TfrmVisUdskriftDialogueModal>(499, 499);
    // The viewer's "Udskrifter-oversigt..." takes back the print-line printout chosen there.
    TfrmVisUdskrift::SetOversigtValg([](QWidget *Ejer, int AktuelId) {
        QString id = QString::number(AktuelId);
        TUdskriftsController::VisOversigtDialogue(Ejer, id);
        bool tal = false;
        const int valgt = id.toInt(&tal);
        return tal ? valgt : -1;
    });
    // The ordering screen's order numbers and collective orders; the server judges each change.
    RegistrerForm<TfrmBestillingsnumre>(90, 90);
    RegistrerForm<TfrmSamlebestillinger>(90, 90);
    RegistrerForm<TfrmAfsnitOgNoter>(90, 90);
    // The remark editor judges the user types beyond these levels itself.
    RegistrerForm<TfrmDialogueBemEditor>(499, 499);
    // The budget screens' printout order, which every user type may run; its printouts run on the budget
    // facade.
    RegistrerTjeneste<TBudgetUdskriftKald>([](int VersionNr, int SystemNr, int BstNr, const QString &Type, bool Beregn,
                                               TKOVForretningsKlasse *Bestilling, const TKOVObjectList *Valg) {
        auto *param = CreateNew<TUdskriftsParamStateCO>();
        const auto frigiv = qScopeGuard([param] { param->Free(); });
        param->SetversionNr(VersionNr);
        param->SetsystemNr(SystemNr);
        param->SetbstNr(BstNr);
        param->SetudskriftsType(Type);
        param->SetberegnIndenUdskrift(Beregn);
        return SystemKlasse()->BudgetFacade()->udskrivBudgetUdskrift(
            param, dynamic_cast<TUdskriftsBestilStateCO *>(Bestilling), Valg);
    });
    RegistrerForm<TfrmUdskriftsBestillingDialog>(999, 999);
    RegistrerTjeneste<TBestilBudgetUdskrift>(
        [](QWidget *Owner, int BestillingsNummer, bool KasseOmsaetning, bool ForventetResultat, bool InternOpstilling) {
            TfrmUdskriftsBestillingDialog dialog(Owner);
            return dialog.Aabn(BestillingsNummer, KasseOmsaetning, ForventetResultat, InternOpstilling);
        });
}
