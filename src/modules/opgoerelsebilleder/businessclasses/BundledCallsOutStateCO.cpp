#include "modules/opgoerelsebilleder/businessclasses/BundledCallsOutStateCO.h"

TBundledCallsOutStateCO::TBundledCallsOutStateCO() = default;

TBundledCallsOutStateCO::~TBundledCallsOutStateCO() = default;

void TBundledCallsOutStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TBundledCallsOutStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
