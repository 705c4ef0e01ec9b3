#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInStateCO.h"

TBundledCallsInStateCO::TBundledCallsInStateCO() = default;

TBundledCallsInStateCO::~TBundledCallsInStateCO() = default;

void TBundledCallsInStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TBundledCallsInStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
