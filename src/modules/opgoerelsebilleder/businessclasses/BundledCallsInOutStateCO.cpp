/*
 * Passes assignment to the shared copy helper, with AssignMembers as the step that carries both
 * postings across.
 */
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInOutStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TBundledCallsInOutStateCO::TBundledCallsInOutStateCO() = default;

TBundledCallsInOutStateCO::~TBundledCallsInOutStateCO() = default;

void TBundledCallsInOutStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TBundledCallsInOutStateCO::AssignMembers);
}
