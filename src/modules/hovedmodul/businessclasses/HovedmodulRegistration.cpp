#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"

#include "modules/hovedmodul/businessclasses/BeskatningsformStateCO.h"
#include "modules/hovedmodul/businessclasses/ClientLoggingStateCO.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenAnvendtKontoStateCO.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenAnvendtPgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/EnvironmentInfoStateCO.h"
#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/FlytEjendomOgEjendomSletningArkivStateCO.h"
#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/FlytningKopiEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"
#include "modules/hovedmodul/businessclasses/ISSammensaetningStateCO.h"
#include "modules/hovedmodul/businessclasses/JobHistoryStateCO.h"
#include "modules/hovedmodul/businessclasses/JobsHistoryFilterParamStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/businessclasses/ListModtagetKassebogParamStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/ModtagetKasseStatusStateCO.h"
#include "modules/hovedmodul/businessclasses/NedlagtEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataKontorAftalerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataOpsaetninge_fakturaStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"

void RegisterHovedmodulClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TBeskatningsformStateCO>();
    RegisterStateClass<TMedlemsoplysningerStateCO>();
    RegisterStateClass<TStamdataCprNumreStateCO>();
    RegisterStateClass<TStamdataEjendomsoplysningerStateCO>();
    RegisterStateClass<TStamdataFasteDelStateCO>();
    RegisterStateClass<TStamdataKontorAftalerStateCO>();
    RegisterStateClass<TStamdataOpsaetninge_fakturaStateCO>();
    RegisterStateClass<TStamdataTekstStateCO>();
    RegisterStateClass<TDriftsgrenStateCO>();
    RegisterStateClass<TDriftsgrenAnvendtKontoStateCO>();
    RegisterStateClass<TDriftsgrenAnvendtPgrenStateCO>();
    RegisterStateClass<TFlytNedlaegEjendomStateCO>();
    RegisterStateClass<TFlytningKopiEjendomStateCO>();
    RegisterStateClass<TFlytEjendomOgEjendomSletningArkivStateCO>();
    RegisterStateClass<TISOplStateCO>();
    RegisterStateClass<TISSammensaetningStateCO>();
    RegisterStateClass<TJobHistoryStateCO>();
    RegisterStateClass<TJobsHistoryFilterParamStateCO>();
    RegisterStateClass<TListModtagetKassebogParamStateCO>();
    RegisterStateClass<TModtagetKasseStatusStateCO>();
    RegisterStateClass<TFejltekstDelopgaveStateCO>();
    RegisterStateClass<TFejlTekstStateCO>();
    RegisterStateClass<TNedlagtEjendomStateCO>();
    RegisterStateClass<TKredsStateCO>();
    RegisterStateClass<TKredsAfdStateCO>();
    RegisterStateClass<TKredsAfdKontaktStateCO>();
    RegisterStateClass<THjaelpeOmraadeStateCO>();
    RegisterStateClass<THjaelpesammenhaengStateCO>();
    RegisterStateClass<TClientLoggingStateCO>();
    RegisterStateClass<TEnvironmentInfoStateCO>();
    RegisterClass(TStamoplysningerFacadeCO::StaticClass());
}
