#include "modules/udskrifter/forms/UdskrifterModule.h"

#include "controls/Q27Form.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/reportandcalculate/businessclasses/ReportandcalculateRegistration.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "modules/udskrifter/forms/FAfsnitOgNoter.h"
#include "modules/udskrifter/forms/FBekraeftImportRTF.h"
#include "modules/udskrifter/forms/FBestilling.h"
#include "modules/udskrifter/forms/FDialogueKonfiguration.h"
#include "modules/udskrifter/forms/FKredsBestilling.h"
#include "modules/udskrifter/forms/FRapportgenTest.h"
#include "modules/udskrifter/forms/FRichTextEditDialog2.h"
#include "modules/udskrifter/forms/FUdlaesDataOpl.h"
#include "modules/udskrifter/forms/FUdskrivValgPrinter.h"
#include "modules/udskrifter/forms/FVisUdskrift.h"

void RegisterUdskrifterModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterUdskrifterClasses();
    RegisterReportandcalculateClasses();
    RegisterBestillingsmodulClasses();

    // The main window's menu rules decide who orders the district printout.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKredsBestilling>());
    RegistrerForm<TfrmKredsBestilling>(-1, -1);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmUdlaesDataOpl>());
    RegistrerForm<TfrmUdlaesDataOpl>(30, 21);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmDialogueKonfiguration>());
    RegistrerForm<TfrmDialogueKonfiguration>(12, 12);
    // Every user may open the RTF editor and the printer choice.
    RegistrerForm<TfrmRichTextEditDialog2>(-1, -1);
    RegistrerForm<TfrmBekraeftImportRTF>(98, 98);
    RegistrerForm<TfrmUdskrivValgPrinter>(-1, -1);
    // Opened from the ordering screen at the property level.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmRapportgenTest>());
    RegistrerForm<TfrmRapportgenTest>(90, 90);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmBestilling>());
    RegistrerForm<TfrmBestilling>(90, 90);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmVisUdskrift>());
    RegistrerForm<TfrmVisUdskrift>(90, 90);
    RegistrerForm<TfrmAfsnitOgNoter>(90, 90);
}
