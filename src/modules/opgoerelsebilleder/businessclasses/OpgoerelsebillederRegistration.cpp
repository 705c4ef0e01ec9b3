#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"

#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseEnhedsTypeStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseFordelingStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseIntervalStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseKolonneOverskriftStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseNrDataStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BbrVurderingStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BevUltimoAfskStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/ForskelsBeloebStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringArbejdsblokFaneStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringArbejdsblokFastStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringInparamStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringSkalaStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringVisModeStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseMomsInStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseMomsOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewInStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/ProdgreneResultatLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/ProdgreneResultatProdgrenStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/ProdgreneResultatValueStateCO.h"

void RegisterOpgoerelsebillederClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterStateClass<TOpgoerelseStateCO>();
    RegisterStateClass<TBevUltimoAfskStateCO>();
    RegisterStateClass<TBbrVurderingStateCO>();
    RegisterStateClass<TForskelsBeloebStateCO>();
    RegisterStateClass<TBundledCallsInStateCO>();
    RegisterStateClass<TBundledCallsInOutStateCO>();
    RegisterStateClass<TBundledCallsOutStateCO>();
    RegisterStateClass<TAnalyseNrDataStateCO>();
    RegisterStateClass<TAnalyseKolonneOverskriftStateCO>();
    RegisterStateClass<TAnalyseIntervalStateCO>();
    RegisterStateClass<TAnalyseLinieStateCO>();
    RegisterStateClass<TIndkomstDisponeringArbejdsblokFastStateCO>();
    RegisterStateClass<TIndkomstDisponeringVisModeStateCO>();
    RegisterStateClass<TIndkomstDisponeringInparamStateCO>();
    RegisterStateClass<TIndkomstDisponeringLinieStateCO>();
    RegisterStateClass<TIndkomstDisponeringArbejdsblokFaneStateCO>();
    RegisterStateClass<TIndkomstDisponeringOutStateCO>();
    RegisterStateClass<TIndkomstDisponeringSkalaStateCO>();
    RegisterStateClass<TOpgoerelseMomsInStateCO>();
    RegisterStateClass<TOpgoerelseMomsOutStateCO>();
    RegisterStateClass<TProdgreneResultatProdgrenStateCO>();
    RegisterStateClass<TProdgreneResultatLinieStateCO>();
    RegisterStateClass<TProdgreneResultatValueStateCO>();
    RegisterStateClass<TAnalyseFordelingStateCO>();
    RegisterStateClass<TAnalyseEnhedsTypeStateCO>();
    RegisterStateClass<TPreviewInStateCO>();
    RegisterStateClass<TPreviewOutStateCO>();
    RegisterStateClass<TPreviewLinieStateCO>();
    RegisterStateClass<TPreviewBemerkningStateCO>();
    RegisterClass(TOpgoerelseBillederFacadeCO::StaticClass());
}
