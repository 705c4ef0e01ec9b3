/*
 * Copies one log-on answer into another by handing AssignMembers to the shared
 * ClientMemberCopy::Assign; nothing more is needed.
 */
#include "modules/sikkerhed/businessclasses/LogonInfoStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TLogonInfoStateCO::TLogonInfoStateCO() = default;

TLogonInfoStateCO::~TLogonInfoStateCO() = default;

void TLogonInfoStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TLogonInfoStateCO::AssignMembers);
}
