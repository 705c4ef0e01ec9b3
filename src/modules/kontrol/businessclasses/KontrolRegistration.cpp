#include "modules/kontrol/businessclasses/KontrolRegistration.h"

#include "modules/kontrol/businessclasses/KontrolDefinitionLinieStateCO.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionOversigtStateCO.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionStateCO.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolKopiStateCO.h"
#include "modules/kontrol/businessclasses/KontrolKopierFormelledStateCO.h"
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"
#include "modules/kontrol/businessclasses/KontrolTekstStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterKontrolClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TKontrolOplysningStateCO>();
    RegisterStateClass<TKontrolDefinitionStateCO>();
    RegisterStateClass<TKontrolDefinitionOversigtStateCO>();
    RegisterStateClass<TKontrolKopiStateCO>();
    RegisterStateClass<TKontrolKopierFormelledStateCO>();
    RegisterStateClass<TKontrolTekstStateCO>();
    RegisterStateClass<TKontrolUdfaldStateCO>();
    RegisterStateClass<TKontrolDefinitionLinieStateCO>();
    RegisterClass(TKontrolFacadeCO::StaticClass());
}
