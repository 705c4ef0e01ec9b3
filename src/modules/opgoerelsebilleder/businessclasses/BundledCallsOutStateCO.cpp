/*
 * Assignment runs through the shared copy helper, given AssignMembers; structured results are then
 * shared between both objects.
 */
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsOutStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TBundledCallsOutStateCO::TBundledCallsOutStateCO() = default;

TBundledCallsOutStateCO::~TBundledCallsOutStateCO() = default;

void TBundledCallsOutStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TBundledCallsOutStateCO::AssignMembers);
}
