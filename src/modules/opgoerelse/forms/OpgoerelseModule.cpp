#include "modules/opgoerelse/forms/OpgoerelseModule.h"

#include <utility>

#include "controls/Q27Form.h"
#include "kovtools/KOVClass.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FOpgavevalg.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/controlclasses/MemFormelLinieState.h"
#include "modules/opgoerelse/forms/BbrVurderingSpecifikation.h"
#include "modules/opgoerelse/forms/BilledController.h"
#include "modules/opgoerelse/forms/FKursoversigt.h"
#include "modules/opgoerelse/forms/FOpfriskEksterneData.h"
#include "modules/opgoerelse/forms/FOpgorelseForskelsbelob.h"
#include "modules/opgoerelse/forms/FOverfoerStatusOplysninger.h"
#include "modules/opgoerelse/forms/FSupplerendeOpgoerelseTilvalg.h"
#include "modules/opgoerelse/forms/FVisMuligeFormler.h"
#include "modules/opgoerelse/forms/FVisMuligeKonti.h"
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
    // The formulas and the quotes are opened by class name too, from screens that cannot include them.
    RegistrerMuligeFormlerKlasser();
    RegistrerForm<TfrmVisMuligeFormler>(98, 30);
    RegistrerForm<TfrmVisMuligeKonti>(98, 30);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmVisMuligeFormler>());
    RegistrerForm<TFrmKursoversigt>(90, 90);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TFrmKursoversigt>());
    TfrmKasseregistrering::RegistrerKommando(QStringLiteral("mniKursoversigt"),
        [](TfrmKasseregistrering &Form) { TFrmKursoversigt::VisKursoversigt(&Form, QString()); });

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
