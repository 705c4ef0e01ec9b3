#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsOutStateCO.h"

KOV_BEGIN_CLASS(TOpgoerelseBillederFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TOpgoerelseBillederFacadeCO::TOpgoerelseBillederFacadeCO() = default;

TOpgoerelseBillederFacadeCO::~TOpgoerelseBillederFacadeCO() = default;

void TOpgoerelseBillederFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<opgoerelsebilleder::TOpgoerelseBillederFacadeStub>();
}

void TOpgoerelseBillederFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TOpgoerelseBillederFacadeCO *>(Source))
        inherited::Assign(Source);
}

opgoerelsebilleder::TOpgoerelseBillederFacadeStub &TOpgoerelseBillederFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<opgoerelsebilleder::TOpgoerelseBillederFacadeStub>();
    return *FStub;
}

void TOpgoerelseBillederFacadeCO::DoBundledCalls(
    TBundledCallsInStateCO *&InState, TBundledCallsInOutStateCO *&InOutState, TBundledCallsOutStateCO *&OutState)
{
    const auto inValue = InState->GetState();
    auto inOutValue = InOutState->GetState();
    auto outValue = OutState->GetState();
    Stub().DoBundledCalls(inValue, inOutValue, outValue);
    InState = GetObjectFromState<TBundledCallsInStateCO>(inValue->id(), inValue);
    InOutState = inOutValue ? GetObjectFromState<TBundledCallsInOutStateCO>(inOutValue->id(), inOutValue) : nullptr;
    OutState = outValue ? GetObjectFromState<TBundledCallsOutStateCO>(outValue->id(), outValue) : nullptr;
}
