/*
 * Assignment is left to the shared copy helper, which receives this class's AssignMembers to copy
 * the properties.
 */
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TBundledCallsInStateCO::TBundledCallsInStateCO() = default;

TBundledCallsInStateCO::~TBundledCallsInStateCO() = default;

void TBundledCallsInStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TBundledCallsInStateCO::AssignMembers);
}
