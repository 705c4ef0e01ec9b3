#include "modules/kasseregistrering/forms/KasseregistreringModule.h"

#include "controls/Q27Form.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/forms/FIndstillinger.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/FPeriode.h"
#include "modules/kasseregistrering/forms/FPeriodeDialog.h"
#include "modules/kasseregistrering/forms/FPrimoSaldi.h"
#include "modules/kasseregistrering/forms/FVisPerioder.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/forms/FMainForm.h"

void RegisterKasseregistreringModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKasseregistreringClasses();

    // The cash-book screen, opened by the main window by its class name.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKasseregistrering>());
    RegistrerForm<TfrmKasseregistrering>(90, 90);

    // Periods and opening balances.
    RegistrerForm<TfrmPrimosaldi>(30, 30);
    // "Opret primosaldo..." of the cash-book screen: once created, the grid leaves its read-only state.
    TfrmKasseregistrering::RegistrerKommando(QStringLiteral("mniPrimosaldi"), [](TfrmKasseregistrering &Form) {
        TfmPosteringsGrid *grid = Form.framePosteringsGrid;
        if (!grid->VentPaaGemning() || !HarOpdateringsAdgang(QLatin1Char('E'), false)
            || !TfrmPrimosaldi::Vis(Form.ErrorPanel()))
            return;
        grid->PrimosaldiOprettet();
        Form.ErrorPanel()->RydAlt();
        Form.Opfrisk();
    });
    RegistrerForm<TfrmVisPerioder>(99, 90);
    // Task selection asks for the period of a new task through this dialog when it is there.
    RegistrerForm<TfrmPeriode>(-1, -1);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmPeriode>());

    // Every user may look at his settings.
    RegistrerForm<TfrmIndstillinger>(-1, -1);

    // The account card and its period dialog.
    RegistrerForm<TfrmKontokort>(90, 90);
    RegistrerForm<TfrmPeriodeDialog>(99, 90);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKontokort>());
}
