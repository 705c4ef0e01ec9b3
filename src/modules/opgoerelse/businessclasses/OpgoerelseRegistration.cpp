#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelse/businessclasses/DatoOgInitialStateCO.h"
#include "modules/opgoerelse/businessclasses/KontoNummer14CifretStateCO.h"
#include "modules/opgoerelse/businessclasses/MomsEnergiBeregnStateCO.h"
#include "modules/opgoerelse/businessclasses/OpfriskBerortOpgavePeriodeStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelLinieStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"
#include "modules/opgoerelse/businessclasses/SupplerendeOpgoerelseTilvalgStateCO.h"
// The status picture objects.
#include "modules/opgoerelse/businessclasses/BilledTilstandStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeSammentaelStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"

void RegisterOpgoerelseClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TOpgavevalgStateCO>();
    RegisterStateClass<TStatusoplysningerStateCO>();
    RegisterStateClass<TOpgoerelsesopgaveStateCO>();
    RegisterStateClass<TOpfriskBerortOpgavePeriodeStateCO>();
    RegisterStateClass<TSupplerendeOpgoerelseTilvalgStateCO>();
    RegisterStateClass<TDatoOgInitialStateCO>();
    RegisterStateClass<TKontoNummer14CifretStateCO>();
    RegisterStateClass<TMomsEnergiBeregnStateCO>();
    RegisterStateClass<TStatusseddelStateCO>();
    RegisterStateClass<TStatusseddelLinieStateCO>();
    RegisterStateClass<TStatusBilledeStateCO>();
    RegisterStateClass<TStatusBilledeTilstandStateCO>();
    RegisterStateClass<TStatusBilledeSammentaelStateCO>();
    RegisterStateClass<TBilledTilstandStateCO>();
    RegisterClass(TOpgoerelseFacadeCO::StaticClass());
}
