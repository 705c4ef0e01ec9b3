#include "modules/opgoerelse/forms/OpgoerelseModule.h"

#include <utility>

#include "controls/Q27Form.h"
#include "controls/Q27ModulDialoger.h"
#include "kovtools/KOVClass.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FOpgavevalg.h"
#include "modules/notater/businessclasses/NotaterRegistration.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/forms/BbrVurderingSpecifikation.h"
#include "modules/opgoerelse/forms/BilledController.h"
#include "modules/opgoerelse/forms/FNotater.h"
#include "modules/opgoerelse/forms/FOpfriskEksterneData.h"
#include "modules/opgoerelse/forms/FOpgorelseForskelsbelob.h"
#include "modules/opgoerelse/forms/FOverfoerStatusOplysninger.h"
#include "modules/opgoerelse/forms/FSupplerendeOpgoerelseTilvalg.h"
#include "modules/opgoerelse/forms/FVurderingsoplysninger.h"

void RegisterOpgoerelseModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterOpgoerelseClasses();
    RegistrerForm<TfrmOverfoerStatusOplysninger>(98, 98);
    RegistrerForm<TfrmOpfriskEksterneData>(90, 31);
    RegistrerForm<TfrmSupplerendeOpgoerelseTilvalg>(98, 50);
    RegistrerForm<TfrmForskelsBelob>(98, 30);
    RegisterClass(TBbrVurderingSpecifikationCO::StaticClass());
    RegistrerForm<TfrmVurderingsoplysninger>(98, 30);
    // The notes dialog lists and saves the notes module's objects.
    RegisterNotaterClasses();
    RegistrerForm<TfrmNotater>(30, 30);
    TModulDialoger::RegistrerModulDialog<TfrmNotater>(TModulDialog::Notater);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmNotater>());

    RegistrerVisBilledform(&TBilledController::VisBilledform);
    TBilledNavigation navigation;
    navigation.OpbygOpgoerelsesMenu = &TBilledController::OpbygOpgoerelsesMenu;
    navigation.TilfoejHistorik = &TBilledController::TilfoejHistorik;
    navigation.NulstilHistorik = &TBilledController::NulstilHistorik;
    navigation.KanGaaTilbage = &TBilledController::KanGaaTilbage;
    navigation.KanGaaFrem = &TBilledController::KanGaaFrem;
    navigation.ForrigeBillede = &TBilledController::ForrigeBillede;
    navigation.NaesteBillede = &TBilledController::NaesteBillede;
    RegistrerBilledNavigation(std::move(navigation));
}
