#include "modules/opgoerelse/forms/OpgoerelseModule.h"

#include "controls/Q27Form.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/forms/FOpfriskEksterneData.h"
#include "modules/opgoerelse/forms/FOverfoerStatusOplysninger.h"
#include "modules/opgoerelse/forms/FSupplerendeOpgoerelseTilvalg.h"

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
}
