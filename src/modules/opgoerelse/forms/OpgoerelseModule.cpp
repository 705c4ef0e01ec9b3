#include "modules/opgoerelse/forms/OpgoerelseModule.h"

#include "controls/Q27Form.h"
#include "kovtools/KOVClass.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/forms/BbrVurderingSpecifikation.h"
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
}
