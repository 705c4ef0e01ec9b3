#include "modules/kasseregistrering/forms/KasseregistreringModule.h"

#include "controls/Q27Form.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/forms/FBeregnIS.h"
#include "modules/kasseregistrering/forms/FFindFejlramte.h"
#include "modules/kasseregistrering/forms/FIndstillinger.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/FPeriode.h"
#include "modules/kasseregistrering/forms/FPeriodeDialog.h"
#include "modules/kasseregistrering/forms/FPrimoSaldi.h"
#include "modules/kasseregistrering/forms/FVisPerioder.h"
#include "modules/main/forms/FMainForm.h"

void RegisterKasseregistreringModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterKasseregistreringClasses();

    // Every user may look at his settings.
    RegistrerForm<TfrmIndstillinger>(-1, -1);

    // Periods and opening balances.
    RegistrerForm<TfrmPrimosaldi>(30, 30);
    RegistrerForm<TfrmVisPerioder>(99, 90);
    // Task selection asks for the period of a new task through this dialog when it is there.
    RegistrerForm<TfrmPeriode>(-1, -1);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmPeriode>());

    RegistrerForm<TfrmKontokort>(90, 90);
    RegistrerForm<TfrmPeriodeDialog>(99, 90);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKontokort>());

    // Cash-book tools; user type 70 may also calculate the I/S settlement.
    RegistrerForm<TfrmBeregnIS>(31, 31);
    RegistrerForm<TfrmFindFejlIS>(30, 30);
    RegistrerForm<TfrmFindFejlAdvarsler>(90, 90);
    RegistrerForm<TfrmFindFaktura>(90, 90);
}
