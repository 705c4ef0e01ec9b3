/*
 * Leaves copying between entries to the shared helper, which receives this class's AssignMembers
 * as the member-by-member step.
 */
#include "modules/hovedmodul/businessclasses/EnvironmentInfoStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TEnvironmentInfoStateCO::TEnvironmentInfoStateCO() = default;

TEnvironmentInfoStateCO::~TEnvironmentInfoStateCO() = default;

void TEnvironmentInfoStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TEnvironmentInfoStateCO::AssignMembers);
}
