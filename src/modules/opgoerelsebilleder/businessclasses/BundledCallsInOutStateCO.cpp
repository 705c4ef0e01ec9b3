#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInOutStateCO.h"

TBundledCallsInOutStateCO::TBundledCallsInOutStateCO() = default;

TBundledCallsInOutStateCO::~TBundledCallsInOutStateCO() = default;

void TBundledCallsInOutStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TBundledCallsInOutStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
