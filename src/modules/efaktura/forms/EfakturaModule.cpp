/*
 * Registers the module's client classes and then its five dialogs, behind a static flag so that
 * the registration runs once.
 */
#include "modules/efaktura/forms/EfakturaModule.h"

#include "controls/Q27Form.h"
#include "modules/efaktura/businessclasses/EfakturaRegistration.h"
#include "modules/efaktura/forms/FBcAftaleCertifikat.h"
#include "modules/efaktura/forms/FEfakturaOversigt.h"
#include "modules/efaktura/forms/FFejllogEfaktura.h"
#include "modules/efaktura/forms/FKvitteringEfaktura.h"
#include "modules/efaktura/forms/FOpretAftale.h"
#include "modules/main/forms/FMainForm.h"

void RegisterEfakturaModule()
{
    static bool done = false;
    if (done)
        return;
    // The flag is set before the work starts, so a call made while the registration is running
    // returns at once instead of registering twice.
    done = true;

    RegisterEfakturaClasses();

    // The main window's menu rules decide who may open them.
    RegistrerForm<TfrmFejllogEfaktura>(-1, -1);
    RegistrerForm<TfrmEfakturaOversigt>(-1, -1);
    RegistrerForm<TfrmKvitteringEfaktura>(-1, -1);
    RegistrerForm<TfrmBcAftaleCertifikat>(-1, -1);
    RegistrerForm<TfrmOpretAftale>(-1, -1);
}
